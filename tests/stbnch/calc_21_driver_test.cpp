// calc_21_driver_test.cpp - the biaxial check driver: the engine sections
// of the rectangle (corner bars, side lines, free bars), the T- and the
// I-section with node coordinates worked out by hand from the block's
// dimensions, the sections that cannot be built and their message, and the
// messages of the calculation's failures.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "didivaze/xziruri.h"
#include "stbnch/calc_21_driver.h"
#include "stbnch/calc_21_section_internal.h"
#include "tests/report/vev_capture.h"
#include "tests/support/calc21_block.h"

namespace {

using calc21_test::Block;

struct Yz {
    double y, z; // [m]
};

// The outline's corners and every bar of the reinforcement groups (points
// of point groups; start and end of lines) of a built section.
struct Nodes {
    std::vector<Yz> outline;
    std::vector<std::vector<Yz>> groups;
    std::vector<double> line_area; // thickness x length of each line [m2]
};

Nodes Read(Ziruri_Group *handles[MSQ_HANDLE_COUNT], const Calc21_Block *b)
{
    Nodes n;
    const Ziruri_Group *area = handles[b->outline_group];
    for (int i = 0; i < Ziruri_Count_Boundary_Edges(area); ++i) {
        const Ziruri_Node *p = Ziruri_Get_Boundary_Edge(area, i)->anf;
        n.outline.push_back({p->y, p->z});
    }
    for (int k = 0; k < b->group_count; ++k) {
        const Ziruri_Group *g = handles[b->first_bar_group + k];
        std::vector<Yz> bars;
        for (int i = 0; i < Ziruri_Count_Points(g); ++i) {
            const Ziruri_Point *p = Ziruri_Get_Point(g, i);
            EXPECT_DOUBLE_EQ(p->area, 0.0001); // 1 cm2 per bar
            bars.push_back({p->node->y, p->node->z});
        }
        for (int i = 0; i < Ziruri_Count_Lines(g); ++i) {
            const Ziruri_Line *l = Ziruri_Get_Line(g, i);
            bars.push_back({l->edge->anf->y, l->edge->anf->z});
            bars.push_back({l->edge->end->y, l->edge->end->z});
            n.line_area.push_back(l->thickness *
                                  std::hypot(l->edge->end->y - l->edge->anf->y, l->edge->end->z - l->edge->anf->z));
        }
        n.groups.push_back(bars);
    }
    return n;
}

void Expect_Points(const std::vector<Yz> &got, const std::vector<Yz> &want, const char *what)
{
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(got[i].y, want[i].y, 1e-12) << what << " " << i;
        EXPECT_NEAR(got[i].z, want[i].z, 1e-12) << what << " " << i;
    }
}

class Calc21_Driver_Test : public ::testing::Test {
  protected:
    Block block{1};
    Block *current = &block; // the block the helpers work on
    Calc21_Block *b = block.b;
    Ziruri_Group *handles[MSQ_HANDLE_COUNT] = {};
    Ziruri_Section *section = nullptr;

    void TearDown() override { Ziruri_Free_Section(section); }

    // The plausibility step lays out the groups, then the section is built.
    Nodes Build()
    {
        current->Rows({{-100.0, 10.0, 0.0}});
        EXPECT_EQ(Calc21_Check_Plausibility(b, nullptr), 0);
        EXPECT_EQ(Calc21_Build_Section(b, handles, &section), 1);
        return section ? Read(handles, b) : Nodes{};
    }

    // The driver's result and the lines it wrote.
    std::vector<std::string> Run(int expected)
    {
        Captured_Stream list;
        EXPECT_EQ(Calc21_Check_Driver(b, list.get(), 0), expected);
        return Running_Text_Lines(list.Text());
    }
};

} // namespace

TEST_F(Calc21_Driver_Test, RectangleWithCornerBars)
{
    // B 30, H 50, covers 5 (m): outline from (B/2, H) to the left, bars
    // P1 (B/2 - 5, H - 5), P2 (5 - B/2, H - 5), P3 (5 - B/2, 5), P4 (B/2 - 5, 5).
    Nodes n = Build();
    Expect_Points(n.outline, {{0.15, 0.5}, {-0.15, 0.5}, {-0.15, 0.0}, {0.15, 0.0}}, "outline");
    ASSERT_EQ(n.groups.size(), 4u);
    Expect_Points(n.groups[0], {{0.10, 0.45}}, "group 1");
    Expect_Points(n.groups[1], {{-0.10, 0.45}}, "group 2");
    Expect_Points(n.groups[2], {{-0.10, 0.05}}, "group 3");
    Expect_Points(n.groups[3], {{0.10, 0.05}}, "group 4");
    EXPECT_EQ(Ziruri_Get_Group(section, 0), handles[0]);
}

TEST_F(Calc21_Driver_Test, RectangleWithSideLinesCarryingOneSquareCentimetreEach)
{
    b->bar_layout = 2;
    Nodes n = Build();
    ASSERT_EQ(n.groups.size(), 4u);
    Expect_Points(n.groups[0], {{0.10, 0.45}, {-0.10, 0.45}}, "top");
    Expect_Points(n.groups[1], {{-0.10, 0.45}, {-0.10, 0.05}}, "left");
    Expect_Points(n.groups[2], {{-0.10, 0.05}, {0.10, 0.05}}, "bottom");
    Expect_Points(n.groups[3], {{0.10, 0.05}, {0.10, 0.45}}, "right");
    // Thickness 0.0001 / 0.2 on the top and bottom, 0.0001 / 0.4 on the sides.
    ASSERT_EQ(n.line_area.size(), 4u);
    for (double a : n.line_area)
        EXPECT_NEAR(a, 0.0001, 1e-15);
    EXPECT_DOUBLE_EQ(Ziruri_Get_Line(handles[1], 0)->thickness, 0.0005);
    EXPECT_DOUBLE_EQ(Ziruri_Get_Line(handles[2], 0)->thickness, 0.00025);
}

TEST_F(Calc21_Driver_Test, FreeBarsGroupByGroupInTheOrderOfTheList)
{
    // Bars (y, z) from the centre: (5, -20) and (10, -20) in group 2,
    // (-10, 20) in group 1, listed 2, 1, 2; nodes at (y, z + H/2).
    b->group_count = 2;
    b->bar_layout = 3;
    b->free_bar_count = 3;
    b->free_bars[0] = Calc21_Free_Bar{2, 1, 5.0, -20.0, 1.0, 0.0};
    b->free_bars[1] = Calc21_Free_Bar{1, 2, -10.0, 20.0, 1.0, 0.0};
    b->free_bars[2] = Calc21_Free_Bar{2, 3, 10.0, -20.0, 1.0, 0.0};
    Nodes n = Build();
    ASSERT_EQ(n.groups.size(), 2u);
    Expect_Points(n.groups[0], {{-0.10, 0.45}}, "group 1");
    Expect_Points(n.groups[1], {{0.05, 0.05}, {0.10, 0.05}}, "group 2");
}

TEST_F(Calc21_Driver_Test, TSectionsPutTheirBarsInTheNarrowerPart)
{
    struct Case {
        const char *what;
        double upper, lower; // widths B (z = S .. H) and C (0 .. S) [cm]
        double bar_half;     // half width of the bars' part [m]
    };
    // H 60, S 15: outline (B/2, H), (-B/2, H), (-B/2, S), (-C/2, S),
    // (-C/2, 0), (C/2, 0), (C/2, S), (B/2, S).
    const Case cases[] = {
        {"wide part at z = 0", 30.0, 100.0, 0.15},
        {"wide part at z = H", 100.0, 30.0, 0.15},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Block fresh(1);
        current = &fresh;
        b = fresh.b;
        b->section_kind = 1;
        b->height = 60.0;
        b->step_height = 15.0;
        b->width = c.upper;
        b->lower_width = c.lower;
        Nodes n = Build();
        const double w = c.upper / 200.0, v = c.lower / 200.0;
        Expect_Points(n.outline,
                      {{w, 0.6}, {-w, 0.6}, {-w, 0.15}, {-v, 0.15}, {-v, 0.0}, {v, 0.0}, {v, 0.15}, {w, 0.15}},
                      "outline");
        const double s = c.bar_half - 0.05;
        ASSERT_EQ(n.groups.size(), 4u);
        Expect_Points(n.groups[0], {{s, 0.55}}, "group 1");
        Expect_Points(n.groups[1], {{-s, 0.55}}, "group 2");
        Expect_Points(n.groups[2], {{-s, 0.05}}, "group 3");
        Expect_Points(n.groups[3], {{s, 0.05}}, "group 4");
        Ziruri_Free_Section(section);
        section = nullptr;
    }
}

TEST_F(Calc21_Driver_Test, ISectionWithBarsAtTheWebWidth)
{
    // H 80; top flange 60 x 12 at z = H; web 20; bottom flange 40 x 10 at z = 0.
    b->section_kind = 2;
    b->height = 80.0;
    b->width = 20.0;
    b->top_flange_width = 60.0;
    b->top_flange_thickness = 12.0;
    b->lower_width = 40.0;
    b->step_height = 10.0;
    Nodes n = Build();
    Expect_Points(n.outline,
                  {{0.3, 0.8},
                   {-0.3, 0.8},
                   {-0.3, 0.68},
                   {-0.1, 0.68},
                   {-0.1, 0.1},
                   {-0.2, 0.1},
                   {-0.2, 0.0},
                   {0.2, 0.0},
                   {0.2, 0.1},
                   {0.1, 0.1},
                   {0.1, 0.68},
                   {0.3, 0.68}},
                  "outline");
    Expect_Points(n.groups[0], {{0.05, 0.75}}, "group 1");
    Expect_Points(n.groups[2], {{-0.05, 0.05}}, "group 3");
}

TEST_F(Calc21_Driver_Test, SectionsThatCannotBeBuiltFailWithTheirMessage)
{
    struct Case {
        const char *what;
        void (*set)(Calc21_Block *);
    };
    const Case cases[] = {
        {"two concrete entries", [](Calc21_Block *b) { b->materials.concrete_count = 2; }},
        {"section kind 3", [](Calc21_Block *b) { b->section_kind = 3; }},
        {"height 0", [](Calc21_Block *b) { b->height = 0.0; }},
        {"width below 0.001 cm", [](Calc21_Block *b) { b->width = 0.0009; }},
        {"polygon without engine section", [](Calc21_Block *b) {
             b->section_kind = 4;
             b->bar_layout = 0;
             b->height = b->width = b->top_flange_thickness = 0.0;
             b->step_height = 4.0;
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Block fresh(1);
        current = &fresh;
        b = fresh.b;
        fresh.Rows({{-100.0, 10.0, 0.0}});
        fresh.Areas(2.0, 2.0, 2.0, 2.0);
        Concrete_Material second[2] = {b->materials.concrete[0], b->materials.concrete[0]};
        Concrete_Material *own = b->materials.concrete;
        c.set(b);
        if (b->materials.concrete_count == 2)
            b->materials.concrete = second;
        const std::vector<std::string> lines = Run(1);
        b->materials.concrete = own;
        b->materials.concrete_count = 1;
        EXPECT_EQ(lines, (std::vector<std::string>{" Fehler beim Querschnitterstellen !", " !!! Programmabbruch !!!"}));
        // The auxiliary lists the plausibility step opened are gone.
        EXPECT_FALSE(fresh.Aux_List_Exists("_SED.vev"));
        EXPECT_FALSE(fresh.Aux_List_Exists("_MSQ.vev"));
        EXPECT_EQ(CALC21_SED_FILE, nullptr);
    }
}

TEST_F(Calc21_Driver_Test, TheDesignAloneWritesNoRunMessages)
{
    Block fresh(0);
    current = &fresh;
    b = fresh.b;
    fresh.Rows({{-100.0, 60.0, 0.0}});
    EXPECT_EQ(Run(0), std::vector<std::string>{});
}

namespace {

// An analysis of one kind that fails (a cleared result); the others are
// the engine's.
uint32_t FAILING_KIND = 0;
int Analyse_Failing(uint32_t kind, const double *in, double *out)
{
    Ziruri_Analyse(kind, in, out);
    if (kind == FAILING_KIND)
        for (int i = 0; i < ZIRURI_RESULT_SIZE; ++i)
            out[i] = 0.0;
    return 1;
}

struct Analysis_Swap {
    explicit Analysis_Swap(Calc21_Analysis a) { CALC21_ANALYSE = a; }
    ~Analysis_Swap() { CALC21_ANALYSE = Ziruri_Analyse; }
};

} // namespace

TEST_F(Calc21_Driver_Test, EngineFailuresEndTheCalculationWithTheirMessage)
{
    struct Case {
        int calc_kind;
        uint32_t failing;
        const char *message;
    };
    const Case cases[] = {
        {1, 3, " Fehler beim Sicherheitsnachweis !"},
        {1, 5, " Fehler bei der Berechnung der Spannungsresultierenden !"},
        {2, 2, " Fehler beim Dehnungszustand !"},
    };
    Analysis_Swap swap(Analyse_Failing);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        Block fresh(c.calc_kind);
        current = &fresh;
        b = fresh.b;
        fresh.Rows({{-100.0, 60.0, 0.0}});
        fresh.Areas(4.0, 4.0, 4.0, 4.0);
        FAILING_KIND = c.failing;
        EXPECT_EQ(Run(1), (std::vector<std::string>{c.message, " !!! Programmabbruch !!!"}));
        // The material set is back at its design values and nothing is
        // left switched.
        EXPECT_DOUBLE_EQ(b->materials.concrete[0].fcd, 17.0);
        EXPECT_EQ(Stbmat_Restore(&b->materials), 0);
        EXPECT_EQ(ZIRURI_SELECTED, 0);
    }
}

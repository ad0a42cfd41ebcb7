// check_21_aux_rect.cpp - Check21_Aux_Rect_Ziruri: one force triple on the
// auxiliary rectangle of the checks on general sections.
#include "stbnch/check_21_aux_rect.h"

#include <algorithm>
#include <cmath>

#include "didivaze/xziruri_current.h"
#include "didivaze/xziruri_group.h"
#include "didivaze/xziruri_law.h"
#include "didivaze/xziruri_result.h"
#include "didivaze/xziruri_section.h"
#include "stbnch/calc_21_section_internal.h"
#include "stbnch/msq_laws.h"

namespace {

constexpr double M2_PER_CM2 = 0.0001;

// The calculation's section current again on every way out.
struct Register_Back {
    Ziruri_Section *section;
    const char *path;
    int moment_reference;
    // Null until the rectangle has been made, so a return before that frees nothing.
    Ziruri_Section *rectangle = nullptr;
    Register_Back(Ziruri_Section *main, const char *temporary_path, int reference)
        : section(main), path(temporary_path), moment_reference(reference)
    {
    }
    ~Register_Back()
    {
        // The rectangle goes first: freeing it can clear the current section, so the registration
        // of the calculation's section has to come after it to hold.
        if (rectangle) {
            rectangle->section_flags &= ~ZIRURI_SF_KEEP;
            Ziruri_Free_Section(rectangle); // unregisters it when it is current
        }
        if (section)
            Ziruri_Set_Current("ZIRURI-Test", " ", path, section, moment_reference, 0);
    }
    // A copy would free the same rectangle a second time, so copying is ruled out.
    Register_Back(const Register_Back &) = delete;
    Register_Back &operator=(const Register_Back &) = delete;
};

// Height H and half width w of the rectangle [m]; false for a kind without one.
bool Rectangle_Of(const Calc21_Block *b, double *H, double *w)
{
    switch (b->section_kind) {
    case 0:
    case 2:
        *H = b->height;
        *w = b->width / 2.0;
        break;
    // A T-section with width 100, lower width 30 and height 60 cm gives w = 15 and H = 60, which
    // the scaling at the end turns into 0.15 and 0.60 m.
    case 1:
        *H = b->height;
        *w = std::min(b->width, b->lower_width) / 2.0;
        break;
    case 4:
        *H = b->equivalent_height;
        *w = b->equivalent_width / 2.0;
        break;
    default:
        return false;
    }
    *H *= 0.01;
    *w *= 0.01;
    // A zero or negative dimension counts as no rectangle, so no degenerate outline reaches the
    // engine.
    return *H > 0.0 && *w > 0.0;
}

// A law the section takes, or false (the law is released then).
bool Add_Law(Ziruri_Section *s, Ziruri_Law *law)
{
    return Ziruri_Adopt_Law(s, law) != nullptr;
}

Ziruri_Group *Add_Group(Ziruri_Section *s, Ziruri_Group *g)
{
    return Ziruri_Adopt_Group(s, g);
}

// The rectangle with its bars; false when a part cannot be made.
bool Build(const Calc21_Block *b, Ziruri_Section *s, double H, double w, const double *areas, int bars)
{
    const Material_Set &m = b->materials;
    const Concrete_Material &c = m.concrete[0];
    Ziruri_Law *concrete = Msq_New_Concrete_Law(m.new_codes, c.class_index, c.fcd, c.eps_c2, c.eps_cu2,
                                                c.imposed_strain, c.n, c.law_parameter_1, c.law_parameter_2,
                                                Msq_Concrete_Curve(&c, 0));
    if (!Add_Law(s, concrete))
        return false;
    Ziruri_Group *area = Add_Group(s, Ziruri_New_Area_Group(1, concrete));
    if (!area)
        return false;
    // Counterclockwise with y to the right and z up. This order is also the order of the corner
    // strains handed back, so changing it changes the meaning of the output.
    const double corner[4][2] = {{w, H}, {-w, H}, {-w, 0.0}, {w, 0.0}};
    Ziruri_Node *nodes[4] = {};
    for (int i = 0; i < 4; ++i)
        if (!(nodes[i] = Ziruri_Add_New_Node(s, i + 1, corner[i][0], corner[i][1])))
            return false;
    for (int i = 0; i < 4; ++i) {
        // The modulo closes the ring: the fourth edge runs from node 4 back to node 1.
        Ziruri_Edge *edge = Ziruri_Add_New_Edge(s, i + 1, nodes[i], nodes[(i + 1) % 4], 0.0);
        if (!edge || !Ziruri_Add_Boundary_Edge(area, edge))
            return false;
    }
    // Covers are in cm, w and H in m. With w = 0.15 m, a right cover of 5 and a left cover of 4
    // cm, y_r is 0.10 and y_l is -0.11.
    const double y_r = w - 0.01 * b->right_cover, y_l = 0.01 * b->left_cover - w;
    const double z_t = H - 0.01 * b->top_cover, z_b = 0.01 * b->bottom_cover;
    const double bar[4][2] = {{y_r, z_t}, {y_l, z_t}, {y_l, z_b}, {y_r, z_b}};
    for (int k = 0; k < bars; ++k) {
        // The last steel entry serves the remaining bars: with two entries, bars 2, 3 and 4 share
        // the second one.
        const Reinforcing_Steel &st = m.steel[std::min(k, m.steel_count - 1)];
        Ziruri_Law *law = Msq_New_Steel_Law(m.new_codes, st.steel_index, st.fyd, st.ftd, st.eps_uk,
                                            st.steel_index >= 13 ? st.law_parameter : 0.0, st.es, 0);
        if (!Add_Law(s, law))
            return false;
        // Each bar gets a group of its own, numbered from 2 after the area group 1, and a node
        // numbered from 5 after the four corners.
        Ziruri_Group *g = Add_Group(s, Ziruri_New_Point_Group(k + 2, law));
        // A group that failed leaves the node null too, so the single test below covers both.
        Ziruri_Node *node = g ? Ziruri_Add_New_Node(s, k + 5, bar[k][0], bar[k][1]) : nullptr;
        if (!node || !Ziruri_Add_Point(g, node, areas[k] * M2_PER_CM2))
            return false;
    }
    return true;
}

// With the threshold of about 1.2e-7, a strain of -5e-8 becomes plain 0 and no longer shows a
// sign.
double Clean(double v)
{
    return std::fabs(v) < CALC21_ZERO ? 0.0 : v;
}

} // namespace

int Check21_Aux_Rect_Ziruri(double n, double m_y, double m_z, const double *bar_areas, Calc21_Block *b,
                            Ziruri_Section *section, int moment_reference, const char *temporary_path,
                            int bar_count, double *bar_strains, double *corner_strains)
{
    Register_Back back{section, temporary_path, moment_reference};
    // Without bars the two bar arrays may be null; the corner array is needed in either case.
    if (!b || bar_count < 0 || bar_count > CHECK21_AUX_BARS || (bar_count > 0 && (!bar_areas || !bar_strains)) ||
        !corner_strains)
        return 0; // five bars would have no position
    const Material_Set &m = b->materials;
    double H = 0.0, w = 0.0;
    if (!m.concrete || m.concrete_count < 1 || (bar_count > 0 && (!m.steel || m.steel_count < 1)) ||
        !Rectangle_Of(b, &H, &w))
        return 0;
    // Stored in the guard at once, so a rectangle that Build leaves half finished is still freed.
    back.rectangle = Ziruri_New_Section(1, 0);
    if (!back.rectangle || !Build(b, back.rectangle, H, w, bar_areas, bar_count))
        return 0;
    // The analysis takes no section argument and works on the current one, so the rectangle has to
    // be registered before the first call.
    if (!Ziruri_Set_Current(" ", " ", nullptr, back.rectangle, 1, 1))
        return 0;
    double in[ZIRURI_INPUT_SIZE] = {n, m_y, m_z, 0.0, 0.0, 0.0};
    double out[ZIRURI_RESULT_SIZE] = {};
    Ziruri_Analyse(2, in, out);
    if (Calc21_Forces_Analysis_Failed(in, out) || Calc21_All_Below(out + ZIRURI_R_FORCES, CALC21_ZERO)) {
        // No strain state of the forces: the state at the load factor.
        Ziruri_Analyse(3, in, out);
        if (Calc21_Forces_Analysis_Failed(in, out) || out[ZIRURI_R_LOAD_FACTOR] < CALC21_ZERO ||
            Calc21_All_Below(out + ZIRURI_R_FORCES, CALC21_ZERO))
            return 0;
    }
    // The engine's points: the four corners of the outline, then one per bar.
    for (int i = 0; i < 4; ++i)
        corner_strains[i] = Clean(out[ZIRURI_R_STRAINS + i]);
    // Bar strains follow the four corners: the second bar (k = 1) is read at offset 5.
    for (int k = 0; k < bar_count; ++k)
        bar_strains[k] = Clean(out[ZIRURI_R_STRAINS + 4 + k]);
    return 1;
}

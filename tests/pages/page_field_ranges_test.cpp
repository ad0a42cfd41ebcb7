// The register pages take only what the input file's reader and the
// calculation take: every number field that writes a value of the input file
// refuses a value just beyond either end of its page range (the value before
// stays and a message says the range) and keeps each end unchanged; the page
// range lies within the value's row of the reader's range table. The pages are
// drawn in enough states that every such field shows, and every row that a
// page names is walked.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <utility>

#include "beton_ec2/querschnitt/input_field_rules.h"
#include "beton_ec2/querschnitt/model_check.h"
#include "beton_ec2/querschnitt/model_input_file.h"
#include "beton_ec2/querschnitt/point_list.h"
#include "beton_ec2/querschnitt/temperature_store.h"
#include "nad/nad_set.h"
#include "pages/load_table.h"
#include "pages/page1_general.h"
#include "pages/page2_bending_shear.h"
#include "pages/page3_cracking.h"
#include "pages/page4_stresses.h"
#include "pages/page5_fatigue.h"
#include "pages/page6_tightness.h"
#include "pages/page8_fire.h"
#include "pages/page9_bar_tables.h"
#include "pages/page9_reinforcement.h"
#include "pages/page_field_ranges.h"
#include "pages/section_coordinates.h"
#include "platform/gui/event_queue.h"
#include "platform/log.h"
#include "tests/pages/page_form_fixture.h"
#include "tests/support/input_refusal.h"
#include "tests/support/point_lists.h"
#include "toolkit/list_table.h"

namespace {

typedef void (*Page_Form)(Section_Model *, int, int, int *, int, int, int);

// The design internal forces of bending: one combination in the unit given,
// with every column offered.
void Load_Table_Kind_0(Section_Model *m, int area, int x, int *y, int line, int row, int width)
{
    Form_Load_Table_Section(m, area, x, y, line, row, width, 0);
}
void Given_Load(Section_Model *m, int unit)
{
    m->check_bending = 1, m->shear_on = 1, m->torsion_on = 1, m->uniaxial = 0;
    m->load_unit = unit;
    m->loads[0][0] = Load_Combination{};
}

// One state of one page: the form and what the model holds before it is drawn.
struct Page_State {
    const char *what;
    Page_Form form;
    std::function<void(Section_Model *)> set;
};

const Page_State STATES[] = {
    {"page 1: free materials, creep computed, bars by layers", Form_Page1_General,
     [](Section_Model *m) {
         m->concrete_class = FREE_CONCRETE_CLASS;
         m->steel_index[0] = m->steel_index[1] = FREE_STEEL_INDEX;
         m->creep_on = 1, m->creep_compute = 1, m->drying_exposed = 1;
         m->sls_law = 3;
         m->situation = 3, m->safety.standard_values = 0;
         m->base_on = 1, m->base_as_bars = 1;
         m->bar_count[0][0] = m->bar_count[1][0] = 2;
         m->bar_diameter[0][0] = DIAMETER_FREE_ENTRY;
         m->stirrup_diameter = DIAMETER_FREE_ENTRY;
     }},
    {"page 1: creep given, areas given", Form_Page1_General,
     [](Section_Model *m) {
         m->creep_on = 1, m->creep_compute = 0;
         m->base_on = 1, m->base_as_bars = 0;
     }},
    {"page 1: creep computed on the effective thickness", Form_Page1_General,
     [](Section_Model *m) { m->creep_on = 1, m->creep_compute = 1, m->drying_exposed = 0; }},
    {"page 1: I-section", Form_Page1_General, [](Section_Model *m) { m->section_type = SECTION_I; }},
    {"page 1: slab with bars", Form_Page1_General,
     [](Section_Model *m) {
         m->section_type = SECTION_SLAB;
         m->base_on = 1, m->base_as_bars = 1, m->mesh_on[0] = m->mesh_on[1] = 0;
     }},
    {"page 1: hollow circle with bars", Form_Page1_General,
     [](Section_Model *m) {
         m->section_type = SECTION_CIRCLE, m->hollow = 1;
         m->base_on = 1, m->base_as_bars = 1;
     }},
    {"page 1: biaxial rectangle", Form_Page1_General,
     [](Section_Model *m) { m->uniaxial = 0, m->reinforcement_variant = 0; }},
    {"page 1: hollow polygon with a point opening and a bar group", Form_Page1_General,
     [](Section_Model *m) {
         m->section_type = SECTION_POLYGON, m->uniaxial = 0, m->hollow = 1;
         Clear_Polygon_Lists(m);
         Set_Points(m->outline, {{0, 0}, {40, 0}, {40, 60}, {0, 60}});
         Set_Points(m->point_openings, {{20, 30}});
         m->bar_group_count = 1;
         Set_Points(m->bar_groups[0], {{3, 3}});
         m->bar_groups[0].group_number = 1;
     }},
    {"page 1: rectangle with a free bar layout, fire design on", Form_Page1_General,
     [](Section_Model *m) {
         m->uniaxial = 0, m->reinforcement_variant = 2, m->check_fire = 1;
         m->group_count = 1, m->groups[0].number = 1;
     }},
    {"load table in kN and kNm", Load_Table_Kind_0, [](Section_Model *m) { Given_Load(m, 0); }},
    {"load table in kN and kNcm", Load_Table_Kind_0, [](Section_Model *m) { Given_Load(m, 1); }},
    {"load table in N and Nm", Load_Table_Kind_0, [](Section_Model *m) { Given_Load(m, 2); }},
    {"page 2: rectangle with a limit, the z check, a free strut angle, torsion", Form_Page2_Bending_Shear,
     [](Section_Model *m) {
         m->check_bending = 1, m->arrangement = 1, m->xi_limit = 0.3;
         m->shear_on = 1, m->z_check = 1, m->strut_mode = 2, m->torsion_on = 1;
     }},
    {"page 2: circle", Form_Page2_Bending_Shear,
     [](Section_Model *m) { m->check_bending = 1, m->section_type = SECTION_CIRCLE, m->shear_on = 1; }},
    {"page 2: I-section with flanges", Form_Page2_Bending_Shear,
     [](Section_Model *m) {
         m->check_bending = 1, m->section_type = SECTION_I, m->shear_on = 1, m->flange_on = 1;
     }},
    {"page 2: T-beam with a joint of free width", Form_Page2_Bending_Shear,
     [](Section_Model *m) {
         m->check_bending = 1, m->section_type = SECTION_T_BEAM, m->shear_on = 1;
         m->joint_on = 1, m->joint_width_mode = 2;
     }},
    {"page 3: rectangle, ground slab on subbase and soil", Form_Page3_Cracking,
     [](Section_Model *m) {
         m->check_crack = 1, m->crack_width_limit = 1, m->crack_min_restraint = 1;
         m->crack_diameter[0] = m->crack_diameter[1] = DIAMETER_FREE_ENTRY;
         m->hydration_simplified = 0, m->compute_fct_eff = 0, m->k_mode = 2, m->kt_mode = 2;
         m->restraint_mode = 2, m->creep_on = 1, m->sub_modulus = 100.0, m->soil_modulus = 100.0;
         m->compute_delta_t = 0, m->compute_e_c_eff = 0, m->compute_alpha_t = 0, m->compute_t_crit = 0;
     }},
    {"page 3: rectangle, wall", Form_Page3_Cracking,
     [](Section_Model *m) {
         m->check_crack = 1, m->crack_min_restraint = 1, m->restraint_mode = 3;
         m->compute_cooling = 0, m->compute_e_c_eff = 1, m->compute_alpha_t = 0;
     }},
    {"page 3: rectangle, wall, modulus given", Form_Page3_Cracking,
     [](Section_Model *m) {
         m->check_crack = 1, m->crack_min_restraint = 1, m->restraint_mode = 3, m->compute_e_c_eff = 0;
     }},
    {"page 3: ground slab, tensile strength at the first crack computed", Form_Page3_Cracking,
     [](Section_Model *m) {
         m->check_crack = 1, m->crack_min_restraint = 1, m->section_type = SECTION_SLAB;
         m->restraint_mode = 2, m->compute_fct_eff = 1, m->late_restraint = 0, m->compute_t_crit = 0;
         m->hydration_simplified = 0;
     }},
    {"page 3: restraint force given", Form_Page3_Cracking,
     [](Section_Model *m) { m->check_crack = 1, m->crack_min_restraint = 1, m->restraint_mode = 1; }},
    {"page 3: biaxial", Form_Page3_Cracking,
     [](Section_Model *m) { m->check_crack = 1, m->crack_width_limit = 1, m->uniaxial = 0; }},
    {"page 3: hollow circle", Form_Page3_Cracking,
     [](Section_Model *m) {
         m->check_crack = 1, m->crack_width_limit = 1, m->section_type = SECTION_CIRCLE, m->hollow = 1;
     }},
    {"page 4: factors given", Form_Page4_Stresses,
     [](Section_Model *m) {
         m->check_stress = 1, m->state_one = 1, m->stress_concrete = 1, m->stress_steel = 1;
         m->stress_concrete_mode = 0, m->stress_steel_mode = 0;
     }},
    {"page 4: stresses given", Form_Page4_Stresses,
     [](Section_Model *m) {
         m->check_stress = 1, m->stress_concrete = 1, m->stress_steel = 1;
         m->stress_concrete_mode = 1, m->stress_steel_mode = 1;
     }},
    {"page 5: concrete, steel and shear", Form_Page5_Fatigue,
     [](Section_Model *m) {
         m->check_fatigue = 1, m->fatigue_concrete = 1, m->fatigue_steel = 1, m->fatigue_shear = 1;
         m->fatigue_take_shear = 0, m->fatigue_strut_mode = 2;
     }},
    {"page 5: simplified method", Form_Page5_Fatigue,
     [](Section_Model *m) {
         m->check_fatigue = 1, m->fatigue_method = 1, m->fatigue_concrete = 1, m->fatigue_steel = 1;
     }},
    {"page 6: crack width", Form_Page6_Tightness,
     [](Section_Model *m) {
         m->check_tightness = 1, m->tight_proof = 1, m->tight_kind = 1, m->tight_take_crack = 0;
         m->tight_diameter[0] = m->tight_diameter[1] = DIAMETER_FREE_ENTRY;
     }},
    {"page 6: polluting substances", Form_Page6_Tightness,
     [](Section_Model *m) { m->check_tightness = 1, m->tight_proof = 0, m->tight_kind = 1; }},
    {"page 6: compression zone", Form_Page6_Tightness,
     [](Section_Model *m) { m->check_tightness = 1, m->tight_proof = 0, m->tight_kind = 0; }},
    {"page 8: zone method, logged profile", Form_Page8_Fire,
     [](Section_Model *m) {
         m->check_fire = 1, m->fire_method = 0, m->fire_profile_method = 0, m->fire_hot_design = 1;
         m->fire_edge_zone = 1.0, m->fire_log_profile = 1;
     }},
    {"page 8: isotherm method, profile only", Form_Page8_Fire,
     [](Section_Model *m) {
         m->check_fire = 1, m->fire_method = 0, m->fire_profile_method = 1;
         m->fire_log_profile = 1, m->fire_profile_only = 1;
     }},
    {"page 8: isotherm method", Form_Page8_Fire,
     [](Section_Model *m) { m->check_fire = 1, m->fire_method = 0, m->fire_profile_method = 1; }},
    {"page 8: temperatures given", Form_Page8_Fire,
     [](Section_Model *m) { m->check_fire = 1, m->fire_method = 0, m->fire_profile_method = -1; }},
    {"page 8: temperatures given, biaxial", Form_Page8_Fire,
     [](Section_Model *m) {
         m->check_fire = 1, m->fire_method = 0, m->fire_profile_method = -1, m->uniaxial = 0;
     }},
    {"page 8: column table", Form_Page8_Fire,
     [](Section_Model *m) { m->check_fire = 1, m->fire_method = 1; }},
    {"page 8: column equation", Form_Page8_Fire,
     [](Section_Model *m) { m->check_fire = 1, m->fire_method = 2; }},
    {"page 9: rectangle with links and torsion", Form_Page9_Reinforcement,
     [](Section_Model *m) {
         m->choose_reinforcement = 1, m->check_bending = 1, m->shear_on = 1, m->torsion_on = 1;
         m->link_diameter = m->torsion_link_diameter = m->torsion_bar_diameter = DIAMETER_FREE_ENTRY;
         m->link_legs = 4;
         m->choice_rows[0] = m->choice_rows[1] = 1;
         m->choice_diameter[0][0] = m->choice_diameter[1][0] = DIAMETER_FREE_ENTRY;
     }},
    {"page 9: T-beam with flanges", Form_Page9_Reinforcement,
     [](Section_Model *m) {
         m->choose_reinforcement = 1, m->check_bending = 1, m->section_type = SECTION_T_BEAM;
         m->shear_on = 1, m->flange_on = 1;
         m->flange_diameter[0] = m->flange_diameter[1] = DIAMETER_FREE_ENTRY;
     }},
};

class Page_Field_Ranges : public Page_Forms {
  protected:
    void TearDown() override
    {
        Close_Tables();
        Page_Forms::TearDown();
    }
    // The list tables of the pages stay open from one drawing to the next:
    // each state opens its own.
    static void Close_Tables()
    {
        Close_List_Tables();
        Section_Coordinates_Reset();
    }

    // The page `form` of a fresh default model, set by `set` before it is
    // drawn, as when the window opens on that position.
    template <class Set> void Show_Fresh(Page_Form form, Set set)
    {
        FORM_FILLED = 0;
        Form_Reset_Once_Only_Values();
        Close_Tables();
        Model_Set_Defaults(m.get());
        set(m.get());
        Show(form);
        View_Area_Finish(area);
    }

    // Typed into the field, then Enter, as the user edits it in place.
    void Type(View_Area_Item *it, double typed)
    {
        char text[64];
        std::snprintf(text, sizeof text, "%.17g", typed);
        for (const char *p = text; *p; ++p)
            Platform_Push_Key((unsigned char)*p);
        Platform_Push_Key(13);
        View_Area_Edit_Field(View_Area_Of(area), it);
    }

    static bool Refusal_Shown(const std::string &range)
    {
        for (const std::string &line : Platform_Log_Lines())
            if (line.find("Der Wert muß zwischen " + range + " liegen!") != std::string::npos)
                return true;
        return false;
    }
};

// The model written as the input file and read again: the reader's result.
int Written_And_Read_Back(Section_Model *m)
{
    FILE *file = std::tmpfile();
    if (!file)
        return -1;
    Temperature_Store_Begin_Staging(); // the store beside the input stays untouched
    const int written = Model_Write(file, m);
    Temperature_Store_Discard();
    std::rewind(file);
    Model_Ptr read = New_Model();
    const int result = written == 0 ? Model_Read(file, read.get()) : -1;
    std::fclose(file);
    return result;
}


// Just beyond an end: a step far above the field's rounding, far below any
// value a position holds.
double Beyond(double end, double direction)
{
    return end + direction * std::fmax(std::fabs(end) * 1e-6, 1e-4);
}

TEST_F(Page_Field_Ranges, EveryFieldRefusesJustBeyondItsRowAndKeepsItsEnds)
{
    std::set<std::string> walked;
    for (const Page_State &state : STATES) {
        SCOPED_TRACE(state.what);
        Show_Fresh(state.form, state.set);
        // Every editable number field names its row, but the layer counts
        // of page 1, which say how many layers are shown.
        for (const View_Area_Item *it = View_Area_Of(area)->items_head; it; it = it->next) {
            if (it->kind != VIEW_ITEM_FLOAT_FIELD || (it->activity && *it->activity == 0))
                continue;
            const bool layers = it->number == &BOTTOM_LAYER_COUNT || it->number == &TOP_LAYER_COUNT;
            EXPECT_TRUE(layers || it->ranged) << "an unranged field at (" << it->x << ", " << it->y << ")";
        }
        const int n = Page_Field_Record_Count();
        for (int i = 0; i < n; ++i) {
            const Page_Field_Record r = Page_Field_Records()[i];
            SCOPED_TRACE(r.row);
            View_Area_Item *it = const_cast<View_Area_Item *>(Bound(r.value));
            ASSERT_NE(it, nullptr);
            if (it->activity && *it->activity == 0)
                continue; // shown only
            // The field takes its page range (or less, where the page
            // narrows it in a state), which lies within the reader's row.
            const Input_Range &row = Input_Field_Range(r.row);
            const Input_Range page = Page_Field_Range(r.row);
            ASSERT_TRUE(Input_Field_Known(r.row));
            EXPECT_GE(r.low, page.min * r.shown_per_stored);
            EXPECT_LE(r.high, page.max * r.shown_per_stored);
            EXPECT_LE(r.low, r.high);
            EXPECT_GE(page.min, row.min);
            EXPECT_LE(page.max, row.max);
            EXPECT_NE(Page_Field_Label(r.row), nullptr) << "a row a page writes has its label";
            walked.insert(r.row);
            char range[80];
            std::snprintf(range, sizeof range, "%.15g und %.15g", r.low, r.high);
            double *value = it->number;
            // Put back after the walk: another field's range may depend on
            // it (a free steel's f_yk, eps_uk and E_s).
            const double kept = *value;
            for (double end : {r.low, r.high}) {
                const double direction = end == r.low ? -1.0 : 1.0;
                // A value before the edit as the page keeps it.
                *value = std::fmin(std::fmax(1.0, r.low), r.high);
                if (it->check)
                    it->check(value, 0);
                const double before = *value;
                Platform_Log_Clear();
                Type(it, Beyond(end, direction));
                EXPECT_EQ(*value, before) << "refused: " << Beyond(end, direction);
                EXPECT_TRUE(Refusal_Shown(range)) << Beyond(end, direction);
                // The end itself is taken and kept: the range said is the
                // range the field keeps, no rule of the page (a default for
                // 0, a narrower clamp) changes a value it took.
                Platform_Log_Clear();
                Type(it, end);
                EXPECT_EQ(*value, end) << "kept: " << end;
                EXPECT_FALSE(Refusal_Shown(range)) << end;
            }
            *value = kept;
        }
        // What the fields keep reads back from the input file: every field
        // of the state at its row's upper end, then at its lower end.
        for (const bool upper : {true, false}) {
            Show(state.form);
            View_Area_Finish(area);
            for (int i = 0; i < Page_Field_Record_Count(); ++i) {
                const Page_Field_Record r = Page_Field_Records()[i];
                View_Area_Item *it = const_cast<View_Area_Item *>(Bound(r.value));
                if (it && !(it->activity && *it->activity == 0))
                    Type(it, upper ? r.high : r.low);
            }
            Form_To_Model(m.get());
            EXPECT_EQ(Written_And_Read_Back(m.get()), 0) << (upper ? "upper ends: " : "lower ends: ") << Input_Refusal();
        }
    }
    std::set<std::string> named;
    for (int i = 0; const char *row = Page_Field_Labelled_Row(i); ++i)
        named.insert(row);
    for (const std::string &row : named)
        EXPECT_TRUE(walked.count(row)) << row << " is named by a page but was not walked";
}

// A dimension of page 1 that the section type has is refused at 0 with the
// range from 0.1 cm, the smallest value the field shows (a section of no
// width used to take 0 and design a steel couple without concrete); the
// inner radius of a ring may be 0 (a solid circle), and the height and
// width of a polygon's substitute section take 0 as the outline's extents.
TEST_F(Page_Field_Ranges, APageOneDimensionOfNoSizeIsRefusedWhereTheSectionHasIt)
{
    // The default position's height 80 and flanges 20 and 30 cm: a flange
    // up to what the height and the other flange leave (flange_height_rule.h).
    const struct {
        int type, hollow;
        double Section_Model::*field;
        bool refused;
        const char *range = "0.1 und 100000";
    } cases[] = {
        {SECTION_RECTANGLE, 0, &Section_Model::h, true},
        {SECTION_RECTANGLE, 0, &Section_Model::b, true},
        {SECTION_SLAB, 0, &Section_Model::h, true},
        {SECTION_T_BEAM, 0, &Section_Model::h_top, true, "0.1 und 79.9"},
        {SECTION_T_BEAM, 0, &Section_Model::b, true},
        {SECTION_UPSTAND, 0, &Section_Model::h_bottom, true, "0.1 und 79.9"},
        {SECTION_I, 0, &Section_Model::h_top, true, "0.1 und 49.9"},
        {SECTION_I, 0, &Section_Model::h_bottom, true, "0.1 und 59.9"},
        {SECTION_CIRCLE, 0, &Section_Model::r_outer, true},
        {SECTION_CIRCLE, 1, &Section_Model::r_inner, false},
        {SECTION_POLYGON, 0, &Section_Model::h, false},
        {SECTION_POLYGON, 0, &Section_Model::b, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + (c.hollow ? " hollow" : ""));
        Show_Fresh(Form_Page1_General, [&](Section_Model *s) {
            s->section_type = c.type;
            s->hollow = c.hollow;
            s->uniaxial = c.type != SECTION_POLYGON;
        });
        double &value = m.get()->*c.field;
        View_Area_Item *it = const_cast<View_Area_Item *>(Bound(&value));
        ASSERT_NE(it, nullptr);
        const double before = value;
        ASSERT_GT(before, 0.0);
        Platform_Log_Clear();
        Type(it, 0.0);
        EXPECT_EQ(value, c.refused ? before : 0.0);
        EXPECT_EQ(Refusal_Shown(c.range), c.refused);
    }
}

// The flanges of page 1 and the height refuse each other, as the user edits
// one field at a time: a flange up to what the height and the other flange
// leave it (a web of 0.1 cm at least), the height from what its flanges
// take. Upstand beam h 60: its flange of 70 is refused (up to 60 - 0.1 =
// 59.9), 59.9 is taken. I-section h 60 with flanges 20 and 20: a height of
// 30 is refused (from 20 + 20 + 0.1 = 40.1), 40.1 is taken; then a top
// flange of 40 is refused (up to 40.1 - 20 - 0.1 = 20).
TEST_F(Page_Field_Ranges, APageOneFlangeCannotReachTheHeightNorTheHeightItsFlanges)
{
    const struct {
        int type;
        double Section_Model::*field;
        double typed;
        const char *range; // "" taken
    } steps[] = {
        {SECTION_UPSTAND, &Section_Model::h_bottom, 70.0, "0.1 und 59.9"},
        {SECTION_UPSTAND, &Section_Model::h_bottom, 59.9, ""},
        {SECTION_I, &Section_Model::h, 30.0, "40.1 und 100000"},
        {SECTION_I, &Section_Model::h, 40.1, ""},
        {SECTION_I, &Section_Model::h_top, 40.0, "0.1 und 20"},
    };
    int type = -1;
    for (const auto &c : steps) {
        SCOPED_TRACE(std::to_string(c.type) + ": " + std::to_string(c.typed));
        if (c.type != type) {
            type = c.type;
            Show_Fresh(Form_Page1_General, [&](Section_Model *s) {
                s->section_type = c.type;
                s->uniaxial = 1;
                s->h = 60.0;
                s->h_top = s->h_bottom = 20.0;
                s->b_top = s->b_bottom = 100.0;
            });
        }
        double &value = m.get()->*c.field;
        View_Area_Item *it = const_cast<View_Area_Item *>(Bound(&value));
        ASSERT_NE(it, nullptr);
        const double before = value;
        Platform_Log_Clear();
        Type(it, c.typed);
        if (*c.range) {
            EXPECT_EQ(value, before);
            EXPECT_TRUE(Refusal_Shown(c.range)) << ::testing::PrintToString(Platform_Log_Lines());
        } else {
            EXPECT_EQ(value, c.typed);
            for (const std::string &line : Platform_Log_Lines())
                EXPECT_EQ(line.find("Der Wert muß zwischen"), std::string::npos) << line;
        }
    }
}

// The fire page's count of bars whose temperatures are averaged: 0 on both
// faces (the default) lets the calculation take half the bars of each face.
// A refused count leaves that as it was, with the range the field keeps.
TEST_F(Page_Field_Ranges, ARefusedBarCountOfTheFirePageLeavesTheAutomaticChoice)
{
    Model_Set_Defaults(m.get());
    m->check_fire = 1, m->fire_method = 0, m->fire_profile_method = 0, m->fire_hot_design = 1;
    ASSERT_EQ(m->fire_average[0], 0);
    ASSERT_EQ(m->fire_average[1], 0);
    Show(Form_Page8_Fire);
    View_Area_Finish(area);
    for (double &count : FORM.fire_average) {
        View_Area_Item *it = const_cast<View_Area_Item *>(Bound(&count));
        ASSERT_NE(it, nullptr);
        for (double typed : {1000001.0, -1.0, 0.0, 11.0}) {
            Platform_Log_Clear();
            Type(it, typed);
            EXPECT_EQ(count, 0.0) << typed;
            EXPECT_TRUE(Refusal_Shown("1 und 10")) << typed;
        }
    }
    Form_To_Model(m.get());
    EXPECT_EQ(m->fire_average[0], 0);
    EXPECT_EQ(m->fire_average[1], 0);
}

// The field beside "oben" writes the top face's count of bars averaged (the
// model's second: the calculation and the list keep the bottom face's
// first), that beside "unten" the bottom's; a count taken on one face
// leaves the other face's 0 (its corner bar) as it was, through the form,
// the plausibility rules and the page drawn again.
TEST_F(Page_Field_Ranges, ABarCountOfOneFireFaceChangesThatFaceOnly)
{
    for (const auto &face : {std::pair<const char *, int>{"oben", 1}, {"unten", 0}}) {
        SCOPED_TRACE(face.first);
        FORM_FILLED = 0;
        Model_Set_Defaults(m.get());
        m->check_fire = 1, m->fire_method = 0, m->fire_profile_method = 0, m->fire_hot_design = 1;
        Show(Form_Page8_Fire);
        View_Area_Finish(area);
        View_Area_Item *field = nullptr;
        for (View_Area_Item *it = View_Area_Of(area)->items_head; it && it->next; it = it->next)
            if (it->kind == VIEW_ITEM_TEXT && it->text && std::string(it->text) == face.first &&
                it->next->kind == VIEW_ITEM_FLOAT_FIELD)
                field = it->next;
        ASSERT_NE(field, nullptr);
        Type(field, 5.0);
        Form_To_Model(m.get());
        ASSERT_EQ(Model_Check_Data(m.get(), nullptr, 0), 0);
        EXPECT_EQ(m->fire_average[face.second], 5);
        EXPECT_EQ(m->fire_average[1 - face.second], 0);
        FORM_FILLED = 0;
        Show(Form_Page8_Fire);
        EXPECT_EQ(FORM.fire_average[face.second], 5.0);
        EXPECT_EQ(FORM.fire_average[1 - face.second], 0.0);
    }
}

// "Grenzwert vorgeben" on page 2: lim k_x takes what every steel of the
// bending design reaches, |eps_cu2| / (|eps_cu2| + eps_ud) rounded up to the
// field's 0.001 (the design at those ends and a step below:
// tests/beton_ec2_querschnitt/xi_limit_design_test.cpp). The default
// position, C30/37 (eps_cu2 3.5 per mille) and B500A: under the recommended
// values eps_ud = 0.9 x 25 = 22.5, 3.5 / 26 = 0.134615 -> 0.135; under the
// German annex eps_ud = 25, 3.5 / 28.5 = 0.122807 -> 0.123; up to 1 either
// way (no limit is the box switched off). The range follows the page's
// state before each edit: a top steel changed to the glass-fibre bar since
// the drawing (f_yd = 580 / 2.0 = 290 N/mm2 of its approval, 290 / 60000 =
// 4.8333 per mille) gives 3.5 / 8.3333 = 0.42.
TEST_F(Page_Field_Ranges, TheLimitOfXdTakesWhatEverySteelOfTheDesignReaches)
{
    const struct {
        const char *annex;
        double end;
        const char *range;
    } annexes[] = {{"EC-Standardparameter", 0.135, "0.135 und 1"}, {"Deutschland", 0.123, "0.123 und 1"}};
    View_Area_Item *field = nullptr;
    for (const auto &a : annexes) {
        SCOPED_TRACE(a.annex);
        ASSERT_EQ(Nad_Set_By_Name(a.annex), 0);
        FORM_FILLED = 0;
        Form_Reset_Once_Only_Values();
        Model_Set_Defaults(m.get());
        m->arrangement = 1, m->xi_limit = 0.3;
        Model_Derive_Values(m.get());
        Show(Form_Page2_Bending_Shear);
        View_Area_Finish(area);
        field = const_cast<View_Area_Item *>(Bound(&m->xi_limit));
        ASSERT_NE(field, nullptr);
        for (const double typed : {a.end - 0.001, 0.0, 1.001}) {
            Platform_Log_Clear();
            Type(field, typed);
            EXPECT_EQ(m->xi_limit, 0.3) << typed;
            EXPECT_TRUE(Refusal_Shown(a.range)) << typed;
        }
        for (const double typed : {a.end, 1.0}) {
            Platform_Log_Clear();
            Type(field, typed);
            EXPECT_EQ(m->xi_limit, typed);
            EXPECT_FALSE(Refusal_Shown(a.range)) << typed;
        }
    }
    m->steel_index[1] = 5; // " ComBAR GFK"
    for (const double typed : {0.3, 0.419}) {
        Platform_Log_Clear();
        Type(field, typed);
        EXPECT_EQ(m->xi_limit, 1.0) << typed;
        EXPECT_TRUE(Refusal_Shown("0.42 und 1")) << typed;
    }
    Type(field, 0.42);
    EXPECT_EQ(m->xi_limit, 0.42);
}

// Free steels of eps_uk = 10 per mille (f_yk 500, E_s 200000: yield strain
// 2.5) with C30/37: page 2 takes lim k_x from 3.5 / 13.5 = 0.259259 up to
// 0.260; with 0.26 page 1 takes eps_uk from 3.5 (1 / 0.26 - 1) = 9.9615 up to
// 10.0. Either field keeps the value that the other holds, whichever was
// set first.
TEST_F(Page_Field_Ranges, AFreeSteelsStrainAndTheLimitOfXdHoldEachOther)
{
    ASSERT_EQ(Nad_Set_By_Name("EC-Standardparameter"), 0);
    Model_Set_Defaults(m.get());
    m->arrangement = 1, m->xi_limit = 0.3;
    for (int k = 0; k < 2; ++k) {
        m->steel_index[k] = FREE_STEEL_INDEX;
        m->f_yk[k] = 500.0, m->f_tk[k] = 525.0, m->eps_uk[k] = 10.0, m->E_s[k] = 200000.0;
    }
    Model_Derive_Values(m.get());
    const struct {
        Page_Form form;
        double *value;
        double below, end;
        const char *range;
    } steps[] = {{Form_Page2_Bending_Shear, &m->xi_limit, 0.259, 0.26, "0.26 und 1"},
                 {Form_Page1_General, &m->eps_uk[0], 9.9, 10.0, "10 und 1000"}};
    for (const auto &step : steps) {
        SCOPED_TRACE(step.range);
        FORM_FILLED = 0;
        Close_Tables();
        Show(step.form);
        View_Area_Finish(area);
        View_Area_Item *field = const_cast<View_Area_Item *>(Bound(step.value));
        ASSERT_NE(field, nullptr);
        const double before = *step.value;
        Platform_Log_Clear();
        Type(field, step.below);
        EXPECT_EQ(*step.value, before);
        EXPECT_TRUE(Refusal_Shown(step.range));
        Type(field, step.end);
        EXPECT_EQ(*step.value, step.end);
    }
}

// With a limit of x/d the other designs still take the yield strain as the
// free steel's limit strain (the hot design of the fire check has no limit
// of x/d and gamma_M,fi = 1, EN 1992-1-2, 2.3): f_yk 500, E_s 200000 give
// 1000 x 500 / 200000 = 2.5 per mille. lim k_x 0.8 alone would take eps_uk
// from 3.5 (1 / 0.8 - 1) = 0.875, lim k_x 1 from any value: eps_uk keeps 2.5
// at the least under either.
TEST_F(Page_Field_Ranges, AFreeSteelsStrainStaysAtItsYieldStrainUnderALimitOfXd)
{
    ASSERT_EQ(Nad_Set_By_Name("EC-Standardparameter"), 0);
    for (const double xi : {0.8, 1.0}) {
        SCOPED_TRACE(xi);
        Model_Set_Defaults(m.get());
        m->arrangement = 1, m->xi_limit = xi;
        m->steel_index[0] = FREE_STEEL_INDEX;
        m->f_yk[0] = 500.0, m->f_tk[0] = 525.0, m->eps_uk[0] = 10.0, m->E_s[0] = 200000.0;
        Model_Derive_Values(m.get());
        FORM_FILLED = 0;
        Close_Tables();
        Show(Form_Page1_General);
        View_Area_Finish(area);
        View_Area_Item *field = const_cast<View_Area_Item *>(Bound(&m->eps_uk[0]));
        ASSERT_NE(field, nullptr);
        Platform_Log_Clear();
        Type(field, 2.4);
        EXPECT_EQ(m->eps_uk[0], 10.0);
        EXPECT_TRUE(Refusal_Shown("2.5 und 1000"));
        Type(field, 2.5);
        EXPECT_EQ(m->eps_uk[0], 2.5);
    }
}

// The rows the pages set otherwise, and those that follow other fields,
// have their labels too; every labelled row is a row of the range table,
// labelled once.
TEST(Page_Field_Labels, NameRowsOfTheRangeTableOnce)
{
    std::set<std::string> seen;
    for (auto next : {Page_Field_Labelled_Row, Page_Choice_Labelled_Row, Page_Following_Labelled_Row})
        for (int i = 0; const char *row = next(i); ++i) {
            EXPECT_TRUE(Input_Field_Known(row)) << row;
            EXPECT_TRUE(seen.insert(row).second) << row << " twice";
        }
    EXPECT_STREQ(Page_Field_Label("fire_moisture"), "Anfangsfeuchte (Beton), Seite 8");
    EXPECT_STREQ(Page_Field_Label("humidity"), "relative Luftfeuchte, Seiten 1 und 3");
    EXPECT_STREQ(Page_Field_Label("check_fire"), "Brandbemessung, Seite 8");
    EXPECT_STREQ(Page_Field_Label("safety_code"), "Norm der Materialsicherheitsbeiwerte, Seite 1");
    EXPECT_EQ(Page_Field_Label("unused"), nullptr);
}

} // namespace

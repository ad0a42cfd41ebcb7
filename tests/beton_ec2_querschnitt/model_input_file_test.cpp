// Tests of the input file: every stored field survives a write and a read,
// older versions get the documented values for what they lack, newer ones
// are refused, and damaged files fail without harm.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "beton_ec2/querschnitt/model_defaults.h"
#include "beton_ec2/querschnitt/derived_values.h"
#include "beton_ec2/querschnitt/model_input_file.h"
#include "beton_ec2/querschnitt/model_input_layout.h"
#include "beton_ec2/ec2_oliprops.h"
#include "frame/command_line.h"
#include "frame/mem_alloc.h"
#include "frame/position_path.h"
#include "report/vev_heading.h"
#include "report/vev_input_log.h"
#include "report/vev_text.h"
#include "stbem/dru_brand_store.h"
#include "tests/report/vev_capture.h"
#include "tests/support/global_state.h"
#include "tests/support/nad_test_env.h"
#include "tests/support/scratch_dir.h"
#include "model_fixture.h"

namespace {

// One stored field of the model, reached through an accessor, with its
// element type and number of elements (arrays flattened).
struct Field {
    const char *name;
    void *(*address)(Section_Model &);
    bool is_double;
    int count;
};

template <class T> Field Make_Field(const char *name, void *(*address)(Section_Model &))
{
    using E = std::remove_all_extents_t<T>;
    static_assert(std::is_same_v<E, int> || std::is_same_v<E, double>);
    return Field{name, address, std::is_same_v<E, double>, int(sizeof(T) / sizeof(E))};
}

#define F(x)                                                                                                     \
    Make_Field<std::remove_reference_t<decltype(std::declval<Section_Model &>().x)>>(                             \
        #x, [](Section_Model &m) -> void * { return &m.x; })

// Every field of the model that the input file stores outside the polygon
// lists, the groups and the output-control and load blocks.
const std::vector<Field> &Stored_Fields()
{
    static const std::vector<Field> fields = {
        F(code), F(auto_calc), F(situation), F(exposure_on), F(exposure_corrosion), F(exposure_attack),
        F(exposure_extra), F(check_bending), F(check_crack), F(check_stress), F(check_fatigue), F(check_tightness),
        F(check_safety), F(check_strain), F(check_fire), F(choose_reinforcement), F(initial_from_bending),
        F(safety.standard_values), F(safety.code), F(safety.gamma_c_uls), F(safety.gamma_s_uls),
        F(safety.gamma_c_sls), F(safety.gamma_s_sls), F(safety.gamma_c_fat), F(safety.gamma_s_fat),
        F(concrete_class), F(f_ck), F(eps_c2), F(eps_cu2), F(n_c2), F(f_ctm), F(E_cm), F(f_cm), F(density),
        F(eps_c1), F(eps_cu1), F(eps_c3), F(eps_cu3), F(creep_on), F(creep_compute), F(drying_exposed),
        F(cement_class), F(humidity), F(perimeter), F(h0), F(t0), F(phi_eff), F(phi), F(eps_cs), F(sls_law),
        F(concrete_tension), F(steel_index), F(f_yk), F(f_tk), F(eps_uk), F(E_s), F(alpha_e), F(section_type),
        F(uniaxial), F(reinforcement_variant), F(hollow), F(h), F(b), F(h_top), F(b_top), F(h_bottom),
        F(b_bottom), F(r_outer), F(r_inner), F(d_top), F(d_bottom), F(d_side), F(d_outer), F(d_inner), F(d_left),
        F(d_right), F(t_top), F(t_bottom), F(t_left), F(t_right), F(base_on), F(base_as_bars), F(bar_count),
        F(bar_diameter), F(mesh_type), F(mesh_on), F(stirrup_diameter), F(stirrup_legs), F(bar_spacing),
        F(face_area), F(bar_distance), F(bar_free_diameter), F(stirrup_free_diameter), F(stirrup_spacing),
        F(base_shear_reinforcement), F(max_reinforcement_ratio), F(min_reinforcement), F(arrangement),
        F(base_static), F(xi_limit), F(min_eccentricity), F(auto_ranking), F(shear_on), F(shear_steel),
        F(z_check), F(limit_vrdc), F(strut_mode), F(oblique_bending_shear), F(avoid_links), F(min_shear_mode),
        F(lever_arm_mode), F(strut_angle), F(link_angle), F(c_vd), F(efficiency_k), F(flange_delta_m),
        F(flange_a_v), F(flange_share_top), F(flange_share_bottom), F(flange_on), F(joint_on),
        F(joint_width_mode), F(joint_surface), F(joint_dynamic), F(joint_beta), F(joint_normal), F(joint_width),
        F(torsion_on), F(t_eff), F(crack_method), F(crack_check_only), F(crack_min_restraint),
        F(crack_width_limit), F(crack_diameter), F(hydration_simplified), F(keep_min_tensile), F(kc_mode),
        F(k_mode), F(kt_mode), F(fct_final_factor), F(fct_eff_factor), F(wk_top), F(wk_bottom), F(wk_outer),
        F(wk_inner), F(wk), F(crack_steel_strain), F(kc_free), F(k_free), F(kt_free), F(crack_free_diameter),
        F(restraint_mode), F(slow_hardening), F(compute_e_c_eff), F(compute_fct_eff), F(compute_delta_t),
        F(compute_alpha_t), F(compute_cooling), F(casting_season), F(compute_t_crit), F(late_restraint),
        F(restraint_force), F(restraint_length), F(restraint_width), F(friction), F(e_c_eff), F(soil_modulus),
        F(sub_thickness), F(sub_modulus), F(delta_t), F(alpha_t), F(slab_weight), F(slab_load), F(t_crit),
        F(gamma_friction), F(restraint_spare), F(cooling), F(alpha_e_g), F(stress_check_only),
        F(stress_concrete), F(stress_steel), F(stress_concrete_mode), F(stress_steel_mode), F(state_one),
        F(sigma_c_factor), F(sigma_s_factor), F(sigma_c), F(sigma_s), F(sigma_ct), F(fatigue_method),
        F(fatigue_check_only), F(fatigue_concrete), F(fatigue_steel), F(fatigue_t0), F(delta_sigma_rsk),
        F(phi_fat), F(fatigue_shear), F(fatigue_take_shear), F(fatigue_shear_steel), F(fatigue_strut_mode),
        F(fatigue_min_shear_mode), F(fatigue_strut_angle), F(fatigue_link_angle), F(fatigue_c_vd),
        F(delta_sigma_rsk_v), F(tight_kind), F(tight_check_only), F(tight_proof), F(tight_diameter),
        F(tight_min_reinforcement), F(tight_take_crack), F(gamma_c_tight), F(gamma_e_tight), F(gamma_r_tight),
        F(x_d_allowed), F(e_tk_allowed), F(tight_fct_factor), F(tight_wk_top), F(tight_wk_bottom),
        F(tight_wk_outer), F(tight_wk_inner), F(tight_free_diameter), F(safety_net_section),
        F(safety_take_forces), F(safety_fire_strength), F(safety_chosen), F(strain_net_section),
        F(strain_take_forces), F(strain_fire_strength), F(strain_chosen), F(fire_method), F(fire_sides),
        F(fire_duration), F(fire_behaviour), F(fire_zones), F(fire_aggregate), F(fire_steel_kind),
        F(fire_hot_design), F(fire_profile_method), F(fire_log_profile), F(fire_profile_only), F(fire_scale),
        F(fire_curve), F(fire_conductivity), F(fire_law_form), F(fire_accuracy), F(fire_no_internal_stress),
        F(fire_coldest_point), F(fire_average), F(fire_density), F(fire_convection), F(fire_emissivity),
        F(fire_moisture), F(fire_edge_zone), F(fire_t_critical), F(fire_t_limit), F(fire_t_concrete),
        F(fire_t_steel_top), F(fire_t_steel_bottom), F(fire_a_left), F(fire_a_right), F(fire_a_top),
        F(fire_a_bottom), F(fire_a_side), F(fire_class), F(fire_l0), F(fire_f_1_2), F(choice_bars),
        F(choice_diameter), F(choice_rows), F(link_diameter), F(torsion_link_diameter), F(torsion_bar_count),
        F(torsion_bar_diameter), F(link_legs), F(flange_diameter), F(choice_mesh_on), F(choice_mesh_type),
        F(choice_distance), F(link_spacing), F(torsion_link_spacing), F(flange_spacing), F(choice_cover),
        F(side_cover), F(choice_free_diameter), F(link_free_diameter), F(torsion_link_free_diameter),
        F(torsion_bar_free_diameter), F(flange_free_diameter),
    };
    return fields;
}

double Get(Section_Model &m, const Field &f, int i)
{
    void *p = f.address(m);
    return f.is_double ? static_cast<double *>(p)[i] : static_cast<int *>(p)[i];
}

void Set(Section_Model &m, const Field &f, int i, double value)
{
    void *p = f.address(m);
    if (f.is_double)
        static_cast<double *>(p)[i] = value;
    else
        static_cast<int *>(p)[i] = static_cast<int>(value);
}

// Every mismatch between two models over the stored fields, as "name[i]".
std::vector<std::string> Differences(Section_Model &a, Section_Model &b)
{
    std::vector<std::string> out;
    for (const Field &f : Stored_Fields())
        for (int i = 0; i < f.count; ++i)
            if (std::fabs(Get(a, f, i) - Get(b, f, i)) > 1e-9)
                out.push_back(std::string(f.name) + "[" + std::to_string(i) + "]");
    return out;
}

// Writes the numbers of the model in the layout of `version` (no version
// line, no blocks), reads them back into `target` as that version.
int Transfer(Section_Model &source, Section_Model &target, int version)
{
    FILE *f = std::tmpfile();
    Model_Io out{f, 1, version, 0, 0};
    EXPECT_EQ(Model_Transfer_Fields(&out, &source), 0);
    std::rewind(f);
    Model_Io in{f, 0, version, 0, 1};
    int result = Model_Transfer_Fields(&in, &target);
    std::fclose(f);
    return result;
}

// The position lies in the test's temporary folder, so that the
// temperature store the writer and the reader use beside the input file
// ("P_01.HOT") is the test's own.
class Input_File : public Nad_Env {
  protected:
    void SetUp() override
    {
        Nad_Env::SetUp();
        IMPORT_IN_PROGRESS = 0;
        Set_Position_Path((dram + "/P").c_str());
        FILE_ID = 1;
        Format_Position_File_Names(1);
        Dru_Brand_Clear_Profile_Store();
    }
    void TearDown() override
    {
        REFRESH_MODE = 0;
        Dru_Brand_Clear_Profile_Store();
        Set_Position_Path(nullptr);
        Nad_Env::TearDown();
    }
};

} // namespace

// A model whose every stored field was poisoned before the read: any field
// the layout forgets keeps the poison and shows up by name.
TEST_F(Input_File, EveryStoredFieldIsReadBack)
{
    Model_Ptr source = New_Model(), target = New_Model();
    Model_Set_Defaults(source.get());
    int n = 0;
    for (const Field &f : Stored_Fields())
        for (int i = 0; i < f.count; ++i)
            Set(*source, f, i, 3 + (n++ % 50) + (f.is_double ? 0.25 : 0));
    // The safety block's reader keeps its ranges whatever the transfer:
    // distinct values inside them.
    source->safety = Safety_Factors{0, 1.25, 1.5, 1.75, 2.25, 2.5, 2.75, 21};
    for (const Field &f : Stored_Fields())
        for (int i = 0; i < f.count; ++i)
            Set(*target, f, i, -77);
    ASSERT_EQ(Transfer(*source, *target, MODEL_FILE_VERSION), 0);
    EXPECT_EQ(Differences(*source, *target), std::vector<std::string>{});
}

// Each field in turn differs from the default position: only that field may
// change, and it must arrive in its own place.
TEST_F(Input_File, EachFieldInTurnRoundTrips)
{
    Model_Ptr defaults = New_Model(), source = New_Model(), target = New_Model();
    Model_Set_Defaults(defaults.get());
    for (const Field &f : Stored_Fields()) {
        std::vector<int> elements;
        for (int i = 0; i < f.count; ++i)
            if (f.count <= 20 || i == 0 || i == f.count / 2 + 3 || i == f.count - 1)
                elements.push_back(i);
        for (int i : elements) {
            Model_Clear(source.get());
            Model_Set_Defaults(source.get());
            double value = Get(*source, f, i) + (f.is_double ? 12.125 : 7);
            if (std::strncmp(f.name, "safety.", 7) == 0) // the block keeps its ranges
                value = std::strcmp(f.name, "safety.code") == 0 ? 21
                        : f.is_double                           ? Get(*source, f, i) + 1.125
                                                                : 1 - Get(*source, f, i);
            Set(*source, f, i, value);
            Model_Clear(target.get());
            ASSERT_EQ(Transfer(*source, *target, MODEL_FILE_VERSION), 0) << f.name;
            EXPECT_EQ(Get(*target, f, i), value) << f.name << "[" << i << "]";
            EXPECT_EQ(Differences(*source, *target), std::vector<std::string>{}) << f.name << "[" << i << "]";
        }
    }
}

// The reader's data check keeps a stored service law 3 with its alpha_E per
// steel (12.5 and 11.0): read back, the law and both ratios are the file's.
TEST_F(Input_File, ServiceLaw3WithItsRatiosIsKept)
{
    Model_Ptr source = New_Model(), target = New_Model();
    Model_Set_Defaults(source.get());
    source->sls_law = 3;
    source->alpha_e[0] = 12.5;
    source->alpha_e[1] = 11.0;
    ASSERT_EQ(Read_Input_Text(Input_File_Text(*source), *target), 0);
    EXPECT_EQ(target->sls_law, 3);
    EXPECT_DOUBLE_EQ(target->alpha_e[0], 12.5);
    EXPECT_DOUBLE_EQ(target->alpha_e[1], 11.0);
}

// The whole road: version line, output control with remarks, load tables,
// the data check and the reset of oblique_bending_shear.
TEST_F(Input_File, WholeFileOfDefaultPositionRoundTrips)
{
    Model_Ptr source = New_Model(), target = New_Model();
    Model_Set_Defaults(source.get());
    source->oblique_bending_shear = 1;
    source->output_control.detail_level = 5;
    source->output_control.drawing_scale = 25.5;
    source->output_control.remarks = MEM_STRDUP("Decke über EG~Achse 3\nzweite Zeile  mit Blanks");
    Loads_Alloc_Table(source.get(), 2, 0);
    std::snprintf(source->loads[0][1].name, LOAD_NAME_SIZE, "LK 2 Wind");
    source->loads[0][1].m_y = 125e6;
    std::string text = Input_File_Text(*source);
    EXPECT_EQ(text.rfind(" 6\n", 0), 0u);

    ASSERT_EQ(Read_Input_Text(text, *target), 0);
    EXPECT_EQ(target->oblique_bending_shear, 0);
    source->oblique_bending_shear = 0;
    Model_Derive_Values(source.get()); // the reader derives the dependent values
    EXPECT_EQ(Differences(*source, *target), std::vector<std::string>{});
    EXPECT_EQ(target->output_control.detail_level, 5);
    EXPECT_EQ(target->output_control.drawing_scale, 25.5);
    ASSERT_NE(target->output_control.remarks, nullptr);
    // '~' stands for a blank in the file, so a '~' of the text reads back as one.
    EXPECT_STREQ(target->output_control.remarks, "Decke über EG Achse 3\nzweite Zeile  mit Blanks");
    EXPECT_STREQ(source->output_control.remarks, "Decke über EG~Achse 3\nzweite Zeile  mit Blanks");
    ASSERT_EQ(target->load_count[0], 2);
    EXPECT_STREQ(target->loads[0][1].name, "LK 2 Wind");
    EXPECT_EQ(target->loads[0][1].m_y, 125e6);
    MEM_FREE(source->output_control.remarks);
    source->output_control.remarks = nullptr;
    MEM_FREE(target->output_control.remarks);
    target->output_control.remarks = nullptr;
}

// Files from Windows: every line ends in CR LF, also the line breaks inside
// the remarks, whose length counts each break once.
TEST_F(Input_File, CrLfFileKeepsRemarksInStep)
{
    Model_Ptr source = New_Model(), target = New_Model();
    Model_Set_Defaults(source.get());
    source->output_control.remarks = MEM_STRDUP("a\nb\nc");
    Loads_Alloc_Table(source.get(), 2, 3);
    std::snprintf(source->loads[3][0].name, LOAD_NAME_SIZE, "nach");
    std::string text = Input_File_Text(*source), crlf;
    for (char c : text) {
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    ASSERT_EQ(Read_Input_Text(crlf, *target), 0);
    ASSERT_NE(target->output_control.remarks, nullptr);
    EXPECT_STREQ(target->output_control.remarks, "a\nb\nc");
    EXPECT_EQ(target->load_count[3], 2);
    EXPECT_STREQ(target->loads[3][0].name, "nach");
    MEM_FREE(source->output_control.remarks);
    source->output_control.remarks = nullptr;
    MEM_FREE(target->output_control.remarks);
    target->output_control.remarks = nullptr;
}

// The polygon part: lists, openings with their reversed flags (one more
// than there are openings) and reinforcement groups.
TEST_F(Input_File, PolygonListsAndGroupsRoundTrip)
{
    Model_Ptr source = New_Model(), target = New_Model();
    Model_Clear(source.get());
    source->outline.count = 3;
    for (int i = 0; i < 3; ++i)
        source->outline.entries[i] = Point_Entry{i + 1, 10.0 * i, 5.0 * i, 0};
    source->opening_count = 2;
    source->openings[1].count = 1;
    source->openings[1].entries[0] = Point_Entry{7, 1.5, 2.5, 0};
    source->reversed[0] = 1;
    source->reversed[2] = 1;
    source->group_count = 2;
    source->groups[1] = Reinforcement_Group{2, 3, 4, 1.5, -2.5, 3.25, 9.5, 500, 14.5, 0};
    Model_Clear(target.get());
    ASSERT_EQ(Transfer(*source, *target, MODEL_FILE_VERSION), 0);
    EXPECT_TRUE(Point_Lists_Equal(&source->outline, &target->outline));
    EXPECT_EQ(target->opening_count, 2);
    EXPECT_TRUE(Point_Lists_Equal(&source->openings[1], &target->openings[1]));
    EXPECT_EQ(target->reversed[0], 1);
    EXPECT_EQ(target->reversed[2], 1);
    ASSERT_EQ(target->group_count, 2);
    EXPECT_EQ(target->groups[1].rank, 3);
    EXPECT_EQ(target->groups[1].as_max, 9.5);
    EXPECT_EQ(target->groups[1].free_diameter, 14.5);
}

TEST_F(Input_File, WithoutOpeningsOneReversedFlagIsWritten)
{
    Model_Ptr m = New_Model();
    Model_Clear(m.get());
    FILE *f = std::tmpfile();
    Model_Io out{f, 1, MODEL_FILE_VERSION, 0, 0};
    ASSERT_EQ(Model_Transfer_Fields(&out, m.get()), 0);
    std::string text = Stream_Text(f);
    std::fclose(f);
    // outline " 0", opening count " 0", bar and line groups " 0", point
    // openings " 0", then the single reversed flag and the group count.
    EXPECT_NE(text.find(" 0\n 0\n 0\n 0\n 0\n 0\n 0\n"), std::string::npos);
}

// Counts beyond the model's arrays fail the read before anything is stored
// past them. An empty polygon part is written as seven lines " 0": outline,
// opening count, bar groups, line groups, point openings, the reversed flag
// and the group count; one of them is replaced by a count out of range.
TEST_F(Input_File, CountsBeyondCapacityFail)
{
    struct Case {
        const char *name;
        int slot;
        int value;
    };
    const Case cases[] = {
        {"opening_count", 1, OPENING_CAPACITY + 1}, {"bar_group_count", 2, POLY_GROUP_CAPACITY + 1},
        {"line_group_count", 3, POLY_GROUP_CAPACITY + 1}, {"group_count", 6, GROUP_CAPACITY + 1},
        {"opening_count", 1, -1}, {"outline count", 0, POINT_LIST_CAPACITY + 1},
    };
    Model_Ptr source = New_Model();
    Model_Clear(source.get());
    FILE *f = std::tmpfile();
    Model_Io out{f, 1, MODEL_FILE_VERSION, 0, 0};
    ASSERT_EQ(Model_Transfer_Fields(&out, source.get()), 0);
    std::string text = Stream_Text(f);
    std::fclose(f);
    size_t pos = text.find(" 0\n 0\n 0\n 0\n 0\n 0\n 0\n");
    ASSERT_NE(pos, std::string::npos);
    for (const Case &c : cases) {
        size_t at = pos + 3 * c.slot;
        std::string damaged = text.substr(0, at) + " " + std::to_string(c.value) + "\n" + text.substr(at + 3);
        Model_Ptr target = New_Model();
        Model_Clear(target.get());
        FILE *g = Stream_With(damaged);
        Model_Io in{g, 0, MODEL_FILE_VERSION, 0, 0};
        EXPECT_EQ(Model_Transfer_Fields(&in, target.get()), 1) << c.name << " " << c.value;
        std::fclose(g);
        EXPECT_GE(target->opening_count, 0);
        EXPECT_LE(target->opening_count, OPENING_CAPACITY);
        EXPECT_LE(target->bar_group_count, POLY_GROUP_CAPACITY);
        EXPECT_LE(target->line_group_count, POLY_GROUP_CAPACITY);
        EXPECT_LE(target->group_count, GROUP_CAPACITY);
        EXPECT_LE(target->outline.count, POINT_LIST_CAPACITY);
    }
}

// Version line: the results 0, 1 and 2 with their messages.
TEST_F(Input_File, VersionHandling)
{
    Model_Ptr source = New_Model(), m = New_Model();
    Model_Set_Defaults(source.get());
    std::string body = Input_File_Text(*source).substr(3); // without " 6\n"

    // Negative version: the default position, result 2.
    Model_Clear(m.get());
    EXPECT_EQ(Read_Input_Text("-1", *m), 2);
    EXPECT_EQ(m->h, source->h);
    EXPECT_EQ(m->concrete_class, source->concrete_class);

    // Newer than the program: refused with the message, silent in refresh mode.
    Platform_Log_Clear();
    EXPECT_EQ(Read_Input_Text(" 7\n" + body, *m), 1);
    ASSERT_EQ(Messages(), 1);
    bool found = false;
    for (const std::string &line : Platform_Log_Lines())
        found |= line.find("Die Eingabedatei ist aktueller als die Programmversion") != std::string::npos;
    EXPECT_TRUE(found);
    Platform_Log_Clear();
    IMPORT_IN_PROGRESS = 1;
    EXPECT_EQ(Read_Input_Text(" 9998\n" + body, *m), 1);
    EXPECT_EQ(IMPORT_IN_PROGRESS, 0);
    found = false;
    for (const std::string &line : Platform_Log_Lines())
        found |= line.find("Die Importdatei ist aktueller") != std::string::npos;
    EXPECT_TRUE(found);
    Platform_Log_Clear();
    REFRESH_MODE = 1;
    EXPECT_EQ(Read_Input_Text(" 7\n" + body, *m), 1);
    EXPECT_EQ(Messages(), 0);
    REFRESH_MODE = 0;

    // 9999 and above are read as the current version.
    EXPECT_EQ(Read_Input_Text(" 9999\n" + body, *m), 0);
    Model_Derive_Values(source.get()); // the reader derives the dependent values
    EXPECT_EQ(Differences(*source, *m), std::vector<std::string>{});
}

// The default position of a file that asks for it (negative version)
// carries the values of its concrete class C30/37 (EN 1992-1-1, Table 3.1:
// f_ck = 30, f_cm = f_ck + 8 = 38 N/mm2, E_cm = 22000 (f_cm / 10)^0.3 =
// 32836.6 N/mm2), and the input log prints them with the class's name, not
// the 25 / 33 / 31000 of C25/30.
TEST_F(Input_File, DefaultPositionCarriesTheValuesOfItsClass)
{
    Model_Ptr m = New_Model();
    EXPECT_EQ(Read_Input_Text("-1", *m), 2);
    EXPECT_EQ(m->concrete_class, 9);
    EXPECT_DOUBLE_EQ(m->f_ck, 30.0);
    EXPECT_DOUBLE_EQ(m->f_cm, 38.0);
    EXPECT_NEAR(m->E_cm, 32836.57, 0.01);

    Reset_Report_Globals();
    Vev_Init_Headings(0, 0, 1);
    m->output_control.extra_information = 1; // the material's values in the log
    Captured_Stream out;
    Vev_Input_Log(m.get(), -1, out.get());
    Vev_End_Text(out.get());
    const std::string log = out.Text();
    EXPECT_NE(log.find(" Beton  C30/37: "), std::string::npos) << log;
    EXPECT_NE(log.find("f╬\\ck╬r = 30.0 N/mm²"), std::string::npos) << log;
    EXPECT_NE(log.find("f╬\\cm╬r = 38.00 N/mm², E╬\\cm╬r = 32836.6 N/mm²"), std::string::npos) << log;
    Reset_Report_Globals();
}

// Older versions lack fields; those keep the values of Model_Clear or take
// the documented values of older files.
TEST_F(Input_File, OlderVersionsGetTheirDefaults)
{
    Model_Ptr cleared = New_Model();
    Model_Clear(cleared.get());
    Model_Ptr source = New_Model();
    Model_Set_Defaults(source.get());
    source->fire_curve = 2;
    source->avoid_links = 1;
    source->flange_diameter[1] = 5;
    source->bar_count[0][3] = 4;
    source->bar_free_diameter[1][2] = 17.5;
    source->safety_chosen = 1;
    source->fire_average[0] = 1;
    source->fire_average[1] = 0;

    struct Expect {
        int version;
        const char *name;
        double (*get)(Section_Model &);
        double want;
    };
    const Expect cases[] = {
        {0, "avoid_links", [](Section_Model &m) { return double(m.avoid_links); }, double(cleared->avoid_links)},
        {1, "flange_diameter[1]", [](Section_Model &m) { return double(m.flange_diameter[1]); },
         double(cleared->flange_diameter[1])},
        {2, "bar_count[0][3]", [](Section_Model &m) { return double(m.bar_count[0][3]); }, double(cleared->bar_count[0][3])},
        {2, "safety_chosen", [](Section_Model &m) { return double(m.safety_chosen); }, double(cleared->safety_chosen)},
        {2, "fire_curve", [](Section_Model &m) { return double(m.fire_curve); }, 0},
        {3, "bar_free_diameter[1][2]", [](Section_Model &m) { return m.bar_free_diameter[1][2]; }, -1.0},
        {4, "fire_curve", [](Section_Model &m) { return double(m.fire_curve); }, 0},
        {5, "fire_curve", [](Section_Model &m) { return double(m.fire_curve); }, 2},
        // A uniaxial rectangle of a version-5 file: both averages 2.
        {5, "fire_average[0]", [](Section_Model &m) { return double(m.fire_average[0]); }, 2},
        {5, "fire_average[1]", [](Section_Model &m) { return double(m.fire_average[1]); }, 2},
        {6, "fire_average[1]", [](Section_Model &m) { return double(m.fire_average[1]); }, 0},
        {2, "avoid_links", [](Section_Model &m) { return double(m.avoid_links); }, 1},
        {3, "flange_diameter[1]", [](Section_Model &m) { return double(m.flange_diameter[1]); }, 5},
    };
    for (const Expect &c : cases) {
        Model_Ptr target = New_Model();
        Model_Clear(target.get());
        ASSERT_EQ(Transfer(*source, *target, c.version), 0) << c.version;
        EXPECT_EQ(c.get(*target), c.want) << "version " << c.version << " " << c.name;
        // What every version holds arrives.
        EXPECT_EQ(target->h, source->h) << c.version;
        EXPECT_EQ(target->choice_rows[2], source->choice_rows[2]) << c.version;
    }
}

TEST_F(Input_File, VersionFiveCircleKeepsFireAverage)
{
    Model_Ptr source = New_Model(), target = New_Model();
    Model_Set_Defaults(source.get());
    source->section_type = SECTION_CIRCLE;
    Model_Clear(target.get());
    target->fire_average[0] = 1;
    target->fire_average[1] = 1;
    ASSERT_EQ(Transfer(*source, *target, 5), 0);
    EXPECT_EQ(target->fire_average[0], 1);
    EXPECT_EQ(target->fire_average[1], 1);
}

// A version-2 file as the old writer made it: five doubles and three ints
// stand where the chosen-reinforcement flags are now, no layer entries.
TEST_F(Input_File, WholeVersionTwoFileReads)
{
    Model_Ptr source = New_Model(), target = New_Model();
    Model_Set_Defaults(source.get());
    FILE *f = std::tmpfile();
    std::fprintf(f, " 2\n");
    Model_Io out{f, 1, 2, 0, 0};
    ASSERT_EQ(Model_Transfer_Fields(&out, source.get()), 0);
    Write_Output_Control(f, &source->output_control);
    Loads_Write_Block(f, source.get());
    std::string text = Stream_Text(f);
    std::fclose(f);
    ASSERT_EQ(Read_Input_Text(text, *target), 0);
    EXPECT_EQ(target->h, source->h);
    EXPECT_EQ(target->fire_curve, 0);
    EXPECT_EQ(target->output_control.detail_level, source->output_control.detail_level);
}

// Cut the file anywhere before its last number: the read fails with 1 and
// never reads past a buffer (the sanitizer build checks the latter).
TEST_F(Input_File, TruncatedFilesFail)
{
    Model_Ptr source = New_Model(), target = New_Model();
    Model_Set_Defaults(source.get());
    source->output_control.remarks = MEM_STRDUP("Text mit 3 Zeilen\nund\nEnde");
    std::string text = Input_File_Text(*source);
    size_t last = text.find_last_not_of(" \r\n");
    last = text.find_last_of(" \n", last); // start of the last number
    for (size_t cut = 0; cut < last; cut += (cut < 400 || cut + 400 > last) ? 1 : 97) {
        int result = Read_Input_Text(text.substr(0, cut), *target);
        EXPECT_EQ(result, 1) << "cut at " << cut;
        if (target->output_control.remarks) {
            MEM_FREE(target->output_control.remarks);
            target->output_control.remarks = nullptr;
        }
    }
    EXPECT_EQ(Read_Input_Text("", *target), 1);
    MEM_FREE(source->output_control.remarks);
    source->output_control.remarks = nullptr;
}

// The values of the file stay with the model only after a read that ended
// whole: a read that fails (in the body, in the output-control block, in
// the load block, a newer version) or gives the default position leaves
// none, also where the read before it into the same model left them.
TEST_F(Input_File, AFailedReadLeavesNoValuesOfTheFileWithTheModel)
{
    Model_Ptr source = New_Model(), target = New_Model();
    Model_Set_Defaults(source.get());
    const std::string text = Input_File_Text(*source);
    const size_t output_control = text.find("\n 0\n 1 0 1 1 3");
    ASSERT_NE(output_control, std::string::npos);
    const size_t last_number = text.find_last_of(" \n", text.find_last_not_of(" \r\n"));
    struct Case {
        const char *what;
        std::string text;
        int result;
    } cases[] = {
        {"cut in the body", text.substr(0, text.size() / 3), 1},
        {"cut in the output-control block", text.substr(0, output_control + 8), 1},
        {"cut before the load block's last number", text.substr(0, last_number), 1},
        {"a newer version", " 7" + text.substr(text.find('\n')), 1},
        {"the default position", " -1\n", 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(Read_Input_Text(text, *target), 0);
        ASSERT_FALSE(Model_Read_File_Values(target.get()).empty());
        EXPECT_EQ(Read_Input_Text(c.text, *target), c.result);
        EXPECT_TRUE(Model_Read_File_Values(target.get()).empty());
    }
}

TEST_F(Input_File, GarbledFilesFail)
{
    Model_Ptr source = New_Model(), target = New_Model();
    Model_Set_Defaults(source.get());
    std::string text = Input_File_Text(*source);
    // Replace single numbers at spread positions by a word.
    int tried = 0;
    for (size_t pos = 3; pos < text.size(); pos += text.size() / 40) {
        size_t start = text.find(' ', pos);
        if (start == std::string::npos)
            break;
        size_t end = text.find_first_of(" \n", start + 1);
        if (end == std::string::npos || end == start + 1)
            continue;
        std::string garbled = text.substr(0, start + 1) + "x" + text.substr(end);
        EXPECT_EQ(Read_Input_Text(garbled, *target), 1) << "at " << start;
        ++tried;
    }
    EXPECT_GT(tried, 20);
    EXPECT_EQ(Read_Input_Text("Lesefehler", *target), 1);
}

TEST_F(Input_File, RemarksLengthIsBounded)
{
    Model_Ptr source = New_Model(), target = New_Model();
    Model_Set_Defaults(source.get());
    std::string text = Input_File_Text(*source);
    // The output-control block ends with the length " 0" of no remarks.
    std::string marker = " 0\n 1";
    struct Case {
        const char *length;
        int result;
    } cases[] = {{" -5", 0}, {" 70000 abc", 1}, {" 2147483647 abc", 1}, {" 10 kurz", 1}};
    size_t block = text.find("\n 0\n 1 0 1 1 3");
    ASSERT_NE(block, std::string::npos);
    size_t line_end = text.find('\n', block + 4);
    line_end = text.find('\n', line_end + 1); // end of the settings line
    size_t length_end = text.find('\n', line_end + 1);
    for (const Case &c : cases) {
        std::string damaged = text.substr(0, line_end + 1) + c.length + text.substr(length_end);
        EXPECT_EQ(Read_Input_Text(damaged, *target), c.result) << c.length;
        EXPECT_EQ(target->output_control.remarks, nullptr) << c.length;
    }
}

TEST_F(Input_File, ReplacingWriteKeepsOldFileOnFailure)
{
    std::string path = dram + "/P_01.INP";
    Write("P_01.INP", "alter Inhalt\n");
    Model_Ptr m = New_Model();
    Model_Set_Defaults(m.get());
    // A model whose output-control remarks are too long fails half-way.
    std::string huge(REMARKS_MAX_LENGTH + 1, 'x');
    m->output_control.remarks = MEM_STRDUP(huge.c_str());
    EXPECT_EQ(Model_Write_Input_File(path.c_str(), m.get()), 1);
    MEM_FREE(m->output_control.remarks);
    m->output_control.remarks = nullptr;
    FILE *f = std::fopen(path.c_str(), "r");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Stream_Text(f), "alter Inhalt\n");
    std::fclose(f);
    // No leftover of the failed write beside it.
    int files = 0;
    for (auto &entry : std::filesystem::directory_iterator(dram))
        files += entry.is_regular_file();
    EXPECT_EQ(files, 1);

    // A complete write replaces the file and ends with the annex block.
    EXPECT_EQ(Model_Write_Input_File(path.c_str(), m.get()), 0);
    f = std::fopen(path.c_str(), "r");
    ASSERT_NE(f, nullptr);
    std::string text = Stream_Text(f);
    std::fclose(f);
    EXPECT_EQ(text.rfind(" 6\n", 0), 0u);
    EXPECT_NE(text.find("\n\nACTIV_NADNAME\n\xAE" "Deutschland\xAF\n"), std::string::npos);
}

// A failed save keeps the temperature store beside the old input file: the
// store is written beside it and replaces it only with the input file (it
// was rewritten in place, or removed, before the input file could fail).
TEST_F(Input_File, FailedWriteKeepsTheTemperatureStore)
{
    const std::string hot = dram + "/P_01.HOT";
    Write("P_01.HOT", "alter Speicher\n");
    Model_Ptr m = New_Model();
    Model_Set_Defaults(m.get());
    auto files = [&] {
        int n = 0;
        for (auto &entry : std::filesystem::directory_iterator(dram))
            n += entry.is_regular_file();
        return n;
    };

    // The input file cannot be replaced (a folder stands in its place); the
    // model itself is written completely, the empty profile cache included.
    std::filesystem::create_directory(dram + "/P_01.INP");
    EXPECT_EQ(Model_Write_Input_File((dram + "/P_01.INP").c_str(), m.get()), 1);
    EXPECT_EQ(Read_File(hot), "alter Speicher\n");
    EXPECT_EQ(files(), 1); // nothing left beside them
    std::filesystem::remove(dram + "/P_01.INP");

    // Written: the store follows the (empty) profile cache.
    EXPECT_EQ(Model_Write_Input_File((dram + "/P_01.INP").c_str(), m.get()), 0);
    EXPECT_FALSE(Exists(hot));
    EXPECT_EQ(files(), 1);
}

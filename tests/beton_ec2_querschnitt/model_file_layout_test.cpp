// The input file's number order, written out by hand line by line as the
// program of old wrote it (version 6), independently of the layout routine:
// every value is distinct, so a swapped, missing or extra number shows up by
// field name when the hand-made text is read, and the writer must reproduce
// the text byte for byte.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "beton_ec2/querschnitt/model_input_layout.h"
#include "model_fixture.h"

namespace {

struct Expectation {
    std::string name;
    std::function<double(Section_Model &)> get;
    double want;
};

// Builds the file text and the value each named field must receive.
class File_Builder {
  public:
    std::string text;
    std::vector<Expectation> expected;

    void Int(const std::string &name, std::function<double(Section_Model &)> get)
    {
        int v = next_++;
        Append(" %d", v);
        expected.push_back({name, std::move(get), double(v)});
    }
    void Dbl(const std::string &name, std::function<double(Section_Model &)> get)
    {
        double v = next_++ + 0.25;
        Append(" %lf", v);
        expected.push_back({name, std::move(get), v});
    }
    // A value of the safety block, whose reader keeps the factors' ranges
    // (code 4 or 21, a switch, factors up to 10) also when the layout is
    // read without range checks: given, not numbered.
    void Int_Given(const std::string &name, std::function<double(Section_Model &)> get, int v)
    {
        Append(" %d", v);
        expected.push_back({name, std::move(get), double(v)});
    }
    void Dbl_Given(const std::string &name, std::function<double(Section_Model &)> get, double v)
    {
        Append(" %lf", v);
        expected.push_back({name, std::move(get), v});
    }
    // A value the reader overwrites later in the file (or a count that is checked separately).
    void Int_Value(int v) { Append(" %d", v); }
    void Dbl_Skip() { Append(" %lf", next_++ + 0.5); }
    void Zero_Int() { text += " 0"; }
    void Zero_Dbl() { text += " 0.000000"; }
    void Nl() { text += "\n"; }

  private:
    int next_ = 1;
    template <class T> void Append(const char *format, T value)
    {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, format, value);
        text += buffer;
    }
};

#define I(x) b.Int(#x, [=](Section_Model &m) { return double(m.x); })
#define D(x) b.Dbl(#x, [=](Section_Model &m) { return double(m.x); })

// One point list block with `count` entries (count above 0).
void Point_List_Block(File_Builder &b, const std::string &which, std::function<Point_List &(Section_Model &)> list,
                      int count)
{
    b.Int_Value(count);
    b.Nl();
    for (int i = 0; i < count; ++i) {
        b.Int(which + ".number", [=](Section_Model &m) { return double(list(m).entries[i].number); });
        b.Dbl(which + ".y", [=](Section_Model &m) { return list(m).entries[i].y; });
        b.Dbl(which + ".z", [=](Section_Model &m) { return list(m).entries[i].z; });
        b.Dbl(which + ".value", [=](Section_Model &m) { return list(m).entries[i].value; });
        b.Nl();
    }
    b.Int(which + ".group_number", [=](Section_Model &m) { return double(list(m).group_number); });
    b.Int(which + ".rank", [=](Section_Model &m) { return double(list(m).rank); });
    b.Zero_Int();
    b.Dbl(which + ".as0", [=](Section_Model &m) { return list(m).as0; });
    b.Dbl(which + ".as1", [=](Section_Model &m) { return list(m).as1; });
    b.Nl();
}

File_Builder Version_Six_Text()
{
    File_Builder b;
    // Line 2: settings and exposure classes.
    I(code); b.Zero_Int(); I(auto_calc); I(exposure_on); I(situation); I(initial_from_bending);
    for (int f = 0; f < 2; ++f) {
        I(exposure_corrosion[f]); I(exposure_attack[f]); I(exposure_extra[f]);
    }
    b.Nl();
    // Line 3: check switches.
    I(check_bending); I(check_crack); I(check_stress); I(check_fatigue); I(check_tightness);
    I(check_safety); I(check_strain); b.Zero_Int(); I(check_fire); I(choose_reinforcement);
    b.Nl();
    // Line 4: the safety-factor block, version 0.
    b.Zero_Int(); b.Nl();
    b.Int_Given("safety.code", [](Section_Model &m) { return double(m.safety.code); }, 21);
    b.Int_Given("safety.standard_values", [](Section_Model &m) { return double(m.safety.standard_values); }, 0);
    const double factors[] = {1.25, 1.5, 1.75, 2.25, 2.5, 2.75}; // distinct: a swap shows
    b.Dbl_Given("safety.gamma_c_uls", [](Section_Model &m) { return m.safety.gamma_c_uls; }, factors[0]);
    b.Dbl_Given("safety.gamma_s_uls", [](Section_Model &m) { return m.safety.gamma_s_uls; }, factors[1]);
    b.Dbl_Given("safety.gamma_c_sls", [](Section_Model &m) { return m.safety.gamma_c_sls; }, factors[2]);
    b.Dbl_Given("safety.gamma_s_sls", [](Section_Model &m) { return m.safety.gamma_s_sls; }, factors[3]);
    b.Dbl_Given("safety.gamma_c_fat", [](Section_Model &m) { return m.safety.gamma_c_fat; }, factors[4]);
    b.Dbl_Given("safety.gamma_s_fat", [](Section_Model &m) { return m.safety.gamma_s_fat; }, factors[5]);
    b.Nl();
    // Lines 5 and 6: concrete.
    I(concrete_class); I(sls_law); I(concrete_tension); b.Nl();
    D(f_ck); D(eps_c2); D(eps_cu2); D(n_c2); D(f_ctm); D(f_cm); D(E_cm); D(density);
    D(eps_c1); D(eps_cu1); D(eps_c3); D(eps_cu3); b.Nl();
    // Line 7: the two steels.
    for (int s = 0; s < 2; ++s) {
        I(steel_index[s]); D(f_yk[s]); D(f_tk[s]); D(eps_uk[s]); D(E_s[s]); D(alpha_e[s]); b.Nl();
    }
    // Lines 8 and 9: creep and shrinkage.
    I(creep_on); I(creep_compute); I(cement_class); I(drying_exposed); b.Nl();
    D(humidity); D(perimeter); b.Zero_Dbl(); D(h0); D(t0); D(phi_eff); D(phi); D(eps_cs); b.Nl();
    // Lines 10 and 11: the section.
    I(section_type); I(uniaxial); I(reinforcement_variant); I(hollow); b.Nl();
    D(h); D(b); D(h_top); D(b_top); D(h_bottom); D(b_bottom); D(r_outer); D(r_inner); D(d_top);
    D(d_bottom); D(d_side); D(d_outer); D(d_inner); D(d_left); D(d_right); D(t_top); D(t_bottom);
    D(t_left); D(t_right); b.Nl();
    // Lines 12 to 14: base reinforcement; layer 0 and the spacing stand
    // twice, the later value wins.
    I(base_on); I(base_as_bars); b.Nl();
    for (int f = 0; f < 2; ++f) {
        b.Int_Value(70 + f); b.Int_Value(72 + f); b.Dbl_Skip(); D(face_area[f]);
        I(mesh_on[f]); I(mesh_type[f]); D(bar_spacing[f]); b.Nl();
        for (int k = 0; k < 10; ++k) {
            I(bar_count[f][k]); I(bar_diameter[f][k]); D(bar_distance[f][k]); D(bar_free_diameter[f][k]);
            b.Nl();
        }
    }
    b.Nl();
    // Line 15: links, then the free link diameter without a line end.
    I(stirrup_diameter); I(stirrup_legs); D(max_reinforcement_ratio); D(stirrup_spacing);
    D(base_shear_reinforcement); b.Nl();
    D(stirrup_free_diameter);
    // Lines 16 to 21: the polygon lists.
    Point_List_Block(b, "outline", [](Section_Model &m) -> Point_List & { return m.outline; }, 2);
    b.Int_Value(2); b.Nl();
    Point_List_Block(b, "openings[0]", [](Section_Model &m) -> Point_List & { return m.openings[0]; }, 1);
    Point_List_Block(b, "openings[1]", [](Section_Model &m) -> Point_List & { return m.openings[1]; }, 2);
    b.Int_Value(1); b.Nl();
    Point_List_Block(b, "bar_groups[0]", [](Section_Model &m) -> Point_List & { return m.bar_groups[0]; }, 1);
    b.Int_Value(0); b.Nl();
    Point_List_Block(b, "point_openings", [](Section_Model &m) -> Point_List & { return m.point_openings; }, 1);
    I(reversed[0]); I(reversed[1]); I(reversed[2]); b.Nl();
    // Line 22: reinforcement groups.
    b.Int_Value(2); b.Nl();
    for (int g = 0; g < 2; ++g) {
        D(groups[g].y); D(groups[g].z); D(groups[g].as_min); D(groups[g].as_max); D(groups[g].fire_temperature);
        I(groups[g].number); I(groups[g].rank); I(groups[g].diameter); D(groups[g].free_diameter); b.Nl();
    }
    // Lines 23 and 24: bending, shear, torsion, flanges, joints.
    I(min_reinforcement); I(arrangement); I(min_eccentricity); I(base_static); I(auto_ranking); D(xi_limit);
    I(shear_on); I(shear_steel); I(min_shear_mode); I(lever_arm_mode); I(z_check); I(oblique_bending_shear);
    I(strut_mode); I(limit_vrdc); I(joint_on); I(torsion_on); I(flange_on); I(avoid_links); b.Nl();
    D(link_angle); D(c_vd); D(strut_angle); D(flange_share_top); D(flange_share_bottom); D(flange_delta_m);
    D(flange_a_v); D(efficiency_k); D(t_eff); I(joint_width_mode); I(joint_surface); I(joint_dynamic);
    D(joint_beta); D(joint_normal); D(joint_width); b.Nl();
    // Lines 25 to 29: crack check and restraint.
    I(crack_method); I(crack_check_only); I(crack_min_restraint); I(crack_width_limit); I(crack_diameter[1]);
    I(crack_diameter[0]); b.Zero_Int(); b.Zero_Int(); I(kc_mode); I(k_mode); I(slow_hardening); I(kt_mode);
    I(hydration_simplified); I(compute_e_c_eff); I(compute_fct_eff); I(compute_delta_t); I(compute_alpha_t);
    I(compute_cooling); I(keep_min_tensile); I(casting_season); b.Nl();
    I(compute_t_crit); I(late_restraint); b.Nl();
    D(fct_final_factor); D(fct_eff_factor); D(wk_top); D(wk_bottom); D(wk_outer); D(wk_inner); D(wk);
    D(crack_steel_strain); D(kt_free); D(kc_free); D(k_free); b.Nl();
    I(restraint_mode); b.Zero_Int(); D(restraint_force); D(restraint_length); D(restraint_width); D(e_c_eff);
    D(friction); D(soil_modulus); D(sub_thickness); D(sub_modulus); D(delta_t); D(alpha_t); D(slab_weight);
    D(slab_load); D(t_crit); D(gamma_friction);
    for (int i = 0; i < 4; ++i)
        D(restraint_spare[i]);
    b.Nl();
    D(cooling); D(alpha_e_g); D(crack_free_diameter[1]); D(crack_free_diameter[0]); b.Nl();
    // Lines 30 and 31: stresses.
    I(stress_check_only); I(stress_concrete); I(stress_steel); I(stress_concrete_mode); I(stress_steel_mode);
    b.Nl();
    D(sigma_c_factor); D(sigma_c); D(sigma_s_factor[0]); D(sigma_s[0]); D(sigma_s_factor[1]); D(sigma_s[1]);
    I(state_one); D(sigma_ct); b.Nl();
    // Lines 32 to 34: fatigue.
    I(fatigue_method); I(fatigue_check_only); I(fatigue_concrete); I(fatigue_steel); I(fatigue_shear);
    I(fatigue_take_shear); b.Nl();
    D(fatigue_t0); D(delta_sigma_rsk_v[0]); D(delta_sigma_rsk_v[1]); D(phi_fat); b.Nl();
    D(delta_sigma_rsk[0]); D(delta_sigma_rsk[1]); I(fatigue_shear_steel); I(fatigue_strut_mode);
    I(fatigue_min_shear_mode); D(fatigue_strut_angle); D(fatigue_link_angle); D(fatigue_c_vd); b.Nl();
    // Lines 35 to 37: water-tightness.
    I(tight_kind); I(tight_check_only); I(tight_proof); I(tight_min_reinforcement); I(tight_diameter[1]);
    I(tight_diameter[0]); b.Zero_Int(); b.Zero_Int(); I(tight_take_crack); b.Nl();
    D(gamma_c_tight); D(gamma_e_tight); D(gamma_r_tight); D(x_d_allowed); b.Nl();
    D(e_tk_allowed); D(tight_fct_factor); D(tight_wk_top); D(tight_wk_bottom); D(tight_wk_outer);
    D(tight_wk_inner); D(tight_free_diameter[1]); D(tight_free_diameter[0]); b.Nl();
    // Line 38: safety check and strain state.
    I(safety_net_section); I(strain_net_section); b.Zero_Int(); I(safety_take_forces); I(strain_take_forces);
    I(safety_fire_strength); I(strain_fire_strength); b.Nl();
    I(safety_chosen); I(strain_chosen); b.Nl();
    // Lines 39 to 41: fire.
    I(fire_sides); I(fire_duration); I(fire_behaviour); I(fire_zones); I(fire_aggregate); I(fire_steel_kind);
    I(fire_hot_design); I(fire_profile_method); I(fire_log_profile); I(fire_profile_only); I(fire_scale);
    I(fire_conductivity); I(fire_law_form); I(fire_accuracy); I(fire_no_internal_stress);
    I(fire_coldest_point); I(fire_curve); b.Nl();
    D(fire_density); D(fire_convection); D(fire_emissivity); D(fire_moisture); D(fire_edge_zone);
    D(fire_t_critical); D(fire_t_limit); D(fire_t_concrete); D(fire_t_steel_top); D(fire_t_steel_bottom);
    D(fire_a_left); D(fire_a_right); D(fire_a_top); D(fire_a_bottom); D(fire_a_side); b.Nl();
    I(fire_method); I(fire_class); D(fire_l0); D(fire_f_1_2); I(fire_average[0]); I(fire_average[1]); b.Nl();
    // Lines 42 to 45: the reinforcement choice.
    for (int r = 0; r < 64; ++r)
        for (int k = 0; k < 10; ++k) {
            I(choice_bars[r][k]); I(choice_diameter[r][k]); D(choice_free_diameter[r][k]); b.Nl();
        }
    for (int t = 0; t < 3; ++t) {
        I(choice_rows[t]); I(choice_mesh_on[t]); I(choice_mesh_type[t]); D(choice_cover[t]); b.Zero_Dbl();
        b.Nl();
        for (int k = 0; k < 10; ++k)
            D(choice_distance[t][k]);
        b.Nl();
    }
    I(link_diameter); I(torsion_link_diameter); I(torsion_bar_count); I(torsion_bar_diameter); I(link_legs);
    b.Zero_Int(); D(link_spacing); D(torsion_link_spacing); D(side_cover); I(flange_diameter[0]);
    I(flange_diameter[1]); D(flange_spacing[0]); D(flange_spacing[1]); b.Nl();
    D(link_free_diameter); D(torsion_link_free_diameter); D(torsion_bar_free_diameter); D(flange_free_diameter[0]);
    D(flange_free_diameter[1]); b.Nl();
    return b;
}

#undef I
#undef D

} // namespace

TEST(ModelFileLayout, HandWrittenVersionSixFileLandsInPlaceAndIsWrittenAlike)
{
    File_Builder b = Version_Six_Text();
    FILE *f = std::tmpfile();
    std::fputs((b.text + " 4242\n").c_str(), f);
    std::rewind(f);
    Model_Ptr m = New_Model();
    Model_Io in{f, 0, 6, 0, 1};
    ASSERT_EQ(Model_Transfer_Fields(&in, m.get()), 0);
    int sentinel = 0;
    EXPECT_EQ(std::fscanf(f, "%d", &sentinel), 1);
    EXPECT_EQ(sentinel, 4242) << "the reader took a different number of values";
    std::fclose(f);

    for (const Expectation &e : b.expected)
        EXPECT_EQ(e.get(*m), e.want) << e.name;
    EXPECT_EQ(m->opening_count, 2);
    EXPECT_EQ(m->bar_group_count, 1);
    EXPECT_EQ(m->line_group_count, 0);
    EXPECT_EQ(m->group_count, 2);
    EXPECT_EQ(m->outline.count, 2);
    EXPECT_EQ(m->openings[1].count, 2);

    // The writer reproduces the text exactly; the first layer values of
    // each face are the ones of its layer 0, the spacing its later value.
    std::string want = b.text;
    for (int face = 0; face < 2; ++face) {
        char old_head[96], new_head[96];
        std::snprintf(old_head, sizeof old_head, "\n %d %d ", 70 + face, 72 + face);
        std::snprintf(new_head, sizeof new_head, "\n %d %d ", m->bar_count[face][0], m->bar_diameter[face][0]);
        size_t at = want.find(old_head);
        ASSERT_NE(at, std::string::npos);
        want.replace(at, std::strlen(old_head), new_head);
        size_t value_end = want.find(' ', at + std::strlen(new_head));
        char spacing[32];
        std::snprintf(spacing, sizeof spacing, "%lf", m->bar_spacing[face]);
        want.replace(at + std::strlen(new_head), value_end - at - std::strlen(new_head), spacing);
    }
    FILE *g = std::tmpfile();
    Model_Io out{g, 1, 6, 0, 0};
    ASSERT_EQ(Model_Transfer_Fields(&out, m.get()), 0);
    EXPECT_EQ(Stream_Text(g), want);
    std::fclose(g);
}

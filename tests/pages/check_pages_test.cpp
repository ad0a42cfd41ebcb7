// Pages 3 to 6 and 8 (crack control, stresses, fatigue, water-tightness,
// fire) on their built display lists: what each page offers for the section
// and mode, the corrections of its fields, and what the form transfer
// stores for its switches.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "nad/nad_set.h"
#include "pages/page3_cracking.h"
#include "pages/page4_stresses.h"
#include "pages/page5_fatigue.h"
#include "pages/page6_tightness.h"
#include "pages/page8_fire.h"
#include "tests/pages/page_form_fixture.h"

namespace {

typedef void (*Form)(Section_Model *, int, int, int *, int, int, int);

class Check_Pages : public Page_Forms {
  protected:
    // The page built from a freshly read model (the once-only form values
    // filled from it), then the form transfer back into the model.
    void Fresh(Form form)
    {
        FORM_FILLED = 0;
        Form_Reset_Once_Only_Values();
        Show(form);
    }
    // The correction of the field bound to `value` applied to `typed`.
    double Corrected(const void *value, double typed)
    {
        const View_Area_Item *f = Bound(value);
        EXPECT_NE(f, nullptr);
        if (!f || !f->check)
            return typed;
        f->check(&typed, 0);
        return typed;
    }
    bool Active(const void *value)
    {
        const View_Area_Item *f = Bound(value);
        EXPECT_NE(f, nullptr);
        return f && View_Area_Item_Active(f);
    }
};

// ---- Page 3 -----------------------------------------------------------------

TEST_F(Check_Pages, Page3FieldCorrections)
{
    m->check_crack = 1;
    m->kt_mode = 2;
    m->k_mode = 2;
    m->hydration_simplified = 0;
    m->compute_fct_eff = 0;
    Fresh(Form_Page3_Cracking);
    struct Case {
        const char *what;
        const void *value;
        double typed, kept;
    } cases[] = {
        {"w_k,o 0.05 mm", &m->wk_top, 0.05, 0.1},
        {"w_k,u 0.05 mm", &m->wk_bottom, 0.05, 0.1},
        {"f_ct,eff at first cracking 0", &m->fct_eff_factor, 0.0, 0.65},
        {"f_ct,eff at completed crack pattern 0", &m->fct_final_factor, 0.0, 1.0},
        {"k_t 0.3 (EN 1992-1-1, 7.3.4: 0.4 long-term)", &m->kt_free, 0.3, 0.4},
        {"k_t 0.7 (0.6 short-term)", &m->kt_free, 0.7, 0.6},
        {"k 1.5 (EN 1992-1-1, 7.3.2: at most 1.0)", &m->k_free, 1.5, 1.0},
        {"k 0.8 kept", &m->k_free, 0.8, 0.8},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(Corrected(c.value, c.typed), c.kept) << c.what;
    Form_To_Model(m.get());

    // A circle with inner bars: both widths, both corrected.
    m->section_type = SECTION_CIRCLE;
    m->hollow = 1;
    Fresh(Form_Page3_Cracking);
    EXPECT_DOUBLE_EQ(Corrected(&m->wk_outer, 0.05), 0.1);
    EXPECT_DOUBLE_EQ(Corrected(&m->wk_inner, 0.05), 0.1);
    EXPECT_NE(Item("zul. Rissbreite außen/innen"), nullptr);
    Form_To_Model(m.get());
}

TEST_F(Check_Pages, Page3RestraintModeHidesTheSlabRowsButKeepsTheirValues)
{
    m->check_crack = 1;
    m->restraint_mode = 2;
    m->hydration_simplified = 0;
    Fresh(Form_Page3_Cracking);
    ASSERT_NE(Item("Länge Platte"), nullptr);
    ASSERT_NE(Item("Unterbeton"), nullptr);
    m->restraint_length = 40.0; // typed
    m->friction = 1.1;
    m->restraint_mode = 0;      // "keine Zwangsschnittgröße"
    Show(Form_Page3_Cracking);
    EXPECT_EQ(Item("Länge Platte"), nullptr);
    EXPECT_EQ(Item("Reibungsbeiwert Boden-Platte"), nullptr);
    EXPECT_EQ(Item("Zwangsschnittgröße"), nullptr);
    Form_To_Model(m.get());
    EXPECT_EQ(m->restraint_length, 40.0);
    EXPECT_EQ(m->friction, 1.1);
    EXPECT_EQ(m->sub_modulus, 30000.0); // flag on at display: kept
}

TEST_F(Check_Pages, Page3WithoutABaseNumberNeitherSimplifiedHeatNorMinimumStrength)
{
    m->check_crack = 1;
    m->hydration_simplified = 1;
    m->keep_min_tensile = 1;
    m->fct_eff_factor = 1.0;
    m->compute_fct_eff = 0;
    for (int base : {1, 0}) {
        SCOPED_TRACE(base);
        Nad_Base_Number();
        ACTIVE_NAD.base_number = base;
        Fresh(Form_Page3_Cracking);
        EXPECT_EQ(Item("Abfluss der Hydratationswärme (vereinfacht)") != nullptr, base != 0);
        EXPECT_EQ(Item("min. Betonzugfestigkeit einhalten") != nullptr, base != 0);
        EXPECT_EQ(Item("langsam erhärtender Beton") != nullptr, base != 0);
        Form_To_Model(m.get());
        EXPECT_EQ(m->hydration_simplified, base);
        EXPECT_EQ(m->keep_min_tensile, base);
    }
}

TEST_F(Check_Pages, Page3DiameterListsByModeAndBaseReinforcement)
{
    m->check_crack = 1;
    // Uniaxial: the free entry 12 chosen for the top face shows its field.
    m->crack_diameter[1] = 12;
    m->crack_free_diameter[1] = 18.0;
    Fresh(Form_Page3_Cracking);
    const View_Area_Item *top = Bound(&m->crack_diameter[1]);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->aux2, 13); // entries offered, the last the red "frei"
    EXPECT_NE(Bound(&m->crack_free_diameter[1]), nullptr);
    EXPECT_EQ(Bound(&m->crack_free_diameter[0]), nullptr);
    Form_To_Model(m.get());

    // Basic reinforcement given as bars: lists fixed, note instead.
    m->base_on = 1;
    m->base_as_bars = 1;
    Fresh(Form_Page3_Cracking);
    EXPECT_FALSE(Active(&m->crack_diameter[0]));
    EXPECT_NE(Item("s. Grundbewehrung"), nullptr);
    Form_To_Model(m.get());

    // Biaxial: one width, the bars' own diameters, no list and no free
    // diameter at all.
    m->base_on = 0;
    m->uniaxial = 0;
    m->reinforcement_variant = 0;
    Model_Derive_Values(m.get());
    Fresh(Form_Page3_Cracking);
    EXPECT_NE(Bound(&m->wk), nullptr);
    EXPECT_NE(Item("Stabdurchmesser î  s. Bewehrungsanordnung"), nullptr);
    for (int f = 0; f < 2; ++f) {
        EXPECT_EQ(Bound(&m->crack_diameter[f]), nullptr);
        EXPECT_EQ(Bound(&m->crack_free_diameter[f]), nullptr);
    }
    Form_To_Model(m.get());
}

// The early-age rows 3a to 3d on the display list for every combination
// of the compute switch of f_ct,eff, the restraint mode, creep and
// shrinkage (on / computed) and the subbase / subsoil flags. The compute
// switches of the slab and wall values are set so that each condition of
// the rule table shows: Delta T_crit computed, Delta T_c,B given, E_c,eff
// given, alpha_T computed.
TEST_F(Check_Pages, Page3EarlyAgeRowsFollowTheRuleTable)
{
    struct Rule {
        int compute, mode; // mode -1: any other than 2 and 3
        std::function<bool(bool cs, bool cc, bool u, bool b)> drying, cement, season, age;
    };
    auto no = [](bool, bool, bool, bool) { return false; };
    auto yes = [](bool, bool, bool, bool) { return true; };
    auto not_cs_cc = [](bool cs, bool cc, bool, bool) { return !(cs && cc); };
    const Rule rules[] = {
        // compute on: 3a in modes 2 and 3 unless CS and CC; 3b unless CS
        // and CC; 3c, 3d always.
        {1, 2, not_cs_cc, not_cs_cc, yes, yes},
        {1, 3, not_cs_cc, not_cs_cc, yes, yes},
        {1, -1, no, not_cs_cc, yes, yes},
        // compute off, mode 2: 3a when CS, not CC, U or B; 3c as Delta
        // T_crit is computed; 3d as U or B with alpha_T computed.
        {0, 2, [](bool cs, bool cc, bool u, bool b) { return cs && !cc && (u || b); }, not_cs_cc, yes,
         [](bool, bool, bool u, bool b) { return u || b; }},
        // compute off, mode 3: 3a unless CS and CC; 3c as Delta T_c,B is
        // computed (given: no); 3d as alpha_T is computed.
        {0, 3, not_cs_cc, not_cs_cc, no, yes},
        // compute off, other modes: nothing.
        {0, -1, no, no, no, no},
    };
    m->check_crack = 1;
    m->hydration_simplified = 0;
    m->late_restraint = 0;
    m->compute_delta_t = 1;
    m->compute_cooling = 0;
    m->compute_e_c_eff = 0;
    m->compute_alpha_t = 1;
    for (const Rule &r : rules) {
        const std::vector<int> modes = r.mode < 0 ? std::vector<int>{0, 1} : std::vector<int>{r.mode};
        for (int mode : modes)
            for (int bits = 0; bits < 16; ++bits) {
                const bool cs = bits & 1, cc = bits & 2, u = bits & 4, b = bits & 8;
                SCOPED_TRACE("compute " + std::to_string(r.compute) + " mode " + std::to_string(mode) +
                             " CS " + std::to_string(cs) + " CC " + std::to_string(cc) + " U " +
                             std::to_string(u) + " B " + std::to_string(b));
                m->compute_fct_eff = r.compute;
                m->restraint_mode = mode;
                m->creep_on = cs;
                m->creep_compute = cc;
                m->sub_modulus = u ? 30000.0 : 0.0;
                m->soil_modulus = b ? 30.0 : 0.0;
                Fresh(Form_Page3_Cracking);
                EXPECT_EQ(Item("der Trocknung ausgesetzt") != nullptr, r.drying(cs, cc, u, b));
                EXPECT_EQ(Item("Zement") != nullptr, r.cement(cs, cc, u, b));
                EXPECT_EQ(Item("Betoniervorgang im") != nullptr, r.season(cs, cc, u, b));
                EXPECT_EQ(Item("Betonalter bei Erstrissbildung") != nullptr, r.age(cs, cc, u, b));
                Form_To_Model(m.get());
            }
    }
    // The simplified hydration heat supplies the values: no early-age row.
    m->hydration_simplified = 1;
    m->compute_fct_eff = 1;
    m->restraint_mode = 2;
    Fresh(Form_Page3_Cracking);
    EXPECT_EQ(Item("Zement"), nullptr);
    EXPECT_EQ(Item("Betonalter bei Erstrissbildung"), nullptr);
    EXPECT_FALSE(Active(&m->fct_eff_factor));
    Form_To_Model(m.get());
}

// "Boden" and "Unterbeton" follow every model that replaces the position's
// (read or imported), so a stiffness of the new model is not stored as 0.
TEST_F(Check_Pages, Page3SubsoilFlagsFollowAReplacedModel)
{
    m->check_crack = 1;
    m->restraint_mode = 2;
    m->hydration_simplified = 0;
    m->sub_modulus = 0.0;
    m->soil_modulus = 0.0;
    Fresh(Form_Page3_Cracking);
    EXPECT_EQ(Bound(&m->sub_modulus), nullptr);
    Form_To_Model(m.get());
    // An imported position with a subbase of 25000 N/mm2 and a subsoil of
    // 40 N/mm2.
    m->sub_modulus = 25000.0;
    m->soil_modulus = 40.0;
    Fresh(Form_Page3_Cracking);
    EXPECT_NE(Bound(&m->sub_modulus), nullptr);
    EXPECT_NE(Bound(&m->soil_modulus), nullptr);
    Form_To_Model(m.get());
    EXPECT_EQ(m->sub_modulus, 25000.0);
    EXPECT_EQ(m->soil_modulus, 40.0);
}

// ---- Pages 4 to 6 -------------------------------------------------------------

TEST_F(Check_Pages, Page4FactorOrStressAndTheSteelRows)
{
    m->check_stress = 1;
    m->stress_concrete_mode = 0; // factor given
    m->stress_steel_mode = 1;    // stress given
    m->state_one = 1;
    Fresh(Form_Page4_Stresses);
    EXPECT_DOUBLE_EQ(Corrected(&m->sigma_c_factor, 1.2), 1.0);
    EXPECT_DOUBLE_EQ(Corrected(&m->sigma_ct, 1.2), 1.0);
    const View_Area_Item *sigma_c = Bound(&m->sigma_c);
    ASSERT_NE(sigma_c, nullptr);
    EXPECT_FALSE(View_Area_Item_Active(sigma_c));
    EXPECT_EQ(sigma_c->colour, SCREEN_PALETTE.brown);
    EXPECT_TRUE(Active(&m->sigma_s[0]));
    EXPECT_FALSE(Active(&m->sigma_s_factor[0]));
    Form_To_Model(m.get());

    struct Case {
        const char *what;
        int type, uniaxial;
        bool top_row;
    } cases[] = {{"uniaxial rectangle", SECTION_RECTANGLE, 1, true},
                 {"uniaxial T-beam", SECTION_T_BEAM, 1, true},
                 {"circle", SECTION_CIRCLE, 1, false},
                 {"biaxial rectangle", SECTION_RECTANGLE, 0, false}};
    for (const Case &c : cases) {
        m->section_type = c.type;
        m->uniaxial = c.uniaxial;
        Fresh(Form_Page4_Stresses);
        EXPECT_NE(Bound(&m->sigma_s[0]), nullptr) << c.what;
        EXPECT_EQ(Bound(&m->sigma_s[1]) != nullptr, c.top_row) << c.what;
        EXPECT_EQ(Item("Stahlzugspannungen unten") != nullptr, c.top_row) << c.what;
        Form_To_Model(m.get());
    }
}

TEST_F(Check_Pages, Page5ShearTakeOverAndCorrections)
{
    m->check_fatigue = 1;
    m->fatigue_shear = 1;
    struct Case {
        int bending, shear;
        int stored; // "Schubparameter übernehmen" after the transfer
    } cases[] = {{1, 1, 1}, {0, 1, 0}, {1, 0, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.bending) + std::to_string(c.shear));
        m->check_bending = c.bending;
        m->shear_on = c.shear;
        m->fatigue_take_shear = 1;
        Fresh(Form_Page5_Fatigue);
        EXPECT_EQ(Item("Schubparameter übernehmen") != nullptr, c.stored == 1);
        EXPECT_EQ(Active(&m->fatigue_shear_steel), c.stored == 0);
        Form_To_Model(m.get());
        EXPECT_EQ(m->fatigue_take_shear, c.stored);
    }
    m->fatigue_take_shear = 0;
    Fresh(Form_Page5_Fatigue);
    EXPECT_DOUBLE_EQ(Corrected(&m->phi_fat, 0.8), 1.0);
    EXPECT_DOUBLE_EQ(Corrected(&m->fatigue_link_angle, 0.0), 45.0); // cot 0 would be infinite
    EXPECT_DOUBLE_EQ(Corrected(&m->fatigue_link_angle, 150.0), 135.0);
    EXPECT_DOUBLE_EQ(Corrected(&m->fatigue_link_angle, 60.0), 60.0);
    // Method 1 edits the simplified ranges, with the links' row.
    EXPECT_NE(Bound(&m->delta_sigma_rsk[0]), nullptr);
    EXPECT_NE(Bound(&m->delta_sigma_rsk_v[0]), nullptr);
    Form_To_Model(m.get());
    m->fatigue_method = 1;
    Fresh(Form_Page5_Fatigue);
    EXPECT_NE(Bound(&m->delta_sigma_rsk[1]), nullptr);
    EXPECT_EQ(Bound(&m->delta_sigma_rsk[0]), nullptr);
    EXPECT_NE(Item("vereinfachter Nachweis"), nullptr);
    Form_To_Model(m.get());
}

TEST_F(Check_Pages, Page6OffersWhatTheQuantityAndApplicationNeed)
{
    m->check_tightness = 1;
    struct Case {
        const char *what;
        int crack_check, kind, proof, min_computed;
        bool take_over;                    // "Rissparameter übernehmen" offered
        std::vector<const void *> shown;   // right half
        std::vector<const void *> hidden;
    } cases[] = {
        {"compression zone, WU structures", 1, 0, 0, 1, false, {&m->x_d_allowed},
         {&m->tight_wk_top, &m->gamma_e_tight, &m->e_tk_allowed, &m->gamma_r_tight, &m->tight_diameter[0],
          &m->tight_fct_factor}},
        {"crack width without the crack check", 0, 0, 1, 1, false,
         {&m->tight_wk_top, &m->tight_wk_bottom, &m->tight_diameter[0], &m->tight_fct_factor},
         {&m->x_d_allowed, &m->gamma_r_tight}},
        {"crack width, polluting substances", 1, 1, 1, 1, true,
         {&m->gamma_r_tight, &m->tight_wk_top, &m->tight_diameter[1]}, {&m->x_d_allowed}},
        {"compression zone, polluting, minimum computed", 1, 1, 0, 1, true,
         {&m->gamma_e_tight, &m->gamma_c_tight, &m->e_tk_allowed, &m->tight_diameter[0]}, {&m->tight_wk_top}},
        {"compression zone, polluting, minimum not computed", 1, 1, 0, 0, false,
         {&m->gamma_e_tight, &m->e_tk_allowed}, {&m->tight_diameter[0], &m->tight_fct_factor}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        m->check_crack = c.crack_check;
        m->tight_kind = c.kind;
        m->tight_proof = c.proof;
        m->tight_min_reinforcement = c.min_computed;
        m->tight_take_crack = 1;
        Fresh(Form_Page6_Tightness);
        EXPECT_EQ(Item("Rissparameter übernehmen") != nullptr, c.take_over);
        for (const void *v : c.shown)
            EXPECT_NE(Bound(v), nullptr);
        for (const void *v : c.hidden)
            EXPECT_EQ(Bound(v), nullptr);
        Form_To_Model(m.get());
        EXPECT_EQ(m->tight_take_crack, c.take_over ? 1 : 0);
    }
    // Taken over: the crack parameters are display only.
    m->check_crack = 1;
    m->tight_proof = 1;
    m->tight_take_crack = 1;
    Fresh(Form_Page6_Tightness);
    EXPECT_FALSE(Active(&m->tight_wk_top));
    EXPECT_DOUBLE_EQ(Corrected(&m->tight_wk_top, 0.05), 0.1);
    Form_To_Model(m.get());
}

// ---- Page 8 -------------------------------------------------------------------

TEST_F(Check_Pages, Page8ColumnLengthOfTheTabulatedMethods)
{
    // EN 1992-1-2, Table 5.2a (method A) holds for l_0,fi up to 3 m, the
    // equation (5.7) from 2 to 6 m; an empty length counts as 6 m.
    struct Case {
        int method;
        double typed, stored;
    } cases[] = {{1, 5.0, 3.0}, {1, 0.5, 1.0}, {2, 1.0, 2.0}, {2, 4.5, 4.5}, {1, 0.0, 3.0}, {2, 0.0, 6.0}};
    m->check_fire = 1;
    for (const Case &c : cases) {
        m->fire_method = c.method;
        Fresh(Form_Page8_Fire);
        ASSERT_NE(Bound(&m->fire_l0), nullptr);
        m->fire_l0 = c.typed;
        Form_To_Model(m.get());
        EXPECT_DOUBLE_EQ(m->fire_l0, c.stored) << c.method << " " << c.typed;
    }
}

TEST_F(Check_Pages, Page8TabulatedMethodsOnlyForNormalConcreteColumns)
{
    m->check_fire = 1;
    struct Case {
        const char *what;
        int type, concrete, hollow;
        bool allowed;
    } cases[] = {{"rectangle C30/37", SECTION_RECTANGLE, 9, 0, true},
                 {"rectangle LC25/28", SECTION_RECTANGLE, 23, 0, false},
                 {"circle", SECTION_CIRCLE, 9, 0, true},
                 {"circle with inner bars", SECTION_CIRCLE, 9, 1, false},
                 {"T-beam", SECTION_T_BEAM, 9, 0, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        m->section_type = c.type;
        m->concrete_class = c.concrete;
        m->hollow = c.hollow;
        m->fire_method = 1;
        Fresh(Form_Page8_Fire);
        const View_Area_Item *table = Item("Tabelle 5.2a (Methode A), EC 2-1-2");
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(View_Area_Item_Active(table) != 0, c.allowed);
        EXPECT_EQ(table->colour, c.allowed ? SCREEN_PALETTE.black : SCREEN_PALETTE.light_grey);
        Form_To_Model(m.get());
        EXPECT_EQ(m->fire_method, c.allowed ? 1 : 0);
    }
}

// Exposed sides as stored (1 left, 2 right, 4 top, 8 bottom) for what the
// user ticks, per section type.
TEST_F(Check_Pages, Page8ExposedSidesPerSectionType)
{
    m->check_fire = 1;
    m->fire_profile_method = 0;
    struct Case {
        const char *what;
        int type, uniaxial;
        int top, bottom, left, right; // ticked
        int stored;
        const char *sides_box; // offered, or null
    } cases[] = {
        {"slab, bottom", SECTION_SLAB, 1, 0, 1, 1, 1, 8, nullptr},
        {"slab, top and bottom", SECTION_SLAB, 1, 1, 1, 0, 0, 12, nullptr},
        {"T-beam, bottom: sides burn with it", SECTION_T_BEAM, 1, 0, 1, 0, 0, 11, nullptr},
        {"T-beam, top only", SECTION_T_BEAM, 1, 1, 0, 1, 1, 4, nullptr},
        {"upstand beam, top: sides burn with it", SECTION_UPSTAND, 1, 1, 0, 0, 0, 7, nullptr},
        {"upstand beam, bottom only", SECTION_UPSTAND, 1, 0, 1, 1, 1, 8, nullptr},
        {"uniaxial rectangle, one box for both sides", SECTION_RECTANGLE, 1, 0, 1, 1, 0, 11, "links/rechts"},
        // The right box alone (ticked in biaxial mode) heats the pair as the
        // left one does: the mirror image designs alike.
        {"uniaxial rectangle, the right alone", SECTION_RECTANGLE, 1, 0, 1, 0, 1, 11, "links/rechts"},
        {"biaxial rectangle, left only", SECTION_RECTANGLE, 0, 0, 0, 1, 0, 1, "links"},
        {"uniaxial I-section, sides", SECTION_I, 1, 1, 0, 1, 0, 7, "links/rechts"},
        {"uniaxial I-section, the right alone", SECTION_I, 1, 1, 0, 0, 1, 7, "links/rechts"},
        {"circle burns all round", SECTION_CIRCLE, 1, 0, 0, 0, 0, 15, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        m->section_type = c.type;
        m->uniaxial = c.uniaxial;
        Fresh(Form_Page8_Fire);
        FORM.fire_top = c.top;
        FORM.fire_bottom = c.bottom;
        FORM.fire_left = c.left;
        FORM.fire_right = c.right;
        Show(Form_Page8_Fire);
        EXPECT_EQ(Item("links/rechts") != nullptr, c.sides_box && std::string(c.sides_box) == "links/rechts");
        EXPECT_EQ(Item("rechts") != nullptr, c.sides_box && std::string(c.sides_box) == "links");
        Form_To_Model(m.get());
        EXPECT_EQ(m->fire_sides, c.stored);
    }
}

// Mirror images through the page: a biaxial rectangle exposed below and on
// its left side alone, or on its right side alone, turned uniaxial: the
// one box "links/rechts" shows ticked for either, and both store the pair
// (1 + 2 + 8).
TEST_F(Check_Pages, Page8MirrorImagesOfOneSideGiveThePair)
{
    m->check_fire = 1;
    m->fire_profile_method = 0;
    m->section_type = SECTION_RECTANGLE;
    for (const int side : {1, 2}) {
        SCOPED_TRACE(side);
        m->uniaxial = 0;
        m->fire_sides = side | 8;
        Fresh(Form_Page8_Fire);
        EXPECT_EQ(FORM.fire_left, side == 1 ? 1 : 0);
        EXPECT_EQ(FORM.fire_right, side == 2 ? 1 : 0);
        m->uniaxial = 1;
        Show(Form_Page8_Fire);
        ASSERT_NE(Item("links/rechts"), nullptr);
        EXPECT_EQ(FORM.fire_left, 1); // the one box, ticked
        EXPECT_EQ(FORM.fire_right, 0);
        Form_To_Model(m.get());
        EXPECT_EQ(m->fire_sides, 1 | 2 | 8);
    }
}

TEST_F(Check_Pages, Page8ProfileOnlyAndTheHotDesign)
{
    m->check_fire = 1;
    m->fire_profile_method = 0;
    m->fire_log_profile = 1;
    m->fire_profile_only = 1;
    Fresh(Form_Page8_Fire);
    EXPECT_EQ(Fire_Profile_Only(m.get()), 1);
    EXPECT_NE(Item("Rechengenauigkeit"), nullptr);
    EXPECT_NE(Item("Maßstab  1 :"), nullptr);
    for (const char *gone : {"Zonenverfahren", "Isothermenmethode", "Heißbemessung", "Herstellart (Betonstahl)"})
        EXPECT_EQ(Item(gone), nullptr) << gone;
    // Logging off: the profile is not the only output, stored 0.
    FORM.fire_log = 0;
    EXPECT_EQ(Fire_Profile_Only(m.get()), 0);
    Show(Form_Page8_Fire);
    EXPECT_NE(Item("Heißbemessung"), nullptr);
    Form_To_Model(m.get());
    EXPECT_EQ(m->fire_profile_only, 0);
    EXPECT_EQ(Fire_Profile_Only(m.get()), 0);

    // Without a profile unticking "durchführen" still stores the hot
    // design as performed; with one it is stored as ticked.
    for (int profile : {0, 1}) {
        m->fire_profile_method = profile ? 0 : -1;
        Fresh(Form_Page8_Fire);
        EXPECT_NE(Item("durchführen"), nullptr);
        FORM.fire_hot_design = 0;
        Form_To_Model(m.get());
        EXPECT_EQ(m->fire_hot_design, profile ? 0 : 1) << profile;
    }

    // Bars averaged: 0 becomes 2, 12 becomes 10.
    m->fire_profile_method = 0;
    m->fire_hot_design = 1;
    Fresh(Form_Page8_Fire);
    EXPECT_DOUBLE_EQ(Corrected(&FORM.fire_average[0], 0.0), 2.0);
    EXPECT_DOUBLE_EQ(Corrected(&FORM.fire_average[1], 12.0), 10.0);
    Form_To_Model(m.get());
}

// Number fields that become model ints: a negative or huge entry stays in
// the int range (the whole number plus 0.1 of the entry).
TEST_F(Check_Pages, Page8CountsStayInTheIntRange)
{
    m->check_fire = 1;
    m->fire_profile_method = 0;
    m->fire_log_profile = 1;
    m->fire_profile_only = 1;
    Fresh(Form_Page8_Fire);
    ASSERT_NE(Bound(&FORM.fire_duration), nullptr);
    ASSERT_NE(Bound(&FORM.fire_scale), nullptr);
    FORM.fire_duration = -30.0;
    FORM.fire_scale = 1e12;
    FORM.fire_zones = 1e30;
    FORM.fire_average[0] = -5.0;
    Form_To_Model(m.get());
    EXPECT_EQ(m->fire_duration, 0);
    EXPECT_EQ(m->fire_scale, 2147483647);
    EXPECT_EQ(m->fire_zones, 2147483647);
    EXPECT_EQ(m->fire_average[0], 0);
    // 89.95 min typed: int(89.95 + 0.1) = 90.
    Fresh(Form_Page8_Fire);
    FORM.fire_duration = 89.95;
    Form_To_Model(m.get());
    EXPECT_EQ(m->fire_duration, 90);
}

} // namespace

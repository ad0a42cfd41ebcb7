// stbmat_test.cpp - material set: life cycle, flag normalisation, design
// values under the recommended values and the German annex, partial factors,
// strain limits and the temporary re-factoring. Hand values from
// EN 1992-1-1 3.1.6 (1), 3.1.7, 3.2.7, 11.3, DIN 1045-1 5.3.3 and
// DIN EN 1992-1-1/NA.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "material/concrete_classes.h"
#include "material/stbmat.h"
#include "nad/norm_catalogue.h"
#include "tests/support/nad_test_env.h"

namespace {

// A set like the calculation run makes it: one concrete, two steels.
class MaterialSet : public Nad_Env {
protected:
    Material_Set set{};
    void SetUp() override {
        Nad_Env::SetUp();
        ASSERT_EQ(Nad_Set_By_Name("Deutschland"), 0);
        Stbmat_Clear(&set);
        ASSERT_EQ(Stbmat_Alloc(&set, 1, 2), 0);
    }
    void TearDown() override {
        Stbmat_Restore(&set);
        Stbmat_Free(&set);
        Nad_Env::TearDown();
    }
    // EN 1992-1-1 set, persistent situation, the active annex's factors.
    void Eurocode(int class_index, int steel_index) {
        set.new_codes = 1;
        set.ec2 = 1;
        Stbmat_Partial_Factors(4, 0, 0, &set.gamma_c, &set.gamma_s, Nad_Ec2());
        set.concrete[0].class_index = class_index;
        set.concrete[0].density = 2200;
        set.steel[0].steel_index = steel_index;
        set.steel[1].steel_index = steel_index;
    }
};

}  // namespace

TEST_F(MaterialSet, RecommendedAndGermanAnnexDiffer) {
    // C30/37, B500B. Recommended: alpha_cc 1.0, fcd = 30/1.5 = 20.0;
    // Deutschland: alpha_cc 0.85, fcd = 0.85*30/1.5 = 17.0. fyd = 500/1.15.
    struct Case { int recommended; double alpha_cc, fcd, gamma_c_acc; };
    const Case cases[] = {{1, 1.0, 20.0, 1.2}, {0, 0.85, 17.0, 1.3}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.recommended);
        ASSERT_EQ(Nad_Set_By_Name(c.recommended ? "EC-Standardparameter" : "Deutschland"), 0);
        Stbmat_Reset(&set);
        Eurocode(9, 4);
        EXPECT_EQ(Stbmat_Design_Laws(&set, 1), 0);
        const Concrete_Material &k = set.concrete[0];
        EXPECT_DOUBLE_EQ(k.alpha_cc, c.alpha_cc);
        EXPECT_NEAR(k.fcd, c.fcd, 1e-12);
        EXPECT_DOUBLE_EQ(set.gamma_c, 1.5);
        EXPECT_NEAR(set.steel[0].fyd, 434.7826087, 1e-6);
        double gc = 0, gs = 0;
        Stbmat_Partial_Factors(4, 30, 1, &gc, &gs, set.annex);  // accidental
        EXPECT_DOUBLE_EQ(gc, c.gamma_c_acc);
        EXPECT_DOUBLE_EQ(gs, 1.0);
        // Lightweight concrete: alpha_lcc 0.85 (recommended) / 0.75 (Deutschland).
        Stbmat_Reset(&set);
        Eurocode(7, 4);
        set.concrete[0].density = 1800;
        Stbmat_Design_Laws(&set, 1);
        EXPECT_DOUBLE_EQ(set.concrete[0].alpha_cc, c.recommended ? 0.85 : 0.75);
        EXPECT_EQ(set.concrete[0].lightweight, 1);
    }
}

TEST_F(MaterialSet, EurocodeClassValuesAndSteelLaw) {
    Eurocode(9, 4);  // C30/37, B500B
    Stbmat_Design_Laws(&set, 1);
    const Concrete_Material &c = set.concrete[0];
    EXPECT_STREQ(c.name, " C30/37");
    EXPECT_DOUBLE_EQ(c.fck, 30.0);
    EXPECT_DOUBLE_EQ(c.fcm, 38.0);
    EXPECT_DOUBLE_EQ(c.eps_c2, -2.0);
    EXPECT_DOUBLE_EQ(c.eps_cu2, -3.5);
    EXPECT_DOUBLE_EQ(c.n, 2.0);
    EXPECT_NEAR(c.ecm, 32836.6, 0.1);                 // 22000*(3.8)^0.3
    EXPECT_NEAR(c.fctm, 2.8965, 1e-4);                // 0.30*30^(2/3)
    EXPECT_NEAR(c.fctk, 0.7 * c.fctm, 1e-12);
    EXPECT_DOUBLE_EQ(c.eta1, 1.0);
    // EN 1992-1-1, 3.2.7 (2) b): design law with k = 1.05, eps_ud = 25 per mille.
    const Reinforcing_Steel &s = set.steel[0];
    EXPECT_STREQ(s.name, " B500B    ");
    EXPECT_DOUBLE_EQ(s.ftk, 525.0);
    EXPECT_DOUBLE_EQ(s.eps_uk, 25.0);
    EXPECT_NEAR(s.ftd, 525.0 / 1.15, 1e-9);
    EXPECT_NEAR(s.eps_lim, 1000.0 * 500.0 / 1.15 / 200000.0, 1e-12);  // 2.174 per mille
    // xi limit derived: 3.5/(3.5 + 2.174) = 0.6169.
    EXPECT_NEAR(set.xi_limit, 3.5 / (3.5 + 2.5 / 1.15), 1e-12);
}

// EN 1992-1-1, 3.2.7 (2) b), NDP eps_ud: recommended 0.9 eps_uk of the
// ductility class (at most the 25 per mille of the design law), the German
// annex 25 per mille. The law keeps its slope from (eps_yd, f_yd) towards
// (25, 1.05 f_yd): at 22.5 per mille f_td = 434.78 + 21.739 (22.5 - 2.1739)
// / (25 - 2.1739) = 454.14 N/mm2 (B500A); B550A likewise with f_yd = 478.26,
// eps_yd = 2.3913: 478.26 + 23.913 x 20.1087 / 22.6087 = 499.53 N/mm2.
// In the service laws the whole characteristic line comes back.
TEST_F(MaterialSet, SteelLimitStrainByAnnexAndDuctility) {
    struct Case { const char *annex; int steel; double eps_ud, ftd; };
    const Case cases[] = {
        {"EC-Standardparameter", 3, 22.5, 454.1408}, {"Deutschland", 3, 25.0, 456.5217},
        {"EC-Standardparameter", 4, 25.0, 456.5217}, {"Deutschland", 4, 25.0, 456.5217},
        {"EC-Standardparameter", 7, 22.5, 499.5297}, {"EC-Standardparameter", 8, 25.0, 502.1739},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.annex << " " << c.steel);
        ASSERT_EQ(Nad_Set_By_Name(c.annex), 0);
        Stbmat_Reset(&set);
        Eurocode(9, c.steel);
        EXPECT_EQ(Stbmat_Design_Laws(&set, 1), 0);
        const Reinforcing_Steel &s = set.steel[0];
        EXPECT_DOUBLE_EQ(s.eps_uk, c.eps_ud);
        EXPECT_NEAR(s.ftd, c.ftd, 1e-4);
        EXPECT_NEAR(s.ftk, s.ftd * 1.15, 1e-9);
        ASSERT_EQ(Stbmat_Apply_Factors(&set, 1.0, 1.0, 1), 1);
        EXPECT_DOUBLE_EQ(set.steel[0].eps_uk, c.steel == 4 ? 50.0 : 25.0);
        EXPECT_NEAR(set.steel[0].ftk, (c.steel == 4 ? 1.08 : 1.05) * set.steel[0].fyk, 1e-9);
        EXPECT_EQ(Stbmat_Restore(&set), 1);
        EXPECT_DOUBLE_EQ(set.steel[0].eps_uk, c.eps_ud);
    }
    // DIN 1045-1 knows no recommended values: 25 per mille.
    Stbmat_Reset(&set);
    Eurocode(9, 3);
    set.ec2 = 0;
    ASSERT_EQ(Nad_Set_By_Name("EC-Standardparameter"), 0);
    Stbmat_Design_Laws(&set, 1);
    EXPECT_DOUBLE_EQ(set.steel[0].eps_uk, 25.0);
}

TEST_F(MaterialSet, StrainLimitFromXiAndCut) {
    Eurocode(9, 4);
    set.xi_limit = 0.45;  // eps_lim = 3.5*(1/0.45 - 1) = 4.278 per mille
    EXPECT_EQ(Stbmat_Design_Laws(&set, 1), 0);
    EXPECT_NEAR(set.steel[0].eps_lim, 3.5 * (1.0 / 0.45 - 1.0), 1e-12);
    EXPECT_DOUBLE_EQ(set.xi_limit, 0.45);
    set.xi_limit = 0.1;  // 3.5*9 = 31.5 > eps_uk 25: cut, result 1
    EXPECT_EQ(Stbmat_Design_Laws(&set, 1), 1);
    EXPECT_DOUBLE_EQ(set.steel[0].eps_lim, 25.0);
    EXPECT_NEAR(set.xi_limit, 3.5 / 28.5, 1e-12);  // re-derived from the cut limit
}

TEST_F(MaterialSet, DensityAndFlagNormalisation) {
    struct Case { double density; int lightweight; double density_after; int lightweight_after; };
    const Case cases[] = {
        {2100, 0, 2200, 0}, {2100, 1, 2000, 1}, {500, 0, 800, 1}, {1800, 0, 1800, 1}, {2500, 1, 2200, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.density);
        Stbmat_Reset(&set);
        Eurocode(7, 4);
        set.concrete[0].density = c.density;
        set.concrete[0].lightweight = c.lightweight;
        Stbmat_Design_Laws(&set, 1);
        EXPECT_DOUBLE_EQ(set.concrete[0].density, c.density_after);
        EXPECT_EQ(set.concrete[0].lightweight, c.lightweight_after);
        double eta1 = c.lightweight_after ? 0.4 + 0.6 * c.density_after / 2200.0 : 1.0;
        EXPECT_NEAR(set.concrete[0].eta1, eta1, 1e-15);
    }
    // Class and steel indexes outside the tables are mapped into them.
    Stbmat_Reset(&set);
    Eurocode(99, 99);
    set.steel[1].steel_index = -4;
    Stbmat_Design_Laws(&set, 1);
    EXPECT_EQ(set.concrete[0].class_index, 7);
    EXPECT_EQ(set.steel[0].steel_index, 3);
    EXPECT_EQ(set.steel[1].steel_index, 0);
    // Old code: classes above 4 become B25, steels above 2 BSt 500.
    Stbmat_Reset(&set);
    set.concrete[0].class_index = 12;
    set.steel[0].steel_index = 4;
    Stbmat_Design_Laws(&set, 0);
    EXPECT_EQ(set.concrete[0].class_index, 1);
    EXPECT_EQ(set.steel[0].steel_index, 2);
    EXPECT_DOUBLE_EQ(set.concrete[0].fcd, 17.5);  // beta_R of B25
    EXPECT_DOUBLE_EQ(set.steel[0].eps_lim, 3.0);
    EXPECT_DOUBLE_EQ(set.gamma_c, 1.0);
}

TEST_F(MaterialSet, GlassFibreBarAndFreeEntries) {
    Eurocode(30, 5);
    set.gamma_s = 1.15;
    set.concrete[0].fck = 27.0;
    set.concrete[0].fcd = 12.3;  // given: kept
    set.concrete[0].n = 0.5;     // below 1: raised to 1
    Stbmat_Design_Laws(&set, 1);
    EXPECT_EQ(set.factor_kind, 2);
    EXPECT_DOUBLE_EQ(set.gamma_s, 2.0);
    EXPECT_DOUBLE_EQ(set.steel[0].fyd, 290.0);
    EXPECT_NEAR(set.steel[0].eps_uk, 1000.0 * 290.0 / 60000.0, 1e-12);
    EXPECT_STREQ(set.concrete[0].name, " frei");
    EXPECT_DOUBLE_EQ(set.concrete[0].fcd, 12.3);
    EXPECT_DOUBLE_EQ(set.concrete[0].n, 1.0);
    EXPECT_DOUBLE_EQ(set.concrete[0].fcm, 35.0);
    // fcd 0: alpha_cc*fck/gamma_c = 0.85*27/1.5.
    set.concrete[0].fcd = 0;
    Stbmat_Design_Laws(&set, 1);
    EXPECT_NEAR(set.concrete[0].fcd, 15.3, 1e-12);
}

// The glass-fibre bar's own factor replaces the code's only under the
// code's factors of a design situation (kinds 0 and 1); under factors the
// calculation sets (kind 2: the user's own, kind 3: serviceability) the
// set keeps its gamma_s. The factor is the set's one gamma_s: the B500B
// entry beside the bar takes it as well. GFK f_yk 580, E_s 60000; the bar
// breaks at f_yd: eps_uk = 1000 f_yd / E_s (2.0: 290 N/mm2, 4.833 per
// mille; 1.15: 504.35 N/mm2, 8.406 per mille).
TEST_F(MaterialSet, GlassFibreFactorOnlyUnderTheCodesFactors) {
    struct Case { int kind; double given; int takes; double gamma_s; int kind_after; };
    const Case cases[] = {{0, 1.15, 1, 2.0, 2}, {1, 1.0, 1, 2.0, 2}, {2, 1.15, 0, 1.15, 2},
                          {2, 1.0, 0, 1.0, 2}, {3, 1.0, 0, 1.0, 3}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", gamma_s " << c.given);
        Stbmat_Reset(&set);
        Eurocode(9, 5);
        set.steel[1].steel_index = 4; // B500B on the other face
        set.factor_kind = c.kind;
        set.gamma_s = c.given;
        EXPECT_EQ(Stbmat_Takes_Approval_Factor(5, c.kind), c.takes);
        ASSERT_EQ(Stbmat_Design_Laws(&set, 1), 0);
        EXPECT_EQ(set.factor_kind, c.kind_after);
        EXPECT_DOUBLE_EQ(set.gamma_s, c.gamma_s);
        EXPECT_DOUBLE_EQ(set.steel[0].fyd, 580.0 / c.gamma_s);
        EXPECT_DOUBLE_EQ(set.steel[0].ftd, set.steel[0].fyd);
        EXPECT_NEAR(set.steel[0].eps_uk, 1000.0 * 580.0 / c.gamma_s / 60000.0, 1e-12);
        EXPECT_DOUBLE_EQ(set.steel[1].fyd, 500.0 / c.gamma_s);
    }
    EXPECT_EQ(Stbmat_Takes_Approval_Factor(4, 0), 0); // a steel bar never
}

TEST(MaterialFactors, PartialFactorsByCode) {
    double gc = 0, gs = 0;
    // DIN 1045-1, fck 60: gamma_c = 1.5/(1.1 - 0.002*60).
    Stbmat_Partial_Factors(1, 60, 0, &gc, &gs, nullptr);
    EXPECT_NEAR(gc, 1.5 / 0.98, 1e-15);
    EXPECT_DOUBLE_EQ(gs, 1.15);
    Stbmat_Partial_Factors(1, 30, 1, &gc, &gs, nullptr);
    EXPECT_DOUBLE_EQ(gc, 1.3);
    EXPECT_DOUBLE_EQ(gs, 1.0);
    Stbmat_Partial_Factors(4, 30, 1, &gc, &gs, nullptr);  // no annex: recommended
    EXPECT_DOUBLE_EQ(gc, 1.2);
    Stbmat_Partial_Factors(0, 30, 0, &gc, &gs, nullptr);
    EXPECT_DOUBLE_EQ(gc, 1.0);
    EXPECT_NEAR(Stbmat_Concrete_Factor(0, 60, 0), 1.8 / 0.98, 1e-15);
    EXPECT_DOUBLE_EQ(Stbmat_Concrete_Factor(2, 30, 1.5), 1.8);
}

// A set derived again, as the calculation run does per load combination,
// must follow every change of what the laws read: the class, the annex copy,
// the factors of the design situation, the uniform factor, another set in
// between. fcd = alpha_cc fck / gamma_c (EN 1992-1-1, 3.1.6 (1)).
TEST_F(MaterialSet, DerivedAgainFollowsEveryChange) {
    Material_Set other{};
    Stbmat_Clear(&other);
    ASSERT_EQ(Stbmat_Alloc(&other, 1, 2), 0);
    // Refills the set as the run does, then derives it; returns fcd.
    auto derive = [this](Material_Set *s, int class_index, double gamma_c, int take_annex) {
        s->new_codes = 1;
        s->ec2 = 1;
        s->gamma_c = gamma_c;
        s->gamma_s = 1.15;
        s->concrete[0] = Concrete_Material{};
        s->concrete[0].class_index = class_index;
        s->concrete[0].density = 2200;
        s->steel[0].steel_index = s->steel[1].steel_index = 4;
        s->xi_limit = 0;
        Stbmat_Design_Laws(s, take_annex);
        return s->concrete[0].fcd;
    };
    EXPECT_NEAR(derive(&set, 9, 1.5, 1), 0.85 * 30 / 1.5, 1e-12);   // 17.0
    EXPECT_NEAR(derive(&set, 9, 1.5, 0), 0.85 * 30 / 1.5, 1e-12);   // unchanged
    EXPECT_NEAR(derive(&set, 11, 1.5, 0), 0.85 * 40 / 1.5, 1e-12);  // C40/50: 22.667
    EXPECT_STREQ(set.concrete[0].name, " C40/50");
    set.annex->alpha_cc = 1.0;  // another annex value in the set's copy
    EXPECT_NEAR(derive(&set, 11, 1.5, 0), 40 / 1.5, 1e-12);         // 26.667
    EXPECT_NEAR(derive(&set, 11, 1.5, 1), 0.85 * 40 / 1.5, 1e-12);  // active annex again
    EXPECT_NEAR(derive(&set, 11, 1.2, 0), 0.85 * 40 / 1.2, 1e-12);  // accidental: 28.333
    // Another set in between, then the first one unchanged.
    EXPECT_NEAR(derive(&other, 9, 1.5, 1), 17.0, 1e-12);
    EXPECT_NEAR(derive(&set, 11, 1.2, 0), 0.85 * 40 / 1.2, 1e-12);
    EXPECT_NEAR(derive(&other, 9, 1.5, 0), 17.0, 1e-12);
    // Uniform factor, DIN 1045-1 8.5.1 (4): gamma_R 1.3, fck scaled by
    // 1.3/1.5 to 34.667, fcd = 0.85 x 34.667 / 1.3 = 22.667.
    other.uniform_factor = 1;
    derive(&other, 11, 1.5, 0);
    EXPECT_NEAR(other.concrete[0].fck, 40 * 1.3 / 1.5, 1e-12);
    EXPECT_DOUBLE_EQ(other.gamma_c, 1.3);
    other.uniform_factor = 0;
    derive(&other, 11, 1.5, 0);
    EXPECT_DOUBLE_EQ(other.concrete[0].fck, 40.0);
    EXPECT_DOUBLE_EQ(other.gamma_c, 1.5);

    // What a derivation leaves outside the set comes back with each one: a
    // bridge set selects the first edition, and the shared name buffer holds
    // the class named last.
    const int norm = ACTIVE_NORM;
    const char *shared = Stbmat_Concrete_Name(5);
    Material_Set bridge{};
    Stbmat_Clear(&bridge);
    Stbmat_Copy(&other, &bridge);
    bridge.ec2 = 0;
    bridge.bridge = 1;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Stbmat_Copy(&bridge, &other);
        ACTIVE_NORM = 3;
        Stbmat_Concrete_Name(5);
        Stbmat_Design_Laws(&other, 0);
        EXPECT_EQ(ACTIVE_NORM, 0);
        EXPECT_STREQ(shared, " C40/50");
    }
    Stbmat_Free(&bridge);
    ACTIVE_NORM = norm;
    Stbmat_Free(&other);
}

// Each value of the set's annex copy that a law depends on, changed after
// the set was derived, must show in the next derivation of the set.
// C30/37 (fck 30), German annex active: alpha_cc 0.85, alpha_lcc 0.75,
// eps_ud 25 per mille; under the recommended values (base 0) B500A ends at
// 0.9 x 25 = 22.5 per mille (EN 1992-1-1, 3.2.7 (2)).
TEST_F(MaterialSet, DerivedAgainFollowsTheAnnexValuesOfTheLaws) {
    struct Case {
        const char *what;
        int bridge;       // EN 1992-2 instead of EN 1992-1-1
        double density;   // 1800: lightweight concrete
        double gamma;     // partial factors as entered (0: from the annex)
        int steel;        // steel index
        void (*change)(Nad_Ec2_Params *);
        double (*seen)(const Material_Set &);
        double before, after;
    };
    const Case cases[] = {
        {"alpha_cc", 0, 2200, 1.5, 4, [](Nad_Ec2_Params *a) { a->alpha_cc = 0.9; },
         [](const Material_Set &s) { return s.concrete[0].fcd; }, 0.85 * 30 / 1.5, 0.9 * 30 / 1.5},
        {"alpha_lcc", 0, 1800, 1.5, 4, [](Nad_Ec2_Params *a) { a->alpha_lcc = 0.8; },
         [](const Material_Set &s) { return s.concrete[0].fcd; }, 0.75 * 30 / 1.5, 0.8 * 30 / 1.5},
        {"alpha_cc_bridge", 1, 2200, 1.5, 4, [](Nad_Ec2_Params *a) { a->alpha_cc_bridge = 0.9; },
         [](const Material_Set &s) { return s.concrete[0].alpha_cc; }, 0.85, 0.9},
        {"gamma_c_sls", 0, 2200, 0, 4, [](Nad_Ec2_Params *a) { a->gamma_c_sls = 1.3; },
         [](const Material_Set &s) { return s.gamma_c; }, 1.0, 1.3},
        {"gamma_s_sls", 0, 2200, 0, 4, [](Nad_Ec2_Params *a) { a->gamma_s_sls = 1.1; },
         [](const Material_Set &s) { return s.steel[0].fyd; }, 500.0, 500.0 / 1.1},
        {"base_number", 0, 2200, 1.5, 3, [](Nad_Ec2_Params *a) { a->base_number = 0; },
         [](const Material_Set &s) { return s.steel[0].eps_uk; }, 25.0, 22.5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto refill = [&] {
            Stbmat_Reset(&set);
            set.new_codes = 1;
            set.ec2 = !c.bridge;
            set.ec2_bridge = c.bridge;
            set.gamma_c = c.gamma;
            set.gamma_s = c.gamma > 0 ? 1.15 : 0;
            set.concrete[0].class_index = 9;
            set.concrete[0].density = c.density;
            set.steel[0].steel_index = set.steel[1].steel_index = c.steel;
        };
        refill();
        Stbmat_Design_Laws(&set, 1);
        EXPECT_NEAR(c.seen(set), c.before, 1e-12);
        refill();
        c.change(set.annex);
        Stbmat_Design_Laws(&set, 0);
        EXPECT_NEAR(c.seen(set), c.after, 1e-12);
    }
}

TEST_F(MaterialSet, LimitOfRelativeCompressionZone) {
    Eurocode(9, 4);
    Stbmat_Design_Laws(&set, 1);
    EXPECT_DOUBLE_EQ(Stbmat_Limit_Xd(&set, 0.0), 0.45);
    EXPECT_DOUBLE_EQ(Stbmat_Limit_Xd(&set, 0.3), 0.3);
    set.concrete[0].fck = 60;
    EXPECT_DOUBLE_EQ(Stbmat_Limit_Xd(&set, 0.4), 0.35);
    set.ec2_bridge = 1;
    EXPECT_DOUBLE_EQ(Stbmat_Limit_Xd(&set, 0.9), 0.23);
}

TEST_F(MaterialSet, ApplyFactorsAndRestore) {
    EXPECT_EQ(Stbmat_Restore(&set), 0);  // nothing saved
    Eurocode(9, 4);
    Stbmat_Design_Laws(&set, 1);
    Material_Set before{};
    Stbmat_Clear(&before);
    Stbmat_Copy(&set, &before);

    // Serviceability with the nonlinear law and creep phi = 2, shrinkage -0.4:
    // factors 1.0; fcd = fcm = 38; k = 1.05 Ecm |eps_c1|/fcm (EN 1992-1-1 (3.14))
    // taken before creep; strains *(1 + phi), Ecm/(1 + phi).
    set.concrete_law = STBMAT_LAW_NONLINEAR;
    set.concrete[0].phi = 2.0;
    set.concrete[0].eps_cs = -0.4;
    ASSERT_EQ(Stbmat_Apply_Factors(&set, 1.5, 1.15, 1), 1);
    const Concrete_Material &c = set.concrete[0];
    double ecm = 22000.0 * std::pow(3.8, 0.3);
    double eps_c1 = 0.7 * std::pow(38.0, 0.31);
    EXPECT_DOUBLE_EQ(set.gamma_c, 1.0);
    EXPECT_DOUBLE_EQ(c.fcd, 38.0);
    EXPECT_NEAR(c.n, 1.05 * ecm * eps_c1 / 38000.0, 1e-12);
    EXPECT_NEAR(c.eps_c2, -eps_c1 * 3.0, 1e-12);
    EXPECT_NEAR(c.eps_cu2, -3.5 * 3.0, 1e-12);
    EXPECT_NEAR(c.ecm, ecm / 3.0, 1e-9);
    EXPECT_DOUBLE_EQ(c.imposed_strain, 0.4);
    EXPECT_EQ(c.nonlinear_law, 1);
    EXPECT_EQ(c.class_index, 30);
    // B500B switches to its own ductility: ftk 540, eps_uk 50.
    EXPECT_DOUBLE_EQ(set.steel[0].ftk, 540.0);
    EXPECT_DOUBLE_EQ(set.steel[0].eps_uk, 50.0);
    EXPECT_DOUBLE_EQ(set.steel[0].eps_lim, 2.5);

    EXPECT_EQ(Stbmat_Restore(&set), 1);
    EXPECT_EQ(set.concrete[0].class_index, 9);
    EXPECT_DOUBLE_EQ(set.concrete[0].fcd, before.concrete[0].fcd);
    EXPECT_DOUBLE_EQ(set.concrete[0].eps_c2, -2.0);
    EXPECT_DOUBLE_EQ(set.concrete[0].ecm, before.concrete[0].ecm);
    EXPECT_DOUBLE_EQ(set.steel[0].ftk, 525.0);
    EXPECT_DOUBLE_EQ(set.steel[0].eps_uk, 25.0);
    EXPECT_DOUBLE_EQ(set.gamma_c, 1.5);
    EXPECT_DOUBLE_EQ(set.concrete[0].imposed_strain, 0.0); // no shrinkage left for a later calculation
    EXPECT_EQ(Stbmat_Restore(&set), 0);
    Stbmat_Free(&before);
}

// The section at temperature (option_2 1) keeps its thermal pre-strain
// through the switch (its hot design takes it; a hot section has no
// shrinkage), and gets it back with the rest.
TEST_F(MaterialSet, TheSectionAtTemperatureKeepsItsPreStrain) {
    Eurocode(9, 4);
    Stbmat_Design_Laws(&set, 1);
    set.concrete_law = STBMAT_LAW_NONLINEAR;
    set.concrete[0].imposed_strain = -1.97;
    for (const int hot : {1, 0}) {
        SCOPED_TRACE(hot);
        set.option_2 = hot;
        ASSERT_EQ(Stbmat_Apply_Factors(&set, 1.0, 1.0, 0), 1);
        EXPECT_DOUBLE_EQ(set.concrete[0].imposed_strain, hot ? -1.97 : 0.0);
        ASSERT_EQ(Stbmat_Restore(&set), 1);
        EXPECT_DOUBLE_EQ(set.concrete[0].imposed_strain, -1.97);
    }
}

TEST_F(MaterialSet, LinearLawsOfTheReFactoring) {
    Eurocode(9, 4);
    Stbmat_Design_Laws(&set, 1);
    // Linear with the secant modulus: E = Ecm/1.5, fcd = 0.85*30/1.5 = 17,
    // eps_c2 = -1000*17/E.
    double ecm = set.concrete[0].ecm;
    set.concrete_law = STBMAT_LAW_LINEAR_SECANT;
    ASSERT_EQ(Stbmat_Apply_Factors(&set, 1.5, 1.15, 0), 1);
    EXPECT_NEAR(set.concrete[0].ecm, ecm / 1.5, 1e-9);
    EXPECT_NEAR(set.concrete[0].eps_c2, -1000.0 * 17.0 / (ecm / 1.5), 1e-12);
    EXPECT_DOUBLE_EQ(set.concrete[0].n, 1.0);
    ASSERT_EQ(Stbmat_Restore(&set), 1);
    // Modular ratio 0: the bilinear law of EN 1992-1-1 3.1.7 (eps_c3 -1.75).
    set.concrete_law = STBMAT_LAW_LINEAR_RATIO;
    set.modular_ratio = 0.0;
    ASSERT_EQ(Stbmat_Apply_Factors(&set, 1.5, 1.15, 0), 1);
    EXPECT_DOUBLE_EQ(set.concrete[0].eps_c2, -1.75);
    EXPECT_DOUBLE_EQ(set.concrete[0].eps_cu2, -3.5);
    EXPECT_NEAR(set.concrete[0].ecm, 1000.0 * 17.0 / 1.75, 1e-9);
}

TEST_F(MaterialSet, SetValuesCopyAndNullSafety) {
    EXPECT_EQ(Stbmat_Set_Values(&set, 1, 1, 450, 480, 0, 30, 205000, 0, 0), 1);
    EXPECT_DOUBLE_EQ(set.steel[1].fy, 450);
    EXPECT_DOUBLE_EQ(set.steel[1].ftk, 480);
    EXPECT_EQ(Stbmat_Set_Values(&set, 1, 2, 450, 480, 0, 30, 205000, 0, 0), 1);  // no entry 2: the kind
    EXPECT_EQ(Stbmat_Set_Values(&set, 0, 0, 0, 25, -2, -3.5, 2, 30000, 2.9), 0);
    EXPECT_DOUBLE_EQ(set.concrete[0].alpha_cc, 0.0);  // fck 0: no division
    EXPECT_EQ(Stbmat_Set_Values(&set, 7, 0, 0, 0, 0, 0, 0, 0, 0), 7);
    set.concrete[0].phi = 1.7;
    std::strcpy(set.concrete[0].name, " C30/37");
    Material_Set copy{};
    Stbmat_Clear(&copy);
    Stbmat_Copy(&set, &copy);
    ASSERT_NE(copy.concrete, set.concrete);
    EXPECT_DOUBLE_EQ(copy.concrete[0].phi, 1.7);
    EXPECT_STREQ(copy.concrete[0].name, " C30/37");
    EXPECT_EQ(copy.steel_count, 2);
    Stbmat_Free(&copy);
    EXPECT_EQ(Stbmat_Alloc(nullptr, 1, 1), 1);
    EXPECT_EQ(Stbmat_Clear(nullptr), nullptr);
    Stbmat_Free(nullptr);
    Stbmat_Reset(nullptr);
    EXPECT_EQ(Stbmat_Design_Laws(nullptr, 1), 0);
}

// Tests of the settings of an imported family record: design code, design
// situation with its safety factors, concrete classes and densities, steels,
// creep inputs and the net-section switches.
#include <gtest/gtest.h>

#include "model_fixture.h"
#include "beton_ec2/querschnitt/family_settings.h"
#include "material/stbmat.h"
#include "nad/nad_set.h"
#include "tests/support/nad_test_env.h"

namespace {

// A set as the older programs' material block leaves it: one concrete
// (C30/37, index 9), two steels (B500B, index 4), EN 1992-1-1.
struct Old_Set {
    Material_Set s{};
    Old_Set()
    {
        Stbmat_Clear(&s);
        Stbmat_Alloc(&s, 1, 2);
        s.new_codes = 1;
        s.ec2 = 1;
        s.factor_kind = 0;
        s.gamma_c = 1.5;
        s.gamma_s = 1.15;
        s.modular_ratio = 10.0;
        Concrete_Material &c = s.concrete[0];
        c.class_index = 9;
        c.density = 2400.0; // what an entry may hold; normal-weight concrete is 2200
        c.fck = 30.0;
        c.creep_values[3] = 20.0; // h0 [cm]
        for (int i = 0; i < 2; ++i) {
            s.steel[i].steel_index = 4;
            s.steel[i].fyk = 500.0;
            s.steel[i].es = 200000.0;
        }
    }
    ~Old_Set() { Stbmat_Free(&s); }
};

class FamilySettings : public Nad_Env {
protected:
    Model_Ptr model = New_Model();
    void SetUp() override
    {
        Nad_Env::SetUp();
        ASSERT_EQ(Nad_Set_By_Name("Deutschland"), 0);
    }
};

} // namespace

// The model holds the codes 4 "EC 2 Hochbau" and 21 "EC 2 Betonbrücken";
// 21 only for a partial-factor set of EN 1992-2 (EC2 flag 0, bridge flag 1).
TEST_F(FamilySettings, DesignCodeFromTheFlags)
{
    struct Case {
        int new_codes, ec2, ec2_bridge, code;
    } const cases[] = {
        {1, 0, 0, 4},  // DIN 1045-1 and the other partial-factor codes
        {1, 1, 0, 4},  // EN 1992-1-1
        {1, 0, 1, 21}, // EN 1992-2
        {1, 1, 1, 4},  // both flags: not the bridge code alone
        {0, 0, 1, 4},  // DIN 1045 (7.88)
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.new_codes << c.ec2 << c.ec2_bridge);
        Old_Set old;
        old.s.new_codes = c.new_codes;
        old.s.ec2 = c.ec2;
        old.s.ec2_bridge = c.ec2_bridge;
        Convert_Family_Settings(&old.s, model.get());
        EXPECT_EQ(model->code, c.code);
        EXPECT_EQ(model->safety.code, c.code);
    }
}

// Factor kind 0: the annex's persistent factors; 1: the accidental ones
// (DIN EN 1992-1-1/NA, Table 2.1DE: 1.3 and 1.0); 2: "frei" with the set's
// own factors for all three kinds of verification. Serviceability 1.0 and
// fatigue 1.5/1.15 come from the annex (2.4.2.4).
TEST_F(FamilySettings, SituationAndSafetyFactorsOfEachFactorKind)
{
    struct Case {
        int kind, situation, standard;
        double c_uls, s_uls, c_sls, s_sls, c_fat, s_fat;
    } const cases[] = {
        {0, 0, 1, 1.5, 1.15, 1.0, 1.0, 1.5, 1.15},
        {1, 2, 1, 1.3, 1.0, 1.0, 1.0, 1.5, 1.15},
        {2, 3, 0, 1.3, 1.1, 1.3, 1.1, 1.3, 1.1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        Old_Set old;
        old.s.factor_kind = c.kind;
        old.s.gamma_c = 1.3;
        old.s.gamma_s = 1.1;
        Convert_Family_Settings(&old.s, model.get());
        EXPECT_EQ(model->situation, c.situation);
        const Safety_Factors &f = model->safety;
        EXPECT_EQ(f.standard_values, c.standard);
        const double got[6] = {f.gamma_c_uls, f.gamma_s_uls, f.gamma_c_sls, f.gamma_s_sls, f.gamma_c_fat, f.gamma_s_fat};
        const double want[6] = {c.c_uls, c.s_uls, c.c_sls, c.s_sls, c.c_fat, c.s_fat};
        for (int i = 0; i < 6; ++i)
            EXPECT_DOUBLE_EQ(got[i], want[i]) << i;
    }
}

// Concrete classes: the lightweight class 7 is the model's 22 (7 + 15) with
// the entry's density; the normal-weight 7 stays 7 with 2200 kg/m3; the free
// class 30 is the model's 33. Steels: the free 13 becomes 11, the Austrian
// 12 stays 12 with its values and is named for the box.
TEST_F(FamilySettings, ConcreteClassesDensitiesAndSteels)
{
    struct Case {
        int index, lightweight;
        double density;
        int model_class, model_lightweight;
        double model_density;
    } const cases[] = {
        {7, 1, 1600.0, 22, 1, 1600.0},
        {7, 0, 2400.0, 7, 0, 2200.0},
        {30, 0, 2400.0, 33, 0, 2200.0},
        {30, 1, 1800.0, 33, 1, 1800.0},
        {3, 1, 1800.0, 3, 1, 1800.0}, // an old class index keeps its number
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.index * 10 + c.lightweight);
        Old_Set old;
        old.s.concrete[0].class_index = c.index;
        old.s.concrete[0].lightweight = c.lightweight;
        old.s.concrete[0].density = c.density;
        Convert_Family_Settings(&old.s, model.get());
        EXPECT_EQ(model->concrete_class, c.model_class);
        EXPECT_EQ(model->lightweight, c.model_lightweight);
        EXPECT_DOUBLE_EQ(model->density, c.model_density);
        EXPECT_DOUBLE_EQ(model->f_ck, 30.0);
    }

    Old_Set old;
    old.s.steel[0].steel_index = 13;
    old.s.steel[1].steel_index = 12;
    old.s.steel[1].fyk = 550.0;
    old.s.steel[1].ftk = 550.0;
    old.s.steel[1].eps_uk = 20.0;
    std::vector<std::string> notes;
    Convert_Family_Settings(&old.s, model.get(), &notes);
    EXPECT_EQ(model->steel_index[0], FREE_STEEL_INDEX);
    EXPECT_EQ(model->steel_index[1], 12);
    EXPECT_DOUBLE_EQ(model->f_yk[1], 550.0);
    EXPECT_EQ(notes, std::vector<std::string>{"Betonstahl Ö-BSt 600 (ÖNORM B 4700): bemessen als Betonstahl frei mit "
                                              "f_yk = 550 N/mm², f_tk = 550 N/mm², eps_uk = 20 Promille, E_s = 200000 "
                                              "N/mm²"});
    EXPECT_DOUBLE_EQ(model->alpha_e[0], 10.0);
    EXPECT_DOUBLE_EQ(model->alpha_e[1], 10.0);
}

// Creep inputs: humidity, perimeter, h0, t0 and phi_eff are creep values 1,
// 3, 4, 5, 6; without h0 the perimeter is the drying input. Option 1 is the
// corrosion class of both faces, option 2 the net-section switch and the
// result.
TEST_F(FamilySettings, CreepInputsExposureAndNetSection)
{
    Old_Set old;
    Concrete_Material &c = old.s.concrete[0];
    const double values[6] = {65.0, 99.0, 180.0, 0.0, 14.0, 0.8};
    for (int i = 0; i < 6; ++i)
        c.creep_values[i] = values[i];
    c.creep_switches[1] = 1;
    c.creep_switches[2] = 3;
    c.phi = 2.1;
    c.eps_cs = -0.4;
    old.s.option_1 = 2;
    old.s.option_2 = 1;
    EXPECT_EQ(Convert_Family_Settings(&old.s, model.get()), 1);
    EXPECT_EQ(model->creep_on, 1);
    EXPECT_EQ(model->creep_compute, 1);
    EXPECT_EQ(model->cement_class, 3);
    EXPECT_DOUBLE_EQ(model->humidity, 65.0);
    EXPECT_DOUBLE_EQ(model->perimeter, 180.0);
    EXPECT_DOUBLE_EQ(model->h0, 0.0);
    EXPECT_DOUBLE_EQ(model->t0, 14.0);
    EXPECT_DOUBLE_EQ(model->phi_eff, 0.8);
    EXPECT_EQ(model->drying_exposed, 1);
    EXPECT_DOUBLE_EQ(model->phi, 2.1);
    EXPECT_DOUBLE_EQ(model->eps_cs, -0.4);
    EXPECT_EQ(model->exposure_on, 1);
    EXPECT_EQ(model->exposure_corrosion[0], 2);
    EXPECT_EQ(model->exposure_corrosion[1], 2);
    EXPECT_EQ(model->safety_net_section, 1);
    EXPECT_EQ(model->strain_net_section, 1);

    // With h0 given: h0 is the drying input; no creep values: creep off.
    Old_Set plain;
    EXPECT_EQ(Convert_Family_Settings(&plain.s, model.get()), 0);
    EXPECT_EQ(model->drying_exposed, 0);
    EXPECT_EQ(model->creep_on, 0);
    EXPECT_EQ(model->exposure_on, 0);
}

// The Austrian classes of ÖNORM B 4700 (catalogue 20 to 29, f_ck as its
// table holds it) come in as the EN 1992-1-1 class of the largest f_ck not
// above theirs (Table 3.1: 12, 16, 20, 25, 30, 35, 40, 45, ...), never as
// the model's lightweight classes 20 to 29; Ö-B15 (11.3 N/mm2, below
// C12/15) as a free concrete with the entry's values and its class's
// strains. Each is named for the import's box.
TEST_F(FamilySettings, AustrianClassesComeInAsNormalWeightConcrete)
{
    struct Case {
        int index;
        double fck;
        int model_class; // FREE_CONCRETE_CLASS for a free concrete
        const char *note;
    } const cases[] = {
        {20, 11.3, FREE_CONCRETE_CLASS,
         "Beton Ö-B15 (ÖNORM B 4700, f_ck = 11.3 N/mm²): bemessen als Beton frei mit den Werten der ÖNORM B 4700"},
        {21, 15.0, 5, "Beton Ö-B20 (ÖNORM B 4700, f_ck = 15 N/mm²): bemessen als C12/15"},
        {22, 18.8, 6, "Beton Ö-B25 (ÖNORM B 4700, f_ck = 18.8 N/mm²): bemessen als C16/20"},
        {23, 22.5, 7, "Beton Ö-B30 (ÖNORM B 4700, f_ck = 22.5 N/mm²): bemessen als C20/25"},
        {24, 27.8, 8, "Beton Ö-C30/37 (ÖNORM B 4700, f_ck = 27.8 N/mm²): bemessen als C25/30"},
        {25, 30.0, 9, "Beton Ö-B40 (ÖNORM B 4700, f_ck = 30 N/mm²): bemessen als C30/37"},
        {26, 33.8, 9, "Beton Ö-C35/45 (ÖNORM B 4700, f_ck = 33.8 N/mm²): bemessen als C30/37"},
        {27, 37.5, 10, "Beton Ö-B50 (ÖNORM B 4700, f_ck = 37.5 N/mm²): bemessen als C35/45"},
        {28, 41.3, 11, "Beton Ö-C45/55 (ÖNORM B 4700, f_ck = 41.3 N/mm²): bemessen als C40/50"},
        {29, 45.0, 12, "Beton Ö-B60 (ÖNORM B 4700, f_ck = 45 N/mm²): bemessen als C45/55"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.index);
        Old_Set old;
        old.s.ec2 = 0;
        old.s.austrian = 1;
        Concrete_Material &e = old.s.concrete[0];
        e.class_index = c.index;
        e.fck = c.fck;
        e.lightweight = 0;
        e.eps_c2 = -2.0;
        e.eps_cu2 = -3.5;
        e.n = 2.0;
        e.ecm = 26000.0;
        e.fctm = 1.6;
        e.fcm = c.fck;
        std::vector<std::string> notes;
        Convert_Family_Settings(&old.s, model.get(), &notes);
        EXPECT_EQ(model->concrete_class, c.model_class);
        EXPECT_EQ(model->lightweight, 0);
        EXPECT_DOUBLE_EQ(model->density, 2200.0);
        EXPECT_EQ(notes, std::vector<std::string>{c.note});
        if (c.model_class != FREE_CONCRETE_CLASS)
            continue;
        // The entry's values, and the class's strains of the nonlinear and
        // the bilinear law (ÖNORM B 4700: -2.0 and -3.5 per mille).
        EXPECT_DOUBLE_EQ(model->f_ck, 11.3);
        EXPECT_DOUBLE_EQ(model->E_cm, 26000.0);
        EXPECT_DOUBLE_EQ(model->f_ctm, 1.6);
        EXPECT_DOUBLE_EQ(model->eps_c1, -2.0);
        EXPECT_DOUBLE_EQ(model->eps_cu1, -3.5);
        EXPECT_DOUBLE_EQ(model->eps_c3, -2.0);
        EXPECT_DOUBLE_EQ(model->eps_cu3, -3.5);
    }
}

// A set of DIN 1045 (7.88) carries gamma_c = gamma_s = 1.0 (the safety lies
// in the global factor on the loads): none of its kinds brings them in. Kind
// 0 and "benutzerdefiniert" (2) design in the persistent situation with the
// annex's factors (DIN EN 1992-1-1/NA, Table 2.1DE: 1.5 and 1.15), the
// latter named for the box; kind 1 in the accidental one (1.3 and 1.0).
TEST_F(FamilySettings, Din1045SetsTakeTheAnnexFactors)
{
    struct Case {
        int kind, situation;
        double c_uls, s_uls;
        size_t notes;
    } const cases[] = {
        {0, 0, 1.5, 1.15, 0},
        {1, 2, 1.3, 1.0, 0},
        {2, 0, 1.5, 1.15, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        Old_Set old;
        old.s.new_codes = 0;
        old.s.ec2 = 0;
        old.s.factor_kind = c.kind;
        old.s.gamma_c = old.s.gamma_s = 1.0;
        std::vector<std::string> notes;
        Convert_Family_Settings(&old.s, model.get(), &notes);
        EXPECT_EQ(model->situation, c.situation);
        EXPECT_EQ(model->safety.standard_values, 1);
        EXPECT_DOUBLE_EQ(model->safety.gamma_c_uls, c.c_uls);
        EXPECT_DOUBLE_EQ(model->safety.gamma_s_uls, c.s_uls);
        EXPECT_EQ(notes.size(), c.notes);
    }
}

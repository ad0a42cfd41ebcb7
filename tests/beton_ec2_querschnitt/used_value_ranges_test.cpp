// The values the design uses are read as the list prints them or refused.
//
// Over generated input files: each value the design uses, written as 0, as
// a negative number or just beyond its range, is refused by the reader at
// its own line and field; the same value where the design does not use it
// (a free steel's strength while a table steel is chosen, the fatigue
// factors with the fatigue check off, the annex's factors the file carries,
// a flange the section type does not have) reads as it stands; the ends of
// the range read back.
//
// Over generated free materials and own factors within the ranges: the
// material set the engines design with carries exactly the model's values,
// which the list prints; no law replaces one of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "beton_ec2/input_token_reader.h"
#include "beton_ec2/querschnitt/calc_125_design_values.h"
#include "beton_ec2/querschnitt/input_field_rules.h"
#include "beton_ec2/querschnitt/model_defaults.h"
#include "beton_ec2/querschnitt/used_value_ranges.h"
#include "material/stbmat.h"
#include "model_fixture.h"
#include "standard_model_fixture.h"
#include "nad/nad_set.h"
#include "tests/support/global_state.h"
#include "tests/support/nad_test_env.h"

namespace {

// The default position with every value the table holds in use: own
// factors (situation "frei"), a free concrete and two free steels with the
// values of C30/37 and B500A, every check that takes a factor, creep and
// shrinkage computed from a given h0, the shear design's check of the
// lever arm.
void Everything_Used(Section_Model *m)
{
    Model_Set_Defaults(m);
    Model_Derive_Values(m); // the class values C30/37 and B500A in the fields
    m->situation = 3;
    m->safety.standard_values = 0;
    m->concrete_class = FREE_CONCRETE_CLASS;
    m->steel_index[0] = m->steel_index[1] = FREE_STEEL_INDEX;
    m->section_type = SECTION_RECTANGLE;
    m->uniaxial = 1;
    m->check_bending = m->check_stress = m->check_fatigue = 1;
    m->fatigue_method = 0;
    m->creep_on = m->creep_compute = 1;
    m->drying_exposed = 0;
    m->h0 = 20.0;
    m->shear_on = m->z_check = 1;
    m->c_vd = 3.0;
}

struct Used_Case {
    const char *row;
    double *(*at)(Section_Model &);
    void (*leave)(Section_Model &); // a state in which the design does not use it
    void (*use)(Section_Model &) = nullptr; // the state in which it is used, where Everything_Used is not
};

#define AT(field) [](Section_Model &m) { return &m.field; }

void Annex_Factors(Section_Model &m)
{
    m.safety.standard_values = 1;
    m.situation = 0;
}
void No_Service_Check(Section_Model &m)
{
    m.check_stress = m.check_crack = m.check_tightness = m.check_strain = m.check_fatigue = 0;
}
void No_Fatigue_Check(Section_Model &m) { m.check_fatigue = 0; }
void Simplified_Fatigue(Section_Model &m) { m.fatigue_method = 1; }
void Table_Concrete(Section_Model &m) { m.concrete_class = 9; }
void Table_Steels(Section_Model &m) { m.steel_index[0] = m.steel_index[1] = 3; }
// A solid circle has one steel: entry 1 is a copy of entry 0.
void Solid_Circle(Section_Model &m)
{
    m.section_type = SECTION_CIRCLE;
    m.hollow = 0;
}
void No_Creep(Section_Model &m) { m.creep_on = 0; }
void Creep_Given(Section_Model &m) { m.creep_compute = 0; }
void Drying_Perimeter(Section_Model &m) { m.drying_exposed = 1; }
void No_Lever_Arm_Check(Section_Model &m) { m.z_check = 0; }
// The dimensions by section type: a polygon's substitute section takes a
// height or width of 0 as its outline's extents.
void Polygon(Section_Model &m)
{
    m.section_type = SECTION_POLYGON;
    m.uniaxial = 0;
}
void T_Beam(Section_Model &m) { m.section_type = SECTION_T_BEAM; }
void Upstand(Section_Model &m) { m.section_type = SECTION_UPSTAND; }
void I_Section(Section_Model &m) { m.section_type = SECTION_I; }
void Rectangle(Section_Model &m) { m.section_type = SECTION_RECTANGLE; }
void Hollow_Circle(Section_Model &m)
{
    m.section_type = SECTION_CIRCLE;
    m.hollow = 1;
}

const Used_Case CASES[] = {
    {"gamma_c_uls", AT(safety.gamma_c_uls), Annex_Factors},
    {"gamma_s_uls", AT(safety.gamma_s_uls), Annex_Factors},
    {"gamma_c_sls", AT(safety.gamma_c_sls), No_Service_Check},
    {"gamma_s_sls", AT(safety.gamma_s_sls), No_Service_Check},
    {"gamma_c_fat", AT(safety.gamma_c_fat), No_Fatigue_Check},
    {"gamma_s_fat", AT(safety.gamma_s_fat), Simplified_Fatigue},
    {"f_ck", AT(f_ck), Table_Concrete},
    {"eps_c2", AT(eps_c2), Table_Concrete},
    {"eps_cu2", AT(eps_cu2), Table_Concrete},
    {"n_c2", AT(n_c2), Table_Concrete},
    {"f_ctm", AT(f_ctm), Table_Concrete},
    {"f_cm", AT(f_cm), Table_Concrete},
    {"E_cm", AT(E_cm), Table_Concrete},
    {"density", AT(density), Table_Concrete},
    {"eps_c1", AT(eps_c1), Table_Concrete},
    {"eps_cu1", AT(eps_cu1), Table_Concrete},
    {"eps_c3", AT(eps_c3), Table_Concrete},
    {"eps_cu3", AT(eps_cu3), Table_Concrete},
    {"f_yk", AT(f_yk[0]), Table_Steels},
    {"f_tk", AT(f_tk[0]), Table_Steels},
    {"eps_uk", AT(eps_uk[0]), Table_Steels},
    {"E_s", AT(E_s[0]), Table_Steels},
    {"f_yk", AT(f_yk[1]), Solid_Circle},
    {"f_tk", AT(f_tk[1]), Table_Steels},
    {"eps_uk", AT(eps_uk[1]), Solid_Circle},
    {"E_s", AT(E_s[1]), Table_Steels},
    {"humidity", AT(humidity), No_Creep},
    {"h0", AT(h0), Drying_Perimeter},
    {"t0", AT(t0), Creep_Given},
    {"phi_eff", AT(phi_eff), Creep_Given},
    {"h", AT(h), Polygon},
    {"b", AT(b), Polygon},
    {"h_top", AT(h_top), Upstand, I_Section},
    {"h_top", AT(h_top), Rectangle, T_Beam},
    {"h_bottom", AT(h_bottom), T_Beam, I_Section},
    {"h_bottom", AT(h_bottom), Rectangle, Upstand},
    {"r_outer", AT(r_outer), Rectangle, Hollow_Circle},
    {"c_vd", AT(c_vd), No_Lever_Arm_Check},
};
#undef AT

// A value no other field of the generated files holds.
const double SENTINEL = 98765.4321;

struct Place {
    int line = 0, field = 0;
    size_t at = 0, length = 0;
};

// Where the token `token` stands in the text.
Place Place_Of(const std::string &text, const std::string &token)
{
    Place p;
    const size_t at = text.find(token);
    if (at == std::string::npos)
        return p;
    p.at = at;
    p.length = token.size();
    const size_t line_start = text.rfind('\n', at) == std::string::npos ? 0 : text.rfind('\n', at) + 1;
    p.line = 1;
    for (size_t i = 0; i < line_start; ++i)
        p.line += text[i] == '\n';
    bool in_token = false;
    for (size_t i = line_start; i <= at; ++i) {
        const bool space = text[i] == ' ';
        if (!space && !in_token)
            ++p.field;
        in_token = !space;
    }
    return p;
}

std::string Number_Text(double v)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.6f", v);
    return text;
}

// The range of a row for the model, its ends at the six decimals the file
// holds (inside).
Input_Range Written_Range(const Section_Model &m, const char *row)
{
    Input_Range r = Used_Value_Range_Of(&m, row, Input_Field_Range(row));
    r.min = std::ceil(r.min * 1e6 - 1e-6) / 1e6;
    r.max = std::floor(r.max * 1e6 + 1e-6) / 1e6;
    return r;
}

// A free concrete's f_cm within what the other values allow: from f_ck up
// to what the nonlinear service law takes; where none fits (f_ck above
// that), the parabola as the service law, which takes any f_cm from f_ck.
void Hold_Mean_Strength(Section_Model &m)
{
    Input_Range r = Written_Range(m, "f_cm");
    if (!(r.min <= r.max)) {
        m.sls_law = 0;
        r = Written_Range(m, "f_cm");
    }
    m.f_cm = std::clamp(m.f_cm, r.min, r.max);
}

class Used_Values : public Standard_Model {
  protected:

    // The file of the model prepared by `state`, with the case's value
    // `value`, and the place of that value. A free concrete's f_cm is held
    // to its range for the value (Hold_Mean_Strength), so that a file is
    // refused for the value tried alone.
    std::string File_With(const Used_Case &c, void (*state)(Section_Model &), double value, Place *place)
    {
        Model_Ptr w = New_Model();
        Everything_Used(w.get());
        if (c.use)
            c.use(*w);
        if (state)
            state(*w);
        *c.at(*w) = value;
        if (std::string(c.row) != "f_cm")
            Hold_Mean_Strength(*w);
        const std::string text = Number_Text(value);
        *c.at(*w) = SENTINEL;
        std::string file = Input_File_Text(*w);
        *place = Place_Of(file, Number_Text(SENTINEL));
        EXPECT_GT(place->line, 0);
        return file.substr(0, place->at) + text + file.substr(place->at + place->length);
    }
};

TEST_F(Used_Values, EveryUsedValueBeyondItsRangeIsRefusedAtItsPlaceAndReadsWhereItIsNotUsed)
{
    int refused = 0, read = 0;
    for (const Used_Case &c : CASES) {
        SCOPED_TRACE(c.row);
        Model_Ptr used = New_Model();
        Everything_Used(used.get());
        if (c.use)
            c.use(*used);
        ASSERT_EQ(Used_Value_Taken(used.get(), c.row), 1);
        const Input_Range ends = Written_Range(*used, c.row);
        const Input_Range *range = &ends;
        const Input_Range row = Input_Field_Range(c.row);
        // 0, a negative value, and just beyond each end.
        const double step = 0.001 * std::fmax(1.0, std::fabs(range->min));
        const double beyond[] = {0.0, -1.0, range->min - step, range->max + 0.001 * std::fabs(range->max)};
        for (double bad : beyond) {
            if (bad >= range->min && bad <= range->max)
                continue; // inside (0 for t0 and phi_eff, -1 for the strains)
            const std::string name = c.row;
            if (bad == 0.0 && (name == "gamma_c_fat" || name == "gamma_s_fat"))
                continue; // not given (OwnFatigueFactorsLeftAtZeroRead)
            SCOPED_TRACE(bad);
            Place place;
            EXPECT_EQ(Read_Input_Text(File_With(c, nullptr, bad, &place), *m), 1);
            EXPECT_EQ(INPUT_REFUSAL.kind, INPUT_OUT_OF_RANGE);
            EXPECT_EQ(INPUT_REFUSAL.line, place.line);
            EXPECT_EQ(INPUT_REFUSAL.field, place.field);
            EXPECT_STREQ(INPUT_REFUSAL.name, c.row);
            ++refused;
            // Where the design does not use it, a value the reader's row
            // holds reads as it stands.
            if (bad < row.min || bad > row.max)
                continue;
            const std::string unused = File_With(c, c.leave, bad, &place);
            EXPECT_EQ(Read_Input_Text(unused, *m), 0) << INPUT_REFUSAL.name << " line " << INPUT_REFUSAL.line;
            ++read;
        }
        // The range's ends (the page's) read back as they are.
        for (double end : {range->min, range->max}) {
            Place place;
            EXPECT_EQ(Read_Input_Text(File_With(c, nullptr, end, &place), *m), 0)
                << end << ": " << INPUT_REFUSAL.name << " line " << INPUT_REFUSAL.line;
        }
    }
    EXPECT_GT(refused, 60) << read;
    EXPECT_GT(read, 30);
}

// A free concrete's f_cm lies between its f_ck (EN 1992-1-1, Table 3.1:
// f_cm = f_ck + 8 N/mm2) and, under the nonlinear service law (3.14),
// 1.05 E_cm eps_c1^2 / |eps_cu1|, below which k = 1.05 E_cm |eps_c1| / f_cm
// is at least eps_cu1 / eps_c1 and the stress stays a compression up to
// eps_cu1. By hand for C30/37's values (E_cm = 32836.57 N/mm2, eps_c1 =
// -2.161877, eps_cu1 = -3.5 per mille): 1.05 x 32836.57 x 4.673712 / 3500 =
// 46.041 N/mm2. Outside, the file is refused at f_cm (line 7, field 6).
TEST_F(Used_Values, AFreeConcretesMeanStrengthLiesBetweenF_ckAndWhatItsLawTakes)
{
    struct Case {
        double f_cm;
        int sls_law;
        int refused;
    } cases[] = {
        {1.0, 1, 1},   {29.99, 1, 1}, {30.0, 1, 0}, {46.04, 1, 0},
        {46.05, 1, 1}, {46.05, 0, 0}, {29.99, 0, 1}, {1.0e4, 2, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.f_cm) + " law " + std::to_string(c.sls_law));
        Everything_Used(m.get());
        m->f_ck = 30.0;
        m->E_cm = 32836.57;
        m->eps_c1 = -2.161877;
        m->eps_cu1 = -3.5;
        m->sls_law = c.sls_law;
        m->f_cm = c.f_cm;
        char refusal[256];
        EXPECT_EQ(Model_Value_Read_Would_Refuse(m.get(), refusal, sizeof refusal), c.refused) << refusal;
        const std::string file = Input_File_Text(*m);
        EXPECT_EQ(Read_Input_Text(file, *m), c.refused);
        if (c.refused) {
            EXPECT_STREQ(INPUT_REFUSAL.name, "f_cm");
            EXPECT_EQ(INPUT_REFUSAL.line, 7);
            EXPECT_EQ(INPUT_REFUSAL.field, 6);
        }
    }
    Everything_Used(m.get());
    m->f_ck = 30.0;
    m->E_cm = 32836.57;
    m->eps_c1 = -2.161877;
    m->eps_cu1 = -3.5;
    const Input_Range r = Used_Value_Range_Of(m.get(), "f_cm", INPUT_ANY);
    EXPECT_EQ(r.min, 30.0);
    EXPECT_NEAR(r.max, 46.041, 0.001);
}

// A value outside its own range is named before a value whose range it
// narrows: a free concrete's eps_c1 or E_cm of 0 under the nonlinear
// service law makes f_cm's range 30 to 0 (1.05 E_cm eps_c1^2 / |eps_cu1|);
// the file is refused at eps_c1 (line 7, field 9) or E_cm (field 7), with
// their own ranges, not at f_cm (field 6) "outside 30 to 0".
TEST_F(Used_Values, AValueOutsideItsOwnRangeIsNamedBeforeTheRangesItNarrows)
{
    const struct {
        const char *row;
        double *(*at)(Section_Model &);
        int field;
        double low, high;
    } cases[] = {
        {"eps_c1", [](Section_Model &m) { return &m.eps_c1; }, 9, -1000.0, -0.01},
        {"E_cm", [](Section_Model &m) { return &m.E_cm; }, 7, 0.1, 1.0e7},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.row);
        Everything_Used(m.get());
        m->sls_law = 1;
        m->f_ck = 30.0;
        m->f_cm = 38.0;
        *c.at(*m) = 0.0;
        Used_Value_Refusal refusal{};
        ASSERT_EQ(Model_Used_Values_Outside(m.get(), USED_VALUES_OF_USER, &refusal, 1), 2); // f_cm's too
        EXPECT_STREQ(refusal.row, c.row);
        EXPECT_EQ(refusal.low, c.low);
        EXPECT_EQ(refusal.high, c.high);
        EXPECT_EQ(Read_Input_Text(Input_File_Text(*m), *m), 1);
        EXPECT_STREQ(INPUT_REFUSAL.name, c.row);
        EXPECT_EQ(INPUT_REFUSAL.line, 7);
        EXPECT_EQ(INPUT_REFUSAL.field, c.field);
        EXPECT_EQ(INPUT_REFUSAL.min, c.low);
        EXPECT_EQ(INPUT_REFUSAL.max, c.high);
    }
}

// The fatigue factors the user leaves at 0 are not given: the fatigue check
// takes the annex's and says so (calc_125_design_values.h), so they read.
TEST_F(Used_Values, OwnFatigueFactorsLeftAtZeroRead)
{
    Everything_Used(m.get());
    m->safety.gamma_c_fat = m->safety.gamma_s_fat = 0.0;
    const std::string file = Input_File_Text(*m);
    ASSERT_EQ(Read_Input_Text(file, *m), 0) << INPUT_REFUSAL.name;
    EXPECT_EQ(m->safety.gamma_c_fat, 0.0);
    double gamma_c = 0.0, gamma_s = 0.0;
    EXPECT_EQ(Fatigue_Partial_Factors(m.get(), &gamma_c, &gamma_s), FATIGUE_GAMMA_C_TAKEN | FATIGUE_GAMMA_S_TAKEN);
    // EN 1992-1-1, Table 2.1N, as the recommended annex gives them.
    EXPECT_EQ(gamma_c, 1.5);
    EXPECT_EQ(gamma_s, 1.15);
}

// Whether the design takes a value at all, whoever gave it: every row in
// use, none in its case's state of disuse, but for the annex's factors,
// which the design takes in place of the user's (EN 1992-1-1, 2.4.2.4),
// and the steel rows of a solid circle, whose first steel still takes
// them. A field the table does not hold is not known.
TEST_F(Used_Values, TheDesignTakesAValueWhereTheTableSaysItIsUsed)
{
    for (const Used_Case &c : CASES) {
        SCOPED_TRACE(c.row);
        Everything_Used(m.get());
        if (c.use)
            c.use(*m);
        EXPECT_EQ(Used_Value_Taken(m.get(), c.row), 1);
        c.leave(*m);
        const bool still = c.leave == Annex_Factors || c.leave == Solid_Circle;
        EXPECT_EQ(Used_Value_Taken(m.get(), c.row), still ? 1 : 0);
    }
    // The annex's fatigue pair: taken while the fatigue check runs, the
    // steel's not by the simplified check (6.8.6 (1): the range as it is).
    Everything_Used(m.get());
    Annex_Factors(*m);
    EXPECT_EQ(Used_Value_Taken(m.get(), "gamma_c_fat"), 1);
    EXPECT_EQ(Used_Value_Taken(m.get(), "gamma_s_fat"), 1);
    Simplified_Fatigue(*m);
    EXPECT_EQ(Used_Value_Taken(m.get(), "gamma_s_fat"), 0);
    EXPECT_EQ(Used_Value_Taken(m.get(), "torsion_link_spacing"), -1);
}

// A value uniformly drawn from lo to hi.
double Draw(std::mt19937 &g, double lo, double hi)
{
    return std::uniform_real_distribution<double>(lo, hi)(g);
}

// Free materials and own factors drawn within their ranges, the ends
// included now and then: the material set of the bending design and of a
// service check takes each of them as the model holds it.
TEST_F(Used_Values, TheDesignTakesTheValuesAsTheModelHoldsThem)
{
    std::mt19937 g(129);
    Material_Set set{};
    Stbmat_Clear(&set);
    ASSERT_EQ(Stbmat_Alloc(&set, 1, 2), 0);
    auto pick = [&](const char *row, double lo, double hi) {
        const Input_Range *r = Used_Value_Range(row);
        const int end = std::uniform_int_distribution<int>(0, 9)(g);
        if (end == 0)
            return r->min;
        if (end == 1 && r->max <= hi)
            return r->max;
        return Draw(g, std::fmax(lo, r->min), std::fmin(hi, r->max));
    };
    for (int i = 0; i < 300; ++i) {
        Everything_Used(m.get());
        Section_Model &s = *m;
        s.safety.gamma_c_uls = pick("gamma_c_uls", 0.01, 10.0);
        s.safety.gamma_s_uls = pick("gamma_s_uls", 0.01, 10.0);
        s.safety.gamma_c_sls = pick("gamma_c_sls", 0.01, 10.0);
        s.safety.gamma_s_sls = pick("gamma_s_sls", 0.01, 10.0);
        s.f_ck = pick("f_ck", 0.1, 150.0);
        s.eps_c2 = pick("eps_c2", -10.0, -0.01);
        s.eps_cu2 = pick("eps_cu2", -10.0, -0.01);
        s.n_c2 = pick("n_c2", 1.0, 5.0);
        s.f_ctm = pick("f_ctm", 0.01, 10.0);
        s.E_cm = pick("E_cm", 0.1, 60000.0);
        // f_cm from f_ck up to what the nonlinear service law takes (the
        // parabola where none fits).
        Input_Range mean = Written_Range(s, "f_cm");
        if (!(mean.min <= mean.max)) {
            s.sls_law = 0;
            mean = Written_Range(s, "f_cm");
        }
        s.f_cm = std::uniform_int_distribution<int>(0, 9)(g) == 0 ? mean.min
                                                                  : Draw(g, mean.min, std::fmin(mean.max, 160.0));
        s.density = pick("density", 800.0, 2000.0); // lightweight: its density makes eta_1
        for (int e = 0; e < 2; ++e) {
            s.f_yk[e] = pick("f_yk", 0.1, 2000.0);
            s.f_tk[e] = pick("f_tk", 0.1, 2500.0);
            s.eps_uk[e] = pick("eps_uk", 0.1, 1000.0);
            s.E_s[e] = pick("E_s", 0.1, 1.0e6);
        }
        ASSERT_EQ(Model_Used_Values_Outside(m.get(), USED_VALUES_OF_DESIGN, nullptr, 0), 0);
        for (int type : {CHECK_BENDING, CHECK_STRESS}) {
            SCOPED_TRACE(type);
            Set_Check_Design_Values(m.get(), type);
            Stbmat_Reset(&set);
            ASSERT_EQ(Setup_Engine_Material(m.get(), type, &set), 0);
            const bool ultimate = type == CHECK_BENDING;
            EXPECT_EQ(set.gamma_c, ultimate ? s.safety.gamma_c_uls : s.safety.gamma_c_sls);
            EXPECT_EQ(set.gamma_s, ultimate ? s.safety.gamma_s_uls : s.safety.gamma_s_sls);
            const Concrete_Material &c = set.concrete[0];
            EXPECT_EQ(c.fck, s.f_ck);
            EXPECT_EQ(c.eps_c2, s.eps_c2);
            EXPECT_EQ(c.eps_cu2, s.eps_cu2);
            EXPECT_EQ(c.n, s.n_c2);
            EXPECT_EQ(c.ecm, s.E_cm);
            EXPECT_EQ(c.fctm, s.f_ctm);
            EXPECT_EQ(c.fcm, s.f_cm);
            EXPECT_EQ(c.lightweight, 1);
            EXPECT_EQ(c.density, s.density);
            for (int e = 0; e < 2; ++e) {
                const Reinforcing_Steel &st = set.steel[e];
                EXPECT_EQ(st.fyk, s.f_yk[e]);
                EXPECT_EQ(st.ftk, s.f_tk[e]);
                EXPECT_EQ(st.eps_uk, s.eps_uk[e]);
                EXPECT_EQ(st.es, s.E_s[e]);
            }
        }
    }
    Stbmat_Free(&set);
}

} // namespace

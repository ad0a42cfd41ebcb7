// used_value_ranges.cpp - the design's ranges of the input values and when
// the design uses them (used_value_ranges.h). Units as the model keeps them.
#include "beton_ec2/querschnitt/used_value_ranges.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "beton_ec2/querschnitt/flange_height_rule.h"
#include "beton_ec2/querschnitt/model_125.h"

namespace {

// The final age of the creep and shrinkage formulas, days: 70 years stand
// for t = infinity (derived_values.cpp).
constexpr double FINAL_AGE_DAYS = 25550.0;

// --- When a value is used

// A third holder, of this file only: every value the design takes, the
// annex's fatigue pair too (Used_Value_Taken). It holds nothing to a range.
constexpr int VALUES_TAKEN = 2;

bool Own_Factors(const Section_Model &m, int holder)
{
    return holder != USED_VALUES_OF_USER || !m.safety.standard_values;
}

// gamma_c and gamma_s of the ultimate limit state: bending and shear, the
// safety check, and the tabulated fire methods (their cold utilisation).
bool Ultimate_Factor(const Section_Model &m, int, int holder)
{
    return Own_Factors(m, holder) &&
           (m.check_bending || m.check_safety || (m.check_fire && m.fire_method > 0));
}

// The service checks and the strain state (the simplified fatigue check
// compares the steel's range as it stands, EN 1992-1-1, 6.8.6 (1)).
bool Service_Factor(const Section_Model &m, int, int holder)
{
    return Own_Factors(m, holder) && (m.check_stress || m.check_crack || m.check_tightness || m.check_strain);
}

// gamma_c,fat and gamma_s,fat (EN 1992-1-1, 2.4.2.4): the user's own. A
// pair left at 0 is not given: the fatigue check takes the annex's pair, or
// that of EN 1992-1-1, Table 2.1N, and names it in a note
// (Fatigue_Partial_Factors); so does an annex without them.
bool Fatigue_Concrete_Factor(const Section_Model &m, int, int holder)
{
    return (holder == VALUES_TAKEN || !m.safety.standard_values) && m.check_fatigue;
}

bool Fatigue_Steel_Factor(const Section_Model &m, int e, int holder)
{
    return Fatigue_Concrete_Factor(m, e, holder) && m.fatigue_method != 1;
}

bool Free_Concrete(const Section_Model &m, int, int)
{
    return m.concrete_class >= FREE_CONCRETE_CLASS;
}

// A free steel of entry e; entry 1 only where the section has a second
// steel (uniaxial design, not a solid circle): elsewhere it is a copy of
// entry 0.
bool Free_Steel(const Section_Model &m, int e, int)
{
    if (m.steel_index[e] < FREE_STEEL_INDEX)
        return false;
    return e == 0 || (m.uniaxial && (m.section_type != SECTION_CIRCLE || m.hollow));
}

// Creep and shrinkage computed by EN 1992-1-1, Annex B, or the early-age
// shrinkage of the restraint check (crack check of a ground slab or wall).
bool Creep_Formulas(const Section_Model &m)
{
    return m.creep_on &&
           (m.creep_compute || (m.check_crack && (m.restraint_mode == 2 || m.restraint_mode == 3)));
}

bool Creep_Humidity(const Section_Model &m, int, int)
{
    return Creep_Formulas(m);
}

// h0 as given (not from the perimeter exposed to drying).
bool Creep_Given_H0(const Section_Model &m, int, int)
{
    return Creep_Formulas(m) && !m.drying_exposed;
}

bool Creep_Computed(const Section_Model &m, int, int)
{
    return m.creep_on && m.creep_compute;
}

// The dimensions each standard section type has (page 1): the height and
// the width (of the web; a slab's is the strip of one metre that the
// pages' rule gives it, input_settle.h) of every type but the circle, the
// thickness of a top flange (T-beam, I-section) and of a bottom flange
// (upstand beam, I-section), the outer radius of a circle. The flanges'
// widths follow the web's (at least 1.1 b, the pages' rule), a ring's inner
// radius may be 0 (a solid circle), and a polygon's substitute section of
// the shear design takes a height or width of 0 as its outline's extents.
bool Has_Height_And_Width(const Section_Model &m, int, int)
{
    return m.section_type >= SECTION_RECTANGLE && m.section_type <= SECTION_I;
}

bool Has_Top_Flange(const Section_Model &m, int, int)
{
    return m.section_type == SECTION_T_BEAM || m.section_type == SECTION_I;
}

bool Has_Bottom_Flange(const Section_Model &m, int, int)
{
    return m.section_type == SECTION_UPSTAND || m.section_type == SECTION_I;
}

bool Is_Circle(const Section_Model &m, int, int)
{
    return m.section_type == SECTION_CIRCLE;
}

// c_v,l of the limit of the lever arm z <= max(d - c_v,l - 30 mm, d - 2
// c_v,l) (DIN EN 1992-1-1/NA, NDP 6.2.3 (1)), checked by the shear design.
bool Lever_Arm_Cover(const Section_Model &m, int, int)
{
    return m.check_bending && m.shear_on && m.z_check;
}

// The nonlinear law of EN 1992-1-1, 3.1.5, in a service check or the
// strain state (the service law).
bool Nonlinear_Service_Law(const Section_Model &m)
{
    return m.sls_law == 1 &&
           (m.check_stress || m.check_crack || m.check_tightness || m.check_strain || m.check_fatigue);
}

// A free concrete's f_cm: not below f_ck (EN 1992-1-1, Table 3.1: f_cm =
// f_ck + 8 N/mm2). Under the nonlinear law (3.14), sigma_c / f_cm = (k eta
// - eta^2) / (1 + (k - 2) eta) with eta = eps_c / eps_c1 and k = 1.05 E_cm
// |eps_c1| / f_cm, the stress stays a compression up to the ultimate
// strain, eta_u = eps_cu1 / eps_c1, only for k >= eta_u (for k < 2 the pole
// 1 / (2 - k) lies beyond k): f_cm <= 1.05 E_cm eps_c1^2 / |eps_cu1|, with
// the strains in per mille / 1000. Every class of Table 3.1 holds it (C12/15:
// 20 <= 26.2, C90/105: 98 <= 129.4 N/mm2).
void Mean_Strength_Bounds(const Section_Model &m, double *low, double *high)
{
    *low = std::fmax(*low, m.f_ck);
    if (Nonlinear_Service_Law(m) && m.eps_cu1 < 0.0)
        *high = std::fmin(*high, 1.05 * m.E_cm * m.eps_c1 * m.eps_c1 / (1000.0 * std::fabs(m.eps_cu1)));
}

// The flanges of a T-beam, an upstand beam and an I-section leave a web
// (flange_height_rule.h): each flange up to what the height and the other
// flange leave. Where the flanges pass the height, one flange is named
// (Flange_Named: of an I-section the thicker one), with what it may be; the
// height's own range is not narrowed in the judgement. The page fields
// take each flange up to what the height and the other flange leave it,
// and the height from its flanges up (field_bounds), so that neither can
// be typed past the other there.
void Top_Flange_Bounds(const Section_Model &m, double *low, double *high)
{
    if (Flange_Named(m, "h_top"))
        Flange_Height_Bounds(m, "h_top", low, high);
}

void Bottom_Flange_Bounds(const Section_Model &m, double *low, double *high)
{
    if (Flange_Named(m, "h_bottom"))
        Flange_Height_Bounds(m, "h_bottom", low, high);
}

void Top_Flange_Field_Bounds(const Section_Model &m, double *low, double *high)
{
    Flange_Height_Bounds(m, "h_top", low, high);
}

void Bottom_Flange_Field_Bounds(const Section_Model &m, double *low, double *high)
{
    Flange_Height_Bounds(m, "h_bottom", low, high);
}

void Height_Field_Bounds(const Section_Model &m, double *low, double *high)
{
    Flange_Height_Bounds(m, "h", low, high);
}

// --- The table

struct Used_Row {
    const char *row;
    double low, high;
    bool (*used)(const Section_Model &, int entry, int holder);
    const double *(*at)(const Section_Model &, int entry);
    int entries;              // 2: the two steel entries
    bool zero_not_given;      // 0 means "not given" and is taken as such
    const char *what;         // "Betonstahl (frei)", with the face added per entry
    const char *symbol;       // in the list's markup
    const char *symbol_plain; // for a message box
    const char *unit;         // in the list
    const char *unit_plain;
    // Narrows [low, high] by the other values of the model (null: none).
    void (*bounds)(const Section_Model &, double *low, double *high) = nullptr;
    // A dimension of the section: its range holds where the section type
    // has it, so the row has no one range for every state
    // (Used_Value_Range); a message box names it by its page's label.
    bool dimension = false;
    // Narrows the range the page field takes beyond bounds (null: none),
    // where a rule between two values names the other one in the
    // judgement (the height and its flanges).
    void (*field_bounds)(const Section_Model &, double *low, double *high) = nullptr;
};

#define AT(field) [](const Section_Model &m, int) -> const double * { return &m.field; }
#define AT_STEEL(field) [](const Section_Model &m, int e) -> const double * { return &m.field[e]; }

constexpr const char *ULS = "Materialsicherheitsbeiwert (Tragfähigkeit)";
constexpr const char *SLS = "Materialsicherheitsbeiwert (Gebrauchstauglichkeit)";
constexpr const char *FAT = "Materialsicherheitsbeiwert (Ermüdung)";
constexpr const char *CONCRETE = "Beton (frei)";
constexpr const char *STEEL = "Betonstahl (frei)";
constexpr const char *CREEP = "Kriechen und Schwinden";
constexpr const char *STRAIN = "ë";
constexpr const char *STRAIN_PLAIN = "Promille";
constexpr const char *STRESS = "N/mm²";
constexpr const char *SECTION = "Querschnitt";

// In the order of the input file. The ranges and their reasons:
// - Partial factors 0.01 to 10: they divide the characteristic strengths
//   (EN 1992-1-1, 2.4.2.4, (3.15), 3.2.7 (2)); 0 would leave the design
//   without strength or make the laws take 1.0. 0.01 is the smallest value
//   the page field shows.
// - Strengths and moduli above 0: they make the design laws (f_cd, f_yd =
//   f_yk/gamma_s, eps_yd = f_yd/E_s, EN 1992-1-1, 3.1.7 and 3.2.7); the
//   laws derive a free concrete's f_ctm, f_cm, E_cm of 0 from its f_ck and
//   replace a free steel's E_s of 0 by 200000 and f_tk of 0 by f_yk. The
//   lower ends are the smallest values the page fields show.
// - A free concrete's strains are shortenings (the laws divide by the peak
//   strains and scale by the ultimate ones), at least 0.01 per mille.
// - The exponent of the parabola n at least 1 (EN 1992-1-1, 3.1.7 (1): 2.0
//   down to 1.4); the laws take a smaller one as 1.
// - The density of a free concrete at least 800 kg/m3 (EN 1992-1-1,
//   11.1.1 (1)); the laws take a lighter one as 800. Up to 2000 it is a
//   lightweight concrete, above a normal-weight one (whose density the
//   laws do not read). A lightweight class's density is kept in 800 to
//   2000 by the derived values and printed as kept.
// - A free steel's ultimate strain eps_uk above 0 (an ultimate strain below
//   the yield strain f_yd/E_s is refused by the design laws with their
//   error of the material input, EN 1992-1-1, 3.2.7 (2)).
// - The given limit lim k_x of x/d is not in the table: the reader keeps
//   its row 0 to 1. The smallest limit the bending design takes,
//   |eps_cu2| / (|eps_cu2| + eps_ud) of its steels (EN 1992-1-1, 3.2.7 (2),
//   Table 3.1), depends on the steels, the concrete and the annex, whose
//   values follow the model in the file; the page keeps its field to it,
//   and the design refuses a smaller one as a fault of its parameters, as
//   the design laws refuse a free steel's eps_uk below its yield strain.
//   Only the limited compression zone takes the value (Given_Xi_Limit).
// - Relative humidity 20 to 100 % (EN 1992-1-1, Annex B: the factor
//   phi_RH of (B.3) and beta_RH of (B.12) hold below 100 %); the pages keep
//   it there.
// - The effective thickness h0 = 2 A_c / u above 0 (Annex B (B.6); the
//   formulas give no creep and no drying for 0), from 0.1 cm, which the
//   page's one decimal shows; the list prints the decimals that show the
//   value designed with.
// - The age at loading t0 from 0 to the 70 years that stand for t =
//   infinity (an older age is no loading); Annex B (B.9) counts at least
//   0.5 d.
// - The factor M0,Eqp/M0,Ed of the effective creep coefficient 0 to 1
//   (EN 1992-1-1, 5.8.4 (2)).
// - The dimensions of the section (Has_Height_And_Width and the others)
//   from 0.1 cm, the smallest value the page's fields show: a section of no
//   height or width (or a flange of no thickness) has no concrete to design
//   with, and a bending design on it would give a steel couple without a
//   compression zone. The flanges of a T-beam, an upstand beam and an
//   I-section up to what the height leaves a web of 0.1 cm
//   (flange_height_rule.h).
// - The cover c_v,l of the lever arm's limit above 0: the shear design of
//   the general section takes 0 as 3 cm, that of the strip model as no
//   limit; 0.01 cm is the smallest value the page field shows.
const Used_Row ROWS[] = {
    {"gamma_c_uls", 0.01, 10.0, Ultimate_Factor, AT(safety.gamma_c_uls), 1, false,
     ULS, "└╬\\c╬r", "gamma_c", "", ""},
    {"gamma_s_uls", 0.01, 10.0, Ultimate_Factor, AT(safety.gamma_s_uls), 1, false,
     ULS, "└╬\\s╬r", "gamma_s", "", ""},
    {"gamma_c_sls", 0.01, 10.0, Service_Factor, AT(safety.gamma_c_sls), 1, false,
     SLS, "└╬\\c╬r", "gamma_c", "", ""},
    {"gamma_s_sls", 0.01, 10.0, Service_Factor, AT(safety.gamma_s_sls), 1, false,
     SLS, "└╬\\s╬r", "gamma_s", "", ""},
    {"gamma_c_fat", 0.01, 10.0, Fatigue_Concrete_Factor, AT(safety.gamma_c_fat), 1, true,
     FAT, "└╬\\c,fat╬r", "gamma_c,fat", "", ""},
    {"gamma_s_fat", 0.01, 10.0, Fatigue_Steel_Factor, AT(safety.gamma_s_fat), 1, true,
     FAT, "└╬\\s,fat╬r", "gamma_s,fat", "", ""},
    {"f_ck", 0.1, 1.0e4, Free_Concrete, AT(f_ck), 1, false,
     CONCRETE, "f╬\\ck╬r", "f_ck", STRESS, STRESS},
    {"eps_c2", -1000.0, -0.01, Free_Concrete, AT(eps_c2), 1, false,
     CONCRETE, "¥╬\\c2╬r", "eps_c2", STRAIN, STRAIN_PLAIN},
    {"eps_cu2", -1000.0, -0.01, Free_Concrete, AT(eps_cu2), 1, false,
     CONCRETE, "¥╬\\cu2╬r", "eps_cu2", STRAIN, STRAIN_PLAIN},
    {"n_c2", 1.0, 1000.0, Free_Concrete, AT(n_c2), 1, false,
     CONCRETE, "n╬\\c2╬r", "n_c2", "", ""},
    {"f_ctm", 0.01, 1.0e4, Free_Concrete, AT(f_ctm), 1, false,
     CONCRETE, "f╬\\ctm╬r", "f_ctm", STRESS, STRESS},
    {"f_cm", 0.01, 1.0e4, Free_Concrete, AT(f_cm), 1, false,
     CONCRETE, "f╬\\cm╬r", "f_cm", STRESS, STRESS, Mean_Strength_Bounds},
    {"E_cm", 0.1, 1.0e7, Free_Concrete, AT(E_cm), 1, false,
     CONCRETE, "E╬\\cm╬r", "E_cm", STRESS, STRESS},
    {"density", 800.0, 1.0e5, Free_Concrete, AT(density), 1, false,
     CONCRETE, "╦╬\\c╬r", "Rohdichte", "kg/m·", "kg/m³"},
    {"eps_c1", -1000.0, -0.01, Free_Concrete, AT(eps_c1), 1, false,
     CONCRETE, "¥╬\\c1╬r", "eps_c1", STRAIN, STRAIN_PLAIN},
    {"eps_cu1", -1000.0, -0.01, Free_Concrete, AT(eps_cu1), 1, false,
     CONCRETE, "¥╬\\cu1╬r", "eps_cu1", STRAIN, STRAIN_PLAIN},
    {"eps_c3", -1000.0, -0.01, Free_Concrete, AT(eps_c3), 1, false,
     CONCRETE, "¥╬\\c3╬r", "eps_c3", STRAIN, STRAIN_PLAIN},
    {"eps_cu3", -1000.0, -0.01, Free_Concrete, AT(eps_cu3), 1, false,
     CONCRETE, "¥╬\\cu3╬r", "eps_cu3", STRAIN, STRAIN_PLAIN},
    {"f_yk", 0.1, 1.0e4, Free_Steel, AT_STEEL(f_yk), 2, false,
     STEEL, "f╬\\yk╬r", "f_yk", STRESS, STRESS},
    {"f_tk", 0.1, 1.0e4, Free_Steel, AT_STEEL(f_tk), 2, false,
     STEEL, "f╬\\tk╬r", "f_tk", STRESS, STRESS},
    {"eps_uk", 0.1, 1000.0, Free_Steel, AT_STEEL(eps_uk), 2, false,
     STEEL, "¥╬\\u╬r", "eps_uk", STRAIN, STRAIN_PLAIN},
    {"E_s", 0.1, 1.0e7, Free_Steel, AT_STEEL(E_s), 2, false,
     STEEL, "E╬\\s╬r", "E_s", STRESS, STRESS},
    {"humidity", 20.0, 100.0, Creep_Humidity, AT(humidity), 1, false,
     CREEP, "relative Luftfeuchte", "relative Luftfeuchte", "%", "%"},
    {"h0", 0.1, 1.0e5, Creep_Given_H0, AT(h0), 1, false,
     CREEP, "h╬\\0╬r", "h0", "cm", "cm"},
    {"t0", 0.0, FINAL_AGE_DAYS, Creep_Computed, AT(t0), 1, false,
     CREEP, "t╬\\0╬r", "t0", "d", "d"},
    {"phi_eff", 0.0, 1.0, Creep_Computed, AT(phi_eff), 1, false,
     CREEP, "Faktor der effektiven Kriechzahl", "Faktor der effektiven Kriechzahl", "", ""},
    {"h", 0.1, 1.0e5, Has_Height_And_Width, AT(h), 1, false, SECTION, "Höhe h", "Höhe h", "cm", "cm", nullptr, true,
     Height_Field_Bounds},
    {"b", 0.1, 1.0e5, Has_Height_And_Width, AT(b), 1, false, SECTION, "Breite b", "Breite b", "cm", "cm", nullptr, true},
    {"h_top", 0.1, 1.0e5, Has_Top_Flange, AT(h_top), 1, false, SECTION, "Plattendicke (oben)",
     "Plattendicke (oben)", "cm", "cm", Top_Flange_Bounds, true, Top_Flange_Field_Bounds},
    {"h_bottom", 0.1, 1.0e5, Has_Bottom_Flange, AT(h_bottom), 1, false, SECTION, "Plattendicke (unten)",
     "Plattendicke (unten)", "cm", "cm", Bottom_Flange_Bounds, true, Bottom_Flange_Field_Bounds},
    {"r_outer", 0.1, 1.0e5, Is_Circle, AT(r_outer), 1, false, SECTION, "Außenradius r╬\\a╬r",
     "Außenradius r_a", "cm", "cm", nullptr, true},
    {"c_vd", 0.01, 1.0e5, Lever_Arm_Cover, AT(c_vd), 1, false,
     "Kontrolle des Hebelarms (Querkraft)", "c╬\\v,l╬r", "c_v,l", "cm", "cm"},
};

#undef AT
#undef AT_STEEL

bool Steel_Row(const Used_Row &r)
{
    return r.entries == 2;
}

// The face of a steel entry as the list names it (report/vev_input_log.cpp).
const char *Steel_Face(const Section_Model &m, int e)
{
    if (!m.uniaxial)
        return "";
    if (m.section_type == SECTION_CIRCLE && m.hollow)
        return e ? " innen" : " außen";
    return e ? " oben" : " unten";
}

// The row's range for the model as it stands.
void Row_Bounds(const Section_Model &m, const Used_Row &r, double *low, double *high)
{
    *low = r.low;
    *high = r.high;
    if (r.bounds)
        r.bounds(m, low, high);
}

// One refusal; own_only: of a value outside its own range, named with
// that range.
void Fill(const Section_Model &m, const Used_Row &r, int e, bool own_only, Used_Value_Refusal *out)
{
    out->row = r.row;
    out->value = r.at(m, e);
    out->low = r.low;
    out->high = r.high;
    if (!own_only)
        Row_Bounds(m, r, &out->low, &out->high);
    const char *face = Steel_Row(r) ? Steel_Face(m, e) : "";
    std::snprintf(out->what, sizeof out->what, "%s%s: %s", r.what, face, r.symbol);
    std::snprintf(out->what_plain, sizeof out->what_plain, "%s%s: %s", r.what, face, r.symbol_plain);
    out->unit = r.unit;
    out->unit_plain = r.unit_plain;
    out->dimension = r.dimension;
}

// Takes one value: true when it is used and outside its range, its own
// (own_only) or the one the other values narrow it to.
bool Outside(const Section_Model &m, const Used_Row &r, int e, int holder, bool own_only)
{
    if ((holder == USED_VALUES_OF_SECTION && !r.dimension) || !r.used(m, e, holder))
        return false;
    const double v = *r.at(m, e);
    if (r.zero_not_given && v == 0.0)
        return false;
    double low = r.low, high = r.high;
    if (!own_only)
        Row_Bounds(m, r, &low, &high);
    return !(v >= low && v <= high); // NaN too
}

} // namespace

const Input_Range *Used_Value_Range(const char *row)
{
    static Input_Range ranges[sizeof ROWS / sizeof ROWS[0]];
    if (!row)
        return nullptr;
    for (size_t i = 0; i < sizeof ROWS / sizeof ROWS[0]; ++i)
        if (std::strcmp(ROWS[i].row, row) == 0) {
            if (ROWS[i].dimension)
                return nullptr;
            ranges[i] = Input_Range{ROWS[i].low, ROWS[i].high, nullptr, 0};
            return &ranges[i];
        }
    return nullptr;
}

int Used_Value_Taken(const Section_Model *model, const char *row)
{
    if (!model || !row)
        return -1;
    for (const Used_Row &r : ROWS) {
        if (std::strcmp(r.row, row) != 0)
            continue;
        for (int e = 0; e < r.entries; ++e)
            if (r.used(*model, e, VALUES_TAKEN))
                return 1;
        return 0;
    }
    return -1;
}

Input_Range Used_Value_Range_Of(const Section_Model *model, const char *row, const Input_Range &wider)
{
    Input_Range range = wider;
    if (!model || !row)
        return range;
    for (const Used_Row &r : ROWS)
        if (std::strcmp(r.row, row) == 0) {
            if (!r.dimension || r.used(*model, 0, VALUES_TAKEN)) {
                Row_Bounds(*model, r, &range.min, &range.max);
                if (r.field_bounds)
                    r.field_bounds(*model, &range.min, &range.max);
            }
            break;
        }
    return range;
}

int Model_Used_Values_Outside(const Section_Model *model, int holder, Used_Value_Refusal *found, int most)
{
    if (!model)
        return 0;
    const Section_Model &m = *model;
    int count = 0;
    // The values outside their own ranges first: a range that follows
    // other values (a free concrete's f_cm up to what E_cm and eps_c1 allow)
    // says nothing while one of those is out of its own. Then those within
    // their own ranges but outside the narrowed ones.
    for (const bool own_only : {true, false}) {
        auto take = [&](const Used_Row &r, int e) {
            if (!Outside(m, r, e, holder, own_only) || (!own_only && Outside(m, r, e, holder, true)))
                return;
            if (found && count < most)
                Fill(m, r, e, own_only, &found[count]);
            ++count;
        };
        // The steel rows stand together: in the file steel 0's values come
        // whole, then steel 1's, and the refusals follow that order.
        const size_t n = sizeof ROWS / sizeof ROWS[0];
        for (size_t i = 0; i < n;) {
            if (!Steel_Row(ROWS[i])) {
                take(ROWS[i++], 0);
                continue;
            }
            size_t end = i;
            while (end < n && Steel_Row(ROWS[end]))
                ++end;
            for (int e = 0; e < 2; ++e)
                for (size_t k = i; k < end; ++k)
                    take(ROWS[k], e);
            i = end;
        }
    }
    return count;
}

void Used_Value_Refusal_Text(const Used_Value_Refusal &refusal, int plain, char *buffer, size_t size)
{
    if (!buffer || size == 0)
        return;
    const char *unit = plain ? refusal.unit_plain : refusal.unit;
    const char *gap = *unit ? " " : "";
    std::snprintf(buffer, size, "%s = %.10g%s%s liegt nicht zwischen %.10g und %.10g%s%s",
                  plain ? refusal.what_plain : refusal.what, refusal.value ? *refusal.value : 0.0, gap, unit,
                  refusal.low, refusal.high, gap, unit);
}

int Model_Value_Read_Would_Refuse(const Section_Model *model, char *buffer, size_t size,
                                  const char *(*label)(const char *row), int holder)
{
    if (buffer && size > 0)
        buffer[0] = '\0';
    Used_Value_Refusal refusal{};
    if (Model_Used_Values_Outside(model, holder, &refusal, 1) == 0)
        return 0;
    const char *named = refusal.dimension && label ? label(refusal.row) : nullptr;
    if (named && buffer && size > 0)
        std::snprintf(buffer, size, "%s: %.10g %s liegt nicht zwischen %.10g und %.10g %s", named,
                      refusal.value ? *refusal.value : 0.0, refusal.unit_plain, refusal.low, refusal.high,
                      refusal.unit_plain);
    else
        Used_Value_Refusal_Text(refusal, 1, buffer, size);
    return 1;
}

// matcat.cpp - the material catalogue's class records and class functions
// (kN/m2, absolute strains). See matcat.h.
#include "material/matcat.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "itools/text_utils.h"
#include "material/concrete_classes.h"

namespace {

// DIN 1045 (7.88), Table 12 and 13 values of the classes B15 .. B55, kN/m2.
const Matcat_Old_Concrete OLD_CONCRETE[5] = {
    {"B15", 15000, 10500, 250, 350, 1200, 1400, 700, 26000000},
    {"B25", 25000, 17500, 350, 500, 1800, 1800, 900, 30000000},
    {"B35", 35000, 23000, 400, 600, 2400, 2200, 1100, 34000000},
    {"B45", 45000, 27000, 500, 700, 2700, 2600, 1300, 37000000},
    {"B55", 55000, 30000, 550, 800, 3000, 3000, 1500, 39000000},
};

// Rows of the old steels, strengths and modulus in kN/m2. The record for DIN 1045 (7.88) has no
// tensile strength, so that column serves only Matcat_Obsolete_Steel_Init, while the factor serves
// only Matcat_Old_Steel_Init.
struct Old_Steel_Row {
    const char *name;
    double yield, tensile, limit_strain, factor, modulus;
};

const Old_Steel_Row OLD_STEEL[3] = {
    {"BSt 220/340", 220000, 340000, 0.005, 1.01, 210000000},
    {"BSt 420 S", 420000, 420000, 0.005, 1.3, 210000000},
    {"BSt 500 S", 500000, 500000, 0.005, 1.4, 210000000},
};

constexpr int NEW_CLASS_COUNT = 15;   // C12/15 .. C100/115
// Added to a catalogue index to reach the class table: catalogue class 0 is table row 5, class 14
// is row 19.
constexpr int NEW_CLASS_FIRST = 5;    // their index in the class table
constexpr int LIGHTWEIGHT_CLASSES = 11;  // LC12/13 .. LC60/66
constexpr int DIN_1045_1 = 1;         // law code of the class-table columns

// Limits an index to 0 .. last, so the table accesses need no further check: with last = 4, -3
// gives 0 and 9 gives 4.
int clamp_index(int index, int last) { return index < 0 ? 0 : (index > last ? last : index); }

// Copies a name into a field of size bytes, zero-filled behind it.
void copy_name(char *field, std::size_t size, const char *name) {
    // Clearing comes first, so the name must not lie inside the field itself. The zeros behind the
    // text leave nothing of a longer earlier name.
    std::memset(field, 0, size);
    Copy_Text_Bounded(field, size, name);
}

// Class name without the class table's leading blank.
const char *plain_name(const char *name) { return name[0] == ' ' ? name + 1 : name; }

// Fills what DIN 1045-1 and EN 1992-1-1 share; e_of gives the modulus of a
// normal-weight concrete, eps_lc1 the strain of a lightweight one.
void init_common(Matcat_Concrete *record, int class_index, int lightweight, double density,
                 double (*e_of)(double fck), double (*eps_lc1)(double fck)) {
    record->lightweight = lightweight;
    record->density = lightweight ? density : 2200.0;
    // Flag and density are already written here; an invalid class leaves every other value of the
    // record as it was.
    if (class_index < 0 || class_index >= NEW_CLASS_COUNT) return;
    const int k = class_index + NEW_CLASS_FIRST;
    const char *name = "";
    // Lightweight classes 11 .. 14 have no name and get an empty one, but their strengths and
    // strains are still filled below.
    if (!lightweight)
        name = plain_name(Stbmat_Concrete_Name(k));
    else if (class_index < LIGHTWEIGHT_CLASSES)
        name = plain_name(Stbmat_Lightweight_Name(k));
    copy_name(record->name, sizeof record->name, name);
    // The class table works in N/mm2 and per mille. The factor 1000 turns strengths into kN/m2,
    // the divisions by 1000 turn strains into absolute values.
    const double fck_n = Stbmat_Class_Fck(1, k);  // N/mm2
    record->fck = 1000.0 * fck_n;
    record->alpha = lightweight ? 0.8 : 0.85;
    double eps_cu2 = 0.0, eps_cu1 = 0.0;
    record->eps_c2 = Stbmat_Parabola_Strains(DIN_1045_1, k, fck_n, 2200.0, &eps_cu2) / 1000.0;
    record->eps_cu2 = eps_cu2 / 1000.0;
    record->n = Stbmat_Parabola_Exponent(DIN_1045_1, k, fck_n);
    record->switch_ = 1;
    // Needs fck set above, in kN/m2, the unit that the modulus functions expect.
    record->e = e_of(record->fck);
    if (!lightweight) {
        record->eps_c1 = Stbmat_Nonlinear_Strains(DIN_1045_1, k, fck_n, 2200.0, &eps_cu1) / 1000.0;
        record->eps_cu1 = eps_cu1 / 1000.0;
    } else {
        // For lightweight concrete the strain at peak stress is also the ultimate strain.
        record->eps_c1 = record->eps_cu1 = eps_lc1(record->fck);
        // Density 1600 gives (1600 / 2200)^2 = 0.529, so about half the normal-weight modulus
        // remains.
        record->e *= density * density / (2200.0 * 2200.0);  // EN 1992-1-1, 11.3.2 (1)
    }
}

double fcm_of(double fck) { return fck / 1000.0 + 8.0; }  // N/mm2

// Lightweight eps_lc1 = -1.2 flcm / E_c0 (DIN 1045-1 form).
double eps_lc1_din(double fck) {
    // The root is zero only near fck = -8000; the test below keeps it out of the divisor. For fck
    // = 20000, fcm is 28, the root 3.037 and the strain -1.2 * 28000 / 28850000 = -0.00116.
    double root = std::cbrt(fcm_of(fck));
    if (std::fabs(root) <= 1.0526315789473685e-12) return 0.0;
    return -1.2 * (fck + 8000.0) / (9500000.0 * root);
}

double eps_lc1_ec2(double fck) { return Matcat_Neg_Ratio(1.2, fck + 8000.0, Matcat_Ec0(fck)); }

// One decimal place, rounded (EN 1992-1-1 Table 3.1 gives fctm so).
double one_decimal(double f) { return std::round(f * 10.0) / 10.0; }

// Mean tensile strength in N/mm2 from fck in kN/m2. Rounding fck to whole kN/m2 keeps
// floating-point noise from choosing the branch; 55000 itself takes the logarithm. Examples: 30000
// gives 0.3 * 30^(2/3) = 2.896, so 2.9; 60000 gives 2.12 * ln(7.8) = 4.355, so 4.4.
double tensile_base(double fck) {
    double f;
    if (std::round(fck) < 55000.0)
        f = 0.3 * std::pow(fck / 1000.0, 2.0 / 3.0);
    else
        f = 2.12 * std::log(1.0 + fcm_of(fck) / 10.0);
    return one_decimal(f);
}

}  // namespace

void Print_Console_Message(const char *format, ...) {
    va_list args;
    va_start(args, format);
    std::vprintf(format, args);
    va_end(args);
}

int Matcat_Old_Concrete_Init(Matcat_Old_Concrete *record, int class_index) {
    const int k = clamp_index(class_index, 4);
    *record = OLD_CONCRETE[k];
    // Uses the clamped index: class 9 fills B55 and returns 9, class -1 fills B15 and returns 5.
    return k + 5;
}

int Matcat_Old_Concrete_Default(Matcat_Old_Concrete *record) {
    Print_Console_Message("Freie Betondef. für %s nicht möglich!\nInitialisierung mit %s.", "DIN 1045 (7.88)",
                          "B25");
    *record = OLD_CONCRETE[1];
    // A fixed 1, not the class number + 5 that Matcat_Old_Concrete_Init returns.
    return 1;
}

int Matcat_Old_Concrete_Accept() { return 1; }

void Matcat_Old_Steel_Init(Matcat_Old_Steel *record, int steel_index) {
    const Old_Steel_Row &row = OLD_STEEL[clamp_index(steel_index, 2)];
    copy_name(record->name, sizeof record->name, row.name);
    record->yield_strength = row.yield;
    record->limit_strain = 0.005;
    record->steel_factor = row.factor;
    record->modulus = 210000000.0;
}

int Matcat_Old_Steel_Default(Matcat_Old_Steel *record) {
    Print_Console_Message("Freie Stahldef. für %s nicht möglich!\nInitialisierung mit %s.", "DIN 1045 (7.88)",
                          "BSt 500 S");
    Matcat_Old_Steel_Init(record, 2);
    return 1;
}

int Matcat_Old_Steel_Accept() { return 1; }

void Matcat_Format_Obsolete_Name(char *out, std::size_t out_size, const char * /*format*/, const char *name) {
    // With size 0 there is no room even for the terminator. Otherwise snprintf cuts a long text to
    // fit, and a null name leaves just the suffix.
    if (out_size == 0) return;
    std::snprintf(out, out_size, "%s (nicht mehr genormt!)", name ? name : "");
}

double Matcat_Neg_Ratio(double x, double y, double z) { return std::fabs(z) >= 0.00001 ? -x * y / z : 0.0; }

void Matcat_Concrete_Init(Matcat_Concrete *record, int class_index, int lightweight, double density) {
    init_common(record, class_index, lightweight, density, Matcat_Ecm, eps_lc1_din);
}

// Differs from the DIN form only in the modulus and the lightweight strain function. For fck =
// 20000 the modulus is about 29960000 here and 24910000 there.
void Matcat_Concrete_Init_Ec2(Matcat_Concrete *record, int class_index, int lightweight, double density) {
    init_common(record, class_index, lightweight, density, Matcat_Ecm_Ec2, eps_lc1_ec2);
}

void Matcat_Concrete_Copy(Matcat_Concrete *target, const Matcat_Concrete *source) {
    if (target == source) return;
    char name[sizeof source->name];
    std::memcpy(name, source->name, sizeof name);
    // The name is terminated in a local buffer before copy_name reads it as a string, so a source
    // name filling its whole field cannot be read past its end.
    name[sizeof name - 1] = '\0';
    *target = *source;
    copy_name(target->name, sizeof target->name, name);
}

// Takes fck in kN/m2 and interpolates in N/mm2. At or below the first class the starting values
// stay; above the last both strains are -0.003. Either output pointer may be null.
void Matcat_Nonlinear_Strains(double *eps_c1, double *eps_cu1, double fck) {
    double c1 = -0.0018, cu1 = -0.0035;  // up to C12/15
    const double fck_n = fck / 1000.0;
    const double first = Stbmat_Class_Fck(1, NEW_CLASS_FIRST);
    const double last = Stbmat_Class_Fck(1, NEW_CLASS_FIRST + NEW_CLASS_COUNT - 1);
    if (fck_n > last) {
        c1 = cu1 = -0.003;
    } else if (fck_n > first) {
        for (int k = NEW_CLASS_FIRST; k < NEW_CLASS_FIRST + NEW_CLASS_COUNT - 1; ++k) {
            const double f0 = Stbmat_Class_Fck(1, k), f1 = Stbmat_Class_Fck(1, k + 1);
            // Stops at the first interval whose upper class reaches fck. Between classes of 16 and
            // 20, for example, 19.53 gives t = 3.53 / 4 = 0.88.
            if (fck_n > f1) continue;
            double u0 = 0.0, u1 = 0.0;
            const double a0 = Stbmat_Nonlinear_Strains(DIN_1045_1, k, f0, 2200.0, &u0);
            const double a1 = Stbmat_Nonlinear_Strains(DIN_1045_1, k + 1, f1, 2200.0, &u1);
            const double t = (fck_n - f0) / (f1 - f0);
            c1 = (a0 + t * (a1 - a0)) / 1000.0;
            cu1 = (u0 + t * (u1 - u0)) / 1000.0;
            break;
        }
    }
    if (eps_c1) *eps_c1 = c1;
    if (eps_cu1) *eps_cu1 = cu1;
}

void Matcat_Obsolete_Concrete_Init(Matcat_Concrete *record, int old_class) {
    const Matcat_Old_Concrete &old = OLD_CONCRETE[clamp_index(old_class, 4)];
    char name[MATCAT_NAME_SIZE + 1];
    Matcat_Format_Obsolete_Name(name, sizeof name, "%s", old.name);
    copy_name(record->name, sizeof record->name, name);
    // Converts the old nominal strength to fck: B25 gives 0.78125 * 25000 = 19531.25 kN/m2. This
    // must precede the strain interpolation, which reads fck.
    record->fck = 0.78125 * old.nominal_strength;
    record->alpha = 0.85;
    Matcat_Nonlinear_Strains(&record->eps_c1, &record->eps_cu1, record->fck);
    record->eps_c2 = -0.002;
    record->eps_cu2 = -0.0035;
    record->n = 2.0;
    record->lightweight = 0;
    record->density = 2200.0;
    record->switch_ = 1;
    // The modulus is the old standard's tabulated one, not one computed from the converted fck.
    record->e = old.e_b;
}

void Matcat_Obsolete_Steel_Init(Matcat_Steel *record, int old_steel) {
    const Old_Steel_Row &row = OLD_STEEL[clamp_index(old_steel, 2)];
    char name[MATCAT_NAME_SIZE + 1];
    Matcat_Format_Obsolete_Name(name, sizeof name, "%s", row.name);
    copy_name(record->name, sizeof record->name, name);
    record->fyk = row.yield;
    record->ftk = row.tensile;
    record->eps_uk = 0.005;
    record->es = 210000000.0;
}

// Both valid indices give the same values, and the name is left alone; only the _Named form tells
// the two steels apart.
void Matcat_Steel_Init(Matcat_Steel *record, int steel_index) {
    if (steel_index != 0 && steel_index != 1) return;
    record->fyk = 500000.0;
    record->ftk = 1.05 * 500000.0;  // k = (ft/fy)k = 1.05
    record->eps_uk = 0.025;
    record->es = 200000000.0;
}

void Matcat_Steel_Init_Named(Matcat_Steel *record, int steel_index) {
    if (steel_index != 0 && steel_index != 1) return;
    Matcat_Steel_Init(record, steel_index);
    copy_name(record->name, sizeof record->name, steel_index == 0 ? "B500A" : "B500B");
}

double Matcat_Eta1(double density) { return 0.4 + 0.6 * density / 2200.0; }

// The factor 1000 converts to kN/m2. The base value is rounded before eta_1 applies: fck = 30000
// at density 2200 gives 2900. Normal-weight callers must pass 2200 to get eta_1 = 1.
double Matcat_Fctm(double fck, double density) { return 1000.0 * Matcat_Eta1(density) * tensile_base(fck); }

// 700 is the 0.7 of the 5 % fractile times 1000 for kN/m2; the example above gives 2030.
double Matcat_Fctk005(double fck, double density) { return 700.0 * Matcat_Eta1(density) * tensile_base(fck); }

double Matcat_Strength_Development(double t_days, double /*unused*/, int cement_group) {
    // Also keeps the division 28 / t_days away from zero.
    if (t_days <= 0.0) return 0.0;  // no strength before casting
    double s;
    switch (cement_group) {
    case 1: s = 0.38; break;
    case 2: s = 0.25; break;
    case 3: s = 0.20; break;
    default: s = 0.21; break;
    }
    // Reaches 1 at 28 days for every group and exceeds it later. Group 2 at 7 days: exp(0.25 * (1
    // - 2)) = 0.78.
    return std::exp(s * (1.0 - std::sqrt(28.0 / t_days)));
}

double Matcat_Ec0(double fck) { return 9500000.0 * std::cbrt(fcm_of(fck)); }

double Matcat_Ecm(double fck) {
    // The two branches meet at fck = 80000, where 0.8 + 88 / 440 = 1, so the limit causes no jump;
    // above it alpha_i stays 1.
    const double alpha_i = fck < 79999.99999999997 ? 0.8 + fcm_of(fck) / 440.0 : 1.0;
    return alpha_i * Matcat_Ec0(fck);
}

double Matcat_Ecm_Ec2(double fck) { return 22000000.0 * std::pow(fcm_of(fck) / 10.0, 0.3); }

double Matcat_Gamma_C(double fck, int code) {
    const double factor = code == 1 ? 1.3 : (code == 4 ? 1.0 : 1.5);
    // DIN 1045-1, high-strength concrete: gamma_c' = 1 / (1.1 - fck/500), fck in N/mm2
    const double high_strength = 1.0 / (1.1 - 0.000002 * fck);
    // The increase starts above fck = 50000, where 1.1 - 0.1 = 1; the floor of 1 stops weaker
    // concrete from lowering the factor. For fck = 100000 it is 1 / 0.9 = 1.11, so 1.5 becomes
    // 1.67.
    return factor * (high_strength > 1.0 ? high_strength : 1.0);
}

double Matcat_Gamma_S(int code) { return code == 1 ? 1.0 : 1.15; }

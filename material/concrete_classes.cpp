// concrete_classes.cpp - concrete class table and the class functions by
// law code (EN 1992-1-1 Table 3.1 and 11.3.1, DIN 1045-1 Table 9,
// OENORM B 4700, DIN 1045 (7.88)). See concrete_classes.h.
#include "material/concrete_classes.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "itools/text_utils.h"

namespace {

// One row of the class table. Strains in per mille (negative), E and fctm in
// N/mm2. Rows 0..4 carry only name, strengths and the modulus.
struct Class_Row {
    const char *name;
    double fck_new;   // fck under the partial-factor codes
    double fck_old;   // nominal cube strength under DIN 1045 (7.88)
    double e_table;   // modulus (old classes: every code; others: law 3)
    double eps_c1, eps_cu1, eps_c2, eps_cu2, eps_c3, n, fctm;
};

const Class_Row CLASS_TABLE[STBMAT_CLASS_COUNT] = {
    {" B15", 12, 15, 26000, 0, 0, 0, 0, 0, 0, 0},
    {" B25", 20, 25, 30000, 0, 0, 0, 0, 0, 0, 0},
    {" B35", 28, 35, 34000, 0, 0, 0, 0, 0, 0, 0},
    {" B45", 33, 45, 37000, 0, 0, 0, 0, 0, 0, 0},
    {" B55", 36, 55, 39000, 0, 0, 0, 0, 0, 0, 0},
    {" C12/15", 12, 0, 21800, -1.8, -3.5, -2.0, -3.5, -1.35, 2.0, 1.6},
    {" C16/20", 16, 0, 23400, -1.9, -3.5, -2.0, -3.5, -1.35, 2.0, 1.9},
    {" C20/25", 20, 0, 24900, -2.1, -3.5, -2.0, -3.5, -1.35, 2.0, 2.2},
    {" C25/30", 25, 0, 26700, -2.2, -3.5, -2.0, -3.5, -1.35, 2.0, 2.6},
    {" C30/37", 30, 0, 28300, -2.3, -3.5, -2.0, -3.5, -1.35, 2.0, 2.9},
    {" C35/45", 35, 0, 29900, -2.4, -3.5, -2.0, -3.5, -1.35, 2.0, 3.2},
    {" C40/50", 40, 0, 31400, -2.5, -3.5, -2.0, -3.5, -1.35, 2.0, 3.5},
    {" C45/55", 45, 0, 32800, -2.55, -3.5, -2.0, -3.5, -1.35, 2.0, 3.8},
    {" C50/60", 50, 0, 34300, -2.6, -3.5, -2.0, -3.5, -1.35, 2.0, 4.1},
    {" C55/67", 55, 0, 35700, -2.65, -3.4, -2.03, -3.1, -1.35, 2.0, 4.2},
    {" C60/75", 60, 0, 37000, -2.7, -3.3, -2.06, -2.7, -1.4, 1.9, 4.4},
    {" C70/85", 70, 0, 39700, -2.8, -3.2, -2.1, -2.5, -1.5, 1.8, 4.6},
    {" C80/95", 80, 0, 42300, -2.9, -3.1, -2.14, -2.4, -1.6, 1.7, 4.8},
    {" C90/105", 90, 0, 43800, -2.95, -3.0, -2.17, -2.3, -1.65, 1.6, 5.0},
    {" C100/115", 100, 0, 45200, -3.0, -3.0, -2.2, -2.2, -1.7, 1.55, 5.2},
    {" Ö-B15", 11.3, 0, 26000, -2.0, -3.5, -2.0, -3.5, -2.0, 2.0, 1.6},
    {" Ö-B20", 15.0, 0, 27500, -2.0, -3.5, -2.0, -3.5, -2.0, 2.0, 1.9},
    {" Ö-B25", 18.8, 0, 29000, -2.0, -3.5, -2.0, -3.5, -2.0, 2.0, 2.2},
    {" Ö-B30", 22.5, 0, 30500, -2.0, -3.5, -2.0, -3.5, -2.0, 2.0, 2.6},
    {" Ö-C30/37", 27.8, 0, 32000, -2.0, -3.5, -2.0, -3.5, -2.0, 2.0, 2.9},
    {" Ö-B40", 30.0, 0, 32500, -2.0, -3.5, -2.0, -3.5, -2.0, 2.0, 3.0},
    {" Ö-C35/45", 33.8, 0, 34000, -2.0, -3.5, -2.0, -3.5, -2.0, 2.0, 3.3},
    {" Ö-B50", 37.5, 0, 35000, -2.0, -3.5, -2.0, -3.5, -2.0, 2.0, 3.5},
    {" Ö-C45/55", 41.3, 0, 36000, -2.0, -3.5, -2.0, -3.5, -2.0, 2.0, 3.8},
    {" Ö-B60", 45.0, 0, 37000, -2.0, -3.5, -2.0, -3.5, -2.0, 2.0, 4.1},
};

const char *const LIGHTWEIGHT_NAMES[13] = {
    " LC12/13", " LC16/18", " LC20/22", " LC25/28", " LC30/33", " LC35/38", " LC40/44",
    " LC45/50", " LC50/55", " LC55/60", " LC60/66", " LC70/77", " LC80/88"};

// Shear values of the Austrian classes 20..29.
const double AUSTRIAN_SHEAR[10] = {0.18, 0.22, 0.24, 0.26, 0.27, 0.28, 0.30, 0.31, 0.32, 0.33};

// Free-class search list: the strengths of class indices 5..28.
constexpr int SEARCH_COUNT = 24;
constexpr int SEARCH_FIRST = 5;

bool is_old(int k) { return k >= 0 && k <= 4; }
bool is_table(int k) { return k >= 5 && k <= 29; }
// EN 1992-1-1 and EN 1992-2 (design-code index 21): the concrete of
// EN 1992-1-1, Table 3.1; a negative code counts as 4.
bool is_eurocode(int law) { return law < 0 || law == 4 || law == 21; }

// fcm = fck + 8 from fck 12 on, else fck.
double plain_fcm(double fck) { return fck >= 12.0 ? fck + 8.0 : fck; }

// Lightweight factor eta1 = 0.4 + 0.6 * density / 2200 (EN 1992-1-1, 11.3.1).
double eta1_of(double density) { return 0.4 + 0.6 * density / 2200.0; }

bool is_lightweight(double density) { return density < 2001.0; }

// Row of the free-class lookup for fck, or null when neither search hits.
const Class_Row *free_class_row(double fck) {
    int pos = Stbmat_Search_Index(fck);
    if (pos >= SEARCH_COUNT) return nullptr;
    return &CLASS_TABLE[SEARCH_FIRST + pos];
}

// Row for the tabulated strains of class k under laws 1, 3 and others:
// the class table for 5..29, the lookup for a free class, null for the
// old classes or when the lookup fails.
const Class_Row *strain_row(int k, double fck) {
    if (is_table(k)) return &CLASS_TABLE[k];
    if (is_old(k)) return nullptr;
    return free_class_row(fck);
}

} // namespace

int Stbmat_Search_Index(double fck) {
    for (int i = 0; i < SEARCH_COUNT; ++i)
        if (std::fabs(fck - CLASS_TABLE[SEARCH_FIRST + i].fck_new) < 0.001) return i;
    for (int i = 0; i < SEARCH_COUNT; ++i)
        if (fck < CLASS_TABLE[SEARCH_FIRST + i].fck_new + 0.1) return i;
    return SEARCH_COUNT;
}

double Stbmat_Class_Fck(int new_codes, int class_index) {
    if (new_codes != 0) {
        if (is_old(class_index) || is_table(class_index)) return CLASS_TABLE[class_index].fck_new;
        return 0.0;
    }
    if (is_old(class_index)) return CLASS_TABLE[class_index].fck_old;
    return 0.0;
}

double Stbmat_Fcm(int law, double fck, double density) {
    if (fck < 12.0) return fck;
    if (law == 0) return fck + 5.0;
    if (is_eurocode(law) && is_lightweight(density) && fck < 20.0)
        return fck + (fck - 12.0) * ((fck - 12.0) * 0.03125 + 0.125) + 5.0;
    return fck + 8.0;
}

double Stbmat_Ec0(int law, int class_index, double fck, double density) {
    double fcm = plain_fcm(fck);
    double rho = density / 2200.0;
    if (is_eurocode(law)) return rho * rho * 23100.0 * std::pow(fcm / 10.0, 0.3);
    if (law == 0) return is_old(class_index) ? CLASS_TABLE[class_index].e_table : 0.0;
    if (law == 3) {
        if (is_old(class_index) || is_table(class_index)) return CLASS_TABLE[class_index].e_table;
        return 22000.0 * std::pow(fcm / 10.0, 0.3);
    }
    return rho * rho * 9500.0 * std::cbrt(fcm);
}

double Stbmat_Ecm_Ratio(int law, double fcm) {
    if (law == 1) {
        if (fcm / 440.0 < 0.0) return 0.8;
        if (fcm > 87.99999999999997) return 1.0;
        return 0.8 + fcm / 440.0;
    }
    if (law == 4 || law == 21) return 0.9523809523809523;
    return 1.0;
}

double Stbmat_Ecm(int law, int class_index, double fck, double density, double *tangent) {
    double fcm = plain_fcm(fck);
    double rho = density / 2200.0;
    double ecm, ec0;
    if (is_eurocode(law)) {
        // EN 1992-1-1 Table 3.1: Ecm = 22 (fcm/10)^0.3 GPa; 11.3.2: eta_E.
        ecm = rho * rho * 22000.0 * std::pow(fcm / 10.0, 0.3);
        ec0 = 1.05 * ecm;
    } else if (law == 0) {
        ecm = is_old(class_index) ? CLASS_TABLE[class_index].e_table : 0.0;
        ec0 = ecm;
    } else if (law == 3) {
        if (is_old(class_index) || is_table(class_index))
            ecm = CLASS_TABLE[class_index].e_table;
        else
            ecm = 22000.0 * std::pow(fcm / 10.0, 0.3);
        ec0 = ecm;
    } else if (law == 1) {
        // DIN 1045-1, 9.1.3: Ec0m = 9500 fcm^(1/3), Ecm = alpha_i Ec0m.
        ec0 = rho * rho * 9500.0 * std::cbrt(fcm);
        ecm = Stbmat_Ecm_Ratio(1, fcm) * ec0;
    } else {
        ec0 = rho * rho * 9500.0 * std::cbrt(fcm);
        ecm = ec0;
    }
    if (tangent) *tangent = ec0;
    return ecm;
}

double Stbmat_Fctm(int law, int class_index, double fck, double density, double given_value) {
    double fctm;
    if (law == 0) {
        fctm = is_old(class_index) ? 0.25 * std::pow(CLASS_TABLE[class_index].fck_old, 2.0 / 3.0)
                                   : given_value;
    } else if (law == 3 && is_old(class_index)) {
        fctm = 0.25 * std::pow(CLASS_TABLE[class_index].fck_old, 2.0 / 3.0);
    } else if (law == 3 && is_table(class_index)) {
        fctm = CLASS_TABLE[class_index].fctm;
    } else if (fck < 54.9) {
        fctm = 0.30 * std::pow(fck, 2.0 / 3.0);  // EN 1992-1-1 Table 3.1, <= C50/60
    } else {
        fctm = 2.12 * std::log(1.0 + plain_fcm(fck) / 10.0);  // > C50/60
    }
    if (is_lightweight(density)) fctm *= eta1_of(density);  // EN 1992-1-1, 11.3.1 (3)
    return fctm;
}

double Stbmat_Fctk005(int law, int class_index, double fck, double density, double given_value) {
    return 1.575 * Stbmat_Fctm(law, class_index, fck, density, given_value);
}

double Stbmat_Parabola_Strains(int law, int class_index, double fck, double density, double *eps_cu2) {
    double c2, cu2;
    if (is_eurocode(law)) {
        // EN 1992-1-1 Table 3.1, eps_c2 and eps_cu2.
        if (fck > 50.0) {
            double s = std::pow(fck - 50.0, 0.53);
            c2 = s > 7.058823529411765 ? 2.6 : 2.0 + 0.085 * s;
            cu2 = 2.6 + 35.0 * std::pow((90.0 - fck) / 100.0, 4.0);
        } else {
            c2 = 2.0;
            cu2 = 3.5;
        }
        if (is_lightweight(density)) cu2 *= eta1_of(density);  // 11.3.5: eps_lcu2
        if (cu2 < c2) cu2 = c2;
        c2 = -c2;
        cu2 = -cu2;
    } else if (law == 0) {
        c2 = -2.0;
        cu2 = -3.5;
    } else {
        const Class_Row *row = strain_row(class_index, fck);
        c2 = row ? row->eps_c2 : -2.0;
        cu2 = row ? row->eps_cu2 : -3.5;
        if (is_lightweight(density)) cu2 = std::fmax(cu2, -3.5 * eta1_of(density));
    }
    if (eps_cu2) *eps_cu2 = cu2;
    return c2;
}

double Stbmat_Bilinear_Strains(int law, int class_index, double fck, double density, double *eps_cu3) {
    double c3, cu3;
    if (is_eurocode(law)) {
        // EN 1992-1-1 Table 3.1: eps_c3 = 1.75 + 0.55 (fck - 50)/40, limited
        // here to 2.4 (reached at fck 97.27); eps_cu3 = eps_cu2 = 2.6 +
        // 35 ((90 - fck)/100)^4 for 50 < fck <= 90, 2.6 above.
        double base;
        if (fck <= 50.0) {
            c3 = 1.75;
            base = 3.5;
        } else {
            c3 = fck > 97.27272727272725 ? 2.4 : 1.75 + 0.01375 * (fck - 50.0);
            base = fck < 90.0 ? 2.6 + 35.0 * std::pow((90.0 - fck) / 100.0, 4.0) : 2.6;
        }
        if (is_lightweight(density)) base *= eta1_of(density);
        cu3 = -std::fmax(c3, base);
        c3 = -c3;
    } else if (law == 0) {
        c3 = -1.35;
        cu3 = -3.5;
    } else {
        const Class_Row *row = strain_row(class_index, fck);
        if (is_old(class_index)) {
            c3 = -1.35;
            cu3 = -3.5;
        } else {
            c3 = row ? row->eps_c3 : -2.0;
            cu3 = row ? row->eps_cu2 : -3.5;
        }
        if (is_lightweight(density)) cu3 = std::fmax(cu3, -3.5 * eta1_of(density));
    }
    if (eps_cu3) *eps_cu3 = cu3;
    return c3;
}

double Stbmat_Nonlinear_Strains(int law, int class_index, double fck, double density, double *eps_cu1) {
    if (is_eurocode(law)) law = 4;
    double c1, cu1;
    if (law != 0 && is_lightweight(density)) {
        // EN 1992-1-1 Table 11.3.1: eps_lc1 = k flcm / (Elci eta_E).
        double fcm = Stbmat_Fcm(law, fck, density);
        double ecm = Stbmat_Ecm(law, class_index, fck, density, nullptr);
        c1 = ecm > 0.0 ? -1000.0 * fcm / ecm : -2.0;
        cu1 = c1;
    } else if (law == 4) {
        // EN 1992-1-1 Table 3.1: eps_c1 = 0.7 fcm^0.31 <= 2.8,
        // eps_cu1 = 2.8 + 27 ((98 - fcm)/100)^4 for fck >= 50, else 3.5.
        double fcm = plain_fcm(fck);
        double p = std::pow(fcm, 0.31);
        c1 = p > 4.0 ? -2.8 : -0.7 * p;
        cu1 = fck > 50.0 ? -(2.8 + 27.0 * std::pow((98.0 - fcm) / 100.0, 4.0)) : -3.5;
    } else if (law == 0) {
        c1 = -2.0;
        cu1 = -3.5;
    } else {
        const Class_Row *row = strain_row(class_index, fck);
        c1 = row ? row->eps_c1 : -2.0;
        cu1 = row ? row->eps_cu1 : -3.5;
    }
    if (eps_cu1) *eps_cu1 = cu1;
    return c1;
}

double Stbmat_Parabola_Exponent(int law, int class_index, double fck) {
    if (is_eurocode(law)) return fck > 50.0 ? 1.4 + 23.4 * std::pow((90.0 - fck) / 100.0, 4.0) : 2.0;
    if (law == 0) return 2.0;
    const Class_Row *row = strain_row(class_index, fck);
    return row ? row->n : 2.0;
}

double Stbmat_Sargin_K(int law, double fc, double ec, double eps_c1) {
    double ec_eff, floor_k;
    if (law == 4 || law == 21) {
        ec_eff = 1.05 * ec;
        floor_k = 1.05;
    } else if (law == 1) {
        double alpha_i = 0.8 + fc / 440.0;
        if (fc / 440.0 < 0.0) {
            ec_eff = 1.25 * ec;
            floor_k = 1.25;
        } else if (fc > 87.99999999999997) {
            ec_eff = ec;
            floor_k = 1.0;
        } else {
            ec_eff = ec / alpha_i;
            floor_k = 1.0 / alpha_i;
        }
    } else {
        ec_eff = ec;
        floor_k = 1.0;
    }
    if (fc == 0.0) return floor_k;  // no strength: the law degenerates
    double k = -ec_eff * eps_c1 / (1000.0 * fc);
    return k < floor_k ? floor_k : k;
}

double Stbmat_Min_Fct_Eff(int law, int lightweight) {
    if (law == 0) return 2.6749687014126984;  // 0.25 * 35^(2/3)
    return lightweight ? 2.5 : 3.0;
}

double Stbmat_Shear_Class_Value(int class_index, double fck) {
    if (class_index >= 20 && class_index <= 29) return AUSTRIAN_SHEAR[class_index - 20];
    return 0.09 * std::cbrt(fck);
}

const char *Stbmat_Concrete_Name(int class_index) {
    // The buffer keeps the name of the index asked last; asked again, it is
    // handed back as it stands (the names come from constant texts, and the
    // buffer is written nowhere else). The empty name needs no writing.
    static char name[32];
    static int held = INT_MIN;
    if (class_index == held) return name;
    held = class_index;
    if (class_index >= 0 && class_index < STBMAT_CLASS_COUNT)
        Copy_Text_Bounded(name, sizeof name, CLASS_TABLE[class_index].name);
    else if (class_index == STBMAT_FREE_CLASS)
        Copy_Text_Bounded(name, sizeof name, "frei");
    else
        name[0] = '\0';
    return name;
}

const char *Stbmat_Lightweight_Name(int class_index) {
    static char name[32];
    if (class_index >= 5 && class_index <= 17)
        std::snprintf(name, sizeof name, "%s", LIGHTWEIGHT_NAMES[class_index - 5]);
    else
        name[0] = '\0';
    return name;
}

int Stbmat_Old_Class_Index(double nominal) {
    const double nominal_values[5] = {15, 25, 35, 45, 55};
    for (int i = 0; i < 4; ++i)
        if (std::fabs(nominal - nominal_values[i]) < 0.001) return i;
    if (nominal < 15.1) return 0;
    if (nominal < 25.1) return 1;
    if (nominal < 35.1) return 2;
    if (nominal < 45.1) return 3;
    return 4;
}

double Stbmat_Unit_Weight(int plain, int lightweight, double density) {
    double w = lightweight ? density / 100.0 : 24.0;
    if (plain == 0) w += 1.0;
    return w;
}

double Stbmat_Growth_Function(double x) { return 40000.0 * (1.0 - std::exp(-x / 2.7)); }

const char *Stbmat_Format_Exponent(double n) {
    static char text[32];
    if (n < 0.0)
        std::snprintf(text, sizeof text, "  --- ");
    else if (n < 100.0)
        std::snprintf(text, sizeof text, "%6.2f", n);
    else
        std::snprintf(text, sizeof text, " Block");
    return text;
}

// reinforcing_steels.cpp - the reinforcing-steel table (DIN 1045 (7.88),
// DIN 488 / EN 1992-1-1 Annex C B-steels, OENORM B 4700 steels, glass-fibre
// bar, lattice girder). See reinforcing_steels.h.
#include "material/reinforcing_steels.h"

#include <climits>
#include <cmath>

#include "itools/text_utils.h"

namespace {

struct Steel_Row {
    const char *name;
    double fyk;
    double k;       // ftk / fyk (0..2: ftk = fyk)
    double eps_uk;  // per mille
    double es;
    int ductility_b;
};

const Steel_Row STEEL_TABLE[STBMAT_STEEL_COUNT] = {
    {" BSt 220/340", 220, 1.0, 5, 210000, 0},
    {" BSt 420", 420, 1.0, 5, 210000, 0},
    {" BSt 500", 500, 1.0, 5, 210000, 0},
    {" B500A    ", 500, 1.05, 25, 200000, 0},
    {" B500B    ", 500, 1.08, 50, 200000, 1},
    {" ComBAR GFK", 580, 1.0, 6.1, 60000, 0},
    {" Gitterträger", 420, 1.0, 25, 200000, 0},
    {" B550A    ", 550, 1.05, 25, 200000, 0},
    {" B550B    ", 550, 1.08, 50, 200000, 1},
    {" B600A    ", 600, 1.05, 25, 200000, 0},
    {" B600B    ", 600, 1.08, 50, 200000, 1},
    {" Ö-BSt 550", 550, 1.0, 20, 200000, 0},
    {" Ö-BSt 600", 600, 1.0, 20, 200000, 0},
};

bool in_table(int s) { return s >= 0 && s < STBMAT_STEEL_COUNT; }
bool is_old_steel(int s) { return s >= 0 && s <= 2; }

} // namespace

double Stbmat_Steel_Fyk(int s) { return in_table(s) ? STEEL_TABLE[s].fyk : 0.0; }

double Stbmat_Steel_Ftk(int s, double fyk, double *eps_uk) {
    if (is_old_steel(s)) {
        if (eps_uk) *eps_uk = 5.0;
        return fyk;
    }
    if (in_table(s)) {
        if (eps_uk) *eps_uk = STEEL_TABLE[s].eps_uk;
        return STEEL_TABLE[s].k * fyk;
    }
    return fyk;
}

double Stbmat_Steel_Es(int s) {
    if (is_old_steel(s)) return 210000.0;
    return in_table(s) ? STEEL_TABLE[s].es : 0.0;
}

double Stbmat_Steel_Ductility_B(int s) { return in_table(s) && STEEL_TABLE[s].ductility_b ? 1.0 : 0.0; }

int Stbmat_Steel_Design_End(int s, int recommended, double fyd, double es, double *eps_ud, double *ratio) {
    const bool b_steel = s == 3 || s == 4 || (s >= 7 && s <= 10);
    if (!b_steel || !(fyd > 0.0) || !(es > 0.0))
        return 0;
    const double eps_end = 25.0;  // per mille, end of the characteristic line of the design law
    const double k = 1.05;        // f_t / f_y at eps_end
    const double limit = recommended ? std::fmin(eps_end, 0.9 * STEEL_TABLE[s].eps_uk) : eps_end;
    const double eps_yd = 1000.0 * fyd / es;
    if (eps_ud)
        *eps_ud = limit;
    if (ratio)
        *ratio = eps_end > eps_yd ? 1.0 + (k - 1.0) * (limit - eps_yd) / (eps_end - eps_yd) : k;
    return 1;
}

double Stbmat_Glass_Fibre_Limit_Strain(double fyd, double es) { return es > 0.0 ? 1000.0 * fyd / es : 0.0; }

const char *Stbmat_Steel_Name(int s, int design_flag) {
    // The buffer keeps the name of the index (and flag) asked last; asked
    // again, it is handed back as it stands (constant texts; the buffer is
    // written nowhere else). The empty name needs no writing.
    static char name[32];
    static int held = INT_MIN, held_flag = 0;
    if (s == held && design_flag == held_flag) return name;
    held = s;
    held_flag = design_flag;
    if (in_table(s))
        Copy_Text_Bounded(name, sizeof name, STEEL_TABLE[s].name);
    else if (s == STBMAT_FREE_STEEL)
        Copy_Text_Bounded(name, sizeof name, design_flag ? "Biegebemessung" : "frei");
    else
        name[0] = '\0';
    return name;
}

// reinforcing_steels_test.cpp - the steel table by index (DIN 488 / EN 1992-1-1
// Annex C: B500A k >= 1.05, eps_uk >= 2.5 %; B500B k >= 1.08, eps_uk >= 5 %;
// DIN 1045 (7.88) BSt 220/340, 420, 500 with Es 210000).
#include <gtest/gtest.h>

#include "material/reinforcing_steels.h"

namespace {

struct Steel_Case {
    int index;
    const char *name;
    double fyk, ftk, eps_uk, es, ductility_b;
};

const Steel_Case STEELS[] = {
    {0, " BSt 220/340", 220, 220, 5, 210000, 0},
    {1, " BSt 420", 420, 420, 5, 210000, 0},
    {2, " BSt 500", 500, 500, 5, 210000, 0},
    {3, " B500A    ", 500, 525, 25, 200000, 0},
    {4, " B500B    ", 500, 540, 50, 200000, 1},
    {5, " ComBAR GFK", 580, 580, 6.1, 60000, 0},
    {6, " Gitterträger", 420, 420, 25, 200000, 0},
    {7, " B550A    ", 550, 577.5, 25, 200000, 0},
    {8, " B550B    ", 550, 594, 50, 200000, 1},
    {9, " B600A    ", 600, 630, 25, 200000, 0},
    {10, " B600B    ", 600, 648, 50, 200000, 1},
    {11, " Ö-BSt 550", 550, 550, 20, 200000, 0},
    {12, " Ö-BSt 600", 600, 600, 20, 200000, 0},
};

}  // namespace

TEST(ReinforcingSteels, TableByIndex) {
    for (const Steel_Case &c : STEELS) {
        SCOPED_TRACE(c.index);
        EXPECT_STREQ(Stbmat_Steel_Name(c.index, 0), c.name);
        EXPECT_DOUBLE_EQ(Stbmat_Steel_Fyk(c.index), c.fyk);
        double eps_uk = -1;
        EXPECT_NEAR(Stbmat_Steel_Ftk(c.index, c.fyk, &eps_uk), c.ftk, 1e-9);
        EXPECT_DOUBLE_EQ(eps_uk, c.eps_uk);
        EXPECT_DOUBLE_EQ(Stbmat_Steel_Es(c.index), c.es);
        EXPECT_DOUBLE_EQ(Stbmat_Steel_Ductility_B(c.index), c.ductility_b);
    }
}

TEST(ReinforcingSteels, FreeAndOutsideIndexes) {
    EXPECT_STREQ(Stbmat_Steel_Name(13, 0), "frei");
    EXPECT_STREQ(Stbmat_Steel_Name(13, 1), "Biegebemessung");
    EXPECT_STREQ(Stbmat_Steel_Name(13, 0), "frei"); // the flag alone changed
    EXPECT_STREQ(Stbmat_Steel_Name(14, 1), "");
    EXPECT_STREQ(Stbmat_Steel_Name(-1, 0), "");
    for (int s : {-3, 13, 14, 200}) {
        SCOPED_TRACE(s);
        EXPECT_DOUBLE_EQ(Stbmat_Steel_Fyk(s), 0.0);
        EXPECT_DOUBLE_EQ(Stbmat_Steel_Es(s), 0.0);
        EXPECT_DOUBLE_EQ(Stbmat_Steel_Ductility_B(s), 0.0);
        double eps_uk = 7.5;
        EXPECT_DOUBLE_EQ(Stbmat_Steel_Ftk(s, 480.0, &eps_uk), 480.0);
        EXPECT_DOUBLE_EQ(eps_uk, 7.5);  // untouched
    }
    EXPECT_DOUBLE_EQ(Stbmat_Steel_Ftk(4, 500.0, nullptr), 540.0);
}

// concrete_classes_test.cpp - class values of the concrete classes against
// published tables (EN 1992-1-1:2004 Table 3.1, DIN EN 1992-1-1/NA Table 3.1
// for C100/115, DIN 1045-1:2001 Table 9, OENORM B 4700) and hand values.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "material/concrete_classes.h"

namespace {

constexpr int EC2 = 4;
constexpr int BRIDGES = 21; // the model's design-code index of EN 1992-2
constexpr int DIN1045_1 = 1;
constexpr int OENORM = 3;
constexpr int DIN1045_88 = 0;
constexpr double NORMAL = 2200.0;

// A value as printed, with its own number of decimals. Three cells of
// Table 3.1 are not the rounded formula value: eps_c1 of C50/60 (formula
// 0.7*58^0.31 = 2.465, printed 2.45) and n of C70/85 (formula 1.4 + 23.4*0.2^4
// = 1.437, printed 1.45) are rounded to steps of 0.05, and fctk,0.05 of C60/75
// is 0.7 times the rounded fctm 4.4 (3.08 -> 3.1, from the unrounded 4.355:
// 3.048). Those cells carry their own tolerance: half the step of 0.05
// (0.025), and for fctk,0.05 half a printed unit plus 0.7 times the rounding
// of fctm (0.05 + 0.035).
struct Printed {
    const char *text;
    double tolerance = 0.0;  // 0: half a unit of the last printed digit
};
constexpr double STEP_005 = 0.025;
constexpr double FROM_ROUNDED_FCTM = 0.085;

int decimals(const char *text) {
    const char *dot = std::strchr(text, '.');
    return dot ? static_cast<int>(std::strlen(dot + 1)) : 0;
}

// True when value rounds to the printed digits: |value - printed| is within
// half a unit of the last printed digit (plus one unit of the 12th digit for
// the binary representation of exact halves).
::testing::AssertionResult Matches(const char *what, double value, Printed p) {
    double printed = std::atof(p.text);
    double unit = std::pow(10.0, -decimals(p.text));
    double tolerance = p.tolerance > 0.0 ? p.tolerance : 0.5 * unit;
    if (std::fabs(value - printed) <= tolerance + 1e-12) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << what << ": computed " << value << ", table " << p.text;
}

// One column of EN 1992-1-1 Table 3.1 per strength class, as printed
// (strains in per mille as magnitudes, Ecm in GPa).
struct Table31_Row {
    int class_index;
    Printed fck, fcm, fctm, fctk005, fctk095, ecm, eps_c1, eps_cu1, eps_c2, eps_cu2, n, eps_c3, eps_cu3;
};

// EN 1992-1-1:2004 Table 3.1; the row C100/115 from DIN EN 1992-1-1/NA:2013-04
// Table 3.1, which extends the table by that class.
const Table31_Row TABLE_3_1[] = {
    {5, {"12"}, {"20"}, {"1.6"}, {"1.1"}, {"2.0"}, {"27"}, {"1.8"}, {"3.5"}, {"2.0"}, {"3.5"}, {"2.0"}, {"1.75"}, {"3.5"}},
    {6, {"16"}, {"24"}, {"1.9"}, {"1.3"}, {"2.5"}, {"29"}, {"1.9"}, {"3.5"}, {"2.0"}, {"3.5"}, {"2.0"}, {"1.75"}, {"3.5"}},
    {7, {"20"}, {"28"}, {"2.2"}, {"1.5"}, {"2.9"}, {"30"}, {"2.0"}, {"3.5"}, {"2.0"}, {"3.5"}, {"2.0"}, {"1.75"}, {"3.5"}},
    {8, {"25"}, {"33"}, {"2.6"}, {"1.8"}, {"3.3"}, {"31"}, {"2.1"}, {"3.5"}, {"2.0"}, {"3.5"}, {"2.0"}, {"1.75"}, {"3.5"}},
    {9, {"30"}, {"38"}, {"2.9"}, {"2.0"}, {"3.8"}, {"33"}, {"2.2"}, {"3.5"}, {"2.0"}, {"3.5"}, {"2.0"}, {"1.75"}, {"3.5"}},
    {10, {"35"}, {"43"}, {"3.2"}, {"2.2"}, {"4.2"}, {"34"}, {"2.25"}, {"3.5"}, {"2.0"}, {"3.5"}, {"2.0"}, {"1.75"}, {"3.5"}},
    {11, {"40"}, {"48"}, {"3.5"}, {"2.5"}, {"4.6"}, {"35"}, {"2.3"}, {"3.5"}, {"2.0"}, {"3.5"}, {"2.0"}, {"1.75"}, {"3.5"}},
    {12, {"45"}, {"53"}, {"3.8"}, {"2.7"}, {"4.9"}, {"36"}, {"2.4"}, {"3.5"}, {"2.0"}, {"3.5"}, {"2.0"}, {"1.75"}, {"3.5"}},
    {13, {"50"}, {"58"}, {"4.1"}, {"2.9"}, {"5.3"}, {"37"}, {"2.45", STEP_005}, {"3.5"}, {"2.0"}, {"3.5"}, {"2.0"}, {"1.75"}, {"3.5"}},
    {14, {"55"}, {"63"}, {"4.2"}, {"3.0"}, {"5.5"}, {"38"}, {"2.5"}, {"3.2"}, {"2.2"}, {"3.1"}, {"1.75"}, {"1.8"}, {"3.1"}},
    {15, {"60"}, {"68"}, {"4.4"}, {"3.1", FROM_ROUNDED_FCTM}, {"5.7"}, {"39"}, {"2.6"}, {"3.0"}, {"2.3"}, {"2.9"}, {"1.6"}, {"1.9"}, {"2.9"}},
    {16, {"70"}, {"78"}, {"4.6"}, {"3.2"}, {"6.0"}, {"41"}, {"2.7"}, {"2.8"}, {"2.4"}, {"2.7"}, {"1.45", STEP_005}, {"2.0"}, {"2.7"}},
    {17, {"80"}, {"88"}, {"4.8"}, {"3.4"}, {"6.3"}, {"42"}, {"2.8"}, {"2.8"}, {"2.5"}, {"2.6"}, {"1.4"}, {"2.2"}, {"2.6"}},
    {18, {"90"}, {"98"}, {"5.0"}, {"3.5"}, {"6.6"}, {"44"}, {"2.8"}, {"2.8"}, {"2.6"}, {"2.6"}, {"1.4"}, {"2.3"}, {"2.6"}},
    {19, {"100"}, {"108"}, {"5.2"}, {"3.7"}, {"6.8"}, {"45"}, {"2.8"}, {"2.8"}, {"2.6"}, {"2.6"}, {"1.4"}, {"2.4"}, {"2.6"}},
};

}  // namespace

// EN 1992-2 (the model's design-code index 21) takes the concrete of
// EN 1992-1-1, Table 3.1 (EN 1992-2, 3.1.2), not the strains of
// DIN 1045-1, Table 9.
TEST(ConcreteClasses, Table31ValuesMatchPublishedDigits) {
  for (const int law : {EC2, BRIDGES}) {
    for (const Table31_Row &row : TABLE_3_1) {
        SCOPED_TRACE(testing::Message() << "law " << law << Stbmat_Concrete_Name(row.class_index));
        const int k = row.class_index;
        double fck = Stbmat_Class_Fck(1, k);
        EXPECT_TRUE(Matches("fck", fck, row.fck));
        EXPECT_TRUE(Matches("fcm", Stbmat_Fcm(law, fck, NORMAL), row.fcm));
        double fctm = Stbmat_Fctm(law, k, fck, NORMAL, 0.0);
        EXPECT_TRUE(Matches("fctm", fctm, row.fctm));
        // The design laws keep fctk,0.05 = 0.7 fctm; Table 3.1 gives
        // fctk,0.95 = 1.3 fctm.
        EXPECT_TRUE(Matches("fctk,0.05", 0.7 * fctm, row.fctk005));
        EXPECT_TRUE(Matches("fctk,0.95", 1.3 * fctm, row.fctk095));
        EXPECT_TRUE(Matches("Ecm", Stbmat_Ecm(law, k, fck, NORMAL, nullptr) / 1000.0, row.ecm));
        double eps_cu1 = 0, eps_cu2 = 0, eps_cu3 = 0;
        double eps_c1 = Stbmat_Nonlinear_Strains(law, k, fck, NORMAL, &eps_cu1);
        double eps_c2 = Stbmat_Parabola_Strains(law, k, fck, NORMAL, &eps_cu2);
        double eps_c3 = Stbmat_Bilinear_Strains(law, k, fck, NORMAL, &eps_cu3);
        EXPECT_TRUE(Matches("eps_c1", -eps_c1, row.eps_c1));
        EXPECT_TRUE(Matches("eps_cu1", -eps_cu1, row.eps_cu1));
        EXPECT_TRUE(Matches("eps_c2", -eps_c2, row.eps_c2));
        EXPECT_TRUE(Matches("eps_cu2", -eps_cu2, row.eps_cu2));
        EXPECT_TRUE(Matches("n", Stbmat_Parabola_Exponent(law, k, fck), row.n));
        EXPECT_TRUE(Matches("eps_c3", -eps_c3, row.eps_c3));
        EXPECT_TRUE(Matches("eps_cu3", -eps_cu3, row.eps_cu3));
        // Compressive strains are negative.
        EXPECT_LT(eps_c1, 0.0);
        EXPECT_LT(eps_cu3, 0.0);
    }
  }
}

// DIN 1045-1:2001-07 Table 9, as printed: strains in per mille, Ecm in N/mm2
// (the secant modulus, printed to 100 N/mm2).
struct Din_Row {
    int class_index;
    double fck, ecm, eps_c1, eps_cu1, n, eps_c2, eps_cu2, eps_c3, fctm;
};
const Din_Row DIN_1045_1_TABLE_9[] = {
    {5, 12, 21800, -1.8, -3.5, 2.0, -2.0, -3.5, -1.35, 1.6},
    {9, 30, 28300, -2.3, -3.5, 2.0, -2.0, -3.5, -1.35, 2.9},
    {12, 45, 32800, -2.55, -3.5, 2.0, -2.0, -3.5, -1.35, 3.8},
    {14, 55, 35700, -2.65, -3.4, 2.0, -2.03, -3.1, -1.35, 4.2},
    {15, 60, 37000, -2.7, -3.3, 1.9, -2.06, -2.7, -1.4, 4.4},
    {17, 80, 42300, -2.9, -3.1, 1.7, -2.14, -2.4, -1.6, 4.8},
    {19, 100, 45200, -3.0, -3.0, 1.55, -2.2, -2.2, -1.7, 5.2},
};

TEST(ConcreteClasses, Din1045_1ClassesFollowTable9) {
    for (const Din_Row &row : DIN_1045_1_TABLE_9) {
        SCOPED_TRACE(Stbmat_Concrete_Name(row.class_index));
        const int k = row.class_index;
        EXPECT_DOUBLE_EQ(Stbmat_Class_Fck(1, k), row.fck);
        // Ecm = alpha_i * 9500 * fcm^(1/3), DIN 1045-1 (9.1.3), rounded to 100.
        EXPECT_NEAR(Stbmat_Ecm(DIN1045_1, k, row.fck, NORMAL, nullptr), row.ecm, 50.0);
        double cu1, cu2, cu3;
        EXPECT_DOUBLE_EQ(Stbmat_Nonlinear_Strains(DIN1045_1, k, row.fck, NORMAL, &cu1), row.eps_c1);
        EXPECT_DOUBLE_EQ(cu1, row.eps_cu1);
        EXPECT_DOUBLE_EQ(Stbmat_Parabola_Strains(DIN1045_1, k, row.fck, NORMAL, &cu2), row.eps_c2);
        EXPECT_DOUBLE_EQ(cu2, row.eps_cu2);
        EXPECT_DOUBLE_EQ(Stbmat_Bilinear_Strains(DIN1045_1, k, row.fck, NORMAL, &cu3), row.eps_c3);
        EXPECT_DOUBLE_EQ(cu3, row.eps_cu2);  // eps_c3u = eps_c2u
        EXPECT_DOUBLE_EQ(Stbmat_Parabola_Exponent(DIN1045_1, k, row.fck), row.n);
        EXPECT_NEAR(Stbmat_Fctm(DIN1045_1, k, row.fck, NORMAL, 0.0), row.fctm, 0.05);
    }
}

TEST(ConcreteClasses, AustrianClassesUseTheirTable) {
    // OENORM B 4700 classes 20..29: fck, E, fctm and the shear value as tabulated.
    struct Row { int k; double fck, e, fctm, shear; };
    const Row rows[] = {{20, 11.3, 26000, 1.6, 0.18}, {24, 27.8, 32000, 2.9, 0.27}, {29, 45.0, 37000, 4.1, 0.33}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.k);
        EXPECT_DOUBLE_EQ(Stbmat_Class_Fck(1, r.k), r.fck);
        EXPECT_DOUBLE_EQ(Stbmat_Ecm(OENORM, r.k, r.fck, NORMAL, nullptr), r.e);
        EXPECT_DOUBLE_EQ(Stbmat_Fctm(OENORM, r.k, r.fck, NORMAL, 0.0), r.fctm);
        EXPECT_DOUBLE_EQ(Stbmat_Shear_Class_Value(r.k, r.fck), r.shear);
        double cu2;
        EXPECT_DOUBLE_EQ(Stbmat_Parabola_Strains(OENORM, r.k, r.fck, NORMAL, &cu2), -2.0);
        EXPECT_DOUBLE_EQ(cu2, -3.5);
    }
    // Other classes: 0.09 fck^(1/3).
    EXPECT_DOUBLE_EQ(Stbmat_Shear_Class_Value(9, 27.0), 0.27);
}

TEST(ConcreteClasses, OldClassesOfDin1045_88) {
    // DIN 1045 (7.88): nominal strength beta_WN, modulus of Table 11,
    // fctm = 0.25 beta_WN^(2/3) (DIN 4227 / DIN 1045 crack control).
    const double beta_wn[5] = {15, 25, 35, 45, 55};
    const double fck_new[5] = {12, 20, 28, 33, 36};
    const double modulus[5] = {26000, 30000, 34000, 37000, 39000};
    for (int k = 0; k < 5; ++k) {
        EXPECT_DOUBLE_EQ(Stbmat_Class_Fck(0, k), beta_wn[k]);
        EXPECT_DOUBLE_EQ(Stbmat_Class_Fck(1, k), fck_new[k]);
        EXPECT_DOUBLE_EQ(Stbmat_Ecm(DIN1045_88, k, beta_wn[k], NORMAL, nullptr), modulus[k]);
        EXPECT_DOUBLE_EQ(Stbmat_Ecm(OENORM, k, fck_new[k], NORMAL, nullptr), modulus[k]);
        EXPECT_NEAR(Stbmat_Fctm(DIN1045_88, k, beta_wn[k], NORMAL, 0.0), 0.25 * std::pow(beta_wn[k], 2.0 / 3.0), 1e-12);
        EXPECT_EQ(Stbmat_Old_Class_Index(beta_wn[k]), k);
    }
    EXPECT_DOUBLE_EQ(Stbmat_Fcm(DIN1045_88, 25, NORMAL), 30.0);
    EXPECT_DOUBLE_EQ(Stbmat_Fctm(DIN1045_88, 7, 20, NORMAL, 1.23), 1.23);  // given value
    EXPECT_EQ(Stbmat_Old_Class_Index(20.0), 1);
    EXPECT_EQ(Stbmat_Old_Class_Index(99.0), 4);
    EXPECT_DOUBLE_EQ(Stbmat_Min_Fct_Eff(DIN1045_88, 0), 0.25 * std::pow(35.0, 2.0 / 3.0));
}

TEST(ConcreteClasses, EurocodeHighStrengthAndLightweight) {
    double cu2;
    // fck 60: eps_c2 = 2.0 + 0.085*10^0.53, eps_cu2 = 2.6 + 35*0.3^4, n = 1.4 + 23.4*0.3^4.
    EXPECT_NEAR(Stbmat_Parabola_Strains(EC2, 30, 60, NORMAL, &cu2), -(2.0 + 0.085 * std::pow(10.0, 0.53)), 1e-12);
    EXPECT_NEAR(cu2, -2.8835, 1e-12);
    EXPECT_NEAR(Stbmat_Parabola_Exponent(EC2, 30, 60), 1.58954, 1e-12);
    // fck 90: 40^0.53 = 7.07 > 7.0588, eps_c2 capped at 2.6 = eps_cu2.
    EXPECT_DOUBLE_EQ(Stbmat_Parabola_Strains(-1, 18, 90, NORMAL, &cu2), -2.6);
    EXPECT_DOUBLE_EQ(cu2, -2.6);
    // fctm switches formula above C50/60.
    EXPECT_NEAR(Stbmat_Fctm(EC2, 13, 50, NORMAL, 0), 0.30 * std::pow(50.0, 2.0 / 3.0), 1e-12);
    EXPECT_NEAR(Stbmat_Fctm(EC2, 14, 55, NORMAL, 0), 2.12 * std::log(7.3), 1e-12);

    // LC20/22, density 1800 (EN 1992-1-1, 11.3): flcm = 28, eta1 = 0.4 + 0.6*1800/2200.
    const double eta1 = 0.4 + 0.6 * 1800.0 / 2200.0;
    EXPECT_DOUBLE_EQ(Stbmat_Fcm(EC2, 20, 1800), 28.0);
    EXPECT_DOUBLE_EQ(Stbmat_Fcm(EC2, 12, 1800), 17.0);
    EXPECT_DOUBLE_EQ(Stbmat_Fcm(EC2, 16, 1800), 22.0);
    EXPECT_NEAR(Stbmat_Fctm(EC2, 7, 20, 1800, 0), 0.30 * std::pow(20.0, 2.0 / 3.0) * eta1, 1e-12);
    // Elcm = Ecm (rho/2200)^2, eps_lc1 = eps_lcu1 = -flcm/Elcm.
    double elcm = 22000.0 * std::pow(2.8, 0.3) * (1800.0 / 2200.0) * (1800.0 / 2200.0);
    EXPECT_NEAR(Stbmat_Ecm(EC2, 7, 20, 1800, nullptr), elcm, 1e-9);
    double cu1;
    EXPECT_NEAR(Stbmat_Nonlinear_Strains(EC2, 7, 20, 1800, &cu1), -1000.0 * 28.0 / elcm, 1e-12);
    EXPECT_DOUBLE_EQ(cu1, Stbmat_Nonlinear_Strains(EC2, 7, 20, 1800, nullptr));
    EXPECT_NEAR(Stbmat_Parabola_Strains(EC2, 7, 20, 1800, &cu2), -2.0, 1e-12);
    EXPECT_NEAR(cu2, -3.5 * eta1, 1e-12);
    EXPECT_STREQ(Stbmat_Lightweight_Name(7), " LC20/22");
    EXPECT_STREQ(Stbmat_Lightweight_Name(18), "");
}

TEST(ConcreteClasses, SarginPlasticityNumber) {
    // EN 1992-1-1 (3.14): k = 1.05 Ecm |eps_c1| / fcm; C30/37: 1.05*32837*2.162/38.
    double ecm = 22000.0 * std::pow(3.8, 0.3);
    double eps_c1 = -0.7 * std::pow(38.0, 0.31);
    EXPECT_NEAR(Stbmat_Sargin_K(EC2, 38.0, ecm, eps_c1), 1.05 * ecm * -eps_c1 / 38000.0, 1e-12);
    EXPECT_DOUBLE_EQ(Stbmat_Sargin_K(EC2, 38.0, 1000.0, -0.1), 1.05);  // floor
    EXPECT_NEAR(Stbmat_Sargin_K(BRIDGES, 38.0, ecm, eps_c1), 1.05 * ecm * -eps_c1 / 38000.0, 1e-12);
    // DIN 1045-1: Ec0m = Ecm / alpha_i, floor 1/alpha_i.
    EXPECT_NEAR(Stbmat_Sargin_K(DIN1045_1, 38.0, 28300.0, -2.3), 28300.0 / (0.8 + 38.0 / 440.0) * 2.3 / 38000.0,
                1e-12);
    EXPECT_TRUE(std::isfinite(Stbmat_Sargin_K(EC2, 0.0, 30000.0, -2.0)));
}

TEST(ConcreteClasses, FreeClassLookupAndIndexesOutsideTable) {
    // fck 27.9 under DIN 1045-1: first hit fck < entry + 0.1 is 30 (C30/37).
    EXPECT_EQ(Stbmat_Search_Index(27.9), 4);
    double cu1;
    EXPECT_DOUBLE_EQ(Stbmat_Nonlinear_Strains(DIN1045_1, 30, 27.9, NORMAL, &cu1), -2.3);
    EXPECT_EQ(Stbmat_Search_Index(15.0), 16);  // the exact hit (Ö-B20) wins over the range hit of 16
    EXPECT_EQ(Stbmat_Search_Index(500.0), 24);
    // Defaults when the lookup fails.
    EXPECT_DOUBLE_EQ(Stbmat_Parabola_Exponent(DIN1045_1, 30, 500.0), 2.0);
    double cu3;
    EXPECT_DOUBLE_EQ(Stbmat_Bilinear_Strains(DIN1045_1, 30, 500.0, NORMAL, &cu3), -2.0);
    EXPECT_DOUBLE_EQ(cu3, -3.5);
    // Negative and large indexes never read outside the tables.
    for (int k : {-5, -1, 31, 1000}) {
        SCOPED_TRACE(k);
        EXPECT_STREQ(Stbmat_Concrete_Name(k), "");
        EXPECT_DOUBLE_EQ(Stbmat_Class_Fck(1, k), 0.0);
        EXPECT_DOUBLE_EQ(Stbmat_Class_Fck(0, k), 0.0);
        EXPECT_DOUBLE_EQ(Stbmat_Ecm(DIN1045_88, k, 20, NORMAL, nullptr), 0.0);
        EXPECT_DOUBLE_EQ(Stbmat_Parabola_Exponent(OENORM, k, 30.0), 2.0);
    }
    EXPECT_STREQ(Stbmat_Concrete_Name(30), "frei");
    EXPECT_STREQ(Stbmat_Concrete_Name(9), " C30/37");
    EXPECT_STREQ(Stbmat_Concrete_Name(24), " Ö-C30/37");
    EXPECT_EQ(static_cast<unsigned char>(Stbmat_Concrete_Name(24)[1]), 0x99u);  // CP850 "Ö"
    // The shared buffer follows every change of the index asked, also back
    // to one asked before and to an index without a name.
    EXPECT_STREQ(Stbmat_Concrete_Name(9), " C30/37");
    EXPECT_STREQ(Stbmat_Concrete_Name(-1), "");
    EXPECT_STREQ(Stbmat_Concrete_Name(9), " C30/37");
}

TEST(ConcreteClasses, SmallLibraryHelpers) {
    EXPECT_STREQ(Stbmat_Format_Exponent(-1.0), "  --- ");
    EXPECT_STREQ(Stbmat_Format_Exponent(1.5895), "  1.59");
    EXPECT_STREQ(Stbmat_Format_Exponent(100.0), " Block");
    EXPECT_DOUBLE_EQ(Stbmat_Unit_Weight(0, 0, 2200), 25.0);
    EXPECT_DOUBLE_EQ(Stbmat_Unit_Weight(1, 1, 1800), 18.0);
    EXPECT_NEAR(Stbmat_Ecm_Ratio(1, 38.0), 0.8 + 38.0 / 440.0, 1e-15);
    EXPECT_DOUBLE_EQ(Stbmat_Ecm_Ratio(1, 100.0), 1.0);
    EXPECT_NEAR(Stbmat_Fctk005(EC2, 9, 30, NORMAL, 0), 1.575 * 0.30 * std::pow(30.0, 2.0 / 3.0), 1e-12);
    double ec0;
    double ecm = Stbmat_Ecm(EC2, 9, 30, NORMAL, &ec0);
    EXPECT_NEAR(ec0, 1.05 * ecm, 1e-9);
    EXPECT_NEAR(Stbmat_Ec0(EC2, 9, 30, NORMAL), 23100.0 * std::pow(3.8, 0.3), 1e-9);
}

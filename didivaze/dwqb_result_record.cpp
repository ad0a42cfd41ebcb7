// dwqb_result_record.cpp - the result record from the whole-model item, the
// summary and the shear centre.
#include "didivaze/dwqb_result_record.h"

#include <cmath>

#include "didivaze/dwqb_items.h"
#include "didivaze/dwqb_results.h"

namespace {

// min(a, b): b when a > b, else a.
double _Min(double a, double b)
{
    return a > b ? b : a;
}

double _Quotient_Or(double a, double divisor, double otherwise)
{
    return divisor != 0.0 ? a / divisor : otherwise;
}

} // namespace

int Dwqb_Fill_Result_Record(Dwqb_Result *out, const Dwqb_Result_Item *whole, const Dwqb_Section_Summary *summary,
                            const Dwqb_Shear_Centre *centre)
{
    Dwqb_Result &R = *out;
    const double *S = summary->v;
    const double *M = centre->v;
    const double *E = whole->v;
    double A = S[0];
    double r = std::fabs(A) > 0.001 ? 1.0 / A : 0.0;
    double alpha = S[11];
    double ca = std::cos(alpha), sa = std::sin(alpha);

    R.part_count = whole->count;
    R.cell_count = whole->cell_count;
    for (int k = 0; k < 4; ++k) {
        R.slot(1 + k) = E[DWQB_IV_Y_MIN + k];
        R.slot(5 + k) = S[16 + k];
        R.slot(9 + k) = S[30 + k];
    }
    R.slot(13) = R.slot(2) - R.slot(1);
    R.slot(14) = R.slot(4) - R.slot(3);
    R.slot(15) = R.slot(10) - R.slot(9);
    R.slot(16) = R.slot(12) - R.slot(11);
    R.slot(17) = E[DWQB_IV_T_MIN];
    R.slot(18) = E[DWQB_IV_T_MAX];
    R.slot(19) = E[DWQB_IV_PERIMETER_OUTER];
    R.slot(20) = E[DWQB_IV_PERIMETER_CELL];
    R.slot(21) = R.slot(19) + R.slot(20);
    R.slot(22) = A;
    R.slot(23) = S[1];
    R.slot(24) = S[2];
    R.slot(25) = alpha;
    for (int k = 0; k < 3; ++k) {
        R.slot(26 + k) = S[5 + k];
        R.slot(29 + k) = S[8 + k];
        R.slot(32 + k) = std::sqrt(std::fabs(S[8 + k] * r));
    }
    R.slot(35) = std::fabs(S[23]);
    R.slot(36) = std::fabs(S[22]);
    R.slot(37) = std::fabs(S[25]);
    R.slot(38) = std::fabs(S[24]);
    R.slot(39) = _Min(R.slot(36), R.slot(35));
    R.slot(40) = _Min(R.slot(38), R.slot(37));
    double I1 = S[12], I2 = S[13];
    R.slot(41) = I1;
    R.slot(42) = I2;
    double Ip = I1 + I2;
    R.slot(43) = Ip;
    // Shear centre first: slots 44, 83 and 84 use its principal coordinates.
    R.slot(54) = M[0];
    R.slot(55) = M[1];
    double dy = M[0] - S[1], dz = M[1] - S[2];
    R.slot(56) = dy;
    R.slot(57) = dz;
    R.slot(58) = dy * ca + dz * sa;
    R.slot(59) = dz * ca - dy * sa;
    double IpM = A * (R.slot(58) * R.slot(58) + R.slot(59) * R.slot(59)) + Ip;
    R.slot(44) = IpM;
    R.slot(45) = std::sqrt(std::fabs(I1 * r));
    R.slot(46) = std::sqrt(std::fabs(I2 * r));
    R.slot(47) = std::sqrt(std::fabs(Ip * r));
    R.slot(48) = std::fabs(S[35]);
    R.slot(49) = std::fabs(S[34]);
    R.slot(50) = std::fabs(S[37]);
    R.slot(51) = std::fabs(S[36]);
    R.slot(52) = _Min(R.slot(49), R.slot(48));
    R.slot(53) = _Min(R.slot(51), R.slot(50));
    R.slot(60) = M[5];
    double Iw = M[4];
    R.slot(61) = Iw;
    R.slot(62) = IpM != 0.0 ? std::sqrt(std::fabs(Iw / IpM)) : 0.0;
    R.slot(63) = M[6];
    R.slot(64) = M[7];
    R.slot(65) = M[2];
    R.slot(66) = M[3];
    R.slot(67) = std::fabs(_Quotient_Or(Iw, M[2], 0.0));
    R.slot(68) = std::fabs(_Quotient_Or(Iw, M[3], 0.0));
    R.slot(69) = _Min(R.slot(67), R.slot(68));
    R.slot(71) = E[DWQB_IV_IT_OPEN];
    R.slot(72) = E[DWQB_IV_IT_CELLS];
    R.slot(70) = R.slot(71) + R.slot(72);
    // Shear coefficients of the whole item: 41 first, 43 second, 42 mixed.
    double k1 = E[41], k2 = E[43], k12 = E[42];
    R.slot(73) = k1;
    R.slot(74) = k2;
    R.slot(75) = k12;
    R.slot(76) = _Quotient_Or(A, k1, A);
    R.slot(77) = _Quotient_Or(A, k2, A);
    R.slot(78) = ca * ca * k1 + sa * sa * k2 + 2.0 * sa * ca * k12;
    R.slot(79) = sa * sa * k1 + ca * ca * k2 - 2.0 * sa * ca * k12;
    R.slot(80) = _Quotient_Or(A, R.slot(78), A);
    R.slot(81) = _Quotient_Or(A, R.slot(79), A);
    R.slot(82) = std::sqrt(std::fabs(IpM * r));
    R.slot(83) = S[14] - 2.0 * R.slot(58);
    R.slot(84) = S[15] - 2.0 * R.slot(59);
    R.slot(85) = M[8];
    return 1;
}

// ec2_beam_minimum.cpp - EN 1992-1-1, 9.2.1.1 (1), Eq. (9.1N) with the
// annex values (contract in ec2_beam_minimum.h).
#include "stbnch/ec2_beam_minimum.h"

#include <algorithm>

double Ec2_Beam_Minimum_Ratio(const Nad_Ec2_Params &annex, double f_ctm, double f_yk)
{
    if (annex.as_min_beam_mode == 1 || !(f_yk > 0.0))
        return 0.0;
    return std::max(annex.as_min_beam * f_ctm / f_yk, annex.as_min_beam_floor);
}

double Ec2_Beam_Minimum(const Nad_Ec2_Params &annex, double f_ctm, double f_yk, double b_t_d)
{
    if (annex.as_min_beam_mode == 1)
        return annex.as_min_beam;
    return Ec2_Beam_Minimum_Ratio(annex, f_ctm, f_yk) * b_t_d;
}

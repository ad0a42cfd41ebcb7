// ec2_beam_minimum.h - the minimum longitudinal tension reinforcement of
// beams after EN 1992-1-1, 9.2.1.1 (1), with the values of a national
// annex; shared by the design of standard sections and of general sections.
#pragma once

#include "nad/nad_ec2.h"

// A_s,min [cm2] = max(k f_ctm / f_yk, rho_min) b_t d, EN 1992-1-1, 9.2.1.1
// (1), Eq. (9.1N), with the annex's factor k (0.26 recommended) and least
// ratio rho_min (0.0013); f_ctm and f_yk [N/mm2], b_t d [cm2] the mean
// width of the tension zone times the effective depth. An annex that gives
// the minimum as an area (as_min_beam_mode 1) gives that area. 0 without
// a positive f_yk.
double Ec2_Beam_Minimum(const Nad_Ec2_Params &annex, double f_ctm, double f_yk, double b_t_d);

// The ratio of that rule, max(k f_ctm / f_yk, rho_min) [-]; 0 where the
// annex gives the minimum as an area or without a positive f_yk.
double Ec2_Beam_Minimum_Ratio(const Nad_Ec2_Params &annex, double f_ctm, double f_yk);

// brand_fire_check.h - the fire check of one cross-section: the temperature
// field after the fire duration (from the temperature-profile store or the
// temperature-field solver) and the quantities of the simplified methods of
// EN 1992-1-2, Annex B derived from it.
//
// The check places the section in the solver's heat frame
// (stbnch/brand_heat_frame.h), takes an equal stored profile or computes
// one (and stores it), puts the reference point M on a grid row and runs
// the method of the record:
//   method 0, 2, 3  zone method (B.2): n zones of width w / n from the face
//                   to M along the zone row, their mean temperatures and
//                   factors k_c(theta_i), k_c,m = (1 - 0.2 / n) / n sum
//                   k_c(theta_i) (B.11) with theta_m the temperature of the
//                   table curve at k_c,m, and the edge zone a_z = w (1 -
//                   k_c,m / k_c(theta_M)) for beams and slabs (B.12), w (1 -
//                   (k_c,m / k_c(theta_M))^1.3) for columns and walls
//                   (B.13); a T- or I-section part by part
//                   (stbnch/brand_fire_parts.cpp): the web as a wall heated
//                   on both sides, each flange through its own thickness,
//                   each with its own a_z in the record's parts, the record's
//                   own results those of the web;
//   method 1        isotherm method (B.1): a_z the depth of the isotherm of
//                   the critical temperature on M's row, then its column, times
//                   hsc_section_factor for the high-strength classes
//                   (EN 1992-1-2, 6.4.2.1 (3)); a T- or I-section part by
//                   part on the lines of the zone method, each part with
//                   the depth of the isotherm on its own line.
// Then the cells of the ineffective edge zone get state 2 and the
// reference temperature of the concrete law at temperature is chosen.
#pragma once

#include "stbnch/brand_fire_record.h"

// Input: the record filled by the caller, its grid state -1 (any stored
// profile key matches) or the key a stored profile must carry, no cells.
// Output: the grid (cells owned by the record), point M, the results of the
// method and the edge-zone marks. A zone count below 3 becomes 3 in the
// record; a T-section as wide as its web becomes a rectangle (kind 0).
// Result 1 done; 0 no result (no usable exposed face, no temperature field,
// no zone warmer than 19.999 degrees C, no storage for the zones, a method
// outside 0..3); -1 the user cancelled the temperature computation.
int Brand_Fire_Check(Fire_Record *record);

// The reference temperature of a concrete law at temperature by the
// record's method and reference choice, for the point M at theta_M with
// k_c(theta_M) = k_M and the zones' k_c,m = k_mean at theta_mean (the whole
// section's, or one part's of a T- or I-section): method 2 at least 75
// degrees C (100 with another table set), method 3 at least 100, method 0
// with a negative reference choice theta_mean, reference choice 0 the
// equivalent temperature of the mean thermal strain of all cells, otherwise
// theta_M. Its reduction factor into *k_out (may be null).
double Brand_Reference_Temperature(const Fire_Record *record, double theta_M, double k_M, double theta_mean,
                                   double k_mean, double *k_out);

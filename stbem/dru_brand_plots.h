// dru_brand_plots.h - diagrams of the fire design as "#SHOWXYPLOT" blocks of
// an output list: the stress-strain line of a general-section law or of a
// strip-model law, and the temperatures along one row of a temperature
// profile.
//
// Every block is a title, an axis header with the number n of intervals
// and the range of the horizontal axis, one line per interval with its two
// abscissae, a label part and one line per interval with its two ordinates.
// A plot has at most BRAND_PLOT_MAX_INTERVALS intervals. None of the
// writers writes anything without a stream.
#pragma once

#include <cstdio>

#include "didivaze/xziruri_model.h"
#include "engine/strip_section.h"
#include "stbnch/heat_grid.h"

#define BRAND_PLOT_MAX_INTERVALS 10000

// Stress-strain line of a law of the general section engine between the
// strains from and to (per mille), within the law's limits -(|eps_u| +
// eps_V) .. |eps_u| - eps_V; the stress at a plotted strain x is the law's
// stress at eps_V + x, written in MN/m2. Step 0.5 for a range above 50,
// 0.001 below 0.1, else a hundredth of it; to <= from gives n = -1. scale
// is not used.
void Dru_Brand_Write_Stress_Strain_Plot(FILE *stream, double width, double height, double scale,
                                        const Ziruri_Law *law, const char *name, double from, double to);

// Stress-strain line of a strip-model law: the concrete law when given,
// else the steel law (no concrete deducted), else a line of zero stresses
// within -0.02 .. 0.02; strains from and to as fractions, written in per
// mille; stresses in MN/m2. The concrete law's limits are eps_cu - eps_0 ..
// eps_ct_limit - eps_0, the steel law's -|eps_u| .. |eps_u|. Step 0.005 for a
// range above 0.5, else a hundredth of it; to < from gives n = -1, a range
// that is empty within the limits n = 0. scale is not used.
void Brand_Write_Stress_Strain_Plot(FILE *stream, double width, double height, double scale,
                                    const Strip_Concrete_Law *concrete_law, const Strip_Steel_Law *steel_law,
                                    const char *name, double from, double to);

// Temperatures along the grid row at height z_row (cells within 0.001 cm;
// the cells of a row lie one after another in the array) over the width of
// the whole profile; cells outside the section plot 0. Nothing without
// cells or without a cell on the row. The two doubles are not used.
void Dru_Brand_Write_Temperature_Plot(FILE *stream, double width, double unused_1, double unused_2,
                                      int count, const Temperature_Cell *cells, double z_row);

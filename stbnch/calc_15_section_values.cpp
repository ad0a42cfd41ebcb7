// calc_15_section_values.cpp - gross second moment and centroid of the
// standard sections as the section calculation keeps them, and the
// cracking moments of the robustness rows.
#include "stbnch/calc_15_section_internal.h"
#include "stbnch/section_values_std.h"

// Stores I x 0.0001 (I in cm4) and the centroid depth z_c below the top
// edge [cm] in the block and sets the section's axis to z_c, except for
// kinds 3 (the circle keeps its centre) and 4 (no values at all). A T or
// I section has values only when each of its rectangles has an area.
void Calc15_Set_Section_Values(Calc15_Run *run)
{
    Calc15_Block *b = run->block;
    const int kind = b->section_kind;
    const double h = b->dim_h;
    double inertia = 0.0, z_c = 0.0;
    switch (kind) {
    case 0:
    case 5:
    case 6:
    case 7:
        inertia = b->dim_b * h * h * h / 12.0;
        z_c = h / 2.0;
        break;
    case 1:
    case 2:
    case 3: {
        // T (flange on top), I section, circle (dim_h the outer and dim_hf
        // the inner radius).
        bool parts = true;
        if (kind == 1)
            parts = b->dim_b * (h - b->dim_hf) > 0.0 && b->dim_bf * b->dim_hf > 0.0;
        else if (kind == 2)
            parts = b->dim_bf2 * b->dim_hf2 > 0.0 && b->dim_b * (h - b->dim_hf - b->dim_hf2) > 0.0 &&
                    b->dim_bf * b->dim_hf > 0.0;
        if (!parts)
            break;
        const double hf = kind == 3 && b->dim_hf < 0.001 ? 0.0 : b->dim_hf;
        double area = 0.0, second_moment_z = 0.0, product = 0.0;
        Section_Values_Std(kind, h, b->dim_b, hf, b->dim_bf, b->dim_hf2, b->dim_bf2, &area, &inertia, &z_c,
                           &second_moment_z, &product);
        break;
    }
    default:
        return; // kind 4: the block keeps the values it holds
    }
    Calc15_Section_Inertia(b) = inertia * 0.0001;
    Calc15_Section_Centroid(b) = z_c;
    if (kind != 3)
        run->section->axis_depth = z_c * 0.01;
}

// N = 0 and the cracking moments M = f_ctm I / (h - z_c) (tension at the
// bottom) and M = -f_ctm I / z_c (tension at the top) [kNm, with f_ctm in
// N/mm2 and I, z_c as stored] into the robustness rows: the robustness
// reinforcement is designed for the cracking moment with f_ctm (DIN
// 1045-1, 13.1.1 (1); German annex to EN 1992-1-1, 9.2.1.1 (1)); under the
// recommended values the sign of the moment names the face of the minimum
// (9.1N). The plate kinds 5 and 7 fill a second pair for their second
// direction.
void Calc15_Robustness_Moments(Calc15_Run *run)
{
    Calc15_Block *b = run->block;
    if (!run->robustness_rows || !b->bending_list.rows || !b->materials.concrete)
        return;
    const double f_ctm = b->materials.concrete[0].fctm;
    const double inertia = Calc15_Section_Inertia(b);
    const double z_c = Calc15_Section_Centroid(b);
    const double below = run->h_e - z_c;
    const double m_bottom = below > 0.0 ? f_ctm * inertia / below * 10.0 : 0.0;
    const double m_top = z_c > 0.0 ? -f_ctm * inertia / z_c * 10.0 : 0.0;
    const int kind = b->section_kind;
    const int rows = (kind == 5 || kind == 7) ? 4 : 2;
    for (int u = 0; u < rows && u < run->positions; ++u) {
        const int i = run->regular_count + u;
        if (i >= b->bending_list.count)
            break;
        b->bending_list.rows[i].n_1 = 0.0;
        b->bending_list.rows[i].m_1 = (u % 2 == 0) ? m_bottom : m_top;
    }
}

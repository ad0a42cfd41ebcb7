// stbmat_print_table.h - the material table of a material set in the
// output list: the concretes with their strengths, strains, exponent or
// plasticity number, density, modulus and tensile strength, the
// reinforcing steels with their characteristic values, and the notes on
// glass-fibre bars and lattice girders. A library operation: nothing in the
// program's own chapters calls it.
#pragma once

#include <cstdio>

struct Material_Set;

// Options of Stbmat_Print_Table.
inline constexpr int STBMAT_TABLE_LEGEND = 0x1; // the legend below the concrete table

// Writes the tables of set (after Stbmat_Design_Laws) as "#SHOWTABLE"
// blocks. Under a partial-factor code the concrete table shows name (the
// lightweight name of a lightweight class 5 .. 17), f_ck, then f_cm, eps_c1,
// eps_cu1 and k for the nonlinear law, otherwise f_cd (the shear value under
// OENORM B 4700), eps_c2, eps_cu2 and n; the density when a lightweight or
// free concrete is in the set; E_cm and f_ctm. The steel table shows f_yk,
// f_tk, eps_uk (the characteristic line of a table steel, the entry's own
// values of a free steel) and E_s. Under DIN 1045 (7.88) the older tables.
// Names are cut at 13 characters. Nothing for a missing stream or set.
void Stbmat_Print_Table(FILE *stream, const Material_Set *set, int options);

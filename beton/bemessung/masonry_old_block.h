// masonry_old_block.h - the masonry block of the older programs' files: one
// masonry record (material/masonry_strength.h) in its stored form, read
// back with its derived values formed again.
//
// The block (numbers separated by white space):
//   version                     0 (a version above 0 is newer than this reader)
//   strength_class mortar       indexes of the record's lists
//   k0 gamma_M0 f_k eta E_M f_bk f_bt f_vk0     MN/m2 where a strength
//   user_values                 not 0: f_k, E_M and f_bk are the user's
// Everything else of the record (material, unit form, kind code, names,
// flexural strengths, gamma_M, f_d) is derived again after reading, by the
// module state of masonry_strength.h in force then.
#pragma once

#include <cstdio>

#include "material/masonry_strength.h"

// Reads one block into record: defaults first (Masonry_Set_Defaults), then
// the stored values, the input check and the strength derivation
// (Masonry_Strength). Result 0 done; 1 for a null file or record, a short
// or garbled read (a missing block, a number that is not finite), a version
// above 0, a factor or strength below 0, a gamma_M0 other than 0 (the
// default) below 1.0, values that fail the input check
// (an index outside its list), a derivation that reports an error, or a
// derived gamma_M or f_d that is not positive and finite. On failure the
// caller's record is as it was.
int Masonry_Read_Block(FILE *file, Masonry_Record *record);

// Writes record as a block of version 0. Reals are written with "%.17g",
// so that each reads back unchanged (and the older programs' "%lf" reads
// them too). Result 0 written; 1 for a null file or record, or when a write
// fails.
int Masonry_Write_Block(FILE *file, const Masonry_Record *record);

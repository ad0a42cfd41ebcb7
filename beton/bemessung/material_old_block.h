// material_old_block.h - the material block of the input files of the
// family's older programs (members 15 and 21): one versioned text block
// with the design-code switches and partial factors, one concrete and two
// reinforcing steels, the values of free ("frei") materials, creep and
// shrinkage inputs, the active design-code edition and the annex block. Its
// reader and writer, the module settings that decide which codes the reader
// accepts, and the conversions between the older and the newer class and
// steel indexes.
//
// The block, V its version (numbers separated by white space):
//   1  -V (1..20); a number >= 0 instead is the oldest form (V 0): it is the
//      concrete code of item 11 and items 2 to 10 are absent
//   2  factor kind, gamma_c, gamma_s                               V >= 1
//   3  concrete law, modular ratio                    V >= 4 (else 1, 10)
//   4  bridge flag V >= 5; 5 Austrian flag V >= 9; 6 EC2 flag V >= 10;
//   7  option 2 (read, then 0) V >= 16; 8 option 1 V >= 17; 9 EC2 bridge
//      flag V >= 18 (absent flags 0); new codes is 1 for V >= 2
//   11 concrete code, steel code
//   12 steel code < 0: first steel ~code and the second steel's index
//      follows; else first steel = code, second -1 (a copy of the first)
//   13 concrete code < 0: class ~code, lightweight flag and density follow;
//      else class = code, normal-weight, 2200
//   14 phi V >= 6; 15 creep switches 1..3, creep values 3, 1, 5, 6, eps_cs
//      V >= 7 (else 0, 0, 1; 0, 50, 28, 1; 0); 16 creep value 2 V >= 8;
//      17 creep value 4 V >= 11
//   18 free concrete: fck, fcd (V <= 9; alpha as entered = gamma_c fcd/fck)
//      or alpha as entered, eps_c2, eps_cu2, n, Ecm, fctm (V >= 3); present
//      for V >= 9, else only for a class of 30 or more
//   19 free first steel: fyd, ftd, eps_uk, Es (fyk = gamma_s fyd, ftk =
//      gamma_s ftd); present for V >= 9, else only for an index of 13 or more
//   20 free second steel, the same; V >= 15; for V 9 to 14, and for V <= 8
//      with a second index of 13 or more, two lines are passed over instead
//      and the second steel is a copy of the first
//   21 new codes 0: the rest of the line is passed over
//   22 fy of the first and (V >= 15) of the second steel V >= 13 (V 13, 14:
//      the rest of the line is passed over instead of the second)
//   23 active design-code edition (ACTIVE_NORM) V >= 14
//   24 the annex block of the input file (nad/nad_input_block.h) V >= 12
// Steel index 105 and 106 stand for 5 (glass-fibre bar) and 6 (lattice
// girder); in blocks up to version 18 index 9 is the free steel 13.
//
// Units: those of the material set (material/stbmat.h): strains in per
// mille, stresses and moduli in N/mm2, densities in kg/m3.
#pragma once

#include <cstdio>

#include "material/stbmat.h"

// The module settings. Initially: bridge code 1, Eurocode 0, Austrian code
// 0, settings 4 and 5 0, extended concrete values 1, option 2 1.
struct Material_Code_Settings {
    int bridge_available;   // DIN-Fachbericht 102 may be read
    int eurocode_available; // EN 1992 (the EC2 flags) may be read
    int austrian_available; // OENORM B 4700 may be read
    int setting_4;          // stored, not read by the block reader
    int setting_5;          // stored, not read by the block reader
    int extended_values;    // 0: creep and shrinkage inputs are cleared after reading
    int option_2;           // stored, not read by the block reader
};

// Set the first five settings / the last two. Each answers all settings as
// they were before, so that a caller can put them back on every way out
// (Restore_Material_Code_Settings).
Material_Code_Settings Set_Material_Code_Availability(int bridge, int eurocode, int austrian, int setting_4,
                                                      int setting_5);
Material_Code_Settings Set_Material_Options(int extended_values, int option_2);

// The settings now; and putting saved settings back.
Material_Code_Settings Material_Code_Settings_Now();
void Restore_Material_Code_Settings(const Material_Code_Settings &saved);

// Version of the block read last (0 for the oldest form).
int Material_Old_Block_Version();

// Class index between the older and the newer numbering. Direction 0, old
// to new: B15 (0) 5 (C12/15), B25 (1) 7 (C20/25), B35 (2) 9 (C30/37), B45
// (3) 10 (C35/45), any other 12 (C45/55). Direction non-zero, new to old:
// up to 6 gives 0, up to 8 gives 1, 9 gives 2, 10 and 11 give 3, 12 and
// above 4.
int Convert_Concrete_Class(int direction, int index);

// Steel index of the older codes' reinforcement: old code non-zero 2
// (BSt 500 S); else ductility 2 gives 4 (BSt 500 SB), any other 3 (BSt 500 SA).
int Convert_Steel_Index(int old_code, int ductility);

// Reads a block into set: one concrete and two steel entries, the annex
// block applied, the laws derived (Stbmat_Design_Laws with the active
// annex). Result 0 done; 1 failed: a short or garbled read, a missing annex
// block (version 12 on), a block newer than version 20 ("!! ACHTUNG !!\n
// Eingabedatei aktueller als Programmversion"), laws that report an error,
// or a set of which the writer could not write back a readable block (a
// real that is not finite, such as the mean tensile strength of a free
// concrete of a negative f_ck). The block is read into a set of its own and handed over only when
// everything succeeded: on failure the caller's set is as it was, and so is
// the active design-code edition. A flag for a code that the settings do
// not allow is not refused: a warning is shown and the flags are cleared
// (design after DIN 1045-1). Messages go through PrintMessage, also in
// refresh mode, where the platform logs them without waiting.
int Material_Read_Old_Block(FILE *file, Material_Set *set);

// Writes set as a block of version 20 (new codes set) or 1 (new codes 0),
// followed by the annex block for version 20. A set with one steel entry is
// written as if its second were a copy of the first; the set is not
// changed. The free values are written so that Material_Read_Old_Block
// gives them back; a version-1 block carries a free concrete and a free
// first steel too (the form older readers take for version 1). Result 0
// written; 1 for a null file or set, a set without concrete or steel, or a
// failed write.
int Material_Write_Old_Block(FILE *file, const Material_Set *set);

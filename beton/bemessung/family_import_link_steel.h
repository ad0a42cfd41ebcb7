// family_import_link_steel.h - the link steel of an older family record in
// the section model. Not for use outside the import.
#pragma once

struct Material_Set;
struct Family_Import_Copy;

// The model's link steel (shear_steel) for the older record's link steel
// `code` (as its reader left it: 0 to 12 a steel of the material data, 13
// "Biegebemessung", the steel of the bending reinforcement) and its material
// set `set`:
//  - 13, and an Austrian steel that is the record's bending steel (its first
//    steel entry, which "wie Biegebewehrung" takes with the record's values,
//    as the older program's links "as the bending steel" did): "wie
//    Biegebewehrung" (FREE_STEEL_INDEX);
//  - another Austrian steel (11 Ö-BSt 550, 12 Ö-BSt 600 of ÖNORM B 4700),
//    which the model's steel list does not hold and whose links it can only
//    take as a steel of the list: the first Eurocode steel of the list of
//    the same f_yk (B550A, B600A). Of its link steel the shear design takes
//    f_ywd = f_yk / gamma_s alone (EN 1992-1-1, (6.8), (6.13), (6.28), (9.5N)
//    and the joint and flange reinforcement), so the links are designed with
//    the record's values;
//  - 0 to 10 as it is (the model's list numbers those steels alike).
// Every Austrian link steel is named in the box. Any other code is refused
// with the field and the record's value. Result: the model's index, or -1
// (refused, with the message).
int Family_Import_Link_Steel(const Material_Set &set, int code, Family_Import_Copy *copy);

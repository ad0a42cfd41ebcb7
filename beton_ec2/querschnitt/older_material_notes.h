// older_material_notes.h - the materials of the older codes that a position
// of EN 1992-1-1 or EN 1992-2 may hold: the concrete classes B15 to B55 and
// the steels BSt 220/340, BSt 420 and BSt 500 of DIN 1045 (7.88). The run
// designs them after the Eurocode (a B class with the f_ck of its EN
// counterpart and the laws of EN 1992-1-1, Table 3.1; a BSt steel with its
// own law: f_tk = f_yk, eps_uk 5 per mille, E_s 210000 N/mm2); the head of
// the output list names each one the run designs with, so that no older
// material is designed without a word.
#pragma once

#include <string>
#include <vector>

struct Section_Model;

// The lines for the head of the output list, one per older material the
// run takes: "Beton B25 nach DIN 1045 (7.88): bemessen nach EN 1992-1-1
// mit f_ck = 20 N/mm²", "Betonstahl unten BSt 500 nach DIN 1045 (7.88):
// bemessen nach EN 1992-1-1 mit f_yk = f_tk = 500 N/mm², eps_uk = 5
// Promille, E_s = 210000 N/mm²"; the link steels of the shear design and of
// the fatigue check by their pages' labels. A steel the section does not
// have, or a link steel of a check that is off, is left out. Result: the
// number of lines (lines may be null).
int Older_Material_List_Lines(const Section_Model *model, std::vector<std::string> *lines);

// standin_coord_table.cpp - the coordinate and bar-group table of the
// general page.
//
// Stand-in: not yet complete; replaced when the coordinate block of polygon
// and biaxial sections is built.
#include "pages/standin_coord_table.h"

int COORD_TABLE = -1;

void Coord_Table_Renumber(int) {}

void Coord_Table_To_Model(int, Section_Model *) {}

void Form_Section_Coordinates(Section_Model *, int, int, int *, int, int, int, int, int) {}

// section_coordinates.h - the coordinate block of the general page: for a
// polygon section the node table with its buttons (text import, exchange
// with K7-VANT, delete all, delete the reinforcement, refresh), hints,
// legend and the equivalent section for shear; for every other section in
// biaxial design the bar-group table with the base shear reinforcement (and
// for the free bar layout of a "Rechteck" the mean axis distances). Draws
// nothing in uniaxial design.
#pragma once

#include <cstdio>

struct Section_Model;

// Adds the block to view area `area` from (x, *y) on and sets *y below it.
// field_dx, unit_dx, symbol_dx: offsets of the number fields, units and
// symbols of the rows (page 1: 210, 275, 180); right: the page's right edge;
// active: the activity of the block's fields. Chooses the table's mode and
// columns, carries out pending button actions and shows the table.
void Form_Section_Coordinates(Section_Model *model, int area, int x, int *y, int field_dx, int unit_dx,
                              int symbol_dx, int right, int active);

// The text of the "Info" sheet of the bar-group table from (x, *y) on in the
// normal font, brown, 18 px apart; flags: rank column, crack-bar diameter
// column, grouped bars. Sets *y 22 px below the last line.
void Bar_Group_Info(int area, int x, int *y, int rank, int crack_diameter, int grouped);

// The message box shown before the text import (which blocks it reads).
void Poly_Text_Import_Info();

// Reads a polygon from an open keyword text file into the model: the outline
// ("#Berandung"; without one the outline stays), up to 5 openings, up to 63
// single-bar and line groups together (single-bar groups numbered 1, 2, ...,
// line groups on after them), the point openings. Every block is read into
// scratch lists and checked (the checks report in message boxes); the
// model's lists are replaced only when every part passed. Groups beyond the
// former count take As0 0, As1 10, rank 1; the others keep their values.
// Result 0 imported; 1 refused ("Fehler beim Einlesen der Daten.\nBitte
// überprüfen Sie das Dateiformat."), the model unchanged.
int Poly_Text_Import_File(FILE *file, Section_Model *model);

// Button flags of the block (set by a click, carried out at the next
// drawing) and the pending refresh of the polygon table.
struct Section_Coordinates_Buttons {
    int text_import;
    int vant_import;
    int delete_all;
    int delete_reinforcement;
    int refresh_polygon;     // "aktualisieren" in mode 0
    int refresh_free;        // "aktualisieren" in mode 1
    int info;
    int refresh_request;     // set after each action of mode 0
};
extern Section_Coordinates_Buttons SECTION_COORDINATES_BUTTONS;

// Forgets the block's state (last mode and columns drawn, button flags, the
// first-call lists) and frees an open table without storing it (tests).
void Section_Coordinates_Reset();

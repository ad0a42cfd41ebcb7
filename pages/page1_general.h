// page1_general.h - register page 1 ("Allgemein"): design code, materials
// with their stress-strain laws and previews, creep and shrinkage, safety
// factors, exposure classes and data exchange in the left column; section
// type, dimensions, reinforcement layout and the section picture in the
// right column.
#pragma once

struct Section_Model;

// The page form (signature of every register-page form): model, view-area
// slot, left x, running y (in: first row; out: below the last row), row
// step (22), short step (18), usable width.
void Form_Page1_General(Section_Model *model, int area, int x, int *y, int line, int row, int width);

// 1 when the sibling program's importer exists: the environment variable
// ZIRU is set and "<ZIRU>\K7-MURA\mura.exe" exists; else 0.
int Mura_Importer_Available();

// standin_page_forms.h - the forms of register pages 3 to 6, 8 and 9.
//
// Stand-in: not yet complete; replaced page by page when the page forms are
// built. Each form adds only its page's title line.
//
// Signature of every form: the model, the view-area slot of the page area,
// the left x of the form, the running y (in: the first row; out: below the
// last row), the row step (22), the short step (18) and the usable width.
#pragma once

struct Section_Model;

void Form_Page3_Cracking(Section_Model *model, int area, int x, int *y, int line, int row, int width);
void Form_Page4_Stresses(Section_Model *model, int area, int x, int *y, int line, int row, int width);
void Form_Page5_Fatigue(Section_Model *model, int area, int x, int *y, int line, int row, int width);
void Form_Page6_Tightness(Section_Model *model, int area, int x, int *y, int line, int row, int width);
void Form_Page8_Fire(Section_Model *model, int area, int x, int *y, int line, int row, int width);
void Form_Page9_Reinforcement(Section_Model *model, int area, int x, int *y, int line, int row, int width);

// 1 when the fire page asks for the temperature profile only (no fire
// check of the section), else 0.
int Fire_Profile_Only(const Section_Model *model);

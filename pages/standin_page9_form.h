// standin_page9_form.h - the form of register page 9 (reinforcement choice).
//
// Stand-in: not yet complete; replaced when page 9 is built. The form adds
// only its page's title line.
//
// Signature of every form: the model, the view-area slot of the page area,
// the left x of the form, the running y (in: the first row; out: below the
// last row), the row step (22), the short step (18) and the usable width.
#pragma once

struct Section_Model;

void Form_Page9_Reinforcement(Section_Model *model, int area, int x, int *y, int line, int row, int width);

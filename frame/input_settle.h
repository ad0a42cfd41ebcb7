// input_settle.h - the read of an input file brings the model to the state
// that an edit of the window brings it to: the rules of the register pages
// (the form's codings and their defaults, the general page's table of
// polygon nodes or bar groups, the design forces taken over, the
// plausibility rules of Normalise_Input with the partial factors of the
// active annex, the limits a choice of the materials holds: a free steel's
// eps_uk and a given lim k_x), applied once the annex set of the file is
// chosen, in refresh mode and in the window alike. So one input file gives one design,
// whether it is refreshed, previewed unedited or previewed after an edit.
#pragma once

struct Section_Model;

// Applies the rules of an edit to the model just read, and notes every
// value of the file (as Model_Read found it) that the read changed for the
// head of the output list (read_corrections.h). Leaves the model in its own coding with the form
// variables to be filled anew (FORM_FILLED 0, once-only values forgotten).
void Settle_Read_Input(Section_Model *model);

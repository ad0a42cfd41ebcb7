// standin_annex_parameters.h - editing the selected EN 1992 parameters of
// the national annex from the material sheet of the older programs.
//
// Stand-in: not yet complete; replaced when the annex editing sheets are
// built.
#pragma once

#include "material/stbmat.h"

// Lets the user edit the annex parameters that the material set uses.
// Result 1 when something was changed, 0 otherwise.
int Material_Edit_Annex_Parameters(Material_Set *set);

// standin_annex_parameters.cpp - the annex parameters of the material
// sheet: logged, nothing changed.
//
// Stand-in: not yet complete; replaced when the annex editing sheets are
// built.
#include "beton/bemessung/standin_annex_parameters.h"

#include "platform/log.h"

int Material_Edit_Annex_Parameters(Material_Set *)
{
    Platform_Log("standin", "Material_Edit_Annex_Parameters: the annex editing sheets are not built yet");
    return 0;
}

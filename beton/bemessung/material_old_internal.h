// material_old_internal.h - the module state of the older programs'
// material block, shared by its files; not for use outside them.
#pragma once

#include "beton/bemessung/material_old_block.h"

extern Material_Code_Settings MATERIAL_CODE_SETTINGS;
extern int MATERIAL_OLD_BLOCK_VERSION;

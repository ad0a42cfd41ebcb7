// material_old_codes.cpp - the settings of the older programs' material
// block and the conversions between the older and the newer class and steel
// indexes (contracts in material_old_block.h).
#include "beton/bemessung/material_old_block.h"
#include "beton/bemessung/material_old_internal.h"

Material_Code_Settings MATERIAL_CODE_SETTINGS = {1, 0, 0, 0, 0, 1, 1};
int MATERIAL_OLD_BLOCK_VERSION = 0;

Material_Code_Settings Set_Material_Code_Availability(int bridge, int eurocode, int austrian, int setting_4,
                                                      int setting_5)
{
    Material_Code_Settings before = MATERIAL_CODE_SETTINGS;
    MATERIAL_CODE_SETTINGS.bridge_available = bridge;
    MATERIAL_CODE_SETTINGS.eurocode_available = eurocode;
    MATERIAL_CODE_SETTINGS.austrian_available = austrian;
    MATERIAL_CODE_SETTINGS.setting_4 = setting_4;
    MATERIAL_CODE_SETTINGS.setting_5 = setting_5;
    return before;
}

Material_Code_Settings Set_Material_Options(int extended_values, int option_2)
{
    Material_Code_Settings before = MATERIAL_CODE_SETTINGS;
    MATERIAL_CODE_SETTINGS.extended_values = extended_values;
    MATERIAL_CODE_SETTINGS.option_2 = option_2;
    return before;
}

Material_Code_Settings Material_Code_Settings_Now()
{
    return MATERIAL_CODE_SETTINGS;
}

void Restore_Material_Code_Settings(const Material_Code_Settings &saved)
{
    MATERIAL_CODE_SETTINGS = saved;
}

int Material_Old_Block_Version()
{
    return MATERIAL_OLD_BLOCK_VERSION;
}

int Convert_Concrete_Class(int direction, int index)
{
    if (direction == 0) {
        // B15, B25, B35, B45 of DIN 1045 (7.88) and their nearest C classes.
        static const int NEW_CLASS[4] = {5, 7, 9, 10};
        return index >= 0 && index <= 3 ? NEW_CLASS[index] : 12;
    }
    if (index <= 6)
        return 0;
    if (index <= 8)
        return 1;
    if (index == 9)
        return 2;
    if (index <= 11)
        return 3;
    return 4;
}

int Convert_Steel_Index(int old_code, int ductility)
{
    if (old_code != 0)
        return 2;
    return ductility == 2 ? 4 : 3;
}

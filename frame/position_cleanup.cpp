// position_cleanup.cpp - removal of the run's backup and the auxiliary lists.
#include "frame/position_cleanup.h"

#include <cstdio>

#include "frame/export_backup.h"
#include "frame/position_files.h"
#include "frame/position_path.h"
#include "stbnch/calc_15_driver.h"
#include "stbnch/calc_21_plausibility.h"

int Remove_Position_Temp_Files()
{
    static const char *const TAILS[] = {"_TPR.vev", "_SED.vev", "_MSQ.vev"};
    Calc15_Close_Aux_Lists(); // the check drivers keep them open between their runs
    Calc21_Close_Aux_Lists();
    Export_Backup_Remove();
    int result = 1;
    for (const char *tail : TAILS) {
        char suffix[48];
        std::snprintf(suffix, sizeof suffix, "%s%s", Get_File_Id_Suffix(), tail);
        result = Remove_Position_File(suffix);
    }
    return result;
}

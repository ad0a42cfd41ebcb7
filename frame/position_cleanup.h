// position_cleanup.h - removal of the run's temporary position files.
#pragma once

// Removes, at every end of the program, the backup of the export file
// stem + "_NN_TMP.EXP" when this run made it (export_backup.h: a backup an
// earlier run left stays) and the auxiliary output lists stem +
// "_NN_TPR.vev", "_NN_SED.vev" and "_NN_MSQ.vev", in this order. Returns
// the result of the last removal (0 removed, 1 not); callers do not use it.
int Remove_Position_Temp_Files();

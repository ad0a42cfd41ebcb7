// fresh_leftovers.cpp - removal of the fresh files that killed writes of
// the position's files left (fresh_leftovers.h).
#include "frame/fresh_leftovers.h"

#include <string>
#include <vector>

#include "frame/position_io.h"
#include "frame/position_path.h"
#include "frame/position_state.h"
#include "itools/file_replace.h"
#include "platform/desktop/environment.h"
#include "platform/desktop/path.h"
#include "platform/log.h"

int Remove_Position_Fresh_Leftovers()
{
    std::vector<std::string> removed;
    int count = 0;
    char stem[POSITION_NAME_MAX + 1];
    if (Build_Position_File_Name(stem, Get_File_Id_Suffix(), sizeof stem))
        count += File_Replace_Remove_Stem_Leftovers(stem, &removed);
    for (const std::string &name : removed)
        Platform_Logf("start", "removed %s: a write of an ended run left it", name.c_str());
    if (PLOT_FILE_NAME[0]) {
        const int plot = File_Replace_Remove_Leftovers(PLOT_FILE_NAME);
        if (plot > 0)
            Platform_Logf("start", "removed %d fresh file(s) of %s: writes of ended runs left them", plot,
                          PLOT_FILE_NAME);
        count += plot;
    }
    char exchange[PATH_NAME_MAX + 1];
    const char *temp = ORVGetEnv("TEMP");
    if (temp && *temp && Path_Join(exchange, sizeof exchange, temp, EXCHANGE_FILE_NAME)) {
        const int exchanged = File_Replace_Remove_Leftovers(exchange);
        if (exchanged > 0)
            Platform_Logf("start", "removed %d fresh file(s) of %s: writes of ended runs left them", exchanged,
                          exchange);
        count += exchanged;
    }
    return count;
}

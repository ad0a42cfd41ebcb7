// force_import_info.cpp - import tooltip and the export file's notes.
#include "frame/force_import_info.h"

#include <cstdio>
#include <cstring>

#include "frame/position_export_file.h"
#include "frame/screen_palette.h"
#include "toolkit/view_area.h"

const char *Get_Force_Import_Tooltip()
{
    static char tooltip[160];
    std::snprintf(tooltip, sizeof tooltip, "%s",
                  "Schnittgrößenimport aus\nK7-LORB² (2D-Rahmen)\nK7-DAXI² (3D-Stabtragwerk)\n"
                  "K7-PENTO (Durchlaufträger)");
    return tooltip;
}

int Draw_Export_File_Lines(int area, int x, int y)
{
    FILE *file = Open_Position_Export_File(0, 1);
    if (!file)
        return y;
    const int font = SCREEN_PALETTE.normal_text, black = SCREEN_PALETTE.black;
    View_Area_Add_Text(area, x, y, "Schnittgrößenimport: Informationen zum exportierenden Bauteil:", font,
                       black, 0);
    y += 22;
    char piece[200];
    while (std::fgets(piece, sizeof piece, file)) {
        size_t length = std::strlen(piece);
        if (length > 0 && piece[length - 1] == '\n')
            piece[--length] = '\0';
        if (length > 0 && piece[length - 1] == '\r')
            piece[--length] = '\0';
        View_Area_Add_Text(area, x, y, piece, font, black, 0);
        y += 18;
    }
    std::fclose(file);
    return y;
}

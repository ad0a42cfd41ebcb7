// keyword_file_sheet.cpp - the sheet that asks for the name of a polygon
// keyword file, the opening and closing of that file and the import of one
// block (contracts in keyword_file.h).
//
// The text field is the one item of a view area laid over the field's
// place; a click there answers the edit event and the view area takes the
// typed name. A file for writing is a new file beside the chosen name
// (itools/file_replace.h), which replaces the name only when it was closed
// with everything written.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "beton_ec2/querschnitt/keyword_file.h"
#include "frame/position_state.h"
#include "itools/file_replace.h"
#include "platform/desktop/path.h"
#include "platform/gui/dib.h"
#include "platform/gui/file_chooser.h"
#include "platform/gui/message.h"
#include "platform/gui/prop_sheet.h"
#include "platform/gui/screen.h"
#include "platform/gui/small_edit.h"
#include "toolkit/view_area.h"

namespace {

const int NAME_SIZE = 261;   // a full name of up to 260 characters
const int NAME_VISIBLE = 45; // characters the field shows at most at once
const int BROWSE_SIZE[2] = {26, 22};
const int FIELD_X = 5, FIELD_Y = 16; // the field in its view area

// Remembered between calls: the centre (below 0 until the first call), the
// file name and whether the file chooser was prepared.
int CENTRE_X = -1, CENTRE_Y = -1;
char REMEMBERED_NAME[NAME_SIZE] = "";
bool CHOOSER_PREPARED = false;

// Files open for writing: the stream, the name it replaces and its new file.
struct Pending_Write {
    FILE *file;
    std::string name;
    std::string temp;
};
std::vector<Pending_Write> PENDING;

// The field's text: the remembered name padded with blanks to 260.
void Fill_Field(char *field)
{
    std::snprintf(field, NAME_SIZE, "%-260s", REMEMBERED_NAME);
}

// The field's text without trailing blanks becomes the remembered name.
void Take_Field(const char *field)
{
    std::snprintf(REMEMBERED_NAME, sizeof REMEMBERED_NAME, "%s", field);
    size_t n = std::strlen(REMEMBERED_NAME);
    while (n > 0 && REMEMBERED_NAME[n - 1] == ' ')
        REMEMBERED_NAME[--n] = '\0';
}

// The field shows as many characters as its editor can hold with its frame
// (opened at `editor_x`) ending before column `last`: the editor's box is as
// wide as that many "X" and its margins, and would otherwise cover the
// browse button and reach beyond the sheet, where the screen is not given
// back.
void Build_Field(int slot, char *field, int editor_x, int last)
{
    int visible = NAME_VISIBLE;
    while (visible > 1 && Short_Edit_Frame_Right(editor_x, Short_Edit_Text_Width(visible)) > last)
        --visible;
    View_Area_Clear(slot);
    View_Area_Add_Text_Field(slot, FIELD_X, FIELD_Y, field, 0, BLACK_CI, nullptr);
    View_Area_Set_Text_Field_Length(slot, visible);
    View_Area_Finish(slot);
}

// The desktop's file chooser; a chosen name becomes the remembered name and
// the chooser starts in its folder the next time.
void Browse(int mode)
{
    if (!CHOOSER_PREPARED) {
        InitORVGetFileNameEx("Dateiname", "C:\\", "alle Dateien (*.*)", NAME_SIZE);
        CHOOSER_PREPARED = true;
    }
    char chosen[NAME_SIZE] = "";
    if (ORVGetFileNameEx(chosen, sizeof chosen, mode == 0 ? 0x1009 : 0x2004) != 0)
        return;
    std::snprintf(REMEMBERED_NAME, sizeof REMEMBERED_NAME, "%s", chosen);
    const char *leaf = Path_File_Part(chosen);
    std::string folder(chosen, static_cast<size_t>(leaf - chosen));
    InitORVGetFileNameEx("Dateiname", folder.c_str(), "alle Dateien (*.*)", NAME_SIZE);
}

FILE *Open_Named(int mode)
{
    if (mode == 0)
        return REMEMBERED_NAME[0] ? std::fopen(REMEMBERED_NAME, "r") : nullptr;
    std::string temp;
    FILE *file = File_Replace_Begin(REMEMBERED_NAME, &temp);
    if (file)
        PENDING.push_back(Pending_Write{file, REMEMBERED_NAME, temp});
    return file;
}

} // namespace

void Keyword_File_Sheet_Centre(int *x, int *y)
{
    if (CENTRE_X < 0) {
        CENTRE_X = NPIXEL_X / 2;
        CENTRE_Y = NPIXEL_Y / 2;
    }
    if (x)
        *x = CENTRE_X;
    if (y)
        *y = CENTRE_Y;
}

FILE *Open_Keyword_File(int mode)
{
    int cx, cy;
    Keyword_File_Sheet_Centre(&cx, &cy);
    int x0 = cx - KEYWORD_SHEET_HALF_WIDTH, x1 = cx + KEYWORD_SHEET_HALF_WIDTH;
    int y0 = cy - KEYWORD_SHEET_ABOVE, y1 = cy + KEYWORD_SHEET_BELOW;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    cx = CENTRE_X = x0 + KEYWORD_SHEET_HALF_WIDTH;
    cy = CENTRE_Y = y0 + KEYWORD_SHEET_ABOVE;

    char title[64];
    std::snprintf(title, sizeof title, "DATEI ÖFFNEN ZUM %s", mode == 0 ? "LESEN" : "SCHREIBEN");
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, title, 8, 1);
    // The prompt's baseline 15 pixels below the title bar (which ends 24
    // pixels below the sheet's top), clear of it and of the field below.
    Draw_Funny_Text_to_PS(cx - 200, y0 + 24 + 18, "Bitte geben Sie den Dateinamen mit dem gesamten Pfad ein:", 0, 2);
    int cancel = Add_Single_Button_to_PS(cx + KEYWORD_SHEET_CANCEL_DX, cy + KEYWORD_SHEET_BUTTON_DY, 1,
                                         KEYWORD_SHEET_CANCEL, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS(cx + KEYWORD_SHEET_OK_DX, cy + KEYWORD_SHEET_BUTTON_DY, 1, KEYWORD_SHEET_OK, nullptr,
                            SYMBOLIC_OK_RASTER, 0);
    const int bx = cx + KEYWORD_SHEET_BROWSE_DX, by = cy + KEYWORD_SHEET_BROWSE_DY;
    Add_Single_Button_to_PS(bx, by, 1, KEYWORD_SHEET_BROWSE, nullptr, BROWSE_SIZE, 0);
    const int ax0 = cx - 205, ay0 = cy - 12, ax1 = cx + 160, ay1 = cy + 12;
    Add_Escape_Area_to_PS(ax0, ay0, ax1, ay1, 1, KEYWORD_SHEET_FIELD);
    int slot = View_Area_Create(ax0, ay0, ax1, ay1, 0, 0);
    if (slot < 0) {
        Undefine_Prop_Sheet();
        return nullptr;
    }
    // The editor opens 8 pixels left of the field's text (view_area_edit.cpp)
    // and its frame must end 4 pixels before the browse button.
    const int editor_x = ax0 + FIELD_X - 8, last = bx - 5;
    // The sheet is shown (and the screen under it saved) before the field is
    // drawn: a field drawn first would be saved as the screen under the sheet
    // and put back when the sheet closes.
    Move_Mouse_Cursor_to_Button_of_PS(cancel, 0, 0);
    Activate_Prop_Sheet();
    char field[NAME_SIZE];
    Fill_Field(field);
    Build_Field(slot, field, editor_x, last);
    pxDrawTransparentDIB("expl_but.bmp", bx + 2, by + 2, bx + BROWSE_SIZE[0] - 3, by + BROWSE_SIZE[1] - 3, 210, 0,
                         0, 0, 0);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);

    FILE *file = nullptr;
    for (bool open = true; open;) {
        switch (Edit_Prop_Sheet()) {
        case KEYWORD_SHEET_FIELD:
            View_Area_Handle_Event(slot);
            Take_Field(field);
            Fill_Field(field);
            Build_Field(slot, field, editor_x, last);
            break;
        case KEYWORD_SHEET_BROWSE:
            Browse(mode);
            Fill_Field(field);
            Build_Field(slot, field, editor_x, last);
            break;
        case KEYWORD_SHEET_OK:
            Take_Field(field);
            file = Open_Named(mode);
            if (!file)
                PrintMessage("Die Datei: %s kann nicht geöffnet werden.", REMEMBERED_NAME);
            open = false;
            break;
        case KEYWORD_SHEET_CANCEL:
            open = false;
            break;
        default:
            break; // other events are ignored
        }
    }
    CENTRE_X += dx;
    CENTRE_Y += dy;
    View_Area_Close(slot);
    Undefine_Prop_Sheet();
    return file;
}

int Close_Keyword_File(FILE *file, int ok)
{
    if (!file)
        return 1;
    for (size_t i = 0; i < PENDING.size(); ++i) {
        if (PENDING[i].file != file)
            continue;
        Pending_Write pending = PENDING[i];
        PENDING.erase(PENDING.begin() + static_cast<long>(i));
        bool written = ok && File_Replace_Check(file) == 0;
        if (std::fclose(file) != 0)
            written = false;
        return File_Replace_Finish(pending.name.c_str(), pending.temp, written ? 1 : 0);
    }
    return std::fclose(file) == 0 ? 0 : 1;
}

int Import_Keyword_File(double *values, int *rows, int per_row, int stride, int max_rows, char *texts,
                        int slot_size, int letter)
{
    FILE *file = Open_Keyword_File(0);
    if (!file)
        return 1;
    std::rewind(file);
    const int capacity = max_rows > 0 && per_row > 0 ? max_rows * per_row : 0;
    std::vector<double> work(static_cast<size_t>(capacity > 0 ? capacity : 1));
    std::vector<char> work_texts;
    if (texts && slot_size > 0 && max_rows > 0)
        work_texts.assign(static_cast<size_t>(max_rows) * static_cast<size_t>(slot_size), '\0');
    int count = -1;
    Keyword_Read_Status status{};
    int result = Read_Keyword_Block(file, work.data(), per_row, stride, capacity,
                                    work_texts.empty() ? nullptr : work_texts.data(), slot_size, letter, &count,
                                    &status);
    Close_Keyword_File(file, 1);
    if (Report_Keyword_Error(&status) || count < 0)
        return 1;
    for (int r = 0; values && r < count; ++r)
        for (int k = 0; k < per_row; ++k)
            values[r * stride + k] = work[static_cast<size_t>(r * stride + k)];
    if (!work_texts.empty())
        std::memcpy(texts, work_texts.data(), static_cast<size_t>(count) * static_cast<size_t>(slot_size));
    if (rows)
        *rows = count;
    return result;
}

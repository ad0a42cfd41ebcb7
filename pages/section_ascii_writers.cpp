// section_ascii_writers.cpp - the polygon and ring writers of the input
// pages (section_ascii_writers.h).
#include "pages/section_ascii_writers.h"

#include <algorithm>
#include <vector>

#include "beton_ec2/querschnitt/keyword_file.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "platform/gui/button_state.h"
#include "platform/gui/dib.h"
#include "platform/gui/message.h"
#include "platform/gui/prop_sheet.h"
#include "platform/gui/screen.h"
#include "platform/gui/sheet_fields.h"

// Writes cross-sections as keyword files in two ways. Write_Polygon_Section_Ascii sends a model's
// point lists block by block to a file the caller has opened, and leaves it open.
// Write_Round_Section_Ascii lets the user edit circle or ring values in a sheet and passes them to
// Write_Polygon_Keyword_File. ROUND_SECTION_VALUES carries the sheet's position and the last
// written entries from one call to the next; a negative centre_x means that no position is known
// yet.
Round_Section_Values ROUND_SECTION_VALUES = {-1, -1, 60.0, 0.0, 0.0, 8.0, 32.0};

namespace {
// One block of a point list (2 columns, or 3 with the values).
void _Block(FILE *file, const Point_List &list, int columns, const char *name)
{
    // A negative count becomes 0 and an excessive one the capacity, so the loop stays inside
    // entries. An empty list still reaches the block writer, with n = 0.
    int n = std::clamp(list.count, 0, POINT_LIST_CAPACITY);
    std::vector<double> y(n), z(n), v(n);
    for (int i = 0; i < n; ++i) {
        y[i] = list.entries[i].y;
        z[i] = list.entries[i].z;
        v[i] = list.entries[i].value;
    }
    Write_Keyword_Block(file, y.data(), z.data(), v.data(), columns, n, name);
}
} // namespace

int Write_Polygon_Section_Ascii(FILE *file, const Section_Model *model)
{
    // The result is 0 here as well as after writing, so it does not tell the caller which
    // happened.
    if (!file || !model)
        return 0;
    const Section_Model &m = *model;
    // This moves only the file position and does not shorten the file; older, longer content would
    // remain behind the new blocks.
    std::rewind(file);
    // The outline block is written even when empty, whereas the point openings appear only if
    // there are any.
    _Block(file, m.outline, 2, "Berandung");
    for (int k = 0; k < std::clamp(m.opening_count, 0, OPENING_CAPACITY); ++k)
        _Block(file, m.openings[k], 2, "Aussparung");
    for (int k = 0; k < std::clamp(m.bar_group_count, 0, POLY_GROUP_CAPACITY); ++k)
        _Block(file, m.bar_groups[k], 2, "Einzelbewehrungsgruppe");
    for (int k = 0; k < std::clamp(m.line_group_count, 0, POLY_GROUP_CAPACITY); ++k)
        _Block(file, m.line_groups[k], 2, "Linienbewehrungszug");
    if (m.point_openings.count > 0)
        _Block(file, m.point_openings, 3, "Punktaussparungen");
    return 0;
}

namespace {
// A number field (5 characters, "%5.1f") with its symbol and the unit.
void _Length(int x, int y, double *value, int fx, int fy, const char *symbol, const char *index, int sx, int sy,
             int ux)
{
    // The field edits the double through this pointer, so the variable must live until the sheet
    // is undefined.
    Add_Float_to_PS(x + fx, y + fy, 5, "%5.1f", 1, ROUND_SHEET_EDITED, value);
    Draw_Funny_Text_to_PS(x + sx, y + sy, symbol, 0, 2);
    Draw_Funny_Text_to_PS(x + sx + 8, y + sy + 3, index, 1, 2);
    Draw_Funny_Text_to_PS(x + ux, y + sy, "cm", 0, 2);
}
} // namespace

int Write_Round_Section_Ascii()
{
    Round_Section_Values &r = ROUND_SECTION_VALUES;
    if (r.centre_x < 0) {
        r.centre_x = NPIXEL_X / 2;
        r.centre_y = NPIXEL_Y / 2;
    }
    // The sheet edits copies; the remembered values change only when a file
    // was written.
    double r_outer = r.r_outer, r_inner = r.r_inner, d_inner = r.d_inner, d_outer = r.d_outer,
           segments = r.segments;
    int x0 = r.centre_x - ROUND_SHEET_WIDTH / 2, y0 = r.centre_y - ROUND_SHEET_HEIGHT / 2;
    int x1 = x0 + ROUND_SHEET_WIDTH, y1 = y0 + ROUND_SHEET_HEIGHT;
    // The corners are passed by address and may be moved, so the layout must use x0 and y0 as they
    // are after this call.
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    const int buffer = pxBuff(-1);
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, "KREIS(RING)-QUERSCHNITT", 29, 1);
    const int x = x0, y = y0;
    Draw_Funny_Line_to_PS(4, x + 112, y + 42, x + 248, y + 42);
    Draw_Funny_Line_to_PS(4, x + 248, y + 42, x + 248, y + 147);
    Draw_Funny_Line_to_PS(4, x + 248, y + 147, x + 112, y + 147);
    Draw_Funny_Line_to_PS(4, x + 112, y + 147, x + 112, y + 42);
    _Length(x, y, &r_outer, 31, 61, "r", "a", 16, 73, 91);
    _Length(x, y, &r_inner, 31, 109, "r", "i", 16, 121, 91);
    _Length(x, y, &d_inner, 277, 61, "d", "i", 261, 73, 337);
    _Length(x, y, &d_outer, 277, 109, "d", "a", 261, 121, 337);
    int field = Add_Float_to_PS(x + 112, y + 157, 2, "%2.0f", 1, ROUND_SHEET_EDITED, &segments);
    Add_SingleStep_to_Float(field, 0.0, 1.0, 50.0);
    Draw_Funny_Text_to_PS(x + 165, y + 170, "Kreissegmente", 0, 2);
    int cancel = Add_Single_Button_to_PS(x + 30, y + 193, 1, ROUND_SHEET_CANCEL, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Set_Comment_to_Button_PS(cancel, "abbrechen");
    int write = Add_Single_Button_to_PS(x + 298, y + 192, 1, ROUND_SHEET_WRITE, nullptr, SYMBOLIC_OK_RASTER, 0);
    Set_Comment_to_Button_PS(write, "Schreiben nach Ascii-Datei");
    Move_Mouse_Cursor_to_Button_of_PS(cancel, 0, 0);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    Activate_Prop_Sheet();
    // The picture is drawn once the sheet is active and leaves 2 px to the frame lines above: 114
    // to 246 inside 112 to 248.
    pxDrawTransparentDIB("MRAQ115I.bmp", x + 114, y + 44, x + 246, y + 145, 201, 0, 255, 255, 255);
    pxBuff(buffer);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    int written = 0;
    for (;;) {
        int event = Edit_Prop_Sheet();
        if (event == ROUND_SHEET_CANCEL)
            break;
        // Other events, such as ROUND_SHEET_EDITED from a number field, just continue the editing.
        if (event != ROUND_SHEET_WRITE)
            continue;
        // Adding 0.1 before truncation makes 11.99 count as 12; values above 50 are cut to 50.
        int n = std::min(int(segments + 0.1), 50);
        // Only the result 1 counts as success. Otherwise the remembered entries stay as they were
        // and 0 is returned, but the sheet closes in either case.
        if (Write_Polygon_Keyword_File(r_outer, r_inner, d_outer, d_inner, 0, n) == 1) {
            r.r_outer = r_outer;
            r.r_inner = r_inner;
            r.d_inner = d_inner;
            r.d_outer = d_outer;
            r.segments = segments;
            PrintMessage("Die Datei wurde erfolgreich geschrieben.");
            written = 1;
        }
        break;
    }
    // The position is remembered after cancelling too, with the displacement added, so the next
    // call opens the sheet there.
    r.centre_x = x0 + ROUND_SHEET_WIDTH / 2 + dx;
    r.centre_y = y0 + ROUND_SHEET_HEIGHT / 2 + dy;
    Undefine_Prop_Sheet();
    return written;
}

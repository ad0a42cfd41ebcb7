// list_table_fill_dialog.cpp - the dialog "Tabellenspalte belegen" of the
// column menu: fills a column of the whole table or of a range of rows with
// a series start, start + increment, ... (list_table.h).
#include <cstdio>
#include <cstring>

#include "platform/gui/colour.h"
#include "platform/gui/mouse_extra.h"
#include "platform/gui/prop_sheet.h"
#include "platform/gui/screen.h"
#include "platform/gui/scroll_area.h"
#include "platform/gui/sheet_fields.h"
#include "toolkit/list_table.h"

// Lets the user fill one column of a list table with a number series. COLUMN_MENU_TABLE and
// COLUMN_MENU_COLUMN name the target; the table's event handler sets them just before it runs the
// column menu and clears them afterwards, so without them the dialog returns at once. The function
// builds the sheet, loops over its events while keeping the row range in order, and on OK hands
// the values to List_Table_Fill_Rows. The sheet's centre is kept here between openings.
int FILL_DIALOG_CENTRE[2] = {-1, -1};

namespace {
// Events of the dialog.
enum {
    EVENT_OK = 1,
    EVENT_CANCEL = 2,
    EVENT_CHOICE = 3,
    EVENT_FIRST_ROW = 4,
    EVENT_LAST_ROW = 5,
};
const int HALF_WIDTH = 163, HALF_HEIGHT = 119;
const int LABEL_FONT = 4096, NOTE_FONT = 4098;

// Width in characters of the column's format applied to 1.0.
int Format_Width(const char *format)
{
    char shown[64];
    // snprintf answers the length the whole text needs, even beyond the buffer, so a cut text
    // still gives the right width: "%8.2f" gives 8. An error or an empty result becomes 1.
    int n = std::snprintf(shown, sizeof shown, format, 1.0);
    return n > 0 ? n : 1;
}
} // namespace

void List_Table_Fill_Column()
{
    List_Table *t = COLUMN_MENU_TABLE;
    List_Table_Column *column = COLUMN_MENU_COLUMN;
    if (!t || !column)
        return;
    // A negative x means that no position is stored yet; y is not tested on its own.
    if (FILL_DIALOG_CENTRE[0] < 0) {
        FILL_DIALOG_CENTRE[0] = NPIXEL_X / 2;
        FILL_DIALOG_CENTRE[1] = NPIXEL_Y / 2;
    }
    int x0 = FILL_DIALOG_CENTRE[0] - HALF_WIDTH, y0 = FILL_DIALOG_CENTRE[1] - HALF_HEIGHT;
    int x1 = FILL_DIALOG_CENTRE[0] + HALF_WIDTH, y1 = FILL_DIALOG_CENTRE[1] + HALF_HEIGHT;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    // Taken from the corners after the frame check, which may have changed them, so that the
    // stored centre matches the sheet as shown.
    const int cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, "Tabellenspalte belegen", 11, 1);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);

    Draw_Funny_Text_to_PS(x0 + 21, y0 + 60, "anwenden auf", LABEL_FONT, 2);
    Draw_Funny_Text_to_PS(x0 + 21, y0 + 104, "erste Zeile", LABEL_FONT, 2);
    Draw_Funny_Text_to_PS(x0 + 168, y0 + 104, "letzte Zeile", LABEL_FONT, 2);
    Draw_Funny_Text_to_PS(x0 + 21, y0 + 141, "Startwert", LABEL_FONT, 2);
    Draw_Funny_Text_to_PS(x0 + 22, y0 + 153, "(für erste Zeile)", NOTE_FONT, 2);
    Draw_Funny_Text_to_PS(x0 + 21, y0 + 173, "Inkrement", LABEL_FONT, 2);
    Draw_Funny_Text_to_PS(x0 + 22, y0 + 185, "(Zuwachs für jede weitere Zeile)", NOTE_FONT, 2);

    // The fields write through the addresses of these variables, so they must live until the sheet
    // is undefined. Left as they are, they put 1.0 into the whole column.
    int choice = 1;
    double start = 1.0, increment = 0.0, first = 1.0, last = 1000.0;
    const int black = Nearest_RGB_Color(0, 0, 0);
    int whole = Add_Alternativ_Button_to_PS(x0 + 110, y0 + 50, 1, EVENT_CHOICE, &choice, 1,
                                            RADIO_BUTTON_LAYOUT);
    Add_Aligned_Connected_Text_to_Button_of_PS(whole, x0 + 128, y0 + 61, "gesamte Spalte",
                                               LABEL_FONT, black);
    int range = Add_Alternativ_Button_to_PS(x0 + 110, y0 + 67, 1, EVENT_CHOICE, &choice, 2,
                                            RADIO_BUTTON_LAYOUT);
    Add_Aligned_Connected_Text_to_Button_of_PS(range, x0 + 128, y0 + 78, "Zeilenausschnitt",
                                               LABEL_FONT, black);
    // The row fields are passed 0 where the value fields below are passed 1: they are inactive as
    // long as the choice is 1, and EVENT_CHOICE switches them.
    int first_field = Add_Float_to_PS(x0 + 90, y0 + 91, 5, "%5.0f", 0, EVENT_FIRST_ROW, &first);
    int last_field = Add_Float_to_PS(x0 + 237, y0 + 91, 5, "%5.0f", 0, EVENT_LAST_ROW, &last);
    const int width = Format_Width(column->format);
    // These two fields report event 0, which the loop ignores; their values are simply read after
    // OK.
    Add_Float_to_PS(x0 + 197, y0 + 133, width, column->format, 1, 0, &start);
    Add_Float_to_PS(x0 + 197, y0 + 165, width, column->format, 1, 0, &increment);

    Add_Single_Button_to_PS(x0 + 19, y0 + 210, 1, EVENT_CANCEL, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(x0 + 152, y0 + 210, 1, nullptr, nullptr, "");
    Add_Single_Button_to_PS(x0 + 285, y0 + 210, 1, EVENT_OK, nullptr, SYMBOLIC_OK_RASTER, 0);
    msStCu(x0 + 27, y0 + 218);
    Set_Prop_Sheet_Edit_Float_Auto_Mode();
    Activate_Prop_Sheet();

    int event = 0;
    do {
        event = Edit_Prop_Sheet();
        switch (event) {
        case EVENT_CHOICE:
            Change_Activity_PS(first_field, choice == 2 ? 1 : 0);
            Change_Activity_PS(last_field, choice == 2 ? 1 : 0);
            Redraw_Float_of_PS(first_field);
            Redraw_Float_of_PS(last_field);
            // A change of the choice also runs the order check below.
            [[fallthrough]];
        case EVENT_FIRST_ROW:
            // The field edited last wins: a first row of 12 with a last row of 5 raises the last
            // row to 12.
            if (first > last) {
                last = first;
                Redraw_Float_of_PS(last_field);
            }
            break;
        case EVENT_LAST_ROW:
            // The other way round: a last row of 3 with a first row of 8 lowers the first row to
            // 3.
            if (first > last) {
                first = last;
                Redraw_Float_of_PS(first_field);
            }
            break;
        default: break;
        }
    } while (event != EVENT_OK && event != EVENT_CANCEL);

    // Stored after cancel as well as after OK.
    FILL_DIALOG_CENTRE[0] = cx + dx;
    FILL_DIALOG_CENTRE[1] = cy + dy;
    Undefine_Prop_Sheet();
    if (event == EVENT_OK)
        List_Table_Fill_Rows(t, column, choice, first, last, start, increment);
}

// form_pen.cpp - drawing helpers of the register-page forms (form_pen.h).
#include "pages/form_pen.h"

#include "frame/screen_palette.h"
#include "pages/page_field_ranges.h"
#include "pages/page_activity_cells.h"

// Puts the items of a form on one view area through thin wrappers that take fonts and default
// colours from SCREEN_PALETTE at each call. Opening a pen appends two cells to the page field
// table, one holding 1 and one holding 0, and the pen carries their addresses. Box, Radio, Field
// and List bind an item without a cell of its own to the first. Some calls act on the field added
// last, so Row has to follow its Field before another field is added.
Form_Pen Form_Pen::Open(int area, int x, int width, int line)
{
    int *on = Append_Page_Field(1);
    int *off = Append_Page_Field(0);
    return Form_Pen{area, x, x + width / 2, width, line, on, off};
}

void Form_Pen::Text(int tx, int ty, const char *t, int bold, int colour, int align) const
{
    const Screen_Palette &p = SCREEN_PALETTE;
    View_Area_Add_Text(area, tx, ty, t, bold ? p.bold_text : p.normal_text, colour < 0 ? p.black : colour, align);
}

void Form_Pen::Small(int tx, int ty, const char *t, int colour) const
{
    const Screen_Palette &p = SCREEN_PALETTE;
    View_Area_Add_Text(area, tx, ty, t, p.small_text, colour < 0 ? p.brown : colour, 0);
}

void Form_Pen::Sub(int tx, int ty, const char *t, int colour) const
{
    const Screen_Palette &p = SCREEN_PALETTE;
    View_Area_Add_Text(area, tx, ty + 2, t, p.small_text, colour < 0 ? p.black : colour, 0);
}

// The subscript's x comes from the caller and is not measured from the symbol, so a wider symbol
// needs a larger sx. A null or empty `sub` draws the symbol alone.
void Form_Pen::Symbol(int tx, int sx, int ty, const char *symbol, const char *sub, int colour) const
{
    Text(tx, ty, symbol, 0, colour);
    if (sub && *sub)
        Sub(sx, ty, sub, colour);
}

void Form_Pen::Dot(int tx, int ty) const
{
    Text(tx, ty - 4, ".");
}

void Form_Pen::Box(int bx, int by, const char *t, int *value, int bold, int *activity) const
{
    const Screen_Palette &p = SCREEN_PALETTE;
    View_Area_Add_Check_Box(area, bx, by, t, bold ? p.bold_text : p.normal_text, p.black, value,
                            activity ? activity : on);
}

void Form_Pen::Radio(int rx, int ry, const char *t, int own, int *target, int *activity, int bold) const
{
    const Screen_Palette &p = SCREEN_PALETTE;
    View_Area_Add_Radio(area, rx, ry, t, bold ? p.bold_text : p.normal_text, p.black, own, target,
                        activity ? activity : on);
}

void Form_Pen::Field(int fx, int fy, double *value, const char *format, View_Area_Check_Fct check, int *activity,
                     int colour) const
{
    const Screen_Palette &p = SCREEN_PALETTE;
    View_Area_Add_Float_Field(area, fx, fy, value, format, p.normal_text, colour < 0 ? p.black : colour,
                              activity ? activity : on);
    // The check is set by area alone, without naming a field, so it has to follow directly on the
    // field it belongs to.
    if (check)
        View_Area_Set_Field_Check(area, check);
}

void Form_Pen::Row(const char *row) const
{
    Page_Field_Row(area, row);
}

void Form_Pen::Unit(int ux, int uy, const char *unit) const
{
    if (unit && *unit)
        Text(ux, uy, unit, 0, SCREEN_PALETTE.mid_grey);
}

void Form_Pen::List(int lx, int ly, const View_Area_Choice *entries, int visible, int count, int *index,
                    int *activity) const
{
    View_Area_Add_Choice_List(area, lx, ly, entries, SCREEN_PALETTE.normal_text, visible, count, index,
                              activity ? activity : on);
}

void Form_Pen::Band(int x0, int by, int x1, int colour) const
{
    // The band is 22 pixels high, the row step of the forms: by = 100 covers 85 to 107 and the
    // next row, 122, starts at 107, so bands of neighbouring rows join.
    View_Area_Add_Filled_Rect(area, x0, by - 15, x1, by + 7, colour);
}

void Form_Pen::Fct_Factor(int sx, int fx, int y, double *value, const char *row, View_Area_Check_Fct check,
                          int *activity, int colour) const
{
    Symbol(sx, sx + 6, y, "f", "ct,eff", colour);
    // "=" (10 pixels wide) ends 3 pixels before the field's frame, which
    // starts 7 pixels left of the field's text.
    Text(fx - 11, y, "=", 0, colour);
    // With the text at fx + 9 the frame starts at fx + 2, while "=" runs from fx - 11 to fx - 1.
    Field(fx + 9, y, value, "%5.2f", check, activity, colour);
    Row(row);
    Dot(fx + 59, y);
    Symbol(fx + 65, fx + 71, y, "f", "ctm", colour);
}

void Form_Pen::Line(int x0, int y0, int x1, int y1) const
{
    View_Area_Add_Line(area, x0, y0, x1, y1, SCREEN_PALETTE.grey);
}

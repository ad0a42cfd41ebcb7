// form_pen.h - the drawing helpers the register-page forms share: texts
// with subscripts and raised parts, check boxes, radio buttons, number
// fields with their validator and unit, choice lists and the pale bands
// behind groups of sub-options.
//
// Conventions of the forms: subscripts in the small font two pixels lower,
// units in mid grey, a raised "." (4 pixels higher) as multiplication dot.
// Every item is bound to an activity cell of the page field table: `on`
// (editable) unless another cell is passed.
#pragma once

#include "toolkit/view_area.h"

struct Form_Pen {
    int area;
    int x;     // left x of the form
    int h;     // x of the right half (x + width / 2)
    int width; // usable width
    int line;  // row step (22)
    int *on;   // activity cell: editable
    int *off;  // activity cell: display only

    // Opens the two activity cells of a form.
    static Form_Pen Open(int area, int x, int width, int line);

    // Text in the normal font (bold when `bold`), black unless a colour is
    // given; align 1 ends the text at tx.
    void Text(int tx, int ty, const char *t, int bold = 0, int colour = -1, int align = 0) const;
    // Text in the small font, brown unless a colour is given.
    void Small(int tx, int ty, const char *t, int colour = -1) const;
    // Subscript: small font, two pixels lower.
    void Sub(int tx, int ty, const char *t, int colour = -1) const;
    // A symbol with its subscript right after it (the subscript at sx).
    void Symbol(int tx, int sx, int ty, const char *symbol, const char *sub, int colour = -1) const;
    // The multiplication dot, raised 4 pixels.
    void Dot(int tx, int ty) const;
    void Box(int bx, int by, const char *t, int *value, int bold = 0, int *activity = nullptr) const;
    void Radio(int rx, int ry, const char *t, int own, int *target, int *activity = nullptr,
               int bold = 0) const;
    // Number field; `check` may be null (no validator); the unit at ux in
    // mid grey when given.
    void Field(int fx, int fy, double *value, const char *format, View_Area_Check_Fct check,
               int *activity = nullptr, int colour = -1) const;
    // The number field added last writes the input file's value `row`: it
    // takes only that row's range (page_field_ranges.h).
    void Row(const char *row) const;
    void Unit(int ux, int uy, const char *unit) const;
    void List(int lx, int ly, const View_Area_Choice *entries, int visible, int count, int *index,
              int *activity = nullptr) const;
    // Pale band behind the row at by from x0 to x1 (15 pixels above to 7
    // below the row).
    void Band(int x0, int by, int x1, int colour) const;
    // A factor of the mean tensile strength: "f" with "ct,eff" at sx, "="
    // and the factor's field "%5.2f" at fx, the dot and "f" with "ctm"; the
    // field writes the input file's value `row`.
    void Fct_Factor(int sx, int fx, int y, double *value, const char *row, View_Area_Check_Fct check,
                    int *activity = nullptr, int colour = -1) const;
    // Grey line.
    void Line(int x0, int y0, int x1, int y1) const;
};

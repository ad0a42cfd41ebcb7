// draw_choice.h - picture-choice popups and the check button of the
// drawing layer.
//
// A popup is a small framed sheet without title bar that zooms open from
// an anchor point, shows a title and a strip of picture buttons (one
// picture drawn over all of them) and answers the number of the button the
// user picks. Two layouts: buttons side by side (Draw_Choice_Row) and one
// below the other with their comments beside them (Draw_Choice_Column).
// Each layout remembers where the mouse was inside it when it closed, so
// the cursor comes back to the same place next time.
#pragma once

// A popup's content (passed by value).
struct Draw_Choice_Record {
    int anchor_x, anchor_y;      // screen point the popup zooms open from
    int x, y;                    // wanted top-left corner
    const char *title;
    int button_width, button_height; // every button and picture cell, pixels
    int count;                   // number of buttons n
    const char *const *comments; // n comments (null: none)
    const char *picture;         // picture file drawn over the buttons
};

// Mouse offsets from the popup's top-left corner, remembered per layout
// ({x, y}, initially 0; a component of 0 takes its default at the next
// opening).
extern int DRAW_CHOICE_ROW_MOUSE[2];
extern int DRAW_CHOICE_COLUMN_MOUSE[2];

// Geometry of a popup relative to its top-left corner (pixels).
struct Draw_Choice_Layout {
    int width, height;          // W, H
    int title_x, title_y;       // baseline start of the title
    int title_dx;               // second title pass, 1 pixel left (-1) or right (1)
    int button_x, button_y;     // first button's top-left corner
    int step_x, step_y;         // from one button to the next
    int mouse_x, mouse_y;       // default mouse offset
    int picture_x0, picture_y0, picture_x1, picture_y1; // picture rectangle
};

// Row layout for a title tw pixels wide, n buttons of w x h pixels and the
// raster font line height rh: need = n w + 5 (n - 1) + 16; W = need with the
// title centred and the first button at 7 when tw <= need, else W = tw + 16,
// the title at 8 and the buttons centred (first at c - 1,
// c = trunc((W - n w - 5 (n - 1)) / 2)); H = rh + h + 20.
Draw_Choice_Layout Draw_Choice_Row_Layout(int tw, int n, int w, int h, int rh);

// Column layout; comment_widths holds the n comments' widths (null: none):
// W = max(tw + 16 when tw > w + 16, else w + 16; w + c_i + 21 for every
// comment), H = rh + n (h + 5) + 15, buttons at x W - w - 8.
Draw_Choice_Layout Draw_Choice_Column_Layout(int tw, int n, int w, int h, int rh,
                                             const int *comment_widths);

// Baseline y offset of comment i in the column layout:
// trunc(1 + (h + rh) / 2 + rh + 12 + i (h + 5)).
int Draw_Choice_Comment_Y(int i, int h, int rh);

// The popups: the button number 1..n, 99 for a click outside the popup or
// in its escape area (also when the user gives no answer), -1 for the event
// n + 1.
int Draw_Choice_Row(Draw_Choice_Record record);
int Draw_Choice_Column(Draw_Choice_Record record);

// Frame i (0..6) of the zoom from rectangle a to rectangle b ({x0, y0, x1,
// y1}): a + f (b - a) with f = i / 6 in single precision, truncated toward
// zero, so frame 0 is a and frame 6 is b exactly.
void Draw_Zoom_Frame(const int a[4], const int b[4], int i, int frame[4]);

// Zoom animation from rectangle A to rectangle B: seven frames drawn in
// exclusive-or colour 1, each shown 10 ms and drawn again to remove it; the
// screen is left as it was, the drawing colour kept and the normal drawing
// operation set.
void Draw_Zoom_Rectangles(int ax0, int ay0, int ax1, int ay1, int bx0, int by0, int bx1, int by1);

// Adds the 35 x 20 button with the comment "optische Kontrolle" at (x, y) to
// the current sheet; answers its handle (Add_Single_Button_to_PS).
int Draw_Add_Check_Button(int x, int y, int event);

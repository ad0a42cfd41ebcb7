// sheet_label_decorations.cpp - underlined, boxed and shaded labels and the
// tri-state check box of the input-sheet kit (see sheet_number_fields.h).
#include "kits/sheet/sheet_builders.h"
#include "kits/sheet/sheet_number_fields.h"
#include "kits/sheet/sheet_sketch.h"
#include "platform/gui/colour.h"
#include "toolkit/view_area.h"

namespace {
int Grey() { return Nearest_RGB_Color(198, 195, 198); }

bool Styled() { return (SHEET_FONT & SHEET_FONT_STYLES) != 0; }

// The text measured without style bits (the label rule less its 3 pixels).
int Measured(const char *text)
{
    const int w = Sheet_Label_Width(text, SHEET_FONT & ~SHEET_FONT_STYLES);
    return w > 0 ? w - 3 : 0;
}

// The text in SHEET_TEXT_COLOUR, grey when *active is 0.
void Plain_Text(int x, int y, const char *text, const int *active)
{
    const int colour = active && *active == 0 ? Grey() : SHEET_TEXT_COLOUR;
    View_Area_Add_Text(SHEET_AREA, x, y, text ? text : "", SHEET_FONT, colour, 0);
}

// Width of a decorated label: the text width plus `extra`, or `empty` for
// an empty text; 2 less when the font is not styled.
int Decorated_Width(const char *text, int extra, int empty)
{
    const int w = Measured(text);
    return (w > 0 ? w + extra : empty) - (Styled() ? 0 : 2);
}

void Label_Box(int x, int y, const char *text)
{
    const int tw = Sheet_Label_Width(text, SHEET_FONT);
    Sheet_Fill_Rect(x - 3, y + 5, x + 3 + tw, y - 12);
}
} // namespace

int Sheet_Add_Underlined_Label(int x, int y, const char *text, int *active)
{
    if (SHEET_AREA < 0)
        return 0;
    const int tw = Sheet_Label_Width(text, SHEET_FONT);
    Sheet_Draw_Line(x - 2, y + 3, x + 2 + tw, y + 3);
    Plain_Text(x, y, text, active);
    return Decorated_Width(text, 9, 6);
}

int Sheet_Add_Boxed_Label(int x, int y, const char *text, int *active)
{
    if (SHEET_AREA < 0)
        return 0;
    Label_Box(x, y, text);
    Plain_Text(x, y, text, active);
    return Decorated_Width(text, 11, 8);
}

int Sheet_Add_Shaded_Label(int x, int y, const char *text, int *active)
{
    if (SHEET_AREA < 0)
        return 0;
    Label_Box(x, y, text);
    return Sheet_Label_Shadow(x, y, text, active) + 6;
}

int Sheet_Add_Tristate_Check_Box(int x, int y, const char *label, int *value, int *state)
{
    const int s = state ? *state : 1;
    // On the cream background of the sheets the box gets a white ground.
    bool white = SHEET_BACKGROUND == Nearest_RGB_Color(255, 251, 240);
    int colour = SHEET_TEXT_COLOUR;
    int *activity = &SHEET_NEVER_ACTIVE;
    if (s == 1) {
        activity = &SHEET_ALWAYS_ACTIVE;
    } else if (s != -1) {
        colour = Grey();
        white = false;
    }
    if (SHEET_AREA < 0)
        return 0;
    int font = SHEET_FONT;
    if (value && *value != 0 && s != 0)
        font |= SHEET_FONT_BOLD;
    if (white) {
        const int kept = SHEET_BACKGROUND;
        SHEET_BACKGROUND = Nearest_RGB_Color(255, 255, 255);
        Sheet_Fill_Rect(x, y, x + 10, y - 10);
        SHEET_BACKGROUND = kept;
    }
    View_Area_Add_Check_Box(SHEET_AREA, x + 20, y, label ? label : "", font, colour, value,
                            activity);
    // The area draws a box that cannot be toggled in grey: a read-only box
    // shows its label once more in the normal colour.
    if (s == -1)
        View_Area_Add_Text(SHEET_AREA, x + 20, y, label ? label : "", font, colour, 0);
    int width = 13;
    if (label && *label) {
        const int w = Measured(label);
        width = (w > 0 ? w + 23 : 20) + ((font & SHEET_FONT_STYLES) ? 2 : 0);
    }
    SHEET_LAST_FIELD = {x, x + width, y - 13, y + 5, s};
    return width;
}

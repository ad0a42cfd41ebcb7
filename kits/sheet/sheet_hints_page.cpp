// sheet_hints_page.cpp - the program hints page (see sheet_hints_page.h).
#include "kits/sheet/sheet_hints_page.h"

#include <cstdio>
#include <string>

#include "itools/number_words.h"
#include "kits/sheet/sheet_builders.h"
#include "kits/sheet/sheet_sketch.h"
#include "platform/gui/colour.h"
#include "toolkit/view_area.h"

namespace {

// Builds the page from the caller's four switches: a pending request is applied first, then the
// switched-off hints are counted, and the count decides the wording and whether the button can be
// used. The button is handed the addresses of file-level ints, which stay valid after the build
// has returned. A framed explanation closes the page.
const int SWITCHES = 4;
const int BUTTON_WIDTH = 212;
const int BOX_WIDTH = 365;
const int HAND_CURSOR = 18;

int PAGE_STATE = 1;        // 1: texts in their colours, button usable
int NEVER_ACTIVE = 0;      // the button's activity when nothing is switched off
int REACTIVATE = 0;        // set to 1 by the button

// n / 2 rounded half away from zero.
int Half(int n)
{
    // Adding 1 before halving rounds odd values outward: 65 gives 33 and -3 gives -2.
    return n >= 0 ? (n + 1) / 2 : -((-n + 1) / 2);
}

// Left end of a text centred in the page width (measured in font 4096).
int Centred_X(int width, const char *text)
{
    const int w = Sheet_Label_Width(text, 4096);
    // A text wider than the page gets a negative x and so overhangs evenly on both sides; one with
    // no measured width starts at the middle.
    return w > 0 ? Half(width - w) : width / 2;
}

const char *const EXPLANATION[4] = {
    "Programmhinweise machen den Anwender darauf aufmerksam, dass die",
    "aktuellen Einstellungen entweder den Anwendungsvoraussetzungen nicht",
    "entsprechen oder zu ungültigen bzw. außergewöhnlichen Ergebnissen",
    "führen.",
};

} // namespace

int Sheet_Hints_Page(int area, int switches[4], int width)
{
    Sheet_Select_Area(area);
    // Handled before the counting below, so the build that follows a click already reports 0
    // switched-off hints.
    if (REACTIVATE == 1)
        for (int i = 0; i < SWITCHES; ++i)
            switches[i] = 1;
    // Cleared on each build, so one click acts once and hints switched off later stay off.
    REACTIVATE = 0;
    Sheet_Set_Font(4096);
    int m = 0;
    // Only an exact 0 counts as switched off.
    for (int i = 0; i < SWITCHES; ++i)
        m += switches[i] == 0;

    const int green = Nearest_RGB_Color(0, 95, 0);
    // Both 0 and 1 take the singular "ist"; from 2 on it is "sind".
    const std::string line1 = std::string("Von insgesamt ") + Format_Count_Word(SWITCHES) +
                              " möglichen Programmhinweisen " + (m <= 1 ? "ist" : "sind");
    const std::string line2 = Format_Count_Word(m);
    Sheet_Set_Text_Colour(BLACK_CI);
    _Sheet_Label(Centred_X(width, line1.c_str()), 50, line1.c_str(), PAGE_STATE);
    Sheet_Set_Text_Colour(green);
    Sheet_Label_Shadow(Centred_X(width, line2.c_str()), 75, line2.c_str(), &PAGE_STATE);
    Sheet_Set_Text_Colour(BLACK_CI);
    int last = _Sheet_Label(Centred_X(width, "deaktiviert."), 100, "deaktiviert.", PAGE_STATE);

    char button[64];
    // For m = 2 the caption reads "2 Hinweise wieder aktivieren".
    std::snprintf(button, sizeof button, "%d %s wieder aktivieren", m,
                  m <= 1 ? "Hinweis" : "Hinweise");
    // With nothing switched off the button is still built, but its activity variable is the one
    // that holds 0.
    View_Area_Add_Bitmap_Button(SHEET_AREA, Half(width - BUTTON_WIDTH), 130, BUTTON_WIDTH, 21,
                                "but_hinweise_reaktivieren.bmp", 0,
                                Nearest_RGB_Color(255, 251, 240), HAND_CURSOR, button, 1,
                                &REACTIVATE, m >= 1 ? &PAGE_STATE : &NEVER_ACTIVE);

    // At a page width of 430, p is 33 and the frame runs from x0 = 30 to x1 = 395; the texts at p
    // + 5 start 8 pixels inside it.
    const int p = Half(width - BOX_WIDTH);
    const int x0 = p - 3, x1 = x0 + BOX_WIDTH;
    Sheet_Set_Background(Nearest_RGB_Color(240, 240, 240));
    Sheet_Fill_Rect(x0, 202, x1, 262);
    Sheet_Set_Text_Colour(green);
    Sheet_Draw_Line(x0, 202, x1, 202);
    Sheet_Draw_Line(x1, 202, x1, 262);
    Sheet_Draw_Line(x1, 262, x0, 262);
    Sheet_Draw_Line(x0, 262, x0, 202);
    // Changed only after the grey box is filled, because the patch behind the title is to have
    // this colour instead.
    Sheet_Set_Background(Nearest_RGB_Color(255, 251, 240));
    if (SHEET_AREA >= 0) {
        const char *title = "Programmhinweise";
        // The patch interrupts the box's top line behind the title.
        Sheet_Fill_Rect(p + 2, 210, p + 8 + Sheet_Label_Width(title, SHEET_FONT | SHEET_FONT_SHADOW),
                        193);
        last = Sheet_Label_Shadow(p + 5, 205, title, &PAGE_STATE);
        // The width of the fourth line is what the function answers; without an area it is that of
        // "deaktiviert.".
        for (int i = 0; i < 4; ++i)
            last = Sheet_Label_Small(p + 5, 221 + 10 * i, EXPLANATION[i], &PAGE_STATE);
    }
    return last;
}

// The caller's switches are left as they are.
void Sheet_Reset_Hints_Page()
{
    PAGE_STATE = 1;
    REACTIVATE = 0;
}

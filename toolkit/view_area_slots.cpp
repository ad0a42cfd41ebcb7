// view_area_slots.cpp - the table of view areas: creating, reserving,
// finishing, clearing and closing areas, the sheet short keys, and the scroll
// queries and commands.
#include <algorithm>
#include <cstdio>

#include "platform/desktop/user_settings.h"
#include "platform/gui/mouse_extra.h"
#include "platform/gui/screen.h"
#include "platform/gui/scroll_area.h"
#include "toolkit/picture_buttons.h"
#include "toolkit/view_area.h"

// Keeps a fixed table of scrollable view areas, addressed by slot number, and drives their GUI
// areas and sliders. A slot either gets its GUI area at once, or is reserved, filled with items
// and opened later; View_Area_Finish then passes content size and scroll position to the GUI.
// Clearing remembers the scroll position for the next finish, and closing frees the slot. The
// scroll offset lives both in the record and in the GUI area, so it matters which of the two a
// function reads or writes.
View_Area VIEW_AREAS[VIEW_AREA_SLOTS];
int VIEW_AREA_BACKGROUND_CI = 0;
Sheet_Short_Keys SHEET_SHORT_KEYS = {0, 0, 0, 0};

namespace {
bool BACKGROUND_KNOWN = false;
bool SHORT_KEYS_READ = false;

// Has to run before Reset_Record, which copies the colour index into the new record.
void Ensure_Background()
{
    if (!BACKGROUND_KNOWN) {
        VIEW_AREA_BACKGROUND_CI = Nearest_Color_Index(255, 251, 240);
        BACKGROUND_KNOWN = true;
    }
}

// One short-key setting: counts only when it exists and reads as a decimal
// integer ("%d"); otherwise 0.
int Read_Short_Key(const char *name)
{
    char buffer[21];
    if (!ORVGetUserString(name, buffer, sizeof buffer))
        return 0;
    int value = 0;
    // A leading number is enough: "17x" gives 17, while "x17" gives 0.
    if (std::sscanf(buffer, "%d", &value) != 1)
        return 0;
    return value;
}

// The settings are read once, on the first View_Area_Create; later changes to them do not reach
// SHEET_SHORT_KEYS through here.
void Read_Short_Keys()
{
    if (SHORT_KEYS_READ)
        return;
    SHORT_KEYS_READ = true;
    SHEET_SHORT_KEYS = View_Area_Read_Short_Key_Settings();
}

// Resets a slot's record to the state of a new area (display list empty).
void Reset_Record(View_Area &a)
{
    a = View_Area{};
    a.background = VIEW_AREA_BACKGROUND_CI;
    a.frame = 1;
}

int Lowest_Free_Slot()
{
    for (int i = 0; i < VIEW_AREA_SLOTS; ++i)
        if (VIEW_AREAS[i].handle == VIEW_AREA_FREE)
            return i;
    return -1;
}

// Creates the GUI area and its sliders for a slot whose record is reset.
void Open_Gui_Area(View_Area &a, int x0, int y0, int x1, int y1, int hslider, int vslider)
{
    a.x0 = x0;
    a.y0 = y0;
    // The record holds the edges of the visible part, without the slider strips, because the
    // scroll ranges are computed from x1 - x0 and y1 - y0.
    a.x1 = vslider ? x1 - VIEW_AREA_SLIDER : x1;
    a.y1 = hslider ? y1 - VIEW_AREA_SLIDER : y1;
    a.activity = 1;
    // The draw callback gets the address of the record, so an open area's record must stay where
    // it is in VIEW_AREAS.
    a.handle = Add_Scrollable_Area_to_PS(a.x0, a.y0, a.x1, a.y1, 1, 0, 10, 10,
                                         View_Area_Draw_Callback, &a, 1);
    a.vslider = 0;
    a.hslider = 0;
    if (vslider) {
        a.vslider = Add_VSlider_to_Scrollable_Area(a.handle, 5, 10, -1, 0);
        Set_VSlider_Speed(a.vslider, 0.1);
    }
    if (hslider) {
        a.hslider = Add_HSlider_to_Scrollable_Area(a.handle, 5, 10, -1, 0);
        Set_HSlider_Speed(a.hslider, 0.1);
    }
}

// A slider is active only when the content is larger than the visible part: with a height of 300,
// an extent of 300 gives -1 and 301 gives 1.
void Set_Slider_Activity(const View_Area &a)
{
    if (a.vslider)
        Change_Activity_PS(a.vslider, a.extent_y > a.y1 - a.y0 ? 1 : -1);
    if (a.hslider)
        Change_Activity_PS(a.hslider, a.extent_x > a.x1 - a.x0 ? 1 : -1);
}
} // namespace

Sheet_Short_Keys View_Area_Read_Short_Key_Settings()
{
    Sheet_Short_Keys keys;
    keys.break_key = Read_Short_Key("UseSheetBreakShortKey");
    keys.ok_key = Read_Short_Key("UseSheetOkShortKey");
    keys.help_key = Read_Short_Key("UseSheetHelpShortKey");
    keys.jump_key = Read_Short_Key("UseSheetJumpShortKey");
    return keys;
}

// Turns a number out of range or a free slot into a null pointer, on which the callers do nothing.
// A reserved slot does pass, with VIEW_AREA_RESERVED in place of a GUI handle.
View_Area *View_Area_Of(int slot)
{
    if (slot < 0 || slot >= VIEW_AREA_SLOTS || VIEW_AREAS[slot].handle == VIEW_AREA_FREE)
        return nullptr;
    return &VIEW_AREAS[slot];
}

int View_Area_Any_Short_Key()
{
    return SHEET_SHORT_KEYS.break_key || SHEET_SHORT_KEYS.ok_key || SHEET_SHORT_KEYS.help_key ||
           SHEET_SHORT_KEYS.jump_key;
}

// Opens an area in the current sheet. Answers its slot, or -1 (with a line on
// standard output) when all slots are in use.
int View_Area_Create(int x0, int y0, int x1, int y1, int hslider, int vslider)
{
    Ensure_Background();
    Read_Short_Keys();
    int slot = Lowest_Free_Slot();
    if (slot < 0) {
        std::printf("maximale Anzahl Scrollable_View_Areas erreicht\n");
        return -1;
    }
    View_Area &a = VIEW_AREAS[slot];
    Reset_Record(a);
    Open_Gui_Area(a, x0, y0, x1, y1, hslider, vslider);
    return slot;
}

// Takes a free slot without a GUI area. Answers the slot or -1.
int View_Area_Reserve()
{
    Ensure_Background();
    int slot = Lowest_Free_Slot();
    if (slot < 0)
        return -1;
    View_Area &a = VIEW_AREAS[slot];
    Reset_Record(a);
    a.activity = 0;
    a.handle = VIEW_AREA_RESERVED;
    return slot;
}

// Gives a reserved slot its GUI area; items added while reserved stay.
void View_Area_Open_Reserved(int slot, int x0, int y0, int x1, int y1, int hslider, int vslider)
{
    View_Area *a = View_Area_Of(slot);
    if (!a || a->handle != VIEW_AREA_RESERVED)
        return;
    // No Reset_Record here: it would wipe the record and with it the display list.
    Open_Gui_Area(*a, x0, y0, x1, y1, hslider, vslider);
}

// Sends the recorded offset to the GUI area and reads it back, so the record ends up with the
// position the area reports.
void View_Area_Apply_Scroll(View_Area *a)
{
    Set_Scrollable_Area_PS(a->handle, a->scroll_x, a->scroll_y);
    Inquire_Scrollable_Area_PS(a->handle, &a->scroll_x, &a->scroll_y);
    Set_Slider_Activity(*a);
    int dx, dy;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    Change_Activity_PS(a->handle, 1);
}

// Lays the area out after its items were added: content size, the remembered
// scroll position, slider activity, area active.
void View_Area_Finish(int slot)
{
    View_Area *a = View_Area_Of(slot);
    if (!a || a->handle == VIEW_AREA_RESERVED)
        return;
    Resize_Origin_of_Scrollable_Area_PS(a->handle, a->extent_x, a->extent_y);
    View_Area_Apply_Scroll(a);
    Picture_Buttons_Forget_Clicks(slot); // a click this drawing did not consume
}

void View_Area_Clear(int slot)
{
    View_Area *a = View_Area_Of(slot);
    if (!a)
        return;
    // Saves the current position before the items go, for the next View_Area_Finish. A reserved
    // slot has no GUI area to ask, and an area with activity 0 keeps the offset recorded earlier.
    if (a->activity != 0 && a->handle != VIEW_AREA_RESERVED)
        Inquire_Scrollable_Area_PS(a->handle, &a->scroll_x, &a->scroll_y);
    View_Area_Free_Items(slot);
}

void View_Area_Close(int slot)
{
    View_Area *a = View_Area_Of(slot);
    if (!a)
        return;
    View_Area_Clear(slot);
    Picture_Buttons_Forget_Clicks(slot);
    // Comes last, because once the handle is free View_Area_Of no longer finds the slot and
    // View_Area_Clear would do nothing.
    a->handle = VIEW_AREA_FREE;
}

void View_Area_Close_All()
{
    for (int i = 0; i < VIEW_AREA_SLOTS; ++i)
        View_Area_Close(i);
}

// Takes screen coordinates, while the record is relative to the sheet: with a displacement of 100,
// an x0 of 150 is stored as 50. Unlike on creation, nothing is taken off for sliders.
void View_Area_Reshape(int slot, int x0, int y0, int x1, int y1)
{
    View_Area *a = View_Area_Of(slot);
    if (!a)
        return;
    Reshape_Scrollable_Area_PS(a->handle, x0, y0, x1, y1, 5, 10, 5, 10);
    int dx, dy;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    a->x0 = x0 - dx;
    a->y0 = y0 - dy;
    a->x1 = x1 - dx;
    a->y1 = y1 - dy;
}

void View_Area_Set_Activity(int slot, int activity)
{
    View_Area *a = View_Area_Of(slot);
    if (!a || a->activity == activity)
        return;
    a->activity = activity;
    if (a->vslider)
        Change_Activity_PS(a->vslider, activity);
    if (a->hslider)
        Change_Activity_PS(a->hslider, activity);
    Change_Activity_PS(a->handle, activity);
}

void View_Area_Set_Background(int slot, int colour)
{
    if (View_Area *a = View_Area_Of(slot))
        a->background = colour;
}

int View_Area_Get_Background(int slot)
{
    View_Area *a = View_Area_Of(slot);
    return a ? a->background : -1;
}

void View_Area_Set_Frame_Flag(int slot, int flag)
{
    if (View_Area *a = View_Area_Of(slot)) {
        a->frame = flag;
        Set_Scrollable_Area_PS_Frameflag(a->handle, flag);
    }
}

// Only the address of the target is kept, so the caller's int must outlast its use by the area.
void View_Area_Set_Break_Key(int slot, int value, int *target)
{
    if (View_Area *a = View_Area_Of(slot)) {
        a->break_value = value;
        a->break_target = target;
    }
}

void View_Area_Set_Ok_Key(int slot, int value, int *target)
{
    if (View_Area *a = View_Area_Of(slot)) {
        a->ok_value = value;
        a->ok_target = target;
    }
}

void View_Area_Set_Help_Key(int slot, int value, int *target)
{
    if (View_Area *a = View_Area_Of(slot)) {
        a->help_value = value;
        a->help_target = target;
    }
}

void View_Area_Set_Hover_Key_Exit(int slot, int flag)
{
    if (View_Area *a = View_Area_Of(slot))
        a->hover_key_exit = flag;
}

void View_Area_Set_Hover_Right_Exit(int slot, int flag)
{
    if (View_Area *a = View_Area_Of(slot))
        a->hover_right_exit = flag;
}

void View_Area_Set_Hover_Stop(int slot, int *stop)
{
    if (View_Area *a = View_Area_Of(slot))
        a->hover_stop = stop;
}

void View_Area_Set_Hover_Rect(int slot, int x0, int y0, int x1, int y1)
{
    if (View_Area *a = View_Area_Of(slot)) {
        a->hover_rect_set = 1;
        a->hover_x0 = x0;
        a->hover_y0 = y0;
        a->hover_x1 = x1;
        a->hover_y1 = y1;
    }
}

// Changes the record alone, so it belongs after View_Area_Clear, which may overwrite the offset,
// and before View_Area_Finish, which applies it. A negative fraction or a missing slider leaves
// that axis as it is.
void View_Area_Set_Scroll_Fraction(int slot, double fx, double fy)
{
    View_Area *a = View_Area_Of(slot);
    if (!a)
        return;
    // An extent of 1000 with a width of 300 leaves a range of 700, so 0.5 gives 350; fractions
    // above 1 count as 1.
    if (fx >= 0 && a->hslider)
        a->scroll_x = int(std::max(0, a->extent_x - (a->x1 - a->x0)) * std::min(fx, 1.0));
    if (fy >= 0 && a->vslider)
        a->scroll_y = int(std::max(0, a->extent_y - (a->y1 - a->y0)) * std::min(fy, 1.0));
}

// Uses the recorded offset, so call View_Area_Save_Scroll first when the user may have scrolled
// since. An axis without a range answers 0.0, which also avoids a division by zero.
void View_Area_Get_Scroll_Fraction(int slot, double *fx, double *fy)
{
    View_Area *a = View_Area_Of(slot);
    if (!a)
        return;
    int range_x = a->extent_x - (a->x1 - a->x0);
    int range_y = a->extent_y - (a->y1 - a->y0);
    if (fx)
        *fx = a->hslider && range_x > 0 ? double(a->scroll_x) / range_x : 0.0;
    if (fy)
        *fy = a->vslider && range_y > 0 ? double(a->scroll_y) / range_y : 0.0;
}

// Starts from the GUI's current offset but changes only the record; View_Area_Apply_Scroll has to
// follow to move the area. On an axis with a slider, the caller's delta is cut to the movement
// that fits.
void View_Area_Scroll_By(int slot, int *dx, int *dy)
{
    View_Area *a = View_Area_Of(slot);
    if (!a || !dx || !dy)
        return;
    Inquire_Scrollable_Area_PS(a->handle, &a->scroll_x, &a->scroll_y);
    // A content smaller than the visible size has no range to scroll in: the
    // range counts as 0, so that no negative offset (and no movement that
    // never happens) is reported back.
    if (a->hslider) {
        int range = std::max(0, a->extent_x - (a->x1 - a->x0));
        a->scroll_x += *dx;
        // At offset 20 a *dx of -50 leads to -30, so *dx becomes -20 and the offset 0. At 690 in a
        // range of 700, a *dx of 50 becomes 10.
        if (a->scroll_x < 0) {
            *dx -= a->scroll_x;
            a->scroll_x = 0;
        } else if (a->scroll_x > range) {
            *dx -= a->scroll_x - range;
            a->scroll_x = range;
        }
    }
    if (a->vslider) {
        int range = std::max(0, a->extent_y - (a->y1 - a->y0));
        a->scroll_y += *dy;
        if (a->scroll_y < 0) {
            *dy -= a->scroll_y;
            a->scroll_y = 0;
        } else if (a->scroll_y > range) {
            *dy -= a->scroll_y - range;
            a->scroll_y = range;
        }
    }
}

void View_Area_Inquire_Scroll(int slot, int *x, int *y)
{
    if (View_Area *a = View_Area_Of(slot))
        Inquire_Scrollable_Area_PS(a->handle, x, y);
}

void View_Area_Save_Scroll(int slot)
{
    if (View_Area *a = View_Area_Of(slot))
        Inquire_Scrollable_Area_PS(a->handle, &a->scroll_x, &a->scroll_y);
}

void View_Area_Get_Screen_Origin(int slot, int *x, int *y)
{
    View_Area *a = View_Area_Of(slot);
    if (!a)
        return;
    int dx, dy;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    if (x)
        *x = a->x0 + dx;
    if (y)
        *y = a->y0 + dy;
}

void View_Area_Get_Size(int slot, int *w, int *h)
{
    View_Area *a = View_Area_Of(slot);
    if (!a)
        return;
    if (w)
        *w = a->x1 - a->x0;
    if (h)
        *h = a->y1 - a->y0;
}

void View_Area_Get_Extent(int slot, int *w, int *h)
{
    View_Area *a = View_Area_Of(slot);
    if (!a)
        return;
    if (w)
        *w = a->extent_x;
    if (h)
        *h = a->extent_y;
}

// Scrolls, animated in 10 steps of 30 ms, until the rectangle (content
// coordinates) is visible; nothing when it already is.
void View_Area_Scroll_To_Rect(int slot, int x0, int y0, int x1, int y1)
{
    View_Area *a = View_Area_Of(slot);
    if (!a)
        return;
    const int W = a->x1 - a->x0, H = a->y1 - a->y0;
    const int EX = a->extent_x, EY = a->extent_y;
    const int SX = a->scroll_x, SY = a->scroll_y;
    int L = std::max(x0, 0), T = std::max(y0, 0), B = std::min(y1, EY);
    // The default target puts the rectangle's top left corner at that of the view. It stays in
    // force on an axis where the rectangle starts before the view or is too large to fit.
    int tx = L, ty = T;
    bool step3 = true;
    if (SX <= L) {
        int R = std::min(x1, EX);
        if (R > SX + W) {
            if (R - L < W)
                tx = R - W;
        } else if (SY <= T) {
            if (B <= SY + H)
                return; // fully visible
            if (R - L < W)
                tx = R - W;
        } else if (R - L >= W) {
            step3 = false; // tx = L, ty = T
        } else {
            tx = R - W;
        }
    }
    // A rectangle that fits and does not start above the view is aligned at the bottom: with H =
    // 200 and offset 0, one from 250 to 300 gives ty = 300 - 200 = 100.
    if (step3 && B - T < H && SY <= T)
        ty = B - H;
    tx = std::max(tx, 0);
    tx = std::min(tx, EX - W);
    ty = std::max(ty, 0);
    ty = std::min(ty, EY - H);
    for (int k = 1; k <= 10; ++k) {
        // Each step is computed from the start values, because View_Area_Apply_Scroll overwrites
        // scroll_x and scroll_y; k = 10 asks for exactly tx and ty.
        a->scroll_x = SX + k * (tx - SX) / 10;
        a->scroll_y = SY + k * (ty - SY) / 10;
        Resize_Origin_of_Scrollable_Area_PS(a->handle, a->extent_x, a->extent_y);
        View_Area_Apply_Scroll(a);
        ORVSleep(30);
    }
}

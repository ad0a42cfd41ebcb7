// sheet_picture_controls.cpp - picture hot spots, picture radio items and
// picture check boxes (see sheet_picture_controls.h).
#include "kits/sheet/sheet_picture_controls.h"

#include "kits/sheet/sheet_builders.h"
#include "kits/sheet/sheet_picture_rect.h"
#include "platform/gui/colour.h"
#include "toolkit/view_area.h"

namespace {

const int HAND_CURSOR = 18;

// The 12 x 12 state picture of a radio item or check box at (x, y).
void State_Picture(int area, int x, int y, bool on, int active, const char *on_active,
                   const char *off_active, const char *on_inactive, const char *off_inactive)
{
    const char *picture = active ? (on ? on_active : off_active) : (on ? on_inactive : off_inactive);
    if (picture)
        View_Area_Add_Picture(area, picture, x, y - 10, x + 12, y + 2, WHITE_CI);
    SHEET_LAST_FIELD = {x, x + 12, y - 10, y + 2, active};
}

} // namespace

Sheet_Rect Sheet_Anchored_Rect(double x, double y, double height, double width,
                               int vertical_anchor, int horizontal_anchor)
{
    const int xi = int(x), yi = int(y), w = int(width), h = int(height);
    Sheet_Rect r;
    r.left = horizontal_anchor == 1 ? xi - w : horizontal_anchor == 4 ? xi - w / 2 : xi;
    r.top = vertical_anchor == 2 ? yi - h : vertical_anchor == 4 ? yi - h / 2 : yi;
    r.right = r.left + w;
    r.bottom = r.top + h;
    return r;
}

int Sheet_Add_Picture_Hot_Spot(int area, double x, double y, double height, double width,
                               int vertical_anchor, int horizontal_anchor, const char *picture,
                               const char *inactive_picture, int transparent, void *user,
                               void **target, int active)
{
    const Sheet_Rect r = Sheet_Anchored_Rect(x, y, height, width, vertical_anchor,
                                             horizontal_anchor);
    SHEET_LAST_FIELD = {r.left, r.right, r.top, r.bottom, active};
    if (!View_Area_Of(area))
        return 0;
    if (!active) {
        if (!inactive_picture)
            return 0;
        View_Area_Add_Picture(area, inactive_picture, r.left, r.top, r.right, r.bottom,
                              transparent);
        return 1;
    }
    if (picture)
        View_Area_Add_Picture(area, picture, r.left, r.top, r.right, r.bottom, transparent);
    View_Area_Add_Hot_Spot(area, r.left, r.top, r.right, r.bottom, user, target);
    View_Area_Set_Hot_Spot_Cursor(area, HAND_CURSOR);
    return 1;
}

void Sheet_Add_Picture_Radio(int area, double x, double y, int own_value, int *target,
                             const char *selected, const char *unselected,
                             const char *selected_inactive, const char *unselected_inactive,
                             int *active)
{
    const int xi = int(x), yi = int(y);
    View_Area_Add_Radio(area, xi + 20, yi, "", 0, WHITE_CI, own_value, target, active);
    State_Picture(area, xi, yi, target && *target == own_value, active ? *active : 1,
                  selected, unselected, selected_inactive, unselected_inactive);
}

void Sheet_Add_Picture_Check_Box(int area, double x, double y, int *value, const char *ticked,
                                 const char *clear, const char *ticked_inactive,
                                 const char *clear_inactive, int *active)
{
    const int xi = int(x), yi = int(y);
    View_Area_Add_Check_Box(area, xi + 20, yi, "", 0, WHITE_CI, value, active);
    State_Picture(area, xi, yi, value && *value != 0, active ? *active : 1, ticked, clear,
                  ticked_inactive, clear_inactive);
}

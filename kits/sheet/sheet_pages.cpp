// sheet_pages.cpp - record defaults, page access and run requests of the
// input-sheet kit (see sheet_pages.h).
#include "kits/sheet/sheet_pages.h"

#include <cstddef>

#include "kits/sheet/sheet_bindings.h"
#include "platform/gui/prop_sheet.h"

Sheet_Record *Sheet_Record_Defaults(Sheet_Record *sheet)
{
    if (!sheet)
        return sheet;
    *sheet = Sheet_Record{};
    sheet->type = 0;
    sheet->extra_elements = 40;
    sheet->max_height = 150;
    sheet->max_width = 200;
    sheet->margin_top = sheet->margin_bottom = sheet->margin_left = sheet->margin_right = 8;
    sheet->page = -1;
    sheet->preset_event = -1;
    return sheet;
}

void Sheet_Panel_Defaults(int n, Sheet_Panel *panels)
{
    for (int i = 0; panels && i < n; ++i) {
        Sheet_Panel &p = panels[i];
        p = Sheet_Panel{};
        p.state = 1;
        p.label_colour = -9;
        p.inactive_label_colour = -6;
        p.area_x = p.area_y = p.area_width = p.area_height = -1;
        p.scroll_x = p.scroll_y = -1;
        p.list_width = -1;
        p.list_x = 30;
        p.list_top = 10;
    }
}

namespace {
Sheet_Level *Level_With_Page(int page)
{
    Sheet_Level *L = Sheet_Innermost_Level();
    return L && page >= 0 && page < L->count ? L : nullptr;
}
} // namespace

void Sheet_Set_Panel_State(int page, int state)
{
    if (Sheet_Level *L = Level_With_Page(page))
        L->panels[page].state = state;
}

int Sheet_Panel_State(int page)
{
    const Sheet_Level *L = Level_With_Page(page);
    return L ? L->panels[page].state : 0;
}

void Sheet_Select_Page(int page)
{
    Sheet_Level *L = Level_With_Page(page);
    if (!L || L->page == page)
        return;
    const int old = L->page;
    L->page = page;
    if (L->reg > 0 && !L->members.empty())
        Set_Selected_Register_Member(L->reg, L->members[size_t(page)]);
    if (L->sheet && L->sheet->page_change && L->sheet->page_change(old, page) != 0) {
        L->page = old;
        if (L->reg > 0 && !L->members.empty())
            Set_Selected_Register_Member(L->reg, L->members[size_t(old)]);
    }
}

int Sheet_Current_Page()
{
    const Sheet_Level *L = Sheet_Innermost_Level();
    return L ? L->page : 0;
}

void Sheet_Set_List_Shown(int page, int flag)
{
    if (Sheet_Level *L = Level_With_Page(page))
        L->list_shown[size_t(page)] = flag;
}

int Sheet_Check_All_Levels()
{
    SHEET_POP_WHOLE_NUMBERS = 0;
    if (SHEET_DEPTH < 1) {
        SHEET_POP_WHOLE_NUMBERS = 1;
        return 0;
    }
    Sheet_Finish_Bindings(0);
    for (int level = SHEET_DEPTH - 1; level >= 0; --level) {
        const Sheet_Level &L = SHEET_LEVELS[level];
        for (int k = 0; k < L.count; ++k)
            if (L.panels[k].check) {
                const int r = L.panels[k].check(L.list_tables[size_t(k)]);
                if (r != 0) {
                    SHEET_POP_WHOLE_NUMBERS = 1;
                    return r;
                }
            }
    }
    SHEET_POP_WHOLE_NUMBERS = 1;
    return 0;
}

void Sheet_Origin(int *x, int *y)
{
    if (x)
        *x = SHEET_ORIGIN[0];
    if (y)
        *y = SHEET_ORIGIN[1];
}

void Sheet_Request_Cancel() { SHEET_CANCEL_REQUEST = 1; }
void Sheet_Request_Ok() { SHEET_OK_REQUEST = 1; }
void Sheet_Request_Rebuild() { SHEET_REBUILD_REQUEST = 1; }
void Sheet_Set_Mouse_To_Default(int value) { SHEET_MOUSE_TO_DEFAULT = value; }
void Sheet_Mouse_To_Default_On() { SHEET_MOUSE_TO_DEFAULT = 1; }
void Sheet_Mouse_To_Default_Off() { SHEET_MOUSE_TO_DEFAULT = 0; }

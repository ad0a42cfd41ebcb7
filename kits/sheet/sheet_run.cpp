// sheet_run.cpp - the general sheet driver Sheet_Run and the level state of
// the running sheets (see sheet_run.h and sheet_record.h).
#include "kits/sheet/sheet_run.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "frame/output_list_header.h"
#include "kits/message/draw_layer.h"
#include "kits/sheet/sheet_bindings.h"
#include "kits/sheet/sheet_builders.h"
#include "kits/sheet/sheet_hover.h"
#include "kits/sheet/sheet_run_internal.h"
#include "platform/desktop/frame_window.h"
#include "platform/gui/button_state.h"
#include "platform/gui/call_always.h"
#include "platform/gui/dib.h"
#include "platform/gui/input.h"
#include "platform/gui/prop_sheet.h"
#include "platform/gui/screen.h"
#include "platform/gui/scroll_area.h"
#include "toolkit/list_table.h"
#include "toolkit/view_area.h"

// Runs dialogs described as data and keeps one level record per nested sheet in a fixed array, the
// innermost at SHEET_DEPTH - 1. Sheet_Run works out the frame, pushes a level, creates page areas
// and buttons, then loops: build the current page, take an event, dispatch it. Callbacks can end
// the loop through the global cancel and OK requests. Both ways out of the loop go through
// Sheet_End_Level, which saves scroll positions and the current page in the caller's records
// before it drops the level.
Sheet_Level SHEET_LEVELS[SHEET_MAX_LEVELS];
int SHEET_DEPTH = 0;
int SHEET_CENTRE[2] = {-1, -1};
int SHEET_ORIGIN[2] = {0, 0};
int SHEET_CANCEL_REQUEST = 0;
int SHEET_OK_REQUEST = 0;
int SHEET_REBUILD_REQUEST = 0;
int SHEET_MOUSE_TO_DEFAULT = 1;

Sheet_Level *Sheet_Innermost_Level()
{
    return SHEET_DEPTH > 0 ? &SHEET_LEVELS[SHEET_DEPTH - 1] : nullptr;
}

int Sheet_Binding_Level()
{
    return SHEET_DEPTH > 0 ? std::min(SHEET_DEPTH, SHEET_MAX_LEVELS) - 1 : 0;
}

// ---- Shared by the drivers -------------------------------------------------------

Sheet_Level &Sheet_Push_Level(Sheet_Record *sheet, int count, Sheet_Panel *panels)
{
    // Does not test the depth itself: the caller must make sure that SHEET_DEPTH is below
    // SHEET_MAX_LEVELS. The reference stays valid while callbacks push further levels, since the
    // array does not move. Members stay empty, which Select_Member takes as "no register".
    Sheet_Level &L = SHEET_LEVELS[SHEET_DEPTH++];
    L = Sheet_Level{};
    L.sheet = sheet;
    L.panels = panels;
    L.count = count;
    L.list_tables.assign(size_t(count), -1);
    L.list_shown.assign(size_t(count), 0);
    L.areas.assign(size_t(count), -1);
    L.escapes.assign(size_t(count), 0);
    L.hovered.assign(size_t(count), 0);
    return L;
}

void Sheet_Make_Page_Area(Sheet_Level &L, int k, int xa, int ya, int xb, int yb, int hover)
{
    const Sheet_Panel &p = L.panels[k];
    // The offset moves the left edge first, so the width counts from the moved edge and is cut at
    // the page's right edge. With a page from 100 to 500, area_x 20 and area_width 200 give 120 to
    // 320; area_width 900 gives 120 to 500.
    if (p.area_x >= 0)
        xa += p.area_x;
    if (p.area_width >= 1)
        xb = std::min(xa + p.area_width, xb);
    if (p.area_y >= 0)
        ya += p.area_y;
    if (p.area_height >= 1)
        yb = std::min(ya + p.area_height, yb);
    const int vs = p.vertical_slider ? 1 : 0, hs = p.horizontal_slider ? 1 : 0;
    // The escape area leaves out the 17 pixel slider strips. Its event number 2000 + k is what
    // Sheet_Run turns back into page k for Sheet_Handle_Page_Event.
    const int escape = Add_Escape_Area_to_PS(xa, ya, xb - 17 * vs, yb - 17 * hs, 0, 2000 + k);
    Set_Escape_Area_to_MouseMoveEvent(escape, 1);
    const int area = View_Area_Create(xa, ya, xb, yb, hs, vs);
    L.escapes[size_t(k)] = escape;
    L.areas[size_t(k)] = area;
    if (area < 0)
        return; // refused: the page is never built
    // The addresses of dx and dy are passed, not their values, because Sheet_Run learns the
    // displacement only after the sheet is activated. They point into SHEET_LEVELS, so the entry
    // has to go before the level is reused.
    if (hover)
        L.hovered[size_t(k)] = Sheet_Hover_Add_Area(escape, area, xa, ya, xb, yb, &L.dx, &L.dy) >= 0;
    // Right edge in area coordinates. A list_x of 30 with list_width 200 gives 230; without a
    // width, a 400 pixel area with a vertical slider gives 400 - 10 - 17 = 373.
    const int right = p.list_width >= 1 ? p.list_x + p.list_width : (xb - xa) - 10 - 17 * vs;
    const int table = List_Table_Create(area, p.list_top, p.list_x, right, 20, p.row_size,
                                        p.row_drawer);
    L.list_tables[size_t(k)] = table;
    L.list_shown[size_t(k)] = table >= 0;
}

void Sheet_Build_Page(Sheet_Level &L, int k)
{
    if (k < 0 || k >= L.count)
        return;
    Sheet_Panel &p = L.panels[k];
    const int area = L.areas[size_t(k)], escape = L.escapes[size_t(k)];
    const int table = L.list_tables[size_t(k)];
    if (area < 0 || escape == 0 || !p.build)
        return;
    // A second round runs only when a rebuild was requested, either before this call or by the
    // build callback itself, so that the page shows values changed during the first round. The
    // limit keeps a callback that always asks again from looping forever.
    for (int pass = 0; pass < 2; ++pass) {
        View_Area_Clear(area);
        Sheet_Select_Area(area);
        p.build(area, table);
        if (table >= 0 && L.list_shown[size_t(k)])
            List_Table_Draw(table);
        // The stored position is used once per run. Setting it to -1 keeps later builds of the
        // same run from jumping back to it; Sheet_End_Level writes a new one.
        if (p.scroll_x > 0 || p.scroll_y > 0) {
            View_Area_Set_Scroll_Fraction(area, p.scroll_x / 10000.0, p.scroll_y / 10000.0);
            p.scroll_x = p.scroll_y = -1;
        }
        View_Area_Set_Activity(area, 1);
        View_Area_Finish(area);
        Change_Activity_PS(escape, 1);
        if (!SHEET_REBUILD_REQUEST)
            break;
        SHEET_REBUILD_REQUEST = 0; // at most one extra build per pass
    }
}

void Sheet_Deactivate_Page(Sheet_Level &L, int k)
{
    // Undoes the activation at the end of Sheet_Build_Page. Pages usually cover the same
    // rectangle, so a page left active would compete with the new one for events.
    if (k < 0 || k >= L.count)
        return;
    if (L.areas[size_t(k)] >= 0)
        View_Area_Set_Activity(L.areas[size_t(k)], 0);
    if (L.escapes[size_t(k)] != 0)
        Change_Activity_PS(L.escapes[size_t(k)], 0);
}

void Sheet_Handle_Page_Event(Sheet_Level &L, int k)
{
    if (k < 0 || k >= L.count || L.areas[size_t(k)] < 0)
        return;
    // The list table gets the event first; the view area sees it only when the table answers 0.
    if (List_Table_Handle_Event(L.list_tables[size_t(k)]) == 0)
        View_Area_Handle_Event(L.areas[size_t(k)]);
}

namespace {
// A scroll offset in 1/10000 of the range, rounded up: the area turns the
// share back into pixels by truncation, which then gives the same offset
// for every range below 10000 pixels.
int Scroll_Share(int offset, int range)
{
    if (offset <= 0 || range <= 0)
        return 0;
    // Offset 50 in a range of 300 gives (500000 + 299) / 300 = 1667, and 1667 * 300 / 10000 cuts
    // back to 50; rounding down to 1666 would come back as 49. The 64-bit product is needed
    // because offset * 10000 leaves the int range above 214748.
    return int((int64_t(std::min(offset, range)) * 10000 + range - 1) / range);
}
} // namespace

int Sheet_End_Level(Sheet_Level &L, int result)
{
    // The order matters: bindings are finished while the level still counts as running, and scroll
    // positions are read before their areas close. The on_close callback runs with the areas gone
    // but the level still in place.
    Sheet_Finish_Bindings(1);
    for (int k = 0; k < L.count; ++k) {
        Sheet_Panel &p = L.panels[k];
        const int area = L.areas[size_t(k)];
        if (p.state == SHEET_PANEL_GAP || area < 0)
            continue;
        // The position as a share of the scroll range, so that the page
        // opens where it was left.
        int sx = 0, sy = 0;
        View_Area_Inquire_Scroll(area, &sx, &sy);
        const View_Area *a = View_Area_Of(area);
        p.scroll_x = Scroll_Share(sx, a && a->hslider ? a->extent_x - (a->x1 - a->x0) : 0);
        p.scroll_y = Scroll_Share(sy, a && a->vslider ? a->extent_y - (a->y1 - a->y0) : 0);
        List_Table_Free_Area_Tables(area);
        View_Area_Close(area);
        // The call names no area, so it is made once for each entry that Sheet_Make_Page_Area
        // marked in hovered.
        if (L.hovered[size_t(k)])
            Sheet_Hover_Remove_Area();
    }
    if (L.sheet && L.sheet->on_close)
        L.sheet->on_close();
    if (L.sheet)
        L.sheet->page = L.page;
    Undefine_Prop_Sheet();
    // The selected area may have been one of those just closed. An area that still exists, such as
    // one of an outer sheet, stays selected.
    if (SHEET_AREA >= 0 && !View_Area_Of(SHEET_AREA))
        SHEET_AREA = -1;
    L = Sheet_Level{};
    --SHEET_DEPTH;
    // Otherwise an outer sheet whose callback ran this one would read the leftover request as its
    // own and close too.
    SHEET_CANCEL_REQUEST = 0;
    SHEET_OK_REQUEST = 0;
    return result;
}

int Sheet_Finish_And_Check(int level)
{
    if (level < 0 || level >= SHEET_DEPTH)
        return 0;
    Sheet_Finish_Bindings(0);
    const Sheet_Level &L = SHEET_LEVELS[level];
    // Disabled panels, gaps and panels without an area are checked as well; their callback may get
    // -1 as the list table. The first refusal stops the walk, so later panels are not asked.
    for (int k = 0; k < L.count; ++k)
        if (L.panels[k].check) {
            const int r = L.panels[k].check(L.list_tables[size_t(k)]);
            if (r != 0)
                return r;
        }
    return 0;
}

// ---- Sheet_Run -------------------------------------------------------------------

namespace {
// Pixel layout of one sheet, all in undisplaced sheet coordinates. Build_Sheet fills everything
// but default_button, which Add_Buttons sets; code that draws straight to the screen adds the
// level's dx and dy.
struct Geometry {
    int type;
    int b, r, t, m;      // title bar, button row, tab strip, page margin
    int w, tw;           // page width, tab width
    int x0, y0, x1, y1;  // frame
    int tab_left, tab_top, tab_bottom;
    int cx, help_x, ok_x;
    int default_button;
};

int Normal_Type(int type)
{
    // Any type outside 1 to 9 is handled as type 0, so the switch in Add_Buttons meets only known
    // values.
    return type >= 1 && type <= 9 ? type : 0;
}

bool Full_Screen(int type)
{
    return type == 4 || type == 8;
}

// Position of panel k among the panels that are not gaps.
int Visible_Index(const Sheet_Panel *panels, int k)
{
    // With a gap at index 1, panel 2 gets position 1, so the tabs close up and no hole is left in
    // the strip.
    int v = 0;
    for (int i = 0; i < k; ++i)
        v += panels[i].state != SHEET_PANEL_GAP;
    return v;
}

// The tab label of a panel at position v: as a label of the sheet, or
// (coloured) drawn at once on the screen, moved by the sheet's displacement.
void Draw_Tab_Label(const Geometry &g, const Sheet_Panel &p, int v, int colour, bool coloured,
                    int dx = 0, int dy = 0)
{
    // Tabs are g.tw wide with one pixel between them: at width 100 the label at position 2 starts
    // 8 + 202 = 210 pixels right of tab_left.
    const int x = g.tab_left + 8 + (g.tw + 1) * v;
    auto Text = [&](int y, const char *text, int font) {
        if (coloured)
            Draw_Text_Coloured(x + dx, y + dy, text, font, colour);
        else
            Draw_Funny_Text_to_PS(x, y, text, font, 2);
    };
    if (p.upper_label[0]) {
        Text(g.tab_bottom - 18, p.upper_label, 0x1002);
        Text(g.tab_bottom - 6, p.label, 0x1000);
    } else {
        Text(g.tab_bottom - 10, p.label, 0x1000);
    }
}

int Add_Button(int x, int y, int event, const char *text, const void *picture, const char *comment)
{
    const int button = Add_Single_Button_to_PS(x, y, 1, event, text, picture, 0);
    if (comment)
        Set_Comment_to_Button_PS(button, comment);
    return button;
}

void Add_Buttons(Geometry &g, const Sheet_Record &s)
{
    // The events given here decide how Sheet_Run ends: 100 is cancel, 200 is OK. The continue
    // button of type 1 sends 100, so that sheet answers 0, while those of types 3 and 8 send 200
    // and answer 1 once the checks pass.
    const int y = g.y1 - 29;
    const int cancel_x = g.x0 + s.margin_left - 3;
    const int ok_x = g.x1 - s.margin_right - 23;
    const bool help = s.help_topic[0] != '\0';
    const char *next = "Weiter      ";
    auto Cancel = [&]() {
        return Add_Button(cancel_x, y, 100, nullptr, SYMBOLIC_BREAK_RASTER, "abbrechen");
    };
    auto Ok = [&](const char *comment) {
        return Add_Button(ok_x, y, 200, nullptr, SYMBOLIC_OK_RASTER, comment);
    };
    auto Help = [&]() {
        if (help)
            Set_Comment_to_Button_PS(Add_Help_to_PS(g.help_x, y, 1, nullptr, nullptr, s.help_topic),
                                     "Hilfe");
    };
    g.default_button = 0;
    switch (g.type) {
    case 0:
    case 5: {
        const int c = Cancel();
        Help();
        const int o = Ok("bestätigen");
        // Types 0 and 5 have the same buttons and differ only in the default: cancel for 0, OK for
        // 5.
        g.default_button = g.type == 0 ? c : o;
        break;
    }
    case 1:
        g.default_button = Add_Button(g.cx - 50, y, 100, next, nullptr, nullptr);
        // The window's close button continues as the continue button does;
        // without it a wait that finds no input would end the program.
        Set_Windows_Break_Button(100);
        break;
    case 3:
        g.default_button = Add_Button(g.cx - 50, y, 200, next, nullptr, nullptr);
        break;
    case 6:
        g.default_button = Ok(nullptr);
        break;
    case 7:
        g.default_button = Cancel();
        Help();
        break;
    case 8:
        g.default_button = Add_Button(g.cx - 50, g.y1 - 37, 200, next, nullptr, nullptr);
        break;
    case 9:
        Help();
        g.default_button = Ok("bestätigen");
        break;
    // default_button stays 0 here, which makes Sheet_Run skip moving the mouse and activating a
    // button. Such a sheet ends through a request, a preset event or an event 100 or 200 from
    // elsewhere.
    default: // 2 and 4: no buttons
        break;
    }
}

// The first panel that is neither disabled nor a gap; 0 when none.
int First_Enabled(const Sheet_Level &L)
{
    // When no panel is enabled the answer 0 may itself be a disabled panel or a gap.
    for (int k = 0; k < L.count; ++k)
        if (L.panels[k].state != 0 && L.panels[k].state != SHEET_PANEL_GAP)
            return k;
    return 0;
}

void Select_Member(const Sheet_Level &L, int k)
{
    if (L.reg > 0 && !L.members.empty())
        Set_Selected_Register_Member(L.reg, L.members[size_t(k)]);
}

void Build_Sheet(Sheet_Record &s, int count, int n, Geometry &g)
{
    g.type = Normal_Type(s.type);
    g.m = count > 1 ? 10 : 0;
    g.b = Full_Screen(g.type) ? 0 : 33;
    g.r = g.type == 2 || Full_Screen(g.type) ? 0 : 27;
    g.t = count > 1 ? (s.tab_height < 1 ? 30 : s.tab_height) : 0;
    const int T = count > 1 ? g.t + 10 : 0;
    // The page width is cut to what the screen leaves, then widened by the inner margin on both
    // sides. On a wide enough screen, max_width 200 with several pages gives 200 + 20 = 220. Three
    // tabs then get (220 - 2) / 3 = 72 pixels, two pixels being kept for the separators. The
    // divisor n must not be 0, which Sheet_Run checks beforehand.
    g.w = std::min(s.max_width, NPIXEL_X - 2 * g.m - s.margin_left - s.margin_right - 15) + 2 * g.m;
    g.tw = s.tab_width >= 1 ? s.tab_width : (g.w - (n - 1)) / n;
    const int capacity = 100 + 5 * count + s.extra_elements;
    if (Full_Screen(g.type)) {
        Init_Mouse_Move_Restriction(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        Set_Prop_Sheet_Screen_Base(2, 2, NPIXEL_X - 10, NPIXEL_Y - 10);
        g.x0 = 0;
        g.y0 = 0;
        g.x1 = NPIXEL_X - 1;
        g.y1 = NPIXEL_Y - 1;
        Set_NoFrameFlag_to_Next_PropSheet();
        if (g.type == 8) {
            ORVSetMinMaxSize(NPIXEL_X, NPIXEL_Y, NPIXEL_X, NPIXEL_Y);
            pxBgc(MENUE_CI);
            pxCls();
        }
        Define_Prop_Sheet(0, 0, g.x1, g.y1, 0, 0, "", capacity, 1);
    } else {
        const int h = std::min(s.max_height, NPIXEL_Y - 2 * g.m - g.t - g.b - s.margin_top -
                                                 s.margin_bottom - g.r - 30);
        const int W = s.margin_left + g.w + s.margin_right;
        const int H = h + T + g.m + g.b + s.margin_top + s.margin_bottom + g.r;
        // Right and bottom edges are inclusive, hence the - 1. A single page of width 440 with
        // margins of 8 gives W = 456; around centre 512 the frame runs from 284 to 739.
        g.x0 = SHEET_CENTRE[0] - W / 2;
        g.x1 = g.x0 + W - 1;
        g.y0 = SHEET_CENTRE[1] - H / 2;
        g.y1 = g.y0 + H - 1;
        // Takes the corners by address and may change them, so the positions below are derived
        // from g afterwards and not from W and H.
        Check_Prop_Sheet_Frames(&g.x0, &g.y0, &g.x1, &g.y1);
        Define_Prop_Sheet(g.x0, g.y0, g.x1, g.y1, 1, 0, s.title, capacity, 1);
    }
    g.cx = int(std::lround((g.x0 + g.x1) / 2.0));
    // With a status line the help button moves left next to cancel, which frees the space between
    // help_x and ok_x for the text.
    g.help_x = s.status_text ? g.x0 + s.margin_left + 32 : g.cx - 23;
    const bool ok_right = g.type == 0 || g.type == 5 || g.type == 6 || g.type == 7 || g.type == 9;
    g.ok_x = ok_right ? g.x1 - s.margin_right - 23 : g.cx;
    g.tab_left = g.x0 + s.margin_left;
    g.tab_top = g.y0 + g.b + s.margin_top;
    g.tab_bottom = g.tab_top + g.t;
}
} // namespace

int Sheet_Run(Sheet_Record *sheet, int count, Sheet_Panel *panels)
{
    // The button painting and the centre are set up even when the call is refused below. The level
    // keeps the sheet and panels pointers, so both must stay alive until this returns.
    Sheet_Paint_Button();
    if (SHEET_CENTRE[0] < 0) {
        SHEET_CENTRE[0] = NPIXEL_X / 2;
        SHEET_CENTRE[1] = NPIXEL_Y / 2;
    }
    if (!sheet || !panels || count < 1 || SHEET_DEPTH >= SHEET_MAX_LEVELS)
        return 0;
    int n = 0;
    for (int k = 0; k < count; ++k)
        n += panels[k].state != SHEET_PANEL_GAP;
    if (n == 0)
        return 0; // no page to show (and no tab width)
    Sheet_Record &s = *sheet;
    const int kept_buffer = pxBuff(-1);
    pxBuff(1);
    Geometry g{};
    Build_Sheet(s, count, n, g);

    Sheet_Level *level = nullptr;
    if (count == 1) {
        level = &Sheet_Push_Level(sheet, count, panels);
        level->page = 0;
    } else {
        const int right = g.x1 - s.margin_right;
        pxFgc(GetORVColor(-1));
        pxLine(g.tab_left, g.tab_top, right, g.tab_top);
        pxLine(right, g.tab_top, right, g.tab_bottom);
        pxLine(right, g.tab_bottom, g.tab_left, g.tab_bottom);
        pxLine(g.tab_left, g.tab_bottom, g.tab_left, g.tab_top);
        if (s.tab_picture[0])
            pxDrawTransparentDIB(s.tab_picture, g.tab_left, g.tab_top, right, g.tab_bottom, 201, -1,
                                 192, 192, 192);
        else
            for (int k = 0; k < count; ++k)
                if (panels[k].state != SHEET_PANEL_GAP)
                    Draw_Tab_Label(g, panels[k], Visible_Index(panels, k), 0, false);
        const int reg = Add_Register_to_PS(g.tab_left, g.tab_top, right,
                                           g.y1 - s.margin_bottom - g.r, g.t);
        level = &Sheet_Push_Level(sheet, count, panels);
        level->reg = reg;
        level->members.assign(size_t(count), 0);
        // The last visible tab takes up the remainder of the width division. With three tabs of 72
        // in a 220 pixel strip, the formula ends the third at offset 218, while the strip ends at
        // 219. A width given by the caller is not stretched.
        const int last = [&] {
            int l = 0;
            for (int k = 0; k < count; ++k)
                if (panels[k].state != SHEET_PANEL_GAP)
                    l = k;
            return l;
        }();
        for (int k = 0; k < count; ++k) {
            const int v = Visible_Index(panels, k);
            // A gap still gets a member, without width and switched off at the right edge, so that
            // member 1000 + k stands for panel k throughout.
            if (panels[k].state == SHEET_PANEL_GAP) {
                Add_Member_to_Register(reg, right, right, 0, 1000 + k);
            } else {
                const int x1 = k == last && s.tab_width < 1 ? right
                                                            : g.tab_left + v + g.tw * (v + 1);
                Add_Member_to_Register(reg, g.tab_left + (g.tw + 1) * v, x1, 1, 1000 + k);
            }
            level->members[size_t(k)] = 1000 + k;
        }
        // A stored page beyond the end is cut to the last panel: page 7 of 3 becomes 2. A disabled
        // start page is accepted here and replaced at the top of the loop by First_Enabled.
        int p = s.page < 0 ? 0 : std::min(s.page, count - 1);
        if (panels[p].state == SHEET_PANEL_GAP)
            p = last;
        if (Full_Screen(g.type))
            p = 0;
        else if (reg > 0)
            Select_Member(*level, p);
        level->page = p;
    }
    Sheet_Level &L = *level;
    const int depth = SHEET_DEPTH - 1;
    const int hover = g.type != 1 && g.type != 3;
    for (int k = 0; k < count; ++k) {
        if (panels[k].state == SHEET_PANEL_GAP || !panels[k].build)
            continue;
        Sheet_Make_Page_Area(L, k, g.x0 + g.m + s.margin_left, g.y0 + g.m + g.b + s.margin_top + g.t,
                             g.x1 - g.m - s.margin_right, g.y1 - g.m - s.margin_bottom - g.r, hover);
    }
    Add_Buttons(g, s);
    L.x0 = g.x0;
    L.y0 = g.y0;
    L.x1 = g.x1;
    L.y1 = g.y1;
    if (s.decorate)
        s.decorate(g.x0, g.y0, g.x1, g.y1);
    // Runs after all areas exist, so every list table is known. A panel without an area gets -1.
    for (int k = 0; k < count; ++k)
        if (panels[k].list_init)
            panels[k].list_init(L.list_tables[size_t(k)]);
    if (SHEET_MOUSE_TO_DEFAULT && g.default_button)
        Move_Mouse_Cursor_to_Button_of_PS(g.default_button, 0, 0);
    Activate_Prop_Sheet();
    pxBuff(kept_buffer);
    Prop_Sheet_Displacement(&L.dx, &L.dy);

    SHEET_CANCEL_REQUEST = SHEET_OK_REQUEST = SHEET_REBUILD_REQUEST = 0;
    // Equal values keep the first pass from calling page_change, unless each_pass has moved the
    // page.
    int previous = L.page;
    for (;;) {
        if (s.status_text) {
            char buffer[200] = {};
            s.status_text(buffer, int(sizeof buffer));
            buffer[sizeof buffer - 1] = '\0';
            Draw_Text_Panel(g.help_x + 30 + L.dx, g.y1 - 26 + L.dy, g.ok_x - 20 + L.dx,
                            g.y1 - 9 + L.dy, buffer, 209, 1, 0x1000, BLACK_CI, BUTTON_CI);
        }
        if (g.default_button)
            Change_Activity_PS(g.default_button, 1);
        const int pass_buffer = pxBuff(1);
        if (s.each_pass)
            s.each_pass(L.page);
        // The old page is switched off before page_change is asked. If the change is refused,
        // Sheet_Build_Page below switches the old page on again.
        if (L.page != previous) {
            Sheet_Deactivate_Page(L, previous);
            if (s.page_change && s.page_change(previous, L.page) != 0)
                L.page = previous;
        }
        if (count > 1) {
            if (L.page < 0 || L.page >= count || panels[L.page].state == 0 ||
                panels[L.page].state == SHEET_PANEL_GAP) {
                // A click on a disabled tab arrives here: from page 0, event 1002 sets page 2,
                // which is disabled, so page 0 returns and its tab is selected again. When the
                // page itself became disabled there is no earlier one to return to, and the first
                // enabled panel is taken.
                L.page = previous != L.page ? previous : First_Enabled(L);
                Select_Member(L, L.page);
            }
            for (int k = 0; k < count; ++k)
                if (k != L.page && panels[k].state == 0)
                    Draw_Tab_Label(g, panels[k], Visible_Index(panels, k),
                                   panels[k].inactive_label_colour, true, L.dx, L.dy);
        }
        previous = L.page;
        Sheet_Build_Page(L, L.page);
        pxBuff(pass_buffer);
        int event;
        if (s.preset_event >= 0) {
            event = s.preset_event;
            // Cleared before the event is handled, so a preset OK that a check refuses is not
            // repeated and the loop goes on to wait for the user.
            s.preset_event = -1;
        } else {
            event = Edit_Prop_Sheet();
        }
        SHEET_ORIGIN[0] = g.x0 + L.dx;
        SHEET_ORIGIN[1] = g.y0 + L.dy;
        // Events 100 and 200 skip on_event, so the callback cannot swallow them; confirm_cancel,
        // confirm_ok and the panel checks are the places to refuse.
        bool cancel = event == 100, ok = event == 200;
        if (!cancel && !ok) {
            int handled = 0;
            if (s.on_event) {
                Activate_Call_Allways_Function(0);
                handled = s.on_event(event);
                if (SHEET_HOVER_ACTIVE)
                    Activate_Call_Allways_Function(1);
            }
            if (!handled) {
                if (event >= 1000 && event < 2000 && count > 1) {
                    const int k = event - 1000;
                    if (k < count && panels[k].state != SHEET_PANEL_GAP)
                        L.page = k;
                } else if (event >= 2000 && event < 3000) {
                    Sheet_Handle_Page_Event(L, event - 2000);
                }
            }
            // Requests are read even when on_event reported the event as handled, which lets a
            // callback close the sheet. Cancel wins when both are set.
            cancel = SHEET_CANCEL_REQUEST != 0;
            ok = !cancel && SHEET_OK_REQUEST != 0;
        }
        if (cancel || ok) {
            SHEET_CENTRE[0] += L.dx;
            SHEET_CENTRE[1] += L.dy;
        }
        if (cancel) {
            if (s.confirm_cancel && s.confirm_cancel() != 0) {
                // A request left standing would try to end the sheet again after the next event,
                // whatever that was.
                SHEET_CANCEL_REQUEST = SHEET_OK_REQUEST = SHEET_REBUILD_REQUEST = 0;
                continue;
            }
            return Sheet_End_Level(L, 0);
        }
        if (ok) {
            // confirm_ok is asked only after all panel checks have passed, so it can rely on
            // finished values.
            if (Sheet_Finish_And_Check(depth) != 0 || (s.confirm_ok && s.confirm_ok() != 0)) {
                SHEET_CANCEL_REQUEST = SHEET_OK_REQUEST = SHEET_REBUILD_REQUEST = 0;
                continue;
            }
            return Sheet_End_Level(L, 1);
        }
    }
}

int Sheet_Run_Single(Sheet_Record *sheet, Sheet_Panel *panel)
{
    return Sheet_Run(sheet, 1, panel);
}

void Sheet_Reset_Drivers()
{
    // Only the records are reset; no page area is closed here. Call it when no sheet is running,
    // since a running Sheet_Run would lose its level.
    for (Sheet_Level &l : SHEET_LEVELS)
        l = Sheet_Level{};
    SHEET_DEPTH = 0;
    SHEET_CENTRE[0] = SHEET_CENTRE[1] = -1;
    SHEET_ORIGIN[0] = SHEET_ORIGIN[1] = 0;
    SHEET_CANCEL_REQUEST = SHEET_OK_REQUEST = SHEET_REBUILD_REQUEST = 0;
    SHEET_MOUSE_TO_DEFAULT = 1;
    Sheet_Reset_Help_Driver();
}

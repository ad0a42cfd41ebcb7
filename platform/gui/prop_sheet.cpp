// prop_sheet.cpp - the stack of property sheets, their elements, how they are
// drawn into the screen picture and the scripted wait (rules in prop_sheet.h).
#include "platform/gui/prop_sheet.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "platform/desktop/frame_window.h"
#include "platform/gui/call_always.h"
#include "platform/gui/drawing_state.h"
#include "platform/gui/event_queue.h"
#include "platform/gui/help.h"
#include "platform/gui/input.h"
#include "platform/gui/screen.h"
#include "platform/gui/screen_save.h"
#include "platform/gui/scroll_area.h"
#include "platform/gui/sheet_fields.h"
#include "platform/gui/window.h"
#include "platform/log.h"

const int SYMBOLIC_OK_RASTER[2] = {26, 22};
const int SYMBOLIC_BREAK_RASTER[2] = {26, 22};

namespace {
// Height of the title bar of a framed sheet, in pixels.
const int TITLE_BAR = 24;
// Height of a text or help button; a text button is its text's width plus
// twice TEXT_PAD wide.
const int BUTTON_HEIGHT = 22;
const int TEXT_PAD = 8;
const int HELP_WIDTH = 20;
const int KEY_ESCAPE = 27;

enum { BUTTON_PLAIN = 0, BUTTON_OK, BUTTON_BREAK, BUTTON_HELP };

struct Button {
    int handle = 0;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0; // as defined (without displacement)
    int event = 0;
    int symbol = BUTTON_PLAIN;
    std::string text;
    std::string topic; // help buttons
};

struct Escape_Area {
    int handle = 0;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int event = 0;
    int moves = 0; // 1: mouse moves answer the event too
};

struct Label {
    int x = 0, y = 0;
    std::string text;
    int font = 0;
};

// A groove line of Draw_Funny_Line_to_PS.
struct Groove {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// One tab of a register strip: its horizontal extent and the event it answers.
struct Register_Member {
    int x0 = 0, x1 = 0;
    int active = 1;
    int id = 0;
};

// A register: a row of tabs of height `tab_height` along the top edge of
// (x0, y0)..(x1, y1), the page body below them.
struct Register {
    int handle = 0;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int tab_height = 0;
    int selected = -1; // index into members, -1 none
    std::vector<Register_Member> members;
};

// The screen under a shown sheet belongs to the sheet: freed with it, also
// when the program ends with its main sheet still shown.
struct Saved_Screen_Free {
    void operator()(Saved_Screen_Rectangle *saved) const { Free_Screen_Rectangle(saved); }
};

struct Sheet {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    std::string title;
    int framed = 1;
    int title_bar = 1; // 0: layout value a = 0 and no title (a popup)
    int capacity = 0;
    int has_break = 0; // Set_Windows_Break_Button was called
    int break_event = 0;
    int outside_event = 0; // answered by a click outside the sheet (0: none)
    int first_handle = 0; // elements with this handle or larger are the sheet's
    int shown = 0;
    int dx = 0, dy = 0;
    int *bound_dx = nullptr, *bound_dy = nullptr;
    std::unique_ptr<Saved_Screen_Rectangle, Saved_Screen_Free> under;
    std::vector<Button> buttons;
    std::vector<Escape_Area> escapes;
    std::vector<Label> labels;
    std::vector<Groove> grooves;
    std::vector<Register> registers;
};

std::vector<Sheet> SHEETS;
int NO_FRAME_NEXT = 0;
void (*SHEET_WAIT_HOOK)() = nullptr;
PS_Sometimes_Function SOMETIMES_FUNCTION = nullptr; // idle work during a wait
const int SOMETIMES_INTERVAL_MS = 100;              // window: idle work this often

Sheet *Current()
{
    return SHEETS.empty() ? nullptr : &SHEETS.back();
}

bool Inside(int x, int y, int x0, int y0, int x1, int y1)
{
    return x >= x0 && x <= x1 && y >= y0 && y <= y1;
}

void Publish_Displacement(const Sheet &s)
{
    Platform_Set_Prop_Sheet_Displacement(s.dx, s.dy);
    if (s.bound_dx)
        *s.bound_dx = s.dx;
    if (s.bound_dy)
        *s.bound_dy = s.dy;
}

// Saves and restores the drawing state around the sheet's own drawing.
using Drawing_State = Platform_Drawing_State;

// Raised two-tone edge around a rectangle.
void Raised_Edge(int x0, int y0, int x1, int y1)
{
    pxFgc(GetORVColor(-2));
    pxLine(x0, y0, x1, y0);
    pxLine(x0, y0, x0, y1);
    pxFgc(GetORVColor(-3));
    pxLine(x0, y1, x1, y1);
    pxLine(x1, y0, x1, y1);
}

void Draw_Label(const Sheet &s, const Label &l)
{
    Drawing_State keep;
    Pop_RFont(l.font);
    pxFgc(GetORVColor(-6));
    pxText(l.x + s.dx, l.y + s.dy, l.text.c_str(), -1);
    Push_RFont();
}

void Draw_Groove(const Sheet &s, const Groove &g)
{
    Drawing_State keep;
    int x0 = g.x0 + s.dx, y0 = g.y0 + s.dy, x1 = g.x1 + s.dx, y1 = g.y1 + s.dy;
    bool across = std::abs(x1 - x0) >= std::abs(y1 - y0);
    pxFgc(GetORVColor(-3));
    pxLine(x0, y0, x1, y1);
    pxFgc(GetORVColor(-2));
    if (across)
        pxLine(x0, y0 + 1, x1, y1 + 1);
    else
        pxLine(x0 + 1, y0, x1 + 1, y1);
}

void Draw_Button(const Sheet &s, const Button &b)
{
    int x0 = b.x0 + s.dx, y0 = b.y0 + s.dy, x1 = b.x1 + s.dx, y1 = b.y1 + s.dy;
    pxFgc(BUTTON_CI);
    pxRect(x0, y0, x1, y1);
    Raised_Edge(x0, y0, x1, y1);
    int cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    switch (b.symbol) {
    case BUTTON_OK: // green tick
        pxFgc(Nearest_Color_Index(0, 153, 0));
        pxTkLn(cx - 6, cy, cx - 2, cy + 5, 2);
        pxTkLn(cx - 2, cy + 5, cx + 7, cy - 6, 2);
        break;
    case BUTTON_BREAK: // red cross
        pxFgc(RED_CI);
        pxTkLn(cx - 5, cy - 5, cx + 5, cy + 5, 2);
        pxTkLn(cx - 5, cy + 5, cx + 5, cy - 5, 2);
        break;
    default: {
        const std::string &t = b.symbol == BUTTON_HELP && b.text.empty() ? std::string("?") : b.text;
        if (t.empty())
            break;
        Pop_RFont(0);
        int w = pxQTxX(t.c_str(), -1, nullptr, nullptr, nullptr, nullptr);
        pxFgc(BLACK_CI);
        pxText(cx - w / 2, y1 - (y1 - y0 + 1 - RFONT_HEIGHT) / 2 - RFONT_HEIGHT / 4, t.c_str(), -1);
        Push_RFont();
        break;
    }
    }
}

// Tabs rise from the bottom of the tab row; the selected tab stands
// SELECTED_RISE pixels higher than the others and opens into the page body
// (no line under it), in the page body's colour.
const int SELECTED_RISE = 4;

void Draw_Register(const Sheet &s, const Register &r)
{
    Drawing_State keep;
    int x0 = r.x0 + s.dx, y0 = r.y0 + s.dy, x1 = r.x1 + s.dx, y1 = r.y1 + s.dy;
    int body = y0 + r.tab_height;
    pxFgc(GetORVColor(-1));
    pxRect(x0, y0, x1, body - 1);
    Raised_Edge(x0, body, x1, y1);
    for (size_t i = 0; i < r.members.size(); ++i) {
        const Register_Member &m = r.members[i];
        bool selected = int(i) == r.selected;
        int tx0 = m.x0 + s.dx, tx1 = m.x1 + s.dx;
        int ty0 = y0 + (selected ? 0 : SELECTED_RISE);
        pxFgc(selected ? GetORVColor(-1) : BUTTON_CI);
        pxRect(tx0, ty0, tx1, body - (selected ? 0 : 1));
        pxFgc(GetORVColor(-2));
        pxLine(tx0, ty0, tx1, ty0);
        pxLine(tx0, ty0, tx0, body);
        pxFgc(GetORVColor(-3));
        pxLine(tx1, ty0, tx1, body);
        if (selected) { // open into the body: the body's top edge is cut
            pxFgc(GetORVColor(-1));
            pxLine(tx0 + 1, body, tx1 - 1, body);
        }
    }
}

void Draw_Sheet(const Sheet &s, bool title_bar = true)
{
    Drawing_State keep;
    int x0 = s.x0 + s.dx, y0 = s.y0 + s.dy, x1 = s.x1 + s.dx, y1 = s.y1 + s.dy;
    pxFgc(GetORVColor(-1));
    pxRect(x0, y0, x1, y1);
    if (s.framed) {
        pxFgc(BLACK_CI);
        pxLine(x0, y0, x1, y0);
        pxLine(x0, y1, x1, y1);
        pxLine(x0, y0, x0, y1);
        pxLine(x1, y0, x1, y1);
        Raised_Edge(x0 + 1, y0 + 1, x1 - 1, y1 - 1);
    }
    if (s.framed && title_bar && s.title_bar) {
        pxFgc(Nearest_Color_Index(0, 51, 153));
        pxRect(x0 + 2, y0 + 2, x1 - 2, std::min(y1 - 2, y0 + TITLE_BAR));
        if (!s.title.empty()) {
            Pop_RFont(0x1001);
            pxFgc(WHITE_CI);
            pxView(x0 + 2, y0 + 2, x1 - 2, y0 + TITLE_BAR);
            pxText(x0 + 8, y0 + 2 + (TITLE_BAR + RFONT_HEIGHT) / 2 - RFONT_HEIGHT / 4,
                   s.title.c_str(), -1);
            pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
            Push_RFont();
        }
    }
    for (const Button &b : s.buttons)
        if (Platform_Element_Activity(b.handle) == 1)
            Draw_Button(s, b);
    for (const Register &r : s.registers)
        Draw_Register(s, r);
    for (const Label &l : s.labels)
        Draw_Label(s, l);
    for (const Groove &g : s.grooves)
        Draw_Groove(s, g);
    Platform_Draw_Sheet_Fields(s.first_handle);
}

void Show(Sheet &s)
{
    s.under.reset(Save_Screen_Rectangle(s.x0 + s.dx, s.y0 + s.dy, s.x1 + s.dx, s.y1 + s.dy));
    s.shown = 1;
    Draw_Sheet(s);
    Platform_Redraw_Scrollable_Areas_From(s.first_handle);
}

void Hide(Sheet &s)
{
    Restore_Screen_Rectangle(s.under.release());
    s.shown = 0;
}

int Add_Button(int x, int y, int active, int event, const char *text, const void *picture,
               int symbol, const char *topic)
{
    Sheet *s = Current();
    if (!s)
        return 0;
    Button b;
    b.event = event;
    b.text = text ? text : "";
    b.topic = topic ? topic : "";
    b.symbol = symbol;
    int w = 0, h = BUTTON_HEIGHT;
    if (picture == SYMBOLIC_OK_RASTER || picture == SYMBOLIC_BREAK_RASTER) {
        b.symbol = picture == SYMBOLIC_OK_RASTER ? BUTTON_OK : BUTTON_BREAK;
        w = SYMBOLIC_OK_RASTER[0];
        h = SYMBOLIC_OK_RASTER[1];
    } else if (picture) {
        const int *pair = static_cast<const int *>(picture);
        w = std::max(1, pair[0]);
        h = std::max(1, pair[1]);
    } else if (symbol == BUTTON_HELP && b.text.empty()) {
        w = HELP_WIDTH;
    } else {
        w = Platform_Text_Width(0, b.text.c_str(), -1) + 2 * TEXT_PAD;
    }
    b.x0 = x;
    b.y0 = y;
    b.x1 = x + w - 1;
    b.y1 = y + h - 1;
    b.handle = Platform_New_Element(active == 1 ? 1 : 0);
    s->buttons.push_back(b);
    if (s->shown && active == 1) {
        Drawing_State keep;
        Draw_Button(*s, b);
    }
    return b.handle;
}

// Ends the program as the desktop's close handler decides; answers 0 when it
// says go on.
int Close_Request()
{
    Platform_Log("close", "request");
    ORV_CLOSE_FCT handler = ORVGetCloseFct();
    int answer = handler ? handler() : 0x8000;
    if (answer & 0x8000)
        std::exit(0);
    return 0;
}

} // namespace

void Platform_Answer_Close_Request()
{
    Close_Request();
}

namespace {
int Break_Value(const Sheet &s)
{
    if (s.has_break)
        return s.break_event;
    for (const Button &b : s.buttons)
        if (b.symbol == BUTTON_BREAK)
            return b.event;
    if (s.outside_event != 0)
        return s.outside_event; // a popup: the user clicks it away
    return Close_Request();
}

// Whether the sheet has a way out that Escape takes: the window's close
// button, a cancel button or the click-outside event of a popup (the
// full-screen main sheet has none).
bool Has_Way_Out(const Sheet &s)
{
    if (s.has_break || s.outside_event != 0)
        return true;
    for (const Button &b : s.buttons)
        if (b.symbol == BUTTON_BREAK)
            return true;
    return false;
}

// The last active element of the current sheet under (x, y) on the screen.
const Button *Button_At(const Sheet &s, int x, int y)
{
    for (auto it = s.buttons.rbegin(); it != s.buttons.rend(); ++it)
        if (Platform_Element_Activity(it->handle) == 1 &&
            Inside(x, y, it->x0 + s.dx, it->y0 + s.dy, it->x1 + s.dx, it->y1 + s.dy))
            return &*it;
    return nullptr;
}

// The register and tab under (x, y) on the screen: an active member of a
// register whose tab row holds the point. False when there is none.
bool Tab_At(Sheet &s, int x, int y, Register **reg, int *member)
{
    for (auto it = s.registers.rbegin(); it != s.registers.rend(); ++it) {
        if (Platform_Element_Activity(it->handle) != 1)
            continue;
        if (y < it->y0 + s.dy || y >= it->y0 + it->tab_height + s.dy)
            continue;
        for (size_t i = 0; i < it->members.size(); ++i) {
            const Register_Member &m = it->members[i];
            if (m.active == 1 && x >= m.x0 + s.dx && x <= m.x1 + s.dx) {
                *reg = &*it;
                *member = int(i);
                return true;
            }
        }
    }
    return false;
}

// The register of a handle and (when asked) its sheet; null when unknown.
Register *Register_Of(int handle, Sheet **sheet = nullptr)
{
    for (Sheet &s : SHEETS)
        for (Register &r : s.registers)
            if (r.handle == handle) {
                if (sheet)
                    *sheet = &s;
                return &r;
            }
    return nullptr;
}

// Draws a register again when its sheet is shown.
void Redraw_Register(int handle)
{
    Sheet *s = nullptr;
    Register *r = Register_Of(handle, &s);
    if (r && s->shown)
        Draw_Register(*s, *r);
}

const Escape_Area *Escape_At(const Sheet &s, int x, int y, bool move)
{
    for (auto it = s.escapes.rbegin(); it != s.escapes.rend(); ++it)
        if (Platform_Element_Activity(it->handle) == 1 && (!move || it->moves) &&
            Inside(x, y, it->x0 + s.dx, it->y0 + s.dy, it->x1 + s.dx, it->y1 + s.dy))
            return &*it;
    return nullptr;
}
} // namespace

void Check_Prop_Sheet_Frames(int *x0, int *y0, int *x1, int *y1)
{
    if (!x0 || !y0 || !x1 || !y1)
        return;
    int bx0, by0, bx1, by1;
    Platform_Prop_Sheet_Screen_Base(&bx0, &by0, &bx1, &by1);
    auto fit = [](int *lo, int *hi, int base_lo, int base_hi) {
        if (*lo > *hi)
            std::swap(*lo, *hi);
        int shift = 0;
        if (*hi > base_hi)
            shift = base_hi - *hi;
        if (*lo + shift < base_lo)
            shift = base_lo - *lo;
        *lo += shift;
        *hi += shift;
    };
    fit(x0, x1, bx0, bx1);
    fit(y0, y1, by0, by1);
}

void Set_NoFrameFlag_to_Next_PropSheet()
{
    NO_FRAME_NEXT = 1;
}

void Define_Prop_Sheet(int x0, int y0, int x1, int y1, int a, int, const char *title,
                       int capacity, int)
{
    Sheet s;
    s.x0 = std::min(x0, x1);
    s.x1 = std::max(x0, x1);
    s.y0 = std::min(y0, y1);
    s.y1 = std::max(y0, y1);
    s.title = title ? title : "";
    s.capacity = capacity;
    s.framed = !NO_FRAME_NEXT;
    s.title_bar = a != 0 || !s.title.empty();
    NO_FRAME_NEXT = 0;
    s.first_handle = Platform_Next_Element_Handle();
    Platform_Remove_Sheet_Fields_From(s.first_handle); // left by a sheet never removed
    SHEETS.push_back(std::move(s));
    Publish_Displacement(SHEETS.back());
}

int Add_Single_Button_to_PS(int x, int y, int active, int event, const char *text,
                            const void *picture, int)
{
    return Add_Button(x, y, active, event, text, picture, BUTTON_PLAIN, nullptr);
}

int Add_Help_to_PS(int x, int y, int active, const char *text, const void *picture,
                   const char *topic)
{
    return Add_Button(x, y, active, 0, text, picture, BUTTON_HELP, topic);
}

int Add_Escape_Area_to_PS(int x0, int y0, int x1, int y1, int active, int event)
{
    Sheet *s = Current();
    if (!s)
        return 0;
    Escape_Area e;
    e.x0 = std::min(x0, x1);
    e.x1 = std::max(x0, x1);
    e.y0 = std::min(y0, y1);
    e.y1 = std::max(y0, y1);
    e.event = event;
    e.handle = Platform_New_Element(active == 1 ? 1 : 0);
    s->escapes.push_back(e);
    return e.handle;
}

int Add_Register_to_PS(int x0, int y0, int x1, int y1, int tab_height)
{
    Sheet *s = Current();
    if (!s)
        return 0;
    Register r;
    r.x0 = std::min(x0, x1);
    r.x1 = std::max(x0, x1);
    r.y0 = std::min(y0, y1);
    r.y1 = std::max(y0, y1);
    r.tab_height = std::clamp(tab_height, 1, r.y1 - r.y0 + 1);
    r.handle = Platform_New_Element(1);
    s->registers.push_back(r);
    if (s->shown)
        Draw_Register(*s, s->registers.back());
    return r.handle;
}

int Add_Member_to_Register(int reg, int x0, int x1, int active, int id)
{
    Register *r = Register_Of(reg);
    if (!r)
        return -1;
    Register_Member m;
    m.x0 = std::min(x0, x1);
    m.x1 = std::max(x0, x1);
    m.active = active == 1 ? 1 : 0;
    m.id = id;
    r->members.push_back(m);
    if (r->selected < 0)
        r->selected = 0;
    Redraw_Register(reg);
    return int(r->members.size()) - 1;
}

void Set_Selected_Register_Member(int reg, int id)
{
    Register *r = Register_Of(reg);
    if (!r)
        return;
    for (size_t i = 0; i < r->members.size(); ++i)
        if (r->members[i].id == id) {
            r->selected = int(i);
            Redraw_Register(reg);
            return;
        }
}

void Set_Register_Member_Activity(int reg, int id, int active)
{
    Register *r = Register_Of(reg);
    if (!r)
        return;
    for (Register_Member &m : r->members)
        if (m.id == id) {
            m.active = active == 1 ? 1 : 0;
            Redraw_Register(reg);
            return;
        }
}

int Platform_Register_Member_Activity(int reg, int id)
{
    const Register *r = Register_Of(reg);
    if (r)
        for (const Register_Member &m : r->members)
            if (m.id == id)
                return m.active;
    return -1;
}

int Platform_Register_Selected_Id(int reg)
{
    const Register *r = Register_Of(reg);
    if (!r || r->selected < 0 || r->selected >= int(r->members.size()))
        return -1;
    return r->members[size_t(r->selected)].id;
}

void Set_Escape_Area_to_MouseMoveEvent(int area, int on)
{
    for (Sheet &s : SHEETS)
        for (Escape_Area &e : s.escapes)
            if (e.handle == area)
                e.moves = on != 0;
}

void Set_Windows_Break_Button(int event)
{
    if (Sheet *s = Current()) {
        s->has_break = 1;
        s->break_event = event;
    }
}

void Draw_Funny_Text_to_PS(int x, int y, const char *text, int font, int)
{
    Sheet *s = Current();
    if (!s || !text)
        return;
    s->labels.push_back(Label{x, y, text, font});
    if (s->shown)
        Draw_Label(*s, s->labels.back());
}

void Draw_Funny_Line_to_PS(int, int x0, int y0, int x1, int y1)
{
    Sheet *s = Current();
    if (!s)
        return;
    s->grooves.push_back(Groove{x0, y0, x1, y1});
    if (s->shown)
        Draw_Groove(*s, s->grooves.back());
}

void Set_ClickOutsideEvent_to_PS(int event)
{
    if (Sheet *s = Current())
        s->outside_event = event;
}

void Move_Mouse_Cursor_to_Button_of_PS(int button, int dx, int dy)
{
    int x0, y0, x1, y1;
    if (Platform_Prop_Sheet_Button_Rect(button, &x0, &y0, &x1, &y1))
        Init_Mouse_Position((x0 + x1) / 2 + dx, (y0 + y1) / 2 + dy);
}

void Activate_Prop_Sheet()
{
    Sheet *s = Current();
    if (!s || s->shown)
        return;
    Show(*s);
}

void Prop_Sheet_Displacement(int *dx, int *dy)
{
    Sheet *s = Current();
    if (!s)
        return;
    s->bound_dx = dx;
    s->bound_dy = dy;
    Publish_Displacement(*s);
}

int Edit_Prop_Sheet()
{
    Platform_Load_Env_Script_Once();
    if (!Current())
        return 0;
    // The call-always function paints before the wait hook looks at the
    // screen, and again after every event taken without an answer.
    Platform_Run_Call_Always();
    if (SHEET_WAIT_HOOK)
        SHEET_WAIT_HOOK();
    if (SOMETIMES_FUNCTION)
        SOMETIMES_FUNCTION();
    for (;;) {
        // Fetched again on every pass: a draw callback run by a drag may have
        // opened or removed sheets (the vector may have moved, or be empty).
        Sheet *current = Current();
        if (!current)
            return 0;
        Sheet &s = *current;
        Platform_Event e;
        // Escape cancels the sheet, also when a wait of a view area on it
        // (its hover) took the key from the queue into the keyboard buffer.
        // A sheet without a way out drops the key.
        if (!(Platform_Peek_Event(&e) && e.kind == PLATFORM_EVENT_KEY) && hitkey() == KEY_ESCAPE) {
            getkey();
            if (Has_Way_Out(s)) {
                Publish_Displacement(s);
                return Break_Value(s);
            }
        }
        if (!Platform_Take_Event(&e)) {
            if (Platform_Window_Running()) {
                // The user acts later: the window's close button asks the
                // close handler, whose "go on" keeps this sheet waiting.
                if (Platform_Take_Close_Request()) {
                    Close_Request();
                } else {
                    Platform_Run_Call_Always();
                    if (!SOMETIMES_FUNCTION)
                        Platform_Wait_For_Input(-1, 1);
                    else if (Platform_Wait_For_Input(SOMETIMES_INTERVAL_MS, 1) && SOMETIMES_FUNCTION)
                        SOMETIMES_FUNCTION();
                }
                continue;
            }
            Publish_Displacement(s);
            return Break_Value(s);
        }
        int answer = 0;
        bool answered = false;
        switch (e.kind) {
        case PLATFORM_EVENT_SHEET:
            answer = e.value;
            answered = true;
            break;
        case PLATFORM_EVENT_CLICK:
        case PLATFORM_EVENT_RCLICK:
            if (s.outside_event != 0 &&
                !Inside(e.x, e.y, s.x0 + s.dx, s.y0 + s.dy, s.x1 + s.dx, s.y1 + s.dy)) {
                answer = s.outside_event;
                answered = true;
                break;
            }
            if (e.kind == PLATFORM_EVENT_RCLICK) {
                if (const Escape_Area *a = Escape_At(s, e.x, e.y, false)) {
                    answer = a->event;
                    answered = true;
                }
                break;
            }
            if (const Button *b = Button_At(s, e.x, e.y)) {
                if (b->symbol == BUTTON_HELP) {
                    Helpview(b->topic.c_str());
                } else {
                    answer = b->event;
                    answered = true;
                }
                break;
            }
            // A tab of a register: it is selected and answers its id.
            {
                Register *r = nullptr;
                int member = -1;
                if (Tab_At(s, e.x, e.y, &r, &member)) {
                    answer = r->members[size_t(member)].id;
                    answered = true;
                    if (r->selected != member) {
                        r->selected = member;
                        if (s.shown)
                            Draw_Register(s, *r);
                    }
                    break;
                }
            }
            // A number field or radio button (sheet_fields.h).
            if (Platform_Click_Sheet_Field(s.first_handle, e.x, e.y, &answer)) {
                answered = answer != 0;
                break;
            }
            // A slider scrolls its area; the wait goes on.
            if (Platform_Click_Slider(s.first_handle, e.x, e.y))
                break;
            [[fallthrough]];
        case PLATFORM_EVENT_WHEEL:
            // The wheel scrolls an area with a vertical slider first.
            if (e.kind == PLATFORM_EVENT_WHEEL &&
                Platform_Wheel_Scrollable_Area(s.first_handle, e.x, e.y, e.value))
                break;
            if (const Escape_Area *a = Escape_At(s, e.x, e.y, false)) {
                answer = a->event;
                answered = true;
            }
            break;
        case PLATFORM_EVENT_DRAG:
            Platform_Drag_Prop_Sheet(e.x, e.y);
            break;
        case PLATFORM_EVENT_MOVE:
            if (const Escape_Area *a = Escape_At(s, e.x, e.y, true)) {
                answer = a->event;
                answered = true;
            }
            break;
        case PLATFORM_EVENT_KEY:
            // Escape cancels as the cancel button does; other keys: no field
            // of the sheet itself takes them.
            if (e.value == KEY_ESCAPE && Has_Way_Out(s)) {
                answer = Break_Value(s);
                answered = true;
            }
            break;
        default:
            break;
        }
        if (answered) {
            Publish_Displacement(s);
            return answer;
        }
        Platform_Run_Call_Always();
    }
}

void Undefine_Prop_Sheet()
{
    Sheet *s = Current();
    if (!s)
        return;
    if (s->shown)
        Hide(*s);
    Platform_Remove_Elements_From(s->first_handle);
    Platform_Remove_Sheet_Fields_From(s->first_handle);
    SHEETS.pop_back();
    if (Sheet *outer = Current())
        Platform_Set_Prop_Sheet_Displacement(outer->dx, outer->dy);
    else
        Platform_Set_Prop_Sheet_Displacement(0, 0);
}

int Platform_Prop_Sheet_Depth()
{
    return int(SHEETS.size());
}

bool Platform_Prop_Sheet_Rect(int *x0, int *y0, int *x1, int *y1)
{
    const Sheet *s = Current();
    if (!s)
        return false;
    int v[4] = {s->x0 + s->dx, s->y0 + s->dy, s->x1 + s->dx, s->y1 + s->dy};
    int *out[4] = {x0, y0, x1, y1};
    for (int i = 0; i < 4; ++i)
        if (out[i])
            *out[i] = v[i];
    return true;
}

const char *Platform_Prop_Sheet_Title()
{
    const Sheet *s = Current();
    return s ? s->title.c_str() : nullptr;
}

void Platform_Drag_Prop_Sheet(int dx, int dy)
{
    Sheet *s = Current();
    if (!s)
        return;
    bool shown = s->shown;
    if (shown)
        Hide(*s);
    s->dx += dx;
    s->dy += dy;
    Publish_Displacement(*s);
    if (shown)
        Show(*s);
}

void Set_CallSometimesFunc_to_PS(PS_Sometimes_Function function)
{
    SOMETIMES_FUNCTION = function;
}

PS_Sometimes_Function Platform_Prop_Sheet_Sometimes_Function()
{
    return SOMETIMES_FUNCTION;
}

void Platform_Set_Sheet_Wait_Hook(void (*hook)())
{
    SHEET_WAIT_HOOK = hook;
}

bool Platform_Prop_Sheet_Button_Rect(int button, int *x0, int *y0, int *x1, int *y1)
{
    const Sheet *s = Current();
    if (!s)
        return false;
    for (const Button &b : s->buttons)
        if (b.handle == button) {
            int v[4] = {b.x0 + s->dx, b.y0 + s->dy, b.x1 + s->dx, b.y1 + s->dy};
            int *out[4] = {x0, y0, x1, y1};
            for (int i = 0; i < 4; ++i)
                if (out[i])
                    *out[i] = v[i];
            return true;
        }
    return false;
}

void Platform_Draw_Panel(int x0, int y0, int x1, int y1, const char *title, int title_bar)
{
    Sheet panel;
    panel.x0 = std::min(x0, x1);
    panel.y0 = std::min(y0, y1);
    panel.x1 = std::max(x0, x1);
    panel.y1 = std::max(y0, y1);
    panel.title = title ? title : "";
    Draw_Sheet(panel, title_bar != 0);
}

void Platform_Draw_Text_Button(int x0, int y0, int x1, int y1, const char *text)
{
    Sheet panel; // not displaced
    Button b;
    b.x0 = std::min(x0, x1);
    b.y0 = std::min(y0, y1);
    b.x1 = std::max(x0, x1);
    b.y1 = std::max(y0, y1);
    b.text = text ? text : "";
    Drawing_State keep;
    Draw_Button(panel, b);
}

void Platform_Reset_Prop_Sheets()
{
    while (!SHEETS.empty())
        Undefine_Prop_Sheet();
    NO_FRAME_NEXT = 0;
}

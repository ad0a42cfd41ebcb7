// view_area.h - scrollable view areas with display lists.
//
// A view area is a scrollable rectangle of the current property sheet. A sheet
// fills its display list with items (texts, lines, pictures, fields, lists,
// buttons, hot spots); the area draws them whenever the GUI library asks, and
// View_Area_Handle_Event turns clicks and short keys into changes of the
// caller's variables, which the items are bound to through pointers.
//
// Areas are named by their slot number 0 .. VIEW_AREA_SLOTS - 1. Every
// operation that takes a slot does nothing (and answers 0, or -1 where said)
// for a number out of range or a free slot.
//
// Coordinates: an area's rectangle is given in sheet coordinates (the screen
// position adds the sheet's displacement); items are placed in content
// coordinates whose origin is the area's top-left corner at scroll offset 0.
// For texts and fields (x, y) is the left end of the baseline.
#pragma once

#include <cstdint>

// ---- Records ---------------------------------------------------------------

struct View_Area_Item;

// Caller's drawing function of a custom box: (x0, y0, x1, y1 on the screen,
// user pointer).
typedef void (*View_Area_Draw_Fct)(int x0, int y0, int x1, int y1, void *user);

// Caller's check function, called after a change by the user: a number field
// passes its double*, the other kinds the new int value (as a pointer-sized
// integer in `int_value`; `number` null). Its result is ignored.
typedef int (*View_Area_Check_Fct)(double *number, int int_value);

// Caller's range function of a number field: sets the range the field
// takes (*low, *high, both included) from the values it depends on.
typedef void (*View_Area_Range_Fct)(const void *user, double *low, double *high);

// Entry of a drop-down list: colour index and text; owned by the caller.
struct View_Area_Choice {
    int colour;
    const char *text;
};

// Mask picture record handed to pxMask.
struct View_Area_Mask {
    int width;
    int height;
    int mode;
    const void *rows;
};

struct View_Area_Item {
    int kind = 0;     // 1 .. 19 (VIEW_ITEM_...)
    int colour = 0;   // colour index of text or line
    int font = 0;     // raster font; bitmap button: value written on a click
    int aux = 0;      // pinned (3), own value (8), width (10, 16), capacity (15),
                      // cursor shape (12), tile row (18), mark key (13), frame (19)
    int x = 0, y = 0; // content coordinates
    int x2 = 0;       // right edge; text style (0 plain, 1 bold, 2 shadow,
                      // 3 faint shadow); tile width (17)
    int y2 = 0;       // bottom edge; orientation (6); visible length (15);
                      // tile height (17)
    int aux2 = 0;     // highlight colour (9), transparent colour (18), entry
                      // count (16, 17), background colour (19)
    int *value = nullptr;    // bound int
    int *activity = nullptr; // bound activity flag (null: always active)
    double *number = nullptr; // bound double (10)
    char *text = nullptr;    // owned copy, except kinds 15 and 19 (caller's)
    char *note = nullptr;    // owned copy: inactive note (10, 15), tooltip (18)
    View_Area_Draw_Fct draw = nullptr;
    View_Area_Check_Fct check = nullptr;
    int ranged = 0;               // number field (10): 1 takes only low .. high
    double low = 0.0, high = 0.0; // its range, both ends included
    View_Area_Range_Fct range = nullptr; // sets low .. high before each edit (null: they stay)
    const void *range_user = nullptr;
    void *user1 = nullptr, *user2 = nullptr, *user3 = nullptr;
    View_Area_Item *next = nullptr;
    void (*release)(void *) = nullptr; // frees the entries the item owns (16)
};

enum {
    VIEW_ITEM_TEXT = 1,
    VIEW_ITEM_LINE = 2,
    VIEW_ITEM_PICTURE = 3,
    VIEW_ITEM_CUSTOM_BOX = 4,
    VIEW_ITEM_MASK = 5,
    VIEW_ITEM_ROTATED_TEXT = 6,
    VIEW_ITEM_CHECK_BOX = 7,
    VIEW_ITEM_RADIO = 8,
    VIEW_ITEM_LINK_TEXT = 9,
    VIEW_ITEM_FLOAT_FIELD = 10,
    VIEW_ITEM_FILLED_RECT = 11,
    VIEW_ITEM_HOT_SPOT = 12,
    VIEW_ITEM_MARK = 13,
    VIEW_ITEM_IMAGE = 14,
    VIEW_ITEM_TEXT_FIELD = 15,
    VIEW_ITEM_CHOICE_LIST = 16,
    VIEW_ITEM_SCROLL_LIST = 17,
    VIEW_ITEM_BITMAP_BUTTON = 18,
    VIEW_ITEM_TEXT_BOX = 19,
};

struct View_Area {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0; // visible rectangle (sliders taken off)
    int background = 0;                 // colour index
    int frame = 0;                      // frame flag
    int extent_x = 0, extent_y = 0;     // content size
    int scroll_x = 0, scroll_y = 0;     // scroll offsets, pixels
    int handle = -1;                    // GUI handle; -1 free, 9999 reserved
    int vslider = 0, hslider = 0;       // slider handles; 0 none
    int activity = 0;                   // 1 active
    int hover_key_exit = 0;             // a key ends the hover tracking
    int hover_right_exit = 0;           // the right button ends it
    int *hover_stop = nullptr;          // non-zero int ends it
    int hover_rect_set = 0;
    int hover_x0 = 0, hover_y0 = 0, hover_x1 = 0, hover_y1 = 0; // content coords
    int break_value = 0;
    int *break_target = nullptr;
    int ok_value = 0;
    int *ok_target = nullptr;
    int help_value = 0;
    int *help_target = nullptr;
    View_Area_Item *items_head = nullptr;
    View_Area_Item *items_tail = nullptr;
};

// ---- Slots and lifecycle ---------------------------------------------------

const int VIEW_AREA_SLOTS = 20;
const int VIEW_AREA_FREE = -1;
const int VIEW_AREA_RESERVED = 9999;
const int VIEW_AREA_SLIDER = 17; // pixels a slider takes off the rectangle

extern View_Area VIEW_AREAS[VIEW_AREA_SLOTS];
extern int VIEW_AREA_BACKGROUND_CI; // nearest to RGB 255, 251, 240

// Short keys switched on by the user's settings (non-zero: on).
struct Sheet_Short_Keys {
    int break_key; // Escape 27
    int ok_key;    // Enter 13
    int help_key;  // F1 315
    int jump_key;  // no action in view areas
};
extern Sheet_Short_Keys SHEET_SHORT_KEYS;

// The four short-key settings as the desktop's user settings give them
// ("UseSheetBreakShortKey", "UseSheetOkShortKey", "UseSheetHelpShortKey",
// "UseSheetJumpShortKey"); a setting that is missing or does not read as a
// decimal integer gives 0. The first View_Area_Create stores the answer in
// SHEET_SHORT_KEYS for the rest of the run.
Sheet_Short_Keys View_Area_Read_Short_Key_Settings();

// The slot's record when the slot is in range and not free, else null.
View_Area *View_Area_Of(int slot);

// 1 when any short key is switched on.
int View_Area_Any_Short_Key();

// Opens an area on (x0, y0)..(x1, y1) of the current sheet; a slider flag
// takes 17 pixels off the right (vertical) or bottom (horizontal) edge. The
// first call also fixes VIEW_AREA_BACKGROUND_CI and reads the short keys.
// Answers the lowest free slot, or -1 (with "maximale Anzahl
// Scrollable_View_Areas erreicht" on standard output) when all are in use.
int View_Area_Create(int x0, int y0, int x1, int y1, int hslider, int vslider);
// Takes a free slot without a GUI area (handle 9999, activity 0): items may
// be added before View_Area_Open_Reserved. Answers the slot or -1.
int View_Area_Reserve();
// Gives a reserved slot its GUI area as View_Area_Create does; its items stay.
void View_Area_Open_Reserved(int slot, int x0, int y0, int x1, int y1, int hslider, int vslider);
// Lays the area out after its items were added: content size, the stored
// scroll offsets (read back as the library clamped them), slider activity,
// area active. A picture-button click that this drawing did not consume is
// forgotten (picture_buttons.h).
void View_Area_Finish(int slot);
// Remembers the scroll position (when the area is not inactive), frees the
// display list and sets the extents to 0; the area stays open.
void View_Area_Clear(int slot);
// As View_Area_Clear, then the slot is free and its picture-button clicks
// are forgotten. Close_All does it for every slot.
void View_Area_Close(int slot);
void View_Area_Close_All();
// Moves the area to the screen rectangle given; stores it less the sheet
// displacement (no slider allowance taken off).
void View_Area_Reshape(int slot, int x0, int y0, int x1, int y1);
// A changed activity is stored and handed to the sliders and the area; any
// value other than 1 stops the drawing of the items.
void View_Area_Set_Activity(int slot, int activity);
void View_Area_Set_Background(int slot, int colour);
int View_Area_Get_Background(int slot);
void View_Area_Set_Frame_Flag(int slot, int flag);
// Value and target int written when the break (Escape), OK (Enter) or help
// (F1) short key is pressed over the area.
void View_Area_Set_Break_Key(int slot, int value, int *target);
void View_Area_Set_Ok_Key(int slot, int value, int *target);
void View_Area_Set_Help_Key(int slot, int value, int *target);
void View_Area_Set_Hover_Key_Exit(int slot, int flag);
void View_Area_Set_Hover_Right_Exit(int slot, int flag);
void View_Area_Set_Hover_Stop(int slot, int *stop);
void View_Area_Set_Hover_Rect(int slot, int x0, int y0, int x1, int y1);
// Stored offsets as a fraction (cut to 1) of the scroll range, only in a
// direction with slider; a negative fraction keeps that offset. Applied by the
// next View_Area_Finish.
void View_Area_Set_Scroll_Fraction(int slot, double fx, double fy);
// The stored offsets as fractions of the range; 0 without slider or range.
void View_Area_Get_Scroll_Fraction(int slot, double *fx, double *fy);
// Moves the offsets (read from the library first) by *dx, *dy in directions
// with a slider, clamped to the range; the amounts come back as applied.
// Applied by the next View_Area_Finish.
void View_Area_Scroll_By(int slot, int *dx, int *dy);
// The library's current offsets / copies them into the record.
void View_Area_Inquire_Scroll(int slot, int *x, int *y);
void View_Area_Save_Scroll(int slot);
// Top-left corner on the screen; visible size without sliders; content size.
void View_Area_Get_Screen_Origin(int slot, int *x, int *y);
void View_Area_Get_Size(int slot, int *w, int *h);
void View_Area_Get_Extent(int slot, int *w, int *h);
// Scrolls in 10 steps of 30 ms until the content rectangle is visible;
// nothing when it already is.
void View_Area_Scroll_To_Rect(int slot, int x0, int y0, int x1, int y1);

// Applies the stored offsets as View_Area_Finish does (set, read back, slider
// activity, area active), without resizing.
void View_Area_Apply_Scroll(View_Area *area);

// ---- Items -----------------------------------------------------------------

// Allocates one cleared item and appends it to the area's list.
View_Area_Item *View_Area_New_Item(View_Area *area);
// Deletes the whole list (freeing what the items own) and zeroes the extents.
void View_Area_Free_Items(int slot);
// Adders: append one item of their kind (VIEW_ITEM_...) and widen the extent
// so that it fits. Texts are copied; fields and lists keep the caller's
// pointers (text fields and text boxes the caller's buffer itself, whose
// string length at this moment is the field's capacity). A font argument
// may carry 65536 (bold); View_Area_Add_Text also 131072 (shadow) and 262144
// (faint shadow); number and text fields drop 4096. align 1: the text ends
// at x. A drop-down or picture list resets an index out of range to 0.
void View_Area_Add_Text(int slot, int x, int y, const char *text, int font, int colour, int align);
void View_Area_Add_Line(int slot, int x0, int y0, int x1, int y1, int colour);
void View_Area_Add_Picture(int slot, const char *file, int x0, int y0, int x1, int y1,
                           int transparent);
void View_Area_Add_Custom_Box(int slot, int x0, int y0, int x1, int y1, void *user,
                              View_Area_Draw_Fct draw);
void View_Area_Add_Image_Box(int slot, int x, int y, const View_Area_Mask *mask, int colour);
void View_Area_Add_Rotated_Text(int slot, int x, int y, const char *text, int font, int colour,
                                int angle);
void View_Area_Add_Check_Box(int slot, int x, int y, const char *text, int font, int colour,
                             int *state, int *activity);
void View_Area_Add_Radio(int slot, int x, int y, const char *text, int font, int colour,
                         int own_value, int *target, int *activity);
void View_Area_Add_Link_Text(int slot, int x, int y, const char *text, int font, int colour,
                             int align, int highlight, int value, int *target);
void View_Area_Add_Float_Field(int slot, int x, int y, double *value, const char *format,
                               int font, int colour, int *activity);
void View_Area_Add_Filled_Rect(int slot, int x0, int y0, int x1, int y1, int colour);
void View_Area_Add_Hot_Spot(int slot, int x0, int y0, int x1, int y1, void *value,
                            void **target);
void View_Area_Add_Mark(int slot, int key);
void View_Area_Add_Image(int slot, const void *image, int x0, int y0, int x1, int y1, int value);
void View_Area_Add_Text_Field(int slot, int x, int y, char *buffer, int font, int colour,
                              int *activity);
void View_Area_Add_Choice_List(int slot, int x, int y, const View_Area_Choice *entries, int font,
                               int visible, int count, int *index, int *activity);
void View_Area_Add_Scroll_List(int slot, int x, int y, const char *file, int tile_w, int tile_h,
                               int count, int unused, int *index, int *activity);
void View_Area_Add_Bitmap_Button(int slot, int x, int y, int w, int h, const char *file,
                                 int tile_row, int transparent, int cursor, const char *tooltip,
                                 int value, int *bound, int *activity);
int Add_Text_Box_to_Area(int slot, int x0, int y0, int x1, int y1, char *buffer, int max_length,
                         int colour, int background, int frame, int *activity);

// Modifiers: act on the last item of the list when it has the kinds named
// in their comment, else do nothing.
// Picture (3): drawn without the scroll offsets.
void View_Area_Pin_Picture(int slot);
// Check box, radio (7, 8): tree-view images for the on and off state.
void View_Area_Set_Toggle_Hooks(int slot, const void *on_image, const void *off_image);
// Hot spot (12): cursor shape while hovered; tooltip text (always drawn in
// font 4096, black on white; font, colour and flag are only kept).
void View_Area_Set_Hot_Spot_Cursor(int slot, int cursor);
void View_Area_Set_Hot_Spot_Tip(int slot, const char *text, int font, int colour, int flag);
// Text field (15): visible length min(n, capacity).
void View_Area_Set_Text_Field_Length(int slot, int n);
// Number and text field (10, 15): note shown while the field is inactive.
void View_Area_Set_Field_Note(int slot, const char *text);
// Kinds 7, 8, 10, 16, 17: check function called after a change by the user.
void View_Area_Set_Field_Check(int slot, View_Area_Check_Fct check);
// Number field (10): the values it takes, both ends included. A value typed
// outside (or no finite number) is refused: the field keeps the value it had
// before the edit and a message says the range ("Der Wert muß zwischen 0 und
// 100 liegen!"); the check function is not run, so a refused edit changes
// nothing. A value taken runs the check function as after every edit. Result:
// the bound double of the field, null when the last item is no number field.
double *View_Area_Set_Field_Range(int slot, double low, double high);
// Number field (10): a range that depends on other values of the page,
// which an edit of an earlier field in the same chain of edits may have
// changed since the page was drawn: `fct` (with `user`) sets it before every
// edit of the field, then the field takes it as View_Area_Set_Field_Range
// says.
void View_Area_Set_Field_Range_Fct(int slot, View_Area_Range_Fct fct, const void *user);
// Drop-down list (16): the entry array belongs to the item from now on;
// `release` is called with it when the item is deleted (area cleared or
// closed).
void View_Area_Give_Choice_Entries(int slot, void (*release)(void *));
// Text box (19): its font.
void View_Area_Set_Text_Area_Mode(int slot, int font);
// Deletes the first mark with the key and every item after it; without such
// a mark nothing changes. The extent is not reduced.
void View_Area_Remove_From_Mark(int slot, int key);

// Splits a font argument into the font number and the text style (0 plain,
// 1 bold, 2 shadow, 3 faint shadow). `all_styles` 0 honours the bold bit only.
int View_Area_Split_Font(int font_arg, int all_styles, int *style);

// Width in pixels of a text in raster font `font` (0 for null); the first n
// characters when n >= 0.
int View_Area_Text_Width(int font, const char *text, int n = -1);

// A rectangle of content pixels, corners inclusive; empty when x1 < x0.
struct View_Area_Box {
    int x0, y0, x1, y1;
};

// What an item draws, in content coordinates, for layout checks: `label` the
// box of its text (texts, link texts and the texts of check boxes and
// radios: the text's width, from the font's ascent above to its descent
// below the baseline), `control` the box of its control (the toggle's mark,
// the dotted frame of a field or list, the inked part of a picture (its
// pixels of the transparent colour left out), a custom box, button or text
// box); either is empty when the item has none. False (both empty)
// for the kinds that are neither (lines, fills, hot spots, marks, masks,
// tree-view images and turned texts).
bool View_Area_Item_Box(const View_Area_Item *item, View_Area_Box *label, View_Area_Box *control);

// The text a number field shows: the format applied to the value, cut to
// `width` characters (snprintf into a bounded buffer first).
void View_Area_Format_Number(const char *format, double value, int width, char *out, int size);

// 1 when the item's activity int is absent or non-zero.
inline int View_Area_Item_Active(const View_Area_Item *item)
{
    return !item->activity || *item->activity != 0;
}

// ---- Drawing, tooltips and hover -------------------------------------------

// The draw callback handed to the library: draws the items only while the
// area's activity is 1.
void View_Area_Draw_Callback(int unused, int scroll_x, int scroll_y, int x0, int y0, int x1,
                             int y1, void *area);
// Draws frame, background and every item for the offsets and the screen
// rectangle given, clipped to it; colour, clip and buffer state are restored.
void View_Area_Draw_Items(int scroll_x, int scroll_y, int x0, int y0, int x1, int y1,
                          View_Area *area);
// Redraws an area with its current offsets when its activity is 1.
void View_Area_Redraw(View_Area *area);
// The area's screen rectangle (stored rectangle plus the sheet displacement).
void View_Area_Screen_Rect(const View_Area *area, int *x0, int *y0, int *x1, int *y1);
// Draws a bitmap button's tile (0 inactive, 1 normal, 2 hover, 3 pressed),
// clipped to the area.
void View_Area_Draw_Button_Tile(View_Area *area, const View_Area_Item *item, int tile);
// Draws one of the built-in glyphs into (x0, y0)..(x1, y1) in the foreground
// colour.
enum {
    VIEW_GLYPH_BOX_OFF,
    VIEW_GLYPH_BOX_ON,
    VIEW_GLYPH_RADIO_OFF,
    VIEW_GLYPH_RADIO_ON,
    VIEW_GLYPH_ARROW_DOWN,
    VIEW_GLYPH_ARROW_UP,
    VIEW_GLYPH_DOT,
};
void View_Area_Draw_Glyph(int glyph, int x0, int y0, int x1, int y1);
// Draws a dotted rectangle outline in the foreground colour.
void View_Area_Dotted_Rect(int x0, int y0, int x1, int y1);

// show 1: draws the tooltip for the text (lines split at newlines) below the
// mouse, kept 9 pixels inside the screen; show 0: removes a shown tooltip
// and puts the screen under it back.
void View_Area_Tooltip(const char *text, int show);
// 1 while a tooltip is shown.
int View_Area_Tooltip_Shown();
// Hover tracking: waits for messages while the mouse rests in the area (or
// its hover rectangle), lighting hot spots and active bitmap buttons under
// it; ends when the mouse leaves, a button or the wheel is used, the key
// mask is 1, an exit key waits, or the stop int is set.
void View_Area_Track_Hover(int slot);
void View_Area_Update_Hover(int slot);

// ---- Events and editing ----------------------------------------------------

// After activity in the area: hover, then one click (with its chain of field
// edits) or one short key. Answers 0 when nothing changed (or the slot is
// invalid), 1 when a bound value may have changed or a short-key target was
// set.
int View_Area_Handle_Event(int slot);

// Waits until the left button is released.
void View_Area_Wait_Release();

// Edits one field (kinds 10, 15, 16, 17) at its screen position and calls its
// check function; answers the editor's move-on result.
int View_Area_Edit_Field(View_Area *area, View_Area_Item *item);

// Popups of drop-down lists (16) and picture lists (17): Enter or a click on
// a row stores that entry in the bound int. Answer 0: choosing from a list
// never moves the edit on to the next field.
int View_Area_Choice_Popup(View_Area *area, View_Area_Item *item, int x, int y);
int View_Area_Picture_Popup(View_Area *area, View_Area_Item *item, int x, int y);

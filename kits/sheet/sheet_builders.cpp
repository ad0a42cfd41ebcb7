// sheet_builders.cpp - builder state, measures and label builders of the
// input-sheet kit (see sheet_builders.h).
#include "kits/sheet/sheet_builders.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "itools/util_alloc.h"
#include "kits/sheet/sheet_hover.h"
#include "kits/sheet/sheet_sketch.h"
#include "platform/gui/colour.h"
#include "platform/gui/font.h"
#include "platform/gui/screen.h"
#include "toolkit/view_area.h"

// Holds the state the page builders share and the routines that place labels in a view area and
// answer the width used. Sheet_Select_Area comes first: it sets the area, resets font and colours
// and takes over the matching hover entry. A label then picks its colour from the activity int,
// goes to the view area as a text item, and is measured in the raster font without style bits.
// Public label builders answer 0 while SHEET_AREA is negative; the variants with a leading
// underscore skip that test, so their callers must make it.
int SHEET_AREA = -1;
int SHEET_FONT = 4096;
int SHEET_TEXT_COLOUR = 0;
int SHEET_BACKGROUND = 0;
int SHEET_READONLY_BACKGROUND = -1;
Sheet_Area_Entry SHEET_AREA_ENTRY = {0, -1000, -1000, nullptr, nullptr};
Sheet_Last_Field SHEET_LAST_FIELD = {};
Sheet_Polygon SHEET_POLYGON = {};
namespace {
char BUILTIN_REMARK[SHEET_REMARK_SIZE] = {};
}
char *SHEET_REMARK_TEXT = BUILTIN_REMARK;
int SHEET_REMARK_CAPACITY = SHEET_REMARK_SIZE;
// One less than the buffer's 1001 bytes, so a text of 1000 characters still has room for its
// terminator.
int SHEET_REMARK_MAX_LENGTH = SHEET_REMARK_SIZE - 1;

void Sheet_Use_Builtin_Remark()
{
    // Pointer and capacity change together; a capacity belonging to another buffer would misstate
    // how many bytes can be written here.
    SHEET_REMARK_TEXT = BUILTIN_REMARK;
    SHEET_REMARK_CAPACITY = SHEET_REMARK_SIZE;
}

// ---- State -----------------------------------------------------------------------

void Sheet_Select_Area(int area)
{
    SHEET_AREA = area;
    Sheet_Clear_Button_Tables();
    SHEET_FONT = 4096;
    SHEET_TEXT_COLOUR = Nearest_Color_Index(0, 0, 0);
    SHEET_BACKGROUND = Nearest_Color_Index(255, 255, 255);
    // Set before the search, so an area without a hover entry ends up with this origin and not
    // with that of the area selected before.
    SHEET_AREA_ENTRY.origin_x = -1000;
    SHEET_AREA_ENTRY.origin_y = -1000;
    // Searches from the newest entry down and stops at the first hit: with entries for the area at
    // positions 1 and 4, the one at 4 is taken.
    for (int i = SHEET_HOVER_AREAS.count - 1; i >= 0; --i) {
        const Sheet_Hover_Area &e = SHEET_HOVER_AREAS.entries[i];
        if (e.area == area) {
            SHEET_AREA_ENTRY = {e.escape, e.x0, e.y0, e.dx, e.dy};
            break;
        }
    }
}

int Sheet_Current_Area() { return SHEET_AREA; }
void Sheet_Set_Font(int font) { SHEET_FONT = font; }
int Sheet_Font() { return SHEET_FONT; }
void Sheet_Set_Text_Colour(int colour) { SHEET_TEXT_COLOUR = colour; }
int Sheet_Text_Colour() { return SHEET_TEXT_COLOUR; }
void Sheet_Set_Background(int colour) { SHEET_BACKGROUND = colour; }
int Sheet_Background() { return SHEET_BACKGROUND; }
void Sheet_Set_Readonly_Background(int colour) { SHEET_READONLY_BACKGROUND = colour; }

void Sheet_Reset_Builders()
{
    SHEET_AREA = -1;
    SHEET_FONT = 4096;
    SHEET_TEXT_COLOUR = 0;
    SHEET_BACKGROUND = 0;
    SHEET_READONLY_BACKGROUND = -1;
    SHEET_AREA_ENTRY = {0, -1000, -1000, nullptr, nullptr};
    SHEET_LAST_FIELD = {};
    // Both arrays are freed before the struct is cleared, since clearing it first would lose the
    // only pointers to them here.
    Util_Free(&SHEET_POLYGON.x);
    Util_Free(&SHEET_POLYGON.y);
    SHEET_POLYGON = {};
    Sheet_Use_Builtin_Remark();
    Sheet_Reset_Sketch();
}

// ---- Measuring -------------------------------------------------------------------

namespace {
const unsigned char ESCAPE = 0xCE;

// Measures len bytes in the font selected at the time. The length test covers empty pieces, which
// arise when a text starts with an escape or two escapes follow each other.
int Piece_Width(const char *text, int len)
{
    return len > 0 ? pxQTxX(text, len, nullptr, nullptr, nullptr, nullptr) : 0;
}

// Plain integer division would cut 7 / 2 to 3; adding 1 first gives 4, and -7 gives -4. Even
// widths are unaffected: 6 gives 3.
int Round_Half(int width)
{
    // round(width / 2), half away from zero
    return width >= 0 ? (width + 1) / 2 : -((-width + 1) / 2);
}

// Clears the three style bits and keeps the raster font, so 0x11002 (small, bold) becomes 0x1002.
int Plain_Font(int font)
{
    return font & ~SHEET_FONT_STYLES;
}

// Width of a text in a font word without its style bits.
int Measure_In(const char *text, int font)
{
    // Sheet_Text_Width measures in whatever font is selected, so its call has to stand between
    // these two font calls. A return added in between would skip Push_RFont.
    Pop_RFont(Plain_Font(font));
    const int w = Sheet_Text_Width(text);
    Push_RFont();
    return w;
}

int Disabled_Colour()
{
    return Nearest_RGB_Color(198, 195, 198);
}

// A null pointer counts as active. Only the value 0 gives grey; -1 still gets the text colour.
int Label_Colour(const int *activity)
{
    return activity && *activity == 0 ? Disabled_Colour() : SHEET_TEXT_COLOUR;
}

// Adds the text item; answers the label width rule in `font`.
int Add_Label(int x, int y, const char *text, int font, int colour)
{
    // Null becomes an empty string for the view area only; the measuring below accepts null itself
    // and counts it as 0.
    View_Area_Add_Text(SHEET_AREA, x, y, text ? text : "", font, colour, 0);
    return Sheet_Label_Width(text, font);
}

// Width of the shadowed and small bold labels: measured + 5, 2 when empty.
int Styled_Width(const char *text, int font)
{
    // Gives the same as Sheet_Label_Width for a font with a style bit, which both kinds of caller
    // set: a measured 40 gives 40 + 3 + 2 = 45, and 0 gives 2.
    const int w = Measure_In(text, font);
    return w > 0 ? w + 5 : 2;
}

int Y_Of(int y, int vmode)
{
    return vmode == 0 ? y + 9 : vmode == 4 ? y + 5 : y;
}

// Turns an anchor into a left end. With x = 100 and width 45, align 1 starts at 55 and align 4 at
// 100 - 23 = 77.
int X_Of(int x, int width, int align)
{
    return align == 1 ? x - width : align == 4 ? x - Round_Half(width) : x;
}

// Symbol and index: symbol in sym_font, a non-empty index in idx_font at
// (x + symbol width + 1, y + 1). With draw 0 only the width is answered.
int Symbol_And_Index(int x, int y, const char *symbol, const char *index, int sym_font,
                     int idx_font, int colour, bool draw)
{
    // This width already contains the label's trailing pixels and any style extra, so the index
    // position below builds on it directly.
    int w = Sheet_Label_Width(symbol, sym_font);
    if (draw)
        View_Area_Add_Text(SHEET_AREA, x, y, symbol ? symbol : "", sym_font, colour, 0);
    if (index && *index) {
        if (draw)
            View_Area_Add_Text(SHEET_AREA, x + w + 1, y + 1, index, idx_font, colour, 0);
        // The 4 is the 1 pixel gap before the index plus the label rule's 3. A symbol width of 13
        // and an index measuring 6 give 13 + 10 = 23, or 2 more if the index font has a style bit.
        // A non-empty index that measures 0 still adds the gap.
        const int m = Measure_In(index, idx_font);
        w += (m > 0 ? m + 4 : 1) + ((idx_font & SHEET_FONT_STYLES) ? 2 : 0);
    }
    return w;
}

int Bold_Of(int font)
{
    return font & SHEET_FONT_BOLD;
}

int Aligned_Symbol(int x, int y, const char *symbol, const char *index, int vmode, int align,
                   int *activity)
{
    // All style bits carry over here, while _Sheet_Symbol_Index keeps only bold. The raster part
    // of SHEET_FONT is ignored in both: symbols use 0x1000 and indices 0x1002.
    const int styles = SHEET_FONT & SHEET_FONT_STYLES;
    const int sym_font = 0x1000 | styles;
    const int idx_font = 0x1002 | styles;
    const int colour = Label_Colour(activity);
    // First pass without drawing: the total width must be known before the left end can be worked
    // out. The coordinates have no effect on it.
    const int w = Symbol_And_Index(0, 0, symbol, index, sym_font, idx_font, colour, false);
    return Symbol_And_Index(X_Of(x, w, align), Y_Of(y, vmode), symbol, index, sym_font, idx_font,
                            colour, true);
}

int Link_Label(int x, int y, const char *text, void *user, void **target, int *activity)
{
    const int w = Add_Label(x, y, text, SHEET_FONT, Label_Colour(activity));
    // A disabled link is drawn in grey but gets no hot spot, so it cannot be clicked. The spot
    // covers the answered width and the 10 pixels above the baseline.
    if (!activity || *activity != 0) {
        View_Area_Add_Hot_Spot(SHEET_AREA, x, y - 10, x + w, y, user, target);
        View_Area_Set_Hot_Spot_Cursor(SHEET_AREA, 18);
    }
    return w;
}
} // namespace

// Walks the text escape by escape: the plain piece before each one is measured, then its letter
// decides how much of the enclosed part counts. For ab, 0xCE B, cd, 0xCE b, e the pieces ab, cd
// and e are added up separately, and the marker bytes add nothing.
int Sheet_Text_Width(const char *text)
{
    if (!text)
        return 0;
    const auto *t = reinterpret_cast<const unsigned char *>(text);
    const size_t n = std::strlen(text);
    int width = 0;
    size_t i = 0;
    while (i < n) {
        const unsigned char *esc = static_cast<const unsigned char *>(std::memchr(t + i, ESCAPE, n - i));
        const size_t j = esc ? size_t(esc - t) : n;
        width += Piece_Width(text + i, int(j - i));
        if (j + 1 >= n) // no escape, or an escape at the end
            break;
        const unsigned char letter = t[j + 1];
        const size_t part = j + 2;
        const unsigned char *close =
            part < n ? static_cast<const unsigned char *>(std::memchr(t + part, ESCAPE, n - part))
                     : nullptr;
        if (!close) // a part that is not closed ends the measure
            break;
        const size_t k = size_t(close - t);
        if (letter == 'C' || letter == 'c') {
            // Only what follows the first blank is visible text; later blanks belong to it and are
            // measured. A colour part without a blank adds nothing.
            const void *blank = std::memchr(t + part, ' ', k - part);
            if (blank) {
                const size_t b = size_t(static_cast<const unsigned char *>(blank) - t) + 1;
                width += Piece_Width(text + b, int(k - b));
            }
        } else if ((letter == 'B' || letter == 'b') && k - part >= 2) {
            width += Piece_Width(text + part, int(k - part));
        }
        // When the closing escape is the last byte, this lands at n + 1; the loop's i < n test
        // then ends the walk, so n - i is not formed with i beyond n.
        i = k + 2; // the closing escape's letter is skipped
    }
    return width;
}

// The style extra does not depend on the text, so an empty bold label answers 2 and not 0.
int Sheet_Label_Width(const char *text, int font)
{
    const int w = Measure_In(text, font);
    return (w > 0 ? w + 3 : 0) + ((font & SHEET_FONT_STYLES) ? 2 : 0);
}

// A widest label of 45 gives 45 / 8 = 5 steps, hence 40 + 33 = 73. A null first text skips the
// loop and leaves the minimum of 33. Sheet_Add_Choice_List uses the same formula, so the two must
// change together.
int Sheet_Choice_Width(const char *first, int stride, int count, int font)
{
    int m = 0;
    for (int i = 0; first && i < count; ++i) {
        const int w = Sheet_Label_Width(first + size_t(i) * size_t(stride), font);
        if (w > m)
            m = w;
    }
    return m / 8 * 8 + 33;
}

// ---- Labels ----------------------------------------------------------------------

int Sheet_Label(int x, int y, const char *text, int *activity)
{
    if (SHEET_AREA < 0)
        return 0;
    return Add_Label(x, y, text, SHEET_FONT, Label_Colour(activity));
}

namespace {
// The caller starts and ends args; after vsnprintf the list is used up and may only be ended. The
// font must already carry the shadow bit, since the flag only selects the width rule.
int Printf_Label(int x, int y, int font, bool shadow, const char *format, va_list args)
{
    // Longer output is cut to 255 characters, and the answered width is that of the cut text.
    char text[256];
    std::vsnprintf(text, sizeof text, format ? format : "", args);
    View_Area_Add_Text(SHEET_AREA, x, y, text, font, SHEET_TEXT_COLOUR, 0);
    return shadow ? Styled_Width(text, font) : Sheet_Label_Width(text, font);
}
} // namespace

int Sheet_Label_Printf(int x, int y, const char *format, ...)
{
    if (SHEET_AREA < 0)
        return 0;
    va_list args;
    va_start(args, format);
    const int w = Printf_Label(x, y, SHEET_FONT, false, format, args);
    va_end(args);
    return w;
}

int Sheet_Label_Aligned(int x, int y, const char *text, int vmode, int align, int *activity)
{
    if (SHEET_AREA < 0)
        return 0;
    // Measured before drawing because right-aligned and centred labels need the width to find
    // their left end.
    const int w = Sheet_Label_Width(text, SHEET_FONT);
    return Add_Label(X_Of(x, w, align), Y_Of(y, vmode), text, SHEET_FONT, Label_Colour(activity));
}

int Sheet_Label_Centred_In_Area(int y, const char *text, int *activity)
{
    if (SHEET_AREA < 0)
        return 0;
    // Only the width is used. An area 801 wide is centred on 400, so a label of width 45 starts at
    // 400 - 23 = 377.
    int w = 0, h = 0;
    View_Area_Get_Size(SHEET_AREA, &w, &h);
    return _Sheet_Label_Centred(w / 2, y, text, activity);
}

int Sheet_Label_Centred(int y, const char *text, int *activity)
{
    return Sheet_Label_Centred_In_Area(y, text, activity);
}

int Sheet_Label_Shadow(int x, int y, const char *text, int *activity)
{
    if (SHEET_AREA < 0)
        return 0;
    // The shadow bit goes into a local font word, so SHEET_FONT stays as it was for the next
    // builder.
    const int font = SHEET_FONT | SHEET_FONT_SHADOW;
    View_Area_Add_Text(SHEET_AREA, x, y, text ? text : "", font, Label_Colour(activity), 0);
    return Styled_Width(text, font);
}

int Sheet_Label_Shadow_Printf(int x, int y, const char *format, ...)
{
    if (SHEET_AREA < 0)
        return 0;
    va_list args;
    va_start(args, format);
    const int w = Printf_Label(x, y, SHEET_FONT | SHEET_FONT_SHADOW, true, format, args);
    va_end(args);
    return w;
}

int Sheet_Label_Small(int x, int y, const char *text, int *activity)
{
    if (SHEET_AREA < 0)
        return 0;
    // Setting bit 2 turns 0x1000 into 0x1002 and leaves a font that is already small unchanged;
    // style bits set in SHEET_FONT are kept.
    return Add_Label(x, y, text, SHEET_FONT | 2, Label_Colour(activity));
}

int Sheet_Label_Small_Bold(int x, int y, const char *text, int *activity)
{
    if (SHEET_AREA < 0)
        return 0;
    const int font = SHEET_FONT | 2 | SHEET_FONT_BOLD;
    View_Area_Add_Text(SHEET_AREA, x, y, text ? text : "", font, Label_Colour(activity), 0);
    return Styled_Width(text, font);
}

int Sheet_Label_Link(int x, int y, const char *text, void *user, void **target, int *activity)
{
    if (SHEET_AREA < 0)
        return 0;
    return Link_Label(x, y, text, user, target, activity);
}

int Sheet_Symbol_Index(int x, int y, const char *symbol, const char *index, int *activity)
{
    if (SHEET_AREA < 0)
        return 0;
    return _Sheet_Symbol_Index(x, y, symbol, index, activity);
}

int Sheet_Symbol_Index_Bold(int x, int y, const char *symbol, const char *index, int *activity)
{
    if (SHEET_AREA < 0)
        return 0;
    // _Sheet_Symbol_Index reads bold from SHEET_FONT, so the bit is set there for one call and the
    // old word put back. A return in between would leave later labels bold.
    const int kept = SHEET_FONT;
    SHEET_FONT |= SHEET_FONT_BOLD;
    const int w = _Sheet_Symbol_Index(x, y, symbol, index, activity);
    SHEET_FONT = kept;
    return w;
}

int Sheet_Symbol_Sub_Super(int x, int y, const char *symbol, const char *subscript,
                           const char *superscript, int *activity)
{
    if (SHEET_AREA < 0)
        return 0;
    int w = _Sheet_Symbol_Index(x, y, symbol, subscript, activity);
    if (superscript && *superscript) {
        // After a subscript the superscript moves 1 pixel left, and the total shrinks to match.
        // With w = 23 and a superscript width of 9, it stands at x + 23 and answers 32 alone, or
        // at x + 22 and answers 31 behind a subscript.
        const bool sub = subscript && *subscript;
        const int font = 0x1002 | Bold_Of(SHEET_FONT);
        View_Area_Add_Text(SHEET_AREA, sub ? x + w - 1 : x + w, y - 5, superscript, font,
                           Label_Colour(activity), 0);
        w += Sheet_Label_Width(superscript, font) - (sub ? 1 : 0);
    }
    return w;
}

int Sheet_Symbol_Index_Aligned(int x, int y, const char *symbol, const char *index, int vmode,
                               int align, int *activity)
{
    if (SHEET_AREA < 0)
        return 0;
    return Aligned_Symbol(x, y, symbol, index, vmode, align, activity);
}

// ---- Kit-internal variants -----------------------------------------------------

int _Sheet_Label(int x, int y, const char *text, int active)
{
    // The address of the parameter is enough because Label_Colour reads it at once and does not
    // keep it.
    return Add_Label(x, y, text, SHEET_FONT, Label_Colour(&active));
}

int _Sheet_Label_Centred(int x, int y, const char *text, int *activity)
{
    const int w = Sheet_Label_Width(text, SHEET_FONT);
    return Add_Label(x - Round_Half(w), y, text, SHEET_FONT, Label_Colour(activity));
}

int _Sheet_Label_Link(int x, int y, const char *text, void *user, void **target, int *activity)
{
    return Link_Label(x, y, text, user, target, activity);
}

int _Sheet_Symbol_Index(int x, int y, const char *symbol, const char *index, int *activity)
{
    // Shadow and faint bits are dropped here, so a shadowed SHEET_FONT still gives plain symbols.
    const int bold = Bold_Of(SHEET_FONT);
    return Symbol_And_Index(x, y, symbol, index, 0x1000 | bold, 0x1002 | bold,
                            Label_Colour(activity), true);
}

int _Sheet_Symbol_Index_Aligned(int x, int y, const char *symbol, const char *index, int vmode,
                                int align, int *activity)
{
    return Aligned_Symbol(x, y, symbol, index, vmode, align, activity);
}

// vev_text.cpp - the output-list text layer: paragraph blocks, spacing
// records, tab-stop lists and the running-text writer (see vev_text.h).
#include "report/vev_text.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>

#include "platform/gui/stdio_table.h"
#include "platform/layout/vev_number_text.h"
#include "platform/layout/vev_record_numbers.h"

const Vev_Text_Format VEV_DEFAULT_FORMAT = {
    0, nullptr, nullptr, 4, 0.0, 0.0, 2, 2, 0.0, 0.0, 2, 2, 1.0, {0, 0}, nullptr, 0,
};

namespace {
// Writer state, one set for the whole program.
int VEV_WRITER_STATE = 0;            // 0 .. 3, see vev_text.h
Vev_Text_Format VEV_CURRENT_FORMAT;  // format of the next text
Vev_Text_Format VEV_WRITTEN_FORMAT;  // copy of the format last written

struct Vev_Tab_Stops {
    int count;                            // -1 one regular distance, 0 none, 1 .. 100 stops
    double positions[VEV_MAX_TAB_STOPS];  // cm
    int unit_flags[VEV_MAX_TAB_STOPS];    // per stop
    int change_counter;                   // raised by every tab change and reset
    int written_counter;                  // its value when the format was last written
};
Vev_Tab_Stops VEV_TAB_STOPS;

// A text as it stands, as the stdio table's fprintf(stream, "%s", text)
// writes it (straight to the runtime when the table's print is a plain
// forwarder): 1 written, 0 failed.
#define PUT_TEXT(stream, text) (ORV_Print_Text(stream, text) >= 0)

void _Vev_Initialise()
{
    VEV_WRITER_STATE = 1;
    VEV_CURRENT_FORMAT = VEV_DEFAULT_FORMAT;
    VEV_WRITTEN_FORMAT = VEV_DEFAULT_FORMAT;
    VEV_TAB_STOPS.count = 0;
    VEV_TAB_STOPS.change_counter = 0;
    VEV_TAB_STOPS.written_counter = 0;
}

void _Vev_Ensure_Initialised()
{
    if (VEV_WRITER_STATE == 0)
        _Vev_Initialise();
}

// The spacing record that closes a block: the pending space before of the
// current format, and the bits carried by the two formats.
Vev_Spacing _Vev_Build_Spacing()
{
    Vev_Spacing spacing = {};
    spacing.distance = VEV_CURRENT_FORMAT.space_before;
    spacing.unit_flags = 2;
    if (spacing.distance != 0.0)
        spacing.flags |= VEV_SPC_DISTANCE;
    if ((VEV_CURRENT_FORMAT.flags & VEV_FMT_KEEP_WITH) && (VEV_WRITTEN_FORMAT.flags & VEV_FMT_KEEP_WITH))
        spacing.flags |= VEV_SPC_KEEP_WITH;
    if (VEV_WRITTEN_FORMAT.flags & VEV_FMT_END_SPACING)
        spacing.flags |= VEV_SPC_END_SPACING;
    return spacing;
}

// Installs the tab writer in the current format and counts the change.
void _Vev_Tabs_Changed()
{
    VEV_TAB_STOPS.change_counter++;
    VEV_CURRENT_FORMAT.tab_writer = _Vev_Tab_Stops_Callback;
}

// The format was written: remember it and the change counter.
void _Vev_Mark_Written()
{
    VEV_WRITTEN_FORMAT = VEV_CURRENT_FORMAT;
    VEV_TAB_STOPS.written_counter = VEV_TAB_STOPS.change_counter;
}
} // namespace

bool Vev_Formats_Equal(const Vev_Text_Format &a, const Vev_Text_Format &b)
{
    // Field by field: the record has padding, whose bytes carry no value.
    return a.flags == b.flags && a.line_writer_1 == b.line_writer_1 &&
           a.line_writer_2 == b.line_writer_2 && a.text_style == b.text_style &&
           a.space_before == b.space_before && a.distance_2 == b.distance_2 &&
           a.space_before_units == b.space_before_units &&
           a.distance_2_units == b.distance_2_units && a.left_indent == b.left_indent &&
           a.second_indent == b.second_indent && a.left_indent_units == b.left_indent_units &&
           a.second_indent_units == b.second_indent_units && a.factor == b.factor &&
           a.int_pair[0] == b.int_pair[0] && a.int_pair[1] == b.int_pair[1] &&
           a.tab_writer == b.tab_writer && a.user_data == b.user_data;
}

int Vev_Unit_Code(uint32_t unit_flags)
{
    if (unit_flags & 0x2u)
        return 2;
    if (unit_flags & 0x1u)
        return 1;
    return 4;
}

// --- block writers ---------------------------------------------------------

namespace {

// A record line of integers ("%d") and numbers ("%.6g") separated by
// blanks, as PUT writes it with that format; true when written.
struct Record_Line {
    char text[4 * VEV_RECORD_NUMBER_ROOM + 8];
    char *end = text;
    Record_Line &Int(int v)
    {
        Gap();
        end = Vev_Append_Int(end, v);
        return *this;
    }
    Record_Line &G6(double v)
    {
        Gap();
        end = Vev_Append_G6(end, v);
        return *this;
    }
    Record_Line &Hex(unsigned v) // "0x%x"
    {
        Gap();
        *end++ = '0';
        *end++ = 'x';
        end = Vev_Append_Hex(end, v);
        return *this;
    }
    void Gap()
    {
        if (end != text)
            *end++ = ' ';
    }
    bool Put(FILE *stream)
    {
        *end++ = '\n';
        *end = '\0';
        return PUT_TEXT(stream, text);
    }
    template <class Records> void Into(Records &records)
    {
        *end++ = '\n';
        records.Add(text, static_cast<size_t>(end - text));
    }
};

// Records gathered and written as one text to the stream: at a flush (the
// end of a block of records, or before a writer of the caller writes to the
// stream itself) and when the room runs out. The bytes and their order are
// those of the records written one by one.
struct Gathered_Records {
    FILE *stream;
    char text[4096];
    char *end = text;
    bool ok = true;
    explicit Gathered_Records(FILE *s) : stream(s) {}
    void Add(const char *piece, size_t n)
    {
        if (static_cast<size_t>(text + sizeof text - 1 - end) < n)
            Flush();
        std::memcpy(end, piece, n); // a record is far shorter than the room
        end += n;
    }
    void Add_Text(const char *piece) { Add(piece, std::strlen(piece)); }
    // True when everything gathered so far was written.
    bool Flush()
    {
        if (end != text) {
            *end = '\0';
            ok = PUT_TEXT(stream, text) && ok;
            end = text;
        }
        return ok;
    }
};

} // namespace

int Vev_Write_Showpara(FILE *stream, const Vev_Text_Format *format, int with_keyword)
{
    if (!stream)
        return -1;
    const Vev_Text_Format &f = format ? *format : VEV_DEFAULT_FORMAT;
    Gathered_Records records(stream);
    if (with_keyword)
        records.Add_Text("\n#SHOWPARA\n");

    uint32_t flags = f.flags & ~(VEV_FMT_LINE_WRITER_1 | VEV_FMT_LINE_WRITER_2 | VEV_FMT_SPACE_BEFORE |
                                 VEV_FMT_INDENT | VEV_FMT_TABS | VEV_FMT_INT_PAIR | VEV_FMT_FACTOR |
                                 VEV_FMT_DISTANCE_2);
    if (f.line_writer_1)
        flags |= VEV_FMT_LINE_WRITER_1;
    if (f.line_writer_2)
        flags |= VEV_FMT_LINE_WRITER_2;
    if (f.space_before != 0.0)
        flags |= VEV_FMT_SPACE_BEFORE;
    if (f.left_indent != 0.0 || f.second_indent != 0.0)
        flags |= VEV_FMT_INDENT;
    if (f.tab_writer)
        flags |= VEV_FMT_TABS;
    if (f.int_pair[0] != 0 || f.int_pair[1] != 0)
        flags |= VEV_FMT_INT_PAIR;
    if (f.factor != 1.0)
        flags |= VEV_FMT_FACTOR;
    if (f.distance_2 != 0.0)
        flags |= VEV_FMT_DISTANCE_2;

    Record_Line().Hex(static_cast<unsigned>(flags)).Into(records);
    // The caller's writers write to the stream themselves: what is gathered
    // goes first.
    if ((flags & VEV_FMT_LINE_WRITER_1) && !(records.Flush() && f.line_writer_1(stream, f.user_data)))
        return -1;
    if ((flags & VEV_FMT_LINE_WRITER_2) && !(records.Flush() && f.line_writer_2(stream, f.user_data)))
        return -1;
    Record_Line().Int(static_cast<int>(f.text_style)).Into(records);
    if (flags & VEV_FMT_SPACE_BEFORE)
        Record_Line().Int(Vev_Unit_Code(f.space_before_units)).G6(f.space_before).Into(records);
    if (flags & VEV_FMT_INDENT)
        Record_Line()
            .Int(Vev_Unit_Code(f.left_indent_units))
            .G6(f.left_indent)
            .Int(Vev_Unit_Code(f.second_indent_units))
            .G6(f.second_indent)
            .Into(records);
    if ((flags & VEV_FMT_TABS) && !(records.Flush() && f.tab_writer(stream, f.user_data)))
        return -1;
    if (flags & VEV_FMT_FACTOR)
        Record_Line().G6(f.factor).Into(records);
    if (flags & VEV_FMT_DISTANCE_2)
        Record_Line().Int(Vev_Unit_Code(f.distance_2_units)).G6(f.distance_2).Into(records);
    if (flags & VEV_FMT_INT_PAIR)
        Record_Line().Int(static_cast<int>(f.int_pair[0])).Int(static_cast<int>(f.int_pair[1])).Into(records);
    return records.Flush() ? 0 : -1;
}

int Vev_Write_Spacing_Para(FILE *stream, const Vev_Spacing *spacing, int final_record)
{
    if (!stream)
        return -1;
    Vev_Spacing s = {};
    s.unit_flags = 2;
    if (spacing)
        s = *spacing;
    uint32_t flags = s.flags;
    if (spacing) {
        flags &= ~VEV_SPC_DISTANCE;
        if (s.distance != 0.0)
            flags |= VEV_SPC_DISTANCE;
    }
    if (final_record)
        flags &= ~VEV_SPC_PARA_FOLLOWS;
    else
        flags |= VEV_SPC_PARA_FOLLOWS;
    Gathered_Records records(stream);
    Record_Line().Hex(static_cast<unsigned>(flags)).Into(records);
    if (flags & VEV_SPC_DISTANCE)
        Record_Line().Int(Vev_Unit_Code(s.unit_flags)).G6(s.distance).Into(records);
    if (final_record)
        records.Add_Text("-1\n");
    return records.Flush() ? 0 : -1;
}

int Vev_Write_Tab_Stops(FILE *stream, uint32_t unit_flags, const int *per_stop_units,
                        const double *positions, int count)
{
    if (!stream)
        return 0;
    if (count < 0 || !positions)
        count = 0;
    Gathered_Records records(stream);
    Record_Line().Hex(0u).Int(count).Into(records);
    for (int i = 0; i < count; ++i) {
        uint32_t units = per_stop_units ? static_cast<uint32_t>(per_stop_units[i]) : unit_flags;
        Record_Line().Int(Vev_Unit_Code(units)).G6(positions[i]).Into(records);
    }
    return records.Flush() ? 1 : 0;
}

int Vev_Write_Tab_Distance(FILE *stream, uint32_t unit_flags, double distance)
{
    if (!stream)
        return 0;
    if (!PUT_TEXT(stream, "0x2\n"))
        return 0;
    return Record_Line().Int(Vev_Unit_Code(unit_flags)).G6(distance).Put(stream) ? 1 : 0;
}

int _Vev_Tab_Stops_Callback(FILE *stream, intptr_t /*user_data*/)
{
    if (VEV_TAB_STOPS.count < 0)
        return Vev_Write_Tab_Distance(stream, static_cast<uint32_t>(VEV_TAB_STOPS.unit_flags[0]),
                                      VEV_TAB_STOPS.positions[0]);
    return Vev_Write_Tab_Stops(stream, 0, VEV_TAB_STOPS.unit_flags, VEV_TAB_STOPS.positions,
                               std::min(VEV_TAB_STOPS.count, VEV_MAX_TAB_STOPS));
}

int Vev_Put_Showpara(FILE *stream, const Vev_Text_Format *format)
{
    return Vev_Write_Showpara(stream, format, 1);
}

int Vev_Put_Format_Change(FILE *stream, const Vev_Spacing *spacing, const Vev_Text_Format *format)
{
    if (!stream)
        return -1;
    if (Vev_Write_Spacing_Para(stream, spacing, 0) != 0)
        return -1;
    return Vev_Write_Showpara(stream, format, 0);
}

int Vev_Put_End_Spacing(FILE *stream, const Vev_Spacing *spacing)
{
    return Vev_Write_Spacing_Para(stream, spacing, 1);
}

int Vev_Put_End_Marker(FILE *stream)
{
    if (!stream)
        return -1;
    return PUT_TEXT(stream, "-1\n") ? 0 : -1;
}

int Vev_Put_End_Of_Text(FILE *stream)
{
    if (!stream)
        return -1;
    return PUT_TEXT(stream, "#END_OF_TEXT\n") ? 0 : -1;
}

// --- running text ------------------------------------------------------------

int Vev_Text_Block_Open()
{
    return VEV_WRITER_STATE == 2 || VEV_WRITER_STATE == 3;
}

int Vev_Printf(FILE *stream, const char *format, ...)
{
    if (!stream || !format)
        return -1;
    char text[VEV_TEXT_BUFFER];
    va_list args;
    va_start(args, format);
    int length = Vev_Format_Text_V(text, sizeof text, format, args);
    va_end(args);
    if (length < 0 || length >= static_cast<int>(sizeof text))
        return -1; // refused: nothing written

    _Vev_Ensure_Initialised();
    if (VEV_WRITER_STATE == 1) {
        if (Vev_Write_Showpara(stream, &VEV_CURRENT_FORMAT, 1) != 0 || Vev_Put_End_Marker(stream) != 0)
            return -1;
        VEV_CURRENT_FORMAT.space_before = 0.0;
        VEV_TAB_STOPS.change_counter = 0;
        _Vev_Mark_Written();
        VEV_WRITER_STATE = 2;
    } else if (VEV_WRITER_STATE == 2 || VEV_WRITER_STATE == 3) {
        if (!Vev_Formats_Equal(VEV_CURRENT_FORMAT, VEV_WRITTEN_FORMAT) ||
            VEV_TAB_STOPS.change_counter != VEV_TAB_STOPS.written_counter) {
            if (VEV_WRITER_STATE == 3) {
                if (!PUT_TEXT(stream, "\n"))
                    return -1;
                VEV_WRITER_STATE = 2;
            }
            Vev_Spacing spacing = _Vev_Build_Spacing();
            VEV_CURRENT_FORMAT.space_before = 0.0;
            if (Vev_Put_End_Of_Text(stream) != 0 || Vev_Write_Spacing_Para(stream, &spacing, 0) != 0 ||
                Vev_Write_Showpara(stream, &VEV_CURRENT_FORMAT, 0) != 0 ||
                Vev_Put_End_Marker(stream) != 0)
                return -1;
            _Vev_Mark_Written();
        }
    } else {
        return -1;
    }

    if (length == 0)
        return 0;
    // Every line of the text starts with a blank where no text line is open:
    // the whole written as one text (a blank more per line at most, so
    // twice the room suffices). The writer's state changes when it is
    // written.
    char lines[2 * VEV_TEXT_BUFFER];
    char *w = lines;
    int state = VEV_WRITER_STATE;
    const char *piece = text;
    const char *end = text + length;
    while (piece < end) {
        const char *line_end = static_cast<const char *>(std::memchr(piece, '\n', end - piece));
        const size_t piece_length = static_cast<size_t>((line_end ? line_end : end) - piece);
        if (state != 3) {
            *w++ = ' ';
            state = 3;
        }
        // A piece is written up to a zero byte in it, as a text.
        const size_t written = strnlen(piece, piece_length);
        std::memcpy(w, piece, written);
        w += written;
        if (!line_end)
            break;
        *w++ = '\n';
        state = 2;
        piece = line_end + 1;
    }
    *w = '\0';
    if (!PUT_TEXT(stream, lines))
        return -1;
    VEV_WRITER_STATE = state;
    return 0;
}

int Vev_End_Text(FILE *stream)
{
    if (VEV_WRITER_STATE == 0) {
        _Vev_Initialise();
        VEV_TAB_STOPS.change_counter = 1;
        return -1;
    }
    int result = -1;
    if (stream && (VEV_WRITER_STATE == 2 || VEV_WRITER_STATE == 3)) {
        if (VEV_WRITER_STATE == 3)
            (void)PUT_TEXT(stream, "\n"); // result ignored: the block is closed anyway
        Vev_Spacing spacing = _Vev_Build_Spacing();
        result = Vev_Put_End_Of_Text(stream) == 0 ? Vev_Write_Spacing_Para(stream, &spacing, 1) : -1;
    }
    VEV_CURRENT_FORMAT = VEV_DEFAULT_FORMAT;
    VEV_TAB_STOPS.count = 0;
    VEV_TAB_STOPS.change_counter++;
    VEV_WRITER_STATE = 1;
    return result;
}

// --- setters and getters --------------------------------------------------------

void Vev_Reset_Text_Writer()
{
    VEV_WRITER_STATE = 0;
    VEV_CURRENT_FORMAT = VEV_DEFAULT_FORMAT;
    VEV_WRITTEN_FORMAT = VEV_DEFAULT_FORMAT;
    VEV_TAB_STOPS = Vev_Tab_Stops{};
}

void Vev_Reset_Text_Format()
{
    if (VEV_WRITER_STATE == 0) {
        _Vev_Initialise();
        VEV_TAB_STOPS.change_counter = 1;
        return;
    }
    VEV_CURRENT_FORMAT = VEV_DEFAULT_FORMAT;
    VEV_TAB_STOPS.count = 0;
    VEV_TAB_STOPS.change_counter++;
}

void Vev_Set_Text_Style(int style)
{
    _Vev_Ensure_Initialised();
    VEV_CURRENT_FORMAT.text_style = style;
}

int Vev_Get_Text_Style()
{
    _Vev_Ensure_Initialised();
    return VEV_CURRENT_FORMAT.text_style;
}

void Vev_Add_Space_Before(double cm)
{
    _Vev_Ensure_Initialised();
    VEV_CURRENT_FORMAT.space_before += cm;
}

void Vev_Set_Left_Indent(double cm)
{
    _Vev_Ensure_Initialised();
    VEV_CURRENT_FORMAT.left_indent = cm;
}

double Vev_Get_Indent()
{
    _Vev_Ensure_Initialised();
    return VEV_CURRENT_FORMAT.left_indent;
}

void Vev_Set_Second_Indent(double cm)
{
    _Vev_Ensure_Initialised();
    VEV_CURRENT_FORMAT.second_indent = cm;
}

double Vev_Get_Second_Indent()
{
    _Vev_Ensure_Initialised();
    return VEV_CURRENT_FORMAT.second_indent;
}

void Vev_Set_Factor(double factor)
{
    _Vev_Ensure_Initialised();
    VEV_CURRENT_FORMAT.factor = factor;
}

double Vev_Get_Factor()
{
    _Vev_Ensure_Initialised();
    return VEV_CURRENT_FORMAT.factor;
}

void Vev_Set_Distance2(double cm)
{
    _Vev_Ensure_Initialised();
    VEV_CURRENT_FORMAT.distance_2 = cm;
}

double Vev_Get_Distance2()
{
    _Vev_Ensure_Initialised();
    return VEV_CURRENT_FORMAT.distance_2;
}

void Vev_Set_Format_Bits(uint32_t bits)
{
    _Vev_Ensure_Initialised();
    VEV_CURRENT_FORMAT.flags = (VEV_CURRENT_FORMAT.flags & ~VEV_FMT_USER_BITS) | (bits & VEV_FMT_USER_BITS);
}

void Vev_Flag_End_Spacing()
{
    _Vev_Ensure_Initialised();
    VEV_WRITTEN_FORMAT.flags |= VEV_FMT_END_SPACING;
}

void Vev_Set_Tab_Stops(uint32_t unit_flags, const int *per_stop_units, const double *positions,
                       int count)
{
    if (count < 1 || !positions) {
        Vev_Clear_Tab_Stops();
        return;
    }
    int n = std::min(count, VEV_MAX_TAB_STOPS);
    for (int i = 0; i < n; ++i) {
        VEV_TAB_STOPS.positions[i] = positions[i];
        VEV_TAB_STOPS.unit_flags[i] = per_stop_units ? per_stop_units[i] : static_cast<int>(unit_flags);
    }
    VEV_TAB_STOPS.count = n;
    _Vev_Tabs_Changed();
}

void Vev_Set_Tab_Distance(uint32_t unit_flags, double cm)
{
    if (!(cm > 0.0)) {
        Vev_Clear_Tab_Stops();
        return;
    }
    VEV_TAB_STOPS.count = -1;
    VEV_TAB_STOPS.positions[0] = cm;
    VEV_TAB_STOPS.unit_flags[0] = static_cast<int>(unit_flags);
    _Vev_Tabs_Changed();
}

int Vev_Clear_Tab_Stops()
{
    int previous = VEV_TAB_STOPS.count;
    if (previous != 0) {
        VEV_TAB_STOPS.count = 0;
        _Vev_Tabs_Changed();
    }
    return previous;
}

// vev_list_model.h - an output list as read back for rendering: a sequence
// of items (paragraph formats, text lines, layout records, tables, graphic
// blocks, XY plots) in the order of the file, with the reader's counts of
// what it could not use.
//
// Lengths are centimetres as in the list; texts are the list's code-page-850
// bytes with their markup (the blank that begins every text line removed).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Paragraph format of a text block (the "#SHOWPARA" record).
struct Vev_Para_Format {
    uint32_t flags = 0;           // format bits as written
    int style = 4;                // text style number
    double space_before_cm = 0;   // bit 0x10
    double left_indent_cm = 0;    // bit 0x20, first value
    double second_indent_cm = 0;  // bit 0x20, second value
    double factor = 1.0;          // bit 0x400
    double distance_2_cm = 0;     // bit 0x800
    int tab_count = 0;            // -1 one regular distance, 0 none, else stops
    std::vector<double> tabs_cm;  // the stops, or the one regular distance
};

// One layout record ("#VEV_..." line).
enum class Vev_Layout_Kind {
    Y_Position,       // "#VEV_YPOS mode cm"
    Margins,          // "#VEV_MARGINS mode left right"
    Reserve,          // "#VEV_RESERVE cm"
    Store_Y,          // "#VEV_STOREY slot"
    Restore_Y,        // "#VEV_RESTOREY slot"
    Bookmark,         // "#VEV_BOOKMARK code «text»"
    Flags,            // "#VEV_FLAGS 0xhex"
    Layout,           // "#VEV_LAYOUT value"
    Conversion,       // "#VEV_CONVERSION 0|1"
    Reset_Max_Margin, // "#VEV_RESETMAXMARGIN"
    Push_Margins,     // "#VEV_PUSHMARGINS"
    Pop_Margins       // "#VEV_POPMARGINS 0xhex"
};

struct Vev_Layout_Record {
    Vev_Layout_Kind kind = Vev_Layout_Kind::Flags;
    int mode = 0;       // mode, slot, bookmark code or value
    double a = 0;       // cm: position move, reserve, left margin
    double b = 0;       // cm: right margin
    std::string text;   // bookmark text
};

// A "#SHOWTABLE" block.
struct Vev_Table {
    std::vector<std::string> groups[3]; // leading lines, titles, explanations
    bool has_rule_line = false;
    int h = 0, v = 0, a = -1, b = -1;   // rule-line flags
    int heads = 0;                      // head lines of a long table (0 none)
    std::vector<double> rules;          // vertical rule positions, characters
    std::vector<std::string> body;      // body lines
};

// One record line of a graphic block: its code, its numbers and its text
// (the text between « and », or the picture name of record 27).
struct Vev_Graphic_Record {
    int code = 0;
    std::vector<double> numbers;
    std::string text;
};

// A "#SHOWGRAFIC" block.
struct Vev_Graphic {
    std::string captions[6];
    bool present[6] = {false, false, false, false, false, false};
    bool window_ok = false;              // a usable window line was read
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0; // window in output units (cm)
    double size_value = 0;               // a positive mode line: area on paper (vev_render.h)
    std::vector<Vev_Graphic_Record> records;
};

struct Vev_Xy_Curve {
    std::vector<std::string> captions;
    std::vector<double> y_start, y_end; // one value pair per segment
};

// A "#SHOWXYPLOT" block.
struct Vev_Xy_Plot {
    std::vector<std::string> titles;     // title group lines
    double frame[4] = {0, 2.0, 6.5, 2.5}; // 0, caption column, width, height (cm)
    double x_min = 0, x_max = 0;
    std::vector<double> x_start, x_end;  // one pair per segment
    std::vector<std::string> captions;   // axis texts and value lines
    double y_min = 0, y_max = 0;
    std::vector<Vev_Xy_Curve> curves;
};

enum class Vev_Item_Kind {
    Paragraph, // a new paragraph in formats[index]
    Text_Line, // text (in the last paragraph's format)
    New_Page,  // " #NEWPAGE"
    Space,     // vertical distance cm from a spacing record
    Contents,  // contents entry text
    Layout,    // layouts[index]
    Table,     // tables[index]
    Graphic,   // graphics[index]
    Xy_Plot    // plots[index]
};

struct Vev_Item {
    Vev_Item_Kind kind = Vev_Item_Kind::Space;
    int line = 0;       // line number (from 1) where the item begins
    size_t index = 0;   // into the vector of its kind
    double cm = 0;      // Space
    std::string text;   // Text_Line, Contents
};

struct Vev_Document {
    std::vector<Vev_Item> items;
    std::vector<Vev_Para_Format> formats;
    std::vector<Vev_Layout_Record> layouts;
    std::vector<Vev_Table> tables;
    std::vector<Vev_Graphic> graphics;
    std::vector<Vev_Xy_Plot> plots;
    int lines_read = 0;          // lines in the file
    int lines_skipped = 0;       // unknown or damaged lines, not used
    int blocks_truncated = 0;    // blocks cut short by the end of the file
    int first_skipped_line = 0;  // line number of the first skipped line, 0 none
};

// vev_render.h - renders an output list as a PDF document (and PNG pages).
//
// The output list (code page 850) is read with the tolerant reader of
// vev_list_reader.h, laid out on pages and drawn with cairo; the PDF keeps a
// text layer (every shown text is real text) and the bookmarks of the list
// as its outline. Vev_Render_File does it all; the program k7-vevrender and
// the viewer and printer calls (platform/gui/vev_viewer.h) use it.
//
// What the list leaves to its viewer is chosen here, once:
//
// Page: A4 portrait (21.0 x 29.7 cm). Margins 2.5 cm left (room to punch
// the sheets for filing), 1.5 cm right, top and bottom: the text area is
// 17.0 cm wide, the page width that the writers count with. The margins of
// "#VEV_MARGINS" are measured inwards from the text area's edges.
//
// Fonts: DejaVu Sans for text, DejaVu Sans Bold for bold, DejaVu Sans Mono
// (and Mono Bold) for table blocks, read from fonts-dejavu-core with
// FreeType; metrics unhinted, so the layout does not depend on the output
// (PDF or picture). Text styles and their sizes in points (style 5, the
// level-1 heading, is bold; "characters per line" of the general writer
// matches these sizes on 17 cm):
//     style   0  1  2    3  4   5   6  7  8    9    10   other
//     size    9  9  6.5  8  10  12  9  9  7.5  7.5  6.5  10
// A text line is 1.2 times its style's size high, times the paragraph's
// factor (bit 0x400, taken within 0.25 .. 4). Note style ("╬S", "╬s", "╬T")
// uses the style-3 size when that is smaller; sub- and superscripts are 0.7
// times the size, lowered by 0.2 or raised by 0.35 of the size.
//
// Paragraph format: the space before moves down before the paragraph (it may
// be negative); the left indent moves every line of the paragraph in, the
// second indent moves continuation lines (of a line too long for the width,
// wrapped at blanks and tabs; a word that runs on through markup, as a symbol
// with its index, is not split) in further; distance 2 (bit 0x800) is space
// after each paragraph; the int pair, the line writers' lines and the bits
// 0x8, 0x80, 0x100 and 0x2000 change nothing. Tab stops are measured from the
// left edge of the text area (after margins); without stops a tab goes to the
// next multiple of 1.25 cm; past the last stop, or when the next stops lie
// beyond the right edge, it is a blank: a tab never drops text and never
// starts a line of its own. A line that wraps after a tab reached a stop
// goes on under that stop (when it is further in than the second indent
// and leaves 4 cm of room). Unit codes 1, 2
// and every other code are centimetres (the program writes cm). A spacing
// record's distance moves down where it stands.
//
// Headings look as the list writes them: the level-1 heading in style 5,
// the others bold in style 4; the heading-number mark is not shown. The
// contents entry ("#CONTENTS") is one bold line in style 5.
//
// Layout records: "#VEV_YPOS 1 d" moves down by d cm (up for negative d, not
// above the top of the page; past the bottom it starts a new page); mode 4
// goes to the lowest point reached since the last stored position (pictures
// side by side): the lowest writing position, the space after a block
// included, so that the writers' move up by 0.5 cm after it lands below the
// lower block as it does after a single one; other modes change nothing.
// "#VEV_RESERVE d" starts a new page when less than d cm are left (a reserve
// larger than the page starts at most one). "#VEV_STOREY n" /
// "#VEV_RESTOREY n" keep and restore the position in slot n (0 .. 99); a
// position kept on an earlier page restores to the top of the current page.
// " #NEWPAGE" starts a new page unless the current one is still empty.
// "#VEV_BOOKMARK" codes: 16 opens an outline node, 17 closes the last open
// one, 0 adds an entry, 15 and others add nothing; each entry leads to the
// page and height where it stands; titles are shown without markup.
// "#VEV_FLAGS", "#VEV_LAYOUT", "#VEV_CONVERSION" and "#VEV_RESETMAXMARGIN"
// change nothing. The sheets of imported sections write their layout as a
// keyword line with the numbers on the next line: "#SETYPOS" m d (m 256
// moves by d cm, 768 keeps the position in slot d, 1024 goes back to slot
// d, 4 as mode 4 above, other modes change nothing), "#SETMARGINS" m l r
// (as "#VEV_MARGINS") and "#SETFLAGS" f (changes nothing).
//
// Blocks: table, graphic and XY-plot blocks are followed by 0.6 cm of space
// (the writers move up 0.5 cm after them when they want them closer). A
// block that does not fit below the position starts on a new page.
//
// Tables: the body on a grid of DejaVu Sans Mono at 8 pt, one column per
// shown byte (the first blank of every line is the line mark, not a
// column); when the widest line or rule does not fit the width, the size
// shrinks to fit (not below 3 pt). Rows are 1.25 times the size high. Group
// lines stand above the grid: the leading lines in style 4, titles bold in
// style 4, explanations in style 3. A vertical rule at position p stands p
// column widths from the grid's left edge (so the writers' 4.4 and 4.6 fall
// into the blank that begins the column after " %-4d"), over the body's rows. With h not 0
// horizontal rules run above the body, below its head and below the body;
// the head is the head count of a long table, else 2 lines with v not 0 and
// 1 line with v 0; on every further page the head is repeated. a and b
// change nothing. Inline lines and rectangles of a table row span the
// table's width, those of a text line the text area's width; rectangles are
// filled light grey (224) in their pattern, framed ones with a black frame.
//
// Graphic blocks: the window's output units are centimetres on the page; the
// block is |x2 - x1| x |y2 - y1| cm (a positive number in place of the mode
// line's -1 is a size value: the block's area is that value / 1710 cm², the
// window's proportions kept), x1 at its left and y1 at its bottom
// (a window with x2 < x1 or y2 < y1 runs that axis the other way), scaled
// down to fit the width and the page height when larger. Captions 1-3
// stand above the block, 4-6 below it (left, centred, right) over the
// block's width, or over the text area's width when the captions of a row
// do not fit side by side over the block. Records:
//   1 line; 2 and 3 text whose baseline starts at the point (3 along the
//   text angle); 9 and 10 text aligned by its code 200 + H + V (+256
//   upright): H 1 left, 2 centred, 4 right of the point, V 0 top, 8 middle,
//   16 or 24 baseline; 10 along the text angle; 14 text angle in degrees,
//   counter-clockwise; 13 text height in cm (height of capitals); 7 text
//   style (size of the style above, default 4); 4 line width: code 0 0.18,
//   1 0.25, 2 0.35, 3 0.5, 4 0.7, 5 and above 1.0 mm; 38 dash pattern (dash
//   and gap lengths in cm, count 0 solid); 50 drawing colour of lines, fills
//   and texts (black at the start); 18 filled polygon (its points may go
//   on over the following lines of numbers), 24 filled rectangle (a "»"
//   after its numbers is read over) and 45 filled triangle (three points,
//   each followed by its temperature, then the band width) in the fill
//   pattern of 20 (solid before the first 20): pattern 0 blank (filled
//   with the paper's white whatever the colour: label boxes, holes,
//   windows), 48 .. 64 solid, 1 .. 47 hatching in the drawing colour
//   with the angle (p - 1) mod 4 -> 45 deg, 135 deg, 0 deg, crossed 45/135 deg, at a spacing of
//   0.08 + 0.04 ((p - 1) / 4 mod 4) cm (an area smaller than that spacing
//   both ways is filled, so that a small mark shows); 27 a picture of the
//   output font ("%FONT%\name.ocm"): the picture name.png or name.bmp
//   (letter case ignored, vev_pictures.h) from the list's own folder, the
//   program folder (ZIRU) or the data folder (DATA), in this order, drawn
//   into the record's box, from the point (its top left corner) to the
//   window's right and bottom edges (the whole window when that box is
//   empty), scaled to fit it with its proportions kept and centred in it;
//   without such a file a thin grey frame around the box with the name
//   written small and grey inside; the diameter picture DURCHM is the sign
//   ⌀; 34 x y name a node mark: a dot 1 mm across in the drawing colour
//   (the name is read over); 30 and 31
//   keep and restore colour, width, dash, pattern, text size and angle
//   (groups nest up to 64 deep); 5, 6, 8, 16, 19, 21, 23, 51, 52, 53 and 59
//   to 62 change nothing. A block with temperature-field triangles (45)
//   draws its filled rectangles first, then the triangles, then the other
//   drawing records, each in the state of its place: the field lies over
//   the section's area and under its outline, marks and texts.
//
// XY plots: the frame line "0 m w h" gives a block w cm wide (the writers
// put 6.5 cm plots side by side 8 or 8.5 cm apart and a 16 cm plot across
// the text width), a caption column of m cm at its left (at most w / 2) and
// the plot area w - m x h cm beside it (h 0: 0.4 w); the block is scaled to
// fit the width. Titles stand above it (bold, style 4); the axis texts,
// value lines and curve captions stand in the caption column in style 3,
// all made smaller (not below 4 pt) when the widest would reach closer than
// 0.1 cm to the plot area. The area has a light grey frame, the axes
// through 0 where 0 lies in the ranges, the ends of both ranges (style 3)
// written at its edges; the curves are drawn in dark blue, red, green, then
// grey. The x-axis and curve codes change nothing.
//
// Pictures (PNG) are drawn at a chosen resolution; the program writes them
// at 100 dots per inch, white background, named page-001.png, page-002.png
// ... in the given folder (made when missing).
//
// Unknown and damaged lines are skipped and counted, blocks cut short by the
// end of the list keep what was read (vev_list_reader.h). A list yields at
// most VEV_MAX_PAGES pages; what would follow is left out and counted as a
// truncated block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/layout/vev_list_model.h"
#include "platform/layout/vev_page_ops.h"

#define VEV_PT_PER_CM (72.0 / 2.54)
#define VEV_PAGE_WIDTH_CM 21.0
#define VEV_PAGE_HEIGHT_CM 29.7
#define VEV_MARGIN_LEFT_CM 2.5
#define VEV_MARGIN_RIGHT_CM 1.5
#define VEV_MARGIN_TOP_CM 1.5
#define VEV_MARGIN_BOTTOM_CM 1.5
#define VEV_BLOCK_SPACE_CM 0.6
#define VEV_MAX_PAGES 5000
#define VEV_PNG_DPI 100.0

// What a rendering did.
struct Vev_Render_Result {
    int pages = 0;              // pages written
    int lines_read = 0;         // lines of the list
    int lines_skipped = 0;      // unknown or damaged lines
    int first_skipped_line = 0; // line number (from 1) of the first, 0 none
    int blocks_truncated = 0;   // blocks cut short (end of list, page limit)
};

// Size in points and boldness of a text style.
double Vev_Style_Size(int style);
bool Vev_Style_Bold(int style);

struct Vev_Picture_Finder;

// Lays out a document of the list reader into pages (cleared first);
// record-27 pictures are looked up through pictures (null: none found).
// Returns 1 when VEV_MAX_PAGES cut it short, else 0.
int Vev_Lay_Out_Document(const Vev_Document &doc, Vev_Pages *pages, Vev_Picture_Finder *pictures = nullptr);

// The folders where the pictures of the list at list_path are looked for:
// the list's folder, then ZIRU and DATA of the environment when set.
void Vev_Picture_Folders(const char *list_path, Vev_Picture_Finder *pictures);

// Renders the list at list_path into the PDF file pdf_path and, when
// png_dir is given, into PNG pages at dpi dots per inch in that folder (made
// when missing). result (may be null) receives the counts. Returns
//   0  done (also when lines were skipped: see result),
//  -1  the list cannot be read,
//  -2  the PDF cannot be written,
//  -3  a PNG page or its folder cannot be written.
int Vev_Render_File(const char *list_path, const char *pdf_path, const char *png_dir, double dpi,
                    Vev_Render_Result *result);

// Reads the list at list_path and lays it out into pages (for a viewer that
// paints them one at a time with Vev_Page_Pixels), with the record-27
// pictures looked up as Vev_Render_File looks them up (Vev_Picture_Folders):
// the viewer shows what the PDF shows. Returns 0, or -1 when the list
// cannot be read.
int Vev_Load_Pages(const char *list_path, Vev_Pages *pages);

// Paints page k (from 0) at dpi dots per inch on white, as the PNG pages
// are painted (vev_paint.cpp), into *pixels (0xRRGGBB, row by row, *width x
// *height). Returns 0, or -1 for a page that does not exist or a dpi outside
// 1 .. 1200.
int Vev_Page_Pixels(const Vev_Pages &pages, size_t k, double dpi, std::vector<uint32_t> *pixels,
                    int *width, int *height);

// The PDF name beside a list: its path with the extension (after the last
// dot of the file name) replaced by ".pdf", or ".pdf" appended. Returns 0,
// or -1 when it does not fit into size bytes.
int Vev_Pdf_Path_Beside(const char *list_path, char *pdf_path, size_t size);

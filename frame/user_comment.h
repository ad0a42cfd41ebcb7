// user_comment.h - the user's remark text ("Anmerkungen"): the sheet in
// which it is written and the writers that put it word-wrapped into the
// output list or into a view area.
//
// Wrapping: a line ends at a line feed, or where its width measured in the
// current raster font (pxQTxX) would exceed the wrap width; it is then cut
// after the last blank within it (the blank stays at its end), or, without
// a blank, at the width, and never after more than COMMENT_HARD_CUT
// characters. Every line takes at least one character, so a wrap width of
// 0 or a character wider than the width cannot stop the wrap.
#pragma once

#include <cstdio>

#define COMMENT_WRAP_BLOCK 600 // pixels: block with the remark picture
#define COMMENT_WRAP_PLAIN 675 // pixels: plain block
#define COMMENT_HARD_CUT 110   // characters of a line without a blank

// The wrap width of Write_Comment_Lines in pixels; COMMENT_WRAP_BLOCK at
// program start, set by the two block writers.
extern int COMMENT_WRAP_WIDTH;

// Runs the sheet on text (may be null) with the title. Answers the edited
// text after "bestätigen" (a new copy owned by the caller; the old text is
// released), otherwise the old text unchanged ("abbrechen", the window's
// close button).
char *Edit_User_Comment(char *text, const char *title);

// Writes text into the open text block of the output list through
// Vev_Printf, wrapped at COMMENT_WRAP_WIDTH; every line ends with a line
// feed, and a line that is only a line feed is written as " \n". Nothing
// for a missing stream or text.
void Write_Comment_Lines(FILE *document, const char *text);

// The remark text as a block of its own with the remark picture at its
// left (wrap width 600, text indented 1.4 cm), or plainly (wrap width 675).
// Nothing for a null or empty text or a text that is a single blank or line
// feed.
void Write_User_Comment_Block(FILE *document, const char *text);
void Write_User_Comment_Plain(FILE *document, const char *text);

// Wraps text like Write_Comment_Lines at width pixels in font and adds every
// non-empty line as a text item of view area `area` at (x, y), y moving
// down by line_height per line.
void Add_Wrapped_Text(int area, int x, int width, int y, const char *text, int font, int colour,
                      int line_height);

// Length in bytes of the next output line of text, by the wrapping rule
// above at width pixels (the current raster font measures, each byte as its
// code-page-850 letter); 0 only at the end of the text. A line feed ending
// the line is counted.
size_t Comment_Line_Length(const char *text, int width);

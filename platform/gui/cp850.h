// cp850.h - code page 850 and Unicode: glyph lookup of program texts and the
// texts exchanged with the desktop system (window title, clipboard, typed
// text), which is UTF-8.
//
// Every text of the program is code page 850 at run time (the compiler's
// execution character set). The font is indexed by Unicode, so each byte is
// mapped before its glyph is looked up.
#pragma once

#include <cstdint>
#include <string>

// Unicode code point of one code-page-850 byte. Bytes 0x20..0x7E are ASCII;
// control bytes 0x00..0x1F and 0x7F answer 0 (no glyph, no width).
uint32_t Cp850_To_Unicode(unsigned char byte);

// Code-page-850 byte of a Unicode code point, or -1 when code page 850 has
// none. Tab, line feed and carriage return answer themselves; every other
// control character answers -1.
int Unicode_To_Cp850(uint32_t code_point);

// A code-page-850 text (up to its zero byte; null: empty) as UTF-8. Tab, line
// feed and carriage return are kept, other control bytes left out.
std::string Cp850_To_Utf8(const char *text);

// A UTF-8 text (null: empty) as code page 850: characters that code page 850
// does not hold (the euro sign, CJK, emoji ...) and malformed sequences are
// left out, each character that is kept gives exactly one byte.
std::string Utf8_To_Cp850(const char *text);

// datafile_format.h - the byte conventions shared by the reader and the
// writer of the keyword data files (see datafile.h).
#pragma once

// A blank inside a 't' text is stored as this byte.
inline constexpr unsigned char DATAFILE_BLANK_BYTE = 0x8C;
// An empty 't' text is stored as this marker: "!º$%&/()=?" in code page 850
// (bytes 21 A7 24 25 26 2F 28 29 3D 3F).
inline constexpr char DATAFILE_EMPTY_MARKER[] = "\x21\xA7\x24\x25\x26\x2F\x28\x29\x3D\x3F";

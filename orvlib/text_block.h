// text_block.h - free texts of any length, line feeds included, in the
// line-oriented text files of the desktop's records ("TXB%d" blocks).
//
// Format: the header line "TXB<n>\n" with the number n of characters of the
// text (0 for an empty or missing text), then, for n > 0, the text in chunks
// of at most TEXT_BLOCK_CHUNK characters, each written as the byte 0xAE («),
// the chunk, the byte 0xAF (») and a line feed. A line feed inside the text
// is written as the byte 0x01 and turned back when read. A reader finds the
// end of the block by the announced length, never by a terminator in the
// text.
#pragma once

#include <cstdio>

// Characters of one chunk.
inline constexpr int TEXT_BLOCK_CHUNK = 100;
// A reader stops after this many chunks in any case.
inline constexpr int TEXT_BLOCK_MAX_CHUNKS = 100000;
// The longest text a block can carry: TEXT_BLOCK_MAX_CHUNKS chunks of
// TEXT_BLOCK_CHUNK characters.
inline constexpr long TEXT_BLOCK_MAX_LENGTH = long(TEXT_BLOCK_CHUNK) * TEXT_BLOCK_MAX_CHUNKS;

// Writes the block of text (null writes only the header with 0). Answers 0,
// or 1 for a null file or when a write failed.
int Write_Text_Block(FILE *file, const char *text);

// Reads a block at the file's position: line feeds, carriage returns and
// blanks are skipped, then "TXB<n>" must follow. Answers a new text
// (released by the caller with Free_String), or null when
//   - there is no header, or n is 0 or below;
//   - n is above TEXT_BLOCK_MAX_LENGTH or above the bytes left in the file
//     (a damaged block: nothing is allocated for it);
//   - the memory for n + 1 bytes cannot be had (the program goes on).
// The chunks are read with Read_Guillemet_String and appended, each cut to
// the characters still missing, until n characters are read, a chunk cannot
// be read, or TEXT_BLOCK_MAX_CHUNKS chunks were read; the text read so far
// is answered also when it stopped early.
char *Read_Text_Block(FILE *file);

// qimport_wvk.h - the conversion file: the imported cross-sections saved
// beside the position and read back with it.
//
// Text file (code page 850) named after the position's short stem
// (qimport_paths.h), an optional number and QIMPORT_WVK_EXTENSION:
//   "WIDUK-VANT-ConversionFile V.1\n", then for the objects k = 1, 2, ...
//   "\n@SYNC<k>@\n", "<type> <length> «<name of 24>»", the block's first
//   length - 1 bytes as they are, "\n".
#pragma once

#include <cstdint>

// Extension of the conversion file (at most 99 characters), ".WVK" at start.
extern char QIMPORT_WVK_EXTENSION[100];

// Copies at most 99 characters of text into QIMPORT_WVK_EXTENSION; returns
// the setting, or null (nothing changed) for a null text.
const char *Qimport_Set_Wvk_Extension(const char *text);

// Writes every object into the conversion file of number n (n < 0: the file
// without a number). An empty list removes the file: 0 when one was
// removed, -1 when there was none. Otherwise the new file is written beside
// the old one and replaces it only when complete: 0 on success; when it
// cannot be created or written the message box "Dateieröffnungsfehler: ..."
// is shown, the old file stays, and the box's answer is returned.
int Qimport_Write_Wvk(int32_t n);

// Empties the list and reads the conversion file of number n into it. 0
// when the file cannot be opened (list empty); else the result of closing
// the file (0). Reading stops at the first marker that cannot be found. A
// record whose numbers or 24-character name cannot be read (a name holding
// a guillemet), or whose stated length is below 1, is passed over; a stated
// length beyond the bytes left in the file ends the reading. Each record
// left out is named (its number, the start of its name when one was read,
// the file and why) in a warning of the current message list (Msg_Warning,
// mode 2) and a line of the log.
int Qimport_Read_Wvk(int32_t n);

// Removes every conversion file of the position with a number (short stem,
// anything, extension); the file without a number stays.
void Qimport_Delete_Wvk_Files();

// Renames the conversion file of number n to the one without a number: -1
// (nothing changed) when it does not exist, else the result of the rename
// (0 on success).
int Qimport_Rename_Wvk(int32_t n);

// qimport_paths.h - file names of the section import: the conversion file
// beside the position and the exchange file of K7-VANT.
//
// Both are named after the position stem cut to its first four characters
// (the name that the stored positions' files carry); a folder in front of
// the stem is kept whole, so that only the file-name part is cut.
#pragma once

#include <cstdint>
#include <string>

// The stem's folder part (with its separator) and the first four characters
// of its file-name part.
std::string Qimport_Short_Stem();

// Short stem, n in decimal when n >= 0, and the extension.
std::string Qimport_Numbered_Name(int32_t n, const char *extension);

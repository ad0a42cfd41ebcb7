// vev_pictures.h - the pictures that graphic blocks of an output list name
// (record 27, "%FONT%\kos_lasten.ocm"): found by name as PNG or BMP files in
// the folders the renderer is given, read into memory once per rendering.
//
// A picture name is the record's text without its folder part and
// extension; the file is name + ".png" or name + ".bmp", letter case
// ignored (the desktop's files come from Windows), looked for in the
// folders in their order, PNG before BMP in each. Only a file of exactly
// that name in one of the folders is read: a name from the list can never
// reach another folder.
//
// Readers: PNG through cairo; BMP uncompressed with 1, 4, 8 (palette), 24 or
// 32 bits per pixel, bottom-up or top-down. Pictures wider or higher than
// VEV_PICTURE_MAX_SIDE pixels, and damaged or cut files, are not read.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/layout/vev_page_ops.h"

#define VEV_PICTURE_MAX_SIDE 4096

struct Vev_Picture_Finder {
    std::vector<std::string> folders; // looked in in this order
    // Pictures read so far by lower-case name; null for a name not found.
    std::map<std::string, std::shared_ptr<const Vev_Image>> cache;
};

// The picture of the name (already without folder and extension), or null
// when no folder holds a readable one. Remembers the answer.
std::shared_ptr<const Vev_Image> Vev_Find_Picture(Vev_Picture_Finder *finder, const std::string &name);

// Reads a PNG or a BMP file into image. 0 done; -1 when the file cannot be
// opened, is damaged, of a kind not read, or too large.
int Vev_Read_Png_Picture(const char *path, Vev_Image *image);
int Vev_Read_Bmp_Picture(const char *path, Vev_Image *image);

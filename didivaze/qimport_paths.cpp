// qimport_paths.cpp - file names of the section import (qimport_paths.h).
#include "didivaze/qimport_paths.h"

#include <cstring>

#include "frame/position_path.h"
#include "platform/desktop/path.h"

std::string Qimport_Short_Stem()
{
    const char *stem = Get_Position_Stem();
    const char *name = Path_File_Part(stem);
    std::string folder(stem, static_cast<size_t>(name - stem));
    return folder + std::string(name, strnlen(name, 4));
}

std::string Qimport_Numbered_Name(int32_t n, const char *extension)
{
    std::string path = Qimport_Short_Stem();
    if (n >= 0)
        path += std::to_string(n);
    return path + (extension ? extension : "");
}

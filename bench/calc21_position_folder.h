// calc21_position_folder.h - a temporary folder of its own for the
// auxiliary lists that the general section's calculation writes beside the
// position; removed with the engine's state at the end of a benchmark.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "frame/position_path.h"
#include "frame/position_state.h"
#include "stbnch/calc_21_driver.h"

struct Calc21_Position_Folder {
    std::string path;
    Calc21_Position_Folder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "k7bXXXXXX").string();
        path = ::mkdtemp(pattern.data()) ? pattern : ".";
        FILE_ID = 1;
        Set_Position_Path((path + "/POS").c_str());
    }
    ~Calc21_Position_Folder()
    {
        Calc21_Reset_State();
        Set_Position_Path("");
        std::error_code ec;
        if (path != ".")
            std::filesystem::remove_all(path, ec);
    }
    Calc21_Position_Folder(const Calc21_Position_Folder &) = delete;
    Calc21_Position_Folder &operator=(const Calc21_Position_Folder &) = delete;
};

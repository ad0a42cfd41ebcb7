// example_position.h - an example's input file in a temporary position
// folder with private desktop folders, read as the program reads it in
// refresh mode; removed at the end. For the benchmarks that run an
// example's calculation (K7_SOURCE_DIR the repository).
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "frame/position_io.h"
#include "frame/position_path.h"
#include "frame/position_state.h"
#include "stbnch/calc_15_driver.h"
#include "stbnch/calc_21_plausibility.h"

struct Example_Position {
    std::string folder;

    explicit Example_Position(const char *example)
    {
        namespace fs = std::filesystem;
        const fs::path source = K7_SOURCE_DIR;
        char pattern[] = "/tmp/k7benchXXXXXX";
        if (mkdtemp(pattern))
            folder = pattern;
        for (const char *name : {"ZIRU", "DRAM", "TEMP", "PRIVAT"})
            fs::create_directory(folder + "/" + name);
        fs::copy_file(source / "examples" / example / "R001_01.INP", folder + "/R001_01.INP");
        setenv("ZIRU", (folder + "/ZIRU").c_str(), 1);
        setenv("DRAM", (folder + "/DRAM").c_str(), 1);
        setenv("TEMP", (folder + "/TEMP").c_str(), 1);
        setenv("CUROB_PRIVAT_DATAPATH", (folder + "/PRIVAT").c_str(), 1);
        if (!std::getenv("DATA"))
            setenv("DATA", (source / "data").string().c_str(), 1);
        REFRESH_MODE = 1;
        FILE_ID = 1;
        std::snprintf(INPUT_FILE_NAME, sizeof INPUT_FILE_NAME, "_%02d.INP", FILE_ID);
        Set_Position_Path((folder + "/R001").c_str());
        Read_Position_Input();
    }

    ~Example_Position()
    {
        Calc15_Close_Aux_Lists();
        Calc21_Reset_State();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

// qimport_fixture.h - a position with the stem "ABCDEFG" (longer than the
// four characters the import's files are named by) in a temporary folder,
// a ZIRU folder for stand-in programs, and the section import's
// process-wide state put back to its start values around each test.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "didivaze/dwqb_model.h"
#include "didivaze/profil_section_outline.h"
#include "didivaze/qimport_block.h"
#include "didivaze/qimport_exchange.h"
#include "didivaze/qimport_lines.h"
#include "didivaze/qimport_objects.h"
#include "didivaze/qimport_polygons.h"
#include "didivaze/qimport_sheets.h"
#include "didivaze/qimport_wvk.h"
#include "frame/mem_alloc.h"
#include "frame/position_path.h"
#include "platform/log.h"
#include "tests/support/scratch_dir.h"

inline void Reset_Qimport_State()
{
    Qimport_Clear_Objects();
    Qimport_Release_Lines(nullptr);
    Qimport_Release_Polygons(nullptr);
    QIMPORT_CURSOR = nullptr;
    Qimport_Set_Wvk_Extension(".WVK");
    Qimport_Set_Exchange_Name("XPRT.TMP");
    Qimport_Set_Caller_Name("K7-DAXI");
    QIMPORT_ENABLED = 0;
    QIMPORT_INSTALLED = -1;
    QIMPORT_PICTURE_FACTOR = 1710;
    DWQB_ZIRURI_ENABLED = 0;
    Profil_Outline_Clear();
}

// A new object of the list with the given type, name (field of 24) and
// block text (its terminating zero counted in the length).
inline Qimport_Object *Make_Object(int type, const char *name, const std::string &block)
{
    Qimport_Object *o = Qimport_New_Object();
    o->type = type;
    Qimport_Set_Name_Field(o, name);
    o->length = static_cast<int32_t>(block.size() + 1);
    o->block = static_cast<char *>(MEM_MALLOC(block.size() + 1));
    std::memcpy(o->block, block.c_str(), block.size() + 1);
    return o;
}

class Qimport_Test : public ::testing::Test {
  protected:
    Scratch_Dir dir;
    std::string ziru;
    std::string kept_stem;
    std::vector<std::pair<std::string, std::string>> kept_env;

    void SetUp() override
    {
        for (const char *name : {"ZIRU", "CUROB_BASICNAME"}) {
            const char *value = std::getenv(name);
            kept_env.emplace_back(name, value ? value : std::string("\x01"));
        }
        kept_stem = Get_Position_Stem();
        dir.Enter();
        Set_Position_Path("ABCDEFG");
        ziru = dir.File("ZIRU");
        std::filesystem::create_directory(ziru);
        setenv("ZIRU", ziru.c_str(), 1);
        unsetenv("CUROB_BASICNAME");
        Reset_Qimport_State();
        Platform_Log_Clear();
        Mem_Fail_Allocation_After(-1);
    }

    void TearDown() override
    {
        Mem_Fail_Allocation_After(-1);
        Reset_Qimport_State();
        Set_Position_Path(kept_stem.c_str());
        for (const auto &[name, value] : kept_env) {
            if (value == "\x01")
                unsetenv(name.c_str());
            else
                setenv(name.c_str(), value.c_str(), 1);
        }
    }

    // Writes an executable shell script into ZIRU/<relative>.
    void Write_Program(const std::string &relative, const std::string &script)
    {
        const std::string path = ziru + "/" + relative;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        Write_File(path, "#!/bin/sh\n" + script);
        ::chmod(path.c_str(), 0755);
    }
};

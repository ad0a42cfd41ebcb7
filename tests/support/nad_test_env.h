// nad_test_env.h - a desktop environment for the annex tests: DATA is the
// repository's shipped data folder (or none), DRAM a fresh temporary folder,
// and the annex store starts empty.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "frame/position_state.h"
#include "nad/nad_file.h"
#include "nad/nad_set.h"
#include "platform/log.h"

class Nad_Env : public ::testing::Test {
protected:
    std::string dram;

    void SetUp() override
    {
        Keep_Variable("DRAM", &old_dram_);
        Keep_Variable("DATA", &old_data_);
        char pattern[] = "/tmp/k7nadXXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dram = pattern;
        setenv("DRAM", dram.c_str(), 1);
        setenv("DATA", Shipped_Data(), 1);
        REFRESH_MODE = 0;
        Platform_Log_Clear();
        Nad_Store_Clear();
    }

    void TearDown() override
    {
        Nad_Store_Clear();
        std::error_code ignored;
        std::filesystem::remove_all(dram, ignored);
        // The folders are gone: later tests must not find them named.
        Restore_Variable("DRAM", old_dram_);
        Restore_Variable("DATA", old_data_);
    }

    static const char *Shipped_Data() { return K7_TEST_SOURCE_DIR "/../../data"; }

    // Writes text to a file below DRAM (bytes as given, code page 850).
    std::string Write(const std::string &leaf, const std::string &text)
    {
        std::string path = dram + "/" + leaf;
        FILE *f = std::fopen(path.c_str(), "wb");
        EXPECT_NE(f, nullptr);
        if (f) {
            std::fwrite(text.data(), 1, text.size(), f);
            std::fclose(f);
        }
        return path;
    }

    // The environment variable's value before the test (null: not set).
    struct Kept_Variable {
        bool set = false;
        std::string value;
    };
    static void Keep_Variable(const char *name, Kept_Variable *kept)
    {
        const char *value = std::getenv(name);
        kept->set = value != nullptr;
        kept->value = value ? value : "";
    }
    static void Restore_Variable(const char *name, const Kept_Variable &kept)
    {
        if (kept.set)
            setenv(name, kept.value.c_str(), 1);
        else
            unsetenv(name);
    }
    Kept_Variable old_dram_, old_data_;

    // Number of logged message boxes.
    static int Messages()
    {
        int n = 0;
        for (const std::string &line : Platform_Log_Lines())
            if (line.rfind("message:", 0) == 0)
                n++;
        return n;
    }
};

// A set with the recommended values; its EN 1991 tables go with it.
struct Fresh_Nad_Set : Nad_Set {
    Fresh_Nad_Set() : Nad_Set{} { Nad_Reset_Set(this); }
};

// A stream over the given text.
inline FILE *Text_Stream(const std::string &text)
{
    FILE *f = std::tmpfile();
    std::fwrite(text.data(), 1, text.size(), f);
    std::rewind(f);
    return f;
}

// A whole annex file as the program writes it: the recommended values under
// the header flag, name, base (the parts' base numbers follow the header).
inline std::string Whole_Annex_Text(int flag, const std::string &name, int base)
{
    Fresh_Nad_Set set;
    set.flag_index = flag;
    Nad_Set_Name(&set, name.c_str());
    set.base_number = base;
    FILE *f = std::tmpfile();
    Nad_File_Write(f, &set);
    std::rewind(f);
    std::string text;
    for (int c; (c = std::fgetc(f)) != EOF;)
        text += static_cast<char>(c);
    std::fclose(f);
    // A name longer than the set's field stands whole in the file.
    const std::string cut = set.name;
    if (cut != name)
        text.replace(text.find(cut), cut.size(), name);
    return text;
}

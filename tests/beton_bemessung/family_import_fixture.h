// family_import_fixture.h - what the tests of the family export import
// share: a position model at its default position, its snapshot for the
// byte-for-byte test of a failed import, export files of both older
// programs put together from the items of their formats, and the module
// settings that the import must put back.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "beton/bemessung/family_import.h"
#include "beton/bemessung/material_old_block.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "beton_ec2/querschnitt/model_defaults.h"
#include "frame/mem_alloc.h"
#include "tests/beton_bemessung/model_15_file_fixture.h"
#include "tests/beton_bemessung/model_21_file_fixture.h"

// The model's bytes and the contents of its load tables.
struct Model_Snapshot {
    std::vector<unsigned char> bytes;
    std::vector<std::vector<unsigned char>> tables;

    explicit Model_Snapshot(const Section_Model &m)
        : bytes(reinterpret_cast<const unsigned char *>(&m), reinterpret_cast<const unsigned char *>(&m + 1))
    {
        for (int t = 0; t < LOAD_TABLE_COUNT; ++t) {
            const unsigned char *p = reinterpret_cast<const unsigned char *>(m.loads[t]);
            tables.emplace_back(p, p ? p + m.load_count[t] * sizeof(Load_Combination) : p);
        }
    }
    bool operator==(const Model_Snapshot &other) const = default;
};

// An export file: the section type, the format version and the rest of the
// member's file. (Appended piece by piece: g++ 12 at -O3 warns about a
// string sum that starts with a literal.)
inline std::string Export_Text(int type, int version, const std::string &rest)
{
    std::string text = std::to_string(type);
    text += ' ';
    text += std::to_string(version);
    text += '\n';
    text += rest;
    return text;
}

// A member-15 export file.
inline std::string Member15_Export(int type, const std::vector<Member15_Fragment> &fragments = Member15_Fragments(),
                                   int version = MODEL15_NEWEST_VERSION)
{
    return Export_Text(type, version, Old_File_Fragments_Text(version, fragments));
}

class Family_Import : public Old_Files_Test {
protected:
    Section_Model *model = nullptr;

    void SetUp() override
    {
        Old_Files_Test::SetUp();
        model = new Section_Model{};
        Model_Set_Defaults(model);
        // Settings other than those of the import, to see them put back.
        Set_Material_Code_Availability(1, 0, 0, 1, 0);
        Set_Material_Options(1, 0);
        Platform_Log_Clear();
    }
    void TearDown() override
    {
        for (int t = 0; t < LOAD_TABLE_COUNT; ++t) {
            MEM_FREE(model->loads[t]);
            MEM_FREE(model->results[t]);
        }
        for (auto *a : model->run_block.arrays)
            MEM_FREE(a);
        delete model;
        Old_Files_Test::TearDown();
    }

    int Import(const std::string &text)
    {
        FILE *f = Text_Stream(text);
        const int result = Model_Import_Family_Export(f, model);
        std::fclose(f);
        return result;
    }

    // The settings of SetUp, as the import must leave them.
    static void Expect_Settings_Put_Back()
    {
        const Material_Code_Settings s = Material_Code_Settings_Now();
        EXPECT_EQ(s.bridge_available, 1);
        EXPECT_EQ(s.eurocode_available, 0);
        EXPECT_EQ(s.austrian_available, 0);
        EXPECT_EQ(s.setting_4, 1);
        EXPECT_EQ(s.setting_5, 0);
        EXPECT_EQ(s.extended_values, 1);
        EXPECT_EQ(s.option_2, 0);
    }
};

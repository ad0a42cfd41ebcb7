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

// The parameter items with two groups: group 1 rank 1, As0 2.5, As1 7 cm2;
// group 2 rank 2, As0 1, As1 3 cm2; crack bar diameters 16 and 20 mm, fire
// values 650 and 700 degrees C; a bending row N -300 kN, M_y 45 kNm, M_z -12
// kNm, V_y 7 kN, V_z -9 kN, T 3 kNm.
inline std::vector<Member21_Fragment> Member21_Two_Groups()
{
    std::vector<Member21_Fragment> fragments = Member21_Fragments();
    for (Member21_Fragment &f : fragments)
        if (f.item == 0 && f.from == 0)
            f.text = " 1\n 1 -300 45 -12 0 0 0 0\n";
        else if (f.item == 0 && f.from == 97901)
            f.text = " 1.75 7 -9 3\n";
    Set_Item(&fragments, 3, " 1 2.5 7 2 1 3");
    Set_Item(&fragments, 20, " 650 700");
    Set_Item(&fragments, 32, " 16 20");
    return fragments;
}

// The export file of a polygon record: section type 4, the polygon part as
// the record writes it, the parameter items.
inline std::string Member21_Polygon_Export(const Polygon_Shape &shape, int outline_flag = 0, double area_m2 = 2.0e-4,
                                           double openings = -1.0)
{
    std::unique_ptr<Model21_Section> r{new Model21_Section()};
    Calc21_Init_Block(r.get());
    Stbmat_Clear(&r->materials);
    Set_Polygon(r.get(), shape);
    r->polygon_flags[0] = outline_flag;
    if (openings >= 0.0)
        r->height = openings;
    if (!shape.area.empty()) {
        const int last = Ziruri_Count_Groups(r->ziruri) - 1;
        Ziruri_Set_Point_Area(Ziruri_Get_Point(Ziruri_Get_Group(r->ziruri, last), 0), area_m2);
    }
    const std::string part = Written_Text([&](FILE *f) { EXPECT_EQ(Model21_Write_Polygon_Part(f, r.get()), 0); });
    Ziruri_Free_Section(r->ziruri);
    std::string text = "4 ";
    text += part;
    text += Member21_Rest(MODEL21_NEWEST_VERSION, Member21_Two_Groups());
    return text;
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

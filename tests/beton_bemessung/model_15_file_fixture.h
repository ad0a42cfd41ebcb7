// model_15_file_fixture.h - member-15 input files of any format version,
// put together by the tests from the item table of the format (each fragment
// of an item with the first version that carries it and, for the two items
// that older versions alone carry, the first version without it), and the
// fixture that reads them into a record of its own.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "beton/bemessung/model_15.h"
#include "beton/bemessung/model_15_file.h"
#include "tests/beton_bemessung/old_files_fixture.h"

using Member15_Fragment = Old_File_Fragment;

// The fragments of a rectangle 50 x 30 cm with one design row, a version-20
// EN 1992-1-1 material block (C30/37, B500B, gamma_s 1.15), and every other
// item at values the older program writes for a new position, in the lines
// its writer writes them for version 97683 (the import takes a file of that
// version only in the lines of its record: old_file_shape.h).
inline std::vector<Member15_Fragment> Member15_Fragments()
{
    std::string pairs, groups;
    for (int i = 0; i < 9; ++i)
        pairs += " -1 0 -1 0";
    for (int i = 0; i < 3; ++i)
        groups += " 0 0 0 0 0 0\n";
    return {
        {2, 0, 0, "0\n 50 0 0 30 0 0\n 5 5"},
        {3, 97612, 0, " 5 5 0 0"},
        {4, 97612, 0, " 0 0 90 0 0 0 0"},
        {5, 97675, 0, " 5\n"},
        {6, 0, 0, En_Block()},
        {7, 97612, 0, " 0\n"},
        {8, 0, 0, " 1\n 1 100 50 0 0 0\n"},
        {8, 97601, 0, " 1 20 0\n"},
        {9, 0, 0, " 0 0 0\n"},
        {10, 0, 0, " 0 0 0 0"},
        {11, 97612, 0, " 0 0 0 0\n"},
        {12, 0, 0, " 0 0 0 8 0 0"},
        {13, 97641, 0, " 0 0 0 0"},
        {14, 97632, 0, " 0"},
        {15, 97642, 0, " 0"},
        {16, 97681, 0, " 0\n"},
        {17, 97634, 0, " 1"},
        {18, 97635, 0, " 0"},
        {19, 97637, 0, " 0"},
        {20, 97639, 0, " 0"},
        {21, 97646, 0, " 0 0"},
        {22, 97656, 0, " 1\n"},
        {23, 97647, 0, " 0 0"},
        {24, 97650, 0, " 0 0.7 0.7"},
        {25, 97664, 0, " -1\n"},
        {26, 97655, 0, " 0 0 0 1.25 1.5 20"},
        {27, 97680, 0, " 1\n"},
        {28, 97657, 0, " 1\n 1 0 0\n"},
        {29, 97657, 0, " 1\n 1 0 0 0 0 0 0\n"},
        {30, 97648, 0, " 1"},
        {31, 97660, 0, " 1 8 90 10 1 0 0\n"},
        {32, 97660, 0, " 1\n 1 0 0\n"},
        {33, 97660, 0, " 0 1"},
        {34, 97660, 0, " 2300 25 0.7"},
        {35, 97660, 0, " 1.5 300 3 3 0"},
        {36, 97660, 0, " 0\n"},
        {37, 97660, 0, " 700 700 6"},
        {38, 97661, 0, " 1 0 0"},
        {39, 97662, 0, " 1 0"},
        {40, 97664, 0, " 500"},
        {41, 97671, 0, " 0"},
        {42, 97672, 0, " 0 0 0\n"},
        {43, 0, 0, " 0 1 0 0 0 0 1 0.2\n 0 0"},
        {44, 97621, 0, " 0 0"},
        {45, 97638, 0, " 0"},
        {46, 97652, 0, " 0\n"},
        {47, 97645, 0, " 1\n 1 0 0\n"},
        {48, 97612, 0, " 1\n 1 0 0 0"},
        {48, 97617, 0, " 0 0 0"},
        {48, 97612, 0, "\n"},
        {49, 97663, 0, " 0"},
        {50, 97674, 0, " 1\n"},
        {51, 0, 0, " 0 180"},
        {52, 97618, 97623, " 7"},
        {53, 97623, 0, " 175 0"},
        {54, 97624, 0, " 70 1 1"},
        {55, 97626, 0, " 28"},
        {56, 97627, 0, " 0"},
        {57, 97629, 0, " 70"},
        {58, 97654, 0, " 80"},
        {59, 97636, 0, " 1.15 1.5\n"},
        {60, 97602, 97653, " 0 0 0 0"},
        {60, 97628, 97653, " 0 0 0 0"},
        {60, 97653, 0, " 2\n 1 0 0 0 0\n 1 0 0 0 0\n"},
        {61, 97612, 0, " 2\n 1 0 0 0"},
        {61, 97617, 0, " 0 0 0"},
        {61, 97628, 0, " 0 0"},
        {61, 97612, 0, "\n 1 0 0 0"},
        {61, 97617, 0, " 0 0 0"},
        {61, 97628, 0, " 0 0"},
        {61, 97612, 0, "\n"},
        {62, 97601, 0, " 0 0 4"},
        {63, 97603, 0, " 1"},
        {64, 97604, 0, " 0 0 0"},
        {65, 97644, 0, " 90"},
        {66, 97643, 0, " 0"},
        {67, 97606, 0, " 0 0"},
        {68, 97609, 0, " 1"},
        {69, 97610, 0, " 0"},
        {70, 97611, 0, " 0"},
        {71, 97614, 0, " 0"},
        {72, 97622, 0, " 0"},
        {73, 97630, 0, " 0\n"},
        {74, 97605, 97614, " 0 0 0 0 0 0 0 0\n"},
        {75, 97633, 0, " 1 1 2"},
        {76, 97633, 0, " 0"},
        {77, 97633, 0, " 1 0 30"},
        {78, 97668, 0, " 0"},
        {79, 97659, 0, " 1"},
        {80, 97670, 0, " 0.75"},
        {81, 97673, 0, " 0"},
        {82, 97678, 0, " 0\n"},
        {83, 97608, 0, " 0 18 0 0 347.8 0 0\n"},
        {84, 97640, 0, " 1 1"},
        {85, 97641, 0, " 0 0"},
        {86, 97649, 0, " 1 1 0.6 0.8\n"},
        {87, 97653, 0, " 1\n 1 0 0\n"},
        {88, 97612, 0, " 1\n 1 0 0 0"},
        {88, 97617, 0, " 0 0 0"},
        {88, 97612, 0, "\n"},
        {89, 0, 0, " 0 0 0"},
        {90, 97631, 0, " 1 2\n"},
        {91, 97619, 0, " 0 -2 0\n"},
        {92, 97619, 0, pairs},
        {93, 97619, 0, groups},
        {94, 97620, 0, " 0 0 0 1\n"},
        {96, 97625, 0, " 0\n"},
        {97, 97665, 0, " 0\n"},
    };
}

// The file for `version` (without the section type, which the reader does
// not read): the version and every fragment that the version carries.
inline std::string Member15_Text(int version, const std::vector<Member15_Fragment> &fragments)
{
    return " " + std::to_string(version) + "\n" + Old_File_Fragments_Text(version, fragments);
}

// Frees the lists and the material set of a record.
inline void Free_Member15(Model15_Section *r)
{
    for (Calc15_Check_List *l :
         {&r->bending_list, &r->crack_list, &r->fatigue_list, &r->stress_list, &r->tightness_list, &r->fire_list})
        Calc15_Free_List(l);
    Stbmat_Free(&r->materials);
}

class Member15_File : public Old_Files_Test {
protected:
    std::unique_ptr<Model15_Section> record{new Model15_Section()};

    void SetUp() override
    {
        Old_Files_Test::SetUp();
        Calc15_Init_Block(record.get());
        Stbmat_Clear(&record->materials);
    }
    void TearDown() override
    {
        Free_Member15(record.get());
        Old_Files_Test::TearDown();
    }

    // Reads text into the record (section type `type`).
    int Read(const std::string &text, int type = 0)
    {
        record->section_kind = type;
        FILE *f = Text_Stream(text);
        int result = Model15_Read(f, record.get());
        std::fclose(f);
        return result;
    }

    // The record as written (section type first, as a file holds it).
    static std::string Written(const Model15_Section &r)
    {
        FILE *f = std::tmpfile();
        std::fprintf(f, " %d\n", r.section_kind);
        int result = Model15_Write(f, &r);
        std::string text = Stream_Text(f);
        std::fclose(f);
        return result == 0 ? text : std::string();
    }
};

// sgwahl_link_test.cpp - the internal-force selection played by a stub:
// its answers read into results (one table of answers), memory never
// reserved for counts the answer cannot hold, the caller's buffer never
// overrun, the multi-cut limit, the component asked for again, and
// packed components unpacked with a real 7-Zip archive.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "frame/archive_extract.h"
#include "frame/mem_alloc.h"
#include "tests/frame/desktop_tools_fixture.h"
#include "tests/support/message_boxes.h"

namespace {
class SgWahl_Link_Test : public Desktop_Tools_Test {
  protected:
    Component_Selection component{};
    void SetUp() override
    {
        Desktop_Tools_Test::SetUp();
        std::snprintf(component.name, sizeof component.name, "%s", "Rahmen R1");
        std::snprintf(component.path, sizeof component.path, "%s", (temp + "/R001").c_str());
    }
    int Import(const std::string &answer)
    {
        Write_File(temp + "/SgWahl.answer", answer);
        return Import_BeamCutResults(&component, 10000, 4159, 1, 12);
    }
};

const std::string LONG_TEXT(300, 'L');
} // namespace

TEST_F(SgWahl_Link_Test, OneTableOfAnswers)
{
    struct Case {
        const char *what;
        std::string answer;
        int n;                 // the import's answer
        int number1;           // number of result 1 (index 1)
        float value1;
        const char *text1_0;   // texts of result 0; null: none
        const char *text2_0;
        const char *info1_1;   // info 1 of result 1
    } cases[] = {
        {"two results with infos",
         "V:3\n2 6\n1 2 3 4 5 6 11 1.5 «LK 1» «»\n-1 -2 -3 -4 -5 -6.25 12 2.5 «LK 2» «zwei»\n"
         "2 Info\n«a1» «a2» «a3» «a4» «a5»\n«b1» «» «b3» «b4» «b5»\n",
         2, 12, 2.5f, "LK 1", nullptr, "b1"},
        {"info count differs from n",
         "V:3\n2 6\n1 2 3 4 5 6 11 1.5 «LK 1» «x»\n6 5 4 3 2 1 12 2.5 «LK 2» «y»\n3 Info\n«a1»\n",
         2, 12, 2.5f, "LK 1", "x", nullptr},
        {"damaged info block",
         "V:3\n2 6\n1 2 3 4 5 6 11 1.5 «LK 1» «x»\n6 5 4 3 2 1 12 2.5 «LK 2» «y»\n2 Info\n«a1» a2\n",
         2, 12, 2.5f, "LK 1", "x", nullptr},
        {"a 300-character text", "V:1\n2 6\n1 2 3 4 5 6 11 1.5 «" + LONG_TEXT + "» «nach»\n1 2 3 4 5 6 12 2.5 «» «»\n",
         2, 12, 2.5f, nullptr, "nach", nullptr},
        {"m = 0", "V:1\n1 0\n11 1.5 «LK 1» «x»\n", 0, 0, 0.0f, nullptr, nullptr, nullptr},
        {"n = 0", "V:1\n0 6\n", 0, 0, 0.0f, nullptr, nullptr, nullptr},
        {"missing text marker", "V:1\n2 6\n1 2 3 4 5 6 11 1.5 LK «x»\n", 0, 0, 0.0f, nullptr, nullptr, nullptr},
        {"no version", "2 6\n1 2 3 4 5 6 11 1.5 «LK 1» «x»\n", 0, 0, 0.0f, nullptr, nullptr, nullptr},
        {"a result missing", "V:1\n2 6\n1 2 3 4 5 6 11 1.5 «LK 1» «x»\n", 0, 0, 0.0f, nullptr, nullptr, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Import(c.answer), c.n);
        EXPECT_EQ(Get_SgWahl_Result_Number(1), c.number1);
        EXPECT_EQ(Get_SgWahl_Result_Value(1), c.value1);
        if (std::string(c.what) == "a 300-character text")
            EXPECT_EQ(std::string(Get_SgWahl_Result_Text1(0)), std::string(255, 'L'));
        else if (c.text1_0)
            EXPECT_STREQ(Get_SgWahl_Result_Text1(0), c.text1_0);
        else
            EXPECT_EQ(Get_SgWahl_Result_Text1(0), nullptr);
        if (c.text2_0)
            EXPECT_STREQ(Get_SgWahl_Result_Text2(0), c.text2_0);
        else
            EXPECT_EQ(Get_SgWahl_Result_Text2(0), nullptr);
        if (c.info1_1)
            EXPECT_STREQ(Get_SgWahl_Result_Text(1), c.info1_1);
        else
            EXPECT_EQ(Get_SgWahl_Result_Text(1), nullptr);
        EXPECT_EQ(Get_SgWahl_Result_Number(c.n), 0); // one past the last
        EXPECT_EQ(Get_SgWahl_Result_Number(-1), 0);
    }
    // The first case once more for its values and the other infos.
    ASSERT_EQ(Import(cases[0].answer), 2);
    float target[6] = {};
    EXPECT_EQ(Get_SgWahl_Result_Values(1, target, 6), 1);
    const float expected[6] = {-1, -2, -3, -4, -5, -6.25f};
    for (int j = 0; j < 6; ++j)
        EXPECT_EQ(target[j], expected[j]) << j;
    EXPECT_EQ(Get_SgWahl_Result_Info2(1), nullptr); // «» is none
    EXPECT_STREQ(Get_SgWahl_Result_Info3(1), "b3");
    EXPECT_STREQ(Get_SgWahl_Result_Info5(0), "a5");
    EXPECT_EQ(Get_SgWahl_Result_Values(2, target, 6), 0);
    EXPECT_EQ(Get_SgWahl_Result_Values(0, target, 0), 1); // capacity 0: nothing copied
    EXPECT_EQ(target[0], -1.0f);
    EXPECT_EQ(Get_Cut_Export_Object(0), nullptr); // no cuts in a single import
    EXPECT_EQ(Get_Cut_Result_Count(0), 0);
    EXPECT_STREQ(Get_Last_Component_Path(), (temp + "/R001").c_str());
    Clear_SgWahl_Results();
    EXPECT_EQ(Get_SgWahl_Result_Number(1), 0);
}

TEST_F(SgWahl_Link_Test, EightValuesIntoASixValueTarget)
{
    ASSERT_EQ(Import("V:1\n1 8\n1 2 3 4 5 6 7 8 11 1.5 «LK 1» «x»\n"), 1);
    // Exactly six floats of its own (AddressSanitizer sees a seventh).
    std::vector<float> target(6, 0.0f);
    EXPECT_EQ(Get_SgWahl_Result_Values(0, target.data(), 6), 1);
    EXPECT_EQ(target, (std::vector<float>{1, 2, 3, 4, 5, 6}));
}

TEST_F(SgWahl_Link_Test, CountsTheAnswerCannotHoldReserveNothing)
{
    for (const char *answer : {"V:1\n2000000000 6\n1 2 3 4 5 6 11 1.5 «LK 1» «x»\n",
                               "V:1\n1 2000000000\n1 2 3 4 5 6 11 1.5 «LK 1» «x»\n",
                               "V:1\n2000000000 2000000000\n"}) {
        SCOPED_TRACE(answer);
        // The next allocation would fail: still armed afterwards, so none
        // was asked for.
        Mem_Fail_Allocation_After(0);
        EXPECT_EQ(Import(answer), 0);
        void *probe = MEM_MALLOC(16);
        EXPECT_EQ(probe, nullptr);
        MEM_FREE(probe);
        Mem_Fail_Allocation_After(-1);
    }
    // Memory that cannot be had ends the import without results; the
    // session goes on (no out-of-memory stop).
    Mem_Fail_Allocation_After(1); // the result array is had, a value array not
    EXPECT_EQ(Import("V:1\n1 6\n1 2 3 4 5 6 11 1.5 «LK 1» «x»\n"), 0);
    Mem_Fail_Allocation_After(-1);
    EXPECT_EQ(Get_SgWahl_Result_Number(0), 0);
}

TEST_F(SgWahl_Link_Test, MultiCutLimitAndTheMissingExportObjects)
{
    const char *texts[11] = {"S1", "S2", "S3", "S4", "S5", "S6", "S7", "S8", "S9", "S10", "S11"};
    Write_File(temp + "/SgWahl.answer", "MULTICUT 2\n\n#OXP_OBJECTS\nRESULTS\n1 1\n");
    testing::internal::CaptureStdout();
    EXPECT_EQ(Import_BeamCutMultiResults0(&component, 1, 2, 3, 4, 11, texts), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Import_BeamCutMultiResults0: n=11 ? to much :-(\n");
    EXPECT_EQ(Log_Count("spawn: "), 0); // the tool is not started
    // Two cuts: the tool gets the count and the texts; the answer holds no
    // export objects, so there are no results.
    EXPECT_EQ(Import_BeamCutMultiResults0(&component, 1, 2, 3, 4, 2, texts), 0);
    EXPECT_EQ(Args("SgWahl"), std::vector<std::string>{temp + "/R001.EX2 1 2 3 4 2 S1 S2"});
    EXPECT_EQ(Get_Cut_Result_Count(0), 0);
}

TEST_F(SgWahl_Link_Test, SameComponentAsBeforeOrANewOne)
{
    Write_File(temp + "/SgWahl.answer", "V:1\n1 6\n1 2 3 4 5 6 11 1.5 «LK 1» «x»\n");
    // Not the component of an earlier import (if one was asked for), and
    // the user chooses none.
    Platform_Push_Answer(0);
    EXPECT_EQ(Import_BeamCutResults_Last(10000, 4159, 1, 12), 0);
    Platform_Clear_Answers();
    EXPECT_EQ(Args("Teilpick"), std::vector<std::string>{"3"});
    ASSERT_EQ(Import_BeamCutResults(&component, 10000, 4159, 1, 12), 1);
    Platform_Log_Clear();
    Platform_Push_Answer(1);
    EXPECT_EQ(Import_BeamCutResults_Last(10000, 4159, 1, 12), 1);
    EXPECT_EQ(Log_Count("question: Gleiches Bauteil | (Rahmen R1) | wie zuvor? -> ja"), 1);
    // No: the user chooses another component.
    Write_File(temp + "/Teilpick.answer", "1 2\n«Stütze»\n«»\n«»\n«" + temp + "/S002»\n«»\n«»\n0\n");
    Platform_Push_Answer(0);
    EXPECT_EQ(Import_BeamCutResults_Last(10000, 4159, 1, 12), 1);
    EXPECT_STREQ(Get_Last_Component_Path(), (temp + "/S002").c_str());
    EXPECT_EQ(Args("SgWahl").back(), temp + "/S002.EX2 10000 4159 1 12");
}

TEST_F(SgWahl_Link_Test, PackedComponentAndArchiveExtraction)
{
    // A real archive holding AAAA.EX2, made with the system's 7za.
    const std::string member = dir.File("AAAA.EX2"), archive = dir.File("R001.7z");
    Write_File(member, "#OXP_HEADER\n");
    const char *make[] = {"/usr/bin/7za", "a", "-bd", archive.c_str(), member.c_str(), nullptr};
    ASSERT_EQ(Platform_Run_Program(make[0], make, dir.File("make.txt").c_str()), 0) << Read_File(dir.File("make.txt"));
    std::remove(member.c_str());

    const std::string out = dir.File("out");
    std::filesystem::create_directory(out);
    struct Case {
        const char *what;
        std::string archive, member, folder;
        const char *unset; // environment variable taken away
        int code;
    } cases[] = {
        {"extracted", archive, "AAAA.EX2", out, nullptr, 0},
        {"no archive", dir.File("none.7z"), "AAAA.EX2", out, nullptr, 1},
        {"no folder", archive, "AAAA.EX2", dir.File("none"), nullptr, 2},
        {"no ZIRU", archive, "AAAA.EX2", out, "ZIRU", 3},
        {"no TEMP", archive, "AAAA.EX2", out, "TEMP", 4},
        {"no such member", archive, "BBBB.EX2", out, nullptr, 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::remove((out + "/AAAA.EX2").c_str());
        if (c.unset)
            unsetenv(c.unset);
        EXPECT_EQ(Extract_From_Archive(c.archive.c_str(), c.member.c_str(), c.folder.c_str()), c.code);
        if (c.code == 0) { // the program's output is kept in TEMP
            EXPECT_NE(Read_File(temp + "/7zprot.txt").find("Everything is Ok"), std::string::npos);
        }
        setenv("ZIRU", ziru.c_str(), 1);
        setenv("TEMP", temp.c_str(), 1);
        EXPECT_EQ(Exists(out + "/AAAA.EX2"), c.code == 0);
    }
    // A 7za of the desktop's own that fails.
    Write_Script("7za", "#!/bin/sh\nexit 2\n");
    EXPECT_EQ(Extract_From_Archive(archive.c_str(), "AAAA.EX2", out.c_str()), 5);
    std::remove((ziru + "/7za").c_str());

    // The import unpacks into TEMP, runs the tool on it and removes it.
    component.packed = 1;
    std::snprintf(component.archive, sizeof component.archive, "%s", archive.c_str());
    Write_Script("SgWahl.exe", "#!/bin/sh\n[ -f \"$1\" ] && echo \"$1\" >> \"$TEMP/SgWahl.args\"\n"
                               "cp \"$TEMP/SgWahl.answer\" \"$TEMP/SgWahl.res\"\n");
    EXPECT_EQ(Import("V:1\n1 6\n1 2 3 4 5 6 11 1.5 «LK 1» «x»\n"), 1);
    EXPECT_EQ(Args("SgWahl"), std::vector<std::string>{temp + "/AAAA.EX2"});
    EXPECT_FALSE(Exists(temp + "/AAAA.EX2"));
    // An archive that cannot be read: no import, the tool not started.
    std::snprintf(component.archive, sizeof component.archive, "%s", dir.File("none.7z").c_str());
    EXPECT_EQ(Import("V:1\n1 6\n1 2 3 4 5 6 11 1.5 «LK 1» «x»\n"), 0);
    EXPECT_EQ(Args("SgWahl").size(), 1u);
}

// olipic_test.cpp - picture records of the output list, the
// picture-information file and the converter run with a stand-in program.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "didivaze/olipic.h"
#include "platform/desktop/process.h"
#include "tests/support/scratch_dir.h"

namespace {
// Gives each test its own ZIRU and TEMP folders inside a scratch directory, so the converter run
// finds only what the test put there and leftover files can be counted. Environment variables
// belong to the whole process, so SetUp saves the old values and TearDown puts them back.
class Olipic_Test : public ::testing::Test {
  protected:
    Scratch_Dir dir;
    // Held as string copies because the pointer getenv returns may go stale once setenv changes
    // the variable.
    std::string kept_ziru, kept_temp;
    // Kept apart from the texts so that a variable that was set but empty can be told from one
    // that was not set at all.
    bool had_ziru = false, had_temp = false;

    void SetUp() override
    {
        if (const char *z = std::getenv("ZIRU")) {
            had_ziru = true;
            kept_ziru = z;
        }
        if (const char *t = std::getenv("TEMP")) {
            had_temp = true;
            kept_temp = t;
        }
        std::filesystem::create_directory(dir.File("ZIRU"));
        std::filesystem::create_directory(dir.File("TEMP"));
        setenv("ZIRU", dir.File("ZIRU").c_str(), 1);
        setenv("TEMP", dir.File("TEMP").c_str(), 1);
    }
    void TearDown() override
    {
        // A variable that did not exist before is removed again; setting it to an empty text would
        // leave it defined for later tests.
        if (had_ziru)
            setenv("ZIRU", kept_ziru.c_str(), 1);
        else
            unsetenv("ZIRU");
        if (had_temp)
            setenv("TEMP", kept_temp.c_str(), 1);
        else
            unsetenv("TEMP");
    }

    // Runs the writer into a file and answers what it wrote.
    template <typename F>
    std::string Written(F write, int *result)
    {
        // Each call reuses the same name and mode "w" empties it, so only the last output remains.
        // InformationFileRoundTrip relies on that file still being there afterwards.
        const std::string path = dir.File("out.txt");
        FILE *f = std::fopen(path.c_str(), "w");
        EXPECT_NE(f, nullptr);
        *result = write(f);
        // Closing flushes the buffered text; reading the path before this could return too little.
        std::fclose(f);
        return Read_File(path);
    }

    // Regular files left anywhere under TEMP.
    int Temp_Files() const
    {
        // The walk is recursive, so a file in a subfolder counts too, while an empty folder left
        // behind does not.
        int n = 0;
        for (const auto &e : std::filesystem::recursive_directory_iterator(dir.File("TEMP")))
            n += e.is_regular_file() ? 1 : 0;
        return n;
    }
};

// Caption callback that succeeds: fprintf returns the number of characters written, so a positive
// count becomes 1. Its line takes the place of the first "0 0 0" in the head.
int32_t Caption_Title(FILE *f, int32_t user)
{
    return std::fprintf(f, "Titel %d\n", int(user)) > 0 ? 1 : 0;
}
// Caption callback that reports failure by returning 0 and writes nothing.
int32_t Caption_Fails(FILE *, int32_t)
{
    return 0;
}

TEST_F(Olipic_Test, GraphicHeadAndEnd)
{
    int r = 1;
    EXPECT_EQ(Written([](FILE *f) { return Olipic_Write_Showgrafic(f, nullptr); }, &r),
              "\n\n#SHOWGRAFIC\n0 0 0\n0 0 0\n1\n0 10 0 5\n");
    EXPECT_EQ(r, 0);

    // Non-zero flags turn the plain mode line into three numbers, 0x10000 appearing as decimal
    // 65536, and window_2 follows on its own line before the usual "0 10 0 5".
    Olipic_Graphic_Head two = OLIPIC_DEFAULT_HEAD;
    two.flags = 0x10000;
    two.window_2[0] = 1.5;
    two.window_2[3] = 4;
    EXPECT_EQ(Written([&](FILE *f) { return Olipic_Write_Showgrafic(f, &two); }, &r),
              "\n\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-999 65536 1\n1.5 0 0 4\n0 10 0 5\n");

    // The user value 42 must reach the callback, giving "Titel 42"; the second caption keeps its
    // default "0 0 0", and in this mode the extra value comes last, after the window.
    Olipic_Graphic_Head three = OLIPIC_DEFAULT_HEAD;
    three.mode = 3;
    three.extra = 2.5;
    three.caption_1 = Caption_Title;
    three.user_value = 42;
    EXPECT_EQ(Written([&](FILE *f) { return Olipic_Write_Showgrafic(f, &three); }, &r),
              "\n\n#SHOWGRAFIC\nTitel 42\n0 0 0\n3\n0 10 0 5\n2.5\n");
    EXPECT_EQ(r, 0);

    // A failed caption stops the writer at once with -1, but the keyword line already written
    // stays in the file.
    three.caption_1 = Caption_Fails;
    EXPECT_EQ(Written([&](FILE *f) { return Olipic_Write_Showgrafic(f, &three); }, &r), "\n\n#SHOWGRAFIC\n");
    EXPECT_EQ(r, -1);

    EXPECT_EQ(Written([](FILE *f) { return Olipic_End_Showgrafic(f); }, &r), "0\n\n");
    EXPECT_EQ(r, 0);
    EXPECT_EQ(Olipic_Write_Showgrafic(nullptr, nullptr), -1);
    EXPECT_EQ(Olipic_End_Showgrafic(nullptr), -1);
}

TEST_F(Olipic_Test, PictureRecordNamingTheFile)
{
    int r = 1;
    // The literal is split after \xAE because a hexadecimal escape takes in every hex digit that
    // follows, and the C of the drive letter is one.
    EXPECT_EQ(Written([](FILE *f) { return Olipic_Write_Picture_Data(f, 1.5, 2, "C:\\Bilder\\pic.bmp", nullptr); }, &r),
              "75 0 1.5 2 \xAE" "C:\\Bilder\\pic.bmp\xAF\n");
    EXPECT_EQ(r, 0);
    Olipic_Picture_Options o = OLIPIC_DEFAULT_OPTIONS;
    // The bits add up to 16 + 1 + 4 = 21, the second number of the record; with them set, the
    // default option values 300, 1 1 and 10 10 are written before the name.
    o.flags = 0x10 | 0x01 | 0x04;
    EXPECT_EQ(Written([&](FILE *f) { return Olipic_Write_Picture_Data(f, 0, 0, "p", &o); }, &r),
              "75 21 0 0 300 1 1 10 10 \xAEp\xAF\n");
    EXPECT_EQ(Olipic_Write_Picture_Data(nullptr, 0, 0, "p", nullptr), -1);
    EXPECT_EQ(Written([](FILE *f) { return Olipic_Write_Picture_Data(f, 0, 0, nullptr, nullptr); }, &r), "");
    EXPECT_EQ(r, -1);
}

// Bytes in the record: 128 hexadecimal digits a line; a 65-byte file ends
// with 2 digits and "}", a 64-byte one with "}" on a line of its own, an
// empty one "{}". A file that cannot be opened writes nothing at all.
TEST_F(Olipic_Test, PictureRecordCarryingTheBytes)
{
    Olipic_Picture_Options o = OLIPIC_DEFAULT_OPTIONS;
    // 0x1000 shows up as 4096 in the record and makes the writer embed the file's bytes, with only
    // the extension left between the name marks.
    o.flags = 0x1000;
    std::string hex64;
    // The pattern covers awkward bytes: 0 at i = 0, a line feed at i = 38 (266 & 0xFF = 10), and
    // values above 0x7F that would print wrongly if sign-extended.
    for (int i = 0; i < 64; ++i) {
        // Two digits and the terminating zero.
        char b[3];
        std::snprintf(b, sizeof b, "%.2x", (i * 7) & 0xFF);
        hex64 += b;
    }
    std::string bytes64;
    for (int i = 0; i < 64; ++i)
        bytes64 += char((i * 7) & 0xFF);
    struct Case {
        const char *name;
        std::string content;
        std::string body;
    };
    const Case cases[] = {
        {"a.bmp", bytes64 + "\xAB", "{" + hex64 + "\nab}\n"},
        {"b.bmp", bytes64, "{" + hex64 + "\n}\n"},
        {"c.bmp", "", "{}\n"},
    };
    int r = 1;
    for (const Case &c : cases) {
        Write_File(dir.File(c.name), c.content);
        const std::string path = dir.File(c.name);
        EXPECT_EQ(Written([&](FILE *f) { return Olipic_Write_Picture_Data(f, 1, 2, path.c_str(), &o); }, &r),
                  "75 4096 1 2 \xAE.bmp\xAF\n" + c.body)
            << c.name;
        EXPECT_EQ(r, 0);
    }
    Write_File(dir.File("nodot"), "\x01");
    const std::string nodot = dir.File("nodot");
    // The scratch folder's name has no dot: the extension is empty.
    ASSERT_EQ(nodot.find('.'), std::string::npos);
    EXPECT_EQ(Written([&](FILE *f) { return Olipic_Write_Picture_Data(f, 1, 2, nodot.c_str(), &o); }, &r),
              "75 4096 1 2 \xAE\xAF\n{01}\n");
    const std::string missing = dir.File("missing.bmp");
    EXPECT_EQ(Written([&](FILE *f) { return Olipic_Write_Picture_Data(f, 1, 2, missing.c_str(), &o); }, &r), "");
    EXPECT_EQ(r, -1);
}

TEST_F(Olipic_Test, InformationFileRoundTrip)
{
    int r = 0;
    // Without a record the defaults are written. Success is 1 and failure 0 here, unlike the
    // picture writers with their 0 and -1.
    EXPECT_EQ(Written([](FILE *f) { return Olipic_Write_Info(f, nullptr); }, &r),
              "VEV_GRAPHIC_Picture_Info\n\xAE???\xAF\n0 0\n300\n0.0000 0.0000\n");
    EXPECT_EQ(r, 1);
    EXPECT_EQ(Olipic_Write_Info(nullptr, nullptr), 0);

    // Both reals have at most four decimals, as many as the file carries, so they survive the
    // round trip.
    Olipic_Picture_Info info = {"BMP 24 Bit", 640, 480, 96, 16.9333, 12.7};
    Written([&](FILE *f) { return Olipic_Write_Info(f, &info); }, &r);
    // Reopens the file that Written has just left behind.
    FILE *f = std::fopen(dir.File("out.txt").c_str(), "r");
    ASSERT_NE(f, nullptr);
    Olipic_Picture_Info back{};
    EXPECT_EQ(Olipic_Read_Info(f, &back), 1);
    std::fclose(f);
    EXPECT_STREQ(back.label, "BMP 24 Bit");
    EXPECT_EQ(back.int_1, 640);
    EXPECT_EQ(back.int_2, 480);
    EXPECT_EQ(back.int_3, 96);
    EXPECT_DOUBLE_EQ(back.real_1, 16.9333);
    EXPECT_DOUBLE_EQ(back.real_2, 12.7);
}

TEST_F(Olipic_Test, ReadingInformationFiles)
{
    struct Case {
        const char *text;
        int result;
        const char *label;
        int int_1, int_3;
        double real_2;
    };
    const std::string long_word(150, 'V');
    // The table stores only a pointer into this string, so it must outlive the cases.
    const std::string long_text = long_word + "\n\xAEx\xAF\n1 2\n3\n4 5\n";
    const Case cases[] = {
        // 25 characters: the first 19 are kept, the rest is read past.
        {"VEV_GRAPHIC_Picture_Info\n\xAE" "ABCDEFGHIJKLMNOPQRSTUVWXY\xAF\n7 8\n9\n1.5 2.5\n", 1, "ABCDEFGHIJKLMNOPQRS", 7,
         9, 2.5},
        {"OTHER_KEYWORD\n\xAEx\xAF\n7 8\n9\n1.5 2.5\n", 0, "???", 0, 300, 0.0},
        {long_text.c_str(), 0, "???", 0, 300, 0.0},
        {"VEV_GRAPHIC_Picture_Info\nx\n7 8\n9\n1.5 2.5\n", 0, "???", 0, 300, 0.0},
        {"VEV_GRAPHIC_Picture_Info\n\xAE\xAF\n7 8\n9\n1.5 2.5\n", 0, "???", 0, 300, 0.0},
        // A shortfall keeps what was read before it.
        {"VEV_GRAPHIC_Picture_Info\n\xAEy\xAF\n7 8\n9\n1.5\n", 0, "y", 7, 9, 0.0},
    };
    for (const Case &c : cases) {
        Write_File(dir.File("info.txt"), c.text);
        FILE *f = std::fopen(dir.File("info.txt").c_str(), "r");
        ASSERT_NE(f, nullptr);
        Olipic_Picture_Info info{};
        EXPECT_EQ(Olipic_Read_Info(f, &info), c.result) << c.text;
        std::fclose(f);
        EXPECT_STREQ(info.label, c.label) << c.text;
        EXPECT_EQ(info.int_1, c.int_1) << c.text;
        EXPECT_EQ(info.int_3, c.int_3) << c.text;
        // Exact comparison works because 2.5 and 0.0 have exact binary forms.
        EXPECT_EQ(info.real_2, c.real_2) << c.text;
    }
    Olipic_Picture_Info info{};
    EXPECT_EQ(Olipic_Read_Info(nullptr, &info), 0);
    EXPECT_STREQ(info.label, "???");
    EXPECT_EQ(Olipic_Read_Info(nullptr, nullptr), 0);
}

// The converter: a stand-in "bildkopf.exe" in ZIRU answers into the file
// named by its second argument; the answer file is gone afterwards.
TEST_F(Olipic_Test, ConverterRun)
{
    const std::string tool = dir.File("ZIRU") + "/bildkopf.exe";
    const std::string args = dir.File("args.txt");
    // The script saves its first argument and writes the answer to its second. The doubled
    // backslashes leave \256 and \257 for the shell's printf, which turns these octal codes into
    // the bytes 0xAE and 0xAF around the label.
    Write_File(tool, "#!/bin/sh\necho \"$1\" > '" + args +
                         "'\nprintf 'VEV_GRAPHIC_Picture_Info\\n\\256PNG\\257\\n800 600\\n72\\n21.1667 15.875\\n' > \"$2\"\n");
    // Without the execute bit the script could not be started as a program.
    chmod(tool.c_str(), 0755);
    Olipic_Picture_Info info{};
    ASSERT_EQ(Olipic_Run_Converter("/pictures/plan.png", &info), 1);
    EXPECT_STREQ(info.label, "PNG");
    EXPECT_EQ(info.int_1, 800);
    EXPECT_EQ(info.int_2, 600);
    EXPECT_EQ(info.int_3, 72);
    EXPECT_DOUBLE_EQ(info.real_1, 21.1667);
    // The picture path must arrive unchanged as the first argument; the line feed comes from echo.
    EXPECT_EQ(Read_File(args), "/pictures/plan.png\n");
    EXPECT_EQ(Temp_Files(), 0);

    // A converter that answers nothing: defaults, 0, no file left.
    Write_File(tool, "#!/bin/sh\nexit 0\n");
    // A value that is neither 0 nor the default, so the 300 below proves the record was reset
    // despite the failure.
    info.int_3 = 5;
    EXPECT_EQ(Olipic_Run_Converter("/pictures/plan.png", &info), 0);
    EXPECT_EQ(info.int_3, 300);
    EXPECT_EQ(Temp_Files(), 0);

    // Without ZIRU: 0, and the answer name made for it is removed again.
    unsetenv("ZIRU");
    EXPECT_EQ(Olipic_Run_Converter("/pictures/plan.png", &info), 0);
    EXPECT_EQ(Temp_Files(), 0);
    EXPECT_EQ(Olipic_Run_Converter(nullptr, &info), 0);
    EXPECT_EQ(Olipic_Run_Converter("x", nullptr), 0);
}
} // namespace

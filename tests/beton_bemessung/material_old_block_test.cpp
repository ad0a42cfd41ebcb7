// material_old_block_test.cpp - the material block of the older programs'
// files: reading hand-written blocks of several versions, the code
// settings and their warning, the index conversions, round trips through
// the writer (every field, then the same bytes again), and blocks cut
// short, which leave the caller's set as it was.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "beton/bemessung/material_old_block.h"
#include "material/concrete_classes.h"
#include "material/reinforcing_steels.h"
#include "nad/nad_set.h"
#include "tests/beton_bemessung/old_files_fixture.h"

namespace {

class Material_Old_Block : public Old_Files_Test {
protected:
    Material_Set set{};

    void SetUp() override
    {
        Old_Files_Test::SetUp();
        Stbmat_Clear(&set);
    }
    void TearDown() override
    {
        Stbmat_Free(&set);
        Old_Files_Test::TearDown();
    }

    int Read(const std::string &text, Material_Set *target)
    {
        FILE *f = Text_Stream(text);
        int result = Material_Read_Old_Block(f, target);
        std::fclose(f);
        return result;
    }

    // A set as the calculation run makes it: EN 1992-1-1 with the active
    // annex's factors, one concrete, two steels.
    static void Make_En_Set(Material_Set *m, int concrete, int steel_1, int steel_2)
    {
        ASSERT_EQ(Stbmat_Alloc(m, 1, 2), 0);
        m->new_codes = 1;
        m->ec2 = 1;
        m->concrete_law = 1;
        m->modular_ratio = 10.0;
        Stbmat_Partial_Factors(4, 0.0, 0, &m->gamma_c, &m->gamma_s, Nad_Ec2());
        m->concrete[0].class_index = concrete;
        m->concrete[0].density = 2200.0;
        m->steel[0].steel_index = steel_1;
        m->steel[1].steel_index = steel_2;
    }

    // Writes `m`, reads the text back, compares every field, writes the
    // read set and compares the bytes.
    void Round_Trip(const Material_Set &m, const char *what)
    {
        FILE *f = std::tmpfile();
        ASSERT_EQ(Material_Write_Old_Block(f, &m), 0) << what;
        const std::string first = Stream_Text(f);
        std::rewind(f);
        Material_Set back{};
        Stbmat_Clear(&back);
        ASSERT_EQ(Material_Read_Old_Block(f, &back), 0) << what << "\n" << first;
        std::fclose(f);
        Expect_Same_Set(m, back, what);
        FILE *g = std::tmpfile();
        ASSERT_EQ(Material_Write_Old_Block(g, &back), 0);
        EXPECT_EQ(Stream_Text(g), first) << what;
        std::fclose(g);
        Stbmat_Free(&back);
    }
};

} // namespace

TEST_F(Material_Old_Block, BlocksOfSeveralVersionsAndForms)
{
    struct Case {
        const char *what;
        std::string text;
        int result;
        int new_codes;
        int concrete, steel_1, steel_2;
    } cases[] = {
        // The oldest form: concrete code and steel code only; DIN 1045 (7.88).
        {"oldest form", "3 2\n", 0, 0, 3, 2, 2},
        {"newer than the program", "-21 0 1.5 1.15\n", 1, 0, 0, 0, 0},
        // The glass-fibre bar and the lattice girder are stored with 100 added.
        {"105 is the glass-fibre bar", En_Block(9, 105, 4), 0, 1, 9, 5, 4},
        {"106 is the lattice girder", En_Block(9, 4, 106), 0, 1, 9, 4, 6},
        // Up to version 18 index 9 meant the free steel.
        {"index 9 in version 18", En_Block(9, 9, 4, 18), 0, 1, 9, STBMAT_FREE_STEEL, 4},
        {"index 9 in version 19", En_Block(9, 9, 4, 19), 0, 1, 9, 9, 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Platform_Log_Clear();
        Material_Set m{};
        Stbmat_Clear(&m);
        ASSERT_EQ(Read(c.text, &m), c.result);
        if (c.result == 0) {
            EXPECT_EQ(m.new_codes, c.new_codes);
            EXPECT_EQ(m.concrete[0].class_index, c.concrete);
            EXPECT_EQ(m.steel[0].steel_index, c.steel_1);
            EXPECT_EQ(m.steel[1].steel_index, c.steel_2);
        }
        Stbmat_Free(&m);
    }
    // The oldest form: no factors in the block, DIN 1045 (7.88) has none.
    Material_Set old{};
    Stbmat_Clear(&old);
    ASSERT_EQ(Read("3 2\n", &old), 0);
    EXPECT_EQ(old.gamma_c, 1.0);
    EXPECT_EQ(old.gamma_s, 1.0);
    EXPECT_EQ(Material_Old_Block_Version(), 0);
    Stbmat_Free(&old);
}

TEST_F(Material_Old_Block, NewerBlockIsRefusedWithItsMessageAlsoInRefreshMode)
{
    for (int refresh : {0, 1}) {
        REFRESH_MODE = refresh;
        Platform_Log_Clear();
        Material_Set m{};
        Stbmat_Clear(&m);
        EXPECT_EQ(Read("-21 0 1.5 1.15\n", &m), 1);
        // The platform logs a message box and returns at once.
        EXPECT_TRUE(Log_Has("message: !! ACHTUNG !! | Eingabedatei aktueller als Programmversion")) << refresh;
        EXPECT_EQ(m.concrete, nullptr);
    }
}

TEST_F(Material_Old_Block, CodeThatMayNotBeReadGivesOneWarningAndDinRules)
{
    struct Case {
        const char *what;
        std::string text;
        int bridge, eurocode, austrian;
        const char *warning;
        int refresh; // refresh mode: logged as well, without waiting
    } cases[] = {
        {"bridge code", En_Block(9, 4, 4, 20, 1), 0, 1, 1, "(DIN-Fachbericht 102 nicht enthalten)", 0},
        {"Eurocode", En_Block(), 1, 0, 1, "(Eurocode 2 nicht enthalten)", 0},
        {"Eurocode in refresh mode", En_Block(), 1, 0, 1, "(Eurocode 2 nicht enthalten)", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Platform_Log_Clear();
        REFRESH_MODE = c.refresh;
        Set_Material_Code_Availability(c.bridge, c.eurocode, c.austrian, 0, 0);
        Material_Set m{};
        Stbmat_Clear(&m);
        ASSERT_EQ(Read(c.text, &m), 0);
        EXPECT_EQ(Log_Count("message: !! ACHTUNG !! | Falsche Programmversion"), 1);
        EXPECT_TRUE(Log_Has(c.warning));
        EXPECT_TRUE(Log_Has("Querschnitt wird nach DIN 1045-1 bemessen !"));
        EXPECT_EQ(m.bridge + m.austrian + m.ec2 + m.ec2_bridge, 0);
        EXPECT_EQ(Stbmat_Law_Code(&m), 1); // DIN 1045-1
        Stbmat_Free(&m);
    }
}

TEST_F(Material_Old_Block, SettersAnswerThePreviousSettings)
{
    // The settings at program start (the fixture keeps them in settings_).
    EXPECT_EQ(settings_.bridge_available, 1);
    EXPECT_EQ(settings_.eurocode_available, 0);
    EXPECT_EQ(settings_.austrian_available, 0);
    EXPECT_EQ(settings_.extended_values, 1);
    EXPECT_EQ(settings_.option_2, 1);

    Material_Code_Settings before = Set_Material_Code_Availability(0, 1, 0, 4, 5);
    Material_Code_Settings middle = Set_Material_Options(0, 2);
    EXPECT_EQ(before.bridge_available, 1); // as the fixture set them
    EXPECT_EQ(middle.bridge_available, 0);
    EXPECT_EQ(middle.setting_5, 5);
    EXPECT_EQ(middle.extended_values, 1);
    Restore_Material_Code_Settings(before);
    Material_Code_Settings now = Material_Code_Settings_Now();
    EXPECT_EQ(now.bridge_available, 1);
    EXPECT_EQ(now.setting_4, 1);
    EXPECT_EQ(now.option_2, 1);

    // Without the extended values the creep and shrinkage inputs are cleared.
    Set_Material_Options(0, 1);
    Material_Set m{};
    Stbmat_Clear(&m);
    std::string text = En_Block();
    text.replace(text.find(" 0 0 0 1 0 50"), 13, " 2.5 1 1 1 0 50");
    ASSERT_EQ(Read(text, &m), 0);
    EXPECT_EQ(m.concrete[0].phi, 0.0);
    EXPECT_EQ(m.concrete[0].creep_switches[0], 0);
    EXPECT_EQ(m.concrete[0].creep_switches[1], 0);
    EXPECT_EQ(m.concrete[0].creep_switches[2], 1);
    Stbmat_Free(&m);
}

TEST_F(Material_Old_Block, IndexConversions)
{
    struct Case {
        int direction, index, result;
    } concrete[] = {{1, 11, 3}, {0, 4, 12}, {0, 0, 5}, {1, 6, 0}, {0, 1, 7}, {0, 2, 9},
                    {0, 3, 10}, {1, 8, 1}, {1, 9, 2}, {1, 10, 3}, {1, 12, 4}};
    for (const Case &c : concrete)
        EXPECT_EQ(Convert_Concrete_Class(c.direction, c.index), c.result) << c.direction << " " << c.index;
    EXPECT_EQ(Convert_Steel_Index(0, 2), 4); // BSt 500 SB
    EXPECT_EQ(Convert_Steel_Index(0, 1), 3); // BSt 500 SA
    EXPECT_EQ(Convert_Steel_Index(1, 0), 2); // BSt 500 S
}

TEST_F(Material_Old_Block, RoundTripsGiveEveryFieldAndTheSameBytes)
{
    // EN 1992-1-1, C30/37 (class 9) with B500B (4).
    Material_Set en{};
    Stbmat_Clear(&en);
    Make_En_Set(&en, 9, 4, 4);
    ASSERT_EQ(Stbmat_Design_Laws(&en, 1), 0);
    EXPECT_DOUBLE_EQ(en.concrete[0].fck, 30.0);
    Round_Trip(en, "C30/37 with B500B");
    Stbmat_Free(&en);

    // A free concrete and two free steels. The strain -2.2857 per mille has
    // more than six decimals.
    Material_Set free_set{};
    Stbmat_Clear(&free_set);
    Make_En_Set(&free_set, STBMAT_FREE_CLASS, STBMAT_FREE_STEEL, STBMAT_FREE_STEEL);
    Concrete_Material &c = free_set.concrete[0];
    c.fck = 40.0;
    c.alpha_entered = c.alpha_cc = 0.85;
    c.eps_c2 = -2.2857;
    c.eps_cu2 = -3.5;
    c.n = 1.75;
    c.ecm = 35000.0;
    c.fctm = 3.5;
    c.phi = 2.1;
    c.eps_cs = -0.45;
    free_set.steel[0].fyk = free_set.steel[0].fy = 500.0;
    free_set.steel[0].ftk = 550.0;
    free_set.steel[0].eps_uk = 25.0;
    free_set.steel[0].es = 200000.0;
    free_set.steel[1].fyk = free_set.steel[1].fy = 450.0;
    free_set.steel[1].ftk = 495.0;
    free_set.steel[1].eps_uk = 20.0;
    free_set.steel[1].es = 195000.0;
    ASSERT_EQ(Stbmat_Design_Laws(&free_set, 1), 0);
    Round_Trip(free_set, "free concrete, two free steels");

    // The block stores a free steel by fyd = fyk / gamma_s. No double fyd
    // gives 1.15 * fyd = 402.1 exactly (both lie between 256 and 512, where
    // 1.15 times one step of fyd is more than one step of fyk): it comes
    // back one unit in the last place off, and from then on unchanged.
    free_set.steel[1].fyk = free_set.steel[1].fy = 402.1;
    ASSERT_EQ(Stbmat_Design_Laws(&free_set, 1), 0);
    FILE *f = std::tmpfile();
    ASSERT_EQ(Material_Write_Old_Block(f, &free_set), 0);
    std::rewind(f);
    Material_Set back{};
    Stbmat_Clear(&back);
    ASSERT_EQ(Material_Read_Old_Block(f, &back), 0);
    EXPECT_EQ(back.steel[1].fyk, std::nextafter(402.1, 0.0));
    std::fclose(f);
    Round_Trip(back, "free steel of fyk 402.1 read back");
    Stbmat_Free(&back);
    Stbmat_Free(&free_set);
}

TEST_F(Material_Old_Block, OldCodeSetWithFreeMaterialsStaysReadable)
{
    // New codes 0 (version 1): the reader takes the free concrete and the
    // free first steel from the block, and for a free second steel passes
    // over two lines and the rest of a third. What follows the block (4711)
    // must be read where it stands.
    for (int second : {2, STBMAT_FREE_STEEL}) {
        SCOPED_TRACE(second);
        Material_Set m{};
        Stbmat_Clear(&m);
        ASSERT_EQ(Stbmat_Alloc(&m, 1, 2), 0);
        m.gamma_c = m.gamma_s = 1.0;
        m.concrete[0] = Concrete_Material{};
        m.concrete[0].class_index = STBMAT_FREE_CLASS;
        m.concrete[0].fck = 25.0;
        m.concrete[0].alpha_entered = 0.7;
        m.concrete[0].eps_c2 = -2.0;
        m.concrete[0].eps_cu2 = -3.5;
        m.concrete[0].n = 2.0;
        m.concrete[0].ecm = 30000.0;
        m.steel[0].steel_index = STBMAT_FREE_STEEL;
        m.steel[0].fyk = 500.0;
        m.steel[0].ftk = 500.0;
        m.steel[0].eps_uk = 5.0;
        m.steel[0].es = 210000.0;
        m.steel[1] = m.steel[0];
        m.steel[1].steel_index = second;
        FILE *f = std::tmpfile();
        ASSERT_EQ(Material_Write_Old_Block(f, &m), 0);
        std::fprintf(f, " 4711\n");
        std::rewind(f);
        Material_Set back{};
        Stbmat_Clear(&back);
        ASSERT_EQ(Material_Read_Old_Block(f, &back), 0) << Stream_Text(f);
        int next = 0;
        EXPECT_EQ(std::fscanf(f, "%d", &next), 1);
        EXPECT_EQ(next, 4711);
        // DIN 1045 (7.88) has no free classes: the laws make it B25 and the
        // steel BSt 500 S.
        EXPECT_EQ(back.new_codes, 0);
        EXPECT_EQ(back.concrete[0].class_index, 1);
        EXPECT_EQ(back.steel[0].steel_index, 2);
        std::fclose(f);
        Stbmat_Free(&back);
        Stbmat_Free(&m);
    }
}

TEST_F(Material_Old_Block, AnnexNameTravelsWithTheBlock)
{
    Nad_Set_By_Name("EC-Standardparameter");
    Material_Set m{};
    Stbmat_Clear(&m);
    Make_En_Set(&m, 9, 4, 4);
    ASSERT_EQ(Stbmat_Design_Laws(&m, 1), 0);
    FILE *f = std::tmpfile();
    ASSERT_EQ(Material_Write_Old_Block(f, &m), 0);
    EXPECT_NE(Stream_Text(f).find("ACTIV_NADNAME\n\xAE"
                                  "EC-Standardparameter\xAF"),
              std::string::npos);
    Nad_Set_By_Name("Deutschland");
    std::rewind(f);
    Material_Set back{};
    Stbmat_Clear(&back);
    ASSERT_EQ(Material_Read_Old_Block(f, &back), 0);
    EXPECT_STREQ(Nad_Current_Name(), "EC-Standardparameter");
    std::fclose(f);
    Stbmat_Free(&back);
    Stbmat_Free(&m);
}

TEST_F(Material_Old_Block, BlockCutAfterAnyNumberLeavesTheSetAsItWas)
{
    // The caller's set before the reads: the oldest form's B35 with BSt 420.
    ASSERT_EQ(Read("2 1\n", &set), 0);
    const Concrete_Material *concrete = set.concrete;
    const std::string full = En_Block();
    int cuts = 0;
    for (size_t end = 1; end <= full.size(); ++end) {
        // Only after the last character of a number.
        const unsigned char c = full[end - 1];
        const bool number_end = (std::isdigit(c) || c == '.') && (end == full.size() || std::isspace(full[end]) ||
                                                                  full[end] == '-');
        if (!number_end)
            continue;
        ++cuts;
        SCOPED_TRACE(full.substr(0, end));
        EXPECT_EQ(Read(full.substr(0, end), &set), 1);
        EXPECT_EQ(set.concrete, concrete);
        EXPECT_EQ(set.new_codes, 0);
        EXPECT_EQ(set.concrete[0].class_index, 2);
        EXPECT_EQ(set.steel[0].steel_index, 1);
    }
    EXPECT_EQ(cuts, 46); // every number of the block, the edition last
    EXPECT_EQ(Read(full, &set), 0);
    EXPECT_EQ(set.concrete[0].class_index, 9);
}

// The edition selector knows 0 and 1: a block that names another edition
// is refused and leaves the edition and the annex as they were.
TEST_F(Material_Old_Block, UnknownEditionIsRefused)
{
    for (const char *edition : {" 7", " -1", " 2147483647"}) {
        SCOPED_TRACE(edition);
        std::string text = En_Block();
        text.replace(text.find(" 1\n\nACTIV_NADNAME"), 2, edition);
        Norm_Set_Active(1);
        Nad_Set_By_Name("EC-Standardparameter");
        Material_Set m{};
        Stbmat_Clear(&m);
        EXPECT_EQ(Read(text, &m), 1);
        EXPECT_EQ(Norm_Active(), 1);
        EXPECT_STREQ(Nad_Current_Name(), "EC-Standardparameter");
        Stbmat_Free(&m);
    }
}

namespace {

// A block of version v (1 to 20) with every item that version carries, in
// the item table's order: EN flags where the version has them, C30/37
// (class 9) with B500B (4) twice, the creep inputs, the free-material
// values (read from version 9 on), fy, the edition 1 and the annex.
std::string Block_Of_Version(int v)
{
    std::string t = "-" + std::to_string(v) + " 0 1.5 1.15";
    if (v >= 4)
        t += " 1 10";
    for (int from : {5, 9, 10, 16, 17, 18})
        if (v >= from)
            t += from == 10 ? " 1" : " 0";
    t += " -10 -5 4 0 2200\n";
    if (v >= 6)
        t += " 2.5";
    if (v >= 7)
        t += " 0 0 1 0 50 28 1 -0.3";
    if (v >= 8)
        t += " 0";
    if (v >= 11)
        t += " 0";
    t += "\n";
    if (v >= 9)
        t += "30 0.85 -2 -3.5 2 33000 2.9\n434.78 456.52 25 200000\n434.78 456.52 25 200000\n";
    if (v == 1)
        t += "passed over\n";
    if (v >= 13)
        t += "500 500\n";
    if (v >= 14)
        t += " 1";
    if (v >= 12)
        t += "\n\nACTIV_NADNAME\n\xAE"
             "Deutschland\xAF\n";
    return t;
}

} // namespace

// Every version the reader takes, and the oldest form: what it reads, the
// writer writes so that it reads back the same set, and written again the
// same bytes.
TEST_F(Material_Old_Block, EveryVersionReadsBackFromWhatItsWriterMakes)
{
    std::vector<std::string> blocks = {"3 2\n", "-1 0 1.5 1.15 1 2\n\n"};
    for (int v = 2; v <= 20; ++v)
        blocks.push_back(Block_Of_Version(v));
    for (const std::string &text : blocks) {
        Material_Set m{};
        Stbmat_Clear(&m);
        ASSERT_EQ(Read(text, &m), 0) << text;
        Round_Trip(m, text.c_str());
        Stbmat_Free(&m);
    }
}

// A block whose numbers lead to a set that the writer could not write back
// readable is refused on reading, the caller's set as it was: a version-18
// free concrete (class index 30) of a negative f_ck has no mean tensile
// strength (fctm = 0.30 f_ck^(2/3) of a negative f_ck is no number), which
// the writer would write as "-nan". Glued numbers ("1-20" read as 1 and
// -20) shift the block into such values.
TEST_F(Material_Old_Block, SetThatCannotBeWrittenBackIsRefused)
{
    auto free_concrete = [](const std::string &line) {
        std::string block = En_Block(STBMAT_FREE_CLASS, 4, 4, 18);
        const std::string plain = "0 0 0 0 0 0 0\n";
        block.replace(block.find(plain), plain.size(), line);
        return block;
    };
    struct Case {
        const char *what;
        std::string block;
    } cases[] = {
        {"negative f_ck", free_concrete("-14 1 2 3.5 2 0 0\n")},
        {"glued numbers", free_concrete("-14 1-20 3.5 2 0 0\n")},
    };
    ASSERT_EQ(Read("2 1\n", &set), 0);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Read(c.block, &set), 1);
        EXPECT_EQ(set.concrete[0].class_index, 2);
        EXPECT_EQ(set.new_codes, 0);
    }
    // The same free concrete of f_ck = 14 MN/m2 reads and writes back.
    ASSERT_EQ(Read(free_concrete("14 1 2 3.5 2 0 0\n"), &set), 0);
    FILE *f = std::tmpfile();
    ASSERT_EQ(Material_Write_Old_Block(f, &set), 0);
    const std::string written = Stream_Text(f);
    std::fclose(f);
    EXPECT_EQ(written.find("nan"), std::string::npos) << written;
}

// Material catalogue records in keyword data files: written and read back,
// records of version 1.0 and without version taking the switch and the
// modulus from their defaults, and records newer than the program refused.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "kits/datafile/datafile.h"
#include "kits/message/msg_print.h"
#include "material/matcat.h"
#include "tests/support/message_boxes.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/scripted_gui.h"

namespace {

class MatcatFile : public testing::Test {
protected:
    void SetUp() override
    {
        Reset_Scripted_Gui();
        Msg_Reset();
    }
    void TearDown() override
    {
        if (in)
            std::fclose(in);
        DATAFILE_IN = DATAFILE_OUT = nullptr;
    }
    int Begin(const std::string &bytes)
    {
        if (in)
            std::fclose(in);
        content = bytes;
        in = fmemopen(content.data(), content.size(), "r");
        return Datafile_Begin_Read(in, 1.2);
    }
    std::string content;
    FILE *in = nullptr;
};

// Relative difference: " %e " keeps seven significant digits.
void Expect_Stored(double read, double written)
{
    EXPECT_NEAR(read, written, std::fabs(written) * 5e-7 + 1e-300);
}

} // namespace

TEST_F(MatcatFile, RecordsReadBackAsWritten)
{
    Matcat_Concrete concrete{};
    Matcat_Concrete_Init_Ec2(&concrete, 4, 1, 1800.0); // LC30/33
    concrete.switch_ = 0;
    Matcat_Steel steel{};
    Matcat_Steel_Init_Named(&steel, 1);
    Matcat_Concrete obsolete{};
    Matcat_Obsolete_Concrete_Init(&obsolete, 1); // a name with blanks

    Scratch_Dir dir;
    const std::string path = dir.File("material.dat");
    FILE *f = std::fopen(path.c_str(), "w");
    ASSERT_EQ(Datafile_Begin_Write(f, 1.2), 0);
    EXPECT_EQ(Matcat_Concrete_Write(&concrete), 0);
    EXPECT_EQ(Matcat_Steel_Write(&steel), 0);
    EXPECT_EQ(Matcat_Concrete_Write(&obsolete), 0);
    std::fclose(f);
    const std::string file = Read_File(path);
    EXPECT_NE(file.find(" 1.200000 # Strukturversionsnummer\n"), std::string::npos);
    EXPECT_NE(file.find(" 1.000000 # Strukturversionsnummer\n B500B "), std::string::npos);

    ASSERT_EQ(Begin(file), 0);
    Matcat_Concrete c{};
    Matcat_Steel s{};
    Matcat_Concrete o{};
    ASSERT_EQ(Matcat_Concrete_Read(&c), 0);
    ASSERT_EQ(Matcat_Steel_Read(&s), 0);
    ASSERT_EQ(Matcat_Concrete_Read(&o), 0);
    EXPECT_EQ(DATAFILE_VERSIONS.top, 0); // every record popped its version
    EXPECT_STREQ(c.name, concrete.name);
    Expect_Stored(c.fck, concrete.fck);
    Expect_Stored(c.alpha, concrete.alpha);
    Expect_Stored(c.eps_c2, concrete.eps_c2);
    Expect_Stored(c.eps_cu2, concrete.eps_cu2);
    Expect_Stored(c.n, concrete.n);
    EXPECT_EQ(c.lightweight, 1);
    Expect_Stored(c.density, 1800.0);
    EXPECT_EQ(c.switch_, 0);
    Expect_Stored(c.e, concrete.e);
    EXPECT_STREQ(s.name, "B500B");
    Expect_Stored(s.fyk, steel.fyk);
    Expect_Stored(s.ftk, steel.ftk);
    Expect_Stored(s.eps_uk, steel.eps_uk);
    Expect_Stored(s.es, steel.es);
    EXPECT_STREQ(o.name, "B25 (nicht mehr genormt!)");
    Expect_Stored(o.fck, 19531.25);
}

TEST_F(MatcatFile, OlderRecordsTakeSwitchAndModulusFromTheirDefaults)
{
    // E_cm = alpha_i 9500 fcm^(1/3) (DIN 1045-1, 9.1.3 and Table 9), by hand:
    // C30/37: fcm 38, 38^(1/3) = 3.36198, alpha_i = 0.8 + 38/440 = 0.886364,
    //   E = 0.886364 x 9500 x 3.36198 = 28309.4 N/mm2 (Table 9: 28300).
    // LC20 of density 1800: fcm 28, 28^(1/3) = 3.03659, alpha_i = 0.863636,
    //   E = 24913.8 N/mm2, x (1800/2200)^2 = 0.669421 gives 16677.9 N/mm2.
    ASSERT_EQ(Begin(" 1.0  # Datenversionsnummer\n"
                    " 1.0 # Strukturversionsnummer\n C30/37 3.0e4 0.85 -0.002 -0.0035 2.0 0 2400 0\n"
                    " LC20/22 2.0e4 0.8 -0.002 -0.0035 2.0 1 1800 0\n"),
              0);
    Matcat_Concrete c{};
    ASSERT_EQ(Matcat_Concrete_Read(&c), 0);
    EXPECT_STREQ(c.name, "C30/37");
    EXPECT_EQ(c.switch_, 1);
    EXPECT_NEAR(c.e, 28309.4e3, 0.1e3);
    EXPECT_EQ(c.density, 2200.0); // normal weight
    // Without version: version 0, the text read is the name.
    Matcat_Concrete l{};
    ASSERT_EQ(Matcat_Concrete_Read(&l), 0);
    EXPECT_STREQ(l.name, "LC20/22");
    EXPECT_EQ(l.switch_, 1);
    EXPECT_NEAR(l.e, 16677.9e3, 0.1e3);
    EXPECT_EQ(l.density, 1800.0);
    EXPECT_EQ(DATAFILE_VERSIONS.top, 0);
}

TEST_F(MatcatFile, NewerOrDamagedRecordsFail)
{
    ASSERT_EQ(Begin(" 1.2\n 1.3 # Strukturversionsnummer\n C30/37 3.0e4\n"), 0);
    Matcat_Concrete c{};
    EXPECT_EQ(Matcat_Concrete_Read(&c), 1);
    ASSERT_EQ(Message_Boxes().size(), 1u);
    EXPECT_EQ(Message_Boxes()[0], "Alte Programmversion -> kann Daten nicht lesen!");
    EXPECT_EQ(DATAFILE_VERSIONS.top, 0);

    ASSERT_EQ(Begin(" 1.2\n 1.1 # Strukturversionsnummer\n B500A 5e5\n"), 0);
    Matcat_Steel s{};
    EXPECT_EQ(Matcat_Steel_Read(&s), 1); // newer than steel records (1)
    ASSERT_EQ(Begin(" 1.2\n 1.0 # Strukturversionsnummer\n B500A 5e5 5.25e5\n"), 0);
    EXPECT_EQ(Matcat_Steel_Read(&s), 1); // cut short
    EXPECT_EQ(DATAFILE_VERSIONS.top, 0);
}

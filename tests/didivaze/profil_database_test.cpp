// Tests of the profile database: search by name, the cache, the record
// reader's handling of short and damaged records, and the short record.
#include <cstdio>
#include <string>

#include "tests/didivaze/profil_fixture.h"

namespace {

struct Search_Case {
    const char *asked;
    const char *found_first; // null: not found
};

class Profil_Database_Test : public Profil_Test {};

// Seven records sorted by first name: FL (0) .. L (3, the first bisection
// probe) .. Z (6).
TEST_F(Profil_Database_Test, FindsFirstNamesBySearchAndSecondNamesByPass)
{
    Write_Test_Database();
    const Search_Case cases[] = {
        {"FL 20x10", "FL 20x10"}, // first record
        {"Z 100", "Z 100"},       // last record
        {"L 100x10", "L 100x10"}, // middle record, the first probe
        {"HEA 200", "HEA 200"},   // found by bisection
        {"UPN 200", "UPN 200"},   // found by bisection
        {"ipe 300", "IPE 300"},   // case ignored
        {"HE 200 A", "HEA 200"},  // only a second name: the pass over the file
        {"he 200 a", "HEA 200"},
        {"HEB 200", nullptr},     // absent
        {"", nullptr},
    };
    for (const Search_Case &c : cases) {
        SCOPED_TRACE(c.asked);
        Profil_Cache_Entry *e = Profil_Find_In_Database(c.asked);
        if (!c.found_first) {
            EXPECT_EQ(e, nullptr);
            continue;
        }
        ASSERT_NE(e, nullptr);
        EXPECT_STREQ(e->first_name, c.found_first);
        Profil_Free_Entry(e);
    }
}

TEST_F(Profil_Database_Test, ReadsLettersValuesAndTheZedWidth)
{
    Write_Test_Database();
    Profil_Cache_Entry *ipe = Profil_Find_In_Database("IPE 300");
    ASSERT_NE(ipe, nullptr);
    EXPECT_EQ(ipe->letter, 'D');
    EXPECT_EQ(ipe->series, 1);
    EXPECT_STREQ(ipe->second_name, "IPE300");
    EXPECT_FLOAT_EQ(ipe->v[0], 300.0f);
    EXPECT_FLOAT_EQ(ipe->v[3], 10.7f);
    EXPECT_FLOAT_EQ(ipe->v[5], 8356e4f);
    Profil_Free_Entry(ipe);
    // "Z": the stored width of one flange 50 and the web 6 give 2 * 50 - 6.
    Profil_Cache_Entry *z = Profil_Find_In_Database("Z 100");
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->letter, 'Z');
    EXPECT_FLOAT_EQ(z->v[1], 94.0f);
    Profil_Free_Entry(z);
}

TEST_F(Profil_Database_Test, StoresV12AndV13TenTimesLarger)
{
    FILE *f = std::fopen(Database_Path().c_str(), "wb");
    ASSERT_NE(f, nullptr);
    float v[PROFIL_VALUE_COUNT] = {};
    v[12] = 3.5f;
    v[13] = 120.0f;
    ASSERT_EQ(Profil_Write_Data_Record(f, 0, 1, 0xD5, "X 1", nullptr, v), 1);
    std::fclose(f);
    const std::string bytes = Read_File(Database_Path());
    ASSERT_EQ(bytes.size(), 200u);
    EXPECT_FLOAT_EQ(Profil_Float_LE(reinterpret_cast<const unsigned char *>(bytes.data()) + 44 + 48), 35.0f);
    // The name is not stored in plain text.
    EXPECT_EQ(bytes.find("X 1"), std::string::npos);
    Profil_Cache_Entry *e = Profil_Find_In_Database("x 1");
    ASSERT_NE(e, nullptr);
    EXPECT_FLOAT_EQ(e->v[12], 3.5f);
    EXPECT_FLOAT_EQ(e->v[13], 120.0f);
    // Flag byte 0xD5 = 1 1 010 101.
    EXPECT_EQ(e->flag7, 1);
    EXPECT_EQ(e->flag6, 1);
    EXPECT_EQ(e->flag35, 2);
    EXPECT_EQ(e->flag02, 5);
    EXPECT_EQ(e->second_name, nullptr);
    Profil_Free_Entry(e);
}

TEST_F(Profil_Database_Test, OneRecordFileFindsBothNames)
{
    Write_Database(Database_Path(), {HEA_200});
    for (const char *name : {"HEA 200", "HE 200 A"}) {
        Profil_Cache_Entry *e = Profil_Find_In_Database(name);
        ASSERT_NE(e, nullptr) << name;
        EXPECT_STREQ(e->first_name, "HEA 200");
        Profil_Free_Entry(e);
    }
    EXPECT_EQ(Profil_Find_In_Database("IPE 300"), nullptr);
}

TEST_F(Profil_Database_Test, MissingEmptyAndShortFilesGiveNothing)
{
    EXPECT_EQ(Profil_Find_In_Database("HEA 200"), nullptr); // no file
    Write_File(Database_Path(), "");
    EXPECT_EQ(Profil_Find_In_Database("HEA 200"), nullptr);
    Write_File(Database_Path(), std::string(150, 'x'));
    EXPECT_EQ(Profil_Find_In_Database("HEA 200"), nullptr);
    unsetenv("DATA");
    Write_Test_Database();
    EXPECT_EQ(Profil_Find_In_Database("HEA 200"), nullptr);
}

// A record that ends early is the end of the data: the reader zeroes the
// entry and answers 0; the search sees the whole records only.
TEST_F(Profil_Database_Test, TruncatedLastRecordIsNoRecord)
{
    Write_Test_Database();
    const std::string whole = Read_File(Database_Path());
    Write_Database(dir.File("extra.bin"), {Test_Profile{0, 1, "ZZ 1", nullptr, {{0, 77.0f}}}});
    const std::string extra = Read_File(dir.File("extra.bin"));
    for (size_t cut : {size_t(3), size_t(30), size_t(150)}) {
        SCOPED_TRACE(cut);
        Write_File(Database_Path(), whole + extra.substr(0, cut));
        EXPECT_EQ(Profil_Find_In_Database("ZZ 1"), nullptr);
        Profil_Cache_Entry *last = Profil_Find_In_Database("Z 100");
        ASSERT_NE(last, nullptr);
        EXPECT_FLOAT_EQ(last->v[1], 94.0f);
        Profil_Free_Entry(last);
        Profil_Cache_Entry *second = Profil_Find_In_Database("HE 200 A");
        ASSERT_NE(second, nullptr);
        Profil_Free_Entry(second);

        FILE *f = std::fopen(Database_Path().c_str(), "rb");
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(std::fseek(f, long(whole.size()), SEEK_SET), 0);
        Profil_Cache_Entry entry{};
        for (float &v : entry.v)
            v = 123.0f;
        EXPECT_EQ(Profil_Read_Data_Record(f, &entry), 0);
        EXPECT_EQ(entry.first_name, nullptr);
        for (float v : entry.v)
            EXPECT_EQ(v, 0.0f);
        std::fclose(f);
    }
}

// A name length L1 + L2 above the 39-byte name area is a damaged record:
// refused, never copied past the name area.
TEST_F(Profil_Database_Test, RefusesNameLengthsBeyondTheNameArea)
{
    Write_Database(Database_Path(), {HEA_200, Test_Profile{0, 1, "IPE 400", "IPE400", {{0, 400.0f}}}, UPN_200});
    std::string bytes = Read_File(Database_Path());
    bytes[200 + 1] = 40; // L1
    bytes[200 + 2] = 5;  // L2: 45 in all
    Write_File(Database_Path(), bytes);
    EXPECT_EQ(Profil_Find_In_Database("IPE 400"), nullptr);
    EXPECT_EQ(Profil_Find_In_Database("IPE400"), nullptr);
    // The records around it are still found, by bisection and by the pass.
    for (const char *name : {"HEA 200", "UPN 200", "HE 200 A"}) {
        Profil_Cache_Entry *e = Profil_Find_In_Database(name);
        EXPECT_NE(e, nullptr) << name;
        Profil_Free_Entry(e);
    }
    FILE *f = std::fopen(Database_Path().c_str(), "rb");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(std::fseek(f, 200, SEEK_SET), 0);
    Profil_Cache_Entry entry{};
    EXPECT_EQ(Profil_Read_Data_Record(f, &entry), -1);
    EXPECT_EQ(entry.first_name, nullptr);
    EXPECT_EQ(entry.second_name, nullptr);
    EXPECT_EQ(std::ftell(f), 400); // the stream stands behind the record
    std::fclose(f);
}

TEST_F(Profil_Database_Test, CacheReadsEachProfileOnce)
{
    Write_Test_Database();
    Profil_Cache_Entry *by_first = Profil_Get_Cached("IPE 300");
    ASSERT_NE(by_first, nullptr);
    // With the file gone the cache still answers both names.
    std::filesystem::remove(Database_Path());
    EXPECT_EQ(Profil_Get_Cached("IPE300"), by_first);
    EXPECT_EQ(Profil_Get_Cached("ipe 300"), by_first);
    EXPECT_EQ(Profil_Get_Cached("HEA 200"), nullptr);
    // A name not found is searched again on the next request.
    Write_Test_Database();
    Profil_Cache_Entry *hea = Profil_Get_Cached("HE 200 A");
    ASSERT_NE(hea, nullptr);
    EXPECT_STREQ(hea->first_name, "HEA 200");
    EXPECT_EQ(PROFIL_CACHE.head, by_first);
    EXPECT_EQ(PROFIL_CACHE.tail, hea);
    EXPECT_EQ(by_first->next, hea);
}

TEST_F(Profil_Database_Test, CopyRecordSkipsV9AndNamesTheProfile)
{
    Test_Profile p = IPE_300;
    for (int i = 0; i < PROFIL_VALUE_COUNT; ++i)
        if (i > 5 && i != 12 && i != 13)
            p.values.emplace_back(i, float(i) + 0.25f);
    Write_Database(Database_Path(), {FLAT_20X10, p});
    Profil_Record r{};
    ASSERT_EQ(Profil_Copy_Record("IPE 300", &r), 1);
    EXPECT_EQ(r.letter, 'D');
    EXPECT_STREQ(r.name, "IPE300");
    EXPECT_FLOAT_EQ(r.v[0], 300.0f);
    EXPECT_FLOAT_EQ(r.v[8], 8.25f);  // V8
    EXPECT_FLOAT_EQ(r.v[9], 10.25f); // V10: V9 is not copied
    EXPECT_FLOAT_EQ(r.v[26], 27.25f); // V27
    ASSERT_EQ(Profil_Copy_Record("FL 20x10", &r), 1);
    EXPECT_EQ(r.letter, 'F');
    EXPECT_STREQ(r.name, "neues Profil   ");
    EXPECT_EQ(Profil_Copy_Record("HEB 200", &r), 0);
}

} // namespace

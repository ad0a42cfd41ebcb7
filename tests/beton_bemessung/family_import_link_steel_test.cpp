// Tests of the link steel of an older family record in the position's model
// (both older programs): the record's links "as the bending steel", an
// Austrian link steel that is the bending steel, one that is not (the
// model's list has no Austrian steels: the steel of the list of the same
// f_yk, the one value of its links the shear design takes), a steel of the
// list, and a code that names no steel.
#include <string>
#include <vector>

#include "tests/beton_bemessung/family_import_fixture.h"
#include "tests/support/message_boxes.h"

namespace {

// A material block of ÖNORM B 4700 (version 20, Austrian flag, EC2 flag 0)
// with Ö-B25 (class 22) and the bending steel `steel` at both faces.
std::string Austrian_Block(int steel)
{
    std::string block = En_Block(22, steel, steel);
    const std::string flags = " 10 0 0 1 0 0 0"; // bridge, Austrian, EC2, options, EC2 bridge
    block.replace(block.find(flags), flags.size(), " 10 0 1 0 0 0 0");
    return block;
}

// A member-15 rectangle with the block and the link steel code `links`
// (item 62: shear design on, link mode 0, the code).
std::string Member15_With_Links(const std::string &block, int links)
{
    std::vector<Member15_Fragment> fragments = Member15_Fragments();
    Set_Item(&fragments, 6, block);
    Set_Item(&fragments, 62, " 1 0 " + std::to_string(links));
    return Member15_Export(0, fragments);
}

// A member-21 rectangle with the block and the link steel code `links`
// (item 52: shear design on, member type 0, the code), in the lines its
// writer writes for version 97973: the four axis distances and the section
// mode on one line.
std::string Member21_With_Links(const std::string &block, int links)
{
    std::vector<Member21_Fragment> fragments = Member21_Fragments();
    Set_Item(&fragments, -1, block);
    Set_Item(&fragments, 52, " 1 0 " + std::to_string(links));
    return Export_Text(0, MODEL21_NEWEST_VERSION,
                       " 50 0 0 30 0 0\n 3 6 4 7 1\n 0\n" + Member21_Rest(MODEL21_NEWEST_VERSION, fragments));
}

// The box's line on the links, or "" for none.
std::string Link_Note()
{
    for (const std::string &line : Family_Import_Notes())
        if (line.rfind("Schubbewehrung", 0) == 0)
            return line;
    return "";
}

} // namespace

// The Austrian steels of the material data are 11 (Ö-BSt 550) and 12
// (Ö-BSt 600, f_yk 600 N/mm2, ÖNORM B 4700); the model's steel list holds
// B550A at 7 and B600A at 9 (f_yk 550 and 600 N/mm2) and "wie
// Biegebewehrung" at 11. Links of Ö-BSt 550 under a bending steel Ö-BSt 600
// are designed with f_ywd = 550 / 1.15 = 478.3 N/mm2, not with the bending
// steel's 600 / 1.15 = 521.7 N/mm2 (the links would come out 8.3 % short);
// links of the bending steel stay "wie Biegebewehrung", with the record's
// values; Ö-BSt 600 links are no longer refused as the index 12.
TEST_F(Family_Import, LinkSteelOfTheRecord)
{
    const std::string as_b550a = "Schubbewehrung Ö-BSt 550 (ÖNORM B 4700): bemessen als B550A mit f_yk = 550 N/mm² "
                                 "(von der Schubbewehrung nimmt die Bemessung nur f_yk)";
    const struct {
        const char *what;
        int bending, links, shear_steel;
        std::string note;
    } cases[] = {
        {"Ö-BSt 550 links, Ö-BSt 600 bars", 12, 11, 7, as_b550a},
        {"Ö-BSt 550 links, B500B bars", 4, 11, 7, as_b550a},
        {"Ö-BSt 600 links, B500B bars", 4, 12, 9,
         "Schubbewehrung Ö-BSt 600 (ÖNORM B 4700): bemessen als B600A mit f_yk = 600 N/mm² (von der "
         "Schubbewehrung nimmt die Bemessung nur f_yk)"},
        {"Ö-BSt 600 links of the bars", 12, 12, FREE_STEEL_INDEX,
         "Schubbewehrung Ö-BSt 600 (ÖNORM B 4700): bemessen wie Biegebewehrung (Betonstahl frei mit f_yk = 600 "
         "N/mm²)"},
        {"links as the bending steel", 12, 13, FREE_STEEL_INDEX, ""},
        {"B500A links", 12, 3, 3, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        for (const std::string &file :
             {Member15_With_Links(Austrian_Block(c.bending), c.links),
              Member21_With_Links(Austrian_Block(c.bending), c.links)}) {
            model->shear_steel = -5;
            ASSERT_EQ(Import(file), 0) << ::testing::PrintToString(Platform_Log_Lines());
            EXPECT_EQ(model->shear_steel, c.shear_steel);
            EXPECT_EQ(Link_Note(), c.note);
        }
    }
}

// A code that names no steel is refused with the field and the record's
// value, kept for the import's box, which shows it with the file (no box
// of its own: tests/frame/family_export_import_test.cpp), and the position
// stays as it was.
TEST_F(Family_Import, UnknownLinkSteelIsRefused)
{
    for (const std::string &file :
         {Member15_With_Links(Austrian_Block(12), -1), Member21_With_Links(Austrian_Block(12), -1)}) {
        Platform_Log_Clear();
        const Model_Snapshot before(*model);
        EXPECT_EQ(Import(file), 1);
        EXPECT_TRUE(Model_Snapshot(*model) == before);
        EXPECT_STREQ(Family_Import_Refusal(),
                     "Fehler: Materialgüte der Schubbewehrung, Seite 2: Stahlsorte -1 der Daten ist unbekannt");
        EXPECT_EQ(Message_Boxes(), std::vector<std::string>{});
        Expect_Settings_Put_Back();
    }
}

// Tests of the data check: each fault once with its error count and exact
// texts in the output list and the message log, a sound model without any,
// refresh mode, the adjustments, the building of the reinforcement groups
// (with more than 64 polygon groups) and the bounding of enumerated fields.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "beton_ec2/querschnitt/derived_values.h"
#include "beton_ec2/querschnitt/model_check.h"
#include "beton_ec2/querschnitt/model_defaults.h"
#include "report/vev_markup.h"
#include "tests/support/global_state.h"
#include "tests/support/nad_test_env.h"
#include "frame/position_state.h"
#include "model_fixture.h"
#include "platform/log.h"

namespace {

// Feeds Model_Check_Data and Model_Normalise_Groups with prepared models and compares the returned
// error number, the output list, the message log and the corrected model fields. The fixture gives
// a test its own default model under the German annex; the annex, REFRESH_MODE and the log are
// global, so they are set again before each test. Run collects the three outputs of a check, while
// tests of corrections call the check silently with no stream. A table of faults, polygon models
// and field values out of range supply the input.
class DataCheck : public Nad_Env {
protected:
    Model_Ptr m = New_Model();
    void SetUp() override
    {
        Nad_Env::SetUp();
        Reset_Model_Globals();
        Reset_Report_Globals();
        ASSERT_EQ(Nad_Set_By_Name("Deutschland"), 0);
        REFRESH_MODE = 0;
        Model_Set_Defaults(m.get());
        // Cleared last, so that nothing logged by the set-up steps counts in tests that compare
        // the whole log.
        Platform_Log_Clear();
    }
    void TearDown() override
    {
        // Tests set this global to 1 and may stop early at a failed assertion; resetting it here
        // keeps the mode from reaching later tests.
        REFRESH_MODE = 0;
        Nad_Env::TearDown();
    }

    // Runs the check with an output list and message boxes; gives the result,
    // the output list and the messages logged.
    int Run(std::string *list, std::vector<std::string> *messages, int show = 1)
    {
        // The list goes to a temporary file, which disappears when closed, so its text must be
        // read before fclose.
        FILE *f = std::tmpfile();
        int result = Model_Check_Data(m.get(), f, show);
        *list = Stream_Text(f);
        std::fclose(f);
        *messages = Platform_Log_Lines();
        // The log is read but not cleared: messages hold whatever was logged since the last
        // Platform_Log_Clear. A test that needs the messages of one run alone clears the log
        // before it.
        return result;
    }
};

// The red error line of the output list for a text.
std::string Red_Line(const std::string &text)
{
    // Repeats the layout of an error line byte by byte, from the leading blank to the line feed. A
    // change of layout in the check shows up in the tests that compare against this line.
    return std::string(" ") + Vev_Red_On() + text + Vev_Colour_Off() + " " + Vev_Mark_Error() + "\n";
}

size_t Count(const std::string &text, const std::string &part)
{
    size_t n = 0;
    // The search goes on one character after the last hit, so overlapping hits would count too:
    // "aa" is found twice in "aaa".
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// A polygon section: a 40 x 60 cm outline and `bars` single-bar groups of
// rank 1 and As1 5 cm2 numbered 1 ... bars, then `lines` line groups.
void Make_Polygon(Section_Model *m, int bars, int lines)
{
    // Sets only the fields of the polygon; the rest of the model stays as it was, so callers start
    // from a defaulted model.
    m->section_type = SECTION_POLYGON;
    m->uniaxial = 0;
    // The corners run round the outline: (40,60), (0,60), (0,0), (40,0). Neighbours in the list
    // form the edges and the last joins the first, so the order decides whether edges cross.
    const double y[4] = {40, 0, 0, 40}, z[4] = {60, 60, 0, 0};
    m->outline.count = 4;
    for (int i = 0; i < 4; ++i) {
        m->outline.entries[i].number = i + 1;
        m->outline.entries[i].y = y[i];
        m->outline.entries[i].z = z[i];
    }
    m->bar_group_count = bars;
    for (int i = 0; i < bars; ++i) {
        Point_List &l = m->bar_groups[i];
        l.count = 1;
        // The bars stand 0.1 cm apart, so that even 64 of them lie inside the outline: the last is
        // at 5 + 6.3 = 11.3 cm of 40 cm.
        l.entries[0].y = 5 + 0.1 * i;
        l.entries[0].z = 5;
        l.group_number = i + 1;
        l.rank = 1;
        l.as1 = 5.0;
    }
    m->line_group_count = lines;
    for (int i = 0; i < lines; ++i) {
        Point_List &l = m->line_groups[i];
        l.count = 2;
        l.entries[0].y = 5;
        l.entries[0].z = 50 - i;
        l.entries[1].y = 35;
        l.entries[1].z = 50 - i;
        // Line groups are numbered on from the bars, without a gap: with 2 bars the first line
        // group is number 3. Normalising then has no numbers to change and no message to log.
        l.group_number = bars + i + 1;
        // Rank 2 and 3 cm2 differ from the bars' rank 1 and 5 cm2, so a test can tell from a built
        // group which kind it came from.
        l.rank = 2;
        l.as1 = 3.0;
    }
}

// One fault: make changes a freshly defaulted model so that exactly one error results. The two
// texts are kept apart because the list carries markup for symbols and indices where the message
// has plain text, and some wordings differ as well.
struct Fault_Case {
    const char *name;
    std::function<void(Section_Model *)> make;
    const char *list_text;
    const char *box_text;
};

const std::vector<Fault_Case> &Fault_Cases()
{
    // Built once, at the first call, and kept to the end of the program, so the returned reference
    // stays valid.
    static const std::vector<Fault_Case> cases = {
        {"bridge with high-strength concrete",
         [](Section_Model *m) {
             m->code = 21;
             m->f_ck = 60.0;
             // Both faces need this steel: the default B500A is not allowed for bridges either and
             // would add a second error to the one under test.
             m->steel_index[0] = m->steel_index[1] = 4; // B500B
         },
         "Betonbrücken: hochfester Beton (‗ C55/67) nicht zugelassen",
         "Betonbrücken: Beton ‗ C55/67 nicht zugelassen"},
        {"bridge with steel of normal ductility",
         [](Section_Model *m) {
             m->code = 21;
             m->steel_index[0] = 4;
             // One face with class A is enough for the error; the other has the permitted B500B.
             m->steel_index[1] = 3; // B500A in the top face
         },
         "Betonbrücken: normalduktiler Stahl (Klasse A) nicht zugelassen",
         "Betonbrücken: Betonstahl Klasse A nicht zugelassen"},
        {"bridge with a lightweight concrete (the laws of EN 1992-2 would take it as normal-weight)",
         [](Section_Model *m) {
             m->code = 21;
             m->concrete_class = 24; // LC30/33
             m->density = 1600.0;
             // The permitted steel again keeps the ductility error away, so that the lightweight
             // concrete is the only fault.
             m->steel_index[0] = m->steel_index[1] = 4; // B500B
         },
         "Betonbrücken: Leichtbeton nicht vorgesehen, Bemessung nicht möglich",
         "Betonbrücken: Leichtbeton nicht vorgesehen, Bemessung nicht möglich"},
        {"a factor of the annex of 0 (the laws would take 1.0)",
         [](Section_Model *m) { m->safety.gamma_s_uls = 0.0; },
         "Materialsicherheitsbeiwert (Tragfähigkeit): └╬\\s╬r = 0 liegt nicht zwischen 0.01 und 10, "
         "Bemessung nicht möglich",
         "Materialsicherheitsbeiwert (Tragfähigkeit): gamma_s = 0 liegt nicht zwischen 0.01 und 10, "
         "Bemessung nicht möglich"},
        {"a free top steel without modulus (the laws would take 200000)",
         [](Section_Model *m) {
             m->steel_index[1] = FREE_STEEL_INDEX;
             m->E_s[1] = 0.0;
         },
         "Betonstahl (frei) oben: E╬\\s╬r = 0 N/mm² liegt nicht zwischen 0.1 und 10000000 N/mm², "
         "Bemessung nicht möglich",
         "Betonstahl (frei) oben: E_s = 0 N/mm² liegt nicht zwischen 0.1 und 10000000 N/mm², "
         "Bemessung nicht möglich"},
        {"an upstand beam whose flange passes its height (no web: h 60, h_bottom 70 cm; web 0.1 cm at least)",
         [](Section_Model *m) {
             m->section_type = SECTION_UPSTAND;
             m->h = 60.0;
             // The upper limit in the text follows from the height: 60 cm less the least web of
             // 0.1 cm leaves 59.9 cm, which 70 cm exceeds.
             m->h_bottom = 70.0;
         },
         "Querschnitt: Plattendicke (unten) = 70 cm liegt nicht zwischen 0.1 und 59.9 cm, Bemessung nicht möglich",
         "Querschnitt: Plattendicke (unten) = 70 cm liegt nicht zwischen 0.1 und 59.9 cm, Bemessung nicht möglich"},
        {"glass-fibre bars with crack and fire check",
         [](Section_Model *m) {
             // Two checks are asked for, yet one error is expected that names both in front of the
             // colon. Here the bars are in the top face, in the next case in the other one.
             m->steel_index[1] = 5;
             m->check_crack = 1;
             m->check_fire = 1;
         },
         "Rissnachweis, Brandbemessung: ComBAR GFK nicht zulässig",
         "Rissnachweis, Brandbemessung: ComBAR GFK nicht zulässig"},
        {"glass-fibre bars with fatigue check",
         [](Section_Model *m) {
             m->steel_index[0] = 5;
             m->check_fatigue = 1;
         },
         "Ermüdungsnachweis: ComBAR GFK nicht zulässig",
         "Ermüdungsnachweis: ComBAR GFK nicht zulässig"},
        {"biaxial design without reinforcement",
         [](Section_Model *m) {
             m->uniaxial = 0;
             // The groups stay in the model, but without steel area they do not count as
             // reinforcement.
             for (Reinforcement_Group &g : m->groups)
                 g.as_max = 0.0;
         },
         "keine Bewehrungslage definiert, Bemessung nicht möglich",
         "keine Bewehrungslage definiert (Rang=0, As1=0), Bemessung nicht möglich"},
        {"WU structure with C20/25",
         [](Section_Model *m) {
             m->check_tightness = 1;
             // Only the concrete is too weak; the allowed compression zone keeps its default,
             // which must pass for the error to stay single.
             m->f_ck = 20.0;
         },
         "Dichtigkeitsnachweis (WU-RiLi): Beton < C25/30",
         "Dichtigkeitsnachweis (WU-RiLi): Beton < C25/30"},
        {"WU structure with compression zone below 30 mm",
         [](Section_Model *m) {
             m->check_tightness = 1;
             // Just below the limit of 30 mm, while the default C25/30 satisfies the concrete rule
             // of this check.
             m->x_d_allowed = 29.0;
         },
         "Dichtigkeitsnachweis (WU-RiLi): zul. Druckzonenhöhe < 30 mm",
         "Dichtigkeitsnachweis (WU-RiLi): zul. Druckzonenhöhe < 30 mm"},
        {"water-polluting substances with C25/30",
         [](Section_Model *m) {
             m->check_tightness = 1;
             // This kind asks for C30/37, so the default C25/30, enough for the WU check, now
             // fails.
             m->tight_kind = 1;
         },
         "Dichtigkeitsnachweis (wassergef. Stoffe): Beton < C30/37",
         "Dichtigkeitsnachweis (wassergef. Stoffe): Beton < C30/37"},
        {"water-polluting substances, penetration depth 24.99 mm at gamma_e 1.2",
         [](Section_Model *m) {
             m->check_tightness = 1;
             m->tight_kind = 1;
             m->f_ck = 30.0;
             m->gamma_e_tight = 1.2;
             // The limit is 30 / 1.2 = 25 mm, so 24.99 mm fails by the smallest step shown. The
             // concrete was raised to 30 so that it meets its own limit and adds no error.
             m->e_tk_allowed = 24.99;
         },
         "Dichtigkeitsnachweis (wassergef. Stoffe): zul. Eindringtiefe < 30 mm/└╬\\e╬r",
         "Dichtigkeitsnachweis (wassergef. Stoffe): zul. Eindringtiefe < 30 mm/└e"},
        {"hot design with a temperature field of a fire lasting 0 min",
         [](Section_Model *m) {
             m->check_fire = 1;
             m->fire_method = 0;
             m->fire_profile_method = 0;
             m->fire_duration = 0;
         },
         "Brandbemessung: Beflammungsdauer = 0 min, Temperaturermittlung nicht möglich",
         "Brandbemessung: Beflammungsdauer = 0 min, Temperaturermittlung nicht möglich"},
        {"hot design with a negative fire duration",
         [](Section_Model *m) {
             m->check_fire = 1;
             m->fire_method = 0;
             m->fire_profile_method = 1;
             // Together with the case before, this covers the profile methods 0 and 1, and shows
             // that a negative duration is refused like 0 and printed with its sign.
             m->fire_duration = -30;
         },
         "Brandbemessung: Beflammungsdauer = -30 min, Temperaturermittlung nicht möglich",
         "Brandbemessung: Beflammungsdauer = -30 min, Temperaturermittlung nicht möglich"},
        {"slab exposed on its sides only: the data check clears them, no face is left",
         [](Section_Model *m) {
             m->section_type = SECTION_SLAB;
             m->check_fire = 1;
             m->fire_method = 0;
             m->fire_profile_method = 0;
             // Both bits stand for the sides of the section, which a slab does not have; once they
             // are cleared the mask is 0, as if no side had been chosen.
             m->fire_sides = 1 | 2;
         },
         "Brandbemessung: keine Brandseite, Temperaturermittlung nicht möglich",
         "Brandbemessung: keine Brandseite, Temperaturermittlung nicht möglich"},
        {"hot design with given temperatures and no exposed side",
         [](Section_Model *m) {
             m->check_fire = 1;
             m->fire_method = 0;
             // With given temperatures there is no field to compute, so the text says that the
             // design is impossible, not the temperature calculation.
             m->fire_profile_method = -1;
             m->fire_sides = 0;
         },
         "Brandbemessung: keine Brandseite, Bemessung nicht möglich",
         "Brandbemessung: keine Brandseite, Bemessung nicht möglich"},
        {"polygon with crossing outline edges",
         [](Section_Model *m) {
             Make_Polygon(m, 2, 0);
             // The corners now run (40,60), (0,60), (40,0), (0,0), so edge 2-3 and edge 4-1 are
             // the diagonals and meet at (20,30). The stored numbers 3 and 4 move with the
             // corners, yet the text expects 2-3 and 4-1: lines are named by their place in the
             // list.
             std::swap(m->outline.entries[2], m->outline.entries[3]); // bow tie
         },
         "Polygon-Betonaußenrand: Linien 2-3 und 4-1 schneiden sich",
         "Fehler Polygon-Betonaußenrand: Linien 2-3 und 4-1 schneiden sich"},
        {"polygon with identical outline nodes",
         [](Section_Model *m) {
             Make_Polygon(m, 2, 0);
             // The copy brings the stored number 1 along, but the text expects node 3, again the
             // place in the list. The edges that now coincide must not give a crossing error on
             // top.
             m->outline.entries[2] = m->outline.entries[0];
         },
         "Polygon-Betonaußenrand: Knoten 1 und 3 identisch",
         "Fehler Polygon-Betonaußenrand: Knoten 1 und 3 identisch"},
        {"polygon with 64 bar groups and one line group",
         [](Section_Model *m) { Make_Polygon(m, 64, 1); },
         "mehr als 64 Bewehrungsgruppen, Bemessung nicht möglich",
         "mehr als 64 Bewehrungsgruppen (Einzelbewehrung und Linienbewehrung), "
         "Bemessung nicht möglich"},
    };
    return cases;
}

TEST_F(DataCheck, EachFaultGivesOneErrorWithItsTexts)
{
    for (const Fault_Case &c : Fault_Cases()) {
        SCOPED_TRACE(c.name);
        // Goes back to the defaults for each case, so that a fault does not carry over into the
        // next one.
        Model_Set_Defaults(m.get());
        Platform_Log_Clear();
        c.make(m.get());
        std::string list;
        std::vector<std::string> messages;
        EXPECT_EQ(Run(&list, &messages), 1);
        // Compares only the end of the list, so text before the error line would pass; the count
        // of error marks below makes sure that no second error hides there.
        EXPECT_THAT(list, ::testing::EndsWith(Red_Line(c.list_text)));
        EXPECT_EQ(Count(list, Vev_Mark_Error()), 1u) << "one error line only";
        // Fatal, because the next line reads messages[0], which does not exist in an empty log. A
        // failure here also skips the remaining cases.
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], std::string("message: ") + c.box_text);
    }
}

TEST_F(DataCheck, SoundModelsGiveNoError)
{
    std::string list;
    std::vector<std::string> messages;
    EXPECT_EQ(Run(&list, &messages), 0);
    EXPECT_EQ(list, "");
    EXPECT_TRUE(messages.empty());

    Make_Polygon(m.get(), 3, 2);
    EXPECT_EQ(Run(&list, &messages), 0);
    EXPECT_EQ(list, "");
    // The check itself builds the groups from the polygon lists, 3 bars and 2 lines; no separate
    // call to Model_Normalise_Groups is needed.
    EXPECT_EQ(m->group_count, 5);

    // The bridge rules apply only under an annex derived from the German one.
    Model_Set_Defaults(m.get());
    m->code = 21;
    m->f_ck = 60.0;
    // The annex stays selected to the end of this test, so the models below are checked under it
    // too and not under the German one.
    ASSERT_EQ(Nad_Set_By_Name("EC-Standardparameter"), 0);
    EXPECT_EQ(Run(&list, &messages), 0);

    // A lightweight concrete under EN 1992-1-1 is designed as one.
    Model_Set_Defaults(m.get());
    m->concrete_class = 24;
    m->density = 1600.0;
    EXPECT_EQ(Run(&list, &messages), 0);

    // Penetration depth exactly 30 / 1.2 = 25 mm is allowed.
    Model_Set_Defaults(m.get());
    m->check_tightness = 1;
    m->tight_kind = 1;
    m->f_ck = 30.0;
    m->gamma_e_tight = 1.2;
    // The counterpart of 24.99 mm in the fault table: the limit itself must pass, so the
    // comparison may only refuse values strictly below it.
    m->e_tk_allowed = 25.0;
    EXPECT_EQ(Run(&list, &messages), 0);
}

TEST_F(DataCheck, PenetrationDepthWithoutSafetyFactorIsAnError)
{
    // gamma_e 0 from a damaged file: 30 / gamma_e gives no limit to test
    // against, so the allowed depth cannot be shown sufficient.
    m->check_tightness = 1;
    m->tight_kind = 1;
    m->f_ck = 30.0;
    m->gamma_e_tight = 0.0;
    // Far above the 25 mm that a factor of 1.2 would ask for, so the error can come only from the
    // missing factor and not from a small depth.
    m->e_tk_allowed = 1000.0;
    EXPECT_EQ(Model_Check_Data(m.get(), nullptr, 0), 1);
}

TEST_F(DataCheck, ErrorsAreCountedAlsoSilentAndRefreshModeLogsNothing)
{
    m->check_tightness = 1;
    m->f_ck = 20.0;
    m->x_d_allowed = 20.0;
    // Concrete and compression zone are both too low, yet the result is 1: the two faults of this
    // tightness check count as one error, although the list gets a line for each, as the second
    // half shows.
    EXPECT_EQ(Model_Check_Data(m.get(), nullptr, 0), 1);
    EXPECT_TRUE(Platform_Log_Lines().empty());

    // Refresh mode holds back the message boxes even though Run asks for them; the list and the
    // returned number stay the same.
    REFRESH_MODE = 1;
    std::string list;
    std::vector<std::string> messages;
    EXPECT_EQ(Run(&list, &messages), 1);
    // The two lines are joined into one string, so they must follow each other directly, with the
    // concrete first.
    EXPECT_THAT(list, ::testing::HasSubstr(Red_Line("Dichtigkeitsnachweis (WU-RiLi): Beton < C25/30") +
                        Red_Line("Dichtigkeitsnachweis (WU-RiLi): zul. Druckzonenhöhe < 30 mm")));
    EXPECT_TRUE(messages.empty());
}

TEST_F(DataCheck, MoreThan64PolygonGroupsBuildAtMost64)
{
    // 128 groups for an array of 64. The check must report the excess and also stop filling, since
    // writing on would run past the end of the groups.
    Make_Polygon(m.get(), 64, 64);
    std::string list;
    std::vector<std::string> messages;
    EXPECT_EQ(Run(&list, &messages, 0), 1);
    EXPECT_EQ(m->group_count, 64);
    EXPECT_EQ(m->groups[63].number, 64);
    EXPECT_EQ(m->groups[63].rank, 1); // the 64th bar group; no line group fits
    EXPECT_DOUBLE_EQ(m->groups[63].as_max, 5.0);
}

TEST_F(DataCheck, PolygonGroupNumbersAreClosedUpBarGroupsFirst)
{
    Make_Polygon(m.get(), 2, 1);
    // The numbers are now 1, 3 and 5. Normalising closes the gaps to 1, 2 and 3 but keeps the
    // order.
    m->bar_groups[1].group_number = 3;
    m->line_groups[0].group_number = 5;
    Model_Normalise_Groups(m.get());
    EXPECT_EQ(m->bar_groups[0].group_number, 1);
    EXPECT_EQ(m->bar_groups[1].group_number, 2);
    EXPECT_EQ(m->line_groups[0].group_number, 3);
    EXPECT_EQ(m->group_count, 3);
    // The third built group carries the rank and area of the line group, so it was appended after
    // the two bars.
    EXPECT_EQ(m->groups[2].rank, 2);
    EXPECT_DOUBLE_EQ(m->groups[2].as_max, 3.0);
    // The whole log is compared: one message for the renumbering, however many numbers changed.
    EXPECT_EQ(Platform_Log_Lines(),
              std::vector<std::string>{"message: Die Nummernfolge der Bewehrungsgruppen wurde geändert !"});

    Make_Polygon(m.get(), 1, 1);
    // The line group has the lower number here, but the bar still becomes 1: the kind of group
    // decides first, not the stored number.
    m->line_groups[0].group_number = 1;
    m->bar_groups[0].group_number = 2;
    Model_Normalise_Groups(m.get());
    EXPECT_EQ(m->bar_groups[0].group_number, 1);
    EXPECT_EQ(m->line_groups[0].group_number, 2);
}

TEST_F(DataCheck, PolygonWithoutAreaBecomesRectangle)
{
    Make_Polygon(m.get(), 2, 0);
    // Two points enclose no area, so the outline cannot be kept.
    m->outline.count = 2;
    REFRESH_MODE = 1;
    Model_Normalise_Groups(m.get());
    EXPECT_EQ(m->outline.count, 4);
    // The first corner is (b, h), as in Make_Polygon: the new outline is a rectangle of 30 x 80
    // cm.
    EXPECT_EQ(m->outline.entries[0].y, 30.0);
    EXPECT_EQ(m->outline.entries[0].z, 80.0);
    // The bars go with the old outline, since their places were given for it; the model is left
    // without reinforcement groups.
    EXPECT_EQ(m->bar_group_count, 0);
    EXPECT_EQ(m->group_count, 0);
    EXPECT_EQ(m->b, 30.0);
    EXPECT_EQ(m->h, 80.0);
    EXPECT_EQ(m->d_bottom, 6.0);
    EXPECT_EQ(m->d_left, 4.0);
    // Refresh mode is on, so the replacement goes unannounced in the log.
    EXPECT_TRUE(Platform_Log_Lines().empty());
}

TEST_F(DataCheck, CornerGroupsAndSingleBarsOfARectangle)
{
    m->uniaxial = 0;
    Model_Normalise_Groups(m.get());
    // 30 x 80 cm, covers left/right 4, bottom 6, top 4.
    EXPECT_EQ(m->group_count, 4);
    // y counts from the vertical centre line and z from the top edge: 30 / 2 - 4 = 11 cm and 80 -
    // 6 = 74 cm. The group at the top therefore has its cover of 4 cm as z.
    EXPECT_EQ(m->groups[0].y, 11.0);
    EXPECT_EQ(m->groups[0].z, 74.0);
    EXPECT_EQ(m->groups[1].y, -11.0);
    EXPECT_EQ(m->groups[2].z, 4.0);
    EXPECT_EQ(m->groups[3].y, 11.0);

    m->reinforcement_variant = 2;
    // 15 cm is exactly half the width of 30 cm, so the bounds test must include the edge. In this
    // variant the given places are used instead of the computed corners.
    m->groups[0].y = 15.0; // on the edge: kept
    m->groups[1].z = -0.1; // outside: dropped
    Model_Normalise_Groups(m.get());
    EXPECT_EQ(m->groups[0].number, 1);
    // A dropped bar shows as number 0 in its own slot, so code that walks the groups has to look
    // at the number.
    EXPECT_EQ(m->groups[1].number, 0);
}

TEST_F(DataCheck, AdjustmentsAndServiceTensileStrength)
{
    // A biaxial T-beam cannot be checked for fire or tightness: the checks
    // stay as asked (the run reports them as not made), the tabulated fire
    // method goes.
    m->section_type = SECTION_T_BEAM;
    m->uniaxial = 0;
    m->check_fire = 1;
    m->check_tightness = 1;
    m->fire_method = 1;
    Model_Check_Data(m.get(), nullptr, 0);
    EXPECT_EQ(m->check_fire, 1);
    EXPECT_EQ(m->check_tightness, 1);
    EXPECT_EQ(Check_Possible_On_Section(m.get(), CHECK_FIRE), 0);
    EXPECT_EQ(Check_Possible_On_Section(m.get(), CHECK_TIGHTNESS), 0);
    EXPECT_EQ(m->fire_method, 0);
    // The count is a global that depends on the model handled last: 12 here, 13 for the next
    // model. Code that reads it must do so after the check of its own model.
    EXPECT_EQ(DIAMETER_CHOICE_COUNT, 12);
    EXPECT_EQ(DIAMETER_FREE_ENTRY, -1);

    // The tension branch of the service laws takes f_ctm whatever the depth
    // (EN 1992-1-1, 7.1 (2): the value of the minimum reinforcement; not the
    // flexural strength (1.6 - 0.3) 2.9 = 3.77 N/mm2 of 3.1.8 for h = 30 cm);
    // 0 with the switch off.
    Model_Set_Defaults(m.get());
    m->concrete_tension = 1;
    m->f_ctm = 2.9;
    m->h = 30.0;
    Model_Check_Data(m.get(), nullptr, 0);
    EXPECT_DOUBLE_EQ(m->f_ct_service, 2.9);
    EXPECT_EQ(DIAMETER_CHOICE_COUNT, 13);
    // A deeper section must give the same strength, which shows that no factor for the depth
    // enters.
    m->h = 80.0;
    Model_Check_Data(m.get(), nullptr, 0);
    EXPECT_DOUBLE_EQ(m->f_ct_service, 2.9);
    // f_ctm is still 2.9 here; the switch alone brings the service strength to 0.
    m->concrete_tension = 0;
    Model_Check_Data(m.get(), nullptr, 0);
    EXPECT_EQ(m->f_ct_service, 0.0);
}

// A stored service law 3 keeps its alpha_E per steel while they can hold
// (1 to 100); a missing or impossible one makes it law 2 with
// alpha_E = E_s / E_cm, and the data check says so even without its message
// switch. Hand value: the default position's B500A and C25/30,
// 200000 / 31000 = 6.45 (EN 1992-1-1, Table 3.1: E_cm = 31 GPa).
TEST_F(DataCheck, ServiceLaw3KeptWithItsModularRatios)
{
    // Comparisons with NaN are false, so a test for "below 1 or above 100" would let it pass as
    // valid. The last case asks for a range test that refuses it.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char *what;
        double alpha_0, alpha_1;
        int uniaxial;
        int law;
    } cases[] = {
        {"both given", 12.5, 11.0, 1, 3},
        {"limits", 1.0, 100.0, 1, 3},
        {"first missing", 0.0, 11.0, 1, 2},
        {"second missing", 12.5, 0.0, 1, 2},
        {"second missing, biaxial: a copy of the first", 12.5, 0.0, 0, 3},
        {"below 1", 0.5, 11.0, 1, 2},
        {"above 100", 12.5, 150.0, 1, 2},
        {"not a number", nan, 11.0, 1, 2},
    };
    for (const Case &c : cases) {
        Model_Set_Defaults(m.get());
        Platform_Log_Clear();
        // In the biaxial case the second ratio is taken from the first, so a missing second one
        // does not cost law 3; in the uniaxial case it does.
        m->uniaxial = c.uniaxial;
        m->sls_law = 3;
        m->alpha_e[0] = c.alpha_0;
        m->alpha_e[1] = c.alpha_1;
        // Called without stream and with messages off, yet the change of law has to appear in the
        // log, because it alters the results the user asked for.
        Model_Check_Data(m.get(), nullptr, 0);
        EXPECT_EQ(m->sls_law, c.law) << c.what;
        bool said = false;
        for (const std::string &line : Platform_Log_Lines())
            said = said || line.find("Spannungsdehnungslinie des Betons im GZG") != std::string::npos;
        // Works both ways: the notice must appear when law 3 is given up and must be absent when
        // it is kept.
        EXPECT_EQ(said, c.law == 2) << c.what;
        if (c.law == 3) {
            EXPECT_EQ(m->alpha_e[0], c.alpha_0) << c.what;
        } else {
            // One impossible ratio replaces both: with 12.5 and 150 the valid 12.5 is lost too.
            // 200000 / 31000 = 6.4516 lies within the tolerance of 0.005 around 6.45.
            EXPECT_NEAR(m->alpha_e[0], 6.45, 0.005) << c.what;
            EXPECT_NEAR(m->alpha_e[1], 6.45, 0.005) << c.what;
        }
    }
}

TEST_F(DataCheck, EnumeratedFieldsFromAFileAreBroughtIntoRange)
{
    // The values below lie outside their ranges on purpose, some above and some negative. They
    // serve as indices, choices and counts, so they must be corrected before tables or loops use
    // them.
    m->cement_class = 9;
    m->exposure_corrosion[1] = 12;
    m->exposure_attack[0] = -1;
    m->concrete_class = 34;
    m->steel_index[0] = -1;
    m->steel_index[1] = 40;
    m->bar_diameter[0][3] = 13;
    m->crack_diameter[1] = 13;
    m->arrangement = 7;
    m->mesh_type[0] = 11;
    m->fire_class = 6;
    m->shear_steel = -2;
    m->choice_rows[2] = 200;
    m->group_count = 65;
    m->bar_group_count = -4;
    m->outline.count = 300;
    Model_Check_Data(m.get(), nullptr, 0);
    // A choice out of range is not simply moved to the nearest end: cement class 9 becomes 1 and
    // shear steel -2 becomes 11.
    EXPECT_EQ(m->cement_class, 1);
    EXPECT_EQ(m->exposure_corrosion[1], 0);
    EXPECT_EQ(m->exposure_attack[0], 0);
    // Above the tables: the free concrete and the free steel, as the class
    // mappings read them; below: the default choice.
    EXPECT_EQ(m->concrete_class, FREE_CONCRETE_CLASS);
    EXPECT_EQ(m->steel_index[0], 3);
    EXPECT_EQ(m->steel_index[1], FREE_STEEL_INDEX);
    // A diameter index beyond the list becomes the first diameter, 6 mm, as
    // the derived values normalise it.
    EXPECT_EQ(m->bar_diameter[0][3], 0);
    EXPECT_EQ(m->arrangement, 1);
    EXPECT_EQ(m->mesh_type[0], 3);
    EXPECT_EQ(m->fire_class, 2);
    EXPECT_EQ(m->shear_steel, 11);
    EXPECT_EQ(m->choice_rows[2], BAR_LAYERS);
    // Counts, in contrast, go to the nearest bound, 65 to 64 and -4 to 0, so that loops over the
    // lists stay inside the arrays.
    EXPECT_EQ(m->group_count, 64);
    EXPECT_EQ(m->bar_group_count, 0);
    EXPECT_EQ(m->outline.count, POINT_LIST_CAPACITY);
    // The crack diameter is tested only after this call, which turns index 13 into 0 and sets the
    // matching diameter of 6 mm.
    Model_Derive_Values(m.get());
    EXPECT_EQ(m->crack_diameter[1], 0);
    EXPECT_EQ(m->crack_free_diameter[1], 6.0);
}

} // namespace

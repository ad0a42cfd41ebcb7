// The run messages of the bending and shear design: each message from its
// bit of the engine's flag words, for both engines, and the groups that
// replace the list (failed design, limits, failed shear checks).
#include <gtest/gtest.h>

#include <string>

#include "beton_ec2/querschnitt/calc_125_run_messages.h"
#include "tests/report/report_fixture.h"
#include "tests/support/global_state.h"

namespace {
const std::string ERROR_MARK = RED_ON + "╬H!!" + COLOUR_OFF;
const std::string NOTE_MARK = PURPLE_ON + "╬H!!" + COLOUR_OFF;
const std::string HEADER = " ╬_Meldungen zum Rechenlauf\n";

// The message lines (without the paragraph format of the tab stop at 14 cm);
// "" when nothing was written.
std::string Messages(uint32_t f, uint32_t g, int engine, int part, Run_Torsion_Rule torsion = RUN_TORSION_EC2)
{
    std::string text = Text_Of([&](FILE *s) { Vev_Run_Messages(f, g, engine, s, part, torsion); });
    const std::string open = "\n#SHOWPARA\n0x40\n4\n0x0 1\n2 14\n-1\n";
    if (text.rfind(open, 0) == 0)
        text = text.substr(open.size(), text.find("#END_OF_TEXT\n") - open.size());
    return text;
}

class RunMessages : public Report_Test {};

struct Case {
    int engine, part;
    uint32_t f, g;
    std::string lines; // after the header
};
} // namespace

TEST_F(RunMessages, EachBitItsText)
{
    const int GEN = RUN_ENGINE_GENERAL, STD = RUN_ENGINE_STANDARD;
    const Case cases[] = {
        // Bending, general-section engine.
        {GEN, 0, 0x2, 0, " Biegebemessung: ╬tmax. Bewehrungsgrad überschritten\n"},
        {GEN, 0, 0x4, 0, " Biegebemessung n. DIN 1045 (7'88): Sicherheitsbeiwert └╬\\Last╬r vorgegeben\n"},
        {GEN, 0, 0x20, 0, " Biegebemessung: ╬tklaffende Fuge\n"},
        {GEN, 0, 0x8000, 0, " Biegebemessung: ╬tSpannungsdehnungslinie für überwiegend gedrückte Querschnitte\n"},
        {GEN, 0, 0x10000, 0, " Biegebemessung: ╬tMindestbewehrung für Stützen\n"},
        {GEN, 0, 0x40000, 0, " Biegebemessung: ╬tüberwiegend gedrückter Querschnitt\n"},
        {GEN, 0, 0x200000, 0, " Biegebemessung: ╬tDruck-Querschnitt: symmetrische Bewehrung\n"},
        {GEN, 0, 0x400000, 0, " Biegebemessung: ╬tüberwiegend gezogener Querschnitt\n"},
        {GEN, 0, 0x800000, 0,
         " Biegebemessung: ╬tüberdrückter Querschnitt (Zustand I)\n ╬_Hinweise\n"
         " Annahme bei überdrücktem Querschnitt (Zustand I): Innerer Hebelarm z = I/S (S statisches "
         "Moment um die Schwerachse)\n"},
        {GEN, 0, 0x1000000, 0, " Biegebemessung: ╬tZug-Querschnitt: symmetrische Bewehrung\n"},
        {GEN, 0, 0, 0x4, " Biegebemessung: ╬tMindestausmitte angesetzt\n"},
        {GEN, 0, 0, 0x2,
         " Biegebemessung: ╬tstabförmiges Druckglied\n ╬_Hinweise\n"
         " Die Längsbewehrung stabförmiger Druckglieder ist nach EC 2, 9.5.3(6) durch Querbewehrung "
         "zu umschließen " + NOTE_MARK + "\n"},
        {GEN, 0, 0x100000, 0, " Biegebemessung: ╬teinachsige Bemessung unwirtschaftlich oder nicht möglich\n"},
        {GEN, 1, 0x8, 0, " Biegebemessung: ╬tmax. Anzahl an Iterationsschritten überschritten\n"},
        {GEN, 1, 0x80, 0, " Biegebemessung: ╬tTraglast erreicht\n"},
        {GEN, 1, 0x40, 0, " Biegebemessung: ╬tmax. Bewehrung einer Gruppe des letzten Rangs erreicht\n"},
        {GEN, 0, 0, 0x8, " Schubbemessung: ╬twurde nicht durchgeführt\n"},
        // Bending, standard-section engine.
        {STD, 0, 0x8, 0, " Biegebemessung: ╬tmax. Bewehrungsgrad überschritten\n"},
        {STD, 0, 0x10, 0, " Biegebemessung n. DIN 1045 (7'88): Sicherheitsbeiwert └╬\\Last╬r vorgegeben\n"},
        {STD, 0, 0x80, 0, " Biegebemessung: ╬tklaffende Fuge\n"},
        {STD, 0, 0x100000, 0, " Biegebemessung: ╬tSpannungsdehnungslinie für überwiegend gedrückte Querschnitte\n"},
        {STD, 0, 0x200000, 0, " Biegebemessung: ╬tMindestbewehrung für Stützen\n"},
        {STD, 0, 0x4000000, 0, " Biegebemessung: ╬tüberwiegend gedrückter Querschnitt\n"},
        {STD, 0, 0x2, 0, " Biegebemessung: ╬tDruck-Querschnitt: symmetrische Bewehrung\n"},
        {STD, 0, 0x20000000, 0, " Biegebemessung: ╬tüberwiegend gezogener Querschnitt\n"},
        {STD, 0, 0x400000, 0, " Biegebemessung: ╬tMindestwert des inneren Hebelarms\n"},
        {STD, 0, 0x40000, 0, " Biegebemessung: ╬tZug-Querschnitt: symmetrische Bewehrung\n"},
        {STD, 0, 0, 0x1, " Brandbemessung: ╬tLängsbewehrung erhöht\n"},
        {STD, 0, 0, 0x2000, " Biegebemessung: ╬tMindestausmitte angesetzt\n"},
        {STD, 0, 0x1, 0, " Biegebemessung: ╬tDruckbewehrung erforderlich\n"},
        {STD, 0, 0x20, 0, " Biegebemessung: ╬tDruckbewehrung überprüfen\n"},
        {STD, 0, 0x100, 0, " Biegebemessung: ╬tDehnungszustand nicht ermittelbar\n"},
        {STD, 0, 0x400, 0, " Biegebemessung: ╬tZugbewehrung wird beidseitig angeordnet\n"},
        {STD, 0, 0x80000, 0, " Biegebemessung: ╬tA╬\\s0╬r statisch nicht berücksichtigt\n"},
        {STD, 0, 0x40000000, 0, " Biegebemessung: ╬tkeine Druckzone: ╬tBreite in Höhe der res. Stahlzugkraft\n"},
        {STD, 0, 0, 0x400, " Biegebemessung: ╬tkeine Druckzone: Ð = I/(S╬/.╬rd)\n"},
        {STD, 1, 0x800, 0, " Biegebemessung: ╬tmax. Anzahl an Iterationsschritten überschritten\n"},
        {STD, 1, 0x200, 0, " Biegebemessung: ╬tTraglast erreicht\n"},
        {STD, 0, 0x2000000, 0, " Schubbemessung: ╬twurde nicht durchgeführt\n"},
        // Shear, general-section engine.
        {GEN, 3, 0x200, 0, " Schubbemessung: ╬tFehler beim Nachweis für Querkraft, Grenzspannungen überschritten " + ERROR_MARK + "\n"},
        {GEN, 3, 0x400, 0, " Schubbemessung: ╬tFehler beim Nachweis für Torsion, Grenzspannungen überschritten " + ERROR_MARK + "\n"},
        {GEN, 3, 0x4000, 0, " Schubbemessung: ╬tFehler beim Nachweis für Querkraft mit Torsion " + ERROR_MARK + "\n"},
        {GEN, 3, 0x800, 0, " Schubbemessung: ╬tMindestbewehrung (s. EC 2, 9.2.2)\n"},
        {GEN, 3, 0x1000, 0, " Schubbemessung: ╬tQuerschnitt überzogen\n"},
        {GEN, 3, 0x20000, 0, " Schubbemessung: ╬tPlatte, keine Mindestbewehrung erforderlich\n"},
        {GEN, 3, 0x80000, 0, " Schubbemessung: ╬tLängsbewehrung berücksichtigt (s. Biegebemessung)\n"},
        {GEN, 3, 0x8000000, 0, " Schubbemessung: ╬tunbewehrt (reduzierte Querkraft)\n"},
        {GEN, 3, 0x10000000, 0, " Schubbemessung: ╬tunbewehrt (mit Torsion)\n"},
        {GEN, 3, 0x20000000, 0, " Schubbemessung: ╬tunbewehrt (ungerissen)\n"},
        {GEN, 3, 0x40000000, 0, " Schubbemessung: ╬tmin V╬\\Rd,c╬r maßgebend\n"},
        {GEN, 3, 0x80000000, 0, " Schubbemessung: ╬tDruckstrebenwinkel ░ angepasst, damit V╬\\Ed╬r ¾ V╬\\Rd,max╬r\n"},
        {GEN, 3, 0, 0x1, " Schubbemessung: ╬tV╬\\Rd,max╬r erhöht\n"},
        {GEN, 3, 0x2000000, 0, " Brandbemessung: ╬tLängsbewehrung erhöht\n"},
        {GEN, 3, 0x4000000, 0, " Schubbemessung n. Kelbrin (nicht richtungsbezogen)\n"},
        // Shear, standard-section engine.
        {STD, 3, 0x1000, 0, " Schubbemessung: ╬tFehler beim Nachweis für Querkraft, Grenzspannungen überschritten " + ERROR_MARK + "\n"},
        {STD, 3, 0x2000, 0, " Schubbemessung: ╬tFehler beim Nachweis für Torsion, Grenzspannungen überschritten " + ERROR_MARK + "\n"},
        {STD, 3, 0x20000, 0, " Schubbemessung: ╬tFehler beim Nachweis für Querkraft mit Torsion " + ERROR_MARK + "\n"},
        {STD, 3, 0x4000, 0, " Schubbemessung: ╬tMindestbewehrung maßgebend\n"},
        {STD, 3, 0x8000, 0, " Schubbemessung: ╬tQuerschnitt überzogen\n"},
        {STD, 3, 0x1000000, 0, " Schubbemessung: ╬tMindestbewehrung für Platten\n"},
        {STD, 3, 0x8000000, 0, " Schubbemessung: ╬tLängsbewehrung berücksichtigt (s. Biegebemessung)\n"},
        {STD, 3, 0, 0x10, " Schubbemessung: ╬tunbewehrter Querschnitt mit Torsion\n"},
        {STD, 3, 0, 0x40, " Schubbemessung: ╬tmin V╬\\Rd,c╬r maßgebend\n"},
        {STD, 3, 0, 0x80, " Schubbemessung: ╬tDruckstrebenwinkel ░ angepasst\n"},
        {STD, 3, 0, 0x100, " Schubbemessung: ╬tV╬\\Rd,max╬r erhöht\n"},
        {STD, 3, 0, 0x800, " Schubbemessung: ╬tüberwiegend gedrückter Querschnitt\n"},
        {STD, 3, 0, 0x8, " Schubbemessung: ╬tunbewehrter Querschnitt reduziert\n"},
        {STD, 3, 0, 0x20, " Schubbemessung: ╬tunbewehrter Querschnitt ungerissen\n"},
        {STD, 3, 0x10000000, 0, " Schubbemessung: ╬tLängsbewehrung erhöht\n"},
        {STD, 3, 0x80000000, 0, " Schubbemessung: ╬tVerbundfuge: keine Querkraftbewehrung\n"},
        {STD, 3, 0, 0x4, " Schubbemessung: ╬tVerbundfuge: Fehler n. NABau-Auslegungen\n"},
        {STD, 3, 0, 0x200, " Schubbemessung: ╬tVerbundfuge: v╬\\Rdmax,j╬r s. NABau-Auslegungen\n"},
        {STD, 3, 0, 0x1000, " Schubbemessung: ╬tVerbundfuge: Bei Zugfugen ist die Aufhängebewehrung separat zu ermitteln\n"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Messages(c.f, c.g, c.engine, c.part), HEADER + c.lines)
            << "engine " << c.engine << " part " << c.part << std::hex << " F 0x" << c.f << " G 0x" << c.g;
}

// Torsion that needs no torsion reinforcement names the comparison of the
// rule that decided it: under the recommended values of EN 1992-1-1,
// 6.3.2 (5) with (6.31) the sum of the two utilisations, under a national
// annex (DIN EN 1992-1-1/NA, 6.3.2 (5)) the torsion and the torsion shear
// force each against its limit, and only the old DIN 1045 (7.88) the
// torsion stress against tau_02. The same for both engines' bits.
TEST_F(RunMessages, TorsionWithoutReinforcementNamesTheRuleOfTheCode)
{
    const std::string ec2 = " Schubbemessung: ╬tT╬\\Ed╬r/T╬\\Rd,c╬r+V╬\\Ed╬r/V╬\\Rd,c╬r ¾ 1: nur "
                            "Mindestbewehrung erforderlich (s. EC 2, 6.3.2(5))\n";
    const std::string national = " Schubbemessung: ╬tT╬\\Ed╬r ¾ T╬\\Rd,c╬r  und  V╬\\Ed,T╬r ¾ V╬\\Rd,c╬r: nur "
                                 "Mindestbewehrung erforderlich (s. EC 2, 6.3.2(5))\n";
    const std::string din = " Schubbemessung n. DIN 1045 (7'88): Í╬\\t╬r < Í╬\\02╬r\n";
    const struct {
        Run_Torsion_Rule rule;
        const std::string &line;
    } rules[] = {
        {Run_Torsion_Rule_Of_Annex(0), ec2},
        {Run_Torsion_Rule_Of_Annex(1), national},
        {RUN_TORSION_DIN_1045, din},
    };
    const struct {
        int engine;
        uint32_t bit;
    } engines[] = {{RUN_ENGINE_GENERAL, 0x2000}, {RUN_ENGINE_STANDARD, 0x10000}};
    for (const auto &r : rules) {
        for (const auto &e : engines) {
            EXPECT_EQ(Messages(e.bit, 0, e.engine, 3, r.rule), HEADER + r.line)
                << "rule " << r.rule << " engine " << e.engine;
        }
    }
    // The note keeps its place among the others.
    EXPECT_EQ(Messages(0x4000 | 0x10000 | 0x1000000, 0, RUN_ENGINE_STANDARD, 3, RUN_TORSION_EC2),
              HEADER + " Schubbemessung: ╬tMindestbewehrung maßgebend\n" + ec2 +
                  " Schubbemessung: ╬tMindestbewehrung für Platten\n");
}

// A failed bending design replaces the list: the red line, the iteration
// limit, "Lösung nicht ermittelbar" and the load limit, whatever the list
// bits; the shear design not carried out closes the messages.
TEST_F(RunMessages, FailedBendingDesign)
{
    const std::string failed = " Biegebemessung: ╬t" + RED_ON + "Bewehrung nicht ermittelbar" + COLOUR_OFF +
                               " " + ERROR_MARK + "\n";
    EXPECT_EQ(Messages(0x10 | 0x8 | 0x2 | 0x20, 0x4, RUN_ENGINE_GENERAL, 0),
              HEADER + failed +
                  " Biegebemessung: ╬tmax. Anzahl an Iterationsschritten überschritten\n"
                  " Biegebemessung: ╬tLösung nicht ermittelbar\n");
    // The standard-section engine names the missing solution before the
    // limits.
    EXPECT_EQ(Messages(0x40 | 0x800 | 0x200 | 0x2000000 | 0x1, 0, RUN_ENGINE_STANDARD, 1),
              HEADER + failed +
                  " Biegebemessung: ╬tLösung nicht ermittelbar\n"
                  " Biegebemessung: ╬tmax. Anzahl an Iterationsschritten überschritten\n"
                  " Biegebemessung: ╬tTraglast erreicht\n"
                  " Schubbemessung: ╬twurde nicht durchgeführt\n");
    // The limits alone also replace the list.
    EXPECT_EQ(Messages(0x800 | 0x1, 0, RUN_ENGINE_STANDARD, 0),
              HEADER + " Biegebemessung: ╬tmax. Anzahl an Iterationsschritten überschritten\n");
}

// A failed shear check replaces the notes; only the bits of the engine
// count.
TEST_F(RunMessages, FailedShearCheck)
{
    EXPECT_EQ(Messages(0x20000 | 0x4000, 0x40, RUN_ENGINE_STANDARD, 3),
              HEADER + " Schubbemessung: ╬tFehler beim Nachweis für Querkraft mit Torsion " + ERROR_MARK + "\n");
    // 0x20000 of the general engine is a note, not an error.
    EXPECT_EQ(Messages(0x20000, 0, RUN_ENGINE_GENERAL, 3),
              HEADER + " Schubbemessung: ╬tPlatte, keine Mindestbewehrung erforderlich\n");
}

// The failures whose messages are their reason, written at every detail
// level: by engine, the failed bending design, its limits and the largest
// ratio, and a failed shear, torsion or interaction check; no design state
// or note.
TEST_F(RunMessages, FailuresTheMessagesName)
{
    const int GEN = RUN_ENGINE_GENERAL, STD = RUN_ENGINE_STANDARD;
    const struct {
        int engine, part;
        uint32_t f, g;
        bool failure;
    } cases[] = {
        {GEN, 0, 0x10, 0, true},    {GEN, 0, 0x2, 0, true},     {GEN, 0, 0x8, 0, true},
        {GEN, 0, 0x80, 0, true},    {GEN, 0, 0x40, 0, true},    {GEN, 1, 0x10, 0, true},
        {GEN, 0, 0x20, 0x4, false}, {GEN, 0, 0x800000, 0, false},
        {STD, 0, 0x40, 0, true},    {STD, 0, 0x8, 0, true},     {STD, 0, 0x800, 0, true},
        {STD, 0, 0x200, 0, true},   {STD, 0, 0x1 | 0x400, 0x2000, false},
        {GEN, 3, 0x200, 0, true},   {GEN, 3, 0x400, 0, true},   {GEN, 3, 0x4000, 0, true},
        {GEN, 3, 0x800 | 0x20000, 0x1, false},
        {STD, 3, 0x1000, 0, true},  {STD, 3, 0x2000, 0, true},  {STD, 3, 0x20000, 0, true},
        {STD, 3, 0x4000 | 0x200, 0x80, false}, // 0x200 is no shear failure of this engine
        {STD, 2, 0x40 | 0x1000, 0, false},     // no part of the messages
    };
    for (const auto &c : cases)
        EXPECT_EQ(Run_Messages_Name_Failure(c.f, c.g, c.engine, c.part), c.failure)
            << c.engine << " " << c.part << " " << std::hex << c.f << " " << c.g;
}

// Nothing for parts 2 and 4, without flags, without a stream, or when no bit
// of the part and engine is set.
TEST_F(RunMessages, NothingToReport)
{
    for (int part : {2, 4})
        EXPECT_EQ(Messages(0xFFFFFFFFu, 0xFFFFFFFFu, RUN_ENGINE_STANDARD, part), "") << part;
    EXPECT_EQ(Messages(0, 0, RUN_ENGINE_STANDARD, 0), "");
    EXPECT_EQ(Messages(0x4, 0, RUN_ENGINE_STANDARD, 0), "");  // 0x4 is no bending message
    EXPECT_EQ(Messages(0x40, 0, RUN_ENGINE_STANDARD, 3), ""); // a bending bit in the shear part
    EXPECT_EQ(Vev_Run_Messages(0x8, 0, RUN_ENGINE_STANDARD, nullptr, 0, RUN_TORSION_EC2), 0);
}

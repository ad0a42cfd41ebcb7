// fire_page_values_test.cpp - the example "rechteck_brand" (30 x 60 cm,
// C30/37, B500B, R 90 below and on both sides, the fire combination M = 140
// kNm, largest ratio 8 %) designed at the ends of the fire page's ranges of
// zones and duration and where its design used to fail: every value the
// page takes gives a temperature profile and a fire chapter, which either
// designs the combination or fails it for its engineering reason in its
// place, never with a failure of the material values.
#include <gtest/gtest.h>

#include <string>

#include "calc_run_fixture.h"
#include "nad/nad_input_block.h"
#include "pages/page_field_ranges.h"
#include "report/vev_input_log_fire.h"
#include "stbem/dru_brand_store.h"
#include "stbnch/heat_model.h"
#include "tests/support/stream_text.h"

namespace {

const std::string EXAMPLE = K7_TEST_SOURCE_DIR "/../../examples/rechteck_brand/R001_01.INP";

class Fire_Page_Values : public Calc_Run {
  protected:
    void SetUp() override
    {
        Calc_Run::SetUp();
        Dru_Brand_Clear_Profile_Store();
        FILE *f = std::fopen(EXAMPLE.c_str(), "r");
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(Model_Read(f, m.get()), 0);
        Nad_Read_Embedded_Keyword(f);
        Nad_Read_Input_Keyword(f);
        std::fclose(f);
        ASSERT_EQ(m->check_fire, 1);
        ASSERT_EQ(m->fire_zones, 10);
        ASSERT_EQ(m->fire_duration, 90);
    }
    void TearDown() override
    {
        Dru_Brand_Clear_Profile_Store();
        Calc_Run::TearDown();
    }

    // The fire chapter of the report: from the hot design's material values
    // to the final chapter.
    std::string Fire_Chapter()
    {
        const std::string text = Report();
        const size_t from = text.find("Brandbemessung");
        const size_t end = text.find("Endergebnis");
        EXPECT_NE(from, std::string::npos);
        return from < end && end != std::string::npos ? text.substr(from, end - from) : text;
    }
};

// What no value of the page may lead to: a failure of the data, of the
// material values or of the temperature profile.
const char *const STAGE_FAILURES[] = {"Fehler bei den Nachweisparametern",
                                      "Fehler bei der Ermittlung der Materialfestigkeiten",
                                      "Temperaturprofil kann nicht ermittelt werden", "Fehler bei den Materialdaten"};

void Expect_No_Stage_Failure(const std::string &chapter)
{
    for (const char *failure : STAGE_FAILURES)
        EXPECT_EQ(chapter.find(failure), std::string::npos) << failure << "\n" << chapter;
}

bool Stage_Failed(const std::string &text)
{
    for (const char *failure : STAGE_FAILURES)
        if (text.find(failure) != std::string::npos)
            return true;
    return false;
}

} // namespace

// The zone counts at the page's ends and beyond the grid the solver runs
// for the zone count itself (32 and more at accuracy 1 under the budget of
// 2e9 node updates, lowered here to 1e8 so that the coarser grid is taken
// at once and the runs stay short): every zone has its temperature in the
// chapter and the combination is designed.
TEST_F(Fire_Page_Values, EveryZoneCountOfThePageDesigns)
{
    const Input_Range zones = Page_Field_Range("fire_zones");
    const Heat_Update_Budget_Scope budget(1.0e8);
    for (int n : {int(zones.min), 32, int(zones.max)}) {
        SCOPED_TRACE(std::to_string(n) + " zones");
        m->fire_zones = n;
        const std::string chapter = Fire_Chapter();
        Expect_No_Stage_Failure(chapter);
        EXPECT_NE(chapter.find("Temperaturen für " + std::to_string(n) + " Zonen"), std::string::npos) << chapter;
        EXPECT_NE(chapter.find("Heißbemessung:"), std::string::npos);
        EXPECT_EQ(chapter.find("Ergebnis nicht ermittelbar"), std::string::npos) << chapter;
    }
}

// The durations at the page's ends and where the design used to fail. The
// standard fire reaches 20 + 345 log10(8 t + 1) = 1213.5 degrees C at 360
// min (ISO 834: 1214), beyond the 1200 degrees C of EN 1992-1-2's tables,
// which keep their last values above it; the bottom bars reach some
// 1000 degrees C after 300 min, where k_s = 0.04 (EN 1992-1-2, Table 3.2a)
// leaves f_sy = 20 N/mm2: 140 kNm need some 140e6 / (20 x 500) = 14000 mm2
// = 7.8 % of the 1800 cm2 at a lever arm of 50 cm, and more as the fire
// goes on. From 320 min on the hot design needs more than the largest
// ratio of 8 %: the combination fails with that reason in its place, after
// the profile and the hot values.
TEST_F(Fire_Page_Values, EveryDurationOfThePageDesignsOrFailsForItsReason)
{
    const Input_Range duration = Page_Field_Range("fire_duration");
    const std::string excess = "max. Bewehrungsgrad überschritten: ╦╬\\s╬r = ";
    for (int minutes : {int(duration.min), 90, 320, int(duration.max)}) {
        SCOPED_TRACE(std::to_string(minutes) + " min");
        m->fire_duration = minutes;
        const std::string chapter = Fire_Chapter();
        Expect_No_Stage_Failure(chapter);
        const size_t hot = chapter.find("Heißbemessung:");
        ASSERT_NE(hot, std::string::npos) << chapter;
        const size_t failed = chapter.find(excess);
        if (minutes < 320) {
            EXPECT_EQ(failed, std::string::npos) << chapter;
            continue;
        }
        ASSERT_NE(failed, std::string::npos) << chapter;
        EXPECT_GT(failed, hot);
        const std::string line = chapter.substr(failed, chapter.find('\n', failed) - failed);
        EXPECT_GT(std::stod(line.substr(excess.size())), 8.0) << line;
        EXPECT_NE(line.find("> 8.00%"), std::string::npos) << line;
        EXPECT_NE(chapter.find("Ergebnis nicht ermittelbar", failed), std::string::npos);
    }
}

namespace {

// The temperature of a layer in the chapter's hot design: "θ_so = 421.8°C"
// of the top layer ("o"), of the bottom one ("u").
double Layer_Temperature(const std::string &chapter, const char *layer)
{
    const std::string key = std::string("░╬\\s") + layer + "╬r = ";
    const size_t at = chapter.find(key, chapter.find("Temperaturen in der Bewehrung"));
    EXPECT_NE(at, std::string::npos) << layer;
    return at == std::string::npos ? -1.0 : std::stod(chapter.substr(at + key.size()));
}

std::string Input_Log_Fire(const Section_Model *m)
{
    FILE *f = std::tmpfile();
    Vev_Input_Log_Fire(m, f);
    const std::string text = Stream_Text(f);
    std::fclose(f);
    return text;
}

} // namespace

// The bars over which the steel temperature is averaged, per face (the
// model's first count the bottom face's, as the calculation and the list
// take it): a face with a count takes the mean of that many bars spread
// over its width, a face without one (0) its corner bar, as both faces do
// without counts; the count of one face does not change the other's
// temperature, and the input log says what each face takes.
TEST_F(Fire_Page_Values, EachFaceAveragesItsOwnCountOfBars)
{
    struct Run {
        int bottom, top;
        double theta_u, theta_o;
    } runs[] = {{0, 0, 0, 0}, {5, 0, 0, 0}, {0, 5, 0, 0}, {5, 5, 0, 0}};
    for (Run &r : runs) {
        m->fire_average[0] = r.bottom;
        m->fire_average[1] = r.top;
        const std::string chapter = Fire_Chapter();
        Expect_No_Stage_Failure(chapter);
        r.theta_u = Layer_Temperature(chapter, "u");
        r.theta_o = Layer_Temperature(chapter, "o");
        EXPECT_EQ(m->fire_average[0], r.bottom); // the run keeps the counts
        EXPECT_EQ(m->fire_average[1], r.top);
    }
    const Run &corner = runs[0], &bottom = runs[1], &top = runs[2], &both = runs[3];
    // Five bars spread over the width are on average cooler than the
    // corner bar, which the fire reaches from two faces.
    EXPECT_LT(both.theta_u, corner.theta_u);
    EXPECT_LT(both.theta_o, corner.theta_o);
    EXPECT_DOUBLE_EQ(bottom.theta_u, both.theta_u);
    EXPECT_DOUBLE_EQ(bottom.theta_o, corner.theta_o);
    EXPECT_DOUBLE_EQ(top.theta_o, both.theta_o);
    EXPECT_DOUBLE_EQ(top.theta_u, corner.theta_u);

    m->fire_average[0] = 5, m->fire_average[1] = 0;
    EXPECT_NE(Input_Log_Fire(m.get()).find("die Temperatur in der Bewehrung wird unten aus 5 Stäben gemittelt, oben "
                                           "wird die (höchste) Temperatur der Eckbewehrung verwendet."),
              std::string::npos)
        << Input_Log_Fire(m.get());
    m->fire_average[0] = 0, m->fire_average[1] = 4;
    EXPECT_NE(Input_Log_Fire(m.get()).find("die Temperatur in der Bewehrung wird oben aus 4 Stäben gemittelt, unten "
                                           "wird die (höchste) Temperatur der Eckbewehrung verwendet."),
              std::string::npos)
        << Input_Log_Fire(m.get());
}

// A free steel ("Betonstahl (zugfestes Material)") of the example, f_yk =
// 500 N/mm2: its design law ends at eps_uk, which the limit strain of the
// design must not pass (Stbmat_Design_Laws), here the yield strain f_yd /
// E_s, largest in the fire design (gamma_M,fi = 1.0): 1000 x 500 / E_s per
// mille. The fire page takes E_s from 1000 x 500 / eps_uk = 10000 N/mm2
// with eps_uk = 50 per mille, and eps_uk from 1000 x 500 / 200000 = 2.5 per
// mille with E_s = 200000 N/mm2 (tests/pages/page_field_ranges_test.cpp):
// the position designs at those ends and at the rows' other ends, and just
// beyond them the material values are refused.
TEST_F(Fire_Page_Values, AFreeSteelDesignsAtTheEndsThePageTakes)
{
    struct Case {
        double eps_uk, E_s; // per mille, N/mm2
        bool designs;
    } cases[] = {{50.0, 10000.0, true},  {50.0, 1.0e7, true}, {2.5, 200000.0, true},
                 {1000.0, 200000.0, true}, {50.0, 9990.0, false}, {2.4, 200000.0, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE("eps_uk " + std::to_string(c.eps_uk) + ", E_s " + std::to_string(c.E_s));
        for (int k = 0; k < 2; ++k) {
            m->steel_index[k] = FREE_STEEL_INDEX;
            m->f_yk[k] = 500.0;
            m->f_tk[k] = 540.0;
            m->eps_uk[k] = c.eps_uk;
            m->E_s[k] = c.E_s;
        }
        const std::string text = Report();
        EXPECT_EQ(Stage_Failed(text), !c.designs);
    }
}

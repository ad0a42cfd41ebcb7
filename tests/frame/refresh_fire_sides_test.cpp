// The exposed sides of a uniaxially designed rectangle as the read of an
// input file takes them, in refresh mode on a copy of "rechteck_brand"
// (30/60, C30/37, B500B, R 90 under the standard fire, the zone method,
// corner bars 4 cm from the sides, 5 cm from the bottom and 4 cm from the
// top face): the page has one box for both sides, so a file's left or right
// side alone heats the pair, and the list names the file's value and the
// value designed; a hot design whose section takes no exposed side is
// refused by the data check with its reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "stbem/dru_brand_store.h"
#include "stbnch/brand_points.h"
#include "tests/frame/refresh_ratio_fixture.h"

namespace {

class Fire_Sides : public Ratio_Position {
  protected:
    void TearDown() override { Dru_Brand_Clear_Profile_Store(); }

    // The copy with the sides `sides` and the counts of bars averaged at the
    // bottom and the top.
    void Sides(int sides, int bottom, int top)
    {
        Position("rechteck_brand", [&](Section_Model *m) {
            m->fire_sides = sides;
            m->fire_average[0] = bottom;
            m->fire_average[1] = top;
        });
    }
    // The temperature of the layer "u" or "o" in the fire chapter.
    double Layer(const char *layer) const
    {
        return Number_After(list, std::string("░╬\\s") + layer + "╬r = ", list.find("Temperaturen in der Bewehrung"));
    }
    // The profile of the exposure `faces` the run stored in the position's
    // file at the corner bars: bottom (y -11, +11), top (y -11, +11), the
    // section frame's origin at the centre, z downward (cm).
    bool Corners(int faces, double corner[2][2])
    {
        Dru_Brand_Clear_Profile_Store();
        FILE *f = std::fopen((pos + "/R001_01.HOT").c_str(), "r");
        if (!f)
            return false;
        Dru_Brand_Read_Profile_Store(f);
        std::fclose(f);
        for (int i = 0; i < TEMP_PROFILE_COUNT; ++i) {
            const Fire_Record &r = TEMP_PROFILE_STORE[i];
            if (r.exposed_faces != faces || r.grid.count <= 0)
                continue;
            auto at = [&](double y, double z) {
                return Brand_Section_Point_Temperature(y, z, 30.0, 60.0, r.grid.rotation, 1, r.grid.count,
                                                       r.grid.cells);
            };
            corner[0][0] = at(-11.0, 25.0), corner[0][1] = at(11.0, 25.0);
            corner[1][0] = at(-11.0, -26.0), corner[1][1] = at(11.0, -26.0);
            return true;
        }
        return false;
    }
};

} // namespace

// Fire from below and one side, or from one side alone: the read takes the
// pair of sides, names the file's value and the value designed, and the
// design equals that of the pair. A face without a count takes the hotter
// of its corner bars in the stored profile of the pair (EN 1992-1-2, 4.2.2:
// the bars' own temperatures); mirror images give the same temperatures.
TEST_F(Fire_Sides, ASideAloneHeatsThePairAndMirrorImagesDesignAlike)
{
    struct Counts {
        int bottom, top;
    };
    const Counts counts[] = {{0, 0}, {0, 5}, {5, 0}};
    struct Exposure {
        int file, designed;
        const char *log; // the input log's sides
    };
    const Exposure exposures[] = {{8, 8, "von unten, Branddauer"},
                                  {11, 11, "von unten, links, rechts, Branddauer"},
                                  {9, 11, "von unten, links, rechts, Branddauer"},
                                  {10, 11, "von unten, links, rechts, Branddauer"},
                                  {3, 3, "von links, rechts, Branddauer"},
                                  {2, 3, "von links, rechts, Branddauer"},
                                  {1, 3, "von links, rechts, Branddauer"}};
    for (const Counts &c : counts) {
        double pair[16][2] = {}; // layer temperatures by designed sides: bottom, top
        for (const Exposure &e : exposures) {
            SCOPED_TRACE(::testing::Message() << "sides " << e.file << ", counts " << c.bottom << ", " << c.top);
            Sides(e.file, c.bottom, c.top);
            if (HasFatalFailure())
                return;
            EXPECT_NE(list.find("Beflammung eines Balkens " + std::string(e.log)), std::string::npos);
            const bool corrected = e.file != e.designed;
            EXPECT_EQ(list.find("Achtung: Eingabedatei: Brandseiten, Seite 8 = " + std::to_string(e.file) +
                                ", bemessen mit " + std::to_string(e.designed) + "\n") != std::string::npos,
                      corrected);
            EXPECT_NE(final_result.find(SUCCESS), std::string::npos) << final_result;
            const double theta[2] = {Layer("u"), Layer("o")};
            if (e.file == e.designed) {
                pair[e.designed][0] = theta[0];
                pair[e.designed][1] = theta[1];
                double corner[2][2];
                ASSERT_TRUE(Corners(e.designed, corner));
                const int n[2] = {c.bottom, c.top};
                for (int l = 0; l < 2; ++l) {
                    if (n[l] == 0) {
                        EXPECT_NEAR(theta[l], std::max(corner[l][0], corner[l][1]), 0.051) << l;
                    }
                }
            } else {
                EXPECT_DOUBLE_EQ(theta[0], pair[e.designed][0]);
                EXPECT_DOUBLE_EQ(theta[1], pair[e.designed][1]);
            }
        }
    }
}

// A hot design without an exposed side, its profile computed or its
// temperatures given: the data check refuses it with its reason, the input
// log names no side as it stands, and nothing is designed hot.
TEST_F(Fire_Sides, NoExposedSideIsRefusedWithItsReason)
{
    struct Case {
        int profile_method; // -1 temperatures given
        const char *log, *reason;
    } cases[] = {
        {0, "Beflammung eines Balkens von keiner Seite, Branddauer 90 min",
         "Brandbemessung: keine Brandseite, Temperaturermittlung nicht möglich"},
        {-1, "Querschnittstemperaturen: ", "Brandbemessung: keine Brandseite, Bemessung nicht möglich"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.profile_method);
        std::filesystem::remove_all(pos);
        Copy_Example("rechteck_brand");
        Edit_Input([&](Section_Model *m) {
            m->fire_sides = 0;
            m->fire_profile_method = c.profile_method;
        });
        if (HasFatalFailure())
            return;
        EXPECT_EQ(Run().exit_code, 1);
        list = List();
        EXPECT_EQ(Missing_In_Order(list, {c.log, "Datencheck", c.reason, "Fehler in den Eingabedaten", FAILURE}), "")
            << list;
        for (const char *hot : {"Temperaturprofil:", "reduzierte", "Materialdaten:", SUCCESS.c_str()})
            EXPECT_EQ(list.find(hot), std::string::npos) << hot;
    }
}

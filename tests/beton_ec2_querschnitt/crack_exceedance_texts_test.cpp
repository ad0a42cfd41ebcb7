// crack_exceedance_texts_test.cpp - the crack check's exceedances of a bar
// diameter and of a minimum area as the final lines write them: with the
// digits that show the difference where the usual ones read equal.
#include <gtest/gtest.h>

#include <string>

#include "beton_ec2/querschnitt/calc_125_run_state.h"
#include "beton_ec2/querschnitt/check_exceedances.h"
#include "beton_ec2/querschnitt/crack_exceedance_texts.h"
#include "tests/report/report_fixture.h"

TEST(Crack_Exceedance_Texts, DigitsThatShowTheDifference)
{
    struct Case {
        bool diameter;
        const char *label;
        double value, limit; // phi and phi_r [mm], or the given area and its minimum [cm2]
        const char *text;
    } const cases[] = {
        // 8 mm against 7.975: "8 > 8.0" would read equal.
        {true, "u", 8.0, 7.975, "î╬\\u╬r = 8.00 mm > î╬\\ru╬r = 7.97 mm"},
        {true, "2", 16.0, 12.4, "î╬\\2╬r = 16 mm > î╬\\r2╬r = 12.4 mm"},
        // 3.7613 against 3.7634 cm2: "3.76 < 3.76" would read equal.
        {false, "u", 3.7613, 3.7634, "A╬\\su,0╬r = 3.761 cm² < A╬\\su,Min╬r = 3.763 cm²"},
        {false, "3", 2.50, 3.7634, "A╬\\s3,0╬r = 2.50 cm² < A╬\\s3,Min╬r = 3.76 cm²"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        Exceedances_Reset();
        Reset_Run_State();
        if (c.diameter)
            Diameter_Exceedance(CHECK_CRACK, 0, EXCEEDANCE_LOADS, c.label, c.value, c.limit);
        else
            Minimum_Exceedance(CHECK_CRACK, 0, EXCEEDANCE_MINIMUM, c.label, c.value, c.limit);
        EXPECT_EQ(Exceedance_Count(CHECK_CRACK, 0), 1);
        EXPECT_EQ(CHECK_COUNTERS[CHECK_CRACK], 1);
        const std::string text = Text_Of([](FILE *s) { Vev_Exceedance_Lines(CHECK_CRACK, 0, s); });
        EXPECT_NE(text.find(RED_ON + c.text + COLOUR_OFF + "  " + NOT_OK), std::string::npos) << text;
    }
    Exceedances_Reset();
}

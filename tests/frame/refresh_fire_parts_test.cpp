// The fire chapter of T-, I- and upstand sections, whose parts the zone
// method (EN 1992-1-2, B.2) reduces on their own heated faces, run in
// refresh mode on copies of "rechteck_brand" (C30/37, B500B, R 90 under the
// standard fire, the zone method with 10 zones, fire from below and both
// sides) edited through the model; and a T-section exposed on its sides
// only, which the data check refuses.
#include <gtest/gtest.h>

#include <string>

#include "tests/frame/refresh_ratio_fixture.h"

namespace {

class Fire_Parts : public Ratio_Position {
  protected:
    // The copy of "rechteck_brand" (b 30, h 60 cm) as section `type` with
    // the top part b_top x h_top and the bottom part b_bottom x h_bottom,
    // the fire from `sides` and the fire combination M.
    void Section(int type, double b_top, double h_top, double b_bottom, double h_bottom, int sides, double M)
    {
        Position("rechteck_brand", [&](Section_Model *m) {
            Set_Parts(m, type, b_top, h_top, b_bottom, h_bottom);
            m->fire_sides = sides;
            m->output_control.detail_level = 1;
            Set_Bending_Loads(m, {{0.0, M}}, CHECK_FIRE);
        });
    }
    // The fire chapter up to the final result.
    std::string Chapter()
    {
        const std::string chapter = Fire_Chapter();
        EXPECT_FALSE(chapter.empty());
        return chapter;
    }
};

// The number after `label` in `text` (-1 when it is not there).
double After(const std::string &text, const std::string &label)
{
    const size_t at = text.find(label);
    return at == std::string::npos ? -1.0 : std::stod(text.substr(at + label.size()));
}

constexpr int SIDES = 1 | 2 | 8; // below and both sides

} // namespace

// Each part names the faces the fire reached and its own zone width: the
// web of 30 cm a wall heated on both sides (w = 15 cm), a flange heated from
// below a slab of its thickness 15 cm, the bottom flange of the I-section,
// heated below and above its overhang, w = 7.5 cm; the upstand beam's web
// stands above the slab and the fire from below reaches only the slab's
// soffit (the file's exposure "von unten, links, rechts" is read as the
// page sets it for an upstand beam: "von unten").
//
// The T-section 30/60 with the flange 100 x 15 in hogging, M = -80 kNm:
// the compression zone lies at the soffit of the web, reduced on its sides
// and its soffit by the web's a_z (the rectangle 30/60 under the same fire
// loses 3.41 cm; the web, its zones resolved on the finer grid of the T,
// 3.59 cm): b = 30 - 2 x 3.59 = 22.82 cm, d = 60 - 3.59 - 4 = 52.41 cm.
// The top bars at 73 deg C keep f_sy,theta = 500 N/mm2 (EN 1992-1-2,
// Table 3.2a, k_s = 1.0) from eps_sy,theta = 20 per mille to eps_st,theta =
// 150 per mille; the concrete at theta_M = 101 deg C (k_c = 0.999,
// f_c,theta = 29.97 N/mm2) follows 3.2.2 with eps_c1,theta = 4.02 per mille
// up to f_c,theta and its descending branch to 0 at eps_cu1,theta = 22.5 per
// mille (Figure 3.1). The example's thermal strains (concrete 1.93, top bars
// 0.65 per mille) taken off the total strains, the strongest state of the
// least steel (a fibre model of the web, 1500 layers) has its compressed
// fibre at 5.44 per mille (mechanical) and the bars at 86 per mille: A_so =
// 3.13 cm2 (a plateau at f_c,theta up to eps_cu1,theta would give 3.12).
//
// The zones by hand from the printed values (EN 1992-1-2, Table 3.1,
// siliceous; B.11 and B.12): the web's ten zones at 858.6, 624.1, 463.1,
// 349.1, 266.1, 204.6, 159.5, 128.9, 109.5, 102.4 deg C give k = 0.109,
// 0.414, 0.655, 0.801, 0.884, 0.945, 0.970, 0.986, 0.995, 0.999, k_c,m =
// (1 - 0.02) 7.758 / 10 = 0.7603 (theta_m = 389.7 deg C), k_c(theta_M =
// 101.1) = 0.9995: a_z = (1 - 0.7603 / 0.9995) 15 = 3.59 cm; the flange,
// k_c,m = 0.773 and k_c(98.9) = 1.000: a_z = 0.227 x 15 = 3.40 cm, which
// its underside loses (not the web's 3.59: in hogging the flange is in
// tension and the area does not show it).
//
// The I-section 30/60 with the flanges 100 x 15 and 60 x 15 under M = +140
// kNm: the bottom flange, heated on both faces of its overhang, has its
// zones along the column in the middle of that overhang, k_c,m = 0.389 and
// k_c(theta_M = 497.2) = 0.604: a_z = (1 - 0.389 / 0.604) 7.5 = 2.67 cm at
// its soffit (the web's own a_z is 3.56 cm), so the reduced height is 60 -
// 2.67 = 57.33 cm. The top flange in compression, 100 - 2 x 3.46 wide down
// to 15 - 3.46 cm (its own a_z at its underside and ends), the bottom bars
// at 402.5 deg C (k_s = 0.9945, 497.3 N/mm2), the concrete at theta_M = 99
// deg C (30.0 N/mm2, eps_c1,theta = 3.98 per mille, eps_cV,theta = 2.84 per
// mille): A_su = 5.17 cm2 with the bars at 150 per mille.
// The areas depend on the concrete law (above); the zones and the reduced
// section do not.
TEST_F(Fire_Parts, EachPartIsReducedOnTheFacesTheFireReached)
{
    Section(SECTION_T_BEAM, 100.0, 15.0, 0.0, 0.0, SIDES, -80.0);
    if (HasFatalFailure())
        return;
    std::string chapter = Chapter();
    EXPECT_EQ(Missing_In_Order(chapter, {"Reduktion der Querschnittsteile",
                                         "Steg: beflammt unten, links, rechts; w = 15.00 cm",
                                         "Gurt: beflammt unten; w = 15.00 cm", "statisch unwirksame Betonrandzone"}),
              "")
        << chapter;
    const double a_web = After(chapter.substr(chapter.find("Steg: ")), "a╬\\z╬r = ");
    const double a_zs = After(chapter, "a╬\\zs╬r = ");
    EXPECT_NEAR(a_zs, a_web, 1e-9); // the web's sides
    EXPECT_NEAR(a_zs, 3.41, 0.25); // the rectangle's a_z under the same fire
    EXPECT_NEAR(After(chapter, "a╬\\zu╬r = "), a_zs, 1e-9); // the web's soffit
    EXPECT_NEAR(After(chapter, "reduzierter Querschnitt: b = "), 30.0 - 2.0 * a_zs, 0.006);
    EXPECT_NEAR(After(chapter, "A╬\\so╬r = "), 3.13, 0.005) << chapter;
    EXPECT_NEAR(a_web, 3.59, 0.0051);
    EXPECT_NEAR(After(chapter.substr(chapter.find("Gurt: ")), "a╬\\z╬r = "), 3.40, 0.0051);

    Section(SECTION_I, 100.0, 15.0, 60.0, 15.0, SIDES, 140.0);
    if (HasFatalFailure())
        return;
    chapter = Chapter();
    EXPECT_EQ(Missing_In_Order(chapter, {"Steg: beflammt links, rechts; w = 15.00 cm",
                                         "Gurt oben: beflammt unten, links, rechts; w = 15.00 cm",
                                         "Gurt unten: beflammt oben, unten, links, rechts; w = 7.50 cm",
                                         "reduzierter Querschnitt: b = "}),
              "")
        << chapter;
    // The bottom flange's soffit loses its own a_z, not the web's.
    EXPECT_NEAR(After(chapter.substr(chapter.find("Gurt unten: ")), "a╬\\z╬r = "), 2.67, 0.0051);
    EXPECT_NEAR(After(chapter.substr(chapter.find("Steg: ")), "a╬\\z╬r = "), 3.56, 0.0051);
    EXPECT_NEAR(After(chapter, "a╬\\zu╬r = "), 2.67, 0.0051);
    EXPECT_NEAR(After(chapter, "a╬\\zs╬r = "), 3.56, 0.0051);
    EXPECT_NEAR(After(chapter, " cm, h = "), 57.33, 0.0051);
    EXPECT_NEAR(After(chapter, "A╬\\su╬r = "), 5.17, 0.0051) << chapter;

    // The upstand: the slab 100 x 15 at the bottom, the web 30 wide above.
    Section(SECTION_UPSTAND, 0.0, 0.0, 100.0, 15.0, SIDES, 140.0);
    if (HasFatalFailure())
        return;
    chapter = Chapter();
    // The page exposes an upstand beam from below only, and the read of the
    // file takes the page's rule: the list names the faces the fire reaches.
    EXPECT_NE(list.find("Beflammung eines Balkens von unten, Branddauer"), std::string::npos);
    EXPECT_EQ(Missing_In_Order(chapter, {"Gurt: beflammt unten; w = 15.00 cm", "Steg: nicht beflammt"}), "")
        << chapter;
}

// A T-section whose file names its sides only has no face the fire
// reaches (its sides burn with its bottom face): the data check refuses
// the hot design with its reason at every detail level, before any
// temperature field, and the design fails.
TEST_F(Fire_Parts, AFireCheckWithoutATemperatureFieldIsRefused)
{
    for (int detail : {0, 1, 3}) {
        SCOPED_TRACE(detail);
        std::filesystem::remove_all(dir.Path() + "/rechteck_brand");
        Copy_Example("rechteck_brand");
        Edit_Input([&](Section_Model *m) {
            m->section_type = SECTION_T_BEAM;
            m->b_top = 100.0;
            m->h_top = 15.0;
            m->fire_sides = 1 | 2;
            m->output_control.detail_level = detail;
        });
        if (HasFatalFailure())
            return;
        EXPECT_EQ(Run().exit_code, 1);
        list = List();
        EXPECT_EQ(Missing_In_Order(list, {"Achtung: Eingabedatei: Brandseiten, Seite 8 = 3, bemessen mit 0",
                                          "Beflammung eines Balkens von keiner Seite",
                                          "Brandbemessung: keine Brandseite, Temperaturermittlung nicht möglich",
                                          FAILURE}),
                  "")
            << list;
        for (const char *line : {"Temperaturprofil:", "Materialdaten:", "Zonen mit", SUCCESS.c_str()})
            EXPECT_EQ(list.find(line), std::string::npos) << line;
    }
}

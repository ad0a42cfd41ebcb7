// The isotherm method (EN 1992-1-2, B.1) on T- and I-sections part by part,
// and a hot design whose section its damaged zones take away, run in
// refresh mode on copies of "rechteck_brand" (C30/37, B500B, the standard
// fire, fire from below and both sides, the bars 5 cm above the bottom and
// 4 cm below the top face, the upper limit of the conductivity) and of
// "rechteck_brand_zweiachsig" edited through the model.
//
// Hand values. Each part loses the depth of its own 500 degrees C isotherm
// on each of its heated faces: the web between its heated sides along the
// row at its mid-height (w = 15 cm), the T's flange heated below along the
// column in the middle of its overhang (w = 15 cm), the I's bottom flange
// 60 x 15, heated on both faces of its overhang and its ends, along the
// column in the middle of that overhang (w = 7.5 cm). The depths are
// interpolated by hand between the nodes of the program's field (the
// position's stored profile): T at R 60: web 2.302 cm, flange 2.227 cm; R 90:
// web 3.211 cm, flange 3.119 cm; R 120: web 4.029 cm, flange 3.905 cm. I at
// R 90: web 3.185 cm, top flange 3.178 cm, bottom flange 6.915 cm (under
// the web, heated from below only, it would be 3.2 cm); at R 120 the bottom
// flange lies beyond 500 degrees C through its thickness.
//
// The areas: an independent fibre model (python, strips of 0.01 cm) of the
// reduced parts, the concrete at f_c,theta = k_c(theta_M) f_ck by EN
// 1992-1-2, 3.2.2 (1) with the linear descending branch of Figure 3.1 from
// eps_c1,theta down to 0 at eps_cu1,theta, the steel by 3.2.3 (the ellipse
// from f_sp,theta to f_sy,theta at 20 per mille, the plateau to eps_st,theta
// = 150 per mille, Table 3.2a, hot-rolled), each strain less its thermal
// strain (the concrete's eps_cV,theta, the bars' own); the least steel for
// which some admissible state carries the moment, the compressed face
// anywhere up to eps_cu1,theta:
// - T at R 90 (theta_M = 101.1 deg C: f_c,theta = 29.98 N/mm2, eps_c1,theta
//   = 4.02, eps_cu1,theta 22.53, eps_cV,theta = 2.10 per mille; the bottom
//   bars at 610.5 deg C, k_s = 0.445, 222.4 N/mm2), the flange 100 wide in
//   compression down to 15 - 3.12 cm, the web 30 - 2 x 3.21 = 23.58 cm
//   below: M = +300 kNm 24.98 cm2 (the top at 3.33 per mille), +140 kNm
//   11.55 cm2 (the bars at their limit: the steel governs);
// - T at R 120 (theta_M = 144.6 deg C: 29.33 N/mm2, 4.67 per mille, eps_cV
//   2.55 per mille; the bars at 704.1 deg C, k_s = 0.225, 112.5 N/mm2): M =
//   +300 kNm 49.39 cm2.
// The bar temperatures as the list prints them (to 0.1 deg C) fix k_s to
// 6e-5 on the branch of Table 3.2a between 600 and 700 deg C (slope 0.0024
// per deg C), the areas of the hot bars to 0.007 cm2 at R 90 and 0.013 cm2
// at R 120;
// - T at R 60, M = -200 kNm (theta_M = 55.3 deg C: 30.0 N/mm2, eps_c1 3.16
//   per mille, eps_cV 1.65 per mille; the top bars at 43.9 deg C, 500
//   N/mm2), the web 30 - 2 x 2.30 = 25.40 cm wide in compression above its
//   soffit reduced by 2.30 cm: A_so = 7.86 cm2 (7.855), the soffit at 4.45
//   per mille less its thermal strain;
// - I at R 90 (theta_M = 99.0 deg C: 30.0 N/mm2, eps_c1 3.98 per mille,
//   eps_cV 2.13 per mille; the bottom bars at 402.5 deg C, k_s = 0.9945,
//   497.3 N/mm2, the top bars at 72.8 deg C, 500 N/mm2): M = +140 kNm,
//   the top flange 100 - 2 x 3.18 wide down to 15 - 3.18 cm: A_su = 5.17
//   cm2; M = -200 kNm, the bottom flange 60 - 2 x 6.92 = 46.17 cm wide over
//   15 - 2 x 6.92 = 1.17 cm above the soffit reduced by 6.92 cm, the web
//   30 - 2 x 3.19 = 23.63 cm above it: A_so = 8.55 cm2 (8.552; the bottom
//   flange's depth printed to 0.01 cm moves it by 0.0024 cm2).
// With a plateau at f_c,theta from eps_c1,theta to eps_cu1,theta instead of
// the descending branch the same model gives 24.96, 11.55, 49.35, 7.82, 5.17
// and 8.51 cm2. Each area is that of one layer alone, the other layer 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/frame/refresh_ratio_fixture.h"

namespace {

constexpr int EXPOSED_BELOW_AND_SIDES = 1 | 2 | 8; // below and both sides

class Fire_Isotherm : public Ratio_Position {
  protected:
    // The copy of "rechteck_brand" (b 30, h 60 cm) as section `type` with
    // the top part b_top x h_top and the bottom part b_bottom x h_bottom, by
    // the isotherm method for `duration` minutes, with the fire
    // combinations `moments` [kNm].
    void Section(int type, double b_top, double h_top, double b_bottom, double h_bottom, int duration,
                 const std::vector<double> &moments)
    {
        Position("rechteck_brand", [&](Section_Model *m) {
            Set_Parts(m, type, b_top, h_top, b_bottom, h_bottom);
            m->fire_sides = EXPOSED_BELOW_AND_SIDES;
            m->fire_duration = duration;
            m->fire_profile_method = 1;
            m->output_control.detail_level = 1;
            std::vector<Bending_Load> loads;
            for (double M : moments)
                loads.push_back({0.0, M});
            Set_Bending_Loads(m, loads, CHECK_FIRE);
        });
    }
    // The fire chapter up to the final result.
    std::string Chapter() const { return Fire_Chapter(); }
    // The area after `label` ("A╬\\so╬r = ") of the fire combination M.
    double Area(const std::string &chapter, double M, const char *label) const
    {
        char forces[80];
        std::snprintf(forces, sizeof forces, "M╬\\Ed╬r = %.2f kNm", M);
        const size_t at = chapter.find(std::string("Bemessungsgrößen: N╬\\Ed╬r = 0.00 kN, ") + forces);
        return at == std::string::npos ? -1.0 : Number_After(chapter, label, at);
    }
};

// The part lines of the isotherm method: each part, its heated faces, w and
// its own depth a_z [cm].
struct Isotherm_Part_Line {
    const char *head; // "Steg: beflammt unten, links, rechts; w = 15.00 cm"
    double a_z;
};

void Expect_Isotherm_Parts(const std::string &chapter, const std::vector<Isotherm_Part_Line> &parts)
{
    EXPECT_NE(chapter.find("Reduktion der Querschnittsteile (Isothermenmethode je Teil, EC 2-1-2, B.1):"),
              std::string::npos)
        << chapter;
    for (const Isotherm_Part_Line &p : parts) {
        SCOPED_TRACE(p.head);
        EXPECT_NEAR(Number_After(chapter, std::string(p.head) + ", a╬\\z╬r = "), p.a_z, 0.0051) << chapter;
    }
}

} // namespace

// The T 30/60 with the flange 100 x 15: the web and the flange each with
// its own depth, the reduced section of the web's depth on its sides and
// soffit (b = 30 - 2 a_z, h = 60 - a_z), and the hand areas. The point M of
// the section's concrete law is the web's.
TEST_F(Fire_Isotherm, TSectionsLoseEachPartsOwnDepth)
{
    const struct Case {
        int duration;
        std::vector<double> moments;
        double web, flange;                // a_z [cm]
        std::vector<std::vector<double>> areas; // M, A_so, A_su [cm2], the hand value's precision [cm2]
    } cases[] = {
        {90, {300.0, 140.0}, 3.21, 3.12, {{300.0, 0.0, 24.98, 0.007}, {140.0, 0.0, 11.55, 0.005}}},
        {120, {300.0}, 4.03, 3.90, {{300.0, 0.0, 49.39, 0.013}}},
        {60, {-200.0}, 2.30, 2.23, {{-200.0, 7.86, 0.0, 0.0051}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.duration);
        Section(SECTION_T_BEAM, 100.0, 15.0, 0.0, 0.0, c.duration, c.moments);
        if (HasFatalFailure())
            return;
        const std::string chapter = Chapter();
        Expect_Isotherm_Parts(chapter, {{"Steg: beflammt unten, links, rechts; w = 15.00 cm", c.web},
                               {"Gurt: beflammt unten; w = 15.00 cm", c.flange}});
        const double a_z = Number_After(chapter, "Steg: beflammt unten, links, rechts; w = 15.00 cm, a╬\\z╬r = ");
        EXPECT_NEAR(Number_After(chapter, "a╬\\zs╬r = "), a_z, 1e-9);
        EXPECT_NEAR(Number_After(chapter, "a╬\\zu╬r = "), a_z, 1e-9);
        // As printed: a_z and b to two decimals each.
        EXPECT_NEAR(Number_After(chapter, "reduzierter Querschnitt: b = "), 30.0 - 2.0 * a_z, 0.0151);
        EXPECT_NEAR(Number_After(chapter, " cm, h = ", chapter.find("reduzierter Querschnitt: b = ")), 60.0 - a_z,
                    0.0101);
        EXPECT_NE(chapter.find("Temperatur im Beton (Punkt M)"), std::string::npos);
        for (const std::vector<double> &a : c.areas) {
            SCOPED_TRACE(a[0]);
            EXPECT_NEAR(Area(chapter, a[0], "A╬\\so╬r = "), a[1], a[3]) << chapter;
            EXPECT_NEAR(Area(chapter, a[0], "A╬\\su╬r = "), a[2], a[3]) << chapter;
        }
        EXPECT_NE(final_result.find(SUCCESS), std::string::npos) << final_result;
    }
}

// The I 30/60 with the flanges 100 x 15 and 60 x 15: the bottom flange,
// heated on both faces of its overhang, loses its own depth of nearly its
// half thickness at its soffit, its top and its ends; in hogging its
// remaining 1.17 cm and the web above carry the compression. At R 120 the
// bottom flange lies beyond 500 degrees C through its thickness: no
// section is left to design, and the chapter ends with that reason
// instead of a reduced section.
TEST_F(Fire_Isotherm, IBottomFlangeHeatedOnFourFacesLosesItsOwnDepth)
{
    Section(SECTION_I, 100.0, 15.0, 60.0, 15.0, 90, {140.0, -200.0});
    if (HasFatalFailure())
        return;
    std::string chapter = Chapter();
    Expect_Isotherm_Parts(chapter, {{"Steg: beflammt links, rechts; w = 15.00 cm", 3.19},
                           {"Gurt oben: beflammt unten, links, rechts; w = 15.00 cm", 3.18},
                           {"Gurt unten: beflammt oben, unten, links, rechts; w = 7.50 cm", 6.92}});
    EXPECT_NEAR(Number_After(chapter, "a╬\\zu╬r = "), 6.92, 0.0051);
    EXPECT_NEAR(Area(chapter, 140.0, "A╬\\su╬r = "), 5.17, 0.0051) << chapter;
    EXPECT_NEAR(Area(chapter, 140.0, "A╬\\so╬r = "), 0.0, 0.0051) << chapter;
    EXPECT_NEAR(Area(chapter, -200.0, "A╬\\so╬r = "), 8.55, 0.0051) << chapter;
    EXPECT_NEAR(Area(chapter, -200.0, "A╬\\su╬r = "), 0.0, 0.0051) << chapter;
    EXPECT_NE(final_result.find(SUCCESS), std::string::npos) << final_result;

    Section(SECTION_I, 100.0, 15.0, 60.0, 15.0, 120, {140.0});
    if (HasFatalFailure())
        return;
    chapter = Chapter();
    EXPECT_EQ(Missing_In_Order(chapter, {"Querschnitt durch die statisch unwirksamen Randzonen aufgezehrt (Gurt "
                                         "unten: h = 15.00 cm - 15.00 cm ¾ 0)"}),
              "")
        << chapter;
    for (const char *section : {"reduzierter Querschnitt", "Heißbemessung:", "Materialdaten:", "Bemessungsgrößen"})
        EXPECT_EQ(chapter.find(section), std::string::npos) << section;
    EXPECT_EQ(Missing_In_Order(final_result, {"Bewehrung nicht ermittelbar", FAILURE}), "") << final_result;
}

// A hot design whose given damaged zones take the section's width away
// (16 cm on both sides of the 30 cm wide rectangle: the ineffective zone
// given with the profile of the uniaxial design, the damaged depths of the
// left and the right face given with the temperatures of the general
// section) is a failure of the fire check itself, at every detail level:
// the chapter ends with its reason, the materials at temperature exist, but
// neither the profile nor the reduced section (b = -2 cm) is printed.
TEST_F(Fire_Isotherm, ASectionTheZonesTakeAwayEndsTheChapter)
{
    const std::string reason =
        "Querschnitt durch die statisch unwirksamen Randzonen aufgezehrt (Querschnitt: b = 30.00 cm - 32.00 cm ¾ 0)";
    for (const char *example : {"rechteck_brand", "rechteck_brand_zweiachsig"}) {
        for (int detail : {0, 1, 3}) {
            SCOPED_TRACE(std::string(example) + " level " + std::to_string(detail));
            Position(example, [&](Section_Model *m) {
                if (m->uniaxial) {
                    m->fire_edge_zone = 16.0;
                } else {
                    m->fire_profile_method = -1;
                    m->fire_a_left = m->fire_a_right = 16.0;
                }
                m->output_control.detail_level = detail;
            });
            if (HasFatalFailure())
                return;
            const std::string chapter = Chapter();
            EXPECT_EQ(Count(chapter, reason), 1u) << chapter;
            for (const char *section : {"Temperaturprofil:", "reduzierter Querschnitt", "Heißbemessung:",
                                        "Materialdaten:", "Bemessungsgrößen", SUCCESS.c_str()})
                EXPECT_EQ(chapter.find(section), std::string::npos) << section;
            EXPECT_EQ(Missing_In_Order(final_result, {"Bewehrung nicht ermittelbar", FAILURE}), "") << final_result;
        }
    }
}

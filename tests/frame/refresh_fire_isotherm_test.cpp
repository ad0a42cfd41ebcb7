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
// R 90: web 3.185 cm, top flange 3.178 cm, bottom flange 6.915 cm; under the
// web, where the bottom flange is the web's foot heated from below only,
// the soffit loses 3.18 cm (the column on the web's line from the soffit
// up to the web's mid-height, w = 30 cm); at R 120 web 3.96, top flange
// 4.06 cm, the bottom flange's overhang lies beyond 500 degrees C through
// its thickness (7.50 cm = w), under the web the soffit loses 4.11 cm.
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
//   eps_cV 2.16 per mille; the bottom bars at 402.5 deg C, k_s = 0.9945,
//   497.3 N/mm2, the top bars at 72.8 deg C, 500 N/mm2): M = +140 kNm,
//   the top flange 100 - 2 x 3.18 wide down to 15 - 3.18 cm: A_su = 5.17
//   cm2 (5.168); M = -200 kNm, the web 30 - 2 x 3.185 = 23.63 cm wide down
//   to its foot 3.18 cm above the soffit, beside it the overhangs of the
//   bottom flange from the web's reduced width to 30 - 6.92 cm over the
//   band 15 - 2 x 6.92 = 1.16 cm between their own depths: A_so = 8.01 cm2
//   (8.007);
// - I at R 120 (theta_M = 136.8 deg C: 29.45 N/mm2, eps_c1 4.55, eps_cu1
//   23.42, eps_cV 2.60 per mille; the bottom bars at 497.3 deg C, k_s =
//   0.786, 392.9 N/mm2, the top bars at 101.8 deg C, 500 N/mm2): the
//   bottom flange's overhangs lost, the web 30 - 2 x 3.96 cm wide from the
//   top flange (100 - 2 x 4.06 cm wide down to 15 - 4.06 cm) down to its
//   foot 4.11 cm above the soffit: M = +140 kNm A_su = 6.54 cm2 (6.543), M =
//   -200 kNm A_so = 8.26 cm2 (8.257).
// With a plateau at f_c,theta from eps_c1,theta to eps_cu1,theta instead of
// the descending branch the same model gives 24.96, 11.55, 49.35, 7.82 and
// 5.17 cm2 for the first five. Each area is that of one layer alone, the
// other layer 0.
// The values above take the concrete at point M, by the law of EN 1992-1-2,
// Figure 3.1. The isotherm method designs its section left by the method
// of normal temperature (EN 1992-1-2, B.1.1 (3), B.1.3 and Figure B.3): the
// concrete at f_cd,fi(20) = f_ck / gamma_M,fi = 30 N/mm2 by the
// parabola-rectangle of EN 1992-1-1, 3.1.7 (eps_c2 2.0, eps_cu2 3.5 per
// mille, n = 2), the bars as above, the thermal strains as the position
// takes them, each limit on the strain that carries stress (the concrete's
// strain less its thermal strain down to -3.5 per mille, the bars' less
// theirs up to eps_st,theta). A second independent model (python, strips of
// 0.02 cm, the limit states on the edge of the admissible strains found by
// bisection, the least steel by bisection on the load factor) gives the
// areas of the I: at R 90 A_su 5.163 cm2 and A_so 7.987 cm2 (the top bars
// alone, the bottom ones 0), at R 120 A_su 6.535 cm2 and A_so 8.213 cm2.
// The T's areas the tests hold take the field unrounded, since the list's
// digits move them by more than the printed unit: the bottom bars' k_s
// falls by 0.0024 per deg C between 600 and 700 deg C and by 0.0012 between
// 700 and 800 deg C (Table 3.2a), so the 0.05 deg C of a temperature
// printed to 0.1 deg C move the area by 0.0067 cm2 at R 90 under +300 kNm
// and by 0.013 cm2 at R 120, and f_sy,theta
// printed to 0.1 N/mm2 (112.5 at R 120) by up to 0.044 %. From the
// position's stored profile (the field's nodes, each to 1e-6): the corner
// bars' temperatures by bilinear interpolation between the nodes (R 60:
// 479.8956 / 43.8581, R 90: 610.4737 / 72.8156, R 120: 704.1113 / 101.7806
// deg C, bottom / top), the depths of the 500 degrees C isotherm by linear
// interpolation between the nodes of the grid's row 22.61 cm above the
// soffit (the row nearest the web's mid-height) and of its column 17.54 cm
// from the flange's end (nearest the middle of the overhang): web 2.30206 /
// 3.20969 / 4.02623 cm, flange 2.22662 / 3.11883 / 3.90460 cm; the steel at
// those temperatures by Table 3.2a and 3.3.1 (2), the concrete's thermal
// strain the mean over the section left as the position takes it (1.647,
// 2.096, 2.555 per mille; its exact integral over the reduced section,
// 1.583, 2.064, 2.497, moves no area by 1e-5 cm2). A third model (python,
// the parabola-rectangle integrated exactly by Gauss points between its
// kinks; the state on the limit strains whose concrete carries the moment
// about the bars, the bars the rest): T at R 90 M = +300 kNm 24.9537
// cm2 (the top at -3.5 per mille), +140 kNm 11.5367 cm2 (the bars at their
// limit), at R 120 49.3231 cm2, at R 60 A_so 7.8345 cm2. The printed inputs
// (610.5 and 704.1 deg C, a_z to 0.001 cm) gave 24.957, 11.539 and 49.320.
// The law of Figure 3.1 at 20 deg C (eps_c1 2.5, eps_cu1 20 per mille) gave
// 24.976, 11.542, 49.358, 7.853, 5.165, 8.002, 6.537 and 8.238 (printed
// inputs): its long strains carry more than the law of normal temperature
// lets the section carry.
//
// The ring r 20 / r_i 10 cm at R 90 (inner face not heated, 181.1 deg C at
// point M on it): the 500 degrees C isotherm on the centre row 3.93 cm from
// the outer face (the radius from the outer face to the inner one; the
// column through M meets the ring askew and is no depth), r = 16.07 cm; the
// section left is designed as at normal temperature (above: 30 N/mm2 by
// the parabola-rectangle of EN 1992-1-1), with the mean thermal strain of
// the field (eps_cV 3.79 per mille), the bars of both rings 14 cm from the
// centre at 358.1 deg C (f_sp 249.8, f_sy 500, E 148372 N/mm2, thermal
// strain 4.57 per mille); the outer ring designed (32 bars at 11.25 deg
// steps from the y axis), the inner one without area. The independent
// model (the annulus in strips of 0.02 cm): M = 120 kNm A_sa = 26.32 cm2
// (26.318), N = -1500 kN with M = 100 kNm about the centre 30.26 cm2
// (30.260); without the thermal strains 26.77 and 31.68 cm2. The law of
// Figure 3.1 at 20 deg C gave 21.94 and 28.65 cm2 (18 and 8 % less).
//
// The T of the fire design at R 120 under N = -600 kN (the bottom bars at
// 704.1113 deg C, f_sp 34.589, f_sy 112.533, E 25671.1 N/mm2, thermal
// strain 10.191 per mille; the concrete's 2.555 per mille; the unrounded
// field as above): with M = +300 and +400 kNm the bottom bars alone 29.8480
// and 47.1159 cm2, with or without the thermal strains (the bars yield on
// their plateau, the concrete's edge at -3.5 per mille less its thermal
// strain: the same stresses); under N = -900 kN, M = +220 kNm the bottom
// bars alone 6.6024 cm2. Every one a design of one layer. With f_sy,theta as
// the list prints it (112.5 N/mm2) the model gives 29.857 and 47.130 cm2,
// 0.03 % more.
//
// The I at R 90 in hogging with A_so = 10.00 cm2 given, the hot safety
// check on the section of the hot design: its web on its foot 3.18 cm above
// the soffit (the compression there), t = 1.2387 by the same model; with
// the web down to the soffit (the foot not drawn in) the model gives 1.3090,
// more than the section carries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/frame/refresh_ratio_fixture.h"

namespace {

// The concrete of the isotherm method's section.
constexpr const char *CONCRETE_AT_20 = "Temperatur im Beton (Restquerschnitt, EC 2-1-2, B.1) mit zugehörigem "
                                       "Reduktionskoeffizienten: ░╬\\c╬r = 20.0°C, k╬\\c╬r = 1.000";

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
    // The area after `label` ("A╬\\so╬r = ") of the fire combination M, the
    // middle of the unit it was raised within (Raised_Area_Middle).
    double Area(const std::string &chapter, double M, const char *label) const
    {
        char forces[80];
        std::snprintf(forces, sizeof forces, "M╬\\Ed╬r = %.2f kNm", M);
        const size_t at = chapter.find(std::string("Bemessungsgrößen: N╬\\Ed╬r = 0.00 kN, ") + forces);
        return at == std::string::npos ? -1.0 : Raised_Area_Middle(Number_After(chapter, label, at));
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
        {90, {300.0, 140.0}, 3.21, 3.12, {{300.0, 0.0, 24.9537, 0.0051}, {140.0, 0.0, 11.5367, 0.0051}}},
        {120, {300.0}, 4.03, 3.90, {{300.0, 0.0, 49.3231, 0.0051}}},
        {60, {-200.0}, 2.30, 2.23, {{-200.0, 7.8345, 0.0, 0.0051}}},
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
        // The section left keeps the concrete at 20 deg C (EN 1992-1-2, B.1.1 (3)).
        EXPECT_NE(chapter.find(CONCRETE_AT_20), std::string::npos) << chapter;
        for (const std::vector<double> &a : c.areas) {
            SCOPED_TRACE(a[0]);
            EXPECT_NEAR(Area(chapter, a[0], "A╬\\so╬r = "), a[1], a[3]) << chapter;
            EXPECT_NEAR(Area(chapter, a[0], "A╬\\su╬r = "), a[2], a[3]) << chapter;
        }
        EXPECT_NE(final_result.find(SUCCESS), std::string::npos) << final_result;
    }
}

// The I 30/60 with the flanges 100 x 15 and 60 x 15: the bottom flange's
// overhang, heated on its four faces, loses its own depth at its soffit, its
// top and its ends; under the web the flange is the web's foot, heated from
// below only, and loses the depth of the isotherm on the web's line. In
// hogging the foot and the overhangs' band carry the compression. At R 120
// the overhangs lie beyond 500 degrees C through their thickness: they are
// lost, the web on its foot is designed (the section does not end with
// them).
TEST_F(Fire_Isotherm, IBottomFlangeIsTheWebsFootUnderTheWeb)
{
    const struct Case {
        int duration;
        double web, top, bottom, foot; // a_z [cm]
        std::vector<std::vector<double>> areas; // M, A_so, A_su [cm2], the hand value's precision [cm2]
    } cases[] = {
        {90, 3.19, 3.18, 6.92, 3.18, {{140.0, 0.0, 5.163, 0.0051}, {-200.0, 7.987, 0.0, 0.0051}}},
        {120, 3.96, 4.06, 7.50, 4.11, {{140.0, 0.0, 6.535, 0.0051}, {-200.0, 8.213, 0.0, 0.0051}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.duration);
        Section(SECTION_I, 100.0, 15.0, 60.0, 15.0, c.duration, {140.0, -200.0});
        if (HasFatalFailure())
            return;
        const std::string chapter = Chapter();
        Expect_Isotherm_Parts(chapter, {{"Steg: beflammt links, rechts; w = 15.00 cm", c.web},
                               {"Gurt oben: beflammt unten, links, rechts; w = 15.00 cm", c.top},
                               {"Gurt unten: beflammt oben, unten, links, rechts; w = 7.50 cm", c.bottom},
                               {"Gurt unten unter dem Steg: beflammt unten; w = 30.00 cm", c.foot}});
        EXPECT_NEAR(Number_After(chapter, "a╬\\zu╬r = "), c.bottom, 0.0051);
        // The depth on the web's line: 60 cm less the foot's depth.
        EXPECT_NEAR(Number_After(chapter, " cm, h = ", chapter.find("reduzierter Querschnitt: b = ")),
                    60.0 - c.foot, 0.0101);
        EXPECT_EQ(chapter.find("aufgezehrt"), std::string::npos) << chapter;
        for (const std::vector<double> &a : c.areas) {
            SCOPED_TRACE(a[0]);
            EXPECT_NEAR(Area(chapter, a[0], "A╬\\so╬r = "), a[1], a[3]) << chapter;
            EXPECT_NEAR(Area(chapter, a[0], "A╬\\su╬r = "), a[2], a[3]) << chapter;
        }
        EXPECT_NE(final_result.find(SUCCESS), std::string::npos) << final_result;
    }
}

// The ring at R 90 (header): the depth on the radius from the outer face to
// the inner one, the bars of the inner ring at their own temperature and
// strength, and the hand areas of the outer ring.
TEST_F(Fire_Isotherm, RingLosesTheDepthOnItsRadius)
{
    const struct {
        Bending_Load load;
        double area; // A_sa [cm2]
    } cases[] = {{{0.0, 120.0}, 26.318}, {{-1500.0, 100.0}, 30.260}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.load.n);
        Position("rechteck_brand", [&](Section_Model *m) {
            m->section_type = SECTION_CIRCLE;
            m->r_outer = 20.0;
            m->r_inner = 10.0;
            m->hollow = 1;
            m->arrangement = 2;
            m->fire_duration = 90;
            m->fire_profile_method = 1;
            m->output_control.detail_level = 1;
            Set_Bending_Loads(m, {c.load}, CHECK_FIRE);
        });
        if (HasFatalFailure())
            return;
        const std::string chapter = Chapter();
        EXPECT_NEAR(Number_After(chapter, "statisch unwirksame Betonrandzone: a╬\\z╬r = "), 3.93, 0.0051);
        EXPECT_NEAR(Number_After(chapter, "reduzierter Querschnittsradius: r = "), 16.07, 0.0051);
        for (const char *layer : {CONCRETE_AT_20, "Beton ╬t░╬\\c╬r = 20°C: ╬tf╬\\c,░╬r = 30.0 N/mm²",
                                  "  ░╬\\sa╬r = 358.1°C, k╬\\sy,a╬r = 1.000, k╬\\sp,a╬r = 0.500",
                                  "  ░╬\\si╬r = 358.1°C, k╬\\sy,i╬r = 1.000, k╬\\sp,i╬r = 0.500",
                                  "Bewehrung ╬t░╬\\si╬r = 358°C: ╬tf╬\\sp,░╬r = 249.8 N/mm², f╬\\sy,░╬r = 500.0"})
            EXPECT_NE(chapter.find(layer), std::string::npos) << layer << chapter;
        EXPECT_NEAR(Raised_Area_Middle(Number_After(chapter, "A╬\\sa╬r = ", chapter.find("Bemessungsgrößen: N╬\\Ed╬r"))),
                    c.area, 0.0051)
            << chapter;
        EXPECT_NE(final_result.find(SUCCESS), std::string::npos) << final_result;
    }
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

// The general section by the isotherm method keeps the concrete of its
// section left at 20 deg C too (EN 1992-1-2, B.1.1 (3)), not at point M,
// and designs it by the law of normal temperature (B.1.3), as its hot
// safety check after the design takes it: the parabola-rectangle with the
// steel at temperature of EN 1992-1-2, 3.2.3 (f_sp,theta and the ellipse).
TEST_F(Fire_Isotherm, GeneralSectionKeepsItsConcreteAt20Degrees)
{
    Position("rechteck_brand_zweiachsig", [](Section_Model *m) {
        m->fire_profile_method = 1;
        m->fire_duration = 90;
        m->output_control.detail_level = 2;
        m->check_safety = m->safety_fire_strength = 1;
        m->safety_take_forces = 1;
    });
    if (HasFatalFailure())
        return;
    const std::string chapter = Chapter();
    EXPECT_NE(chapter.find(CONCRETE_AT_20), std::string::npos) << chapter;
    EXPECT_NE(chapter.find("Beton ╬t░╬\\c╬r = 20°C: ╬tf╬\\c,░╬r = 30.0 N/mm²"), std::string::npos) << chapter;
    EXPECT_NE(chapter.find("Restquerschnitt wie bei Normaltemperatur bemessen (EC 2-1-2, B.1.3)"), std::string::npos)
        << chapter;
    const size_t check = list.rfind("Sicherheitsnachweis»");
    ASSERT_NE(check, std::string::npos) << list;
    const size_t block = list.find("Materialdaten aus der Heißbemessung", check);
    ASSERT_NE(block, std::string::npos) << list.substr(check, 3000);
    const std::string data = list.substr(block, 1200);
    EXPECT_NE(data.find("Materialdaten aus der Heißbemessung, Spannungsdehnungslinie des Betons n. EC 2-1-1, 3.1.7 "
                        "(Parabel-Rechteck-Diagramm)"),
              std::string::npos)
        << data;
    EXPECT_NE(data.find("¥╬\\c2╬r = -2.00ë, ¥╬\\cu2╬r = -3.50ë, n = 2.00"), std::string::npos) << data;
    EXPECT_NE(data.find("f╬\\sp,░╬r = "), std::string::npos) << data;
}

// The section left is designed by the law of normal temperature, and the
// chapter says so (header): f_cd,fi(20) = 30 N/mm2 with the class's
// parabola-rectangle, the input log naming the concrete of the section left
// apart from the steel's law at temperature. The T at R 120 under N = -600
// kN with M = +300 and +400 kNm and under N = -900 kN with M = +220 kNm, with
// and without the thermal strains: each the bottom bars alone, as the
// independent model designs them from the unrounded field (header). The
// printed area is the design raised to the printed digits: its unit's
// middle is held to the hand area.
TEST_F(Fire_Isotherm, TheSectionLeftIsDesignedByTheLawOfNormalTemperature)
{
    const struct {
        Bending_Load load;
        double area, precision; // A_su [cm2]
    } rows[] = {{{-600.0, 300.0}, 29.8480, 0.0051},
                {{-600.0, 400.0}, 47.1159, 0.0051},
                {{-900.0, 220.0}, 6.6024, 0.0051}};
    for (int no_thermal : {0, 1}) {
        SCOPED_TRACE(no_thermal);
        Position("rechteck_brand", [&](Section_Model *m) {
            Set_Parts(m, SECTION_T_BEAM, 100.0, 15.0, 0.0, 0.0);
            m->fire_sides = EXPOSED_BELOW_AND_SIDES;
            m->fire_duration = 120;
            m->fire_profile_method = 1;
            m->fire_no_internal_stress = no_thermal;
            m->output_control.detail_level = 1;
            std::vector<Bending_Load> loads;
            for (const auto &r : rows)
                loads.push_back(r.load);
            Set_Bending_Loads(m, loads, CHECK_FIRE);
        });
        if (HasFatalFailure())
            return;
        const std::string chapter = Chapter();
        EXPECT_NE(chapter.find("Restquerschnitt wie bei Normaltemperatur bemessen (EC 2-1-2, B.1.3): "
                               "Spannungsdehnungslinie des Betons n. EC 2-1-1, 3.1.7 (Parabel-Rechteck-Diagramm),"),
                  std::string::npos)
            << chapter;
        EXPECT_NE(chapter.find("f╬\\cd,fi╬r(20) = 30.0 N/mm², ¥╬\\c2╬r = -2.00ë, ¥╬\\cu2╬r = -3.50ë, n = 2.00"),
                  std::string::npos)
            << chapter;
        EXPECT_NE(list.find("Spannungsdehnungslinien für die Heißbemessung: EC 2-1-2, 3.2.3 (genau), Beton des "
                            "Restquerschnitts n. EC 2-1-1, 3.1.7 (Parabel-Rechteck-Diagramm)"),
                  std::string::npos);
        for (const auto &r : rows) {
            SCOPED_TRACE(r.load.m_y);
            char forces[120];
            std::snprintf(forces, sizeof forces, "Bemessungsgrößen: N╬\\Ed╬r = %.2f kN, M╬\\Ed╬r = %.2f kNm", r.load.n,
                          r.load.m_y);
            const size_t at = chapter.find(forces);
            ASSERT_NE(at, std::string::npos) << chapter;
            EXPECT_NEAR(Raised_Area_Middle(Number_After(chapter, "A╬\\su╬r = ", at)), r.area, r.precision)
                << chapter.substr(at, 300);
            EXPECT_EQ(Number_After(chapter, "A╬\\so╬r = ", at), 0.0) << chapter.substr(at, 300);
        }
        EXPECT_NE(final_result.find(SUCCESS), std::string::npos) << final_result;
    }
}

// The hot safety check of the I at R 90 after its isotherm design takes
// the design's section and law (header): its web on its foot, the section
// left by the law of normal temperature; A_so = 10.00 cm2, M = -200 kNm:
// t = 1.2387 (the web down to the soffit would give 1.3090).
TEST_F(Fire_Isotherm, TheHotCheckOfAnIStandsOnTheWebsFoot)
{
    Position("rechteck_brand", [](Section_Model *m) {
        Set_Parts(m, SECTION_I, 100.0, 15.0, 60.0, 15.0);
        m->fire_sides = EXPOSED_BELOW_AND_SIDES;
        m->fire_profile_method = 1;
        m->output_control.detail_level = 3;
        m->initial_from_bending = 0;
        m->check_safety = m->safety_fire_strength = 1;
        m->safety_take_forces = 0;
        m->base_on = 1;
        m->base_as_bars = 0;
        m->face_area[0] = 0.0, m->face_area[1] = 10.00;
        Set_Bending_Loads(m, {{0.0, -200.0}}, CHECK_SAFETY);
        Set_Bending_Loads(m, {{0.0, -200.0}}, CHECK_FIRE);
    });
    if (HasFatalFailure())
        return;
    const size_t from = list.rfind("Sicherheitsnachweis»");
    ASSERT_NE(from, std::string::npos) << list;
    const std::string chapter = list.substr(from);
    EXPECT_NE(chapter.find("Querschnitt aus der Heißbemessung: reduzierter Querschnitt b = 23.63 cm, h = 56.82 cm"),
              std::string::npos)
        << chapter.substr(0, 2000);
    EXPECT_NE(chapter.find("Spannungsdehnungslinie des Betons n. EC 2-1-1, 3.1.7 (Parabel-Rechteck-Diagramm)"),
              std::string::npos)
        << chapter.substr(0, 2000);
    const size_t line = chapter.find("Querschnittssicherheit: t = ");
    ASSERT_NE(line, std::string::npos) << chapter;
    EXPECT_NEAR(Number_After(chapter, "U╬\\t╬r = 1/t = ", line), 1.0 / 1.2387, 0.0015) << chapter.substr(line, 200);
}

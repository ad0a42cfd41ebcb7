// The minimum reinforcement against restraint (EN 1992-1-1, 7.3.2) of T, I
// and upstand sections in refresh mode, on copies of the service examples
// (C30/37, B500A, w_k 0.30 mm, f_ct,eff = 0.65 f_ctm = 0.65 x 0.30 x
// 30^(2/3) = 1.8827 N/mm2, Table 7.2N) made flanged: the flange 100 x 15
// cm, web b_w 30, h 60 cm.
//
// Hand values (independent of the program; EN 1992-1-1, 7.3.2 (2): each
// part of a profiled section on its own). The T (flange on top): A_c =
// 2850 cm2, centroid z_o = 21.711 cm below the top, 38.289 above the
// bottom. k of the web by h = 60: 1 - 0.35 x 30 / 50 = 0.79; k of the
// flange by its width 100 cm (> 80): 0.65.
// - Hogging (top face): the flange 100 x 15 in tension, its mid-depth
//   stress f (21.711 - 7.5) / 21.711, F_cr = 1500 x 1.8827 x 0.6545 = 184.85
//   kN, k_c = 0.9 F_cr / (A_ct f) = 0.589 (7.3); the web's tension zone
//   30 x 6.711 = 201.3 cm2 with k_c 0.4 (7.2). phi 8 mm, d1 4 cm: phi* = 8
//   x 2.9 / 1.8827 x 2 x 4 / (0.589 x 21.711) = 7.708 mm (7.6N), sigma_s =
//   400 - 40 x 1.708 / 2 = 365.84 N/mm2: A_s = (0.589 x 0.65 x 1500 + 0.4 x
//   0.79 x 201.3) x 1.8827 / 365.84 = 2.956 + 0.327 = 3.283 cm2.
// - Sagging (bottom face): the web's tension zone 30 x 38.289 = 1148.7 cm2,
//   k_c 0.4: phi 8, d1 5: phi* = 8.046 mm, sigma_s = 359.09: 1.903 cm2.
// - Central restraint: each face takes the section on its side of
//   mid-depth with k_c 1.0: the top face the flange (k 0.65) and the web 30
//   x 15 (k 0.79), (7.7N) phi* = 8 x 2.9 / 1.8827 x 8 x 4 / 60 = 6.572 mm,
//   sigma_s 388.56: (975 + 355.5) x 1.8827 / 388.56 = 6.447 cm2; the bottom
//   face the web 30 x 30: 3.763 cm2 as the rectangle's.
// - The I (flanges top and bottom, z_o = 30): each flange k_c = 0.9 (1 -
//   15 / 60) = 0.675, the web 30 x 15 with 0.4; top (d1 4): phi* = 4.868 mm
//   below the table's first diameter, 450 N/mm2: 3.348 cm2; bottom (d1 5):
//   phi* 6.085, 398.29: 3.783 cm2.
// - The upstand (flange at the bottom) mirrors the T: bottom face (d1 5)
//   phi* 9.635, 327.30: 3.670 cm2; top face (d1 4): web 1148.7 cm2, phi*
//   6.437, 391.27: 1.747 cm2.
// - German annex (DIN EN 1992-1-1/NA): k = 0.8 for the web (min(h, b_w) =
//   30) and the flange (min(h_f, b_f) = 15); sigma_s = sqrt(E_s 0.174 x 100 w
//   / phi*), phi* = 8 x 2.9 / 1.8827 = 12.323 mm: 291.07 N/mm2 on every
//   face. T bending: top (0.4 x 0.8 x 201.3 + 0.589 x 0.8 x 1500) x 1.8827
//   / 291.07 = 4.989, bottom 0.4 x 0.8 x 1148.7 x 1.8827 / 291.07 = 2.378
//   cm2. Central: top min(10.090, max(f (0.8 x 450 + 0.8 x 1500) / f_yk =
//   5.874, f A_c,eff / sigma_s = 1.8827 x 1400 / 291.07 = 9.056)) = 9.056
//   cm2 ((7.5.1 DE), A_c,eff = 100 x 3.5 x 4 across the flange), bottom
//   max(2.711, 1.8827 x 480 / 291.07 = 3.105) = 3.105 cm2.
// The general section (four corner groups, each taking half of the larger
// minimum of its two faces; the block's z = H is the drawn bottom, groups
// 1 and 2 there): the same faces; its side faces are the web between the
// flanges (45 cm high on the T) in lateral bending, A_ct = 45 x 15 = 675
// cm2, k 1.0, k_c 0.4, (7.6N) with h_cr 15 and the side's d1: phi 10, d1 5:
// phi* 25.67, sigma_s 196.19: 2.591 cm2; phi 8, d1 3: phi* 12.32, 276.77:
// 1.837 cm2. With the example's bars 10 mm (d1 4 at the flange, 6 at the
// web's end) the flange face needs 3.670 cm2 (phi* 9.635, 327.30), the
// web's end 2.447 (phi* 12.069, 279.31), and the side faces govern the
// groups at the web's end: 1.30 / 1.30 / 1.83 / 1.83 cm2. With bars 8 mm,
// d1 5 at the web's end and 3 at the sides the faces of the standard
// section's hand values govern: 0.95 (1.903 / 2) and 1.64 (3.283 / 2) cm2.
// The rectangle 30/60 keeps its side faces, 4 x 1.73 cm2.
// - A T whose centroid lies in its flange (flange 100 x 30, web 30 x 30):
//   A_c = 3900 cm2, z_o = 21.923 cm. Sagging, the bottom face's tension
//   zone (38.077 cm) reaches 8.077 cm into the flange: the web 30 x 30 =
//   900 cm2 with k_c 0.4, k 0.79, and the flange's part 100 x 8.077 =
//   807.7 cm2 is a flange in tension, (7.3): its stress falls from f (1 -
//   30 / 38.077) to 0, F_cr / (A_ct f) = 0.106, k_c = max(0.9 x 0.106, 0.5)
//   = 0.5, k 0.65 by its width. phi 8, d1 5: phi* = 8.091 mm, sigma_s =
//   358.19 N/mm2: (0.4 x 0.79 x 900 + 0.5 x 0.65 x 807.7) x 1.8827 /
//   358.19 = 2.875 cm2 (the flange's part at the web's k_c and k would give
//   2.836). German annex (k 0.8 for both, sigma_s 291.07): (0.4 x 0.8 x 900
//   + 0.5 x 0.8 x 807.7) x 1.8827 / 291.07 = 3.953 cm2 (3.531 at the web's
//   k_c). Hogging, the top face's tension zone lies in the flange: 100 x
//   21.923 cm2, k_c 0.5 (0.9 x 0.5 = 0.45 below the bound), phi* 8.993,
//   sigma_s 340.13: 3.944 cm2. The general section (bars 10 mm, d1 6 at
//   the web's end, 4 at the flange, side faces over the web's 30 cm:
//   0.86, German annex 0.52 cm2 a group): bottom phi* 12.136, sigma_s
//   278.64: 3.695 cm2, 1.85 a group; top phi* 11.242, sigma_s 295.16: 4.545,
//   2.27 a group; German annex (sigma_s 260.35) 2.21 and 3.17 a group.
// - Central restraint of a T with a flange 35 cm thick: the bottom face's
//   half of the depth (30 cm) holds 25 cm of web and 5 cm of the flange at
//   its own width, k_c 1.0 each: (0.79 x 30 x 25 + 0.65 x 100 x 5) x 1.8827
//   / 355.70 = 4.856 cm2 ((7.7N) phi* 8.215 mm as the rectangle's); the top
//   face the flange's 100 x 30: 0.65 x 3000 x 1.8827 / 388.56 = 9.448 cm2.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/frame/refresh_fixture.h"

namespace {

class Restraint_Flange : public Refresh {};

enum class Shape { RECTANGLE, T, I, UPSTAND };

// The section made flanged (flanges 100 x 15 cm) and the restraint kind.
void Make_Section(Section_Model *m, Shape shape, int kc_mode, double h_f)
{
    m->kc_mode = kc_mode; // 0 "Biegezwang", 1 "zentr. Zwang"
    switch (shape) {
    case Shape::T:
        m->section_type = SECTION_T_BEAM;
        m->h_top = h_f;
        m->b_top = 100.0;
        break;
    case Shape::UPSTAND:
        m->section_type = SECTION_UPSTAND;
        m->h_bottom = 15.0;
        m->b_bottom = 100.0;
        break;
    case Shape::I:
        m->section_type = SECTION_I;
        m->h_top = m->h_bottom = 15.0;
        m->b_top = m->b_bottom = 100.0;
        break;
    case Shape::RECTANGLE: break;
    }
}

struct Case {
    const char *what;
    const char *example;
    Shape shape;
    int kc_mode;
    bool german;
    bool small_bars; // general section: bars 8 mm, d1 bottom 5, sides 3 cm
    std::vector<std::string> lines; // in the order of the list
    double h_f = 15.0;              // flange thickness [cm]
};

} // namespace

TEST_F(Restraint_Flange, EachFaceTakesItsWebAndItsFlange)
{
    const std::string top = "╬_Bewehrung oben", bottom = "╬_Bewehrung unten";
    const Case cases[] = {
        {"T, bending, recommended", "rechteck_nachweise", Shape::T, 0, false, false,
         {top,
          "Gurt (b╬\\f╬r = 100.0 cm, h╬\\f╬r = 15.0 cm): Beiwert für die Spannungsverteilung k╬\\co,f╬r = 0.59 "
          "(Gl. 7.3), k╬\\f╬r = 0.65, Zugzone A╬\\cto,f╬r = 15.00 dm²",
          "Steg (b╬\\w╬r = 30.0 cm): Beiwert für die Spannungsverteilung k╬\\co╬r = 0.40 (Gl. 7.2), Zugzone "
          "A╬\\cto╬r = 2.01 dm²",
          "╠╬\\sro╬r = 365.8 N/mm²", "A╬\\so,Min╬r = 3.28 cm²", bottom,
          "Steg (b╬\\w╬r = 30.0 cm): Beiwert für die Spannungsverteilung k╬\\cu╬r = 0.40 (Gl. 7.2), Zugzone "
          "A╬\\ctu╬r = 11.49 dm²",
          "╠╬\\sru╬r = 359.1 N/mm²", "A╬\\su,Min╬r = 1.90 cm²"}},
        {"T, central, recommended", "rechteck_nachweise", Shape::T, 1, false, false,
         {"Rissspannung ╠╬\\cr╬r = N╬\\ct╬r/A╬\\c╬r = 1.88 N/mm²", top,
          "Beiwert für die Spannungsverteilung k╬\\co,f╬r = 1.00, k╬\\f╬r = 0.65, Zugzone A╬\\cto,f╬r = 15.00 dm²",
          "Beiwert für die Spannungsverteilung k╬\\co╬r = 1.00, Zugzone A╬\\cto╬r = 4.50 dm²",
          "A╬\\so,Min╬r = 6.45 cm²", bottom, "A╬\\su,Min╬r = 3.76 cm²"}},
        {"I, bending, recommended", "rechteck_nachweise", Shape::I, 0, false, false,
         {top, "Zugzone A╬\\cto,f╬r = 15.00 dm²", "Zugzone A╬\\cto╬r = 4.50 dm²", "A╬\\so,Min╬r = 3.35 cm²",
          bottom, "Zugzone A╬\\ctu,f╬r = 15.00 dm²", "A╬\\su,Min╬r = 3.78 cm²"}},
        {"upstand, bending, recommended", "rechteck_nachweise", Shape::UPSTAND, 0, false, false,
         {top, "Zugzone A╬\\cto╬r = 11.49 dm²", "A╬\\so,Min╬r = 1.75 cm²", bottom,
          "Zugzone A╬\\ctu,f╬r = 15.00 dm²", "A╬\\su,Min╬r = 3.67 cm²"}},
        {"T, bending, German annex", "rechteck_nachweise", Shape::T, 0, true, false,
         {top, "k╬\\f╬r = 0.80", "╠╬\\sro╬r = 291.1 N/mm²", "A╬\\so,Min╬r = 4.99 cm²", bottom,
          "A╬\\su,Min╬r = 2.38 cm²"}},
        {"T, central, German annex", "rechteck_nachweise", Shape::T, 1, true, false,
         {top, "A╬\\so,Min╬r = 9.06 cm²", bottom, "A╬\\su,Min╬r = 3.10 cm²"}},
        {"rectangle, bending, recommended", "rechteck_nachweise", Shape::RECTANGLE, 0, false, false,
         {top, "Beiwert für die Spannungsverteilung k╬\\co╬r = 0.40, Zugzone A╬\\cto╬r = 9.00 dm²",
          "A╬\\so,Min╬r = 1.51 cm²", bottom, "A╬\\su,Min╬r = 1.70 cm²"}},
        {"general T, bending, bars 8 mm, sides 3 cm", "rechteck_zweiachsig_nachweise", Shape::T, 0, false, true,
         {"╬_Bewehrung 1:",
          "Steg (b╬\\w╬r = 30.0 cm): Beiwert für nichtlineare Eigenspannungen k╬\\1╬r = 0.79, Beiwert für die "
          "Spannungsverteilung k╬\\c,1╬r = 0.40 (Gl. 7.2)",
          "Zugzone A╬\\ct,1╬r = 5.74 dm²", "╠╬\\sr,1╬r = 359.1 N/mm²", "A╬\\s1,Min╬r = 0.95 cm²",
          "╬_Bewehrung 3:",
          "Gurt (b╬\\f╬r = 100.0 cm, h╬\\f╬r = 15.0 cm): Beiwert für nichtlineare Eigenspannungen k╬\\f,3╬r = "
          "0.65, Beiwert für die Spannungsverteilung k╬\\c,f,3╬r = 0.59 (Gl. 7.3)",
          "Zugzone A╬\\ct,f,3╬r = 7.50 dm²", "Zugzone A╬\\ct,3╬r = 1.01 dm²", "╠╬\\sr,3╬r = 365.8 N/mm²",
          "A╬\\s3,Min╬r = 1.64 cm²",
          "Mindestbewehrung: ╬tA╬\\s1,Min╬r = 0.95 cm², A╬\\s2,Min╬r = 0.95 cm², A╬\\s3,Min╬r = 1.64 cm², "
          "A╬\\s4,Min╬r = 1.64 cm²"}},
        {"general T, bending, the example's bars", "rechteck_zweiachsig_nachweise", Shape::T, 0, false, false,
         {"╬_Bewehrung 1:",
          "Steg (Seitenfläche, h╬\\w╬r = 45.0 cm): Beiwert für nichtlineare Eigenspannungen k╬\\1╬r = 1.00",
          "Zugzone A╬\\ct,1╬r = 3.38 dm²", "A╬\\s1,Min╬r = 1.30 cm²", "╬_Bewehrung 3:", "A╬\\s3,Min╬r = 1.83 cm²",
          "Mindestbewehrung: ╬tA╬\\s1,Min╬r = 1.30 cm², A╬\\s2,Min╬r = 1.30 cm², A╬\\s3,Min╬r = 1.83 cm², "
          "A╬\\s4,Min╬r = 1.83 cm²"}},
        {"general I, bending", "rechteck_zweiachsig_nachweise", Shape::I, 0, false, false,
         {"Mindestbewehrung: ╬tA╬\\s1,Min╬r = 2.23 cm², A╬\\s2,Min╬r = 2.23 cm², A╬\\s3,Min╬r = 1.89 cm², "
          "A╬\\s4,Min╬r = 1.89 cm²"}},
        {"general upstand, bending", "rechteck_zweiachsig_nachweise", Shape::UPSTAND, 0, false, false,
         {"Mindestbewehrung: ╬tA╬\\s1,Min╬r = 2.35 cm², A╬\\s2,Min╬r = 2.35 cm², A╬\\s3,Min╬r = 1.30 cm², "
          "A╬\\s4,Min╬r = 1.30 cm²"}},
        {"general T, central", "rechteck_zweiachsig_nachweise", Shape::T, 1, false, false,
         {"Rissspannung ╠╬\\cr╬r = N╬\\ct╬r/A╬\\c╬r = 1.88 N/mm²",
          "Mindestbewehrung: ╬tA╬\\s1,Min╬r = 2.89 cm², A╬\\s2,Min╬r = 2.89 cm², A╬\\s3,Min╬r = 3.52 cm², "
          "A╬\\s4,Min╬r = 3.52 cm²"}},
        {"general T, bending, German annex", "rechteck_zweiachsig_nachweise", Shape::T, 0, true, false,
         {"Mindestbewehrung: ╬tA╬\\s1,Min╬r = 1.33 cm², A╬\\s2,Min╬r = 1.33 cm², A╬\\s3,Min╬r = 2.79 cm², "
          "A╬\\s4,Min╬r = 2.79 cm²"}},
        {"general rectangle, bending", "rechteck_zweiachsig_nachweise", Shape::RECTANGLE, 0, false, false,
         {"Mindestbewehrung: ╬tA╬\\s1,Min╬r = 1.73 cm², A╬\\s2,Min╬r = 1.73 cm², A╬\\s3,Min╬r = 1.73 cm², "
          "A╬\\s4,Min╬r = 1.73 cm²"}},
        {"T, flange 30 cm, bending, recommended", "rechteck_nachweise", Shape::T, 0, false, false,
         {top, "Gurt (b╬\\f╬r = 100.0 cm, h╬\\f╬r = 30.0 cm): Beiwert für die Spannungsverteilung k╬\\co,f╬r = 0.50",
          "Zugzone A╬\\cto,f╬r = 21.92 dm²", "A╬\\so,Min╬r = 3.94 cm²", bottom,
          "Steg (b╬\\w╬r = 30.0 cm): Beiwert für die Spannungsverteilung k╬\\cu╬r = 0.40 (Gl. 7.2), Zugzone "
          "A╬\\ctu╬r = 9.00 dm²",
          "Gurt (b╬\\f╬r = 100.0 cm, h╬\\f╬r = 30.0 cm): Beiwert für die Spannungsverteilung k╬\\cu,f╬r = 0.50 "
          "(Gl. 7.3), k╬\\f╬r = 0.65, Zugzone A╬\\ctu,f╬r = 8.08 dm²",
          "╠╬\\sru╬r = 358.2 N/mm²", "A╬\\su,Min╬r = 2.87 cm²"},
         30.0},
        {"T, flange 30 cm, bending, German annex", "rechteck_nachweise", Shape::T, 0, true, false,
         {top, "A╬\\so,Min╬r = 5.67 cm²", bottom, "k╬\\f╬r = 0.80, Zugzone A╬\\ctu,f╬r = 8.08 dm²",
          "A╬\\su,Min╬r = 3.95 cm²"},
         30.0},
        {"general T, flange 30 cm, bending", "rechteck_zweiachsig_nachweise", Shape::T, 0, false, false,
         {"╬_Bewehrung 1:", "Zugzone A╬\\ct,1╬r = 4.50 dm²",
          "Gurt (b╬\\f╬r = 100.0 cm, h╬\\f╬r = 30.0 cm): Beiwert für nichtlineare Eigenspannungen k╬\\f,1╬r = "
          "0.65, Beiwert für die Spannungsverteilung k╬\\c,f,1╬r = 0.50 (Gl. 7.3)",
          "Zugzone A╬\\ct,f,1╬r = 4.04 dm²", "A╬\\s1,Min╬r = 1.85 cm²",
          "Mindestbewehrung: ╬tA╬\\s1,Min╬r = 1.85 cm², A╬\\s2,Min╬r = 1.85 cm², A╬\\s3,Min╬r = 2.27 cm², "
          "A╬\\s4,Min╬r = 2.27 cm²"},
         30.0},
        {"general T, flange 30 cm, bending, German annex", "rechteck_zweiachsig_nachweise", Shape::T, 0, true, false,
         {"Mindestbewehrung: ╬tA╬\\s1,Min╬r = 2.21 cm², A╬\\s2,Min╬r = 2.21 cm², A╬\\s3,Min╬r = 3.17 cm², "
          "A╬\\s4,Min╬r = 3.17 cm²"},
         30.0},
        {"T, flange 35 cm, central, recommended", "rechteck_nachweise", Shape::T, 1, false, false,
         {top, "A╬\\so,Min╬r = 9.45 cm²", bottom, "Zugzone A╬\\ctu╬r = 7.50 dm²",
          "Gurt (b╬\\f╬r = 100.0 cm, h╬\\f╬r = 35.0 cm): Beiwert für die Spannungsverteilung k╬\\cu,f╬r = 1.00, "
          "k╬\\f╬r = 0.65, Zugzone A╬\\ctu,f╬r = 5.00 dm²",
          "A╬\\su,Min╬r = 4.86 cm²"},
         35.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(dir.Path() + "/" + c.example);
        Copy_Example(c.example);
        Edit_Input([&](Section_Model *m) {
            Make_Section(m, c.shape, c.kc_mode, c.h_f);
            if (c.small_bars) {
                m->d_bottom = 5.0;
                m->d_left = m->d_right = 3.0;
                for (int k = 0; k < 4; ++k)
                    m->groups[k].diameter = 2; // 8 mm
            }
        });
        if (c.german)
            Name_Annex("Deutschland");
        EXPECT_EQ(Run().exit_code, 1);
        const std::string list = List();
        const size_t chapter = list.find("Berechnung der Mindestbewehrung (EC 2, 7.3.2)");
        ASSERT_NE(chapter, std::string::npos) << list;
        EXPECT_EQ(Missing_In_Order(list.substr(chapter), c.lines), "") << list.substr(chapter, 4000);
        // A rectangle names no parts.
        if (c.shape == Shape::RECTANGLE) {
            EXPECT_EQ(list.find("Steg (b╬\\w╬r"), std::string::npos);
        }
    }
}

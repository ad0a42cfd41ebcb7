// A slab ("Platte") is calculated per metre whatever width its model keeps
// (the page sets b = 100 cm, a file in refresh mode may hold another): the
// notional size, creep and shrinkage and the crack check's restraint of
// copies of the examples as slabs stored with b = 30, 100 and 500 cm, run
// in refresh mode, give the same per-metre values; the minimum rule is the
// page's.
//
// Hand values (independent of the engines; C30/37: f_ck 30, f_cm 38, f_ctm
// = 0.30 x 30^(2/3) = 2.8965 N/mm2; B500A, f_yd = 434.8 N/mm2; recommended
// values):
// - "rechteck_nachweise" as a slab h = 60 cm, 100 x 60 = 6000 cm2/m.
//   Notional size (EN 1992-1-1, 3.1.4 (5)): U = 200 cm -> h0 = 2 x 6000 /
//   200 = 60.0 cm; U = 0 takes the contour of the metre strip, 2 x (100 +
//   60) = 320 cm -> h0 = 37.5 cm.
// - Creep (Annex B, RH 50 %, CEM 32.5 R (class N), t0 = 28 d, h0 = 600
//   mm): alpha_1,2,3 = (35/38)^0.7, ^0.2, ^0.5 = 0.9441, 0.9837, 0.9597;
//   phi_RH = (1 + 0.5 / (0.1 x 600^(1/3)) x 0.9441) x 0.9837 = 1.5342,
//   beta(t0) = 1 / (0.1 + 28^0.2) = 0.4885, beta_H = 1.5 x 600 + 250 x
//   0.9597 = 1140 (< 1440), beta_c = (25522 / 26662)^0.3 = 0.9870. With
//   beta(f_cm) = 16.8 / sqrt(38) = 2.7253: phi = 2.016; the creep routine
//   takes 16.76 / sqrt(f_cm) (the family's constant): phi = 2.011.
// - Shrinkage (Annex B and 3.1.4 (6)): k_h = 0.70 (h0 >= 500 mm), beta_RH
//   = 1.55 x (1 - 0.5^3) = 1.3563, eps_cd,0 = 0.85 x (220 + 110 x 4) x
//   exp(-0.12 x 3.8) x 1.3563 = 482.2e-6, beta_ds = 25550 / (25550 + 0.04
//   x 600^1.5) = 0.9775: eps_cd = 0.330 per mille, eps_ca = 2.5 x (30 - 10)
//   e-6 = 0.050 per mille: eps_cs = -0.380 per mille.
// - Restraint minimum (7.3.2 (2), f_ct,eff = 0.65 f_ctm = 1.8827 N/mm2, k =
//   1 - 0.35 x (600 - 300) / 500 = 0.79, w_k = 0.3 mm, bars 8 mm, h - d =
//   4 cm top and 5 cm bottom (A_c,eff 10.0 and 12.5 dm2/m)):
//   central restraint: sigma_cr = N_ct / A_c = f_ct,eff = 1.88 N/mm2; k_c =
//   1.0, A_ct = 3000 cm2/m per face; phi_s* = 8 x 2.9 / 1.8827 x 8 (h - d)
//   / h_cr (7.7N, h_cr = 60): 6.572 mm top, 8.215 mm bottom; Table 7.2N:
//   sigma_s = 388.6 and 355.7 N/mm2; A_s,min = 0.79 x 1.8827 x 3000 /
//   sigma_s = 11.48 and 12.54 cm2/m.
//   bending restraint: M_cr = f_ct,eff x 100 x 60^2 / 6 = 112.96 kNm/m;
//   k_c = 0.4, phi_s* = 8 x 2.9 / 1.8827 x 2 (h - d) / (0.4 h_cr) (7.6N,
//   h_cr = 30): 8.215 and 10.269 mm; sigma_s = 355.7 and 314.6 N/mm2;
//   A_s,min = 0.4 x 0.79 x 1.8827 x 3000 / sigma_s = 5.02 and 5.67 cm2/m.
// - Minimum reinforcement: the page gives a slab the rule of beams and
//   slabs (no choice of rule; the examples' files ask for the automatic
//   one, which would take the column minimum of 9.5.2 (2) under
//   compression). The read applies the page's rule, as an edit does, and
//   names the file's choice.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/frame/refresh_fixture.h"

namespace {

const double STORED_WIDTHS[] = {30.0, 100.0, 500.0}; // the model's b [cm], no part of a slab

class Slab_Width : public Refresh {
  protected:
    // A copy of the example as a slab h thick, stored with width b, edited
    // further by `edit` and run in refresh mode.
    void Slab(const char *example, double h, double b, const std::function<void(Section_Model *)> &edit)
    {
        std::filesystem::remove_all(dir.Path() + "/" + example); // a case before on the same example
        Copy_Example(example);
        Edit_Input([&](Section_Model *m) {
            m->section_type = SECTION_SLAB;
            m->h = h;
            m->b = b;
            edit(m);
        });
        EXPECT_EQ(Run().exit_code, 1);
        list = List();
        ASSERT_FALSE(list.empty());
    }
    std::string list;
};

// One axial force N [kN/m] as the only design combination.
TEST_F(Slab_Width, CreepShrinkageAndRestraintArePerMetre)
{
    const std::string creep = "A╬\\c╬r = 6000.0 cm²  ê  wirksame Querschnittsdicke h╬\\0╬r = 2╬/.╬rA╬\\c╬r/U╬\\c╬r = ";
    const struct Case {
        int kc_mode;       // 1 central restraint, 0 bending restraint
        double perimeter;  // U [cm], 0: the section's contour
        std::vector<std::string> lines;
        bool cracking_moment;
    } cases[] = {
        {1, 200.0,
         {"U╬\\c╬r = 200.0 cm", creep + "60.0 cm", "┌╬\\ý╬r = ┌╬\\0╬r╬/.╬r╗╬\\c╬r = 2.011",
          "¥╬\\cs╬r = -(¥╬\\cas╬r+¥╬\\cds╬r) = -0.380ë",
          "Rissspannung ╠╬\\cr╬r = N╬\\ct╬r/A╬\\c╬r = 1.88 N/mm², Beiwert für nichtlineare Eigenspannungen k = 0.79",
          "A╬\\so,Min╬r = 11.48 cm²", "A╬\\su,Min╬r = 12.54 cm²"},
         false},
        {0, 0.0,
         {"U╬\\c╬r = 320.0 cm", creep + "37.5 cm", "Rissmoment M╬\\cro╬r = -112.96 kNm", "A╬\\so,Min╬r = 5.02 cm²",
          "Rissmoment M╬\\cru╬r = 112.96 kNm", "A╬\\su,Min╬r = 5.67 cm²"},
         true},
    };
    for (const Case &c : cases)
        for (double b : STORED_WIDTHS) {
            SCOPED_TRACE("k_c mode " + std::to_string(c.kc_mode) + ", b = " + std::to_string(b));
            Slab("rechteck_nachweise", 60.0, b, [&](Section_Model *m) {
                m->creep_on = m->creep_compute = m->drying_exposed = 1;
                m->perimeter = c.perimeter;
                m->kc_mode = c.kc_mode;
            });
            EXPECT_EQ(Missing_In_Order(list, c.lines), "");
            EXPECT_EQ(list.find("Rissmoment") != std::string::npos, c.cracking_moment);
        }
}

TEST_F(Slab_Width, TheMinimumRuleIsThePages)
{
    const struct Case {
        const char *example;
        double h, n; // [cm], [kN/m]
    } cases[] = {{"rechteck_dauerhaft", 30.0, -500.0}, {"rechteck_brand", 60.0, -400.0}};
    const std::string note = "Achtung: Eingabedatei: Mindestbewehrung, Seite 2 = 1, bemessen mit 2\n";
    for (const Case &c : cases)
        for (double b : STORED_WIDTHS) {
            SCOPED_TRACE(std::string(c.example) + ", b = " + std::to_string(b));
            Slab(c.example, c.h, b, [&](Section_Model *m) { Set_Bending_Loads(m, {{c.n}}); });
            const size_t at = list.find(note);
            EXPECT_NE(at, std::string::npos);
            EXPECT_EQ(list.find(note, at + 1), std::string::npos);
            EXPECT_EQ(list.find("Mindestbewehrung für Stützen"), std::string::npos);
            EXPECT_NE(list.find("Bemessung erfolgreich"), std::string::npos);
        }
}

} // namespace

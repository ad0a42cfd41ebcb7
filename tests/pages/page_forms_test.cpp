// Pages 2 and 7 on their built display lists: which items the page offers
// for the section and mode, the validators of their fields, and what the
// form transfer stores for them (the page-local codings of the minimum
// reinforcement, the arrangement of circles, "Grenzwert vorgeben" and the
// source of the strain state's forces).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "beton_ec2/querschnitt/model_defaults.h"
#include "frame/screen_palette.h"
#include "pages/form_transfer.h"
#include "pages/page2_bending_shear.h"
#include "pages/page7_safety_strain.h"
#include "pages/page_activity_cells.h"
#include "pages/page_validators.h"
#include "tests/pages/page_form_fixture.h"
#include "toolkit/field_validators.h"
#include "toolkit/view_area.h"

namespace {

// Runs each row against a freshly defaulted model: set prepares it, Show builds the page, user
// edits the bound values, shown inspects the items and stored checks the model after
// Form_To_Model. The page is not rebuilt after the edit, so shown sees the items laid out for the
// state that set left.
TEST_F(Page_Forms, Page2OffersWhatTheSectionAndModeAllowAndStoresItsCodings)
{
    // The look-ups take a Page_Forms pointer, and the test is a class derived from it. C++ lets it
    // call Item and Bound through that pointer only because they are public; the protected m is
    // out of reach that way, so the model is passed as a second argument.
    struct Case {
        const char *what;
        std::function<void(Section_Model *)> set;      // the model before display
        std::function<void(Section_Model *)> user;     // what the user does on the page
        std::function<void(Page_Forms *, Section_Model *)> shown;   // on the display list
        std::function<void(Section_Model *)> stored;   // after the form transfer
    } cases[] = {
        {"slab with minimum reinforcement: no kind list, kind 2",
         [](Section_Model *s) { s->section_type = SECTION_SLAB, s->min_reinforcement = 1; },
         [](Section_Model *) {},
         [](Page_Forms *t, Section_Model *s) {
             // A failed ASSERT leaves only this lambda, not the test: the transfer and the stored
             // check of the row still run.
             ASSERT_NE(t->Item("Mindestbewehrung"), nullptr);
             EXPECT_EQ(t->Bound(&s->min_reinforcement), nullptr);
         },
         [](Section_Model *s) { EXPECT_EQ(s->min_reinforcement, 2); }},
        {"beam: kind list shows kind - 1, stores index + 1",
         [](Section_Model *s) { s->min_reinforcement = 3; },
         [](Section_Model *s) {
             // Between Show and the transfer the model field itself holds the page coding. Kind 3
             // therefore reads 2 here, and the 1 picked next comes back as kind 2.
             EXPECT_EQ(s->min_reinforcement, 2); // "Stütze" shown
             s->min_reinforcement = 1;           // the user picks "Träger"
         },
         [](Page_Forms *t, Section_Model *s) { EXPECT_NE(t->Bound(&s->min_reinforcement), nullptr); },
         [](Section_Model *s) { EXPECT_EQ(s->min_reinforcement, 2); }},
        {"circle without inner bars: grey entry chosen stores 0",
         [](Section_Model *s) { s->section_type = SECTION_CIRCLE, s->hollow = 0, s->arrangement = 0; },
         [](Section_Model *s) { s->arrangement = 1; },
         [](Page_Forms *t, Section_Model *s) {
             // Bound compares addresses, so the list is found although user has already changed
             // the value behind it to 1.
             const View_Area_Item *list = t->Bound(&s->arrangement);
             ASSERT_NE(list, nullptr);
             const View_Area_Choice *e = static_cast<const View_Area_Choice *>(list->user1);
             ASSERT_NE(e, nullptr);
             // The comparison is exact, so the padding blanks belong to the expected text.
             EXPECT_STREQ(e[0].text, "nur Außenbewehrung     ");
             EXPECT_EQ(e[0].colour, SCREEN_PALETTE.black);
             // Entry 1 is the one the user row picks. Being grey does not prevent the choice; the
             // transfer turns it back into 0.
             EXPECT_EQ(e[1].colour, SCREEN_PALETTE.light_grey);
             EXPECT_STREQ(e[2].text, "---                    ");
             EXPECT_EQ(e[2].colour, SCREEN_PALETTE.light_grey);
         },
         [](Section_Model *s) { EXPECT_EQ(s->arrangement, 0); }},
        {"'Grenzwert vorgeben' switched off stores lim k_x = 0",
         [](Section_Model *s) { s->arrangement = 1, s->xi_limit = 0.35; },
         [](Section_Model *) { FORM.limit_given = 0; },
         [](Page_Forms *t, Section_Model *s) {
             // The page was built while the limit was 0.35, so the field is still in the display
             // list after user clears the flag. Only the transfer then replaces 0.35 by 0.
             ASSERT_NE(t->Item("Grenzwert vorgeben"), nullptr);
             const View_Area_Item *f = t->Bound(&s->xi_limit);
             ASSERT_NE(f, nullptr);
             EXPECT_EQ(f->check, Clamp_Zero_To_One);
             // The validator corrects the number through its pointer. A local copy is used so that
             // the model value stays as it was: 1.4 comes back as 1.0.
             double v = 1.4;
             f->check(&v, 0);
             EXPECT_EQ(v, 1.0);
         },
         [](Section_Model *s) { EXPECT_EQ(s->xi_limit, 0.0); }},
        {"link angle clamped to 45 .. 135, theta not below 0, n_Ed free",
         [](Section_Model *s) { s->strut_mode = 2, s->joint_on = 1; },
         [](Section_Model *) {},
         [](Page_Forms *t, Section_Model *s) {
             const View_Area_Item *alpha = t->Bound(&s->link_angle);
             ASSERT_NE(alpha, nullptr);
             EXPECT_TRUE(View_Area_Item_Active(alpha));
             // One value below the range, one above and one inside: 30 is raised to 45, 150 is
             // lowered to 135, and 60 passes unchanged. The input is printed on failure to tell
             // the three apart.
             for (auto [in, out] : {std::pair{30.0, 45.0}, {150.0, 135.0}, {60.0, 60.0}}) {
                 double v = in;
                 alpha->check(&v, 0);
                 EXPECT_EQ(v, out) << in;
             }
             const View_Area_Item *theta = t->Bound(&s->strut_angle);
             ASSERT_NE(theta, nullptr);
             EXPECT_EQ(theta->check, Clamp_Nonnegative);
             const View_Area_Item *n = t->Bound(&s->joint_normal);
             ASSERT_NE(n, nullptr);
             EXPECT_EQ(n->check, nullptr); // compression across the joint stays negative
             EXPECT_NE(t->Item("Schubkraftübertragung in horizontalen Verbundfugen"), nullptr);
             EXPECT_NE(t->Item("Verbundfuge"), nullptr); // title of the joint picture
         },
         [](Section_Model *) {}},
        {"biaxial: no flange, joint or pictures; z from bending inactive",
         [](Section_Model *s) {
             s->section_type = SECTION_T_BEAM, s->uniaxial = 0, s->flange_on = 1, s->joint_on = 1;
         },
         [](Section_Model *) {},
         [](Page_Forms *t, Section_Model *s) {
             // Both flange_on and joint_on are 1 in this row, so it is the biaxial mode that
             // removes these items. The next row shows the flange items for the same section with
             // uniaxial left at its default.
             EXPECT_EQ(t->Item("Anschluss der Gurte an den Steg"), nullptr);
             EXPECT_EQ(t->Item("Schubkraftübertragung in horizontalen Verbundfugen"), nullptr);
             EXPECT_EQ(t->Item("Anschluss Gurte"), nullptr);
             EXPECT_EQ(t->Item("Verbundfuge"), nullptr);
             const View_Area_Item *z = t->Item("z aus Biegebemessung");
             ASSERT_NE(z, nullptr);
             EXPECT_FALSE(View_Area_Item_Active(z));
             EXPECT_TRUE(View_Area_Item_Active(t->Item("Annahme: z = 0.9 d")));
             // The angle field is still on the page and bound, but inactive; the row with
             // strut_mode 2 finds it active.
             EXPECT_FALSE(View_Area_Item_Active(t->Bound(&s->link_angle)));
             EXPECT_NE(t->Item("Rangfolge automatisch (lastfallweise variabel)"), nullptr);
         },
         [](Section_Model *) {}},
        {"uniaxial T-beam: flange connection with its picture",
         [](Section_Model *s) { s->section_type = SECTION_T_BEAM, s->flange_on = 1; },
         [](Section_Model *) {},
         [](Page_Forms *t, Section_Model *) {
             EXPECT_NE(t->Item("Anschluss der Gurte an den Steg"), nullptr);
             EXPECT_NE(t->Item("Anschluss Gurte"), nullptr);
             // The picture is found through Item because its display item carries the file name as
             // text.
             EXPECT_NE(t->Item("ec2_gurt0.bmp"), nullptr);
             EXPECT_NE(t->Item("ausgelagerter Bewehrungsanteil im Gurt oben"), nullptr);
             EXPECT_EQ(t->Item("ausgelagerter Bewehrungsanteil im Gurt unten"), nullptr);
         },
         [](Section_Model *) {}},
        {"bending off: only its box",
         [](Section_Model *s) { s->check_bending = 0; },
         [](Section_Model *) {},
         [](Page_Forms *t, Section_Model *) {
             EXPECT_NE(t->Item("Biegebemessung"), nullptr);
             // Switching off bending removes the shear box as well, although this row does not
             // touch any shear setting.
             EXPECT_EQ(t->Item("Schubbemessung"), nullptr);
         },
         [](Section_Model *) {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // All rows share one model and the global FORM. Without the defaults and the two form
        // resets, settings such as limit_given would carry over from the row before.
        Model_Set_Defaults(m.get());
        FORM_FILLED = 0;
        Form_Reset_Once_Only_Values();
        c.set(m.get());
        Show(Form_Page2_Bending_Shear);
        c.user(m.get());
        c.shown(this, m.get());
        Form_To_Model(m.get());
        c.stored(m.get());
    }
}

// The flag is derived from xi_limit only on the first fill after Form_Reset_Once_Only_Values;
// later fills leave it alone. The three steps cover a first model, a replaced model and a repeated
// display.
TEST_F(Page_Forms, LimitGivenIsFilledAnewForEveryNewModel)
{
    // First model without a limit: the flag off.
    m->arrangement = 1;
    m->xi_limit = 0.0;
    Show(Form_Page2_Bending_Shear);
    EXPECT_EQ(FORM.limit_given, 0);
    Form_To_Model(m.get());
    // Another model with lim k_x = 0.45 replaces it (read or imported):
    // the flag follows it, and the limit is kept, not stored as 0.
    m->xi_limit = 0.45;
    // Without this reset the flag would stay 0 from the first model, and the transfer would store
    // 0 over the new limit of 0.45.
    Form_Reset_Once_Only_Values();
    Show(Form_Page2_Bending_Shear);
    EXPECT_EQ(FORM.limit_given, 1);
    EXPECT_NE(Item("lim k"), nullptr);
    Form_To_Model(m.get());
    EXPECT_EQ(m->xi_limit, 0.45);
    // An ordinary edit keeps what the user set.
    FORM.limit_given = 0;
    // The model still holds 0.45 here, so a flag derived again would be 1. Staying 0 proves that
    // the user's setting survives a redisplay.
    Show(Form_Page2_Bending_Shear);
    EXPECT_EQ(FORM.limit_given, 0);
}

// Covers two settings of page 7 that depend on others: the strength from fire, offered only for
// fire design with method 0, and the source of the forces, whose stored code differs from its list
// index.
TEST_F(Page_Forms, Page7StrengthFromFireAndTheSourceOfTheStrainState)
{
    m->check_safety = m->check_strain = 1;
    m->safety_fire_strength = m->strain_fire_strength = 1;
    struct Case {
        const char *what;
        int fire, method;
        bool offered;
    } cases[] = {
        {"hot design", 1, 0, true}, {"tabulated method", 1, 1, false}, {"fire design off", 0, 0, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        m->check_fire = c.fire;
        m->fire_method = c.method;
        // Set again for each row, because the transfer clears both flags in rows where the option
        // is not offered; a later row would otherwise start from 0.
        m->safety_fire_strength = m->strain_fire_strength = 1;
        Show(Form_Page7_Safety_Strain);
        EXPECT_EQ(Item("Querschnittsfestigkeit aus der Brandbemessung") != nullptr, c.offered);
        Form_To_Model(m.get());
        EXPECT_EQ(m->safety_fire_strength, c.offered ? 1 : 0);
        EXPECT_EQ(m->strain_fire_strength, c.offered ? 1 : 0);
    }

    // Forces from the fatigue check: stored 5, shown as entry 3, kept after
    // saving and a new start.
    m->check_fire = 0;
    m->strain_take_forces = 5;
    Show(Form_Page7_Safety_Strain);
    const View_Area_Item *list = Bound(&FORM.strain_source_index);
    ASSERT_NE(list, nullptr);
    // With the strength from fire off, the entry is the code less 2 in the cases tested: 5 gives
    // 3, and 4 further down gives 2.
    EXPECT_EQ(*list->value, 3);
    Form_To_Model(m.get());
    EXPECT_EQ(m->strain_take_forces, 5);
    FILE *f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(Model_Write(f, m.get()), 0);
    // The file position is at the end after writing, so reading has to start from the beginning
    // again.
    std::rewind(f);
    // A separate model makes sure that the 5 comes from the file and not from memory.
    Model_Ptr again = New_Model();
    ASSERT_EQ(Model_Read(f, again.get()), 0);
    std::fclose(f);
    EXPECT_EQ(again->strain_take_forces, 5);
    // Imitates a new start: the form forgets what it was filled with, so index 3 has to be derived
    // from the model just read.
    FORM_FILLED = 0;
    Form_Reset_Once_Only_Values();
    Model_To_Form(again.get());
    EXPECT_EQ(FORM.strain_source_index, 3);
    Form_To_Model(again.get());

    // "Dichtigkeitsnachweis" for a T-beam: red, but it can be chosen.
    m->section_type = SECTION_T_BEAM;
    m->strain_take_forces = 4;
    Show(Form_Page7_Safety_Strain);
    list = Bound(&FORM.strain_source_index);
    ASSERT_NE(list, nullptr);
    const View_Area_Choice *e = static_cast<const View_Area_Choice *>(list->user1);
    ASSERT_NE(e, nullptr);
    EXPECT_STREQ(e[2].text, "Dichtigkeitsnachweis");
    EXPECT_EQ(e[2].colour, SCREEN_PALETTE.red);
    EXPECT_EQ(e[1].colour, SCREEN_PALETTE.black); // crack check possible for a uniaxial T-beam
    // The red entry stays selected, and the transfer below keeps code 4 instead of dropping the
    // choice.
    EXPECT_EQ(*list->value, 2);
    Form_To_Model(m.get());
    EXPECT_EQ(m->strain_take_forces, 4);

    // A stored fire source without the strength from fire names no list
    // entry: no source (never "Spannungsnachweis" from index -1).
    m->strain_take_forces = 1;
    m->strain_fire_strength = 0;
    Show(Form_Page7_Safety_Strain);
    // Code 1 less 2 would give index -1. The form falls back to entry 1 with the take-over
    // switched off, and the transfer then stores 0.
    EXPECT_EQ(FORM.strain_source_index, 1);
    EXPECT_EQ(Item("aus"), nullptr); // take-over off: no source list
    Form_To_Model(m.get());
    EXPECT_EQ(m->strain_take_forces, 0);
}

} // namespace

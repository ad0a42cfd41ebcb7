// The transfer between the model and the register pages' form variables,
// and the normalisation after an edit.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>

#include "beton_ec2/querschnitt/model_defaults.h"
#include "pages/form_transfer.h"
#include "tests/beton_ec2_querschnitt/model_fixture.h"
#include "tests/support/nad_test_env.h"

namespace {

// Checks the round trip between a section model and the global variables behind the register
// pages, and the corrections made after an edit. A test sets model fields, fills the form with
// Model_To_Form, changes form values as a user would, and stores them with Form_To_Model. Between
// the two calls some model fields hold list indices instead of stored codes, so a fill is paired
// with a store. The form variables are globals shared by the tests, which is why the fixture
// resets them before and after each one. The Normalise cases put Normalise_Input between fill and
// store.
class FormTransfer : public Nad_Env {
  protected:
    Model_Ptr m = New_Model();
    void SetUp() override
    {
        Nad_Env::SetUp();
        Reset_Model_Globals();
        FORM_FILLED = 0;
        Form_Reset_Once_Only_Values();
        Model_Set_Defaults(m.get());
        // Comes after the defaults because it computes from the fields they set.
        Model_Derive_Values(m.get());
    }
    void TearDown() override
    {
        // The form globals outlive the fixture, so they are marked unfilled here for whichever
        // test runs next in the process.
        FORM_FILLED = 0;
        Form_Reset_Once_Only_Values();
        Nad_Env::TearDown();
    }
    // Sets the bottom layers in face 0 of bar_count. The row is cleared first, so a shorter list
    // leaves nothing behind from a longer one. k is not checked against the row's end, so the list
    // must fit into it.
    void Bottom(std::initializer_list<int> bars)
    {
        int k = 0;
        for (int &b : m->bar_count[0])
            b = 0;
        for (int b : bars)
            m->bar_count[0][k++] = b;
    }
};

TEST_F(FormTransfer, CountsTurnIntoIntsSafely)
{
    // The threshold lies at a fraction of 0.9: 2.95 becomes 3, while 2.85 stays 2. Negative values
    // and NaN give 0, and 1e12 stops at INT_MAX. The limits have to apply before the cast, since
    // converting a double outside the int range is undefined in C++.
    struct Case {
        double typed;
        int count;
    } cases[] = {{2.95, 3}, {2.85, 2}, {0.0, 0}, {-3.0, 0}, {1e12, INT_MAX},
                 {std::numeric_limits<double>::quiet_NaN(), 0}};
    for (const Case &c : cases)
        EXPECT_EQ(Form_Count(c.typed), c.count) << c.typed;
}

// The first zero ends the layer list; a typed count rounds at 0.9.
TEST_F(FormTransfer, LayerCounts)
{
    m->section_type = SECTION_RECTANGLE;
    // The gap in the third layer ends the count at 2, so the 4 bars behind it do not reach the
    // form's count, and the store writes 0 over them.
    Bottom({3, 2, 0, 4});
    Model_To_Form(m.get());
    EXPECT_DOUBLE_EQ(BOTTOM_LAYER_COUNT, 2.0);
    Form_To_Model(m.get());
    EXPECT_EQ(m->bar_count[0][0], 3);
    EXPECT_EQ(m->bar_count[0][1], 2);
    EXPECT_EQ(m->bar_count[0][3], 0); // the fourth layer is lost
    // A negative count stores no layer and 25 is cut to 10.
    struct Case {
        double count;
        int layers;
    } cases[] = {{2.95, 3}, {2.85, 2}, {-1.0, 0}, {25.0, 10}};
    for (const Case &c : cases) {
        Model_To_Form(m.get());
        // Typed after the fill, because Model_To_Form may leave an earlier count standing.
        BOTTOM_LAYER_COUNT = c.count;
        // Layers beyond the count get 4 bars too, so a store that ignored the count would show up
        // as extra layers.
        for (double &b : BOTTOM_LAYER_BARS)
            b = 4.0;
        Form_To_Model(m.get());
        int layers = 0;
        // Counts the leading layers that were stored. The bound is tested first, so a full row is
        // not read past its end.
        while (layers < BAR_LAYERS && m->bar_count[0][layers] == 4)
            ++layers;
        EXPECT_EQ(layers, c.layers) << c.count;
    }
}

// The layer count is filled once only; after the model was replaced it is
// filled anew, so an imported position keeps its three layers.
TEST_F(FormTransfer, OnceOnlyValuesFollowAReplacedModel)
{
    m->section_type = SECTION_RECTANGLE;
    Bottom({2});
    // The switches have no field of their own in the model: a value other than 0 ticks its box, so
    // 0.45 and 50.0 give 1 and the 0.0 of sub_modulus gives 0.
    m->xi_limit = 0.45;
    m->soil_modulus = 50.0;
    m->sub_modulus = 0.0;
    Model_To_Form(m.get());
    EXPECT_DOUBLE_EQ(BOTTOM_LAYER_COUNT, 1.0);
    EXPECT_EQ(FORM.limit_given, 1);
    EXPECT_EQ(FORM.soil_on, 1);
    EXPECT_EQ(FORM.sub_on, 0);
    Form_To_Model(m.get());
    Bottom({2, 3, 4}); // another position comes in
    Model_To_Form(m.get());
    EXPECT_DOUBLE_EQ(BOTTOM_LAYER_COUNT, 1.0); // still the user's count
    Form_To_Model(m.get());
    // The old count of 1 won over the new list, so the store cut {2, 3, 4} down to its first
    // layer.
    EXPECT_EQ(m->bar_count[0][1], 0);
    // The layers are set again because the store above has just dropped two of them.
    Bottom({2, 3, 4});
    m->sub_modulus = 80.0;
    // Code that replaces the model has to call this before the next fill. Without it the count
    // stays 1, as shown above; with it the count becomes 3 and sub_on follows the new 80.0.
    Form_Reset_Once_Only_Values();
    Model_To_Form(m.get());
    EXPECT_DOUBLE_EQ(BOTTOM_LAYER_COUNT, 3.0);
    EXPECT_EQ(FORM.sub_on, 1);
    Form_To_Model(m.get());
    EXPECT_EQ(m->bar_count[0][2], 4);
    EXPECT_DOUBLE_EQ(m->sub_modulus, 80.0);
    // Switched off, the stiffness and the limit are stored as 0.
    Model_To_Form(m.get());
    FORM.limit_given = FORM.soil_on = 0;
    Form_To_Model(m.get());
    EXPECT_DOUBLE_EQ(m->xi_limit, 0.0);
    EXPECT_DOUBLE_EQ(m->soil_modulus, 0.0);
}

TEST_F(FormTransfer, CodingsOfListsAndFlags)
{
    // One round trip per case: set prepares the stored model, on_form looks at the filled form or
    // types into it, and check sees the model after the store. on_form also gets the model because
    // some list indices are kept in the model's own fields while the form is filled.
    struct Case {
        const char *what;
        std::function<void(Section_Model *)> set;
        std::function<void(Section_Model *)> on_form; // null: nothing typed
        std::function<void(const Section_Model *)> check;
    } cases[] = {
        {"minimum reinforcement 3 as list index 2, stored as 3",
         [](Section_Model *s) { s->min_reinforcement = 3; },
         [](Section_Model *s) {
             // The stored number is split into a check box and an index one lower: 3 gives box 1
             // and index 2, and the store adds the 1 back. Until then the model field itself holds
             // the 2 and must not be read as the stored code.
             EXPECT_EQ(FORM.min_reinforcement_on, 1);
             EXPECT_EQ(s->min_reinforcement, 2);
         },
         [](const Section_Model *s) { EXPECT_EQ(s->min_reinforcement, 3); }},
        {"minimum reinforcement of a slab is stored as 2",
         [](Section_Model *s) {
             s->section_type = SECTION_SLAB;
             s->min_reinforcement = 3;
         },
         nullptr, [](const Section_Model *s) { EXPECT_EQ(s->min_reinforcement, 2); }},
        {"minimum reinforcement switched off",
         [](Section_Model *s) { s->min_reinforcement = 2; },
         [](Section_Model *) { FORM.min_reinforcement_on = 0; },
         [](const Section_Model *s) { EXPECT_EQ(s->min_reinforcement, 0); }},
        {"code 21 as index 1",
         [](Section_Model *s) { s->code = 21; },
         [](Section_Model *) { EXPECT_EQ(CODE_INDEX, 1); },
         [](const Section_Model *s) { EXPECT_EQ(s->code, 21); }},
        // The contact width list of a rectangle lacks the plate width
        // (entry 1); its surface list is the full one of every type.
        {"contact width of a rectangle: list without the plate width (entry 1)",
         [](Section_Model *s) {
             // A stored 1 has no counterpart in the shorter list and falls back to entry 0. The
             // store keeps that 0, so the former 1 does not come back.
             s->joint_width_mode = 1;
             s->joint_surface = 1;
         },
         [](Section_Model *s) {
             EXPECT_EQ(s->joint_width_mode, 0);
             EXPECT_EQ(s->joint_surface, 1);
         },
         [](const Section_Model *s) {
             EXPECT_EQ(s->joint_width_mode, 0);
             EXPECT_EQ(s->joint_surface, 1);
         }},
        {"free contact width of a rectangle as entry 1",
         [](Section_Model *s) {
             // The missing entry moves the later ones up by one: stored 2 shows as 1 and is stored
             // as 2 again. The surface has no such shift and stays 3 throughout.
             s->joint_width_mode = 2;
             s->joint_surface = 3;
         },
         [](Section_Model *s) {
             EXPECT_EQ(s->joint_width_mode, 1);
             EXPECT_EQ(s->joint_surface, 3);
         },
         [](const Section_Model *s) {
             EXPECT_EQ(s->joint_width_mode, 2);
             EXPECT_EQ(s->joint_surface, 3);
         }},
        {"contact width and surface of a T-beam as stored",
         [](Section_Model *s) {
             // The same stored 1 as in the rectangle case survives here, as the T-beam's width
             // list has the plate width and needs no shift.
             s->section_type = SECTION_T_BEAM;
             s->joint_width_mode = 1;
             s->joint_surface = 1;
         },
         [](Section_Model *s) {
             EXPECT_EQ(s->joint_width_mode, 1);
             EXPECT_EQ(s->joint_surface, 1);
         },
         [](const Section_Model *s) {
             EXPECT_EQ(s->joint_width_mode, 1);
             EXPECT_EQ(s->joint_surface, 1);
         }},
        {"solid circle: outer reinforcement only",
         [](Section_Model *s) {
             s->section_type = SECTION_CIRCLE;
             s->hollow = 0;
             // Arrangement 2 includes an inner ring, which a solid circle cannot have, so the
             // store sets 0. The outer ring's 12 bars are kept.
             s->arrangement = 2;
             s->bar_count[0][0] = 12;
         },
         [](Section_Model *) { EXPECT_DOUBLE_EQ(RING_BARS_OUTER, 12.0); },
         [](const Section_Model *s) {
             EXPECT_EQ(s->arrangement, 0);
             EXPECT_EQ(s->bar_count[0][0], 12);
         }},
        {"hollow circle: 1 becomes outer and inner",
         [](Section_Model *s) {
             s->section_type = SECTION_CIRCLE;
             s->hollow = 1;
             s->arrangement = 1;
         },
         nullptr, [](const Section_Model *s) { EXPECT_EQ(s->arrangement, 2); }},
        {"fire sides as four checks (biaxial: left and right apart)",
         [](Section_Model *s) {
             s->uniaxial = 0;
             // The sides are bits: 1 left, 2 right, 4 top, 8 bottom. The model starts with 1 + 8 =
             // 9, and ticking the top makes it 13.
             s->fire_sides = 1 | 8;
         },
         [](Section_Model *) {
             EXPECT_EQ(FORM.fire_left, 1);
             EXPECT_EQ(FORM.fire_right, 0);
             EXPECT_EQ(FORM.fire_bottom, 1);
             FORM.fire_top = 1;
         },
         [](const Section_Model *s) { EXPECT_EQ(s->fire_sides, 1 | 4 | 8); }},
        {"uniaxial sides: the right alone ticks the one box, which holds the pair",
         [](Section_Model *s) {
             s->uniaxial = 1;
             // In the uniaxial case fire_left stands for both sides and fire_right stays 0. Right
             // plus bottom, 2 + 8 = 10, therefore ticks fire_left, and the store writes both side
             // bits: 11.
             s->fire_sides = 2 | 8;
         },
         [](Section_Model *) {
             EXPECT_EQ(FORM.fire_left, 1);
             EXPECT_EQ(FORM.fire_right, 0);
         },
         [](const Section_Model *s) { EXPECT_EQ(s->fire_sides, 1 | 2 | 8); }},
        {"uniaxial sides: the left alone ticks the one box, which holds the pair",
         [](Section_Model *s) {
             s->uniaxial = 1;
             // The mirrored input, 1 + 8 = 9, also ends as 11. A round trip with nothing typed can
             // thus change the stored sides.
             s->fire_sides = 1 | 8;
         },
         [](Section_Model *) {
             EXPECT_EQ(FORM.fire_left, 1);
             EXPECT_EQ(FORM.fire_right, 0);
         },
         [](const Section_Model *s) { EXPECT_EQ(s->fire_sides, 1 | 2 | 8); }},
        {"uniaxial sides: the one box unticked clears both",
         [](Section_Model *s) {
             s->uniaxial = 1;
             // Unticking takes both side bits out of 11 and leaves the bottom's 8 alone.
             s->fire_sides = 1 | 2 | 8;
         },
         [](Section_Model *) { FORM.fire_left = 0; },
         [](const Section_Model *s) { EXPECT_EQ(s->fire_sides, 8); }},
        {"strain state from fatigue (5) as list index 3",
         [](Section_Model *s) {
             // While the form is filled, the 5 is spread over two places: strain_take_forces
             // becomes a plain 1 for "on", and the source moves to strain_source_index as 3. The
             // store puts them together as 5 again.
             s->strain_take_forces = 5;
             s->strain_fire_strength = 0;
         },
         [](Section_Model *s) {
             EXPECT_EQ(FORM.strain_source_index, 3);
             EXPECT_EQ(s->strain_take_forces, 1);
         },
         [](const Section_Model *s) { EXPECT_EQ(s->strain_take_forces, 5); }},
        {"buckling length in fire by method A limited to 3 m",
         [](Section_Model *s) {
             s->fire_method = 1;
             s->fire_l0 = 4.5;
         },
         nullptr, [](const Section_Model *s) { EXPECT_DOUBLE_EQ(s->fire_l0, 3.0); }},
        {"no buckling length: 6 m; no conversion factor: 0.7",
         [](Section_Model *s) {
             // A zero counts as "not given" and gets the default. Method 0 is chosen so that the 3
             // m limit of method A does not cut the 6 m.
             s->fire_method = 0;
             s->fire_l0 = 0.0;
             s->fire_f_1_2 = 0.0;
         },
         nullptr, [](const Section_Model *s) {
             EXPECT_DOUBLE_EQ(s->fire_l0, 6.0);
             EXPECT_DOUBLE_EQ(s->fire_f_1_2, 0.7);
         }},
        {"two-legged links: torsion links follow",
         [](Section_Model *s) {
             // The torsion links have no input of their own in this mode; the store copies
             // diameter and spacing from the shear links.
             s->link_legs = 2;
             s->link_diameter = 3;
             s->link_spacing = 15.0;
         },
         [](Section_Model *) { EXPECT_EQ(FORM.links_two_legged, 1); },
         [](const Section_Model *s) {
             EXPECT_EQ(s->torsion_link_diameter, 3);
             EXPECT_DOUBLE_EQ(s->torsion_link_spacing, 15.0);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // One model serves the whole list, so the form's state and the model start afresh for each
        // case. Otherwise a switch or count from the case before could decide this one.
        FORM_FILLED = 0;
        Form_Reset_Once_Only_Values();
        Model_Set_Defaults(m.get());
        c.set(m.get());
        Model_To_Form(m.get());
        // Calling an empty std::function throws std::bad_function_call, hence the test for the
        // cases that type nothing.
        if (c.on_form)
            c.on_form(m.get());
        Form_To_Model(m.get());
        c.check(m.get());
        // A second store in a row changes nothing.
        Form_To_Model(m.get());
        // Catches a store that decodes twice: index 2 would become 3 the first time and 4 the
        // second.
        c.check(m.get());
    }
}

// The required reinforcement of page 9 from the overall envelope: with
// two-legged links the shear links plus the torsion links on both legs,
// a_sw = 2.0 + 2 x 0.5 = 3.0 cm2/m, raised to a larger joint value 3.5.
TEST_F(FormTransfer, RequiredReinforcementOfPageNine)
{
    m->link_legs = 2;
    // The overall envelope sits behind those of the single load tables, at index LOAD_TABLE_COUNT.
    // The pointer reaches into the model, so the joint value written through it later is seen by
    // the next fill.
    double *e = m->envelopes[LOAD_TABLE_COUNT].value;
    e[AMOUNT_TOP] = 4.87;
    e[AMOUNT_BOTTOM] = 8.55;
    e[AMOUNT_LINKS_SHEAR] = 2.0;
    e[AMOUNT_LINKS_TORSION] = 0.5;
    Model_To_Form(m.get());
    // Face 0 takes the top amount here, whereas row 0 of bar_count holds the bottom bars. The two
    // numberings must not be mixed.
    EXPECT_DOUBLE_EQ(FORM.required[REQUIRED_FACE_0], 4.87);
    EXPECT_DOUBLE_EQ(FORM.required[REQUIRED_FACE_1], 8.55);
    // With two-legged links the separate shear link entry stays 0, and the sum appears under
    // REQUIRED_LINKS_ALL.
    EXPECT_DOUBLE_EQ(FORM.required[REQUIRED_LINKS], 0.0);
    EXPECT_DOUBLE_EQ(FORM.required[REQUIRED_LINKS_ALL], 3.0);
    Form_To_Model(m.get());
    e[AMOUNT_JOINT] = 3.5;
    Model_To_Form(m.get());
    // The larger value counts; the joint's 3.5 is not added to the 3.0.
    EXPECT_DOUBLE_EQ(FORM.required[REQUIRED_LINKS_ALL], 3.5);
    Form_To_Model(m.get());
}

// Adds nothing to the fixture; the new name puts the normalisation cases into a suite of their
// own.
class Normalise : public FormTransfer {};

// The fourteen steps, one case each (annex "Deutschland" unless said).
TEST_F(Normalise, StepsAfterAnEdit)
{
    // Here set runs after the form was filled, so it plays the user's edit, and fields kept as
    // indices have to be given as indices. check runs before the store and sees what
    // Normalise_Input left.
    struct Case {
        const char *what;
        const char *annex;
        std::function<void(Section_Model *)> set;
        std::function<void(const Section_Model *)> check;
    } cases[] = {
        {"1 code from the list", "Deutschland", [](Section_Model *) { CODE_INDEX = 1; },
         [](const Section_Model *s) {
             EXPECT_EQ(s->code, 21);
             EXPECT_EQ(s->safety.code, 21);
         }},
        {"2 situation 'frei' keeps the user's factors", "Deutschland",
         [](Section_Model *s) {
             // The same 1.7 is typed in this case and the next. Situation 3 clears standard_values
             // and leaves the factor alone; situation 2 sets the flag and overwrites it.
             s->situation = 3;
             s->safety.gamma_c_uls = 1.7;
         },
         [](const Section_Model *s) {
             EXPECT_EQ(s->safety.standard_values, 0);
             EXPECT_DOUBLE_EQ(s->safety.gamma_c_uls, 1.7);
         }},
        // DIN EN 1992-1-1/NA, Table 2.1DE: accidental situation gamma_c 1.3, gamma_s 1.0.
        {"2 a situation from the annex", "Deutschland",
         [](Section_Model *s) {
             s->situation = 2;
             s->safety.gamma_c_uls = 1.7;
         },
         [](const Section_Model *s) {
             EXPECT_EQ(s->safety.standard_values, 1);
             EXPECT_DOUBLE_EQ(s->safety.gamma_c_uls, 1.3);
             EXPECT_DOUBLE_EQ(s->safety.gamma_s_uls, 1.0);
         }},
        {"3 simplified fatigue check", "Deutschland",
         [](Section_Model *s) {
             s->check_fatigue = 1;
             s->fatigue_method = 1;
         },
         [](const Section_Model *s) { EXPECT_DOUBLE_EQ(s->safety.gamma_s_fat, 1.0); }},
        {"4 bridges take no GFK bars", "Deutschland",
         [](Section_Model *s) {
             // Only the list index is set: step 1 has to turn it into code 21 before step 4 can
             // apply the bridge rule. Both 5 and 6 then drop to 4.
             CODE_INDEX = 1;
             s->steel_index[0] = 5;
             s->steel_index[1] = 6;
         },
         [](const Section_Model *s) {
             EXPECT_EQ(s->steel_index[0], 4);
             EXPECT_EQ(s->steel_index[1], 4);
         }},
        {"4 circle: no lattice girders; links as GFK bending bars", "Deutschland",
         [](Section_Model *s) {
             s->section_type = SECTION_CIRCLE;
             // The circle loses only the lattice girder entry, so 6 drops to 5 and not to 4 as for
             // the bridge.
             s->steel_index[0] = 6;
             s->shear_steel = 11;
         },
         [](const Section_Model *s) {
             EXPECT_EQ(s->steel_index[0], 5);
             EXPECT_EQ(s->shear_steel, 3);
         }},
        {"4 GFK links become B500B", "Deutschland", [](Section_Model *s) { s->shear_steel = 5; },
         [](const Section_Model *s) { EXPECT_EQ(s->shear_steel, 4); }},
        {"5 minimum shear 'as slab' only for uniaxial rectangles", "Deutschland",
         [](Section_Model *s) {
             s->section_type = SECTION_T_BEAM;
             s->min_shear_mode = 2;
         },
         [](const Section_Model *s) { EXPECT_EQ(s->min_shear_mode, 0); }},
        {"6 lever-arm check without annex", "EC-Standardparameter",
         [](Section_Model *s) {
             // Both the switch and its cover are cleared, so the 2.0 does not stay behind unused.
             s->z_check = 1;
             s->c_vd = 2.0;
         },
         [](const Section_Model *s) {
             EXPECT_EQ(s->z_check, 0);
             EXPECT_DOUBLE_EQ(s->c_vd, 0.0);
         }},
        {"6 lever-arm check with annex and no cover", "Deutschland",
         [](Section_Model *s) {
             s->z_check = 1;
             // A cover of 0 counts as missing and is replaced by 3.0.
             s->c_vd = 0.0;
         },
         [](const Section_Model *s) { EXPECT_DOUBLE_EQ(s->c_vd, 3.0); }},
        {"7 humidity and creep factor", "Deutschland",
         [](Section_Model *s) {
             s->humidity = 120.0;
             s->phi_eff = 1.5;
         },
         [](const Section_Model *s) {
             EXPECT_DOUBLE_EQ(s->humidity, 100.0);
             EXPECT_DOUBLE_EQ(s->phi_eff, 1.0);
         }},
        {"8 slab: 100 cm wide, uniaxial", "Deutschland",
         [](Section_Model *s) {
             s->section_type = SECTION_SLAB;
             s->b = 30.0;
             s->uniaxial = 0;
         },
         [](const Section_Model *s) {
             EXPECT_DOUBLE_EQ(s->b, 100.0);
             EXPECT_EQ(s->uniaxial, 1);
         }},
        {"8 flanges at least 1.1 b", "Deutschland",
         [](Section_Model *s) {
             s->section_type = SECTION_I;
             // The least flange width is 1.1 x 30 = 33 cm: the top flange is raised from 20, while
             // the bottom one with 80 is already wider and stays.
             s->b = 30.0;
             s->b_top = 20.0;
             s->b_bottom = 80.0;
         },
         [](const Section_Model *s) {
             EXPECT_DOUBLE_EQ(s->b_top, 33.0);
             EXPECT_DOUBLE_EQ(s->b_bottom, 80.0);
         }},
        {"8 hollow circle: inner radius at most 0.9 outer", "Deutschland",
         [](Section_Model *s) {
             s->section_type = SECTION_CIRCLE;
             s->hollow = 1;
             // The limit is 0.9 x 50 = 45, which leaves a wall even when both radii are entered
             // alike.
             s->r_outer = 50.0;
             s->r_inner = 50.0;
         },
         [](const Section_Model *s) { EXPECT_DOUBLE_EQ(s->r_inner, 45.0); }},
        {"8 polygon: biaxial with z = 0.9 d and links at 90 degrees", "Deutschland",
         [](Section_Model *s) {
             s->section_type = SECTION_POLYGON;
             s->link_angle = 60.0;
         },
         [](const Section_Model *s) {
             EXPECT_EQ(s->uniaxial, 0);
             EXPECT_EQ(s->lever_arm_mode, 1);
             EXPECT_DOUBLE_EQ(s->link_angle, 90.0);
         }},
        {"9 simplified strut angle needs an annex", "EC-Standardparameter",
         [](Section_Model *s) { s->strut_mode = 1; },
         [](const Section_Model *s) { EXPECT_EQ(s->strut_mode, 0); }},
        {"10 simplified heat of hydration", "Deutschland",
         [](Section_Model *s) {
             s->hydration_simplified = 1;
             s->fct_eff_factor = 1.0;
             s->k_mode = 2;
         },
         [](const Section_Model *s) {
             EXPECT_DOUBLE_EQ(s->fct_eff_factor, 0.65);
             EXPECT_EQ(s->k_mode, 0);
         }},
        {"11 fatigue takes the shear parameters", "Deutschland",
         [](Section_Model *s) {
             s->fatigue_take_shear = 1;
             // Mode 2 passes step 9 unchanged, so the copy in step 11 can be compared with what
             // was typed. The copy goes one way, from shear to fatigue.
             s->strut_mode = 2;
             s->strut_angle = 33.0;
             s->link_angle = 70.0;
         },
         [](const Section_Model *s) {
             EXPECT_EQ(s->fatigue_strut_mode, 2);
             EXPECT_DOUBLE_EQ(s->fatigue_strut_angle, 33.0);
             EXPECT_DOUBLE_EQ(s->fatigue_link_angle, 70.0);
         }},
        {"12 tightness takes the crack parameters", "Deutschland",
         [](Section_Model *s) {
             s->tight_take_crack = 1;
             s->crack_diameter[0] = 7;
             s->wk_bottom = 0.25;
         },
         [](const Section_Model *s) {
             EXPECT_EQ(s->tight_diameter[0], 7);
             EXPECT_DOUBLE_EQ(s->tight_wk_bottom, 0.25);
         }},
        {"13 a rectangle has no meshes or flange plates", "Deutschland",
         [](Section_Model *s) {
             s->choice_mesh_on[0] = 1;
             s->flange_spacing[0] = 20.0;
         },
         [](const Section_Model *s) {
             EXPECT_EQ(s->choice_mesh_on[0], 0);
             EXPECT_DOUBLE_EQ(s->flange_spacing[0], 0.0);
         }},
        {"13 an I-section keeps both flange plates", "Deutschland",
         [](Section_Model *s) {
             // The counterpart to the rectangle above: step 13 depends on the section type and
             // must not clear the plates where there are flanges.
             s->section_type = SECTION_I;
             s->flange_spacing[0] = 20.0;
             s->flange_spacing[1] = 25.0;
         },
         [](const Section_Model *s) {
             EXPECT_DOUBLE_EQ(s->flange_spacing[0], 20.0);
             EXPECT_DOUBLE_EQ(s->flange_spacing[1], 25.0);
         }},
        // EN 1992-1-1, 3.1.6 (1): f_cd = 0.85 x 30 / 1.5 = 17.0 N/mm2.
        {"14 derived values", "Deutschland", [](Section_Model *) {},
         [](const Section_Model *s) { EXPECT_NEAR(s->f_cd, 17.0, 1e-9); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The annex has to be in place before the defaults and derived values are computed. If it
        // cannot be set, ASSERT ends the whole test, as the checks would compare against another
        // annex.
        ASSERT_EQ(Nad_Set_By_Name(c.annex), 0);
        FORM_FILLED = 0;
        Form_Reset_Once_Only_Values();
        Model_Set_Defaults(m.get());
        // Every case starts from a uniaxial rectangle in situation 0, so a case names only what
        // differs from that.
        m->section_type = SECTION_RECTANGLE;
        m->uniaxial = 1;
        m->situation = 0;
        Model_Derive_Values(m.get());
        Model_To_Form(m.get());
        c.set(m.get());
        // The result is 0 even where inputs were corrected, so a correction does not count as a
        // failure.
        EXPECT_EQ(Normalise_Input(m.get()), 0);
        c.check(m.get());
        // Completes the pair begun by the fill, after the check, so that the store cannot hide
        // what the normalisation did.
        Form_To_Model(m.get());
    }
}

} // namespace

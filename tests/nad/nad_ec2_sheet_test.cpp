// nad_ec2_sheet_test.cpp - the EN 1992 sheet of the annex editing in a view
// area driven by scripted clicks and keys: the places of the block headings
// as blocks open and close, function rows, fields that never or only for
// some sets take typing, and the German annex's rows.
#include "tests/support/nad_sheet_env.h"

#include "nad/nad_ec2.h"
#include "nad/nad_ec2_fields.h"
#include "nad/nad_ec2_sheet.h"
#include "toolkit/view_area.h"

#include <string>
#include <vector>

namespace {

const char *const HOCHBAU = "EN 1992-1-1 (Eurocode 2, Hochbau)";
const char *const BRAND = "EN 1992-1-2 (Eurocode 2, Brandfall)";
const char *const BRUECKE = "EN 1992-2 (Eurocode 2, Betonbrücken)";

} // namespace

class Nad_Ec2_Sheet_Test : public Nad_Sheet_Env {
protected:
    int kept_open[3] = {};
    Nad_Ec2_Params rec{};
    void SetUp() override
    {
        Nad_Sheet_Env::SetUp();
        for (int k = 0; k < 3; ++k)
            kept_open[k] = NAD_EC2_SHEET_OPEN[k];
        NAD_EC2_SHEET_OPEN[0] = NAD_EC2_SHEET_OPEN[2] = 1; // as at program start
        NAD_EC2_SHEET_OPEN[1] = 0;
        Nad_Ec2_Recommended(&rec);
    }
    void TearDown() override
    {
        View_Area_Close_All(); // before the record goes
        for (int k = 0; k < 3; ++k)
            NAD_EC2_SHEET_OPEN[k] = kept_open[k];
        Nad_Sheet_Env::TearDown();
    }
    void Build(int editable, const char *picture = nullptr)
    {
        Nad_Ec2_Sheet(slot, &rec, editable);
        if (picture) {
            View_Area_Redraw(View_Area_Of(slot));
            Keep_Picture(picture);
        }
    }
    // Types into the field of v[n]; answers v[n] afterwards.
    double Type_Into(int n, const char *typed)
    {
        const View_Area_Item *field = Field_Of(Nad_Ec2_Value(&rec, n));
        EXPECT_NE(field, nullptr) << "v[" << n << "]";
        if (field)
            Click(field->x + 2, field->y - 4, typed);
        return *Nad_Ec2_Value(&rec, n);
    }
    // The radio of mode m[k] with own value `own`, the `nth` of them.
    const View_Area_Item *Radio(int k, int own, int nth = 0)
    {
        for (const View_Area_Item *it : Items(VIEW_ITEM_RADIO))
            if (it->value == Nad_Ec2_Mode(&rec, k) && it->aux == own && nth-- == 0)
                return it;
        return nullptr;
    }
};

// Headings: EN 1992-1-1 at y 20; a later heading 30 px below the end of the
// block before it, 50 when EN 1992-1-1 is closed; EN 1992-1-2 starts closed,
// so EN 1992-2 follows 30 px below it (80). The open states survive
// rebuilds.
TEST_F(Nad_Ec2_Sheet_Test, HeadingsFollowTheOpenStates)
{
    Build(1, "nad_ec2_sheet");
    EXPECT_EQ(Check_Box_Y(HOCHBAU), 20);
    const int fire = Check_Box_Y(BRAND);
    EXPECT_GT(fire, 1000); // below the whole EN 1992-1-1 table
    EXPECT_EQ(Check_Box_Y(BRUECKE), fire + 30);
    EXPECT_EQ(Count_Text("Kapitel"), 2); // the open blocks' column headers

    EXPECT_EQ(Click(26 + 20, 20 - 4), 1); // the heading's text
    EXPECT_EQ(NAD_EC2_SHEET_OPEN[0], 0);
    Build(1);
    EXPECT_EQ(Check_Box_Y(BRAND), 50);
    EXPECT_EQ(Check_Box_Y(BRUECKE), 80);
    Build(1);
    EXPECT_EQ(Check_Box_Y(BRAND), 50);
    EXPECT_EQ(Count_Text("Kapitel"), 1);
}

// A program whose EN 1992 flags show only the bridge part: an empty
// EN 1992-1-1 block (rows from y 80, ending there) and an EN 1992-2 block
// without rules.
TEST_F(Nad_Ec2_Sheet_Test, OnlyTheBridgePart)
{
    Registry_File("Bruecke", "APP0114.DEF",
                  "#NADS -1\n0 0 " + std::string(31, '0') + "10 0 0 0 0 0 0 0\n");
    Run_As(114);
    Build(1);
    EXPECT_EQ(Check_Box_Y(HOCHBAU), 20);
    EXPECT_EQ(Check_Box_Y(BRAND), -1);
    EXPECT_EQ(Check_Box_Y(BRUECKE), 110);
    EXPECT_TRUE(Items(VIEW_ITEM_FLOAT_FIELD).empty());
}

// A click on a function row's second radio switches m[6] (ν of 6.2.2(6)) to
// the function; after the rebuild the field of v[59] stands on the second
// line (17 px lower) and v[59] is unchanged. The torsion row 6.3.2(4) shows
// the same mode, and its radios take no click.
TEST_F(Nad_Ec2_Sheet_Test, FunctionRowSwitchesItsMode)
{
    *Nad_Ec2_Mode(&rec, 6) = 1; // the recommended set gives the function
    const double nu = *Nad_Ec2_Value(&rec, 59);
    Build(1);
    const int first_line = Field_Of(Nad_Ec2_Value(&rec, 59))->y;
    const View_Area_Item *function = Radio(6, 2, 0);
    ASSERT_NE(function, nullptr);
    Click(function->x - 5, function->y - 4);
    EXPECT_EQ(*Nad_Ec2_Mode(&rec, 6), 2);
    Build(1, "nad_ec2_function");
    EXPECT_EQ(Field_Of(Nad_Ec2_Value(&rec, 59))->y, first_line + 17);
    EXPECT_EQ(*Nad_Ec2_Value(&rec, 59), nu);

    const View_Area_Item *torsion = Radio(6, 1, 1); // the second row on m[6]
    ASSERT_NE(torsion, nullptr);
    EXPECT_EQ(*torsion->activity, 0);
    Click(torsion->x - 5, torsion->y - 4);
    EXPECT_EQ(*Nad_Ec2_Mode(&rec, 6), 2);
}

// Editable 0: no field, radio or option takes a click or typing; v[101]
// (γ_M,fi) never takes typing, while a neighbour does.
TEST_F(Nad_Ec2_Sheet_Test, FieldsThatTakeNoTyping)
{
    NAD_EC2_SHEET_OPEN[1] = 1;
    *Nad_Ec2_Mode(&rec, 5) = 1;
    Build(0);
    EXPECT_EQ(Type_Into(24, "2,5"), 1.5);
    const View_Area_Item *radio = Radio(5, 2);
    ASSERT_NE(radio, nullptr);
    Click(radio->x - 5, radio->y - 4);
    EXPECT_EQ(*Nad_Ec2_Mode(&rec, 5), 1);
    const View_Area_Item *steel_x = Radio(13, 1);
    ASSERT_NE(steel_x, nullptr);
    Click(steel_x->x - 5, steel_x->y - 4);
    EXPECT_EQ(*Nad_Ec2_Mode(&rec, 13), 0);

    Build(1);
    EXPECT_EQ(Type_Into(24, "2,5"), 2.5);
    EXPECT_EQ(Type_Into(101, "3"), 1.0);
    EXPECT_EQ(Type_Into(103, "0,5"), 0.5); // a set of base number 0
}

// A set derived from the German annex: "s. NA-DE" at 5.8.3.1 and 12.6.3,
// k and k_m of EN 1992-1-2 fixed at 1.0 by the build and closed to typing.
TEST_F(Nad_Ec2_Sheet_Test, GermanAnnexRows)
{
    NAD_EC2_SHEET_OPEN[1] = 1;
    rec.base_number = 1;
    for (int k : {0, 2, 11}) // minimum reinforcement of beams, walls, shear: constants
        *Nad_Ec2_Mode(&rec, k) = 1;
    *Nad_Ec2_Value(&rec, 103) = 0.7;
    *Nad_Ec2_Value(&rec, 104) = 0.8;
    Build(1, "nad_ec2_german");
    EXPECT_EQ(Count_Text("s. NA-DE"), 2);
    EXPECT_EQ(Field_Of(Nad_Ec2_Value(&rec, 105)), nullptr); // λ_lim: no value
    EXPECT_EQ(*Nad_Ec2_Value(&rec, 103), 1.0);
    EXPECT_EQ(*Nad_Ec2_Value(&rec, 104), 1.0);
    EXPECT_EQ(Type_Into(103, "0,5"), 1.0);
    EXPECT_EQ(Type_Into(104, "0,5"), 1.0);

    // Mode 2 of the minimum reinforcement of beams shows the annex's rule.
    *Nad_Ec2_Mode(&rec, 0) = 2;
    Build(1);
    EXPECT_EQ(Count_Text("s. NA-DE"), 3);
    EXPECT_EQ(Count_Text("(Fkt. wird ignoriert)"), 1);
    EXPECT_EQ(Field_Of(Nad_Ec2_Value(&rec, 44)), nullptr);
}

// The sheets' numbering of the record: v[n] and m[k] by hand from the
// record's order.
TEST_F(Nad_Ec2_Sheet_Test, ValueAndModeNumbers)
{
    EXPECT_EQ(Nad_Ec2_Value(&rec, 0), &rec.c_min_dur[0]);
    EXPECT_EQ(Nad_Ec2_Value(&rec, 24), &rec.gamma_c[0]);
    EXPECT_EQ(Nad_Ec2_Value(&rec, 59), &rec.nu_shear);
    EXPECT_EQ(Nad_Ec2_Value(&rec, 101), &rec.gamma_m_fi);
    EXPECT_EQ(Nad_Ec2_Value(&rec, 134), &rec.r_inf_posttensioned);
    EXPECT_EQ(Nad_Ec2_Value(&rec, 135), nullptr);
    EXPECT_EQ(Nad_Ec2_Value(&rec, -1), nullptr);
    EXPECT_EQ(Nad_Ec2_Mode(&rec, 0), &rec.as_min_beam_mode);
    EXPECT_EQ(Nad_Ec2_Mode(&rec, 13), &rec.steel_class_fire);
    EXPECT_EQ(Nad_Ec2_Mode(&rec, 18), &rec.nu_1_mode_bridge);
    EXPECT_EQ(Nad_Ec2_Mode(&rec, 19), nullptr);
}

// The notes of the values the read changed: a value the design takes is
// named with the file's value (as its token reads) and the value designed,
// with its entry (the face of a steel) and a steel by its name; a field no
// design reads in the model's state is not ("bemessen mit" would be false),
// nor is a value the derived values give whatever the field holds (the
// joint's width from the web), nor the number of a polygon's node, which
// only labels the drawing, nor a field the file does not hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "beton_ec2/querschnitt/derived_values.h"
#include "beton_ec2/querschnitt/model_defaults.h"
#include "beton_ec2/querschnitt/read_corrections.h"
#include "model_fixture.h"
#include "tests/support/global_state.h"
#include "tests/support/nad_test_env.h"

namespace {

class Read_Corrections_Test : public Nad_Env {
  protected:
    void SetUp() override
    {
        Nad_Env::SetUp();
        Reset_Model_Globals();
        Read_Corrections_Clear();
    }
    void TearDown() override
    {
        Read_Corrections_Clear();
        Reset_Model_Globals();
        Nad_Env::TearDown();
    }
};

// A polygon under bending and shear design with the lever-arm check and the
// fatigue check, the factors of the annex.
void Base(Section_Model &m)
{
    Model_Set_Defaults(&m);
    m.section_type = SECTION_POLYGON;
    m.uniaxial = 0;
    m.outline.count = 3;
    m.outline.entries[0] = Point_Entry{1, 0.0, 0.0, 0.0};
    m.outline.entries[1] = Point_Entry{2, 30.0, 0.0, 0.0};
    m.outline.entries[2] = Point_Entry{3, 30.0, 30.0, 0.0};
    m.check_bending = m.shear_on = m.z_check = 1;
    m.c_vd = 3.0;
    m.check_fatigue = 1;
    m.fatigue_method = 0;
    m.safety.standard_values = 1;
}

// A uniaxial rectangle of two steels with the crack check.
void Rectangle(Section_Model &m)
{
    m.section_type = SECTION_RECTANGLE;
    m.uniaxial = 1;
    m.check_crack = 1;
    Model_Derive_Values(&m);
}

// The labels of two fields as the pages give them, with their page.
const char *Label(const char *name)
{
    if (std::strcmp(name, "steel_index") == 0)
        return "Betonstahl, Seite 1";
    if (std::strcmp(name, "joint_width") == 0)
        return "Kontaktfläche b_j, Seite 2";
    return nullptr;
}

struct Case {
    const char *what;
    std::function<void(Section_Model &)> state;             // both models
    std::function<void(Section_Model &)> in_file, designed; // the value as read and as designed
    std::vector<std::string> lines;                          // the notes
};

TEST_F(Read_Corrections_Test, OnlyValuesTheDesignTakesAreNamed)
{
    const auto none = [](Section_Model &) {};
    const Case cases[] = {
        {"node number", none, [](Section_Model &m) { m.outline.entries[1].number = 9; }, none, {}},
        {"c_v,l checked", none, [](Section_Model &m) { m.c_vd = 3.0; }, [](Section_Model &m) { m.c_vd = 2.0; },
         {"Eingabedatei: c_vd = 3, bemessen mit 2"}},
        {"c_v,l unchecked", [](Section_Model &m) { m.z_check = 0; }, [](Section_Model &m) { m.c_vd = 3.0; },
         [](Section_Model &m) { m.c_vd = 2.0; }, {}},
        {"gamma_s,fat", none, [](Section_Model &m) { m.safety.gamma_s_fat = 1.15; },
         [](Section_Model &m) { m.safety.gamma_s_fat = 1.0; }, {"Eingabedatei: gamma_s_fat = 1.15, bemessen mit 1"}},
        {"gamma_s,fat simplified", [](Section_Model &m) { m.fatigue_method = 1; },
         [](Section_Model &m) { m.safety.gamma_s_fat = 1.15; }, [](Section_Model &m) { m.safety.gamma_s_fat = 1.0; },
         {}},
        // Torsion links of the reinforcement choice: only where page 9's
        // choice is made and torsion designed.
        {"torsion links unchosen", [](Section_Model &m) { m.choose_reinforcement = 0, m.torsion_on = 1; },
         [](Section_Model &m) { m.torsion_link_spacing = 0.0; },
         [](Section_Model &m) { m.torsion_link_spacing = 15.0; }, {}},
        {"torsion links chosen", [](Section_Model &m) { m.choose_reinforcement = m.torsion_on = 1; },
         [](Section_Model &m) { m.torsion_link_spacing = 0.0; }, [](Section_Model &m) { m.torsion_link_spacing = 15.0; },
         {"Eingabedatei: torsion_link_spacing = 0, bemessen mit 15"}},
        // Two steels of one label: each with its face, by its name.
        {"steels", Rectangle, [](Section_Model &m) { m.steel_index[0] = m.steel_index[1] = 5; },
         [](Section_Model &m) { m.steel_index[0] = m.steel_index[1] = 4; },
         {"Eingabedatei: Betonstahl unten, Seite 1 = ComBAR GFK, bemessen mit B500B",
          "Eingabedatei: Betonstahl oben, Seite 1 = ComBAR GFK, bemessen mit B500B"}},
        // The joint's width follows the web (mode 0): the file's value is
        // none the design takes; given (mode 2) it is, while the joint is
        // checked.
        {"joint width of the web", [](Section_Model &m) { m.joint_on = 1; }, [](Section_Model &m) { m.joint_width = 30.0; },
         [](Section_Model &m) { Model_Derive_Values(&m); }, {}},
        {"joint width given", [](Section_Model &m) { m.joint_on = 1, m.joint_width_mode = 2; },
         [](Section_Model &m) { m.joint_width = 30.0; }, [](Section_Model &m) { m.joint_width = 50.0; },
         {"Eingabedatei: Kontaktfläche b_j, Seite 2 = 30, bemessen mit 50"}},
        {"joint width given, joint unchecked", [](Section_Model &m) { m.joint_width_mode = 2; },
         [](Section_Model &m) { m.joint_width = 30.0; }, [](Section_Model &m) { m.joint_width = 50.0; }, {}},
        // k_t held to 0.4 .. 0.6 by the derived values: the file's 0.3 is
        // designed with 0.4.
        {"k_t held", [](Section_Model &m) { Rectangle(m), m.kt_mode = 2; }, [](Section_Model &m) { m.kt_free = 0.3; },
         [](Section_Model &m) { m.kt_free = 0.4; }, {"Eingabedatei: kt_free = 0.3, bemessen mit 0.4"}},
        {"k_t of the standard rule", Rectangle, [](Section_Model &m) { m.kt_free = 0.3; },
         [](Section_Model &m) { m.kt_free = 0.4; }, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Model_Ptr file = New_Model(), designed = New_Model();
        for (Section_Model *m : {file.get(), designed.get()}) {
            Base(*m);
            c.state(*m);
        }
        c.in_file(*file);
        c.designed(*designed);
        Read_Corrections_Note(file.get(), Model_Field_Texts(file.get()), designed.get(), Label);
        std::vector<std::string> lines;
        EXPECT_EQ(Read_Corrections_List_Lines(designed.get(), &lines), static_cast<int>(c.lines.size()));
        EXPECT_EQ(lines, c.lines);
    }
}

// The file's value is its token as read, compared in the writer's form: a
// token written by hand ("3" for 3.000000) is the value the model holds; a
// field the file does not hold (an older layout) is no correction.
TEST_F(Read_Corrections_Test, TheFilesValueIsItsToken)
{
    Model_Ptr file = New_Model(), designed = New_Model();
    for (Section_Model *m : {file.get(), designed.get()})
        Base(*m);
    designed->c_vd = 2.0;
    std::vector<Input_Logged_Value> as_read = Model_Field_Texts(file.get());
    auto c_vd = std::find_if(as_read.begin(), as_read.end(),
                             [](const Input_Logged_Value &v) { return std::strcmp(v.name, "c_vd") == 0; });
    ASSERT_NE(c_vd, as_read.end());
    c_vd->token = "2";
    Read_Corrections_Note(file.get(), as_read, designed.get(), nullptr);
    EXPECT_EQ(Read_Corrections_List_Lines(designed.get(), nullptr), 0);

    c_vd->token = "3.5";
    Read_Corrections_Note(file.get(), as_read, designed.get(), nullptr);
    std::vector<std::string> lines;
    EXPECT_EQ(Read_Corrections_List_Lines(designed.get(), &lines), 1);
    EXPECT_EQ(lines, std::vector<std::string>{"Eingabedatei: c_vd = 3.5, bemessen mit 2"});

    as_read.erase(c_vd);
    Read_Corrections_Note(file.get(), as_read, designed.get(), nullptr);
    EXPECT_EQ(Read_Corrections_List_Lines(designed.get(), nullptr), 0);
}

} // namespace

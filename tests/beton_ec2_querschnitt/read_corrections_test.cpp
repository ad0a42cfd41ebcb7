// The notes of the values the read corrected: a value the design takes is
// named with the file's value and the value designed; a field no design
// reads in the model's state is not ("bemessen mit" would be false), nor is
// the number of a polygon's node, which only labels the drawing. A field
// whose use the project does not know is named.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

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

struct Case {
    const char *what;
    std::function<void(Section_Model &)> state;                 // both models
    std::function<void(Section_Model &)> in_file, designed;     // the value as read and as designed
    const char *line;                                          // the note, or null for none
};

TEST_F(Read_Corrections_Test, OnlyValuesTheDesignTakesAreNamed)
{
    const auto none = [](Section_Model &) {};
    const Case cases[] = {
        {"node number", none, [](Section_Model &m) { m.outline.entries[1].number = 9; }, none, nullptr},
        {"c_v,l checked", none, [](Section_Model &m) { m.c_vd = 3.0; }, [](Section_Model &m) { m.c_vd = 2.0; },
         "Eingabedatei: c_vd = 3, bemessen mit 2"},
        {"c_v,l unchecked", [](Section_Model &m) { m.z_check = 0; }, [](Section_Model &m) { m.c_vd = 3.0; },
         [](Section_Model &m) { m.c_vd = 2.0; }, nullptr},
        {"gamma_s,fat", none, [](Section_Model &m) { m.safety.gamma_s_fat = 1.15; },
         [](Section_Model &m) { m.safety.gamma_s_fat = 1.0; }, "Eingabedatei: gamma_s_fat = 1.15, bemessen mit 1"},
        {"gamma_s,fat simplified", [](Section_Model &m) { m.fatigue_method = 1; },
         [](Section_Model &m) { m.safety.gamma_s_fat = 1.15; }, [](Section_Model &m) { m.safety.gamma_s_fat = 1.0; },
         nullptr},
        {"torsion links", none, [](Section_Model &m) { m.torsion_link_spacing = 0.0; },
         [](Section_Model &m) { m.torsion_link_spacing = 15.0; },
         "Eingabedatei: torsion_link_spacing = 0, bemessen mit 15"},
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
        Read_Corrections_Note(Model_Field_Texts(file.get()), designed.get(), nullptr);
        std::vector<std::string> lines;
        EXPECT_EQ(Read_Corrections_List_Lines(designed.get(), &lines), c.line ? 1 : 0);
        EXPECT_EQ(lines, c.line ? std::vector<std::string>{c.line} : std::vector<std::string>{});
    }
}

} // namespace

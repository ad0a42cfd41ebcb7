// A steel, a concrete or an annex chosen in the window moves the ranges of
// values typed before: a free steel's eps_uk (page 1) and lim k_x (page 2).
// The choice is made as the user makes it (the list of page 1 opened by a
// click and moved by keys, the annex sheet by clicks); what no longer lies
// in its range is brought to its end with a box that names the value, its
// range and its new value (the design would refuse it as a fault of its
// parameters); what stays in its range stays, without a box.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "beton_ec2/querschnitt/model_check.h"
#include "nad/nad_selection_sheet.h"
#include "platform/log.h"
#include "tests/frame/main_loop_fixture.h"

namespace main_loop_test {
namespace material_choice {

bool Logged(const std::string &part)
{
    for (const std::string &line : Platform_Log_Lines())
        if (line.find(part) != std::string::npos)
            return true;
    return false;
}

const int KEY_ENTER = 13, KEY_UP = 328, KEY_DOWN = 336;

// A choice list of page 1 (bound to `index`) opened and moved by `moves`
// entries (up when negative), then Enter.
void Pick(const int *index, int moves)
{
    std::vector<int> keys(moves < 0 ? -moves : moves, moves < 0 ? KEY_UP : KEY_DOWN);
    Click_Item(Bound_To(index), 5, -4, {});
    for (int key : keys)
        Platform_Push_Key(key);
    Platform_Push_Key(KEY_ENTER);
}

// The annex sheet (tool 2) at its first place: entry 0 of its list is
// "EC-Standardparameter"; OK loads it (tests/nad/nad_sheets_test.cpp).
std::vector<std::function<void()>> Choose_Recommended_Annex()
{
    return {[] { Click_Tool(2); },
            [] { Platform_Push_Click(507 + 100, 427 + 5 + 10); },
            [] { Platform_Push_Click(750, 633); }};
}

void Limit_Given(Section_Model *m, double xi)
{
    m->check_bending = 1;
    m->arrangement = 1; // the reinforcement limits the compression zone
    m->xi_limit = xi;
}

void Free_Steels_Of_Strain_10(Section_Model *m)
{
    for (int k = 0; k < 2; ++k) {
        m->steel_index[k] = FREE_STEEL_INDEX;
        m->f_yk[k] = 500.0, m->f_tk[k] = 525.0, m->eps_uk[k] = 10.0, m->E_s[k] = 200000.0;
    }
}

// The example (a uniaxial rectangle, C30/37, B500A at both faces, the
// recommended values, automatic calculation) changed by `edit`.
struct Case {
    const char *what;
    void (*edit)(Section_Model *);
    std::vector<std::function<void()>> (*choose)();
    double *(*value)();
    double expected;
    const char *told; // part of the box; null: no box
};

// By hand, EN 1992-1-1, 3.2.7 (2) and Table 3.1: lim k_x reaches down to
// |eps_cu2| / (|eps_cu2| + eps_ud), at the field's step of 0.001.
const Case CASES[] = {
    // The glass-fibre bar at the top: f_yd = 580 / 2.0 (its approval) = 290
    // N/mm2, eps_ud = 290 / 60000 = 4.8333 per mille; 3.5 / 8.3333 = 0.420.
    {"top steel ComBAR GFK under lim k_x 0.2",
     [](Section_Model *m) { Limit_Given(m, 0.2); },
     [] { return std::vector<std::function<void()>>{[] { Pick(&POSITION_MODEL.steel_index[1], 2); }}; },
     [] { return &POSITION_MODEL.xi_limit; }, 0.42,
     "Grenzwert lim k_x = 0.200 liegt nicht zwischen 0.420 und 1.000; auf 0.420 angehoben."},
    // B500B: eps_ud = min(25, 0.9 x 50) = 25, 3.5 / 28.5 = 0.123: 0.2 holds.
    {"top steel B500B under lim k_x 0.2",
     [](Section_Model *m) { Limit_Given(m, 0.2); },
     [] { return std::vector<std::function<void()>>{[] { Pick(&POSITION_MODEL.steel_index[1], 1); }}; },
     [] { return &POSITION_MODEL.xi_limit; }, 0.2, nullptr},
    // Free steels of eps_uk = 10 per mille: C70/85 has eps_cu2 = 2.6 + 35
    // (0.2)^4 = 2.656 per mille, 2.656 / 12.656 = 0.210 <= 0.22; C30/37 has
    // 3.5, 3.5 / 13.5 = 0.259259 -> 0.260.
    {"C70/85 to C30/37 with free steels under lim k_x 0.22",
     [](Section_Model *m) {
         Limit_Given(m, 0.22);
         Free_Steels_Of_Strain_10(m);
         m->concrete_class = 16; // C70/85
     },
     [] { return std::vector<std::function<void()>>{[] { Pick(&POSITION_MODEL.concrete_class, -7); }}; },
     [] { return &POSITION_MODEL.xi_limit; }, 0.26,
     "Grenzwert lim k_x = 0.220 liegt nicht zwischen 0.260 und 1.000; auf 0.260 angehoben."},
    // The German annex: eps_ud = 25, 3.5 / 28.5 = 0.122807 -> 0.123; the
    // recommended values: 0.9 x 25 = 22.5, 3.5 / 26 = 0.134615 -> 0.135.
    {"the German annex to the recommended values under lim k_x 0.123",
     [](Section_Model *m) {
         ASSERT_EQ(Nad_Set_By_Name("Deutschland"), 0);
         Limit_Given(m, 0.123);
     },
     Choose_Recommended_Annex, [] { return &POSITION_MODEL.xi_limit; }, 0.135,
     "Grenzwert lim k_x = 0.123 liegt nicht zwischen 0.135 und 1.000; auf 0.135 angehoben."},
    // "frei" after the glass-fibre bar keeps its values, f_yk 580, eps_uk
    // 6.1, E_s 60000: the yield strain 1000 x 580 / 60000 = 9.667 -> 9.7.
    {"top steel frei after ComBAR GFK",
     [](Section_Model *m) { m->steel_index[1] = 5; },
     [] { return std::vector<std::function<void()>>{[] { Pick(&POSITION_MODEL.steel_index[1], 6); }}; },
     [] { return &POSITION_MODEL.eps_uk[1]; }, 9.7,
     "Betonstahl (frei) oben: eps_uk = 6.1 Promille liegt nicht zwischen 9.7 und 1000.0 Promille"},
};

class Material_Choice_Limits : public Main_Loop, public ::testing::WithParamInterface<Case> {};

void PrintTo(const Case &c, std::ostream *out)
{
    *out << c.what;
}

TEST_P(Material_Choice_Limits, AValueTheChoiceLeavesOutsideItsRangeIsBroughtToItAndTold)
{
    const Case &c = GetParam();
    NAD_SELECTION_CENTRE[0] = NAD_SELECTION_CENTRE[1] = -1;
    Edit_Input([&](Section_Model *m) {
        m->auto_calc = 1;
        c.edit(m);
    });
    bool looked = false;
    STEPS = c.choose();
    STEPS.front() = [first = STEPS.front()] {
        Platform_Log_Clear(); // the start's calculation is not the choice's
        first();
    };
    STEPS.push_back([&c, &looked] {
        looked = true;
        EXPECT_DOUBLE_EQ(*c.value(), c.expected);
        if (c.told)
            EXPECT_TRUE(Logged(c.told));
        else
            EXPECT_FALSE(Logged("angehoben"));
        Leave_Without_Saving();
    });
    EXPECT_EQ(Run_Main_Loop(), 0);
    EXPECT_TRUE(looked);
}

INSTANTIATE_TEST_SUITE_P(Choices, Material_Choice_Limits, ::testing::ValuesIn(CASES),
                         [](const ::testing::TestParamInfo<Case> &info) { return "case" + std::to_string(info.index); });

} // namespace material_choice
} // namespace main_loop_test

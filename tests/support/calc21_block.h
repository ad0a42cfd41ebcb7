// calc21_block.h - the parameter block of one biaxial calculation for the
// tests of the general section calculation, filled as the calculation run
// fills it: the rectangle of calc21_rectangle.h (30/50 cm, four corner
// bars at 5 cm; "top" is z = H = 50 cm), C30/37 and B500A under EN 1992-1-1 with
// the recommended values of calc15_materials.h but alpha_cc = 0.85 (EN
// 1992-1-1, 3.1.6 (1), as the German annex has it): f_cd = 0.85 x 30 / 1.5
// = 17 N/mm2 (parabola-rectangle, eps_c2 -2, eps_cu2 -3.5 per mille),
// f_ctk;0,05 = 0.7 x 0.30 x 30^(2/3) = 2.0275 N/mm2, f_yd = 500 /
// 1.15 = 434.78 N/mm2 rising to 1.05 f_yd at 25 per mille, E_s 200000.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "didivaze/xziruri_section.h"
#include "frame/position_path.h"
#include "frame/position_state.h"
#include "material/stbmat.h"
#include "platform/log.h"
#include "didivaze/xziruri_current.h"
#include "stbnch/calc_21_driver.h"
#include "stbnch/calc_21_plausibility.h"
#include "stbnch/calc_21_section_internal.h"
#include "stbnch/calc_21_section.h"
#include "tests/support/calc15_materials.h"
#include "tests/support/calc21_rectangle.h"
#include "tests/support/global_state.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/text_lines.h"

namespace calc21_test {

struct Forces {
    double n, m_y, m_z; // [kN, kNm]
    double factor = 1.0;
};

// The block in a scratch folder that holds the position's auxiliary lists;
// the module state of the calculation and the engine reset before and after.
class Block {
  public:
    Scratch_Dir dir;
    std::unique_ptr<Calc21_Block> owner{new Calc21_Block()};
    Calc21_Block *b = owner.get();

    explicit Block(int calc_kind)
    {
        REFRESH_MODE = 1;
        Platform_Log_Clear();
        FILE_ID = 1;
        Set_Position_Path((dir.Path() + "/POS").c_str());
        Calc21_Reset_State();
        Reset_Ziruri_Engine_Globals();
        Calc21_Init_Block(b);
        calc15_test::Make_Materials(&b->materials, calc15_test::C30_37, calc15_test::B500A);
        b->materials.concrete[0].alpha_cc = 0.85; // kept by the design laws (set at 0.001 or more)
        Stbmat_Design_Laws(&b->materials, 0);
        Calc21_Fill_Rectangle(b, calc_kind);
    }

    ~Block()
    {
        for (Calc21_Combination_List *l : {&b->design_list, &b->crack_list, &b->fatigue_list, &b->stress_list,
                                           &b->fire_list})
            Calc21_Free_List(l);
        Calc21_Free_Results(&b->results);
        Calc21_Free_Pointer(&b->fire_cells);
        Calc21_Free_Pointer(&b->fire_points);
        Calc21_Free_Pointer(&b->fire_zone_temperatures);
        Calc21_Free_Pointer(&b->fire_zone_factors);
        if (b->ziruri) {
            b->ziruri->section_flags &= ~ZIRURI_SF_KEEP;
            Ziruri_Free_Section(b->ziruri);
        }
        Stbmat_Free(&b->materials);
        Calc21_Reset_State();
        Reset_Ziruri_Engine_Globals();
        Set_Position_Path("");
    }

    // The design list with these rows and one cleared result per row.
    void Rows(const std::vector<Forces> &rows)
    {
        Calc21_Combination_List &l = b->design_list;
        ASSERT_EQ(Calc21_Alloc_Combinations(&l.rows, (int)rows.size()), -1);
        l.count = (int)rows.size();
        for (size_t i = 0; i < rows.size(); ++i)
            l.rows[i] = Calc21_Combination_Row{rows[i].factor, rows[i].n, rows[i].m_y, rows[i].m_z, 0, 0, 0, 0, 0,
                                               0, 0, 0};
        ASSERT_EQ(Calc21_Alloc_Results(&b->results, l.count), -1);
    }

    // Given reinforcement of a check [cm2] per group (groups 1 to 4).
    void Areas(double a1, double a2, double a3, double a4)
    {
        const double a[4] = {a1, a2, a3, a4};
        for (int k = 0; k < 4; ++k)
            b->groups[k].base_area = a[k];
    }

    bool Aux_List_Exists(const char *ending) const
    {
        return std::filesystem::exists(dir.Path() + "/POS_01" + ending);
    }
};

// The block's section built and prepared as the driver does it, and
// registered as the engine's current section (analysis areas of the
// groups: 1 cm2 where the plausibility step leaves them open).
struct Prepared {
    Ziruri_Group *handles[MSQ_HANDLE_COUNT] = {};
    Ziruri_Section *section = nullptr;
    Calc21_Block *block = nullptr;

    explicit Prepared(Calc21_Block *b) : block(b)
    {
        EXPECT_EQ(Calc21_Check_Plausibility(b, nullptr), 0);
        EXPECT_EQ(Calc21_Build_Section(b, handles, &section), 1);
        for (int k = 0; k < b->group_count; ++k)
            if (b->groups[k].area < 0.0)
                b->groups[k].area = 0.0001;
        EXPECT_EQ(Calc21_Prepare_Calculation(b, section, handles), 0);
        Ziruri_Set_Current("", "", "", section, 1, 1);
    }
    // The plausibility step switched the material set to the design
    // values and kept the values it found; a run gives them back at its
    // end, and so does the fixture (else the next test finds them kept).
    ~Prepared()
    {
        Ziruri_Clear_Current();
        Ziruri_Free_Section(section);
        Stbmat_Restore(&block->materials);
    }
    Prepared(const Prepared &) = delete;
    Prepared &operator=(const Prepared &) = delete;
};

} // namespace calc21_test

// global_state.h - fixtures that put the global state of the strip engine,
// the general section engine and the output-list writer back to its values
// at program start before each test. The tests of one program run in one process, one after the
// other and in random order (scripts/test.sh): a test that reads these
// globals derives its fixture from one of these classes, or calls the reset
// functions itself, instead of relying on what an earlier test left.
#pragma once

#include <gtest/gtest.h>

#include "didivaze/xziruri.h"
#include "engine/strip_area_design.h"
#include "engine/strip_bar_group.h"
#include "engine/strip_design.h"
#include "engine/strip_design_fallback.h"
#include "engine/strip_search_library.h"
#include "engine/strip_section.h"
#include "frame/position_state.h"
#include "itools/ioliplot.h"
#include "stahl_ec3/steel_output_control.h"
#include "report/vev_heading.h"
#include "report/vev_markup.h"
#include "report/vev_text.h"

// The strip engine's globals: the circle enlargement that a circular section
// sets, the strain-search method that the library search cycles, the bar
// group's compressed side, and the design driver's working records.
inline void Reset_Strip_Engine_Globals()
{
    STRIP_CIRCLE_ENLARGEMENT = 0.0;
    STRIP_STRAIN_METHOD = 2;
    STRIP_BAR_GROUP_TOP_COMPRESSED = 1;
    STRIP_WORK_SECTION = Strip_Section{};
    STRIP_WORK_SECTION_2 = Strip_Section{};
    STRIP_BAR_COUNT = 0;
    STRIP_RING_RATIO = 0.0;
    STRIP_ALT_RESULT = Strip_Design_Result{};
    for (int i = 0; i < STRIP_MAX_BARS; ++i) {
        STRIP_BAR_LAWS[i] = Strip_Steel_Law{};
        STRIP_COMMON_BAR_LAWS[i] = Strip_Steel_Law{};
        STRIP_BAR_AREAS[i] = 0.0;
        STRIP_BAR_DEPTHS[i] = 0.0;
    }
}

// The general section engine's globals: the flag word and defaults of new
// sections and groups, the resultant factors, the stress modification, the
// current section, the solvers' working record, their engine-wide values
// and counters, and the reference counts of the built-in laws.
inline void Reset_Ziruri_Engine_Globals()
{
    ZIRURI_GLOBAL_FLAGS = 0;
    ZIRURI_DEFAULT_SECTION_FLAGS = 0;
    ZIRURI_DEFAULT_GROUP_STATE = Ziruri_Group_State{0, 0, 1.0};
    Ziruri_Set_Global_Factors(nullptr);
    ZIRURI_STRESS_MODIFICATION = Ziruri_Stress_Modification{0.0, {1.0, 1.0, 1.0}, {1.0, 1.0, 1.0}, 0, 0};
    ZIRURI_CURRENT = nullptr;
    ZIRURI_SELECTED = 0;
    ZIRURI_MOMENTS_AT_CENTROID = 1;
    ZIRURI_LAW_PRESTRAIN_SCALE = 1.0;
    ZIRURI_TARGET_UTILISATION = 1.0;
    ZIRURI_GIVEN_SAFETY_FACTOR = 1.0;
    Ziruri_Clear_Solver_Context();
    ZIRURI_SOLVER_COUNTERS = Ziruri_Solver_Counters{0, 0, 0};
    for (Ziruri_Law &law : ZIRURI_DEFAULT_LAWS)
        law.header.ref_count = 1;
}

// The output-list writer's globals: the text writer (no block open), the
// heading numbering, the verdict marks, the layout version that chooses the
// heading layout, the steel note switch, and the plot file's name (none,
// as at program start: the drawings write no plot file, never one into the
// current folder under a name an earlier test formatted).
inline void Reset_Report_Globals()
{
    PLOT_FILE_NAME[0] = '\0';
    Vev_Reset_Text_Writer();
    Vev_Reset_Heading_State();
    Vev_Set_Marks_Off(0);
    Oliplot_Set_Layout_Version(OLIPLOT_LAYOUT_CURRENT);
    STEEL_EC3_NOTE_SWITCH = 0;
}

class Strip_Engine_Test : public ::testing::Test {
  protected:
    void SetUp() override { Reset_Strip_Engine_Globals(); }
};

class Ziruri_Engine_Test : public ::testing::Test {
  protected:
    void SetUp() override { Reset_Ziruri_Engine_Globals(); }
    void TearDown() override { Reset_Ziruri_Engine_Globals(); }
};

class Report_Test : public ::testing::Test {
  protected:
    void SetUp() override { Reset_Report_Globals(); }
};

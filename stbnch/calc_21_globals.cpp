// calc_21_globals.cpp - the module state of the biaxial plausibility step
// and its reset.
#include <initializer_list>

#include "didivaze/xziruri_section.h"
#include "stbnch/calc_21_plausibility.h"
#include "stbnch/calc_21_section.h"
#include "stbnch/check_21_service.h"

int CALC21_PLAIN_CONCRETE = 0;
double CALC21_START_AREAS[CALC21_MAX_GROUPS];
FILE *CALC21_SED_FILE = nullptr;
FILE *CALC21_MSQ_FILE = nullptr;

void Calc21_Reset_State()
{
    Calc21_Close_Aux_Lists();
    Calc21_Reset_Section_State();
    Check21_Reset_State();
    CALC21_PLAIN_CONCRETE = 0;
    for (double &s : CALC21_START_AREAS)
        s = 0.0;
    Calc21_Block &b = CALC21_BLOCK;
    for (Calc21_Combination_List *list : {&b.design_list, &b.crack_list, &b.fatigue_list, &b.stress_list, &b.fire_list})
        Calc21_Free_List(list);
    b.design_list.moment_reference = 1;
    Calc21_Free_Results(&b.results);
    Calc21_Free_Pointer(&b.fire_cells);
    Calc21_Free_Pointer(&b.fire_points);
    Calc21_Free_Pointer(&b.fire_zone_temperatures);
    Calc21_Free_Pointer(&b.fire_zone_factors);
    b.fire_cell_count = b.fire_point_count = b.fire_zone_value_count = 0;
    if (b.ziruri) {
        b.ziruri->section_flags &= ~ZIRURI_SF_KEEP; // the block owns it
        Ziruri_Free_Section(b.ziruri);
    }
    Stbmat_Free(&b.materials);
    Stbmat_Clear(&b.materials);
    Calc21_Init_Block(&b);
}

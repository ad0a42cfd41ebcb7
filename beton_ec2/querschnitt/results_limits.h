// results_limits.h - the limits that the service checks compared the values
// of a results table with, as the run took them (a stress limit of the
// stress check, a crack width limit), so that the table prints a value
// beyond its limit
// with the digits that show it beyond (Vev_Above_Limit_Text), as the text
// lines do. Kept in the model's run tail (RUN_TAIL_RESULTS_LIMITS), cleared
// with it; 0 where the run took none.
#pragma once

struct Section_Model;

enum Results_Limit {
    RESULTS_LIMIT_CONCRETE = 0,    // magnitude of the concrete's compression [N/mm2]
    RESULTS_LIMIT_STEEL_BOTTOM,    // steel stress of the bottom (circle: outer) face [N/mm2]
    RESULTS_LIMIT_STEEL_TOP,       // of the top (ring: inner) face
    RESULTS_LIMIT_STEEL_GROUPS,    // of every group of a general section
    RESULTS_LIMIT_CRACK_BOTTOM,    // crack width w_lim of the bottom face [mm]
    RESULTS_LIMIT_CRACK_TOP,       // of the top face
    RESULTS_LIMIT_CRACK_GROUPS,    // of every group
    RESULTS_LIMIT_COUNT
};

void Set_Results_Limit(Section_Model *model, int which, double limit);
double Results_Limit(const Section_Model *model, int which);

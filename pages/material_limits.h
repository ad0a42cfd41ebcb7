// material_limits.h - the input values whose ranges follow the materials:
// a free steel's ultimate strain eps_uk, held to its yield strain and to a
// given limit of x/d (page 1), and that limit lim k_x, held to what every
// steel of the bending design reaches (page 2). The page fields take their
// ranges from here while they are edited; Hold_Material_Limits brings the
// values back into them after a steel, a concrete or the annex was chosen,
// which moves the ranges without an edit of either field.
#pragma once

#include <string>
#include <vector>

struct Section_Model;

// The range (stored unit, within the row's page range) of field `row`
// ("f_yk", "eps_uk" or "E_s") of free steel k on page 1, as the model
// stands: the three hold eps_uk >= 1000 f_yk / E_s; with a limit of x/d
// given, eps_uk also reaches the steel strain there (material_limits.cpp).
// Ends at the fields' step of 0.1.
void Free_Steel_Page_Range(const Section_Model &model, int k, const char *row, double *low, double *high);

// The range of lim k_x on page 2: from the smallest limit every steel of
// the bending design reaches (Smallest_Xi_Limit) at the field's step of
// 0.001, up to 1.
void Xi_Limit_Page_Range(const Section_Model &model, double *low, double *high);

// What chooses the materials on page 1: the two steels, the concrete and
// the design code (which selects the annex's values for bridges).
struct Material_Choice {
    int steel[2];
    int concrete;
    int code;
    bool operator==(const Material_Choice &) const = default;
};
Material_Choice Material_Choice_Of(const Section_Model &model);

// After a steel, a concrete or the annex was chosen (the derived values
// made): a free steel's eps_uk below its yield strain is raised to it, and
// then a given lim k_x below what the steels now reach is raised to that
// (the materials stand as chosen; the limit of the design follows them).
// One message box names each value, its range and the value it now has.
// Result: the number of values changed (0: nothing, and no box). A null
// model changes nothing.
int Hold_Material_Limits(Section_Model *model);

// The same hold without a box, as the read of an input file applies it
// (its changes are named under the head of the list): the lines the box
// would show are appended to `lines` (null: none). Result as above.
int Bring_Material_Limits_Into_Range(Section_Model *model, std::vector<std::string> *lines);

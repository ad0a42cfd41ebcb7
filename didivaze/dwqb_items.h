// dwqb_items.h - the result item tree of the outline method of the
// thin-walled calculation: the item records (whole model, parts, walls) with
// their shear-group pairs, the visitor record with its callbacks, the visits
// of the tree and the bottom-up sums of the wall items.
//
// The doubles of an item are numbered from 0: values 0 to 49 are the sums
// (the same for every kind of item), values 50 onwards the further values of
// a wall item. The numbers named below are those this module writes and
// sums; the per-part steps add their own.
#pragma once

#include <cstdint>

struct Dwqb_Line;

// Item kinds.
enum {
    DWQB_ITEM_WALL = 1,       // a wall
    DWQB_ITEM_SHEAR_WALL = 2, // a wall whose caller flags word is 1: no outline sums, no perimeter
    DWQB_ITEM_GROUP = 3       // the whole model, the all-walls item, a part
};

// Value numbers of an item.
enum {
    DWQB_IV_A = 0,          // 0..9 integrals of the outline (layout of the segment sums)
    DWQB_IV_Y_MIN = 10,     // 10..13 outline extents y min, y max, z min, z max
    DWQB_IV_T_MIN = 14,     // 14, 15 smallest and largest end thickness
    DWQB_IV_T_MAX = 15,
    DWQB_IV_OMEGA_MIN = 16, // 16, 17 warping extremes
    DWQB_IV_LINE_A = 18,    // 18..23 centre-line integrals of dA, y, z, y2, yz, z2
    DWQB_IV_YYY = 24,       // 24..27 centre-line third moments y3, y2z, yz2, z3
    DWQB_IV_YYZ = 25,
    DWQB_IV_YZZ = 26,
    DWQB_IV_ZZZ = 27,
    DWQB_IV_WARP_FIRST = 28, // 28..34 warping sums
    DWQB_IV_WARP_LAST = 34,
    DWQB_IV_IT_OPEN = 45,   // St-Venant torsion of the open wall
    DWQB_IV_IT_CELLS = 46,  // torsion of the closed cells
    DWQB_IV_PERIMETER_OUTER = 47, // outline length facing the outside
    DWQB_IV_PERIMETER_CELL = 48,  // outline length inside closed cells
    DWQB_IV_IT_FILLETS = 49,      // torsion of the wall with its fillets
    DWQB_IV_PAIR_VALUE = 72       // the wall's circulating flow that the pair callback scales
};

constexpr int DWQB_ITEM_SUMS = 50;
constexpr int DWQB_ITEM_VALUES = 106; // the sums and the 56 further values of a wall item

// Flag bits of a shear-group pair.
constexpr int DWQB_PAIR_FORWARD = 0x1;     // run from the start node to the end node
constexpr int DWQB_PAIR_BACKWARD = 0x2;    // run from the end node to the start node
constexpr int DWQB_PAIR_BRANCH = 0x10000;  // with DWQB_PAIR_OPENS: opened at a node of several unplaced walls
constexpr int DWQB_PAIR_OPENS = 0x20000;   // the pair opens its group
constexpr int DWQB_PAIR_CLOSES = 0x40000;  // the pair closes its group

// One wall placed in a shear group.
struct Dwqb_Shear_Pair {
    int flags;
    Dwqb_Line *wall;
};

// One item of the tree. A group (kind 3) lists its child items and, for a
// part, its slice of the shear-group pairs; a wall item names its wall and
// its own pair (null until placed).
struct Dwqb_Result_Item {
    int type;        // DWQB_ITEM_*
    int count;       // children (group) or 1 (wall)
    int pair_count;  // pairs of a part; placed walls of the all-walls item
    int cell_count;  // closed cells of a part
    Dwqb_Result_Item **children; // groups: the child items
    Dwqb_Line *wall;             // wall items: the wall
    Dwqb_Shear_Pair *pairs;      // groups: first pair of the slice; walls: the own pair
    double v[DWQB_ITEM_VALUES];
};

// Visitor of the item tree. Every callback returns 0 to stop the visit,
// anything else to go on; a null callback is skipped. member gets the
// member's children array for a group and its Dwqb_Line for a wall.
struct Dwqb_Item_Visitor {
    int (*model_before)(Dwqb_Result_Item *whole, void *model_data);
    int (*group_before)(Dwqb_Result_Item *group, void *group_data);
    int (*member)(void *reference, int type, void *member_data);
    int (*pair)(Dwqb_Shear_Pair *pair, void *pair_data);
    int (*group_after)(Dwqb_Result_Item *group, void *group_data);
    int (*model_after)(Dwqb_Result_Item *whole, void *model_data);
    void *model_data;
    void *group_data;
    void *member_data;
    void *pair_data;
};

// Visits the tree under the current whole-model item (DWQB_WHOLE_ITEM):
// model_before, then every part as Dwqb_Visit_Group (only when a group,
// member or pair callback is set), then model_after. Result: 1 completed;
// 0 when there is no whole-model group, a child is not a group, or a
// callback stopped the visit.
int Dwqb_Visit_Model(const Dwqb_Item_Visitor *visitor);

// Visits one group: group_before, member for every child that is not null,
// pair for every pair of its slice, group_after. Result: 1 completed; 0 for
// a null or non-group item or when a callback stopped the visit.
int Dwqb_Visit_Group(Dwqb_Result_Item *group, const Dwqb_Item_Visitor *visitor);

// Sums a group's tree bottom-up into its values 0..49: outline integrals
// (0..9) and extents (10..15) of wall and group children only, and values
// 18..27, 45, 47, 48, 49 of every child (so a shear wall adds its line
// values but no outline). Nothing for a null or non-group item.
void Dwqb_Sum_Items(Dwqb_Result_Item *group);

// Adds the warping sums 28..34 of the children into a group, bottom-up; the
// group's own values are not cleared first. Nothing for a null or non-group
// item.
void Dwqb_Sum_Item_Warping(Dwqb_Result_Item *group);

// Pair callback: multiplies value 72 of the pair's wall item by *factor
// (a double). Result: 1.
int _Scale_Pair_Value(Dwqb_Shear_Pair *pair, void *factor);

// dwqb_model.h - the line model of the thin-walled section module (dwqb):
// nodes in the y-z plane joined by walls, each a straight or circular strip
// whose thickness varies linearly from its start node to its end node; the
// module's global state (one model at a time) and the operations by which a
// caller builds, queries and clears it.
//
// Calling order: Dwqb_Init (or Dwqb_Reset, which keeps the model block), then
// Dwqb_Add_Node for every node, then Dwqb_Add_Line or Dwqb_Add_Simple_Line for
// every wall (a wall's nodes must exist first), then the calculation, then
// the read operations, and Dwqb_Reset before the next model. One operation
// at a time, on the caller's thread.
//
// The module is unit-free: lengths in the caller's unit (the profile library
// works in cm), angles in radians, section values in powers of that unit.
// Records come through the allocation wrappers (source "dwqb", tag "null")
// and are reused through free lists, never given back to the system.
#pragma once

#include <cstdint>

#include "didivaze/dwqb_geometry.h"

struct Dwqb_Line;
struct Dwqb_Result_Item;
struct Ziruri_Section;

// Capacity of the flat arrays of DWQB_MODEL; the lists have no limit.
constexpr int DWQB_MAX_ARRAY = 100;

// One node of the line model (field order fixed).
struct Dwqb_Node {
    int id;           // the caller's node number; walls refer to nodes by it
    int use_count;    // wall ends that refer to this node
    int index;        // list position after Dwqb_Copy_To_Arrays; mark of the walks
    double y, z;      // coordinates
    double work[4];   // working values of the steps (work[3]: unit warping ordinate)
    Dwqb_Node *prev;  // node list
    Dwqb_Node *next;  // node list, or free list
    int flags;        // working bits of the steps
    double work2[4];  // further working values of the steps
};

// How a caller describes a wall (nine values in this order). Reversing a
// wall swaps t_a and t_e, negates f, swaps the end angles, swaps
// r_start_left with r_end_right and r_start_right with r_end_left.
struct Dwqb_Line_Input {
    double t_a;           // thickness at the start node
    double t_e;           // thickness at the end node
    double f;             // rise of the arc; 0 straight, > 0 bulges to the left
    double angle_a;       // end angle at the start node (0: square end)
    double angle_e;       // end angle at the end node
    double r_start_left;  // fillet radii ("Ausrundung") of the four corners
    double r_start_right;
    double r_end_left;
    double r_end_right;
};

// Indexes of Dwqb_Line::input: the input values without the rise.
enum {
    DWQB_IN_T_A = 0,
    DWQB_IN_T_E = 1,
    DWQB_IN_ANGLE_A = 2,
    DWQB_IN_ANGLE_E = 3,
    DWQB_IN_R_START_LEFT = 4,
    DWQB_IN_R_START_RIGHT = 5,
    DWQB_IN_R_END_LEFT = 6,
    DWQB_IN_R_END_RIGHT = 7
};

// Flags of an outline piece. A computed piece of zero length keeps the
// empty bit beside the present bit (0x90000000).
constexpr uint32_t DWQB_SEG_EMPTY = 0x80000000u;   // not computed / zero length
constexpr uint32_t DWQB_SEG_PRESENT = 0x10000000u; // the slot holds a piece
constexpr uint32_t DWQB_SEG_ARC = 0x20000000u;     // the piece is a circular arc
constexpr uint32_t DWQB_SEG_JOINED = 0x40000000u;  // ends at a node where other walls join
constexpr uint32_t DWQB_SEG_INDEX = 0x0000000fu;   // the slot index 0..9

// One piece of a wall's outline (field order fixed).
struct Dwqb_Outline_Segment {
    uint32_t flags;   // DWQB_SEG_* bits
    int32_t count;    // straight pieces in which a curved piece is drawn
    double y1, z1;    // first point
    double y2, z2;    // second point
    double f;         // rise of a free arc from the first to the second point
    double s1, s2;    // wall parameter at the two points (curved piece on a wall)
    double v1, v2;    // offset factor at the two points (-1, +1 faces, 0 axis)
    Dwqb_Line *wall;  // wall whose offset curve a curved piece follows; null: free arc
};

// A fresh piece: empty, s from -1 to 1, v -1 at both ends.
Dwqb_Outline_Segment Dwqb_Outline_Template();

// Slots of the ten outline pieces of a wall, in the order of its closed
// outline (start node, right face, end node, left face).
enum {
    DWQB_SEG_START_END_RIGHT = 0,    // start node -> fillet middle
    DWQB_SEG_START_FILLET_RIGHT = 1, // fillet middle -> right face
    DWQB_SEG_RIGHT_FACE = 2,
    DWQB_SEG_END_FILLET_RIGHT = 3,   // right face -> fillet middle
    DWQB_SEG_END_END_RIGHT = 4,      // fillet middle -> end node
    DWQB_SEG_END_END_LEFT = 5,       // end node -> fillet middle
    DWQB_SEG_END_FILLET_LEFT = 6,    // fillet middle -> left face
    DWQB_SEG_LEFT_FACE = 7,
    DWQB_SEG_START_FILLET_LEFT = 8,  // left face -> fillet middle
    DWQB_SEG_START_END_LEFT = 9,     // fillet middle -> start node
    DWQB_SEGMENTS = 10
};

// Doubles of a wall's integration block: five value arrays of 11 stations.
constexpr int DWQB_LINE_BLOCK = 5 * 11;

// One wall (field order fixed).
struct Dwqb_Line {
    int id;               // the caller's wall number
    Dwqb_Node *start;     // null when no node of the start id existed
    Dwqb_Node *end;       // null when no node of the end id existed
    int flags;            // the caller's flags word (1: shear wall, outlined alone)
    double input[8];      // DWQB_IN_* values
    int work_int[6];      // part/cell numbers, marks, counters (work_int[0]: mark of the walks)
    double t_mean;        // (t_a + t_e) / 2
    double work[7];       // work[1] chord length, work[4]/work[5] unit warping ordinates at start/end
    double block[DWQB_LINE_BLOCK]; // wall integrals and shear flows
    Dwqb_Line *prev;      // wall list
    Dwqb_Line *next;      // wall list, or free list
    // Winged-edge block, written by the topology step.
    uint32_t left_state;  // state word of the left side
    uint32_t right_state; // state word of the right side
    Dwqb_Line *start_ccw; // next wall counter-clockwise around the start node
    Dwqb_Line *start_cw;  // next wall clockwise around the start node
    Dwqb_Line *end_cw;    // next wall clockwise around the end node
    Dwqb_Line *end_ccw;   // next wall counter-clockwise around the end node
    Dwqb_Line *left_outline;  // start wall of the loop along the left side
    Dwqb_Line *right_outline; // start wall of the loop along the right side
    Dwqb_Line *part;      // first wall (list order) of this wall's part
    Dwqb_Line_Geometry geo;
    Dwqb_Outline_Segment outline[DWQB_SEGMENTS];
    Dwqb_Result_Item *result; // the wall's item of the result buffer
    double work2[2];      // working values of the shear-flow step
    double plate[4];      // plate element: thickness, length, cuts (dwqb_plates.h)
};

// The section values of the model (49 doubles in this order; the field
// numbers 1..49 are given at each). Centroidal values refer to axes parallel
// to y and z through the centroid, "origin" values to the model's axes.
struct Dwqb_Section_Values {
    double A;             // 1 area
    double ys, zs;        // 2, 3 centroid
    double A_ys, A_zs;    // 4, 5 first moments
    double Iy_0;          // 6 integral of z2 dA about the origin
    double Iz_0;          // 7 integral of y2 dA about the origin
    double Iyz_0;         // 8 product moment about the origin
    double IT;            // 9 torsion constant (open walls and closed cells)
    double Iy, Iz, Iyz;   // 10, 11, 12 centroidal second moments
    double Ip;            // 13 polar moment I1 + I2
    double alpha;         // 14 principal angle, y axis to axis 1
    double I1, I2;        // 15, 16 principal moments
    double W[4];          // 17..20 signed principal section moduli (result record order)
    double wagner[2];     // 21, 22 the summary's values 15 and 14
    double yM, zM;        // 23, 24 shear centre
    double ip2;           // 25 (I1 + I2) / A; 0 when |A| <= 0.001
    double warp_asym;     // 26 warping asymmetry value
    double sectorial[2];  // 27, 28 sectorial product moments (y, z direction)
    double Iw_c;          // 29 warping constant referred to the centroid
    double Iw;            // 30 warping constant about the shear centre
    double plastic_axis[2]; // 31, 32 equal-area axes
    double shear[2];      // 33, 34 shear deformation coefficients
    double Wpl[2];        // 35, 36 plastic section moduli
    double omega_min;     // 37 smallest unit warping ordinate
    double omega_max;     // 38 largest unit warping ordinate
    double flow[6];       // 39..44 extreme unit shear flows
    double y_min, y_max;  // 45, 46 extents
    double z_min, z_max;  // 47, 48
    double t_max;         // 49 largest wall thickness
};
static_assert(sizeof(Dwqb_Section_Values) == 49 * sizeof(double));

// DWQB_FLAGS bits.
constexpr int DWQB_FLAG_RECTANGLES = 0x1;    // second moments of the walls' rectangles
constexpr int DWQB_GIVEN_AREA = 0x2;         // area, centroid, principal values given (1-3, 14-20, 31-32)
constexpr int DWQB_GIVEN_TORSION = 0x4;      // torsion constant given (9)
constexpr int DWQB_GIVEN_WARPING = 0x8;      // warping constant given (30)
constexpr int DWQB_GIVEN_PLASTIC = 0x10;     // plastic moduli given (35, 36)
constexpr int DWQB_GIVEN_SHEAR_CENTRE = 0x20; // shear centre, warping constants, sectorial products (23-24, 26-29)
constexpr int DWQB_FLAG_STRESS_MODEL = 0x1000; // stress-model results wanted

// The model block (field order fixed). The flat arrays serve two
// directions: Dwqb_Copy_To_Arrays fills them from the lists, and the profile
// loader reads a profile into them before it adds nodes and walls.
struct Dwqb_Model {
    char name[28];        // profile name, zero-terminated; " " after Dwqb_Init
    int ids[3];           // the profile loader's ids; -1 after Dwqb_Init
    int flags;            // DWQB_FLAGS
    int wall_count;       // entries of the wall arrays
    int node_count;       // entries of the node arrays
    int node_ids[DWQB_MAX_ARRAY];
    int wall_ids[DWQB_MAX_ARRAY];
    int wall_start[DWQB_MAX_ARRAY]; // node array index, -1 without node
    int wall_end[DWQB_MAX_ARRAY];
    float node_y[DWQB_MAX_ARRAY];
    float node_z[DWQB_MAX_ARRAY];
    float wall_t[DWQB_MAX_ARRAY];   // mean thickness
    int cell_count;       // closed cells of the model
    Dwqb_Section_Values values;
};

extern Dwqb_Model DWQB_MODEL;
extern int &DWQB_FLAGS; // DWQB_MODEL.flags

// Model state codes (DWQB_STATE). Dwqb_Add_Node and Dwqb_Add_Line also set
// DWQB_STATE_NO_NODE when no record can be had for a node or a wall, so that
// nothing is calculated on a half-built model.
enum {
    DWQB_STATE_SOUND = 0,
    DWQB_STATE_EMPTY = 1,       // no node or no wall
    DWQB_STATE_ZERO_LENGTH = 2, // a wall has zero length
    DWQB_STATE_THICKNESS = 3,   // a wall has a mean thickness of 0 or less
    DWQB_STATE_UNCONNECTED = 4, // the walls do not connect all nodes
    DWQB_STATE_LINE = 5,        // the section is a line in one direction
    DWQB_STATE_NO_NODE = 6,     // a wall names a node that does not exist (or a record was lost)
    DWQB_STATE_NOT_FINITE = 7   // a section value came out infinite or no number
};
// Kept until Dwqb_Reset; while not 0 every calculation returns it at once.
extern int DWQB_STATE;

// Run state of a calculation: DWQB_FLAGS and the given section values
// (fields 1-3, 9, 14-20, 23-24, 26-30, 35-36 hold values), copied before
// anything is computed so that the calculation may overwrite the fields.
extern int DWQB_RUN_FLAGS;
extern Dwqb_Section_Values DWQB_GIVEN_VALUES;

// Switch for stress-model results; set by the profile library and the
// section import, never cleared by this module.
extern int DWQB_ZIRURI_ENABLED;

// The lists of the model, in the order of addition, and their free lists
// (singly linked through next).
struct Dwqb_Node_List {
    Dwqb_Node *head;
    Dwqb_Node *tail;
};
struct Dwqb_Line_List {
    Dwqb_Line *head;
    Dwqb_Line *tail;
};
extern Dwqb_Node_List DWQB_NODES;
extern Dwqb_Line_List DWQB_LINES;
extern Dwqb_Node *DWQB_FREE_NODES;
extern Dwqb_Line *DWQB_FREE_LINES;

// The wall of the last successful Dwqb_Find_Line / Dwqb_Get_Line_Outline.
extern Dwqb_Line *DWQB_CACHED_LINE;
extern int DWQB_CACHED_LINE_ID;

// Release of data attached to the model: release(data, context).
struct Dwqb_User_Release {
    void (*release)(void *data, void *context);
    void *context;
};

// The stress model (dwqb_ziruri.h): two general sections made from the
// outlines (0 default steel law, 1 given law) with their build-failed
// flags; the stress service's failure flag (DWQB_ZIRURI_STATE) and its held
// result as attached user data with its release (dwqb_stress_model.h).
extern Ziruri_Section *DWQB_ZIRURI_SECTIONS[2];
extern int DWQB_ZIRURI_FAILED[2];
extern int DWQB_ZIRURI_STATE;
extern void *DWQB_USER_DATA;
extern const Dwqb_User_Release *DWQB_USER_RELEASE;

// Frees the two stress-model sections, clears their failure flags and
// forgets the default steel law (it depends on the calculated section).
void Dwqb_Free_Stress_Models();

// Clears the model: DWQB_STATE 0; both lists go onto their free lists (the
// records keep their contents until reused); the cached wall is cleared;
// the two stress-model sections are freed and their flags cleared, the
// default steel law is forgotten; attached user data (the stress service's
// held result) is handed to its release function. DWQB_MODEL,
// DWQB_ZIRURI_ENABLED and the results of the last calculation stay.
void Dwqb_Reset();

// Dwqb_Reset, then the model block's name " ", section values 0, ids -1,
// DWQB_FLAGS, wall, node and cell count 0. The flat arrays keep their
// contents.
void Dwqb_Init();

// Appends a node (ids are not checked for uniqueness). Result: the node, or
// null when no record can be had; DWQB_STATE is then set to 6.
Dwqb_Node *Dwqb_Add_Node(int id, double y, double z);

// Appends a wall between the nodes of the two ids; a null input counts as
// nine zeros. With duplicate ids the last node of that id in list order is
// referenced, and only the referenced node's use count is raised (a wall
// whose ids are equal raises it by two). Without both nodes the wall stays
// in the list with a null node and preset geometry, and DWQB_STATE becomes
// 6. Result: the wall, or null when no record can be had (DWQB_STATE 6).
Dwqb_Line *Dwqb_Add_Line(int id, int flags, int start_id, int end_id, const Dwqb_Line_Input *in);

// Dwqb_Add_Line with flags 0, thickness t at both ends, no rise, square
// ends and no fillets.
Dwqb_Line *Dwqb_Add_Simple_Line(int id, int start_id, int end_id, double t);

// Copies the lists into the flat arrays of DWQB_MODEL (coordinates and mean
// thickness in single precision) and writes each node's list position into
// its index. Result: 0; 1 when a list was longer than the arrays (a 101st
// node gets index 100 and no wall is copied; with more than 100 walls the
// first 100 are).
int Dwqb_Copy_To_Arrays();

// Writes the unit warping ordinates at the start and end node of the wall
// of that id (searched without the cache; both pointers must be valid).
// Result: 1, or 0 when no wall has the id (nothing written).
int Dwqb_Get_Line_Values(int id, double *start_value, double *end_value);

// The first wall of that id, through the one-entry cache; null when none (a
// failed search leaves the cache as it was).
Dwqb_Line *Dwqb_Find_Line(int id);

// The first of the ten outline slots of the wall of that id (as
// Dwqb_Find_Line), or null. Use the slots with DWQB_SEG_PRESENT set and
// DWQB_SEG_EMPTY clear.
Dwqb_Outline_Segment *Dwqb_Get_Line_Outline(int id);

// Point of the outline piece at t (-1 its start, +1 its end): straight
// pieces linearly; a curved piece on a wall on the wall's offset curve; a
// free curved piece on its own arc (straight when its rise is too small).
// A null piece gives (0, 0); a null output is skipped.
void Dwqb_Outline_Point(double t, const Dwqb_Outline_Segment *seg, double *y, double *z);

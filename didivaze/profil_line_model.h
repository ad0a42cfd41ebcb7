// profil_line_model.h - the wall model of one cross-section: straight or
// circular walls of given thickness between nodes, with fillet radii at
// their ends. Made by the line models of rolled profiles and the shape
// generators (profil_outline.h, profil_shapes.h).
//
// y runs across the width, z down the depth (z = 0 at the top edge of a
// rolled profile); lengths in the unit of the data (mm for the profile
// database). The left side of a wall is the side reached by turning the
// direction start -> end by +90 degrees (from +y towards +z).
#pragma once

#include <cstdint>

struct Profil_Node {
    int32_t use_count; // wall ends in this node
    double y;
    double z;
};

struct Profil_Wall {
    int32_t start;        // node index
    int32_t end;          // node index
    int32_t point_count;  // sampled outline points; 0 until sampled
    double t_start;       // thickness at the start node
    double t_end;         // thickness at the end node (linear in between)
    double angle_start;   // end-face inclination at the start, degrees
    double angle_end;     // end-face inclination at the end, degrees
    double r_left_start;  // fillet radii (0: sharp corner)
    double r_left_end;
    double r_right_start;
    double r_right_end;
    double rise;          // arc rise over the chord middle; 0 straight, < 0 bulging right
    double *points_y;     // owned sampled y values, or null
    double *points_z;     // owned sampled z values, or null
};

struct Profil_Line_Model {
    int32_t node_count;
    int32_t wall_count;
    double y_min, y_max, z_min, z_max; // extents of the sampled outline
    Profil_Node **nodes;               // node_count pointers (into one block)
    Profil_Wall **walls;               // wall_count pointers (into one block)
};

// New model of n zeroed nodes and m zeroed walls (negative counts count as
// 0). Never null (memory exhaustion stops the program).
Profil_Line_Model *Profil_New_Line_Model(int n, int m);

// Sets node `index` to (y, z); the use count is not touched. 1 when set, 0
// for a null model or an index outside 0..node_count - 1.
int Profil_Set_Node(Profil_Line_Model *model, int index, double y, double z);

// Sets wall `index` and adds 1 to the use counts of its start and end node
// (a wall set twice counts its nodes twice). Angles in degrees. 1 when set;
// 0 (nothing changed) for a null model, a wall index outside
// 0..wall_count - 1 or a node index outside 0..node_count - 1.
int Profil_Set_Line(Profil_Line_Model *model, int index, int start, int end, double rise,
                    double t_start, double t_end, double angle_start, double angle_end,
                    double r_left_start, double r_left_end, double r_right_start,
                    double r_right_end);

// Releases the model with its nodes, walls and sampled arrays (null:
// nothing).
void Profil_Free_Line_Model(Profil_Line_Model *model);

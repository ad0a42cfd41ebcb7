// xziruri_section_values.h - section values of a selection of the groups of
// a general section (area, centroid, second moments, principal axes), the
// extent of its nodes, and the strain state equivalent to the laws' own
// pre-strains.
#pragma once

#include <cstdint>

#include "didivaze/xziruri_model.h"

struct Ziruri_Section_Values {
    double area;            // [m2]
    double centroid_y;      // [m]
    double centroid_z;
    double second_moment_y; // int z^2 dA about the origin [m4]
    double second_moment_z; // int y^2 dA
    double product_moment;  // int y z dA
    double principal_1;     // about the principal axis within 45 degrees of y, through the centroid [m4]
    double principal_2;
    double principal_angle; // of that axis from y, -pi/4 .. pi/4 [rad]
    double fourth_stiffness; // int eps_p^2 dA of the groups' pre-strain planes (0 without planes)
};

// Group selector bits.
constexpr uint32_t ZIRURI_SELECT_CONCRETE = 0x1;     // law typ 1
constexpr uint32_t ZIRURI_SELECT_DESIGN_STEEL = 0x2; // law typ 2, design flag set
constexpr uint32_t ZIRURI_SELECT_FIXED_STEEL = 0x4;  // law typ 2, design flag clear
constexpr uint32_t ZIRURI_SELECT_OTHER = 0x10000;    // any other typ
constexpr uint32_t ZIRURI_SELECT_ALL = 0xFFFFFFF;

// 1 when the selector takes the group (groups without law never).
int Ziruri_Group_Selected(const Ziruri_Group *group, uint32_t selector);

// Values of the selected groups in the section frame (validated): mode 1
// area and centroid only, any other mode everything. Without area the
// centroid is (0, 0). 1 when every selected group was added; 0 when one
// failed (the others stay summed), when a value is not finite (nodes so far
// off that the sums overflow: out zeroed), for a null section (out zeroed)
// or a null out. The values of the last few calls are kept and handed back
// while the selector, the mode and every input of the groups' geometric
// integrals are the same bit for bit (checked on every call).
int Ziruri_Compute_Section_Values(Ziruri_Section *section, uint32_t selector, int mode, Ziruri_Section_Values *out);

// out[0..3]: smallest y, largest y, smallest z, largest z of all nodes, of
// the global coordinates or (frame_coordinates != 0) of the local ones; not
// written without nodes. 1, or 0 for a null argument.
int Ziruri_Node_Extent(const Ziruri_Section *section, double *out, int frame_coordinates);

// The plane equivalent to the selected groups' law pre-strains (groups with
// a state factor other than 0): S0 = N of the uniform unit state, S1..S3 =
// N, My, Mz of the law pre-strain state; w = 1 / S0 (S0 when S0 <= 0), e0 =
// w S1, gradient (-w S3, w S2) as k and theta in [0, 2 pi). 1, or 0 for a
// null argument or a failing group.
int Ziruri_Prestrain_Equivalent_State(Ziruri_Section *section, uint32_t selector, Ziruri_Strain_State *out);

// xziruri_extremes.h - extreme concrete and steel strains of a general
// section under a strain state and where they occur, the state through two
// prescribed edge strains, and the utilisation of the limit strains.
//
// Positions are coordinates along the state direction: the y coordinate in
// the section frame turned by the state angle [m]. Only groups whose law is
// of typ 1 (concrete) or 2 (reinforcing steel) take part; a group switched
// off (state factor 0) does not take part in the analysis, so it has no
// extreme strains either.
#pragma once

#include <cstdint>

#include "didivaze/xziruri_model.h"

struct Ziruri_Extremes {
    double angle;        // state angle [rad]
    double concrete_min; // strains [per mille]
    double concrete_max;
    double steel_min;
    double steel_max;
    double concrete_min_at; // positions of the four [m]
    double concrete_max_at;
    double steel_min_at;
    double steel_max_at;
};

// Smallest and largest local y of the group's nodes (centre y -+ |radius|
// for a circle); arcs and thicknesses not counted. 1, or 0 for a group
// without members or of another kind.
int Ziruri_Group_Extent(const Ziruri_Group *group, double *min, double *max);

// The smallest and largest strain of one group under the state with their
// positions: lo <= hi. With the section's law option 0x2000 and the plane in
// force, or with section flag 0x4000 and a law pre-strain, the pre-strain is
// added to the state and the positions run along the resulting direction.
// 1, or 0 when the group has no extent.
int Ziruri_Group_Strain_Range(const Ziruri_Section *section, const Ziruri_Group *group,
                              const Ziruri_Strain_State *state, double *lo, double *hi, double *lo_at,
                              double *hi_at);

// 1 when the group takes part in extremes and limit states: a law of typ 1
// or 2 and a state factor other than 0.
int Ziruri_Group_Has_Limits(const Ziruri_Group *group);

// Extremes of the section under the state (the section is validated). Without
// concrete the concrete values take the steel ones and the reverse; without
// either all four strains are 0. 1 when every group could be evaluated, 0
// otherwise or for a null argument.
int Ziruri_Extreme_Strains(Ziruri_Section *section, const Ziruri_Strain_State *state, Ziruri_Extremes *out);

// The state of angle given[0] [rad] whose strain is given[1] at the first
// position (concrete minimum; steel minimum with flags 0x2) and given[2] at
// the second (steel maximum; concrete maximum with flags 0x10), positions
// from the extremes of the unit gradient. 1; 0 when the positions coincide
// or the extremes fail.
int Ziruri_State_From_Edge_Strains(Ziruri_Section *section, const double *given, int flags,
                                   Ziruri_Strain_State *out);

// The groups of a section as the extreme strains and the utilisation read
// them, gathered once while a solve holds the section unchanged
// (Ziruri_Checked_Hold): whether each group takes part, its law's typ and
// the local coordinates of its nodes (each node once, in the order of the
// group's walk; a circle keeps its walk). The extremes of that section then
// read these instead of walking every group on every call; the numbers are
// the same, so a limit solve that evaluates the utilisation some thirty
// times pays for one walk.
struct Ziruri_Limit_Groups {
    static constexpr int GROUPS = 16;
    static constexpr int NODES = 256;
    struct Entry {
        const Ziruri_Group *group;
        bool limits; // Ziruri_Group_Has_Limits
        int typ;     // the law's typ
        bool prestrain; // a pre-strain can count against its limits
        int first;   // its coordinates yz[first .. first + count - 1]
        int count;   // -1: walk the group itself
    };
    const Ziruri_Section *section; // null when not gathered
    uint64_t serial;               // a number no other gathering had (for what is kept with it)
    int group_count;
    bool plain; // every group with limits gathered with its nodes and without pre-strain
    Entry groups[GROUPS];
    double yz[NODES][2];
    // The extremes of the unit states {theta, 0, 1, 0} of the last UNITS
    // angles asked for (Ziruri_Unit_Extremes), kept while gathered.
    static constexpr int UNITS = 4;
    mutable int unit_count;
    mutable int unit_next;
    mutable double unit_theta[UNITS];
    mutable int unit_ok[UNITS];
    mutable Ziruri_Extremes unit[UNITS];
};

// Gathers the groups of the section into out: 1; 0 (out->section null) for
// a null section or one with more groups or nodes than the record holds.
int Ziruri_Gather_Limit_Groups(const Ziruri_Section *section, Ziruri_Limit_Groups *out);

// The gathered groups the extremes read: used for the section held as
// checked when they are that section's. Null outside limit solves.
extern const Ziruri_Limit_Groups *ZIRURI_LIMIT_GROUPS;

// Gathers the groups of a section held as checked for the life of the
// record (kept when the ones in use are that section's already); the
// previous ones come back at the end.
struct Ziruri_Limit_Groups_Hold {
    const Ziruri_Limit_Groups *previous;
    Ziruri_Limit_Groups own;
    explicit Ziruri_Limit_Groups_Hold(const Ziruri_Section *section) : previous(ZIRURI_LIMIT_GROUPS)
    {
        own.section = nullptr;
        if (previous != nullptr && previous->section == section)
            return;
        if (Ziruri_Gather_Limit_Groups(section, &own))
            ZIRURI_LIMIT_GROUPS = &own;
    }
    ~Ziruri_Limit_Groups_Hold() { ZIRURI_LIMIT_GROUPS = previous; }
    Ziruri_Limit_Groups_Hold(const Ziruri_Limit_Groups_Hold &) = delete;
    Ziruri_Limit_Groups_Hold &operator=(const Ziruri_Limit_Groups_Hold &) = delete;
};

// Ziruri_Extreme_Strains of the unit state {theta, 0, 1, 0}, whose
// positions make every limit state of that angle; kept with the gathered
// groups in use for the section, so that the limit states of one angle
// find them once.
int Ziruri_Unit_Extremes(Ziruri_Section *section, double theta, Ziruri_Extremes *out);

// out[0] the smallest negative ratio, out[1] the largest positive ratio of
// the strains to the section's limit strains, out[2] the utilisation (the
// largest ratio; 1 when a limit is just reached). A section compressed all
// through (concrete maximum strain at most 0) is measured at the pivot C of
// EN 1992-1-1, 6.1 (5), Fig. 6.1: the strain at (1 - eps_c2 / eps_cu2) of
// the concrete's depth from its most compressed fibre, divided by eps_c2.
// 1, or 0 for a null argument or when the extremes fail.
int Ziruri_Utilisation(Ziruri_Section *section, const Ziruri_Strain_State *state, double *out);

// hot_section_lost.h - a dimension of the section at temperature that its
// damaged zones take to 0 or below (EN 1992-1-2, 4.2.2 and Annex B: the
// section reduced by the ineffective zones or beyond the critical
// isotherm). Such a section does not exist: the hot design fails with this
// reason on both roads, before any combination, and the list names the
// dimension instead of printing the reduced section.
#pragma once

enum Hot_Lost_Dimension {
    HOT_LOST_NONE = 0,     // the reduced section stands
    HOT_LOST_WIDTH = 1,    // a part's width (a rectangle's, a web's, a flange's)
    HOT_LOST_HEIGHT = 2,   // a part's height (a rectangle's, a web's, a flange's thickness)
    HOT_LOST_OVERHANG = 3, // a flange's overhang beyond the web it stands on
    HOT_LOST_RADIUS = 4,   // a circle's radius (a ring's wall: outer less inner radius)
};

struct Hot_Section_Lost {
    int dimension; // Hot_Lost_Dimension
    int part;      // FIRE_PART_* of a T- or I-section's part; -1 the section as a whole
    double size;   // the dimension before the reduction [cm]
    double taken;  // what the damaged zones take from it [cm], at least size
};

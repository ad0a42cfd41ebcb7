// vev_temperature_profile.h - the temperature-profile part of the fire
// chapter: the header lines of the computed temperature field, then the
// section picture with its temperature bands alone (sketch option) or the
// picture beside the temperatures along the horizontal cut through the
// point M.
#pragma once

#include <cstdio>

struct Temperature_Cell;
struct Fire_Point;

// The fire settings the output reads.
struct Vev_Profile_Settings {
    int duration;       // fire duration [min]
    int sketch;         // non-zero: the picture alone, at a scale of its own
    int picture_option; // passed on to the picture (the fire record's method)
    int picture_scale;  // 1 : n of the sketch
};

// One temperature profile (lengths cm, temperatures deg C).
struct Vev_Profile_View {
    int node_count;                // cells
    int rotation;                  // degrees
    const Temperature_Cell *cells;
    double m_y, m_z;               // point M
    int zone_count;                // passed on to the picture
    int point_count;               // reinforcement points drawn
    const Fire_Point *points;
    double dx, dy;                 // grid spacings
    double dt;                     // smallest time step [min]
};

// Writes the profile into the output list: size_1, size_2 and border [cm]
// the picture's room; further_length [cm] is handed to the picture (the web
// width of T and I sections). Nothing, and no layout call, without a stream
// or a profile.
void Vev_Temperature_Profile(FILE *stream, double size_1, double size_2, double border,
                             const Vev_Profile_Settings *settings, const Vev_Profile_View *profile,
                             double further_length);

// standin_fire_point.h - STAND-IN, NOT YET COMPLETE: the point record of a
// fire check (one reinforcement point with its temperature), which the fire
// drawings' module defines with its clear and copy routines. That module's
// definition replaces this file; delete it then.
#pragma once

struct Fire_Point {
    int number;         // numbered from 101 upward
    double y;           // [cm], heat frame of the temperature grid
    double z;           // [cm]
    double temperature; // [deg C]
};

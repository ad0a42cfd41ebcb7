// fire_rectangle.h - the input of a fire check of a rectangle b x h cm
// exposed on `faces`: R 90 under the standard fire, siliceous concrete of
// 2300 kg/m3 with 1.5 % moisture, emissivity 0.7, the lower limit of the
// conductivity, the zone method with zone_count zones at the accuracy, no
// stored profile asked for. Without GoogleTest, for the benchmarks too.
#pragma once

#include "stbnch/brand_fire_record.h"

inline Fire_Record Fire_Rectangle(double b, double h, int faces, int zone_count, int accuracy)
{
    Fire_Record r{};
    r.kind = FIRE_RECTANGLE;
    r.dim[0] = b;
    r.dim[1] = h;
    r.exposed_faces = faces;
    r.duration = 90;
    r.zone_count = zone_count;
    r.accuracy = accuracy;
    r.density = 2300.0;
    r.emissivity = 0.7;
    r.moisture = 1.5;
    r.conductivity_mode = 1; // the limit that upper_conductivity names (0: the lower)
    r.reference_choice = -1;
    r.grid.state = -1;
    return r;
}

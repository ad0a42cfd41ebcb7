// hit_test.cpp - point near a segment.
#include "toolkit/hit_test.h"

#include <algorithm>
#include <cmath>

namespace {
int HIT_TOLERANCE = 0; // pixels
} // namespace

void Set_Hit_Tolerance(int pixels)
{
    HIT_TOLERANCE = pixels;
}

int Get_Hit_Tolerance()
{
    return HIT_TOLERANCE;
}

int Point_Near_Segment(int ax, int ay, int bx, int by, int px, int py)
{
    // In doubles: differences of ints far apart do not overflow.
    const double g = HIT_TOLERANCE;
    const double x = px, y = py;
    if (x < std::min<double>(ax, bx) - g || x > std::max<double>(ax, bx) + g ||
        y < std::min<double>(ay, by) - g || y > std::max<double>(ay, by) + g)
        return 0;
    const double dx = double(bx) - ax, dy = double(by) - ay;
    const double length = std::hypot(dx, dy);
    if (length == 0.0)
        return 0;
    const double distance = std::fabs(dx * (y - ay) - dy * (x - ax)) / length;
    return distance <= g ? 1 : 0;
}

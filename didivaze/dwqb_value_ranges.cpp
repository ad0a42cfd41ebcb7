// dwqb_value_ranges.cpp - ranges of warping values and unit shear flows over
// all walls.
#include "didivaze/dwqb_value_ranges.h"

#include "didivaze/dwqb_items.h"
#include "didivaze/dwqb_model.h"
#include "didivaze/dwqb_wall_values.h"
#include "didivaze/dwqb_wall_warping.h"

// The record carries all state between calls: started must be 0 before the first wall, and the
// null-wall call must come last, since it folds 0 into the ranges.
int _Warping_Range_Callback(void *wall, int type, void *range)
{
    (void)type;
    Dwqb_Warping_Range *R = static_cast<Dwqb_Warping_Range *>(range);
    if (!R || R->points <= 0)
        return 1;
    const Dwqb_Line *w = static_cast<const Dwqb_Line *>(wall);
    // Values 1 and 2 keep the first sample's numbers in both arrays, because later samples and the
    // closing call touch only these three indices.
    const int kept[3] = {0, 3, 4};
    if (!w) {
        if (!R->started) {
            for (int k = 0; k < 5; ++k)
                R->least[k] = R->greatest[k] = 0.0;
            R->started = 1;
            return 1;
        }
        for (int k : kept) {
            // A range of 2 to 5 becomes 0 to 5, and -4 to -1 becomes -4 to 0.
            if (R->least[k] > 0.0)
                R->least[k] = 0.0;
            if (R->greatest[k] < 0.0)
                R->greatest[k] = 0.0;
        }
        return 1;
    }
    // A wall without results is skipped and leaves started as it was.
    if (!w->result)
        return 1;
    int n = R->points;
    // With n = 5, s takes -1, -0.5, 0, 0.5 and 1.
    for (int i = 0; i < n; ++i) {
        // A single sample lies at the wall's middle.
        double s = n > 1 ? (2.0 * i + 1.0 - n) / (n - 1) : 0.0;
        double out[5];
        Dwqb_Wall_Warping_Values(out, w, R->mode, s, R->y0, R->z0, R->normalise);
        if (!R->started) {
            for (int k = 0; k < 5; ++k)
                R->least[k] = R->greatest[k] = out[k];
            R->started = 1;
            continue;
        }
        for (int k : kept) {
            if (out[k] < R->least[k])
                R->least[k] = out[k];
            if (out[k] > R->greatest[k])
                R->greatest[k] = out[k];
        }
    }
    return 1;
}

int Dwqb_Wall_Shear_Ranges(int mode, int count, double *least, double angle, double *greatest, int per_thickness)
{
    if (count <= 1)
        count = 11;
    double lo[5] = {}, hi[5] = {};
    // The record points at lo and hi, so the walk's results land in these locals and either output
    // may be null.
    Dwqb_Sample_Record R{mode, count, per_thickness, angle, lo, hi, 0};
    Dwqb_Item_Visitor V{};
    V.member = Dwqb_Sample_Line;
    V.member_data = &R;
    Dwqb_Visit_Model(&V);
    // The closing call, after every wall.
    Dwqb_Sample_Line(nullptr, 0, &R);
    for (int k = 0; k < 5; ++k) {
        if (least)
            least[k] = lo[k];
        if (greatest)
            greatest[k] = hi[k];
    }
    return 1;
}

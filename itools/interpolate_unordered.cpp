// interpolate_unordered.cpp - linear interpolation in unordered points
// (Interpolate_Unordered, interpolation.h).
#include "itools/interpolation.h"

#include <utility>
#include <vector>

#include "itools/rounding.h"
#include "itools/tolerant_sort.h"

double Interpolate_Unordered(int n, const double *x, const double *y, double at)
{
    if (n < 1 || !x || !y)
        return 0.0;
    if (n == 1)
        return y[0];
    std::vector<int> index(static_cast<size_t>(n));
    Sort_Index_Ascending(x, index.data(), n);
    // Neighbours equal at 4 decimals in the order of the input (an
    // insertion sort within each such run).
    for (int k = 1; k < n; ++k)
        for (int j = k; j > 0 && Round_To_Decimals(x[index[j]], 4) == Round_To_Decimals(x[index[j - 1]], 4) &&
                        index[j] < index[j - 1];
             --j)
            std::swap(index[j], index[j - 1]);

    int k = n - 2; // the last two points unless a pair brackets at
    if (at <= x[index[0]]) {
        k = 0;
    } else {
        for (int i = 0; i + 1 < n; ++i)
            if (x[index[i]] <= at && at <= x[index[i + 1]]) {
                k = i;
                break;
            }
    }
    const double x1 = x[index[k]], y1 = y[index[k]];
    const double x2 = x[index[k + 1]], y2 = y[index[k + 1]];
    if (x1 != x2)
        return y1 + (y2 - y1) * (at - x1) / (x2 - x1);
    if (y1 == y2)
        return y2;
    return at >= 0.0 ? 1e100 : -1e100;
}

// old_file_numbers.cpp - numbers of the older programs' text files
// (contract in old_file_numbers.h).
#include "beton/bemessung/old_file_numbers.h"

#include <cmath>

bool Old_Read_Int(FILE *file, int *value)
{
    return file && value && std::fscanf(file, "%d", value) == 1;
}

bool Old_Read_Real(FILE *file, double *value)
{
    double read = 0.0;
    if (!file || !value || std::fscanf(file, "%lf", &read) != 1 || !std::isfinite(read))
        return false;
    *value = read;
    return true;
}

double Old_Stored_Quotient(double value, double factor, double divisor)
{
    if (factor == 0.0 || divisor == 0.0)
        return 0.0;
    const double start = value * divisor / factor;
    if (!std::isfinite(start))
        return 0.0;
    auto rebuilt = [&](double q) { return factor * q / divisor; };
    // The quotient itself, then its neighbours outwards, four each way.
    double up = start, down = start;
    for (int step = 0; step <= 4; ++step) {
        if (rebuilt(up) == value)
            return up;
        if (rebuilt(down) == value)
            return down;
        up = std::nextafter(up, HUGE_VAL);
        down = std::nextafter(down, -HUGE_VAL);
    }
    return start;
}

// qimport_record.cpp - the numbers of one record line of an imported block
// (see qimport_record.h).
#include "didivaze/qimport_record.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

int Qimport_Scan_Record(const char *line, std::initializer_list<Qimport_Number> targets)
{
    if (!line)
        return 0;
    int taken = 0;
    const char *at = line;
    for (const Qimport_Number &target : targets) {
        char *end = nullptr;
        errno = 0;
        if (target.i) {
            const long value = std::strtol(at, &end, 10);
            if (end == at)
                return taken;
            if (errno == ERANGE || value < INT_MIN || value > INT_MAX)
                return -1;
            *target.i = static_cast<int>(value);
        } else {
            const double value = std::strtod(at, &end);
            if (end == at)
                return taken;
            if (!std::isfinite(value) || std::fabs(value) > QIMPORT_RECORD_LIMIT)
                return -1;
            *target.d = value;
        }
        at = end;
        ++taken;
    }
    return taken;
}

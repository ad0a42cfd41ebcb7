// ioliplot_choose_scale.cpp - choice of a drawing scale (see
// ioliplot_choose_scale.h).
#include "itools/ioliplot_choose_scale.h"

#include <algorithm>
#include <limits>

#include "kits/message/msg_print.h"

namespace {
// room / extent; an extent of 0 or less has room at any scale.
double _Ratio(double room, double extent)
{
    return extent > 0.0 ? room / extent : std::numeric_limits<double>::infinity();
}
} // namespace

int Oliplot_Choose_Scale(double a, double b, double c, double d, int n, const double scales[])
{
    if (n <= 0 || !scales)
        return -1;
    for (int i = 0; i < n; ++i)
        if (!(scales[i] > 0.0))
            return -1;
    const double ratio = std::min(_Ratio(b, d), _Ratio(a, c));
    for (int i = 0; i < n; ++i)
        if (ratio > 1.0 / scales[i])
            return i;
    Msg_Set_Output_Mode(0);
    Msg_Print("%s", "Benötigter Maßstab für Darstellung in der Druckliste zu klein!\n"
                    "  -> Geometriedaten überprüfen und korrigieren.");
    return -1;
}

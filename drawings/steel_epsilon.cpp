// steel_epsilon.cpp - the steel factor epsilon. See steel_epsilon.h.
#include "drawings/steel_epsilon.h"

#include <cmath>

#include "report/vev_markup.h"
#include "report/vev_text.h"

double Steel_Epsilon(double f_y, double e, FILE *stream) {
    if (f_y < 0.001) return 0.0;
    if (e < 0.001) e = 210000.0;
    const double ratio = 235.0 / f_y;
    const double epsilon = std::sqrt(e * ratio / 210000.0);
    if (stream) {
        const bool with_ratio = std::fabs(ratio) > 0.1;
        const bool with_modulus = std::fabs(e - 210000.0) > 1.0;
        Vev_Printf(stream, "\xBE");  // the output font's epsilon
        if (with_ratio || with_modulus) {
            Vev_Printf(stream, " = (");
            if (with_ratio) Vev_Printf(stream, "235/%.0lf", f_y);
            if (with_modulus) Vev_Printf(stream, "%s%.0lf/210000", with_ratio ? MARKUP_MUL_DOT : "", e);
            Vev_Printf(stream, ")╬/0.5╬r");
        }
        Vev_Printf(stream, " = %.3lf", epsilon);
    }
    return epsilon;
}

// ioliwrt_compare.cpp - comparison texts and check lines (ioliwrt_compare.h).
#include "itools/ioliwrt_compare.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>

#include "itools/ioliwrt_paragraph.h"
#include "itools/ioliwrt_state.h"
#include "itools/rounding.h"

namespace {
const char ARROW[] = "\x88"; // arrow of the output font

int _Decimals(int n)
{
    return std::clamp(n, 0, 15);
}

const char *_Text(const char *text)
{
    return text ? text : "";
}

// The sign of a comparison with an operator: '=', '>' or '<'.
int _Op_Sign(double a, double b, int n)
{
    double d = a - b;
    if (Round_To_Decimals(std::fabs(d), n) == 0.0)
        return '=';
    return d > 0.0 ? '>' : '<';
}

std::string _Format(const char *format, ...) __attribute__((format(printf, 1, 2)));
std::string _Format(const char *format, ...)
{
    VEV_WRITER_TEXT(text, 512, format);
    return text;
}

// 1 when the operator holds for d rounded to n decimals.
int _Operator_Holds(const char *op, double a, double b, int n)
{
    if (!op)
        return 0;
    double d = Round_To_Decimals(a - b, n);
    if (!std::strcmp(op, "<=") || !std::strcmp(op, "=<"))
        return d <= 0.0;
    if (!std::strcmp(op, ">=") || !std::strcmp(op, "=>"))
        return d >= 0.0;
    if (!std::strcmp(op, "<"))
        return d < 0.0;
    if (!std::strcmp(op, ">"))
        return d > 0.0;
    return 0;
}

} // namespace

int Vev_Compare_Sign(double a, double b, int n, double tolerance)
{
    n = _Decimals(n);
    double d = a - b;
    if (Round_To_Decimals(std::fabs(d), n) == 0.0)
        return '=';
    if (Round_To_Decimals(d, n) > 0.0)
        return '>';
    if (Round_To_Decimals(std::fabs(d) - tolerance, n) <= 0.0)
        return VEV_SIGN_ABOUT;
    return '<';
}

int Vev_Compare_Sign_Exact(double a, double b, int n)
{
    n = _Decimals(n);
    double d = a - b;
    if (Round_To_Decimals(std::fabs(d), n) == 0.0)
        return '=';
    return Round_To_Decimals(d, n) > 0.0 ? '>' : '<';
}

const char *Vev_Comparison_Text(double a, double b, int n, double tolerance, int kind, const char *name,
                                const char *unit)
{
    static char buffer[512];
    n = _Decimals(n);
    int sign = Vev_Compare_Sign(a, b, n, tolerance);
    bool with_unit = unit && *unit;
    std::string text = with_unit ? _Format("%.*f %s %c %.*f %s", n, a, unit, sign, n, b, unit)
                                 : _Format("%.*f %c %.*f", n, a, sign, n, b);
    if (name && *name) {
        double d = Round_To_Decimals(a - b, n);
        bool follows = false;
        double value = a;
        switch (kind) {
        case 3: follows = d < 0.0; value = b; break;
        case 4: follows = d > 0.0; value = b; break;
        case 2: follows = d > 0.0; break;
        default: follows = d < 0.0; break;
        }
        if (follows)
            text += with_unit ? _Format("  %s %s = %.*f %s", ARROW, name, n, value, unit)
                              : _Format("  %s %s = %.*f", ARROW, name, n, value);
    }
    std::snprintf(buffer, sizeof buffer, "%s", text.c_str());
    return buffer;
}

char *Vev_Comparison_With_Op(const char *name, double a, const char *op, double b, int n, char *buffer,
                             size_t size)
{
    if (!buffer || size == 0)
        return nullptr;
    n = _Decimals(n);
    std::string text = _Format("%.*f %c %.*f", n, a, _Op_Sign(a, b, n), n, b);
    if (!_Operator_Holds(op, a, b, n))
        text += _Format("  %s  %s = %.*f", ARROW, _Text(name), n, b);
    std::snprintf(buffer, size, "%s", text.c_str());
    return buffer;
}

int Vev_Check_Line(FILE *stream, const char *label, double a, const char *op, double b, int n,
                   const char *unit, const char *ok_text, const char *fail_text)
{
    n = _Decimals(n);
    int holds = _Operator_Holds(op, a, b, n);
    if (!stream)
        return holds;
    const char *bold = holds ? "" : "╬b";
    std::string comparison = _Format("%.*f %c %.*f", n, a, _Op_Sign(a, b, n), n, b);
    std::string line = _Format("%s %s%s╬r %s %s%s", _Text(label), bold, comparison.c_str(), _Text(unit), bold,
                               holds ? _Text(ok_text) : _Text(fail_text));
    Vev_Formula_Line(stream, line.c_str(), holds || !fail_text || !*fail_text);
    return holds;
}

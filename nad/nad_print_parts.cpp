// nad_print_parts.cpp - print drivers and rule counters of the annex parts
// (see nad_print_parts.h).
#include "nad/nad_print_parts.h"

#include "material/rebar_detailing.h"
#include "nad/nad_ec0_print.h"
#include "nad/nad_ec2_print.h"
#include "nad/nad_ec3_print.h"
#include "nad/nad_ec5_print.h"
#include "nad/nad_ec6_edit.h"
#include "nad/nad_ec9_edit.h"

#include <initializer_list>

namespace {
int Count_Shown(std::initializer_list<int> rules)
{
    int n = 0;
    for (int rule : rules)
        n += Rule_Always_Shown(rule) != 0;
    return n;
}
} // namespace

int Nad_Ec0_Rows_Shown() { return Count_Shown({988, 989, 998, 999}); }
int Nad_Ec2_Rows_Shown()
{
    return Count_Shown({41, 42, 43, 44, 47, 48, 49, 81, 82, 91, 92, 93, 94, 97, 98, 99});
}
int Nad_Ec3_Rows_Shown() { return Count_Shown({211, 212, 213, 214}); }
int Nad_Ec5_Rows_Shown() { return Count_Shown({221, 222, 224, 225}); }
int Nad_Ec6_Rows_Shown() { return 0; }
int Nad_Ec9_Rows_Shown() { return Count_Shown({261, 262}); }

int Nad_Print_Ec0_If_Shown(FILE *file)
{
    if (Nad_Ec2_Rows_Shown() || Nad_Ec3_Rows_Shown() || Nad_Ec5_Rows_Shown() || Nad_Ec6_Rows_Shown() ||
        Nad_Ec9_Rows_Shown())
        return Nad_Ec0_Print(file);
    return 0;
}

int Nad_Print_Parts(FILE *file)
{
    if (Nad_Ec2_Rows_Shown())
        Nad_Ec2_Print(file);
    if (Nad_Ec3_Rows_Shown())
        Nad_Ec3_Print(file);
    if (Nad_Ec5_Rows_Shown())
        Nad_Ec5_Print(file);
    if (Nad_Ec6_Rows_Shown())
        Nad_Ec6_Print(file);
    if (Nad_Ec9_Rows_Shown())
        return Nad_Ec9_Print(file);
    return 0;
}

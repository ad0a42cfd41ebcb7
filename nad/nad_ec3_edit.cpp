// nad_ec3_edit.cpp - EN 1993 rule switches, editor values and copies (see
// nad_ec3_edit.h).
#include "nad/nad_ec3_edit.h"

#include "nad/nad_app_registry.h"

#include <initializer_list>

// Decides which EN 1993 rules are visible and supplies starting values and copies of the parameter
// blocks. The switch array is global state that the sheets and prints read through a pointer, so
// they have to call the refill before testing a position. The value and copy functions work only
// on the blocks passed in.
int NAD_EC3_RULE_SHOWN[NAD_EC3_RULES] = {};

namespace {
void Show(std::initializer_list<int> positions)
{
    // Positions are only set here, never cleared, which is why the caller zeroes the array first.
    // They index it unchecked and must stay within 0 to 10.
    for (int p : positions)
        NAD_EC3_RULE_SHOWN[p] = 1;
}
} // namespace

void Nad_Ec3_Rule_Flags()
{
    for (int &shown : NAD_EC3_RULE_SHOWN)
        shown = 0;
    const int number = Nad_App_Lookup();
    if (Nad_App_Has_Flags() == 1) {
        for (int p = 0; p < NAD_EC3_RULES; ++p)
            NAD_EC3_RULE_SHOWN[p] = Nad_Rule_Shown(3, p);
        return;
    }
    switch (number) {
    // The only number in this table that sets position 3, without which the joints are neither
    // shown nor printed.
    case 150: Show({0, 1, 2, 3}); break;
    case 151: Show({0, 1, 4, 5}); break;
    case 152:
    case 153: Show({0, 1, 2}); break;
    case 154: Show({0, 1, 2, 6}); break;
    case 34:
    // Without position 1 the gamma_M2 rows are left out, so both design situations show gamma_M0
    // and gamma_M1 only.
    case 242: Show({0, 4}); break;
    default: break;
    }
    if (NAD_SHOW_ALL_RULES)
        for (int &shown : NAD_EC3_RULE_SHOWN)
            shown = 1;
}

// The values are positional and must follow the member order of the struct. The e0 figures are the
// denominators, so 600 stands for e0/L = 1/600.
Nad_Ec3_1_Block *Nad_Ec3_1_Defaults_Alt(Nad_Ec3_1_Block *block)
{
    if (!block)
        return nullptr;
    *block = Nad_Ec3_1_Block{NAD_EC3_1_LAYOUT,
                             {1.0, 1.1, 1.25},
                             {1.0, 1.0, 1.15},
                             1,
                             1.0,
                             0.4,
                             0.75,
                             0,
                             1.0,
                             1,
                             1.0,
                             {600, 550, 350, 250, 150},
                             {600, 550, 350, 250, 150}};
    return block;
}

Nad_Ec3_8_Block *Nad_Ec3_8_Defaults_Alt(Nad_Ec3_8_Block *block)
{
    if (!block)
        return nullptr;
    *block = Nad_Ec3_8_Block{NAD_EC3_8_LAYOUT, 1.25, 1.0, 1.0, 1.0, 1.1, 1.1, 3, 1.2, {1.0, 1.15, 1.15, 1.35}, 1.0, 1.1};
    return block;
}

Nad_Ec3_8_Block *Nad_Ec3_Editor_Defaults(Nad_Ec3_Params *record)
{
    if (!record)
        return nullptr;
    record->base_number = 1;
    Nad_Ec3_1_Defaults_Alt(&record->ec3_1);
    return Nad_Ec3_8_Defaults_Alt(&record->ec3_8);
}

void Nad_Ec3_1_Copy(Nad_Ec3_1_Block *dst, const Nad_Ec3_1_Block *src)
{
    if (!dst || !src)
        return;
    // The whole-struct assignment overwrites the layout too, so the target's own version is kept
    // aside and put back.
    const int layout = dst->ec3_1_layout;
    *dst = *src;
    dst->ec3_1_layout = layout;
}

void Nad_Ec3_8_Copy(Nad_Ec3_8_Block *dst, const Nad_Ec3_8_Block *src)
{
    if (!dst || !src)
        return;
    const int layout = dst->ec3_8_layout;
    *dst = *src;
    dst->ec3_8_layout = layout;
}

void Nad_Ec3_Copy(Nad_Ec3_Params *dst, const Nad_Ec3_Params *src)
{
    if (!dst || !src)
        return;
    Nad_Ec3_1_Copy(&dst->ec3_1, &src->ec3_1);
    Nad_Ec3_8_Copy(&dst->ec3_8, &src->ec3_8);
}

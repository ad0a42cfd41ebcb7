// xziruri_law.cpp - stress-strain laws as elements of a section.
#include "didivaze/xziruri_law.h"

#include "didivaze/xziruri_element.h"
#include "didivaze/xziruri_globals.h"
#include "frame/mem_alloc.h"

// Works on zeroed memory and duplicates the name before the element is initialised, so a failed
// copy leaves only the bare record to free.
Ziruri_Law *Ziruri_New_Law(int32_t type, uint32_t law_flags, const char *name, const double *params)
{
    if (params == nullptr)
        return nullptr;
    Ziruri_Law *law = static_cast<Ziruri_Law *>(MEM_CALLOC(1, sizeof(Ziruri_Law)));
    if (law == nullptr)
        return nullptr;
    if (name != nullptr) {
        law->name = MEM_STRDUP(name);
        if (law->name == nullptr) {
            MEM_FREE(law);
            return nullptr;
        }
    }
    Ziruri_Init_Element(law, &ZIRURI_CLASS_LAW, type, 0);
    law->law_flags = law_flags;
    for (int i = 0; i < ZIRURI_LAW_PARAMS; i++)
        law->params[i] = params[i];
    law->ref_law = nullptr;
    law->ref_factor = -1.0;
    law->ref_number = 0;
    law->branch_count = 0;
    return law;
}

void Ziruri_Free_Law(Ziruri_Law *law)
{
    if (law == nullptr)
        return;
    MEM_FREE(law->name);
    // Gives back the one count taken by Ziruri_Copy_Law, Ziruri_Assign_Law or
    // Ziruri_Set_Law_Reference.
    Ziruri_Release_Ref(law->ref_law);
    MEM_FREE(law);
}

Ziruri_Law *Ziruri_Copy_Law(const Ziruri_Law *law)
{
    if (law == nullptr)
        return nullptr;
    Ziruri_Law *copy = static_cast<Ziruri_Law *>(MEM_CALLOC(1, sizeof(Ziruri_Law)));
    if (copy == nullptr)
        return nullptr;
    *copy = *law;
    // After the record assignment copy->name still points at the source's string; without its own
    // duplicate both laws would free the same memory.
    if (law->name != nullptr) {
        copy->name = MEM_STRDUP(law->name);
        if (copy->name == nullptr) {
            // The reference law is not counted yet, so the record is freed directly;
            // Ziruri_Free_Law would release a count never taken and free the source's law.
            MEM_FREE(copy);
            return nullptr;
        }
    }
    Ziruri_Add_Ref(copy->ref_law);
    return copy;
}

int Ziruri_Assign_Law(Ziruri_Law *law, const Ziruri_Law *source)
{
    if (law == nullptr || source == nullptr)
        return 0;
    if (law == source)
        return 1;
    char *name = nullptr;
    // The duplicate is made before law is touched, so that running out of memory leaves its old
    // name and values whole.
    if (source->name != nullptr) {
        name = MEM_STRDUP(source->name);
        if (name == nullptr)
            return 0;
    }
    MEM_FREE(law->name);
    law->name = name;
    law->law_flags = source->law_flags;
    for (int i = 0; i < ZIRURI_LAW_PARAMS; i++)
        law->params[i] = source->params[i];
    // Count the new reference before the old one goes: they may be the same.
    Ziruri_Add_Ref(source->ref_law);
    Ziruri_Release_Ref(law->ref_law);
    law->ref_law = source->ref_law;
    law->ref_factor = source->ref_factor;
    law->ref_number = source->ref_number;
    return 1;
}

int Ziruri_Set_Law_Params(Ziruri_Section *section, Ziruri_Law *law, const double *params)
{
    if (law == nullptr || params == nullptr)
        return 0;
    for (int i = 0; i < ZIRURI_LAW_PARAMS; i++)
        law->params[i] = params[i];
    if (section != nullptr)
        section->section_flags &= ~ZIRURI_SF_PREPARED;
    return 1;
}

int Ziruri_Set_Law_Reference(Ziruri_Law *law, Ziruri_Law *ref, double factor)
{
    if (law == nullptr)
        return 0;
    // Counting first matters when ref is already the law's reference: releasing first could drop
    // its last count while it is still needed.
    Ziruri_Add_Ref(ref);
    Ziruri_Release_Ref(law->ref_law);
    law->ref_factor = factor;
    law->ref_law = ref;
    law->ref_number = ref != nullptr ? ref->header.number : 0;
    return 1;
}

int Ziruri_Law_Fkt(const Ziruri_Law *law)
{
    // The curve number fills the top bits of the flag word, so the shift alone isolates it, where
    // typ needs a mask.
    return law != nullptr ? static_cast<int>(law->law_flags >> ZIRURI_LAW_FKT_SHIFT) : 0;
}

int Ziruri_Set_Law_Pair(Ziruri_Law *law, const double *values)
{
    if (law == nullptr || values == nullptr)
        return 0;
    law->params[8] = values[0];
    law->params[ZIRURI_STEIGUNG] = values[1];
    return 1;
}

double *Ziruri_Get_Law_Pair(double *out, const Ziruri_Law *law)
{
    if (out == nullptr)
        return nullptr;
    out[0] = law != nullptr ? law->params[8] : 1.0;
    out[1] = law != nullptr ? law->params[ZIRURI_STEIGUNG] : 0.1;
    return out;
}

// The hardening line must pass through stress f at strain c: a g + s (c - g) = f, solved for g.
// With a = 200, b = 0.76, c = 20, d = 20: f = 760, s = 20, g = (760 - 400) / 180 = 2 and betaD =
// 400; check 400 + 20 * 18 = 760.
int Ziruri_Make_Bilinear_Law_Params(double a, double b, double c, double d, double *out)
{
    if (out == nullptr)
        return 0;
    for (int i = 0; i < ZIRURI_LAW_PARAMS; i++)
        out[i] = 0.0;
    if (c <= 0.0)
        c = 150.0;
    double f = 1000.0 * b;
    // A slope too flat to reach f by strain c is raised until it just does: a = 2, c = 100, f =
    // 300 gives a = 3, and the yield strain then falls on c.
    if (c * a < f)
        a = f / c;
    // The cap just below a keeps the divisor a - s above 0 for a positive a.
    double s = d < 0.9999 * a ? (d < 0.0 ? 0.0 : d) : 0.9999 * a;
    // a - s is 0 only for a zero slope with no strength: no yield strain.
    double g = a - s != 0.0 ? (f - c * s) / (a - s) : 0.0;
    out[ZIRURI_BETA_D] = a * g;
    out[ZIRURI_BETA_Z] = a * g;
    out[ZIRURI_EPS_D] = -g;
    out[ZIRURI_EPS_Z] = g;
    out[ZIRURI_EPS_U] = c;
    out[ZIRURI_EXPONENT] = 1.0;
    out[ZIRURI_STEIGUNG] = s;
    return 1;
}

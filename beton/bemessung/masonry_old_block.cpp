// masonry_old_block.cpp - the masonry block of the older programs' files
// (contract in masonry_old_block.h).
#include "beton/bemessung/masonry_old_block.h"

#include "beton/bemessung/old_file_numbers.h"

#include <cmath>

namespace {

bool Positive_Finite(double value)
{
    return std::isfinite(value) && value > 0.0;
}

} // namespace

int Masonry_Read_Block(FILE *file, Masonry_Record *record)
{
    if (!file || !record)
        return 1;
    int version = 0;
    if (!Old_Read_Int(file, &version) || version > 0)
        return 1;
    // Read into a record of its own: the caller's stays as it was on any
    // failure.
    Masonry_Record local{};
    Masonry_Set_Defaults(&local);
    if (!Old_Read_Ints(file, {&local.strength_class, &local.mortar}) ||
        !Old_Read_Reals(file, {&local.k0, &local.gamma_m0, &local.f_k, &local.eta, &local.e_m, &local.f_bk,
                               &local.f_bt, &local.f_vk0}) ||
        !Old_Read_Int(file, &local.user_values))
        return 1;
    // Factors and strengths below 0 are no masonry (0 asks for the module's
    // default); non-finite ones the reading refused already.
    for (double value : {local.k0, local.gamma_m0, local.f_k, local.eta, local.e_m, local.f_bk, local.f_bt,
                         local.f_vk0})
        if (value < 0.0)
            return 1;
    // gamma_M0 is a partial factor of the material (EN 1990, 6.3.5; EN
    // 1996-1-1, 2.4.3, where the smallest, for serviceability, is 1.0): a
    // stored 0 asks for the module's default, any other value below 1.0
    // would raise the design strength above the characteristic one
    // (gamma_M0 = 1e-300 is no factor at all).
    if (local.gamma_m0 != 0.0 && local.gamma_m0 < 1.0)
        return 1;
    if (Masonry_Check_Input(&local) != 0 || Masonry_Strength(&local) != 0)
        return 1;
    // gamma_M = k0 gamma_M0 and f_d = eta f_k / gamma_M must be design
    // values: huge factors give an infinite gamma_M and an f_d of 0.
    if (!Positive_Finite(local.gamma_m_total) || !Positive_Finite(local.f_d))
        return 1;
    *record = local;
    return 0;
}

int Masonry_Write_Block(FILE *file, const Masonry_Record *record)
{
    if (!file || !record)
        return 1;
    const Masonry_Record &r = *record;
    const bool ok = std::fprintf(file, " %d\n", 0) >= 0 &&
                    std::fprintf(file, " %d %d\n", r.strength_class, r.mortar) >= 0 &&
                    std::fprintf(file, " %.17g %.17g %.17g %.17g %.17g %.17g %.17g %.17g\n", r.k0, r.gamma_m0, r.f_k,
                                 r.eta, r.e_m, r.f_bk, r.f_bt, r.f_vk0) >= 0 &&
                    std::fprintf(file, " %d\n", r.user_values) >= 0;
    return ok && !std::ferror(file) ? 0 : 1;
}

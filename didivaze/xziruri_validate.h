// xziruri_validate.h - the derived data of a general section and the cache
// bits that keep them in step: the nodes' frame coordinates (0x1), the limit
// strains (0x2), the prepared laws (0x4) and the pre-strain flag (0x10000).
//
// Every analysis validates before it reads local coordinates, limit strains
// or prepared laws; a caller that changes nodes, laws or groups directly
// passes the matching bits.
#pragma once

#include <cstdint>

#include "didivaze/xziruri_model.h"

// Limits of one law [per mille]: concrete (typ 1, or another typ with a
// negative epsu) min -|epsu|, max ZIRURI_UNBOUNDED, result 1; steel min
// -|epsu|, max |epsu|, result 2. 0 for a null argument.
int Ziruri_Law_Limit_Strains(const Ziruri_Law *law, double *min, double *max);
// limit_strains of the section: the most compressive concrete limit, the
// largest epsD of the concrete laws, the steel minimum and maximum. A
// section without concrete law gives the concrete the steel's limits, one
// without steel law the steel the concrete's, one without laws four zeros.
// Several concrete laws share the most lenient pair. Sets flag 0x2; 1, or 0
// for a null section.
int Ziruri_Compute_Limit_Strains(Ziruri_Section *section);

// Takes new law options (clearing flag 0x4 when they differ). 1, or 0.
int Ziruri_Set_Law_Options(Ziruri_Section *section, const Ziruri_Law_Options *options);
// Copies the section's law options. 1, or 0.
int Ziruri_Get_Law_Options(const Ziruri_Section *section, Ziruri_Law_Options *out);
// Prepares every law with the section's options; flag 0x2000 when a law
// carries a pre-strain gradient or value; clears the hull flag 0x800; sets
// flag 0x4. 1 when every list entry is a law and every preparation
// succeeded, else 0.
int Ziruri_Prepare_Laws(Ziruri_Section *section);
// Ziruri_Prepare_Laws, then mode 1 blanks every law's branches from the
// first on while they end at or below 0 (only the tensile side is left),
// mode 2 from the last back while they end above 0 (only the compressive
// side). Sets flag 0x4; 1, or 0 for a null section.
int Ziruri_Prepare_Laws_Mode(Ziruri_Section *section, int mode);

// Clears bits & 0x10007 of the section's flags. 1, or 0.
int Ziruri_Invalidate_Section(Ziruri_Section *section, uint32_t bits);
// Sets flag 0x20000 when the pre-strain plane of any group is in force with
// the global switch on for the duration (the global flag word is restored),
// then flag 0x10000. 1, or 0.
int Ziruri_Update_Prestrain_Flag(Ziruri_Section *section);
// Clears bits & 0x10007, then recomputes what is stale: local coordinates
// (also when the frame moved), limit strains, prepared laws (the hull
// becomes stale), the pre-strain flag. 1 when every step that ran
// succeeded and the section can be computed with (every node coordinate
// finite in both frames, every law's values usable: Ziruri_Law_Values_Usable,
// checked on every call), else 0.
int Ziruri_Validate_Section(Ziruri_Section *section, uint32_t bits);

// The section a running solve has validated: nodes and law values do not
// change while it runs, so the validations of its integrations and extreme
// strains skip the check of every node and law (the cache bits and the frame
// are still checked). Null outside solves.
extern Ziruri_Section *ZIRURI_CHECKED_SECTION;

// Holds the section as checked for the life of the record; made after the
// solve's validation succeeded. The previous one comes back at the end.
struct Ziruri_Checked_Hold {
    Ziruri_Section *previous;
    explicit Ziruri_Checked_Hold(Ziruri_Section *section) : previous(ZIRURI_CHECKED_SECTION)
    {
        ZIRURI_CHECKED_SECTION = section;
    }
    ~Ziruri_Checked_Hold() { ZIRURI_CHECKED_SECTION = previous; }
    Ziruri_Checked_Hold(const Ziruri_Checked_Hold &) = delete;
    Ziruri_Checked_Hold &operator=(const Ziruri_Checked_Hold &) = delete;
};

// calc_15_hot_section.h - the section of the hot design (the fire design by
// temperature profile, EN 1992-1-2, 4.2 and Annex B) as a general section
// at temperature: the standard section reduced as the hot design reduced it
// (its damaged zones or the depth of the critical isotherm off each face,
// each part of a T or I on its own, an I's web on its foot), its concrete
// (a T's or I's parts each their own where the design takes it so) and its
// steels at temperature, the forces about the whole section's centroid.
// The fire stage designs every fire combination on it; the safety check
// and the strain state with the section strength of the fire design take
// the same section with the same laws, so that a check of the design works
// on what the design used.
#pragma once

#include "didivaze/xziruri_model.h"
#include "material/stbmat.h"
#include "stbnch/calc_15_records.h"

// The hot design that the fire stage leaves in the block's result area and
// fire settings (Calc15_Hot_Design, `on` set).
Calc15_Hot_Design Calc15_Hot_Design_Of(const Calc15_Block *block);

// The laws at temperature of `hot` into `out`, a copy of the block's
// material set: the concrete at f_c,theta (EN 1992-1-2, 3.2.2) with the
// strains at temperature under the accurate law, or the concrete's own
// parabola-rectangle of EN 1992-1-1, 3.1.7 (n, eps_c2, eps_cu2 of the set)
// under the simplified law and for the isotherm method's section left
// (hot.concrete_law, Hot_Section_Concrete_Law), its thermal strain (the mean one, no curvature:
// the hot design takes no more); a T or I whose parts take their own
// concrete an entry per part (web, top flange, bottom flange); the steels
// at the temperatures of their layers (k_s f_yk, k_p f_yk, k_E E_s, the
// thermal strain; EN 1992-1-2, 3.2.3 up to eps_st,theta), a circle an entry
// per bar (32 outer, 32 inner of a ring). false when the set cannot hold
// them (out is then released).
bool Calc15_Hot_Materials(const Calc15_Block *block, const Calc15_Hot_Design &hot, Material_Set *out);

// Curve numbers of the hot design's concrete and steel laws in the general
// section engine.
int Calc15_Hot_Concrete_Curve(const Calc15_Hot_Design &hot);
int Calc15_Hot_Steel_Curve(const Calc15_Hot_Design &hot);

// The general section of the block's section (kinds 0 to 3, its whole
// dimensions and axis distances) reduced by hot.insets, with the laws of
// `materials` (Calc15_Hot_Materials) written into its regions, its origin
// at the whole section's centroid (a rectangle's centre, a T's or I's
// centroid Calc15_Section_Centroid, a circle's centre), z downwards.
// *bar_groups and CALC15_BAR_SHARES as Calc15_Build_Ziruri_Insets; flags
// as there (bit 0: its picture). The caller frees the section; null when
// it cannot be built.
Ziruri_Section *Calc15_Build_Hot_Section(const Calc15_Block *block, const Calc15_Hot_Design &hot,
                                         Material_Set *materials, int *bar_groups, int flags);

// Depths below the whole section's top face [cm]: the origin of the hot
// section (Calc15_Build_Hot_Section) and the top and bottom faces of the
// section reduced by `insets` (its highest and lowest concrete).
struct Calc15_Hot_Faces {
    double origin;
    double top, bottom;
};
Calc15_Hot_Faces Calc15_Hot_Section_Faces(const Calc15_Block *block, const Calc15_Insets &insets);

// calc_15_ziruri.h - the general (ZIRURI) section of the reduced standard
// section of the fire design, with its picture in the section graphic list.
#pragma once

#include "didivaze/xziruri_model.h"
#include "material/stbmat.h"
#include "stbnch/calc_15_records.h"
#include "stbnch/hot_section_lost.h"

// Bars of a circle's (a ring's outer and inner) layer in its general
// section: evenly spaced, each its own group with 1/32 of the layer.
constexpr int CALC15_CIRCLE_BARS = 32;

// Builds the general section of `section` (kinds 0 to 3, dimensions in cm,
// the section in m) with the laws of `materials` (curve numbers
// concrete_curve and steel_curve), reduced by the insets [cm] at the top
// face, the bottom face and the side faces (the damaged zones of the fire
// design). Kinds 0 to 2: group 1 the outline (a T or I with a concrete
// entry per part: one area per part, web, top flange and bottom flange, each
// of its entry's law, cut at the junction faces), then the bottom layer
// (first steel), then the top layer (second steel), each one bar at
// opposite corners, or two mirrored bars of half the share each when any
// inset exceeds 0.001 (so that a section reduced on some faces only stays
// symmetric about its vertical axis); a circle 32 bars (64 with an inner
// ring thicker than 0.1 cm; CALC15_CIRCLE_BARS each), one group each. *bar_count receives the number
// of bar groups and CALC15_BAR_SHARES their shares of their layer (1.0 per
// layer, 1/32 per bar of a circle). Bit 0 of flags asks for the picture in
// CALC15_MSQ_FILE, which is closed afterwards (drawn once per calculation).
// Returns the new section (the caller frees it), or null when it cannot be
// built: no concrete, a kind above 3, a law or element that
// cannot be made (a partly built section is released).
Ziruri_Section *Calc15_Build_Ziruri(const Calc15_Section_Part *section, Material_Set *materials,
                                    int concrete_curve, double inset_top, double inset_bottom, double inset_side,
                                    int steel_curve, int *bar_count, int flags);

// The insets of each face that Calc15_Build_Ziruri takes for its three
// insets: inset_side for the web's sides, for both flanges' junction faces,
// the ends of an I-section's flanges and of a narrower T flange (a wider T
// flange keeps its ends, the web beside a narrower one its ends); no foot
// of the web (bottom_web -1).
Calc15_Insets Calc15_Face_Insets(const Calc15_Section_Part *section, double inset_top, double inset_bottom,
                                 double inset_side);

// Calc15_Build_Ziruri with the insets of each face.
Ziruri_Section *Calc15_Build_Ziruri_Insets(const Calc15_Section_Part *section, Material_Set *materials,
                                           int concrete_curve, const Calc15_Insets *insets, int steel_curve,
                                           int *bar_count, int flags);

// One rectangle of the reduced outline of a T- or I-section: the part it
// belongs to (FIRE_PART_*), its extent across the section's vertical axis
// (inner 0: from -half to half; inner above 0: the two rectangles from
// inner to half on either side, an I-section's bottom flange beside the
// web on its foot), and its top and bottom measured down from the top face.
struct Calc15_Part_Rectangle {
    int part;
    double half, inner;
    double top, bottom;
};
constexpr int CALC15_PART_RECTANGLES = 3;

// The outline of a T- or I-section (kinds 1 and 2) reduced by the insets,
// as its parts' rectangles in the order web, top flange, bottom flange: the
// flanges end at their junction faces, the web between them; an I whose web
// stands on its foot (bottom_web not negative) has the web down to the
// soffit less bottom_web and the bottom flange as its overhangs beside the
// web, left out where the insets take them. The section's dimensions [cm]
// are taken times `unit` (0.01 for m), the insets as they are, in the unit
// of the result. The count: 2 for a T or an I whose overhangs are gone, 3
// for an I, 0 for other kinds. The one rule of the reduced outline for the
// general section of the fire design and its lost dimensions.
int Calc15_Reduced_Parts(const Calc15_Section_Part *section, const Calc15_Insets *insets, double unit,
                         Calc15_Part_Rectangle *parts);

// The first dimension of the outline that Calc15_Build_Ziruri_Insets would
// build for `section` (kinds 0 to 3) that the insets [cm] take to 0 or
// below, in the order: a rectangle's width and height; a T's or I's web,
// then its top flange, then its bottom flange, each by width, height and
// overhang beyond the part it stands on (a step whose side the insets turn
// over); a circle's radius less its inner radius. The part is the
// FIRE_PART_* that the fire design reduces there (a T whose flange is
// narrower than its web: the web below, the flange above). 1 and *lost
// filled when a dimension is lost, else 0 and *lost cleared.
int Calc15_Lost_Dimension(const Calc15_Section_Part *section, const Calc15_Insets *insets, Hot_Section_Lost *lost);

// calc_125_biaxial_block.h - the section, reinforcement groups and
// materials of the biaxial check block (Calc21_Block) filled from the
// position's model before every design of a general section.
//
// The block's frame is the model's frame: z downwards from the drawn top,
// +y to the drawn left (stbnch/calc_21_records.h). The block calls the drawn
// top "bottom" (z = 0), so its covers are taken by position: bottom_cover is
// the model's top cover, top_cover its bottom cover, right_cover (+y) its
// left cover and left_cover its right cover.
#pragma once

#include <cstdio>

struct Calc21_Block;
struct Section_Model;

// Reinforcement groups of a polygon the general section can hold together
// with its outline: openings + single-bar groups + line runs + the
// point-opening group stay below this.
inline constexpr int BIAXIAL_POLYGON_GROUP_LIMIT = 63;

// Fills the section part of `block` for check type `type` (Check_Type) from
// the model: section kind and dimensions by section type (rectangle,
// T-beam, upstand beam, I-section, polygon; a slab or a circle never gets
// here), the covers by position, the free bars, the cleared section values
// with the concrete area [m2], the polygon's engine section in `ziruri`
// (built anew, the old one released), the group rows with their start and
// largest areas, the start links and the largest ratio, the bending
// design's or the chosen reinforcement as start where the check asks for
// it, and the material set (Setup_Engine_Material, the hot variant for the
// safety check and strain state at temperature, the user concrete's
// service strains).
// Result: 0 done; 1 the polygon has more groups than the general section
// holds (openings + single-bar groups + line runs + point-opening group at
// 63 or more) or its group list does not match its bar and line groups
// (the red line "Polygon: zu viele Bewehrungsgruppen (höchstens %d)" with the
// groups left beside the openings and point openings, or
// "Polygon: Bewehrungsgruppen passen nicht zur Gruppenliste" is written
// when a stream is given; nothing is cut); 2 the material set holds no
// room for the design values (one concrete and two steel entries), or the
// hot section was asked for and the model holds no hot values; 3 the hot
// section was asked for and the hot design's damaged zones took a dimension
// of it (a rectangle that exists gets the hot design's section,
// Set_Hot_General_Section). A polygon whose engine section cannot
// be built leaves `ziruri` empty with result 0 (the driver reports it).
int Fill_Biaxial_Block(Section_Model *model, int type, Calc21_Block *block, FILE *stream);

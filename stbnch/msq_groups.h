// msq_groups.h - the groups of a general section and the material set of
// the calculation: the design values of a ready-made polygon section's
// groups, and the net concrete section, in which the concrete that the bars
// displace counts negatively.
//
// The caller's group handle table maps the block's group indices to the
// engine's groups (entry 0 the concrete outline). Every index into it is
// checked against MSQ_HANDLE_COUNT before it is used.
#pragma once

#include "didivaze/xziruri_model.h"
#include "material/stbmat.h"

// Entries of a group handle table: outline, up to 5 openings, up to 64
// reinforcement groups, the point-opening group, and room for the
// deduction groups of the net section.
constexpr int MSQ_HANDLE_COUNT = 135;
// The general section holds fewer groups than this (outline, openings,
// reinforcement groups and point-opening group together).
constexpr int MSQ_GROUP_LIMIT = 64;

// Gives the groups of a polygon section the design values of the material
// set: the outline (section group 0, handle outline), the openings (section
// groups and handles first_opening + k) and the point-opening group (when
// point_openings is 1) take the concrete law with the concrete's tensile
// strength, reinforcement group j (section group and handle first_bar + j)
// the law of steel entry j; only the first eight law parameters are
// replaced. Counts and indices are checked before anything is written:
// openings 0..5, point_openings 0..1, groups 0 or more, 1 + openings +
// groups + point_openings below 64, every handle index inside the table,
// exactly one concrete entry, at least groups and fewer than 64 steel
// entries, every named section group present. *groups_set (may be null)
// receives 1 + openings + groups + point_openings. 0 done; 1 failed (the
// table may then be partly filled, the laws unchanged unless a section
// group was missing).
int Msq_Build_Rebar_Groups(Ziruri_Group *handles[MSQ_HANDLE_COUNT], Ziruri_Section *section,
                           const Material_Set *materials, int outline, int first_opening, int openings,
                           int first_bar, int groups, int point_opening, int point_openings, int *groups_set);

// Net section by reference laws (group mode 2): the law of every steel
// group with points or lines gets the first concrete-law group's law as its
// reference law with the factor -1.0, so that the concrete stress at the
// bars' strain is deducted over their areas. Nothing without a concrete
// group. Returns the number of steel groups linked.
int Msq_Link_Groups(Ziruri_Section *section);

// Removes the reference law from the law of every steel group.
void Msq_Unlink_Groups(Ziruri_Section *section);

// Net section by added groups (group mode 1): for every steel point group a
// point group of the first concrete-law group's law on the same nodes with
// negated areas, for every steel line group a line group on the same edges
// with negated thicknesses; the new groups take the numbers after the
// section's group count, the all-zero group state, and (with a table) the
// handle entries from first_handle on. A group that cannot be made ends the
// preparation. Returns the number of groups appended.
int Msq_Prepare_Groups(Ziruri_Group *handles[MSQ_HANDLE_COUNT], Ziruri_Section *section, int first_handle);

// Undoes Msq_Prepare_Groups: the groups of the handle entries first_handle
// to first_handle + groups - 1 are taken out of the section and released,
// and their entries cleared.
void Msq_Undo_Prepare_Groups(Ziruri_Group *handles[MSQ_HANDLE_COUNT], Ziruri_Section *section, int groups,
                             int first_handle);

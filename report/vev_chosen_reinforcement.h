// vev_chosen_reinforcement.h - the chapter "Gewählte Bewehrung" of the
// output list: the reinforcement the user has chosen (register page 9),
// compared with what the design requires (the envelope over all check
// types, envelopes[LOAD_TABLE_COUNT]).
//
// Uniaxial design lists the faces (bottom or outer, top or inner, the
// flange plate of a T-beam or an upstand beam) with covers, meshes, layers,
// the durability text, provided against required areas, bar spacings, axis
// distances and anchorage lengths; biaxial design lists the groups as one
// table. Both then list the links from shear and torsion, the longitudinal
// torsion bars and the transverse bars of the flanges.
//
// Verdicts: a provided value p holds against a required value r unless
// p <= r - 0.01; a required value of 0.01 or less is not compared. A face
// that the design needs (required area above 0.01) but that has no bars
// gets its verdict too, with the provided area 0.00 (not ok). A layer
// without bars (no count, or no spacing on a slab-like face) is not listed.
// Units of link and flange amounts are cm2/m, for a slab cm2/m2.
//
// The detail level of the output control counts as 0, 1 or 2: level 3
// ("tabellarisch") as 1, levels 4 and 5 (governing or one combination in
// detail) as 2.
#pragma once

#include <cstdio>
#include <vector>

struct Section_Model;

// Writes the chapter into the output list. Nothing without a stream, for a
// null model or with the chosen-reinforcement switch (choose_reinforcement)
// off. Sets two tab stops (13.0 and 35.0 cm) and clears them at the end.
// The anchorage lengths take the ultimate-limit-state partial factors of
// the model's safety record (those of the bending design in the position's
// design situation); without them no anchorage line is written.
void Vev_Chosen_Reinforcement(const Section_Model *model, FILE *stream);

// The number of verdicts of the chapter that are not ok, at every detail
// level alike: the comparisons that fail (Chosen_Comparisons) and the
// durability requirements of the faces or groups that fail
// (Chosen_Durability_Violations, vev_durability.h); the chapter writes each
// of them at every level. 0 for a null model or with the chosen-
// reinforcement switch off. The closing verdict of the list counts them: a
// chosen layout that fails a requirement is no design that succeeded.
int Chosen_Reinforcement_Violations(const Section_Model *model);

// --- the comparisons of the chapter: one rule for its lines and its count ---

// What a comparison of the chapter compares.
enum Chosen_Check {
    CHOSEN_FACE_AREA,     // face t: provided against required area (step 8)
    CHOSEN_FACE_SPACING,  // face t: horizontal bar spacing d_h against min d_v (step 9)
    CHOSEN_FACE_AXIS,     // face t: vorh d against clc d (step 9)
    CHOSEN_GROUP,         // group g: its area and its axis distance (step 13)
    CHOSEN_LINKS,         // the combined link line: a_sb (step 16)
    CHOSEN_SHEAR_LINKS,   // links from shear: a_sbV, with the interface's share (step 17)
    CHOSEN_TORSION_LINKS, // links from torsion: a_sbT (step 17)
    CHOSEN_TORSION_BARS,  // longitudinal torsion bars: A_sT (step 18)
    CHOSEN_FLANGE,        // transverse flange bars: a_sfo (index 0), a_sfu (1) (step 19)
};

// One comparison: what it compares, of which face, group or flange (0
// otherwise), the provided value and the requirement it is compared with
// (a group: its areas), and whether it fails by the chapter's rules below.
struct Chosen_Comparison {
    Chosen_Check check;
    int index;
    double provided;
    double required;
    bool fails;
};

// Every comparison the chapter makes, whatever the detail level: an item
// the model has (a face with bars or that the design needs, a group row, a
// link, torsion or flange line with its provided value above 0.01) with its
// values. The most detailed level writes each of them; the others write
// those their steps name and, at every level, each that fails.
std::vector<Chosen_Comparison> Chosen_Comparisons(const Section_Model *m);

// The comparison `check` of item `index` in the list, or null.
const Chosen_Comparison *Chosen_Find(const std::vector<Chosen_Comparison> &list, Chosen_Check check, int index);

// Whether the chapter writes comparison c (null: none): where its level
// writes it (written_at_level), and at every level when it fails.
inline bool Chosen_Written(const Chosen_Comparison *c, bool written_at_level)
{
    return c && (written_at_level || c->fails);
}

// --- parts of the chapter (vev_chosen_*.cpp) ---------------------------------

// One face of the uniaxial design.
struct Chosen_Face {
    int t;             // table of the choice: 0 bottom or outer, 1 top or inner, 2 flange
    const char *label; // "unten", "Gurtplatte oben" ...
    const char *sub;   // subscript of its symbols
    bool slab_like;    // bars by spacing, amounts per metre
    double required;   // required area of the envelope, cm2 (per metre)
};

// The faces of the uniaxial design in the chapter's order.
std::vector<Chosen_Face> Chosen_Face_List(const Section_Model *m);

// Whether face t shows its horizontal bar spacing against min d_v: faces 0
// and 1 of the rectangle and the I-section, the top face of the T-beam and
// the bottom face of the upstand beam.
bool Chosen_Horizontal_Spacing(const Section_Model *m, int t);

// The verdicts of the chapter, one rule for its marks and its count:
// a provided value p below a required value r above 0.01 (p <= r - 0.01;
// faces, links, flange bars) ...
bool Chosen_Below_Required(double p, double r);
// ... and of a group (r above 0.01 and not r - 0.001 < p);
bool Chosen_Group_Below_Required(double p, double r);
// a horizontal bar spacing d_h below min d_v (d_h <= min d_v - 0.01);
bool Chosen_Spacing_Short(double d_h, double min_dv);
// a provided axis distance beyond the calculation's (clc d above 0.01 and
// vorh d >= clc d + 0.01) ...
bool Chosen_Axis_Beyond(double given, double calculated);
// ... and of a group (clc d above 0.01 and clc d + 0.001 <= vorh d).
bool Chosen_Group_Axis_Beyond(double given, double calculated);

// Whether the group table compares axis distances: not for the polygon and
// the rectangle with bar groups at given places.
bool Chosen_Group_Axis_Columns(const Section_Model *m);

// The detail level 0, 1 or 2 of the model's output control.
int Chosen_Detail_Level(const Section_Model *m);

// "  %s  erf <symbol> = %.2lf <unit>  <mark>" with the relation sign of p to
// r and the ok or not-ok mark (not ok when p <= r - 0.01).
void Chosen_Required_Text(FILE *stream, double p, double r, const char *symbol, const char *unit);

// The faces of the uniaxial design.
void Chosen_Faces(const Section_Model *m, const std::vector<Chosen_Comparison> &list, FILE *stream, int level);
// The group table of the biaxial design.
void Chosen_Groups(const Section_Model *m, const std::vector<Chosen_Comparison> &list, FILE *stream, int level);
// Links, longitudinal torsion bars and transverse flange bars.
void Chosen_Links_And_Flanges(const Section_Model *m, const std::vector<Chosen_Comparison> &list, FILE *stream,
                              int level);

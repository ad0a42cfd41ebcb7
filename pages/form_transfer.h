// form_transfer.h - the transfer between the position's model and the
// variables of the register-page forms, and the normalisation after every
// edit.
//
// Most page fields are bound straight to the model. The form variables
// below stand for model values that a field shows in another form: ints a
// number field edits as a double, bit sets shown as check boxes, list
// indexes the model stores with an offset, and the required reinforcement
// shown read-only. Model_To_Form fills them (and rewrites a few model
// values into their on-screen coding), Form_To_Model writes them back and
// stores the open list tables. Code that reads the model outside the forms
// (the calculation, the input-file writer, the output list) runs after
// Form_To_Model and calls Model_To_Form when it is done.
#pragma once

#include "beton_ec2/querschnitt/model_125.h"

// 1 between Model_To_Form and the next Form_To_Model: a second
// Model_To_Form cannot overwrite what the user typed, a second
// Form_To_Model cannot apply the offset codings twice.
extern int FORM_FILLED;
// 0 until the once-only values were filled for the current model. Every
// replacement of the whole model (start, imports) clears it through
// Form_Reset_Once_Only_Values, so the next Model_To_Form fills them anew.
extern int FORM_INITIALISED;

// ---- Page 1
extern int CODE_INDEX;                       // list "Norm": 0 buildings (4), 1 bridges (21)
extern double BOTTOM_LAYER_COUNT;            // "Längsbewehrung unten": layers shown
extern double BOTTOM_LAYER_BARS[BAR_LAYERS]; // bars per layer
extern double TOP_LAYER_COUNT;               // "Längsbewehrung oben"
extern double TOP_LAYER_BARS[BAR_LAYERS];
extern double RING_BARS_OUTER;               // circle: outer bars
extern double RING_BARS_INNER;               // circle: inner bars (hollow circle)
extern double LINK_LEGS;                     // legs of the links ("-schnittig")

// ---- Pages 2 to 9
struct Form_Variables {
    // Page 2
    int min_reinforcement_on; // "Mindestbewehrung"
    int limit_given;          // "Grenzwert vorgeben" (lim k_x), once-only
    // Page 3
    int soil_on;  // "Boden" (E_e), once-only
    int sub_on;   // "Unterbeton" (E_u), once-only
    // Page 7: list of the strain state's source, 0 stress, 1 crack,
    // 2 tightness, 3 fatigue
    int strain_source_index;
    // Page 8
    int fire_left, fire_right, fire_top, fire_bottom; // exposed sides
    double fire_duration;       // "Beflammungsdauer", minutes
    int fire_behaviour;         // radio 1 "Balken/Platte", 2 "Stütze/Wand"
    int fire_aggregate;         // radio 1 "Quarz", 2 "Kalkstein"
    int fire_steel_kind;        // radio 1 "warmgewalzt", 2 "kaltverformt"
    double fire_zones;          // "Anzahl Zonen"
    int fire_profile_on;        // "Profil ermitteln"
    int fire_isotherm;          // radio "Isothermenmethode" chosen
    int fire_zone_variant;      // radio of the zone-method variant, 0 .. 2
    int fire_accuracy;          // radio 1 "gering", 2 "mittel", 3 "hoch"
    int fire_hot_design;        // "durchführen"
    int fire_edge_zone_on;      // "statisch unwirksame Betonrandzone"
    double fire_edge_zone;      // a_z, cm
    int fire_log;               // "und protokollieren"
    int fire_profile_only;      // "nur Profil"
    double fire_scale;          // "Maßstab  1 :"
    int fire_conductivity;      // radio 1 "untere Grenze", 2 "obere Grenze"
    int fire_law_form;          // radio 1 "genau", 2 "vereinfacht"
    double fire_average[2];     // bars averaged top / bottom
    // Page 9
    double choice_bars[CHOICE_TABLES][BAR_LAYERS]; // bars of the table rows
    double link_legs;           // legs of the chosen shear links
    double torsion_bars;        // "Längsbewehrung Torsion (umlaufend)"
    int links_two_legged;       // torsion links follow the shear links
    double required[8];         // "erf": face 0, face 1, shear links, combined
                                // links, torsion bars, flange top, flange
                                // bottom, spare (cm2, cm2/m)
    Reinforcement_Amounts envelope; // the overall envelope as last copied
};
extern Form_Variables FORM;

// Entries of Form_Variables::required.
enum Required_Entry {
    REQUIRED_FACE_0 = 0,    // top (outer for a circle)
    REQUIRED_FACE_1 = 1,    // bottom (inner for a circle)
    REQUIRED_LINKS = 2,     // links of shear and torsion (0 when two-legged)
    REQUIRED_LINKS_ALL = 3, // combined links when two-legged
    REQUIRED_TORSION_BARS = 4,
    REQUIRED_FLANGE_TOP = 5,
    REQUIRED_FLANGE_BOTTOM = 6
};

// Copies the model's values into the form variables and rewrites the model
// values that the forms show in another coding. Nothing while FORM_FILLED
// is 1; sets it to 1. The first call after Form_Reset_Once_Only_Values also
// fills the once-only values (layer counts, "Grenzwert vorgeben", "Boden",
// "Unterbeton"). Result: 1 (a null model: 0, nothing done).
int Model_To_Form(Section_Model *model);

// Writes the form variables back into the model, restores the model coding
// and stores the open list tables into the model. Nothing while FORM_FILLED
// is 0; sets it to 0. Result: 1 (a null model: 0, nothing done).
int Form_To_Model(Section_Model *model);

// The plausibility rules after every edit, then the derived values.
// Result: 0.
int Normalise_Input(Section_Model *model);

// Forgets the once-only form values: the next Model_To_Form fills them from
// the model. Called whenever the whole model is replaced.
void Form_Reset_Once_Only_Values();

// int(x + 0.1) for a typed count, kept in the int range: a value beyond it
// is clamped first, a negative count becomes 0, NaN becomes 0.
int Form_Count(double x);

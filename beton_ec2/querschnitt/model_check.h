// model_check.h - the data check of the section model: it brings enumerated
// choices into their tables' range, switches off what the section type,
// design mode or concrete does not allow, builds the reinforcement groups of
// a biaxially designed section, computes the tensile strength of the service
// checks and reports the inputs that make a design impossible.
#pragma once

#include <cstddef>
#include <cstdio>

struct Section_Model;

// Entries of the bar-diameter choice lists of the input pages: 13 in
// uniaxial design (twelve diameters and the free value), 12 in biaxial.
extern int DIAMETER_CHOICE_COUNT;
// Index of the free-value entry in those lists: 12 uniaxial, -1 biaxial.
extern int DIAMETER_FREE_ENTRY;

// Most groups of the biaxial design (the model and the result store).
#define MAX_DESIGN_GROUPS 64

// Adjusts the model in place and tests it. Each error is written with
// Vev_Error_Line into `out` when given, and shown with PrintMessage when
// `show` is set and the program is not in refresh mode. Checking goes on
// after an error. Result: 1 when at least one error was found, else 0 (0 for
// a null model).
int Model_Check_Data(Section_Model *model, FILE *out, int show);

// 1 when the section can take check type `type` (model_125.h), 0 when the
// check is asked for in vain: the crack check of a polygon or of a biaxial
// rectangle with single bars (reinforcement variant 2), the water-tightness
// check of any section but a uniaxially designed rectangle or a slab, and
// the fire design of a polygon or of a biaxially designed T, upstand or I
// section. The data check keeps such a switch as asked and tests none of the
// check's inputs; the calculation run says in the check's chapter that it
// is not made. 1 for the other types, 0 for null.
int Check_Possible_On_Section(const Section_Model *model, int type);

// 1 when the hot design (fire check on and possible on the section, method
// 0, the profile computed or the temperatures given) has no exposed side
// that the section takes: a slab, a T-section or an upstand beam
// neither its top nor its bottom face, another section no face at all. The
// data check refuses such a model; a save or an export is refused with the
// same reason, written to buffer (size bytes; "" when 0 is answered). 0 for
// a null model.
int Model_Fire_Side_Missing(const Section_Model *model, char *buffer, size_t size);

// Builds the reinforcement groups of a biaxially designed section: corner
// groups of the standard sections, dropping of groups outside a rectangle of
// variant 2, and for a polygon the groups from its bar and line groups
// (numbers closed up, bar groups first, at most 64 groups). Nothing for null.
void Model_Normalise_Groups(Section_Model *model);

// Model_Normalise_Groups unless the design is uniaxial.
void Normalise_Groups_If_Biaxial(Section_Model *model);

// Brings every enumerated field that indexes a fixed table (classes, steels,
// diameters, meshes, list choices) and every count of a fixed array into its
// range: an out-of-range list choice takes its default, a count is cut to the
// array, a concrete class or steel index above its table becomes the free one,
// a diameter index outside its list becomes 0 (6 mm). Part of
// Model_Check_Data; callable before anything else reads the model. Nothing
// for null.
void Model_Bound_Choices(Section_Model *model);

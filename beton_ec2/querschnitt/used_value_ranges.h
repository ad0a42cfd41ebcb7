// used_value_ranges.h - the range of each value of the input file that the
// design takes narrower than the reader's row (input_field_rules.h), with
// the states in which the design uses the value: the partial factors the
// user gives, the values of a free concrete and a free steel, the inputs of
// the creep and shrinkage formulas.
//
// One range serves three places: the reader refuses a used value outside it
// at its line and field (model_input_file.h), a page field takes only the
// range (pages/page_field_ranges.h), and the data check refuses to design
// with such a value, whatever brought it into the model (model_check.h).
// Below its range the material laws would replace a value by another one
// (a partial factor of 0 by 1.0, a free steel's E_s of 0 by 200000, f_tk by
// f_yk, a parabola exponent below 1 by 1) or design with a strength of 0,
// so that the list would print one value and the design take another.
//
// A value in a field the design does not use (a free steel's strength
// while a table steel is chosen, the fatigue factors while the fatigue
// check is off) keeps the reader's wider row: older files that hold
// anything there stay readable.
#pragma once

#include <cstddef>

#include "beton_ec2/input_token_reader.h"

struct Section_Model;

// Whose values are held to the ranges.
enum Used_Value_Holder {
    // The values the user gives: the reader, the save and the imports. The
    // partial factors count only while they are the user's own (the design
    // situation "frei"); the annex's, which the file carries as a copy,
    // read as they stand.
    USED_VALUES_OF_USER = 0,
    // Every value the design takes: also the annex's ultimate and service
    // factors (an annex set may give 0). An annex without fatigue factors
    // is left to the fatigue check, which takes those of EN 1992-1-1,
    // Table 2.1N, and says so in the list.
    USED_VALUES_OF_DESIGN = 1,
    // The dimensions of the section alone (the user's): a section judged
    // before the rest of the model is known (the import of an older
    // program's export file, section_value_refusal.h).
    USED_VALUES_OF_SECTION = 3,
};

// The design's range of a row (stored unit), or null when the design takes
// the reader's whole row, the row is not one of the table's, or the range
// holds only in some states (a dimension of the section: a polygon's
// substitute section takes a height of 0 as its outline's; see
// Used_Value_Range_Of).
const Input_Range *Used_Value_Range(const char *row);

// Whether the design takes the value of `row` from the model as it stands,
// whoever gave it (the annex's partial factors too): 1 taken (a steel's
// row: for either steel), 0 not taken (a field the design does not read in
// this state), -1 not known here (the row is none of the table's).
int Used_Value_Taken(const Section_Model *model, const char *row);

// The range of a row for the model as it stands: a free concrete's f_cm
// from its f_ck up to the largest mean strength its nonlinear service law
// takes (used_value_ranges.cpp), a dimension of the section from 0.1 cm
// where the section type has it, a flange up to what the height and the
// other flange leave and the height from what its flanges take
// (flange_height_rule.h). wider for a row that is not one of the table's, a
// dimension the section does not have, or a null model.
Input_Range Used_Value_Range_Of(const Section_Model *model, const char *row, const Input_Range &wider);

// One value of the model that the design uses and that lies outside its
// range.
struct Used_Value_Refusal {
    const char *row;       // the row's name (input_field_rules.h)
    const double *value;   // where the model holds it
    double low, high;      // its range
    char what[96];         // what it is, for the list: "Betonstahl (frei) unten: f╬\\yk╬r"
    char what_plain[96];   // the same without markup, for a message box: "Betonstahl (frei) unten: f_yk"
    const char *unit;       // in the list's markup: "N/mm²", "ë" (per mille), ""
    const char *unit_plain; // for a message box: "N/mm²", "Promille", ""
    bool dimension;         // a dimension of the section (named by its page's label in a box)
};

// The values of the model that `holder` holds and that lie outside their
// ranges: first those outside their own ranges, then those outside a range
// that other values narrow (a free concrete's f_cm), each group in the
// order of the input file. Up to `most` of them are written
// to `found` (null to count only). Result: how many there are (0 for a
// null model).
int Model_Used_Values_Outside(const Section_Model *model, int holder, Used_Value_Refusal *found, int most);

// The refusal in one line: "<what> = <value> <unit> liegt nicht zwischen
// <low> und <high> <unit>" (plain: without markup).
void Used_Value_Refusal_Text(const Used_Value_Refusal &refusal, int plain, char *buffer, size_t size);

// The first value of the model that the reader would refuse (the user's
// values, USED_VALUES_OF_USER) in words for a message box, so that no save,
// export or import makes a file the next read refuses; a dimension of the
// section named by `label` where it gives a text ("Breite b, Seite 1: 0 cm
// liegt nicht zwischen 0.1 und 100000 cm"). Result: 1 and the text, or 0
// and "" when every used value lies in its range. `holder`
// USED_VALUES_OF_SECTION judges the dimensions of the section alone.
int Model_Value_Read_Would_Refuse(const Section_Model *model, char *buffer, size_t size,
                                  const char *(*label)(const char *row) = nullptr,
                                  int holder = USED_VALUES_OF_USER);

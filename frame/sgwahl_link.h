// sgwahl_link.h - design internal forces taken over from another component
// through the desktop's internal-force selection "SgWahl".
//
// The import chooses the source component (component_selection.h), runs
// the selection tool on the component's export file (unpacked from its
// archive first for a packed component), reads the tool's answer file
// TEMP/SgWahl.res and keeps the selected results until the next import or
// Clear_SgWahl_Results; the caller reads them through the accessors.
//
// Answer of the single import (text, white space between the values, texts
// between the bytes 0xAE and 0xAF, an empty text read as none):
//   "V:%d"       version (must be readable; not used);
//   "%d%d"       n results of m values each, both above 0;
//   n times:     m numbers "%f"; "%d%f" number and value; text 1; text 2;
//   "%d Info"    a count equal to n, then n times info 1 .. info 5.
// The results are valid once all n results with their two texts are read;
// a fault in the info block keeps them valid. A text longer than 255
// characters is cut, and the next field is read behind its closing 0xAF.
// Answer of the multi-cut import (searched from the file's start): a line
// beginning "MULTICUT", then the cut count k; k export objects; a line
// beginning "RESULTS"; k result counts (n their sum, m = 6 k); n results as
// above, without info block.
//
// The answer file is deleted before the tool starts, so that a tool that
// writes no answer gives no results instead of an earlier answer's.
// Memory for the results comes from the allocation wrappers; when it cannot
// be had the import ends without results (the session goes on). Counts are
// checked against the size of the answer file before anything is reserved.
#pragma once

#include "frame/component_selection.h"
#include "orvlib/orvexport.h"

// One selected result.
struct SgWahl_Result {
    int number;     // number of the result as the tool gives it
    float value;    // the value given with the number
    float *values;  // its m values
    char *text1;    // null for an empty text
    char *text2;
    char *info[5];  // info 1 .. 5 (single import only); null when empty
};

// Most cuts of a multi-cut import.
const int SGWAHL_MAX_CUTS = 10;

// Runs the selection tool (ZIRU/SgWahl.exe) with the arguments: `path`
// (the export file), a, b, c and d written with "%d"; when count is not 0
// also count with "%d", and when count is above 0 the count texts of extra
// after it. Deletes TEMP/SgWahl.res first. Answers 1 after the tool has
// run, 0 when it was refused, could not be started or ZIRU is missing.
int Run_SgWahl(const char *path, int a, int b, int c, int d, int count, const char *const *extra);

// The single import. `component` null: the component used last, when the
// user confirms "Gleiches Bauteil (name) wie zuvor?", else the user chooses
// one (Select_Component(3)). The load-table import passes 10000, 4159, 1
// and 12 for a .. d. Answers n when results were read, else 0 (no TEMP, no
// component, a packed component that cannot be unpacked, refused tool, no
// answer, a damaged answer, no memory).
int Import_BeamCutResults(const Component_Selection *component, int a, int b, int c, int d);
int Import_BeamCutResults_Last(int a, int b, int c, int d);

// The multi-cut import of k cuts with their k texts in extra (passed to the
// tool as count and texts). k above 10 writes
// "Import_BeamCutMultiResults0: n=<k> ? to much :-(" to the standard output
// and answers 0 without running the tool; k of 0 or less reads no results.
// Negative result counts or a sum beyond the int range are a damaged
// answer. Answers n when results were read, else 0.
int Import_BeamCutMultiResults0(const Component_Selection *component, int a, int b, int c, int d,
                                int k, const char *const *extra);
int Import_BeamCutMultiResults0_Last(int a, int b, int c, int d, int k, const char *const *extra);

// Accessors. An index i is valid while the results are valid and
// 0 <= i < n; a cut index j while they are valid and 0 <= j < k.
// Copies min(m, capacity) values of result i into target (the caller's
// array holds `capacity` floats; nothing is copied for a null target or a
// capacity of 0 or less). Answers 1, or 0 for an invalid i.
int Get_SgWahl_Result_Values(int i, float *target, int capacity);
// Number and value of result i; 0 for an invalid i.
int Get_SgWahl_Result_Number(int i);
float Get_SgWahl_Result_Value(int i);
// Texts of result i, or null (invalid i or empty text); valid until the
// results are freed.
const char *Get_SgWahl_Result_Text1(int i);
const char *Get_SgWahl_Result_Text2(int i);
const char *Get_SgWahl_Result_Text(int i); // info 1
const char *Get_SgWahl_Result_Info2(int i);
const char *Get_SgWahl_Result_Info3(int i);
const char *Get_SgWahl_Result_Info4(int i);
const char *Get_SgWahl_Result_Info5(int i);
// Export object and result count of cut j; null and 0 for an invalid j.
ORVExport_Object *Get_Cut_Export_Object(int j);
int Get_Cut_Result_Count(int j);
// Path of the component used last (without extension), or null.
const char *Get_Last_Component_Path();

// Frees the results and their texts; the results are no longer valid.
void Free_SgWahl_Results();
// Frees the results and the cuts' export objects and sets n, m, k and the
// validity to 0.
void Clear_SgWahl_Results();

// vev_input_log.h - the chapter "Eingabeprotokoll" of the output list: every
// input of the position that the calculation uses, in words, with clause
// references and values. The report frame calls it once for the general
// input (materials, safety factors, cross-section, durability) and then once
// per switched-on check type for that check's parameters.
//
// Heading levels: every heading is written at VEV_CHAPTER_NUMBER. The
// general block ends with "Bemessungsparameter", which opens a level
// (VEV_CHAPTER_NUMBER raised by one); each check-type block writes its
// check name at that level, raises it by one for its sub-headings and
// lowers it by one at its end; Vev_Input_Log_End closes the
// "Bemessungsparameter" level once after the last block. So the levels
// balance with any number of check types on.
#pragma once

#include <cstdio>

struct Section_Model;

// selector -1: the general block; 0 to 7: the block of that check type
// (nothing when its switch is off). Nothing without a stream or model. The
// model is read only, except that the concrete plots switch creep and
// shrinkage off for their time when no serviceability check is on, and the
// design values of check type 0 are set for the ultimate plot.
void Vev_Input_Log(Section_Model *model, int selector, FILE *stream);

// Closes the "Bemessungsparameter" level: ends the text, closes the
// bookmark node and lowers VEV_CHAPTER_NUMBER. Nothing without a stream.
void Vev_Input_Log_End(FILE *stream);

// --- shared by the blocks of the input log --------------------------------

// A heading of the input log: ends the text, reserves 3 cm and writes the
// heading at VEV_CHAPTER_NUMBER.
void Vev_Input_Log_Heading(FILE *stream, const char *text);

// Frame of a check-type block: heading with the check name, level raised.
void Vev_Input_Log_Block_Begin(FILE *stream, int type);
// The design internal forces of the type, level lowered, text ended.
void Vev_Input_Log_Block_End(Section_Model *model, int type, FILE *stream);

// The parameters of the bending and shear design (check type 0) inside its
// block frame.
void Vev_Input_Log_Bending(const Section_Model *model, FILE *stream);

// The parameters of check types 1 to 7 inside their block frame: fire (1),
// stresses (2), crack width (3), water-tightness (4), fatigue (5), safety
// check (6) and strain state (7). Nothing for other types.
void Vev_Input_Log_Check_Parameters(const Section_Model *model, int type, FILE *stream);

// "Betonstahl " and the name of the link steel k with a line end ("wie
// Biegebewehrung" for the free index); its values for steels 5 and 6 or
// when extra is set.
void Vev_Input_Log_Link_Steel(FILE *stream, int k, bool extra);
// The strut angle text without prefix or line end: mode 0 minimal, 1
// simplified, else the given angle (degrees).
void Vev_Input_Log_Strut_Angle(FILE *stream, int mode, double angle);

// Name of a steel index (0 to 10) with its blanks trimmed, in a static
// buffer that the next call overwrites; empty for other indices.
const char *Input_Log_Steel_Name(int steel_index);

// calc_125_run.h - the calculation run of the position: every switched-on
// check type over its load combinations, the envelopes, and with an output
// list the whole report of the position.
#pragma once

#include <cstdio>

struct Section_Model;

// Calculates the position. The result store is reset, the input data are
// checked (`flag` goes to the data check as its message switch), and for
// every check type 0 to 7 that is switched on the combinations are designed
// (Design_Combination), the type's envelope is built and, with a stream,
// its chapter is written; finally the position envelope. In the chapters
// of the bending and the fire design every failed combination shows its
// reason at every detail level: at level 0 its design text of level 1
// follows its summary; at levels 3 to 5 each failed combination but the
// one detailed already is written in detail after it ("Lk n", at the
// level the selected combination takes).
// Result without a stream: after failed input data the data check's result
// (RUN_INPUT_FAILED, RUN_CHECK_FAILED and RUN_DESIGN_FAILED set, no check
// type run), else the position envelope's value (1; 0 when a check type ran
// in "nur Check" mode). With a stream the result is not meaningful. 0 for a
// null model.
int Run_Position_Calculation(Section_Model *model, FILE *stream, int flag);

// Told by Run_Position_Calculation before each check type it runs (0 to 7,
// its name in CHECK_NAMES), so that a screen can show how far a long run
// has come; null (the default) tells nobody.
extern void (*CALCULATION_PROGRESS)(int type);

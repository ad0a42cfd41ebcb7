// standin_dwqb_run.h - INCOMPLETE stand-in for the calculation entry of the
// thin-walled profile loader: Dwqb_Run calculates the current model. The
// loader's remembered profile, which the real entry also forgets, does not
// exist yet.
#pragma once

// Runs Dwqb_Calculate on the current model and returns its result (0 when
// calculated).
int Dwqb_Run();

// standin_dwqb_run.cpp - INCOMPLETE stand-in of Dwqb_Run (see
// standin_dwqb_run.h).
#include "didivaze/standin_dwqb_run.h"

#include "didivaze/dwqb_calculate.h"

int Dwqb_Run()
{
    return Dwqb_Calculate();
}

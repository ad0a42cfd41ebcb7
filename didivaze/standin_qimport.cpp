// standin_qimport.cpp - INCOMPLETE stand-in of Qimport_Available (see
// standin_qimport.h).
#include "didivaze/standin_qimport.h"

int QIMPORT_AVAILABLE_STANDIN = 0;

int Qimport_Available()
{
    return QIMPORT_AVAILABLE_STANDIN;
}

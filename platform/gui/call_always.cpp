// call_always.cpp - the call-always function of the sheet wait (see
// call_always.h).
#include "platform/gui/call_always.h"

namespace {
Call_Allways_Fct CALL_ALWAYS = nullptr;
int CALL_ALWAYS_ON = 0;
int CALL_ALWAYS_RUNNING = 0;
} // namespace

void Define_Call_Allways_Function(Call_Allways_Fct fn)
{
    CALL_ALWAYS = fn;
}

void Activate_Call_Allways_Function(int on)
{
    CALL_ALWAYS_ON = on != 0;
}

void Platform_Run_Call_Always()
{
    if (!CALL_ALWAYS || !CALL_ALWAYS_ON || CALL_ALWAYS_RUNNING)
        return;
    CALL_ALWAYS_RUNNING = 1;
    CALL_ALWAYS();
    CALL_ALWAYS_RUNNING = 0;
}

Call_Allways_Fct Platform_Call_Always_Function()
{
    return CALL_ALWAYS;
}

int Platform_Call_Always_Active()
{
    return CALL_ALWAYS_ON;
}

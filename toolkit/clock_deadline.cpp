// clock_deadline.cpp - the shared deadline on the monotonic clock.
#include "toolkit/clock_deadline.h"

#include "platform/clock.h"

namespace {
double DEADLINE = 0.0; // seconds of Platform_Seconds
} // namespace

void Set_Clock_Deadline(double seconds)
{
    DEADLINE = Platform_Seconds() + seconds;
}

int Check_Clock_Deadline()
{
    return Platform_Deadline_Passed(DEADLINE) ? 1 : 0;
}

// run_time.cpp - processor-time measurement in slots (run_time.h).
#include "itools/run_time.h"

#include <ctime>

#include "itools/utilx_log.h"

namespace {
void *RUN_TIME_SWITCH = nullptr;        // measurement on while not null
clock_t START_TICKS[RUN_TIME_SLOTS];    // processor clock at each slot's start
clock_t STOP_TICKS[RUN_TIME_SLOTS];     // and at its last stop
bool STARTED = false;                   // the start slots were cleared
} // namespace

void Set_Run_Time_Log(void *p)
{
    if (p) {
        Log_Printf("\n>> Rechenzeitmessung aktiviert\n");
    } else if (RUN_TIME_SWITCH) {
        Log_Printf("\n>> Rechenzeitmessung deaktiviert\n");
    }
    RUN_TIME_SWITCH = p;
}

void Start_Run_Time(int i)
{
    if (!RUN_TIME_SWITCH || i < 0 || i >= RUN_TIME_SLOTS)
        return;
    if (!STARTED) {
        for (clock_t &t : START_TICKS)
            t = 0;
        STARTED = true;
    }
    START_TICKS[i] = std::clock();
}

void Stop_Run_Time(int i, const char *text)
{
    if (!RUN_TIME_SWITCH || i < 0 || i >= RUN_TIME_SLOTS)
        return;
    STOP_TICKS[i] = std::clock();
    // clock() counts CLOCKS_PER_SEC ticks per second of processor time.
    const double seconds = static_cast<double>(STOP_TICKS[i] - START_TICKS[i]) / CLOCKS_PER_SEC;
    if (text)
        Log_Printf(">> Rechenzeit %2d: %10.2f sec (%s)\n", i, seconds, text);
    else
        Log_Printf(">> Rechenzeit %2d: %10.2f sec\n", i, seconds);
}

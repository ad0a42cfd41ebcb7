// run_time.h - measurement of the processor time of parts of a run, in 100
// slots, written through the log print (itools/utilx_log.h). Works only
// while switched on with Set_Run_Time_Log.
#pragma once

inline constexpr int RUN_TIME_SLOTS = 100;

// A non-null p switches the measurement on and writes "\n>> Rechenzeitmessung
// aktiviert\n"; null writes "\n>> Rechenzeitmessung deaktiviert\n" when it
// was on, then switches it off.
void Set_Run_Time_Log(void *p);

// For slot i (0 to 99) while switched on: stores the processor clock as the
// slot's start. The first call of the run first clears all start slots.
void Start_Run_Time(int i);

// For slot i (0 to 99) while switched on: writes ">> Rechenzeit %2d: %10.2f
// sec (%s)\n" with i, the processor seconds since the slot's start and text,
// or ">> Rechenzeit %2d: %10.2f sec\n" without text (null).
void Stop_Run_Time(int i, const char *text);

// clock_deadline.h - one process-wide deadline in seconds, shared by the
// busy indicators and the icon bar's sub-bar panel.
//
// Times are seconds of the monotonic clock (platform/clock.h): an idle wait
// reaches the deadline as surely as a busy one, which the processor time of
// clock() would not.
#pragma once

// Sets the deadline to now + seconds.
void Set_Clock_Deadline(double seconds);

// 1 once now has reached the deadline, else 0 (1 before any deadline was
// set).
int Check_Clock_Deadline();

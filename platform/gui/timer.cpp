// timer.cpp - timer switch and the wait in seconds (see timer.h).
#include "platform/gui/timer.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace {
std::atomic<int> TIMER_ON{0};
} // namespace

int ORVSetTimer(int on)
{
    return TIMER_ON.exchange(on != 0 ? 1 : 0);
}

void Wait_Seconds(double seconds)
{
    if (!(seconds > 0.0))
        return;
    if (seconds > 60.0)
        seconds = 60.0;
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

// busy_thread.cpp - the busy picture on its own thread.
#include "toolkit/busy_thread.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/gui/dib.h"
#include "platform/gui/screen.h"
#include "platform/gui/screen_save.h"

namespace {
// Made once and never destroyed: a program that ends while the picture
// runs must not stop in the thread object's destructor.
std::thread &Busy_Thread()
{
    static std::thread *thread = new std::thread;
    return *thread;
}
std::mutex BUSY_LOCK;
std::condition_variable BUSY_WAKE;
bool BUSY = false; // guarded by BUSY_LOCK
std::atomic<int> FRAMES_DRAWN{0};

void _Animate(int x, int y)
{
    Saved_Screen_Rectangle *under = Save_Screen_Rectangle(x, y, x + 83, y + 83);
    // Without the picture nothing is drawn: the stand-in shape of a missing
    // picture would change the drawing colour that the program shares.
    const bool picture = Platform_DIB_Size("Anima2.bmp", nullptr, nullptr);
    std::unique_lock<std::mutex> lock(BUSY_LOCK);
    for (int k = 0; BUSY; k = k >= 11 ? 0 : k + 1) {
        lock.unlock();
        if (picture)
            pxDrawPartialTransparentDIB("Anima2.bmp", 1 + 85 * k, 1, 84 + 85 * k, 84, x, y, x + 83,
                                        y + 83, 201, -1, 255, 255, 0);
        pxFlsh();
        ++FRAMES_DRAWN;
        lock.lock();
        // 100 ms per frame; a stop wakes the thread at once.
        BUSY_WAKE.wait_for(lock, std::chrono::milliseconds(100), [] { return !BUSY; });
    }
    lock.unlock();
    Restore_Screen_Rectangle(under);
    pxFlsh();
}
} // namespace

void Start_Busy_Thread(int x, int y)
{
    if (x < 0 || y < 0) {
        x = NPIXEL_X / 2 - 41;
        y = NPIXEL_Y / 2 - 41;
    }
    {
        std::lock_guard<std::mutex> guard(BUSY_LOCK);
        if (BUSY)
            return;
        BUSY = true;
    }
    if (Busy_Thread().joinable())
        Busy_Thread().join();
    Busy_Thread() = std::thread(_Animate, x, y);
}

void Stop_Busy_Thread()
{
    {
        std::lock_guard<std::mutex> guard(BUSY_LOCK);
        if (!BUSY)
            return;
        BUSY = false;
    }
    BUSY_WAKE.notify_all();
    if (Busy_Thread().joinable())
        Busy_Thread().join();
}

int Busy_Thread_Running()
{
    std::lock_guard<std::mutex> guard(BUSY_LOCK);
    return BUSY ? 1 : 0;
}

int Platform_Busy_Frames_Drawn()
{
    return FRAMES_DRAWN;
}

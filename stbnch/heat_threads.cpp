// heat_threads.cpp - the helper threads of one temperature-field run
// (contract in heat_threads.h).
#include "stbnch/heat_threads.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include <immintrin.h>
#include <sched.h>

namespace {

int HEAT_THREADS_SETTING = 0; // 0 automatic
const int MAX_THREADS = 8;

// Spins before a helper sleeps: about 20 to 50 microseconds, longer than
// the main thread needs between two steps of a usual grid.
const int SPINS = 20000;

} // namespace

// A batch is handed out through one cursor per thread: the next item of the
// thread's run and the end of that run, packed into one word so that a
// thread claims an item with one compare-and-swap, never half of an old
// cursor and half of a new one. The work and its context are written before
// the cursors are published and changed only after every item of the batch
// is done. A thread that has worked through its own run takes the items
// left in the runs of the others: a thread that lost its processor (more
// runnable threads than processors) then holds up the step by at most the
// item it is working on, not by its whole run.
struct Heat_Team {
    std::vector<std::thread> helpers;
    // Each on a cache line of its own: the helpers that wait read the
    // generation while the others take items and count them done.
    alignas(64) std::atomic<uint32_t> generation{0}; // raised for each batch of work and at the end
    alignas(64) std::atomic<int> finished{0};        // items of the batch done
    alignas(64) std::atomic<bool> stop{false};
    struct alignas(64) Cursor {
        std::atomic<uint64_t> next_end{0}; // next item << 32 | end of the run
    };
    Cursor cursors[MAX_THREADS];
    // What each thread did in the last batch: the cost of the items it
    // worked and the time it took for them, written by the thread, read by
    // the calling thread before it hands out the next batch.
    struct alignas(64) Pace {
        double cost = 0.0;    // sum of the items' costs
        double seconds = 0.0; // from the thread's start on the batch to its last item
    };
    Pace paces[MAX_THREADS];
    Heat_Team_Work work = nullptr;
    void *context = nullptr;
    const double *cost = nullptr;
    // The calling thread's own: each thread's cost per second, smoothed
    // over the batches (0 until measured).
    double speed[MAX_THREADS] = {};
};

namespace {

// The cost of an item as the runs count it (a negative cost counts as none).
double _Cost(const double *cost, int item)
{
    return std::max(cost[item], 0.0);
}

// Claims the next item of the run of thread `owner`: the owner from the
// front, any other thread from the back (the part of the run the owner
// would reach last, so that the owner keeps working through neighbouring
// items); -1 when that run is worked through.
int _Claim(Heat_Team *team, int owner, bool own)
{
    std::atomic<uint64_t> &cursor = team->cursors[owner].next_end;
    uint64_t now = cursor.load(std::memory_order_acquire);
    for (;;) {
        const uint32_t next = (uint32_t)(now >> 32), end = (uint32_t)now;
        if (next >= end)
            return -1;
        const uint64_t claimed = own ? now + ((uint64_t)1 << 32) : now - 1;
        if (cursor.compare_exchange_weak(now, claimed, std::memory_order_acq_rel, std::memory_order_acquire))
            return (int)(own ? next : end - 1);
    }
}

// The thread's own run first (the same part of the section at every step,
// so that its nodes stay in the thread's caches), then what is left in the
// runs of the others. The items it worked are counted done at once when
// nothing is left to claim (one write to the shared count per thread and
// batch, not one per item).
void _Work_Through(Heat_Team *team, int thread)
{
    const int threads = (int)team->helpers.size() + 1;
    const auto start = std::chrono::steady_clock::now();
    int done = 0;
    double cost_done = 0.0;
    const double *cost = nullptr;
    for (int k = 0; k < threads; ++k) {
        const int owner = (thread + k) % threads;
        for (int item; (item = _Claim(team, owner, k == 0)) >= 0;) {
            // The batch's work, context and costs are read only after an
            // item of it is claimed: a helper may still be looking for
            // items of the batch before when the next one is handed out.
            cost = team->cost;
            team->work(team->context, thread, item);
            ++done;
            if (cost)
                cost_done += _Cost(cost, item);
        }
    }
    // Written only by a thread that counts items done, so before the
    // calling thread reads it.
    if (done > 0 && cost)
        team->paces[thread] = {cost_done, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()};
    team->finished.fetch_add(done, std::memory_order_release);
}

void _Helper(Heat_Team *team, int thread)
{
    uint32_t seen = 0;
    for (;;) {
        uint32_t now = team->generation.load(std::memory_order_acquire);
        for (int spin = 0; now == seen && spin < SPINS; ++spin) {
            _mm_pause();
            now = team->generation.load(std::memory_order_acquire);
        }
        if (now == seen) {
            team->generation.wait(seen, std::memory_order_acquire);
            continue;
        }
        seen = now;
        if (team->stop.load(std::memory_order_acquire))
            return;
        _Work_Through(team, thread);
    }
}

} // namespace

int Heat_Set_Threads(int n)
{
    const int before = HEAT_THREADS_SETTING;
    HEAT_THREADS_SETTING = std::max(0, n);
    return before;
}

int Heat_Threads()
{
    if (HEAT_THREADS_SETTING > 0)
        return HEAT_THREADS_SETTING;
    // The processors the process may run on (taskset, a container's
    // share), not all of the machine's.
    cpu_set_t set;
    CPU_ZERO(&set);
    int cores = sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set)
                                                            : (int)std::thread::hardware_concurrency();
    return std::clamp(cores, 1, MAX_THREADS);
}

Heat_Team *Heat_Team_Start(int threads)
{
    threads = std::min(threads, MAX_THREADS);
    if (threads < 2)
        return nullptr;
    Heat_Team *team = new (std::nothrow) Heat_Team;
    if (!team)
        return nullptr;
    try {
        for (int t = 1; t < threads; ++t)
            team->helpers.emplace_back(_Helper, team, t);
    } catch (...) {
        Heat_Team_End(team);
        return nullptr;
    }
    return team;
}

void Heat_Team_Run(Heat_Team *team, int count, Heat_Team_Work work, void *context, const double *cost)
{
    team->work = work;
    team->context = context;
    team->finished.store(0, std::memory_order_relaxed);
    // Runs in order, of equal count, or of a cost in proportion to each
    // thread's pace in the batches before (the processors of a machine
    // that is shared, or of a virtual one, need not be equally fast; equal
    // shares until every thread has been measured): thread t's run ends at
    // the first item whose cost sum reaches its share.
    const int threads = (int)team->helpers.size() + 1;
    team->cost = cost;
    double total = 0.0;
    if (cost)
        for (int i = 0; i < count; ++i)
            total += _Cost(cost, i);
    double share[MAX_THREADS], speeds = 0.0;
    bool measured = true;
    for (int t = 0; t < threads; ++t) {
        const Heat_Team::Pace pace = team->paces[t];
        if (pace.cost > 0.0 && pace.seconds > 0.0) {
            const double speed = pace.cost / pace.seconds;
            team->speed[t] = team->speed[t] > 0.0 ? 0.75 * team->speed[t] + 0.25 * speed : speed;
        }
        team->paces[t] = {};
        measured = measured && team->speed[t] > 0.0;
        speeds += team->speed[t];
    }
    double before = 0.0;
    for (int t = 0; t < threads; ++t) {
        before += team->speed[t];
        share[t] = measured ? before / speeds : (double)(t + 1) / threads;
    }
    uint64_t begin = 0;
    double sum = 0.0;
    int i = 0;
    for (int t = 0; t < threads; ++t) {
        uint64_t end = (uint64_t)((int64_t)count * (t + 1) / threads);
        if (cost && total > 0.0) {
            while (i < count && (t == threads - 1 || sum + 0.5 * _Cost(cost, i) < total * share[t]))
                sum += _Cost(cost, i++);
            end = (uint64_t)i;
        }
        team->cursors[t].next_end.store(begin << 32 | end, std::memory_order_release);
        begin = end;
    }
    team->generation.fetch_add(1, std::memory_order_release);
    team->generation.notify_all();
    _Work_Through(team, 0);
    // Every item is taken; wait for the ones still being worked. After the
    // spins the main thread gives its processor away instead of keeping it
    // from a helper that lost its own.
    for (int spin = 0; team->finished.load(std::memory_order_acquire) < count; ++spin) {
        if (spin < SPINS)
            _mm_pause();
        else
            std::this_thread::yield();
    }
}

void Heat_Team_End(Heat_Team *team)
{
    if (!team)
        return;
    team->stop.store(true, std::memory_order_release);
    team->generation.fetch_add(1, std::memory_order_release);
    team->generation.notify_all();
    for (std::thread &t : team->helpers)
        if (t.joinable())
            t.join();
    delete team;
}

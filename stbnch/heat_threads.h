// heat_threads.h - the helper threads of one temperature-field run: a small
// team that works through the node blocks of each time step together.
//
// The nodes of a step are independent of each other (each sees only the
// start-of-step values of its neighbours), so the blocks of a step can be
// iterated on several threads; the caller then takes their outcomes in
// storage order, so that the result is that of the sequential run, bit for
// bit. The team lives for one run: made before its first step, ended after
// its last. Between steps the helpers spin for a short while, then sleep
// until the next step is handed out.
#pragma once

// Threads of a run, the calling thread included: n >= 1 fixes the number,
// 0 (the default) takes the count of processors the process may run on
// (sched_getaffinity: taskset -c 0 makes a run work alone), at most 8. Result: the
// setting before.
int Heat_Set_Threads(int n);

// The number of threads a run uses with the setting now (at least 1).
int Heat_Threads();

// One batch of work: call(context, thread, item) for item 0 .. count - 1;
// thread is 0 for the calling thread and 1 .. threads - 1 for the helpers,
// each with storage of its own.
typedef void (*Heat_Team_Work)(void *context, int thread, int item);

struct Heat_Team;

// Starts threads - 1 helpers. Null when threads < 2 or a thread cannot be
// started (the caller then works alone).
Heat_Team *Heat_Team_Start(int threads);

// Hands out items 0 .. count - 1 to the team and the calling thread, and
// returns when every item is done. Each thread takes a run of items in
// order: of equal count, or, where `cost` is given (one value per item, e.g.
// the work the item took in the batch before; a negative one counts as 0),
// of a cost in proportion to the pace the thread kept in the batches
// before. The runs stay nearly the same from one batch to the next, so that
// the data of a thread's items stays in its caches (blocks handed out in
// turn to whichever thread is free came out 40 % slower). A thread done
// with its run takes the items left at the back of the others' runs, so
// that a thread without a processor does not hold up the batch. Any thread
// may work any item.
void Heat_Team_Run(Heat_Team *team, int count, Heat_Team_Work work, void *context,
                   const double *cost = nullptr);

// Ends the helpers and frees the team (nothing for null).
void Heat_Team_End(Heat_Team *team);

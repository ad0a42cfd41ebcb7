// heat_sweep_sse2.cpp - the block sweeps of the temperature field with two
// lanes (SSE2, every x86-64 processor), and the choice of the kernel for
// the processor the program runs on.
#define HEAT_SWEEP_WIDTH 2
#include "stbnch/heat_sweep_kernel.h"

const Heat_Sweep_Kernel &Heat_Sweep_Kernel_Sse2()
{
    return KERNEL;
}

const Heat_Sweep_Kernel &Heat_Sweep_Kernel_For_Cpu()
{
    static const Heat_Sweep_Kernel &kernel =
        __builtin_cpu_supports("avx2") ? Heat_Sweep_Kernel_Avx2() : Heat_Sweep_Kernel_Sse2();
    return kernel;
}

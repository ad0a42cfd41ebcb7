// heat_sweep_avx2.cpp - the block sweeps of the temperature field with four
// lanes. This file alone is compiled for AVX2 (stbnch/CMakeLists.txt);
// Heat_Sweep_Kernel_For_Cpu calls it only on a processor that has it.
#define HEAT_SWEEP_WIDTH 4
#include "stbnch/heat_sweep_kernel.h"

const Heat_Sweep_Kernel &Heat_Sweep_Kernel_Avx2()
{
    return KERNEL;
}

// idle_functions.cpp - the idle-function stack (idle_functions.h).
#include "itools/idle_functions.h"

#include "frame/mem_alloc.h"

namespace {
PS_Sometimes_Function *IDLE_STACK = nullptr; // the functions, bottom first
int IDLE_COUNT = 0;
int IDLE_CAPACITY = 0;
int IDLE_ACTIVE = 0;

PS_Sometimes_Function Top()
{
    return IDLE_COUNT > 0 ? IDLE_STACK[IDLE_COUNT - 1] : nullptr;
}
} // namespace

int Push_Idle_Function(PS_Sometimes_Function f)
{
    if (IDLE_COUNT == IDLE_CAPACITY) {
        auto *grown = static_cast<PS_Sometimes_Function *>(
            Mem_Realloc("itools/utilx", __LINE__, "idle", IDLE_STACK,
                        sizeof(PS_Sometimes_Function) * static_cast<size_t>(IDLE_CAPACITY + 10)));
        if (!grown)
            return 0;
        IDLE_STACK = grown;
        IDLE_CAPACITY += 10;
    }
    IDLE_STACK[IDLE_COUNT++] = f;
    IDLE_ACTIVE = 1;
    Set_CallSometimesFunc_to_PS(f);
    return 1;
}

void Pop_Idle_Function()
{
    if (IDLE_COUNT > 0)
        --IDLE_COUNT;
    IDLE_ACTIVE = 1;
    Set_CallSometimesFunc_to_PS(Top());
}

void Suspend_Idle_Function()
{
    IDLE_ACTIVE = 0;
    Set_CallSometimesFunc_to_PS(nullptr);
}

void Resume_Idle_Function()
{
    IDLE_ACTIVE = 1;
    Set_CallSometimesFunc_to_PS(Top());
}

void Clear_Idle_Functions()
{
    IDLE_COUNT = 0;
    Set_CallSometimesFunc_to_PS(nullptr);
}

int Idle_Function_Count()
{
    return IDLE_COUNT;
}

int Idle_Functions_Active()
{
    return IDLE_ACTIVE;
}

// design_state_guard.cpp - putting back the design state after a refused
// read (see design_state_guard.h).
#include "nad/design_state_guard.h"

#include <cstring>

#include "frame/mem_alloc.h"
#include "nad/nad_set.h"
#include "nad/norm_catalogue.h"

Design_State_Guard::Design_State_Guard()
    : edition_(Norm_Active()), annex_name_(ACTIVE_NAD_NAME ? MEM_STRDUP(ACTIVE_NAD_NAME) : nullptr),
      annex_flag_(ACTIVE_NAD_FLAG), choice_(NAD_CHOICE), legacy_(Nad_Legacy_Mark())
{
}

Design_State_Guard::~Design_State_Guard()
{
    if (!keep_) {
        Norm_Set_Active(edition_);
        Nad_Legacy_Back_To(legacy_);
        if (!annex_name_) {
            // No set was chosen before: none is chosen again (the next use
            // chooses "Deutschland" as it would have).
            if (ACTIVE_NAD_NAME)
                Nad_Store_Clear();
        } else if (!ACTIVE_NAD_NAME || std::strcmp(ACTIVE_NAD_NAME, annex_name_) != 0) {
            // The set of that name again, quietly: it was found before.
            Nad_Replace_Active_Name(annex_name_);
            Nad_Select_Current();
        }
        ACTIVE_NAD_FLAG = annex_flag_;
        NAD_CHOICE = choice_;
    }
    MEM_FREE(annex_name_);
}

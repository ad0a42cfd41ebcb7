// design_state_guard.h - the process-wide design state that reading a file
// of the older programs may change (the edition selector ACTIVE_NORM, the
// active annex set with the record of how it was chosen, and the legacy
// annex list), put back as it was when the read is refused.
#pragma once

#include "nad/nad_choice.h"
#include "nad/nad_input_block.h"

// Takes the state at its construction; its end puts it back unless Keep()
// was called. A refused read therefore leaves every global as it found it.
class Design_State_Guard {
  public:
    Design_State_Guard();
    ~Design_State_Guard();
    Design_State_Guard(const Design_State_Guard &) = delete;
    Design_State_Guard &operator=(const Design_State_Guard &) = delete;

    // The read succeeded: what it set stays.
    void Keep() { keep_ = true; }

  private:
    bool keep_ = false;
    int edition_;
    char *annex_name_; // owned copy of ACTIVE_NAD_NAME, null when none was chosen
    int annex_flag_;
    Nad_Choice choice_; // how that set was chosen (what the list head says of it)
    Legacy_Nad_Mark legacy_;
};

// saved_input_refusal.h - what the read of an input file saved from the
// position would refuse, judged before it is saved, exported or taken in
// by an import: a user never makes a file that the next read refuses.
#pragma once

#include <cstddef>

struct Section_Model;

// The first of: a value the design uses and cannot take
// (used_value_ranges.h), a value outside its field's range (the reader's
// ranges, the field named as its page labels it), a design force or moment
// outside the reader's range (load_value_refusal.h), a hot design without a
// side the fire reaches. Result: 1 and the refusal in words for a box (without a full
// stop); 0 and "" when the read takes the position.
int Saved_Input_Refusal(const Section_Model *model, char *buffer, size_t size);

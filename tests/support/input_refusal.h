// input_refusal.h - the input-file reader's last refusal as a string.
#pragma once

#include <string>

#include "beton_ec2/input_token_reader.h"

// The reader's refusal text ("line 4, field 2 (gamma_s_sls): ..."), empty
// when the last read refused nothing.
inline std::string Input_Refusal()
{
    char text[256];
    Input_Refusal_Text(text, sizeof text);
    return text;
}

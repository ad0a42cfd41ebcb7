// message_boxes.h - the message boxes a test has seen shown.
#pragma once

#include <string>
#include <vector>

#include "platform/log.h"

// The texts of the message boxes logged since the last Platform_Log_Clear,
// in order (line breaks as the log holds them, " | ").
inline std::vector<std::string> Message_Boxes()
{
    std::vector<std::string> boxes;
    for (const std::string &line : Platform_Log_Lines())
        if (line.rfind("message: ", 0) == 0)
            boxes.push_back(line.substr(9));
    return boxes;
}

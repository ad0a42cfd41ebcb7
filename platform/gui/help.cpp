// help.cpp - headless help viewer: requests are logged.
#include "platform/gui/help.h"

#include "platform/gui/message.h"
#include "platform/gui/window.h"
#include "platform/log.h"

void Init_Helpview(const char *folder, const char *file)
{
    Platform_Logf("help", "open %s %s", folder ? folder : "", file ? file : "");
}

void Helpview(const char *topic)
{
    Platform_Logf("help", "topic %s", topic ? topic : "");
    // There is no help viewer here: a user at the window learns at least
    // which page of the help was asked for.
    if (Platform_Window_Running())
        PrintMessage("Hilfe: Thema \"%s\"", topic ? topic : "");
}

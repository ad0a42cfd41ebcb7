// stringlist.cpp - string lists of property sheets (see stringlist.h).
#include "platform/gui/stringlist.h"

#include "platform/log.h"

int Fill_Stringlist_of_PS(PS_Stringlist *list, int colour, const char *text)
{
    if (!list)
        return -1;
    list->entries.push_back(PS_Stringlist_Entry{colour, text ? text : ""});
    Platform_Log("stringlist", text ? text : "");
    return int(list->entries.size()) - 1;
}

// frame_window.cpp - frame title (logged, and shown on a real window) and the
// stored close handler.
#include "platform/desktop/frame_window.h"

#include "platform/gui/window.h"
#include "platform/log.h"

namespace {
ORV_CLOSE_FCT CLOSE_HANDLER = nullptr;
}

void ORVSetFrameTitle(const char *title)
{
    Platform_Log("title", title ? title : "");
    Platform_Window_Set_Title(title);
}

void ORVSetCloseFct(ORV_CLOSE_FCT handler)
{
    CLOSE_HANDLER = handler;
}

ORV_CLOSE_FCT ORVGetCloseFct()
{
    return CLOSE_HANDLER;
}

void ORVSetMinMaxSize(int min_width, int min_height, int max_width, int max_height)
{
    Platform_Logf("window", "size: %d x %d .. %d x %d", min_width, min_height, max_width,
                  max_height);
}

// standin_export_blocks.cpp - reading and freeing export objects.
//
// Stand-in: not yet complete; replaced when the export blocks are built.
#include "orvlib/standin_export_blocks.h"

#include "platform/log.h"

ORVExport_Object *Read_ORVExport_Obj(FILE *)
{
    Platform_Log("standin", "Read_ORVExport_Obj: export objects are not read yet");
    return nullptr;
}

void Free_ORVExport_Obj(ORVExport_Object *)
{
    // Nothing is ever read, so nothing is ever owned.
}

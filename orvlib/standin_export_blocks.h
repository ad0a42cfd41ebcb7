// standin_export_blocks.h - the desktop's export objects (parameter records
// with an optional class payload), as far as the internal-force link keeps
// them: read one object from a stream, free it.
//
// Stand-in: not yet complete; replaced when the export blocks are built.
// It reads nothing and answers failure, so that a multi-cut import, which
// needs these objects, reads no results.
#pragma once

#include <cstdio>

// One export object; its fields come with the export blocks.
struct ORVExport_Object;

// Reads one export object from the stream. The stand-in reads nothing and
// answers null (failure).
ORVExport_Object *Read_ORVExport_Obj(FILE *file);

// Frees an object and everything it owns; null is allowed.
void Free_ORVExport_Obj(ORVExport_Object *object);

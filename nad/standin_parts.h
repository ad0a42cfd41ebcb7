// standin_parts.h - the application registry of the annex store.
//
// Stand-in: not yet complete; replaced when the application registry and the
// rule visibility are built.
#pragma once

// Builds the application registry once per run.
void Nad_Build_App_Registry();

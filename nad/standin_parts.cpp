// standin_parts.cpp - the application registry of the annex store.
//
// Stand-in: not yet complete; replaced when the application registry and the
// rule visibility are built.
#include "nad/standin_parts.h"

void Nad_Build_App_Registry() {}

// fresh_leftovers.h - what writes killed before their rename left of the
// position's files, removed at every start.
//
// Every file the program replaces is written into a fresh file beside it,
// `<name>.k7velta-<writer's process id>-XXXXXX`, and renamed onto the name
// when complete (itools/file_replace.h). A kill in between leaves the fresh
// file. The next write of that name removes it; a window start and a
// refresh run remove all of them at once, whichever file of the position
// they belong to.
#pragma once

// Removes the fresh files of ended writers (itools/file_replace.h: the
// exact shape, a regular file, no process with the writer's id or one
// started after the file was last written) of: every file of the position
// in its folder (stem + "_NN" followed by '.' or '_': the input file, the
// list and its PDF, the temperature store, the export file and its backup,
// the store of the start's files); the plot file (PLOT_FILE_NAME, as the
// drawing writer opens it); the exchange file TEMP/K7-VELTA#export.dat. A
// fresh file of a writer that runs stays, and so does every other name (a
// user's "R001_01.INP.k7velta-kopie", "R001_01.INP.backup", another
// position's or another File-Id's files). Says what it removed in the log.
// Returns how many went.
int Remove_Position_Fresh_Leftovers();

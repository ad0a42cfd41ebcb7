// position_description.h - the desktop's position description file: the
// number and the title of the position.
//
// The desktop writes the file into the position's folder, where it starts
// the program. Two forms are read:
//   one line     "<number>:<title>"  (no colon: a number only)
//   three lines  <unused>, <number>, <title>
// Lines may end in CR LF. The number keeps at most 6 characters, the title
// at most 50.
#pragma once

// Reads the file name into POSITION_NUMBER and POSITION_TITLE, which are
// first set empty. Returns 0 when read, 1 when the file is missing or empty,
// or the three-line form lacks its third line (the number then stays set).
// Only a regular file is read (a link is followed); a pipe or a device at
// the name is not waited on. After 1, errno holds why the file did not open
// (ENOENT missing, EISDIR a folder, EEXIST anything else but a regular
// file), or 0 when it was read and is empty or incomplete.
int Read_Position_Description(const char *name);

// Reads the description file of the component: the first four characters of
// the identifier followed by DESCRIPTION_FILE_NAME, in the current folder
// (a shorter identifier is taken whole). When those characters hold a folder
// separator the name would leave the current folder: nothing is read, the
// number and title are empty and the result is 1. Otherwise the result of
// Read_Position_Description.
int Load_Position_Description(const char *component_id);

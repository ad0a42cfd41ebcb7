// archive_extract.h - unpacking one member of a packed component's archive
// with the 7-Zip command-line program.
#pragma once

// Extracts `member` of `archive` into `folder` with 7za: the program file
// "7za" of the desktop's program folder ZIRU, or the system's
// /usr/bin/7za when ZIRU holds none. It is started directly (no shell)
// with the arguments e, -o<folder>, -y, --, archive, member (the names
// behind "--", so that none of them can be taken for an option); its
// output goes to TEMP/7zprot.txt. The mouse shows the busy cursor meanwhile.
// Answers
//   0 extracted,
//   1 the archive cannot be read (nothing started),
//   2 the folder is not a writable folder,
//   3 ZIRU is not set, 4 TEMP is not set (process environment),
//   5 7za could not be started, did not end in time, ended with an exit
//     status other than 0, or left no such member in the folder (it ends
//     with 0 also for a member the archive does not hold).
int Extract_From_Archive(const char *archive, const char *member, const char *folder);

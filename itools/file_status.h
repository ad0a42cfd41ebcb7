// file_status.h - file status queries of the general tools, and whether the
// sibling cross-section program K7-VANT is installed.
#pragma once

// Name of the executable of K7-VANT in its folder "K7-VANT" below ZIRU.
inline constexpr const char *CROSS_SECTION_PROGRAM_FILE = "k7-vant";

// The file's modification time in seconds since 1970 (the file system's
// status query), or -1 when the file cannot be examined (also for null).
long long File_Modification_Time(const char *path);

// Examines the file and answers 1 in any case.
int File_Status_Ok(const char *path);

// 1 when ZIRU/K7-VANT/CROSS_SECTION_PROGRAM_FILE exists, else 0 (also
// without ZIRU). Only the first call looks; later calls give its answer.
int Is_Cross_Section_Program_Installed();

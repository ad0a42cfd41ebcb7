// profil_manager.h - the switch between the profile database with the
// desktop's profile manager (Radazav) and the older legacy profile file with
// its tool PROFILE, and the link that starts the profile manager, waits for
// its window to close and reads the chosen name from its answer file
// TEMP/PROFIL.
#pragma once

// 0 at start; Profil_Enable sets it to 1.
extern int PROFIL_ENABLED;
// -1 not yet decided, 0 no profile manager, 1 profile manager present.
extern int PROFIL_MANAGER_STATE;
// Default and filter handed to the profile manager (owned texts or null).
extern char *PROFIL_MANAGER_DEFAULT;
extern char *PROFIL_MANAGER_FILTER;
// The last chosen name.
extern char PROFIL_MANAGER_ANSWER[101];

// Window titles of the profile manager and of the older tool.
inline constexpr const char *PROFIL_MANAGER_TITLE = "ORV - Profilmanager 2.0";
inline constexpr const char *PROFIL_TOOL_TITLE = "ORV - Profilmanager";

// Sets PROFIL_ENABLED and switches on the stress-model results of the
// thin-walled analysis (DWQB_ZIRURI_ENABLED).
void Profil_Enable();

// 1 when the profile manager is used: 0 while PROFIL_ENABLED is 0; else
// decided once per process: 1 when ZIRU is set and ZIRU/Radazav.exe can be
// run.
int Profil_Has_Profile_Manager();

// Keeps a copy of the text with every blank replaced by '~' (null: none).
void Profil_Set_Manager_Default(const char *text);

// Keeps a copy of the text (null: none).
void Profil_Set_Manager_Filter(const char *text);

// Starts the profile tool. transfer 0: the older tool PROFILE is started and
// null answered at once. Otherwise the profile manager (or, without it,
// PROFILE) is started with "TRANSFER" [DEFAULT=..] [FILTER=..]; a wait box
// stays on the screen while the tool's window is open (the window must show
// within 30 tries of 100 ms); then the first line of TEMP/PROFIL, without
// its line end and surrounding blanks, is answered (in
// PROFIL_MANAGER_ANSWER) and the file deleted. Null when ZIRU or TEMP is not
// set, no answer file exists, or the tool's window is open already (a
// message box says so and nothing is started).
const char *Profil_Run_Profile_Manager(int transfer);

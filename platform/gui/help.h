// help.h - the help viewer.
//
// Headless: the viewer is not shown; every call goes to the platform log as a
// line of kind "help".
#pragma once

// Opens the help viewer on the help file `file` in `folder`. Logs
// "help: open <folder> <file>" (null texts as empty).
void Init_Helpview(const char *folder, const char *file);

// Shows a topic of the opened help file. Logs "help: topic <topic>"; with
// the window running, a message box names the topic (there is no viewer of
// help files here).
void Helpview(const char *topic);

// component_selection.h - the desktop's component selection "Teilpick",
// which lets the user pick another component of the project, and its plan
// editor "Skizzo".
//
// The selection answers through the file TEMP/Teilpick.tmp (code page 850,
// texts between the bytes 0xAE and 0xAF):
//   "%d%d"   the first and the second number;
//   six texts: name, text 2, last action, path, text 5, text 6 (white space
//            before each is passed over; a text ends before 0xAF or at the
//            end of the file and is cut to 255 characters, its rest passed
//            over up to its 0xAF);
//   "%d"     the packed flag; when read and not 0, one more text: the
//            archive that holds the component.
#pragma once

const int COMPONENT_TEXT_MAX = 255;

// The component chosen last; overwritten by every selection.
struct Component_Selection {
    int first_number;
    int second_number;
    int packed;                          // not 0: stored in an archive
    char name[COMPONENT_TEXT_MAX + 1];   // for "ORV-Export-Bauteil: %s"
    char text2[COMPONENT_TEXT_MAX + 1];
    char last_action[COMPONENT_TEXT_MAX + 1]; // for " (letzte Aktion: %s)"
    char path[COMPONENT_TEXT_MAX + 1];   // without extension; + ".EX2" is its export file
    char text5[COMPONENT_TEXT_MAX + 1];
    char text6[COMPONENT_TEXT_MAX + 1];
    char archive[COMPONENT_TEXT_MAX + 1]; // archive of a packed component
};

extern Component_Selection COMPONENT_SELECTION;

// Runs the component selection (ZIRU/Teilpick.exe with the mode written
// with "%d"; the internal-force import passes 3) and reads its answer into
// COMPONENT_SELECTION, every field cleared first. An answer file left by an
// earlier or interrupted run is deleted before the start, and the answer is
// deleted after reading. Answers the record, or null when nothing was
// chosen: the tool was refused or could not be started, ZIRU or TEMP is
// missing, it wrote no answer, or the answer names no path.
Component_Selection *Select_Component(int mode);

// Reads an answer file as Select_Component does, into *record (cleared
// first). Answers 1 when the answer names a path, else 0; the file is left.
int Read_Component_Answer(const char *file, Component_Selection *record);

// Runs the plan editor (ZIRU/Skizzo.exe with the component identifier and,
// when not null, the extra text) and waits while its window is open.
// Answers 1 after it closed, 0 when it was refused or ZIRU is missing.
int Run_Plan_Editor(const char *component, const char *extra);

// Run_Plan_Editor(component, null).
void Edit_Position_Plan(const char *component);

// nad_warning_sheet.h - the sheet "Warnung": the annex set that the input
// named cannot be found, and the set the program has switched to.
#pragma once

// Centre of the sheet on the screen, remembered after the GUI library has
// fitted the sheet into the screen; x < 0 until the first opening (the
// screen's centre then).
extern int NAD_WARNING_CENTRE[2];

// Shows the warning with the requested and the chosen name, each on a yellow
// band, and waits for OK (also the window's close button and the end of a
// script) or a click on the picture button "Anwendungs-\ndokument\nauswählen".
// Answers 1 for the picture button (the caller opens the selection sheet
// after the warning has closed), 0 for OK. Null names show as empty.
int Nad_Show_Fallback_Warning(const char *requested, const char *chosen);

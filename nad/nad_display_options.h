// nad_display_options.h - the dialog "Darstellungsoptionen": the annex
// sheets and prints show every rule, or the rules of one registered program
// of the family, and the empty hooks of the annex editing.
#pragma once

// Centre of the dialog on the screen, remembered for the rest of the run;
// x < 0 until the first opening (the screen's centre then).
extern int NAD_DISPLAY_OPTIONS_CENTRE[2];

// Shows the dialog: "alle Regeln darstellen" or "Darstellung optimieren für"
// one of the registry's programs (radios bound to the registry's found switch
// and entry index, which keep what the user clicked also after "abbrechen").
// After "ok": with the found switch 1 and an entry index inside the registry,
// APP_NAD_GROUP_MASK and APP_NUMBER_CACHE become that entry's mask and
// number and NAD_SHOW_ALL_RULES 0; otherwise (every rule, or no entry
// chosen) 623, 0 and 1. Answers 1 after "ok", 0 after "abbrechen", the
// window's close button or the end of a script. With an empty registry the
// found switch is 0. The sheets and prints read the choice when they next
// fill their rule switches.
int Nad_Display_Options();

// Hooks of the annex editing for the EN 1990 and EN 1993/EN 1995 blocks:
// always 0, no other effect.
int Nad_Ec0_Hook();
int Nad_Ec3_Hook();
int Nad_Ec3_1_Hook();
int Nad_Ec3_8_Hook();
int Nad_Ec5_Hook();

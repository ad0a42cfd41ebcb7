// fatigue_shear_notes.h - what the fatigue check's run leaves for its
// chapter and the closing verdict besides the fatigue summary: where the
// shear force changes sign (the link and strut ranges taken from 0, EN
// 1992-1-1, 6.8.2 and (6.71), (6.77)), the check of a member declared
// without links as it stood before a design gave it links (6.8.7 (4)), and
// the gamma_F,fat applied to the fatigue stresses (6.8.4 (1)). Kept in the
// model's run tail (RUN_TAIL_FATIGUE_SHEAR_NOTES), cleared with it.
#pragma once

#include "stbnch/fatigue_shear_rules.h"

struct Section_Model;

// Directions of the notes, as in the fatigue summary.
enum Fatigue_Note_Direction { FATIGUE_NOTE_Y = 0, FATIGUE_NOTE_Z = 1 };

// How the range of the links (links true) or of the struts (false) of a
// direction was taken (Fatigue_Reversal_Kind): FATIGUE_ONE_SIGN, or from 0,
// the shear force changing sign.
void Set_Fatigue_Reversal(Section_Model *model, bool links, int direction, int kind);
int Fatigue_Reversal(const Section_Model *model, bool links, int direction);

// The check of 6.8.7 (4) of a member declared without links that the
// fatigue design gave links (equation 0: none).
void Set_Fatigue_Unlinked_Before(Section_Model *model, const Fatigue_Unlinked_Before &before);
Fatigue_Unlinked_Before Fatigue_Unlinked_Before_Design(const Section_Model *model);

// gamma_F,fat applied to the stresses of the fatigue check; 1.0 where none
// was set.
void Set_Fatigue_Gamma_F(Section_Model *model, double gamma_f_fat);
double Fatigue_Gamma_F(const Section_Model *model);

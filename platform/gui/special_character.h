// special_character.h - the library's choice of a special character: a small
// sheet "Sonderzeichen" with one button for each of the code-page-850
// characters 128 to 255, sixteen to a row, and a cancel button.
//
// Headless, the sheet's wait (Edit_Prop_Sheet) gives the choice: a click on
// a character's button, or a sheet event SPECIAL_CHARACTER_EVENT + c with
// 0 <= c <= 255, chooses the code c (a script may name any code, so the
// caller must check what it inserts); the cancel button, the window's close
// button and the empty queue cancel.
#pragma once

// Sheet event of the code 0; the code c answers SPECIAL_CHARACTER_EVENT + c.
inline constexpr int SPECIAL_CHARACTER_EVENT = 1000;

// Shows the sheet and answers the chosen character code (0 .. 255), or -1
// when the user cancelled.
int Get_UserSelected_SpecialCharacter();

// Screen rectangle of the button of code c (128 .. 255) on the sheet as it
// stands when opened next (for scripted clicks); false for another code.
bool Platform_Special_Character_Button_Rect(int c, int *x0, int *y0, int *x1, int *y1);

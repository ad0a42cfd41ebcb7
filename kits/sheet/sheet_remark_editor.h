// sheet_remark_editor.h - a one-page wizard "Vorbemerkung" in which the user
// edits a preliminary remark of up to 5000 characters.
#pragma once

// Edits *text, a text made by Duplicate_String_Len (orvlib/string_copies.h)
// or null. Its first 5000 characters are offered. After OK an edited text
// replaces *text (the old one is given back with Free_String); a text
// confirmed without any change stays whole, also beyond 5000 characters.
// After cancel *text stays. Answers the wizard's result: nonzero after OK,
// 0 after cancel, for a null pointer or when no buffer could be made.
int Sheet_Edit_Remark(char **text);

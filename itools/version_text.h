// version_text.h - version texts of programs, such as "Version 3/2021":
// the last blank-separated word holds two numbers and a suffix in the form
// "%d%c%d%c%s" (month, separator, year, separator, suffix).
#pragma once

// Scans the word behind the last blank between the second and the
// next-to-last character (the whole text when there is none). first and
// second (each may be null) receive the two numbers (0 when missing);
// suffix (may be null, 4 bytes) at most three characters of the suffix,
// "???" when it is missing, zero-filled. A null text gives 0, 0, "???".
void Parse_Version_Text(const char *text, int *first, int *second, char *suffix);

// 1 when a's second number is larger, -1 when smaller; on a tie the same by
// the first number; on a tie again -1, 0 or 1 by the byte-wise comparison
// of the suffixes. "Version 3/2021" against "Version 12/2020" gives 1.
int Compare_Version_Texts(const char *a, const char *b);

// The second number of the last word of the version text of the program
// folder folder (Norm_Read_Version, nad/norm_catalogue.h): 0 when the text
// is shorter than three characters or has no blank. Without a version text
// the answer of the previous call (0 at first).
int Read_Version_Number(const char *folder);

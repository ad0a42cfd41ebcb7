// number_words.h - German number texts of the general tools: lists of
// numbers with runs ("1 bis 4, 7 und 9"), numbers in words
// ("Eintausendzweihundertvierunddreissig") and small counts in words.
//
// Texts are code page 850. Each routine that answers a text of its own keeps
// it in one static buffer, overwritten by its next call; copy what must be
// kept. Not reentrant.
#pragma once

#include <cstdint>

// The values in their order, separated by ", "; a run of consecutive values
// (each one more than the one before) is written as its first value, " bis "
// and its last, but a run never takes in the list's last value; the last
// ", " becomes " und ". 1, 2, 3, 4, 7, 9 give "1 bis 4, 7 und 9"; 1, 2, 3
// give "1 bis 2 und 3". An empty text for n below 1 or no values. Static
// buffer.
const char *Format_Number_List(int n, const int *values);

// The word for 1 to 19 in lower case: 1 is "eins" with final set, else
// "ein"; "-Fehler-" for any other n.
const char *Number_Word_Small(int n, int final);
// The tens word for n / 10 from 2 to 9 ("zwanzig" ... "neunzig", 30 as
// "dreissig"); "-Fehler-" else.
const char *Number_Word_Tens(int n);

// The words of n below 100, 1000, 10^6, 10^9 and 4294967286 appended to out
// in lower case; a final 1 is "eins" when final is set (n = 0 appends
// nothing).
void Number_Word_Below_100(int n, int final, char *out, int size);
void Number_Word_Below_1000(int n, int final, char *out, int size);
void Number_Word_Thousands(int n, int final, char *out, int size);
void Number_Word_Millions(int n, int final, char *out, int size);
void Number_Word_Billions(uint64_t n, int final, char *out, int size);

// n in German words, first letter upper case: 0 "Null", 21 "Einundzwanzig",
// 1001 "Eintausendeins", 2000000 "Zweimillionen", 1000000000
// "Einemilliarde". n of 4294967286 and above gives "Zahl zu gross"; so does
// a negative value of a caller, which arrives here as a huge number. Static
// buffer.
const char *Format_Number_Words(uint64_t n);

// "keiner", "einer", "zwei" ... "neun" for 0 to 9, else n as "%d". Static
// buffer.
const char *Format_Count_Word(int n);

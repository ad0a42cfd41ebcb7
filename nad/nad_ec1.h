// nad_ec1.h - the EN 1991 part of an annex set: up to ten numeric tables of
// wind and snow values whose shape comes from the shipped definition file
// (DATA NAD/WUSL-Tabs.def) and whose values come from a value file, one
// entry per set: the shipped DATA NAD/WUSL-Tabs.val or the user's
// DRAM WUSL-NADs.def. The part is not stored in the annex file.
//
// Table number n (1 to 10, "#TABn" and "~TABn" in the files) is table[n - 1].
//
// The tables are heap blocks owned by the record. The record cannot be
// copied (a plain copy would share them and free them twice); values go from
// one record to another through Nad_Ec1_Copy, and the record frees its
// tables when it ends.
#pragma once

#include <cstdio>

#define NAD_EC1_TABLE_COUNT 10
#define NAD_EC1_MAX_EXTENT 1000 // rows and columns of a table, at most

struct Nad_Ec1_Table {
    char *title;       // first text line of the definition (owned)
    char *subtitle;    // second text line of the definition (owned)
    char *value_title; // title line of the loaded values (owned), null when none
    char *picture;     // word of the third definition line (owned)
    int columns;       // 1 to NAD_EC1_MAX_EXTENT
    int rows;          // 1 to NAD_EC1_MAX_EXTENT
    int loaded;        // 1 after values were read
    int layout[8];     // the definition's numbers; 4 and 5 made extents (minus 0 and 1)
    double *values;    // rows x columns, row by row: column k of row j at j * columns + k (owned)
};

struct Nad_Ec1_Tables;
void Nad_Ec1_Free(Nad_Ec1_Tables *block);

struct Nad_Ec1_Tables {
    int mode = 0;                                  // 1 for base number 0, 2 otherwise
    int data_value_1 = 0;                          // values of the "~DATA" line
    int data_value_2 = 0;
    int table_option[NAD_EC1_TABLE_COUNT] = {};    // values of the "~TAB99" line
    Nad_Ec1_Table *table[NAD_EC1_TABLE_COUNT] = {}; // owned; null where none is defined

    Nad_Ec1_Tables() = default;
    Nad_Ec1_Tables(const Nad_Ec1_Tables &) = delete;
    Nad_Ec1_Tables &operator=(const Nad_Ec1_Tables &) = delete;
    ~Nad_Ec1_Tables() { Nad_Ec1_Free(this); }
};

// Reads the definition file into block: the earlier tables and options go,
// then one zeroed table per definition "#TABn" (n 1 to 10) whose five lines
// read (title, subtitle, four ints, four ints, columns rows picture); a
// definition with fewer than 1 or more than NAD_EC1_MAX_EXTENT rows or
// columns makes no table; a definition that breaks off ends the reading
// (the tables read so far stay). Result: the number of tables made; 0 when
// the file is missing (the block is then untouched).
int Nad_Ec1_Read_Definitions(Nad_Ec1_Tables *block);

// data_value_1 and data_value_2 := 2, every table not loaded with zero
// values and the options zero; then the values of the set
// "EC-Standardparameter" from the shipped value file. Result as
// Nad_Ec1_Read_Values.
int Nad_Ec1_Defaults(Nad_Ec1_Tables *block);

// Reads the values of the set name from the user's value file (number not
// 0) or the shipped one (number 0). Result as Nad_Ec1_Read_Values; 0 when
// the folder is not set.
int Nad_Ec1_Load(int number, const char *name, Nad_Ec1_Tables *block);

// Reads every entry of the set name from the value file path: an entry
// begins with a line "#NAD", then a line holding the name alone, then the
// mode. Tables the entries do not carry keep their values. Result: the
// result of closing the file (0), 0 when it is missing.
int Nad_Ec1_Read_Values(const char *path, const char *name, Nad_Ec1_Tables *block);

// Reads one entry's lines ("~DATA", "~TABn", "~TAB99") up to the next line
// that begins with "#NAD", which it consumes. Result 1 when it stopped at
// such a line, 0 at the end of the file.
int Nad_Ec1_Read_Block(FILE *stream, Nad_Ec1_Tables *block);

// Base 0: mode 1 and table 8 not loaded; any other base: mode 2 and table 9
// not loaded (its value title freed). Result: that table, or null when it is
// not defined or the block is null.
Nad_Ec1_Table *Nad_Ec1_Set_Base(Nad_Ec1_Tables *block, int base);

// Writes the entry's text form ("~DATA", each loaded table, "~TAB99").
// Result: the result of the last print (negative when a print failed; the
// writing stops there); 0 for a null stream or block.
int Nad_Ec1_Write_Block(FILE *stream, const Nad_Ec1_Tables *block);

// Writes one entry ("#NAD", the set name, the mode, the block) to the user's
// value file DRAM WUSL-NADs.def: appended to the old contents (append not 0)
// or in their place. The file is written through a fresh file beside it
// that replaces it only when everything was written. Result 0 when written;
// non-zero when the folder DRAM is not set, the name or block is null, or
// any open, read, write, flush, close or rename failed (the old file then
// stays as it was and no fresh file is left).
int Nad_Ec1_Write_User(int append, const char *name, const Nad_Ec1_Tables *block);

// 1 when the blocks differ, 0 when equal: for each table present in both,
// loaded states equal and, when loaded, all values within 0.0001; then the
// options and both data values. A null block gives 1.
int Nad_Ec1_Compare(const Nad_Ec1_Tables *a, const Nad_Ec1_Tables *b);

// For each table present in both: the source's values and value title are
// copied and loaded set when the source table is loaded, else loaded 0; then
// the options and both data values. Tables of different shape copy the
// values they share. A null block: nothing.
void Nad_Ec1_Copy(Nad_Ec1_Tables *target, const Nad_Ec1_Tables *source);

// Frees every table with its texts and values (null: nothing).
void Nad_Ec1_Free(Nad_Ec1_Tables *block);

// dru_brand_store.h - the store of computed temperature profiles of the fire
// design: at most 100 profiles kept for the run, so that the fire check of
// an unchanged section does not compute its temperature field again, and
// saved with the position in its file "_%02d.HOT".
//
// Each entry is a Fire_Record (stbnch/brand_fire_record.h) of which only the
// fields that identify a profile and its grid are used; it owns its own copy
// of the cells. The fields that identify a profile (its key): kind,
// exposed_faces, duration, zone_count, aggregate, upper_conductivity,
// table_set, accuracy, fire_curve, steel_class, conductivity_mode and
// hsc_class compared exactly, the six dim within 0.1 cm, density,
// convection, emissivity, moisture and conductivity_factor within 0.001.
//
// The file: " %d\n" the number of profiles, then for each profile i the line
// "#TEMP_%d" with i and the profile's lines:
//   " %d %lf %lf %d %d %lf %d %lf %lf %lf %d %d %d %d %d\n"  kind, dim[0],
//       dim[1], zone_count, exposed_faces, moisture, duration, density,
//       convection, emissivity, aggregate, upper_conductivity, table_set,
//       accuracy, hsc_class
//   " %d %lf %d" " %lf %lf\n" (one text line)  conductivity_mode,
//       conductivity_factor, steel_class, dim[2], dim[3]
//   " %d %d %d %lf %lf %lf\n"  grid state, count, rotation, spacing_y,
//       spacing_z, time_step
//   " %d %d %d %lf %lf %lf %d %d %d %d\n" per cell  number, flags, state, y,
//       z, temperature, left, right, upper, lower
//   " %lf %lf\n" dim[4], dim[5]     only for a grid state above 1
//   " %d\n" fire_curve              only for a grid state above 2
// The grid state thus versions the profile's layout (the solver gives 3).
// Numbers are written and read in the C locale.
#pragma once

#include <cstdio>

#include "stbnch/brand_fire_record.h"

#define TEMP_PROFILE_CAPACITY 100     // profiles kept for the run
#define TEMP_PROFILE_CELL_MAX 1000000 // cells of one grid; the solver's node cap is the same

extern Fire_Record TEMP_PROFILE_STORE[TEMP_PROFILE_CAPACITY];
extern int TEMP_PROFILE_COUNT; // profiles in use, 0..100

// Searches the store from its first entry for a profile with the record's
// key, whose grid state equals the record's when that is not negative and
// which has cells; copies its cells (the record's array resized) and its
// grid values (state, count, rotation, spacings, time step) into the
// record. Result 1 found, 0 not found or the copy could not be allocated
// (the record then has no cells). 0 for a null record.
int Dru_Brand_Find_Cached_Profile(Fire_Record *record);

// Rounds the grid's reals to what the store file holds of them (six
// decimals, as " %lf" writes them): the cells' y, z and temperature, the two
// spacings and the time step. A profile that the solver computed is rounded
// so before it is used: a run that computes it and a later run that reads it
// from the store then work with the same numbers and write the same list.
// Nothing for a null grid.
void Dru_Brand_Round_To_Store(Temperature_Grid *grid);

// Adds the record's key and a copy of its grid. With 100 profiles stored
// the store is emptied first and the new profile becomes the only one.
// Result 1 added; 0 when the record has no cells or the copy cannot be
// allocated (nothing is added then).
int Dru_Brand_Store_Profile(const Fire_Record *record);

// 0 when an equal profile (as Dru_Brand_Find_Cached_Profile finds it) is
// stored already; otherwise adds it as Dru_Brand_Store_Profile and answers 1
// (also when the record has no cells).
int Dru_Brand_Store_Profile_If_New(const Fire_Record *record);

// Releases every stored profile; the count becomes 0.
void Dru_Brand_Clear_Profile_Store();

// The grid state shared by all stored profiles (leading entries with -1
// skipped); -1 when the store is empty or two states differ.
int Dru_Brand_Common_Profile_Key();

// Asks "Es befinden sich %d Temperaturprofile im Programmspeicher." /
// "Sollen alle gespeicherten Temperaturprofile gelöscht werden?" when at
// least one profile is stored; yes empties the store.
void Dru_Brand_Ask_Clear_Profile_Store();

// Writes the store in the file's form: with more than 5 profiles the
// question above first, then the count and every profile. A write that
// fails inside one profile makes the result 0 and the writing goes on with
// the next profile; a failed count or "#TEMP_" line ends it. Result 1 when
// everything was written (also for an empty store and a null stream), else
// 0.
int Dru_Brand_Write_Profile_Store(FILE *stream);

// Reads a store file into the store: the count, then word by word (a word
// of more than 31 characters is skipped) a profile after each word that
// begins with '#', at most count profiles. A profile that cannot be read or
// fails a check (kind 0..3, exposed faces 0..15, cell count up to
// TEMP_PROFILE_CELL_MAX, neighbour indices -1 .. count - 1, rotation 0, 90,
// 180 or 270, finite numbers) is not stored; one equal to a stored profile
// is not stored twice; the reading goes on after it. Result 1 for a null
// stream, a count of 0, or when at least one profile was read intact; 0
// when the count cannot be read or is negative, or no profile was intact.
int Dru_Brand_Read_Profile_Store(FILE *stream);

// One profile after its "#TEMP_" line, into record (its old cells
// released). 1 done (1 for a null stream), 0 failed (0 for a null record).
int Dru_Brand_Read_Profile(FILE *stream, Fire_Record *record);
// The cell header and the cells into grid (its old cells released). A count
// below 1 gives no cells and 1; when the cells cannot be allocated their
// lines are read over, the count becomes 0 and the result is 1 when they
// were all there. 0 for a damaged header or cell, a count above
// TEMP_PROFILE_CELL_MAX or a neighbour index outside the grid (no cells
// kept then). 1 for a null stream, 0 for a null grid.
int Dru_Brand_Read_Profile_Cells(FILE *stream, Temperature_Grid *grid);

// One profile's lines (without its "#TEMP_" line). 1 done (1 for a null
// stream), 0 a write failed (0 for a null record).
int Dru_Brand_Write_Profile(FILE *stream, const Fire_Record *record);
// The cell header and the cells. A grid with a count but no cells is
// written with the count 0 and answers 0. 1 done (1 for a null stream), 0
// a write failed (0 for a null grid).
int Dru_Brand_Write_Profile_Cells(FILE *stream, const Temperature_Grid *grid);

// Copies the source's cells into the target's existing array, which holds
// capacity cells, and its grid values (state, count, rotation, spacings,
// time step). 0 when either grid or its cells are missing or the source
// has more cells than the capacity; else 1.
int Dru_Brand_Copy_Profile_Cells(Temperature_Grid *target, const Temperature_Grid *source,
                                 int capacity);

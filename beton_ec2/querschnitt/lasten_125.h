// lasten_125.h - the tables of design load combinations ("Lastkollektive"),
// one per check type: the record, allocation and copying, the test whether a
// combination holds any force, counting, the load block of the input file
// and the design-force table of the output list.
//
// Forces are held in N and moments in N*mm. The screen and the output list
// show them in the unit of the model's load_unit; Load_Force_Factor and
// Load_Moment_Factor turn a stored value into the shown unit, and a value the
// user typed in the shown unit is stored as value / factor.
#pragma once

#include <cstdio>

struct Section_Model;

#define LOAD_TABLE_COUNT 9        // check types 0 to 8, one table each
#define LOAD_NAME_SIZE 48         // bytes of a name with its terminator
#define LOAD_NAME_FILE_WIDTH 40   // characters of a name in the input file
#define LOAD_COUNT_MAX 20000      // largest table the reader accepts

struct Load_Combination {
    char name[LOAD_NAME_SIZE]; // zero-terminated; at most 40 characters survive the file
    double n;                  // axial force N, N
    double m_y;                // bending moment M_y, N*mm
    double m_z;                // bending moment M_z, N*mm
    double v_y;                // shear force V_y, N
    double v_z;                // shear force V_z, N
    double t;                  // torsional moment T, N*mm
};

// Factor from N to the force unit of load_unit: 0 kN/kNm 0.001,
// 1 kN/kNcm 0.001, 2 N/Nm 1, any other value 1 (no conversion).
double Load_Force_Factor(int load_unit);

// Factor from N*mm to the moment unit of load_unit: 0 kNm 1e-6,
// 1 kNcm 1e-4, 2 Nm 1e-3, any other value 1.
double Load_Moment_Factor(int load_unit);

// Makes table `type` (0 to 8) a zeroed array of n records (1 when n < 1)
// whose names are " "; the old array is released. Nothing for a null model
// or a type outside 0 to 8. Memory exhaustion ends the program through
// Stop_Out_Of_Memory.
void Loads_Alloc_Table(Section_Model *model, int n, int type);

// Copies the name (up to its terminator, cut to fit) and the six forces.
// Result: destination, or null when either is null.
Load_Combination *Loads_Copy_Record(const Load_Combination *source, Load_Combination *destination);

// 1 when |n| > 1 N, |m_y| > 1000 N*mm, |m_z| > 1000, |v_y| > 1, |v_z| > 1 or
// |t| > 1000 (above 0.001 kN or 0.001 kNm); else 0 (also for null).
int Load_Record_Is_Nonzero(const Load_Combination *record);

// 1 when a combination of table `type` passes Load_Record_Is_Nonzero; else 0.
int Loads_Any_Nonzero(const Section_Model *model, int type);

// Switch of check type 0 to 7 in the model (check_bending ... check_strain);
// 0 for any other type.
int Check_Switch_On(const Section_Model *model, int type);

// Number of combinations the calculation run will compute: over the switched
// -on check types 0 to 7, the fatigue table's count when above 1, for every
// other type its non-zero combinations. Type 8 never counts. 0 for null.
int Count_Design_Combinations(const Section_Model *model);

// Writes the load block of the input file. The names in memory end up with
// leading and trailing blanks removed. Result: 0 written, 1 failed or null.
int Loads_Write_Block(FILE *stream, Section_Model *model);

// Reads the load block. Result 0 read; 1 for a null argument, a refused block
// version, a short or garbled block, more than nine tables, a table count
// below 1 or above LOAD_COUNT_MAX, a name token longer than 47 characters, a
// unit other than 0 to 2, or a force that is not finite or beyond 1e7 kN
// (1e7 kNm); values are read by the input file's checked reader, which keeps
// the place of a refusal (beton_ec2/input_token_reader.h).
// Tables that were read before a failure keep what was read; tables beyond the
// file's table count keep their content.
int Loads_Read_Block(FILE *stream, Section_Model *model);

// Writes the design-force table of check type `type` (0 to 7) into the
// output list: a table for more than four combinations, else one text line
// per combination. Nothing is written for a type outside 0 to 7, a switched-
// off check, an empty table, a single zero combination or a null model.
// Result: the output list as passed.
FILE *Vev_Write_Design_Forces(Section_Model *model, int type, FILE *out);

// Sets the nine load counts of POSITION_MODEL to 0 and the tables to null
// (an array still present is released first). Used at start-up.
void Model_Clear_Load_Counts();

// nad_ec2_fields.h - one row per numeric field of the EN 1992 block: where
// it lies, its recommended value and its value for the older design codes.
// Defaults, copy and compare walk this table so that no field is forgotten.
#pragma once

#include <cstddef>

enum Ec2_Field_Kind { EC2_INT, EC2_DOUBLE };

enum Ec2_Field_Flags {
    EC2_NO_COMPARE = 1, // not compared (layout_version, spare_value_2/3)
    EC2_NO_COPY = 2,    // not copied (layout_version, spare_value_2/3)
    EC2_KEEP_OLDER = 4, // older codes keep the block's contents
};

struct Ec2_Field {
    const char *name;     // field name as in the record
    Ec2_Field_Kind kind;  // int or double
    size_t offset;        // offset of the first element in Nad_Ec2_Params
    int count;            // number of elements (arrays)
    int flags;            // Ec2_Field_Flags
    double recommended[12]; // recommended values of the standards
    double older[12];       // values for the older design codes
};

// The rows in record order; Ec2_Field_Count() of them.
const Ec2_Field *Ec2_Fields();
int Ec2_Field_Count();

// Element i of field f of a block, as a double.
double Ec2_Field_Get(const void *block, const Ec2_Field &f, int i);
// Stores value into element i of field f (ints take the value as given).
void Ec2_Field_Set(void *block, const Ec2_Field &f, int i, double value);

struct Nad_Ec2_Params;

// Number of the editing sheets' values v[0] .. v[134] (the doubles from
// c_min_dur to r_inf_posttensioned in record order) and modes m[0] .. m[18]
// (the ints from as_min_beam_mode to nu_1_mode_bridge).
const int NAD_EC2_SHEET_VALUES = 135;
const int NAD_EC2_SHEET_MODES = 19;

// Value v[n] and mode m[k] of a block as the editing sheet numbers them;
// null for a number out of range or a null block.
double *Nad_Ec2_Value(Nad_Ec2_Params *block, int n);
int *Nad_Ec2_Mode(Nad_Ec2_Params *block, int k);

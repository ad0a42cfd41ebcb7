// field_validators.h - check callbacks of number fields, handed to the view
// area with View_Area_Set_Field_Check and called with the field's value
// after each edit by the user.
//
// Each takes the field's double (the second argument is the int value the
// view area passes for other kinds of items; unused). Result: always 0 (the
// view area ignores it). A null pointer changes nothing.
#pragma once

// A value below 0 becomes 0.
int Clamp_Nonnegative(double *value, int unused = 0);

// A value below 1 becomes 1.
int Clamp_At_Least_One(double *value, int unused = 0);

// A value below 0 becomes 0, a value above 1 becomes 1.
int Clamp_Zero_To_One(double *value, int unused = 0);

// A value below 0 becomes 0, a value above 10 becomes 10.
int Clamp_0_10(double *value, int unused = 0);

// A negative value becomes its absolute value.
int Make_Absolute(double *value, int unused = 0);

// page_validators.h - check callbacks of the register pages' number fields
// (View_Area_Set_Field_Check): each corrects the field's double in place
// after an edit by the user. The general clamps are in
// toolkit/field_validators.h.
//
// Each takes the field's double (the second argument is the int value the
// view area passes for other kinds of items; unused). Result: always 0. A
// null pointer changes nothing.
#pragma once

// A value above 0 becomes 0 (concrete strains: shortening only).
int Check_Zero_Or_Negative(double *value, int unused = 0);

// A value below 0.1 becomes 0.1.
int Check_Min_0_1(double *value, int unused = 0);

// Degrees: below 45 becomes 45, above 135 becomes 135.
int Check_Angle_45_135(double *value, int unused = 0);

// A value below 0.01 becomes 0.65.
int Check_Default_0_65(double *value, int unused = 0);

// A value below 0.01 becomes 1.
int Check_Default_1(double *value, int unused = 0);

// Below 0.4 becomes 0.4, above 0.6 becomes 0.6.
int Check_Range_0_4_0_6(double *value, int unused = 0);

// Below 0.01 or above 1 becomes 1.
int Check_Range_0_01_1(double *value, int unused = 0);

// Below 0.01 becomes 2, above 10 becomes 10.
int Check_Range_0_01_10(double *value, int unused = 0);

// input_value_by_name.h - a value of the position's input file read by the name
// of its field: the checked reader (beton_ec2/input_token_reader.h) with the
// field's row of the range table (input_field_rules.h). Every block reader of
// the file (model, safety factors, point lists, output control, loads) takes
// its values this way, so that no value escapes its row.
#pragma once

#include <cstdio>
#include <initializer_list>

// One whole number or real into *value, refused outside its row. Result: 0
// read and stored, 1 refused (INPUT_REFUSAL set, *value unchanged).
int Input_Read_Field(FILE *stream, int *value, const char *name);
int Input_Read_Field(FILE *stream, double *value, const char *name);

// A field of a record as the file holds it: a whole number or a real, and
// the name of its row.
struct Input_Field {
    Input_Field(int *value, const char *field_name) : int_value(value), name(field_name) {}
    Input_Field(double *value, const char *field_name) : real_value(value), name(field_name) {}
    int *int_value = nullptr;
    double *real_value = nullptr;
    const char *name;
};

// The fields in the file's order, each by Input_Read_Field; the first
// refusal ends the read (the fields after it keep their values). Result: 0
// all read, 1 refused.
int Input_Read_Fields(FILE *stream, std::initializer_list<Input_Field> fields);

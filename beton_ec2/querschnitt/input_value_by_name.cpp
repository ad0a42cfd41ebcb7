// input_value_by_name.cpp - values of the input file read by their field's row
// (input_value_by_name.h).
#include "beton_ec2/querschnitt/input_value_by_name.h"

#include <cassert>

#include "beton_ec2/input_token_reader.h"
#include "beton_ec2/querschnitt/input_field_rules.h"

// A name without a row would be read unchecked: a fault of the reader that
// names it, found by the tests' debug build.
int Input_Read_Field(FILE *stream, int *value, const char *name)
{
    assert(Input_Field_Known(name));
    return Input_Read_Int(stream, value, name, Input_Field_Range(name));
}

int Input_Read_Field(FILE *stream, double *value, const char *name)
{
    assert(Input_Field_Known(name));
    return Input_Read_Real(stream, value, name, Input_Field_Range(name));
}

int Input_Read_Fields(FILE *stream, std::initializer_list<Input_Field> fields)
{
    for (const Input_Field &field : fields) {
        const int result = field.int_value ? Input_Read_Field(stream, field.int_value, field.name)
                                           : Input_Read_Field(stream, field.real_value, field.name);
        if (result != 0)
            return 1;
    }
    return 0;
}

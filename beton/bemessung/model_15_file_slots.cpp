// model_15_file_slots.cpp - the slots of the member-15 file's rows, fire
// numbers and layer codes (contracts in model_15_file_internal.h).
#include "beton/bemessung/model_15_file_internal.h"

double &Model15_Slot(Calc15_Combination_Row &row, int p)
{
    switch (p) {
    case 0: return row.factor_1;
    case 1: return row.n_1;
    case 2: return row.m_1;
    case 3: return row.factor_2;
    case 4: return row.n_2;
    case 5: return row.m_2;
    case 6: return row.factor_v;
    case 7: return row.v;
    default: return row.t;
    }
}

double &Model15_Slot(Calc15_Plate_Row &row, int p)
{
    switch (p) {
    case 0: return row.factor;
    case 1: return row.n_x;
    case 2: return row.n_y;
    case 3: return row.n_xy;
    case 4: return row.m_x;
    case 5: return row.m_y;
    case 6: return row.m_xy;
    case 7: return row.factor_v;
    case 8: return row.v_x;
    default: return row.v_y;
    }
}

int &Model15_Fire_Int(Calc15_Check_Part &c, int n)
{
    switch (n) {
    case 1: return c.fire_sides;
    case 2: return c.fire_settings[0];
    case 3: return c.fire_settings[1];
    case 4: return c.fire_zone_marker;
    }
    if (n >= 5 && n <= 9)
        return c.fire_load_settings[n - 5];
    return c.fire_more_settings[n >= 10 && n <= 21 ? n - 10 : 0];
}

double &Model15_Fire_Value(Calc15_Check_Part &c, int n)
{
    if (n == 15)
        return c.fire_table_values[3];
    return c.fire_values[n >= 1 && n <= 14 ? n - 1 : 0];
}

double Model15_Slot(const Calc15_Combination_Row &row, int p)
{
    return Model15_Slot(const_cast<Calc15_Combination_Row &>(row), p);
}

double Model15_Slot(const Calc15_Plate_Row &row, int p)
{
    return Model15_Slot(const_cast<Calc15_Plate_Row &>(row), p);
}

int Model15_Fire_Int(const Calc15_Check_Part &c, int n)
{
    return Model15_Fire_Int(const_cast<Calc15_Check_Part &>(c), n);
}

double Model15_Fire_Value(const Calc15_Check_Part &c, int n)
{
    return Model15_Fire_Value(const_cast<Calc15_Check_Part &>(c), n);
}

int Model15_Layer_Record_Form(int code)
{
    if (code == 1)
        return 2;
    return code > 1 ? code + 2 : code;
}

bool Model15_Layer_File_Form(int code, int *file_code)
{
    if (code == 1 || code == 3)
        return false;
    *file_code = code == 2 ? 1 : code >= 4 ? code - 2 : code;
    return true;
}

// vev_no_temperature_field.cpp - Vev_No_Temperature_Field.
#include "report/vev_no_temperature_field.h"

#include <string>

#include "report/vev_markup.h"
#include "stbnch/heat_solver.h"

void Vev_No_Temperature_Field(FILE *stream)
{
    if (!stream)
        return;
    const char *why = Heat_Refusal();
    const std::string line = std::string("Temperaturprofil kann nicht ermittelt werden") +
                             (why ? std::string(": ") + why : std::string());
    Vev_Error_Line(stream, line.c_str());
}

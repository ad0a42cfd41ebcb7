// load_value_refusal.cpp - the design forces judged before they are saved
// (load_value_refusal.h).
#include "beton_ec2/querschnitt/load_value_refusal.h"

#include <cstdio>

#include "beton_ec2/querschnitt/input_field_rules.h"
#include "beton_ec2/querschnitt/lasten_125.h"
#include "beton_ec2/querschnitt/model_125.h"

namespace {

// The tables as the pages show them: the check and its register page (the
// ninth table is on none).
const char *const TABLE_WORDS[LOAD_TABLE_COUNT] = {
    "Biege-/Schubbemessung (Seite 2)", "Brandbemessung (Seite 8)",    "Spannungsnachweis (Seite 4)",
    "Rissnachweis (Seite 3)",          "Dichtigkeitsnachweis (Seite 6)", "Ermüdungsnachweis (Seite 5)",
    "Sicherheitsnachweis (Seite 7)",   "Dehnungszustand (Seite 7)",   "Tabelle 9",
};

// A value of a row in the file's order, its reader's row, its words and
// whether it is a moment.
struct Load_Field {
    const char *row;
    double Load_Combination::*at;
    const char *words;
    bool moment;
};

const Load_Field FIELDS[] = {
    {"load_n", &Load_Combination::n, "Normalkraft N", false},
    {"load_v_z", &Load_Combination::v_z, "Querkraft V_z", false},
    {"load_m_y", &Load_Combination::m_y, "Moment M_y", true},
    {"load_v_y", &Load_Combination::v_y, "Querkraft V_y", false},
    {"load_m_z", &Load_Combination::m_z, "Moment M_z", true},
    {"load_t", &Load_Combination::t, "Torsionsmoment T", true},
};

// The units of load_unit (lasten_125.h: Load_Force_Factor,
// Load_Moment_Factor); a unit outside 0 to 2 shows the stored one.
const char *Unit(int load_unit, bool moment)
{
    switch (load_unit) {
    case 0: return moment ? "kNm" : "kN";
    case 1: return moment ? "kNcm" : "kN";
    case 2: return moment ? "Nm" : "N";
    default: return moment ? "Nmm" : "N";
    }
}

} // namespace

int Model_Load_Read_Would_Refuse(const Section_Model *model, char *buffer, size_t size)
{
    if (buffer && size > 0)
        buffer[0] = '\0';
    if (!model)
        return 0;
    for (int type = 0; type < LOAD_TABLE_COUNT; ++type) {
        const Load_Combination *table = model->loads[type];
        const int rows = table ? model->load_count[type] : 0;
        for (int i = 0; i < rows; ++i)
            for (const Load_Field &f : FIELDS) {
                const double value = table[i].*f.at;
                const Input_Range &range = Input_Field_Range(f.row);
                if (value >= range.min && value <= range.max)
                    continue; // NaN and the infinities are outside
                const double shown = f.moment ? Load_Moment_Factor(model->load_unit)
                                              : Load_Force_Factor(model->load_unit);
                const char *unit = Unit(model->load_unit, f.moment);
                if (buffer && size > 0)
                    std::snprintf(buffer, size,
                                  "Bemessungsschnittgrößen %s, Zeile %d: %s = %.10g %s liegt nicht zwischen %.10g "
                                  "und %.10g %s",
                                  TABLE_WORDS[type], i + 1, f.words, value * shown, unit, range.min * shown,
                                  range.max * shown, unit);
                return 1;
            }
    }
    return 0;
}

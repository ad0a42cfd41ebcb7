// older_material_notes.cpp - the older codes' materials of a Eurocode
// position named for the head of the output list (contract in
// older_material_notes.h).
#include "beton_ec2/querschnitt/older_material_notes.h"

#include <cstdio>

#include "beton_ec2/querschnitt/model_125.h"
#include "beton_ec2/querschnitt/model_defaults.h"
#include "beton_ec2/querschnitt/model_field_use.h"
#include "beton_ec2/querschnitt/model_field_words.h"
#include "material/concrete_classes.h"
#include "material/reinforcing_steels.h"

namespace {

const int LAST_OLD_CLASS = 4; // B55
const int LAST_OLD_STEEL = 2; // BSt 500
const char *const OLD_CODE = "DIN 1045 (7.88)";

std::string Trimmed(const char *name)
{
    std::string text = name ? name : "";
    const size_t first = text.find_first_not_of(' '), last = text.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

const char *Eurocode(const Section_Model &m)
{
    return m.code == 21 ? "EN 1992-2" : "EN 1992-1-1";
}

// Whether the run takes the value at `at` (a field the use table does not
// know counts as taken).
bool Taken(const Section_Model &m, const char *name, const void *at)
{
    return Model_Field_Taken(&m, name, at) != 0;
}

// A steel of the older code, by its label and its index of the steel table;
// its values are the table's (the laws of DIN 1045 (7.88): f_tk = f_yk).
void Steel_Line(const Section_Model &m, const std::string &label, int index, std::vector<std::string> *lines,
                int *n)
{
    double eps_uk = 0.0;
    const double f_yk = Stbmat_Steel_Fyk(index);
    const double f_tk = Stbmat_Steel_Ftk(index, f_yk, &eps_uk);
    char line[300];
    std::snprintf(line, sizeof line,
                  "%s %s nach %s: bemessen nach %s mit f_yk = %g N/mm², f_tk = %g N/mm², eps_uk = %g Promille, "
                  "E_s = %g N/mm²",
                  label.c_str(), Trimmed(Stbmat_Steel_Name(index, 0)).c_str(), OLD_CODE, Eurocode(m), f_yk, f_tk,
                  eps_uk, Stbmat_Steel_Es(index));
    ++*n;
    if (lines)
        lines->push_back(line);
}

} // namespace

int Older_Material_List_Lines(const Section_Model *model, std::vector<std::string> *lines)
{
    if (!model)
        return 0;
    const Section_Model &m = *model;
    int n = 0;
    if (m.concrete_class >= 0 && m.concrete_class <= LAST_OLD_CLASS) {
        char line[200];
        std::snprintf(line, sizeof line, "Beton %s nach %s: bemessen nach %s mit f_ck = %g N/mm²",
                      Trimmed(Stbmat_Concrete_Name(m.concrete_class)).c_str(), OLD_CODE, Eurocode(m),
                      Stbmat_Class_Fck(1, m.concrete_class));
        ++n;
        if (lines)
            lines->push_back(line);
    }
    for (int f = 0; f < 2; ++f) {
        const int index = m.steel_index[f];
        if (index < 0 || index > LAST_OLD_STEEL || !Taken(m, "steel_index", &m.steel_index[f]))
            continue;
        Steel_Line(m, "Betonstahl" + Model_Field_Entry_Words(m, "steel_index", &m.steel_index[f]), index, lines,
                   &n);
    }
    // The link steels; FREE_STEEL_INDEX is "wie Biegebew." there.
    const struct {
        const char *name, *label;
        const int *index;
    } links[] = {{"shear_steel", "Schubbewehrung", &m.shear_steel},
                 {"fatigue_shear_steel", "Schubbewehrung (Ermüdung)", &m.fatigue_shear_steel}};
    for (const auto &l : links)
        if (*l.index >= 0 && *l.index <= LAST_OLD_STEEL && Taken(m, l.name, l.index))
            Steel_Line(m, l.label, *l.index, lines, &n);
    return n;
}

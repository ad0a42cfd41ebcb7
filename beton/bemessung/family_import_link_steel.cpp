// family_import_link_steel.cpp - the link steel of an older family record in
// the section model (contract in family_import_link_steel.h).
#include "beton/bemessung/family_import_link_steel.h"

#include <cstdio>
#include <string>

#include "beton/bemessung/family_import_internal.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "material/reinforcing_steels.h"
#include "material/stbmat.h"

namespace {

const int AS_THE_BENDING_STEEL = 13; // the record's link steel "Biegebemessung"
const int FIRST_AUSTRIAN_STEEL = 11; // Ö-BSt 550
const int LAST_AUSTRIAN_STEEL = 12;  // Ö-BSt 600
const int LAST_LIST_STEEL = 10;      // B600B, the last steel the model's list and the material data share
// The Eurocode steels of the model's list (B500A, B500B, B550A to B600B),
// class A before class B.
const int EUROCODE_STEELS[] = {3, 4, 7, 8, 9, 10};

// A catalogue name without its leading and trailing blanks.
std::string Trimmed(const char *name)
{
    std::string text = name ? name : "";
    const size_t first = text.find_first_not_of(' '), last = text.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

} // namespace

int Family_Import_Link_Steel(const Material_Set &set, int code, Family_Import_Copy *copy)
{
    if (code == AS_THE_BENDING_STEEL)
        return FREE_STEEL_INDEX;
    if (code >= 0 && code <= LAST_LIST_STEEL)
        return code;
    if (code < FIRST_AUSTRIAN_STEEL || code > LAST_AUSTRIAN_STEEL) {
        Family_Import_Refuse("Fehler: Materialgüte der Schubbewehrung, Seite 2: Stahlsorte %d der Daten ist "
                             "unbekannt",
                             code);
        return -1;
    }
    const std::string name = Trimmed(Stbmat_Steel_Name(code, 0));
    const double fyk = Stbmat_Steel_Fyk(code);
    char line[240];
    if (set.steel && set.steel_count > 0 && set.steel[0].steel_index == code) {
        std::snprintf(line, sizeof line,
                      "Schubbewehrung %s (ÖNORM B 4700): bemessen wie Biegebewehrung (Betonstahl frei mit f_yk = "
                      "%g N/mm²)",
                      name.c_str(), set.steel[0].fyk);
        copy->notes.push_back(line);
        return FREE_STEEL_INDEX;
    }
    for (int k : EUROCODE_STEELS)
        if (Stbmat_Steel_Fyk(k) == fyk) {
            std::snprintf(line, sizeof line,
                          "Schubbewehrung %s (ÖNORM B 4700): bemessen als %s mit f_yk = %g N/mm² (von der "
                          "Schubbewehrung nimmt die Bemessung nur f_yk)",
                          name.c_str(), Trimmed(Stbmat_Steel_Name(k, 0)).c_str(), fyk);
            copy->notes.push_back(line);
            return k;
        }
    Family_Import_Refuse("Fehler: Materialgüte der Schubbewehrung, Seite 2: %s (f_yk = %g N/mm²) hat keinen "
                         "Betonstahl gleicher Festigkeit in der Stahlliste",
                         name.c_str(), fyk);
    return -1;
}

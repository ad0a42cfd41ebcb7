// family_import_rows.cpp - the design rows of an older record's working-load
// rows and the import box's lines on them (contract in family_import_rows.h).
#include "beton/bemessung/family_import_rows.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// The smallest reading factor that the older program took for a second set.
const double SECOND_SET_MIN = 0.001;
// The smallest normal force [kN] a combination counts (Load_Record_Is_Nonzero):
// below it the first set's N has no reading of its own.
const double NORMAL_FORCE_MIN = 0.001;

// The shortest text of a factor (3 to 15 significant digits) that reads
// back as the factor itself: a row's name states the factor its forces were
// taken with, not a rounded one (1.125, not 1.12).
std::string Factor_Text(double factor)
{
    char text[32];
    for (int digits = 3; digits <= 15; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, factor);
        if (std::strtod(text, nullptr) == factor)
            break;
    }
    return text;
}

Family_Forces Combined(const Family_Forces &first, double n_factor, const Family_Forces &second, double factor)
{
    const double f1 = FAMILY_WORKING_LOAD_FACTOR;
    return {n_factor * first.n + factor * second.n, f1 * first.m_y + factor * second.m_y,
            f1 * first.m_z + factor * second.m_z};
}

// Whether x and y are equal to the round-off of forces of size `scale`.
bool Same(double x, double y, double scale)
{
    return std::fabs(x - y) <= 1.0e-9 * scale;
}

// Whether every section that carries x carries y: y on the ray from the
// origin to x (y = t x, 0 <= t <= 1). The resistance of a section is a
// convex set of forces that holds the origin, so it holds the whole ray.
// Nothing else is taken as covered: at the same normal force a smaller
// moment can need more steel at one face (a tension of small eccentricity
// at the face nearer the force, a large compression at the face farther
// from it), and a smaller tension with the same moment more compression
// steel.
bool Covers(const Family_Forces &x, const Family_Forces &y)
{
    const double scale = std::max({1.0, std::fabs(x.n), std::fabs(x.m_y), std::fabs(x.m_z), std::fabs(y.n),
                                   std::fabs(y.m_y), std::fabs(y.m_z)});
    // t taken at x's largest component.
    const double xs[3] = {x.n, x.m_y, x.m_z}, ys[3] = {y.n, y.m_y, y.m_z};
    int k = 0;
    for (int i = 1; i < 3; ++i)
        if (std::fabs(xs[i]) > std::fabs(xs[k]))
            k = i;
    if (!(std::fabs(xs[k]) > 0.0))
        return false;
    const double t = ys[k] / xs[k];
    if (t < 0.0 || t > 1.0 + 1.0e-12)
        return false;
    for (int i = 0; i < 3; ++i)
        if (!Same(ys[i], t * xs[i], scale))
            return false;
    return true;
}

// The second set's factor of the usual reading: its own, at least 1.0; 0
// not added.
double Usual_Second_Factor(double factor_2)
{
    return factor_2 > SECOND_SET_MIN ? std::max(factor_2, FAMILY_FAVOURABLE_FACTOR) : 0.0;
}

} // namespace

std::vector<Family_Reading> Family_Row_Readings(const Family_Row_Factors &f, const Family_Forces &first,
                                                const Family_Forces &second, double factor_2)
{
    if (!f.working_loads)
        return {{1.0, 0.0, first}};
    std::vector<double> n_factors{FAMILY_WORKING_LOAD_FACTOR}, second_factors{Usual_Second_Factor(factor_2)};
    if (std::fabs(first.n) > NORMAL_FORCE_MIN)
        n_factors.push_back(FAMILY_FAVOURABLE_FACTOR);
    if (factor_2 > SECOND_SET_MIN && factor_2 != FAMILY_FAVOURABLE_FACTOR)
        second_factors.push_back(std::min(factor_2, FAMILY_FAVOURABLE_FACTOR));
    std::vector<Family_Reading> all;
    for (double a : n_factors)
        for (double b : second_factors)
            all.push_back({a, b, Combined(first, a, second, b)});
    // Each reading that another one covers is left out; of two that cover
    // each other the first stays.
    std::vector<Family_Reading> kept;
    for (size_t i = 0; i < all.size(); ++i) {
        bool covered = false;
        for (size_t j = 0; j < all.size() && !covered; ++j)
            covered = j != i && Covers(all[j].forces, all[i].forces) &&
                      (j < i || !Covers(all[i].forces, all[j].forces));
        if (!covered)
            kept.push_back(all[i]);
    }
    return kept;
}

double Family_Shear_Factor(const Family_Row_Factors &f)
{
    return f.working_loads ? FAMILY_WORKING_LOAD_FACTOR : 1.0;
}

void Family_Count_Readings(const std::vector<Family_Reading> &readings, double factor_2,
                           Family_Reading_Count *count)
{
    ++count->rows;
    count->combinations += static_cast<int>(readings.size());
    bool favourable = false, own = false, capped = false;
    for (const Family_Reading &r : readings) {
        favourable = favourable || r.n_factor != FAMILY_WORKING_LOAD_FACTOR;
        own = own || (r.second_factor > 0.0 && r.second_factor < FAMILY_FAVOURABLE_FACTOR);
        capped = capped || (r.second_factor == FAMILY_FAVOURABLE_FACTOR && factor_2 > FAMILY_FAVOURABLE_FACTOR);
    }
    count->n_favourable += favourable;
    count->second_own += own;
    count->second_capped += capped;
}

std::string Family_Row_Name(const Family_Row_Factors &f, const Family_Reading &reading)
{
    if (!f.working_loads)
        return "";
    const std::string first = Factor_Text(FAMILY_WORKING_LOAD_FACTOR);
    const bool favourable = reading.n_factor != FAMILY_WORKING_LOAD_FACTOR;
    const std::string n_part = favourable ? " mit " + Factor_Text(reading.n_factor) + " × N" : "";
    const std::string set_1 = first + " × " + f.set_word + " 1" + n_part;
    const std::string set_2 = std::string(" × ") + f.set_word + " 2";
    const auto fits = [](const std::string &name) { return name.size() <= LOAD_NAME_FILE_WIDTH; };
    if (reading.second_factor > 0.0) {
        const std::string sets = set_1 + " + " + Factor_Text(reading.second_factor) + set_2;
        // The code's tag where the name has room for it; the factor's name
        // where its digits have none.
        for (const std::string &name : {sets + " (DIN 1045)", sets,
                                         set_1 + " + " + (favourable ? "Faktor" : "eigener Faktor") + set_2})
            if (fits(name))
                return name;
    }
    if (!favourable)
        return first + " × Gebrauchslast DIN 1045 (7.88)";
    const std::string load = first + " × Gebrauchslast" + n_part;
    return fits(load + " (DIN 1045)") ? load + " (DIN 1045)" : load;
}

void Family_Import_Note_Factors(Family_Import_Copy *copy, const Family_Row_Factors &f, const char *forces,
                                const char *shear, const Family_Reading_Count &count)
{
    if (!f.working_loads)
        return;
    std::vector<std::string> &notes = copy->notes;
    char line[300];
    const auto rows = [](int n) { return std::to_string(n) + (n == 1 ? " Zeile" : " Zeilen"); };
    notes.push_back("Schnittgrößen nach DIN 1045 (7.88) sind Gebrauchslasten; als Bemessungsschnittgrößen "
                    "übernommen:");
    std::snprintf(line, sizeof line, "%s = %.3g × 1. %s + eigener Faktor (mindestens 1.0) × 2. %s; %s = %.3g × %s",
                  forces, FAMILY_WORKING_LOAD_FACTOR, f.set_word, f.set_word, shear, FAMILY_WORKING_LOAD_FACTOR,
                  shear);
    notes.push_back(line);
    if (count.combinations > count.rows || count.second_own > 0) {
        notes.push_back("Ständige und veränderliche Anteile sind in den Daten nicht getrennt; wo ein Anteil "
                        "entlasten kann, ist jede Lesart bemessen (EN 1990, Tabelle A1.2(B)):");
        if (count.n_favourable > 0) {
            std::snprintf(line, sizeof line, "- 1. %s: N mit 1.0 (gamma_G,inf) neben 1.5: %s", f.set_word,
                          rows(count.n_favourable).c_str());
            notes.push_back(line);
        }
        if (count.second_own > 0) {
            std::snprintf(line, sizeof line, "- 2. %s mit dem eigenen Faktor unter 1.0: %s", f.set_word,
                          rows(count.second_own).c_str());
            notes.push_back(line);
        }
        if (count.second_capped > 0) {
            std::snprintf(line, sizeof line, "- 2. %s mit 1.0 (gamma_G,inf) neben dem eigenen Faktor über 1.0: %s",
                          f.set_word, rows(count.second_capped).c_str());
            notes.push_back(line);
        }
        if (count.combinations > count.rows) {
            std::snprintf(line, sizeof line, "%s %s %d Lastkombinationen, benannt nach ihren Faktoren",
                          rows(count.rows).c_str(), count.rows == 1 ? "ergibt" : "ergeben", count.combinations);
            notes.push_back(line);
        }
    }
    notes.push_back("(die Lastfälle der Gebrauchstauglichkeit, der Ermüdung und der Heißbemessung unverändert)");
}

Load_Combination *Family_Import_Design_Table(Family_Import_Copy *copy, int type, int rows, int record_rows)
{
    if (rows > LOAD_COUNT_MAX && rows > record_rows) {
        Family_Import_Refuse("Fehler: %d Zeilen nach DIN 1045 (7.88) ergeben mit ihren Lesarten %d "
                             "Lastkombinationen, höchstens %d",
                             record_rows, rows, LOAD_COUNT_MAX);
        return nullptr;
    }
    return Family_Import_Table(copy, type, rows);
}

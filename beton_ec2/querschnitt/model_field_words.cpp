// model_field_words.cpp - the entry of a value of the model and a value in
// the pages' words (model_field_words.h).
#include "beton_ec2/querschnitt/model_field_words.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "beton_ec2/querschnitt/model_125.h"
#include "beton_ec2/querschnitt/model_defaults.h"
#include "material/reinforcing_steels.h"

namespace {

uintptr_t Address(const void *at)
{
    return reinterpret_cast<uintptr_t>(at);
}

// The index of the element of `array` that holds the place `at`, or -1.
template <class T, size_t N>
int Index_Of(const T (&array)[N], const void *at)
{
    const uintptr_t first = Address(&array[0]), p = Address(at);
    if (p < first || p >= first + sizeof array)
        return -1;
    return static_cast<int>((p - first) / sizeof(T));
}

// Whether `at` lies inside the object `value`.
template <class T>
bool Inside(const T &value, const void *at)
{
    const uintptr_t first = Address(&value), p = Address(at);
    return p >= first && p < first + sizeof value;
}

// The steels page 1 shows: two in uniaxial design but for a solid circle.
bool Two_Steels(const Section_Model &m)
{
    return m.uniaxial && !(m.section_type == SECTION_CIRCLE && !m.hollow);
}

// Face f as the pages name it: [0] bottom or outer, [1] top or inner; ""
// where the section has one face setting (biaxial design).
std::string Face(const Section_Model &m, int f)
{
    if (!m.uniaxial)
        return "";
    if (m.section_type == SECTION_CIRCLE)
        return f == 0 ? " außen" : " innen";
    return f == 0 ? " unten" : " oben";
}

// Steel entry e as page 1 names it ("" where one steel serves the section).
std::string Steel(const Section_Model &m, int e)
{
    return Two_Steels(m) ? Face(m, e) : "";
}

// Table t of the uniaxial reinforcement choice as page 9 heads it.
std::string Choice_Table(const Section_Model &m, int t)
{
    switch (m.section_type) {
    case SECTION_CIRCLE:
        return t == 0 ? " außen" : " innen";
    case SECTION_T_BEAM:
        return t == 0 ? " unten" : t == 1 ? " Gurtplatte oben" : " Gurtplatte unten";
    case SECTION_UPSTAND:
        return t == 0 ? " Gurtplatte unten" : t == 1 ? " oben" : " Gurtplatte oben";
    default:
        return t == 0 ? " unten" : t == 1 ? " oben" : " Gurtplatte";
    }
}

std::string Number(int n)
{
    return " " + std::to_string(n);
}

std::string Layer(int k)
{
    return ", Lage " + std::to_string(k + 1);
}

// A place in one of the polygon's point lists, or "" when it is in none.
std::string Point_List_Entry(const Section_Model &m, const void *at)
{
    std::string list_words;
    const Point_List *list = nullptr;
    if (Inside(m.outline, at)) {
        list = &m.outline, list_words = " Umriss";
    } else if (Inside(m.point_openings, at)) {
        list = &m.point_openings, list_words = " Punktaussparungen";
    } else if (int i = Index_Of(m.openings, at); i >= 0) {
        list = &m.openings[i], list_words = " Aussparung" + Number(i + 1);
    } else if (int i = Index_Of(m.bar_groups, at); i >= 0) {
        list = &m.bar_groups[i], list_words = " Stabgruppe" + Number(i + 1);
    } else if (int i = Index_Of(m.line_groups, at); i >= 0) {
        list = &m.line_groups[i], list_words = " Liniengruppe" + Number(i + 1);
    }
    if (!list)
        return "";
    if (int n = Index_Of(list->entries, at); n >= 0)
        return list_words + ", Punkt" + Number(n + 1);
    return list_words;
}

} // namespace

std::string Model_Field_Entry_Words(const Section_Model &m, const char *, const void *at)
{
    int i = -1;
    // Steels and what follows the steel of a face (page 4's steel stress).
    if ((i = Index_Of(m.steel_index, at)) >= 0)
        return Steel(m, i);
    for (const auto *steel : {&m.f_yk, &m.f_tk, &m.eps_uk, &m.E_s, &m.alpha_e, &m.sigma_s, &m.sigma_s_factor})
        if ((i = Index_Of(*steel, at)) >= 0)
            return Steel(m, i);
    // The faces.
    for (const auto *face : {&m.exposure_corrosion, &m.exposure_attack, &m.exposure_extra, &m.mesh_type, &m.mesh_on,
                             &m.crack_diameter, &m.tight_diameter})
        if ((i = Index_Of(*face, at)) >= 0)
            return Face(m, i);
    for (const auto *face : {&m.bar_spacing, &m.face_area, &m.crack_free_diameter, &m.tight_free_diameter})
        if ((i = Index_Of(*face, at)) >= 0)
            return Face(m, i);
    for (const auto *layers : {&m.bar_count, &m.bar_diameter})
        if ((i = Index_Of(*layers, at)) >= 0)
            return Face(m, i) + Layer(Index_Of((*layers)[i], at));
    for (const auto *layers : {&m.bar_distance, &m.bar_free_diameter})
        if ((i = Index_Of(*layers, at)) >= 0)
            return Face(m, i) + Layer(Index_Of((*layers)[i], at));
    // The model keeps the bottom face's count first (page 8).
    if ((i = Index_Of(m.fire_average, at)) >= 0)
        return i == 0 ? " unten" : " oben";
    // The flange plates: [0] the top one, [1] the bottom one.
    if ((i = Index_Of(m.flange_diameter, at)) >= 0)
        return i == 0 ? " oben" : " unten";
    for (const auto *flange : {&m.flange_spacing, &m.flange_free_diameter})
        if ((i = Index_Of(*flange, at)) >= 0)
            return i == 0 ? " oben" : " unten";
    // Page 5 shows the range of the method chosen.
    for (const auto *range : {&m.delta_sigma_rsk, &m.delta_sigma_rsk_v})
        if ((i = Index_Of(*range, at)) >= 0)
            return i == 0 ? " (schädigungsäquivalente Schwingbreiten)" : " (vereinfachter Nachweis)";
    // The reinforcement choice: a uniaxial section's tables and their
    // layers, a biaxial section's groups.
    for (const auto *rows : {&m.choice_bars, &m.choice_diameter})
        if ((i = Index_Of(*rows, at)) >= 0)
            return m.uniaxial ? Choice_Table(m, i) + Layer(Index_Of((*rows)[i], at)) : Number(i + 1);
    if ((i = Index_Of(m.choice_free_diameter, at)) >= 0)
        return m.uniaxial ? Choice_Table(m, i) + Layer(Index_Of(m.choice_free_diameter[i], at)) : Number(i + 1);
    if ((i = Index_Of(m.choice_distance, at)) >= 0)
        return Choice_Table(m, i) + Layer(Index_Of(m.choice_distance[i], at));
    for (const auto *tables : {&m.choice_rows, &m.choice_mesh_on, &m.choice_mesh_type})
        if ((i = Index_Of(*tables, at)) >= 0)
            return m.uniaxial ? Choice_Table(m, i) : "";
    if ((i = Index_Of(m.choice_cover, at)) >= 0)
        return m.uniaxial ? Choice_Table(m, i) : "";
    // The reinforcement groups and the polygon's lists.
    if ((i = Index_Of(m.groups, at)) >= 0)
        return Number(i + 1);
    if ((i = Index_Of(m.reversed, at)) >= 0)
        return i == 0 ? " Umriss" : " Aussparung" + Number(i);
    if ((i = Index_Of(m.restraint_spare, at)) >= 0)
        return Number(i + 1);
    return Point_List_Entry(m, at);
}

std::string Model_Field_Value_Words(const char *name, const std::string &token)
{
    const std::string field = name ? name : "";
    const bool steel = field == "steel_index", shear_steel = field == "shear_steel" || field == "fatigue_shear_steel";
    if (steel || shear_steel) {
        const int index = std::atoi(token.c_str());
        if (shear_steel && index == FREE_STEEL_INDEX)
            return "wie Biegebew.";
        // The page's list: the table steels by their names, then "frei".
        // An index between the model's free steel and the end of the steel
        // table is the catalogue's steel of that index (12: Ö-BSt 600, which
        // an older program's record brings), designed as the free steel.
        const bool catalogue = index > FREE_STEEL_INDEX && index < STBMAT_STEEL_COUNT;
        std::string words = Stbmat_Steel_Name(catalogue ? index : Map_Steel_Index(index), 0);
        const size_t first = words.find_first_not_of(' '), last = words.find_last_not_of(' ');
        if (first != std::string::npos)
            return words.substr(first, last - first + 1);
    }
    if (field == "code" || field == "safety_code") {
        const int code = std::atoi(token.c_str());
        if (code == 4)
            return "EC 2 Hochbau";
        if (code == 21)
            return "EC 2 Betonbrücken";
    }
    const size_t point = token.find('.');
    if (point == std::string::npos || token.find_first_of("eE") != std::string::npos)
        return token;
    size_t end = token.find_last_not_of('0');
    if (end == point)
        --end;
    return token.substr(0, end + 1);
}

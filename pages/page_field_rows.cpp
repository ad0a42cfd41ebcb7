// page_field_rows.cpp - the rows of the input file's range table that the
// register pages' number fields write, with the labels the pages show them
// under (page_field_rows.h).
#include "pages/page_field_rows.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>

#include "beton_ec2/querschnitt/input_field_rules.h"
#include "pages/page_field_table.h"
#include "toolkit/view_area.h"

namespace {
// A row of the range table, the label a page shows it under, and the pages.
struct Link {
    // The key that Find compares byte for byte, so its spelling and case must match the name a
    // page passes in. Page_Field_Labelled_Row hands out this same pointer.
    const char *row;
    // The label alone, without its page: Page_Field_Label appends the page part, so a page number
    // written here would show twice.
    const char *label;
    // Page numbers as display text, not as a number. A space in it selects the plural: "8" becomes
    // ", Seite 8", while "1 und 3" becomes ", Seiten 1 und 3". A list written without a space
    // would therefore get the singular.
    const char *pages;
};

// Position matters in two ways: Page_Field_Labelled_Row numbers the rows in this order, and Find
// stops at the first match, so a second entry with the same name would never supply a label. A
// value shown on two pages therefore has one entry that names both, as humidity does with "1 und
// 3".
const Link LINKS[] = {
    // Page 1: materials, creep and shrinkage, partial factors
    {"f_ck", "charakteristische Druckfestigkeit (Beton)", "1"},
    {"eps_c1", "Dehnung bei Erreichen der Festigkeit eps_c1", "1"},
    {"eps_c2", "Dehnung bei Erreichen der Festigkeit eps_c2", "1"},
    {"eps_c3", "Dehnung bei Erreichen der Festigkeit eps_c3", "1"},
    {"eps_cu1", "Bruchdehnung eps_cu1 (Beton)", "1"},
    {"eps_cu2", "Bruchdehnung eps_cu2 (Beton)", "1"},
    {"eps_cu3", "Bruchdehnung eps_cu3 (Beton)", "1"},
    {"n_c2", "Exponent der Parabel n_c2", "1"},
    {"f_ctm", "Zugfestigkeit f_ctm (Beton)", "1"},
    {"f_cm", "mittlere Druckfestigkeit nach 28 Tagen", "1"},
    {"E_cm", "Elastizitätsmodul E_cm (Beton)", "1"},
    {"density", "Trockenrohdichte (Beton)", "1"},
    {"f_yk", "Streckgrenze f_yk (Betonstahl)", "1"},
    {"f_tk", "Zugfestigkeit f_tk (Betonstahl)", "1"},
    {"eps_uk", "Bruchdehnung (Betonstahl)", "1"},
    {"E_s", "Elastizitätsmodul E_s (Betonstahl)", "1"},
    {"alpha_e", "Verhältnis der E-Moduln alpha_E (GZG)", "1"},
    {"humidity", "relative Luftfeuchte", "1 und 3"},
    {"perimeter", "Querschnittsumfang U_c", "1 und 3"},
    {"h0", "wirksame Querschnittsdicke h_0", "1 und 3"},
    {"t0", "Belastungsbeginn t_0", "1"},
    {"phi_eff", "effektive Kriechzahl", "1"},
    {"phi", "Kriechbeiwert", "1"},
    {"eps_cs", "Schwindmaß", "1"},
    {"gamma_c_uls", "Materialsicherheitsbeiwert gamma_c (GZT)", "1"},
    {"gamma_s_uls", "Materialsicherheitsbeiwert gamma_s (GZT)", "1"},
    {"gamma_c_sls", "Materialsicherheitsbeiwert gamma_c (GZG)", "1"},
    {"gamma_s_sls", "Materialsicherheitsbeiwert gamma_s (GZG)", "1"},
    {"gamma_c_fat", "Materialsicherheitsbeiwert gamma_c (Ermüdung)", "1"},
    {"gamma_s_fat", "Materialsicherheitsbeiwert gamma_s (Ermüdung)", "1"},
    {"max_reinforcement_ratio", "max. Bewehrungsgrad", "1"},
    // Page 1: cross-section and reinforcement layout
    {"h", "Höhe/Dicke h", "1"},
    {"b", "Breite b", "1"},
    {"h_top", "Plattendicke (oben)", "1"},
    {"b_top", "Plattenbreite (oben)", "1"},
    {"h_bottom", "Plattendicke (unten)", "1"},
    {"b_bottom", "Plattenbreite (unten)", "1"},
    {"r_outer", "Außenradius", "1"},
    {"r_inner", "Innenradius", "1"},
    {"d_top", "Achsabstand oben", "1"},
    {"d_bottom", "Achsabstand unten", "1"},
    {"d_side", "Achsabstand seitlich", "1"},
    {"d_outer", "Achsabstand außen", "1"},
    {"d_inner", "Achsabstand innen", "1"},
    {"d_left", "Achsabstand links", "1"},
    {"d_right", "Achsabstand rechts", "1"},
    {"point_y", "Koordinate y (Querschnittskoordinaten)", "1"},
    {"point_z", "Koordinate z (Querschnittskoordinaten)", "1"},
    {"point_value", "Fläche der Punktaussparung (Querschnittskoordinaten)", "1"},
    {"list_as0", "As0 der Bewehrungsgruppe (Querschnittskoordinaten)", "1"},
    {"list_as1", "As1 der Bewehrungsgruppe (Querschnittskoordinaten)", "1"},
    {"group_y", "Koordinate y der Bewehrungsgruppe", "1"},
    {"group_z", "Koordinate z der Bewehrungsgruppe", "1"},
    {"group_as_min", "As0 der Bewehrungsgruppe", "1"},
    {"group_as_max", "As1 der Bewehrungsgruppe", "1"},
    {"group_fire_temperature", "Stahltemperatur der Bewehrungsgruppe", "1"},
    {"t_top", "Gurtdicke oben (Ersatzquerschnitt)", "1"},
    {"t_bottom", "Gurtdicke unten (Ersatzquerschnitt)", "1"},
    {"t_left", "Stegdicke links (Ersatzquerschnitt)", "1"},
    {"t_right", "Stegdicke rechts (Ersatzquerschnitt)", "1"},
    {"bar_count", "Anzahl der Stäbe (Längsbewehrung)", "1"},
    {"bar_spacing", "Stababstand (Längsbewehrung)", "1"},
    {"face_area", "Längsbewehrung A_s", "1"},
    {"bar_distance", "Achsabstand der Lage (Längsbewehrung)", "1"},
    {"bar_free_diameter", "Stabdurchmesser frei (Längsbewehrung)", "1"},
    {"stirrup_legs", "Schnittigkeit der Querkraftbewehrung", "1"},
    {"stirrup_spacing", "Abstand der Querkraftbewehrung", "1"},
    {"base_shear_reinforcement", "Querkraftbewehrung a_sb", "1"},
    {"stirrup_free_diameter", "Durchmesser frei (Querkraftbewehrung)", "1"},
    // Pages 2 to 8: design internal forces
    {"load_n", "Normalkraft N (Schnittgrößentabelle)", "2 bis 8"},
    {"load_m_y", "Moment M_y (Schnittgrößentabelle)", "2 bis 8"},
    {"load_v_z", "Querkraft V_z (Schnittgrößentabelle)", "2 bis 8"},
    {"load_m_z", "Moment M_z (Schnittgrößentabelle)", "2 bis 8"},
    {"load_v_y", "Querkraft V_y (Schnittgrößentabelle)", "2 bis 8"},
    {"load_t", "Torsionsmoment T (Schnittgrößentabelle)", "2 bis 8"},
    // Page 2
    {"xi_limit", "Grenzwert lim k_x", "2"},
    {"link_angle", "Neigungswinkel der Querkraftbewehrung", "2"},
    {"c_vd", "Annahme für z: c_v,D", "2"},
    {"strut_angle", "Druckstrebenwinkel", "2"},
    {"efficiency_k", "Wirksamkeitsfaktor", "2"},
    {"flange_delta_m", "maximales Differenzmoment", "2"},
    {"flange_a_v", "zugehörige Eintragungslänge", "2"},
    {"flange_share_top", "ausgelagerter Bewehrungsanteil im Gurt oben", "2"},
    {"flange_share_bottom", "ausgelagerter Bewehrungsanteil im Gurt unten", "2"},
    {"joint_beta", "in der Fuge wirkender Querkraftanteil", "2"},
    {"joint_normal", "Normalkraft senkrecht zur Fuge", "2"},
    {"joint_width", "Kontaktfläche b_i", "2"},
    {"t_eff", "effektive Wanddicke", "2"},
    // Page 3
    {"wk", "zul. Rissbreite", "3"},
    {"wk_top", "zul. Rissbreite oben", "3"},
    {"wk_bottom", "zul. Rissbreite unten", "3"},
    {"wk_outer", "zul. Rissbreite außen", "3"},
    {"wk_inner", "zul. Rissbreite innen", "3"},
    {"crack_free_diameter", "Stabdurchmesser frei (Rissnachweis)", "3"},
    {"t_crit", "Betonalter bei Erstrissbildung", "3"},
    {"e_c_eff", "E-Modul bei Erstrissbildung", "3"},
    {"alpha_e_g", "Beiwert Gesteinskörnung", "3"},
    {"alpha_t", "Wärmedehnzahl des Frischbetons", "3"},
    {"restraint_length", "Länge Platte/Wand", "3"},
    {"restraint_width", "Breite Platte/Höhe Wand", "3"},
    {"slab_weight", "Wichte Platte (Stahlbeton)", "3"},
    {"slab_load", "ständige Auflast Platte", "3"},
    {"friction", "Reibungsbeiwert Boden-Platte", "3"},
    {"gamma_friction", "Sicherheitsbeiwert gamma_R der Reibung", "3"},
    {"sub_thickness", "Dicke Unterbeton", "3"},
    {"sub_modulus", "E-Modul Unterbeton", "3"},
    {"soil_modulus", "Steifemodul Boden", "3"},
    {"delta_t", "Temperaturdifferenz", "3"},
    {"cooling", "mittlere Betonabkühlung", "3"},
    {"restraint_force", "Zwangsschnittgröße", "3"},
    {"fct_eff_factor", "Betonzugfestigkeit bei Erstrissbildung", "3"},
    {"k_free", "Beiwert für nichtlineare Eigenspannungen", "3"},
    {"fct_final_factor", "Betonzugfestigkeit bei abgeschlossenem Rissbild", "3"},
    {"kt_free", "Beiwert für den Dauerstandseffekt", "3"},
    // Page 4
    {"sigma_ct", "zul. Betonzugspannung (Zustand 1)", "4"},
    {"sigma_c_factor", "Betondruckspannung (Faktor)", "4"},
    {"sigma_c", "Betondruckspannung", "4"},
    {"sigma_s_factor", "Stahlzugspannung (Faktor)", "4"},
    {"sigma_s", "Stahlzugspannung", "4"},
    // Page 5
    {"fatigue_link_angle", "Neigungswinkel der Querkraftbewehrung (Ermüdung)", "5"},
    {"fatigue_c_vd", "Annahme für z: c_v,D (Ermüdung)", "5"},
    {"fatigue_strut_angle", "Druckstrebenwinkel (Ermüdung)", "5"},
    {"delta_sigma_rsk", "Spannungsschwingbreite (Längsbewehrung)", "5"},
    {"delta_sigma_rsk_v", "Spannungsschwingbreite (Querkraftbewehrung)", "5"},
    {"fatigue_t0", "Beginn der zyklischen Belastung", "5"},
    {"phi_fat", "dynamischer Vergrößerungsfaktor", "5"},
    // Page 6
    {"tight_fct_factor", "Betonzugfestigkeit zum Betrachtungszeitpunkt", "6"},
    {"gamma_c_tight", "Sicherheitsbeiwert gamma_c (Dichtigkeit)", "6"},
    {"gamma_e_tight", "Sicherheitsbeiwert gamma_E (Dichtigkeit)", "6"},
    {"gamma_r_tight", "Sicherheitsbeiwert gamma_R (Dichtigkeit)", "6"},
    {"tight_wk_top", "zul. Rissbreite oben (Dichtigkeit)", "6"},
    {"tight_wk_bottom", "zul. Rissbreite unten (Dichtigkeit)", "6"},
    {"e_tk_allowed", "zulässige Eindringtiefe", "6"},
    {"x_d_allowed", "zulässige Druckzonenhöhe", "6"},
    {"tight_free_diameter", "Stabdurchmesser frei (Dichtigkeit)", "6"},
    // Page 8
    {"fire_duration", "Beflammungsdauer", "8"},
    {"fire_moisture", "Anfangsfeuchte (Beton)", "8"},
    {"fire_density", "Rohdichte (Stahlbeton)", "8"},
    {"fire_convection", "konvekt. Wärmeübergang", "8"},
    {"fire_emissivity", "Emissionswert", "8"},
    {"fire_zones", "Anzahl Zonen", "8"},
    {"fire_scale", "Maßstab des Profils", "8"},
    {"fire_t_critical", "krit. Temperatur", "8"},
    {"fire_edge_zone", "statisch unwirksame Betonrandzone", "8"},
    {"fire_t_concrete", "Betontemperatur", "8"},
    {"fire_t_steel_top", "Stahltemperatur oben", "8"},
    {"fire_t_steel_bottom", "Stahltemperatur unten", "8"},
    {"fire_a_top", "stat. unwirks. Randzone oben", "8"},
    {"fire_a_bottom", "stat. unwirks. Randzone unten", "8"},
    {"fire_a_left", "stat. unwirks. Randzone links", "8"},
    {"fire_a_right", "stat. unwirks. Randzone rechts", "8"},
    {"fire_a_side", "stat. unwirks. Randzone seitlich", "8"},
    {"fire_average", "Temperatur in der Bewehrung mitteln aus", "8"},
    {"fire_l0", "Ersatzlänge der Stütze im Brandfall", "8"},
    {"fire_f_1_2", "Umrechnungsfaktor Th.I.O.-Th.II.O.", "8"},
    // Page 9
    {"choice_cover", "Betondeckung / Verlegemaß", "9"},
    {"choice_bars", "Anzahl der Stäbe (Bewehrungswahl)", "9"},
    {"choice_distance", "Stababstand (Bewehrungswahl)", "9"},
    {"choice_free_diameter", "Stabdurchmesser frei (Bewehrungswahl)", "9"},
    {"side_cover", "seitliche Betondeckung", "9"},
    {"flange_spacing", "Querbewehrung im Gurt (Abstand)", "9"},
    {"flange_free_diameter", "Querbewehrung im Gurt (Durchmesser frei)", "9"},
    {"link_legs", "Bügelbewehrung (Schnittigkeit)", "9"},
    {"link_spacing", "Bügelbewehrung Querkraft (Abstand)", "9"},
    {"link_free_diameter", "Bügelbewehrung Querkraft (Durchmesser frei)", "9"},
    {"torsion_link_spacing", "Bügelbewehrung Torsion (Abstand)", "9"},
    {"torsion_link_free_diameter", "Bügelbewehrung Torsion (Durchmesser frei)", "9"},
    {"torsion_bar_count", "Längsbewehrung Torsion (umlaufend)", "9"},
    {"torsion_bar_free_diameter", "Längsbewehrung Torsion (Durchmesser frei)", "9"},
};

// Linear search by text, not by pointer, so the caller's string may live anywhere. The result
// points into the constant table and stays valid for the whole run.
const Link *Find(const char *row)
{
    // strcmp must not be given a null pointer. With this test a null name ends like an unlisted
    // one, and Page_Field_Label returns null for it.
    if (!row)
        return nullptr;
    for (const Link &l : LINKS)
        if (std::strcmp(l.row, row) == 0)
            return &l;
    return nullptr;
}

// Only the first RECORD_COUNT entries belong to the page being drawn; what lies behind them is
// left from earlier pages. An entry keeps the row and value pointers without copying what they
// point to, so both must outlive the record.
Page_Field_Record RECORDS[PAGE_FIELD_CAPACITY];
// Number of valid entries and also the index of the next free one, between 0 and
// PAGE_FIELD_CAPACITY. Page_Field_Row raises it, Reset_Page_Field_Rows sets it back to 0.
int RECORD_COUNT = 0;
} // namespace

// Works out the ends in the stored unit, scales them to the shown unit, sets them at the field and
// then records exactly what was set. The label table is not consulted, which is why a row without
// a label is still recorded.
void Page_Field_Row(int area, const char *row, double shown_per_stored)
{
    const Input_Range &range = Input_Field_Range(row);
    // Copies, because the ends are scaled below and the range table behind the reference must keep
    // its stored units.
    double low = range.min, high = range.max;
    // A row with codes takes its ends from them instead of from min and max. The count is tested
    // as well as the pointer because codes[0] is read unconditionally inside.
    if (range.codes && range.code_count > 0) {
        low = high = range.codes[0];
        // The codes need not be sorted: for 3, 1, 7 both ends start at 3, then low drops to 1 and
        // high rises to 7.
        for (int i = 1; i < range.code_count; ++i) {
            // std::min and std::max deduce one type from both arguments, so the code is converted
            // to double to match low and high.
            low = std::min(low, double(range.codes[i]));
            high = std::max(high, double(range.codes[i]));
        }
    }
    // A positive factor keeps low below high: 0.2 to 3 with a factor of 100 becomes 20 to 300. A
    // negative one would swap the ends and zero would collapse them, so for such a factor the ends
    // stay in the stored unit.
    if (shown_per_stored > 0.0) {
        low *= shown_per_stored;
        high *= shown_per_stored;
    }
    // Set before the capacity test below, so a field that finds no room in the records still gets
    // its range. The pointer returned is the field's bound double, or null, in which case nothing
    // is recorded.
    const double *value = View_Area_Set_Field_Range(area, low, high);
    // A full table drops the record rather than writing past the array. The factor is stored as
    // 1.0 when the scaling above was skipped, so dividing the recorded ends by the recorded factor
    // gives the stored range in either case.
    if (value && RECORD_COUNT < PAGE_FIELD_CAPACITY)
        RECORDS[RECORD_COUNT++] = {area, value, row, low, high, shown_per_stored > 0.0 ? shown_per_stored : 1.0};
}

// Builds the text on first request and afterwards returns the same pointer. Inserting into an
// unordered_map does not move its existing elements, so a caller may hold several labels at once
// while further ones are added.
const char *Page_Field_Label(const char *row)
{
    // Formatted once per row; the texts live as long as the program.
    static std::unordered_map<std::string, std::string> texts;
    // The table is searched before the cache, so an unknown name returns null without leaving an
    // entry behind.
    const Link *l = Find(row);
    if (!l)
        return nullptr;
    // find is used because operator[] would insert an empty text for a row not yet formatted, and
    // the test below could no longer tell it from a finished one.
    auto found = texts.find(l->row);
    if (found == texts.end()) {
        const bool several = std::strchr(l->pages, ' ') != nullptr;
        // The first operand must be a std::string, since two plain character pointers cannot be
        // added. emplace returns a pair whose first member is the iterator to the new entry, so
        // found is valid on both paths. For humidity the text is "relative Luftfeuchte, Seiten 1
        // und 3".
        found = texts.emplace(l->row, std::string(l->label) + (several ? ", Seiten " : ", Seite ") + l->pages).first;
    }
    // Points into the cached string, which is neither changed nor erased later; the caller must
    // not free it.
    return found->second.c_str();
}

// The bound for reading Page_Field_Records. It can be lower than the number of Page_Field_Row
// calls, because fields without a bound value or beyond the capacity are not counted.
int Page_Field_Record_Count()
{
    return RECORD_COUNT;
}

// The same array on every call and never null, even with no records. The next page overwrites its
// entries after the reset, so copy whatever must last longer.
const Page_Field_Record *Page_Field_Records()
{
    return RECORDS;
}

// Meant for a loop from 0 until null comes back; a negative index gives null too.
const char *Page_Field_Labelled_Row(int i)
{
    // Taken from the array itself, so a new table line is included without changing a count. The
    // cast keeps the comparison with i signed.
    const int n = int(sizeof LINKS / sizeof LINKS[0]);
    return i >= 0 && i < n ? LINKS[i].row : nullptr;
}

void Reset_Page_Field_Rows()
{
    // Resetting the count is enough, since entries at or beyond it are not read and are
    // overwritten in turn. Without this call a page's records would follow those of the page
    // before until the capacity is used up. The label cache is kept because its texts do not
    // depend on the page drawn.
    RECORD_COUNT = 0;
}

// page_field_ranges.cpp - the rows of the input file's range table that the
// register pages' number fields write, with the labels the pages show them
// under (page_field_ranges.h).
#include "pages/page_field_ranges.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>

#include "beton_ec2/querschnitt/input_field_rules.h"
#include "beton_ec2/querschnitt/used_value_ranges.h"
#include "itools/rounding.h"
#include "pages/page_activity_cells.h"
#include "toolkit/view_area.h"

namespace {
// A row of the range table, the label a page shows it under, and the pages.
// The number fields' rows first: each is written by a field that takes only
// the row's range.
struct Link {
    const char *row;
    const char *label;
    const char *pages;
};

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
    {"c_vd", "Kontrolle des Hebelarms z: c_v,D", "2"},
    {"strut_angle", "Druckstrebenwinkel", "2"},
    {"efficiency_k", "Wirksamkeitsfaktor", "2"},
    {"flange_delta_m", "maximales Differenzmoment", "2"},
    {"flange_a_v", "zugehörige Eintragungslänge", "2"},
    {"flange_share_top", "ausgelagerter Bewehrungsanteil im Gurt oben", "2"},
    {"flange_share_bottom", "ausgelagerter Bewehrungsanteil im Gurt unten", "2"},
    {"joint_beta", "in der Fuge wirkender Querkraftanteil", "2"},
    {"joint_normal", "Normalkraft senkrecht zur Fuge", "2"},
    {"joint_width", "Kontaktfläche b_j", "2"},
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

// Rows a page sets by a check box, a radio item or a list: labelled for the
// messages, never typed (no range to keep at a field).
const Link CHOICE_LINKS[] = {
    {"code", "Norm", "1"},
    {"auto_calc", "Online-Berechnung an/aus (Symbolleiste)", "1 bis 9"},
    {"situation", "Bemessungssituation", "1"},
    {"exposure_on", "Expositionsklasse", "1"},
    {"exposure_corrosion", "Expositionsklasse (Bewehrungskorrosion)", "1"},
    {"exposure_attack", "Expositionsklasse (Betonangriff)", "1"},
    {"initial_from_bending", "Anfangsbewehrung aus Biegebemessung übernehmen", "1"},
    {"concrete_class", "Beton", "1"},
    {"sls_law", "Spannungsdehnungslinie des Betons im GZG", "1"},
    {"concrete_tension", "Betonzugspannungen berücksichtigen", "1"},
    {"steel_index", "Betonstahl", "1"},
    {"creep_on", "Kriechen und Schwinden des Betons", "1"},
    {"creep_compute", "Kriechen und Schwinden berechnen", "1"},
    {"cement_class", "Zement", "1 und 3"},
    {"drying_exposed", "der Trocknung ausgesetzt / wirksame Querschnittsdicke", "1 und 3"},
    {"section_type", "Querschnittstyp", "1"},
    {"uniaxial", "einachsige / zweiachsige Bemessung", "1"},
    {"reinforcement_variant", "Bewehrungsvariante", "1"},
    {"hollow", "Hohlquerschnitt", "1"},
    {"base_on", "Grundbewehrung", "1"},
    {"base_as_bars", "Grundbewehrung in Stäben / Flächen", "1"},
    {"bar_diameter", "Stabdurchmesser (Längsbewehrung)", "1"},
    {"mesh_on", "Lagermatte / Längsbewehrung", "1"},
    {"mesh_type", "Lagermatte", "1"},
    {"stirrup_diameter", "Durchmesser der Querkraftbewehrung", "1"},
    {"group_rank", "Rang der Bewehrungsgruppe", "1"},
    {"group_diameter", "Stabdurchmesser der Bewehrungsgruppe", "1"},
    {"check_bending", "Biegebemessung", "2"},
    {"min_reinforcement", "Mindestbewehrung", "2"},
    {"arrangement", "Bewehrungsanordnung", "2"},
    {"min_eccentricity", "Mindestausmitte n. EC 2, 6.1(4)", "2"},
    {"base_static", "Grundbewehrung statisch berücksichtigen", "2"},
    {"auto_ranking", "Rangfolge automatisch (lastfallweise variabel)", "2"},
    {"shear_on", "Schubbemessung", "2"},
    {"shear_steel", "Materialgüte der Schubbewehrung", "2"},
    {"min_shear_mode", "Mindestquerkraftbewehrung (Balken / Platte / ohne)", "2"},
    {"lever_arm_mode", "z aus Biegebemessung / Annahme: z = 0.9 d", "2"},
    {"z_check", "Kontrolle des Hebelarms z", "2"},
    {"strut_mode", "Druckstrebenwinkel", "2"},
    {"limit_vrdc", "Querkraftwiderstand V_Rd,c begrenzen", "2"},
    {"avoid_links", "Schubbewehrung vermeiden", "2"},
    {"flange_on", "Anschluss der Gurte an den Steg", "2"},
    {"joint_on", "Schubkraftübertragung in horizontalen Verbundfugen", "2"},
    {"joint_width_mode", "Kontaktfläche", "2"},
    {"joint_surface", "Oberflächenbeschaffenheit der Fuge", "2"},
    {"joint_dynamic", "dynamische Beanspruchung der Fuge", "2"},
    {"torsion_on", "Torsion", "2"},
    {"check_crack", "Rissnachweis", "3"},
    {"crack_check_only", "nur Check (Rissnachweis)", "3"},
    {"crack_method", "Nachweisverfahren (Rissnachweis)", "3"},
    {"crack_min_restraint", "Mindestbewehrung (Zwang/Eigenspannungen)", "3"},
    {"crack_width_limit", "Begrenzung der Rissbreite (Last, Last und Zwang)", "3"},
    {"crack_diameter", "Stabdurchmesser (Rissnachweis)", "3"},
    {"hydration_simplified", "Abfluss der Hydratationswärme (vereinfacht)", "3"},
    {"keep_min_tensile", "min. Betonzugfestigkeit einhalten", "3"},
    {"k_mode", "Beiwert für nichtlineare Eigenspannungen", "3"},
    {"kc_mode", "Beiwert für die Spannungsverteilung", "3"},
    {"slow_hardening", "langsam erhärtender Beton", "3"},
    {"kt_mode", "Beiwert für den Dauerstandseffekt", "3"},
    {"compute_fct_eff", "Betonzugfestigkeit bei Erstrissbildung berechnen", "3"},
    {"compute_e_c_eff", "E-Modul bei Erstrissbildung berechnen", "3"},
    {"compute_alpha_t", "Wärmedehnzahl des Frischbetons berechnen", "3"},
    {"compute_delta_t", "Temperaturdifferenz berechnen", "3"},
    {"compute_cooling", "mittlere Betonabkühlung berechnen", "3"},
    {"compute_t_crit", "Betonalter bei Erstrissbildung berechnen", "3"},
    {"casting_season", "Betoniervorgang im", "3"},
    {"late_restraint", "Nachweis für späten Zwang", "3"},
    {"restraint_mode", "Zwangsschnittgröße", "3"},
    {"check_stress", "Spannungsnachweis", "4"},
    {"stress_check_only", "nur Check (Spannungsnachweis)", "4"},
    {"state_one", "Berechnung im Zustand 1", "4"},
    {"stress_concrete", "Nachweis für den Beton (Spannungen)", "4"},
    {"stress_steel", "Nachweis für die Bewehrung (Spannungen)", "4"},
    {"stress_concrete_mode", "Faktor / Spannung vorgeben (Beton)", "4"},
    {"stress_steel_mode", "Faktor / Spannung vorgeben (Bewehrung)", "4"},
    {"check_fatigue", "Ermüdungsnachweis", "5"},
    {"fatigue_check_only", "nur Check (Ermüdungsnachweis)", "5"},
    {"fatigue_method", "Nachweisverfahren (Ermüdung)", "5"},
    {"fatigue_shear", "einschl. Nachweis für die Querkraft", "5"},
    {"fatigue_take_shear", "Schubparameter übernehmen", "5"},
    {"fatigue_concrete", "Nachweis für den Beton (Ermüdung)", "5"},
    {"fatigue_steel", "Nachweis für die Bewehrung (Ermüdung)", "5"},
    {"fatigue_shear_steel", "Materialgüte der Schubbewehrung (Ermüdung)", "5"},
    {"fatigue_strut_mode", "Druckstrebenwinkel (Ermüdung)", "5"},
    {"fatigue_min_shear_mode", "Mindestquerkraftbewehrung (Ermüdung)", "5"},
    {"check_tightness", "Dichtigkeitsnachweis", "6"},
    {"tight_kind", "Dichtigkeitsnachweis für", "6"},
    {"tight_check_only", "nur Check (Dichtigkeitsnachweis)", "6"},
    {"tight_proof", "Nachweis der", "6"},
    {"tight_take_crack", "Rissparameter übernehmen", "6"},
    {"tight_min_reinforcement", "Berechnung der Mindestbewehrung", "6"},
    {"tight_diameter", "Stabdurchmesser (Dichtigkeit)", "6"},
    {"check_safety", "Sicherheitsnachweis (GZT)", "7"},
    {"check_strain", "Dehnungszustand (GZG)", "7"},
    {"safety_net_section", "Berechnung des Nettoquerschnitts (Sicherheitsnachweis)", "7"},
    {"strain_net_section", "Berechnung des Nettoquerschnitts (Dehnungszustand)", "7"},
    {"safety_take_forces", "Schnittgrößen übernehmen (Sicherheitsnachweis)", "7"},
    {"strain_take_forces", "Schnittgrößen übernehmen (Dehnungszustand)", "7"},
    {"safety_fire_strength", "Querschnittsfestigkeit aus der Brandbemessung (Sicherheitsnachweis)", "7"},
    {"strain_fire_strength", "Querschnittsfestigkeit aus der Brandbemessung (Dehnungszustand)", "7"},
    {"safety_chosen", "Nachweis für die gewählte Bewehrung", "7"},
    {"strain_chosen", "Dehnungszustand für die gewählte Bewehrung", "7"},
    {"check_fire", "Brandbemessung", "8"},
    {"fire_method", "Bemessungsverfahren (Brand)", "8"},
    {"fire_class", "Feuerwiderstandsklasse", "8"},
    {"fire_curve", "Temperaturentwicklung", "8"},
    {"fire_sides", "Brandseiten", "8"},
    {"fire_profile_method", "Profil ermitteln / Zonenverfahren / Isothermenmethode", "8"},
    {"fire_log_profile", "und protokollieren", "8"},
    {"fire_profile_only", "nur Profil", "8"},
    {"fire_behaviour", "Tragverhalten", "8"},
    {"fire_aggregate", "Zuschlagstoff (Beton)", "8"},
    {"fire_steel_kind", "Herstellart (Betonstahl)", "8"},
    {"fire_conductivity", "therm. Leitfähigkeit (Beton)", "8"},
    {"fire_accuracy", "Rechengenauigkeit", "8"},
    {"fire_hot_design", "Heißbemessung durchführen", "8"},
    {"fire_law_form", "Form der Spannungsdehnungslinien", "8"},
    {"fire_no_internal_stress", "innere Spannungen NICHT berücksichtigen", "8"},
    {"fire_coldest_point", "Betontemperatur des kältesten Punkts", "8"},
    {"choose_reinforcement", "Bewehrung wählen", "9"},
    {"choice_diameter", "Stabdurchmesser (Bewehrungswahl)", "9"},
    {"choice_mesh_on", "Lagermatte (Bewehrungswahl)", "9"},
    {"choice_mesh_type", "Lagermatte (Bewehrungswahl)", "9"},
    {"link_diameter", "Bügelbewehrung Querkraft (Durchmesser)", "9"},
    {"torsion_link_diameter", "Bügelbewehrung Torsion (Durchmesser)", "9"},
    {"torsion_bar_diameter", "Längsbewehrung Torsion (Durchmesser)", "9"},
    {"flange_diameter", "Querbewehrung im Gurt (Durchmesser)", "9"},
    {"load_unit", "Kräfte / Momente in", "2 bis 8"},
};

// Rows that no field types and no choice sets on its own: they follow
// other fields (the code of the partial factors follows "Norm"), are kept
// by the tables of a page (the counts of the polygon's lists) or are shown
// only. Labelled for the messages and notes that name a value of the file.
const Link FOLLOWING_LINKS[] = {
    {"safety_code", "Norm der Materialsicherheitsbeiwerte", "1"},
    {"standard_values", "Materialsicherheitsbeiwerte nach Bemessungssituation", "1"},
    {"exposure_extra", "Expositionsklasse (weitere)", "1"},
    {"point_count", "Anzahl der Punkte (Querschnittskoordinaten)", "1"},
    {"list_group_number", "Nummer der Bewehrungsgruppe (Querschnittskoordinaten)", "1"},
    {"list_rank", "Rang der Bewehrungsgruppe (Querschnittskoordinaten)", "1"},
    {"opening_count", "Anzahl der Aussparungen (Querschnittskoordinaten)", "1"},
    {"bar_group_count", "Anzahl der Stabgruppen (Querschnittskoordinaten)", "1"},
    {"line_group_count", "Anzahl der Liniengruppen (Querschnittskoordinaten)", "1"},
    {"reversed", "Umlaufsinn (Querschnittskoordinaten)", "1"},
    {"group_count", "Anzahl der Bewehrungsgruppen", "1"},
    {"group_number", "Nummer der Bewehrungsgruppe", "1"},
    {"group_free_diameter", "Stabdurchmesser frei der Bewehrungsgruppe", "1"},
    {"oblique_bending_shear", "Querkraft bei schiefer Biegung", "2"},
    {"crack_steel_strain", "zulässige Stahldehnung (Rissnachweis)", "3"},
    {"kc_free", "Beiwert für die Spannungsverteilung (frei)", "3"},
    {"restraint_spare", "Reservewert (Zwang)", "3"},
    {"tight_wk_outer", "zul. Rissbreite außen (Dichtigkeit)", "6"},
    {"tight_wk_inner", "zul. Rissbreite innen (Dichtigkeit)", "6"},
    {"fire_t_limit", "Temperatur im Beton (Vorgabe)", "8"},
    {"choice_rows", "Anzahl der Lagen (Bewehrungswahl)", "9"},
};

// Where the calculation takes less than the reader's row, the range it
// takes (in the stored unit): a page field refuses at once, with this range,
// what the design would refuse or silently replace later. The reader keeps
// its wider rows, so that every file the program wrote reads back. Lower
// ends of values that must be positive are the smallest value the field
// shows.
struct Calculation_Range {
    const char *row;
    double low, high;
};

const Calculation_Range CALCULATION_RANGES[] = {
    // The materials, the partial factors and the creep inputs take the
    // ranges the reader and the data check hold them to where the design
    // uses them (beton_ec2/querschnitt/used_value_ranges.h).
    //
    // A free bar diameter gives the bar of the entry "frei": the value -1
    // (not given) and 0 give no bar (itools/bar_diameter.cpp).
    {"bar_free_diameter", 1.0, 1000.0},
    {"stirrup_free_diameter", 1.0, 1000.0},
    {"crack_free_diameter", 1.0, 1000.0},
    {"tight_free_diameter", 1.0, 1000.0},
    {"choice_free_diameter", 1.0, 1000.0},
    {"flange_free_diameter", 1.0, 1000.0},
    {"link_free_diameter", 1.0, 1000.0},
    {"torsion_link_free_diameter", 1.0, 1000.0},
    {"torsion_bar_free_diameter", 1.0, 1000.0},
    // Service law 3: the data check replaces alpha_E outside 1 .. 100.
    {"alpha_e", 1.0, 100.0},
    // Page 2: lim k_x is a ratio of depths, which the page narrows further
    // to what the steels of the bending design reach (page2_bending_shear.cpp);
    // the angle of the links 45 to 135 degrees; a free strut angle lies above 0 and below 90 degrees (the
    // data check, EN 1992-1-1, 6.2.3 (2)), in the whole degrees the field
    // shows.
    {"xi_limit", 0.0, 1.0},
    {"link_angle", 45.0, 135.0},
    {"strut_angle", 1.0, 89.0},
    {"flange_delta_m", 0.0, 1.0e7}, // |Delta M_Ed|: the field's rule keeps no sign
    // Page 3: permissible crack widths from 0.1 mm; the factors of f_ctm
    // above 0 (the derived values replace 0 by a default); k 0.01 to 1 and
    // k_t 0.4 to 0.6 (EN 1992-1-1, 7.3.4 (2)), as the derived values clamp
    // them; temperature differences and cooling are not negative.
    {"wk", 0.1, 10.0},
    {"wk_top", 0.1, 10.0},
    {"wk_bottom", 0.1, 10.0},
    {"wk_outer", 0.1, 10.0},
    {"wk_inner", 0.1, 10.0},
    {"fct_eff_factor", 0.01, 10.0},
    {"fct_final_factor", 0.01, 10.0},
    {"k_free", 0.01, 1.0},
    {"kt_free", 0.4, 0.6},
    {"delta_t", 0.0, 1.0e4},
    {"cooling", 0.0, 1.0e4},
    {"slab_load", 0.0, 1.0e7}, // a load on the slab, the field's rule keeps no uplift
    // Page 4: the stress limits as factors of the strengths.
    {"sigma_c_factor", 0.0, 1.0},
    {"sigma_s_factor", 0.0, 1.0},
    {"sigma_ct", 0.0, 1.0},
    // Page 5: as page 2; the dynamic factor at least 1.
    {"fatigue_link_angle", 45.0, 135.0},
    {"fatigue_strut_angle", 1.0, 89.0},
    {"phi_fat", 1.0, 10.0},
    // Page 6: gamma_e divides 30 mm and the permissible compression-zone
    // depth is at least 30 mm (the data check after the WU-Richtlinie).
    {"tight_fct_factor", 0.01, 10.0},
    {"gamma_c_tight", 0.01, 10.0},
    {"gamma_e_tight", 0.01, 10.0},
    {"gamma_r_tight", 0.01, 10.0},
    {"tight_wk_top", 0.1, 10.0},
    {"tight_wk_bottom", 0.1, 10.0},
    {"x_d_allowed", 30.0, 1.0e5},
    // Page 8: the heat transfer's checks (stbnch/heat_model.cpp): moisture
    // 0 to 3 %, convection 0 to 200 W/m2K, emissivity above 0 to 1, a fire
    // of at least a minute (the data check) and at most 360 min; a density
    // above 0; at least 3 zones (EN 1992-1-2, B.2 (2)) and at most 50, so
    // that the grid of a section 6 cm wide keeps a spacing of 0.01 cm at
    // the highest accuracy; theta_crit 0 is replaced by 500 degrees C;
    // given temperatures below 20 degrees C are raised to 20; a switched-on
    // edge zone below 0.001 cm becomes 0.1 cm; the bars averaged 1 to 10
    // (the field's rule); f_I-II above 0 (0 is replaced by 0.7) to 1.
    {"fire_duration", 1.0, 360.0},
    {"fire_moisture", 0.0, 3.0},
    {"fire_density", 1.0, 1.0e5},
    {"fire_convection", 0.0, 200.0},
    {"fire_emissivity", 0.01, 1.0},
    {"fire_zones", 3.0, 50.0},
    {"fire_t_critical", 1.0, 1.0e4},
    {"fire_edge_zone", 0.01, 1.0e5},
    {"fire_t_concrete", 20.0, 1.0e4},
    {"fire_t_steel_top", 20.0, 1.0e4},
    {"fire_t_steel_bottom", 20.0, 1.0e4},
    {"group_fire_temperature", 20.0, 1.0e4},
    {"fire_average", 1.0, 10.0},
    {"fire_f_1_2", 0.01, 1.0},
};

const Link *Find(const char *row)
{
    if (!row)
        return nullptr;
    for (const Link &l : LINKS)
        if (std::strcmp(l.row, row) == 0)
            return &l;
    for (const Link &l : CHOICE_LINKS)
        if (std::strcmp(l.row, row) == 0)
            return &l;
    for (const Link &l : FOLLOWING_LINKS)
        if (std::strcmp(l.row, row) == 0)
            return &l;
    return nullptr;
}

Page_Field_Record RECORDS[PAGE_FIELD_CAPACITY];
int RECORD_COUNT = 0;
} // namespace

Input_Range Page_Field_Range(const char *row)
{
    if (const Input_Range *used = Used_Value_Range(row))
        return *used;
    Input_Range range = Input_Field_Range(row);
    if (row)
        for (const Calculation_Range &c : CALCULATION_RANGES)
            if (std::strcmp(c.row, row) == 0) {
                range.min = c.low;
                range.max = c.high;
                break;
            }
    return range;
}

void Page_Field_Row(int area, const char *row, double shown_per_stored)
{
    const Input_Range range = Page_Field_Range(row);
    Page_Field_Row_Within(area, row, range.min, range.max, shown_per_stored);
}

void Page_Field_Row_Within(int area, const char *row, double low, double high, double shown_per_stored)
{
    const Input_Range range = Page_Field_Range(row);
    low = std::fmax(low, range.min);
    high = std::fmin(high, range.max);
    if (shown_per_stored > 0.0) {
        low *= shown_per_stored;
        high *= shown_per_stored;
    }
    const double *value = View_Area_Set_Field_Range(area, low, high);
    if (value && RECORD_COUNT < PAGE_FIELD_CAPACITY)
        RECORDS[RECORD_COUNT++] = {area, value, row, low, high, shown_per_stored > 0.0 ? shown_per_stored : 1.0};
}

void Page_Field_Row_Depending(int area, const char *row, Page_Field_Within within)
{
    double low = -HUGE_VAL, high = HUGE_VAL;
    if (within.fct)
        within.fct(within.user, &low, &high);
    Page_Field_Row_Within(area, row, low, high);
    if (within.fct)
        View_Area_Set_Field_Range_Fct(area, within.fct, within.user);
}

namespace {
double Steps_Per_Unit(int decimals)
{
    return ROUNDING_POWERS_OF_TEN[decimals < 0 ? 0 : decimals > 18 ? 18 : decimals];
}
} // namespace

double Page_Step_Up(double value, int decimals)
{
    const double steps = Steps_Per_Unit(decimals);
    return std::ceil(value * steps - 1e-9) / steps;
}

double Page_Step_Down(double value, int decimals)
{
    const double steps = Steps_Per_Unit(decimals);
    return std::floor(value * steps + 1e-9) / steps;
}

const char *Page_Field_Label(const char *row)
{
    // Formatted once per row; the texts live as long as the program.
    static std::unordered_map<std::string, std::string> texts;
    const Link *l = Find(row);
    if (!l)
        return nullptr;
    auto found = texts.find(l->row);
    if (found == texts.end()) {
        const bool several = std::strchr(l->pages, ' ') != nullptr;
        found = texts.emplace(l->row, std::string(l->label) + (several ? ", Seiten " : ", Seite ") + l->pages).first;
    }
    return found->second.c_str();
}

void Input_Refusal_Message_Labelled(char *buffer, size_t size)
{
    const char *name = INPUT_REFUSAL.name;
    if (const char *label = Page_Field_Label(name))
        INPUT_REFUSAL.name = label;
    Input_Refusal_Message(buffer, size);
    INPUT_REFUSAL.name = name;
}

int Page_Field_Record_Count()
{
    return RECORD_COUNT;
}

const Page_Field_Record *Page_Field_Records()
{
    return RECORDS;
}

const char *Page_Field_Labelled_Row(int i)
{
    const int n = int(sizeof LINKS / sizeof LINKS[0]);
    return i >= 0 && i < n ? LINKS[i].row : nullptr;
}

const char *Page_Choice_Labelled_Row(int i)
{
    const int n = int(sizeof CHOICE_LINKS / sizeof CHOICE_LINKS[0]);
    return i >= 0 && i < n ? CHOICE_LINKS[i].row : nullptr;
}

const char *Page_Following_Labelled_Row(int i)
{
    const int n = int(sizeof FOLLOWING_LINKS / sizeof FOLLOWING_LINKS[0]);
    return i >= 0 && i < n ? FOLLOWING_LINKS[i].row : nullptr;
}

void Reset_Page_Field_Rows()
{
    RECORD_COUNT = 0;
}

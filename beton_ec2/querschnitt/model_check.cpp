// model_check.cpp - the data check of the section model (Model_Check_Data):
// adjustments by section type and design mode, the rules of the bridge code,
// glass-fibre bars, polygon and group checks, water-tightness limits and the
// tensile strength of the service-state checks.
#include "beton_ec2/querschnitt/model_check.h"

#include <cstdio>
#include <string>

#include "beton_ec2/querschnitt/model_125.h"
#include "beton_ec2/querschnitt/model_defaults.h"
#include "beton_ec2/querschnitt/poly_checks.h"
#include "beton_ec2/querschnitt/used_value_ranges.h"
#include "material/creep_shrinkage.h"
#include "material/reinforcing_steels.h"
#include "nad/nad_ec2.h"
#include "nad/nad_set.h"
#include "report/vev_markup.h"
#include "frame/position_state.h"
#include "platform/gui/message.h"
#include "platform/log.h"

int DIAMETER_CHOICE_COUNT = 13;
int DIAMETER_FREE_ENTRY = 12;

static bool FIRST_CHECK_DONE = false;

#define MODULAR_RATIO_MIN 1.0   // alpha_E of service law 3, E_s / E_cm
#define MODULAR_RATIO_MAX 100.0

// One error: the output-list line and the message-box text.
static void Report(FILE *out, int show, const char *list_text, const char *box_text)
{
    if (out)
        Vev_Error_Line(out, list_text);
    if (show && !REFRESH_MODE)
        PrintMessage("%s", box_text);
}

static bool Is_Lightweight(const Section_Model *m)
{
    int lightweight = 0;
    Map_Concrete_Class(m->concrete_class, &lightweight, m->density);
    return lightweight != 0;
}

// R1: the tabulated fire methods take no strength of the hot section.
static void Rule_Tabulated_Fire(Section_Model *m)
{
    if (m->fire_method > 0) {
        m->safety_fire_strength = 0;
        m->strain_fire_strength = 0;
    }
}

// R1 for normal-weight concrete, R2 (no tabulated method) otherwise.
static void Rule_Fire_By_Concrete(Section_Model *m, bool no_tables)
{
    if (no_tables)
        m->fire_method = 0;
    else
        Rule_Tabulated_Fire(m);
}

// R3: crack method 2 is not offered any more.
static void Rule_Crack_Method(Section_Model *m)
{
    if (m->check_crack && m->crack_method == 2)
        m->crack_method = 1;
}

// R4: fire sides of a slab and the side distance. The numbers of bars
// averaged per face stay as the user set them: a face without one takes the
// temperature of its corner bar (the fire design's automatic choice).
static void Rule_Fire_Sides(Section_Model *m)
{
    if (!m->check_fire)
        return;
    if (m->section_type == SECTION_SLAB)
        m->fire_sides &= ~(1 | 2);
    if (!m->uniaxial)
        m->fire_a_side = 0.0;
}

int Check_Possible_On_Section(const Section_Model *m, int type)
{
    if (!m)
        return 0;
    const int t = m->section_type;
    switch (type) {
    case CHECK_CRACK:
        return t != SECTION_POLYGON && !(t == SECTION_RECTANGLE && !m->uniaxial && m->reinforcement_variant == 2);
    case CHECK_TIGHTNESS:
        // The check works on the strips of a rectangle or a slab only.
        return (t == SECTION_RECTANGLE && m->uniaxial) || t == SECTION_SLAB;
    case CHECK_FIRE: {
        const bool flanged = t == SECTION_T_BEAM || t == SECTION_UPSTAND || t == SECTION_I;
        return t >= SECTION_RECTANGLE && t <= SECTION_CIRCLE && !(flanged && !m->uniaxial);
    }
    default:
        return 1;
    }
}

static void Adjust_By_Section(Section_Model *m)
{
    bool light = Is_Lightweight(m);
    switch (m->section_type) {
    // The crack, water-tightness and fire checks stay as asked where the
    // section cannot take them (Check_Possible_On_Section): the run says in
    // the check's chapter that it is not made, and the verdict names it.
    case SECTION_POLYGON:
        m->auto_ranking = 0;
        m->fire_method = 0;
        break;
    case SECTION_RECTANGLE:
        if (m->uniaxial) {
            Rule_Fire_By_Concrete(m, light);
            Rule_Crack_Method(m);
            Rule_Fire_Sides(m);
        } else if (m->reinforcement_variant == 2) {
            m->auto_ranking = 0;
            Rule_Fire_By_Concrete(m, light);
            if (m->check_fire)
                m->fire_a_side = 0.0;
        } else {
            Rule_Fire_By_Concrete(m, light);
            Rule_Crack_Method(m);
            Rule_Fire_Sides(m);
        }
        break;
    case SECTION_SLAB:
        m->fire_method = 0;
        Rule_Crack_Method(m);
        Rule_Fire_Sides(m);
        break;
    case SECTION_T_BEAM:
    case SECTION_UPSTAND:
    case SECTION_I:
        m->fire_method = 0;
        Rule_Crack_Method(m);
        if (m->uniaxial)
            Rule_Fire_Sides(m);
        break;
    case SECTION_CIRCLE:
        Rule_Fire_By_Concrete(m, light || m->hollow);
        Rule_Crack_Method(m);
        Rule_Fire_Sides(m);
        break;
    default:
        m->check_tightness = m->check_fire = 0;
        m->fire_method = 0;
        Rule_Crack_Method(m);
        break;
    }
}

// The second steel entry is in use for uniaxial design unless the section is
// a solid circle (which has one face of bars).
static bool Second_Steel_Used(const Section_Model *m)
{
    return m->uniaxial && (m->section_type != SECTION_CIRCLE || m->hollow);
}

// Bridges (EN 1992-2 with the German annex, DIN EN 1992-2/NA): no
// high-strength concrete, only steels of high ductility.
static int Check_Bridge_Rules(Section_Model *m, FILE *out, int show)
{
    int errors = 0;
    if (m->f_ck > 54.999) {
        Report(out, show, "Betonbrücken: hochfester Beton (‗ C55/67) nicht zugelassen",
               "Betonbrücken: Beton ‗ C55/67 nicht zugelassen");
        errors = 1;
    }
    int tested[2];
    int n = 0;
    bool steel0_free = m->steel_index[0] == FREE_STEEL_INDEX;
    if (!steel0_free)
        tested[n++] = m->steel_index[0];
    bool steel0_passes = !steel0_free && Stbmat_Steel_Ductility_B(Map_Steel_Index(m->steel_index[0]));
    if ((steel0_free || (steel0_passes && Second_Steel_Used(m))) &&
        m->steel_index[1] != FREE_STEEL_INDEX)
        tested[n++] = m->steel_index[1];
    for (int i = 0; i < n; ++i) {
        if (!Stbmat_Steel_Ductility_B(Map_Steel_Index(tested[i]))) {
            Report(out, show, "Betonbrücken: normalduktiler Stahl (Klasse A) nicht zugelassen",
                   "Betonbrücken: Betonstahl Klasse A nicht zugelassen");
            return 1;
        }
    }
    return errors;
}

// The design laws of EN 1992-2 take every concrete as normal-weight
// (material/stbmat.cpp): a lightweight class, or a free concrete of at most
// 2000 kg/m3, would be designed as the normal-weight concrete of its
// strength while the list names the lightweight one. Refused instead.
static int Check_Bridge_Lightweight(const Section_Model *m, FILE *out, int show)
{
    if (m->code != 21 || !Is_Lightweight(m))
        return 0;
    const char *text = "Betonbrücken: Leichtbeton nicht vorgesehen, Bemessung nicht möglich";
    Report(out, show, text, text);
    return 1;
}

static int Check_Glass_Fibre(Section_Model *m, FILE *out, int show)
{
    bool found = Map_Steel_Index(m->steel_index[0]) == STBMAT_GLASS_FIBRE_BAR ||
                 (Second_Steel_Used(m) && Map_Steel_Index(m->steel_index[1]) == STBMAT_GLASS_FIBRE_BAR);
    if (!found)
        return 0;
    std::string text;
    const struct {
        int on;
        const char *name;
    } checks[] = {{m->check_crack && Check_Possible_On_Section(m, CHECK_CRACK), "Rissnachweis"},
                  {m->check_fatigue, "Ermüdungsnachweis"},
                  {m->check_fire && Check_Possible_On_Section(m, CHECK_FIRE), "Brandbemessung"}};
    for (const auto &c : checks) {
        if (!c.on)
            continue;
        if (!text.empty())
            text += ", ";
        text += c.name;
    }
    if (text.empty())
        return 0;
    text += ": ComBAR GFK nicht zulässig";
    Report(out, show, text.c_str(), text.c_str());
    return 1;
}

static int Check_Groups(Section_Model *m, FILE *out, int show)
{
    int errors = 0;
    // A polygon can carry 64 bar groups and 64 line groups, the design 64
    // groups in all: more cannot be designed.
    if (m->section_type == SECTION_POLYGON &&
        m->bar_group_count + m->line_group_count > MAX_DESIGN_GROUPS) {
        Report(out, show, "mehr als 64 Bewehrungsgruppen, Bemessung nicht möglich",
               "mehr als 64 Bewehrungsgruppen (Einzelbewehrung und Linienbewehrung), "
               "Bemessung nicht möglich");
        errors = 1;
    }
    if (m->uniaxial)
        return errors;
    double largest_as = 0.0;
    int largest_rank = 0;
    int count = m->group_count < GROUP_CAPACITY ? m->group_count : GROUP_CAPACITY;
    for (int i = 0; i < count; ++i) {
        if (m->groups[i].as_max > largest_as)
            largest_as = m->groups[i].as_max;
        if (m->groups[i].rank > largest_rank)
            largest_rank = m->groups[i].rank;
    }
    if (m->group_count <= 0 || largest_as < 0.001 || largest_rank <= 0) {
        Report(out, show, "keine Bewehrungslage definiert, Bemessung nicht möglich",
               "keine Bewehrungslage definiert (Rang=0, As1=0), Bemessung nicht möglich");
        errors = 1;
    }
    return errors;
}

static int Check_Tightness(Section_Model *m, FILE *out, int show)
{
    if (!m->check_tightness || !Check_Possible_On_Section(m, CHECK_TIGHTNESS))
        return 0;
    int errors = 0;
    if (m->tight_kind == 0) {
        if (m->f_ck < 24.999) {
            const char *t = "Dichtigkeitsnachweis (WU-RiLi): Beton < C25/30";
            Report(out, show, t, t);
            errors = 1;
        }
        if (m->tight_proof == 0 && m->x_d_allowed < 29.999) {
            const char *t = "Dichtigkeitsnachweis (WU-RiLi): zul. Druckzonenhöhe < 30 mm";
            Report(out, show, t, t);
            errors = 1;
        }
    } else if (m->tight_kind == 1) {
        if (m->f_ck < 29.999) {
            const char *t = "Dichtigkeitsnachweis (wassergef. Stoffe): Beton < C30/37";
            Report(out, show, t, t);
            errors = 1;
        }
        // Limit 30 mm / gamma_e. A gamma_e of 0 or less (damaged input) gives
        // no usable limit: reported as the error, without the division.
        if (m->tight_proof == 0 &&
            (m->gamma_e_tight <= 0.0 || m->e_tk_allowed < 30.0 / m->gamma_e_tight - 0.001)) {
            Report(out, show,
                   "Dichtigkeitsnachweis (wassergef. Stoffe): zul. Eindringtiefe < 30 mm/└╬\\e╬r",
                   "Dichtigkeitsnachweis (wassergef. Stoffe): zul. Eindringtiefe < 30 mm/└e");
            errors = 1;
        }
    }
    return errors;
}

// A free strut angle must lie between 0 and 90 degrees (EN 1992-1-1,
// 6.2.3 (2) limits cot theta; cot 0 is infinite, cot 90 is 0): the design
// would otherwise replace it silently by another angle.
static int Check_Free_Strut_Angle(Section_Model *m, FILE *out, int show)
{
    if (!m->check_bending || !m->shear_on || m->strut_mode != 2)
        return 0;
    if (m->strut_angle > 0.0 && m->strut_angle < 90.0)
        return 0;
    char text[128];
    std::snprintf(text, sizeof text, "Schubbemessung: Druckstrebenwinkel ░ = %.0f° nicht zulässig (0° < ░ < 90°)",
                  m->strut_angle);
    Report(out, show, text, text);
    return 1;
}

// The transient temperature field of the hot design needs a fire of some
// duration: with t_max <= 0 the field would be the cold section and the
// hot design would pass without any fire.
static int Check_Fire_Duration(const Section_Model *m, FILE *out, int show)
{
    if (!m->check_fire || !Check_Possible_On_Section(m, CHECK_FIRE) || m->fire_method != 0 ||
        m->fire_profile_method < 0 || m->fire_duration > 0)
        return 0;
    char text[128];
    std::snprintf(text, sizeof text, "Brandbemessung: Beflammungsdauer = %d min, Temperaturermittlung nicht möglich",
                  m->fire_duration);
    Report(out, show, text, text);
    return 1;
}

// The hot design needs a face the fire reaches, for the temperature field
// and for the faces that given damaged depths reduce: a slab, a T-section
// and an upstand beam burn at their top or bottom face only (their sides
// follow those faces or never burn), the other sections at any face.
static int Check_Fire_Sides(const Section_Model *m, FILE *out, int show)
{
    char text[128];
    if (!Model_Fire_Side_Missing(m, text, sizeof text))
        return 0;
    Report(out, show, text, text);
    return 1;
}

int Model_Fire_Side_Missing(const Section_Model *m, char *buffer, size_t size)
{
    if (buffer && size > 0)
        buffer[0] = '\0';
    if (!m || !m->check_fire || !Check_Possible_On_Section(m, CHECK_FIRE) || m->fire_method != 0)
        return 0;
    const int type = m->section_type;
    const bool faces_only = type == SECTION_SLAB || type == SECTION_T_BEAM || type == SECTION_UPSTAND;
    if ((m->fire_sides & (faces_only ? 4 | 8 : 1 | 2 | 4 | 8)) != 0)
        return 0;
    if (buffer && size > 0)
        std::snprintf(buffer, size, "Brandbemessung: keine Brandseite, %s nicht möglich",
                      m->fire_profile_method < 0 ? "Bemessung" : "Temperaturermittlung");
    return 1;
}

// Every value the design takes within its range (used_value_ranges.h):
// below it the material laws would design with another value than the one
// the list prints (a partial factor of 0 as 1.0, a free steel's E_s of 0 as
// 200000) or with a strength of 0. The reader refuses the user's values
// already; this holds what reaches the model otherwise, the annex's factors
// among them (an annex set may give 0).
static int Check_Used_Values(const Section_Model *m, FILE *out, int show)
{
    Used_Value_Refusal refused[8];
    const int count = Model_Used_Values_Outside(m, USED_VALUES_OF_DESIGN, refused, 8);
    for (int i = 0; i < count && i < 8; ++i) {
        char value[200], list_text[256], box_text[256];
        Used_Value_Refusal_Text(refused[i], 0, value, sizeof value);
        std::snprintf(list_text, sizeof list_text, "%s, Bemessung nicht möglich", value);
        Used_Value_Refusal_Text(refused[i], 1, value, sizeof value);
        std::snprintf(box_text, sizeof box_text, "%s, Bemessung nicht möglich", value);
        Report(out, show, list_text, box_text);
    }
    return count > 0 ? 1 : 0;
}

// A stored service law 3 (linear with the modular ratio alpha_E = E_s / E_cm
// the user gives per steel, EN 1992-1-1, 7.1 (2)) is kept while its values
// can hold: 1 <= alpha_E <= 100 covers every steel and concrete of the tables,
// with creep (E_c,eff = E_cm / (1 + phi)) and glass-fibre bars. A missing (0)
// or impossible value would make the concrete stiffer than the steel or
// nearly without stiffness: the law becomes 2 with alpha_E = E_s / E_cm of
// each steel, and the user is told at once, whatever `show` says, because
// the change is made once, when the model is read.
static bool Modular_Ratio_Valid(double alpha_e)
{
    return alpha_e >= MODULAR_RATIO_MIN && alpha_e <= MODULAR_RATIO_MAX; // false for NaN
}

static void Check_Service_Law_3(Section_Model *m)
{
    if (m->sls_law != 3)
        return;
    // Entry 1 is a copy of entry 0 in biaxial design and for a solid circle.
    const int steels = m->uniaxial && !(m->section_type == SECTION_CIRCLE && !m->hollow) ? 2 : 1;
    bool valid = true;
    for (int k = 0; k < steels; ++k)
        valid = valid && Modular_Ratio_Valid(m->alpha_e[k]);
    if (valid)
        return;
    m->sls_law = 2;
    for (int k = 0; k < 2; ++k)
        m->alpha_e[k] = m->E_cm > 0.0 ? m->E_s[k] / m->E_cm : 0.0;
    char text[300];
    std::snprintf(text, sizeof text,
                  "Spannungsdehnungslinie des Betons im GZG: das Verhältnis E_s/E_cm fehlt oder liegt\n"
                  "außerhalb von %.0f bis %.0f; die Linie \"bilinear\" wird mit E_s/E_cm = %.2f angesetzt",
                  MODULAR_RATIO_MIN, MODULAR_RATIO_MAX, m->alpha_e[0]);
    Platform_Logf("data check", "%s", text);
    if (REFRESH_MODE)
        std::fprintf(stderr, "k7-velta: %s\n", text);
    else
        PrintMessage("%s", text);
}

int Model_Check_Data(Section_Model *model, FILE *out, int show)
{
    if (!model)
        return 0;
    Section_Model *m = model;
    int result = 0;

    if (!FIRST_CHECK_DONE) {
        FIRST_CHECK_DONE = true;
        Creep_Set_Code_Mode(m->code);
    }
    // Enumerated fields and counts from a file index fixed tables below.
    Model_Bound_Choices(m);

    if (m->uniaxial) {
        DIAMETER_CHOICE_COUNT = 13;
        DIAMETER_FREE_ENTRY = 12;
    } else {
        DIAMETER_CHOICE_COUNT = 12;
        DIAMETER_FREE_ENTRY = -1;
        Model_Normalise_Groups(m);
    }

    Check_Service_Law_3(m);
    if (m->E_cm < 0.001)
        m->concrete_tension = 0;

    Adjust_By_Section(m);

    if (m->code == 21 && Nad_Base_Number() != 0)
        result |= Check_Bridge_Rules(m, out, show);
    result |= Check_Bridge_Lightweight(m, out, show);
    result |= Check_Glass_Fibre(m, out, show);
    result |= Check_Used_Values(m, out, show);
    if (m->section_type == SECTION_POLYGON && Poly_Check_All(m, out, show) != 0)
        result = 1;
    result |= Check_Groups(m, out, show);

    if (m->check_crack && (m->restraint_mode == 2 || m->restraint_mode == 3))
        m->kc_mode = 1; // "zentr. Zwang"
    result |= Check_Tightness(m, out, show);
    result |= Check_Free_Strut_Angle(m, out, show);
    result |= Check_Fire_Duration(m, out, show);
    result |= Check_Fire_Sides(m, out, show);

    // Tensile strength of the service laws' tension branch: f_ctm, the value
    // the minimum reinforcement against cracking takes as well (EN 1992-1-1,
    // 7.1 (2)); the section builder takes it as the branch's strength.
    m->f_ct_service = m->concrete_tension ? m->f_ctm : 0.0;
    return result;
}

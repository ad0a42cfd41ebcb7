// vev_results_legend.cpp - the legend of a results-table piece and of the
// design-force table (contracts in vev_results_legend.h).
//
// A condition on a column means the column is present in the piece; the
// strain group, the phi pair, x_min,u, the limit diameter of the bottom face
// and t count also while they wait for a later piece.
#include "report/vev_results_legend.h"

#include <initializer_list>
#include <string>

#include "beton_ec2/querschnitt/fatigue_shear_notes.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "report/results_columns.h"
#include "report/vev_table_cells.h"

namespace {
// Face variant of a piece.
enum Face_Variant { FACES_NONE, FACES_A, FACES_AI, FACES_OU, FACES_GROUPS };

// Writes the items one after the other as a run-in list.
struct Legend {
    FILE *stream;
    int per_line;
    int index = 0;
    void Add(const char *text) { index = Vev_List_Item(stream, index, per_line, text); }
};

struct Piece {
    const Results_Table_Columns *c;
    bool In(int column) const { return c->flag[column] > 0; }
    bool Any(int column) const { return c->flag[column] != 0; }
};

Face_Variant _Face_Variant(const Piece &p)
{
    if (p.In(RCOL_A_SA) && !p.In(RCOL_A_SI))
        return FACES_A;
    if (p.In(RCOL_A_SA) || p.In(RCOL_A_SI))
        return FACES_AI;
    if (p.In(RCOL_A_SO) || p.In(RCOL_A_SU))
        return FACES_OU;
    if (p.c->table_as_groups > 0)
        return FACES_GROUPS;
    return FACES_NONE;
}

void _Forces_Item(Legend &legend, const Section_Model *m, const Piece &p)
{
    const bool uniaxial = m->uniaxial != 0;
    const char *symbols[RESULTS_FORCE_COLUMNS] = {
        "N", uniaxial ? "M" : "M╬\\y╬r", uniaxial ? "V" : "V╬\\z╬r", "M╬\\z╬r", "V╬\\y╬r", "T╬\\t╬r"};
    std::string item;
    for (int col = RCOL_N; col <= RCOL_T; ++col) {
        if (!p.In(col))
            continue;
        if (!item.empty())
            item += ",";
        item += symbols[col];
    }
    if (item.empty())
        return;
    item += ": Bemessungsgrößen";
    legend.Add(item.c_str());
}

// Face item of the bending and fire tables.
void _Bending_Face_Item(Legend &legend, Face_Variant variant)
{
    switch (variant) {
    case FACES_A: legend.Add("A╬\\sa╬r: Biegebewehrung"); break;
    case FACES_AI: legend.Add("A╬\\sa╬r,A╬\\si╬r: Biegebewehrung außen,innen"); break;
    case FACES_OU: legend.Add("A╬\\so╬r,A╬\\su╬r: Biegebewehrung oben,unten"); break;
    case FACES_GROUPS: legend.Add("A╬\\s╬r: Biegebewehrung"); break;
    case FACES_NONE: break;
    }
}

void _Strain_Items(Legend &legend, const Piece &p, bool section_strains)
{
    if (!p.Any(RCOL_STRAIN))
        return;
    legend.Add(section_strains ? "¥╬\\c1╬r,¥╬\\c2╬r,¥╬\\s1╬r,¥╬\\s2╬r: Querschnittsdehnungen Beton-, Stahlfaser"
                               : "¥╬\\c1╬r,¥╬\\c2╬r,¥╬\\s1╬r,¥╬\\s2╬r: Grenzdehnungen Beton-, Stahlfaser");
    legend.Add("║╬\\k╬r: Dehnungsrichtung");
}

void _Bending_Items(Legend &legend, const Section_Model *m, const Piece &p)
{
    _Bending_Face_Item(legend, _Face_Variant(p));
    if (p.In(RCOL_A_SBV))
        legend.Add("a╬\\sbV╬r: Querkraftbewehrung");
    if (p.In(RCOL_A_SBT) || p.In(RCOL_A_ST))
        legend.Add("a╬\\sbT╬r,A╬\\sT╬r╬r: Torsionsbewehrung");
    if (p.In(RCOL_U_Y_VT))
        legend.Add("U╬\\y,vt╬r,U╬\\z,vt╬r: Interaktion Querkraft mit Torsion");
    else if (p.In(RCOL_U_VT))
        legend.Add("U╬\\vt╬r: Interaktion Querkraft mit Torsion");
    if (p.In(RCOL_A_SFO) || p.In(RCOL_A_SFU)) {
        if (m->section_type == SECTION_T_BEAM || m->section_type == SECTION_UPSTAND)
            legend.Add("a╬\\sf╬r: Anschlussbewehrung");
        else
            legend.Add("a╬\\sfo╬r,a╬\\sfu╬r: Anschlussbewehrung oben,unten");
    }
    if (p.In(RCOL_A_SBI))
        legend.Add("a╬\\sbi╬r: Verbundbewehrung");
    _Strain_Items(legend, p, false);
}

void _Fire_Items(Legend &legend, const Piece &p)
{
    const Face_Variant variant = _Face_Variant(p);
    _Bending_Face_Item(legend, variant);
    if (variant == FACES_A && p.In(RCOL_DA_SA))
        legend.Add("úA╬\\sa╬r: Zulagebewehrung");
    else if (variant == FACES_AI && (p.In(RCOL_DA_SA) || p.In(RCOL_DA_SI)))
        legend.Add("úA╬\\sa╬r,úA╬\\si╬r: Zulagebewehrung außen,innen");
    else if (variant == FACES_OU && (p.In(RCOL_DA_SO) || p.In(RCOL_DA_SU)))
        legend.Add("úA╬\\so╬r,úA╬\\su╬r: Zulagebewehrung oben,unten");
    else if (variant == FACES_GROUPS)
        legend.Add("úA╬\\s╬r: Zulagebewehrung");
    _Strain_Items(legend, p, false);
    if (p.Any(RCOL_PHI_FI))
        legend.Add("ã╬\\fi╬r,ã╬\\fi,mx╬r: vorhandene,maximale Ausnutzung");
}

// Face block of the service, safety and strain-state tables for the faces
// a, a and i, o and u: each item with the columns that bring it (either of
// the two).
struct Face_Block {
    const char *reinforcement;
    const char *added;
    int added_columns[2];
    const char *crack;
    const char *diameter;
    int crack_columns[2];
    const char *widths;
    const char *stresses;
    int stress_columns[2];
};
const Face_Block FACE_BLOCKS[3] = {
    {"A╬\\sa╬r: Bewehrung", "úA╬\\sa╬r: Zulagebewehrung", {RCOL_DA_SA, RCOL_DA_SA},
     "A╬\\sa,R╬r: Rissbewehrung (Last)", "î╬\\ra,R╬r: Grenzdurchmesser", {RCOL_CRACK_A, RCOL_CRACK_A},
     "w╬\\a╬r: vorh. Rissbreite", "╠╬\\sa╬r: Spannungen in der Längsbewehrung",
     {RCOL_SIGMA_SA, RCOL_SIGMA_SA}},
    {"A╬\\sa╬r,A╬\\si╬r: Bewehrung außen,innen", "úA╬\\sa╬r,úA╬\\si╬r: Zulagebewehrung außen,innen",
     {RCOL_DA_SA, RCOL_DA_SI}, "A╬\\sa,R╬r,A╬\\si,R╬r: Rissbewehrung (Last) außen,innen",
     "î╬\\ra,R╬r,î╬\\ri,R╬r: Grenzdurchmesser außen,innen", {RCOL_CRACK_A, RCOL_CRACK_I},
     "w╬\\a╬r,w╬\\i╬r: vorh. Rissbreite außen,innen",
     "╠╬\\sa╬r,╠╬\\si╬r: Spannungen in der Längsbewehrung außen,innen", {RCOL_SIGMA_SA, RCOL_SIGMA_SI}},
    {"A╬\\so╬r,A╬\\su╬r: Bewehrung oben,unten", "úA╬\\so╬r,úA╬\\su╬r: Zulagebewehrung oben,unten",
     {RCOL_DA_SO, RCOL_DA_SU}, "A╬\\so,R╬r,A╬\\su,R╬r: Rissbewehrung (Last) oben,unten",
     "î╬\\ro╬r,î╬\\ru╬r: Grenzdurchmesser oben,unten", {RCOL_CRACK_O, RCOL_CRACK_U},
     "w╬\\o╬r,w╬\\u╬r: vorh. Rissbreite oben,unten",
     "╠╬\\so╬r,╠╬\\su╬r: Spannungen in der Längsbewehrung oben,unten", {RCOL_SIGMA_SO, RCOL_SIGMA_SU}},
};

void _Check_Face_Items(Legend &legend, const Piece &p)
{
    const bool widths = p.c->crack_widths != 0;
    const Face_Variant variant = _Face_Variant(p);
    if (variant == FACES_A || variant == FACES_AI || variant == FACES_OU) {
        const Face_Block &b = FACE_BLOCKS[variant == FACES_A ? 0 : variant == FACES_AI ? 1 : 2];
        auto either = [&](const int (&columns)[2]) { return p.In(columns[0]) || p.In(columns[1]); };
        legend.Add(b.reinforcement);
        if (either(b.added_columns))
            legend.Add(b.added);
        if (either(b.crack_columns)) {
            legend.Add(b.crack);
            legend.Add(b.diameter);
            if (widths)
                legend.Add(b.widths);
        }
        if (either(b.stress_columns))
            legend.Add(b.stresses);
    } else if (variant == FACES_GROUPS) {
        legend.Add("A╬\\s╬r: Bewehrung");
        legend.Add("úA╬\\s╬r: Zulagebewehrung");
        if (p.c->table_crack_groups > 0) {
            legend.Add("A╬\\sR╬r: Rissbewehrung (Last)");
            legend.Add("î╬\\r╬r: Grenzdurchmesser");
            if (widths)
                legend.Add("w╬\\╬r: vorh. Rissbreite");
        }
        if (p.c->table_stress_groups > 0)
            legend.Add("╠╬\\s╬r: Spannungen in der Längsbewehrung");
    }
}

// Where the shear force of a direction changes sign, the links' range in
// the table is their largest stress against 0 (EN 1992-1-1, 6.8.2, (6.71)):
// the legend says so beside the range of one sign.
std::string _Link_Reversal_Clause(const Section_Model *m, std::initializer_list<int> directions)
{
    for (int d : directions)
        if (Fatigue_Reversal(m, true, d) != FATIGUE_ONE_SIGN)
            return ", bei Vorzeichenwechsel der Querkraft ╠╬\\sv,max╬r-0";
    return "";
}

void _Check_Items(Legend &legend, const Section_Model *m, const Piece &p, int type)
{
    const Results_Table_Columns *c = p.c;
    const bool fatigue = type == CHECK_FATIGUE;
    _Check_Face_Items(legend, p);
    if (fatigue && c->table_sigma_s)
        legend.Add("ú╠╬\\s╬r: Spannungsdifferenz = ╠╬\\s,max╬r-╠╬\\s,min╬r");
    if (p.In(RCOL_SIGMA_C))
        legend.Add("╠╬\\c╬r: Betonspannungen");
    if (p.In(RCOL_SIGMA_CC))
        legend.Add("╠╬\\cc╬r: Betondruckspannungen");
    if (p.In(RCOL_SIGMA_CT))
        legend.Add("╠╬\\ct╬r: Betonzugspannungen");
    if (fatigue && c->table_sigma_c)
        legend.Add("U╬\\c╬r: Betonausnutzung");

    if (m->uniaxial) {
        if (p.In(RCOL_SIGMA_Z_SV))
            legend.Add("╠╬\\v╬r: Spannungen in der Querkraftbewehrung");
        if (fatigue && c->table_sigma_z_sv)
            legend.Add((std::string("ú╠╬\\sv╬r: Spannungsdifferenz = ╠╬\\sv,max╬r-╠╬\\sv,min╬r") +
                       _Link_Reversal_Clause(m, {FATIGUE_NOTE_Z}))
                           .c_str());
        if (p.In(RCOL_SIGMA_Z_CV))
            legend.Add("╠╬\\cv╬r: Betonspannungen in der Druckstrebe");
        if (p.In(RCOL_V_Z_RDC))
            legend.Add("V╬\\Rd,c╬r: Tragfähigkeit ohne Querkraftbewehrung");
        if (fatigue && c->table_sigma_z_cv)
            legend.Add("U╬\\cv╬r: Betonausnutzung der Druckstrebe");
        if (fatigue && c->table_v_z_rdc)
            legend.Add("U╬\\cv╬r: Querkraftausnutzung");
    } else {
        if (p.In(RCOL_SIGMA_Y_SV) || p.In(RCOL_SIGMA_Z_SV))
            legend.Add("╠╬\\y,sv╬r,╠╬\\z,sv╬r: Spannungen in der Querkraftbewehrung");
        if (fatigue && (c->table_sigma_y_sv || c->table_sigma_z_sv))
            legend.Add((std::string("ú╠╬\\y,sv╬r,ú╠╬\\z,sv╬r: Spannungsdifferenz = ╠╬\\sv,max╬r-╠╬\\sv,min╬r") +
                       _Link_Reversal_Clause(m, {FATIGUE_NOTE_Y, FATIGUE_NOTE_Z}))
                           .c_str());
        if (p.In(RCOL_SIGMA_Y_CV) || p.In(RCOL_SIGMA_Z_CV))
            legend.Add("╠╬\\y,cv╬r,╠╬\\z,cv╬r: Betonspannungen in der Druckstrebe");
        if (fatigue && (c->table_sigma_y_cv || c->table_sigma_z_cv))
            legend.Add("U╬\\y,cv╬r,U╬\\z,cv╬r: Betonausnutzung der Druckstrebe");
        if (p.In(RCOL_V_Y_RDC) || p.In(RCOL_V_Z_RDC))
            legend.Add("V╬\\y,Rd,c╬r,V╬\\z,Rd,c╬r: Tragfähigkeit ohne Querkraftbewehrung");
        if (fatigue && (c->table_v_y_rdc || c->table_v_z_rdc))
            legend.Add("U╬\\y,cv╬r,U╬\\z,cv╬r: Querkraftausnutzung");
    }

    if (p.In(RCOL_X_MIN_O) || p.Any(RCOL_X_MIN_U))
        legend.Add("x╬\\min,o╬r,x╬\\min,u╬r: Mindestdruckzonenhöhe für Zug oben,unten");
    if (p.In(RCOL_DIAMETER_RO) || p.Any(RCOL_DIAMETER_RU))
        legend.Add("î╬\\ro╬r,î╬\\ru╬r: Grenzdurchmesser (Rissnachweis) oben,unten");
    if (p.Any(RCOL_T_SAFETY))
        legend.Add("t: Querschnittssicherheit = 1/Ausnutzung");
    _Strain_Items(legend, p, type == CHECK_STRAIN);
}
} // namespace

int Vev_Results_Legend(FILE *stream, const Section_Model *model,
                       const Results_Table_Columns *columns, int per_line)
{
    if (!stream || !model || !columns)
        return 0;
    Legend legend{stream, per_line};
    const Piece piece{columns};
    _Forces_Item(legend, model, piece);
    const int type = columns->check_type;
    if (type == CHECK_BENDING)
        _Bending_Items(legend, model, piece);
    else if (type == CHECK_FIRE)
        _Fire_Items(legend, piece);
    else if (type >= CHECK_STRESS && type <= CHECK_STRAIN)
        _Check_Items(legend, model, piece, type);
    return legend.index;
}

int Vev_Results_Legend_Forces(FILE *stream, const Section_Model *model,
                              const Results_Table_Columns *columns, int per_line)
{
    if (!stream || !model || !columns)
        return 0;
    Legend legend{stream, per_line};
    _Forces_Item(legend, model, Piece{columns});
    return legend.index;
}

// stbmat_print_table.cpp - the material table of a material set (contract
// in stbmat_print_table.h).
//
// The rows are fixed-width fields written straight to the stream; header
// and unit lines are built from labels right-aligned over those fields
// (display lengths: markup takes no room).
#include "material/stbmat_print_table.h"

#include <algorithm>
#include <string>
#include <vector>

#include "itools/ioliwrt_state.h"
#include "itools/utilx_print.h"
#include "material/concrete_classes.h"
#include "material/reinforcing_steels.h"
#include "material/stbmat.h"
#include "platform/layout/vev_layout.h"
#include "platform/layout/vev_measure.h"

namespace {
// Symbols of the output font.
#define EPS "\xBE"   // epsilon
// These symbols are macros because they are joined at compile time to the literals beside them.
// Each keeps its own pair of quotes, which also ends the hex escape: written in one literal, a
// following letter such as c would be read as a further hex digit.
#define GAMMA "\xC0" // gamma
#define BETA "\xBB"  // beta
#define RHO "\xCB"   // rho
#define TAU "\xD6"   // tau
#define ALPHA "\xE0" // alpha
const char STRESS_UNIT[] = "N/mm²";
const char PER_MILLE[] = "\x89";

// Must equal the 13 in the %-13.13s of the table rows, or the headings shift against the values.
const int NAME_WIDTH = 13;
// A steel_index value; Stbmat_Print_Table compares the entries with it to decide on the lattice
// girder note.
const int LATTICE_GIRDER = 6;

// Label and unit are borrowed pointers to literals or constants, so copying a Field is harmless.
struct Field {
    const char *label;
    const char *unit;
    int width; // the field and the blank before it
};

// Pads on the left by display length, so "k" in a field of 7 gets 6 blanks. A text wider than its
// field is neither cut nor padded and pushes the later headings to the right.
std::string _Right(const char *text, int width)
{
    return std::string(static_cast<size_t>(std::max(width - MT_String_Length(text), 0)), ' ') + text;
}

// The header and the unit line over fields after the name column.
void _Head(FILE *stream, const char *name_label, const std::vector<Field> &fields)
{
    // The name column is filled to 13 by resize; the max keeps a longer label from being cut, but
    // the unit line would then start further left than the header.
    std::string head(" "), units(" ");
    head += name_label;
    // The names carry their own leading blank: the name field is 13 wide.
    head.resize(static_cast<size_t>(std::max(NAME_WIDTH, static_cast<int>(head.size()))), ' ');
    units.resize(static_cast<size_t>(NAME_WIDTH), ' ');
    for (const Field &f : fields) {
        head += _Right(f.label, f.width);
        units += _Right(f.unit, f.width);
    }
    Fprintf_Optional(stream, "%s\n%s\n", head.c_str(), units.c_str());
}

// Each start needs its _Block_End before other output or a return.
void _Block_Start(FILE *stream)
{
    Fprintf_Optional(stream, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n");
}

void _Block_End(FILE *stream)
{
    Fprintf_Optional(stream, "#END_OF_TEXT\n");
    VEV_setYPositionCM(stream, 1, -0.5);
}

// Entries outside 5..17 keep their own name even when marked lightweight, so
// Stbmat_Lightweight_Name is asked for these classes alone.
bool _Lightweight_Class(const Concrete_Material &c)
{
    return c.lightweight && c.class_index >= 5 && c.class_index <= 17;
}

// The field list and the row formats describe the same columns twice and must change together, in
// order and width. The row is 13 + 6 + 4*7 + 10 + 7 = 64 characters wide, or 71 with the density
// column. An empty set still gets its header; the count is tested first because the concrete
// pointer may then be null.
void _Concrete_Table(FILE *stream, const Material_Set *set, int options)
{
    // A set switched to the nonlinear law keeps eps_c1, eps_cu1 and k in
    // the fields of the parabola law.
    const bool nonlinear = set->concrete_count > 0 && set->concrete[0].nonlinear_law == 1;
    const bool austrian = Stbmat_Law_Code(set) == 3;
    bool density = false;
    for (int i = 0; i < set->concrete_count; ++i)
        density |= set->concrete[i].lightweight || set->concrete[i].class_index >= 30;
    // Width 6 without a separating blank, since the row prints f_ck directly behind the
    // 13-character name.
    std::vector<Field> fields = {{"f╬\\ck╬r", STRESS_UNIT, 6}};
    if (nonlinear)
        fields.insert(fields.end(), {{"f╬\\cm╬r", STRESS_UNIT, 7},
                                     {EPS "╬\\c1╬r", PER_MILLE, 7},
                                     {EPS "╬\\cu1╬r", PER_MILLE, 7},
                                     {"k", "", 7}});
    else
        fields.insert(fields.end(), {{austrian ? TAU "╬\\R╬r" : "f╬\\cd╬r", STRESS_UNIT, 7},
                                     {EPS "╬\\c2╬r", PER_MILLE, 7},
                                     {EPS "╬\\cu2╬r", PER_MILLE, 7},
                                     {"n", "", 7}});
    if (density)
        fields.push_back({RHO, "kg/m³", 7});
    fields.insert(fields.end(), {{"E╬\\cm╬r", STRESS_UNIT, 10}, {"f╬\\ctm╬r", STRESS_UNIT, 7}});

    _Block_Start(stream);
    _Head(stream, "Beton", fields);
    // The first entry has chosen the columns for every row. A concrete with STBMAT_HOT_LAW (2)
    // first therefore gives the f_cd and n columns, as only the value 1 selects the nonlinear
    // ones.
    for (int i = 0; i < set->concrete_count; ++i) {
        const Concrete_Material &c = set->concrete[i];
        const char *name = _Lightweight_Class(c) ? Stbmat_Lightweight_Name(c.class_index) : c.name;
        Fprintf_Optional(stream, "%-13.13s%6.1lf", name, c.fck);
        // Stbmat_Format_Exponent's text goes out without a width of its own, so it has to fill six
        // characters for the columns behind it to line up.
        if (nonlinear)
            Fprintf_Optional(stream, " %6.2lf %6.2lf %6.2lf %6.2lf", c.fcm, c.eps_c2, c.eps_cu2, c.n);
        else
            Fprintf_Optional(stream, " %6.2lf %6.2lf %6.2lf %s",
                             austrian ? Stbmat_Shear_Class_Value(c.class_index, c.fck) : c.fcd, c.eps_c2,
                             c.eps_cu2, Stbmat_Format_Exponent(c.n));
        // One lightweight or free concrete opens the column for the whole table; the other rows
        // fill it with seven blanks so that E_cm stays under its heading.
        if (density && (c.lightweight || c.class_index >= 30))
            Fprintf_Optional(stream, " %6.0lf", c.density);
        else if (density)
            Fprintf_Optional(stream, "       ");
        Fprintf_Optional(stream, " %9.1lf %6.2lf\n", c.ecm, c.fctm);
    }
    _Block_End(stream);
    if (!(options & STBMAT_TABLE_LEGEND))
        return;
    _Block_Start(stream);
    // The legend branches on the same flags as the columns, so a changed column needs its legend
    // line changed too.
    if (nonlinear) {
        Fprintf_Optional(stream, " Charakteristische Druckfestigkeit f╬\\ck╬r, Mittelwert der "
                                 "Zylinderdruckfestigkeit f╬\\cm╬r\n");
        Fprintf_Optional(stream, " Dehnung beim Erreichen der Festigkeitsgrenze %s╬\\c1╬r,  Bruchdehnung %s╬\\c1u╬r\n",
                         EPS, EPS);
        Fprintf_Optional(stream, " Betonspannungen nach der nichtlinearen Spannungs-Dehnungs-Linie mit der "
                                 "Plastizitätszahl k\n");
    } else {
        if (austrian)
            Fprintf_Optional(stream, " Schubkennwert " TAU "╬\\R╬r der Betonfestigkeitsklasse\n");
        else
            Fprintf_Optional(stream, " Bemessungswert der Zylinderdruckfestigkeit f╬\\cd╬r = %sf╬\\ck╬r / %s╬\\c╬r\n",
                             ALPHA "╬\\cc╬r╬/.╬r", GAMMA);
        Fprintf_Optional(stream, " Dehnung beim Erreichen der Festigkeitsgrenze %s╬\\c2╬r,  Bruchdehnung %s╬\\c2u╬r\n",
                         EPS, EPS);
        Fprintf_Optional(stream, " Betonspannungen nach dem Parabel-Rechteck-Diagramm mit dem Exponenten n\n");
    }
    Fprintf_Optional(stream, " Elastizitätsmodul E╬\\cm╬r, Mittelwert der zentrischen Zugfestigkeit f╬\\ctm╬r\n");
    _Block_End(stream);
}

// Here fck holds the nominal cube strength. The header is a fixed literal spaced by hand to the
// row format, and names are cut at 8 characters.
void _Old_Concrete_Table(FILE *stream, const Material_Set *set, int options)
{
    _Block_Start(stream);
    Fprintf_Optional(stream, " Beton   %s╬\\WN╬r    %s╬\\R╬r    %s╬\\b1╬r     n       E╬\\b╬r\n", BETA, BETA, EPS);
    for (int i = 0; i < set->concrete_count; ++i) {
        const Concrete_Material &c = set->concrete[i];
        Fprintf_Optional(stream, "%-8.8s%6.1lf%7.1lf%8.2lf %s%9.1lf\n", c.name, c.fck, c.fcd, c.eps_c2,
                         Stbmat_Format_Exponent(c.n), c.ecm);
    }
    _Block_End(stream);
    if (options & STBMAT_TABLE_LEGEND) {
        _Block_Start(stream);
        Fprintf_Optional(stream, " Nennfestigkeit %s╬\\WN╬r, Rechenwert der Betonfestigkeit %s╬\\R╬r, Dehnung %s╬\\b1╬r, "
                                 "Exponent n, Elastizitätsmodul E╬\\b╬r\n",
                         BETA, BETA, EPS);
        _Block_End(stream);
    }
}

void _Steel_Table(FILE *stream, const Material_Set *set)
{
    _Block_Start(stream);
    if (set->new_codes)
        Fprintf_Optional(stream, " Bewehrung     f╬\\yk╬r    f╬\\tk╬r   %s╬\\su╬r     E╬\\s╬r\n", EPS);
    else
        Fprintf_Optional(stream, " Bewehrung      %s╬\\S╬r      E╬\\s╬r\n", BETA);
    for (int i = 0; i < set->steel_count; ++i) {
        const Reinforcing_Steel &s = set->steel[i];
        if (!set->new_codes) {
            Fprintf_Optional(stream, "%-13.13s %6.1lf%9.1lf\n", s.name, s.fyk, s.es);
            continue;
        }
        // The characteristic line of a table steel; a free steel's own values.
        double eps_uk = s.eps_uk;
        // For B-steels Stbmat_Design_Laws leaves the end of the design law in ftk and eps_uk, so
        // the characteristic values are fetched afresh: B500B with f_yk 500 has 1.08 * 500 = 540
        // at 50 per mille. The call may overwrite eps_uk, so it must finish before the print call
        // reads it. An index outside the table keeps the entry's values.
        double ftk = s.steel_index >= 0 && s.steel_index < STBMAT_STEEL_COUNT
                         ? Stbmat_Steel_Ftk(s.steel_index, s.fyk, &eps_uk)
                         : s.ftk;
        Fprintf_Optional(stream, "%-13.13s%6.1lf %6.1lf%6.2lf%9.1lf\n", s.name, s.fyk, ftk, eps_uk, s.es);
    }
    _Block_End(stream);
}
} // namespace

void Stbmat_Print_Table(FILE *stream, const Material_Set *set, int options)
{
    if (!stream || !set)
        return;
    Vev_Close_Open_Text(stream);
    VEV_setMarginsCM(stream, 1, Vev_Get_Left_Margin(), Vev_Get_Right_Margin());
    // Reserved before the first block is written; two concretes and one steel ask for 2 + 1 + 6 =
    // 9 lines.
    VEV_reserveSpaceCM(stream, (set->concrete_count + set->steel_count + 6) * VEV_LINE_CM);
    if (set->new_codes)
        _Concrete_Table(stream, set, options);
    else
        _Old_Concrete_Table(stream, set, options);
    _Steel_Table(stream, set);
    // Flags gathered over all steels, so each note appears once however many entries call for it,
    // and no empty block is written when neither applies.
    bool glass = false, lattice = false;
    for (int i = 0; i < set->steel_count; ++i) {
        glass |= set->steel[i].steel_index == STBMAT_GLASS_FIBRE_BAR;
        lattice |= set->steel[i].steel_index == LATTICE_GIRDER;
    }
    if (!glass && !lattice)
        return;
    _Block_Start(stream);
    if (glass)
        Fprintf_Optional(stream, " ComBAR GFK: Bewehrung aus glasfaserverstärktem Kunststoff von Schöck Bauteile "
                                 "GmbH (Zulassung Z-1.6-238 vom 8.7.2019)\n");
    if (lattice)
        Fprintf_Optional(stream, " Gitterträger: Synonym für Bewehrung mit f╬\\yk╬r = 420 N/mm² (weitere "
                                 "Informationen s. Handbuch)\n");
    _Block_End(stream);
}

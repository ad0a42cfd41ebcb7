// calc_125_run_messages.cpp - the run messages of the bending and shear
// design of one combination from the engines' flag words (contract in
// calc_125_run_messages.h). One table row per message: the bits of the first
// (F) and the second (G) word that select it, its text, and what fills the
// text's second "%s".
#include "beton_ec2/querschnitt/calc_125_run_messages.h"

#include "beton_ec2/querschnitt/calc_125_ratio_limit.h"
#include "report/vev_markup.h"
#include "report/vev_text.h"
#include "stbnch/calc_15_flags.h"

namespace {
// What fills a text's second "%s"; ARG_TORSION_RULE: none, the text is
// that of the writer's torsion rule.
enum Argument { ARG_NONE, ARG_ERROR_MARK, ARG_NOTE_MARK, ARG_MUL_DOT, ARG_TORSION_RULE };

// A row is selected when f or g shares a bit with the matching flag word. A row with both masks
// zero never matches and has to be written directly.
struct Message {
    uint32_t f; // any of these bits of the first word ...
    uint32_t g; // ... or of the second word selects the message
    const char *text;
    // Has to agree with the text: a text with a second "%s" needs an argument other than ARG_NONE,
    // otherwise the print call would lack a value for it.
    Argument argument;
};

// A view of one of the constant tables in this file; it owns nothing, and the tables live as long
// as the program.
struct Message_List {
    const Message *rows;
    int count;
};

// Bending, failed design and the limits reached.
const Message ITERATIONS_GENERAL = {0x8, 0, "%sBiegebemessung: ╬tmax. Anzahl an Iterationsschritten überschritten\n", ARG_NONE};
// Shares the text of the general row, so that row has to stay defined above this one. The same
// holds for the load limit and the omitted shear design.
const Message ITERATIONS_STANDARD = {0x800, 0, ITERATIONS_GENERAL.text, ARG_NONE};
// Both masks are zero, so Selected() never picks it; _Bending_Messages writes it itself when the
// failed design has no excess ratio to report.
const Message NO_SOLUTION = {0, 0, "%sBiegebemessung: ╬tLösung nicht ermittelbar\n", ARG_NONE};
const Message LOAD_LIMIT_GENERAL = {0x80, 0, "%sBiegebemessung: ╬tTraglast erreicht\n", ARG_NONE};
const Message LOAD_LIMIT_STANDARD = {0x200, 0, LOAD_LIMIT_GENERAL.text, ARG_NONE};
const Message ALL_GROUPS_GENERAL = {0x40, 0, "%sBiegebemessung: ╬tmax. Bewehrung einer Gruppe des letzten Rangs erreicht\n", ARG_NONE};

// The order of the rows is the order of the output. The heading "Hinweise" carries the bits of
// both rows after it, so it appears as soon as one of them does: g = 0x2 alone gives "stabförmiges
// Druckglied", the heading and the note on Querbewehrung, three lines. New notes belong below the
// heading, with their bits added to its masks. The bits 0x8, 0x10, 0x40 and 0x80 are left out here
// because _Bending_Messages handles them ahead of this list.
const Message BENDING_GENERAL[] = {
    {0x2, 0, "%sBiegebemessung: ╬tmax. Bewehrungsgrad überschritten\n", ARG_NONE},
    {0x4, 0, "%sBiegebemessung n. DIN 1045 (7'88): Sicherheitsbeiwert └╬\\Last╬r vorgegeben\n", ARG_NONE},
    {0x20, 0, "%sBiegebemessung: ╬tklaffende Fuge\n", ARG_NONE},
    {0x8000, 0, "%sBiegebemessung: ╬tSpannungsdehnungslinie für überwiegend gedrückte Querschnitte\n", ARG_NONE},
    {0x10000, 0, "%sBiegebemessung: ╬tMindestbewehrung für Stützen\n", ARG_NONE},
    {0x40000, 0, "%sBiegebemessung: ╬tüberwiegend gedrückter Querschnitt\n", ARG_NONE},
    {0x200000, 0, "%sBiegebemessung: ╬tDruck-Querschnitt: symmetrische Bewehrung\n", ARG_NONE},
    {0x400000, 0, "%sBiegebemessung: ╬tüberwiegend gezogener Querschnitt\n", ARG_NONE},
    {0x800000, 0, "%sBiegebemessung: ╬tüberdrückter Querschnitt (Zustand I)\n", ARG_NONE},
    {0x1000000, 0, "%sBiegebemessung: ╬tZug-Querschnitt: symmetrische Bewehrung\n", ARG_NONE},
    {0, 0x4, "%sBiegebemessung: ╬tMindestausmitte angesetzt\n", ARG_NONE},
    {0, 0x2, "%sBiegebemessung: ╬tstabförmiges Druckglied\n", ARG_NONE},
    {0x100000, 0, "%sBiegebemessung: ╬teinachsige Bemessung unwirtschaftlich oder nicht möglich\n", ARG_NONE},
    {0x800000, 0x2, "%s╬_Hinweise\n", ARG_NONE},
    {0x800000, 0, "%sAnnahme bei überdrücktem Querschnitt (Zustand I): Innerer Hebelarm z = I/S (S statisches Moment um die Schwerachse)\n", ARG_NONE},
    {0, 0x2, "%sDie Längsbewehrung stabförmiger Druckglieder ist nach EC 2, 9.5.3(6) durch Querbewehrung zu umschließen %s\n", ARG_NOTE_MARK},
};

// The engines number their bits differently, so a flag word can be read only with the table of its
// own engine: 0x8 is the exceeded Bewehrungsgrad here but the iteration limit in the general
// engine, and 0x2 is symmetric reinforcement here but the exceeded Bewehrungsgrad there.
const Message BENDING_STANDARD[] = {
    {0x8, 0, "%sBiegebemessung: ╬tmax. Bewehrungsgrad überschritten\n", ARG_NONE},
    {0x10, 0, "%sBiegebemessung n. DIN 1045 (7'88): Sicherheitsbeiwert └╬\\Last╬r vorgegeben\n", ARG_NONE},
    {0x80, 0, "%sBiegebemessung: ╬tklaffende Fuge\n", ARG_NONE},
    {0x100000, 0, "%sBiegebemessung: ╬tSpannungsdehnungslinie für überwiegend gedrückte Querschnitte\n", ARG_NONE},
    {0x200000, 0, "%sBiegebemessung: ╬tMindestbewehrung für Stützen\n", ARG_NONE},
    {0x4000000, 0, "%sBiegebemessung: ╬tüberwiegend gedrückter Querschnitt\n", ARG_NONE},
    {0x2, 0, "%sBiegebemessung: ╬tDruck-Querschnitt: symmetrische Bewehrung\n", ARG_NONE},
    {0x20000000, 0, "%sBiegebemessung: ╬tüberwiegend gezogener Querschnitt\n", ARG_NONE},
    {0x400000, 0, "%sBiegebemessung: ╬tMindestwert des inneren Hebelarms\n", ARG_NONE},
    {0x40000, 0, "%sBiegebemessung: ╬tZug-Querschnitt: symmetrische Bewehrung\n", ARG_NONE},
    {0, 0x1, "%sBrandbemessung: ╬tLängsbewehrung erhöht\n", ARG_NONE},
    {0, 0x2000, "%sBiegebemessung: ╬tMindestausmitte angesetzt\n", ARG_NONE},
    {0x1, 0, "%sBiegebemessung: ╬tDruckbewehrung erforderlich\n", ARG_NONE},
    {0x20, 0, "%sBiegebemessung: ╬tDruckbewehrung überprüfen\n", ARG_NONE},
    {0x100, 0, "%sBiegebemessung: ╬tDehnungszustand nicht ermittelbar\n", ARG_NONE},
    {0x400, 0, "%sBiegebemessung: ╬tZugbewehrung wird beidseitig angeordnet\n", ARG_NONE},
    {0x80000, 0, "%sBiegebemessung: ╬tA╬\\s0╬r statisch nicht berücksichtigt\n", ARG_NONE},
    {0x40000000, 0, "%sBiegebemessung: ╬tkeine Druckzone: ╬tBreite in Höhe der res. Stahlzugkraft\n", ARG_NONE},
    {0, 0x400, "%sBiegebemessung: ╬tkeine Druckzone: Ð = I/(S%sd)\n", ARG_MUL_DOT},
};

// Concerns shear but is written as the closing message of the bending part. The general engine
// reports it in the second word, the standard engine in the first.
const Message NO_SHEAR_GENERAL = {0, 0x8, "%sSchubbemessung: ╬twurde nicht durchgeführt\n", ARG_NONE};
const Message NO_SHEAR_STANDARD = {0x2000000, 0, NO_SHEAR_GENERAL.text, ARG_NONE};

// Shear, failed checks (each with the red mark) by engine.
const Message SHEAR_ERRORS_GENERAL[] = {
    {0x200, 0, "%sSchubbemessung: ╬tFehler beim Nachweis für Querkraft, Grenzspannungen überschritten %s\n", ARG_ERROR_MARK},
    {0x400, 0, "%sSchubbemessung: ╬tFehler beim Nachweis für Torsion, Grenzspannungen überschritten %s\n", ARG_ERROR_MARK},
    {0x4000, 0, "%sSchubbemessung: ╬tFehler beim Nachweis für Querkraft mit Torsion %s\n", ARG_ERROR_MARK},
};
// The texts are taken by index from the general table, so reordering the rows there would attach
// the wrong text to these bits.
const Message SHEAR_ERRORS_STANDARD[] = {
    {0x1000, 0, SHEAR_ERRORS_GENERAL[0].text, ARG_ERROR_MARK},
    {0x2000, 0, SHEAR_ERRORS_GENERAL[1].text, ARG_ERROR_MARK},
    {0x20000, 0, SHEAR_ERRORS_GENERAL[2].text, ARG_ERROR_MARK},
};

// Torsion without torsion reinforcement, by the rule that decided it
// (Run_Torsion_Rule); the rows of the lists below are written with the text
// of the writer's rule.
constexpr const char *TORSION_NOT_NEEDED_TEXTS[] = {
    "%sSchubbemessung n. DIN 1045 (7'88): Í╬\\t╬r < Í╬\\02╬r\n",
    "%sSchubbemessung: ╬tT╬\\Ed╬r/T╬\\Rd,c╬r+V╬\\Ed╬r/V╬\\Rd,c╬r ¾ 1: nur Mindestbewehrung erforderlich (s. EC 2, "
    "6.3.2(5))\n",
    "%sSchubbemessung: ╬tT╬\\Ed╬r ¾ T╬\\Rd,c╬r  und  V╬\\Ed,T╬r ¾ V╬\\Rd,c╬r: nur Mindestbewehrung erforderlich "
    "(s. EC 2, 6.3.2(5))\n",
};

// These notes are written only if no row of SHEAR_ERRORS_GENERAL is selected. In the torsion row
// the text is a placeholder: ARG_TORSION_RULE makes Write() take the text of the writer's rule
// instead.
const Message SHEAR_GENERAL[] = {
    {0x800, 0, "%sSchubbemessung: ╬tMindestbewehrung (s. EC 2, 9.2.2)\n", ARG_NONE},
    {0x1000, 0, "%sSchubbemessung: ╬tQuerschnitt überzogen\n", ARG_NONE},
    {0x2000, 0, TORSION_NOT_NEEDED_TEXTS[RUN_TORSION_DIN_1045], ARG_TORSION_RULE},
    {0x20000, 0, "%sSchubbemessung: ╬tPlatte, keine Mindestbewehrung erforderlich\n", ARG_NONE},
    {0x80000, 0, "%sSchubbemessung: ╬tLängsbewehrung berücksichtigt (s. Biegebemessung)\n", ARG_NONE},
    {0x8000000, 0, "%sSchubbemessung: ╬tunbewehrt (reduzierte Querkraft)\n", ARG_NONE},
    {0x10000000, 0, "%sSchubbemessung: ╬tunbewehrt (mit Torsion)\n", ARG_NONE},
    {0x20000000, 0, "%sSchubbemessung: ╬tunbewehrt (ungerissen)\n", ARG_NONE},
    {0x40000000, 0, "%sSchubbemessung: ╬tmin V╬\\Rd,c╬r maßgebend\n", ARG_NONE},
    {0x80000000, 0, "%sSchubbemessung: ╬tDruckstrebenwinkel ░ angepasst, damit V╬\\Ed╬r ¾ V╬\\Rd,max╬r\n", ARG_NONE},
    {0, 0x1, "%sSchubbemessung: ╬tV╬\\Rd,max╬r erhöht\n", ARG_NONE},
    {0x2000000, 0, "%sBrandbemessung: ╬tLängsbewehrung erhöht\n", ARG_NONE},
    {0x4000000, 0, "%sSchubbemessung n. Kelbrin (nicht richtungsbezogen)\n", ARG_NONE},
};

// The counterpart for the standard engine, with most of its notes in the second word. Mind the
// word as well as the bit: 0x1000 in the first word is a failed shear check, in the second it is
// the note on Zugfugen.
const Message SHEAR_STANDARD[] = {
    {0x4000, 0, "%sSchubbemessung: ╬tMindestbewehrung maßgebend\n", ARG_NONE},
    {0x8000, 0, "%sSchubbemessung: ╬tQuerschnitt überzogen\n", ARG_NONE},
    {0x10000, 0, TORSION_NOT_NEEDED_TEXTS[RUN_TORSION_DIN_1045], ARG_TORSION_RULE},
    {0x1000000, 0, "%sSchubbemessung: ╬tMindestbewehrung für Platten\n", ARG_NONE},
    {0x8000000, 0, "%sSchubbemessung: ╬tLängsbewehrung berücksichtigt (s. Biegebemessung)\n", ARG_NONE},
    {0, 0x10, "%sSchubbemessung: ╬tunbewehrter Querschnitt mit Torsion\n", ARG_NONE},
    {0, 0x40, "%sSchubbemessung: ╬tmin V╬\\Rd,c╬r maßgebend\n", ARG_NONE},
    {0, 0x80, "%sSchubbemessung: ╬tDruckstrebenwinkel ░ angepasst\n", ARG_NONE},
    {0, 0x100, "%sSchubbemessung: ╬tV╬\\Rd,max╬r erhöht\n", ARG_NONE},
    {0, 0x800, "%sSchubbemessung: ╬tüberwiegend gedrückter Querschnitt\n", ARG_NONE},
    {0, 0x8, "%sSchubbemessung: ╬tunbewehrter Querschnitt reduziert\n", ARG_NONE},
    {0, 0x20, "%sSchubbemessung: ╬tunbewehrter Querschnitt ungerissen\n", ARG_NONE},
    {0x10000000, 0, "%sSchubbemessung: ╬tLängsbewehrung erhöht\n", ARG_NONE},
    {0x80000000, 0, "%sSchubbemessung: ╬tVerbundfuge: keine Querkraftbewehrung\n", ARG_NONE},
    {0, 0x4, "%sSchubbemessung: ╬tVerbundfuge: Fehler n. NABau-Auslegungen\n", ARG_NONE},
    {0, 0x200, "%sSchubbemessung: ╬tVerbundfuge: v╬\\Rdmax,j╬r s. NABau-Auslegungen\n", ARG_NONE},
    {0, 0x1000, "%sSchubbemessung: ╬tVerbundfuge: Bei Zugfugen ist die Aufhängebewehrung separat zu ermitteln\n", ARG_NONE},
};

// Takes the count from the array type, so a row added to a table is included without a number to
// maintain.
template <int N> Message_List _List(const Message (&rows)[N])
{
    return Message_List{rows, N};
}

// The messages of one part and engine.
struct Part_Messages {
    // Bending: the failed design, its limits, the list, the closing message.
    uint32_t failed_bit;
    // Must not be null, like load_limit and closing: these pointers are dereferenced without a
    // test, whereas all_groups is tested first.
    const Message *iterations;
    const Message *load_limit;
    const Message *all_groups; // null: none
    // Written only if neither the failed bit nor one of the limits is set.
    Message_List list;
    // Written last, whichever of the branches before it was taken.
    const Message *closing;
    bool solution_first;       // "Lösung nicht ermittelbar" before the limits
    uint32_t ratio_bit;        // a failure on the largest ratio (0: the engine has none)
};

// Holds the flag words of one combination and counts what it writes. The queries Selected() and
// Any() are const and leave the stream alone, so a const Writer with a null stream can be used
// just to evaluate flags.
struct Writer {
    FILE *stream;
    uint32_t f, g;
    const double *ratio = nullptr; // the layout's ratio without the limit and the largest ratio [%], or null
    Run_Torsion_Rule torsion = RUN_TORSION_EC2;
    // Counts messages, including the "Hinweise" row, but not the heading "Meldungen zum
    // Rechenlauf", which is printed without Write().
    int lines = 0;

    // One common bit in either word is enough, and a zero mask contributes nothing: {0x800000,
    // 0x2} is selected by f = 0x800000 with g = 0 as well as by f = 0 with g = 0x2.
    bool Selected(const Message &m) const { return (f & m.f) || (g & m.g); }
    void Write(const Message &m)
    {
        switch (m.argument) {
        case ARG_ERROR_MARK: Vev_Printf(stream, m.text, LINE_PREFIX, Vev_Mark_Error()); break;
        case ARG_NOTE_MARK: Vev_Printf(stream, m.text, LINE_PREFIX, Vev_Mark_Note()); break;
        case ARG_MUL_DOT: Vev_Printf(stream, m.text, LINE_PREFIX, MARKUP_MUL_DOT); break;
        case ARG_NONE: Vev_Printf(stream, m.text, LINE_PREFIX); break;
        // The rule is used as an index, so the order of TORSION_NOT_NEEDED_TEXTS has to follow the
        // values of Run_Torsion_Rule.
        case ARG_TORSION_RULE: Vev_Printf(stream, TORSION_NOT_NEEDED_TEXTS[torsion], LINE_PREFIX); break;
        }
        ++lines;
    }
    // Accepts null so that all_groups can be passed on for the standard engine, which has no such
    // message.
    void If_Selected(const Message *m)
    {
        if (m && Selected(*m))
            Write(*m);
    }
    bool Any(const Message_List &list) const
    {
        for (int i = 0; i < list.count; ++i)
            if (Selected(list.rows[i]))
                return true;
        return false;
    }
    void All_Selected(const Message_List &list)
    {
        for (int i = 0; i < list.count; ++i)
            If_Selected(&list.rows[i]);
    }
};

// Brings the bits and tables of one engine together, so that the functions below need no engine
// distinction of their own. The failed bit is 0x10 for the general and 0x40 for the standard
// engine.
Part_Messages _Bending(bool general)
{
    if (general)
        return {0x10, &ITERATIONS_GENERAL, &LOAD_LIMIT_GENERAL, &ALL_GROUPS_GENERAL,
                _List(BENDING_GENERAL), &NO_SHEAR_GENERAL, false, 0x2};
    return {0x40, &ITERATIONS_STANDARD, &LOAD_LIMIT_STANDARD, nullptr, _List(BENDING_STANDARD),
            &NO_SHEAR_STANDARD, true, 0};
}

// Decides whether the heading is written at all, so it has to cover whatever _Bending_Messages can
// write. A message added there but not here would be lost when its bit stands alone. Bits that
// concern only shear do not count: f = 0x800 from the general engine yields false.
bool _Any_Bending_Bit(const Writer &w, const Part_Messages &p)
{
    return (w.f & p.failed_bit) || w.Selected(*p.iterations) || w.Selected(*p.load_limit) ||
           (p.all_groups && w.Selected(*p.all_groups)) || w.Any(p.list) ||
           w.Selected(*p.closing);
}

// Works in ranks: a failed design hides the list, and so does a limit reached without failure; the
// closing message follows in each case. General engine, f = 0x18: "Bewehrung nicht ermittelbar",
// the iteration limit, then "Lösung nicht ermittelbar". Standard engine, f = 0x840: the same
// three, but with the missing solution ahead of the iteration limit.
void _Bending_Messages(Writer &w, const Part_Messages &p)
{
    if (w.f & p.failed_bit) {
        Vev_Printf(w.stream, "%sBiegebemessung: ╬t", LINE_PREFIX);
        Vev_Error_Line(w.stream, "Bewehrung nicht ermittelbar");
        // Counted by hand, since this line does not go through Write().
        ++w.lines;
        // A design that only the largest ratio stops has a solution: the
        // excess is its reason.
        const bool on_ratio = p.ratio_bit && (w.f & p.ratio_bit) && w.ratio && w.ratio[0] > 0.0;
        // Needs the failed bit, the ratio bit and a positive ratio[0]. With f = 0x12 from the
        // general engine and such a ratio, the excess replaces "Lösung nicht ermittelbar"; with a
        // null ratio the latter is written. The standard engine has ratio_bit 0 and never gets
        // here.
        if (on_ratio) {
            char line[160];
            Ratio_Excess_Text(line, sizeof line, w.ratio[0], w.ratio[1]);
            Vev_Printf(w.stream, "%sBiegebemessung: ╬t", LINE_PREFIX);
            Vev_Error_Line(w.stream, line);
            ++w.lines;
        }
        if (p.solution_first && !on_ratio)
            w.Write(NO_SOLUTION);
        w.If_Selected(p.iterations);
        if (!p.solution_first && !on_ratio)
            w.Write(NO_SOLUTION);
        w.If_Selected(p.load_limit);
        w.If_Selected(p.all_groups);
    } else if (w.Selected(*p.iterations) || w.Selected(*p.load_limit) ||
               (p.all_groups && w.Selected(*p.all_groups))) {
        // The list stays out here: f = 0x40080 from the general engine reports the load limit but
        // not "überwiegend gedrückter Querschnitt".
        w.If_Selected(p.iterations);
        w.If_Selected(p.load_limit);
        w.If_Selected(p.all_groups);
    } else {
        w.All_Selected(p.list);
    }
    w.If_Selected(p.closing);
}
} // namespace

// Evaluates the same tables as Vev_Run_Messages without writing. Parts below 2 are bending, part 3
// is shear, and other parts give false. An engine value other than RUN_ENGINE_GENERAL is read as
// the standard engine.
bool Run_Messages_Name_Failure(uint32_t flags1, uint32_t flags2, int engine, int part)
{
    const bool general = engine == RUN_ENGINE_GENERAL;
    const Writer w{nullptr, flags1, flags2};
    if (part < 2) {
        const Part_Messages p = _Bending(general);
        // The largest ratio exceeded: the general engine's bit that its
        // messages name, the standard engine's row bit.
        const uint32_t ratio = general ? p.ratio_bit : static_cast<uint32_t>(CALC15_RATIO_EXCEEDED);
        // The ratio bit counts even without the failed bit, although its message then comes from
        // the ordinary list: f = 0x2 from the general engine gives true, f = 0x4 gives false. An
        // omitted shear design, the closing message, is not a failure.
        return (flags1 & (p.failed_bit | ratio)) || w.Selected(*p.iterations) || w.Selected(*p.load_limit) ||
               (p.all_groups && w.Selected(*p.all_groups));
    }
    return part == 3 && w.Any(general ? _List(SHEAR_ERRORS_GENERAL) : _List(SHEAR_ERRORS_STANDARD));
}

Run_Torsion_Rule Run_Torsion_Rule_Of_Annex(int annex_base_number)
{
    return annex_base_number == 0 ? RUN_TORSION_EC2 : RUN_TORSION_EC2_NATIONAL;
}

// Returns the number of messages written; 0 means that nothing was printed, not even the heading.
// Flags that belong to the other part do not produce output.
int Vev_Run_Messages(uint32_t flags1, uint32_t flags2, int engine, FILE *stream, int part, Run_Torsion_Rule torsion,
                     const double *ratio)
{
    if (!stream || (flags1 == 0 && flags2 == 0))
        return 0;
    const bool general = engine == RUN_ENGINE_GENERAL;
    Writer w{stream, flags1, flags2, ratio};
    // Keeps the rule within the text table; a value outside the range leaves the default
    // RUN_TORSION_EC2 in place.
    if (torsion >= RUN_TORSION_DIN_1045 && torsion <= RUN_TORSION_EC2_NATIONAL)
        w.torsion = torsion;
    if (part < 2) {
        const Part_Messages p = _Bending(general);
        // Leaves before the tab stops are set, so nothing has to be cleared. A return added
        // further down would have to clear them first.
        if (!_Any_Bending_Bit(w, p))
            return 0;
        const double tab = 14.0; // cm
        Vev_Set_Tab_Stops(2, nullptr, &tab, 1);
        Vev_Printf(stream, "%s╬_Meldungen zum Rechenlauf\n", LINE_PREFIX);
        _Bending_Messages(w, p);
    } else if (part == 3) {
        const Message_List errors = general ? _List(SHEAR_ERRORS_GENERAL) : _List(SHEAR_ERRORS_STANDARD);
        const Message_List notes = general ? _List(SHEAR_GENERAL) : _List(SHEAR_STANDARD);
        if (!w.Any(errors) && !w.Any(notes))
            return 0;
        const double tab = 14.0; // cm
        Vev_Set_Tab_Stops(2, nullptr, &tab, 1);
        Vev_Printf(stream, "%s╬_Meldungen zum Rechenlauf\n", LINE_PREFIX);
        // Errors displace the notes: f = 0x5000 from the standard engine writes the failed shear
        // check and drops "Mindestbewehrung maßgebend".
        if (w.Any(errors))
            w.All_Selected(errors);
        else
            w.All_Selected(notes);
    } else {
        return 0;
    }
    Vev_Clear_Tab_Stops();
    return w.lines;
}

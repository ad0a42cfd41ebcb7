// vev_chosen_groups.cpp - the groups of the biaxial design in the chapter
// "Gewählte Bewehrung": cover, durability text and one table of bar count,
// diameter, provided and required area and axis distances per group, with
// its legend (contracts in vev_chosen_reinforcement.h).
#include <algorithm>

#include "beton_ec2/querschnitt/model_125.h"
#include "itools/bar_diameter.h"
#include "platform/layout/vev_layout.h"
#include "report/vev_durability.h"
#include "report/vev_chosen_reinforcement.h"
#include "report/vev_markup.h"
#include "report/vev_table_cells.h"
#include "report/vev_text.h"

namespace {
const double SPACE = 0.3; // cm before a block of the chapter
const double PLAIN = -2.0; // governing value of a cell without underline or colour

// One group row, marked not ok when its area or axis distance fails (its
// comparison's verdict).
void _Group_Row(const Section_Model *m, int g, bool axis_columns, const Chosen_Comparison *row, FILE *stream)
{
    double provided = m->choice_area[g];
    double required = m->envelopes[LOAD_TABLE_COUNT].value[AMOUNT_GROUP_FIRST + g];
    std::fprintf(stream, " ");
    std::fprintf(stream, "%3d ", g + 1);
    std::fprintf(stream, "%3d ", m->choice_bars[g][0]);
    std::fprintf(stream, "%3d ", Get_Bar_Diameter_Mm(m->choice_diameter[g][0], m->choice_free_diameter[g][0]));
    Vev_Value_Cell(stream, PLAIN, provided);
    if (required <= 0.01) {
        std::fprintf(stream, "  ");
        Vev_Value_Cell(stream, 0.0, required);
    } else if (!Chosen_Group_Below_Required(provided, required)) {
        std::fprintf(stream, " ‗");
        Vev_Value_Cell(stream, PLAIN, required);
    } else {
        std::fprintf(stream, " %s╬H<╬r%s", Vev_Red_On(), Vev_Colour_Off());
        Vev_Value_Cell(stream, PLAIN, required);
    }
    if (axis_columns) {
        double given = m->choice_axis_distance[g], calculated = m->choice_face_distance[g];
        Vev_Value_Cell(stream, PLAIN, given);
        if (calculated <= 0.01) {
            std::fprintf(stream, "  ");
            Vev_Value_Cell(stream, 0.0, calculated);
        } else if (Chosen_Group_Axis_Beyond(given, calculated)) {
            std::fprintf(stream, " %s╬H>╬r%s", Vev_Red_On(), Vev_Colour_Off());
            Vev_Value_Cell(stream, PLAIN, calculated);
        } else {
            std::fprintf(stream, " ¾");
            Vev_Value_Cell(stream, PLAIN, calculated);
        }
    }
    std::fprintf(stream, "  %s\n", row && row->fails ? Vev_Mark_Not_Ok() : Vev_Mark_Ok());
}
} // namespace

bool Chosen_Group_Axis_Columns(const Section_Model *m)
{
    return m->section_type != SECTION_POLYGON &&
           !(m->section_type == SECTION_RECTANGLE && m->reinforcement_variant == 2);
}

void Chosen_Groups(const Section_Model *m, const std::vector<Chosen_Comparison> &list, FILE *stream, int level)
{
    // 11. Cover and durability; at level 0 the durability text where a
    // group fails it.
    if (level == 0 && Chosen_Durability_Violations(m, -1) > 0)
        Check_Durability_Cover(m, 1, -1, stream, 0);
    if (level > 0) {
        if (m->choice_cover[0] > 0.01)
            Vev_Printf(stream, "%sBetondeckung (Verlegemaß) c╬\\v╬r = %.1lf cm\n", LINE_PREFIX, m->choice_cover[0]);
        if (m->exposure_on && level == 2) {
            Vev_Add_Space_Before(SPACE);
            Check_Durability_Cover(m, 1, -1, stream, 2);
            Vev_Add_Space_Before(SPACE);
        } else if (m->exposure_on) {
            Check_Durability_Cover(m, 1, -1, stream, 1);
        } else if (level == 2) {
            Vev_Add_Space_Before(SPACE);
        }
    }

    // 12. The table head; the polygon and the rectangle with bar groups at
    // given places have no axis distances to compare.
    bool axis_columns = Chosen_Group_Axis_Columns(m);
    Vev_Printf(stream, "%s╬_Biegebewehrung:\n", LINE_PREFIX);
    Vev_End_Text(stream);
    VEV_setFlags(stream, VEV_FLAGS_BEFORE_TABLE);
    std::fprintf(stream, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 2\n");
    std::fprintf(stream, "\n4.4 4.6\n");
    std::fprintf(stream, " %s%s%s%s%s%s", " Grp", "  n╬\\s╬r", " î╬\\s╬r ", " vorh A╬\\s╬r", "  ", "  erf A╬\\s╬r");
    if (axis_columns)
        std::fprintf(stream, "%s%s%s", "  vorh d", "  ", "   clc d");
    std::fprintf(stream, "\n");
    std::fprintf(stream, " %s%s%s%s%s%s", "    ", "    ", " mm ", "    cm² ", "  ", "    cm² ");
    if (axis_columns)
        std::fprintf(stream, "%s%s%s", "     cm ", "  ", "     cm ");
    std::fprintf(stream, "\n");

    // 13. One row per group.
    int rows = std::clamp(m->choice_rows[0], 0, CHOICE_ROWS);
    for (int g = 0; g < rows; ++g)
        _Group_Row(m, g, axis_columns, Chosen_Find(list, CHOSEN_GROUP, g), stream);

    // 14. End of the table and its legend.
    Vev_End_Ruled_Table(stream);
    Vev_Set_Text_Style(3);
    Vev_Printf(stream, "%s", LINE_PREFIX);
    const char *legend[6] = {
        "Grp: Bewehrungsgruppe",
        "n╬\\s╬r, î╬\\s╬r: Anzahl und Stabdurchmesser je Gruppe",
        "vorh A╬\\s╬r: vorhandene Bewehrung einer Gruppe",
        "erf A╬\\s╬r: erforderliche Bewehrung einer Gruppe",
        "vorh d: vorhandener Achsabstand der Gruppe",
        "clc d: Berechnungs-Achsabstand der Gruppe",
    };
    int n = 0;
    for (int i = 0; i < (axis_columns ? 6 : 4); ++i)
        n = Vev_List_Item(stream, n, 3, legend[i]);
    Vev_Printf(stream, "\n");
    Vev_Set_Text_Style(4);
}

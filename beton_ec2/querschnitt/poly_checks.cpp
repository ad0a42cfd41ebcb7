// poly_checks.cpp - geometry checks of the polygon cross-section (see
// poly_checks.h): the five single checks on working copies of the point
// lists, the orientation flags, and the check of the whole model.
#include "beton_ec2/querschnitt/poly_checks.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "beton_ec2/querschnitt/model_125.h"
#include "frame/position_state.h"
#include "material/ctools_polygon.h"
#include "platform/gui/message.h"
#include "report/vev_markup.h"

namespace {
// Reporting settings.
FILE *REPORT_OUT = nullptr; // output list, null: none
int REPORT_SHOW = 0;        // message boxes

// Working copies filled by Poly_Check_All; zeroed before each fill.
struct Poly_Work {
    // Rows are indexed list first, node second, and the coordinates stay in the model's order, so
    // an index plus one is the node number in a message. The copies have fixed sizes, and the code
    // that fills them does not check bounds itself; the limits have to be tested before a copy
    // starts.
    double outline_y[POLY_OUTLINE_NODES], outline_z[POLY_OUTLINE_NODES];
    double opening_y[POLY_OPENINGS][POLY_GROUP_NODES], opening_z[POLY_OPENINGS][POLY_GROUP_NODES];
    int opening_n[POLY_OPENINGS];
    // These arrays serve twice in one run: first for the single-bar groups, then for the line
    // groups. The bar groups must therefore be checked before the line groups are copied in.
    double group_y[POLY_GROUPS][POLY_GROUP_NODES], group_z[POLY_GROUPS][POLY_GROUP_NODES];
    int group_n[POLY_GROUPS];
    double point_y[POLY_POINT_OPENINGS], point_z[POLY_POINT_OPENINGS];
};
// One shared instance for the whole program, so two runs of _Check_All must not overlap. Nothing
// in it is carried from one run to the next, since each part is zeroed and refilled before it is
// checked.
Poly_Work WORK;

// One finding: the line into the output list, the message box.
void _Report(const char *line, const char *box)
{
    // The list and the box are independent of each other: with no list and no boxes a finding is
    // still returned as 1 by the check, just without text.
    if (REPORT_OUT)
        Vev_Error_Line(REPORT_OUT, line);
    // Refresh mode holds back the box alone; the line above has already gone into the list. The
    // text is passed through "%s" so that a percent sign in it would not be read as a format.
    if (REPORT_SHOW && !REFRESH_MODE)
        PrintMessage("%s", box);
}

// A finding whose message box is "Fehler: " and the line.
void _Report_Line(const char *line)
{
    // The callers build their lines in buffers of 200, so at most 199 characters plus the 8 of
    // "Fehler: " fit here without being cut.
    char box[240];
    std::snprintf(box, sizeof box, "Fehler: %s", line);
    _Report(line, box);
}

bool _Same(double y1, double z1, double y2, double z2)
{
    // The tolerance applies to each axis separately, not to the distance. Offsets of 0.0009 in
    // both y and z still count as one node, while an offset of 0.002 in y alone makes two.
    return std::fabs(y1 - y2) < 0.001 && std::fabs(z1 - z2) < 0.001;
}

bool _Cross(double ya, double za, double ya2, double za2, double yb, double zb, double yb2, double zb2)
{
    // Turns the library's nonzero answer into a bool. Neighbouring edges of a polygon are passed
    // in here as well, so the checks rely on a shared end node not being counted as a crossing.
    return Test_Segments_Intersect(ya, za, ya2, za2, yb, zb, yb2, zb2) != 0;
}

// Closed polygon: node i (0-based) and the end of its edge.
inline int _Next(int i, int n)
{
    // With n = 4 the successors of 0, 1, 2, 3 are 1, 2, 3, 0, which gives the closing edge 4-1 in
    // messages. A single node is its own successor.
    return i + 1 < n ? i + 1 : 0;
}

// Identity and crossing tests within one closed polygon of n nodes. On a
// finding the 1-based numbers go to a, b (identical) or a, a2, b, b2
// (crossing); result 0 none, 1 identical, 2 crossing.
int _Closed_Within(const double *y, const double *z, int n, int *a, int *b, int *a2, int *b2)
{
    // Takes each pair i < j once; j reaches the last node, so the closing edge is covered too. The
    // nodes (0,0), (1,1), (1,0), (0,1) pass at i = 0, j = 1, and at j = 2 edge 1-2 meets edge 3-4:
    // the result is 2 with a = 1, a2 = 2, b = 3, b2 = 4.
    for (int i = 0; i < n - 1; ++i)
        for (int j = i + 1; j < n; ++j) {
            *a = i + 1;
            *b = j + 1;
            // Coincidence is tested before the edges of the same pair, but edges of an earlier
            // pair come before nodes of a later one. A polygon with both defects may therefore be
            // reported for either.
            if (_Same(y[i], z[i], y[j], z[j]))
                return 1;
            int i2 = _Next(i, n), j2 = _Next(j, n);
            if (_Cross(y[i], z[i], y[i2], z[i2], y[j], z[j], y[j2], z[j2])) {
                *a2 = i2 + 1;
                *b2 = j2 + 1;
                return 2;
            }
        }
    return 0;
}
} // namespace

void Poly_Check_Set_Reporting(FILE *out, int show)
{
    // The stream is only kept, not owned: nothing here closes it. It has to stay open for as long
    // as single checks may report into it.
    REPORT_OUT = out;
    REPORT_SHOW = show;
}

double Shoelace_Sum(int n, const double *y, const double *z)
{
    // The sum is twice the signed area. The square (0,0), (1,0), (1,1), (0,1) gives 0 + 1 + 1 + 0
    // = 2, and the same nodes in reverse order give -2.
    double s = 0.0;
    for (int i = 0; i < n; ++i) {
        int j = _Next(i, n);
        s += y[i] * z[j] - y[j] * z[i];
    }
    return s;
}

int Outline_Orientation_Flag(int n, const double *y, const double *z)
{
    // A sum of exactly zero, as for one or two nodes, gives 0 here and in the opening's rule. The
    // comparison has no tolerance.
    return n > 0 && Shoelace_Sum(n, y, z) < 0.0 ? 1 : 0;
}

int Opening_Orientation_Flag(int n, const double *y, const double *z)
{
    // The sign is the opposite of the outline's, so an opening is expected to run against the
    // outline. The unit square with sum 2 gives 0 as an outline and 1 as an opening.
    return n > 0 && Shoelace_Sum(n, y, z) > 0.0 ? 1 : 0;
}

namespace {
// Orientation flag of one point list with the outline's or an opening's rule.
int _List_Orientation_Flag(const Point_List &list, bool outline)
{
    // The flags can be asked for without any limit check having run, so the count is clamped
    // before it sizes the copy into the local arrays.
    const int n = std::clamp(list.count, 0, POINT_LIST_CAPACITY);
    double y[POINT_LIST_CAPACITY], z[POINT_LIST_CAPACITY];
    for (int i = 0; i < n; ++i) {
        y[i] = list.entries[i].y;
        z[i] = list.entries[i].z;
    }
    return outline ? Outline_Orientation_Flag(n, y, z) : Opening_Orientation_Flag(n, y, z);
}
} // namespace

void Section_Orientation_Flags(const Section_Model &model, int flags[1 + POLY_OPENINGS])
{
    // The loop below indexes the model's openings by POLY_OPENINGS, so the build must stop if the
    // two limits ever differ.
    static_assert(POLY_OPENINGS == OPENING_CAPACITY);
    flags[0] = _List_Orientation_Flag(model.outline, true);
    for (int k = 0; k < POLY_OPENINGS; ++k)
        flags[1 + k] = k < model.opening_count ? _List_Orientation_Flag(model.openings[k], false) : 0;
}

int Poly_Check_Outline(const double *y, const double *z, int n, int *reversed)
{
    int result = 0;
    char line[200], box[240];
    // The count is tested first because fewer than three nodes enclose no area; the pair tests are
    // then skipped and a single finding is reported.
    if (n < 3) {
        _Report("Polygon-Betonaußenrand: Anzahl Knoten < 3", "Fehler Polygon-Betonaußenrand: Anzahl Knoten < 3");
        result = 1;
    } else {
        // a2 and b2 are filled only for a crossing, so the message for identical nodes must not
        // use them.
        int a = 0, b = 0, a2 = 0, b2 = 0;
        int found = _Closed_Within(y, z, n, &a, &b, &a2, &b2);
        if (found == 1) {
            std::snprintf(line, sizeof line, "Polygon-Betonaußenrand: Knoten %d und %d identisch", a, b);
            std::snprintf(box, sizeof box, "Fehler %s", line);
            _Report(line, box);
            result = 1;
        } else if (found == 2) {
            std::snprintf(line, sizeof line, "Polygon-Betonaußenrand: Linien %d-%d und %d-%d schneiden sich", a, a2, b,
                          b2);
            std::snprintf(box, sizeof box, "Fehler %s", line);
            _Report(line, box);
            result = 1;
        }
    }
    // Outside the branches on purpose: the caller gets the flag even when the check failed, and an
    // empty outline gives 0.
    if (reversed)
        *reversed = Outline_Orientation_Flag(n, y, z);
    return result;
}

namespace {
// Kept apart from Poly_Check_Openings so that it can return from deep inside the loops at the
// first finding, while the caller still works out the orientation flags afterwards.
int _Openings(const double y[][POLY_GROUP_NODES], const double z[][POLY_GROUP_NODES], const int *counts)
{
    char line[200], box[240];
    for (int k = 0; k < POLY_OPENINGS; ++k) {
        int n = counts[k];
        // Skips the place rather than ending the loop, so an empty opening between two used ones
        // does not hide the later one.
        if (n <= 0)
            continue;
        if (n < 3) {
            std::snprintf(line, sizeof line, "Polygon-Aussparung %d: Anzahl Knoten < 3", k + 1);
            _Report(line, "Fehler: Anzahl Knoten < 3");
            return 1;
        }
        for (int a = 0; a < n; ++a) {
            int a2 = _Next(a, n);
            for (int b = a + 1; b < n; ++b) {
                if (_Same(y[k][a], z[k][a], y[k][b], z[k][b])) {
                    std::snprintf(line, sizeof line, "Polygon-Aussparung %d: Knoten %d und %d identisch", k + 1, a + 1,
                                  b + 1);
                    _Report_Line(line);
                    return 1;
                }
                int b2 = _Next(b, n);
                if (_Cross(y[k][a], z[k][a], y[k][a2], z[k][a2], y[k][b], z[k][b], y[k][b2], z[k][b2])) {
                    std::snprintf(line, sizeof line, "Polygon-Aussparung %d/Linien %d-%d und %d-%d schneiden sich",
                                  k + 1, a + 1, a2 + 1, b + 1, b2 + 1);
                    _Report_Line(line);
                    return 1;
                }
            }
            // Only later openings are compared, because the pair with an earlier one was already
            // taken when that one was k. An empty opening has m = 0 and drops out of the loop
            // below.
            for (int o = k + 1; o < POLY_OPENINGS; ++o) {
                int m = counts[o];
                for (int b = 0; b < m; ++b) {
                    if (_Same(y[k][a], z[k][a], y[o][b], z[o][b])) {
                        std::snprintf(line, sizeof line,
                                      "Polygon-Aussparung %d/Knoten %d und Aussparung %d/Knoten %d identisch", k + 1,
                                      a + 1, o + 1, b + 1);
                        _Report_Line(line);
                        return 1;
                    }
                    int b2 = _Next(b, m);
                    if (_Cross(y[k][a], z[k][a], y[k][a2], z[k][a2], y[o][b], z[o][b], y[o][b2], z[o][b2])) {
                        std::snprintf(line, sizeof line,
                                      "Aussparung %d/Linie %d-%d und Aussparung %d/Linie %d-%d schneiden sich", k + 1,
                                      a + 1, a2 + 1, o + 1, b + 1, b2 + 1);
                        // Here the two texts differ: the list line begins with "Polygon-", the box
                        // leaves it out. This is why _Report is called directly instead of
                        // _Report_Line.
                        char text[220];
                        std::snprintf(text, sizeof text, "Polygon-%s", line);
                        std::snprintf(box, sizeof box, "Fehler: %s", line);
                        _Report(text, box);
                        return 1;
                    }
                }
            }
        }
    }
    return 0;
}
} // namespace

int Poly_Check_Openings(const double y[][POLY_GROUP_NODES], const double z[][POLY_GROUP_NODES],
                        const int counts[POLY_OPENINGS], int *reversed)
{
    int result = _Openings(y, z, counts);
    if (reversed)
        for (int k = 0; k < POLY_OPENINGS; ++k)
            reversed[k] = Opening_Orientation_Flag(counts[k], y[k], z[k]);
    return result;
}

int Poly_Check_Point_Groups(const double y[][POLY_GROUP_NODES], const double z[][POLY_GROUP_NODES],
                            const int counts[POLY_GROUPS])
{
    char line[200];
    for (int g = 0; g < POLY_GROUPS; ++g) {
        int n = counts[g];
        // There is no lower limit on the count: an empty group and a group of one bar are both
        // valid. Bars are points, so no edges are tested.
        for (int a = 0; a < n; ++a) {
            for (int b = a + 1; b < n; ++b)
                if (_Same(y[g][a], z[g][a], y[g][b], z[g][b])) {
                    std::snprintf(line, sizeof line, "Polygon-Punktgruppe %d: Knoten %d und %d identisch", g + 1,
                                  a + 1, b + 1);
                    _Report_Line(line);
                    return 1;
                }
            for (int h = g + 1; h < POLY_GROUPS; ++h)
                for (int b = 0; b < counts[h]; ++b)
                    if (_Same(y[g][a], z[g][a], y[h][b], z[h][b])) {
                        std::snprintf(line, sizeof line,
                                      "Polygon-Punktgruppe %d/Knoten %d und Punktgruppe %d/Knoten %d identisch", g + 1,
                                      a + 1, h + 1, b + 1);
                        _Report_Line(line);
                        return 1;
                    }
        }
    }
    return 0;
}

int Poly_Check_Line_Groups(const double y[][POLY_GROUP_NODES], const double z[][POLY_GROUP_NODES],
                           const int counts[POLY_GROUPS])
{
    char line[200];
    for (int g = 0; g < POLY_GROUPS; ++g) {
        int n = counts[g];
        if (n <= 0)
            continue;
        // One node makes no line and is a finding, whereas a count of zero marks an unused place
        // and was skipped above.
        if (n == 1) {
            std::snprintf(line, sizeof line, "Polygon-Liniengruppe %d: Anzahl Knoten < 2", g + 1);
            _Report_Line(line);
            return 1;
        }
        for (int a = 0; a < n; ++a) {
            for (int b = a + 1; b < n; ++b) {
                // For n = 2 the pair is still tested, so a line of zero length is found. Skipping
                // the pair loses no crossing test, because node n - 1 starts no edge in an open
                // run.
                if (n > 2 && a == 0 && b == n - 1)
                    continue; // a run may close on itself
                if (_Same(y[g][a], z[g][a], y[g][b], z[g][b])) {
                    std::snprintf(line, sizeof line, "Polygon-Liniengruppe %d: Knoten %d und %d identisch", g + 1,
                                  a + 1, b + 1);
                    _Report_Line(line);
                    return 1;
                }
                // A run of n nodes has n - 1 edges, so the last node starts none. Without these
                // bounds a + 1 or b + 1 would reach past the group's nodes.
                if (a < n - 1 && b < n - 1 &&
                    _Cross(y[g][a], z[g][a], y[g][a + 1], z[g][a + 1], y[g][b], z[g][b], y[g][b + 1], z[g][b + 1])) {
                    std::snprintf(line, sizeof line, "Polygon-Liniengruppe %d: Linien %d-%d und %d-%d schneiden sich",
                                  g + 1, a + 1, a + 2, b + 1, b + 2);
                    _Report_Line(line);
                    return 1;
                }
            }
            for (int h = g + 1; h < POLY_GROUPS; ++h) {
                int m = counts[h];
                for (int b = 0; b < m; ++b) {
                    if (_Same(y[g][a], z[g][a], y[h][b], z[h][b])) {
                        std::snprintf(line, sizeof line,
                                      "Polygon-Liniengruppe %d/Knoten %d und Liniengruppe %d/Knoten %d identisch",
                                      g + 1, a + 1, h + 1, b + 1);
                        _Report_Line(line);
                        return 1;
                    }
                    // Each edge index is held against its own group's count. The last node of
                    // either group still takes part in the node comparison above.
                    if (a < n - 1 && b < m - 1 &&
                        _Cross(y[g][a], z[g][a], y[g][a + 1], z[g][a + 1], y[h][b], z[h][b], y[h][b + 1], z[h][b + 1])) {
                        std::snprintf(line, sizeof line,
                                      "Polygon-Liniengruppe %d/Linie %d-%d und Liniengruppe %d/Linie %d-%d schneiden sich",
                                      g + 1, a + 1, a + 2, h + 1, b + 1, b + 2);
                        _Report_Line(line);
                        return 1;
                    }
                }
            }
        }
    }
    return 0;
}

int Poly_Check_Point_Openings(const double *y, const double *z, int n)
{
    char line[200];
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            if (_Same(y[a], z[a], y[b], z[b])) {
                std::snprintf(line, sizeof line, "Polygon-Punktaussparungen: Knoten %d und %d identisch", a + 1,
                              b + 1);
                _Report_Line(line);
                return 1;
            }
    return 0;
}

namespace {
// Copies the lists into the group arrays (zeroed first).
void _Copy_Groups(const Point_List *lists, int count)
{
    // Clearing the counts is what matters for the checks: places from `count` on must read as
    // empty, or groups left from the previous kind would be checked again. The copy trusts the
    // counts, so _Groups_Over must have passed first.
    std::memset(WORK.group_y, 0, sizeof WORK.group_y);
    std::memset(WORK.group_z, 0, sizeof WORK.group_z);
    std::memset(WORK.group_n, 0, sizeof WORK.group_n);
    for (int g = 0; g < count; ++g) {
        WORK.group_n[g] = lists[g].count;
        for (int i = 0; i < lists[g].count; ++i) {
            WORK.group_y[g][i] = lists[g].entries[i].y;
            WORK.group_z[g][i] = lists[g].entries[i].z;
        }
    }
}

// A list count beyond its limit; reports "<what> %d: mehr als %d <unit>"
// (group numbers 1-based) or "<what>: mehr als %d <unit>" for g < 0.
int _Over(const char *what, int g, int limit, const char *unit)
{
    // Returns 1 so that callers can pass the finding straight on. With g = 2, a limit of 50 and
    // "Knoten", the text is "Polygon-Aussparung 3: mehr als 50 Knoten".
    char line[200];
    if (g >= 0)
        std::snprintf(line, sizeof line, "%s %d: mehr als %d %s", what, g + 1, limit, unit);
    else
        std::snprintf(line, sizeof line, "%s: mehr als %d %s", what, limit, unit);
    _Report_Line(line);
    return 1;
}

// The group lists of one kind within their limits; reports the first
// exceeded limit.
int _Groups_Over(const Point_List *lists, int count, const char *kind, const char *one)
{
    // The number of groups has to be settled before the loop uses it to index the lists.
    if (count < 0 || count > POLY_GROUPS)
        return _Over(kind, -1, POLY_GROUPS, "Gruppen");
    for (int g = 0; g < count; ++g)
        if (lists[g].count < 0 || lists[g].count > POLY_GROUP_NODES)
            return _Over(one, g, POLY_GROUP_NODES, "Knoten");
    return 0;
}

int _Check_All(Section_Model &m)
{
    // Outline.
    const Point_List &o = m.outline;
    if (o.count > POLY_OUTLINE_NODES)
        return _Over("Polygon-Betonaußenrand", -1, POLY_OUTLINE_NODES, "Knoten");
    std::memset(WORK.outline_y, 0, sizeof WORK.outline_y);
    std::memset(WORK.outline_z, 0, sizeof WORK.outline_z);
    // A negative count is treated as empty, which the outline check then reports as fewer than
    // three nodes.
    int n = std::max(o.count, 0);
    for (int i = 0; i < n; ++i) {
        WORK.outline_y[i] = o.entries[i].y;
        WORK.outline_z[i] = o.entries[i].z;
    }
    // The result is kept instead of returned so that the other kinds are still checked. The null
    // means that no orientation flag is asked for here.
    int result = Poly_Check_Outline(WORK.outline_y, WORK.outline_z, n, nullptr);

    // Openings.
    if (m.opening_count < 0 || m.opening_count > POLY_OPENINGS)
        return _Over("Polygon-Aussparungen", -1, POLY_OPENINGS, "Aussparungen");
    // All counts are tested before the first node is copied, since an oversized one would write
    // past its row of the working array.
    for (int k = 0; k < m.opening_count; ++k)
        if (m.openings[k].count < 0 || m.openings[k].count > POLY_GROUP_NODES)
            return _Over("Polygon-Aussparung", k, POLY_GROUP_NODES, "Knoten");
    std::memset(WORK.opening_y, 0, sizeof WORK.opening_y);
    std::memset(WORK.opening_z, 0, sizeof WORK.opening_z);
    std::memset(WORK.opening_n, 0, sizeof WORK.opening_n);
    for (int k = 0; k < m.opening_count; ++k) {
        WORK.opening_n[k] = m.openings[k].count;
        for (int i = 0; i < m.openings[k].count; ++i) {
            WORK.opening_y[k][i] = m.openings[k].entries[i].y;
            WORK.opening_z[k][i] = m.openings[k].entries[i].z;
        }
    }
    // The results are joined with |= so that a pass here cannot wipe out a finding from the
    // outline.
    result |= Poly_Check_Openings(WORK.opening_y, WORK.opening_z, WORK.opening_n, nullptr);

    // Single-bar groups, line groups.
    if (_Groups_Over(m.bar_groups, m.bar_group_count, "Polygon-Punktgruppen", "Polygon-Punktgruppe"))
        return 1;
    _Copy_Groups(m.bar_groups, m.bar_group_count);
    result |= Poly_Check_Point_Groups(WORK.group_y, WORK.group_z, WORK.group_n);
    if (_Groups_Over(m.line_groups, m.line_group_count, "Polygon-Liniengruppen", "Polygon-Liniengruppe"))
        return 1;
    _Copy_Groups(m.line_groups, m.line_group_count);
    result |= Poly_Check_Line_Groups(WORK.group_y, WORK.group_z, WORK.group_n);

    // Point openings.
    const Point_List &p = m.point_openings;
    if (p.count > POLY_POINT_OPENINGS)
        return _Over("Polygon-Punktaussparungen", -1, POLY_POINT_OPENINGS, "Knoten");
    std::memset(WORK.point_y, 0, sizeof WORK.point_y);
    std::memset(WORK.point_z, 0, sizeof WORK.point_z);
    // No point openings at all is a valid state, so a count of zero or below passes without a
    // finding.
    int np = std::max(p.count, 0);
    for (int i = 0; i < np; ++i) {
        WORK.point_y[i] = p.entries[i].y;
        WORK.point_z[i] = p.entries[i].z;
    }
    if (Poly_Check_Point_Openings(WORK.point_y, WORK.point_z, np))
        return 1;
    return result;
}
} // namespace

int Poly_Check_All(Section_Model *model, FILE *out, int show)
{
    if (!model)
        return 0;
    Poly_Check_Set_Reporting(out, show);
    int result = _Check_All(*model);
    // Both exits of _Check_All, the early one at an exceeded limit and the normal one, come back
    // through here, so the list is released in either case. REPORT_SHOW keeps the value of this
    // run.
    REPORT_OUT = nullptr;
    return result;
}

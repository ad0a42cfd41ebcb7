// edit_125_poly.cpp - exchange of the polygon section with K7-VANT
// (edit_125_poly.h): the cache, the exchange file, the start of the program.
#include "beton_ec2/querschnitt/edit_125_poly.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "beton_ec2/querschnitt/model_125.h"
#include "beton_ec2/querschnitt/poly_checks.h"
#include "didivaze/qimport_exchange.h"
#include "frame/mem_alloc.h"
#include "frame/position_path.h"
#include "frame/position_state.h"
#include "platform/desktop/environment.h"
#include "platform/desktop/path.h"
#include "platform/gui/message.h"

// One polygon section travels through the single CACHE shared by all functions here.
// Poly_Cache_Load flattens the model into it, and Vant_Import_Section writes it to a text file,
// starts the program and reads the file back into it. Poly_Cache_Get then rebuilds the model lists
// and frees it, so each Get needs a fresh Load or answer before it. Coordinates and values lie in
// flat arrays in a fixed order: outline, openings, single-bar slots, line slots, point openings.
// Only the counts mark where one part ends, so every writer and reader must keep that order.
int VANT_OBJECT_IDS[2] = {-1, -1};

namespace {
const double PI = 3.14159265358979323846;
Vant_Exchange_Cache *CACHE = nullptr;
int HAS_MODEL_WINDOW = -1; // -1 not asked yet

bool _Allocate()
{
    if (CACHE)
        return true;
    CACHE = static_cast<Vant_Exchange_Cache *>(
        Mem_Calloc("beton_ec2/querschnitt/edit_125_poly", __LINE__, "null", 1, sizeof(Vant_Exchange_Cache)));
    if (!CACHE)
        return false;
    // The zeroed memory already means empty counts; only the object numbers need a start value
    // other than 0, the same -1 that VANT_OBJECT_IDS starts with.
    CACHE->object_1 = CACHE->object_2 = -1;
    return true;
}

void _Empty(Vant_Exchange_Cache &c)
{
    // Clearing the counts is enough to empty the section, since coordinates are reached only
    // through them. Object numbers and name stay as they were.
    c.outline_count = c.opening_count = c.bar_slot_count = c.line_slot_count = c.point_count = 0;
    std::memset(c.opening_counts, 0, sizeof c.opening_counts);
    std::memset(c.bar_counts, 0, sizeof c.bar_counts);
    std::memset(c.bar_groups, 0, sizeof c.bar_groups);
    std::memset(c.line_counts, 0, sizeof c.line_counts);
    std::memset(c.line_groups, 0, sizeof c.line_groups);
}

void _Free()
{
    if (CACHE)
        Mem_Free("beton_ec2/querschnitt/edit_125_poly", __LINE__, "null", CACHE);
    CACHE = nullptr;
}

void _Too_Many()
{
    PrintMessage("Maximale Knotenanzahl erreicht");
}

// Index of the first node of single-bar slot s, line slot s, point openings.
int _Bar_Start(const Vant_Exchange_Cache &c, int s)
{
    // Sums all VANT_OPENINGS counts, so unused ones must be 0, which _Empty provides. With 4
    // outline nodes, one opening of 3 and 2 bars in slot 0, slot 0 starts at index 7 and slot 1 at
    // 9.
    int n = c.outline_count;
    for (int k = 0; k < VANT_OPENINGS; ++k)
        n += c.opening_counts[k];
    for (int k = 0; k < s; ++k)
        n += c.bar_counts[k];
    return n;
}
int _Line_Start(const Vant_Exchange_Cache &c, int s)
{
    // Passing VANT_SLOTS to _Bar_Start skips all single bars and gives the first line node. In the
    // same way _Line_Start with VANT_SLOTS gives the first point opening.
    int n = _Bar_Start(c, VANT_SLOTS);
    for (int k = 0; k < s; ++k)
        n += c.line_counts[k];
    return n;
}

double _Scale(double scale)
{
    // A scale near zero counts as not set and becomes 1, which also keeps Poly_Cache_Get from
    // dividing by zero.
    return std::fabs(scale) < 0.001 ? 1.0 : scale;
}
} // namespace

// Checks all limits first and fills the cache only when everything fits, so it never holds part of
// a model. Answers 1 without memory or over a limit, else 0. Poly_Cache_Get divides by the scale
// used here, so both calls need the same one to restore the model's units.
int Poly_Cache_Load(const char *name, int object_1, int object_2, const Section_Model *model, double scale)
{
    if (!_Allocate())
        return 1;
    // A missing model or outline is no error: the answer is 0 and the cache keeps what it held
    // before.
    if (!model || model->outline.count <= 0)
        return 0;
    const Section_Model &m = *model;
    // Does it fit? Outline, openings, one slot per bar list, one slot per
    // segment of a line list, point openings.
    int openings = m.opening_count, bars = m.bar_group_count, lines = m.line_group_count;
    bool fits = m.outline.count <= VANT_NODES && openings >= 0 && openings <= VANT_OPENINGS && bars >= 0 &&
                bars <= VANT_SLOTS && lines >= 0 && lines <= POLY_GROUP_CAPACITY && m.point_openings.count >= 0;
    int nodes = std::max(m.outline.count, 0) + std::max(m.point_openings.count, 0), segments = 0;
    // The loops stop at the first misfit, and with a list count out of range they do not run at
    // all, so no index passes the checked limits.
    for (int k = 0; fits && k < openings; ++k) {
        fits = m.openings[k].count >= 0 && m.openings[k].count <= VANT_SLOT_NODES;
        nodes += m.openings[k].count;
    }
    for (int k = 0; fits && k < bars; ++k) {
        fits = m.bar_groups[k].count >= 0 && m.bar_groups[k].count <= VANT_SLOT_NODES;
        nodes += m.bar_groups[k].count;
    }
    for (int k = 0; fits && k < lines; ++k) {
        int n = m.line_groups[k].count;
        fits = n >= 0 && n <= POINT_LIST_CAPACITY;
        // A line list is split into separate segments and its inner nodes are stored twice: 4
        // nodes give 3 segments and 6 cache nodes. A list with fewer than 2 nodes gives none.
        if (n >= 2) {
            segments += n - 1;
            nodes += 2 * (n - 1);
        }
    }
    if (!fits || segments > VANT_SLOTS || nodes > VANT_NODES) {
        _Empty(*CACHE);
        _Too_Many();
        return 1;
    }
    Vant_Exchange_Cache &c = *CACHE;
    _Empty(c);
    const double f = _Scale(scale);
    c.object_1 = object_1;
    c.object_2 = object_2;
    // The precision cuts the name to 27 characters, and a null name becomes an empty one.
    std::snprintf(c.name, sizeof c.name, "%.27s", name ? name : "");
    int i = 0;
    auto add = [&](const Point_Entry &e, double value) {
        c.y[i] = e.y * f;
        c.z[i] = e.z * f;
        c.value[i] = value;
        ++i;
    };
    c.outline_count = m.outline.count;
    for (int k = 0; k < m.outline.count; ++k)
        add(m.outline.entries[k], 0.0);
    c.opening_count = openings;
    for (int k = 0; k < openings; ++k) {
        c.opening_counts[k] = m.openings[k].count;
        for (int j = 0; j < m.openings[k].count; ++j)
            add(m.openings[k].entries[j], 0.0);
    }
    for (int k = 0; k < bars; ++k) {
        const Point_List &l = m.bar_groups[k];
        // The slot is the list's index here, while the group number is kept beside it. An empty
        // list keeps its slot with count 0 and is left out of bar_slot_count.
        c.bar_counts[k] = l.count;
        c.bar_groups[k] = l.group_number;
        c.bar_slot_count += l.count > 0;
        for (int j = 0; j < l.count; ++j)
            add(l.entries[j], l.as0);
    }
    int s = 0;
    for (int k = 0; k < lines; ++k) {
        const Point_List &l = m.line_groups[k];
        // The slot index s runs on across all line lists, so segments of one list take successive
        // slots that share its group number.
        for (int j = 0; j + 1 < l.count; ++j, ++s) {
            c.line_counts[s] = 2;
            c.line_groups[s] = l.group_number;
            add(l.entries[j], l.as0);
            add(l.entries[j + 1], l.as0);
        }
    }
    c.line_slot_count = s;
    c.point_count = m.point_openings.count;
    for (int k = 0; k < c.point_count; ++k)
        add(m.point_openings.entries[k], m.point_openings.entries[k].value);
    return 0;
}

// Rebuilds the model lists by walking the flat arrays once with a single index. It answers 1 and
// changes nothing without a cache or model; either object pointer may be null.
int Poly_Cache_Get(int *object_1, int *object_2, Section_Model *model, double scale)
{
    if (!CACHE || !model)
        return 1;
    const Vant_Exchange_Cache &c = *CACHE;
    Section_Model &m = *model;
    if (object_1)
        *object_1 = c.object_1;
    if (object_2)
        *object_2 = c.object_2;
    const double f = _Scale(scale);
    int i = 0, number = 1;
    // The index i and the node number run on from list to list, so the calls must follow the cache
    // order. After an outline of 4 nodes the first opening starts with number 5.
    auto take = [&](Point_List &l, int n, bool keep_value) {
        l.count = n;
        for (int j = 0; j < n; ++j, ++i) {
            Point_Entry &e = l.entries[j];
            e.number = number++;
            e.y = c.y[i] / f;
            e.z = c.z[i] / f;
            e.value = keep_value ? c.value[i] : 0.0;
        }
    };
    take(m.outline, c.outline_count, false);
    m.opening_count = c.opening_count;
    // Runs over the full capacity so that openings left from the former section get count 0.
    for (int k = 0; k < OPENING_CAPACITY; ++k) {
        take(m.openings[k], k < c.opening_count ? c.opening_counts[k] : 0, false);
        m.openings[k].group_number = k;
    }
    // A group slot becomes the next list; lists beyond the former count take
    // the values of a new table row.
    auto groups = [&](Point_List *lists, int *count, const int *counts, const int *numbers) {
        int former = *count, n = 0;
        for (int s = 0; s < VANT_SLOTS; ++s) {
            // Empty slots are skipped and the lists close up: filled slots 0 and 3 become lists 0
            // and 1 but keep their own group numbers.
            if (counts[s] <= 0)
                continue;
            Point_List &l = lists[n];
            take(l, counts[s], false);
            l.group_number = numbers[s];
            // After take, i stands one past the slot, so i - 1 is its last node; that node's value
            // serves as as0 for the whole list. The upper value as1 is at least 10: as0 = 4 gives
            // 10, as0 = 12 gives 12.
            l.as0 = c.value[i - 1];
            l.as1 = std::max(l.as0, 10.0);
            if (n >= former)
                l.rank = 1;
            ++n;
        }
        for (int k = n; k < POLY_GROUP_CAPACITY; ++k)
            lists[k].count = 0;
        *count = n;
    };
    groups(m.bar_groups, &m.bar_group_count, c.bar_counts, c.bar_groups);
    groups(m.line_groups, &m.line_group_count, c.line_counts, c.line_groups);
    take(m.point_openings, c.point_count, true);
    m.point_openings.group_number = 0;
    // From here on c refers to freed memory, so everything taken from the cache must be read
    // above. The steps below work on the model alone.
    _Free();

    // The section moved to the smallest outline y and z.
    if (m.outline.count > 0) {
        // Only the outline sets the shift, but every list moves by it, so bars and openings keep
        // their place in the section. An outline starting at y = -20 moves a bar at y = -5 to y =
        // 15.
        double y0 = m.outline.entries[0].y, z0 = m.outline.entries[0].z;
        for (int k = 1; k < m.outline.count; ++k) {
            y0 = std::min(y0, m.outline.entries[k].y);
            z0 = std::min(z0, m.outline.entries[k].z);
        }
        auto move = [&](Point_List &l) {
            for (int k = 0; k < l.count; ++k) {
                l.entries[k].y -= y0;
                l.entries[k].z -= z0;
            }
        };
        move(m.outline);
        for (int k = 0; k < m.opening_count; ++k)
            move(m.openings[k]);
        for (int k = 0; k < m.bar_group_count; ++k)
            move(m.bar_groups[k]);
        for (int k = 0; k < m.line_group_count; ++k)
            move(m.line_groups[k]);
        move(m.point_openings);
    }
    // Orientation flags of the new lists.
    Section_Orientation_Flags(m, m.reversed);
    return 0;
}

// Writes the cache in the layout that _Read takes back. Answers 1 without an outline or on a
// failed write; ok stops all further output after the first failure.
int Vant_Write_Request(FILE *file)
{
    if (!file || !CACHE || CACHE->outline_count <= 0)
        return 1;
    const Vant_Exchange_Cache &c = *CACHE;
    // The leading 2 is the section kind that _Read demands. The bytes AE and AF enclose the name,
    // and _Read searches for them.
    bool ok = std::fprintf(file, "\nOBJECT\n%d %d %d\n\xAE%s\xAF\n\n", 2, c.object_1, c.object_2, c.name) > 0;
    ok = ok && std::fprintf(file, "POLYS %d\n%d\n", c.opening_count, c.outline_count) > 0;
    int i = 0;
    // Node numbers start at 1 and run on through the openings. The fourth value, always 0 here, is
    // the one _Nodes_From tests for arcs.
    for (; ok && i < c.outline_count; ++i)
        ok = std::fprintf(file, "%d %.6g %.6g %.6g\n", i + 1, c.y[i], c.z[i], 0.0) > 0;
    for (int k = 0; ok && k < c.opening_count; ++k) {
        ok = std::fprintf(file, "%d\n", c.opening_counts[k]) > 0;
        for (int j = 0; ok && j < c.opening_counts[k]; ++j, ++i)
            ok = std::fprintf(file, "%d %.6g %.6g %.6g\n", i + 1, c.y[i], c.z[i], 0.0) > 0;
    }
    int lines = 0;
    // One row per single bar, one per pair of line nodes and one per point opening; this count
    // must match the rows written below. With no rows the SEINL block is left out, which _Read
    // accepts as a section without bars.
    for (int s = 0; s < VANT_SLOTS; ++s)
        lines += c.bar_counts[s] + c.line_counts[s] / 2;
    lines += c.point_count;
    if (ok && lines > 0)
        ok = std::fprintf(file, "SEINL %d\n", lines) > 0;
    const char *format = "%d %d %d %d %d %d %d  %.6g %.6g %.6g %.6g %.6g %.6g %.6g\n";
    // Each row has seven integers and seven values: the node's value, start y, z, 0, end y, z and
    // a last number. The first integer tells single bar, segment and point opening apart as 1, 2
    // and 3. Group numbers are written less 1, and _Read adds the 1 again.
    for (int s = 0; ok && s < VANT_SLOTS; ++s)
        for (int j = 0, b = _Bar_Start(c, s); ok && j < c.bar_counts[s]; ++j, ++b)
            ok = std::fprintf(file, format, 1, 2, 0, c.bar_groups[s] - 1, 0, 0, 0, c.value[b], c.y[b], c.z[b], 0.0,
                              c.y[b], c.z[b], 0.0) > 0;
    for (int s = 0; ok && s < VANT_SLOTS; ++s)
        for (int j = 0, b = _Line_Start(c, s); ok && j + 1 < c.line_counts[s]; j += 2, b += 2)
            ok = std::fprintf(file, format, 2, 2, 0, c.line_groups[s] - 1, 0, 0, 0, c.value[b], c.y[b], c.z[b], 0.0,
                              c.y[b + 1], c.z[b + 1], 0.0) > 0;
    for (int j = 0, b = _Line_Start(c, VANT_SLOTS); ok && j < c.point_count; ++j, ++b) {
        // A point opening goes out as the diameter of a circle of equal area, and _Read turns it
        // back: 78.54 gives d = 10, and PI / 4 * 10 * 10 gives 78.54. A negative area counts as 0.
        double d = 2.0 * std::sqrt(std::max(c.value[b], 0.0) / PI);
        ok = std::fprintf(file, format, 3, 2, 0, 0, 4, 0, 0, 0.0, c.y[b], c.z[b], 0.0, c.y[b], c.z[b], d) > 0;
    }
    // The flush brings errors of buffered output to light here, while they can still change the
    // answer.
    return ok && std::fflush(file) == 0 ? 0 : 1;
}

namespace {
// The file as lines of at most 199 characters (a longer line goes on as the
// next line), without their line ends.
std::vector<std::string> _Lines(FILE *file)
{
    std::vector<std::string> lines;
    char buffer[200];
    while (std::fgets(buffer, sizeof buffer, file)) {
        size_t n = std::strlen(buffer);
        while (n > 0 && (buffer[n - 1] == '\n' || buffer[n - 1] == '\r'))
            buffer[--n] = 0;
        lines.emplace_back(buffer);
    }
    return lines;
}

int _Find(const std::vector<std::string> &lines, const char *start)
{
    // The match must begin in the first column, and the first such line counts, wherever earlier
    // reading stopped.
    size_t n = std::strlen(start);
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].compare(0, n, start) == 0)
            return int(i);
    return -1;
}

// Up to `max` numbers of a line; answers how many were read.
int _Numbers(const std::string &line, double *out, int max)
{
    const char *p = line.c_str();
    int n = 0;
    while (n < max) {
        char *end = nullptr;
        double v = std::strtod(p, &end);
        // When strtod reads nothing it leaves end at p; stopping there ends the loop at text or at
        // the end of the line.
        if (end == p)
            break;
        out[n++] = v;
        p = end;
    }
    return n;
}

// Reads count nodes from lines[*at] on into the cache at *i; false on a node
// with fewer than four numbers. *arc is set for a fourth value above 0.01.
bool _Nodes_From(const std::vector<std::string> &lines, size_t *at, int count, Vant_Exchange_Cache &c, int *i,
                 bool *arc)
{
    for (int k = 0; k < count; ++k, ++*at) {
        double v[4];
        if (*at >= lines.size() || _Numbers(lines[*at], v, 4) < 4)
            return false;
        // The node's own number v[0] is ignored; the order of the lines decides. There is no limit
        // check here, so the caller must make sure that count more nodes fit.
        c.y[*i] = v[1];
        c.z[*i] = v[2];
        c.value[*i] = 0.0;
        ++*i;
        if (arc && std::fabs(v[3]) > 0.01)
            *arc = true;
    }
    return true;
}

// 0 read, 1 failed, 2 over the limits.
int _Read(FILE *file, Vant_Exchange_Cache &c)
{
    std::vector<std::string> lines = _Lines(file);
    int at = _Find(lines, "OBJECT");
    if (at < 0 || size_t(at + 1) >= lines.size())
        return 1;
    double head[3];
    if (_Numbers(lines[at + 1], head, 3) < 3)
        return 1;
    if (int(head[0]) != 2) {
        PrintMessage("K7-VANT\nQuerschnitt ist nicht dickwandig");
        return 1;
    }
    c.object_1 = int(head[1]);
    c.object_2 = int(head[2]);
    c.name[0] = 0;
    if (size_t(at + 2) < lines.size()) {
        const std::string &l = lines[at + 2];
        size_t open = l.find('\xAE');
        if (open != std::string::npos) {
            std::string name = l.substr(open + 1, 100);
            size_t close = name.find('\xAF');
            if (close != std::string::npos)
                name.resize(close);
            std::snprintf(c.name, sizeof c.name, "%.27s", name.c_str());
        }
    }
    int polys = _Find(lines, "POLYS");
    if (polys < 0)
        return 1;
    double count;
    // The offset 5 skips the word POLYS. Without a number after it the section has no openings.
    int openings = std::sscanf(lines[polys].c_str() + 5, "%lf", &count) == 1 ? int(count) : 0;
    size_t row = size_t(polys) + 1;
    if (row >= lines.size() || _Numbers(lines[row], &count, 1) < 1)
        return 1;
    ++row;
    int outline = int(count);
    if (outline > VANT_NODES)
        return 2;
    if (outline < 0)
        return 1;
    int i = 0;
    if (!_Nodes_From(lines, &row, outline, c, &i, nullptr))
        return 1;
    c.outline_count = outline;
    if (openings > VANT_OPENINGS) {
        // The surplus openings stay unread. That does not disturb the bars, because the SEINL
        // block is found by its own search and not from row.
        PrintMessage("Es werden max. %d Aussparungen übernommen", VANT_OPENINGS);
        openings = VANT_OPENINGS;
    }
    bool arc = false;
    for (int k = 0; k < std::max(openings, 0); ++k) {
        if (row >= lines.size() || _Numbers(lines[row], &count, 1) < 1)
            return 1;
        ++row;
        int n = int(count);
        // The limits are checked before _Nodes_From writes. A negative n passes this test but
        // fails the next one before any node is read.
        if (n > VANT_SLOT_NODES || i + n > VANT_NODES)
            return 2;
        if (n < 0 || !_Nodes_From(lines, &row, n, c, &i, &arc))
            return 1;
        c.opening_counts[k] = n;
        c.opening_count = k + 1;
    }
    if (arc)
        PrintMessage("Kreisbögen können nicht übernommen werden");

    int seinl = _Find(lines, "SEINL");
    if (seinl < 0)
        return 0;
    int bar_lines = 0;
    if (std::sscanf(lines[seinl].c_str() + 5, "%lf", &count) == 1)
        bar_lines = std::max(int(count), 0);
    struct Bar_Line {
        int type, group;
        double v[7];
    };
    // All rows are collected first because the cache needs its nodes grouped by slot, while the
    // file may list groups in any order. Rows with groups 2, 0, 2 are stored as the bar of slot 0,
    // then both bars of slot 2.
    std::vector<Bar_Line> bars;
    for (int k = 0; k < bar_lines; ++k) {
        size_t r = size_t(seinl) + 1 + k;
        double v[14];
        if (r >= lines.size() || _Numbers(lines[r], v, 14) < 14)
            return 1;
        Bar_Line b{int(v[0]), int(v[3]), {}};
        std::copy(v + 7, v + 14, b.v);
        bars.push_back(b);
    }
    // Single bars and line segments by group index: slot = index.
    for (int type = 1; type <= 2; ++type)
        for (int g = 0; g < VANT_SLOTS; ++g)
            for (const Bar_Line &b : bars) {
                // A row whose group lies outside 0 to VANT_SLOTS - 1 matches no pass and is left
                // out without a message, unless it is a point opening, for which the group does
                // not matter.
                if (b.type != type || b.group != g)
                    continue;
                int *counts = type == 1 ? c.bar_counts : c.line_counts;
                int *numbers = type == 1 ? c.bar_groups : c.line_groups;
                int add = type == 1 ? 1 : 2;
                // A single bar needs one node and a segment two. Segments of the same group gather
                // in one slot, so three of them fill it with 6 nodes.
                if (counts[g] + add > VANT_SLOT_NODES || i + add > VANT_NODES)
                    return 2;
                // Counted at the first entry only, so the slot count gives filled slots and not
                // rows.
                if (counts[g] == 0)
                    ++(type == 1 ? c.bar_slot_count : c.line_slot_count);
                numbers[g] = g + 1;
                counts[g] += add;
                c.y[i] = b.v[1];
                c.z[i] = b.v[2];
                c.value[i++] = b.v[0];
                if (type == 2) {
                    c.y[i] = b.v[4];
                    c.z[i] = b.v[5];
                    c.value[i++] = b.v[0];
                }
            }
    for (const Bar_Line &b : bars) {
        if (b.type != 3)
            continue;
        if (i + 1 > VANT_NODES)
            return 2;
        c.y[i] = b.v[1];
        c.z[i] = b.v[2];
        c.value[i++] = PI / 4.0 * b.v[6] * b.v[6];
        ++c.point_count;
    }
    return 0;
}
} // namespace

// Answers 0 read, 1 failed, 2 over the limits; only the last is reported here. The cache is
// emptied after a failure but stays allocated, and Poly_Cache_Get would take it as a section
// without nodes and clear the model's lists, so check the answer first.
int Vant_Read_Answer(FILE *file)
{
    if (!file || !_Allocate())
        return 1;
    _Empty(*CACHE);
    int r = _Read(file, *CACHE);
    if (r != 0)
        _Empty(*CACHE);
    if (r == 2)
        _Too_Many();
    return r;
}

// One file serves as request and answer. Unlike the other functions here it answers 1 for success
// and 0 for failure, and on success the section waits in the cache for Poly_Cache_Get.
int Vant_Import_Section(const char *caller)
{
    char request[PATH_NAME_MAX + 16], program[PATH_NAME_MAX + 1];
    std::snprintf(request, sizeof request, "%s_K7V.tmp", Get_Position_Stem());
    if (!Path_Join(program, sizeof program, EXEC_DIR, "K7-VANT\\VANT.EXE"))
        return 0;
    if (FILE *f = std::fopen(request, "w")) {
        int failed = Vant_Write_Request(f);
        std::fclose(f);
        // A partly written request, or one refused because the cache has no outline, is removed so
        // that it cannot be read below as an answer. The program still starts and may create the
        // file itself.
        if (failed)
            std::remove(request);
    } else {
        std::remove(request);
    }
    char found[PATH_NAME_MAX + 1];
    const char *path = Path_Find_Existing(program, found, sizeof found) ? found : program;
    const char *argv[] = {path, "2", request, caller ? caller : "", nullptr};
    Qimport_Spawn_Vant(path, argv);
    // The file is opened as soon as the start call returns, so the answer must be complete by
    // then.
    FILE *f = std::fopen(request, "r");
    if (!f) {
        PrintMessage("Es wurde kein\ngültiger Querschnitt\ngefunden !!!");
        return 0;
    }
    int r = Vant_Read_Answer(f);
    std::fclose(f);
    if (r == 1)
        PrintMessage("Fehler beim Lesen\ndes Querschnitts !!!");
    // Result 2 has already been reported by Vant_Read_Answer, hence the message above for 1 only.
    return r == 0 ? 1 : 0;
}

int Profil_Has_Model_Window()
{
    if (HAS_MODEL_WINDOW >= 0)
        return HAS_MODEL_WINDOW;
    // Set before the search, so a missing ZIRU or program is remembered as well. A later change
    // shows only after Vant_Reset.
    HAS_MODEL_WINDOW = 0;
    const char *ziru = ORVGetEnv("ZIRU");
    if (!ziru || !*ziru)
        return 0;
    // The folder as the desktop names it, or in capitals as K7-VANT's own
    // program folder.
    static const char *const NAMES[2] = {"K7-Vant\\Redirize.exe", "K7-VANT\\Redirize.exe"};
    for (const char *name : NAMES) {
        char path[PATH_NAME_MAX + 1], found[PATH_NAME_MAX + 1];
        if (Path_Join(path, sizeof path, ziru, name) && Path_Find_Existing(path, found, sizeof found)) {
            HAS_MODEL_WINDOW = 1;
            break;
        }
    }
    return HAS_MODEL_WINDOW;
}

void Vant_Reset()
{
    // The next query searches for the program again. A section still waiting in the cache is lost,
    // so fetch it with Poly_Cache_Get first.
    HAS_MODEL_WINDOW = -1;
    _Free();
    VANT_OBJECT_IDS[0] = VANT_OBJECT_IDS[1] = -1;
}

// polygon_layout_fixture.h - a rectangle b x h of the general section as a
// polygon (y from 0 to b, z from 0 at the top face to h) with reinforcement
// groups of bars (points) or of lines (each line a bar's steel spread along
// it), with their rank and start and largest areas, written into the model
// as the input would hold it: for layouts that the tests generate.
#pragma once

#include <ostream>
#include <utility>
#include <vector>

#include "beton_ec2/querschnitt/model_125.h"
#include "beton_ec2/querschnitt/model_check.h"
#include "beton_ec2/querschnitt/point_list.h"

namespace polygon_layout {

struct Spot {
    double y, z; // cm; +M_y stretches the greater z, +M_z the lesser y
    bool operator==(const Spot &) const = default;
};

// One reinforcement group: its bars, or its lines (a run of lines shares
// its nodes), with rank, start area A_s0 and largest area A_s1 [cm2].
struct Group {
    std::vector<Spot> points;
    std::vector<std::pair<Spot, Spot>> lines;
    int rank = 1;
    double as0 = 0.0, as1 = 50.0;
    int Members() const { return static_cast<int>(points.size() + lines.size()); }
};

// The groups in the order of the model and of the result: bar groups
// before line groups, each kind in its given order.
inline std::vector<Group> Result_Order(const std::vector<Group> &groups)
{
    std::vector<Group> out;
    for (int pass = 0; pass < 2; ++pass)
        for (const Group &g : groups)
            if (g.lines.empty() == (pass == 0))
                out.push_back(g);
    return out;
}

// " [r<rank> <A_s0>/<A_s1> (y,z)... (y,z)-(y,z)...]" for every group.
inline void Describe_Groups(std::ostream &s, const std::vector<Group> &groups)
{
    for (const Group &g : groups) {
        s << " [r" << g.rank << " " << g.as0 << "/" << g.as1;
        for (const Spot &p : g.points)
            s << " (" << p.y << "," << p.z << ")";
        for (const auto &q : g.lines)
            s << " (" << q.first.y << "," << q.first.z << ")-(" << q.second.y << "," << q.second.z << ")";
        s << "]";
    }
}

// The model's section becomes the polygon b x h [cm] with the groups
// (biaxial design, the ranks as given): the outline, the bar and line
// groups in result order with their points numbered on from 1 and their
// group numbers, then the groups normalised as the input's check does.
inline void Write_Polygon(Section_Model *m, double b, double h, const std::vector<Group> &groups)
{
    m->section_type = SECTION_POLYGON;
    m->uniaxial = 0;
    m->auto_ranking = 0;
    Clear_Polygon_Lists(m);
    const double outline[4][2] = {{0, 0}, {b, 0}, {b, h}, {0, h}};
    m->outline.count = 4;
    for (int i = 0; i < 4; ++i)
        m->outline.entries[i] = Point_Entry{i + 1, outline[i][0], outline[i][1], 0.0};
    int number = 0, points = 0;
    for (const Group &g : Result_Order(groups)) {
        Point_List &list =
            g.lines.empty() ? m->bar_groups[m->bar_group_count++] : m->line_groups[m->line_group_count++];
        list.count = 0;
        for (const Spot &p : g.points)
            list.entries[list.count++] = Point_Entry{++points, p.y, p.z, 0.0};
        for (const auto &q : g.lines) {
            if (list.count == 0)
                list.entries[list.count++] = Point_Entry{++points, q.first.y, q.first.z, 0.0};
            list.entries[list.count++] = Point_Entry{++points, q.second.y, q.second.z, 0.0};
        }
        list.group_number = ++number;
        list.rank = g.rank;
        list.as0 = g.as0;
        list.as1 = g.as1;
    }
    Model_Normalise_Groups(m);
}

} // namespace polygon_layout

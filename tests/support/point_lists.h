// point_lists.h - the polygon point lists of the section model as tests
// fill and read them: a list of (y, z) pairs in cm.
#pragma once

#include <utility>
#include <vector>

#include "beton_ec2/querschnitt/point_list.h"

using Points = std::vector<std::pair<double, double>>;

// Empties the list (trailer to 0) and fills it with the points, numbered
// from 1, values 0.
inline void Set_Points(Point_List &list, const Points &points)
{
    Clear_Point_List(&list);
    list.count = int(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        Clear_Point_Entry(&list.entries[i]);
        list.entries[i].number = int(i) + 1;
        list.entries[i].y = points[i].first;
        list.entries[i].z = points[i].second;
    }
}

// The (y, z) pairs of the list's points.
inline Points Points_Of(const Point_List &list)
{
    Points points;
    for (int i = 0; i < list.count; ++i)
        points.push_back({list.entries[i].y, list.entries[i].z});
    return points;
}

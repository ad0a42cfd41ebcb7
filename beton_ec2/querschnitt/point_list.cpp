// point_list.cpp - block of a polygon point list in the input file, clearing
// and comparing of point lists.
#include "beton_ec2/querschnitt/point_list.h"

#include <cmath>

#include "beton_ec2/querschnitt/input_value_by_name.h"
#include "beton_ec2/querschnitt/model_125.h"

int Write_Point_List(FILE *stream, const Point_List *list)
{
    if (!stream || !list)
        return 1;
    // A count beyond the capacity (a damaged record) is written as the
    // capacity, so that the block holds as many entries as it announces.
    int count = list->count < POINT_LIST_CAPACITY ? list->count : POINT_LIST_CAPACITY;
    if (std::fprintf(stream, " %d\n", count) < 0)
        return 1;
    if (count <= 0)
        return 0;
    for (int i = 0; i < count; ++i) {
        const Point_Entry &e = list->entries[i];
        if (std::fprintf(stream, " %d", e.number) < 0)
            return 1;
        if (std::fprintf(stream, " %lf %lf %lf\n", e.y, e.z, e.value) < 0)
            return 1;
    }
    if (std::fprintf(stream, " %d %d %d", list->group_number, list->rank, 0) < 0)
        return 1;
    if (std::fprintf(stream, " %lf %lf\n", list->as0, list->as1) < 0)
        return 1;
    return 0;
}

int Read_Point_List(FILE *stream, Point_List *list)
{
    if (!stream || !list)
        return 1;
    int count = 0;
    if (Input_Read_Field(stream, &count, "point_count") != 0)
        return 1;
    if (count <= 0) {
        // An empty list: a negative count in a damaged file is kept as 0 so
        // that no later loop runs on it.
        list->count = 0;
        return 0;
    }
    list->count = count;
    for (int i = 0; i < count; ++i) {
        Point_Entry &e = list->entries[i];
        if (Input_Read_Fields(stream, {{&e.number, "point_number"}, {&e.y, "point_y"}, {&e.z, "point_z"},
                                       {&e.value, "point_value"}}) != 0)
            return 1;
    }
    int dropped = 0;
    return Input_Read_Fields(stream, {{&list->group_number, "list_group_number"}, {&list->rank, "list_rank"},
                                      {&dropped, "list_spare"}, {&list->as0, "list_as0"}, {&list->as1, "list_as1"}});
}

void Clear_Polygon_Lists(Section_Model *model)
{
    if (!model)
        return;
    Clear_Point_List(&model->outline);
    for (Point_List &l : model->openings)
        Clear_Point_List(&l);
    for (Point_List &l : model->bar_groups)
        Clear_Point_List(&l);
    for (Point_List &l : model->line_groups)
        Clear_Point_List(&l);
    Clear_Point_List(&model->point_openings);
    model->opening_count = 0;
    model->bar_group_count = 0;
    model->line_group_count = 0;
    for (int &r : model->reversed)
        r = 0;
    model->z_min = 0.0;
    model->z_max = 0.0;
    model->y_min = 0.0;
    model->y_max = 0.0;
}

static bool Within(double a, double b)
{
    // 0.01 itself counts as equal; the small slack keeps a difference that is
    // 0.01 in decimal but not exactly in binary (1.01 - 1.00) equal too.
    return std::fabs(a - b) <= 0.01 + 1e-9;
}

int Point_Lists_Equal(const Point_List *a, const Point_List *b)
{
    if (!a || !b)
        return 0;
    if (a->count != b->count)
        return 0;
    if (a->count <= 0)
        return 1;
    int count = a->count < POINT_LIST_CAPACITY ? a->count : POINT_LIST_CAPACITY;
    for (int i = 0; i < count; ++i) {
        const Point_Entry &p = a->entries[i];
        const Point_Entry &q = b->entries[i];
        if (p.number != q.number || !Within(p.y, q.y) || !Within(p.z, q.z) ||
            !Within(p.value, q.value))
            return 0;
    }
    if (a->rank != b->rank || a->group_number != b->group_number)
        return 0;
    if (!Within(a->as0, b->as0) || !Within(a->as1, b->as1))
        return 0;
    return 1;
}

Point_Entry *Clear_Point_Entry(Point_Entry *entry)
{
    if (!entry)
        return nullptr;
    entry->number = 0;
    entry->y = 0.0;
    entry->z = 0.0;
    entry->value = 0.0;
    return entry;
}

Point_List *Clear_Point_List(Point_List *list)
{
    if (!list)
        return nullptr;
    list->count = 0;
    list->group_number = 0;
    list->rank = 0;
    list->as0 = 0.0;
    list->as1 = 0.0;
    return list;
}

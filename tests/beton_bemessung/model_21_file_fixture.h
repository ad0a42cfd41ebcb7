// model_21_file_fixture.h - what the tests of the member-21 file and polygon
// checks share: engine sections built from point lists (outline, openings,
// single-bar groups, line runs, area-reinforcement points), member-21 files
// of any format version put together from the item table of the format
// (each fragment with the first version that carries it and, for the items
// that older versions alone carry, the first version without it), and the
// fixture that reads them into a record of its own.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "beton/bemessung/model_21.h"
#include "beton/bemessung/model_21_file.h"
#include "beton/bemessung/model_21_polygon.h"
#include "didivaze/xziruri_group.h"
#include "didivaze/xziruri_law.h"
#include "didivaze/xziruri_nodes_edges.h"
#include "didivaze/xziruri_section.h"
#include "didivaze/xziruri_text.h"
#include "tests/beton_bemessung/old_files_fixture.h"
#include "tests/support/stream_text.h"

// ---- polygon sections --------------------------------------------------------

struct Yz {
    double y, z; // [m]
};
using Points = std::vector<Yz>;

struct Polygon_Shape {
    Points outline;
    std::vector<Points> openings, bars, runs;
    Points area; // area-reinforcement points (a group only when not empty)
};

// The engine section of shape: one law, the outline and the openings as
// area groups along the points in the order given (the closing edge added),
// each single-bar group a point group of 2 cm2 bars, each run a line group
// along its points (0.2 cm thick), the area points a point group.
inline Ziruri_Section *Build_Polygon(const Polygon_Shape &shape)
{
    Ziruri_Section *s = Ziruri_New_Section(0, 0);
    const double params[ZIRURI_LAW_PARAMS] = {17000.0, 0.0, -2.0, 0.0, -3.5, 0.0, 2.0};
    Ziruri_Law *law = Ziruri_New_Law(0, 1, "Beton", params);
    EXPECT_EQ(Ziruri_Add_Law(s, law), 1);
    auto node = [&](const Yz &p) {
        Ziruri_Node *n = Ziruri_New_Node(0, p.y, p.z);
        EXPECT_EQ(Ziruri_Add_Node(s, n), 1);
        return n;
    };
    auto edge = [&](Ziruri_Node *a, Ziruri_Node *b) {
        Ziruri_Edge *e = Ziruri_New_Edge(0, a, b, 0.0);
        EXPECT_EQ(Ziruri_Add_Edge(s, e), 1);
        return e;
    };
    auto area = [&](const Points &points) {
        Ziruri_Group *g = Ziruri_New_Area_Group(0, law);
        std::vector<Ziruri_Node *> nodes;
        for (const Yz &p : points)
            nodes.push_back(node(p));
        for (size_t i = 0; i < nodes.size(); ++i)
            EXPECT_EQ(Ziruri_Add_Boundary_Edge(g, edge(nodes[i], nodes[(i + 1) % nodes.size()])), 1);
        EXPECT_EQ(Ziruri_Add_Group(s, g), 1);
    };
    auto bars = [&](const Points &points) {
        Ziruri_Group *g = Ziruri_New_Point_Group(0, law);
        for (const Yz &p : points)
            EXPECT_NE(Ziruri_Add_Point(g, node(p), 2.0e-4), nullptr);
        EXPECT_EQ(Ziruri_Add_Group(s, g), 1);
    };
    area(shape.outline);
    for (const Points &opening : shape.openings)
        area(opening);
    for (const Points &group : shape.bars)
        bars(group);
    for (const Points &run : shape.runs) {
        Ziruri_Group *g = Ziruri_New_Line_Group(0, law);
        Ziruri_Node *previous = node(run.front());
        for (size_t i = 1; i < run.size(); ++i) {
            Ziruri_Node *next = node(run[i]);
            EXPECT_NE(Ziruri_Add_Line(g, edge(previous, next), 0.002), nullptr);
            previous = next;
        }
        EXPECT_EQ(Ziruri_Add_Group(s, g), 1);
    }
    if (!shape.area.empty())
        bars(shape.area);
    return s;
}

// A polygon record of shape: type 4, the counts, the engine section.
inline void Set_Polygon(Model21_Section *r, const Polygon_Shape &shape)
{
    r->section_kind = 4;
    r->height = static_cast<double>(shape.openings.size());
    r->step_height = static_cast<double>(shape.bars.size());
    r->top_flange_thickness = static_cast<double>(shape.runs.size());
    r->width = shape.area.empty() ? 0.0 : 1.0;
    Ziruri_Free_Section(r->ziruri);
    r->ziruri = Build_Polygon(shape);
}

// n points on a circle of radius about (y, z), counter-clockwise (or
// clockwise), the first at angle 0.
inline Points Circle(int n, double radius, double y, double z, bool clockwise = false)
{
    Points points;
    for (int i = 0; i < n; ++i) {
        const double a = (clockwise ? -2.0 : 2.0) * 3.14159265358979323846 * i / n;
        points.push_back({y + radius * std::cos(a), z + radius * std::sin(a)});
    }
    return points;
}

// The unit square 0..1 m, counter-clockwise, and the opening 0.4..0.6 m,
// clockwise (the section of the area test: concrete 1 - 0.04 = 0.96 m2).
inline Points Unit_Square()
{
    return {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
}
inline Points Square_Opening(double from = 0.4, double to = 0.6)
{
    return {{from, from}, {from, to}, {to, to}, {to, from}};
}

// The engine section's text (empty for none).
inline std::string Section_Text(const Ziruri_Section *s)
{
    if (!s)
        return {};
    return Written_Text([&](FILE *f) { EXPECT_NE(Ziruri_Write_Section(f, s), 0); });
}

// ---- files -----------------------------------------------------------------

using Member21_Fragment = Old_File_Fragment; // item 0 the bending list, -1 the material block

// The standard part of a rectangle h 50, b 30 cm with face axis distances 5
// and side axis distances 4, without single bars.
inline std::string Member21_Standard_Part(int version)
{
    std::string text = " " + std::to_string(version) + "\n 50 0 0 30 0 0\n 5 5 4";
    if (version >= 97902)
        text += " 4";
    if (version >= 97908)
        text += " 0";
    text += "\n";
    if (version >= 97965)
        text += " 0\n";
    return text;
}

// The polygon part of shape with its version.
inline std::string Member21_Polygon_Part(int version, const Polygon_Shape &shape)
{
    Ziruri_Section *s = Build_Polygon(shape);
    std::string text = " " + std::to_string(version) + "\n " + std::to_string(shape.openings.size()) + " " +
                       std::to_string(shape.bars.size()) + " " + std::to_string(shape.runs.size()) + "\n";
    for (size_t i = 0; i <= shape.openings.size(); ++i)
        text += " 0";
    text += "\n" + Section_Text(s);
    if (version >= 97963)
        text += shape.area.empty() ? " 0\n" : " 1\n";
    Ziruri_Free_Section(s);
    return text;
}

// The material block, the bending list of one row and every parameter item
// at values the older program writes for a new position with two groups; the
// link steel is the glass-fibre bar (stored 105), the crack list is empty,
// and there are two text lines; in the lines the writer writes them for
// version 97973 (the import takes a file of that version only in the lines
// of its record: old_file_shape.h).
inline std::vector<Member21_Fragment> Member21_Fragments()
{
    return {
        {-1, 0, 0, En_Block()},
        {0, 0, 0, " 1\n 1 100 50 20 0 0 0 0\n"},
        {0, 97901, 0, " 1.75 10 5 0\n"},
        {0, 97966, 0, " 1\n"},
        {1, 0, 0, " 0 0\n"},
        {2, 0, 0, " 0 0 0 0\n 2\n"},
        {3, 0, 0, " 1 0 0 2 0 0"},
        {4, 97943, 0, " 1 1"},
        {5, 97925, 0, " 1"},
        {6, 97929, 0, " 0"},
        {7, 97941, 0, " 0"},
        {8, 97935, 0, " 0"},
        {9, 97972, 0, " 0"},
        {10, 97936, 0, " 0 0"},
        {11, 97939, 0, " 0 0.7 0.7"},
        {12, 97958, 0, " -1"},
        {13, 97937, 0, " 1\n"},
        {14, 97949, 0, " 1 15 90 10 1 0 0 0\n"},
        {15, 97949, 0, " 1\n 1 0 0 0\n"},
        {16, 97949, 0, " 0 1"},
        {17, 97950, 0, " 2300 25 0.7"},
        {18, 97951, 0, " 1.5 300 3 3"},
        {19, 97952, 0, " 3 3 0\n"},
        {20, 97951, 0, " 700 700"},
        {21, 97953, 0, " 0"},
        {22, 97954, 0, " 1 0 0"},
        {23, 97955, 0, " 1 0"},
        {24, 97956, 0, " 6"},
        {25, 97958, 0, " 500"},
        {26, 97962, 0, " 0"},
        {27, 97964, 0, " 0 0\n"},
        {28, 0, 0, " 0"},
        {29, 0, 0, " 0 0 0 0\n"},
        {30, 97934, 0, " 0\n"},
        {31, 97907, 0, " 1 1"},
        {32, 97907, 0, " 16 16"},
        {33, 97909, 0, " 0.3 0"},
        {34, 97924, 0, " 2 1"},
        {35, 97930, 0, " 0"},
        {36, 97942, 0, " 0"},
        {37, 97957, 0, " 0"},
        {38, 97967, 0, " 1\n"},
        {39, 0, 0, " 0 180"},
        {40, 97919, 0, " 175 0"},
        {41, 97920, 0, " 70 1 1"},
        {42, 97922, 0, " 28"},
        {43, 97923, 0, " 0 70"},
        {44, 97945, 0, " 80"},
        {45, 97927, 0, " 1.15 1.5\n"},
        {46, 97904, 97944, " 0 0 0 0 0 0"},
        {46, 97923, 97944, " 0 0 0 0 0 0"},
        {46, 97944, 0, " 2\n 1 0 0 0 0 0 0\n 1 0 0 0 0 0 0\n"},
        {47, 97911, 97944, " 0 18 0 0 0 347.8 0 0 0"},
        {47, 97944, 0, " 1\n 1 0 0 0\n"},
        {48, 97944, 0, " 0 18 347.8"},
        {49, 97931, 0, " 1 1"},
        {50, 97932, 0, " 0 0"},
        {51, 97938, 0, " 1 1 0.6 0.8\n"},
        {52, 97901, 0, " 1 0 105"},
        {53, 97901, 0, " 0 0 0 0 0"},
        {54, 97903, 0, " 0 0 0 0 0"},
        {55, 97905, 0, " 1"},
        {56, 97906, 0, " 0 0 0"},
        {57, 97910, 0, " 0 0"},
        {58, 97912, 0, " 1"},
        {59, 97913, 0, " 0"},
        {60, 97914, 0, " 0"},
        {61, 97915, 0, " 0"},
        {62, 97918, 0, " 0"},
        {63, 97926, 0, " 0"},
        {64, 97948, 0, " 1"},
        {65, 97970, 0, " 0"},
        {66, 97925, 0, " 0 0 0 0 0 0 0"},
        {67, 0, 0, " 3.5 25 0"},
        {68, 97916, 0, " 2"},
        {69, 97928, 0, " -1\n"},
        {70, 97917, 0, " 0 -2 0\n"},
        {71, 97917, 0, " -1 0 -1 0"},
        {72, 97917, 0, " 0 0 0 0 0 0\n"},
        {73, 97917, 0, " 2 1\nErste Zeile\nZweite Zeile\n"},
        {74, 97921, 0, " 0\n"},
        {75, 97959, 0, " 0\n"},
    };
}

// The fragments that the version carries, in order.
inline std::string Member21_Rest(int version, const std::vector<Member21_Fragment> &fragments)
{
    return Old_File_Fragments_Text(version, fragments);
}

// Everything a record owns.
inline void Free_Member21(Model21_Section *r)
{
    for (Calc21_Combination_List *l : {&r->design_list, &r->crack_list, &r->fatigue_list, &r->stress_list,
                                       &r->fire_list})
        Calc21_Free_List(l);
    Ziruri_Free_Section(r->ziruri);
    r->ziruri = nullptr;
    Stbmat_Free(&r->materials);
}

class Member21_File : public Old_Files_Test {
protected:
    std::unique_ptr<Model21_Section> record{new Model21_Section()};

    void SetUp() override
    {
        Old_Files_Test::SetUp();
        Platform_Log_Clear();
        Init(record.get());
    }
    void TearDown() override
    {
        Free_Member21(record.get());
        Old_Files_Test::TearDown();
    }
    static void Init(Model21_Section *r)
    {
        Calc21_Init_Block(r);
        r->design_list = Calc21_Combination_List{};
        r->results = nullptr;
        Stbmat_Clear(&r->materials);
    }

    // Imports text (behind its section type) into r.
    static int Import(const std::string &text, int type, Model21_Section *r)
    {
        r->section_kind = type;
        FILE *f = Text_Stream(text);
        const int result = Model21_Import(f, r);
        std::fclose(f);
        return result;
    }
    int Import(const std::string &text, int type = 0) { return Import(text, type, record.get()); }

    // The record as written; empty when the writer failed.
    static std::string Written(const Model21_Section &r)
    {
        FILE *f = std::tmpfile();
        const int result = Model21_Write(f, &r);
        std::string text = Stream_Text(f);
        std::fclose(f);
        return result == 0 ? text : std::string();
    }
};

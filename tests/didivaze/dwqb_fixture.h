// dwqb_fixture.h - fixture and helpers of the thin-walled module's tests: a
// fresh model with the module's globals at their start values, walls built
// from their nine input values, the area integrals of a wall's outline and
// the capture of the module's printed messages.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "didivaze/dwqb_integrals.h"
#include "didivaze/dwqb_model.h"
#include "didivaze/dwqb_results.h"
#include "frame/mem_alloc.h"

class Dwqb_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Mem_Fail_Allocation_After(-1);
        Dwqb_Init();
        DWQB_ZIRURI_ENABLED = 0;
        DWQB_RUN_FLAGS = 0;
        DWQB_GIVEN_VALUES = Dwqb_Section_Values{};
        DWQB_WHOLE_ITEM = nullptr;
        DWQB_SUMMARY = nullptr;
        DWQB_SHEAR_CENTRE = nullptr;
    }
    void TearDown() override
    {
        Mem_Fail_Allocation_After(-1);
        DWQB_ZIRURI_ENABLED = 0;
        Dwqb_Init();
    }
};

// The nine input values of a wall.
inline Dwqb_Line_Input Wall_Input(double t_a, double t_e, double f = 0.0, double angle_a = 0.0, double angle_e = 0.0,
                                  double r_sl = 0.0, double r_sr = 0.0, double r_el = 0.0, double r_er = 0.0)
{
    return Dwqb_Line_Input{t_a, t_e, f, angle_a, angle_e, r_sl, r_sr, r_el, r_er};
}

// An I of five walls: the flanges 10 wide and 1 thick in two halves each at
// z = 10 and z = 0, the web 0.6 thick from the bottom to the top flange
// (walls 1, 2 top, 3, 4 bottom, 5 web, added last). Result: the web.
inline Dwqb_Line *Build_I_Section()
{
    Dwqb_Add_Node(1, -5, 10);
    Dwqb_Add_Node(2, 0, 10);
    Dwqb_Add_Node(3, 5, 10);
    Dwqb_Add_Node(4, -5, 0);
    Dwqb_Add_Node(5, 0, 0);
    Dwqb_Add_Node(6, 5, 0);
    Dwqb_Add_Simple_Line(1, 1, 2, 1);
    Dwqb_Add_Simple_Line(2, 2, 3, 1);
    Dwqb_Add_Simple_Line(3, 4, 5, 1);
    Dwqb_Add_Simple_Line(4, 5, 6, 1);
    return Dwqb_Add_Simple_Line(5, 5, 2, 0.6);
}

// A piece that the outline walkers use: present and not of zero length.
inline bool Piece_Used(const Dwqb_Outline_Segment &seg)
{
    return (seg.flags & DWQB_SEG_PRESENT) && !(seg.flags & DWQB_SEG_EMPTY);
}

// The ten area integrals and extents of a wall's outline, every present piece
// as chords (a curved piece as max(1, 2 count) chords), as the calculation
// integrates it.
inline void Add_Wall_Outline(const Dwqb_Line *w, double *sums, int *extents_set)
{
    for (const Dwqb_Outline_Segment &seg : w->outline) {
        if (!Piece_Used(seg))
            continue;
        int n = (seg.flags & DWQB_SEG_ARC) ? std::max(1, 2 * seg.count) : 1;
        double y0, z0;
        Dwqb_Outline_Point(-1.0, &seg, &y0, &z0);
        for (int i = 1; i <= n; ++i) {
            double y1, z1;
            Dwqb_Outline_Point(i == n ? 1.0 : -1.0 + 2.0 * i / n, &seg, &y1, &z1);
            Dwqb_Add_Segment_Integrals(sums, extents_set, y0, z0, y1, z1);
            y0 = y1;
            z0 = z1;
        }
    }
}

// Area enclosed by one wall's outline.
inline double Wall_Outline_Area(const Dwqb_Line *w)
{
    double sums[DWQB_SEGMENT_SUMS] = {};
    int set = 0;
    Add_Wall_Outline(w, sums, &set);
    return sums[DWQB_SUM_A];
}

// Area enclosed by all walls' outlines.
inline double Model_Outline_Area()
{
    double sums[DWQB_SEGMENT_SUMS] = {};
    int set = 0;
    for (const Dwqb_Line *w = DWQB_LINES.head; w; w = w->next)
        Add_Wall_Outline(w, sums, &set);
    return sums[DWQB_SUM_A];
}

// Number of occurrences of text in s.
inline int Count_Of(const std::string &s, const std::string &text)
{
    int n = 0;
    for (size_t at = s.find(text); at != std::string::npos; at = s.find(text, at + 1))
        ++n;
    return n;
}

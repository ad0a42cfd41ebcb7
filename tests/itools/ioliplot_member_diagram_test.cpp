// Member diagram: the record's initialiser, copy and release, and the
// drawing of a diagram along a member from (0, 0) to (10, 0) at scale 1
// (the member frame is the world frame, so curve points lie at
// y = -scale * value on the fibre side, labels 0.3 beyond them).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "itools/ioliplot.h"
#include "itools/ioliplot_member_diagram.h"
#include "itools/util_alloc.h"
#include "tests/itools/oliplot_fixture.h"

namespace {
using Numbers = std::vector<double>;

void Expect_Numbers(const Numbers &got, const Numbers &want, double tol = 1e-6)
{
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i)
        EXPECT_NEAR(got[i], want[i], tol) << "number " << i;
}

// A member from (0, 0) to (length, 0) with the given stations and values.
Member_Diagram Member(double length, const Numbers &stations, const Numbers &values)
{
    Member_Diagram m;
    Member_Diagram_Init(&m, static_cast<int>(stations.size()));
    m.x2 = length;
    for (size_t i = 0; i < stations.size(); ++i) {
        m.stations[i] = stations[i];
        m.values[i] = values[i];
    }
    return m;
}
} // namespace

TEST(MemberDiagram, InitCopyAndFreeOwnTheirArrays)
{
    Util_Reset_Alloc_Count();
    Member_Diagram a;
    Member_Diagram_Init(&a, 3);
    EXPECT_EQ(a.fill_pattern, 11);
    EXPECT_EQ(a.show_fibre, 1);
    EXPECT_EQ(a.option, 2);
    EXPECT_EQ(a.decimals, 2);
    EXPECT_EQ(a.positive_right, 1);
    EXPECT_DOUBLE_EQ(a.scale, 1.0);
    EXPECT_DOUBLE_EQ(a.label_offset, 0.3);
    EXPECT_EQ(a.name[0], '\0');
    ASSERT_NE(a.values, nullptr);
    EXPECT_EQ(a.values[2], 0.0);
    a.values[1] = 7.5;
    std::snprintf(a.name, sizeof a.name, "My");

    Member_Diagram b;
    Member_Diagram_Init(&b, 0);
    EXPECT_EQ(b.stations, nullptr);
    EXPECT_EQ(b.values, nullptr);
    Member_Diagram_Copy(&b, &a);
    EXPECT_STREQ(b.name, "My");
    EXPECT_EQ(b.count, 3);
    ASSERT_NE(b.values, nullptr);
    EXPECT_NE(b.values, a.values); // arrays of its own
    EXPECT_EQ(b.values[1], 7.5);
    Member_Diagram_Copy(&b, &b);
    EXPECT_EQ(b.values[1], 7.5);

    // A source without stations leaves the target with null arrays.
    Member_Diagram empty;
    Member_Diagram_Init(&empty, 0);
    Member_Diagram_Copy(&b, &empty);
    EXPECT_EQ(b.count, 0);
    EXPECT_EQ(b.stations, nullptr);
    EXPECT_EQ(b.values, nullptr);

    Member_Diagram_Free(&a);
    Member_Diagram_Free(&b);
    EXPECT_EQ(a.values, nullptr);
    EXPECT_EQ(Util_Alloc_Count(), 0);
}

// Values 0, 5, 3 at 0, 5, 10: slopes 5, -2, -2; the labels at all three
// stations (first, the maximum, last), one + circle at the middle one,
// centred half way up its ordinate at (5, -2.5).
TEST_F(Oliplot, MemberDiagramLabelsAndSignCircles)
{
    Begin(-5, -10, 15, 5);
    Member_Diagram m = Member(10, {0, 5, 10}, {0, 5, 3});
    Oliplot_Member_Diagram(&m);
    std::string text = Take();
    EXPECT_EQ(text.rfind(" 38 0   0\n 4 1\n 20  11\n 18 ", 0), 0u);
    // The area: curve, end point, start point.
    Expect_Numbers(Records(text, " 18 ")[0], {5, 0, 0, 5, -5, 10, -3, 10, 0, 0, 0});
    EXPECT_EQ(Texts(text, " 9 "), (std::vector<std::string>{"0.00", "5.00", "+", "3.00"}));
    std::vector<Numbers> labels = Records(text, " 9 ");
    // The zero value's label lies on the other side of the axis.
    Expect_Numbers(labels[0], {0, 0.3, 0, 0.3, 210});
    Expect_Numbers(labels[1], {5, -5.3, 5, -5.3, 210});
    Expect_Numbers(labels[2], {5, -2.5, 5, -2.5, 210});
    Expect_Numbers(labels[3], {10, -3.3, 10, -3.3, 210});
    EXPECT_EQ(Count(text, " 18 32"), 1u);
    // Axis (width 3) and the dashed fibre 0.1 below it.
    EXPECT_NE(text.find(" 38 0   0\n 4 3\n 1  0.000000 0.000000 10.000000 0.000000\n"
                        " 4 1\n 38 2 0.1 0.1 0\n 1  0.000000 -0.100000 10.000000 -0.100000\n"),
              std::string::npos);
    Member_Diagram_Free(&m);

    // 5, 3, 1: the first station turns the slope (0 -> -2): label and +
    // circle; the middle one nothing; the last a label only.
    m = Member(10, {0, 5, 10}, {5, 3, 1});
    Oliplot_Member_Diagram(&m);
    text = Take();
    EXPECT_EQ(Texts(text, " 9 "), (std::vector<std::string>{"5.00", "+", "1.00"}));
    Expect_Numbers(Records(text, " 9 ")[1], {0, -2.5, 0, -2.5, 210});
    // A negative extreme gets a - circle; decimals are drawn with 0 .. 10.
    m.values[1] = -4;
    m.decimals = 99;
    Oliplot_Member_Diagram(&m);
    std::vector<std::string> texts = Texts(Take(), " 9 ");
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[0], "5.0000000000");
    EXPECT_EQ(texts[3], "-");
    Member_Diagram_Free(&m);
}

TEST_F(Oliplot, MemberDiagramClampsStationsAndMirrors)
{
    Begin(-5, -10, 15, 10);
    // Stations beyond either end stand at the end.
    Member_Diagram m = Member(10, {-2, 12}, {1, 1});
    Oliplot_Member_Diagram(&m);
    std::vector<Numbers> labels = Records(Take(), " 9 ");
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_NEAR(labels[0][0], 0.0, 1e-9);
    EXPECT_NEAR(labels[1][0], 10.0, 1e-9);

    // positive_right 0: area and labels on the other side.
    m.values[0] = 2;
    m.positive_right = 0;
    Oliplot_Member_Diagram(&m);
    std::string text = Take();
    Expect_Numbers(Records(text, " 18 ")[0], {4, 0, 2, 10, 1, 10, 0, 0, 0});
    Expect_Numbers(Records(text, " 9 ")[0], {0, 2.3, 0, 2.3, 210});

    // No pattern record for a negative pattern; the area is still written.
    m.fill_pattern = -1;
    Oliplot_Member_Diagram(&m);
    EXPECT_EQ(Take().rfind(" 38 0   0\n 4 1\n 18 ", 0), 0u);
    Member_Diagram_Free(&m);

    // A member 0.05 long at y scale 1 draws nothing; a vertical member
    // turns its diagram: the fibre side of (0, 0) -> (0, 10) is +x.
    m = Member(0.05, {0}, {1});
    Oliplot_Member_Diagram(&m);
    EXPECT_EQ(Take(), "");
    m.x2 = 0;
    m.y2 = 10;
    Oliplot_Member_Diagram(&m);
    Expect_Numbers(Records(Take(), " 9 ")[0], {1.3, 0, 1.3, 0, 210}, 1e-6);
    Member_Diagram_Free(&m);
}

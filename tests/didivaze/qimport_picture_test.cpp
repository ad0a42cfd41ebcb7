// Tests of the three-dimensional picture of imported sections.
#include <string>

#include "didivaze/profil_picture.h"
#include "tests/didivaze/qimport_fixture.h"
#include "tests/support/stream_text.h"

namespace {

const double A[3] = {0, 0, 0}, B[3] = {1, 0, 0};
const Profil_Picture_Frame FRAME = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

int Count_Of(const std::string &text, const std::string &part)
{
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

class Qimport_Picture_Test : public Qimport_Test {
  protected:
    int result = -1;
    std::string Picture(const Qimport_Object *o)
    {
        return Written_Text([&](FILE *f) { result = Qimport_Write_Picture(f, o, 5, 2, A, B, &FRAME); });
    }
};

TEST_F(Qimport_Picture_Test, Thick_Walled_Outline_With_An_Opening)
{
    // An outline of four points and an opening of four points: one polygon
    // with one hole, end faces of 4 + 4 + 2 * 1 + 1 = 11 vertices at A and B,
    // and 4 + 4 side faces.
    const Qimport_Object *o = Make_Object(
        2, "p", "\nOBJECT\n2 0 1\n\xAE" "Hohlquerschnitt         \xAF\nVALUES\n.EY_ 5\n.EZ_ 5\nNEWPOLYS\n"
                "1 4\n1 0 0 0\n2 10 0 0\n3 10 10 0\n4 0 10 0\n"
                "0 4\n5 3 3 0\n6 7 3 0\n7 7 7 0\n8 3 7 0\n"
                "-1\n");
    const std::string text = Picture(o);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(Count_Of(text, "\n11 5 0\n"), 2) << text;
    EXPECT_EQ(Count_Of(text, "4 5 1\n"), 8);
    EXPECT_EQ(PROFIL_OUTLINE.polygon_count, 0); // cleared by the picture stream
}

// A "NEWPOLYS" point with a number out of its range refuses the picture:
// nothing is written, no record with "nan", and the outline is not begun.
TEST_F(Qimport_Picture_Test, Thick_Walled_Point_Out_Of_Range_Refuses_The_Picture)
{
    for (const char *point : {"3 nan 10 0", "3 10 inf 0", "3 10 10 1e300", "3 10 -2e6 0"}) {
        SCOPED_TRACE(point);
        const Qimport_Object *o = Make_Object(
            2, "p", std::string("\nOBJECT\n2 0 1\n\xAE" "Vollquerschnitt         \xAF\nNEWPOLYS\n") +
                        "1 4\n1 0 0 0\n2 10 0 0\n" + point + "\n4 0 10 0\n-1\n");
        EXPECT_EQ(Picture(o), "");
        EXPECT_EQ(result, 0);
    }
}

TEST_F(Qimport_Picture_Test, Thin_Walled_Picture_Needs_A_Wall_Model)
{
    const std::string head = "\nOBJECT\n1 0 1\n\xAE" "Blech                   \xAF\n";
    const std::string text =
        Picture(Make_Object(1, "b", head + "NODES 2\n1 0 0\n2 10 0\nNEWLINES\n1 1 2 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n -1\n"));
    EXPECT_EQ(result, 1);
    EXPECT_EQ(Count_Of(text, "4 5 1\n"), 4); // one rectangle: four side faces
    EXPECT_EQ(Count_Of(text, "\n4 5 0\n"), 2);

    EXPECT_EQ(Picture(Make_Object(1, "b", head + "NODES 1\n1 0 0\nNEWLINES\n1 1 9 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n")), "");
    EXPECT_EQ(result, 0);
    EXPECT_EQ(Picture(nullptr), "");
    EXPECT_EQ(result, 0);
    // A thick-walled object without NEWPOLYS writes the (empty) outline.
    EXPECT_EQ(Picture(Make_Object(2, "d", head + "POLYS 0\n")), "");
    EXPECT_EQ(result, 1);
}

} // namespace

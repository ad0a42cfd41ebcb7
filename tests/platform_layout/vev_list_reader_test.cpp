// Reading output lists back: text blocks with their formats and spacing
// records, layout records, tables, graphic blocks and XY plots, and how
// unknown or damaged lines are skipped and counted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/layout/vev_list_reader.h"

namespace {

Vev_Document Read(const std::string &text)
{
    Vev_Document doc;
    Vev_Read_List_Text(text, &doc);
    return doc;
}

std::string Kinds(const Vev_Document &doc)
{
    std::string kinds;
    for (const Vev_Item &item : doc.items)
        kinds += "PTNSCLtGX"[static_cast<int>(item.kind)];
    return kinds;
}

} // namespace

// The text layer's worked example: a tab stop, a space record carrying the
// next paragraph format, and the final spacing record.
TEST(VevListReader, TextBlocksWithFormatsAndSpacing)
{
    Vev_Document doc = Read("\n#SHOWPARA\n0x40\n4\n0x0 1\n2 3.5\n-1\n Beton:╬tC30/37\n"
                            "#END_OF_TEXT\n0x1004\n2 0.3\n0x40\n4\n0x0 1\n2 3.5\n-1\n"
                            " Betonstahl:╬tB500\n#END_OF_TEXT\n0x0\n-1\n");
    EXPECT_EQ(doc.lines_skipped, 0);
    EXPECT_EQ(doc.blocks_truncated, 0);
    ASSERT_EQ(Kinds(doc), "PTSPT");
    EXPECT_EQ(doc.items[1].text, "Beton:╬tC30/37");
    EXPECT_DOUBLE_EQ(doc.items[2].cm, 0.3);
    ASSERT_EQ(doc.formats.size(), 2u);
    EXPECT_EQ(doc.formats[1].tab_count, 1);
    ASSERT_EQ(doc.formats[1].tabs_cm.size(), 1u);
    EXPECT_DOUBLE_EQ(doc.formats[1].tabs_cm[0], 3.5);

    // Every optional field of a format, a regular tab distance and the
    // " #NEWPAGE" line; CRLF line ends.
    doc = Read("#SHOWPARA\r\n0xe70\r\n3\r\n2 0.25\r\n2 1.5 2 0.5\r\n0x2\r\n2 1.25\r\n1.5\r\n"
               "2 0.4\r\n7 8\r\n-1\r\n #NEWPAGE\r\n x\r\n#END_OF_TEXT\r\n0x0\r\n-1\r\n");
    EXPECT_EQ(doc.lines_skipped, 0);
    ASSERT_EQ(Kinds(doc), "PNT");
    const Vev_Para_Format &f = doc.formats[0];
    EXPECT_EQ(f.style, 3);
    EXPECT_DOUBLE_EQ(f.space_before_cm, 0.25);
    EXPECT_DOUBLE_EQ(f.left_indent_cm, 1.5);
    EXPECT_DOUBLE_EQ(f.second_indent_cm, 0.5);
    EXPECT_EQ(f.tab_count, -1);
    EXPECT_DOUBLE_EQ(f.tabs_cm.at(0), 1.25);
    EXPECT_DOUBLE_EQ(f.factor, 1.5);
    EXPECT_DOUBLE_EQ(f.distance_2_cm, 0.4);
}

TEST(VevListReader, LayoutRecordsContentsAndBookmarks)
{
    Vev_Document doc = Read("#VEV_RESERVE 16\n#CONTENTS\n POS. 12: Unterzug\n#VEV_STOREY 1\n"
                            "#VEV_MARGINS 1 12 0\n#VEV_YPOS 4 0\n#VEV_RESTOREY 1\n"
                            "#VEV_BOOKMARK 16 «╬@1. Ein » im Titel»\n#VEV_BOOKMARK 17 «»\n"
                            "#VEV_FLAGS 0x280\n#VEV_LAYOUT 4115\n#VEV_CONVERSION 1\n"
                            "#VEV_RESETMAXMARGIN\n");
    EXPECT_EQ(doc.lines_skipped, 0);
    ASSERT_EQ(Kinds(doc), "LCLLLLLLLLLL");
    EXPECT_EQ(doc.items[1].text, "POS. 12: Unterzug");
    EXPECT_DOUBLE_EQ(doc.layouts[0].a, 16);
    EXPECT_EQ(doc.layouts[2].kind, Vev_Layout_Kind::Margins);
    EXPECT_DOUBLE_EQ(doc.layouts[2].a, 12);
    EXPECT_EQ(doc.layouts[3].mode, 4);
    EXPECT_EQ(doc.layouts[5].mode, 16);
    EXPECT_EQ(doc.layouts[5].text, "╬@1. Ein » im Titel"); // up to the last »
    EXPECT_EQ(doc.layouts[7].kind, Vev_Layout_Kind::Flags);
    EXPECT_DOUBLE_EQ(doc.layouts[7].a, 0x280);
}

TEST(VevListReader, TableBlocks)
{
    // Title group, rule line with positions after an empty line, body; the
    // long-table form with its head count; an older form without end line.
    Vev_Document doc = Read("#SHOWTABLE\n0 1 2\n Titel\n Zeile a\n Zeile b\n1 1 -1 -1 3\n\n"
                            "4.4 4.6 34.5\n   LK\n    1  ╬u12.00╬r\n#END_OF_TEXT\n"
                            "#SHOWTABLE\n0 0 0\n1 1 -1 -1 1 0 0 0 0 0 0 0 2\n9.5\n a\n b\n c\n"
                            "#END_OF_TEXT\n#SHOWTABLE\n 0 0 1\n Hinweis\n 0 0 0 0\n"
                            "#VEV_YPOS 1 -0.85\n");
    EXPECT_EQ(doc.lines_skipped, 0);
    EXPECT_EQ(doc.blocks_truncated, 0);
    ASSERT_EQ(Kinds(doc), "tttL");
    const Vev_Table &t = doc.tables[0];
    EXPECT_EQ(t.groups[1].at(0), "Titel");
    EXPECT_EQ(t.groups[2].size(), 2u);
    EXPECT_EQ(t.h, 1);
    ASSERT_EQ(t.rules.size(), 3u);
    EXPECT_DOUBLE_EQ(t.rules[2], 34.5);
    ASSERT_EQ(t.body.size(), 2u);
    EXPECT_EQ(t.body[1], "   1  ╬u12.00╬r");
    EXPECT_EQ(doc.tables[1].heads, 2);
    EXPECT_EQ(doc.tables[1].body.size(), 3u);
    EXPECT_EQ(doc.tables[2].groups[2].at(0), "Hinweis");
    EXPECT_TRUE(doc.tables[2].body.empty());
}

TEST(VevListReader, GraphicBlockRecords)
{
    Vev_Document doc = Read("#SHOWGRAFIC\n 0 1 0\n Schnitt\n 0 0 1\n Massstab\n-1\n"
                            "0.000000 3.000000 5.000000 0.000000\n"
                            " 1  0.000000 0.000000 0.000000 5.000000\n"
                            " 9 1.5 2.5 1.5 2.5 210 «a » b»\n"
                            " 18 3 0.5 0.5 2.5 0.5 1.5 2.0 \n"
                            " 38 2 0.03 0.05 0\n 38 0   0\n"
                            "27 0 2.5 %FONT%\\kos_lasten.ocm\n"
                            "50 230 0 0\n 20  0\n20 0\n 30\n 52\n 31\n 53\n59\n62 7\n -1\n");
    EXPECT_EQ(doc.lines_skipped, 0);
    ASSERT_EQ(doc.graphics.size(), 1u);
    const Vev_Graphic &g = doc.graphics[0];
    EXPECT_TRUE(g.present[1]);
    EXPECT_TRUE(g.present[5]);
    EXPECT_EQ(g.captions[5], "Massstab");
    EXPECT_TRUE(g.window_ok);
    EXPECT_DOUBLE_EQ(g.y1, 5.0);
    ASSERT_EQ(g.records.size(), 15u);
    EXPECT_EQ(g.records[1].text, "a » b");
    EXPECT_DOUBLE_EQ(g.records[1].numbers[4], 210);
    EXPECT_EQ(g.records[2].numbers.size(), 7u);
    EXPECT_EQ(g.records[5].text, "%FONT%\\kos_lasten.ocm");
}

// The forms of the fire pictures: an area whose points follow one a line
// (the circle form carries its first point on the record's line), a filled
// rectangle closed by "»", the triangles of a temperature field.
TEST(VevListReader, FireSectionAndTemperatureRecords)
{
    Vev_Document doc = Read("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n 36618\n 0.0 42.0 0.0 72.0\n"
                            " 18 3\n 36.0 66.0\n 6.0 66.0\n 6.0 6.0\n"
                            " 18 2 1.0 2.0\n 3.0 4.0\n"
                            " 24 5.0 6.0 7.0 8.0\xAF\n"
                            " 45 1.00 2.00 120 3.00 2.00 140 2.00 3.00 150 100\n"
                            " 18 3\n 1.0 1.0\n-1\n");
    ASSERT_EQ(doc.graphics.size(), 1u);
    const Vev_Graphic &g = doc.graphics[0];
    ASSERT_EQ(g.records.size(), 4u);
    EXPECT_EQ(g.records[0].code, 18);
    EXPECT_EQ(g.records[0].numbers, (std::vector<double>{3, 36, 66, 6, 66, 6, 6}));
    EXPECT_EQ(g.records[1].numbers, (std::vector<double>{2, 1, 2, 3, 4}));
    EXPECT_EQ(g.records[2].numbers, (std::vector<double>{5, 6, 7, 8}));
    EXPECT_EQ(g.records[3].code, 45);
    EXPECT_EQ(g.records[3].numbers.size(), 10u);
    // An area that the following lines do not complete is skipped with them.
    EXPECT_EQ(doc.lines_skipped, 2);
}

// An XY plot has no end line: the next block follows its last value line.
TEST(VevListReader, XyPlotEndsAfterItsLastValueLine)
{
    Vev_Document doc = Read("#SHOWXYPLOT\n0 1 0\n Spannungsdehnungslinie\n0 2.00 6.50 2.50\n"
                            "2 -3.5 3.5\n-1 -3.5 -1 0.0\n-1 0.0 -1 3.5\n512 1\n0 2 2\n ╠ in N/mm╬/2╬r\n"
                            " ¥ in ë\n min ¥ = -3.50\n min ╠ = -17.00\n58 2 -17.0 0.0\n0 0 0\n0\n"
                            "-17.0 0.0\n0.0 0.0\n0 0 2\n Max: 1\n Min: 0\n0\n1 2\n3 4\n"
                            "#VEV_YPOS 1 -0.5\n");
    EXPECT_EQ(doc.lines_skipped, 0);
    EXPECT_EQ(doc.blocks_truncated, 0);
    ASSERT_EQ(Kinds(doc), "XL");
    const Vev_Xy_Plot &p = doc.plots[0];
    EXPECT_EQ(p.titles.at(0), "Spannungsdehnungslinie");
    EXPECT_DOUBLE_EQ(p.frame[2], 6.5);
    ASSERT_EQ(p.x_end.size(), 2u);
    EXPECT_DOUBLE_EQ(p.x_end[1], 3.5);
    EXPECT_EQ(p.captions.size(), 4u);
    ASSERT_EQ(p.curves.size(), 2u);
    EXPECT_EQ(p.curves[1].captions.at(1), "Min: 0");
    EXPECT_DOUBLE_EQ(p.curves[1].y_end[1], 4.0);
}

// Unknown lines, damaged numbers and unknown records are skipped and
// counted with the first line number; what stands around them is kept. A
// block cut by the end of the list is counted as cut short.
TEST(VevListReader, UnknownAndDamagedLinesAreSkippedAndCounted)
{
    Vev_Document doc = Read("garbage\n#VEV_YPOS 1 abc\n#VEV_UNKNOWN 3\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n"
                            "-1\n0 1 0 1\n 1  0 0 nan 1\n 99 1 2\n 2 0 0 «offen\n 1  0 0 1 1\n -1\n"
                            "#CONTENTS\n x\n#SHOWPARA\n0x0\n4\n-1\n Text\n");
    EXPECT_EQ(doc.lines_skipped, 6);
    EXPECT_EQ(doc.first_skipped_line, 1);
    EXPECT_EQ(doc.blocks_truncated, 1);
    ASSERT_EQ(doc.graphics.size(), 1u);
    EXPECT_EQ(doc.graphics[0].records.size(), 1u);
    EXPECT_EQ(Kinds(doc), "GCPT");

    // A damaged paragraph format keeps the text after it.
    doc = Read("#SHOWPARA\n0x10\n4\n2 zwei\n-1\n Text\n#END_OF_TEXT\n0x0\n-1\n");
    EXPECT_EQ(doc.lines_skipped, 1);
    EXPECT_EQ(Kinds(doc), "PT");
    EXPECT_EQ(doc.items[1].text, "Text");
}

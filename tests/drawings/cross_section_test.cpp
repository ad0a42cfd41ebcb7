// Cross-section drawing, the frame: scale and window, caption, the
// rectangle worked out by hand (fitted and at a fixed scale), the
// equivalent rectangle sharing its polygon's scale, sections that draw
// nothing, and the plot file with the names it must refuse.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "frame/position_state.h"
#include "itools/file_replace.h"
#include "tests/drawings/section_fixture.h"
#include "tests/support/platform_log.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/text_lines.h"

namespace {
// The rectangle b = 30, h = 60 with three bars of 16 mm at the bottom,
// axis distance 5 cm, the top face without bars.
void Three_Bars(Section_Model *m)
{
    m->base_on = 1;
    m->base_as_bars = 1;
    m->bar_count[0][0] = 3;
    m->bar_diameter[0][0] = 7; // 16 mm
    m->bar_distance[0][0] = 5.0;
    m->face_area[0] = 6.03; // 3 x 2.01 cm2
}

} // namespace

TEST_F(Section_Test, RectangleFittedIntoItsAreaWorkedOutByHand)
{
    Rectangle(30, 60);
    Three_Bars(m);
    Drawing d = Draw();

    // Room 16 - 1.4 = 14.6 cm each way: k = cut(100 * 60 / 14.6 + 0.999) =
    // cut(411.958) = 411, so the scale is 1:4.11 and one cm of paper shows
    // u = 4.11 cm of the section.
    EXPECT_NEAR(d.n, 4.11, 1e-12);
    std::vector<std::string> lines = Split_Lines(d.text);
    ASSERT_GT(lines.size(), 5u);
    EXPECT_EQ(lines[0], "#SHOWGRAFIC");
    // Window -u .. W + 0.4 u across and H + u .. -0.4 u down, in paper cm:
    // -1, 30 / 4.11 + 0.4 = 7.699270, 60 / 4.11 + 1 = 15.598540, -0.4.
    EXPECT_EQ(lines[4], "-1.000000 7.699270 15.598540 -0.400000");
    EXPECT_EQ(lines[5], " 30");
    EXPECT_EQ(lines[6], " 52");
    EXPECT_EQ(lines[7], " 8 6");
    EXPECT_EQ(lines[8], " 7 9");
    EXPECT_EQ(lines[9], " 4 1");
    EXPECT_EQ(lines[10], " 38 0   0");
    EXPECT_EQ(d.text.find("Ma\xE1stab"), std::string::npos); // a fitted scale has no caption

    // The grey outline from the top left corner round, outlined in black.
    ASSERT_FALSE(d.areas.empty());
    const Drawn_Area &outline = d.areas[0];
    EXPECT_EQ(outline.rgb, GREY_RGB);
    ASSERT_EQ(outline.x.size(), 12u);
    EXPECT_NEAR(outline.x[0], 0.0, 1e-4);
    EXPECT_NEAR(outline.y[5], 60.0, 1e-4);
    EXPECT_NEAR(outline.x[6], 30.0, 1e-4);
    EXPECT_TRUE(d.Has_Line(0, 0, 0, 60));
    EXPECT_TRUE(d.Has_Line(0, 60, 30, 60));
    EXPECT_TRUE(d.Has_Line(30, 60, 30, 0));
    EXPECT_TRUE(d.Has_Line(0, 0, 30, 0));

    // Height at x = -0.6 u from 60 up to 0, width at y = 60 + 0.6 u from 30
    // to 0; each label 0.16 cm of paper off its line.
    EXPECT_TRUE(d.Has_Dimension("60", -0.6 * d.n, 60, -0.6 * d.n, 0));
    EXPECT_TRUE(d.Has_Dimension("30", 30, 60 + 0.6 * d.n, 0, 60 + 0.6 * d.n));
    // Axis distances 5: bottom and top at cx + 0.3 u, the sides at 0.3 h
    // (right) and 0.7 h (left).
    EXPECT_EQ(d.Count_Text("5"), 4u);

    // Three bars in one layer with s = (30 - 2 * 5) / 2 = 10: at the two
    // side distances and on the centre line, 5 cm above the bottom; radius
    // 0.8 cm.
    std::vector<Drawn_Area> bars = d.Circles(BAR_RGB);
    ASSERT_EQ(bars.size(), 3u);
    std::vector<std::pair<double, double>> expected = {{5, 55}, {15, 55}, {25, 55}};
    EXPECT_EQ(Centres(bars), expected);
    for (const Drawn_Area &bar : bars)
        EXPECT_NEAR(bar.R(), 0.8, 1e-4);
    // The top face has no bars: its axis dashed between the side distances.
    std::vector<Drawn_Line> dashed = d.Dashed();
    ASSERT_EQ(dashed.size(), 1u);
    EXPECT_TRUE(d.Has_Line(5, 5, 25, 5));

    // Axis cross at the middle of the top edge, z 1.2 u down, y 1.2 u to the
    // left; the centroid at (15, 30) with "S" 0.1 u right of it.
    EXPECT_TRUE(d.Has_Text_At("z", 15, 1.2 * d.n));
    EXPECT_TRUE(d.Has_Text_At("y", 15 - 1.2 * d.n, 0));
    std::vector<Drawn_Area> centroid = d.Circles(BROWN_RGB);
    ASSERT_EQ(centroid.size(), 1u);
    EXPECT_NEAR(centroid[0].Cx(), 15.0, 1e-4);
    EXPECT_NEAR(centroid[0].Cy(), 30.0, 1e-4);
    EXPECT_NEAR(centroid[0].R(), 0.05 * d.n, 1e-4);
    EXPECT_TRUE(d.Has_Text_At("S", 15 + 0.1 * d.n, 30));

    // The block ends and the position moves up half a centimetre.
    std::string end = " 31\n 53\n -1\n#VEV_YPOS 1 -0.5\n";
    ASSERT_GE(d.text.size(), end.size());
    EXPECT_EQ(d.text.substr(d.text.size() - end.size()), end);
}

TEST_F(Section_Test, RectangleAtAGivenScale)
{
    Rectangle(30, 60);
    Three_Bars(m);
    DRAWING_AREA_WIDTH = DRAWING_AREA_HEIGHT = 8.0; // a given scale ignores the area
    Drawing d = Draw(false, 20.0);

    EXPECT_EQ(d.n, 20.0);
    std::vector<std::string> lines = Split_Lines(d.text);
    ASSERT_GT(lines.size(), 4u);
    // -1, 30 / 20 + 0.4 = 1.9, 60 / 20 + 1 = 4, -0.4.
    EXPECT_EQ(lines[4], "-1.000000 1.900000 4.000000 -0.400000");
    // The caption in green at (-0.6 u, -0.4 u), top left aligned (201), then
    // black again.
    std::string caption = "50 30 150 30\n"
                          " 9 -0.600000 -0.400000 -0.600000 -0.400000 201 \xAEMa\xE1stab 1:20.0\xAF\n"
                          "50 0 0 0\n";
    EXPECT_NE(d.text.find(caption), std::string::npos);

    std::vector<std::pair<double, double>> expected = {{5, 55}, {15, 55}, {25, 55}};
    EXPECT_EQ(Centres(d.Circles(BAR_RGB)), expected);
    EXPECT_TRUE(d.Has_Dimension("60", -0.6 * 20, 60, -0.6 * 20, 0));
    EXPECT_TRUE(d.Has_Dimension("30", 30, 60 + 0.6 * 20, 0, 60 + 0.6 * 20));
    EXPECT_EQ(LAST_SECTION_SCALE_FACTOR, 0.0); // only fitted drawings are remembered
}

TEST_F(Section_Test, FittedScales)
{
    // k = cut(100 * max(W / (width - 1.4), H / (height - 1.4)) + 0.999).
    struct Case {
        double b, h, area_w, area_h, n;
    } cases[] = {
        {30, 50, 16, 16, 3.43},  // 100 * 50 / 14.6 = 342.47 -> 343
        {30, 60, 0, 0.5, 4.11},  // an area never set counts as 16 x 16
        {30, 60, 8, 16, 4.55},   // 100 * 30 / 6.6 = 454.55 -> 455
        {200, 20, 16, 16, 13.70}, // 100 * 200 / 14.6 = 1369.86 -> 1370
    };
    for (const Case &c : cases) {
        Rectangle(c.b, c.h);
        DRAWING_AREA_WIDTH = c.area_w;
        DRAWING_AREA_HEIGHT = c.area_h;
        Drawing d = Draw();
        EXPECT_NEAR(d.n, c.n, 1e-12) << c.b << " x " << c.h;
        EXPECT_NEAR(LAST_SECTION_SCALE_FACTOR, 1.0 / c.n, 1e-12);
    }
}

TEST_F(Section_Test, EquivalentRectangleSharesThePolygonsScale)
{
    // Polygon 100 x 60 in the left half (8 x 16 cm): k = cut(100 * 100 /
    // 6.6 + 0.999) = 1516. The equivalent rectangle 40 x 30 beside it would
    // fit at k = cut(100 * 40 / 6.6 + 0.999) = 607, a larger picture: it
    // takes the polygon's 1:15.16 instead.
    m->section_type = SECTION_POLYGON;
    m->outline.count = 4;
    double corners[4][2] = {{0, 0}, {100, 0}, {100, 60}, {0, 60}};
    for (int i = 0; i < 4; ++i) {
        m->outline.entries[i].number = i + 1;
        m->outline.entries[i].y = corners[i][0];
        m->outline.entries[i].z = corners[i][1];
    }
    m->y_max = 100;
    m->z_max = 60;
    m->b = 40;
    m->h = 30;
    DRAWING_AREA_WIDTH = 8;
    EXPECT_NEAR(Draw().n, 15.16, 1e-12);
    Drawing rectangle = Draw(false, 0.0, 1);
    EXPECT_NEAR(rectangle.n, 15.16, 1e-12);
    EXPECT_NE(rectangle.text.find("\xAE" "Ersatzquerschnitt\xAF"), std::string::npos);
    EXPECT_EQ(rectangle.Text("z"), nullptr); // no axis cross, no centroid
    EXPECT_TRUE(rectangle.Circles(BROWN_RGB).empty());

    // A rectangle whose own fit is smaller keeps its own and is remembered:
    // 100 * 200 / 6.6 = 3030.3 -> 3031.
    m->b = 200;
    EXPECT_NEAR(Draw(false, 0.0, 1).n, 30.31, 1e-12);
    EXPECT_NEAR(LAST_SECTION_SCALE_FACTOR, 100.0 / 3031.0, 1e-15);
    // The flag means nothing for the standard sections.
    Rectangle(30, 60);
    Drawing plain = Draw(false, 0.0, 1);
    EXPECT_EQ(plain.text.find("Ersatzquerschnitt"), std::string::npos);
}

TEST_F(Section_Test, SectionsThatDrawNothing)
{
    struct Case {
        int type;
        double b, h;
    } cases[] = {
        {SECTION_RECTANGLE, 0.99, 60}, // narrower than 1 cm
        {SECTION_RECTANGLE, 30, 0.5},
        {SECTION_T_BEAM, 30, 0.0},
        {7, 30, 60}, // no section type
        {-1, 30, 60},
    };
    for (const Case &c : cases) {
        Rectangle(c.b, c.h);
        m->section_type = c.type;
        Drawing d = Draw(false, 20.0);
        EXPECT_EQ(d.n, 0.0) << c.type;
        EXPECT_EQ(d.text, "") << c.type;
    }
    m->section_type = SECTION_CIRCLE; // a circle of radius 0.4 is 0.8 cm wide
    m->r_outer = 0.4;
    EXPECT_EQ(Draw().text, "");
    EXPECT_EQ(Draw_Cross_Section(nullptr, nullptr, 20.0, nullptr, 0, 0, 0), 0.0);
}

namespace {
class Plot_File : public Section_Test {
  protected:
    void SetUp() override
    {
        Section_Test::SetUp();
        Rectangle(30, 60);
        Three_Bars(m);
        std::snprintf(POSITION_NUMBER, sizeof POSITION_NUMBER, "%s", "12");
        std::snprintf(POSITION_TITLE, sizeof POSITION_TITLE, "%s", "Unterzug");
        Name(dir_.File("B0010005.RUR"));
    }
    void TearDown() override
    {
        PLOT_FILE_NAME[0] = '\0';
        Section_Test::TearDown();
    }
    void Name(const std::string &name)
    {
        std::snprintf(PLOT_FILE_NAME, sizeof PLOT_FILE_NAME, "%s", name.c_str());
    }
    // The folder holds exactly these names.
    void Expect_Folder(std::vector<std::string> names)
    {
        std::vector<std::string> found;
        for (const auto &entry : std::filesystem::directory_iterator(dir_.Path()))
            found.push_back(entry.path().filename().string());
        std::sort(found.begin(), found.end());
        std::sort(names.begin(), names.end());
        EXPECT_EQ(found, names);
    }
    Scratch_Dir dir_;
};

std::string Read_Golden(const char *name)
{
    return Read_File(std::string(K7_TEST_SOURCE_DIR) + "/golden/" + name);
}
} // namespace

TEST_F(Plot_File, TheRectanglesPlotFile)
{
    Drawing without = Draw(false, 20.0);
    Expect_Folder({});
    Drawing with = Draw(false, 20.0, 0, 1);
    // The output list is the same with and without the plot file.
    EXPECT_EQ(with.text, without.text);
    Expect_Folder({"B0010005.RUR"});
    EXPECT_EQ(OLIPLOT_PLOT_FILE, nullptr); // closed at the end of the call

    // Head and tables with the title "12: Unterzug" and the size of the
    // window at 1:20 ((30 + 8 + 20) / 20 = 2.9 by (60 + 20 + 8) / 20 = 4.4),
    // then the caption, the outline and the dashed top axis, y mirrored
    // about 80 - 8 = 72: pinned by the golden file.
    std::string plot = Read_File(PLOT_FILE_NAME);
    std::string head = Read_Golden("rectangle_plot_head.rur");
    ASSERT_GE(plot.size(), head.size());
    EXPECT_EQ(plot.substr(0, head.size()), head);
    // The rest: one line entity per line record of the output list, the
    // texts in their order, and the end mark.
    std::vector<std::string> entity_lines = Split_Lines(plot), texts;
    size_t line_entities = 0;
    for (size_t i = 0; i < entity_lines.size(); ++i) {
        line_entities += entity_lines[i].rfind("-line ", 0) == 0;
        if (entity_lines[i].rfind("-text ", 0) == 0 && i + 1 < entity_lines.size()) {
            const std::string &t = entity_lines[i + 1];
            size_t open = t.find('\xAE'), close = t.rfind('\xAF');
            texts.push_back(t.substr(open + 1, close - open - 1));
        }
    }
    EXPECT_EQ(line_entities, with.lines.size());
    std::vector<std::string> expected = {"Ma\xE1stab 1:20.0", "60", "30", "5", "5", "5", "5",
                                         "", "", "z", "y", "S"};
    EXPECT_EQ(texts, expected);
    std::string end = "*EOI\n\n";
    EXPECT_EQ(plot.substr(plot.size() - end.size()), end);

    // A second call writes it anew, replacing the old file whole.
    Write_File(PLOT_FILE_NAME, "old contents\n");
    Draw(false, 20.0, 0, 1);
    EXPECT_EQ(Read_File(PLOT_FILE_NAME), plot);
    Expect_Folder({"B0010005.RUR"});
}

TEST_F(Plot_File, NamesThatAreRefusedLeaveTheOutputListAlone)
{
    Drawing reference = Draw(false, 0.0);

    // A link planted at the name: neither the link nor its target changes.
    Write_File(dir_.File("target"), "keep\n");
    ASSERT_EQ(symlink(dir_.File("target").c_str(), PLOT_FILE_NAME), 0);
    EXPECT_EQ(Draw(false, 0.0, 0, 1).text, reference.text);
    struct stat link;
    ASSERT_EQ(lstat(PLOT_FILE_NAME, &link), 0);
    EXPECT_TRUE(S_ISLNK(link.st_mode));
    EXPECT_EQ(Read_File(dir_.File("target")), "keep\n");
    Expect_Folder({"B0010005.RUR", "target"});

    // A folder of that name.
    Name(dir_.File("folder.RUR"));
    ASSERT_EQ(mkdir(PLOT_FILE_NAME, 0700), 0);
    EXPECT_EQ(Draw(false, 0.0, 0, 1).text, reference.text);
    Expect_Folder({"B0010005.RUR", "target", "folder.RUR"});

    // A position folder that cannot take the file.
    Name(dir_.File("missing/B0010005.RUR"));
    EXPECT_EQ(Draw(false, 0.0, 0, 1).text, reference.text);
    EXPECT_FALSE(Exists(PLOT_FILE_NAME));
    EXPECT_EQ(OLIPLOT_PLOT_FILE, nullptr);
}

namespace {
// What the sync call saw: the file it was asked for and the bytes in it.
struct Synced_File {
    std::string path, text;
};
std::vector<Synced_File> SYNCED;
int SYNC_ERROR = 0; // errno of a sync that fails; 0 passes it on to fsync

int Recording_Sync(int fd)
{
    char link[64], target[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    ssize_t n = readlink(link, target, sizeof target - 1);
    std::string path = n > 0 ? std::string(target, static_cast<size_t>(n)) : std::string();
    SYNCED.push_back({path, Read_File(path)});
    if (SYNC_ERROR) {
        errno = SYNC_ERROR;
        return -1;
    }
    return fsync(fd);
}

// Puts the recording sync call in place for one test.
struct Sync_Hook {
    int (*old)(int) = FILE_REPLACE_SYNC;
    Sync_Hook(int error)
    {
        SYNCED.clear();
        SYNC_ERROR = error;
        FILE_REPLACE_SYNC = Recording_Sync;
    }
    ~Sync_Hook() { FILE_REPLACE_SYNC = old; }
};
} // namespace

// The plot file is brought to the disk whole (end mark included) before it
// replaces the old one, as the list and the store are; a disk whose
// write-back fails keeps the old plot file, leaves no new file beside it and
// says so.
TEST_F(Plot_File, ThePlotFileIsOnTheDiskBeforeItReplacesTheOldOne)
{
    Write_File(PLOT_FILE_NAME, "die Zeichnung des letzten Laufs\n");
    {
        Sync_Hook hook(0);
        Draw(false, 20.0, 0, 1);
        ASSERT_EQ(SYNCED.size(), 1u);
        EXPECT_EQ(SYNCED[0].path.rfind(std::string(PLOT_FILE_NAME) + ".", 0), 0u) << SYNCED[0].path;
        EXPECT_EQ(SYNCED[0].text, Read_File(PLOT_FILE_NAME));
        const std::string end = "*EOI\n\n";
        ASSERT_GT(SYNCED[0].text.size(), end.size());
        EXPECT_EQ(SYNCED[0].text.substr(SYNCED[0].text.size() - end.size()), end);
    }
    const std::string plot = Read_File(PLOT_FILE_NAME);
    Write_File(PLOT_FILE_NAME, "die Zeichnung des letzten Laufs\n");
    Platform_Log_Clear();
    {
        Sync_Hook hook(EIO);
        Draw(false, 20.0, 0, 1);
        ASSERT_EQ(SYNCED.size(), 1u);
        EXPECT_EQ(SYNCED[0].text, plot);
    }
    EXPECT_EQ(Read_File(PLOT_FILE_NAME), "die Zeichnung des letzten Laufs\n");
    Expect_Folder({"B0010005.RUR"});
    EXPECT_TRUE(Log_Has("Die Plotdatei konnte nicht geschrieben werden: Ein-/Ausgabefehler des Datenträgers"));
}

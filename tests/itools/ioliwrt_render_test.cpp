// ioliwrt_render_test.cpp - one output list written with the routines of
// the general writer (a paragraph, check lines with and without "!!",
// column rows, both legends, the literature list, a framed two-column
// remark list, a framed picture, inline rules), rendered by k7-vevrender
// into a PDF and 100 dpi PNG pages for a person to look at. The PDF's text
// layer (pdftotext -bbox) shows where the marks and the last remark stand;
// the PNG shows the frame around the remarks.
//
// The list, the PDF and the pages are copied to
// <build>/test-artefacts/ioliwrt/ for the reviewer.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "itools/ioliwrt_columns.h"
#include "itools/ioliwrt_compare.h"
#include "itools/ioliwrt_literature.h"
#include "itools/ioliwrt_notelist.h"
#include "itools/ioliwrt_paragraph.h"
#include "itools/ioliwrt_picture.h"
#include "itools/ioliwrt_symbols.h"
#include "report/vev_text.h"
#include "tests/itools/ioliwrt_fixture.h"
#include "tests/platform_layout/render_support.h"

namespace {
using Render = Ioliwrt;

const double PT_PER_CM = 72.0 / 2.54;
const double PX_PER_PT = 100.0 / 72.0; // PNG pages at 100 dpi
const double AREA_RIGHT_PT = (2.5 + 17.0) * PT_PER_CM; // text area: 2.5 cm from the left, 17 cm wide

struct Word {
    int page;
    double x_min, y_min, x_max, y_max; // points
    std::string text;                  // UTF-8
};

// Runs a program with its arguments; its exit code, or -1.
int Run_Program(const std::vector<std::string> &args)
{
    std::vector<char *> argv;
    std::vector<std::string> copy = args;
    for (std::string &a : copy)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, copy[0].c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The words of the PDF with their boxes, from pdftotext -bbox.
std::vector<Word> Pdf_Words(const std::string &pdftotext, const std::string &pdf, const std::string &html)
{
    std::vector<Word> words;
    if (Run_Program({pdftotext, "-bbox", "-enc", "UTF-8", pdf, html}) != 0)
        return words;
    std::string text = Read_File(html);
    const std::regex item(R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    int page = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), item); it != std::sregex_iterator(); ++it) {
        const std::smatch &m = *it;
        if (!m[1].matched) {
            ++page;
            continue;
        }
        words.push_back({page, std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]), m[5]});
    }
    return words;
}

// The list: every writer of the general writer once or more.
void Write_List(FILE *list)
{
    Vev_Bold_Printf(list, "Allgemeiner Ausgabeschreiber");
    Vev_Program_Version_Line(list, "k7-ec2");
    Vev_Set_Trim_Zeros(1);
    Vev_Text_Table(list, "Gew\x84hlte Bewehrung A_s = 3.50 cm\xFD bei c = 3.0 cm, Bewehrungsgrad %s.",
                   Vev_Comparison_Text(0.15, 0.20, 2, 0.0, 0, "rho", "%"));
    Vev_Set_Trim_Zeros(0);
    Vev_Tabbed_Printf(list, 5.0, "Betondruckfestigkeit╬tf_cd = %.2f N/mm\xFD", 0.85 * 30.0 / 1.5);
    Vev_Note_Printf(list, "Hinweis: Mindestbewehrung nach DIN EN 1992-1-1, 9.2.1.1");
    Vev_Check_Line(list, "Rissbreite w_k =", 0.25, "<=", 0.30, 2, "mm", "eingehalten", "nicht eingehalten");
    Vev_Check_Line(list, "Ausnutzung =", 1.08, "<=", 1.00, 2, "", "eingehalten", "nicht eingehalten");
    char comparison[120];
    Vev_Formula_Line(list, Vev_Comparison_With_Op("x/d", 0.52, "<=", 0.45, 2, comparison, sizeof comparison), 0);

    Vev_Columns3(0.0, 4.0, 7.0);
    Vev_Cells3(list, "Nachweis", "Einheit", "%s", "Vergleich");
    Vev_Comparison_Cells(list, "w_k", "mm", "%.2f", 0.25, Vev_Compare_Sign(0.25, 0.30, 2, 0.0), "%.2f", 0.30);
    Vev_Comparison_Cells_Mark(list, "V_Ed/V_Rd", "-", "%.2f", 1.08, '>', "%.2f", 1.00, 0, "nicht eingehalten");
    Vev_End_Rows(list);

    Vev_Symbol_Add("w_k", "Rechenwert der Rissbreite");
    Vev_Symbol_Add("rho", "Bewehrungsgrad in %");
    Vev_Symbol_Add("d_s", "Stabdurchmesser %d mm", 16);
    Vev_Symbol_Add_Reference("[L]", "Literatur [%d]", "DIN EN 1992-1-1:2011-01");
    Vev_Write_Symbol_Legend_Runin(list);
    Vev_Write_Symbol_Legend_Table(list);
    Vev_Literature_Add("DIN EN 1992-1-2:2010-12");
    Vev_Write_Literature_List(list);

    Vev_Notelist_Open_Two_Columns(1, 0.0, 7.0);
    for (int i = 1; i <= 5; ++i)
        Vev_Notelist_Add(1, "Eintrag%d", i);
    Vev_Notelist_Write(list, 1, 14.0);
    Vev_Move_Y(list, 0.5); // the writing position stands inside the frame's last line

    Vev_Embed_Picture_Framed(list, 3.0, 2.5, "kos_lasten");
    Vev_Printf(list, "Linie:");
    Vev_Markup_Rule(list, 0.5);
    Vev_Printf(list, "\nDoppellinie:");
    Vev_Markup_Double_Rule(list, 0.5);
    Vev_Printf(list, "\nKasten:");
    Vev_Markup_Rect(list, 1, 10, 0.3, 0.6, 0.1, 0.9);
    Vev_Markup_Line(list, 0.7, 0.9, 0.0, 1.0);
    Vev_Printf(list, "\n");
    Vev_End_Text(list);
}

// Rows of column x of the page, from y going in steps of dy, within limit
// pixels: the first that is not white (a thin line is grey), or -1.
int First_Inked_Row(const Page_Picture &page, int x, int y, int dy, int limit)
{
    for (int k = 0; k < limit; ++k, y += dy)
        if (page.At(x, y).Grey() < 200)
            return y;
    return -1;
}
} // namespace

TEST_F(Render, ListForPeopleWithMarksAtTheRightEdgeAndRemarksInTheirFrame)
{
    std::string pdftotext = Find_Program("pdftotext");
    ASSERT_FALSE(pdftotext.empty()) << "pdftotext (poppler-utils) is needed";
    const std::string renderer = std::string(K7_BINARY_DIR) + "/frame/k7-vevrender";
    ASSERT_EQ(access(renderer.c_str(), X_OK), 0) << renderer;

    Scratch_Dir dir;
    const char *ziru = std::getenv("ZIRU");
    std::string saved_ziru = ziru ? ziru : "";
    ::unsetenv("ZIRU"); // no VERSION file: the version line says "???"
    FILE *list = std::fopen(dir.File("ioliwrt.vev").c_str(), "w");
    ASSERT_NE(list, nullptr);
    Write_List(list);
    std::fclose(list);
    if (ziru)
        ::setenv("ZIRU", saved_ziru.c_str(), 1);

    std::filesystem::create_directory(dir.File("png"));
    ASSERT_EQ(Run_Program({renderer, dir.File("ioliwrt.vev"), dir.File("ioliwrt.pdf"), "--png", dir.File("png")}), 0);
    Copy_Test_Artefacts(dir, "ioliwrt");

    std::vector<Word> words = Pdf_Words(pdftotext, dir.File("ioliwrt.pdf"), dir.File("ioliwrt.html"));
    ASSERT_FALSE(words.empty());

    // Every "!!" stands at the right edge of the text area (the renderer
    // keeps at least 1 cm of the area for a left margin at the page width),
    // on the line of its check, right of everything else on that line.
    int marks = 0;
    for (const Word &mark : words) {
        if (mark.text != "!!")
            continue;
        ++marks;
        EXPECT_GE(mark.x_min, AREA_RIGHT_PT - PT_PER_CM - 2.0);
        EXPECT_LE(mark.x_min, AREA_RIGHT_PT + 2.0);
        int beside = 0;
        for (const Word &w : words)
            if (&w != &mark && w.page == mark.page && std::fabs(w.y_max - mark.y_max) < 1.5) {
                ++beside;
                EXPECT_LT(w.x_max, mark.x_min) << w.text;
            }
        EXPECT_GT(beside, 0) << "a mark without its line at y " << mark.y_max;
    }
    EXPECT_EQ(marks, 3); // two failed check lines and one failed row

    // The last remark lies inside its frame: in the gap left of the entries
    // (0.15 cm right of the frame's left edge) the frame's top and bottom
    // lines stand above and below it, 1.444 cm apart (5 entries in two
    // columns: 3 rows, (3 + 0.8) x 0.38 cm).
    const Word *last = nullptr;
    for (const Word &w : words)
        if (w.text == "Eintrag5")
            last = &w;
    ASSERT_NE(last, nullptr);
    char name[32];
    std::snprintf(name, sizeof name, "png/page-%03d.png", last->page);
    Page_Picture page(dir.File(name));
    ASSERT_GT(page.Width(), 0);
    int x = static_cast<int>(std::lround((last->x_min - 0.15 * PT_PER_CM) * PX_PER_PT));
    int top = First_Inked_Row(page, x, static_cast<int>(last->y_min * PX_PER_PT), -1, 200);
    int bottom = First_Inked_Row(page, x, static_cast<int>(last->y_max * PX_PER_PT), 1, 200);
    ASSERT_GE(top, 0);
    ASSERT_GE(bottom, 0);
    EXPECT_NEAR(bottom - top, 1.444 / 2.54 * 100.0, 3.0);
}

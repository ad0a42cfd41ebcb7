// ioliwrt_table_render_test.cpp - one output list with a column table
// (group captions, units, marked extremes, a footnote, a sum row), a variant
// table and a load-combination table, rendered by k7-vevrender into a PDF
// and 100 dpi PNG pages for a person to look at. The PDF's text layer shows
// the sum -379.8 and the factorisation.
//
// The list, the PDF and the pages are copied to
// <build>/test-artefacts/ioliwrt_table/ for the reviewer.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "itools/ioliwrt_load_combinations.h"
#include "itools/ioliwrt_paragraph.h"
#include "itools/ioliwrt_table.h"
#include "report/vev_text.h"
#include "tests/itools/ioliwrt_fixture.h"
#include "tests/platform_layout/render_support.h"

namespace {
using Table_Render = Ioliwrt;

const char *Case_Names(int key)
{
    static const char *names[] = {"G", "Q1", "Q2"};
    return key >= 1 && key <= 3 ? names[key - 1] : nullptr;
}

void Write_List(FILE *list)
{
    Vev_Bold_Printf(list, "Spaltentabellen");
    // Row numbers, a group "Schnittgrößen" over N and M, a text column.
    const double n[] = {-500.0, 120.25, 0.0};
    const double m[] = {12.5, -48.0, 2e100};
    const char names[3][12] = {"Stütze", "Riegel", "Wand"};
    const int keys[] = {0, 1, 0};
    Vev_Footnote_Add(1, "1)", "nach Theorie II. Ordnung");
    Vev_Column *columns = nullptr;
    Vev_Columns_Alloc(4, &columns);
    std::snprintf(columns[1].caption, sizeof columns[1].caption, "-Bauteil");
    std::snprintf(columns[1].type, sizeof columns[1].type, "TXT");
    columns[1].width = 10;
    columns[1].b = 12;
    columns[1].data = names;
    const struct {
        const char *caption, *type;
        const double *values;
    } numeric[] = {{"N", "kN", n}, {"M", "kNm", m}};
    for (int j = 2; j < 4; ++j) {
        Vev_Column &c = columns[j];
        std::snprintf(c.caption, sizeof c.caption, "%s", numeric[j - 2].caption);
        std::snprintf(c.type, sizeof c.type, "%s", numeric[j - 2].type);
        c.width = 9;
        c.b = 1;
        c.data = numeric[j - 2].values;
        c.underline_mode = 2; // largest magnitude
        c.sum = 1;
    }
    columns[3].footnote_keys = keys;
    std::snprintf(columns[2].group, sizeof columns[2].group, "Schnittgrößen");
    std::snprintf(columns[3].group, sizeof columns[3].group, "=");
    VevTabelle(list, 4, 3, columns, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
    Vev_Columns_Alloc(0, &columns);
    Vev_Footnotes_Clear(); // the next tables have none

    const double thickness[] = {20.0, 25.0, 30.0};
    const Vev_Bar_Group bars[] = {{4, 1, 5}, {5, 1, 6}, {3, 2, 7}};
    const Vev_Variant_Parameter parameters[] = {
        {"Dicke", "cm", 0, 1, thickness, 1.0},
        {"Bewehrung", "GEW", 0, 0, bars, 1.0},
    };
    Vev_Variant_Table(list, 2, 3, parameters);

    Load_Combination_Set set;
    Vev_Load_Combination_Set_Init(3, 2, &set);
    const double partial[] = {1.35, 1.5, 1.5}, psi[] = {1.0, 0.7, 0.7};
    for (int k = 0; k < 3; ++k) {
        set.partial_factors[k] = partial[k];
        set.combination_factors[k] = psi[k];
    }
    set.case_name = Case_Names;
    set.no_designation = 0;
    set.no_situation = 1;
    set.designations[0] = "Grundkombination";
    set.designations[1] = "charakteristisch";
    Vev_Load_Combination_Table(list, &set);
    Vev_Load_Combination_Set_Free(&set);
    Vev_End_Text(list);
}

int Run_Program(const std::vector<std::string> &args)
{
    std::vector<std::string> copy = args;
    std::vector<char *> argv;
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
} // namespace

TEST_F(Table_Render, ColumnVariantAndLoadCombinationTablesForPeople)
{
    const std::string pdftotext = Find_Program("pdftotext");
    ASSERT_FALSE(pdftotext.empty()) << "pdftotext (poppler-utils) is needed";
    const std::string renderer = std::string(K7_BINARY_DIR) + "/frame/k7-vevrender";
    ASSERT_EQ(access(renderer.c_str(), X_OK), 0) << renderer;

    Scratch_Dir dir;
    FILE *list = std::fopen(dir.File("tabellen.vev").c_str(), "w");
    ASSERT_NE(list, nullptr);
    Write_List(list);
    std::fclose(list);
    std::filesystem::create_directory(dir.File("png"));
    ASSERT_EQ(Run_Program({renderer, dir.File("tabellen.vev"), dir.File("tabellen.pdf"), "--png", dir.File("png")}),
              0);
    Copy_Test_Artefacts(dir, "ioliwrt_table");

    const std::string text = Pdf_Text(pdftotext, dir.File("tabellen.pdf"), dir.File("tabellen.txt"));
    ASSERT_FALSE(text.empty());
    // -500.0 + 120.25 + 0.0 = -379.75 -> -379.8 (halfway, to even); the
    // moment column holds "n.e." and so does its sum.
    EXPECT_NE(text.find("-379.8"), std::string::npos) << text;
    EXPECT_NE(text.find(U8(u8"Schnittgrößen")), std::string::npos) << text;
    EXPECT_NE(text.find("n.e."), std::string::npos);
    EXPECT_NE(text.find(U8(u8"nach Theorie II. Ordnung")), std::string::npos);
    const std::string flat = Without_White_Space(text);
    EXPECT_NE(flat.find("(Q1+Q2)"), std::string::npos) << text;
    EXPECT_NE(flat.find("1.35"), std::string::npos);
}

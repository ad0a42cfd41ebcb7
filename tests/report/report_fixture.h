// report_fixture.h - what the tests of the chapter writers share: a section
// model with result arrays, the text of one writer's output without the
// paragraph block around it, and the golden-file comparison.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

#include "beton_ec2/querschnitt/model_125.h"
#include "frame/mem_alloc.h"
#include "report/vev_markup.h"
#include "report/vev_text.h"
#include "tests/beton_ec2_querschnitt/model_fixture.h"
#include "tests/report/vev_capture.h"

const std::string RED_ON = "╬{C 1 230 0 0}";
const std::string BLUE_ON = "╬{C 1 40 140 255}";
const std::string PURPLE_ON = "╬{C 1 165 75 165}";
const std::string COLOUR_OFF = "╬{C 768}";
const std::string OK = BLUE_ON + "╬Hok" + COLOUR_OFF;
const std::string NOT_OK = RED_ON + "╬Hnicht ok !!" + COLOUR_OFF;

// A zeroed model with `count` zeroed results (and loads) for check type t.
inline void Give_Results(Section_Model *m, int type, int count)
{
    MEM_FREE(m->results[type]);
    MEM_FREE(m->loads[type]);
    m->load_count[type] = count;
    m->results[type] = static_cast<Combination_Result *>(MEM_CALLOC(count, sizeof(Combination_Result)));
    m->loads[type] = static_cast<Load_Combination *>(MEM_CALLOC(count, sizeof(Load_Combination)));
}

// A uniaxial rectangle with the bending check on and nothing else, with
// the partial factors of EN 1992-1-1, Table 2.1N (persistent situation;
// the data check refuses to design with none).
inline Model_Ptr Bending_Rectangle()
{
    Model_Ptr m = New_Model();
    m->code = 4;
    m->safety.gamma_c_uls = m->safety.gamma_c_fat = 1.5;
    m->safety.gamma_s_uls = m->safety.gamma_s_fat = 1.15;
    m->safety.gamma_c_sls = m->safety.gamma_s_sls = 1.0;
    m->section_type = SECTION_RECTANGLE;
    m->uniaxial = 1;
    m->h = 60.0;
    m->b = 30.0;
    m->concrete_class = 9; // C30/37
    m->check_bending = 1;
    m->load_unit = 0;
    return m;
}

// The materials of the rectangle entered by hand: C30/37 with B500A on both
// faces (EN 1992-1-1, Table 3.1 and Annex C; gamma_c 1.5, gamma_s 1.15,
// alpha_cc 1.0): f_cd = 30/1.5 = 20.00, f_yd = 500/1.15 = 434.78, f_td =
// 525/1.15 = 456.52 N/mm2.
inline void Give_C30_B500A(Section_Model *m)
{
    m->f_ck = 30.0;
    m->f_cd = 20.0;
    m->f_cm = 38.0;
    m->E_cm = 33000.0;
    m->f_ctm = 2.9;
    m->f_ct_service = 2.9;
    m->eps_c1 = -2.2;
    m->eps_cu1 = -3.5;
    m->eps_c2 = -2.0;
    m->eps_cu2 = -3.5;
    m->eps_c3 = -1.75;
    m->eps_cu3 = -3.5;
    m->gamma_s_used = 1.15;
    for (int f = 0; f < 2; ++f) {
        m->steel_index[f] = 3; // B500A
        m->f_yk[f] = 500.0;
        m->f_tk[f] = 525.0;
        m->eps_uk[f] = 25.0;
        m->E_s[f] = 200000.0;
        m->f_yd[f] = 434.78;
        m->f_td[f] = 456.52;
    }
}

// How often `what` stands in `text`.
inline int Count_Of(const std::string &text, const std::string &what)
{
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// Number of places where part stands in text (overlaps counted).
inline size_t Count(const std::string &text, const std::string &part)
{
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// The design text of a failed check at one detail level: its comparison
// line stands in it ("" none: no "Nachweis: V" line), so do its design aids
// ("" unchecked), and no error code (-1) or undetermined strut rule ("AB =
// 0 für", "AB_z = 0 für") is printed as a number.
inline void Expect_Failure_Reason(const std::string &text, const std::string &reason, const std::string &values)
{
    if (reason.empty()) {
        EXPECT_EQ(text.find("Nachweis: V"), std::string::npos) << text;
    } else {
        EXPECT_NE(text.find(reason), std::string::npos) << text;
    }
    if (!values.empty()) {
        EXPECT_NE(text.find(values), std::string::npos) << text;
    }
    EXPECT_EQ(text.find("-1.00"), std::string::npos) << text;
    EXPECT_EQ(text.find(" = 0 für"), std::string::npos) << text;
}

// The lines of an output that begin with a blank: text and table lines,
// without block headers, formats and layout records.
inline std::string Text_Lines(const std::string &output)
{
    std::string lines;
    size_t at = 0;
    while (at < output.size()) {
        const size_t end = output.find('\n', at);
        const std::string line = output.substr(at, end - at);
        if (!line.empty() && line[0] == ' ')
            lines += line + "\n";
        at = end == std::string::npos ? output.size() : end + 1;
    }
    return lines;
}

// Runs the writer on a fresh stream with the text layer reset, closes the
// text and returns what stands between the paragraph opening and the end
// of the text; the whole output when no text block was written.
inline std::string Text_Of(const std::function<void(FILE *)> &writer)
{
    Vev_End_Text(nullptr);
    Vev_Set_Marks_Off(0);
    Captured_Stream out;
    writer(out.get());
    Vev_End_Text(out.get());
    std::string text = out.Text();
    const std::string open = "\n#SHOWPARA\n0x0\n4\n-1\n";
    if (text.rfind(open, 0) != 0)
        return text;
    size_t end = text.find("#END_OF_TEXT\n");
    return text.substr(open.size(), end == std::string::npos ? std::string::npos : end - open.size());
}

// Compares text with the golden file; on a difference the text is written
// beside the test's temporary files for inspection.
inline void Expect_Golden(const std::string &text, const char *name)
{
    std::string golden = Read_Golden(name);
    EXPECT_EQ(text, golden) << "golden " << name;
    if (text != golden) {
        std::string path = ::testing::TempDir() + name;
        std::ofstream(path, std::ios::binary) << text;
        ADD_FAILURE() << "actual output written to " << path;
    }
}

// page1_window_test.cpp - register page 1 of k7-velta in the real window
// under Xvfb, for every section type in both design modes, looked at as a
// person would: the position's input file is set to the type, the program
// started as the desktop starts it, and the screenshot (kept in the test's
// folder) checked at the pixels that matter: the section's filled outline
// with its proportions, the outline's edges, and the dimension line below.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "beton_ec2/querschnitt/model_125.h"
#include "beton_ec2/querschnitt/model_input_file.h"
#include "frame/screen_palette.h"
#include "platform/gui/colour.h"
#include "platform/gui/screen.h"
#include "tests/beton_ec2_querschnitt/model_fixture.h"
#include "tests/support/scratch_dir.h"
#include "tests/window/window_driver.h"

using namespace window_test;

namespace {
const uint32_t TAB_FACE = 0xCCCCCC; // a tab that is not selected

uint32_t Rgb(int ci)
{
    int r = 0, g = 0, b = 0;
    pxQCR(ci, &r, &g, &b);
    return uint32_t((r << 16) | (g << 8) | b);
}

struct Extent {
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
    bool Empty() const { return x1 < 0; }
};

// Bounding box of the pixels of one colour in the right half of the page,
// from row `top` on.
Extent Find(const Picture &p, uint32_t rgb, int top = 60)
{
    Extent e;
    // (Above the area's horizontal slider, left of its vertical one.)
    for (int y = top; y < 980; ++y)
        for (int x = 650; x < 1240; ++x)
            if (p.At(x, y) == rgb) {
                e.x0 = std::min(e.x0, x);
                e.y0 = std::min(e.y0, y);
                e.x1 = std::max(e.x1, x);
                e.y1 = std::max(e.y1, y);
            }
    return e;
}

class Page1Window : public ::testing::Test {
  protected:
    Scratch_Dir dir;
    Xvfb server;

    void SetUp() override { ASSERT_NE(server.Name(), "") << "Xvfb did not start (package xvfb)"; }

    // A copy of the example position with the section set by `edit`.
    std::string Position(const std::string &name, const std::function<void(Section_Model &)> &edit)
    {
        std::string pos = dir.Path() + "/" + name;
        std::filesystem::copy(K7_TEST_SOURCE_DIR "/../../examples/rechteck", pos,
                              std::filesystem::copy_options::recursive);
        Model_Ptr m = New_Model();
        FILE *f = std::fopen((pos + "/R001_01.INP").c_str(), "rb");
        EXPECT_NE(f, nullptr);
        if (f) {
            EXPECT_EQ(Model_Read(f, m.get()), 0);
            std::fclose(f);
        }
        edit(*m);
        EXPECT_EQ(Model_Write_Input_File((pos + "/R001_01.INP").c_str(), m.get()), 0);
        return pos;
    }

    // Starts the program on the position, waits for page 1 with a section
    // picture, keeps the screenshot as `name`.png and ends the program.
    Picture Shot(const std::string &pos, const std::string &name, uint32_t fill)
    {
        std::vector<std::string> env = Display_Env(server.Name());
        const std::vector<std::string> desktop = {
            "ZIRU=" + pos + "/ZIRU", std::string("DATA=") + K7_TEST_SOURCE_DIR "/../../data",
            "DRAM=" + pos + "/DRAM", "TEMP=" + pos + "/TEMP", "CUROB_PRIVAT_DATAPATH=" + pos + "/PRIVAT"};
        env.insert(env.end(), desktop.begin(), desktop.end());
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addchdir_np(&actions, pos.c_str());
        pid_t pid = Spawn({K7_BINARY_DIR "/frame/k7-velta", "R001", "0", "1", "1"}, env, &actions);
        posix_spawn_file_actions_destroy(&actions);
        EXPECT_GT(pid, 0);
        Picture shot;
        std::string path = dir.Path() + "/" + name + ".png";
        auto deadline = Clock::now() + std::chrono::seconds(60);
        while (pid > 0 && Clock::now() < deadline) {
            EXPECT_EQ(Run_Tool(server.Name(), {"import", "-window", "root", "png:" + path}), 0);
            shot = Read_Png(path);
            if (shot.width == 1280 && shot.At(10, 48) != TAB_FACE && shot.At(140, 48) == TAB_FACE &&
                !Find(shot, fill).Empty())
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
        if (pid > 0) {
            kill(pid, SIGTERM);
            Wait_Child(pid, Clock::now() + std::chrono::seconds(10));
        }
        return shot;
    }
};
} // namespace

TEST_F(Page1Window, EveryStandardTypeInBothModes)
{
    // The program's palette: graphics mode first, as the program starts.
    Init_Grafik_Mode();
    Init_Screen_Palette();
    Set_Section_Picture_Colours();
    const uint32_t fill = Rgb(SECTION_PICTURE_COLOURS.fill);
    const uint32_t box = Rgb(GetORVColor(-21));
    // Section 30 x 50 cm (flanges 80 x 15 where the type has them), circle
    // r = 25: width / height of the filled outline as drawn.
    const struct Case {
        int type;
        double width, height; // of the fit, cm
    } cases[] = {{SECTION_RECTANGLE, 30, 50}, {SECTION_SLAB, 100, 20}, {SECTION_T_BEAM, 80, 50},
                 {SECTION_UPSTAND, 80, 50},   {SECTION_I, 80, 50},     {SECTION_CIRCLE, 50, 50}};
    for (const Case &c : cases)
        for (int uniaxial = 1; uniaxial >= 0; --uniaxial) {
            if ((c.type == SECTION_SLAB || c.type == SECTION_CIRCLE) && !uniaxial)
                continue; // designed uniaxially only: no design-mode radios
            std::string name = "type" + std::to_string(c.type) + (uniaxial ? "-uni" : "-bi");
            std::string pos = Position(name, [&](Section_Model &m) {
                m.section_type = c.type;
                m.uniaxial = c.type == SECTION_CIRCLE ? 1 : uniaxial;
                m.reinforcement_variant = 0;
                m.h = c.type == SECTION_SLAB ? 20 : 50;
                m.b = c.type == SECTION_SLAB ? 100 : 30;
                m.h_top = m.h_bottom = 15;
                m.b_top = m.b_bottom = 80;
                m.r_outer = 25;
                m.hollow = 0;
            });
            Picture shot = Shot(pos, name, fill);
            ASSERT_EQ(shot.width, 1280) << name;
            // The section picture's box: the first row of the right half that
            // is mostly its dark background (above it a biaxial section has
            // its bar-group table, whose rows are as light as the fill).
            int box_top = 60;
            for (int y = 60; y < 980; ++y) {
                int dark = 0;
                for (int x = 650; x < 1240; ++x)
                    dark += shot.At(x, y) == box;
                if (dark > 400) {
                    box_top = y;
                    break;
                }
            }
            Extent e = Find(shot, fill, box_top);
            ASSERT_FALSE(e.Empty()) << name << ": no section picture";
            // Proportions of the drawn section: the outline of width 2 and
            // the rounding to pixels change each extent by up to 4 px, the
            // ratio w/h by up to (w/h) (4/w + 4/h).
            double w = e.x1 - e.x0 + 1, h = e.y1 - e.y0 + 1;
            double ratio = c.width / c.height;
            EXPECT_NEAR(w / h, ratio, ratio * (4.0 / h + 4.0 / w)) << name << ": " << w << " x " << h;
            int mid_x = (e.x0 + e.x1) / 2;
            // The top edge in black right of the fill's middle (left of it
            // a biaxial section has its y axis, in green).
            bool top = false;
            for (int y = e.y0 - 3; y <= e.y0 + 2; ++y)
                top |= shot.At(mid_x + 5, y) == 0;
            EXPECT_TRUE(top) << name << ": top edge";
            // Dimension line below the section: black 20 (standard) or 30
            // (circle) pixels under its bottom; the slab has none.
            bool dimension = false;
            for (int y = e.y1 + 15; y <= e.y1 + 35; ++y)
                for (int x = e.x0 + 2; x <= e.x0 + 20; ++x)
                    dimension |= shot.At(x, y) == 0;
            EXPECT_EQ(dimension, c.type != SECTION_SLAB) << name << ": width dimension";
        }
}

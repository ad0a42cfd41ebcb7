// page1_window_test.cpp - register page 1 of k7-velta in the real window
// under Xvfb, for every section type in both design modes, looked at as a
// person would: the position's input file is set to the type, the program
// started as the desktop starts it, and the screenshot (kept in the test's
// folder) checked at the pixels that matter: the section's filled outline
// with its proportions, the outline's edges, and the dimension line below.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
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

    // A copy of an example position with the section set by `edit`.
    std::string Position(const std::string &name, const std::function<void(Section_Model &)> &edit,
                         const std::string &example = "rechteck")
    {
        std::string pos = dir.Path() + "/" + name;
        std::filesystem::copy(K7_TEST_SOURCE_DIR "/../../examples/" + example, pos,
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

    // Starts the program on the position as the desktop starts it; its pid.
    pid_t Start(const std::string &pos)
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
        return pid;
    }

    static void End(pid_t pid)
    {
        if (pid > 0) {
            kill(pid, SIGTERM);
            Wait_Child(pid, Clock::now() + std::chrono::seconds(10));
        }
    }

    // Starts the program on the position, waits for page 1 with a section
    // picture, keeps the screenshot as `name`.png and ends the program.
    Picture Shot(const std::string &pos, const std::string &name, uint32_t fill)
    {
        const pid_t pid = Start(pos);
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
        End(pid);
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

namespace {
// A field's or list's dotted frame found on a screenshot: 19 rows high (the
// frame of a text line, 13 above to 5 below the baseline), its top and
// bottom rows dotted black from x0 to x1.
struct Frame {
    int x0, y0, x1, y1;
};

bool Dark(uint32_t rgb)
{
    const int r = int(rgb >> 16 & 0xFF), g = int(rgb >> 8 & 0xFF), b = int(rgb & 0xFF);
    return 30 * r + 59 * g + 11 * b < 110 * 100; // text ink: black, brown, blue, red, dim grey
}

// The dotted rows of the page: runs of black pixels two apart, at least
// eight dots long; each run as (first dot, last dot) by row.
std::vector<Frame> Dotted_Frames(const Picture &p)
{
    auto black = [&](int x, int y) { return p.At(x, y) == 0; };
    std::vector<Frame> frames;
    for (int y = 60; y + 18 < p.height - 40; ++y)
        for (int x = 1; x + 2 < p.width; ++x) {
            if (!black(x, y) || black(x - 1, y) || black(x + 1, y))
                continue;
            int end = x;
            while (end + 2 < p.width && black(end + 2, y) && !black(end + 1, y))
                end += 2;
            if (end - x < 16) {
                x = end;
                continue;
            }
            // The bottom row dotted from the same dot to the same dot.
            bool bottom = true;
            for (int k = x; k <= end; k += 2)
                bottom = bottom && black(k, y + 18);
            if (bottom && !black(x - 2, y + 18) && !black(end + 2, y + 18)) {
                // The left and right edges: the columns next to the end dots
                // where the dots of the sides lie.
                auto side = [&](int c) {
                    int dots = 0;
                    for (int k = y + 1; k < y + 18; ++k)
                        dots += black(c, k);
                    return dots >= 6;
                };
                const int x0 = side(x - 1) ? x - 1 : x, x1 = side(end + 1) ? end + 1 : end;
                frames.push_back({x0, y, x1, y + 18});
            }
            x = end;
        }
    return frames;
}

// Text ink one or two pixels outside a frame: a label touching the field or
// list (the eye needs a gap of three pixels at least).
std::vector<std::string> Touching(const Picture &p, const std::vector<Frame> &frames)
{
    std::vector<std::string> found;
    for (const Frame &f : frames) {
        const int X0 = f.x0 - 2, X1 = f.x1 + 2, Y0 = f.y0 - 2, Y1 = f.y1 + 2;
        int hits = 0, hx = 0, hy = 0;
        for (int y = Y0; y <= Y1; ++y)
            for (int x = X0; x <= X1; ++x) {
                if (x > X0 + 1 && x < X1 - 1 && y > Y0 + 1 && y < Y1 - 1)
                    continue;
                if (Dark(p.At(x, y))) {
                    if (!hits) {
                        hx = x;
                        hy = y;
                    }
                    ++hits;
                }
            }
        // Two pixels: a lone dot may be the corner of a neighbouring frame's
        // pattern; a letter leaves more.
        if (hits >= 2)
            found.push_back("frame (" + std::to_string(f.x0) + ", " + std::to_string(f.y0) + ")..(" +
                            std::to_string(f.x1) + ", " + std::to_string(f.y1) + "): " + std::to_string(hits) +
                            " ink pixels on its border, first at (" + std::to_string(hx) + ", " +
                            std::to_string(hy) + ")");
    }
    return found;
}
} // namespace

// Every register page of a position with the longest forms, opened in the
// real window by clicks on the tabs: on the screenshot no text ink touches
// the dotted frame of a field or list (the pixels one outside the frame are
// free of ink). The screenshots stay in the test's folder, and in
// K7_PICTURE_DIR when that is set.
TEST_F(Page1Window, NoLabelTouchesAFieldOnAnyPage)
{
    Init_Grafik_Mode();
    Init_Screen_Palette();
    Set_Section_Picture_Colours();
    const uint32_t fill = Rgb(SECTION_PICTURE_COLOURS.fill);
    const struct Case {
        const char *name;
        int type, uniaxial, hollow;
        const char *example;
    } cases[] = {{"rectangle", SECTION_RECTANGLE, 1, 0, "rechteck"},
                 {"t-beam", SECTION_T_BEAM, 1, 0, "rechteck"},
                 {"circle", SECTION_CIRCLE, 1, 1, "rechteck"},
                 {"rectangle-biaxial", SECTION_RECTANGLE, 0, 0, "rechteck_zweiachsig"},
                 {"polygon", SECTION_POLYGON, 0, 0, "polygon_l"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::string pos = Position(c.name, [&](Section_Model &m) {
            m.section_type = c.type;
            m.uniaxial = c.uniaxial;
            m.hollow = c.hollow;
            m.base_on = 1;
            m.base_as_bars = 1;
            for (int f = 0; f < 2; ++f)
                for (int k = 0; k < 2; ++k) {
                    m.bar_count[f][k] = 4;
                    m.bar_diameter[f][k] = 7;
                }
            m.check_crack = m.check_stress = m.check_fatigue = m.check_tightness = m.check_fire = 1;
            m.check_safety = m.check_strain = m.choose_reinforcement = 1;
            m.shear_on = m.flange_on = 1;
            // Minimum reinforcement for restraint with its "berechnen" boxes,
            // the compression-zone depth of the tightness check, torsion and
            // the zone method of the fire profile with the hot design.
            m.crack_min_restraint = 1;
            m.hydration_simplified = m.late_restraint = 0;
            m.restraint_mode = 2;
            m.tight_proof = 0;
            m.torsion_on = 1;
            m.fire_method = 0;
            m.fire_profile_method = 0;
            m.fire_log_profile = m.fire_profile_only = 0;
            m.fire_hot_design = 1;
            // The linear service law with the modular ratios per steel.
            m.sls_law = 3;
            m.alpha_e[0] = 12.5;
            m.alpha_e[1] = 11.0;
        }, c.example);
        const pid_t pid = Start(pos);
        const char *keep = std::getenv("K7_PICTURE_DIR");
        for (int tab = 1; tab <= 9; ++tab) {
            const int tab_x = 4 + 71 * (tab - 1) + 35;
            if (tab > 1) {
                EXPECT_EQ(Xdotool(server.Name(), {"mousemove", std::to_string(tab_x), "30", "click", "1"}), 0);
            }
            // The page is drawn when its tab is the selected one and two
            // screenshots in a row are the same.
            const std::string path = dir.Path() + "/" + c.name + "-tab" + std::to_string(tab) + ".png";
            Picture shot, last;
            auto deadline = Clock::now() + std::chrono::seconds(60);
            while (Clock::now() < deadline) {
                EXPECT_EQ(Run_Tool(server.Name(), {"import", "-window", "root", "png:" + path}), 0);
                shot = Read_Png(path);
                const bool selected = shot.width == 1280 && shot.At(tab_x - 29, 48) != TAB_FACE &&
                                      (tab == 1 ? !Find(shot, fill).Empty() : true);
                if (selected && shot == last)
                    break;
                last = shot;
                std::this_thread::sleep_for(std::chrono::milliseconds(400));
            }
            ASSERT_EQ(shot.width, 1280) << "tab " << tab;
            if (keep)
                std::filesystem::copy_file(path, std::string(keep) + "/" + c.name + "-tab" + std::to_string(tab) + ".png",
                                           std::filesystem::copy_options::overwrite_existing);
            const std::vector<Frame> frames = Dotted_Frames(shot);
            if (tab == 1) {
                EXPECT_GT(frames.size(), 10u) << "the fields of page 1 not found";
            }
            for (const std::string &t : Touching(shot, frames))
                ADD_FAILURE() << c.name << " tab " << tab << ": " << t;
        }
        End(pid);
    }
}

// window_probe.cpp - a small program for the window tests: it opens the
// screen the way the program does (a real window when DISPLAY is set), runs
// one scene and reports on standard output, one line each:
//   window <0|1>          after the screen is open: whether a window runs
//   <scene lines>         what the scene reports (results, steps)
// Commands on standard input, served by a second thread at any time:
//   save PATH             Platform_Save_Screen(PATH), answered "saved PATH"
//   stop                  ends the computation of the scene busy
// Scenes (first argument):
//   sheet INPUT-FILE      the sheet "Ausdrucksteuerung" on the model of the
//                         input file; reports "result <switches>" after it
//   edit                  a number field (1.5, "%8.3f") twice, then a text
//                         field ("Alt", 20 characters); reports each result
//   scroll                a sheet with a scrollable area and a slider, until
//                         its OK button (event 8)
//   message               a message box, two questions Answer_is_Yes(1), then
//                         a sheet with OK until the close handler ends it
//   viewer LIST           Quick_VEV_View on the list, reports "viewer <r>"
//   busy SECONDS          the busy box while the program computes, until
//                         "stop" or at most SECONDS
//   cancel                the sheet "Sonderzeichen", then the remarks sheet
//                         twice on the text "alt": "special open" and
//                         "remarks open" before each, "special <code>" and
//                         "remarks <hex of the answer>" after
//   menu                  a popup menu of three entries (the third
//                         inactive) opened three times at (300, 200):
//                         "menu open" before each, "menu <answer>" after
// Built with the tests, never installed.
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>

#include "beton_ec2/ec2_oliprops.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "beton_ec2/querschnitt/model_defaults.h"
#include "beton_ec2/querschnitt/model_input_file.h"
#include "frame/mem_alloc.h"
#include "frame/position_io.h"
#include "frame/user_comment.h"
#include "platform/desktop/frame_window.h"
#include "platform/fpu.h"
#include "platform/gui/colour.h"
#include "platform/gui/font.h"
#include "platform/gui/input.h"
#include "platform/gui/menu.h"
#include "platform/gui/message.h"
#include "platform/gui/prop_sheet.h"
#include "platform/gui/screen.h"
#include "platform/gui/scroll_area.h"
#include "platform/gui/sheet_base.h"
#include "platform/gui/small_edit.h"
#include "platform/gui/special_character.h"
#include "platform/gui/vev_viewer.h"
#include "platform/gui/window.h"
#include "toolkit/busy_box.h"
#include "toolkit/sand_clock.h"

namespace {
std::mutex OUT_LOCK;
std::atomic_bool STOP_COMPUTING{false}; // "stop" on standard input

void Say(const std::string &line)
{
    std::lock_guard<std::mutex> guard(OUT_LOCK);
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

// Serves the commands of standard input until it ends.
void Serve_Commands()
{
    char line[4200];
    while (std::fgets(line, sizeof line, stdin)) {
        line[std::strcspn(line, "\r\n")] = '\0';
        if (std::strncmp(line, "save ", 5) == 0) {
            int r = Platform_Save_Screen(line + 5);
            Say(std::string(r == 0 ? "saved " : "unsaved ") + (line + 5));
        } else if (std::strcmp(line, "stop") == 0) {
            STOP_COMPUTING = true;
        }
    }
}

std::string Hex(const char *text)
{
    std::string out;
    char byte[4];
    for (const char *p = text; *p; ++p) {
        std::snprintf(byte, sizeof byte, "%02X", (unsigned char)*p);
        if (!out.empty())
            out += ' ';
        out += byte;
    }
    return out;
}

int Scene_Sheet(const char *input)
{
    static Section_Model model;
    Model_Set_Defaults(&model);
    FILE *file = std::fopen(input, "r");
    int read = file ? Model_Read(file, &model) : -1;
    if (file)
        std::fclose(file);
    if (read != 0 && read != 2) {
        Say("cannot read the input file");
        return 2;
    }
    Output_Control *c = &model.output_control;
    char text[160];
    std::snprintf(text, sizeof text, "before drawings=%d input_parameters=%d level=%d",
                  c->drawings, c->input_parameters, c->detail_level);
    Say(text);
    Output_Control_Sheet(c);
    std::snprintf(text, sizeof text, "result drawings=%d input_parameters=%d level=%d",
                  c->drawings, c->input_parameters, c->detail_level);
    Say(text);
    return 0;
}

int Scene_Edit()
{
    double value = 1.5;
    char text[64];
    for (int round = 0; round < 2; ++round) {
        Say("edit float");
        int r = Short_Edit_Float(100, 100, "%8.3f", &value);
        std::snprintf(text, sizeof text, "float %.6g key %d moved %d", value, LAST_SHEET_EDIT_KEY, r);
        Say(text);
    }
    char buffer[21] = "Alt";
    Say("edit text");
    Short_Edit_Text(100, 200, buffer, 20, 0);
    Say("text " + Hex(buffer) + " key " + std::to_string(LAST_SHEET_EDIT_KEY));
    return 0;
}

// Stripes of the scrollable area: one band every 20 pixels of content,
// numbered, so that every scroll offset gives another picture.
void Draw_Stripes(int, int, int sy, int x0, int y0, int x1, int y1, void *)
{
    int fg;
    pxQFgc(&fg);
    pxView(x0, y0, x1, y1);
    for (int band = sy / 20; band * 20 - sy <= y1 - y0; ++band) {
        int top = y0 + band * 20 - sy;
        pxFgc(band % 2 ? Nearest_Color_Index(255, 255, 204) : WHITE_CI);
        pxRect(x0, top, x1, top + 19);
        char label[32];
        std::snprintf(label, sizeof label, "Zeile %d", band);
        pxFgc(BLACK_CI);
        pxText(x0 + 10, top + 15, label, -1);
    }
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxFgc(fg);
}

int Scene_Scroll()
{
    Define_Prop_Sheet(300, 200, 700, 700, 1, 1, "Rollen", 10, 1);
    Add_Single_Button_to_PS(650, 665, 1, 8, nullptr, SYMBOLIC_OK_RASTER, 0);
    int area = Add_Scrollable_Area_to_PS(320, 240, 660, 640, 1, 0, 10, 10, Draw_Stripes, nullptr, 1);
    Resize_Origin_of_Scrollable_Area_PS(area, 340, 2000);
    Add_VSlider_to_Scrollable_Area(area, 0, 0, 0, 0);
    Activate_Prop_Sheet();
    Say("scroll");
    int event;
    while ((event = Edit_Prop_Sheet()) != 8) {
    }
    int sx, sy;
    Inquire_Scrollable_Area_PS(area, &sx, &sy);
    Undefine_Prop_Sheet();
    Say("scrolled " + std::to_string(sy));
    return 0;
}

int Scene_Message()
{
    Init_Message();
    Set_Message_Title("Hinweis");
    Fill_Message("Die Daten wurden gespeichert.");
    Say("message");
    Draw_Message();
    Say("message closed");
    for (int round = 0; round < 2; ++round) {
        Init_Message();
        Fill_Message("Weiter rechnen?");
        Say("question");
        Say("answer " + std::to_string(Answer_is_Yes(1)));
    }
    ORVSetCloseFct(Handle_Desktop_Close);
    Define_Prop_Sheet(400, 300, 800, 600, 1, 1, "Bearbeitung", 10, 1);
    Add_Single_Button_to_PS(750, 560, 1, 8, nullptr, SYMBOLIC_OK_RASTER, 0);
    Set_Windows_Break_Button(9);
    Activate_Prop_Sheet();
    for (;;) {
        Say("sheet waits");
        Say("event " + std::to_string(Edit_Prop_Sheet()));
    }
}

int Scene_Viewer(const char *list)
{
    Say("viewer");
    int r = Quick_VEV_View("R001", list);
    Say("viewer " + std::to_string(r));
    return 0;
}

int Scene_Busy(double seconds)
{
    Show_Busy_Box();
    Say("busy");
    // The busy thread steps the clock while this thread computes.
    std::atomic_bool done{false};
    std::thread clock([&done] {
        while (!done) {
            Step_Sand_Clock();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    volatile double sum = 0;
    while (!STOP_COMPUTING && std::chrono::steady_clock::now() < end)
        for (int i = 1; i < 100000; ++i)
            sum = sum + std::sqrt(double(i));
    done = true;
    clock.join();
    Close_Busy_Box();
    Say("computed");
    return 0;
}
int Scene_Menu()
{
    static MENUE_ENTRY entries[3] = {{"Spalte sortieren", 1, nullptr, " ", 0, nullptr},
                                     {"Spalte belegen", 1, nullptr, " ", 0, nullptr},
                                     {"Spalte leeren", 0, nullptr, " ", 0, nullptr}};
    static MENUE_RECORD menu = {3, 16, 1, 0, 1, entries};
    for (int round = 0; round < 3; ++round) {
        M_XPOS = 300;
        M_YPOS = 200;
        Say("menu open");
        Say("menu " + std::to_string(Menue_Manager(&menu)));
    }
    return 0;
}
} // namespace

int Scene_Cancel()
{
    Say("special open");
    Say("special " + std::to_string(Get_UserSelected_SpecialCharacter()));
    for (int round = 0; round < 2; ++round) {
        char *text = MEM_STRDUP("alt");
        Say("remarks open");
        text = Edit_User_Comment(text, "Vorbemerkungen");
        Say("remarks " + Hex(text ? text : ""));
        MEM_FREE(text);
    }
    return 0;
}

int main(int argc, char **argv)
{
    Fpu_Flush_Denormals();
    if (argc < 2) {
        std::fprintf(stderr, "usage: window_probe SCENE [ARGUMENT]\n");
        return 2;
    }
    const std::string scene = argv[1];
    const char *argument = argc > 2 ? argv[2] : "";
    Init_RFont();
    ORVSetFrameTitle("Probe: Überzug");
    Init_Grafik_Mode();
    Init_Prop_Sheets();
    WHITE_CI = Nearest_Color_Index(255, 255, 255);
    Set_Prop_Sheet_Screen_Base(2, 2, NPIXEL_X - 10, NPIXEL_Y - 10);
    Set_MouseWheel_Activity(1);
    Say("window " + std::to_string(Platform_Window_Running()));
    std::thread(Serve_Commands).detach();

    int result = 2;
    if (scene == "sheet")
        result = Scene_Sheet(argument);
    else if (scene == "edit")
        result = Scene_Edit();
    else if (scene == "scroll")
        result = Scene_Scroll();
    else if (scene == "message")
        result = Scene_Message();
    else if (scene == "viewer")
        result = Scene_Viewer(argument);
    else if (scene == "menu")
        result = Scene_Menu();
    else if (scene == "cancel")
        result = Scene_Cancel();
    else if (scene == "busy")
        result = Scene_Busy(std::atof(argument));
    else
        Say("unknown scene " + scene);
    Exit_Grafik_Mode();
    return result;
}

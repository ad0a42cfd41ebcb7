// startup_calls_test.cpp - the calls the start-up makes, in its order, through
// the headers it includes; then what they recorded.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/clock.h"
#include "platform/gui/help.h"
#include "platform/gui/message.h"
#include "platform/gui/screen.h"
#include "platform/log.h"

TEST(StartupCallsTest, InteractiveStartRecordsItsSettings)
{
    Platform_Log_Clear();
    Set_MouseWheel_Activity(1);
    Init_RFont();
    Init_Grafik_Mode();
    Init_Prop_Sheets();
    WHITE_CI = Nearest_Color_Index(255, 255, 255);
    Init_Mouse_Move_Restriction(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Init_Mouse_Position(NPIXEL_X / 2, NPIXEL_Y / 2);
    Set_Prop_Sheet_Screen_Base(2, 2, NPIXEL_X - 10, NPIXEL_Y - 10);
    Init_Helpview("/daten/privat", "MURN_125.HLP");
    Helpview("za201_register3");

    EXPECT_EQ(NPIXEL_X, 1280);
    EXPECT_EQ(NPIXEL_Y, 1024);
    EXPECT_EQ(WHITE_CI, 15);
    EXPECT_EQ(Platform_MouseWheel_Activity(), 1);
    EXPECT_EQ(Platform_Grafik_Mode_Active(), 1);
    EXPECT_EQ(Platform_Prop_Sheets_Active(), 1);
    EXPECT_EQ(M_XPOS, 640);
    EXPECT_EQ(M_YPOS, 512);
    int x0, y0, x1, y1;
    Platform_Prop_Sheet_Screen_Base(&x0, &y0, &x1, &y1);
    EXPECT_EQ(x0, 2);
    EXPECT_EQ(y1, 1014);
    Platform_Mouse_Restriction(&x0, &y0, &x1, &y1);
    EXPECT_EQ(x1, 1279);
    EXPECT_EQ(y1, 1023);
    // the screen starts in the desktop's background colour
    EXPECT_EQ(uint32_t(Platform_Screen_Pixel(0, 0)), Platform_Color_RGB(GetORVColor(-1)));
    EXPECT_GT(RFONT_HEIGHT, 0);

    const std::vector<std::string> log = Platform_Log_Lines();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], "help: open /daten/privat MURN_125.HLP");
    EXPECT_EQ(log[1], "help: topic za201_register3");

    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    EXPECT_EQ(Platform_Prop_Sheets_Active(), 0);
    EXPECT_EQ(Platform_Grafik_Mode_Active(), 0);
}

TEST(ClockTest, DeadlinesInMonotonicSeconds)
{
    double start = Platform_Seconds();
    EXPECT_FALSE(Platform_Deadline_Passed(start + 3600.0));
    EXPECT_TRUE(Platform_Deadline_Passed(start));
    EXPECT_GE(Platform_Seconds(), start);
}

// Every record is one line, also in the K7_LOG file that scripts read line by
// line: a message text with line breaks does not split its record.
TEST(LogTest, RecordWithLineBreaksStaysOneLine)
{
    std::string path = testing::TempDir() + "k7_log_" + std::to_string(getpid()) + ".txt";
    std::remove(path.c_str());
    setenv("K7_LOG", path.c_str(), 1);
    Set_Message_Default_Title("");
    Platform_Log_Clear();
    PrintMessage("Fehler bei der Dateiöffnung\nDie Daten können nicht exportiert werden!");
    Platform_Log("message", "a\r\nb\rc");
    unsetenv("K7_LOG");
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::remove(path.c_str());
    EXPECT_EQ(text, "message: Fehler bei der Dateiöffnung | Die Daten können nicht exportiert werden!\n"
                    "message: a | b | c\n");
    ASSERT_EQ(Platform_Log_Lines().size(), 2u);
    EXPECT_EQ(Platform_Log_Lines()[1], "message: a | b | c");
}

// Every box that was given no title carries the program's title once the
// start-up has set it: PrintMessage, a built box and a question; a box
// with its own title keeps it.
TEST(LogTest, BoxesWithoutATitleCarryTheProgramsTitle)
{
    Platform_Clear_Answers();
    Set_Message_Default_Title("K7-VELTA");
    Platform_Log_Clear();
    PrintMessage("Hilfe: Thema \"%s\"", "za201_register1");
    Init_Message();
    Fill_Message("Aktuelle Bearbeitung abbrechen?");
    Answer_is_Yes(0);
    Init_Message();
    Fill_Message("Datencheck");
    Draw_Message();
    Init_Message();
    Set_Message_Title("Lesefehler");
    Fill_Message("Die Eingabedaten können nicht gelesen werden!");
    Draw_Message();
    Set_Message_Default_Title("");
    EXPECT_EQ(Platform_Log_Lines(),
              (std::vector<std::string>{"message: [K7-VELTA] Hilfe: Thema \"za201_register1\"",
                                        "question: [K7-VELTA] Aktuelle Bearbeitung abbrechen? -> nein",
                                        "message: [K7-VELTA] Datencheck",
                                        "message: [Lesefehler] Die Eingabedaten können nicht gelesen werden!"}));
}

// A question with two buttons of its own: a scripted answer 1 (or "yes")
// chooses the first, 0 the second; without one the default. The log names
// the button chosen.
TEST(LogTest, AQuestionWithTwoNamedButtonsLogsTheOneChosen)
{
    Platform_Clear_Answers();
    Platform_Log_Clear();
    Platform_Push_Answer(1);
    Platform_Push_Answer(0);
    std::vector<int> answers;
    for (int default_first : {0, 0, 0, 1}) {
        Init_Message();
        Set_Message_Title("Position inzwischen gespeichert");
        Fill_Message("Zeile");
        answers.push_back(Answer_Choice("überschreiben", "nicht speichern", default_first));
    }
    EXPECT_EQ(answers, (std::vector<int>{1, 0, 0, 1}));
    EXPECT_EQ(Platform_Log_Lines(),
              (std::vector<std::string>{"question: [Position inzwischen gespeichert] Zeile -> überschreiben",
                                        "question: [Position inzwischen gespeichert] Zeile -> nicht speichern",
                                        "question: [Position inzwischen gespeichert] Zeile -> nicht speichern",
                                        "question: [Position inzwischen gespeichert] Zeile -> überschreiben"}));
}

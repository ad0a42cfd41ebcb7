// file_chooser_test.cpp - the headless file chooser answered by typed keys.
#include <gtest/gtest.h>

#include <string>

#include "platform/gui/event_queue.h"
#include "platform/gui/file_chooser.h"
#include "platform/log.h"

namespace {
void Type(const std::string &text, int end_key)
{
    for (unsigned char c : text)
        Platform_Push_Key(c);
    if (end_key)
        Platform_Push_Key(end_key);
}
} // namespace

TEST(FileChooser, TypedNameEnterEscapeAndNothing)
{
    Platform_Clear_Events();
    Platform_Log_Clear();
    Platform_Reset_File_Chooser();
    char name[32] = "vorher";
    EXPECT_EQ(ORVGetFileNameEx(name, sizeof name, ORV_FILE_CHOOSER_OPEN), -1); // not prepared

    InitORVGetFileNameEx("Dateiname", "C:\\", "alle Dateien (*.*)", 16);
    Type("/tmp/polygon.txt", 13);
    EXPECT_EQ(ORVGetFileNameEx(name, sizeof name, ORV_FILE_CHOOSER_OPEN | 9), 0);
    EXPECT_STREQ(name, "/tmp/polygon.tx"); // the prepared length: 15 characters and the end
    EXPECT_EQ(Platform_Log_Lines().back(), "chooser: Dateiname -> /tmp/polygon.tx");

    Type("/tmp/x", 27);
    EXPECT_EQ(ORVGetFileNameEx(name, sizeof name, ORV_FILE_CHOOSER_SAVE), 1);
    EXPECT_STREQ(name, "/tmp/polygon.tx");
    // An empty queue, or a click first, cancels without taking the click.
    EXPECT_EQ(ORVGetFileNameEx(name, sizeof name, ORV_FILE_CHOOSER_OPEN), 1);
    Platform_Push_Click(10, 10);
    EXPECT_EQ(ORVGetFileNameEx(name, sizeof name, ORV_FILE_CHOOSER_OPEN), 1);
    EXPECT_EQ(Platform_Pending_Events(), 1);
    Platform_Clear_Events();

    const char *start = nullptr;
    Platform_File_Chooser_Settings(nullptr, &start, nullptr, nullptr);
    EXPECT_STREQ(start, "C:\\");
    Platform_Reset_File_Chooser();
}

// ioliwrt_fixture.h - test fixture of the general output-list writer: the
// writer, the text layer, the headings' margins and the layout version at
// their start values, the log switch off and the platform log empty, and a
// fresh output-list stream whose text a test reads back.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "itools/ioliwrt_state.h"
#include "itools/utilx_log.h"
#include "platform/log.h"
#include "tests/report/report_fixture.h" // Count_Of
#include "tests/report/vev_capture.h"
#include "tests/support/global_state.h"

class Ioliwrt : public ::testing::Test {
  protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset()
    {
        Reset_Report_Globals();
        Vev_Reset_General_Writer();
        Set_Log_Switch(nullptr);
        Platform_Log_Clear();
    }
    FILE *out() const { return out_.get(); }
    std::string Text() const { return out_.Text(); }

  private:
    Captured_Stream out_;
};

// A text block of the text layer as it stands in the list: the paragraph
// head with the style, the lines, the end and the closing spacing record.
inline std::string Text_Block(int style, const std::string &lines)
{
    return "\n#SHOWPARA\n0x0\n" + std::to_string(style) + "\n-1\n" + lines + "#END_OF_TEXT\n0x0\n-1\n";
}

// desktop_tools_fixture.h - a desktop in a temporary folder for the tests of
// the tools the program starts: ZIRU with small stub tools (shell scripts
// the test writes), TEMP for their answers, the screen and the log fresh.
//
// The stubs of the component selection and the internal-force selection
// append their arguments to TEMP/<tool>.args and copy TEMP/<tool>.answer,
// when the test wrote one, to the tool's answer file; a held stub first
// waits (at most 10 s) until the test creates TEMP/release. At its end a
// stub creates TEMP/<tool>.ended.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "frame/sgwahl_link.h"
#include "frame/tool_launch.h"
#include "platform/clock.h"
#include "platform/desktop/process.h"
#include "platform/gui/mouse_extra.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/scripted_gui.h"
#include "tests/support/text_lines.h"

class Desktop_Tools_Test : public ::testing::Test {
  protected:
    Scratch_Dir dir;
    std::string ziru, temp;
    std::vector<std::pair<std::string, std::string>> kept_env;

    void SetUp() override
    {
        for (const char *name : {"ZIRU", "TEMP"}) {
            const char *value = std::getenv(name);
            kept_env.emplace_back(name, value ? value : std::string("\x01"));
        }
        ziru = dir.File("ZIRU");
        temp = dir.File("TEMP");
        std::filesystem::create_directory(ziru);
        std::filesystem::create_directory(temp);
        setenv("ZIRU", ziru.c_str(), 1);
        setenv("TEMP", temp.c_str(), 1);
        Reset_Scripted_Gui();
        DESKTOP_TOOL_WAIT_LIMIT = 20.0;
        Clear_SgWahl_Results();
        Stub("Teilpick.exe", "Teilpick", "Teilpick.tmp", false);
        Stub("SgWahl.exe", "SgWahl", "SgWahl.res", false);
    }

    void TearDown() override
    {
        Release();
        // Let held stubs end, so that no window stays open for the next test.
        const double deadline = Platform_Seconds() + 10.0;
        while ((FindORVWindow(TEILPICK_TOOL.title, 20) || FindORVWindow(SGWAHL_TOOL.title, 26) ||
                FindORVWindow(SKIZZO_TOOL.title, 21)) &&
               Platform_Seconds() < deadline)
            ORVSleep(20);
        Clear_SgWahl_Results();
        DESKTOP_TOOL_WAIT_LIMIT = 1800.0;
        for (const auto &[name, value] : kept_env)
            if (value == "\x01")
                unsetenv(name.c_str());
            else
                setenv(name.c_str(), value.c_str(), 1);
    }

    // Writes ZIRU/file as a shell script: it records its arguments in
    // TEMP/<tag>.args, waits for TEMP/release when held, and copies
    // TEMP/<tag>.answer to TEMP/answer_file when that exists.
    void Stub(const std::string &file, const std::string &tag, const std::string &answer_file,
              bool held)
    {
        std::string script = "#!/bin/sh\n"
                             "echo \"$@\" >> \"$TEMP/" + tag + ".args\"\n";
        if (held)
            script += "i=0\n"
                      "while [ ! -f \"$TEMP/release\" ] && [ $i -lt 200 ]; do sleep 0.05; i=$((i+1)); done\n";
        script += "if [ -f \"$TEMP/" + tag + ".answer\" ]; then cp \"$TEMP/" + tag + ".answer\" \"$TEMP/" +
                  answer_file + "\"; fi\n"
                  "touch \"$TEMP/" + tag + ".ended\"\n"
                  "exit 0\n";
        Write_Script(file, script);
    }

    void Write_Script(const std::string &file, const std::string &script)
    {
        Write_File(ziru + "/" + file, script);
        chmod((ziru + "/" + file).c_str(), 0755);
    }

    void Release() { Write_File(temp + "/release", ""); }

    // The lines a stub recorded, one per start.
    std::vector<std::string> Args(const std::string &tag) { return Split_Lines(Read_File(temp + "/" + tag + ".args")); }

    static int Log_Count(const std::string &start)
    {
        int n = 0;
        for (const std::string &line : Platform_Log_Lines())
            n += line.rfind(start, 0) == 0;
        return n;
    }
};

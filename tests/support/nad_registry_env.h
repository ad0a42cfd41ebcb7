// nad_registry_env.h - the annex test environment with a program folder
// ZIRU of its own (registry files in its subfolders) and the application
// number that the desktop reports for the running program.
#pragma once

#include "tests/support/nad_test_env.h"

#include <filesystem>
#include <string>

#include "nad/nad_app_registry.h"

class Nad_Registry_Env : public Nad_Env {
protected:
    std::string ziru;

    void SetUp() override
    {
        Keep_Variable("ZIRU", &old_ziru_);
        Keep_Variable("CUROB_APPLICATION_NUMBER", &old_number_);
        unsetenv("ZIRU");
        unsetenv("CUROB_APPLICATION_NUMBER");
        Nad_Env::SetUp();
        ziru = dram + "/ZIRU";
        std::filesystem::create_directory(ziru);
    }

    void TearDown() override
    {
        Nad_Env::TearDown();
        Restore_Variable("ZIRU", old_ziru_);
        Restore_Variable("CUROB_APPLICATION_NUMBER", old_number_);
    }

    // Writes a registry file ZIRU/folder/leaf (folder made when missing).
    void Registry_File(const std::string &folder, const std::string &leaf, const std::string &text)
    {
        std::filesystem::create_directories(ziru + "/" + folder);
        Write("ZIRU/" + folder + "/" + leaf, text);
    }

    // Starts a run of program number with ZIRU set: the store, the registry
    // and its lookup are forgotten, then the registry is built.
    void Run_As(int number)
    {
        setenv("ZIRU", ziru.c_str(), 1);
        setenv("CUROB_APPLICATION_NUMBER", std::to_string(number).c_str(), 1);
        Nad_Store_Clear();
        Nad_Build_App_Registry();
    }

    Kept_Variable old_ziru_, old_number_;
};

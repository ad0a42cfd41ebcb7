// profil_fixture.h - a desktop in a temporary folder for the tests of the
// rolled-profile library: DATA (the profile database and the legacy profile
// file, written by the tests), ZIRU (stand-in tools) and TEMP; the library's
// process-wide state put back to its start values around each test.
//
// Test profiles carry the dimensions of EN 10365 / DIN 1025 (mm).
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "didivaze/dwqb_model.h"
#include "didivaze/profil_database.h"
#include "didivaze/profil_legacy.h"
#include "didivaze/profil_manager.h"
#include "didivaze/profil_registry.h"
#include "didivaze/profil_values.h"
#include "frame/mem_alloc.h"
#include "platform/log.h"
#include "tests/support/scratch_dir.h"

// One database record as the tests write it.
struct Test_Profile {
    int shape_code; // 0 "D", 1 "U", 2 "T", 3 "L", 4 "R", 5 "K", 6 "Z", 7 "E", 8 "F", 9 "O"
    int series;
    const char *first;
    const char *second; // null: none
    std::vector<std::pair<int, float>> values; // (index, value); the others 0
};

inline std::vector<float> Profile_Values(const Test_Profile &p)
{
    std::vector<float> v(PROFIL_VALUE_COUNT, 0.0f);
    for (const auto &[i, x] : p.values)
        v[size_t(i)] = x;
    return v;
}

// V0 h, V1 b, V2 t_w, V3 t_f, V4 A, V26 root radius, V27 toe radius, V37
// inner flange slope in percent.
inline const Test_Profile FLAT_20X10 = {8, 32, "FL 20x10", nullptr, {{0, 10.0f}, {1, 20.0f}, {3, 10.0f}, {4, 200.0f}}};
inline const Test_Profile HEA_200 = {0, 1, "HEA 200", "HE 200 A",
                                     {{0, 190.0f}, {1, 200.0f}, {2, 6.5f}, {3, 10.0f}, {4, 5383.0f}, {26, 18.0f}}};
inline const Test_Profile IPE_300 = {
    0, 1, "IPE 300", "IPE300",
    {{0, 300.0f}, {1, 150.0f}, {2, 7.1f}, {3, 10.7f}, {4, 5381.0f}, {5, 8356e4f}, {26, 15.0f}}};
inline const Test_Profile L_100X10 = {3, 44, "L 100x10", nullptr,
                                      {{0, 100.0f}, {1, 100.0f}, {2, 10.0f}, {3, 10.0f}, {4, 1920.0f}, {26, 12.0f}, {27, 6.0f}}};
inline const Test_Profile RD_30 = {9, 41, "RD 30", nullptr, {{0, 30.0f}, {4, 706.858f}}};
inline const Test_Profile UPN_200 = {
    1, 15, "UPN 200", nullptr,
    {{0, 200.0f}, {1, 75.0f}, {2, 8.5f}, {3, 11.5f}, {4, 3220.0f}, {26, 11.5f}, {27, 6.0f}, {37, 8.0f}}};
// V1 is stored as the width of one flange: 50 with a web of 6 is 94 overall.
inline const Test_Profile Z_100 = {6, 32, "Z 100", nullptr, {{0, 100.0f}, {1, 50.0f}, {2, 6.0f}, {3, 8.0f}}};

// The sorted test database.
inline const std::vector<Test_Profile> &Test_Database()
{
    static const std::vector<Test_Profile> all = {FLAT_20X10, HEA_200, IPE_300, L_100X10, RD_30, UPN_200, Z_100};
    return all;
}

// Writes the profiles (in the given order) as a database file.
inline void Write_Database(const std::string &path, const std::vector<Test_Profile> &profiles)
{
    FILE *f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    for (const Test_Profile &p : profiles) {
        const std::vector<float> v = Profile_Values(p);
        ASSERT_EQ(Profil_Write_Data_Record(f, p.shape_code, p.series, 0, p.first, p.second, v.data()), 1);
    }
    std::fclose(f);
}

// A 160-byte legacy record: the name padded with blanks to 16 bytes, 35
// values and the type word.
inline std::string Legacy_Record(const std::string &name, const std::vector<float> &values, const char type[4])
{
    std::string bytes = name;
    bytes.resize(16, ' ');
    for (int i = 0; i < PROFIL_LEGACY_VALUES; ++i) {
        unsigned char b[4];
        Profil_Put_Float_LE(b, size_t(i) < values.size() ? values[size_t(i)] : 0.0f);
        bytes.append(reinterpret_cast<const char *>(b), 4);
    }
    bytes.append(type, 4);
    return bytes;
}

// Puts the profile library's process-wide state back to its start values.
inline void Reset_Profil_State()
{
    PROFIL_ENABLED = 0;
    PROFIL_MANAGER_STATE = -1;
    Profil_Set_Manager_Default(nullptr);
    Profil_Set_Manager_Filter(nullptr);
    PROFIL_MANAGER_ANSWER[0] = 0;
    PROFIL_RECORD = Profil_Record{};
    PROFIL_LAST_VALUES = Profil_Last_Values{};
    Profil_Clear_Cache();
    Profil_Clear_Registry();
    DWQB_ZIRURI_ENABLED = 0;
}

class Profil_Test : public ::testing::Test {
  protected:
    Scratch_Dir dir;
    std::string data, ziru, temp;
    std::vector<std::pair<std::string, std::string>> kept_env;

    void SetUp() override
    {
        for (const char *name : {"DATA", "ZIRU", "TEMP"}) {
            const char *value = std::getenv(name);
            kept_env.emplace_back(name, value ? value : std::string("\x01"));
        }
        data = dir.File("DATA");
        ziru = dir.File("ZIRU");
        temp = dir.File("TEMP");
        for (const std::string &d : {data, ziru, temp})
            std::filesystem::create_directory(d);
        setenv("DATA", data.c_str(), 1);
        setenv("ZIRU", ziru.c_str(), 1);
        setenv("TEMP", temp.c_str(), 1);
        Reset_Profil_State();
        Platform_Log_Clear();
        Mem_Fail_Allocation_After(-1);
    }

    void TearDown() override
    {
        Mem_Fail_Allocation_After(-1);
        Reset_Profil_State();
        for (const auto &[name, value] : kept_env)
            if (value == "\x01")
                unsetenv(name.c_str());
            else
                setenv(name.c_str(), value.c_str(), 1);
    }

    std::string Database_Path() const { return data + "/ProfilData.bin"; }

    void Write_Test_Database() { Write_Database(Database_Path(), Test_Database()); }

    // A program in ZIRU (a shell script).
    void Write_Tool(const std::string &file, const std::string &script)
    {
        Write_File(ziru + "/" + file, script);
        chmod((ziru + "/" + file).c_str(), 0755);
    }

    // Makes the profile manager present and the database the source.
    void Use_Profile_Manager()
    {
        Write_Tool("Radazav.exe", "#!/bin/sh\nexit 0\n");
        Profil_Enable();
        PROFIL_MANAGER_STATE = -1;
    }
};

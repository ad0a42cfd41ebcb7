// dwqb_loader_fixture.h - the thin-walled module and its profile loader put
// back to their start values around each test, and the caller records of a
// load request.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>

#include "didivaze/dwqb_model.h"
#include "didivaze/dwqb_point_tables.h"
#include "didivaze/dwqb_profile_loader.h"
#include "didivaze/dwqb_results.h"
#include "didivaze/qimport_exchange.h"
#include "frame/mem_alloc.h"

inline void Reset_Loader_State()
{
    Mem_Fail_Allocation_After(-1);
    Dwqb_Init();
    DWQB_ZIRURI_ENABLED = 0;
    DWQB_RUN_FLAGS = 0;
    DWQB_GIVEN_VALUES = Dwqb_Section_Values{};
    _Invalidate_Profile_Key();
    DWQB_GIVEN_GROUPS = 0x1E;
    QIMPORT_ENABLED = 0;
    QIMPORT_INSTALLED = -1;
    Dwqb_Clear_Point_Tables();
}

// A request of the kind, name (with its mirror character) and dimensions.
struct Load_Request {
    Dwqb_Profile_Request request{};
    Dwqb_Profile_Name name{};
    Dwqb_Profile_Dims dims{};

    Load_Request(int kind, int table_flag, const char *profile, std::initializer_list<float> d = {},
                 char mirror = ' ')
    {
        request.kind = kind;
        request.table_flag = table_flag;
        name.mirror = mirror;
        std::strncpy(name.name, profile, sizeof name.name - 1);
        int i = 0;
        for (float x : d)
            dims.d[i++] = x;
    }

    int Load(int type, const double *transform = nullptr, FILE *file = nullptr, FILE *messages = nullptr)
    {
        return Dwqb_Load_Profile(transform, &request, &name, &dims, type, file, messages);
    }
};

class Dwqb_Loader_Test : public ::testing::Test {
  protected:
    void SetUp() override { Reset_Loader_State(); }
    void TearDown() override { Reset_Loader_State(); }
};

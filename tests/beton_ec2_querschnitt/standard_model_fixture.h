// standard_model_fixture.h - a fresh section model under the annex's
// recommended values ("EC-Standardparameter"), with the model's globals as at
// program start before and after each test.
#pragma once

#include <gtest/gtest.h>

#include "model_fixture.h"
#include "nad/nad_set.h"
#include "tests/support/nad_test_env.h"

class Standard_Model : public Nad_Env {
  protected:
    Model_Ptr m = New_Model();
    void SetUp() override
    {
        Nad_Env::SetUp();
        Reset_Model_Globals();
        ASSERT_EQ(Nad_Set_By_Name("EC-Standardparameter"), 0);
    }
    void TearDown() override
    {
        Reset_Model_Globals();
        Nad_Env::TearDown();
    }
};

// sheet_kit_env.h - environment variables a sheet test sets for its run and
// puts back afterwards, and the repository's shipped data folder (where the
// kit finds its pictures).
#pragma once

#include <cstdlib>
#include <string>

#include "frame/position_state.h"

inline const char *Shipped_Data_Folder()
{
    return K7_TEST_SOURCE_DIR "/../../data";
}

// Sets (or, for a null value, unsets) a variable until the guard goes.
class Env_Guard {
public:
    Env_Guard(const char *name, const char *value) : name_(name)
    {
        const char *old = std::getenv(name);
        set_ = old != nullptr;
        old_ = old ? old : "";
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~Env_Guard()
    {
        if (set_)
            setenv(name_.c_str(), old_.c_str(), 1);
        else
            unsetenv(name_.c_str());
    }
    Env_Guard(const Env_Guard &) = delete;
    Env_Guard &operator=(const Env_Guard &) = delete;

private:
    std::string name_, old_;
    bool set_ = false;
};

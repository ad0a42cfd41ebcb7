// refresh_ratio_fixture.h - a copy of an example edited through the model,
// under an annex, run in refresh mode, with the parts of its list that the
// tests of the largest reinforcement ratio read: the list, its final
// result and its last bending chapter.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "tests/frame/refresh_fixture.h"

// Occurrences of `part` in `text`.
inline size_t Count(const std::string &text, const std::string &part)
{
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

inline const std::string SUCCESS = "Bemessung erfolgreich";
inline const std::string FAILURE = "Fehler bei der Bemessung !!";

class Ratio_Position : public Refresh {
  protected:
    // A copy of the example edited by `edit`, under the annex named (the
    // examples have the recommended values), run in refresh mode.
    void Position(const char *example, const std::function<void(Section_Model *)> &edit,
                  const char *annex = nullptr)
    {
        std::filesystem::remove_all(dir.Path() + "/" + example); // a case before on the same example
        Copy_Example(example);
        Edit_Input(edit);
        if (annex) {
            Name_Annex(annex);
            if (HasFatalFailure())
                return;
        }
        EXPECT_EQ(Run().exit_code, 1);
        list = List();
        ASSERT_FALSE(list.empty());
        const size_t end = list.find("Endergebnis");
        ASSERT_NE(end, std::string::npos);
        final_result = list.substr(end);
        const size_t from = list.rfind("Biege-/Schubbemessung", end);
        // The bending chapter ends where the fire chapter begins: a fire
        // combination fails on its own ratio there.
        const size_t fire = from == std::string::npos ? end : list.find("Brandbemessung»", from);
        bending = from == std::string::npos ? std::string() : list.substr(from, std::min(fire, end) - from);
    }
    // The section `type` with the top part b_top x h_top and the bottom part
    // b_bottom x h_bottom [cm].
    static void Set_Parts(Section_Model *m, int type, double b_top, double h_top, double b_bottom, double h_bottom)
    {
        m->section_type = type;
        m->b_top = b_top;
        m->h_top = h_top;
        m->b_bottom = b_bottom;
        m->h_bottom = h_bottom;
    }
    // The fire chapter up to the final result ("" without one).
    std::string Fire_Chapter() const
    {
        const size_t end = list.find("Endergebnis");
        const size_t from = list.rfind("Brandbemessung", end);
        return from < end ? list.substr(from, end - from) : std::string();
    }
    std::string list, final_result; // the list and its part from "Endergebnis" on
    std::string bending;            // the last bending chapter before "Endergebnis", without the fire chapter
};

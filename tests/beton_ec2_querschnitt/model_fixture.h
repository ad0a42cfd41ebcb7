// model_fixture.h - a zeroed section model on the heap for the tests, whose
// load and result arrays are released at the end.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "beton_ec2/querschnitt/derived_values.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "beton_ec2/querschnitt/model_check.h"
#include "beton_ec2/querschnitt/model_input_file.h"
#include "frame/mem_alloc.h"
#include "frame/position_state.h"
#include "tests/support/stream_text.h"

// Frees the model's load, result and run arrays, as the program does when
// it drops a position.
inline void Release_Model_Arrays(Section_Model *m)
{
    for (int t = 0; t < LOAD_TABLE_COUNT; ++t) {
        MEM_FREE(m->loads[t]);
        MEM_FREE(m->results[t]);
    }
    for (void *&a : m->run_block.arrays)
        MEM_FREE(a);
}

// A test that starts a model afresh inside one test releases what the old
// one held first.
inline void Reset_Model(Section_Model *m)
{
    Release_Model_Arrays(m);
    *m = Section_Model{};
}

struct Model_Deleter {
    void operator()(Section_Model *m) const
    {
        Release_Model_Arrays(m);
        delete m;
    }
};
using Model_Ptr = std::unique_ptr<Section_Model, Model_Deleter>;

inline Model_Ptr New_Model()
{
    return Model_Ptr(new Section_Model{});
}

// The globals that the data check and the derived values set, as at program
// start: the diameter choice of a uniaxial section (13 entries, the last
// one free), no plate faces, no import running, and no name of the
// temperature store (the writer of an input file writes the store beside
// it: never into the current folder under a name an earlier test formatted,
// with profiles an earlier test read).
inline void Reset_Model_Globals()
{
    DIAMETER_CHOICE_COUNT = 13;
    DIAMETER_FREE_ENTRY = 12;
    TOP_FACE_IS_PLATE = 0;
    BOTTOM_FACE_IS_PLATE = 0;
    IMPORT_IN_PROGRESS = 0;
    HOT_FILE_NAME[0] = '\0';
}

// A temporary stream holding the given text, positioned at its start.
inline FILE *Stream_With(const std::string &text)
{
    FILE *f = std::tmpfile();
    std::fputs(text.c_str(), f);
    std::rewind(f);
    return f;
}

// The input file that Model_Write makes of the model ("" when a write failed).
inline std::string Input_File_Text(Section_Model &m)
{
    FILE *f = std::tmpfile();
    const bool written = Model_Write(f, &m) == 0;
    std::string text = written ? Stream_Text(f) : std::string();
    std::fclose(f);
    return text;
}

// Model_Read of an input file's text and the judgement of the values the
// design uses (Model_Read_Refuse_Unusable, which the position's read makes
// after its rules: here on the model as read); the reader's result, 1 for
// a used value refused.
inline int Read_Input_Text(const std::string &text, Section_Model &m)
{
    FILE *f = Stream_With(text);
    int result = Model_Read(f, &m);
    if (result == 0 && Model_Read_Refuse_Unusable(f, &m))
        result = 1;
    std::fclose(f);
    return result;
}

// refresh_fixture.h - refresh mode of k7-velta run as a real process on a
// copy of an example position in a scratch folder: the copy, its desktop
// environment, an edit of its input file through the model, the list and
// the log of the run.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "beton_ec2/querschnitt/derived_values.h"
#include "beton_ec2/querschnitt/lasten_125.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "beton_ec2/querschnitt/model_input_file.h"
#include "frame/command_line.h"
#include "frame/position_path.h"
#include "frame/position_state.h"
#include "tests/beton_ec2_querschnitt/model_fixture.h"
#include "tests/frame/k7_process.h"
#include "tests/support/scratch_dir.h"


inline const std::string EXAMPLES = K7_TEST_SOURCE_DIR "/../../examples/";
inline const std::string SHIPPED_DATA = K7_TEST_SOURCE_DIR "/../../data";

// An environment variable of this process set (or removed, for null) for
// the scope, and put back as it was at its end.
class Scoped_Env {
  public:
    Scoped_Env(const char *name, const char *value) : name_(name)
    {
        const char *old = std::getenv(name);
        had_ = old != nullptr;
        old_ = old ? old : "";
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~Scoped_Env()
    {
        if (had_)
            setenv(name_, old_.c_str(), 1);
        else
            unsetenv(name_);
    }
    Scoped_Env(const Scoped_Env &) = delete;
    Scoped_Env &operator=(const Scoped_Env &) = delete;

  private:
    const char *name_;
    bool had_;
    std::string old_;
};

class Refresh : public ::testing::Test {
  protected:
    Scratch_Dir dir;
    std::string pos;

    // Copies the example into the scratch folder.
    void Copy_Example(const std::string &name)
    {
        pos = dir.Path() + "/" + name;
        std::filesystem::copy(EXAMPLES + name, pos, std::filesystem::copy_options::recursive);
    }
    std::vector<std::string> Env() const
    {
        return {"ZIRU=" + pos + "/ZIRU", "DATA=" + SHIPPED_DATA, "DRAM=" + pos + "/DRAM", "TEMP=" + pos + "/TEMP",
                "CUROB_PRIVAT_DATAPATH=" + pos + "/PRIVAT"};
    }
    Run_Result Run() { return Run_K7(pos, {"R001", "0", "1", "1", "-refresh"}, Env()); }

    // Names of the files of the position folder (not of its sub-folders).
    std::set<std::string> Files() const
    {
        std::set<std::string> names;
        for (const std::filesystem::directory_entry &e : std::filesystem::directory_iterator(pos))
            if (!e.is_directory())
                names.insert(e.path().filename().string());
        return names;
    }
    std::string List() const { return Read_File(pos + "/R001_01.VEV"); }

    // Reads the position's input file, lets `edit` change the model, derives
    // its values and writes the file again with the annex block behind the
    // model as it was.
    void Edit_Input(const std::function<void(Section_Model *)> &edit)
    {
        const std::string input = pos + "/R001_01.INP";
        // The desktop's folders of the position, for the reading of the model here.
        Scoped_Env data("DATA", SHIPPED_DATA.c_str()), dram("DRAM", (pos + "/DRAM").c_str());
        Reset_Model_Globals();
        Set_Position_Path((pos + "/R001").c_str());
        FILE_ID = 1;
        Format_Position_File_Names(1);
        Model_Ptr m = New_Model();
        FILE *in = std::fopen(input.c_str(), "r");
        ASSERT_NE(in, nullptr);
        ASSERT_EQ(Model_Read(in, m.get()), 0);
        std::string annex; // the annex block behind the model, kept as it is
        for (int c; (c = std::fgetc(in)) != EOF;)
            annex += static_cast<char>(c);
        std::fclose(in);
        edit(m.get());
        Model_Derive_Values(m.get());
        FILE *out = std::fopen(input.c_str(), "w");
        ASSERT_NE(out, nullptr);
        EXPECT_EQ(Model_Write(out, m.get()), 0);
        std::fputs(annex.c_str(), out);
        std::fclose(out);
        Set_Position_Path(nullptr);
    }

    // Puts the annex set `annex` in place of the examples' recommended
    // values ("EC-Standardparameter") in the input file's annex block.
    void Name_Annex(const std::string &annex)
    {
        const std::string input = pos + "/R001_01.INP";
        std::string text = Read_File(input);
        const std::string standard = "EC-Standardparameter";
        const size_t at = text.find(standard);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, standard.size(), annex);
        Write_File(input, text);
    }
};

inline bool Log_Has(const Run_Result &r, const std::string &part)
{
    for (const std::string &line : r.log)
        if (line.find(part) != std::string::npos)
            return true;
    return false;
}

// The number after `label` in `text` from `from` on; NaN when the label is
// not there, so that a missing line fails every comparison.
inline double Number_After(const std::string &text, const std::string &label, size_t from = 0)
{
    const size_t at = text.find(label, from);
    return at == std::string::npos ? std::numeric_limits<double>::quiet_NaN()
                                   : std::stod(text.substr(at + label.size()));
}

// A hot design's area as the list prints it: the design raised to the next
// 0.01 cm2 (never below what it needs). The middle of that unit, printed -
// 0.005, lies as close to the design's area by hand as a rounded print
// would; a printed 0 is 0 (nothing designed).
inline double Raised_Area_Middle(double printed)
{
    return printed > 0.0 ? printed - 0.005 : printed;
}

// `format` with its one %d replaced by `number` (a label of a numbered
// group or face).
inline std::string Numbered(const char *format, int number)
{
    char text[120];
    std::snprintf(text, sizeof text, format, number);
    return text;
}

// Finds the parts in the text one after the other; the first part not
// found (after the previous one) is returned, "" when all are found.
inline std::string Missing_In_Order(const std::string &text, const std::vector<std::string> &parts)
{
    size_t at = 0;
    for (const std::string &part : parts) {
        size_t found = text.find(part, at);
        if (found == std::string::npos)
            return part;
        at = found + part.size();
    }
    return "";
}

// One combination of the bending table as the load page takes it: N [kN],
// M_y [kNm], M_z [kNm], V_z [kN]; the rest 0.
struct Bending_Load {
    double n = 0.0, m_y = 0.0, m_z = 0.0, v_z = 0.0;
};

// The bending table (or the table of check type `type`) made of the
// combinations, stored as the model holds forces and moments (N and N*mm).
inline void Set_Bending_Loads(Section_Model *m, const std::vector<Bending_Load> &loads, int type = CHECK_BENDING)
{
    Loads_Alloc_Table(m, static_cast<int>(loads.size()), type);
    for (size_t k = 0; k < loads.size(); ++k) {
        Load_Combination &c = m->loads[type][k];
        c.n = loads[k].n * 1.0e3;
        c.m_y = loads[k].m_y * 1.0e6;
        c.m_z = loads[k].m_z * 1.0e6;
        c.v_z = loads[k].v_z * 1.0e3;
    }
}

// The initial reinforcement of a standard section as one layer of `count`
// bars (diameter index `diameter`) `distance` cm above the bottom face and
// no top bars.
inline void Bottom_Bars_Only(Section_Model *m, int count, int diameter, double distance)
{
    m->base_on = 1;
    m->base_as_bars = 1;
    for (int k = 0; k < BAR_LAYERS; ++k)
        m->bar_count[0][k] = m->bar_count[1][k] = 0;
    m->bar_count[0][0] = count;
    m->bar_diameter[0][0] = diameter;
    m->bar_distance[0][0] = distance;
}

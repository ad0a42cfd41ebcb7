// refresh_annex_choice_test.cpp - refresh mode and the annex set that the
// input file names. A fallback the file format provides for (no name, a
// set that is not there, a missing annex file) is designed with and said on
// standard error, in the log and under the head of the list; an annex line
// without a readable name (the file saved in UTF-8) or a chosen set whose
// annex file does not read whole ends the run with exit code 1: the earlier
// list stays, the input file is unchanged, and the reason names the line, or
// the file, its part and line.
#include "tests/frame/refresh_fixture.h"

#include "platform/gui/cp850.h"

#include <algorithm>

namespace {

namespace fs = std::filesystem;

const char ANNEX_EARLIER_LIST[] = "#CONTENTS\n POS. 1: die Liste des letzten Laufs\n";

class Refresh_Annex : public Refresh {
  protected:
    void SetUp() override
    {
        Copy_Example("rechteck");
        data = SHIPPED_DATA;
    }

  public:
    using Refresh::Name_Annex; // the cases below name their set
    std::string data; // the run's DATA folder

    // A copy of the shipped data folder whose annex file leaf gets text
    // (null: removed).
    void Own_Data(const char *leaf, const std::string *text)
    {
        data = dir.Path() + "/DATA";
        fs::copy(SHIPPED_DATA, data, fs::copy_options::recursive);
        if (text)
            Write_File(data + "/NAD/" + leaf, *text);
        else
            fs::remove(data + "/NAD/" + leaf);
    }
    // A run over an earlier list that must be refused: exit code 1, the
    // earlier list, no plot file and the input file as it was.
    Run_Result Run_Refused()
    {
        Write_File(pos + "/R001_01.VEV", ANNEX_EARLIER_LIST);
        const std::string input = Input();
        Run_Result r = Run_With_Data();
        EXPECT_EQ(r.exit_code, 1);
        EXPECT_EQ(List(), ANNEX_EARLIER_LIST);
        EXPECT_FALSE(Exists(pos + "/R0010001.RUR"));
        EXPECT_EQ(Input(), input);
        return r;
    }
    Run_Result Run_With_Data()
    {
        std::vector<std::string> env = Env();
        for (std::string &v : env)
            if (v.rfind("DATA=", 0) == 0)
                v = "DATA=" + data;
        return Run_K7(pos, {"R001", "0", "1", "1", "-refresh"}, env);
    }
    std::string Input() const { return Read_File(pos + "/R001_01.INP"); }
    void Write_Input(const std::string &text) { Write_File(pos + "/R001_01.INP", text); }
    // Line of the input file on which the annex set's name stands.
    int Name_Line() const
    {
        const std::string text = Input();
        const size_t key = text.find("ACTIV_NADNAME");
        return static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(key), '\n')) + 2;
    }
};

} // namespace

// Refused runs: nothing written, the reason where a person looks, said once
// and alone (nothing told of the set before it).
TEST_F(Refresh_Annex, UnreadableNameOrDamagedAnnexFileEndsTheRun)
{
    // The input file in UTF-8: its guillemets are the bytes C2 AB and C2 BB.
    {
        SCOPED_TRACE("input file in UTF-8");
        const int line = Name_Line();
        Write_File(pos + "/R001_01.INP", Cp850_To_Utf8(Input().c_str()));
        const Run_Result r = Run_Refused();
        const std::string reason = "cannot be read (line " + std::to_string(line) +
                                   ": no readable annex set name after \"ACTIV_NADNAME\": "
                                   "\"\\xC2\\xAB" "EC-Standardparamet...\" (a file in UTF-8, not in code page 850))";
        EXPECT_NE(r.err.find(reason), std::string::npos) << r.err;
        EXPECT_TRUE(Log_Has(r, reason));
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    // A bad value in the "#EC2" part of the German annex file (the key
    // stands in line 163): "nan" in line 164, and "x" in line 167 in the
    // place of the value that is read as a word and converted only after
    // the layout version in line 171. The set the input file names is not
    // designed with other values under its name.
    const struct {
        const char *what;
        size_t offset; // from the key
        size_t length;
        const char *put;
        int line;
    } spoils[] = {
        {"nan in line 164", 24, 8, "nan", 164},
        {"x for the word in line 167", 0, 0, "x", 167},
    };
    for (const auto &spoil : spoils) {
        SCOPED_TRACE(spoil.what);
        fs::remove_all(pos);
        fs::remove_all(dir.Path() + "/DATA");
        Copy_Example("rechteck");
        Name_Annex("Deutschland");
        std::string nad = Read_File(SHIPPED_DATA + "/NAD/Deutschland.NAD");
        const size_t at = nad.find("#EC2\n 1 1 2 2 1 2 2 1 2 1.500000");
        ASSERT_NE(at, std::string::npos);
        if (spoil.length) {
            nad.replace(at + spoil.offset, spoil.length, spoil.put);
        } else {
            const size_t word = nad.find("\n 0.500000 1.000000 3.000000 0.000000 ", at);
            ASSERT_NE(word, std::string::npos);
            nad.replace(word + 29, 8, spoil.put);
        }
        Own_Data("Deutschland.NAD", &nad);
        const Run_Result r = Run_Refused();
        const std::string reason = "annex set \"Deutschland\": " + data + "/NAD/Deutschland.NAD, part #EC2, line " +
                                   std::to_string(spoil.line) + ": the part does not read whole: no output list written";
        EXPECT_NE(r.err.find(reason), std::string::npos) << r.err;
        EXPECT_TRUE(Log_Has(r, reason));
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

// The German annex file (244 lines: the header in line 3, "#EC0" in line
// 6, "#EC2" in line 163, its last value line 161 of "#EC0" before it;
// "#EC9" in line 241 with its version, base number and values in lines 242
// to 244) with a part or a line lost, or in UTF-8: the run is refused,
// naming the part and the line, never designed with "Deutschland" under
// other values (the recommended ones: alpha_cc 1.0 instead of 0.85).
TEST_F(Refresh_Annex, AnnexFileNotWholeEndsTheRun)
{
    const struct {
        const char *what;
        std::string (*spoil)(const std::string &nad);
        const char *said; // behind the file's name
    } cases[] = {
        {"#EC2 key line removed",
         [](const std::string &nad) {
             std::string t = nad;
             return t.erase(t.find("\n#EC2\n"), 5);
         },
         ", part #EC2: no line \"#EC2\" up to the file's end in line 243"},
        {"cut at the end of #EC0", [](const std::string &nad) { return nad.substr(0, nad.find("\n#EC2")); },
         ", part #EC2: no line \"#EC2\" up to the file's end in line 161"},
        {"cut after the header", [](const std::string &nad) { return nad.substr(0, nad.find("\n\n#EC0")); },
         ", part #EC0: no line \"#EC0\" up to the file's end in line 3"},
        // Named at the lost line, where the part's last values were looked for.
        {"the last line removed",
         [](const std::string &nad) { return nad.substr(0, nad.rfind('\n', nad.size() - 2) + 1); },
         ", part #EC9, line 244: the part ends before its last value"},
        {"the file in UTF-8", [](const std::string &nad) { return Cp850_To_Utf8(nad.c_str()); },
         ", line 3: the file is in UTF-8, not in code page 850"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(pos);
        fs::remove_all(dir.Path() + "/DATA");
        Copy_Example("rechteck");
        Name_Annex("Deutschland");
        const std::string nad = c.spoil(Read_File(SHIPPED_DATA + "/NAD/Deutschland.NAD"));
        Own_Data("Deutschland.NAD", &nad);
        const Run_Result r = Run_Refused();
        const std::string reason = "annex set \"Deutschland\": " + data + "/NAD/Deutschland.NAD" + c.said +
                                   ": no output list written";
        EXPECT_NE(r.err.find(reason), std::string::npos) << r.err;
        EXPECT_TRUE(Log_Has(r, reason));
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

// Fallbacks the format provides for: the list is written with them, and its
// head says which set was asked for, which is used and why.
TEST_F(Refresh_Annex, FallbacksAreSaidInTheListHead)
{
    const struct {
        const char *what;
        void (*spoil)(Refresh_Annex *t);
        const char *note; // the line under the list head
        const char *told; // standard error and log
    } cases[] = {
        {"a set that is not there", [](Refresh_Annex *t) { t->Name_Annex("Atlantis"); },
         "Das NAD \"Atlantis\" ist nicht vorhanden, verwendet wird \"Deutschland\".",
         "annex set \"Atlantis\" not found, \"Deutschland\" is used"},
        {"no annex block",
         [](Refresh_Annex *t) {
             std::string text = t->Input();
             t->Write_Input(text.substr(0, text.find("\n\nACTIV_NADNAME")) + "\n");
         },
         "Die Eingabedatei nennt kein NAD, verwendet wird \"Deutschland\".",
         "the input file names no annex set, \"Deutschland\" is used"},
        {"the chosen set's file missing", [](Refresh_Annex *t) { t->Own_Data("Standard.NAD", nullptr); },
         "Die Datei des NAD \"EC-Standardparameter\" fehlt, verwendet werden die Empfehlungswerte der Eurocodes.",
         "annex file of \"EC-Standardparameter\" not found ("},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(pos);
        fs::remove_all(dir.Path() + "/DATA");
        Copy_Example("rechteck");
        data = SHIPPED_DATA;
        c.spoil(this);
        Run_Result r = Run_With_Data();
        EXPECT_EQ(r.exit_code, 1);
        const std::string list = List();
        EXPECT_EQ(Missing_In_Order(list, {" Stahlbeton Bemessung  ╬S", ", NA: ", std::string("\n Achtung: ") + c.note + "\n",
                                          "Bemessung erfolgreich"}),
                  "");
        EXPECT_NE(r.err.find(c.told), std::string::npos) << r.err;
        EXPECT_TRUE(Log_Has(r, c.told));
    }
}

// Refresh mode on an input file with one value made unusable: a real that
// is not finite or outside its field's range, a whole number beyond int or
// not whole, a code the program does not know, a name too long for its
// field. Each is refused as an unreadable file is (exit code 1, the earlier
// list kept byte for byte, no plot file, the input file unchanged), and
// standard error and the log name the line, the value's number within the
// line, the field and what stood there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/frame/k7_process.h"
#include "tests/frame/refresh_fixture.h"
#include "tests/support/scratch_dir.h"

namespace {

const std::string REFUSAL_EARLIER_LIST = "the list of the run before\n";

// The text with the value `field` (1-based, blank-separated) of line `line`
// (1-based) replaced; "" when the file has no such value.
std::string With_Value(const std::string &text, int line, int field, const std::string &value)
{
    size_t start = 0;
    for (int l = 1; l < line; ++l) {
        start = text.find('\n', start);
        if (start == std::string::npos)
            return "";
        ++start;
    }
    size_t end = text.find('\n', start);
    if (end == std::string::npos)
        end = text.size();
    size_t at = start;
    for (int f = 1;; ++f) {
        at = text.find_first_not_of(" \t\r", at);
        if (at == std::string::npos || at >= end)
            return "";
        size_t stop = text.find_first_of(" \t\r\n", at);
        if (stop == std::string::npos)
            stop = text.size();
        if (f == field)
            return text.substr(0, at) + value + text.substr(stop);
        at = stop;
    }
}

// One value of an input file replaced: line and field 1-based, as With_Value.
struct Input_Edit {
    int line, field;
    const char *value;
};

// An example's input file with some values replaced, and what refresh mode
// says of it.
struct Edited_Input {
    std::vector<Input_Edit> edits;
    const char *said; // null: read, a list written
};

// Refresh mode on inputs edited from one example: a refused input keeps the
// list of the run before byte for byte, writes no plot file, and standard
// error and the log say `said`; one that reads writes its list.
class Refresh_Edited : public Refresh {
protected:
    template <size_t N> void Expect_Refused_Edits(const char *example, const Edited_Input (&cases)[N])
    {
        for (const Edited_Input &c : cases) {
            SCOPED_TRACE(c.said ? c.said : "read");
            std::filesystem::remove_all(pos.empty() ? dir.Path() + "/none" : pos);
            Copy_Example(example);
            Write_File(pos + "/R001_01.VEV", REFUSAL_EARLIER_LIST);
            std::string spoiled = Read_File(pos + "/R001_01.INP");
            for (const Input_Edit &e : c.edits) {
                spoiled = With_Value(spoiled, e.line, e.field, e.value);
                ASSERT_NE(spoiled, "");
            }
            Write_File(pos + "/R001_01.INP", spoiled);
            Run_Result r = Run();
            EXPECT_EQ(r.exit_code, 1);
            if (!c.said) {
                EXPECT_NE(List(), REFUSAL_EARLIER_LIST);
                EXPECT_EQ(r.err.find("cannot be read"), std::string::npos) << r.err;
                continue;
            }
            EXPECT_EQ(List(), REFUSAL_EARLIER_LIST);
            EXPECT_FALSE(Exists(pos + "/R0010001.RUR"));
            const std::string said = std::string("cannot be read (damaged or incomplete; ") + c.said + ")";
            EXPECT_NE(r.err.find(said), std::string::npos) << r.err;
            EXPECT_TRUE(Log_Has(r, said));
        }
    }
};

} // namespace

TEST_F(Refresh, UnusableValuesAreRefusedWithTheirPlace)
{
    struct Case {
        const char *example;
        int line, field;
        std::string value;
        const char *said; // in standard error and in the log
    } cases[] = {
        // Reals: w_o,lim 0.30 mm, gamma_c, the fire's heat-transfer
        // coefficient, the start of the cyclic loading t_0.
        {"rechteck_nachweise", 54, 3, "nan", "line 54, field 3 (wk_top): nan is not a finite number"},
        {"rechteck_nachweise", 5, 3, "inf", "line 5, field 3 (gamma_c_uls): inf is not a finite number"},
        {"rechteck_nachweise", 5, 3, "150", "line 5, field 3 (gamma_c_uls): 150 is outside 0 to 10"},
        {"rechteck_brand", 68, 2, "nan", "line 68, field 2 (fire_convection): nan is not a finite number"},
        {"rechteck_zweiachsig_nachweise", 60, 1, "nan", "line 60, field 1 (fatigue_t0): nan is not a finite number"},
        {"rechteck", 13, 2, "-30", "line 13, field 2 (b): -30 is outside 0 to 100000"},
        // Whole numbers and codes: the section type, the design code.
        {"rechteck_brand", 12, 1, "99999999999",
         "line 12, field 1 (section_type): 99999999999 is beyond the range of whole numbers"},
        {"rechteck_brand", 12, 1, "7", "line 12, field 1 (section_type): 7 is outside 0 to 6"},
        {"rechteck_brand", 12, 1, "1.5", "line 12, field 1 (section_type): 1.5 is not a whole number"},
        // 450 digits, no number the program writes (its first 400 would read 0).
        {"rechteck_brand", 12, 1, std::string(449, '0') + "1",
         "line 12, field 1 (section_type): \"0000000000000000000000000000000000000000...\" is longer than 400 "
         "characters"},
        {"rechteck", 2, 1, "5", "line 2, field 1 (code): 5 is not one of 4, 21"},
        // A design force of the load block (N) and a load name (text).
        {"rechteck", 725, 1, "1e12", "line 725, field 1 (load_n): 1e12 is outside -1e+10 to 1e+10"},
        {"rechteck", 724, 1, std::string(48, '~'),
         "line 724, field 1 (load_name): text longer than 47 characters"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.example) + " line " + std::to_string(c.line) + " field " +
                     std::to_string(c.field) + " = " + c.value);
        std::filesystem::remove_all(pos.empty() ? dir.Path() + "/none" : pos);
        Copy_Example(c.example);
        Write_File(pos + "/R001_01.VEV", REFUSAL_EARLIER_LIST);
        const std::string spoiled = With_Value(Read_File(pos + "/R001_01.INP"), c.line, c.field, c.value);
        ASSERT_NE(spoiled, "");
        Write_File(pos + "/R001_01.INP", spoiled);
        Run_Result r = Run();
        EXPECT_EQ(r.exit_code, 1);
        EXPECT_EQ(List(), REFUSAL_EARLIER_LIST);
        EXPECT_FALSE(Exists(pos + "/R0010001.RUR"));
        EXPECT_EQ(Read_File(pos + "/R001_01.INP"), spoiled);
        // The existing reason, then the place.
        const std::string said = std::string("cannot be read (damaged or incomplete; ") + c.said + ")";
        EXPECT_NE(r.err.find(said), std::string::npos) << r.err;
        EXPECT_TRUE(Log_Has(r, said));
    }
}

// A file of an older design code (the catalogue's 0 to 3) is refused as
// one the program does not design after, not as a damaged file: the code by
// the catalogue's name.
TEST_F(Refresh, OlderDesignCodesAreNamed)
{
    const char *const names[] = {"DIN 1045 (7.88)", "DIN 1045-1", "DIN-Fachbericht 102", "ÖNORM B 4700"};
    for (int code = 0; code < 4; ++code) {
        SCOPED_TRACE(code);
        std::filesystem::remove_all(pos.empty() ? dir.Path() + "/none" : pos);
        Copy_Example("rechteck");
        Write_File(pos + "/R001_01.INP", With_Value(Read_File(pos + "/R001_01.INP"), 2, 1, std::to_string(code)));
        Run_Result r = Run();
        EXPECT_EQ(r.exit_code, 1);
        const std::string said = std::string("cannot be read (design code not supported; line 2, field 1 (code): ") +
                                 names[code] + " is not supported: design after EN 1992-1-1 or EN 1992-2)";
        EXPECT_NE(r.err.find(said), std::string::npos) << r.err;
        EXPECT_TRUE(Log_Has(r, said));
    }
}

// An identifier too long for the names of its files (300 characters): no
// input file was opened, and the refusal says so by the limit instead of
// naming a file the program never tried.
TEST_F(Refresh, IdentifierTooLongForItsFilesIsRefusedByTheLimit)
{
    Copy_Example("rechteck");
    const std::string id = "R001" + std::string(296, 'x');
    Run_Result r = Run_K7(pos, {id, "0", "1", "1", "-refresh"}, Env());
    EXPECT_EQ(r.exit_code, 1);
    const std::string said = "k7-velta: input file cannot be read (the identifier with \"_01.INP\" makes a name of "
                             "more than 260 characters): no output list written";
    EXPECT_NE(r.err.find(said), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("_01.INP cannot be read"), std::string::npos) << r.err;
}

// The values the design uses, given in rechteck_nachweise (C30/37, B500A,
// the recommended values): set unusable where the design uses them (own
// factors of the situation "frei", a free steel on the top face or the
// bottom one, a free concrete, creep computed from a given h0), each is
// refused at its place as any damaged value is. Before, the list printed
// the value and the design took another one: gamma_s = 0 designed with 1.0
// (A_su 7.44 instead of 8.55 cm2), a free steel's E_s and f_tk of 0 with
// 200000 and f_yk, a free top steel's f_yk of 0 gave A_so = 0 for M = -120
// kNm. The same value where the design does not use it (a table steel's
// f_yk) reads, and a list is written.
TEST_F(Refresh_Edited, ValuesTheDesignUsesAreRefusedWhereItUsesThem)
{
    const Input_Edit own_factors[] = {{2, 5, "3"}, {5, 2, "0"}};       // situation "frei", standard values off
    const Input_Edit free_concrete = {6, 1, "33"};
    const Input_Edit free_bottom_steel = {8, 1, "11"}, free_top_steel = {9, 1, "11"};
    const Input_Edit creep_from_h0[] = {{10, 1, "1"}, {10, 2, "1"}, {10, 4, "0"}};
    const Edited_Input cases[] = {
        {{own_factors[0], own_factors[1], {5, 4, "0.000000"}},
         "line 5, field 4 (gamma_s_uls): 0.000000 is outside 0.01 to 10"},
        {{own_factors[0], own_factors[1], {5, 3, "0.000000"}},
         "line 5, field 3 (gamma_c_uls): 0.000000 is outside 0.01 to 10"},
        {{free_top_steel, {9, 2, "0.000000"}}, "line 9, field 2 (f_yk): 0.000000 is outside 0.1 to 10000"},
        {{free_bottom_steel, {8, 5, "0.000000"}}, "line 8, field 5 (E_s): 0.000000 is outside 0.1 to 1e+07"},
        {{free_bottom_steel, {8, 3, "0.000000"}}, "line 8, field 3 (f_tk): 0.000000 is outside 0.1 to 10000"},
        {{free_concrete, {7, 4, "0.000000"}}, "line 7, field 4 (n_c2): 0.000000 is outside 1 to 1000"},
        {{free_concrete, {7, 8, "0.000000"}}, "line 7, field 8 (density): 0.000000 is outside 800 to 100000"},
        // A free concrete's f_cm takes its range from E_cm and eps_c1 under
        // the nonlinear service law: a 0 there is named first, with its own
        // range (f_cm was refused "outside 30 to 0").
        {{free_concrete, {7, 9, "0.000000"}}, "line 7, field 9 (eps_c1): 0.000000 is outside -1000 to -0.01"},
        {{free_concrete, {7, 7, "0.000000"}}, "line 7, field 7 (E_cm): 0.000000 is outside 0.1 to 1e+07"},
        {{creep_from_h0[0], creep_from_h0[1], creep_from_h0[2], {11, 4, "0.000000"}},
         "line 11, field 4 (h0): 0.000000 is outside 0.1 to 100000"},
        {{{9, 2, "0.000000"}}, nullptr}, // B500A on top: its f_yk field is not used
    };
    Expect_Refused_Edits("rechteck_nachweise", cases);
}

// Flanges that reach or pass the height of the section (the example's
// rectangle of h 60 made an I-section with flanges 40 and 30 cm, a web of
// -10 cm, which was designed with A_so 4.81 / A_su 10.72 cm2, or an upstand
// beam with a flange of 70 cm, designed with A_su 6.93 cm2 and x = 0.00 cm)
// are refused at the flange (of the I-section the thicker one) as any
// value outside its range: what the height and the other flange leave it,
// 60 - 30 - 0.1 = 29.9 and 60 - 0.1 = 59.9 cm. Nothing is designed, the
// list of the run before stays. A web of 0.1 cm is a section: read.
TEST_F(Refresh_Edited, FlangesThatPassTheHeightAreRefusedAtTheFlange)
{
    // line 12: the section type; line 13: h, b, h_top, b_top, h_bottom, b_bottom
    const Edited_Input cases[] = {
        {{{12, 1, "4"}, {13, 1, "60"}, {13, 3, "40"}, {13, 4, "100"}, {13, 5, "30"}, {13, 6, "100"}},
         "line 13, field 3 (h_top): 40 is outside 0.1 to 29.9"},
        {{{12, 1, "3"}, {13, 1, "60"}, {13, 5, "70"}, {13, 6, "100"}},
         "line 13, field 5 (h_bottom): 70 is outside 0.1 to 59.9"},
        {{{12, 1, "2"}, {13, 1, "60"}, {13, 3, "60"}, {13, 4, "100"}},
         "line 13, field 3 (h_top): 60 is outside 0.1 to 59.9"},
        {{{12, 1, "4"}, {13, 1, "60"}, {13, 3, "29.9"}, {13, 4, "100"}, {13, 5, "30"}, {13, 6, "100"}}, nullptr},
    };
    Expect_Refused_Edits("rechteck", cases);
}

// A factor of the annex that the file carries (standard values on) is a
// copy: the read takes the annex set's factor in its place (gamma_S = 1.15,
// EN 1992-1-1, Table 2.1N) and names the copy's 0. A 0 that the annex set
// itself states is not designed with: the list says it in place of a design.
TEST_F(Refresh, AnAnnexFactorOfZeroIsSaidInTheListNotDesigned)
{
    Copy_Example("rechteck_nachweise");
    const std::string spoiled = With_Value(Read_File(pos + "/R001_01.INP"), 5, 4, "0.000000");
    ASSERT_NE(spoiled, "");
    Write_File(pos + "/R001_01.INP", spoiled);
    Run_Result r = Run();
    EXPECT_EQ(r.exit_code, 1);
    std::string list = List();
    EXPECT_NE(list.find("Achtung: Eingabedatei: Materialsicherheitsbeiwert gamma_s (GZT), Seite 1 = 0, "
                        "bemessen mit 1.15\n"),
              std::string::npos);
    EXPECT_NE(list.find("erforderliche Bewehrung"), std::string::npos);

    // The annex set's file states gamma_S = 0 (its part #EC2, line 179,
    // second value).
    const std::string data = dir.Path() + "/DATA";
    std::filesystem::copy(SHIPPED_DATA, data, std::filesystem::copy_options::recursive);
    std::string annex = Read_File(data + "/NAD/Standard.NAD");
    const std::string factors = "\n 1.500000 1.150000 1.500000 1.150000 1.500000 1.150000 1.200000 1.000000\n";
    const size_t at = annex.find(factors);
    ASSERT_NE(at, std::string::npos);
    annex.replace(at + 11, 8, "0.000000");
    Write_File(data + "/NAD/Standard.NAD", annex);
    std::vector<std::string> env = Env();
    for (std::string &e : env)
        if (e.rfind("DATA=", 0) == 0)
            e = "DATA=" + data;
    r = Run_K7(pos, {"R001", "0", "1", "1", "-refresh"}, env);
    EXPECT_EQ(r.exit_code, 1);
    list = List();
    EXPECT_NE(list.find("Materialsicherheitsbeiwert (Tragfähigkeit): └╬\\s╬r = 0 liegt nicht zwischen 0.01 und 10, "
                        "Bemessung nicht möglich"),
              std::string::npos)
        << list.substr(0, 2000);
    EXPECT_EQ(list.find("erforderliche Bewehrung"), std::string::npos);
    EXPECT_EQ(list.find("Bemessung erfolgreich"), std::string::npos);
}

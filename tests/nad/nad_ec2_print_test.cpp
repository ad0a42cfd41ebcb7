// nad_ec2_print_test.cpp - the EN 1992 report tables of the active annex:
// which lines appear, values against hand-written lines, the function and
// "s. NA-DE" forms of the rules.
#include "tests/support/nad_registry_env.h"

#include "nad/nad_ec2_print.h"

#include <string>
#include <vector>

namespace {

// Runs the writer on a temporary file and returns everything it wrote as one string, so a test can
// search several tables at once. The parameter is a plain function pointer, so a lambda passed
// here must not capture anything.
std::string Printed(void (*writer)(FILE *))
{
    FILE *f = std::tmpfile();
    writer(f);
    std::string text;
    // C requires a repositioning between writing and reading the same stream; here it also brings
    // the reading back to the first byte.
    std::rewind(f);
    // The character stays an int until it is compared with EOF. The texts hold bytes outside
    // ASCII, and a byte 0xFF kept in a char could be taken for the end.
    for (int c = std::fgetc(f); c != EOF; c = std::fgetc(f))
        text += static_cast<char>(c);
    std::fclose(f);
    return text;
}

// All three tables, in the order the position report writes them.
std::string All_Tables()
{
    return Printed([](FILE *f) {
        Nad_Ec2_Print_Table(f);
        Nad_Ec2_Print_Fire(f);
        Nad_Ec2_Print_Bridges(f);
    });
}

// Counts overlapping places too, because the search resumes one byte behind each hit: "aa" is
// found twice in "aaa".
int Count(const std::string &text, const std::string &piece)
{
    int n = 0;
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
        n++;
    return n;
}

// Clauses in the order they must appear, each at a line's start.
void Expect_Clauses_In_Order(const std::string &text, const std::vector<std::string> &clauses)
{
    // Each search starts behind the previous hit, so a clause listed four times, such as 7.2(3),
    // needs four lines of its own. Lines between the listed ones go unnoticed. The assertion ends
    // only this helper at the first missing clause; the calling test runs on.
    size_t from = 0;
    for (const std::string &clause : clauses) {
        // The newline and blank in front keep "2.3(2)" from matching inside a longer number, and
        // the blank behind keeps "3.1.6(1)" from matching "3.1.6(1)P".
        size_t at = text.find("\n " + clause + " ", from);
        ASSERT_NE(at, std::string::npos) << clause;
        from = at + 1;
    }
}

const std::vector<std::string> BUILDING_CLAUSES = {
    "2.4.2.4(1)", "2.4.2.4(2)", "3.1.6(1)P",  "3.1.6(2)P",  "4.4.1.2(5)", "4.4.1.2(6)", "4.4.1.2(7)",
    "4.4.1.2(8)", "4.4.1.3(1)P", "5.2(5)",    "5.5(4)",     "5.8.3.1(1)", "5.8.6(3)",   "6.2.2(1)",
    "6.2.2(6)",   "6.3.2(4)",   "6.2.3(2)",   "6.2.3(3)",   "6.2.4(4)",   "6.2.4(6)",   "6.2.5(1)",
    "6.8.4(1)",   "6.8.7(1)",   "7.3.4(3)",   "7.4.2(2)",   "8.2(2)",     "9.2.1.1(1)", "9.2.1.2(1)",
    "9.2.1.4(1)", "9.2.2(5)",   "9.5.2(2)",   "9.6.2(1)",   "11.3.5(1)",  "11.3.5(2)",  "11.6.1(1)",
    "11.6.1(2)",  "11.6.2(1)",  "12.3.1(1)",  "12.6.3(2)",
    // fire
    "2.3(2)", "3.2.3(5)", "3.3.3(1)", "6.1(5)", "6.4.2.1(3)", "6.4.2.2(2)",
    // bridges
    "2.4.2.4(1)", "5.10.9(1)P", "3.1.6(101)P", "3.1.6(102)P", "6.2.2(101)", "6.2.3(2)", "6.2.3(103)",
    "6.8.7(101)", "7.2(102)", "7.2(3)", "7.2(3)", "7.2(3)", "7.2(3)", "9.5.2(2)"};

// The five rules whose German-annex form is "s. NA-DE".
const char *const NA_DE[] = {"5.8.3.1(1)", "9.2.1.1(1)", "9.2.2(5)", "9.6.2(1)", "12.6.3(2)"};

// Looks only at the first line that starts with the clause; a continuation line or a second entry
// further down is not examined. A clause that is absent gives false, so an EXPECT_TRUE on it also
// catches a missing line.
bool Has_Na_De(const std::string &text, const char *clause)
{
    size_t at = text.find(std::string("\n ") + clause + " ");
    if (at == std::string::npos)
        return false;
    // The match begins with a newline, so the search for the line's end starts one byte later.
    // Without an end, the substring runs to the end of the text.
    size_t end = text.find('\n', at + 1);
    return text.substr(at, end - at).find("s. NA-DE") != std::string::npos;
}

} // namespace

class Nad_Ec2_Print_Env : public Nad_Registry_Env {
protected:
    // Tests that register a program call this after Run_As. The tests then change the active
    // record through Nad_Ec2(), and the next print shows the changed values.
    void Recommended_Set() { ASSERT_EQ(Nad_Set_By_Name("EC-Standardparameter"), 0); }
};

TEST_F(Nad_Ec2_Print_Env, UnregisteredProgramGetsEveryLineOfTheRecommendedSet)
{
    Recommended_Set();
    const std::string text = All_Tables();
    Expect_Clauses_In_Order(text, BUILDING_CLAUSES);
    EXPECT_EQ(Count(text, "#SHOWTABLE"), 6); // heading and table of each part
    EXPECT_EQ(Count(text, "#SHOWTABLE"), Count(text, "#END_OF_TEXT"));
    EXPECT_EQ(Count(text, " Kapitel      Wert                          Bedeutung\n"), 3);
    EXPECT_EQ(Count(text, "s. NA-DE"), 0);
    EXPECT_EQ(Count(text, "5.2(6)"), 0); // θ_0 is the parameter of 5.2(5)

    // EN 1992-1-1, 2.4.2.4(1) Table 2.1N: γ_c = 1.5, γ_s = 1.15 persistent;
    // 3.1.6(1)P recommended α_cc = 1.0 (formats %-5.2lf, then the columns).
    EXPECT_NE(text.find("\n              └╬\\c╬r = 1.50   └╬\\s╬r = 1.15         "
                        "ständige und vorübergehende Bemessungssituation\n"),
              std::string::npos);
    EXPECT_NE(text.find("\n 3.1.6(1)P    Ó╬\\cc╬r = 1.00                    "
                        "Abminderungsbeiwert für die Betondruckfestigkeit\n"),
              std::string::npos);
    // θ_0 = 1/200 (5.2(5)); 9.2.1.2(1) β_1 = 0.15, 9.2.1.4(1) β_2 = 0.25.
    EXPECT_NE(text.find("\n 5.2(5)       ░╬\\0╬r = 1/200                    Imperfektion"), std::string::npos);
    // The blank behind the number is part of the check: "0.150" would not match.
    EXPECT_NE(text.find("\n 9.2.1.2(1)   ╗╬\\1╬r = 0.15 "), std::string::npos);
    EXPECT_NE(text.find("\n 9.2.1.4(1)   ╗╬\\2╬r = 0.25 "), std::string::npos);
    // Heading of the EN 1992-1-1 table names the set.
    EXPECT_NE(text.find(", NA EC-Standardparameter\n0 0 -1 -1\n#END_OF_TEXT\n#VEV_YPOS 1 -0.5\n"), std::string::npos);
}

TEST_F(Nad_Ec2_Print_Env, GermanBaseNumberPrintsNaDeForTheFiveFunctionRules)
{
    Recommended_Set();
    Nad_Ec2_Params *p = Nad_Ec2();
    p->base_number = 1;
    // All thirteen modes go to 2, so a rule that prints a number or the German reference does so
    // despite its mode.
    for (int *mode : {&p->as_min_beam_mode, &p->as_min_column_mode, &p->as_vmin_wall_mode, &p->k2_mode, &p->k4_mode,
                      &p->v_min_mode, &p->nu_shear_mode, &p->v_l_min_mode, &p->nu_l_mode, &p->nu_1_mode,
                      &p->nu_1l_mode, &p->rho_w_min_mode, &p->lambda_lim_mode})
        *mode = 2;
    std::string text = Printed(Nad_Ec2_Print_Table);
    for (const char *clause : NA_DE)
        EXPECT_TRUE(Has_Na_De(text, clause)) << clause;
    // Together with the loop above this is exact: five different clauses carry the reference and
    // the total is five, so no other line does.
    EXPECT_EQ(Count(text, "s. NA-DE"), 5);
    // Every other function rule prints its function.
    EXPECT_NE(text.find(" 6.2.2(6)     Ã╬\\V╬r = "), std::string::npos);
    // The pieces for f_ck and f_lck differ right before the index letters, so neither count
    // includes lines of the other.
    EXPECT_EQ(Count(text, "(1 - f╬\\ck╬r/250)"), 3); // ν_V, ν_T, ν_1
    EXPECT_EQ(Count(text, "(1 - f╬\\lck╬r/250)"), 3); // ν_l twice, ν_1l
    EXPECT_EQ(Count(text, "(0.6+0.0014/¥╬\\cu2╬r)"), 2);
    EXPECT_NE(text.find(" 9.5.2(2)     A╬\\s,min╬r = 0.100 N╬\\Ed╬r/f╬\\yd╬r"), std::string::npos);

    // As values, 9.2.1.1(1), 9.2.2(5) and 9.6.2(1) print their numbers;
    // λ_lim and k_p stay with the German annex's rule.
    p->as_min_beam_mode = p->rho_w_min_mode = p->as_vmin_wall_mode = p->lambda_lim_mode = 1;
    text = Printed(Nad_Ec2_Print_Table);
    EXPECT_EQ(Count(text, "s. NA-DE"), 2);
    EXPECT_TRUE(Has_Na_De(text, "5.8.3.1(1)"));
    EXPECT_TRUE(Has_Na_De(text, "12.6.3(2)"));
    EXPECT_NE(text.find(" 9.2.1.1(1)   A╬\\s,min╬r = " ), std::string::npos);
    EXPECT_NE(text.find(" cm²            Mindestbewehrung für Balken und Platten [cm²]\n"), std::string::npos);
}

// The base number is not set here but comes from the selected set. The coefficients are set by
// hand and show two formats: 0.26 is printed with two decimals, 0.08 as 0.080.
TEST_F(Nad_Ec2_Print_Env, BaseNumberZeroPrintsTheFunctions)
{
    Recommended_Set();
    Nad_Ec2_Params *p = Nad_Ec2();
    p->as_min_beam_mode = p->rho_w_min_mode = p->as_vmin_wall_mode = p->lambda_lim_mode = 2;
    p->as_min_beam = 0.26;  // 9.2.1.1(1): 0.26 f_ctm/f_yk b_t d ≥ 0.0013 b_t d
    p->rho_w_min = 0.08;    // 9.2.2(5): 0.08 √f_ck / f_yk
    const std::string text = Printed(Nad_Ec2_Print_Table);
    EXPECT_EQ(Count(text, "s. NA-DE"), 0);
    EXPECT_NE(text.find(" 9.2.1.1(1)   A╬\\s,min╬r =  0.26 f╬\\ctm╬r/f╬\\yk╬r b╬\\t╬r d\n"
                        "                     ‗ 0.0013 b╬\\t╬r d          Mindestbewehrung"),
              std::string::npos);
    EXPECT_NE(text.find(" 9.2.2(5)     ╦╬\\w,min╬r = 0.080 f╬\\ck╬r╬/1/2╬r / f╬\\yk╬r   Mindestbewehrungsgrad"),
              std::string::npos);
}

// A floor above zero adds a second line, and the description moves down to it; with a floor of
// zero the description returns to the first line.
TEST_F(Nad_Ec2_Print_Env, LowerBoundOfColumnReinforcementOnlyAboveZero)
{
    Recommended_Set();
    Nad_Ec2_Params *p = Nad_Ec2();
    p->as_min_column_mode = 2;
    p->as_min_column = 0.1;        // 9.5.2(2): 0.10 N_Ed/f_yd ≥ 0.002 A_c
    p->as_min_column_floor = 0.002;
    std::string text = Printed(Nad_Ec2_Print_Table);
    EXPECT_NE(text.find(" 9.5.2(2)     A╬\\s,min╬r = 0.100 N╬\\Ed╬r/f╬\\yd╬r\n                     ‗ 0.002 A╬\\c╬r     "
                        "        Mindestbewehrung für Stützen [cm²]\n"),
              std::string::npos);
    p->as_min_column_floor = 0.0;
    text = Printed(Nad_Ec2_Print_Table);
    EXPECT_NE(text.find(" 9.5.2(2)     A╬\\s,min╬r = 0.100 N╬\\Ed╬r/f╬\\yd╬r        Mindestbewehrung für Stützen [cm²]\n"),
              std::string::npos);
}

TEST_F(Nad_Ec2_Print_Env, RegisteredProgramWithoutShearRulesHasNoClause6_2)
{
    // Part 2 flag string: every position but 10 (15 and 16 on).
    std::string flags(33, '1');
    // Positions count from 0, so this is the eleventh character of the 33.
    flags[10] = '0';
    Registry_File("Wand", "APP0088.DEF", "#NADS -1\n0 0 " + flags + " 0 0 0 0 0 0 0\n");
    Run_As(88);
    Recommended_Set();
    const std::string text = All_Tables();
    // The count covers all three tables, so the bridge clauses such as 6.2.2(101) must be gone as
    // well.
    EXPECT_EQ(Count(text, "\n 6.2."), 0);
    EXPECT_EQ(Count(text, "Ã╬\\1╬r"), 0);
    EXPECT_EQ(Count(text, "Fugen"), 0);
    EXPECT_EQ(Count(text, "Anschlüsse"), 0);
    EXPECT_NE(text.find("\n 6.3.2(4) "), std::string::npos); // position 11 is its own
    EXPECT_NE(text.find("\n 2.3(2) "), std::string::npos);   // fire table (27)
}

// A flag string may be shorter than 33 characters; the positions it leaves out count as off. The
// number in each file name, 0060 or 0114, is the one given to Run_As.
TEST_F(Nad_Ec2_Print_Env, TablesFollowTheSwitchesOfTheirParts)
{
    // "1": position 0 and the EN 1992-1-1 part only.
    Registry_File("Platte", "APP0060.DEF", "#NADS -1\n0 0 1 0 0 0 0 0 0 0\n");
    // Bridge program with positions 0 and 25: the EN 1992-2 part.
    Registry_File("Bruecke", "APP0114.DEF",
                  "#NADS -1\n0 0 " + std::string("1") + std::string(24, '0') + "1 0 0 0 0 0 0 0\n");
    Run_As(60);
    Recommended_Set();
    std::string text = All_Tables();
    EXPECT_EQ(Count(text, "#SHOWTABLE"), 2);
    EXPECT_EQ(Count(text, "\n 2.4.2.4("), 2);
    EXPECT_EQ(Count(text, "\n 3.1.6("), 0);

    Run_As(114);
    Recommended_Set();
    text = All_Tables();
    // The EN 1992-1-1 lines of position 0 and 25 need its part switch.
    size_t bridges = text.find("\n 5.10.9(1)P");
    ASSERT_NE(bridges, std::string::npos);
    EXPECT_EQ(text.find("\n 2.4.2.4(2)"), std::string::npos);
    EXPECT_EQ(Count(text, "\n 9.5.2(2)"), 1);
    // A missing line would give npos, which is also greater than the position; the count of one
    // just before rules that out.
    EXPECT_GT(text.find("\n 9.5.2(2)"), bridges);
    EXPECT_EQ(Count(text, "\n 2.3(2)"), 0); // no fire table
}

TEST_F(Nad_Ec2_Print_Env, FireTableForms)
{
    Recommended_Set();
    Nad_Ec2_Params *p = Nad_Ec2();
    p->steel_class_fire = 1;
    p->lambda_c_mode = 1;
    p->hsc_class_fire = 2;
    std::string text = All_Tables();
    EXPECT_NE(text.find(" 3.2.3(5)     Klasse X (Tabelle 3.2b)       Betonstahl"), std::string::npos);
    EXPECT_NE(text.find(" 3.3.3(1)     ┼╬\\c╬r = ┼╬\\co╬r oder ┼╬\\cu╬r             thermische"), std::string::npos);
    EXPECT_NE(text.find("              s. Bemessungsoptionen         ┼╬\\co╬r"), std::string::npos);
    EXPECT_NE(text.find(" 6.1(5)       Klasse 2 (Tabelle 6.1N)"), std::string::npos);
    p->steel_class_fire = 0;
    p->lambda_c_mode = 2;
    // The factor blends the two curves: 0 would give λ_cu, 1 would give λ_co, and 0.5, printed as
    // 0.500, lies halfway.
    p->lambda_c_factor = 0.5;
    text = All_Tables();
    EXPECT_NE(text.find(" 3.2.3(5)     Klasse N (Tabelle 3.2a)"), std::string::npos);
    EXPECT_NE(text.find("┼╬\\c╬r = ┼╬\\cu╬r + 0.500 (┼╬\\co╬r-┼╬\\cu╬r)    thermische"), std::string::npos);
}

TEST_F(Nad_Ec2_Print_Env, WholeChapter)
{
    Recommended_Set();
    // Printed drops the writer's result, so the return value is checked inside the lambda.
    const std::string text = Printed([](FILE *f) { EXPECT_EQ(Nad_Ec2_Print(f), 1); });
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(text.rfind("#VEV_FLAGS 0x380\n#VEV_RESERVE 6\n#SHOWTABLE\n1 1 0\n"
                         " Ausgewählte Bemessungsparameter des nationalen Anhangs\n"
                         " EC-Standardparameter\n0 0 -1 -1\n#END_OF_TEXT\n#VEV_YPOS 1 -0.5\n",
                         0),
              0u);
    // The chapter heading plus a heading and a table for each of the three parts: 1 + 3 x 2 = 7.
    EXPECT_EQ(Count(text, "#SHOWTABLE"), 7);
    EXPECT_EQ(Nad_Ec2_Print(nullptr), 0);
}

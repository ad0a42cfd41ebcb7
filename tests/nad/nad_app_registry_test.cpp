// nad_app_registry_test.cpp - registry files under ZIRU, the lookup of the
// running program, rule visibility and the EN 1992 rule switches.
#include "tests/support/nad_registry_env.h"

#include <set>
#include <string>

namespace {

std::set<int> Ec2_Switches_On()
{
    std::set<int> on;
    for (int k = 0; k < NAD_EC2_RULES; k++)
        if (NAD_EC2_RULE_SHOWN[k])
            on.insert(k);
    return on;
}

std::set<int> Range(int first, int last)
{
    std::set<int> positions;
    for (int k = first; k <= last; k++)
        positions.insert(k);
    return positions;
}

std::set<int> Join(std::initializer_list<std::set<int>> parts)
{
    std::set<int> all;
    for (const std::set<int> &part : parts)
        all.insert(part.begin(), part.end());
    return all;
}

} // namespace

class Nad_Registry : public Nad_Registry_Env {
protected:
    void SetUp() override
    {
        Nad_Registry_Env::SetUp();
        Registry_File("Stuetze", "APP0000.DEF", "#NADS 7\n");            // number 0: ignored
        Registry_File("Stuetze", "APP0050.DEF", "#NADS 5\n");            // mask, no flag strings
        Registry_File("Stuetze", "APP0051.DEF", "#NADS 0\n#NAME\n\xAEX\xAF\n"); // 0: ignored
        Registry_File("Stuetze", "APP0052.DEF", "#NAME\n\xAEY\xAF\n");         // no #NADS: ignored
        Registry_File("Stuetze", "APP0077.DEF", "#NADS 3\n#NAME\n\xAEkaputt\n"); // damaged name
        Registry_File("Stuetze", "APP.DEF", "#NADS 3\n");                // no number
        Registry_File("Bruecke", "APP0114.DEF",
                      "#NADS -1\n0 0 1111 0 0 0 0 0 0 0\n#NAME\n\xAE" "Bruecke 2\xAF\n#SERVICE\n\xAE\x9A" "berbau\xAF\n");
        // Lower-case name, flag string "1" of a building program, #GROUP.
        Registry_File("Platte", "app0060.def",
                      "#NADS -1\n0\n0\n1\n0 0 0 0 0 0 0\n#GROUP ignored words\n\xAEPlatten\xAF\n");
        // A flag word far longer than the part's positions, then part 3 "0".
        Registry_File("Lang", "APP0070.DEF", "#NADS -1\n0 0 " + std::string(300, '1') + " 0 0 0 0 0 0 0\n");
    }
};

TEST_F(Nad_Registry, EntriesOfTheRegistryFiles)
{
    Run_As(50);
    ASSERT_EQ(APP_REGISTRY.count, 4); // 50, 114, 60, 70
    const App_Registry_Entry *bridge = nullptr, *slab = nullptr, *column = nullptr;
    for (int i = 0; i < APP_REGISTRY.count; i++) {
        const App_Registry_Entry &e = APP_REGISTRY.entry[i];
        if (e.application_number == 114)
            bridge = &e;
        if (e.application_number == 60)
            slab = &e;
        if (e.application_number == 50)
            column = &e;
    }
    ASSERT_TRUE(bridge && slab && column);
    EXPECT_STREQ(bridge->name, "BRUECKE 2");
    EXPECT_STREQ(bridge->service, "\x9A" "berbau");
    EXPECT_EQ(bridge->group_mask, 4);
    EXPECT_EQ(bridge->has_flag_strings, 1);
    EXPECT_EQ(bridge->flag_string[0], nullptr);
    EXPECT_STREQ(bridge->flag_string[2], "1111");
    EXPECT_STREQ(column->name, "STUETZE"); // no #NAME: the subfolder
    EXPECT_STREQ(column->service, "Bauteil");
    EXPECT_EQ(column->group_mask, 5);
    EXPECT_EQ(column->has_flag_strings, 0);
    EXPECT_STREQ(slab->service, "Platten");
    EXPECT_EQ(slab->group_mask, 4);
}

TEST_F(Nad_Registry, LookupMaskAndRuleVisibility)
{
    struct {
        int number, found, mask, show_all, has_flags;
    } cases[] = {
        {50, 50, 5, 0, 0},
        {114, 114, 4, 0, 1},
        {999, 0, 623, 1, 1}, // not registered
        {0, 0, 623, 1, 1},
    };
    for (const auto &c : cases) {
        Run_As(c.number);
        EXPECT_EQ(Nad_App_Lookup(), c.found) << c.number;
        EXPECT_EQ(APP_NAD_GROUP_MASK, c.mask) << c.number;
        EXPECT_EQ(NAD_SHOW_ALL_RULES, c.show_all) << c.number;
        EXPECT_EQ(Nad_App_Has_Flags(), c.has_flags) << c.number;
    }

    Run_As(114);
    EXPECT_EQ(Nad_Rule_Shown(2, 3), 1);
    EXPECT_EQ(Nad_Rule_Shown(2, 4), 0); // beyond the string
    EXPECT_EQ(Nad_Rule_Shown(0, 5), 1); // part without a string
    EXPECT_EQ(Nad_Rule_Shown(12, 0), 1);
    // The lookup is cached: another number reported later changes nothing.
    setenv("CUROB_APPLICATION_NUMBER", "50", 1);
    EXPECT_EQ(Nad_App_Lookup(), 114);

    Run_As(50);
    EXPECT_EQ(Nad_Rule_Shown(2, 40), 1); // no flag strings: every rule
    Run_As(999);
    EXPECT_EQ(Nad_Rule_Shown(2, 4), 1);

    // A long flag word is one word: positions up to its end are shown, and
    // no rest of it spills into the next part.
    Run_As(70);
    EXPECT_EQ(APP_NAD_GROUP_MASK, 4);
    EXPECT_EQ(Nad_Rule_Shown(2, 200), 1);
    EXPECT_EQ(Nad_Rule_Shown(3, 0), 1);
}

TEST_F(Nad_Registry, Ec2RuleSwitches)
{
    struct {
        int number;
        std::set<int> on;
    } cases[] = {
        // Built-in selection of 50 plus the EN 1992-1-1 part, 0 and 2.
        {50, Join({Range(0, 5), Range(10, 18), {21}, Range(24, 31)})},
        // Flag string "1111" of a bridge program: the EN 1992-2 part.
        {114, {0, 1, 2, 3, 31}},
        // Flag string "1" of another program: position 0 and EN 1992-1-1.
        {60, {0, 30}},
        {999, Range(0, 32)},
    };
    for (const auto &c : cases) {
        Run_As(c.number);
        Nad_Set_Ec2_Rule_Flags();
        EXPECT_EQ(Ec2_Switches_On(), c.on) << c.number;
    }
}

TEST_F(Nad_Registry, BuiltInSelectionOfABridgeProgram)
{
    Registry_File("Bruecke", "APP0115.DEF", "#NADS 4\n");
    Run_As(115);
    Nad_Set_Ec2_Rule_Flags();
    EXPECT_EQ(Ec2_Switches_On(), (std::set<int>{0, 1, 2, 3, 10, 11, 17, 18, 21, 24, 25, 26, 31}));
}

TEST_F(Nad_Registry, WithoutZiruEveryRuleIsShownUntilZiruIsSet)
{
    setenv("CUROB_APPLICATION_NUMBER", "114", 1);
    Nad_Store_Clear();
    Nad_Build_App_Registry();
    EXPECT_EQ(APP_REGISTRY.count, 0);
    EXPECT_EQ(Nad_App_Lookup(), 0);
    Nad_Set_Ec2_Rule_Flags();
    EXPECT_EQ(Ec2_Switches_On(), Range(0, 32));
    // The next call tries again and finds the program.
    setenv("ZIRU", ziru.c_str(), 1);
    Nad_Build_App_Registry();
    EXPECT_EQ(Nad_App_Lookup(), 114);
}

TEST_F(Nad_Registry, AtMostThreeHundredEntries)
{
    for (int n = 1000; n < 1301; n++)
        Registry_File("Viele", "APP" + std::to_string(n) + ".DEF", "#NADS 1\n");
    Run_As(50);
    EXPECT_EQ(APP_REGISTRY.count, 300);
}

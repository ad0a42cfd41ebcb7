// nad_ec0_test.cpp - the EN 1990 block: recommended values, the numbering
// of its values, the text form and its older layouts.
#include "tests/support/nad_test_env.h"
#include "tests/support/stream_text.h"

#include "nad/nad_ec0.h"

#include <set>
#include <string>

namespace {

std::string Written(const Nad_Ec0_Params &block)
{
    return Written_Text([&](FILE *f) { Nad_Ec0_Write(f, &block); });
}

// "a b" pairs or "a b c" triples of one value each, as text.
std::string Values(int count, double value)
{
    std::string text;
    for (int i = 0; i < count; i++)
        text += " " + std::to_string(value);
    return text + "\n";
}

} // namespace

// Recommended values of EN 1990 Annex A1 and A2, cell by cell.
TEST(Nad_Ec0, DefaultsAreTheRecommendedValues)
{
    Nad_Ec0_Params b;
    Nad_Ec0_Defaults(&b);
    EXPECT_EQ(b.layout_version, 0);

    struct Cell {
        const double *value;
        double expected;
        const char *source;
    } cells[] = {
        // Table A1.2(B): gamma_G,sup / gamma_G,inf 1.35 / 1.0, gamma_Q 1.5 / 0.
        {&b.building_gamma[0][0][0], 1.35, "A1.2(B) G sup"}, {&b.building_gamma[0][0][1], 1.0, "A1.2(B) G inf"},
        {&b.building_gamma[0][1][0], 1.5, "A1.2(B) Q"},      {&b.building_gamma[0][1][1], 0.0, "A1.2(B) Q fav."},
        {&b.building_gamma[0][2][0], 1.35, "liquid, machinery"}, {&b.building_gamma[0][3][0], 1.0, "restraint"},
        {&b.building_gamma[0][4][1], 1.0, "prestress inf"}, {&b.building_gamma[0][5][0], 0.0, "no A_d"},
        // Table A1.3: accidental and earthquake situations 1.0 (A_d, A_Ed).
        {&b.building_gamma[1][0][0], 1.0, "A1.3 G"},         {&b.building_gamma[1][5][0], 1.0, "A1.3 A_d sup"},
        {&b.building_gamma[1][5][1], 1.0, "A1.3 A_d inf"},   {&b.building_gamma[1][6][0], 0.0, "no A_Ed"},
        {&b.building_gamma[2][6][0], 1.0, "A1.3 A_Ed"},      {&b.building_gamma[2][5][0], 0.0, "no A_d"},
        {&b.building_gamma[3][1][0], 1.0, "A1.4 SLS Q"},     {&b.building_gamma[3][1][1], 0.0, "A1.4 SLS Q fav."},
        // Table A1.1: psi0, psi1, psi2 (psi2E as the German annex).
        {&b.building_psi[0][0], 0.7, "A1.1 cat. A"},         {&b.building_psi[0][2], 0.3, "A1.1 cat. A psi2"},
        {&b.building_psi[2][1], 0.9, "A1.1 cat. E psi1"},    {&b.building_psi[4][1], 0.5, "A1.1 cat. G psi1"},
        {&b.building_psi[5][0], 0.0, "A1.1 cat. H"},         {&b.building_psi[6][0], 0.5, "A1.1 snow <= 1000 m"},
        {&b.building_psi[6][3], 0.5, "psi2E snow"},          {&b.building_psi[7][2], 0.2, "A1.1 snow > 1000 m"},
        {&b.building_psi[8][0], 0.6, "A1.1 wind"},           {&b.building_psi[8][1], 0.2, "A1.1 wind psi1"},
        {&b.building_psi[9][1], 0.5, "A1.1 temperature"},    {&b.building_psi[10][2], 1.0, "settlement"},
        {&b.building_psi[11][3], 0.5, "other psi2E"},
        // Table A2.4(B), persistent: G 1.35/1.0, local prestress 1.2,
        // settlement 1.2 (linear) / 1.35 (non-linear), Note 2: road and
        // pedestrian traffic 1.35, rail groups 11-31 1.45, 16/17/SW2 1.2,
        // other variable actions 1.5.
        {&b.bridge_gamma[0][0][0], 1.35, "A2.4(B) G"},       {&b.bridge_gamma[0][3][0], 1.2, "local prestress"},
        {&b.bridge_gamma[0][4][0], 1.2, "settlement lin."},  {&b.bridge_gamma[0][5][0], 1.35, "settlement nonlin."},
        {&b.bridge_gamma[0][6][0], 1.35, "A2.4(B) road"},    {&b.bridge_gamma[0][7][0], 1.35, "A2.4(B) pedestrian"},
        {&b.bridge_gamma[0][8][0], 1.45, "A2.4(B) rail"},    {&b.bridge_gamma[0][9][0], 1.2, "A2.4(B) SW/2"},
        {&b.bridge_gamma[0][10][0], 1.5, "other variable"},  {&b.bridge_gamma[0][12][0], 1.5, "temperature"},
        {&b.bridge_gamma[0][13][0], 0.0, "no label"},        {&b.bridge_gamma[2][3][1], 1.0, "prestress inf"},
        {&b.bridge_gamma[3][12][0], 1.0, "SLS temperature"}, {&b.bridge_gamma[1][6][1], 0.0, "traffic inf"},
        // Tables A2.1 to A2.3.
        {&b.bridge_psi[0][0], 0.75, "A2.1 TS"},              {&b.bridge_psi[1][1], 0.4, "A2.1 UDL psi1"},
        {&b.bridge_psi[3][1], 0.75, "A2.1 gr1b psi1"},       {&b.bridge_psi[11][2], 0.5, "A2.1 T_k psi2"},
        {&b.bridge_psi[13][2], 1.0, "A2.1 Q_c psi2"},        {&b.bridge_psi[14][0], 0.4, "A2.2 gr1"},
        {&b.bridge_psi[17][0], 0.3, "A2.2 F_wk"},            {&b.bridge_psi[20][2], 1.0, "A2.2 Q_c"},
        {&b.bridge_psi[21][1], -0.1, "A2.3 LM 71: a"},       {&b.bridge_psi[23][1], 1.0, "A2.3 SW/2 psi1"},
        {&b.bridge_psi[29][1], -0.2, "earth pressure: a"},   {&b.bridge_psi[37][1], 0.8, "A2.3 gr17 psi1"},
        {&b.bridge_psi[38][1], 0.7, "A2.3 gr21 psi1"},       {&b.bridge_psi[44][1], 0.6, "A2.3 gr31 psi1"},
        {&b.bridge_psi[47][0], 0.75, "A2.3 F_wk"},           {&b.bridge_psi[51][2], 1.0, "A2.3 Q_c"},
        {&b.bridge_psi[52][0], 0.8, "a, 1 track"},           {&b.bridge_psi[52][1], 0.7, "a, 2 tracks"},
        {&b.bridge_psi[52][2], 0.6, "a, 3 tracks"},
    };
    for (const Cell &cell : cells)
        EXPECT_DOUBLE_EQ(*cell.value, cell.expected) << cell.source;

    // EN 1990 A2, partial factors of the accidental, earthquake and
    // serviceability situations: 1.0 (permanent and prestress also
    // favourable), nothing for the kinds without a label.
    for (int s = 1; s < 4; s++)
        for (int kind = 0; kind < 15; kind++) {
            EXPECT_DOUBLE_EQ(b.bridge_gamma[s][kind][0], kind <= 12 ? 1.0 : 0.0) << s << " " << kind;
            EXPECT_DOUBLE_EQ(b.bridge_gamma[s][kind][1], kind <= 3 ? 1.0 : 0.0) << s << " " << kind;
        }
}

// The editing sheets count the values 1 to 383 in record order; each value
// is reached once, and the seams between the arrays fall where they count.
TEST(Nad_Ec0, ValueNumbering)
{
    Nad_Ec0_Params b{};
    std::set<const double *> reached;
    for (int n = 1; n <= NAD_EC0_VALUE_COUNT; n++) {
        double *v = Nad_Ec0_Value(&b, n);
        ASSERT_NE(v, nullptr) << n;
        reached.insert(v);
        *v = n;
    }
    EXPECT_EQ(reached.size(), 383u);
    EXPECT_EQ(Nad_Ec0_Value(&b, 0), nullptr);
    EXPECT_EQ(Nad_Ec0_Value(&b, 384), nullptr);

    struct {
        int n;
        double field;
    } seams[] = {
        {1, b.building_gamma[0][0][0]},   {14, b.building_gamma[0][6][1]}, {15, b.building_gamma[1][0][0]},
        {56, b.building_gamma[3][6][1]},  {57, b.building_psi[0][0]},      {60, b.building_psi[0][3]},
        {104, b.building_psi[11][3]},     {105, b.bridge_gamma[0][0][0]},  {129, b.bridge_gamma[0][12][0]},
        {135, b.bridge_gamma[1][0][0]},   {224, b.bridge_gamma[3][14][1]}, {225, b.bridge_psi[0][0]},
        {267, b.bridge_psi[14][0]},       {288, b.bridge_psi[21][0]},      {289, b.bridge_psi[21][1]},
        {380, b.bridge_psi[51][2]},       {381, b.bridge_psi[52][0]},      {383, b.bridge_psi[52][2]},
    };
    for (const auto &seam : seams)
        EXPECT_DOUBLE_EQ(seam.field, seam.n) << seam.n;
}

// Written, read back into an empty block and written again: the same text,
// values to two decimals.
TEST(Nad_Ec0, WriteReadWriteGivesTheSameText)
{
    Nad_Ec0_Params b;
    Nad_Ec0_Defaults(&b);
    b.bridge_gamma[2][14][1] = 0.456;
    b.building_psi[11][3] = 0.25;
    const std::string first = Written(b);

    FILE *f = Text_Stream(first);
    Nad_Ec0_Params read{};
    EXPECT_EQ(Nad_Ec0_Read(f, &read, 1), 1);
    std::fclose(f);
    EXPECT_EQ(read.layout_version, 5);
    EXPECT_DOUBLE_EQ(read.bridge_gamma[2][14][1], 0.46);
    EXPECT_DOUBLE_EQ(read.building_psi[11][3], 0.25);
    EXPECT_DOUBLE_EQ(read.bridge_psi[52][2], 0.6);
    EXPECT_EQ(Written(read), first);
}

// Layout 3 has no pedestrian kind: it takes the road traffic factors of
// each situation. Layouts before 5 carry no psi2E.
TEST(Nad_Ec0, Layout3FootbridgeFactorsAreTheRoadFactors)
{
    std::string text = Values(56, 1.1) + Values(36, 0.5) + " 3\n";
    const double road[4] = {1.4, 1.3, 1.2, 1.1};
    for (int s = 0; s < 4; s++)
        for (int kind = 0; kind < 15; kind++)
            if (kind != 7)
                text += kind == 6 ? Values(2, road[s]) : Values(2, 0.9);
    text += Values(159 - 3, 0.3) + " 0.1 0.2 0.7\n";

    Nad_Ec0_Params b;
    Nad_Ec0_Defaults(&b);
    FILE *f = Text_Stream(text);
    EXPECT_EQ(Nad_Ec0_Read(f, &b, 1), 1);
    std::fclose(f);
    EXPECT_EQ(b.layout_version, 3);
    for (int s = 0; s < 4; s++) {
        EXPECT_DOUBLE_EQ(b.bridge_gamma[s][7][0], road[s]) << s;
        EXPECT_DOUBLE_EQ(b.bridge_gamma[s][7][1], road[s]) << s;
        EXPECT_DOUBLE_EQ(b.bridge_gamma[s][8][0], 0.9) << s;
    }
    EXPECT_DOUBLE_EQ(b.bridge_gamma[3][14][1], 0.9);
    EXPECT_DOUBLE_EQ(b.bridge_psi[52][2], 0.7);
    EXPECT_DOUBLE_EQ(b.building_psi[0][3], 0.3); // psi2E as before
}

// A legacy entry: the block follows " Lastfaktoren n" before the next
// "#NAD"; n 0 carries only the persistent building pairs.
TEST(Nad_Ec0, LegacyEntry)
{
    Nad_Ec0_Params b;
    Nad_Ec0_Defaults(&b);
    FILE *f = Text_Stream(" EC5 Parameter\n Lastfaktoren 0\n" + Values(14, 1.25) + Values(36, 0.45) + " 2\n");
    EXPECT_EQ(Nad_Ec0_Read(f, &b, 0), EOF); // the bridge pairs are missing
    std::fclose(f);
    EXPECT_DOUBLE_EQ(b.building_gamma[0][6][1], 1.25);
    EXPECT_DOUBLE_EQ(b.building_gamma[1][0][0], 1.0); // accidental pairs as before
    EXPECT_DOUBLE_EQ(b.building_psi[11][2], 0.45);
    EXPECT_EQ(b.layout_version, 2);
    EXPECT_DOUBLE_EQ(b.bridge_gamma[0][0][0], 1.35);

    // No key before the next entry: nothing is read.
    Nad_Ec0_Defaults(&b);
    f = Text_Stream(" EC5 Parameter\n#NAD\n Lastfaktoren 1\n" + Values(56, 2.0));
    EXPECT_EQ(Nad_Ec0_Read(f, &b, 0), 0);
    std::fclose(f);
    EXPECT_DOUBLE_EQ(b.building_gamma[0][0][0], 1.35);
}

// A value that is no finite number, or a layout beyond the int range, is a
// token that does not convert, wherever it stands (a building pair, a psi
// triple, the layout, a bridge pair, a bridge psi, psi2E): the reader
// answers 0 and stops there, so "nan" is never read and written back.
TEST(Nad_Ec0, NonFiniteValuesAreRefusedWhereverTheyStand)
{
    Nad_Ec0_Params b;
    Nad_Ec0_Defaults(&b);
    const std::string good = Written(b);
    struct Case {
        const char *what;
        int token;           // 0-based number of the replaced token
        const char *replace; // its new text
    } cases[] = {
        {"first building factor nan", 0, "nan"},
        {"building psi inf", 56 + 5, "inf"},
        {"building psi -nan", 56 + 35, "-nan"},
        {"layout nan", 92, "nan"},
        {"layout beyond int", 92, "99999999999"},
        {"bridge factor beyond double", 93, "1e400"},
        {"bridge factor -inf", 93 + 119, "-inf"},
        {"bridge psi NAN", 93 + 120 + 100, "NAN"},
        {"psi2E nan", 93 + 120 + 159 + 11, "nan"},
        {"psi2E Infinity", 93 + 120 + 159, "Infinity"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The text with token c.token replaced.
        std::string text;
        int k = 0;
        for (size_t i = 0; i < good.size();) {
            if (good[i] == ' ' || good[i] == '\n') {
                text += good[i++];
                continue;
            }
            size_t end = good.find_first_of(" \n", i);
            if (end == std::string::npos)
                end = good.size();
            text += k++ == c.token ? std::string(c.replace) : good.substr(i, end - i);
            i = end;
        }
        ASSERT_GT(k, c.token);
        Nad_Ec0_Params read;
        Nad_Ec0_Defaults(&read);
        FILE *f = Text_Stream(text);
        EXPECT_EQ(Nad_Ec0_Read(f, &read, 1), 0);
        std::fclose(f);
        const std::string written = Written(read);
        EXPECT_EQ(written.find("nan"), std::string::npos);
        EXPECT_EQ(written.find("inf"), std::string::npos);
    }
}

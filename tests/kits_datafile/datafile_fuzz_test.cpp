// Damaged data files: the keyword reader, the long-text reader and the
// material catalogue's record reader run over files mutated at random
// (bytes flipped, inserted and dropped, huge and non-numbers, long tokens
// and comments, cuts) and must end every read cleanly: no crash, no read
// past a buffer (run under the address sanitizer), no hang. K7_FUZZ_RUNS
// sets the number of mutants (20000 by default).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <cstring>
#include <memory>

#include "itools/util_alloc.h"
#include "kits/datafile/datafile.h"
#include "kits/message/msg_print.h"
#include "material/matcat.h"

namespace {

int Runs()
{
    const char *runs = std::getenv("K7_FUZZ_RUNS");
    const int n = runs ? std::atoi(runs) : 0;
    return n > 0 ? n : 20000;
}

std::string Sample_File()
{
    std::string file = " 1.200000  # Datenversionsnummer\n# Satz\n 1.100000 # Strukturversionsnummer\n";
    file += " x  -1.234567e-01  42  B500B  Beton\x8C" "C30/37  !\xA7$%&/()=? \n";
    file += " 21 Zeile 1\nZeile 2 \xE1\n\n 0 \n";
    file += " 1.200000 # Strukturversionsnummer\n C30/37  3.000000e+04  8.500000e-01  -2.000000e-03 "
            " -3.500000e-03  2.000000e+00  0  2.200000e+03  0.000000e+00  1  3.283000e+07 \n";
    file += " 1.000000 # Strukturversionsnummer\n B500B  5.000000e+05  5.250000e+05  2.500000e-02 "
            " 2.000000e+08  0.000000e+00 \n";
    return file;
}

std::string Mutate(std::string s, std::mt19937 &random)
{
    static const char *const tokens[] = {"1e308", "-1e400", "nan", "inf", "99999999999", "-2147483649", "2000000",
                                         "1048576", "-1", "#", "\x8C", "\n", " ", "1.3", "\xCE", "\0"};
    const int edits = 1 + int(random() % 6);
    for (int e = 0; e < edits; ++e) {
        const size_t at = s.empty() ? 0 : random() % (s.size() + 1);
        switch (random() % 7) {
        case 0: // flip a byte
            if (at < s.size())
                s[at] = char(random() % 256);
            break;
        case 1: // insert a token
            s.insert(at, std::string(" ") + tokens[random() % (sizeof tokens / sizeof *tokens)] + " ");
            break;
        case 2: // drop a stretch
            s.erase(at, random() % 20);
            break;
        case 3: // a long token
            s.insert(at, std::string(200 + random() % 400, char('a' + random() % 26)));
            break;
        case 4: // a long comment
            s.insert(at, "#" + std::string(random() % 700, 'k'));
            break;
        case 5: // cut
            s.resize(at);
            break;
        default: // a number made huge
            s.insert(at, std::string(1 + random() % 30, '9'));
            break;
        }
    }
    return s;
}

// Reads the sample's structure from bytes as far as it goes.
void Read_All(const std::string &bytes)
{
    // A block of exactly the file's size (one blank for an empty file).
    const std::string kept = bytes.empty() ? std::string(" ") : bytes;
    std::unique_ptr<char[]> block(new char[kept.size()]);
    std::memcpy(block.get(), kept.data(), kept.size());
    FILE *f = fmemopen(block.get(), kept.size(), "r");
    ASSERT_NE(f, nullptr);
    if (Datafile_Begin_Read(f, 1.2) == 0) {
        Datafile_Read_Version(1.2);
        char c;
        double d;
        int i;
        char s[256], t[256], u[256];
        Datafile_Read_Value(&c, 'c', 1.0, 0);
        Datafile_Read_Value(&d, 'd', 1.0, 0);
        Datafile_Read_Value(&i, 'i', 1.0, 0);
        Datafile_Read_Value(s, 's', 1.0, 0);
        Datafile_Read_Text_Since(t, 1.0, "x");
        Datafile_Skip_Value('t');
        char *text = nullptr;
        Datafile_Read_Long_Text(&text, 1.0, nullptr);
        Datafile_Read_Long_Text(&text, 1.0, nullptr);
        Util_Free(&text);
        Datafile_Pop_Version();
        Matcat_Concrete concrete{};
        Matcat_Steel steel{};
        Matcat_Concrete_Read(&concrete);
        Matcat_Steel_Read(&steel);
        for (int k = 0; k < 8; ++k) {
            Datafile_Read_Int_Since(1.0, 0);
            Datafile_Skip_Value_Since('s', 0.0);
            Datafile_Read_Value(u, 't', 0.0, 0);
        }
    }
    std::fclose(f);
    DATAFILE_IN = nullptr;
}

} // namespace

TEST(DatafileDamaged, MutatedFilesAreReadToTheirEnd)
{
    Msg_Reset();
    Msg_Disable(); // no "Alte Programmversion" box for every newer mutant
    std::mt19937 random(20261215u); // fixed: the same mutants every run
    const std::string sample = Sample_File();
    Read_All(sample);
    const int blocks = Util_Alloc_Count();
    const int runs = Runs();
    for (int run = 0; run < runs; ++run) {
        std::string mutant = Mutate(sample, random);
        Read_All(mutant);
        if (HasFatalFailure())
            return;
    }
    EXPECT_EQ(Util_Alloc_Count(), blocks); // every long text released
    Msg_Reset();
}

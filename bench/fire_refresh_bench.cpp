// fire_refresh_bench.cpp - the refresh run of examples/rechteck_brand (the
// rectangle 30 x 60 cm with the fire design by temperature profile: zone
// method, R 90, exposed on the bottom and both sides) as the desktop starts
// it, "k7-velta R001 0 1 1 -refresh", as a real process: the first run
// computes the temperature field, the second reads it from the position's
// store ("_01.HOT"). Wall time per run, program start included; failed
// counts runs that did not end normally (refresh mode ends with exit code 1).
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char **environ;

namespace {

namespace fs = std::filesystem;

const std::string PROGRAM = K7_VELTA_PROGRAM;
const std::string EXAMPLE = K7_SOURCE_DIR "/examples/rechteck_brand";
const std::string DATA = K7_SOURCE_DIR "/data";
// Exit code of a refresh run that ended normally.
constexpr int REFRESH_NORMAL_END = 1;

// A copy of the example in a temporary folder, removed at the end.
struct Position {
    std::string folder;

    Position()
    {
        char pattern[] = "/tmp/k7fireXXXXXX";
        if (mkdtemp(pattern))
            folder = std::string(pattern) + "/pos";
        fs::copy(EXAMPLE, folder, fs::copy_options::recursive);
    }
    ~Position()
    {
        std::error_code ignored;
        fs::remove_all(fs::path(folder).parent_path(), ignored);
    }

        // One refresh run; its exit code (-1 when it could not be started).
    int Refresh() const
    {
        std::vector<std::string> env = {"ZIRU=" + folder + "/ZIRU", "DATA=" + DATA, "DRAM=" + folder + "/DRAM",
                                        "TEMP=" + folder + "/TEMP", "CUROB_PRIVAT_DATAPATH=" + folder + "/PRIVAT",
                                        "K7_LOG=" + folder + "/k7.log"};
        std::vector<std::string> args = {PROGRAM, "R001", "0", "1", "1", "-refresh"};
        std::vector<char *> argv, envp;
        for (std::string &a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        for (std::string &e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        const std::string here = fs::current_path().string();
        fs::current_path(folder);
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, PROGRAM.c_str(), nullptr, nullptr, argv.data(), envp.data());
        fs::current_path(here);
        if (spawned != 0)
            return -1;
        int status = 0;
        if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
            return -1;
        return WEXITSTATUS(status);
    }
};

// First run: the temperature field is computed (and stored).
void BM_Fire_Refresh_First_Run(benchmark::State &state)
{
    int failed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Position *position = new Position();
        state.ResumeTiming();
        failed += position->Refresh() != REFRESH_NORMAL_END;
        state.PauseTiming();
        delete position;
        state.ResumeTiming();
    }
    state.counters["failed"] = failed;
}
BENCHMARK(BM_Fire_Refresh_First_Run)->Unit(benchmark::kMillisecond)->UseRealTime();

// Second run: the stored temperature field is read back.
void BM_Fire_Refresh_Stored_Profile(benchmark::State &state)
{
    Position position;
    int failed = position.Refresh() != REFRESH_NORMAL_END;
    for (auto _ : state)
        failed += position.Refresh() != REFRESH_NORMAL_END;
    state.counters["failed"] = failed;
}
BENCHMARK(BM_Fire_Refresh_Stored_Profile)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

// k7_process.h - runs the built k7-velta as a real process the way the
// desktop starts it: in the position's folder, with the given arguments and
// environment, its standard output and the lines of its K7_LOG collected.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/scratch_dir.h"

inline const std::string PROGRAM = K7_BINARY_DIR "/frame/k7-velta";

struct Run_Result {
    int exit_code = -1;
    std::string out;               // standard output
    std::string err;               // standard error
    std::vector<std::string> log;  // lines of K7_LOG
};

// The argument and environment vectors of a run of program (k7-velta
// unless another is named): the given ones, the log K7_LOG in cwd (removed
// first) and the sanitizer options passed on.
struct K7_Command {
    std::string program;
    std::vector<std::string> env;
    std::vector<char *> argv, envp;
    K7_Command(const std::string &cwd, const std::vector<std::string> &args, std::vector<std::string> environment,
               const std::string &program_path = PROGRAM)
        : program(program_path), env(std::move(environment))
    {
        std::string log_path = cwd + "/k7.log";
        std::remove(log_path.c_str());
        env.push_back("K7_LOG=" + log_path);
        for (const char *name : {"ASAN_OPTIONS", "UBSAN_OPTIONS"})
            if (const char *value = std::getenv(name))
                env.push_back(std::string(name) + "=" + value);
        argv.push_back(const_cast<char *>(program.c_str()));
        for (const std::string &a : args)
            argv.push_back(const_cast<char *>(a.c_str()));
        argv.push_back(nullptr);
        for (std::string &e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);
    }
    // In the child: in_child (may be null), then the program in folder cwd.
    [[noreturn]] void Exec(const std::string &cwd, void (*in_child)())
    {
        if (in_child)
            in_child();
        if (::chdir(cwd.c_str()) == 0)
            ::execve(program.c_str(), argv.data(), envp.data());
        ::_exit(127);
    }
};

// Starts the program in folder cwd without waiting for it, its standard
// output and error going nowhere; in_child (may be null) runs in the child
// before the program starts. Returns the process id (-1 when fork failed).
inline pid_t Start_K7(const std::string &cwd, const std::vector<std::string> &args,
                      std::vector<std::string> env, void (*in_child)() = nullptr)
{
    K7_Command command(cwd, args, std::move(env));
    pid_t pid = ::fork();
    if (pid == 0) {
        int null_fd = ::open("/dev/null", O_WRONLY);
        ::dup2(null_fd, 1);
        ::dup2(null_fd, 2);
        command.Exec(cwd, in_child);
    }
    return pid;
}

// Runs the program in folder cwd with exactly the given arguments (after the
// program name) and environment (sanitizer options are passed on); in_child
// (may be null) runs in the child before the program starts (a resource
// limit, a signal to ignore, another user: they stay for the program).
// program names another build of the program (a test's). exit_code is -1
// when the program was ended by a signal.
inline Run_Result Run_K7(const std::string &cwd, const std::vector<std::string> &args,
               std::vector<std::string> env, void (*in_child)() = nullptr, const std::string &program = PROGRAM)
{
    std::string log_path = cwd + "/k7.log";
    K7_Command command(cwd, args, std::move(env), program);

    FILE *err_file = std::tmpfile();
    int pipe_fd[2];
    EXPECT_EQ(::pipe(pipe_fd), 0);
    pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(pipe_fd[1], 1);
        if (err_file)
            ::dup2(::fileno(err_file), 2);
        ::close(pipe_fd[0]);
        ::close(pipe_fd[1]);
        command.Exec(cwd, in_child);
    }
    ::close(pipe_fd[1]);
    Run_Result r;
    char block[4096];
    ssize_t got;
    while ((got = ::read(pipe_fd[0], block, sizeof block)) > 0)
        r.out.append(block, static_cast<size_t>(got));
    ::close(pipe_fd[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (err_file) {
        std::rewind(err_file);
        for (int c; (c = std::fgetc(err_file)) != EOF;)
            r.err += static_cast<char>(c);
        std::fclose(err_file);
    }
    std::istringstream lines(Read_File(log_path));
    for (std::string line; std::getline(lines, line);)
        r.log.push_back(line);
    return r;
}


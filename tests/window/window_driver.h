// window_driver.h - what the window tests drive the probe with: an Xvfb of
// their own (a free display through -displayfd), the probe as a process with
// its standard input and output, xdotool for the user's mouse and keys,
// ImageMagick's import for screenshots of the root window, and the
// desktop's close request sent as a window manager sends it. Every wait has
// a time limit; a probe that does not end by its own input fails the test.
#pragma once

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <cairo.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/scratch_dir.h"

extern char **environ;

namespace window_test {

using Clock = std::chrono::steady_clock;

// Waits for a child until the deadline; its exit code, or -1 when it was
// still running (then it is killed and reaped) or did not exit normally.
inline int Wait_Child(pid_t pid, Clock::time_point deadline)
{
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (Clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Starts argv (looked up on PATH) with the environment env; the pid, or -1.
inline pid_t Spawn(const std::vector<std::string> &args, const std::vector<std::string> &env,
                   posix_spawn_file_actions_t *actions = nullptr)
{
    std::vector<char *> argv, envp;
    for (const std::string &a : args)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    for (const std::string &e : env)
        envp.push_back(const_cast<char *>(e.c_str()));
    envp.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], actions, nullptr, argv.data(), envp.data()) != 0)
        return -1;
    return pid;
}

// An X server of its own: Xvfb of 1280 x 1024 x 24 on a free display.
class Xvfb {
  public:
    Xvfb()
    {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        pid_ = Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                      "1280x1024x24", "-nolisten", "tcp", "-noreset"},
                     Path_Env(), &actions);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        // The server writes its display number when it is ready.
        std::string number;
        auto deadline = Clock::now() + std::chrono::seconds(20);
        pollfd p{fds[0], POLLIN, 0};
        while (pid_ > 0 && Clock::now() < deadline && number.find('\n') == std::string::npos) {
            if (poll(&p, 1, 100) > 0) {
                char c[16];
                ssize_t n = read(fds[0], c, sizeof c);
                if (n <= 0)
                    break;
                number.append(c, size_t(n));
            }
        }
        close(fds[0]);
        if (number.find('\n') != std::string::npos)
            name_ = ":" + number.substr(0, number.find('\n'));
    }
    ~Xvfb()
    {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            Wait_Child(pid_, Clock::now() + std::chrono::seconds(10));
        }
    }
    // ":N", or empty when the server did not start.
    const std::string &Name() const { return name_; }

    static std::vector<std::string> Path_Env()
    {
        const char *path = std::getenv("PATH");
        return {std::string("PATH=") + (path ? path : "/usr/bin:/bin")};
    }

  private:
    pid_t pid_ = -1;
    std::string name_;
};

// The environment of the tools and the probe on the display.
inline std::vector<std::string> Display_Env(const std::string &display)
{
    std::vector<std::string> env = Xvfb::Path_Env();
    env.push_back("DISPLAY=" + display);
    env.push_back("LC_ALL=C.UTF-8"); // xdotool reads the text it types as UTF-8
    for (const char *name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "HOME"})
        if (const char *value = std::getenv(name))
            env.push_back(std::string(name) + "=" + value);
    // The X and SDL libraries keep allocations to the end: their leaks are
    // not the program's.
    env.push_back("LSAN_OPTIONS=suppressions=" K7_TEST_SOURCE_DIR "/lsan_window.supp");
    return env;
}

// Runs a tool to its end (at most 20 s); its exit code, -1 when it failed.
inline int Run_Tool(const std::string &display, const std::vector<std::string> &args)
{
    pid_t pid = Spawn(args, Display_Env(display));
    if (pid < 0)
        return -1;
    return Wait_Child(pid, Clock::now() + std::chrono::seconds(20));
}

inline int Xdotool(const std::string &display, const std::vector<std::string> &args)
{
    std::vector<std::string> all{"xdotool"};
    all.insert(all.end(), args.begin(), args.end());
    return Run_Tool(display, all);
}

// A picture: 0xRRGGBB per pixel, row by row.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    uint32_t At(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    bool operator==(const Picture &o) const
    {
        return width == o.width && height == o.height && pixels == o.pixels;
    }
};

inline Picture Read_Png(const std::string &path)
{
    Picture p;
    cairo_surface_t *s = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
        cairo_surface_flush(s);
        p.width = cairo_image_surface_get_width(s);
        p.height = cairo_image_surface_get_height(s);
        int stride = cairo_image_surface_get_stride(s);
        const unsigned char *data = cairo_image_surface_get_data(s);
        p.pixels.resize(size_t(p.width) * size_t(p.height));
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) {
                uint32_t v;
                std::memcpy(&v, data + size_t(y) * size_t(stride) + 4 * size_t(x), 4);
                p.pixels[size_t(y) * size_t(p.width) + size_t(x)] = v & 0xFFFFFFu;
            }
    }
    cairo_surface_destroy(s);
    return p;
}

// Bounding box of the pixels where two pictures of one size differ;
// false when they are equal.
struct Box {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
};
inline bool Differences(const Picture &a, const Picture &b, Box *box)
{
    *box = Box{};
    bool any = false;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (a.At(x, y) != b.At(x, y)) {
                if (!any)
                    *box = {x, y, x, y};
                any = true;
                box->x0 = std::min(box->x0, x);
                box->y0 = std::min(box->y0, y);
                box->x1 = std::max(box->x1, x);
                box->y1 = std::max(box->y1, y);
            }
    return any;
}

// The probe program as a process on the display.
class Probe {
  public:
    Probe(const std::string &display, const std::string &cwd, const std::vector<std::string> &args)
        : display_(display), cwd_(cwd)
    {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, in[1]);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
        std::vector<std::string> all{WINDOW_PROBE};
        all.insert(all.end(), args.begin(), args.end());
        pid_ = Spawn(all, Display_Env(display), &actions);
        posix_spawn_file_actions_destroy(&actions);
        close(in[0]);
        close(out[1]);
        to_ = in[1];
        from_ = out[0];
    }
    ~Probe()
    {
        if (to_ >= 0)
            close(to_);
        if (from_ >= 0)
            close(from_);
        if (pid_ > 0)
            Wait_Child(pid_, Clock::now() + std::chrono::seconds(1));
    }

    // Reads lines until one starts with `start` (at most `seconds`); the line,
    // or "" after the limit or the end of the output.
    std::string Wait_For(const std::string &start, int seconds = 20)
    {
        auto deadline = Clock::now() + std::chrono::seconds(seconds);
        for (;;) {
            size_t nl;
            while ((nl = buffer_.find('\n')) != std::string::npos) {
                std::string line = buffer_.substr(0, nl);
                buffer_.erase(0, nl + 1);
                lines_.push_back(line);
                if (line.rfind(start, 0) == 0)
                    return line;
            }
            int left = int(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count());
            if (left <= 0)
                return "";
            pollfd p{from_, POLLIN, 0};
            if (poll(&p, 1, left) <= 0)
                return "";
            char block[4096];
            ssize_t n = read(from_, block, sizeof block);
            if (n <= 0)
                return "";
            buffer_.append(block, size_t(n));
        }
    }

    // The in-memory picture, saved by the probe now.
    Picture Saved()
    {
        std::string path = cwd_ + "/saved-" + std::to_string(++saves_) + ".png";
        Send("save " + path);
        EXPECT_NE(Wait_For("saved " + path, 20), "") << "the probe did not save its screen";
        return Read_Png(path);
    }

    // Sends one command line to the probe.
    void Send(const std::string &command)
    {
        std::string line = command + "\n";
        EXPECT_EQ(write(to_, line.data(), line.size()), ssize_t(line.size()));
    }

    // A screenshot of the root window.
    Picture Screenshot()
    {
        std::string path = cwd_ + "/shot-" + std::to_string(++saves_) + ".png";
        EXPECT_EQ(Run_Tool(display_, {"import", "-window", "root", "png:" + path}), 0);
        return Read_Png(path);
    }

    // Waits until the window shows the probe's picture, and that picture is
    // not `before` (an earlier state: the user's input has been taken). The
    // picture, or an empty one after `seconds`.
    Picture Settled(const Picture *before = nullptr, int seconds = 20)
    {
        auto deadline = Clock::now() + std::chrono::seconds(seconds);
        while (Clock::now() < deadline) {
            Picture saved = Saved();
            Picture shot = Screenshot();
            if (saved.width == 1280 && saved == shot && !(before && saved == *before))
                return saved;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return Picture{};
    }

    // The probe's exit code once it has ended by its own input (at most
    // `seconds`; -1 when it had to be killed).
    int Exit_Code(int seconds = 20)
    {
        int code = Wait_Child(pid_, Clock::now() + std::chrono::seconds(seconds));
        pid_ = -1;
        return code;
    }

    const std::vector<std::string> &Lines() const { return lines_; }

  private:
    std::string display_, cwd_;
    pid_t pid_ = -1;
    int to_ = -1, from_ = -1;
    std::string buffer_;
    std::vector<std::string> lines_;
    int saves_ = 0;
};

// The top-level window of the display that takes the close request
// (WM_DELETE_WINDOW), or 0.
inline Window Closable_Window(Display *dpy, Atom protocols, Atom delete_window)
{
    Window root_return, parent, *children = nullptr;
    unsigned int n = 0;
    Window found = 0;
    if (!XQueryTree(dpy, DefaultRootWindow(dpy), &root_return, &parent, &children, &n))
        return 0;
    for (unsigned int i = 0; i < n && !found; ++i) {
        Atom *list = nullptr;
        int count = 0;
        if (XGetWMProtocols(dpy, children[i], &list, &count)) {
            for (int k = 0; k < count; ++k)
                if (list[k] == delete_window)
                    found = children[i];
            XFree(list);
        }
    }
    (void)protocols;
    if (children)
        XFree(children);
    return found;
}

// Sends the close request as a window manager does for its close button.
inline bool Send_Close_Request(const std::string &display)
{
    Display *dpy = XOpenDisplay(display.c_str());
    if (!dpy)
        return false;
    Atom protocols = XInternAtom(dpy, "WM_PROTOCOLS", False);
    Atom delete_window = XInternAtom(dpy, "WM_DELETE_WINDOW", False);
    Window w = Closable_Window(dpy, protocols, delete_window);
    if (w) {
        XEvent ev{};
        ev.xclient.type = ClientMessage;
        ev.xclient.window = w;
        ev.xclient.message_type = protocols;
        ev.xclient.format = 32;
        ev.xclient.data.l[0] = long(delete_window);
        ev.xclient.data.l[1] = CurrentTime;
        XSendEvent(dpy, w, False, NoEventMask, &ev);
        XFlush(dpy);
    }
    XCloseDisplay(dpy);
    return w != 0;
}

// Puts the pair (lower, upper) of keysyms on a key that has none, as a
// keyboard with that letter has it. xdotool types a letter missing from the
// keyboard on a key of its own with one keysym, which X reads as the small
// letter; with the pair on a key it presses Shift for the capital. False
// when no free key was found.
inline bool Add_Letter_Key(const std::string &display, KeySym lower, KeySym upper)
{
    Display *dpy = XOpenDisplay(display.c_str());
    if (!dpy)
        return false;
    int min_code = 0, max_code = 0, per_code = 0;
    XDisplayKeycodes(dpy, &min_code, &max_code);
    KeySym *map = XGetKeyboardMapping(dpy, KeyCode(min_code), max_code - min_code + 1, &per_code);
    int free_code = 0;
    for (int code = max_code; code >= min_code && !free_code; --code) {
        bool empty = true;
        for (int k = 0; k < per_code; ++k)
            empty = empty && map[(code - min_code) * per_code + k] == NoSymbol;
        if (empty)
            free_code = code;
    }
    XFree(map);
    if (free_code) {
        KeySym pair[2] = {lower, upper};
        XChangeKeyboardMapping(dpy, free_code, 2, pair, 1);
        XSync(dpy, False);
    }
    XCloseDisplay(dpy);
    return free_code != 0;
}

// The window's title as the desktop shows it (_NET_WM_NAME, UTF-8).
inline std::string Window_Title(const std::string &display)
{
    Display *dpy = XOpenDisplay(display.c_str());
    if (!dpy)
        return "";
    Atom protocols = XInternAtom(dpy, "WM_PROTOCOLS", False);
    Atom delete_window = XInternAtom(dpy, "WM_DELETE_WINDOW", False);
    Window w = Closable_Window(dpy, protocols, delete_window);
    std::string title;
    if (w) {
        Atom name = XInternAtom(dpy, "_NET_WM_NAME", False);
        Atom utf8 = XInternAtom(dpy, "UTF8_STRING", False);
        Atom type;
        int format;
        unsigned long count, after;
        unsigned char *data = nullptr;
        if (XGetWindowProperty(dpy, w, name, 0, 1024, False, utf8, &type, &format, &count, &after,
                               &data) == Success && data) {
            title.assign(reinterpret_cast<char *>(data), count);
            XFree(data);
        }
    }
    XCloseDisplay(dpy);
    return title;
}

} // namespace window_test

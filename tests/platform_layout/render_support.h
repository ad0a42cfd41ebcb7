// render_support.h - rendering a list in a scratch folder, reading its PNG
// pages back, and running pdftotext on its PDF.
#pragma once

#include <cairo.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/layout/vev_glyphs.h"
#include "platform/layout/vev_list_reader.h"
#include "platform/layout/vev_render.h"
#include "tests/support/scratch_dir.h"

extern char **environ;

// A list rendered into dir: l.pdf and png/page-NNN.png at 100 dpi.
inline Vev_Render_Result Render_List(const Scratch_Dir &dir, const std::string &list)
{
    Write_File(dir.File("l.vev"), list);
    Vev_Render_Result result;
    EXPECT_EQ(Vev_Render_File(dir.File("l.vev").c_str(), dir.File("l.pdf").c_str(),
                              dir.File("png").c_str(), 100.0, &result),
              0);
    return result;
}

struct Rgb_Pixel {
    int r, g, b;
    int Grey() const { return (r + g + b) / 3; }
};

// A PNG page read back.
class Page_Picture {
  public:
    explicit Page_Picture(const std::string &path)
    {
        cairo_surface_t *surface = cairo_image_surface_create_from_png(path.c_str());
        if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
            cairo_surface_flush(surface);
            width_ = cairo_image_surface_get_width(surface);
            height_ = cairo_image_surface_get_height(surface);
            int stride = cairo_image_surface_get_stride(surface);
            const unsigned char *data = cairo_image_surface_get_data(surface);
            pixels_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_));
            for (int y = 0; y < height_; ++y)
                for (int x = 0; x < width_; ++x) {
                    uint32_t v;
                    std::memcpy(&v, data + y * stride + 4 * x, 4);
                    pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = v;
                }
        }
        cairo_surface_destroy(surface);
    }
    int Width() const { return width_; }
    int Height() const { return height_; }
    Rgb_Pixel At(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= width_ || y >= height_)
            return {255, 255, 255};
        uint32_t v = pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
        return {static_cast<int>((v >> 16) & 255), static_cast<int>((v >> 8) & 255),
                static_cast<int>(v & 255)};
    }

  private:
    int width_ = 0, height_ = 0;
    std::vector<uint32_t> pixels_;
};

// Copies every file below dir (flat, by file name) to
// <build>/test-artefacts/<name>/ for a reviewer to look at; failures are
// ignored.
inline void Copy_Test_Artefacts(const Scratch_Dir &dir, const std::string &name)
{
    const std::string artefacts = std::string(K7_BINARY_DIR) + "/test-artefacts/" + name;
    std::error_code ec;
    std::filesystem::create_directories(artefacts, ec);
    for (const auto &entry : std::filesystem::recursive_directory_iterator(dir.Path(), ec))
        if (entry.is_regular_file())
            std::filesystem::copy_file(entry.path(), artefacts + "/" + entry.path().filename().string(),
                                       std::filesystem::copy_options::overwrite_existing, ec);
}

// The path of a program on PATH, or "" when there is none.
inline std::string Find_Program(const char *name)
{
    const char *path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos)
            end = dirs.size();
        std::string candidate = dirs.substr(start, end - start) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
        start = end + 1;
    }
    return "";
}

// Text of the PDF's pages first..last (0: all) by pdftotext (UTF-8, layout
// kept, or with raw in the order the page draws it); "" when it did not run.
inline std::string Pdf_Text(const std::string &program, const std::string &pdf,
                            const std::string &out, int first = 0, int last = 0, bool raw = false)
{
    std::vector<std::string> args = {program, raw ? "-raw" : "-layout", "-enc", "UTF-8"};
    if (first > 0) {
        args.insert(args.end(), {"-f", std::to_string(first), "-l", std::to_string(last)});
    }
    args.push_back(pdf);
    args.push_back(out);
    std::vector<char *> argv;
    for (std::string &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        return "";
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "";
    return Read_File(out);
}

// A UTF-8 text from a u8 literal (the execution character set is CP850).
inline std::string U8(const char8_t *text)
{
    return std::string(reinterpret_cast<const char *>(text));
}

// UTF-8 text without its white space.
inline std::string Without_White_Space(const std::string &text)
{
    std::string out;
    for (char c : text)
        if (c != ' ' && c != '\n' && c != '\t' && c != '\r' && c != '\f')
            out += c;
    return out;
}

// Checks that every character of every text record of the list (paragraph
// lines and the contents entry, markup removed, as the output font shows
// them) stands in the text layer of its PDF, record after record in the
// order of the list (white space aside: wrapping and tab stops change it).
// pdftotext -raw gives the text in the order the pages draw it. Returns the
// first record not found after the one before, "" when all are found.
inline std::string First_Text_Record_Missing(const std::string &pdftotext, const std::string &list,
                                             const std::string &pdf, const std::string &scratch_txt)
{
    Vev_Document doc;
    if (Vev_Read_List_File(list.c_str(), &doc) != 0)
        return "(list not read)";
    std::string shown = Without_White_Space(Pdf_Text(pdftotext, pdf, scratch_txt, 0, 0, true));
    if (shown.empty())
        return "(no text from pdftotext)";
    size_t at = 0;
    for (const Vev_Item &item : doc.items) {
        if (item.kind != Vev_Item_Kind::Text_Line && item.kind != Vev_Item_Kind::Contents)
            continue;
        std::string record = Without_White_Space(Vev_Plain_Utf8(item.text));
        if (record.empty())
            continue;
        size_t found = shown.find(record, at);
        if (found == std::string::npos)
            return "line " + std::to_string(item.line) + ": " + Vev_Plain_Utf8(item.text);
        at = found + record.size();
    }
    return "";
}

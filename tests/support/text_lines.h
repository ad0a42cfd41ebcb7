// text_lines.h - a written text split into its lines (without their line
// ends), for tests that compare output line by line.
#pragma once

#include <sstream>
#include <string>
#include <vector>

inline std::vector<std::string> Split_Lines(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The lines of running text of an output list, without the blank that the
// text layer puts before each; other lines (records) are left out.
inline std::vector<std::string> Running_Text_Lines(const std::string &text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        if (end > start && text[start] == ' ')
            lines.push_back(text.substr(start + 1, end - start - 1));
        start = end + 1;
    }
    return lines;
}

// stream_text.h - the text that a writer puts into a stream.
#pragma once

#include <cstdio>
#include <string>

// Everything written to f so far (f is flushed and rewound).
inline std::string Stream_Text_Of(FILE *f)
{
    std::fflush(f);
    std::rewind(f);
    std::string text;
    for (int c; (c = std::fgetc(f)) != EOF;)
        text += (char)c;
    return text;
}

// The whole contents of a stream, from its start (f is flushed and
// rewound): the fixtures of the model's files and of the older programs'
// files share it.
inline std::string Stream_Text(FILE *f)
{
    return Stream_Text_Of(f);
}

// The text that write(FILE *) writes into a fresh temporary stream.
template <typename Write> std::string Written_Text(Write write)
{
    FILE *f = std::tmpfile();
    write(f);
    std::string text = Stream_Text_Of(f);
    std::fclose(f);
    return text;
}

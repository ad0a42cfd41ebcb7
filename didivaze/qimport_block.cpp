// qimport_block.cpp - section values, keyword lines and the line cursor of
// an imported object's block (qimport_block.h).
#include "didivaze/qimport_block.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "didivaze/qimport_objects.h"

const char *QIMPORT_CURSOR = nullptr;

namespace {

// The first line (after a line feed, from `from` on) that begins with
// keyword; null when there is none.
const char *Find_Line(const char *from, const char *keyword)
{
    const size_t n = std::strlen(keyword);
    for (const char *p = std::strchr(from, '\n'); p; p = std::strchr(p + 1, '\n'))
        if (std::strncmp(p + 1, keyword, n) == 0)
            return p + 1;
    return nullptr;
}

const char *Line_After(const char *line)
{
    const char *feed = std::strchr(line, '\n');
    return feed && feed[1] ? feed + 1 : nullptr;
}

} // namespace

int Qimport_Get_Value(const Qimport_Object *object, const char *key, double *value)
{
    if (!object || !object->block || !key || !value)
        return 0;
    const char *values = Find_Line(object->block, "VALUES");
    if (!values)
        return 0;
    const size_t n = strnlen(key, 4);
    const char *line = Find_Line(values, key);
    // Find_Line compares the whole key; a line is taken only on 4 characters.
    if (!line || n != 4)
        return 0;
    double v = 0.0;
    // A value that is no finite number ("nan", "inf") is not taken: the
    // sheets would print it and the sections would be moved by it.
    if (std::sscanf(line + 4, "%lf", &v) != 1 || !std::isfinite(v))
        return 0;
    *value = v;
    return 1;
}

int Qimport_Find_Block(const Qimport_Object *object, const char *keyword, int32_t *count)
{
    if (!object || !object->block || !keyword || !*keyword)
        return 0;
    const char *line = Find_Line(object->block, keyword);
    if (!line)
        return 0;
    if (count) {
        int c = 0;
        if (std::sscanf(line + std::strlen(keyword), "%d", &c) == 1)
            *count = c;
    }
    QIMPORT_CURSOR = Line_After(line);
    return 1;
}

const char *Qimport_Next_Line()
{
    if (!QIMPORT_CURSOR || !*QIMPORT_CURSOR)
        return nullptr;
    const char *line = QIMPORT_CURSOR;
    QIMPORT_CURSOR = Line_After(line);
    return line;
}

int32_t Qimport_Lines_Left()
{
    if (!QIMPORT_CURSOR)
        return 0;
    int32_t n = 0;
    const char *p = QIMPORT_CURSOR;
    for (; *p; ++p)
        if (*p == '\n')
            ++n;
    if (p > QIMPORT_CURSOR && p[-1] != '\n')
        ++n;
    return n;
}

// text_block.cpp - writing and reading "TXB%d" text blocks (text_block.h).
#include "orvlib/text_block.h"

#include <cctype>
#include <cstring>

#include "frame/mem_alloc.h"
#include "itools/line_readers.h"

namespace {
const int OPEN_QUOTE = 0xAE;  // «
const int CLOSE_QUOTE = 0xAF; // »
const int LINE_FEED_MARK = 0x01;

// Reads the optionally signed decimal number after "TXB". The value is
// clamped to TEXT_BLOCK_MAX_LENGTH + 1, so that any larger number counts as
// too long without overflowing. False when no digit follows.
bool Read_Length(FILE *file, long *length)
{
    int c = std::fgetc(file);
    bool negative = false;
    if (c == '-' || c == '+') {
        negative = c == '-';
        c = std::fgetc(file);
    }
    if (c == EOF || !std::isdigit(c))
        return false;
    long value = 0;
    for (; c != EOF && std::isdigit(c); c = std::fgetc(file))
        if (value <= TEXT_BLOCK_MAX_LENGTH)
            value = value * 10 + (c - '0');
    if (c != EOF)
        std::ungetc(c, file);
    *length = negative ? -value : value;
    return true;
}

// Bytes from the file's position to its end; -1 when the stream cannot tell
// (not seekable).
long Bytes_Left(FILE *file)
{
    long here = std::ftell(file);
    if (here < 0 || std::fseek(file, 0, SEEK_END) != 0)
        return -1;
    long end = std::ftell(file);
    if (std::fseek(file, here, SEEK_SET) != 0 || end < here)
        return -1;
    return end - here;
}
} // namespace

int Write_Text_Block(FILE *file, const char *text)
{
    if (!file)
        return 1;
    size_t length = text ? std::strlen(text) : 0;
    if (std::fprintf(file, "TXB%zu\n", length) < 0)
        return 1;
    for (size_t start = 0; start < length; start += TEXT_BLOCK_CHUNK) {
        size_t end = start + TEXT_BLOCK_CHUNK < length ? start + TEXT_BLOCK_CHUNK : length;
        if (std::fputc(OPEN_QUOTE, file) == EOF)
            return 1;
        for (size_t i = start; i < end; ++i)
            if (std::fputc(text[i] == '\n' ? LINE_FEED_MARK : (unsigned char)text[i], file) == EOF)
                return 1;
        if (std::fputc(CLOSE_QUOTE, file) == EOF || std::fputc('\n', file) == EOF)
            return 1;
    }
    return std::ferror(file) ? 1 : 0;
}

char *Read_Text_Block(FILE *file)
{
    if (!file)
        return nullptr;
    int c;
    do
        c = std::fgetc(file);
    while (c == '\n' || c == '\r' || c == ' ');
    if (c != 'T' || std::fgetc(file) != 'X' || std::fgetc(file) != 'B')
        return nullptr;
    long length = 0;
    if (!Read_Length(file, &length) || length <= 0)
        return nullptr;
    // Every character of the text takes at least one byte of the file: a
    // longer announcement is a damaged block, and no memory is asked for it.
    long left = Bytes_Left(file);
    if (length > TEXT_BLOCK_MAX_LENGTH || (left >= 0 && length > left))
        return nullptr;
    auto *text = static_cast<char *>(Mem_Malloc(__FILE__, __LINE__, "text block", size_t(length) + 1));
    if (!text)
        return nullptr;
    long filled = 0;
    char chunk[GUILLEMET_STRING_MAX + 1];
    for (int chunks = 0; filled < length && chunks < TEXT_BLOCK_MAX_CHUNKS; ++chunks) {
        int n = Read_Guillemet_String(file, chunk);
        if (n < 0)
            break;
        long take = n < length - filled ? n : length - filled;
        for (long i = 0; i < take; ++i)
            text[filled + i] = chunk[i] == LINE_FEED_MARK ? '\n' : chunk[i];
        filled += take;
    }
    text[filled] = '\0';
    return text;
}

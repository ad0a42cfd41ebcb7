// old_file_numbers.cpp - numbers of the older programs' text files
// (contract in old_file_numbers.h).
#include "beton/bemessung/old_file_numbers.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

// Longest number text taken: "%lf" writes a double near 1e308 with 316
// characters.
constexpr size_t TOKEN_MOST = 512;

bool Digit(int c)
{
    return c >= '0' && c <= '9';
}

// White space as formatted input skips it in the "C" locale.
bool Space(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Collects the digits at the stream's position into text; the character
// after them goes back to the stream. Answers the number of digits.
size_t Digits(FILE *file, std::string *text)
{
    size_t n = 0;
    int c;
    while ((c = std::fgetc(file)) != EOF && Digit(c)) {
        if (text->size() < TOKEN_MOST)
            text->push_back(static_cast<char>(c));
        else if (text->size() == TOKEN_MOST)
            text->push_back('x'); // too long: refused; the rest is passed over
        ++n;
    }
    if (c != EOF)
        std::ungetc(c, file);
    return n;
}

// The text of one number after white space: sign and digits, and for a
// real the fraction and exponent. The character that ends it stays in the
// stream (one character of push-back, as formatted input has). False when
// no number stands there or an exponent has no digits.
bool Number_Text(FILE *file, bool real, std::string *text)
{
    text->clear();
    int c;
    while ((c = std::fgetc(file)) != EOF && Space(c)) {
    }
    if (c == EOF)
        return false;
    if (c == '-')
        text->push_back('-');
    else if (c != '+')
        std::ungetc(c, file);
    size_t digits = Digits(file, text);
    if (real) {
        c = std::fgetc(file);
        if (c == '.') {
            text->push_back('.');
            digits += Digits(file, text);
        } else if (c != EOF) {
            std::ungetc(c, file);
        }
        if (digits == 0)
            return false;
        c = std::fgetc(file);
        if (c == 'e' || c == 'E') {
            text->push_back('e');
            c = std::fgetc(file);
            if (c == '-' || c == '+')
                text->push_back(static_cast<char>(c));
            else if (c != EOF)
                std::ungetc(c, file);
            if (Digits(file, text) == 0)
                return false;
        } else if (c != EOF) {
            std::ungetc(c, file);
        }
    }
    return digits > 0 && text->size() <= TOKEN_MOST;
}

template <typename T> bool Convert(const std::string &text, T *value)
{
    T read{};
    const char *end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, read);
    if (error != std::errc() || stop != end)
        return false;
    *value = read;
    return true;
}

} // namespace

bool Old_Read_Int(FILE *file, int *value)
{
    std::string text;
    return file && value && Number_Text(file, false, &text) && Convert(text, value);
}

bool Old_Read_Real(FILE *file, double *value)
{
    std::string text;
    double read = 0.0;
    if (!file || !value || !Number_Text(file, true, &text) || !Convert(text, &read) || !std::isfinite(read))
        return false;
    *value = read;
    return true;
}

bool Old_Read_Ints(FILE *file, std::initializer_list<int *> targets)
{
    for (int *t : targets)
        if (!Old_Read_Int(file, t))
            return false;
    return true;
}

bool Old_Read_Reals(FILE *file, std::initializer_list<double *> targets)
{
    for (double *t : targets)
        if (!Old_Read_Real(file, t))
            return false;
    return true;
}

long Old_Remaining_Bytes(FILE *file)
{
    if (!file)
        return -1;
    const long at = std::ftell(file);
    if (at < 0 || std::fseek(file, 0, SEEK_END) != 0)
        return -1;
    const long end = std::ftell(file);
    if (std::fseek(file, at, SEEK_SET) != 0 || end < at)
        return -1;
    return end - at;
}

bool Old_Read_Count(FILE *file, int *count, int min_row_bytes)
{
    int n;
    if (!Old_Read_Int(file, &n) || n < 0)
        return false;
    const long rest = Old_Remaining_Bytes(file);
    if (rest >= 0 && min_row_bytes > 0 && n > rest / min_row_bytes)
        return false;
    *count = n;
    return true;
}

double Old_Stored_Quotient(double value, double factor, double divisor)
{
    if (factor == 0.0 || divisor == 0.0)
        return 0.0;
    const double start = value * divisor / factor;
    if (!std::isfinite(start))
        return 0.0;
    auto rebuilt = [&](double q) { return factor * q / divisor; };
    // The quotient itself, then its neighbours outwards, four each way.
    double up = start, down = start;
    for (int step = 0; step <= 4; ++step) {
        if (rebuilt(up) == value)
            return up;
        if (rebuilt(down) == value)
            return down;
        up = std::nextafter(up, HUGE_VAL);
        down = std::nextafter(down, -HUGE_VAL);
    }
    return start;
}

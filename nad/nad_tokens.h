// nad_tokens.h - reading the white-space separated numbers of an annex
// block: after the first token that does not convert (or the end of the
// input; a number that is not finite or out of its type's range does not
// convert either) every further read fails without touching the stream or its
// target, so that a reader can list its fields one after the other and
// stop at the first failure. A number is taken only as a whole token: one
// that does not end at white space or the end of the input ("0.5" where a
// whole number belongs, "1.5x") does not convert - read in part, it would
// shift every later value onto another field.
#pragma once

#include <climits>
#include <cctype>
#include <cmath>
#include <cstdio>

struct Nad_Tokens {
    FILE *stream;
    int failure = 0; // 0 all read; 1 a token did not convert; EOF the input ended

    explicit Nad_Tokens(FILE *s) : stream(s) {}

    bool Ok() const { return failure == 0; }

    // Reads one int / double into *out; false (and *out unchanged) after a
    // failure.
    // A number beyond the int range, "nan", "inf" or a real beyond the
    // double range (read as infinite) is a token that does not convert.
    bool Int(int *out)
    {
        long value;
        if (failure || !Scan(std::fscanf(stream, " %ld", &value)))
            return false;
        if (!Token_Ended() || value < INT_MIN || value > INT_MAX)
            return Refuse();
        *out = static_cast<int>(value);
        return true;
    }
    bool Dbl(double *out)
    {
        double value;
        if (failure || !Scan(std::fscanf(stream, " %lf", &value)))
            return false;
        if (!Token_Ended() || !std::isfinite(value))
            return Refuse();
        *out = value;
        return true;
    }
    // Reads count doubles into values.
    bool Dbls(double *values, int count)
    {
        for (int i = 0; i < count; i++)
            if (!Dbl(&values[i]))
                return false;
        return true;
    }
    // Reads a token that is passed over.
    bool Skip_Int()
    {
        int value;
        return Int(&value);
    }
    bool Skip_Dbl()
    {
        double value;
        return Dbl(&value);
    }

private:
    // True when the number just read ends its token (the next byte, left
    // in the stream, is white space or there is none).
    bool Token_Ended()
    {
        const int next = std::fgetc(stream);
        if (next == EOF)
            return true;
        std::ungetc(next, stream);
        return std::isspace(next) != 0;
    }
    bool Refuse()
    {
        failure = 1;
        return false;
    }
    bool Scan(int result)
    {
        if (result == 1)
            return true;
        failure = result == EOF ? EOF : 1;
        return false;
    }
};

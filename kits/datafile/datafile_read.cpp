// datafile_read.cpp - the reading half of the keyword data files: the
// version stack, comments, typed values with versions and defaults, long
// texts (see datafile.h).
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "itools/rounding.h"
#include "itools/util_alloc.h"
#include "kits/datafile/datafile.h"
#include "kits/datafile/datafile_format.h"
#include "kits/message/msg_print.h"

FILE *DATAFILE_IN = nullptr;
FILE *DATAFILE_OUT = nullptr;
Datafile_Version_Stack DATAFILE_VERSIONS = {{0.0}, 0};

namespace {

constexpr int COMMENT_BUFFER = 299; // a comment line: 298 characters after "#"
constexpr int SCRATCH_BUFFER = 316; // skipped values

bool White(int c)
{
    return c != EOF && static_cast<unsigned char>(c) <= 0x20;
}

// Reads the next token (white space skipped) into buffer (size bytes). A
// token of size bytes or more is skipped to its end: 1, as at the end of
// the file. The byte behind the token is left unread.
int Read_Token(FILE *f, char *buffer, size_t size)
{
    buffer[0] = '\0';
    if (!f)
        return 1;
    int c = std::getc(f);
    while (White(c))
        c = std::getc(f);
    if (c == EOF)
        return 1;
    size_t n = 0;
    bool too_long = false;
    while (c != EOF && !White(c)) {
        if (n + 1 < size)
            buffer[n++] = static_cast<char>(c);
        else
            too_long = true;
        c = std::getc(f);
    }
    if (c != EOF)
        std::ungetc(c, f);
    buffer[n] = '\0';
    if (too_long) {
        buffer[0] = '\0';
        return 1;
    }
    return 0;
}

int Read_Double(FILE *f, double *out)
{
    char token[SCRATCH_BUFFER];
    if (Read_Token(f, token, sizeof token))
        return 1;
    char *end = nullptr;
    errno = 0;
    const double value = std::strtod(token, &end);
    if (end == token || *end != '\0' || !std::isfinite(value) || (errno == ERANGE && std::fabs(value) > 1.0))
        return 1;
    *out = value;
    return 0;
}

int Read_Int(FILE *f, int *out)
{
    char token[SCRATCH_BUFFER];
    if (Read_Token(f, token, sizeof token))
        return 1;
    char *end = nullptr;
    errno = 0;
    const long value = std::strtol(token, &end, 10);
    if (end == token || *end != '\0' || errno == ERANGE || value < INT_MIN || value > INT_MAX)
        return 1;
    *out = static_cast<int>(value);
    return 0;
}

// An int default: rounded half away from zero; 1 when out of range.
int Rounded_Default(double value, int *out)
{
    const double r = std::round(value);
    if (!(r >= INT_MIN && r <= INT_MAX))
        return 1;
    *out = static_cast<int>(r);
    return 0;
}

// Reads one value of the type (comments already skipped).
int Read_Typed(FILE *f, void *out, char type)
{
    switch (type) {
    case 'c': {
        int c = std::getc(f);
        while (White(c))
            c = std::getc(f);
        if (c == EOF)
            return 1;
        *static_cast<char *>(out) = static_cast<char>(c);
        return 0;
    }
    case 'd':
        return Read_Double(f, static_cast<double *>(out));
    case 'i':
        return Read_Int(f, static_cast<int *>(out));
    case 's':
        return Read_Token(f, static_cast<char *>(out), DATAFILE_TEXT_MAX + 1);
    case 't': {
        char *text = static_cast<char *>(out);
        if (Read_Token(f, text, DATAFILE_TEXT_MAX + 1))
            return 1;
        if (std::strcmp(text, DATAFILE_EMPTY_MARKER) == 0)
            text[0] = '\0';
        else
            Datafile_Decode_Blanks(text);
        return 0;
    }
    default:
        return 1;
    }
}

bool Known_Type(char type)
{
    return type == 'c' || type == 'd' || type == 'i' || type == 's' || type == 't';
}

// The text readers' version test: current - since, to two decimals, >= 0.
bool New_Enough_For_Text(double since)
{
    return Round_To_Decimals(Datafile_Current_Version() - since, 2) >= 0.0;
}

void Print_Too_New()
{
    Msg_Print_With_Mode(0, "Alte Programmversion -> kann Daten nicht lesen!");
}

} // namespace

int Datafile_Begin_Read(FILE *f, double program_version)
{
    DATAFILE_IN = f;
    DATAFILE_VERSIONS.top = 0;
    DATAFILE_VERSIONS.entries[0] = 0.0;
    if (!f)
        return 1;
    Datafile_Skip_Comments(f);
    if (Read_Double(f, &DATAFILE_VERSIONS.entries[0]))
        return 1;
    const double version = DATAFILE_VERSIONS.entries[0];
    if (version == -1.0)
        return -1;
    if (version > program_version) {
        Print_Too_New();
        return 2;
    }
    return 0;
}

int Datafile_Read_Version(double program_version)
{
    Datafile_Skip_Comments(DATAFILE_IN);
    if (Datafile_Push_Version(0.0))
        return 1;
    double &version = DATAFILE_VERSIONS.entries[DATAFILE_VERSIONS.top];
    if (Read_Double(DATAFILE_IN, &version))
        return 1;
    if (version > program_version) {
        Print_Too_New();
        return 2;
    }
    return 0;
}

int Datafile_Push_Version(double version)
{
    if (DATAFILE_VERSIONS.top + 1 >= DATAFILE_VERSION_DEPTH)
        return 1;
    DATAFILE_VERSIONS.entries[++DATAFILE_VERSIONS.top] = version;
    return 0;
}

void Datafile_Pop_Version()
{
    if (DATAFILE_VERSIONS.top > 0)
        --DATAFILE_VERSIONS.top;
}

double Datafile_Current_Version()
{
    return DATAFILE_VERSIONS.entries[DATAFILE_VERSIONS.top];
}

void Datafile_Set_Current_Version(double version)
{
    DATAFILE_VERSIONS.entries[DATAFILE_VERSIONS.top] = version;
}

void Datafile_Skip_Comments(FILE *f)
{
    if (!f)
        return;
    for (;;) {
        int c = std::getc(f);
        while (White(c))
            c = std::getc(f);
        if (c == EOF)
            return;
        if (c != '#') {
            std::ungetc(c, f);
            return;
        }
        char line[COMMENT_BUFFER];
        if (!std::fgets(line, sizeof line, f))
            return;
        // The rest of a longer line is dropped with it.
        if (!std::strchr(line, '\n')) {
            do
                c = std::getc(f);
            while (c != EOF && c != '\n');
        }
    }
}

int Datafile_Read_Value(void *out, char type, double since, double default_value)
{
    if (!out || !Known_Type(type))
        return 1;
    Datafile_Skip_Comments(DATAFILE_IN);
    if (Datafile_Current_Version() < since) {
        switch (type) {
        case 'i':
            return Rounded_Default(default_value, static_cast<int *>(out));
        case 'd':
            *static_cast<double *>(out) = default_value;
            return 0;
        default:
            *static_cast<char *>(out) = '\0';
            return 0;
        }
    }
    return Read_Typed(DATAFILE_IN, out, type);
}

int Datafile_Skip_Value_Since(char type, double since)
{
    union {
        char text[SCRATCH_BUFFER];
        double d;
        int i;
    } scratch;
    return Datafile_Read_Value(&scratch, type, since, 0.0);
}

int Datafile_Skip_Value(char type)
{
    return Datafile_Skip_Value_Since(type, Datafile_Current_Version());
}

int Datafile_Read_Text_Since(char *out, double since, const char *default_value)
{
    if (!out)
        return 1;
    if (New_Enough_For_Text(since)) {
        Datafile_Skip_Comments(DATAFILE_IN);
        return Read_Typed(DATAFILE_IN, out, 't');
    }
    out[0] = '\0';
    if (default_value) {
        std::strncpy(out, default_value, DATAFILE_TEXT_MAX);
        out[DATAFILE_TEXT_MAX] = '\0';
    }
    return 0;
}

int Datafile_Read_Long_Text(char **out, double since, const char *default_value)
{
    if (!out)
        return 1;
    Util_Free(out);
    if (!New_Enough_For_Text(since)) {
        if (!default_value)
            return 0;
        if (std::strlen(default_value) > static_cast<size_t>(DATAFILE_LONG_TEXT_MAX))
            return 1;
        *out = Util_Strdup(default_value);
        return 0;
    }
    int n = 0;
    Datafile_Skip_Comments(DATAFILE_IN);
    if (Read_Int(DATAFILE_IN, &n) || n < 0 || n > DATAFILE_LONG_TEXT_MAX)
        return 1;
    if (n == 0)
        return 0;
    char *text = static_cast<char *>(Util_Realloc(nullptr, n + 1, 0));
    std::getc(DATAFILE_IN); // the blank behind the length
    if (std::fread(text, 1, static_cast<size_t>(n), DATAFILE_IN) != static_cast<size_t>(n)) {
        Util_Free(&text);
        return 1;
    }
    text[n] = '\0';
    *out = text;
    return 0;
}

int Datafile_Read_Int()
{
    int value = 0;
    Datafile_Skip_Comments(DATAFILE_IN);
    if (Read_Int(DATAFILE_IN, &value))
        return 1;
    return value;
}

int Datafile_Read_Int_Since(double since, double default_value)
{
    if (since <= Datafile_Current_Version())
        return Datafile_Read_Int();
    int value = 0;
    Rounded_Default(default_value, &value);
    return value;
}

long Datafile_Tell()
{
    return DATAFILE_IN ? std::ftell(DATAFILE_IN) : -1L;
}

void Datafile_Seek(long position)
{
    if (DATAFILE_IN)
        std::fseek(DATAFILE_IN, position, SEEK_SET);
}

FILE *Datafile_Read_File()
{
    return DATAFILE_IN;
}

FILE *Datafile_Write_File()
{
    return DATAFILE_OUT;
}

void Datafile_Decode_Blanks(char *text)
{
    if (!text)
        return;
    for (char *p = text; *p; ++p)
        if (static_cast<unsigned char>(*p) == DATAFILE_BLANK_BYTE)
            *p = ' ';
    if (text[0] == ' ' && text[1] == '\0')
        text[0] = '\0';
}

// input_token_reader.cpp - the checked reader of the input file's values
// (contract in input_token_reader.h).
#include "beton_ec2/input_token_reader.h"

#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>

Input_Refusal INPUT_REFUSAL = {};

const Input_Range INPUT_ANY = {-HUGE_VAL, HUGE_VAL, nullptr, 0};

namespace {

// Longest token looked at: a longer one is no number this program writes.
constexpr size_t TOKEN_MOST = INPUT_NUMBER_MOST;

// The token read last, for Input_Refuse_Last.
struct Last_Token {
    FILE *stream;
    long start;
    char text[INPUT_TEXT_SHOWN + 1];
};
Last_Token LAST = {};

// The book of places (Input_Places_Open): the start of the token of each
// value stored while it is open, by the value's address.
bool PLACES_OPEN = false;
std::unordered_map<const void *, long> PLACES;

// The log of the values read (Input_Log_Values), or null.
std::vector<Input_Logged_Value> *VALUE_LOG = nullptr;

// White space as formatted input skips it in the "C" locale.
bool Space(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The next token: white space skipped, then every character up to the next
// white space, which stays in the stream (the remarks reader takes the blank
// after a length itself). *start is the token's offset (-1 when the stream
// cannot tell; at the end of the file the end's offset). False at the end of
// the file.
bool Next_Token(FILE *stream, std::string *token, long *start)
{
    token->clear();
    int c;
    while ((c = std::fgetc(stream)) != EOF && Space(c)) {
    }
    long at = std::ftell(stream);
    if (c == EOF) {
        *start = at;
        return false;
    }
    *start = at < 1 ? -1 : at - 1;
    do {
        if (token->size() <= TOKEN_MOST)
            token->push_back(static_cast<char>(c));
    } while ((c = std::fgetc(stream)) != EOF && !Space(c));
    if (c != EOF)
        std::ungetc(c, stream);
    return true;
}

// The token as shown in a message: cut, control characters as '?'.
void Shown_Text(const std::string &token, char *text)
{
    size_t n = 0;
    for (; n < token.size() && n < INPUT_TEXT_SHOWN; ++n) {
        unsigned char c = static_cast<unsigned char>(token[n]);
        text[n] = c < 32 || c == 127 ? '?' : static_cast<char>(c);
    }
    text[n] = '\0';
}

// The line of the offset and the number of its token within the line: the
// stream is read again from its start and put back where it was.
void Locate(FILE *stream, long offset, long *line, int *field)
{
    *line = 0;
    *field = 0;
    long here = std::ftell(stream);
    if (offset < 0 || here < 0 || std::fseek(stream, 0, SEEK_SET) != 0)
        return;
    long lines = 1;
    int tokens = 0;
    bool in_token = false;
    for (long at = 0; at < offset; ++at) {
        int c = std::fgetc(stream);
        if (c == EOF)
            break;
        if (c == '\n') {
            ++lines;
            tokens = 0;
            in_token = false;
        } else if (Space(c)) {
            in_token = false;
        } else if (!in_token) {
            in_token = true;
            ++tokens;
        }
    }
    std::fseek(stream, here, SEEK_SET);
    *line = lines;
    *field = tokens + 1;
}

void Refuse(FILE *stream, int kind, long start, const char *name, const std::string &token,
            const Input_Range &range = INPUT_ANY, int limit = 0)
{
    Input_Refusal &r = INPUT_REFUSAL;
    r = Input_Refusal{};
    r.kind = kind;
    r.name = name ? name : "";
    Shown_Text(token, r.text);
    r.min = range.min;
    r.max = range.max;
    r.codes = range.codes;
    r.code_count = range.codes ? range.code_count : 0;
    r.limit = limit;
    r.unsupported = kind == INPUT_NOT_SUPPORTED ? range.unsupported : nullptr;
    r.code = kind == INPUT_NOT_SUPPORTED ? std::atoi(token.c_str()) : 0;
    if (stream)
        Locate(stream, start, &r.line, &r.field);
}

// A leading '+' that formatted input takes and from_chars does not.
const char *Without_Plus(const std::string &token)
{
    const char *b = token.c_str();
    if (b[0] == '+' && b[1] != '\0' && b[1] != '+' && b[1] != '-')
        ++b;
    return b;
}

// The token as a real: INPUT_ACCEPTED, INPUT_NOT_A_NUMBER, INPUT_NOT_FINITE or
// INPUT_UNDERFLOW.
int Parse_Real(const std::string &token, double *value)
{
    if (token.size() > TOKEN_MOST)
        return INPUT_NUMBER_TOO_LONG;
    const char *b = Without_Plus(token);
    const char *e = token.c_str() + token.size();
    double read = 0.0;
    auto [stop, error] = std::from_chars(b, e, read);
    if (stop != e || (error != std::errc() && error != std::errc::result_out_of_range))
        return INPUT_NOT_A_NUMBER;
    if (error == std::errc::result_out_of_range) {
        // Too large, or so small that "%lf" reads it as 0 (or subnormal,
        // which the program flushes to 0): a value the file does not hold,
        // and where 0 means "not given" (the fatigue factors) another one.
        read = std::strtod(b, nullptr);
        return std::fabs(read) == HUGE_VAL ? INPUT_NOT_FINITE : INPUT_UNDERFLOW;
    }
    if (!std::isfinite(read))
        return INPUT_NOT_FINITE;
    // A subnormal, judged by its bits: with denormals taken as 0 (as the
    // program runs) it compares equal to 0.
    const uint64_t bits = std::bit_cast<uint64_t>(read);
    if ((bits & 0x7FF0000000000000ull) == 0 && (bits & 0x000FFFFFFFFFFFFFull) != 0)
        return INPUT_UNDERFLOW;
    *value = read;
    return INPUT_ACCEPTED;
}

// The token as an int: INPUT_ACCEPTED or the reason why not. A token cut
// at TOKEN_MOST is refused as too long: its digits read so far are not the
// number that stands in the file ("000...001" of 450 digits would read 0).
int Parse_Int(const std::string &token, int *value)
{
    if (token.size() > TOKEN_MOST)
        return INPUT_NUMBER_TOO_LONG;
    const char *b = Without_Plus(token);
    const char *e = token.c_str() + token.size();
    long long read = 0;
    auto [stop, error] = std::from_chars(b, e, read);
    if (stop == e && error == std::errc::result_out_of_range)
        return INPUT_BEYOND_INT;
    if (stop == e && error == std::errc()) {
        if (read < INT_MIN || read > INT_MAX)
            return INPUT_BEYOND_INT;
        *value = static_cast<int>(read);
        return INPUT_ACCEPTED;
    }
    double real = 0.0;
    int as_real = Parse_Real(token, &real);
    if (as_real == INPUT_ACCEPTED)
        return INPUT_NOT_WHOLE;
    return as_real;
}

bool In_Range(double value, const Input_Range &range)
{
    if (range.codes) {
        for (int i = 0; i < range.code_count; ++i)
            if (value == range.codes[i])
                return true;
        return false;
    }
    return value >= range.min && value <= range.max;
}

// Whether a value outside a code field's codes is one of the codes the
// field knows and does not take.
bool Known_Unsupported(double value, const Input_Range &range)
{
    if (!range.codes || !range.unsupported || value != std::floor(value) || std::fabs(value) > 1.0e9)
        return false;
    return range.unsupported(static_cast<int>(value), 0) != nullptr;
}

void Remember(FILE *stream, long start, const std::string &token)
{
    LAST.stream = stream;
    LAST.start = start;
    Shown_Text(token, LAST.text);
}

// Takes the next token of the field `name` and remembers it with its
// start; false (the field refused as missing) at the end of the file.
bool Take_Token(FILE *stream, std::string *token, long *start, const char *name)
{
    if (!Next_Token(stream, token, start)) {
        Refuse(stream, INPUT_MISSING, *start, name, "");
        return false;
    }
    Remember(stream, *start, *token);
    return true;
}

// Reads one token and converts it with parse; the shared part of the two
// number readers.
template <typename T, typename Parse>
int Read_Number(FILE *stream, T *value, const char *name, const Input_Range &range, Parse parse)
{
    if (!stream || !value)
        return 1;
    std::string token;
    long start = -1;
    if (!Take_Token(stream, &token, &start, name))
        return 1;
    T read{};
    int kind = parse(token, &read);
    if (kind == INPUT_ACCEPTED && !In_Range(static_cast<double>(read), range))
        kind = Known_Unsupported(static_cast<double>(read), range) ? INPUT_NOT_SUPPORTED : INPUT_OUT_OF_RANGE;
    if (kind != INPUT_ACCEPTED) {
        Refuse(stream, kind, start, name, token, range, kind == INPUT_NUMBER_TOO_LONG ? INPUT_NUMBER_MOST : 0);
        return 1;
    }
    *value = read;
    if (PLACES_OPEN)
        PLACES[value] = start;
    if (VALUE_LOG)
        VALUE_LOG->push_back({name, token, value});
    return 0;
}

// "4, 21" of a code list.
std::string Code_List(const Input_Refusal &r)
{
    std::string list;
    for (int i = 0; i < r.code_count; ++i) {
        if (i)
            list += ", ";
        list += std::to_string(r.codes[i]);
    }
    return list;
}

// Words of one refusal in one language.
struct Refusal_Words {
    const char *place;      // "line %ld, field %d"
    const char *no_place;   // for a stream that cannot tell
    const char *missing;
    const char *not_number; // %s the text
    const char *not_finite;
    const char *not_whole;
    const char *beyond_int;
    const char *outside;    // %s text, %g min, %g max
    const char *not_code;   // %s text, %s the codes
    const char *too_long;   // %d the limit
    const char *number_too_long; // %s the start of the text, %d the limit
    const char *underflow;       // %s the text
};

const Refusal_Words ENGLISH = {"line %ld, field %d", "at an unknown place", "value missing (end of file)",
                               "\"%s\" is not a number", "%s is not a finite number", "%s is not a whole number",
                               "%s is beyond the range of whole numbers", "%s is outside %g to %g",
                               "%s is not one of %s",
                               "text longer than %d characters", "\"%s...\" is longer than %d characters",
                               "%s is too near 0 to be read (not 0, below 2.2e-308)"};

const Refusal_Words GERMAN = {"Zeile %ld, Wert %d", "an unbekannter Stelle", "Wert fehlt (Dateiende)",
                              "\"%s\" ist keine Zahl", "%s ist keine endliche Zahl", "%s ist keine ganze Zahl",
                              "%s ist zu groß für eine ganze Zahl", "%s liegt nicht zwischen %g und %g",
                              "%s ist keiner der Werte %s",
                              "Text länger als %d Zeichen", "\"%s...\" ist länger als %d Zeichen",
                              "%s ist zu nahe an 0, um gelesen zu werden (nicht 0, unter 2.2e-308)"};

// The formats are the fixed texts above, chosen at run time.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"

void Describe(const Refusal_Words &w, char *buffer, size_t size, bool with_place = true)
{
    if (!buffer || size == 0)
        return;
    buffer[0] = '\0';
    const Input_Refusal &r = INPUT_REFUSAL;
    if (r.kind == INPUT_ACCEPTED)
        return;
    char place[64];
    if (r.line > 0)
        std::snprintf(place, sizeof place, w.place, r.line, r.field);
    else
        std::snprintf(place, sizeof place, "%s", w.no_place);
    char what[256]; // the longest text (95 characters) and a value of up to 160
    switch (r.kind) {
    case INPUT_MISSING: std::snprintf(what, sizeof what, "%s", w.missing); break;
    case INPUT_NOT_A_NUMBER: std::snprintf(what, sizeof what, w.not_number, r.text); break;
    case INPUT_NOT_FINITE: std::snprintf(what, sizeof what, w.not_finite, r.text); break;
    case INPUT_UNDERFLOW: std::snprintf(what, sizeof what, w.underflow, r.text); break;
    case INPUT_NOT_WHOLE: std::snprintf(what, sizeof what, w.not_whole, r.text); break;
    case INPUT_BEYOND_INT: std::snprintf(what, sizeof what, w.beyond_int, r.text); break;
    case INPUT_TOO_LONG: std::snprintf(what, sizeof what, w.too_long, r.limit); break;
    case INPUT_NUMBER_TOO_LONG: std::snprintf(what, sizeof what, w.number_too_long, r.text, r.limit); break;
    case INPUT_NOT_SUPPORTED: {
        const char *why = r.unsupported ? r.unsupported(r.code, &w == &GERMAN) : nullptr;
        std::snprintf(what, sizeof what, "%s", why ? why : r.text);
        break;
    }
    default:
        if (r.codes)
            std::snprintf(what, sizeof what, w.not_code, r.text, Code_List(r).c_str());
        else
            std::snprintf(what, sizeof what, w.outside, r.text, r.min, r.max);
        break;
    }
    if (!with_place)
        std::snprintf(buffer, size, "%s: %s", r.name && *r.name ? r.name : w.no_place, what);
    else if (r.name && *r.name)
        std::snprintf(buffer, size, "%s (%s): %s", place, r.name, what);
    else
        std::snprintf(buffer, size, "%s: %s", place, what);
}

#pragma GCC diagnostic pop

} // namespace

void Input_Refusal_Clear()
{
    INPUT_REFUSAL = Input_Refusal{};
    INPUT_REFUSAL.name = "";
    LAST = Last_Token{};
}

int Input_Read_Int(FILE *stream, int *value, const char *name, const Input_Range &range)
{
    return Read_Number(stream, value, name, range, Parse_Int);
}

int Input_Read_Real(FILE *stream, double *value, const char *name, const Input_Range &range)
{
    return Read_Number(stream, value, name, range, Parse_Real);
}

int Input_Read_Word(FILE *stream, char *text, size_t size, const char *name)
{
    if (!stream || !text || size == 0)
        return 1;
    std::string token;
    long start = -1;
    if (!Take_Token(stream, &token, &start, name))
        return 1;
    if (token.size() > size - 1) {
        Refuse(stream, INPUT_TOO_LONG, start, name, token, INPUT_ANY, static_cast<int>(size - 1));
        return 1;
    }
    std::memcpy(text, token.c_str(), token.size() + 1);
    return 0;
}

void Input_Refuse_Last(FILE *stream, const char *name, double min, double max)
{
    std::string token = stream && stream == LAST.stream ? LAST.text : "";
    long start = stream && stream == LAST.stream ? LAST.start : -1;
    Refuse(stream, INPUT_OUT_OF_RANGE, start, name, token, Input_Range{min, max, nullptr, 0});
}

void Input_Refuse_Missing(FILE *stream, const char *name)
{
    long at = stream ? std::ftell(stream) : -1;
    Refuse(stream, INPUT_MISSING, at, name, "");
}

void Input_Places_Open()
{
    PLACES.clear();
    PLACES_OPEN = true;
}

void Input_Places_Close()
{
    PLACES_OPEN = false;
}

void Input_Log_Values(std::vector<Input_Logged_Value> *log)
{
    VALUE_LOG = log;
}

void Input_Refuse_Stored(FILE *stream, const double *value, const char *name, const Input_Range &range)
{
    auto found = PLACES.find(value);
    long start = found == PLACES.end() ? -1 : found->second;
    // The token as it stands in the file, read again at its start.
    std::string token;
    long here = stream ? std::ftell(stream) : -1;
    if (start >= 0 && here >= 0 && std::fseek(stream, start, SEEK_SET) == 0) {
        long at = -1;
        Next_Token(stream, &token, &at);
        std::fseek(stream, here, SEEK_SET);
    }
    // A value the file does not hold (a field an older layout lacks keeps
    // the value it had) is named as the model holds it.
    if (token.empty() && value) {
        char held[32];
        std::snprintf(held, sizeof held, "%.15g", *value);
        token = held;
    }
    Refuse(stream, INPUT_OUT_OF_RANGE, start, name, token, range);
}

void Input_Refusal_Text(char *buffer, size_t size)
{
    Describe(ENGLISH, buffer, size);
}

void Input_Refusal_Message(char *buffer, size_t size)
{
    Describe(GERMAN, buffer, size);
}

void Input_Refusal_Value_Message(char *buffer, size_t size)
{
    Describe(GERMAN, buffer, size, false);
}

// nad_file_read.cpp - reading an annex file whole or not at all: the tag,
// the header line, and each part from its key line up to the next line that
// begins with '#' (or the end of the file), with no part missing, none
// twice, and nothing behind a part's last value. The part readers take
// white-space separated numbers, so a line lost from a part would otherwise
// shift the values of the next part, or of none, onto other fields.
#include "nad/nad_file.h"

#include "itools/line_readers.h"
#include "orvlib/orvparam_scan.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

const char *const KEYS[] = {"#EC0", "#EC2", "#EC3", "#EC5", "#EC6", "#EC9"};
constexpr int PART_COUNT = sizeof KEYS / sizeof KEYS[0];

const unsigned char OPEN_NAME = 0xAE;  // « in code page 850
const unsigned char CLOSE_NAME = 0xAF; // »

bool Blank(int c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

bool Blank_Text(const std::string &text)
{
    for (char c : text)
        if (!Blank(static_cast<unsigned char>(c)))
            return false;
    return true;
}

// Stores the first fault found (a later one is not kept).
void Note(Nad_File_Fault *fault, int state, const char *part, int line)
{
    if (!fault || fault->state != NAD_FILE_READ)
        return;
    fault->state = state;
    std::snprintf(fault->part, sizeof fault->part, "%s", part ? part : "");
    fault->line = line;
}

// Number of white-space separated words of a text: the numbers (and the
// label words) a part's readers take from a line.
int Words(const std::string &text)
{
    int words = 0;
    bool in_word = false;
    for (char c : text) {
        const bool blank = Blank(static_cast<unsigned char>(c));
        words += !blank && !in_word;
        in_word = !blank;
    }
    return words;
}

// One line of the file from the header on.
struct File_Line {
    long start;       // offset of its first byte
    int number;       // 1 = first line of the file
    bool blank;       // nothing but white space
    int key;          // index of the part whose key line it is; -1 none;
                      // FOREIGN_KEY another line that begins with '#'
    int words;        // Words of the line
};
constexpr int FOREIGN_KEY = PART_COUNT;

int Key_Of(const std::string &text)
{
    if (text.empty() || text[0] != '#')
        return -1;
    for (int k = 0; k < PART_COUNT; ++k)
        if (text.compare(0, std::strlen(KEYS[k]), KEYS[k]) == 0)
            return k;
    return FOREIGN_KEY;
}

// The lines from the stream's position to the end; *end the end's offset.
std::vector<File_Line> Map_Lines(FILE *stream, int first_number, long *end)
{
    std::vector<File_Line> lines;
    std::string text;
    int number = first_number;
    for (long start = std::ftell(stream); Read_Whole_Line(stream, &text); start = std::ftell(stream))
        lines.push_back(File_Line{start, number++, Blank_Text(text), Key_Of(text), Words(text)});
    *end = std::ftell(stream);
    return lines;
}

// A whole number at *at (blanks before it passed over); false when none
// stands there or it is beyond the int range.
bool Take_Int(const char **at, int *value)
{
    const char *p = *at;
    while (*p && Blank(static_cast<unsigned char>(*p)))
        ++p;
    char *stop = nullptr;
    const long read = std::strtol(p, &stop, 10);
    if (stop == p || read < INT_MIN || read > INT_MAX)
        return false;
    *value = static_cast<int>(read);
    *at = stop;
    return true;
}

// The header line: flag index, name between 0xAE and 0xAF, base number,
// nothing else. NAD_FILE_READ, NAD_FILE_NOT_CP850 (the name opens with the
// UTF-8 form of the guillemet, C2 AB) or NAD_FILE_BAD_HEADER. The bytes
// between the guillemets are the name in code page 850, whatever they are.
int Parse_Header(const std::string &line, int *flag, char *name, int *base)
{
    const char *p = line.c_str();
    const bool has_flag = Take_Int(&p, flag);
    while (*p && Blank(static_cast<unsigned char>(*p)))
        ++p;
    if (std::strncmp(p, "\xC2\xAB", 2) == 0)
        return NAD_FILE_NOT_CP850;
    if (!has_flag || static_cast<unsigned char>(*p) != OPEN_NAME)
        return NAD_FILE_BAD_HEADER;
    const char *close = std::strchr(p + 1, static_cast<char>(CLOSE_NAME));
    if (!close)
        return NAD_FILE_BAD_HEADER;
    const size_t length = std::min(static_cast<size_t>(close - (p + 1)), static_cast<size_t>(GUILLEMET_NAME_MAX));
    std::memcpy(name, p + 1, length);
    name[length] = '\0';
    p = close + 1;
    if (!Take_Int(&p, base) || !Blank_Text(p))
        return NAD_FILE_BAD_HEADER;
    return NAD_FILE_READ;
}

// Reads part k's block; true when the reader took every value its layout
// asks for.
bool Read_Part(int k, FILE *stream, Nad_Set *set)
{
    switch (k) {
    case 0: return Nad_Ec0_Read(stream, &set->ec0, 1) == 1;
    case 1: return Nad_Ec2_Read(stream, &set->ec2) >= 0;
    case 2: return Nad_Ec3_Read(stream, &set->ec3, 1) == 0;
    case 3: return Nad_Ec5_Read(stream, &set->ec5, 1) == 0;
    case 4: return Nad_Ec6_Read(stream, &set->ec6) == 0;
    default: return Nad_Ec9_Read(stream, &set->ec9) == 0;
    }
}

// The layout of part k: the words of each line that holds any, as the
// program writes the part (the one layout it writes, which its readers take
// whatever the values).
std::vector<int> Part_Layout(int k, const Nad_Set *set)
{
    std::vector<int> layout;
    char *text = nullptr;
    size_t size = 0;
    FILE *memory = open_memstream(&text, &size);
    if (!memory)
        return layout;
    switch (k) {
    case 0: Nad_Ec0_Write(memory, &set->ec0); break;
    case 1: Nad_Ec2_Write(memory, &set->ec2); break;
    case 2: Nad_Ec3_Write(memory, &set->ec3); break;
    case 3: Nad_Ec5_Write(memory, &set->ec5); break;
    case 4: Nad_Ec6_Write(memory, &set->ec6); break;
    default: Nad_Ec9_Write(memory, &set->ec9); break;
    }
    std::fclose(memory);
    std::string line;
    for (size_t i = 0; text && i <= size; ++i) {
        if (i == size || text[i] == '\n') {
            if (const int words = Words(line))
                layout.push_back(words);
            line.clear();
        } else {
            line += text[i];
        }
    }
    std::free(text);
    return layout;
}

// Where the part's lines first leave its layout: the first line that holds
// text (from lines[key + 1] to before lines[next]) whose number of words
// differs from the layout's line at its place, or, when its lines end
// first, the line after its last (the key line's when none holds text),
// where the next line's values were looked for. -1 when the lines keep the
// layout. A line lost from the part is named by its own number wherever its
// number of values differs from the next line's, and at the first place the
// shift shows otherwise; a value lost from a line, by that line.
int First_Line_Off_Layout(const std::vector<File_Line> &lines, size_t key, size_t next,
                          const std::vector<int> &layout)
{
    size_t place = 0;
    int last = lines[key].number;
    for (size_t i = key + 1; i < next; ++i) {
        if (lines[i].blank)
            continue;
        if (place >= layout.size() || lines[i].words != layout[place])
            return lines[i].number;
        last = lines[i].number;
        ++place;
    }
    return place < layout.size() ? last + 1 : -1;
}

// Offset of the first byte from `from` up to `end` that is not white space;
// -1 when there is none.
long First_Text(FILE *stream, long from, long end)
{
    if (std::fseek(stream, from, SEEK_SET) != 0)
        return -1;
    for (long at = from; at < end; ++at) {
        const int c = std::fgetc(stream);
        if (c == EOF)
            break;
        if (!Blank(c))
            return at;
    }
    return -1;
}

// Reads part k, whose key line is lines[key]: its block runs to the next
// line that begins with '#' or to the end of the file (offset end).
void Read_Whole_Part(int k, FILE *stream, Nad_Set *set, const std::vector<File_Line> &lines, size_t key, long end,
                     Nad_File_Fault *fault)
{
    size_t next = key + 1;
    while (next < lines.size() && lines[next].key < 0)
        ++next;
    const long body = key + 1 < lines.size() ? lines[key + 1].start : end;
    const long part_end = next < lines.size() ? lines[next].start : end;
    // The part's last line that holds text (its key line when none does).
    int last_text = lines[key].number;
    for (size_t i = key + 1; i < next; ++i)
        if (!lines[i].blank)
            last_text = lines[i].number;

    if (std::fseek(stream, body, SEEK_SET) != 0) {
        Note(fault, NAD_FILE_BAD_PART, KEYS[k], lines[key].number);
        return;
    }
    // A part that does not read whole is named at the line where its
    // layout first missed a value when that lies no later than where the
    // fault showed: the values a lost line shifts are read on until they
    // run out, meet a word, or (read as another layout's) leave text behind.
    auto note = [&](int state, int shown) {
        const int off = First_Line_Off_Layout(lines, key, next, Part_Layout(k, set));
        Note(fault, state, KEYS[k], off > 0 && off <= shown ? off : shown);
    };
    if (!Read_Part(k, stream, set)) {
        // Stopped at the next key line or the end of the file: the part is
        // short of values (shown after its last line of text). Else at a
        // word that does not convert, which may stand after the end of the
        // line of the last value taken.
        const long at = std::ftell(stream);
        if (std::feof(stream) || at < 0 || at >= part_end) {
            note(NAD_FILE_PART_SHORT, last_text + 1);
        } else {
            const long word = First_Text(stream, at, part_end);
            note(NAD_FILE_BAD_PART, Line_Number_At(stream, word >= 0 ? word : at));
        }
        return;
    }
    // A reader that searched its label past the part's end took values that
    // are not its own.
    const long after = std::ftell(stream);
    if (after < 0 || after > part_end) {
        note(NAD_FILE_BAD_PART, last_text + 1);
        return;
    }
    const long extra = First_Text(stream, after, part_end);
    if (extra >= 0)
        note(NAD_FILE_EXTRA_TEXT, Line_Number_At(stream, extra));
}

// The parts: none missing (the first missing one in key order is named
// first), no text before the first key line, then each part in key order:
// not twice, read whole.
void Read_Parts(FILE *stream, Nad_Set *set, const std::vector<File_Line> &lines, long end, int header_line,
                Nad_File_Fault *fault)
{
    size_t first[PART_COUNT], second[PART_COUNT];
    for (int k = 0; k < PART_COUNT; ++k) {
        first[k] = second[k] = lines.size();
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].key != k)
                continue;
            if (first[k] == lines.size())
                first[k] = i;
            else if (second[k] == lines.size())
                second[k] = i;
        }
    }
    const int last_line = lines.empty() ? header_line : lines.back().number;
    for (int k = 0; k < PART_COUNT; ++k)
        if (first[k] == lines.size()) {
            Note(fault, NAD_FILE_NO_PART, KEYS[k], last_line);
            return;
        }
    for (size_t i = 0; i < lines.size() && lines[i].key < 0; ++i)
        if (!lines[i].blank) {
            Note(fault, NAD_FILE_EXTRA_TEXT, nullptr, lines[i].number);
            return;
        }
    for (int k = 0; k < PART_COUNT && fault->state == NAD_FILE_READ; ++k) {
        if (second[k] != lines.size())
            Note(fault, NAD_FILE_PART_TWICE, KEYS[k], lines[second[k]].number);
        else
            Read_Whole_Part(k, stream, set, lines, first[k], end, fault);
    }
}

} // namespace

int Nad_File_Read(FILE *stream, Nad_Set *set, Nad_File_Fault *fault)
{
    if (!stream || !set)
        return 0;
    Nad_File_Fault local;
    if (!fault)
        fault = &local;
    std::rewind(stream);

    // Line 1: the file tag (a byte-order mark before it: UTF-8); the version
    // number is read and not checked.
    std::string line;
    Read_Whole_Line(stream, &line);
    int version = 0;
    if (line.rfind("\xEF\xBB\xBF", 0) == 0) {
        Note(fault, NAD_FILE_NOT_CP850, nullptr, 1);
        return 0;
    }
    if (std::sscanf(line.c_str(), "NAD/Version %d", &version) != 1) {
        Note(fault, NAD_FILE_NO_TAG, nullptr, 1);
        return 0;
    }

    // The header: the first line after the tag that holds text. A header
    // that is not whole leaves the set untouched, so that nothing read from
    // elsewhere is taken for it (and later written back as such).
    int number = 1;
    do {
        ++number;
        if (!Read_Whole_Line(stream, &line)) {
            Note(fault, NAD_FILE_BAD_HEADER, nullptr, number - 1);
            return 0;
        }
    } while (Blank_Text(line));
    int flag_index = 0, base_number = 0;
    char name[GUILLEMET_NAME_MAX + 1];
    const int header = Parse_Header(line, &flag_index, name, &base_number);
    if (header != NAD_FILE_READ) {
        Note(fault, header, nullptr, number);
        return 0;
    }
    set->flag_index = flag_index;
    Nad_Set_Name(set, name);
    set->base_number = base_number;

    long end = 0;
    const std::vector<File_Line> lines = Map_Lines(stream, number + 1, &end);
    Read_Parts(stream, set, lines, end, number, fault);
    return 1;
}

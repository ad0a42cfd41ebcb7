// nad_choice.cpp - the record of how the last choice of the annex set went,
// told where a person looks (nad_choice.h).
#include "nad/nad_choice.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "frame/position_state.h"
#include "platform/log.h"

// Keeps one process-wide record of how the last choice of an annex set went and words it for three
// readers: English lines on standard error and in the log, German sentences for the list head, and
// an English text for refusing a run. Nad_Choice_File starts the record afresh with the set's name
// and the outcome of reading its file; Nad_Choice_Name then adds what there is to say of the name
// asked for. The order matters, because the file step wipes an earlier name step.
// Nad_Choice_List_Note and Nad_Choice_Refusal read the record without changing it.
Nad_Choice NAD_CHOICE;

namespace {

// The line told last. The same set is often chosen twice in a row with the
// same outcome (the model's reader takes "Deutschland" before the input
// file's annex block chooses its set): what was just said is not said again
// until the read of the input file has ended (Nad_Choice_Told_Forget).
std::string LAST_TOLD;

// One line on standard error and in the log, unless it was the last one.
void Tell(const char *format, ...)
{
    char text[1600];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    // Compares with the directly preceding line only: A, A gives one line, but A, B, A gives
    // three. Both sides are the text as cut to 1599 characters.
    if (LAST_TOLD == text)
        return;
    LAST_TOLD = text;
    Platform_Logf("nad", "%s", text);
    std::fprintf(stderr, "k7-velta: %s\n", text);
}

// An empty path gets a phrase of its own, so that the messages do not show an empty place.
// Otherwise the result points into fault and is valid only as long as fault is.
const char *Shown_Path(const Nad_File_Fault &fault)
{
    return fault.path[0] ? fault.path : "no data folder set";
}

// The German name of a part key ("#EC2" -> "EC2").
const char *Part_Name(const Nad_File_Fault &fault)
{
    return fault.part[0] == '#' ? fault.part + 1 : fault.part;
}

// snprintf whose longer results are cut (a message names a long path by
// its start).
void Format(char *buffer, size_t size, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, size, format, args);
    va_end(args);
}

// Appends a formatted sentence to buffer, one line each.
void Add(char *buffer, size_t size, int *count, const char *format, ...)
{
    // The buffer must already be terminated, so the caller empties it before the first sentence.
    // When it is full, the sentence is dropped and not counted; one that is merely cut still
    // counts.
    const size_t used = std::strlen(buffer);
    if (used + 1 >= size)
        return;
    char *at = buffer + used;
    size_t left = size - used;
    // The separating newline uses up one byte of the room. With size 10 and used 8 it goes to
    // index 8, the terminator to index 9, and left drops from 2 to 1, so vsnprintf adds nothing
    // beyond a terminator.
    if (*count > 0) {
        *at++ = '\n';
        *at = '\0';
        --left;
    }
    va_list args;
    va_start(args, format);
    std::vsnprintf(at, left, format, args);
    va_end(args);
    ++*count;
}

} // namespace

// Leaves the buffer empty for a file that was read whole and for a missing one, since neither has
// a damaged place to point at. Callers handle those two states themselves.
void Nad_File_Fault_Text(const Nad_File_Fault &fault, const char *set, char *buffer, size_t size)
{
    if (!buffer || size == 0)
        return;
    buffer[0] = '\0';
    char head[1300];
    // The head is cut to 1299 characters, so in the 1400-byte buffers used below even the longest
    // path leaves 100 characters for the reason and the line number.
    Format(head, sizeof head, "annex set \"%s\": %s", set ? set : "", Shown_Path(fault));
    const char *part = fault.part;
    const int line = fault.line;
    switch (fault.state) {
    case NAD_FILE_NO_TAG:
        Format(buffer, size, "%s is no annex file (line 1 is not \"NAD/Version\")", head);
        break;
    case NAD_FILE_BAD_HEADER:
        Format(buffer, size, "%s, header, line %d: not the flag index, the name in guillemets and the base number",
               head, line);
        break;
    case NAD_FILE_BAD_PART:
        Format(buffer, size, "%s, part %s, line %d: the part does not read whole", head, part, line);
        break;
    case NAD_FILE_NOT_CP850:
        Format(buffer, size, "%s, line %d: the file is in UTF-8, not in code page 850", head, line);
        break;
    // The key appears twice, with its "#" kept, because the second is the literal line searched
    // for: part "#EC2" gives: part #EC2: no line "#EC2".
    case NAD_FILE_NO_PART:
        Format(buffer, size, "%s, part %s: no line \"%s\" up to the file's end in line %d", head, part, part, line);
        break;
    case NAD_FILE_PART_TWICE:
        Format(buffer, size, "%s, part %s, line %d: the part stands a second time", head, part, line);
        break;
    case NAD_FILE_EXTRA_TEXT:
        if (part[0])
            Format(buffer, size, "%s, part %s, line %d: text behind the part's last value", head, part, line);
        else
            Format(buffer, size, "%s, line %d: text outside every part", head, line);
        break;
    case NAD_FILE_PART_SHORT:
        Format(buffer, size, "%s, part %s, line %d: the part ends before its last value", head, part, line);
        break;
    default: break;
    }
}

void Nad_Choice_Clear()
{
    NAD_CHOICE = Nad_Choice{};
    LAST_TOLD.clear();
}

// Leaves NAD_CHOICE alone, so the list note and the refusal still answer after it; only the
// suppression of a repeated line ends.
void Nad_Choice_Told_Forget()
{
    LAST_TOLD.clear();
}

// The record is reset before the arguments are copied, so neither may point into NAD_CHOICE. The
// reset also drops the name issue of the previous choice. The record is complete before the early
// return of refresh mode, which lets Nad_Choice_Refusal name the fault there.
void Nad_Choice_File(const char *set, const Nad_File_Fault &fault)
{
    NAD_CHOICE = Nad_Choice{};
    std::snprintf(NAD_CHOICE.set, sizeof NAD_CHOICE.set, "%s", set ? set : "");
    NAD_CHOICE.file = fault;
    const char *name = NAD_CHOICE.set;
    // Refresh mode ends its run on a file that does not read whole, and
    // that refusal names it: nothing is said before it.
    if (REFRESH_MODE && fault.state != NAD_FILE_READ && fault.state != NAD_FILE_MISSING)
        return;
    if (fault.state == NAD_FILE_MISSING) {
        Tell("annex file of \"%s\" not found (%s): the recommended values are used", name, Shown_Path(fault));
    } else if (fault.state != NAD_FILE_READ) {
        char text[1400];
        Nad_File_Fault_Text(fault, name, text, sizeof text);
        // Passed through "%s" because the text holds names and paths, in which a percent sign
        // would otherwise act as a format.
        Tell("%s", text);
    }
}

// Call it after Nad_Choice_File for the same choice. The name in used goes only into the line
// told; the list note takes the set's name from the record, as the file step left it.
void Nad_Choice_Name(int issue, const char *asked, int input_line, const char *used)
{
    NAD_CHOICE.name_issue = issue;
    std::snprintf(NAD_CHOICE.asked, sizeof NAD_CHOICE.asked, "%s", asked ? asked : "");
    NAD_CHOICE.input_line = input_line;
    used = used ? used : "";
    switch (issue) {
    case NAD_NAME_NOT_GIVEN: Tell("the input file names no annex set, \"%s\" is used", used); break;
    case NAD_NAME_UNREADABLE:
        // Refresh mode refuses the input file for it: the refusal says it.
        if (!REFRESH_MODE)
            Tell("line %d of the input file holds no readable annex set name (%s), \"%s\" is chosen", input_line,
                 NAD_CHOICE.asked, used);
        break;
    case NAD_NAME_NOT_FOUND: Tell("annex set \"%s\" not found, \"%s\" is used", NAD_CHOICE.asked, used); break;
    case NAD_NAME_LOCAL:
        Tell("the input file's own annex values (\"lokale Definitionen\") are in no set, \"%s\" is used", used);
        break;
    default: break;
    }
}

// Writes up to two sentences, one on the name and one on the file, and returns their number. If
// set "X" is unknown and the file of "Deutschland" is missing too, the result is 2, with a newline
// between the sentences.
int Nad_Choice_List_Note(char *buffer, size_t size)
{
    if (!buffer || size == 0)
        return 0;
    buffer[0] = '\0';
    int count = 0;
    const Nad_Choice &c = NAD_CHOICE;
    switch (c.name_issue) {
    case NAD_NAME_NOT_GIVEN:
        Add(buffer, size, &count, "Die Eingabedatei nennt kein NAD, verwendet wird \"%s\".", c.set);
        break;
    case NAD_NAME_UNREADABLE:
        Add(buffer, size, &count, "Der Name des NAD in Zeile %d der Eingabedatei ist nicht lesbar, verwendet wird \"%s\".",
            c.input_line, c.set);
        break;
    case NAD_NAME_NOT_FOUND:
        Add(buffer, size, &count, "Das NAD \"%s\" ist nicht vorhanden, verwendet wird \"%s\".", c.asked, c.set);
        break;
    case NAD_NAME_LOCAL:
        Add(buffer, size, &count, "Die NAD-Werte der Eingabedatei (lokale Definitionen) sind in keinem NAD, verwendet "
                                  "wird \"%s\".", c.set);
        break;
    default: break;
    }
    const char *values = "verwendet werden die Empfehlungswerte der Eurocodes";
    const char *file = "Die Datei des NAD";
    const char *part = Part_Name(c.file);
    const int line = c.file.line;
    switch (c.file.state) {
    case NAD_FILE_MISSING: Add(buffer, size, &count, "%s \"%s\" fehlt, %s.", file, c.set, values); break;
    case NAD_FILE_NO_TAG: Add(buffer, size, &count, "%s \"%s\" ist keine NAD-Datei, %s.", file, c.set, values); break;
    case NAD_FILE_BAD_HEADER:
        Add(buffer, size, &count, "%s \"%s\" ist im Kopf (Zeile %d) nicht lesbar, %s.", file, c.set, line, values);
        break;
    case NAD_FILE_BAD_PART:
        Add(buffer, size, &count, "%s \"%s\" ist in Teil %s (Zeile %d) nicht lesbar, %s.", file, c.set, part, line,
            values);
        break;
    case NAD_FILE_NOT_CP850:
        Add(buffer, size, &count, "%s \"%s\" ist in UTF-8 statt in Codepage 850 geschrieben (Zeile %d), %s.", file,
            c.set, line, values);
        break;
    case NAD_FILE_NO_PART:
        Add(buffer, size, &count, "%s \"%s\" hat keinen Teil %s (Dateiende in Zeile %d), %s.", file, c.set, part,
            line, values);
        break;
    case NAD_FILE_PART_TWICE:
        Add(buffer, size, &count, "%s \"%s\" hat den Teil %s zweimal (Zeile %d), %s.", file, c.set, part, line,
            values);
        break;
    case NAD_FILE_EXTRA_TEXT:
        // An empty part key means the text was found outside the parts, so the sentence names only
        // the line.
        if (part[0])
            Add(buffer, size, &count, "%s \"%s\" hat in Teil %s mehr als dessen Werte (Zeile %d), %s.", file, c.set,
                part, line, values);
        else
            Add(buffer, size, &count, "%s \"%s\" hat Text außerhalb ihrer Teile (Zeile %d), %s.", file, c.set, line,
                values);
        break;
    case NAD_FILE_PART_SHORT:
        Add(buffer, size, &count, "%s \"%s\" endet in Teil %s vor dessen letztem Wert (Zeile %d), %s.", file, c.set,
            part, line, values);
        break;
    default: break;
    }
    return count;
}

// Returns 0 for nothing to refuse, 1 for an unreadable name and 2 for a file that does not read
// whole. A missing file gives 0, as the recommended values stand in for it. The buffer may be null
// when only the code is wanted.
int Nad_Choice_Refusal(char *buffer, size_t size)
{
    if (buffer && size)
        buffer[0] = '\0';
    const Nad_Choice &c = NAD_CHOICE;
    char text[1400] = "";
    int result = 0;
    // The name comes first: with both problems present, the result is 1 and the file's fault is
    // not mentioned. The UTF-8 test looks for escapes spelled out as text, not for raw bytes: one
    // quote plus two groups of four characters make the 9 compared.
    if (c.name_issue == NAD_NAME_UNREADABLE) {
        // UTF-8 writes the guillemets as C2 AB and C2 BB.
        const bool utf8 = std::strncmp(c.asked, "\"\\xC2\\xAB", 9) == 0;
        Format(text, sizeof text, "line %d: no readable annex set name after \"ACTIV_NADNAME\": %s%s",
                      c.input_line, c.asked[0] ? c.asked : "end of the file",
                      utf8 ? " (a file in UTF-8, not in code page 850)" : "");
        result = 1;
    } else if (c.file.state != NAD_FILE_READ && c.file.state != NAD_FILE_MISSING) {
        Nad_File_Fault_Text(c.file, c.set, text, sizeof text);
        result = 2;
    }
    if (buffer && size)
        Format(buffer, size, "%s", text);
    return result;
}

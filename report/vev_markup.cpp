// vev_markup.cpp - colour texts, verdict marks, relation signs and message
// lines of the output list (see vev_markup.h).
#include "report/vev_markup.h"

#include <cstring>

#include "stahl_ec3/steel_output_control.h"
#include "report/vev_text.h"

const char LINE_PREFIX[] = "";
const char MARKUP_MUL_DOT[] = "╬/.╬r";

// The colour switches, written with mode 1 (on) and 768 (off).
#define GREY_ON "╬{C 1 110 110 110}"
#define PURPLE_ON "╬{C 1 165 75 165}"
#define BLUE_ON "╬{C 1 40 140 255}"
#define RED_ON "╬{C 1 230 0 0}"
#define COLOUR_OFF "╬{C 768}"

#define MAX_MARKED_TEXT 200 // characters of a text given to the coloured-text functions

namespace {
int MARKS_OFF = 0; // nonzero: verdict marks are empty texts

const char *_Mark(const char *mark)
{
    return MARKS_OFF ? "" : mark;
}

// before + text + after in buffer; the Vev_Mark_Not_Ok text for a text of
// more than MAX_MARKED_TEXT characters.
const char *_Wrap(char *buffer, size_t size, const char *before, const char *text, const char *after)
{
    if (!text)
        text = "";
    if (std::strlen(text) > MAX_MARKED_TEXT)
        return Vev_Mark_Not_Ok();
    std::snprintf(buffer, size, "%s%s%s", before, text, after);
    return buffer;
}

const char *_Text(const char *text)
{
    return text ? text : "";
}
} // namespace

const char *Vev_Grey_On() { return GREY_ON; }
const char *Vev_Purple_On() { return PURPLE_ON; }
const char *Vev_Blue_On() { return BLUE_ON; }
const char *Vev_Red_On() { return RED_ON; }
const char *Vev_Colour_Off() { return COLOUR_OFF; }

const char *Vev_Mark_Ok() { return _Mark(BLUE_ON "╬Hok" COLOUR_OFF); }
const char *Vev_Mark_Not_Ok() { return _Mark(RED_ON "╬Hnicht ok !!" COLOUR_OFF); }
const char *Vev_Mark_Error() { return _Mark(RED_ON "╬H!!" COLOUR_OFF); }
const char *Vev_Mark_Note() { return _Mark(PURPLE_ON "╬H!!" COLOUR_OFF); }
const char *Vev_Mark_Ok_Purple() { return _Mark(PURPLE_ON "ok" COLOUR_OFF); }
const char *Vev_Mark_Ec3_Condition() { return _Mark(PURPLE_ON "EC 3-Bedingung !!" COLOUR_OFF); }

void Vev_Set_Marks_Off(int flag)
{
    MARKS_OFF = flag;
}

const char *Vev_Red_Bold_Text(const char *text)
{
    static char buffer[MAX_MARKED_TEXT + 64];
    if (text && std::strlen(text) > MAX_MARKED_TEXT)
        return Vev_Mark_Not_Ok();
    std::snprintf(buffer, sizeof buffer, "%s╬H%s !!%s", RED_ON, _Text(text), COLOUR_OFF);
    return buffer;
}

const char *Vev_Purple_Text(const char *text)
{
    static char buffer[MAX_MARKED_TEXT + 64];
    return _Wrap(buffer, sizeof buffer, PURPLE_ON, text, COLOUR_OFF);
}

const char *Vev_Grey_Text(const char *text)
{
    static char buffer[MAX_MARKED_TEXT + 64];
    return _Wrap(buffer, sizeof buffer, GREY_ON, text, COLOUR_OFF);
}

const char *Vev_Relation_Mark_Le(double a, double b)
{
    if (a < b - 0.001)
        return "<";
    if (a <= b + 0.001)
        return "=";
    return RED_ON "╬H>╬r" COLOUR_OFF;
}

const char *Vev_Relation_Mark_Ge(double a, double b)
{
    if (a > b + 0.001)
        return ">";
    if (a >= b - 0.001)
        return "=";
    return RED_ON "╬H<╬r" COLOUR_OFF;
}

const char *Vev_Relation_Sign_Le(float a, float b)
{
    if (a < b)
        return "<";
    if (a > b)
        return ">";
    return "\xF3";
}

const char *Vev_Relation_Sign_Ge(float a, float b)
{
    if (a > b)
        return ">";
    if (a < b)
        return "<";
    return "\xF2";
}

const char *Vev_Design_Success_Text() { return BLUE_ON "Bemessung erfolgreich" COLOUR_OFF; }
const char *Vev_Design_Failure_Text() { return RED_ON "Fehler bei der Bemessung !!" COLOUR_OFF; }
const char *Vev_Verdict_Fulfilled() { return BLUE_ON "Nachweis erbracht" COLOUR_OFF; }
const char *Vev_Verdict_Not_Ensured() { return RED_ON "Tragfähigkeit nicht gewährleistet !!" COLOUR_OFF; }
const char *Vev_Verdict_Not_Determinable() { return RED_ON "Tragfähigkeit nicht ermittelbar !!" COLOUR_OFF; }

void Vev_Error_Line(FILE *stream, const char *message)
{
    if (!stream)
        return;
    Vev_Printf(stream, "%s%s%s%s", LINE_PREFIX, RED_ON, _Text(message), COLOUR_OFF);
    Vev_Printf(stream, " %s\n", Vev_Mark_Error());
}

void Vev_Note_Line(FILE *stream, const char *message)
{
    if (!stream)
        return;
    Vev_Printf(stream, "%s%s%s !%s\n", LINE_PREFIX, PURPLE_ON, _Text(message), COLOUR_OFF);
}

void Vev_Ok_Line(FILE *stream, const char *text)
{
    if (!stream)
        return;
    Vev_Printf(stream, "%s%s  %s\n", LINE_PREFIX, _Text(text), Vev_Mark_Ok());
}

void Vev_Check_Failed_Line(FILE *stream, const char *reference)
{
    if (!stream)
        return;
    Vev_Printf(stream, "%s╬HDer Nachweis konnte nicht erbracht werden", LINE_PREFIX);
    if (reference && *reference)
        Vev_Printf(stream, ", s. %s", reference);
    Vev_Printf(stream, " %s\n", Vev_Mark_Error());
}

namespace {
// "<prefix>╬H<red>Fehler <what>[ <text>]<off> <mark>\n"
void _Vev_Red_Failure_Line(FILE *stream, const char *what, const char *text)
{
    if (!stream)
        return;
    Vev_Printf(stream, "%s╬H%s%s", LINE_PREFIX, RED_ON, what);
    if (text && *text)
        Vev_Printf(stream, " %s", text);
    Vev_Printf(stream, "%s %s\n", COLOUR_OFF, Vev_Mark_Error());
}
} // namespace

void Vev_Calculation_Error_Line(FILE *stream, const char *text)
{
    _Vev_Red_Failure_Line(stream, "Fehler bei der Berechnung", text);
}

void Vev_Data_Check_Error_Line(FILE *stream, const char *text)
{
    _Vev_Red_Failure_Line(stream, "Fehler beim Datencheck", text);
}

void Vev_Not_Calculated_Line(FILE *stream, const char *text)
{
    if (!stream)
        return;
    Vev_Printf(stream, "%s", LINE_PREFIX);
    if (text && *text)
        Vev_Printf(stream, "%s: ", text);
    Vev_Printf(stream, "Berechnung nicht durchgeführt %s\n", Vev_Mark_Note());
}

void Vev_Ec3_Note_Line(FILE *stream)
{
    if (!stream || !STEEL_EC3_NOTE_SWITCH)
        return;
    Vev_Printf(stream, "%s%sBedingung nach EC 3-1-8 sollte eingehalten werden%s\n", LINE_PREFIX,
               PURPLE_ON, COLOUR_OFF);
    STEEL_EC3_NOTE_SWITCH = 0;
}

void Vev_Default_Pair(void * /*ignored*/, double *a, double *b)
{
    if (a)
        *a = 18.0;
    if (b)
        *b = 24.0;
}

// nad_input_block.cpp - the annex block of the input file and the legacy
// annex list of older input files.
#include "nad/nad_input_block.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "frame/mem_alloc.h"
#include "frame/position_state.h"
#include "itools/line_readers.h"
#include "nad/nad_choice.h"
#include "nad/nad_file.h"
#include "nad/nad_set.h"
#include "nad/nad_print_parts.h"
#include "nad/nad_selection_sheet.h"
#include "nad/nad_warning_sheet.h"
#include "orvlib/orvparam_scan.h"

namespace {

// Writes and reads back the name of the chosen annex set in an input file, and keeps a doubly
// linked list of legacy sets for older files that carry the parameters themselves. The list is
// loaded on first use; an embedded set is then appended, compared with the entries before it and
// dropped again when one matches. LEGACY_ACTIVE holds the outcome, and callers ask for its name
// afterwards. Head, tail, count and active entry are shared state that has to change together.
Legacy_Nad_Entry *LEGACY_HEAD = nullptr;
Legacy_Nad_Entry *LEGACY_TAIL = nullptr;
int LEGACY_COUNT = 0;
// Points into the list and owns nothing. Unlink leaves it alone, so code that drops the active
// entry must set it anew before it is used.
Legacy_Nad_Entry *LEGACY_ACTIVE = nullptr;
int LEGACY_LOADED = 0;

const char *const GERMANY = "Deutschland";

// Keeps at most limit bytes of the name; a longer one is cut, and the field stays terminated.
void Copy_Name(Legacy_Nad_Entry *entry, const char *name, size_t limit)
{
    std::snprintf(entry->name, sizeof entry->name, "%.*s", static_cast<int>(limit), name);
}

// Takes the entry out of the chain without releasing it: the caller frees it. Without a neighbour
// on one side, the head or tail moves instead.
void Unlink(Legacy_Nad_Entry *entry)
{
    if (entry->previous)
        entry->previous->next = entry->next;
    else
        LEGACY_HEAD = entry->next;
    if (entry->next)
        entry->next->previous = entry->previous;
    else
        LEGACY_TAIL = entry->previous;
    --LEGACY_COUNT;
}

int Factors_Agree(const Legacy_Load_Factors *a, const Legacy_Load_Factors *b)
{
    const double *pa = &a->building_gamma[0][0][0];
    const double *pb = &b->building_gamma[0][0][0];
    for (int i = 0; i < 4 * 7 * 2; ++i)
        if (std::fabs(pa[i] - pb[i]) > 0.0001)
            return 0;
    for (int c = 0; c < 12; ++c)
        for (int k = 0; k < 3; ++k)
            if (std::fabs(a->psi[c][k] - b->psi[c][k]) > 0.0001)
                return 0;
    return 1;
}

// Reads the three parts and the load factors of one legacy set.
void Read_Legacy_Parts(FILE *stream, Legacy_Nad_Entry *entry)
{
    // Defaults come first because a block may end early: what Nad_Legacy_Read_Factors does not
    // reach, for one, keeps the value set here.
    Nad_Ec2_Recommended(&entry->ec2);
    Nad_Ec3_Defaults(&entry->ec3);
    Nad_Ec5_Defaults(&entry->ec5);
    Nad_Legacy_Factor_Defaults(&entry->load_factors);
    // The four reads follow the order of the blocks in the file; each goes on where the one before
    // it stopped.
    Nad_Ec2_Read(stream, &entry->ec2);
    Nad_Ec3_Read(stream, &entry->ec3, 0);
    Nad_Ec5_Read(stream, &entry->ec5, 0);
    Nad_Legacy_Read_Factors(stream, &entry->load_factors);
}

// The start of the line at position (at most 20 bytes) into shown, with
// bytes outside printable ASCII as \xNN and quoted; "" at the end of the
// file. The stream's position is put back.
void Shown_Line_Start(FILE *stream, long position, char *shown, size_t size)
{
    shown[0] = '\0';
    const long kept = std::ftell(stream);
    if (kept < 0 || std::fseek(stream, position, SEEK_SET) != 0)
        return;
    std::string text;
    bool more = false;
    for (int n = 0;; ++n) {
        const int c = std::fgetc(stream);
        if (c == EOF || c == '\n' || c == '\r')
            break;
        // The twenty-first byte is not shown; it only proves that the line goes on, which adds the
        // dots.
        if (n == 20) {
            more = true;
            break;
        }
        char piece[16];
        if (c >= 0x20 && c < 0x7F && c != '\\' && c != '"')
            std::snprintf(piece, sizeof piece, "%c", c);
        else
            std::snprintf(piece, sizeof piece, "\\x%02X", static_cast<unsigned>(c));
        text += piece;
    }
    // At worst 20 bytes of four characters each, two quotes, three dots and the terminator: 86
    // characters, within the 100 that Nad_Read_Input_Keyword provides.
    if (!text.empty())
        std::snprintf(shown, size, "\"%s%s\"", text.c_str(), more ? "..." : "");
    std::fseek(stream, kept, SEEK_SET);
}

} // namespace

int Nad_Write_Input(FILE *stream)
{
    if (!stream)
        return -1;
    const char *name = Nad_Current_Name();
    int result = std::fprintf(stream, "\n\nACTIV_NADNAME\n");
    if (result < 0)
        return result;
    return std::fprintf(stream, "\xAE%s\xAF\n", name ? name : GERMANY);
}

int Nad_Read_Input_Keyword(FILE *stream)
{
    if (!stream || !Find_Key_Line("ACTIV_NADNAME", stream, nullptr)) {
        if (NAD_TRACE)
            std::printf("\nSET: Preparing %s ...\n", GERMANY);
        // The set is chosen before the note is made, so that ACTIVE_NAD_NAME already holds the
        // outcome of the choice.
        int result = Nad_Set_By_Name(GERMANY);
        Nad_Choice_Name(NAD_NAME_NOT_GIVEN, nullptr, 0, ACTIVE_NAD_NAME);
        return result;
    }
    // Where the name begins: its line, and what stands there when it does
    // not read.
    int c;
    do
        c = std::fgetc(stream);
    while (c == ' ' || c == '\t' || c == '\r' || c == '\n');
    // After a successful fgetc the position is one past the byte, hence the minus one; at the end
    // of the file nothing was taken.
    const long start = c == EOF ? std::ftell(stream) : std::ftell(stream) - 1;
    // The byte goes back so that the name reader meets the opening guillemet itself.
    if (c != EOF)
        std::ungetc(c, stream);
    char name[GUILLEMET_NAME_MAX + 1] = "";
    const int length = Read_Guillemet_Name(stream, name);
    if (length > 0)
        return Nad_Set_By_Name(name);
    // c still holds the first byte after the blanks. Length 0 with any other byte there is text
    // that is no name, and falls through to the unreadable case.
    if (length == 0 && (c == 0xAE || c == EOF)) {
        // An empty name, or none before the end of the file, counts as none.
        int result = Nad_Set_By_Name(GERMANY);
        Nad_Choice_Name(NAD_NAME_NOT_GIVEN, nullptr, 0, ACTIVE_NAD_NAME);
        return result;
    }
    char found[100] = "";
    Shown_Line_Start(stream, start, found, sizeof found);
    const int line = Line_Number_At(stream, start);
    int result = Nad_Set_By_Name(GERMANY);
    Nad_Choice_Name(NAD_NAME_UNREADABLE, found, line, ACTIVE_NAD_NAME);
    // In refresh mode the sheet is not shown and Germany stays chosen. Otherwise a non-zero answer
    // opens the selection, whose result replaces that of the fallback.
    if (!REFRESH_MODE && Nad_Show_Fallback_Warning(found[0] ? found : "?", ACTIVE_NAD_NAME))
        result = Nad_Open_Selection();
    return result;
}

int Nad_Read_Embedded_Keyword(FILE *stream)
{
    // The list has to stand before the embedded set is read, or there would be no entries to
    // compare it with.
    if (!LEGACY_LOADED)
        Nad_Legacy_Load_List();
    if (!stream || !Find_Key_Line("ACTIV_NAD_EC2", stream, nullptr))
        return 0;
    return Nad_Read_Embedded(stream);
}

const char *Nad_Legacy_Active_Name()
{
    if (!LEGACY_LOADED)
        Nad_Legacy_Load_List();
    return LEGACY_ACTIVE ? LEGACY_ACTIVE->name : "*** unbekannt ***";
}

int Nad_Read_Embedded(FILE *stream)
{
    // The new entry is already the tail and active, so nothing is left to do when no earlier entry
    // matches.
    Legacy_Nad_Entry *fresh = Nad_Legacy_New_Entry();
    if (!fresh)
        return 1; // out of memory: the active entry stays as it was
    fresh->id = 17;
    fresh->origin = 2;
    Copy_Name(fresh, "lokale Definitionen", LEGACY_NAD_NAME_SIZE - 1);
    if (stream)
        Read_Legacy_Parts(stream, fresh);
    for (Legacy_Nad_Entry *e = LEGACY_HEAD; e && e != fresh; e = e->next) {
        bool same = Nad_Ec2_Compare(&e->ec2, &fresh->ec2) == 0 && Nad_Ec3_Compare(&e->ec3, &fresh->ec3) == 0 &&
                    Nad_Ec5_Compare(&e->ec5, &fresh->ec5) == 0 && Factors_Agree(&e->load_factors, &fresh->load_factors);
        // A non-zero base_number on both sides in the same block is enough for a match, even where
        // the values differ.
        bool both_national = (e->ec2.base_number != 0 && fresh->ec2.base_number != 0) ||
                             (e->ec3.base_number != 0 && fresh->ec3.base_number != 0) ||
                             (e->ec5.base_number != 0 && fresh->ec5.base_number != 0);
        if (same || both_national) {
            // Unlinked before it is freed, and the active pointer, which still names fresh, moves
            // to the match.
            Unlink(fresh);
            MEM_FREE(fresh);
            LEGACY_ACTIVE = e;
            return 1;
        }
    }
    return 1;
}

Legacy_Nad_Entry *Nad_Legacy_New_Entry()
{
    Legacy_Nad_Entry *entry = static_cast<Legacy_Nad_Entry *>(MEM_CALLOC(1, sizeof(Legacy_Nad_Entry)));
    if (!entry)
        return nullptr;
    entry->id = 19;
    entry->origin = 1;
    Copy_Name(entry, "EC-Standardparameter", LEGACY_NAD_NAME_SIZE - 1);
    Nad_Ec2_Recommended(&entry->ec2);
    Nad_Ec3_Defaults(&entry->ec3);
    Nad_Ec5_Defaults(&entry->ec5);
    Nad_Legacy_Factor_Defaults(&entry->load_factors);
    // Entries are added at the tail only; Nad_Legacy_Back_To relies on this to tell later entries
    // from marked ones.
    entry->previous = LEGACY_TAIL;
    entry->next = nullptr;
    if (LEGACY_TAIL)
        LEGACY_TAIL->next = entry;
    else
        LEGACY_HEAD = entry;
    LEGACY_TAIL = entry;
    ++LEGACY_COUNT;
    LEGACY_ACTIVE = entry;
    return entry;
}

Legacy_Nad_Entry *Nad_Legacy_Load_List()
{
    Legacy_Nad_Entry *head = Nad_Legacy_New_Entry();
    if (head)
        head->origin = 0;
    const char *dram = std::getenv("DRAM");
    char path[1024];
    FILE *stream = nullptr;
    if (dram && Nad_Join_Path(path, sizeof path, dram, nullptr, "NADs-EC2.DEF"))
        stream = std::fopen(path, "r");
    if (stream) {
        // Lines of up to 199 characters; each entry begins with a "#NAD"
        // line, its number and name follow, then the blocks, read as tokens.
        // Each entry takes a few kilobytes: a file with more sets than any
        // user keeps is refused whole, and the list holds the head only.
        char line[200];
        int sets = 0;
        while (Nad_Next_Line(stream, line, sizeof line)) {
            if (std::strncmp(line, "#NAD", 4) != 0)
                continue;
            // Counted before the entry is made: the 1001st "#NAD" line drops the 1000 sets read so
            // far, back to the head.
            if (++sets > LEGACY_NAD_MAX_SETS) {
                while (LEGACY_TAIL && LEGACY_TAIL != head) {
                    Legacy_Nad_Entry *last = LEGACY_TAIL;
                    Unlink(last);
                    MEM_FREE(last);
                }
                break;
            }
            Legacy_Nad_Entry *entry = Nad_Legacy_New_Entry();
            if (!entry)
                break; // out of memory: the list keeps what it has
            char name[GUILLEMET_NAME_MAX + 1] = "";
            // Without a readable number the id becomes 0, so the search for id 18 below passes the
            // entry over.
            if (std::fscanf(stream, " %d", &entry->id) != 1)
                entry->id = 0;
            Read_Guillemet_Name(stream, name);
            Copy_Name(entry, name, LEGACY_NAD_NAME_MAX);
            Read_Legacy_Parts(stream, entry);
        }
        std::fclose(stream);
    }
    // Each new entry made itself active, and a refused file has freed the last of them, so the
    // pointer is set back to the head before the search.
    LEGACY_ACTIVE = head;
    for (Legacy_Nad_Entry *e = LEGACY_HEAD; e; e = e->next)
        if (e->id == 18) {
            LEGACY_ACTIVE = e;
            break;
        }
    // Set even when the file is missing, so the load is not tried again until Nad_Legacy_Clear.
    LEGACY_LOADED = 1;
    return LEGACY_ACTIVE;
}

int Nad_Legacy_Read_Factors(FILE *stream, Legacy_Load_Factors *factors)
{
    if (!stream || !factors)
        return 0;
    char word[32];
    int result = std::fscanf(stream, "%31s", word);
    // Another word gives result 1 as well, and that word has been taken from the stream.
    if (result != 1 || std::strcmp(word, "Lastfaktoren") != 0)
        return result;
    int n = 0;
    result = std::fscanf(stream, "%d", &n);
    if (result != 1)
        return result;
    // n only decides between one situation and all four: n = 3 reads 28 pairs, n = 0 reads 7 and
    // leaves the other situations as they were.
    int situations = n > 0 ? 4 : 1;
    for (int s = 0; s < situations; ++s)
        for (int k = 0; k < 7; ++k) {
            result = std::fscanf(stream, "%lf%lf", &factors->building_gamma[s][k][0], &factors->building_gamma[s][k][1]);
            // A short read stops here, and the values already stored stay.
            if (result != 2)
                return result;
        }
    for (int c = 0; c < 12; ++c) {
        result = std::fscanf(stream, "%lf%lf%lf", &factors->psi[c][0], &factors->psi[c][1], &factors->psi[c][2]);
        if (result != 3)
            return result;
    }
    return result;
}

void Nad_Legacy_Factor_Defaults(Legacy_Load_Factors *factors)
{
    if (!factors)
        return;
    // The building part of the EN 1990 block's recommended values.
    Nad_Ec0_Params ec0;
    Nad_Ec0_Defaults(&ec0);
    // The size is that of the destination, so both gamma arrays must keep the same shape of 4 x 7
    // x 2.
    std::memcpy(factors->building_gamma, ec0.building_gamma, sizeof factors->building_gamma);
    for (int c = 0; c < 12; ++c)
        for (int k = 0; k < 3; ++k)
            factors->psi[c][k] = ec0.building_psi[c][k];
}

int Nad_Input_Hook_Zero()
{
    return 0;
}

int Nad_Print_Hook(FILE *out)
{
    return Nad_Print_Ec0_If_Shown(out);
}

void Nad_Legacy_Clear()
{
    Legacy_Nad_Entry *e = LEGACY_HEAD;
    while (e) {
        Legacy_Nad_Entry *next = e->next;
        MEM_FREE(e);
        e = next;
    }
    // Marks, entry pointers and names handed out earlier point to freed memory from here on.
    LEGACY_HEAD = LEGACY_TAIL = LEGACY_ACTIVE = nullptr;
    LEGACY_COUNT = 0;
    LEGACY_LOADED = 0;
}

Legacy_Nad_Mark Nad_Legacy_Mark()
{
    return Legacy_Nad_Mark{LEGACY_LOADED, LEGACY_TAIL, LEGACY_ACTIVE};
}

void Nad_Legacy_Back_To(const Legacy_Nad_Mark &mark)
{
    // A list not loaded then, or built anew since (the marked entries are
    // gone): released whole, the next use loads it again.
    bool marked_tail_there = false;
    // Only addresses are compared; mark.tail is not followed, because its entry may have been
    // freed.
    for (Legacy_Nad_Entry *e = LEGACY_HEAD; e && !marked_tail_there; e = e->next)
        marked_tail_there = e == mark.tail;
    if (!mark.loaded || !LEGACY_LOADED || !marked_tail_there) {
        Nad_Legacy_Clear();
        return;
    }
    // Entries are only appended or dropped again: those after the marked
    // tail came later.
    while (LEGACY_TAIL && LEGACY_TAIL != mark.tail) {
        Legacy_Nad_Entry *last = LEGACY_TAIL;
        Unlink(last);
        MEM_FREE(last);
    }
    LEGACY_ACTIVE = mark.active;
}

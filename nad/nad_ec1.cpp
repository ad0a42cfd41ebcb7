// nad_ec1.cpp - the EN 1991 wind and snow tables of an annex set: the
// definition file, the value files, the entry's text form, compare, copy
// and free.
#include "nad/nad_ec1.h"

#include "frame/mem_alloc.h"
#include "itools/line_readers.h"
#include "nad/nad_file.h"
#include "nad/nad_set.h"
#include "platform/desktop/environment.h"

#include <cerrno>
#include <cmath>
#include <cstring>

namespace {

const char DEFINITION_FILE[] = "WUSL-Tabs.def"; // in DATA/NAD
const char SHIPPED_VALUES[] = "WUSL-Tabs.val";  // in DATA/NAD
const char USER_VALUES[] = "WUSL-NADs.def";     // in DRAM

// Line buffers: definitions 198 characters, value files 298.
constexpr int DEFINITION_LINE = 199;
constexpr int VALUE_LINE = 299;

// Returns a heap copy that the caller owns. A null text becomes an empty string, so callers need
// no null test on the result.
char *Copy_Text(const char *text)
{
    char *copy = MEM_STRDUP(text ? text : "");
    if (!copy)
        Stop_Out_Of_Memory();
    return copy;
}

// Releases one table in full, the texts and values first because their pointers are lost once the
// struct itself is freed. Clearing the slot that pointed to it is left to the caller.
void Free_Table(Nad_Ec1_Table *table)
{
    if (!table)
        return;
    MEM_FREE(table->title);
    MEM_FREE(table->subtitle);
    MEM_FREE(table->value_title);
    MEM_FREE(table->picture);
    MEM_FREE(table->values);
    MEM_FREE(table);
}

// The table number n (1 to 10) at the start of text, or 0.
int Table_Number(const char *text)
{
    int n = 0;
    // The scan stops at the first character that is no digit, so the rest of the line does not
    // matter: "7 abc" gives 7, while "0", "11" and "abc" give 0.
    if (std::sscanf(text, "%d", &n) != 1 || n < 1 || n > NAD_EC1_TABLE_COUNT)
        return 0;
    return n;
}

// Not loaded, no value title, all values zero.
void Unload(Nad_Ec1_Table *table)
{
    MEM_FREE(table->value_title);
    table->value_title = nullptr;
    table->loaded = 0;
    // The array stays allocated and only its contents are cleared. Its size must match the rows
    // and columns it was allocated with, which is why the shape is left alone here.
    std::memset(table->values, 0, sizeof(double) * (size_t)table->rows * (size_t)table->columns);
}

// Reads the five definition lines into a new table; null when they break
// off or do not convert, or when the extent is out of range (*shape_bad
// then set, the lines are read).
Nad_Ec1_Table *Read_Definition(FILE *stream, bool *shape_bad)
{
    *shape_bad = false;
    char title[DEFINITION_LINE], subtitle[DEFINITION_LINE], line[DEFINITION_LINE];
    char picture[DEFINITION_LINE];
    int layout[8], columns = 0, rows = 0;
    if (!Nad_Next_Line(stream, title, sizeof title) || !Nad_Next_Line(stream, subtitle, sizeof subtitle))
        return nullptr;
    // The third line fills layout 0 to 3 and the fourth 4 to 7. Both must convert in full before
    // anything is allocated, so the early returns have nothing to free.
    if (!Nad_Next_Line(stream, line, sizeof line) ||
        std::sscanf(line, "%d%d%d%d", &layout[0], &layout[1], &layout[2], &layout[3]) != 4)
        return nullptr;
    if (!Nad_Next_Line(stream, line, sizeof line) ||
        std::sscanf(line, "%d%d%d%d", &layout[4], &layout[5], &layout[6], &layout[7]) != 4)
        return nullptr;
    // The picture word cannot be longer than its line.
    if (!Nad_Next_Line(stream, line, sizeof line) || std::sscanf(line, "%d%d%198s", &columns, &rows, picture) != 3)
        return nullptr;
    // Tested only after all five lines are consumed, so the caller can go on searching for the
    // next "#TAB". The limit also bounds the allocation below to 1000 x 1000 values.
    if (columns < 1 || rows < 1 || columns > NAD_EC1_MAX_EXTENT || rows > NAD_EC1_MAX_EXTENT) {
        *shape_bad = true;
        return nullptr;
    }
    // Zeroed memory gives the new table a null value_title and loaded 0, the state that holds
    // until a value file brings numbers for it.
    auto *table = static_cast<Nad_Ec1_Table *>(MEM_CALLOC(1, sizeof(Nad_Ec1_Table)));
    if (!table)
        Stop_Out_Of_Memory();
    table->title = Copy_Text(title);
    table->subtitle = Copy_Text(subtitle);
    table->picture = Copy_Text(picture);
    table->columns = columns;
    table->rows = rows;
    std::memcpy(table->layout, layout, sizeof layout);
    // A corner becomes an extent.
    table->layout[4] -= table->layout[0];
    // Numbers 0 and 1 themselves stay as read: 10 and 20 with a corner at 110 and 220 leave 100
    // and 200 in places 4 and 5.
    table->layout[5] -= table->layout[1];
    table->values = static_cast<double *>(MEM_CALLOC((size_t)rows * (size_t)columns, sizeof(double)));
    if (!table->values)
        Stop_Out_Of_Memory();
    return table;
}

// Path of the user's value file (number not 0) or the shipped one.
bool Value_File_Path(char *path, size_t size, int number)
{
    // Only zero or not zero matters here, the number selects no entry. The user's file lies
    // directly in DRAM, the shipped one in the NAD folder below DATA.
    if (number != 0)
        return Nad_Join_Path(path, size, ORVGetEnv("DRAM"), nullptr, USER_VALUES) != 0;
    return Nad_Join_Path(path, size, ORVGetEnv("DATA"), "NAD", SHIPPED_VALUES) != 0;
}

// True when line holds name alone (trailing blanks passed over).
bool Names_Set(const char *line, const char *name)
{
    size_t length = std::strlen(name);
    // Comparing the prefix alone would let "Set A" match the line "Set AB"; the loop below
    // therefore accepts nothing but blanks and tabs behind the name.
    if (std::strncmp(line, name, length) != 0)
        return false;
    for (const char *p = line + length; *p; p++)
        if (*p != ' ' && *p != '\t')
            return false;
    return true;
}

} // namespace

void Nad_Ec1_Free(Nad_Ec1_Tables *block)
{
    if (!block)
        return;
    // The loop variable is a reference to the slot, so setting it to null reaches the record. A
    // second call, such as the one from the destructor after an explicit free, then finds nothing
    // left to free.
    for (Nad_Ec1_Table *&table : block->table) {
        Free_Table(table);
        table = nullptr;
    }
}

int Nad_Ec1_Read_Definitions(Nad_Ec1_Tables *block)
{
    char path[4096];
    if (!block || !Nad_Join_Path(path, sizeof path, ORVGetEnv("DATA"), "NAD", DEFINITION_FILE))
        return 0;
    FILE *stream = std::fopen(path, "r");
    if (!stream)
        return 0;
    // Placed after the open so that a missing file costs the block nothing. The mode and both data
    // values are not reset by this function.
    Nad_Ec1_Free(block);
    std::memset(block->table_option, 0, sizeof block->table_option);

    int count = 0;
    char line[DEFINITION_LINE];
    while (Nad_Next_Line(stream, line, sizeof line)) {
        if (std::strncmp(line, "#TAB", 4) != 0)
            continue;
        int n = Table_Number(line + 4);
        if (n == 0)
            continue;
        bool shape_bad = false;
        Nad_Ec1_Table *table = Read_Definition(stream, &shape_bad);
        if (!table) {
            if (shape_bad)
                continue; // no table of that number
            break;
        }
        // The count rises only for a slot that was empty, so it equals the number of tables held:
        // "#TAB3" defined twice counts once.
        if (block->table[n - 1])
            Free_Table(block->table[n - 1]); // a number defined twice: the last counts
        else
            count++;
        block->table[n - 1] = table;
    }
    std::fclose(stream);
    return count;
}

int Nad_Ec1_Read_Block(FILE *stream, Nad_Ec1_Tables *block)
{
    if (!stream || !block)
        return 0;
    if (NAD_TRACE)
        std::printf(" EC1: reading ... ");
    char line[VALUE_LINE];
    int stopped = 0;
    while (Nad_Next_Line(stream, line, sizeof line)) {
        // This line belongs to the following entry and is already consumed. The result 1 tells
        // Nad_Ec1_Read_Values that it stands inside a new entry and must not search for another
        // "#NAD" first.
        if (std::strncmp(line, "#NAD", 4) == 0) {
            stopped = 1;
            break;
        }
        if (std::strncmp(line, "~DATA", 5) == 0) {
            int passed_over, v1, v2;
            // Read into locals first, so an incomplete line changes neither data value. The first
            // number is dropped; Nad_Ec1_Write_Block puts a 1 in its place.
            if (std::fscanf(stream, "%d%d%d", &passed_over, &v1, &v2) == 3) {
                block->data_value_1 = v1;
                block->data_value_2 = v2;
            }
        } else if (std::strncmp(line, "~TAB99", 6) == 0) {
            // This branch must stand before the general "~TAB" one, which shares its prefix and
            // would drop 99 as a number out of range. The count comes from the file, so the loop
            // is also bounded by the size of table_option.
            int count = 0, passed_over = 0;
            if (std::fscanf(stream, "%d%d", &count, &passed_over) == 2)
                for (int i = 0; i < count && i < NAD_EC1_TABLE_COUNT; i++)
                    if (std::fscanf(stream, "%d", &block->table_option[i]) != 1)
                        break;
            if (NAD_TRACE)
                std::printf("99");
        } else if (std::strncmp(line, "~TAB", 4) == 0) {
            int n = Table_Number(line + 4);
            Nad_Ec1_Table *table = n ? block->table[n - 1] : nullptr;
            if (!table)
                continue; // a table that is not defined: its lines are passed over
            char title[VALUE_LINE];
            if (!Nad_Next_Line(stream, title, sizeof title))
                break;
            // A table may be read more than once, by a later entry or another load, so the earlier
            // title is released before the new one takes its place.
            MEM_FREE(table->value_title);
            table->value_title = Copy_Text(title);
            // The shape comes from the definition, not from the value file: a table of 3 rows and
            // 4 columns takes 12 numbers, row by row, however they are spread over lines.
            const size_t count = (size_t)table->rows * (size_t)table->columns;
            // When the list is short, the scan fails on the "~" of the next marker and leaves it
            // in the stream, so the outer loop still sees that marker. The places not reached keep
            // their former values, and the table counts as loaded all the same.
            for (size_t i = 0; i < count; i++)
                if (std::fscanf(stream, " %lf", &table->values[i]) != 1)
                    break; // a short list keeps what it read
            table->loaded = 1;
            if (NAD_TRACE)
                std::printf("%d.", n);
        }
    }
    if (NAD_TRACE)
        std::printf("\n");
    return stopped;
}

int Nad_Ec1_Read_Values(const char *path, const char *name, Nad_Ec1_Tables *block)
{
    if (!path || !name || !block)
        return 0;
    FILE *stream = std::fopen(path, "r");
    if (!stream)
        return 0;
    if (NAD_TRACE)
        std::printf(" EC1: searching %s\n", name);
    // Every entry is examined, also one that directly follows an entry of
    // the set: the block reader stops on the next entry's "#NAD" line.
    char line[VALUE_LINE];
    bool at_entry = false;
    // With at_entry set, the "#NAD" line is already behind the stream, so no line is read here and
    // the next one read is the name.
    while (at_entry || Nad_Next_Line(stream, line, sizeof line)) {
        if (!at_entry && std::strncmp(line, "#NAD", 4) != 0)
            continue;
        at_entry = false;
        if (!Nad_Next_Line(stream, line, sizeof line))
            break;
        if (std::strncmp(line, "#NAD", 4) == 0) {
            at_entry = true; // an entry without a name line
            continue;
        }
        // The lines of an entry with another name need no special skipping: the loop passes over
        // them until the next "#NAD".
        if (!Names_Set(line, name))
            continue;
        // The block's mode changes only when a number converts; otherwise it keeps what it had.
        int mode = 0;
        if (std::fscanf(stream, "%d", &mode) == 1)
            block->mode = mode;
        // The search goes on after a match, so with several entries of the same name the later one
        // wins for each table it carries. This is how an entry appended by Nad_Ec1_Write_User
        // overrides an older one.
        at_entry = Nad_Ec1_Read_Block(stream, block) == 1;
    }
    // The result is also 0 when no entry had the name, so it does not tell whether values were
    // read.
    return std::fclose(stream);
}

int Nad_Ec1_Defaults(Nad_Ec1_Tables *block)
{
    if (!block)
        return 0;
    // Set before the load, so these values stand when the file or the entry is missing or carries
    // no "~DATA" line. The mode is not preset here.
    block->data_value_1 = 2;
    block->data_value_2 = 2;
    // Nothing of the set chosen before stays: the new set's entry only
    // brings the tables it carries.
    std::memset(block->table_option, 0, sizeof block->table_option);
    for (Nad_Ec1_Table *table : block->table)
        if (table)
            Unload(table);
    // Number 0 selects the shipped value file.
    return Nad_Ec1_Load(0, "EC-Standardparameter", block);
}

int Nad_Ec1_Load(int number, const char *name, Nad_Ec1_Tables *block)
{
    char path[4096];
    if (!block || !name || !Value_File_Path(path, sizeof path, number))
        return 0;
    return Nad_Ec1_Read_Values(path, name, block);
}

Nad_Ec1_Table *Nad_Ec1_Set_Base(Nad_Ec1_Tables *block, int base)
{
    if (!block)
        return nullptr;
    block->mode = base == 0 ? 1 : 2;
    // Index 7 is table 8 and index 8 is table 9. The numbers in the table stay; with loaded 0 it
    // is left out of writing, and the compare does not look at its values.
    Nad_Ec1_Table *table = block->table[base == 0 ? 7 : 8];
    if (table) {
        MEM_FREE(table->value_title);
        table->value_title = nullptr;
        table->loaded = 0;
    }
    return table;
}

int Nad_Ec1_Write_Block(FILE *stream, const Nad_Ec1_Tables *block)
{
    if (!stream || !block)
        return 0;
    int result = std::fprintf(stream, "~DATA\n");
    // Each print runs only while the result is not negative, so the first failure passes through
    // all later steps unchanged to the caller.
    if (result >= 0)
        result = std::fprintf(stream, "%d %d %d\n\n", 1, block->data_value_1, block->data_value_2);
    for (int n = 1; n <= NAD_EC1_TABLE_COUNT && result >= 0; n++) {
        const Nad_Ec1_Table *table = block->table[n - 1];
        // A table that is not loaded leaves no trace in the entry, so reading the entry back does
        // not touch that table.
        if (!table || !table->loaded)
            continue;
        result = std::fprintf(stream, "~TAB%d\n%s\n", n, table->value_title ? table->value_title : "");
        for (int j = 0; j < table->rows && result >= 0; j++) {
            // The blank in front of each number keeps neighbours apart even when one outgrows the
            // width of 6, as 1234.567 does. Three decimals are written: 0.1234 becomes 0.123.
            for (int k = 0; k < table->columns && result >= 0; k++)
                result = std::fprintf(stream, " %6.3f", table->values[(size_t)j * table->columns + k]);
            if (result >= 0)
                result = std::fprintf(stream, "\n");
        }
        if (result >= 0)
            result = std::fprintf(stream, "\n");
    }
    // The header gives the count 10 and a 0 that the reader passes over; the ten options follow on
    // the same line.
    if (result >= 0)
        result = std::fprintf(stream, "~TAB99\n %d 0", NAD_EC1_TABLE_COUNT);
    for (int i = 0; i < NAD_EC1_TABLE_COUNT && result >= 0; i++)
        result = std::fprintf(stream, " %d", block->table_option[i]);
    if (result >= 0)
        result = std::fprintf(stream, "\n\n");
    return result;
}

namespace {

// Carries the arguments of Nad_Ec1_Write_User through the untyped data pointer of Nad_Replace_File
// to Write_User_Entry. It owns nothing and only borrows the caller's pointers for that call.
struct User_Entry {
    int append;
    const char *old_path;
    const char *name;
    const Nad_Ec1_Tables *block;
};

// Writes the old contents (when appending) and the entry; 0 when every
// read and write went through.
int Write_User_Entry(FILE *stream, const void *data)
{
    const auto *entry = static_cast<const User_Entry *>(data);
    if (entry->append) {
        // Opened in binary mode so that the old entries are carried over byte for byte, line ends
        // included.
        if (FILE *old = std::fopen(entry->old_path, "rb")) {
            char buffer[8192];
            size_t got;
            bool ok = true;
            while (ok && (got = std::fread(buffer, 1, sizeof buffer, old)) > 0)
                ok = std::fwrite(buffer, 1, got, stream) == got;
            // A read of 0 bytes ends the loop at the end of the file and on an error alike; only
            // ferror tells them apart, and a partial copy must not replace the old file.
            ok = ok && !std::ferror(old);
            std::fclose(old);
            if (!ok)
                return 1;
        } else if (errno != ENOENT) {
            return 1; // an old file that cannot be read would be lost
        }
    }
    // The name alone on its line, cut at a line end it might hold.
    const int name_length = (int)std::strcspn(entry->name, "\r\n");
    // A name "Set A" followed by a line break and more text is written as "Set A"; otherwise the
    // remainder would stand on the line where the reader expects the mode.
    if (std::fprintf(stream, "#NAD\n%.*s\n%d\n\n", name_length, entry->name, entry->block->mode) < 0)
        return 1;
    // The block writer answers a character count on success, so only a negative result is turned
    // into the failure code 1.
    return Nad_Ec1_Write_Block(stream, entry->block) < 0 ? 1 : 0;
}

} // namespace

int Nad_Ec1_Write_User(int append, const char *name, const Nad_Ec1_Tables *block)
{
    char path[4096];
    if (!name || !block || !Nad_Join_Path(path, sizeof path, ORVGetEnv("DRAM"), nullptr, USER_VALUES))
        return 1;
    // The old contents are read from the same path that is being replaced, which works because the
    // new text goes to a separate file until it is complete.
    User_Entry entry{append, path, name, block};
    return Nad_Replace_File(path, Write_User_Entry, &entry);
}

int Nad_Ec1_Compare(const Nad_Ec1_Tables *a, const Nad_Ec1_Tables *b)
{
    if (!a || !b)
        return 1;
    for (int i = 0; i < NAD_EC1_TABLE_COUNT; i++) {
        const Nad_Ec1_Table *ta = a->table[i];
        const Nad_Ec1_Table *tb = b->table[i];
        // A table that only one side defines is passed over and does not count as a difference.
        if (!ta || !tb)
            continue;
        if ((ta->loaded != 0) != (tb->loaded != 0))
            return 1;
        if (!ta->loaded)
            continue;
        // Tested before the values because the loop below uses one index for both arrays, which is
        // only valid when the shapes are equal.
        if (ta->rows != tb->rows || ta->columns != tb->columns)
            return 1;
        const size_t count = (size_t)ta->rows * (size_t)ta->columns;
        for (size_t k = 0; k < count; k++)
            if (std::fabs(ta->values[k] - tb->values[k]) > 0.0001)
                return 1;
    }
    if (std::memcmp(a->table_option, b->table_option, sizeof a->table_option) != 0)
        return 1;
    // The mode and the titles take no part, so blocks that differ only there count as equal.
    return a->data_value_1 != b->data_value_1 || a->data_value_2 != b->data_value_2 ? 1 : 0;
}

void Nad_Ec1_Copy(Nad_Ec1_Tables *target, const Nad_Ec1_Tables *source)
{
    // Copying a block onto itself has to stop here, because the title would be freed below before
    // it is copied.
    if (!target || !source || target == source)
        return;
    for (int i = 0; i < NAD_EC1_TABLE_COUNT; i++) {
        Nad_Ec1_Table *t = target->table[i];
        const Nad_Ec1_Table *s = source->table[i];
        if (!t || !s)
            continue;
        // Only the state is taken over; the target's numbers and value title stay in place.
        if (!s->loaded) {
            t->loaded = 0;
            continue;
        }
        // The arrays may have different row lengths, so each side is indexed with its own columns.
        // With 4 columns in the source and 3 in the target, column 2 of row 1 goes from place 6 to
        // place 5.
        const int rows = t->rows < s->rows ? t->rows : s->rows;
        const int columns = t->columns < s->columns ? t->columns : s->columns;
        for (int j = 0; j < rows; j++)
            for (int k = 0; k < columns; k++)
                t->values[(size_t)j * t->columns + k] = s->values[(size_t)j * s->columns + k];
        MEM_FREE(t->value_title);
        // A missing title stays null instead of becoming the empty string that Copy_Text would
        // make of it.
        t->value_title = s->value_title ? Copy_Text(s->value_title) : nullptr;
        t->loaded = 1;
    }
    // Options and data values are copied whatever tables were matched; the target keeps its own
    // mode.
    std::memcpy(target->table_option, source->table_option, sizeof target->table_option);
    target->data_value_1 = source->data_value_1;
    target->data_value_2 = source->data_value_2;
}

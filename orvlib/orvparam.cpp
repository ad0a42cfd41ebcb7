// orvparam.cpp - parameter records of the desktop: headers, value records
// and their text form (orvparam.h).
#include "orvlib/orvparam.h"

#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <sys/stat.h>

#include "frame/mem_alloc.h"
#include "frame/number_readers.h"
#include "orvlib/orvparam_scan.h"
#include "orvlib/string_copies.h"
#include "orvlib/text_block.h"

namespace {
// Resizes, fills, copies, writes and reads value records that own heap arrays of ints, doubles and
// strings, and headers that own a name and a comment. Copying, scattering and reading all size
// their arrays through Resize_ORVParam_Values, which keeps each count in step with its array. The
// readers overwrite their record with zeros before anything else, so a filled record has to be
// freed first or its memory is lost. The writers check texts before the first byte goes out,
// because Read_Heap_Text ends a text at the closing byte and refuses a line break inside it.
const char *const SOURCE = "orvlib/orvparam";
const int OPENING = 0xAE; // « in code page 850
const int CLOSING = 0xAF; // »
// Handed out by pointer, so a caller must neither free it nor keep it as an owned string.
char EMPTY_TEXT[1] = {0};  // the shared empty text of the getters

// Bytes left in the file behind its position, or -1 when that cannot be told
// (a pipe). Every entry of a count takes at least one byte, so a count above
// this is damaged.
long long Bytes_Left(FILE *file)
{
    struct stat st;
    // Only a regular file has a size that says how much is still to come; for anything else the
    // answer is -1 and the caller falls back on the fixed limit.
    if (fstat(fileno(file), &st) != 0 || !S_ISREG(st.st_mode))
        return -1;
    long position = std::ftell(file);
    if (position < 0)
        return -1;
    return static_cast<long long>(st.st_size) - position;
}

// A count read from the file that may be used as an array size.
bool Count_Acceptable(FILE *file, int count)
{
    // The fixed limit comes first, since it is the only upper bound when the bytes left are
    // unknown.
    if (count < 0 || count > ORVPARAM_MAX_COUNT)
        return false;
    long long left = Bytes_Left(file);
    // A rough bound that stops a damaged count before memory is requested for it: a count of 500
    // with 80 bytes left is refused, one of 60 passes here and fails later if entries are missing.
    return left < 0 || count <= left;
}

// Reads a text between 0xAE and 0xAF onto the heap. White space before it is
// passed over; with line_bound a line end stops that (the text is then empty
// and the line end stays). A first byte that is not 0xAE gives an empty text
// (the byte is consumed). *out is null for an empty text. false for a line
// end or the end of the file before 0xAF, a text above ORVPARAM_MAX_TEXT
// bytes or no memory.
bool Read_Heap_Text(FILE *file, bool line_bound, char **out)
{
    *out = nullptr;
    // An int, because fgetc gives bytes as 0 to 255 and EOF outside that range. 0xAE arrives as
    // 174, which a signed char would turn into -82 and never match OPENING.
    int c;
    for (;;) {
        c = std::fgetc(file);
        if (c == ' ' || c == '\t')
            continue;
        if (c == '\r' || c == '\n') {
            if (line_bound) {
                // The line end goes back so that the caller's read of the rest of the line stops
                // here and does not take its numbers from the next line.
                std::ungetc(c, file);
                return true;
            }
            continue;
        }
        break;
    }
    if (c == EOF)
        return line_bound; // a missing string is damage, a missing name is empty
    if (c != OPENING)
        return true;
    std::string text;
    while ((c = std::fgetc(file)) != CLOSING) {
        if (c == EOF || c == '\n' || c == '\r')
            return false;
        // Checked before the byte is added, so a text of exactly ORVPARAM_MAX_TEXT bytes still
        // passes and the next byte fails.
        if (text.size() >= static_cast<size_t>(ORVPARAM_MAX_TEXT))
            return false;
        text.push_back(static_cast<char>(c));
    }
    // An empty pair of marks leaves *out null, so an empty string and an unset one read back
    // alike.
    if (text.empty())
        return true;
    *out = ORVParam_Copy_Text(text.c_str());
    return *out != nullptr;
}

// Frees the strings of slots from..to-1.
void Free_Strings(char **strings, int from, int to)
{
    for (int i = from; i < to; ++i) {
        Free_String(strings[i]);
        // The slot must be null before the array itself is resized: if that step fails, the array
        // keeps its old count and a later free walks over these slots again.
        strings[i] = nullptr;
    }
}

// Reallocates *array from old_count to new_count entries of T, zeroing the
// added ones; a new count of 0 frees it. false (array and count unchanged)
// when memory runs out.
template <typename T> bool Resize_Array(T **array, int *count, int new_count)
{
    if (new_count == *count)
        return true;
    // Zero is handled apart from Mem_Realloc, so that an empty array is a null pointer and a null
    // result below can only mean failure.
    if (new_count == 0) {
        Mem_Free(SOURCE, __LINE__, "values", *array);
        *array = nullptr;
        *count = 0;
        return true;
    }
    auto *grown = static_cast<T *>(
        Mem_Realloc(SOURCE, __LINE__, "values", *array, sizeof(T) * static_cast<size_t>(new_count)));
    if (!grown)
        return false;
    // Runs only when growing: from 2 to 5 entries it clears slots 2, 3 and 4. T() is 0, 0.0 or a
    // null pointer, which keeps new string slots fit for freeing.
    for (int i = *count; i < new_count; ++i)
        grown[i] = T();
    *array = grown;
    *count = new_count;
    return true;
}
} // namespace

char *ORVParam_Copy_Text(const char *text)
{
    return text ? Mem_Strdup(SOURCE, __LINE__, "text", text) : nullptr;
}

int ORVParam_Text_Writable(const char *text)
{
    if (!text)
        return 1;
    // The cast is needed where char is signed: the byte 0xAF would then be -81 and never equal
    // CLOSING.
    for (const char *p = text; *p; ++p)
        if (static_cast<unsigned char>(*p) == CLOSING || *p == '\n' || *p == '\r')
            return 0;
    return 1;
}

// ---- Header ----

int Set_ORVParam_Header(int type, int aux, int ID, const char *name, ORVParam_Header *header)
{
    if (!header)
        return 0;
    header->type = type;
    header->aux = aux;
    header->ID = ID;
    // The old name is freed before the new one is copied, so name must not point into the header's
    // own name.
    header->name = Free_String(header->name);
    if (!name)
        return 1;
    header->name = ORVParam_Copy_Text(name);
    return header->name ? 1 : 0;
}

int Set_ORVParam_Comment(char *text, ORVParam_Header *header)
{
    if (!header)
        return 0;
    Free_String(header->comment);
    header->comment = text;
    return 1;
}

void Free_ORVParam_Header(ORVParam_Header *header)
{
    if (!header)
        return;
    header->name = Free_String(header->name);
    header->comment = Free_String(header->comment);
}

int Write_ORVParam_Header(FILE *file, const ORVParam_Header *header)
{
    if (!file || !header || !ORVParam_Text_Writable(header->name))
        return 0;
    const bool comment = header->comment != nullptr;
    // The cast to unsigned prints a negative type as its 32-bit pattern: -1 becomes 0xffffffff,
    // which Read_ORVParam_Header turns back into -1.
    if (std::fprintf(file, "0x%" PRIx32 " %d \xAE%s\xAF %d %d\n", static_cast<uint32_t>(header->type),
                     header->aux, header->name ? header->name : "", header->ID, comment ? 1 : 0) <= 0)
        return 0;
    if (comment) {
        // Write_Text_Block reports success with 0, the reverse of the functions here.
        if (Write_Text_Block(file, header->comment) != 0)
            return 0;
        if (std::fputs("#EOC\n", file) < 0)
            return 0;
    }
    return std::ferror(file) ? 0 : 1;
}

int Read_ORVParam_Header(FILE *file, ORVParam_Header *header)
{
    if (!header || !file) // a header of the caller is left as it is
        return 0;
    *header = ORVParam_Header{};
    // Wider than int, since 0xffffffff is 4294967295 and would not fit a signed 32-bit number.
    long long type = 0;
    int aux = 0;
    if (std::fscanf(file, " %lli%d", &type, &aux) != 2)
        return 0;
    // Takes both notations of a negative type, a signed decimal down to INT32_MIN and the unsigned
    // hexadecimal form; anything wider is refused before the narrowing casts.
    if (type < INT32_MIN || type > static_cast<long long>(UINT32_MAX))
        return 0;
    // Written as an unsigned 32-bit number: 0xffffffff is -1.
    header->type = static_cast<int>(static_cast<int32_t>(static_cast<uint32_t>(type)));
    header->aux = aux;
    if (!Read_Heap_Text(file, true, &header->name))
        return 0;
    // Preset to 0, so numbers missing from the line leave ID 0 and no comment.
    int rest[2] = {0, 0};
    Read_Line_Ints(file, rest, 2);
    header->ID = rest[0];
    if (rest[1] & 1) {
        header->comment = Read_Text_Block(file);
        // The result is not checked: a missing end line does not fail the header, but the search
        // has then moved the stream on.
        Find_Keyword_Line(file, "#EOC", 0);
    }
    return 1;
}

// ---- Values ----

int Init_ORVParam_Values(ORVParam_Values *values)
{
    if (!values)
        return 0;
    *values = ORVParam_Values{};
    return 1;
}

int Resize_ORVParam_Values(ORVParam_Values *values, int ints, int doubles, int strings)
{
    if (!values)
        return 0;
    ints = ints > 0 ? ints : 0;
    doubles = doubles > 0 ? doubles : 0;
    strings = strings > 0 ? strings : 0;
    // Each array is finished before the next begins, and a failure returns with every count still
    // matching its array, so the record can be freed as usual.
    if (!Resize_Array(&values->ints, &values->n_ints, ints))
        return 0;
    if (!Resize_Array(&values->doubles, &values->n_doubles, doubles))
        return 0;
    // Dropped strings are freed while the array still holds their pointers; after the shrink
    // nothing would refer to them.
    if (strings < values->n_strings)
        Free_Strings(values->strings, strings, values->n_strings);
    return Resize_Array(&values->strings, &values->n_strings, strings) ? 1 : 0;
}

void Free_ORVParam_Values(ORVParam_Values *values)
{
    if (!values)
        return;
    if (values->strings)
        Free_Strings(values->strings, 0, values->n_strings);
    Mem_Free(SOURCE, __LINE__, "values", values->ints);
    Mem_Free(SOURCE, __LINE__, "values", values->doubles);
    Mem_Free(SOURCE, __LINE__, "values", values->strings);
    *values = ORVParam_Values{};
}

void Reset_ORVParam_Values(ORVParam_Values *values)
{
    if (!values)
        return;
    // The array is tested along with the count, so a record with a count but no array is passed
    // over.
    for (int i = 0; values->ints && i < values->n_ints; ++i)
        values->ints[i] = 0;
    for (int i = 0; values->doubles && i < values->n_doubles; ++i)
        values->doubles[i] = 0.0;
    if (values->strings)
        Free_Strings(values->strings, 0, values->n_strings);
}

int Has_ORVParam_Values(const ORVParam_Values *values)
{
    if (!values)
        return 0;
    for (int i = 0; values->ints && i < values->n_ints; ++i)
        if (values->ints[i] != 0)
            return 1;
    // A NaN compares unequal to 0.0 and would count as a value without the second test; -0.0
    // equals 0.0 and does not count.
    for (int i = 0; values->doubles && i < values->n_doubles; ++i)
        if (values->doubles[i] != 0.0 && !std::isnan(values->doubles[i]))
            return 1;
    for (int i = 0; values->strings && i < values->n_strings; ++i)
        if (values->strings[i])
            return 1;
    return 0;
}

int Copy_ORVParam_Values(ORVParam_Values *target, const ORVParam_Values *source)
{
    if (!target)
        return 0;
    // Copying a record onto itself must stop here, because the string loop below frees each target
    // string before it copies the source's.
    if (target == source)
        return 1;
    if (!source) {
        Free_ORVParam_Values(target);
        return 1;
    }
    // A count without its array is taken as 0, so the copy never reads through a null pointer.
    const int ni = source->ints ? source->n_ints : 0;
    const int nd = source->doubles ? source->n_doubles : 0;
    const int ns = source->strings ? source->n_strings : 0;
    if (!Resize_ORVParam_Values(target, ni, nd, ns))
        return 0;
    if (ni > 0)
        std::memcpy(target->ints, source->ints, sizeof(int) * static_cast<size_t>(ni));
    if (nd > 0)
        std::memcpy(target->doubles, source->doubles, sizeof(double) * static_cast<size_t>(nd));
    for (int i = 0; i < ns; ++i) {
        // Slots kept by the resize still hold the target's earlier strings, which are released one
        // by one here. If a copy then fails, the later slots keep their old strings and the target
        // can still be freed normally.
        target->strings[i] = Free_String(target->strings[i]);
        if (source->strings[i] && !(target->strings[i] = ORVParam_Copy_Text(source->strings[i])))
            return 0;
    }
    return 1;
}

int Get_ORVParam_Int(const ORVParam_Values *values, int index)
{
    if (!values || !values->ints || index < 0 || index >= values->n_ints)
        return 0;
    return values->ints[index];
}

double Get_ORVParam_Double(const ORVParam_Values *values, int index)
{
    if (!values || !values->doubles || index < 0 || index >= values->n_doubles)
        return 0.0;
    return values->doubles[index];
}

const char *Get_ORVParam_String(const ORVParam_Values *values, int index)
{
    if (!values || !values->strings || index < 0 || index >= values->n_strings)
        return EMPTY_TEXT;
    return values->strings[index];
}

int Get_ORVParam_Arrays(const ORVParam_Values *values, int *int_out, const int *int_defaults,
                        int n_ints, double *double_out, const double *double_defaults,
                        int n_doubles, const char **string_out,
                        const char *const *string_defaults, int n_strings)
{
    if (!values)
        return 0;
    // With 2 ints in the record and n_ints 4, outputs 0 and 1 come from the record and 2 and 3
    // from int_defaults[2] and [3]; the defaults are indexed by output position, not from their
    // own start.
    for (int i = 0; int_out && i < n_ints; ++i)
        int_out[i] = values->ints && i < values->n_ints ? values->ints[i]
                     : int_defaults                     ? int_defaults[i]
                                                        : 0;
    for (int i = 0; double_out && i < n_doubles; ++i)
        double_out[i] = values->doubles && i < values->n_doubles ? values->doubles[i]
                        : double_defaults                        ? double_defaults[i]
                                                                 : 0.0;
    // A default replaces only slots beyond the count. An unset entry within the count is handed
    // out as null, so callers have to expect null here.
    for (int i = 0; string_out && i < n_strings; ++i)
        string_out[i] = values->strings && i < values->n_strings ? values->strings[i]
                        : string_defaults                        ? string_defaults[i]
                                                                 : EMPTY_TEXT;
    return 1;
}

namespace {
// Size an array must have for n elements scattered through target_map.
int Needed_Size(int n, const int *target_map)
{
    if (!target_map)
        return n;
    int needed = 0;
    // The map {4, -1, 2} gives 5; a map of negative entries only gives 0, so nothing grows and
    // nothing is stored.
    for (int i = 0; i < n; ++i)
        if (target_map[i] + 1 > needed)
            needed = target_map[i] + 1;
    return needed;
}

// Does no range check of its own: the target is large enough because Put_ORVParam_Values grew it
// by Needed_Size, while the source indices must be kept in range by the caller.
template <typename T>
void Scatter(T *target, const T *source, const int *source_map, int n, const int *target_map)
{
    for (int i = 0; i < n; ++i) {
        int to = target_map ? target_map[i] : i;
        int from = source_map ? source_map[i] : i;
        if (to >= 0 && from >= 0)
            target[to] = source[from];
    }
}
} // namespace

int Put_ORVParam_Values(ORVParam_Values *values, const int *int_source,
                        const int *int_source_map, int n_ints, const int *int_target_map,
                        const double *double_source, const int *double_source_map,
                        int n_doubles, const int *double_target_map,
                        const char *const *string_source, const int *string_source_map,
                        int n_strings, const int *string_target_map)
{
    if (!values)
        return 0;
    if (int_source && n_ints > 0) {
        int needed = Needed_Size(n_ints, int_target_map);
        // The other two counts are passed unchanged, so only this kind's array is touched. Growing
        // may move it, so pointers into the old array do not survive the call.
        if (needed > values->n_ints &&
            !Resize_ORVParam_Values(values, needed, values->n_doubles, values->n_strings))
            return 0;
        Scatter(values->ints, int_source, int_source_map, n_ints, int_target_map);
    }
    if (double_source && n_doubles > 0) {
        int needed = Needed_Size(n_doubles, double_target_map);
        if (needed > values->n_doubles &&
            !Resize_ORVParam_Values(values, values->n_ints, needed, values->n_strings))
            return 0;
        Scatter(values->doubles, double_source, double_source_map, n_doubles, double_target_map);
    }
    // A failed string copy is only noted here: the loop goes on with the remaining strings, and
    // the failed slot stays null.
    int result = 1;
    if (string_source && n_strings > 0) {
        int needed = Needed_Size(n_strings, string_target_map);
        if (needed > values->n_strings &&
            !Resize_ORVParam_Values(values, values->n_ints, values->n_doubles, needed))
            return 0;
        for (int i = 0; i < n_strings; ++i) {
            int to = string_target_map ? string_target_map[i] : i;
            int from = string_source_map ? string_source_map[i] : i;
            if (to < 0)
                continue;
            // Freed before the copy is made, so the source text must not be the very string held
            // in this slot.
            values->strings[to] = Free_String(values->strings[to]);
            if (from >= 0 && string_source[from] &&
                !(values->strings[to] = ORVParam_Copy_Text(string_source[from])))
                result = 0;
        }
    }
    return result;
}

int Write_ORVParam_Values(FILE *file, const ORVParam_Values *values)
{
    if (!file || !values)
        return 0;
    const int ni = values->ints ? values->n_ints : 0;
    const int nd = values->doubles ? values->n_doubles : 0;
    const int ns = values->strings ? values->n_strings : 0;
    // All strings are checked before the counts are written, so a text that cannot be written
    // leaves no half record in the file.
    for (int i = 0; i < ns; ++i)
        if (!ORVParam_Text_Writable(values->strings[i]))
            return 0;
    if (std::fprintf(file, "%d %d %d\n", ni, nd, ns) < 0)
        return 0;
    // An empty kind gets no line at all. The reader does not miss it, because its scans pass over
    // any white space.
    if (ni > 0) {
        for (int i = 0; i < ni; ++i)
            if (std::fprintf(file, " %d", values->ints[i]) < 0)
                return 0;
        if (std::fputc('\n', file) == EOF)
            return 0;
    }
    if (nd > 0) {
        // Seventeen digits make the text exact for reading back: 0.1 is written as
        // 0.10000000000000001.
        for (int i = 0; i < nd; ++i)
            if (std::fprintf(file, " %.17g", values->doubles[i]) < 0)
                return 0;
        if (std::fputc('\n', file) == EOF)
            return 0;
    }
    for (int i = 0; i < ns; ++i)
        if (std::fprintf(file, "\xAE%s\xAF\n", values->strings[i] ? values->strings[i] : "") < 0)
            return 0;
    // The stream's error mark also catches a failure that an earlier call left behind.
    return std::ferror(file) ? 0 : 1;
}

namespace {
// Scans count numbers with format (" %d" or " %lf"), keeping the first size
// of them in array. false when one is missing.
template <typename T> bool Scan_Entries(FILE *file, const char *format, int count, T *array, int size)
{
    // Runs over the file's count, not the array's size: with count 5 and size 3 the last two
    // numbers are scanned and dropped, which brings the stream to the next kind. The format must
    // fit T, as fscanf stores through &v by the format alone.
    for (int i = 0; i < count; ++i) {
        T v;
        if (std::fscanf(file, format, &v) != 1)
            return false;
        if (i < size)
            array[i] = v;
    }
    return true;
}
} // namespace

int Read_ORVParam_Values(FILE *file, int ints, int doubles, int strings, ORVParam_Values *values,
                         int flags)
{
    if (!values)
        return 0;
    *values = ORVParam_Values{};
    if (!file)
        return 0;
    int wanted[3] = {ints, doubles, strings};
    int counts[3] = {0, 0, 0};
    for (int k = 0; k < 3; ++k) {
        // A kind that is not in the file consumes no number. With ints 3, doubles -1, strings 0
        // and the line "4 1", the counts become 4, 0 and 1: three ints are kept, the fourth is
        // dropped, and the one string is read and freed.
        if (wanted[k] < 0)
            continue;
        if (std::fscanf(file, " %d", &counts[k]) != 1 || !Count_Acceptable(file, counts[k]))
            return 0;
    }
    // Replaces the wanted sizes, also a negative one, whose count is still 0.
    if (flags & 1)
        for (int k = 0; k < 3; ++k)
            wanted[k] = counts[k];
    // When the wanted size exceeds the file's count, the extra entries keep the zero or null that
    // the resize gave them.
    if (!Resize_ORVParam_Values(values, wanted[0], wanted[1], wanted[2]))
        return 0;
    if (!Scan_Entries(file, " %d", counts[0], values->ints, values->n_ints) ||
        !Scan_Entries(file, " %lf", counts[1], values->doubles, values->n_doubles))
        return 0;
    for (int i = 0; i < counts[2]; ++i) {
        char *text = nullptr;
        // Not line bound, so the line end left by the numbers or by the previous string is
        // skipped. The end of the file fails here, since the count promised another string.
        if (!Read_Heap_Text(file, false, &text))
            return 0;
        // The slot is still null from the resize, so storing the pointer loses nothing and passes
        // ownership to the record.
        if (i < values->n_strings)
            values->strings[i] = text;
        else
            Free_String(text);
    }
    return 1;
}

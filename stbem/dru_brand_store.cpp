// dru_brand_store.cpp - the store of computed temperature profiles and its
// file "_%02d.HOT": finding, adding, clearing, reading and writing.
#include "stbem/dru_brand_store.h"

#include <charconv>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "frame/mem_alloc.h"
#include "itools/fixed_text.h"
#include "platform/gui/message.h"

Fire_Record TEMP_PROFILE_STORE[TEMP_PROFILE_CAPACITY];
int TEMP_PROFILE_COUNT = 0;

namespace {

// --- the key of a profile ------------------------------------------------------

int _Same_Key(const Fire_Record &a, const Fire_Record &b)
{
    if (a.kind != b.kind || a.exposed_faces != b.exposed_faces || a.duration != b.duration ||
        a.zone_count != b.zone_count || a.aggregate != b.aggregate ||
        a.upper_conductivity != b.upper_conductivity || a.table_set != b.table_set ||
        a.accuracy != b.accuracy || a.fire_curve != b.fire_curve || a.steel_class != b.steel_class ||
        a.conductivity_mode != b.conductivity_mode || a.hsc_class != b.hsc_class)
        return 0;
    for (int i = 0; i < 6; ++i)
        if (!(std::fabs(a.dim[i] - b.dim[i]) < 0.1))
            return 0;
    return std::fabs(a.density - b.density) < 0.001 && std::fabs(a.convection - b.convection) < 0.001 &&
           std::fabs(a.emissivity - b.emissivity) < 0.001 && std::fabs(a.moisture - b.moisture) < 0.001 &&
           std::fabs(a.conductivity_factor - b.conductivity_factor) < 0.001;
}

void _Copy_Key(Fire_Record *to, const Fire_Record &from)
{
    to->kind = from.kind;
    to->exposed_faces = from.exposed_faces;
    to->duration = from.duration;
    to->zone_count = from.zone_count;
    to->aggregate = from.aggregate;
    to->upper_conductivity = from.upper_conductivity;
    to->table_set = from.table_set;
    to->accuracy = from.accuracy;
    to->fire_curve = from.fire_curve;
    to->steel_class = from.steel_class;
    to->conductivity_mode = from.conductivity_mode;
    to->hsc_class = from.hsc_class;
    for (int i = 0; i < 6; ++i)
        to->dim[i] = from.dim[i];
    to->density = from.density;
    to->convection = from.convection;
    to->emissivity = from.emissivity;
    to->moisture = from.moisture;
    to->conductivity_factor = from.conductivity_factor;
}

void _Copy_Grid_Values(Temperature_Grid *to, const Temperature_Grid &from)
{
    to->state = from.state;
    to->count = from.count;
    to->rotation = from.rotation;
    to->spacing_y = from.spacing_y;
    to->spacing_z = from.spacing_z;
    to->time_step = from.time_step;
}

// Index of the first stored profile equal to the record, or -1.
int _Find_Slot(const Fire_Record &record)
{
    for (int i = 0; i < TEMP_PROFILE_COUNT; ++i) {
        const Fire_Record &entry = TEMP_PROFILE_STORE[i];
        if (entry.grid.count < 1 || !entry.grid.cells || !_Same_Key(entry, record))
            continue;
        if (record.grid.state >= 0 && record.grid.state != entry.grid.state)
            continue;
        return i;
    }
    return -1;
}

size_t _Bytes(int count)
{
    return (size_t)count * sizeof(Temperature_Cell);
}

// --- reading -----------------------------------------------------------------

const size_t NUMBER_WIDTH = 400; // "%lf" of any finite double fits
const size_t MARK_WIDTH = 31;    // "#TEMP_99" needs 8; longer words are skipped

// White space as isspace has it in the C locale (the program's).
inline bool _Space(int c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Reads the next word (characters up to white space) into buf, at most
// size - 1 of them. 1 read; 2 the word was longer (read over, buf empty);
// 0 nothing left. With stop_at_mark a word that begins with '#' is left in
// the stream and 0 answered.
int _Read_Word(FILE *stream, char *buf, size_t size, int stop_at_mark)
{
    // A store holds some hundred thousand words: read without taking the
    // stream's lock for every character (the stream is this thread's alone).
    int c;
    do
        c = getc_unlocked(stream);
    while (c != EOF && _Space(c));
    if (c == EOF)
        return 0;
    if (stop_at_mark && c == '#') {
        std::ungetc(c, stream);
        return 0;
    }
    size_t n = 0;
    int too_long = 0;
    for (; c != EOF && !_Space(c); c = getc_unlocked(stream)) {
        if (n + 1 < size)
            buf[n++] = (char)c;
        else
            too_long = 1;
    }
    buf[too_long ? 0 : n] = '\0';
    return too_long ? 2 : 1;
}

// The next word as an int (decimal, within the range of int).
int _Read_Int(FILE *stream, int *out)
{
    char word[NUMBER_WIDTH + 1];
    if (_Read_Word(stream, word, sizeof word, 1) != 1)
        return 0;
    const char *const word_end = word + std::strlen(word);
    int quick = 0;
    const std::from_chars_result r = std::from_chars(word, word_end, quick);
    if (r.ec == std::errc() && r.ptr == word_end) { // plain decimal digits within int
        *out = quick;
        return 1;
    }
    char *end = nullptr;
    errno = 0;
    long v = std::strtol(word, &end, 10);
    if (end == word || *end != '\0' || errno == ERANGE || v < INT_MIN || v > INT_MAX)
        return 0;
    *out = (int)v;
    return 1;
}

// The next word as a finite double.
int _Read_Double(FILE *stream, double *out)
{
    char word[NUMBER_WIDTH + 1];
    if (_Read_Word(stream, word, sizeof word, 1) != 1)
        return 0;
    // Plain decimal numbers as the store writes them read the same with
    // from_chars (both round correctly); anything else goes through strtod.
    const char *const word_end = word + std::strlen(word);
    double quick = 0.0;
    const std::from_chars_result r = std::from_chars(word, word_end, quick);
    if (r.ec == std::errc() && r.ptr == word_end && std::isfinite(quick)) {
        *out = quick;
        return 1;
    }
    char *end = nullptr;
    double v = std::strtod(word, &end);
    if (end == word || *end != '\0' || !std::isfinite(v))
        return 0;
    *out = v;
    return 1;
}

int _Read_Ints(FILE *stream, std::initializer_list<int *> targets)
{
    for (int *t : targets)
        if (!_Read_Int(stream, t))
            return 0;
    return 1;
}

int _Read_Doubles(FILE *stream, std::initializer_list<double *> targets)
{
    for (double *t : targets)
        if (!_Read_Double(stream, t))
            return 0;
    return 1;
}

int _Read_Cell(FILE *stream, Temperature_Cell *c)
{
    return _Read_Ints(stream, {&c->number, &c->flags, &c->state}) &&
           _Read_Doubles(stream, {&c->y, &c->z, &c->temperature}) &&
           _Read_Ints(stream, {&c->left, &c->right, &c->upper, &c->lower});
}

int _Neighbours_Inside(const Temperature_Grid &grid)
{
    for (int k = 0; k < grid.count; ++k) {
        const Temperature_Cell &c = grid.cells[k];
        for (int n : {c.left, c.right, c.upper, c.lower})
            if (n < -1 || n >= grid.count)
                return 0;
    }
    return 1;
}

void _Drop_Cells(Temperature_Grid *grid)
{
    MEM_FREE(grid->cells);
    grid->cells = nullptr;
    grid->count = 0;
}

// --- writing -----------------------------------------------------------------

// A cell's line " %d %d %d %lf %lf %lf %d %d %d %d" as printf writes it, made
// with the fixed formatter (a store holds thousands of cells); 0 when the
// write failed.
int _Write_Cell(FILE *stream, const Temperature_Cell &c)
{
    char line[256];
    char *const end = line + sizeof line - 1;
    char *out = line;
    for (int v : {c.number, c.flags, c.state})
        out = Append_Int(Append_Text(out, end, " "), end, v);
    for (double v : {c.y, c.z, c.temperature})
        out = Append_Fixed(Append_Text(out, end, " "), end, v, 6);
    for (int v : {c.left, c.right, c.upper, c.lower})
        out = Append_Int(Append_Text(out, end, " "), end, v);
    out = Append_Text(out, end, "\n");
    if (!out) // numbers too long for the line: printf itself
        return std::fprintf(stream, " %d %d %d %lf %lf %lf %d %d %d %d\n", c.number, c.flags, c.state, c.y, c.z,
                            c.temperature, c.left, c.right, c.upper, c.lower) >= 0;
    *out = '\0';
    return std::fputs(line, stream) >= 0;
}

} // namespace

// --- the store ---------------------------------------------------------------

int Dru_Brand_Copy_Profile_Cells(Temperature_Grid *target, const Temperature_Grid *source,
                                 int capacity)
{
    if (!target || !source || !target->cells || !source->cells || source->count > capacity)
        return 0;
    if (source->count > 0)
        std::memcpy(target->cells, source->cells, _Bytes(source->count));
    _Copy_Grid_Values(target, *source);
    return 1;
}

int Dru_Brand_Find_Cached_Profile(Fire_Record *record)
{
    if (!record)
        return 0;
    int slot = _Find_Slot(*record);
    if (slot < 0)
        return 0;
    const Temperature_Grid &entry = TEMP_PROFILE_STORE[slot].grid;
    void *cells = MEM_REALLOC(record->grid.cells, _Bytes(entry.count));
    if (!cells) {
        _Drop_Cells(&record->grid);
        return 0;
    }
    record->grid.cells = (Temperature_Cell *)cells;
    return Dru_Brand_Copy_Profile_Cells(&record->grid, &entry, entry.count);
}

int Dru_Brand_Store_Profile(const Fire_Record *record)
{
    if (!record || record->grid.count < 1 || !record->grid.cells)
        return 0;
    Temperature_Cell *copy = (Temperature_Cell *)MEM_MALLOC(_Bytes(record->grid.count));
    if (!copy)
        return 0;
    std::memcpy(copy, record->grid.cells, _Bytes(record->grid.count));
    if (TEMP_PROFILE_COUNT >= TEMP_PROFILE_CAPACITY)
        Dru_Brand_Clear_Profile_Store(); // all 100 grids go at once
    Fire_Record *slot = &TEMP_PROFILE_STORE[TEMP_PROFILE_COUNT];
    Brand_Init_Fire_Record(slot);
    _Copy_Key(slot, *record);
    _Copy_Grid_Values(&slot->grid, record->grid);
    slot->grid.cells = copy;
    ++TEMP_PROFILE_COUNT;
    return 1;
}

int Dru_Brand_Store_Profile_If_New(const Fire_Record *record)
{
    if (record && _Find_Slot(*record) >= 0)
        return 0;
    Dru_Brand_Store_Profile(record);
    return 1;
}

void Dru_Brand_Clear_Profile_Store()
{
    for (Fire_Record &entry : TEMP_PROFILE_STORE)
        Brand_Init_Fire_Record(&entry);
    TEMP_PROFILE_COUNT = 0;
}

int Dru_Brand_Common_Profile_Key()
{
    int i = 0;
    while (i < TEMP_PROFILE_COUNT && TEMP_PROFILE_STORE[i].grid.state == -1)
        ++i;
    if (i >= TEMP_PROFILE_COUNT)
        return -1;
    int key = TEMP_PROFILE_STORE[i].grid.state;
    for (++i; i < TEMP_PROFILE_COUNT; ++i)
        if (TEMP_PROFILE_STORE[i].grid.state != key)
            return -1;
    return key;
}

void Dru_Brand_Ask_Clear_Profile_Store()
{
    if (TEMP_PROFILE_COUNT < 1)
        return;
    char line[100];
    std::snprintf(line, sizeof line, "Es befinden sich %d Temperaturprofile im Programmspeicher.", TEMP_PROFILE_COUNT);
    Init_Message();
    Fill_Message(line);
    Fill_Message("Sollen alle gespeicherten Temperaturprofile gelöscht werden?");
    if (Answer_is_Yes(0))
        Dru_Brand_Clear_Profile_Store();
}

namespace {

// The value that the store's six decimals read back as.
double _Stored(double value)
{
    char text[400];
    std::snprintf(text, sizeof text, "%.6f", value);
    return std::strtod(text, nullptr);
}

} // namespace

void Dru_Brand_Round_To_Store(Temperature_Grid *grid)
{
    if (!grid)
        return;
    for (double *v : {&grid->spacing_y, &grid->spacing_z, &grid->time_step})
        *v = _Stored(*v);
    for (int i = 0; grid->cells && i < grid->count; ++i) {
        Temperature_Cell &c = grid->cells[i];
        for (double *v : {&c.y, &c.z, &c.temperature})
            *v = _Stored(*v);
    }
}

// --- writing -----------------------------------------------------------------

int Dru_Brand_Write_Profile_Cells(FILE *stream, const Temperature_Grid *grid)
{
    if (!stream)
        return 1;
    if (!grid)
        return 0;
    int count = grid->cells && grid->count > 0 ? grid->count : 0;
    if (std::fprintf(stream, " %d %d %d %lf %lf %lf\n", grid->state, count, grid->rotation,
                     grid->spacing_y, grid->spacing_z, grid->time_step) < 0)
        return 0;
    for (int i = 0; i < count; ++i)
        if (!_Write_Cell(stream, grid->cells[i]))
            return 0;
    return count == grid->count; // a count without cells was written as 0
}

int Dru_Brand_Write_Profile(FILE *stream, const Fire_Record *p)
{
    if (!stream)
        return 1;
    if (!p)
        return 0;
    if (std::fprintf(stream, " %d %lf %lf %d %d %lf %d %lf %lf %lf %d %d %d %d %d\n", p->kind, p->dim[0], p->dim[1],
                     p->zone_count, p->exposed_faces, p->moisture, p->duration, p->density, p->convection,
                     p->emissivity, p->aggregate, p->upper_conductivity, p->table_set, p->accuracy,
                     p->hsc_class) < 0)
        return 0;
    // The annex values and the flange pair share one line.
    if (std::fprintf(stream, " %d %lf %d", p->conductivity_mode, p->conductivity_factor, p->steel_class) < 0)
        return 0;
    if (std::fprintf(stream, " %lf %lf\n", p->dim[2], p->dim[3]) < 0)
        return 0;
    int result = Dru_Brand_Write_Profile_Cells(stream, &p->grid);
    if (p->grid.state > 1 && std::fprintf(stream, " %lf %lf\n", p->dim[4], p->dim[5]) < 0)
        return 0;
    if (p->grid.state > 2 && std::fprintf(stream, " %d\n", p->fire_curve) < 0)
        return 0;
    return result;
}

int Dru_Brand_Write_Profile_Store(FILE *stream)
{
    if (!stream)
        return 1;
    if (TEMP_PROFILE_COUNT > 5)
        Dru_Brand_Ask_Clear_Profile_Store();
    if (std::fprintf(stream, " %d\n", TEMP_PROFILE_COUNT) < 0)
        return 0;
    int result = 1;
    for (int i = 0; i < TEMP_PROFILE_COUNT; ++i) {
        if (std::fprintf(stream, "#TEMP_%d\n", i) < 0)
            return 0;
        if (!Dru_Brand_Write_Profile(stream, &TEMP_PROFILE_STORE[i]))
            result = 0; // not hidden by the profiles after it
    }
    return result;
}

// --- reading -----------------------------------------------------------------

int Dru_Brand_Read_Profile_Cells(FILE *stream, Temperature_Grid *grid)
{
    if (!stream)
        return 1;
    if (!grid)
        return 0;
    _Drop_Cells(grid);
    int count = 0;
    if (!_Read_Ints(stream, {&grid->state, &count, &grid->rotation}) ||
        !_Read_Doubles(stream, {&grid->spacing_y, &grid->spacing_z, &grid->time_step}))
        return 0;
    int r = grid->rotation;
    if (r != 0 && r != 90 && r != 180 && r != 270)
        return 0;
    if (count < 1)
        return 1;
    if (count > TEMP_PROFILE_CELL_MAX) // a damaged count, not a grid
        return 0;
    grid->cells = (Temperature_Cell *)MEM_CALLOC((size_t)count, sizeof(Temperature_Cell));
    if (!grid->cells) { // read over the cells, so that the next profile is found
        Temperature_Cell scratch;
        for (int i = 0; i < count; ++i)
            if (!_Read_Cell(stream, &scratch))
                return 0;
        return 1;
    }
    grid->count = count;
    for (int i = 0; i < count; ++i)
        if (!_Read_Cell(stream, &grid->cells[i])) {
            _Drop_Cells(grid);
            return 0;
        }
    if (!_Neighbours_Inside(*grid)) {
        _Drop_Cells(grid);
        return 0;
    }
    return 1;
}

int Dru_Brand_Read_Profile(FILE *stream, Fire_Record *p)
{
    if (!stream)
        return 1;
    if (!p)
        return 0;
    if (!_Read_Ints(stream, {&p->kind}) || !_Read_Doubles(stream, {&p->dim[0], &p->dim[1]}) ||
        !_Read_Ints(stream, {&p->zone_count, &p->exposed_faces}) || !_Read_Doubles(stream, {&p->moisture}) ||
        !_Read_Ints(stream, {&p->duration}) ||
        !_Read_Doubles(stream, {&p->density, &p->convection, &p->emissivity}) ||
        !_Read_Ints(stream, {&p->aggregate, &p->upper_conductivity, &p->table_set, &p->accuracy, &p->hsc_class}))
        return 0;
    if (p->kind < 0 || p->kind > 3 || p->exposed_faces < 0 || p->exposed_faces > 15)
        return 0;
    if (!_Read_Ints(stream, {&p->conductivity_mode}) || !_Read_Doubles(stream, {&p->conductivity_factor}) ||
        !_Read_Ints(stream, {&p->steel_class}) || !_Read_Doubles(stream, {&p->dim[2], &p->dim[3]}))
        return 0;
    if (!Dru_Brand_Read_Profile_Cells(stream, &p->grid))
        return 0;
    if (p->grid.state > 1 && !_Read_Doubles(stream, {&p->dim[4], &p->dim[5]}))
        return 0;
    if (p->grid.state > 2 && !_Read_Ints(stream, {&p->fire_curve}))
        return 0;
    return 1;
}

int Dru_Brand_Read_Profile_Store(FILE *stream)
{
    if (!stream)
        return 1;
    int count = 0;
    if (!_Read_Int(stream, &count) || count < 0)
        return 0;
    if (count == 0)
        return 1;
    // The count bounds the profiles read; the words that a damaged profile
    // leaves behind are read over up to the next mark.
    int intact = 0, profiles = 0;
    char word[MARK_WIDTH + 1];
    while (profiles < count) {
        int got = _Read_Word(stream, word, sizeof word, 0);
        if (got == 0)
            break;
        if (got != 1 || word[0] != '#')
            continue;
        ++profiles;
        Fire_Record scratch{};
        if (Dru_Brand_Read_Profile(stream, &scratch)) {
            intact = 1;
            if (_Find_Slot(scratch) < 0)
                Dru_Brand_Store_Profile(&scratch);
        }
        Brand_Init_Fire_Record(&scratch);
    }
    return intact;
}

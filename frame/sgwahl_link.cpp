// sgwahl_link.cpp - the internal-force selection: running the tool,
// reading its answer and handing out the results (see sgwahl_link.h).
#include "frame/sgwahl_link.h"

#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "frame/archive_extract.h"
#include "frame/mem_alloc.h"
#include "frame/tool_launch.h"
#include "itools/line_readers.h"
#include "platform/desktop/environment.h"
#include "platform/desktop/path.h"
#include "platform/gui/message.h"

namespace {
// The results of the last import.
SgWahl_Result *RESULTS = nullptr;
int RESULT_COUNT = 0;  // n
int VALUE_COUNT = 0;   // m
int RESULTS_VALID = 0;
// The cuts of the last multi-cut import.
int CUT_COUNT = 0;     // k
ORVExport_Object *CUT_OBJECTS[SGWAHL_MAX_CUTS] = {};
int CUT_RESULTS[SGWAHL_MAX_CUTS] = {};
// The component used last: a copy, so that a later selection for another
// purpose does not change it.
Component_Selection LAST_COMPONENT{};
int HAVE_LAST_COMPONENT = 0;

// The least number of bytes one result takes in the answer file: m numbers
// and the number and the value, each at least one digit and one separator,
// would be more; m + 6 is safely below it (two texts take four bytes).
uint64_t _Least_Result_Bytes(int m)
{
    return uint64_t(m) + 6u;
}

// Bytes from the stream's position to its end; 0 when unknown.
uint64_t _Bytes_Left(FILE *f)
{
    struct stat info;
    long at = std::ftell(f);
    if (at < 0 || fstat(fileno(f), &info) != 0 || info.st_size < at)
        return 0;
    return uint64_t(info.st_size - at);
}

// Reads one text field: 1 with *text the copy (null for an empty text), 0
// when no text marker stands there or no memory could be had.
int _Read_Text(FILE *f, char **text)
{
    char buffer[GUILLEMET_STRING_MAX + 1];
    int length = Read_Guillemet_Field(f, buffer);
    *text = nullptr;
    if (length < 0)
        return 0;
    if (length == 0)
        return 1;
    *text = MEM_STRDUP(buffer);
    return *text != nullptr;
}

// Reads n results of m values (and the info block when asked). Sets the
// results valid when all n results with their texts were read; anything
// less frees them. Nothing is reserved for counts the file cannot hold.
void _Read_Results(FILE *f, int n, int m, bool with_info)
{
    if (n <= 0 || m <= 0)
        return;
    if (uint64_t(n) * _Least_Result_Bytes(m) > _Bytes_Left(f))
        return; // counts beyond what the answer holds: damaged
    RESULTS = static_cast<SgWahl_Result *>(MEM_CALLOC(size_t(n), sizeof(SgWahl_Result)));
    if (!RESULTS)
        return; // no memory: no results, the session goes on
    RESULT_COUNT = n;
    VALUE_COUNT = m;
    for (int i = 0; i < n; ++i) {
        SgWahl_Result &r = RESULTS[i];
        r.values = static_cast<float *>(MEM_CALLOC(size_t(m), sizeof(float)));
        if (!r.values)
            return Free_SgWahl_Results();
        for (int j = 0; j < m; ++j)
            if (std::fscanf(f, "%f", &r.values[j]) != 1)
                return Free_SgWahl_Results();
        if (std::fscanf(f, "%d%f", &r.number, &r.value) != 2 || !_Read_Text(f, &r.text1) ||
            !_Read_Text(f, &r.text2))
            return Free_SgWahl_Results();
    }
    RESULTS_VALID = 1;
    int count = 0;
    if (!with_info || std::fscanf(f, "%d Info", &count) != 1 || count != n)
        return;
    for (int i = 0; i < n; ++i)
        for (char *&info : RESULTS[i].info)
            if (!_Read_Text(f, &info))
                return; // a damaged info block keeps the results
}

// The single answer: version, n and m, results, info block.
void _Read_Single_Answer(FILE *f)
{
    int version = 0, n = 0, m = 0;
    if (std::fscanf(f, " V:%d", &version) != 1 || std::fscanf(f, "%d%d", &n, &m) != 2)
        return;
    _Read_Results(f, n, m, true);
}

// Passes over lines until one begins with key; true behind it.
bool _Find_Line_Forward(FILE *f, const char *key)
{
    char line[KEY_LINE_PIECE + 1];
    const size_t length = std::strlen(key);
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, key, length) == 0)
            return true;
    return false;
}

void _Free_Cut_Objects()
{
    for (int j = 0; j < SGWAHL_MAX_CUTS; ++j) {
        Free_ORVExport_Obj(CUT_OBJECTS[j]);
        CUT_OBJECTS[j] = nullptr;
        CUT_RESULTS[j] = 0;
    }
    CUT_COUNT = 0;
}

// The multi-cut answer of k cuts (1 .. 10).
void _Read_Multi_Answer(FILE *f, int k)
{
    int count = INT_MIN;
    if (!Find_Key_Line("MULTICUT", f, &count))
        return;
    if (count == INT_MIN && std::fscanf(f, "%d", &count) != 1)
        return;
    if (count != k)
        return;
    CUT_COUNT = k;
    for (int j = 0; j < k; ++j)
        if (!(CUT_OBJECTS[j] = Read_ORVExport_Obj(f)))
            return _Free_Cut_Objects();
    if (!_Find_Line_Forward(f, "RESULTS"))
        return _Free_Cut_Objects();
    long long n = 0;
    for (int j = 0; j < k; ++j) {
        if (std::fscanf(f, "%d", &CUT_RESULTS[j]) != 1 || CUT_RESULTS[j] < 0)
            return _Free_Cut_Objects();
        n += CUT_RESULTS[j];
    }
    if (n > INT_MAX)
        return _Free_Cut_Objects();
    _Read_Results(f, int(n), 6 * k, false);
    if (!RESULTS_VALID)
        _Free_Cut_Objects();
}

// The component to import from (see Import_BeamCutResults); null when none.
const Component_Selection *_Choose_Component(const Component_Selection *component)
{
    if (component) {
        if (component != &LAST_COMPONENT)
            LAST_COMPONENT = *component;
        HAVE_LAST_COMPONENT = 1;
        return &LAST_COMPONENT;
    }
    if (HAVE_LAST_COMPONENT) {
        Init_Message();
        Fill_Message("Gleiches Bauteil");
        char line[COMPONENT_TEXT_MAX + 3];
        std::snprintf(line, sizeof line, "(%s)", LAST_COMPONENT.name);
        Fill_Message(line);
        Fill_Message("wie zuvor?");
        if (Answer_is_Yes(1))
            return &LAST_COMPONENT;
    }
    const Component_Selection *chosen = Select_Component(3);
    if (!chosen)
        return nullptr;
    LAST_COMPONENT = *chosen;
    HAVE_LAST_COMPONENT = 1;
    return &LAST_COMPONENT;
}

// Runs the tool on the component's export file and reads the answer; the
// result of both imports.
int _Import(const Component_Selection *component, int a, int b, int c, int d, int k,
            const char *const *extra, bool multi)
{
    Free_SgWahl_Results();
    if (multi)
        _Free_Cut_Objects();
    const char *temp = ORVGetEnv("TEMP");
    if (!temp)
        return 0;
    const Component_Selection *chosen = _Choose_Component(component);
    if (!chosen)
        return 0;
    char export_file[PATH_NAME_MAX + 1];
    const bool packed = chosen->packed != 0;
    if (packed) {
        if (!Path_Join(export_file, sizeof export_file, temp, "AAAA.EX2") ||
            Extract_From_Archive(chosen->archive, "AAAA.EX2", temp) != 0)
            return 0;
    } else {
        char wanted[PATH_NAME_MAX + 1];
        std::snprintf(wanted, sizeof wanted, "%.255s.EX2", chosen->path);
        if (!Path_Find_Existing(wanted, export_file, sizeof export_file))
            std::memcpy(export_file, wanted, sizeof export_file); // the same size
    }
    const int ran = Run_SgWahl(export_file, a, b, c, d, multi ? k : 0, extra);
    if (packed)
        std::remove(export_file);
    if (!ran || (multi && k <= 0))
        return 0;
    char answer[PATH_NAME_MAX + 1];
    FILE *f = Path_Join(answer, sizeof answer, temp, "SgWahl.res") ? std::fopen(answer, "rb") : nullptr;
    if (!f)
        return 0;
    if (multi)
        _Read_Multi_Answer(f, k);
    else
        _Read_Single_Answer(f);
    std::fclose(f);
    return RESULTS_VALID ? RESULT_COUNT : 0;
}

const SgWahl_Result *_Result(int i)
{
    return RESULTS_VALID && RESULTS && i >= 0 && i < RESULT_COUNT ? &RESULTS[i] : nullptr;
}

const char *_Info(int i, int which)
{
    const SgWahl_Result *r = _Result(i);
    return r ? r->info[which] : nullptr;
}
} // namespace

int Run_SgWahl(const char *path, int a, int b, int c, int d, int count, const char *const *extra)
{
    char answer[PATH_NAME_MAX + 1];
    const char *temp = ORVGetEnv("TEMP");
    if (temp && Path_Join(answer, sizeof answer, temp, "SgWahl.res"))
        std::remove(answer); // an earlier answer must not pass for this one
    char numbers[5][16];
    std::vector<const char *> arguments{path ? path : ""};
    const int values[4] = {a, b, c, d};
    for (int i = 0; i < 4; ++i) {
        std::snprintf(numbers[i], sizeof numbers[i], "%d", values[i]);
        arguments.push_back(numbers[i]);
    }
    if (count != 0) {
        std::snprintf(numbers[4], sizeof numbers[4], "%d", count);
        arguments.push_back(numbers[4]);
        for (int i = 0; i < count && extra; ++i)
            arguments.push_back(extra[i] ? extra[i] : "");
    }
    arguments.push_back(nullptr);
    return Launch_Desktop_Tool(&SGWAHL_TOOL, arguments.data());
}

int Import_BeamCutResults(const Component_Selection *component, int a, int b, int c, int d)
{
    return _Import(component, a, b, c, d, 0, nullptr, false);
}

int Import_BeamCutResults_Last(int a, int b, int c, int d)
{
    return Import_BeamCutResults(nullptr, a, b, c, d);
}

int Import_BeamCutMultiResults0(const Component_Selection *component, int a, int b, int c, int d,
                                int k, const char *const *extra)
{
    if (k > SGWAHL_MAX_CUTS) {
        std::printf("Import_BeamCutMultiResults0: n=%d ? to much :-(\n", k);
        Free_SgWahl_Results();
        _Free_Cut_Objects();
        return 0;
    }
    return _Import(component, a, b, c, d, k, extra, true);
}

int Import_BeamCutMultiResults0_Last(int a, int b, int c, int d, int k, const char *const *extra)
{
    return Import_BeamCutMultiResults0(nullptr, a, b, c, d, k, extra);
}

int Get_SgWahl_Result_Values(int i, float *target, int capacity)
{
    const SgWahl_Result *r = _Result(i);
    if (!r)
        return 0;
    if (target && capacity > 0)
        std::copy(r->values, r->values + std::min(VALUE_COUNT, capacity), target);
    return 1;
}

int Get_SgWahl_Result_Number(int i)
{
    const SgWahl_Result *r = _Result(i);
    return r ? r->number : 0;
}

float Get_SgWahl_Result_Value(int i)
{
    const SgWahl_Result *r = _Result(i);
    return r ? r->value : 0.0f;
}

const char *Get_SgWahl_Result_Text1(int i)
{
    const SgWahl_Result *r = _Result(i);
    return r ? r->text1 : nullptr;
}

const char *Get_SgWahl_Result_Text2(int i)
{
    const SgWahl_Result *r = _Result(i);
    return r ? r->text2 : nullptr;
}

const char *Get_SgWahl_Result_Text(int i) { return _Info(i, 0); }
const char *Get_SgWahl_Result_Info2(int i) { return _Info(i, 1); }
const char *Get_SgWahl_Result_Info3(int i) { return _Info(i, 2); }
const char *Get_SgWahl_Result_Info4(int i) { return _Info(i, 3); }
const char *Get_SgWahl_Result_Info5(int i) { return _Info(i, 4); }

ORVExport_Object *Get_Cut_Export_Object(int j)
{
    return RESULTS_VALID && j >= 0 && j < CUT_COUNT ? CUT_OBJECTS[j] : nullptr;
}

int Get_Cut_Result_Count(int j)
{
    return RESULTS_VALID && j >= 0 && j < CUT_COUNT ? CUT_RESULTS[j] : 0;
}

const char *Get_Last_Component_Path()
{
    return HAVE_LAST_COMPONENT ? LAST_COMPONENT.path : nullptr;
}

void Free_SgWahl_Results()
{
    for (int i = 0; RESULTS && i < RESULT_COUNT; ++i) {
        SgWahl_Result &r = RESULTS[i];
        MEM_FREE(r.values);
        MEM_FREE(r.text1);
        MEM_FREE(r.text2);
        for (char *info : r.info)
            MEM_FREE(info);
    }
    MEM_FREE(RESULTS);
    RESULTS = nullptr;
    RESULT_COUNT = 0;
    RESULTS_VALID = 0;
}

void Clear_SgWahl_Results()
{
    Free_SgWahl_Results();
    _Free_Cut_Objects();
    VALUE_COUNT = 0;
}

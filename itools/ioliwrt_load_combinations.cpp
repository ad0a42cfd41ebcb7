// ioliwrt_load_combinations.cpp - the load-combination table and its
// factorisation formulas (contracts in ioliwrt_load_combinations.h).
#include "itools/ioliwrt_load_combinations.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "itools/ioliwrt_table.h"
#include "platform/layout/vev_layout.h"
#include "platform/layout/vev_measure.h"

namespace {
// Turns a set of load combinations into formulas and a printed table. A caller initialises a set,
// which allocates its arrays with neutral factors, changes the factors and names, and passes it to
// the table function. That function builds each formula, keeps it whole in the shared store
// FORMULAS, makes a shortened copy for display, and packs the display texts into fixed-size
// records that the table columns point to. The stored formulas can be read by index afterwards;
// the next call with a non-null set replaces them.
const int FORMULA_COLUMN_MAX = 75; // widest formula column
const int FORMULA_SHOWN_MAX = 74;  // characters of a formula in the column
const int NAME_RECORD = 30;        // bytes of a designation or situation cell

// Formulas of the last table, whole.
std::vector<std::string> FORMULAS;

// Zeroed memory for at least one element: a count of 0 still asks for storage, so a null result
// means that memory ran out and not that the set has no cases.
template <typename T> bool _Alloc(T **array, int count)
{
    *array = static_cast<T *>(std::calloc(static_cast<size_t>(std::max(count, 1)), sizeof(T)));
    return *array != nullptr;
}

std::string _Factor(double value)
{
    char buffer[FORMAT_NUMBER_SIZE];
    return formatNumber(value, 882, 20, 5, 2, buffer);
}

// A name function may answer null for a single case; that case then gets the default text, for
// example "Lf3" for number 3.
std::string _Case_Name(const Load_Combination_Set *set, int k)
{
    const int number = set->case_numbers[k];
    const char *name = set->case_name ? set->case_name(number) : nullptr;
    if (name)
        return name;
    char text[24];
    std::snprintf(text, sizeof text, "Lf%d", number);
    return text;
}

// The formula of combination c: cases with equal partial and combination
// factors form a group; groups are joined by "+".
std::string _Formula(const Load_Combination_Set *set, int c)
{
    const int n = set->case_count;
    // Both factor arrays hold one row of n values per combination: with 4 cases, the row of
    // combination 2 starts at index 8.
    const double *partial = set->partial_factors + static_cast<long>(c) * n;
    const double *psi = set->combination_factors + static_cast<long>(c) * n;
    // A case contributes only if both factors are nonzero and its number is not -1. The same test
    // guards the start of a group and its later members, so an excluded case cannot enter through
    // equal factors.
    auto counts = [&](int k) { return partial[k] != 0.0 && psi[k] != 0.0 && set->case_numbers[k] != -1; };
    std::vector<int> written(static_cast<size_t>(n), 0);
    std::string formula;
    // Groups appear in the order of their first case. With partial factors 1.35, 1.5, 1.5 and all
    // combination factors 1.0, case 0 stands alone and cases 1 and 2 share a group:
    // 1.35·Lf1+1.5·(Lf2+Lf3). If no case counts, the formula is empty.
    for (int k = 0; k < n; ++k) {
        if (!counts(k) || written[k])
            continue;
        std::vector<int> group = {k};
        written[k] = 1;
        for (int l = k + 1; l < n; ++l) {
            // Both factors must match exactly, not just their product: 1.5 with 0.7 and 0.7 with
            // 1.5 stay separate groups.
            if (counts(l) && !written[l] && partial[l] == partial[k] && psi[l] == psi[k]) {
                group.push_back(l);
                written[l] = 1;
            }
        }
        std::string text;
        // A factor of 1.0 is left out. The multiplication dot is a full stop set as superscript,
        // and its reset keeps the following name at normal height.
        if (partial[k] != 1.0)
            text += _Factor(partial[k]) + "╬/.╬r";
        if (psi[k] != 1.0)
            text += _Factor(psi[k]) + "╬/.╬r";
        std::string names;
        for (size_t g = 0; g < group.size(); ++g) {
            if (g)
                names += '+';
            names += _Case_Name(set, group[g]);
        }
        // Parentheses are needed only when a written factor applies to several names; with both
        // factors 1.0 the names simply join the sum.
        const bool enclosed = group.size() > 1 && (partial[k] != 1.0 || psi[k] != 1.0);
        if (enclosed)
            text.append(1, '(').append(names).append(1, ')');
        else
            text += names;
        if (!formula.empty())
            formula += '+';
        formula += text;
    }
    return formula;
}

// The formula as the column shows it: whole up to 74 characters, else its
// first 71 characters (never half a markup) and "...".
std::string _Shown(const std::string &formula)
{
    if (MT_String_Length(formula.c_str()) <= FORMULA_SHOWN_MAX)
        return formula;
    std::string cut;
    for (size_t i = 0; i < formula.size(); ++i) {
        // The prefix grows by one byte, or by two where a markup starts, so the cut cannot
        // separate the byte 0xCE from the character that belongs to it.
        std::string next = formula.substr(0, i + (formula[i] == '\xCE' && i + 1 < formula.size() ? 2 : 1));
        if (MT_String_Length(next.c_str()) > FORMULA_SHOWN_MAX - 3)
            break;
        cut = next;
        // Steps over the second byte of a markup: a markup at index 10 gives a prefix of 12 bytes,
        // i becomes 11, and the loop goes on at 12.
        i = next.size() - 1;
    }
    // The cut may fall inside a superscript dot, before its own reset; the reset here keeps the
    // dots from being raised.
    return cut + "╬r...";
}

// Texts in records of size bytes, each cut to size - 1.
std::vector<char> _Records(const std::vector<std::string> &texts, int size)
{
    // Text i starts at i * size, and the zero fill leaves the rest of each record empty.
    std::vector<char> records(texts.size() * static_cast<size_t>(size), '\0');
    for (size_t i = 0; i < texts.size(); ++i)
        std::snprintf(&records[i * static_cast<size_t>(size)], static_cast<size_t>(size), "%s", texts[i].c_str());
    return records;
}

int _Widest(const std::vector<std::string> &texts)
{
    int width = 0;
    for (const std::string &t : texts)
        width = std::max(width, MT_String_Length(t.c_str()));
    return width;
}

// The column keeps only the pointer to the records, so their vector must outlive the table call.
void _Text_Column(Vev_Column &c, const char *caption, int width, int record, const char *records)
{
    std::snprintf(c.caption, sizeof c.caption, "%s", caption);
    std::snprintf(c.type, sizeof c.type, "TXT");
    c.width = width;
    c.b = record;
    c.data = records;
    c.factor = 1.0;
}
} // namespace

int Vev_Load_Combination_Set_Init(int cases, int combinations, Load_Combination_Set *set)
{
    if (!set)
        return 1;
    *set = Load_Combination_Set{};
    if (cases < 0 || combinations < 0)
        return 1;
    // One factor per pair of combination and case; both factor arrays have this length.
    const int factors = cases * combinations;
    // The chain stops at the first failed allocation. The set was cleared before, so arrays not
    // reached are null and the release below can handle a partly filled set.
    if (!_Alloc(&set->case_numbers, cases) || !_Alloc(&set->designations, combinations) ||
        !_Alloc(&set->situations, combinations) || !_Alloc(&set->partial_factors, factors) ||
        !_Alloc(&set->combination_factors, factors)) {
        Vev_Load_Combination_Set_Free(set);
        return 1;
    }
    // The counts are set only after every allocation succeeded, so a nonzero count goes with
    // existing arrays.
    set->case_count = cases;
    set->combination_count = combinations;
    for (int k = 0; k < cases; ++k)
        set->case_numbers[k] = k + 1;
    for (int i = 0; i < factors; ++i)
        set->partial_factors[i] = set->combination_factors[i] = 1.0;
    set->no_designation = 1;
    return 0;
}

// Frees the designation array but not the texts in it, which belong to the caller. Pointers are
// set to null, so a second call does no harm; flags and name functions stay as they are.
void Vev_Load_Combination_Set_Free(Load_Combination_Set *set)
{
    if (!set)
        return;
    std::free(set->case_numbers);
    std::free(set->designations);
    std::free(set->situations);
    std::free(set->partial_factors);
    std::free(set->combination_factors);
    set->case_numbers = nullptr;
    set->designations = nullptr;
    set->situations = nullptr;
    set->partial_factors = set->combination_factors = nullptr;
    set->case_count = set->combination_count = 0;
}

// The pointer refers to the shared store and ends with the next table call that gets a set.
const char *Vev_Combination_Formula(int i)
{
    if (i < 0 || i >= static_cast<int>(FORMULAS.size()))
        return "???";
    return FORMULAS[static_cast<size_t>(i)].c_str();
}

int Vev_Load_Combination_Table(FILE *stream, const Load_Combination_Set *set)
{
    if (!set)
        return -1;
    const int m = std::max(set->combination_count, 0);
    const bool usable = set->case_count >= 0 && set->case_numbers && set->partial_factors &&
                        set->combination_factors;
    FORMULAS.assign(static_cast<size_t>(m), std::string());
    std::vector<std::string> shown, designations, situations;
    for (int c = 0; c < m && usable; ++c) {
        FORMULAS[c] = _Formula(set, c);
        shown.push_back(_Shown(FORMULAS[c]));
        const char *designation = set->designations ? set->designations[c] : nullptr;
        // Cut to 29 bytes already here, so that the column width is measured on the text that fits
        // its record.
        designations.push_back(designation ? std::string(designation).substr(0, NAME_RECORD - 1) : "???");
        const char *situation =
            set->situation_name && set->situations ? set->situation_name(set->situations[c]) : nullptr;
        situations.push_back(situation ? situation : "???");
    }
    int result = 0;
    if (stream && usable && m > 0) {
        if (m > 10)
            VEV_setFlags(stream, 640);
        // One more than the widest shown formula; shortened formulas measure up to 74, which gives
        // the limit of 75.
        const int formula_width = std::min(_Widest(shown) + 1, FORMULA_COLUMN_MAX);
        int formula_record = formula_width + 1;
        // The width counts shown characters, but the record must hold the bytes, markup included,
        // and the terminator. The longest byte length therefore decides when it exceeds the width.
        for (const std::string &s : shown)
            formula_record = std::max(formula_record, static_cast<int>(s.size()) + 1);
        const std::vector<char> formula_records = _Records(shown, formula_record);
        const std::vector<char> designation_records = _Records(designations, NAME_RECORD);
        const std::vector<char> situation_records = _Records(situations, NAME_RECORD);

        // The number and the formula are fixed columns, the other two optional: with both shown n
        // is 4 and the formula lands at index 3, with neither n is 2 and it lands at index 1.
        const int n = 2 + (set->no_designation ? 0 : 1) + (set->no_situation ? 0 : 1);
        Vev_Column *columns = nullptr;
        if (Vev_Columns_Alloc(n, &columns) == 0) {
            std::snprintf(columns[0].caption, sizeof columns[0].caption, "LK");
            int j = 1;
            if (!set->no_designation)
                _Text_Column(columns[j++], "Bezeichnung", _Widest(designations) + 1, NAME_RECORD,
                             designation_records.data());
            if (!set->no_situation)
                _Text_Column(columns[j++], "Bemessungssit.", _Widest(situations) + 1, NAME_RECORD,
                             situation_records.data());
            _Text_Column(columns[j], "Faktorisierung", formula_width, formula_record, formula_records.data());
            result = VevTabelle(stream, n, m, columns, nullptr, nullptr, 0, set->long_table ? 9 : 1, nullptr,
                                nullptr, 0, nullptr);
            // A count of 0 gives the columns back. The record vectors are still alive here, as
            // they leave scope later.
            Vev_Columns_Alloc(0, &columns);
        }
    }
    VEV_setFlags(stream, 896);
    return result;
}

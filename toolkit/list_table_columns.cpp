// list_table_columns.cpp - the column menu of list tables: sorting a column
// of doubles and filling it with a series (list_table.h).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "frame/mem_alloc.h"
#include "toolkit/list_table.h"

namespace {
MENUE_ENTRY SORT_ENTRIES[] = {
    {"aufsteigend", 1, nullptr, " ", 0, List_Table_Sort_Ascending},
    {"absteigend", 1, nullptr, " ", 0, List_Table_Sort_Descending},
};
} // namespace

MENUE_RECORD COLUMN_SORT_MENU = {2, 11, 1, 0, 1, SORT_ENTRIES};

namespace {
MENUE_ENTRY COLUMN_ENTRIES[] = {
    {"Spalte sortieren", 1, &COLUMN_SORT_MENU, " ", 0, nullptr},
    {"Spalte belegen", 1, nullptr, " ", 0, List_Table_Fill_Column},
};

double Value_At(const void *record, int offset)
{
    double v;
    std::memcpy(&v, static_cast<const char *>(record) + offset, sizeof v);
    return v;
}

void Set_Value_At(void *record, int offset, double v)
{
    std::memcpy(static_cast<char *>(record) + offset, &v, sizeof v);
}

struct Sort_Key {
    double value;
    int index; // position of the row before sorting
};
} // namespace

MENUE_RECORD COLUMN_MENU = {2, 16, 1, 0, 1, COLUMN_ENTRIES};

int List_Table_Sort_Rows(List_Table *t, const List_Table_Column *column, int descending)
{
    if (!t || !column || t->count < 2 || column->offset < 0 ||
        size_t(column->offset) + sizeof(double) > size_t(t->record_size))
        return 0;
    const size_t n = size_t(t->count), size = size_t(t->record_size);
    auto *keys = static_cast<Sort_Key *>(Mem_Malloc(__FILE__, __LINE__, "list sort", n * sizeof(Sort_Key)));
    auto *records = n <= SIZE_MAX / size
                        ? static_cast<char *>(Mem_Malloc(__FILE__, __LINE__, "list sort", n * size))
                        : nullptr;
    if (!keys || !records) {
        Mem_Free(__FILE__, __LINE__, "list sort", keys);
        Mem_Free(__FILE__, __LINE__, "list sort", records);
        return 0;
    }
    size_t i = 0;
    for (List_Table_Row *row = t->rows_head; row && i < n; row = row->next, ++i) {
        keys[i] = Sort_Key{Value_At(row->record, column->offset), int(i)};
        std::memcpy(records + i * size, row->record, size);
    }
    // A strict order for the stable sort (no tolerance): values that are
    // not numbers go after every number in both directions.
    auto before = [descending](const Sort_Key &a, const Sort_Key &b) {
        if (std::isnan(a.value))
            return false;
        if (std::isnan(b.value))
            return true;
        return descending ? a.value > b.value : a.value < b.value;
    };
    std::stable_sort(keys, keys + i, before);
    size_t k = 0;
    for (List_Table_Row *row = t->rows_head; row && k < i; row = row->next, ++k)
        std::memcpy(row->record, records + size_t(keys[k].index) * size, size);
    Mem_Free(__FILE__, __LINE__, "list sort", keys);
    Mem_Free(__FILE__, __LINE__, "list sort", records);
    return 1;
}

void List_Table_Sort_Ascending()
{
    List_Table_Sort_Rows(COLUMN_MENU_TABLE, COLUMN_MENU_COLUMN, 0);
}

void List_Table_Sort_Descending()
{
    List_Table_Sort_Rows(COLUMN_MENU_TABLE, COLUMN_MENU_COLUMN, 1);
}

void List_Table_Fill_Rows(List_Table *t, const List_Table_Column *column, int choice,
                          double first, double last, double start, double increment)
{
    if (!t || !column || column->offset < 0 ||
        size_t(column->offset) + sizeof(double) > size_t(t->record_size))
        return;
    int number = 1, k = 0;
    for (List_Table_Row *row = t->rows_head; row; row = row->next, ++number) {
        if (choice == 2 && (number < first || number > last))
            continue;
        Set_Value_At(row->record, column->offset, start + k * increment);
        ++k;
    }
}

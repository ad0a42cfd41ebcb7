// vev_table_sheet.cpp - headless table sheet, table colours and plan drawer
// (vev_table_sheet.h).
#include "platform/layout/vev_table_sheet.h"

#include <cstdlib>
#include <cstring>

#include "platform/gui/colour.h"
#include "platform/log.h"

namespace {
int TABLE_COLOURS[3] = {-1, -1, -1};
const size_t TABLE_ROWS_MAX = 100000; // rows read at most: the sheet is for short lists
} // namespace

Vev_Sheet_Table *readVEVTableFromFILE(FILE *stream)
{
    if (!stream)
        return nullptr;
    char line[512];
    if (!std::fgets(line, sizeof line, stream) || std::strncmp(line, "#SHOWTABLE", 10) != 0)
        return nullptr;
    int groups[3] = {0, 0, 0};
    if (!std::fgets(line, sizeof line, stream) || std::sscanf(line, "%d %d %d", &groups[0], &groups[1], &groups[2]) != 3)
        return nullptr;
    int skip = groups[0] + groups[1] + groups[2];
    if (skip < 0 || skip > 1000)
        return nullptr;
    for (int i = 0; i < skip + 1; ++i) // the group lines and the rule line
        if (!std::fgets(line, sizeof line, stream))
            return nullptr;
    // Body lines are read whole: a long line is one row of the sheet.
    Vev_Sheet_Table *table = new Vev_Sheet_Table;
    char *body = nullptr;
    size_t capacity = 0;
    ssize_t read = 0;
    while (table->rows.size() < TABLE_ROWS_MAX && (read = getline(&body, &capacity, stream)) >= 0) {
        std::string row(body, static_cast<size_t>(read));
        if (row.compare(0, 12, "#END_OF_TEXT") == 0)
            break;
        while (!row.empty() && (row.back() == '\n' || row.back() == '\r'))
            row.pop_back();
        table->rows.push_back(!row.empty() && row[0] == ' ' ? row.substr(1) : row);
    }
    std::free(body);
    return table;
}

int VEVTablePropSheet(const char *title, int, Vev_Sheet_Table *table, const int *)
{
    Platform_Logf("table sheet", "%s (%zu rows)", title ? title : "", table ? table->rows.size() : 0);
    if (table)
        for (const std::string &row : table->rows)
            Platform_Logf("table sheet", "  %s", row.c_str());
    return 0;
}

void deleteVEVTable(Vev_Sheet_Table *table)
{
    delete table;
}

int getVEVTableColours(int *colours)
{
    if (TABLE_COLOURS[0] < 0) {
        TABLE_COLOURS[0] = TABLE_COLOURS[1] = Nearest_RGB_Color(255, 255, 255);
        TABLE_COLOURS[2] = Nearest_RGB_Color(204, 204, 204);
    }
    if (colours)
        std::memcpy(colours, TABLE_COLOURS, sizeof TABLE_COLOURS);
    return 1;
}

void setVEVTableColours(const int *colours)
{
    if (colours)
        std::memcpy(TABLE_COLOURS, colours, sizeof TABLE_COLOURS);
}

void Draw_RPC_File(const char *name, int a, int b)
{
    Platform_Logf("plan", "%s.RPC %d %d", name ? name : "", a, b);
}

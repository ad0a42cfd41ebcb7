// load_table_import.cpp - the imports into the design internal-force tables
// and "Tabelle löschen" (load_table_import.h).
#include "pages/load_table_import.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "beton_ec2/querschnitt/keyword_file.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "frame/component_selection.h"
#include "frame/list_backup.h"
#include "frame/mem_alloc.h"
#include "frame/position_export_file.h"
#include "frame/screen_palette.h"
#include "frame/sgwahl_link.h"
#include "itools/rounding.h"
#include "pages/load_table.h"
#include "platform/gui/message.h"
#include "toolkit/list_table.h"
#include "toolkit/question_sheet.h"
#include "toolkit/view_area.h"

std::time_t (*LOAD_IMPORT_CLOCK)() = nullptr;

namespace {
const int IMPORT_STEP = 18; // line step of the question texts
const int GROUP_GAP = 5;    // more between groups

struct Info_Line {
    const char *text;
    int bold;
    int gap_after; // a group ends here
};

void _Lines(int area, int x, int *y, const Info_Line *lines, int n)
{
    const Screen_Palette &p = SCREEN_PALETTE;
    for (int i = 0; i < n; ++i) {
        View_Area_Add_Text(area, x, *y, lines[i].text, lines[i].bold ? p.bold_text : p.normal_text, p.brown, 0);
        *y += IMPORT_STEP + (lines[i].gap_after ? GROUP_GAP : 0);
    }
}

// Tells the user how many combinations did not fit into the table.
void _Report_Left_Out(int left_out)
{
    if (left_out <= 0)
        return;
    PrintMessage("%d Schnittgrößenkombination%s nicht übernommen: die Tabelle fasst höchstens %d Zeilen.",
                 left_out, left_out == 1 ? " wurde" : "en wurden", LOAD_TABLE_MAX_ROWS);
}

bool _Blank(const Load_Table_Row *r)
{
    const double v[6] = {r->n, r->m_y, r->v_z, r->m_z, r->v_y, r->t};
    for (double x : v)
        if (!(std::fabs(x) <= 0.01))
            return false;
    return true;
}

// Rows the table can still take from an import that overwrites the blank
// rows from the first on: those blank rows and the room below the limit.
int _Room(int table)
{
    int blank = 0;
    for (void *rec = List_Table_First_Row(table); rec; rec = List_Table_Next_Row(table)) {
        if (!_Blank(static_cast<Load_Table_Row *>(rec)))
            break;
        ++blank;
    }
    int free_rows = LOAD_TABLE_MAX_ROWS - List_Table_Row_Count(table);
    return blank + (free_rows > 0 ? free_rows : 0);
}

// The import from another component. Result: 1 done or cancelled.
void _Component_Import(Section_Model *m, int kind, int table)
{
    std::FILE *note = nullptr;
    {
        Own_Write written(KEPT_EXPORT); // made when there was none
        note = Open_Position_Export_File(0, 0);
    }
    Load_Import_Info info{1, Load_Import_Values_Per_Combination(), LOAD_TABLE_MAX_ROWS};
    int n = 0;
    if (Show_Question_Sheet(1, 330, 140, nullptr, &info, Load_Import_Info_Component) == 1) {
        if (Component_Selection *c = Select_Component(3))
            n = Import_BeamCutResults(c, LOAD_TABLE_MAX_ROWS, 4159, 1, 12);
    }
    if (n <= 0) {
        if (note)
            std::fclose(note);
        return;
    }
    // A damaged answer must not reserve memory for more than the table
    // can take; what does not fit is reported.
    const int room = _Room(table);
    const int take = n < room ? n : room;
    Load_Table_Row *rows = take > 0 ? static_cast<Load_Table_Row *>(MEM_CALLOC(size_t(take), sizeof(Load_Table_Row)))
                                    : nullptr;
    if (take > 0 && !rows) {
        Clear_SgWahl_Results();
        if (note)
            std::fclose(note);
        PrintMessage("Zu wenig Speicher für den Import von %d Schnittgrößenkombinationen.", take);
        return;
    }
    if (note) {
        std::fprintf(note, "ORV-Export-Bauteil: %s (letzte Aktion: %s)\n", COMPONENT_SELECTION.name,
                     COMPONENT_SELECTION.last_action);
        const char *text = Get_SgWahl_Result_Text(0);
        if (text && *text)
            std::fprintf(note, "Kontrollpunkt: %s\n", text);
    }
    const double force = LOAD_TABLE_UNIT == 2 ? 1000.0 : 1.0;
    const double moment = LOAD_TABLE_UNIT == 1 ? 100.0 : LOAD_TABLE_UNIT == 2 ? 1000.0 : 1.0;
    for (int j = 0; j < take; ++j) {
        float v[6] = {}; // the tool's order: N, V_y, V_z, T, M_y, M_z (kN, kNm)
        Get_SgWahl_Result_Values(j, v, 6);
        char name[24];
        std::snprintf(name, sizeof name, "Import Lk %d", j + 1);
        Load_Table_Row &r = rows[j];
        Load_Table_Set_Name(&r, name);
        r.n = force * Round_To_Step(v[0], 0.01);
        r.m_y = moment * Round_To_Step(v[4], 0.01);
        r.m_z = moment * Round_To_Step(v[5], 0.01);
        r.v_z = LOAD_TABLE_SHEAR_COLUMNS ? force * Round_To_Step(v[2], 0.01) : 0.0;
        r.v_y = LOAD_TABLE_SHEAR_COLUMNS ? force * Round_To_Step(v[1], 0.01) : 0.0;
        r.t = LOAD_TABLE_TORSION_COLUMN ? moment * Round_To_Step(v[3], 0.01) : 0.0;
    }
    if (note) {
        // The notes go out with the close: what the export file holds then
        // is this run's (frame/list_backup.h).
        Own_Write written(KEPT_EXPORT);
        Load_Import_Write_Note_End(note, LOAD_IMPORT_CLOCK ? LOAD_IMPORT_CLOCK() : std::time(nullptr));
        std::fclose(note);
    }
    Clear_SgWahl_Results();

    // Blank rows from the first on take the imported combinations; the
    // rest goes below the last row.
    Load_Table_Row blank{};
    Load_Table_Set_Name(&blank, "");
    List_Table_Set_Template_Row(table, &blank);
    int j = 0;
    for (void *rec = List_Table_First_Row(table); rec && j < take; rec = List_Table_Next_Row(table)) {
        Load_Table_Row *r = static_cast<Load_Table_Row *>(rec);
        if (!_Blank(r))
            break;
        *r = rows[j++];
    }
    for (; j < take; ++j)
        List_Table_Append_Row(table, &rows[j]);
    MEM_FREE(rows);
    _Report_Left_Out(n - take);
    (void)m;
    (void)kind;
}

// The import of a "#S" block of a text file.
void _Text_Import(int table)
{
    const int per = Load_Import_Values_Per_Combination();
    double *values = static_cast<double *>(MEM_CALLOC(size_t(LOAD_TABLE_MAX_ROWS) * per, sizeof(double)));
    char *names = static_cast<char *>(MEM_CALLOC(size_t(LOAD_TABLE_MAX_ROWS), LOAD_TABLE_NAME_WIDTH + 1));
    if (!values || !names) {
        MEM_FREE(values);
        MEM_FREE(names);
        PrintMessage("Zu wenig Speicher für den Import von Schnittgrößenkombinationen.");
        return;
    }
    Load_Import_Info info{1, per, LOAD_TABLE_MAX_ROWS};
    if (Show_Question_Sheet(1, 390, 230, nullptr, &info, Load_Import_Info_Text_File) == 1) {
        int rows = 0;
        int read = Import_Keyword_File(values, &rows, per, per, LOAD_TABLE_MAX_ROWS, names,
                                       LOAD_TABLE_NAME_WIDTH + 1, 'S');
        if (read == 0) {
            PrintMessage("Es wurden keine Schnittgrößenkombinationen eingelesen.\nBitte überprüfen Sie das "
                         "Dateiformat.");
        } else {
            int left_out = 0;
            for (int i = 0; i < rows; ++i) {
                const double *v = values + size_t(i) * per;
                Load_Table_Row r{};
                Load_Table_Set_Name(&r, names + size_t(i) * (LOAD_TABLE_NAME_WIDTH + 1));
                int k = 0;
                r.n = v[k++];
                r.m_y = v[k++];
                if (LOAD_TABLE_SHEAR_COLUMNS) {
                    r.v_z = v[k++];
                    r.m_z = v[k++];
                    r.v_y = v[k++];
                } else {
                    r.m_z = v[k++];
                }
                if (LOAD_TABLE_TORSION_COLUMN)
                    r.t = v[k++];
                if (!List_Table_Append_Row(table, &r))
                    ++left_out;
            }
            _Report_Left_Out(left_out);
        }
    }
    MEM_FREE(values);
    MEM_FREE(names);
}

void _Clear(int kind)
{
    if (LOAD_TABLE_HANDLES[kind] >= 0) {
        List_Table_Free(LOAD_TABLE_HANDLES[kind]);
        LOAD_TABLE_HANDLES[kind] = -1;
        int t = Load_Table_Create_Empty(kind);
        if (t >= 0)
            List_Table_Draw(t);
    }
    Own_Write written(KEPT_EXPORT);
    Open_Position_Export_File(1, 0);
}
} // namespace

int Load_Import_Values_Per_Combination()
{
    if (LOAD_TABLE_SHEAR_COLUMNS)
        return LOAD_TABLE_TORSION_COLUMN ? 6 : 5;
    return LOAD_TABLE_TORSION_COLUMN ? 4 : 3;
}

void Load_Import_Write_Note_End(std::FILE *file, std::time_t when)
{
    if (!file)
        return;
    std::tm t{};
    localtime_r(&when, &t);
    std::fprintf(file, "Import erfolgreich: %2.2d.%2.2d.%2.2d %2.2d:%2.2d\n", t.tm_mday, t.tm_mon + 1,
                 (t.tm_year + 1900 - 2000) % 100, t.tm_hour, t.tm_min);
    std::fprintf(file, "----------------------\n");
}

namespace {
// Carries out the pending request of `kind`, if any; true when there was one.
bool _Run_Request(Section_Model *m, int kind)
{
    const int t = LOAD_TABLE_HANDLES[kind];
    const bool open = t >= 0 && List_Table_Of(t);
    if (COMPONENT_IMPORT_REQUEST[kind]) {
        COMPONENT_IMPORT_REQUEST[kind] = 0;
        if (open && m) {
            Load_Table_Set_Columns(m, kind);
            _Component_Import(m, kind, t);
        }
    } else if (TEXT_IMPORT_REQUEST[kind]) {
        TEXT_IMPORT_REQUEST[kind] = 0;
        if (open && m) {
            Load_Table_Set_Columns(m, kind);
            _Text_Import(t);
        }
    } else if (CLEAR_TABLE_REQUEST[kind]) {
        CLEAR_TABLE_REQUEST[kind] = 0;
        _Clear(kind);
    } else {
        return false;
    }
    return true;
}
} // namespace

int Load_Table_Run_Requests(Section_Model *m)
{
    int handled = 0;
    for (int kind = 0; kind < LOAD_TABLE_COUNT; ++kind) {
        const int t = LOAD_TABLE_HANDLES[kind];
        if (_Run_Request(m, kind)) {
            handled = 1;
        } else if (t >= 0 && List_Table_Of(t)) {
            int r = List_Table_Handle_Event(t);
            if (r == 1 || r == 2)
                return r;
        }
    }
    return handled ? -1 : 0;
}

int Load_Table_Run_Button_Requests(Section_Model *m)
{
    int handled = 0;
    for (int kind = 0; kind < LOAD_TABLE_COUNT; ++kind)
        handled |= _Run_Request(m, kind) ? 1 : 0;
    return handled ? -1 : 0;
}

void Load_Import_Info_Component(int area, int x, int *y, void *user)
{
    const Load_Import_Info *info = static_cast<const Load_Import_Info *>(user);
    if (!info || info->shown != 1 || !y)
        return;
    char limit[96], values[96];
    std::snprintf(limit, sizeof limit, "Es können maximal %d Lastkombinationen", info->maximum);
    std::snprintf(values, sizeof values, "mit je %d Wert%s in die Tabelle übernommen werden.", info->values,
                  info->values > 1 ? "en" : "");
    const Info_Line lines[] = {
        {"Es werden Bemessungs-Schnittgrößen", 0, 0},
        {"importiert.", 0, 1},
        {"Dazu muss im exportierenden K7-Programm", 0, 0},
        {"ein Schnitt festgelegt sein.", 1, 1},
        {limit, 0, 0},
        {values, 1, 0},
    };
    _Lines(area, x, y, lines, 6);
}

void Load_Import_Info_Text_File(int area, int x, int *y, void *user)
{
    const Load_Import_Info *info = static_cast<const Load_Import_Info *>(user);
    if (!info || info->shown <= 0 || !y)
        return;
    char limit[96], values[96];
    std::snprintf(limit, sizeof limit, "Es können maximal %d Lastkombinationen", info->maximum);
    std::snprintf(values, sizeof values, "mit genau %d Wert%s je Kombination eingelesen werden.", info->values,
                  info->values > 1 ? "en" : "");
    const Info_Line lines[] = {
        {"Es werden die Bemessungs-Schnittgrößen", 0, 0},
        {"einschl. Bezeichnung importiert.", 0, 1},
        {"Sie werden von einer Textdatei im Ascii-Format eingelesen", 0, 0},
        {"und an die bestehende Tabelle angehängt.", 0, 1},
        {"Die Datei muss zunächst das Steuerwort '#S' enthalten,", 1, 0},
        {"anschließend werden die Einlesewerte erwartet.", 0, 1},
        {limit, 0, 0},
        {values, 1, 1},
        {"Die Trennung erfolgt durch Leerzeichen oder Semikola,", 0, 0},
        {"die Reihenfolge entspricht der Zahlenfolge in der Tabelle.", 0, 0},
    };
    _Lines(area, x, y, lines, 10);
}

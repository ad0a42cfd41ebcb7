// qimport_exchange.cpp - settings, availability, the writers of the
// exchange file and the reader of K7-VANT's answer (qimport_exchange.h).
#include "didivaze/qimport_exchange.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "didivaze/dwqb_model.h"
#include "didivaze/qimport_lines.h"
#include "didivaze/qimport_objects.h"
#include "didivaze/qimport_polygons.h"
#include "didivaze/qimport_paths.h"
#include "frame/mem_alloc.h"
#include "orvlib/orvparam_scan.h"
#include "platform/desktop/current_object.h"
#include "platform/desktop/environment.h"
#include "platform/desktop/path.h"

char QIMPORT_EXCHANGE_NAME[100] = "XPRT.TMP";
char QIMPORT_CALLER_NAME[100] = "K7-DAXI";
int32_t QIMPORT_ENABLED = 0;
int32_t QIMPORT_INSTALLED = -1;

namespace {

const char *Copy_Setting(char (&setting)[100], const char *text)
{
    if (!text)
        return nullptr;
    std::snprintf(setting, sizeof setting, "%s", text);
    return setting;
}

bool Ziru_Has(const char *ziru, const char *name)
{
    char path[PATH_NAME_MAX + 1], found[PATH_NAME_MAX + 1];
    return Path_Join(path, sizeof path, ziru, name) && Path_Find_Existing(path, found, sizeof found);
}

// The head common to both writers: "OBJECT", the numbers and the name.
bool Write_Head(FILE *f, const char *name, int32_t number)
{
    if (!name)
        name = CurOb_Basicname();
    if (!name)
        name = "QImport";
    if (number < 1)
        number = 1001;
    char field[QIMPORT_NAME_LENGTH + 1];
    std::snprintf(field, sizeof field, "%-24.24s", name);
    return std::fprintf(f, "\nOBJECT\n%d %d %d\n", 1, number - 1, number) >= 0 &&
           Write_Guillemet_Name(f, field) == 0;
}

// Closes the file just written and reads it back as a new object.
Qimport_Object *Finish(FILE *f, bool ok)
{
    ok = (std::fclose(f) == 0) && ok;
    if (!ok)
        return nullptr;
    Qimport_Object *o = Qimport_New_Object();
    Qimport_Read_Answer(o);
    return o;
}

} // namespace

const char *Qimport_Set_Exchange_Name(const char *text)
{
    return Copy_Setting(QIMPORT_EXCHANGE_NAME, text);
}

const char *Qimport_Set_Caller_Name(const char *text)
{
    return Copy_Setting(QIMPORT_CALLER_NAME, text);
}

void Qimport_Enable()
{
    QIMPORT_ENABLED = 1;
    DWQB_ZIRURI_ENABLED = 1;
}

int Qimport_Is_Installed()
{
    const char *ziru = ORVGetEnv("ZIRU");
    if (!ziru || !*ziru)
        return 0;
    return Ziru_Has(ziru, "K7-VANT\\VANT.EXE") && Ziru_Has(ziru, "K7-VANT\\Redirize.exe") ? 1 : 0;
}

int Qimport_Available()
{
    if (!QIMPORT_ENABLED)
        return 0;
    if (QIMPORT_INSTALLED == -1)
        QIMPORT_INSTALLED = Qimport_Is_Installed();
    return QIMPORT_INSTALLED;
}

const char *Qimport_Exchange_Path()
{
    static std::string path;
    path = Qimport_Numbered_Name(-1, QIMPORT_EXCHANGE_NAME);
    return path.c_str();
}

Qimport_Object *Qimport_Write_Exchange(const Qimport_Export_Request *r)
{
    if (!r || r->node_count < 1 || r->line_count < 1 || !r->node || !r->line)
        return nullptr;
    FILE *f = std::fopen(Qimport_Exchange_Path(), "wb");
    if (!f)
        return nullptr;
    bool ok = Write_Head(f, r->name, r->number) && std::fprintf(f, "\nNODES %d\n", r->node_count) >= 0;
    for (int32_t i = 0; ok && i < r->node_count; ++i) {
        int32_t id = 0;
        double y = 0.0, z = 0.0;
        ok = r->node(i, &id, &y, &z, r->user) != 0 && std::fprintf(f, "%d %.6lg %.6lg\n", id, y, z) >= 0;
    }
    ok = ok && std::fprintf(f, "\nLINES %d\n", r->line_count) >= 0;
    for (int32_t i = 0; ok && i < r->line_count; ++i) {
        int32_t id = 0, start = 0, end = 0;
        double t = 0.0;
        ok = r->line(i, &id, &start, &end, &t, r->user) != 0 &&
             std::fprintf(f, "%d %d %d %.6lg\n", id, start, end, t) >= 0;
    }
    return Finish(f, ok);
}

Qimport_Object *Qimport_Write_Exchange_Newlines(const Qimport_Wall_Export_Request *r)
{
    if (!r || r->node_count < 1 || r->line_count < 1 || !r->node || !r->wall)
        return nullptr;
    FILE *f = std::fopen(Qimport_Exchange_Path(), "wb");
    if (!f)
        return nullptr;
    bool ok = Write_Head(f, r->name, r->number) && std::fprintf(f, "\nNODES %d\n", r->node_count) >= 0;
    for (int32_t i = 0; ok && i < r->node_count; ++i) {
        Qimport_Node_Record n{};
        ok = r->node(i, &n, r->user) != 0 && std::fprintf(f, "%d %.6lg %.6lg\n", n.id, n.y, n.z) >= 0;
    }
    ok = ok && std::fprintf(f, "\nLINES %d\n", r->line_count) >= 0;
    for (int32_t i = 0; ok && i < r->line_count; ++i) {
        Qimport_Wall_Record w{};
        ok = r->wall(i, &w, r->user) != 0 &&
             std::fprintf(f, "%d %d %d %.6lg\n", w.id, w.start, w.end, (w.t_start + w.t_end) / 2.0) >= 0;
    }
    ok = ok && std::fprintf(f, "\nNEWLINES\n") >= 0;
    for (int32_t i = 0; ok && i < r->line_count; ++i) {
        Qimport_Wall_Record w{};
        ok = r->wall(i, &w, r->user) != 0 &&
             std::fprintf(f, "%d %d %d 0 0 %.6lg %.6lg %.6lg %d %.6lg %.6lg %.6lg %.6lg 1 %.6lg %.6lg 0\n",
                          w.id, w.start, w.end, w.t_start, w.t_end, w.rise, w.skip, w.r_left_start,
                          w.r_right_start, w.r_left_end, w.r_right_end, w.angle_start, w.angle_end) >= 0;
    }
    ok = ok && std::fprintf(f, " -1\n") >= 0;
    if (ok && r->extra) {
        Qimport_Extra_Values x{};
        ok = r->extra(&x, r->user) != 0 && std::fprintf(f, "%d", x.count) >= 0;
        const int used = std::min(std::max(x.count, 0), QIMPORT_EXTRA_MAX);
        for (int k = 0; ok && k < used; ++k)
            ok = std::fprintf(f, " %.6lg", x.values[k]) >= 0;
        ok = ok && std::fprintf(f, "\n") >= 0;
    }
    return Finish(f, ok);
}

int32_t Qimport_Copy_Node_Record(int32_t index, Qimport_Node_Record *out, void *section)
{
    auto *s = static_cast<const Qimport_Section *>(section);
    if (!s || !out || !s->nodes || index < 0 || index >= s->node_count)
        return 0;
    *out = s->nodes[index];
    return 1;
}

int32_t Qimport_Copy_Wall_Record(int32_t index, Qimport_Wall_Record *out, void *section)
{
    auto *s = static_cast<const Qimport_Section *>(section);
    if (!s || !out || !s->walls || index < 0 || index >= s->wall_count)
        return 0;
    *out = s->walls[index];
    return 1;
}

int32_t Qimport_Copy_Extra_Values(Qimport_Extra_Values *out, void *section)
{
    auto *s = static_cast<const Qimport_Section *>(section);
    if (!out)
        return 0;
    *out = Qimport_Extra_Values{};
    if (!s || !s->extra)
        return 1;
    out->count = std::min(s->extra->count, QIMPORT_EXTRA_MAX);
    for (int k = 0; k < out->count; ++k)
        out->values[k] = s->extra->values[k];
    return 1;
}

Qimport_Object *Qimport_Export_Section(const Qimport_Section *section)
{
    if (!section)
        return nullptr;
    Qimport_Wall_Export_Request r{};
    r.name = section->name;
    r.number = section->number;
    r.node_count = section->node_count;
    r.line_count = section->wall_count;
    r.node = Qimport_Copy_Node_Record;
    r.wall = Qimport_Copy_Wall_Record;
    r.extra = section->extra && section->extra->count > 0 ? Qimport_Copy_Extra_Values : nullptr;
    r.user = const_cast<Qimport_Section *>(section);
    return Qimport_Write_Exchange_Newlines(&r);
}

void Qimport_Read_Answer(Qimport_Object *object)
{
    if (!object)
        return;
    Qimport_Release_Lines(object); // the cached block is about to change
    Qimport_Release_Polygons(object);
    MEM_FREE(object->block);
    object->block = nullptr;
    object->type = 0;
    object->length = 0;
    std::memset(object->name, 0, sizeof object->name);

    FILE *f = std::fopen(Qimport_Exchange_Path(), "rb");
    if (!f)
        return;
    int type = 0, second = 0, third = 0;
    char name[GUILLEMET_NAME_MAX + 1];
    if (Find_Keyword_Line(f, "OBJECT", 0) && std::fscanf(f, "%d%d%d", &type, &second, &third) == 3 &&
        Read_Guillemet_Name(f, name) == QIMPORT_NAME_LENGTH && std::fseek(f, 0, SEEK_END) == 0) {
        long size = std::ftell(f);
        char *block = size >= 0 && size < INT32_MAX && std::fseek(f, 0, SEEK_SET) == 0
                          ? static_cast<char *>(MEM_MALLOC(static_cast<size_t>(size) + 1))
                          : nullptr;
        if (block) {
            long n = 0;
            for (int c; n < size && (c = std::fgetc(f)) != EOF; ++n)
                block[n] = static_cast<char>(c);
            block[n] = '\0';
            object->type = type;
            Qimport_Set_Name_Field(object, name);
            object->block = block;
            object->length = static_cast<int32_t>(n + 1);
        }
    }
    std::fclose(f);
}

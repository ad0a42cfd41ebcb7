// orvexport.cpp - export objects, the parameter class, header and end
// objects, section lines and the look-up of objects (orvexport.h).
#include "orvlib/orvexport.h"

#include <cstring>

#include "frame/mem_alloc.h"
#include "orvlib/orvparam_scan.h"
#include "orvlib/string_copies.h"
#include "orvlib/text_block.h"
#include "platform/desktop/current_object.h"

namespace {
const char *const SOURCE = "orvlib/orvexport";
const char *const OBJECT_EOC = "#OXP_OBJECT_EOC";
const char *const OBJECT_EOD = "#OXP_OBJECT_EOD";

ORVExport_Object *END_OBJECT = nullptr; // the end object, made on first use
} // namespace

const ORVExport_Class ORVExportParam_Class = {1, New_ORVExportParam_Obj, Free_ORVExportParam_Obj,
                                              Read_ORVExportParam_Obj, Write_ORVExportParam_Obj};

// ---- Objects ----

int Init_ORVParam_Header(ORVParam_Header *header)
{
    if (!header)
        return 0;
    *header = ORVParam_Header{};
    return 1;
}

namespace {
ORVExport_Object *New_Empty_Object()
{
    auto *object = static_cast<ORVExport_Object *>(
        Mem_Calloc(SOURCE, __LINE__, "object", 1, sizeof(ORVExport_Object)));
    if (object)
        *object = ORVExport_Object{};
    return object;
}
} // namespace

ORVExport_Object *New_ORVExport_Obj(int type, int aux, int ID, const char *name, int class_type,
                                    void *payload)
{
    ORVExport_Object *object = New_Empty_Object();
    if (!object)
        return nullptr;
    if (!Set_ORVParam_Header(type, aux, ID, name, &object->header)) {
        Free_ORVExport_Obj(object);
        return nullptr;
    }
    if (class_type == ORVExportParam_Class.type) {
        object->cls = &ORVExportParam_Class;
        object->payload = payload ? payload : ORVExportParam_Class.new_payload(object);
        if (!object->payload) {
            Free_ORVExport_Obj(object);
            return nullptr;
        }
    } else {
        object->payload = payload;
    }
    return object;
}

void Free_ORVExport_Obj(ORVExport_Object *object)
{
    if (!object)
        return;
    if (object->cls && object->payload && object->cls->free_payload)
        object->cls->free_payload(object->payload);
    Free_ORVParam_Header(&object->header);
    Free_ORVParam_Values(&object->values);
    Free_String(object->text);
    Mem_Free(SOURCE, __LINE__, "object", object);
}

int Set_ORVExport_Text(ORVExport_Object *object, const char *text)
{
    if (!object)
        return 0;
    object->text = Free_String(object->text);
    if (!text || !text[0])
        return 1;
    object->text = ORVParam_Copy_Text(text);
    return object->text ? 1 : 0;
}

const char *Get_ORVExport_Text(const ORVExport_Object *object)
{
    return object ? object->text : nullptr;
}

int Write_ORVExport_Obj(FILE *file, const ORVExport_Object *object)
{
    if (!file || !object)
        return 0;
    if (std::fputc('\n', file) == EOF)
        return 0;
    if (!Write_ORVParam_Header(file, &object->header))
        return 0;
    const int class_type = object->cls ? object->cls->type : 0;
    const int word = class_type + (object->text ? ORVEXPORT_NOTE_BIT : 0);
    if (std::fprintf(file, "%d\n", word) < 0)
        return 0;
    if (!Write_ORVParam_Values(file, &object->values))
        return 0;
    if (object->text) {
        if (Write_Text_Block(file, object->text) != 0)
            return 0;
        if (std::fprintf(file, "%s\n", OBJECT_EOC) <= 0)
            return 0;
    }
    if (object->cls && object->cls->write && !object->cls->write(file, object->payload))
        return 0;
    if (class_type != 0 && std::fprintf(file, "\n%s\n", OBJECT_EOD) < 0)
        return 0;
    return std::ferror(file) ? 0 : 1;
}

ORVExport_Object *Read_ORVExport_Obj(FILE *file)
{
    if (!file)
        return nullptr;
    ORVExport_Object *object = New_Empty_Object();
    if (!object)
        return nullptr;
    int word = 0;
    if (!Read_ORVParam_Header(file, &object->header) || std::fscanf(file, " %d", &word) != 1) {
        Free_ORVExport_Obj(object);
        return nullptr;
    }
    const bool note = (word & ORVEXPORT_NOTE_BIT) != 0;
    word &= ~ORVEXPORT_NOTE_BIT;
    if (!Read_ORVParam_Values(file, 0, 0, 0, &object->values, 1)) {
        Free_ORVExport_Obj(object);
        return nullptr;
    }
    if (note) {
        object->text = Read_Text_Block(file);
        Find_Keyword_Line(file, OBJECT_EOC, 0);
    }
    if (word == ORVExportParam_Class.type) {
        object->cls = &ORVExportParam_Class;
        object->payload = ORVExportParam_Class.read(file, object);
    }
    // Also passes over the payload of a class this program does not know.
    if (word != 0)
        Find_Keyword_Line(file, OBJECT_EOD, 0);
    return object;
}

ORVExport_Object *New_ORVExport_Header()
{
    ORVExport_Object *object = New_ORVExport_Obj(2, 1, 0, "ORVExportObject_Header", 0, nullptr);
    if (!object)
        return nullptr;
    const int ints[3] = {1, CurOb_Application_Number(), CurOb_Object_Id()};
    const char *strings[6] = {CurOb_Filername(),    CurOb_Basicname(),    CurOb_Suffixname(),
                              CurOb_Programname(), CurOb_Programstring(), CurOb_Versionstring()};
    if (!Resize_ORVParam_Values(&object->values, 3, 0, 6) ||
        !Put_ORVParam_Values(&object->values, ints, nullptr, 3, nullptr, nullptr, nullptr, 0,
                             nullptr, strings, nullptr, 6, nullptr)) {
        Free_ORVExport_Obj(object);
        return nullptr;
    }
    return object;
}

int Write_ORVExport_Header(FILE *file, const ORVExport_Object *object)
{
    if (object)
        return Write_ORVExport_Obj(file, object);
    if (!file)
        return 0;
    ORVExport_Object *header = New_ORVExport_Header();
    int done = Write_ORVExport_Obj(file, header);
    Free_ORVExport_Obj(header);
    return done;
}

ORVExport_Object *Read_ORVExport_Header(FILE *file)
{
    ORVExport_Object *object = Read_ORVExport_Obj(file);
    if (!object)
        return nullptr;
    if (object->header.type != 2 || !Resize_ORVParam_Values(&object->values, 3, 0, 6)) {
        Free_ORVExport_Obj(object);
        return nullptr;
    }
    return object;
}

int Write_ORVExport_End(FILE *file, int aux)
{
    if (!file)
        return 0;
    if (!END_OBJECT && !(END_OBJECT = New_ORVExport_Obj(1, aux, -1, "End_Of_ORVExportBlock", 0, nullptr)))
        return 0;
    END_OBJECT->header.aux = aux;
    return Write_ORVExport_Obj(file, END_OBJECT);
}

// ---- Sections ----

const char *ORVExport_Section_Name(int number)
{
    switch (number) {
    case ORVEXPORT_SECTION_HEADER:
        return "#OXP_HEADER";
    case ORVEXPORT_SECTION_EINWNCHW:
        return "#OXP_EINWNCHW";
    case ORVEXPORT_SECTION_OBJECTS:
        return "#OXP_OBJECTS";
    case ORVEXPORT_SECTION_PARAM:
        return "#OXP_PARAM";
    default:
        return "#OXP_??????";
    }
}

int Write_ORVExport_Section(FILE *file, int number)
{
    if (!file)
        return 0;
    return std::fprintf(file, "\n%s\n", ORVExport_Section_Name(number)) > 0 && !std::ferror(file) ? 1 : 0;
}

int Find_ORVExport_Section(FILE *file, int number, int rewind)
{
    return Find_Keyword_Line(file, ORVExport_Section_Name(number), rewind);
}

// ---- Parameter class ----

void *New_ORVExportParam_Obj(ORVExport_Object *object)
{
    if (!object)
        return nullptr;
    auto *payload = static_cast<ORVExportParam_Payload *>(
        Mem_Calloc(SOURCE, __LINE__, "payload", 1, sizeof(ORVExportParam_Payload)));
    if (payload)
        *payload = ORVExportParam_Payload{};
    return payload;
}

int Write_ORVExportParam_Obj(FILE *file, const void *payload)
{
    const auto *p = static_cast<const ORVExportParam_Payload *>(payload);
    if (!file || !p)
        return 0;
    if (std::fprintf(file, "%d\n", p->flags) < 0)
        return 0;
    if ((p->flags & 1) && !Write_ORVParam_Values(file, &p->values))
        return 0;
    return 1;
}

void *Read_ORVExportParam_Obj(FILE *file, ORVExport_Object *object)
{
    if (!file)
        return nullptr;
    auto *p = static_cast<ORVExportParam_Payload *>(New_ORVExportParam_Obj(object));
    if (!p)
        return nullptr;
    if (std::fscanf(file, " %d", &p->flags) != 1 ||
        ((p->flags & 1) && !Read_ORVParam_Values(file, 0, 0, 0, &p->values, 1))) {
        Free_ORVExportParam_Obj(p);
        return nullptr;
    }
    return p;
}

void Free_ORVExportParam_Obj(void *payload)
{
    auto *p = static_cast<ORVExportParam_Payload *>(payload);
    if (!p)
        return;
    Free_ORVParam_Values(&p->values);
    Mem_Free(SOURCE, __LINE__, "payload", p);
}

// ---- Look-up ----

namespace {
// key: {ID, type}
int Matches_ID_And_Type(const void *item, const void *key)
{
    const auto *object = static_cast<const ORVExport_Object *>(item);
    const int *k = static_cast<const int *>(key);
    return object && object->header.ID == k[0] && object->header.type == k[1];
}
} // namespace

ORVExport_Object *Find_ORVExport_Obj(int type, int ID, const Ptr_Array *objects)
{
    if (!objects)
        return nullptr;
    const int key[2] = {ID, type};
    int index = 0;
    return static_cast<ORVExport_Object *>(Ptrarr_Find(objects, key, Matches_ID_And_Type, &index));
}

ORVExport_Object *Find_ORVExportParam_Obj(const int *key, const Ptr_Array *objects)
{
    if (!key || !objects)
        return nullptr;
    ORVExport_Object *object = Find_ORVExport_Obj(key[1], key[0], objects);
    if (!object) {
        std::printf("Find_ORVExportParam_Obj: (type=%d, ID=%d) nicht gefunden\n", key[1], key[0]);
        std::fflush(stdout);
    }
    return object;
}

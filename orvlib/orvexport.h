// orvexport.h - export objects of the desktop: the pieces of the text files
// in which components pass results to each other (section lines, export
// objects, the header object of the writing component and the end object of
// a block of objects), the one object class (the parameter class) and the
// look-up of objects by type and ID.
//
// An export object is a parameter record (orvlib/orvparam.h) with an
// optional note text and an optional class payload. Text form, as
// Write_ORVExport_Obj writes it:
//   "\n"                         an empty line
//   header                       "0x%x %d «name» %d %d", comment block, "#EOC"
//   "%d\n"                       class word: the class type (0 without
//                                class) + ORVEXPORT_NOTE_BIT with a note text
//   values                       count line, int line, double line, strings
//   note text (with the bit)     text block, then "#OXP_OBJECT_EOC"
//   payload (with a class)       parameter class: "%d\n" flags, and with
//                                flags bit 0 its values
//   "\n#OXP_OBJECT_EOD\n"        only when the class type is not 0
// Section lines are "\n%s\n" with the keyword of ORVExport_Section_Name.
//
// Objects, payloads and everything they hold are owned by the caller and
// freed with Free_ORVExport_Obj. A failed read frees what it made; the
// stream then stands behind the damaged item, and a reader of a whole block
// finds its way back with Find_ORVExport_Section.
#pragma once

#include <cstdio>

#include "orvlib/orvparam.h"
#include "orvlib/ptrarr.h"

struct ORVExport_Object;

// An object class: the class word in the file and the operations on its
// payload.
struct ORVExport_Class {
    int type;                                             // class word
    void *(*new_payload)(ORVExport_Object *object);       // empty payload or null
    void (*free_payload)(void *payload);                  // frees a payload
    void *(*read)(FILE *file, ORVExport_Object *object);  // payload or null
    int (*write)(FILE *file, const void *payload);        // 1 done, 0 failed
};

struct ORVExport_Object {
    ORVParam_Header header;      // type, aux, name, ID, comment
    ORVParam_Values values;      // the object's own values
    const ORVExport_Class *cls;  // null: no payload of a class
    void *payload;               // owned through cls; without a class a reference
    char *text;                  // note text on the heap, or null
};

// Payload of the parameter class.
struct ORVExportParam_Payload {
    int flags;              // bit 0: the payload values are present
    ORVParam_Values values;
};

// The parameter class (class word 1).
extern const ORVExport_Class ORVExportParam_Class;

// Bit of the class word that announces a note text (hexadecimal 10000000).
inline constexpr int ORVEXPORT_NOTE_BIT = 268435456;

// Section numbers.
inline constexpr int ORVEXPORT_SECTION_HEADER = 1;  // "#OXP_HEADER"
inline constexpr int ORVEXPORT_SECTION_EINWNCHW = 2; // "#OXP_EINWNCHW"
inline constexpr int ORVEXPORT_SECTION_OBJECTS = 3; // "#OXP_OBJECTS"
inline constexpr int ORVEXPORT_SECTION_PARAM = 4;   // "#OXP_PARAM"

// ---- Objects ----

// A new object with the header set (name copied), empty values and no text.
// Class type 1 attaches the parameter class with payload, or a new empty
// payload when payload is null; any other class type attaches no class and
// keeps payload as a reference (never freed by the object). Null when memory
// runs out (everything made so far is freed).
ORVExport_Object *New_ORVExport_Obj(int type, int aux, int ID, const char *name, int class_type,
                                    void *payload);

// Frees the payload through the class, the header's name and comment, the
// values, the note text and the object. Null is allowed.
void Free_ORVExport_Obj(ORVExport_Object *object);

// Frees the old note text and stores a copy of text (none for a null or
// empty text). 1; 0 for a null object or a failed copy.
int Set_ORVExport_Text(ORVExport_Object *object, const char *text);
// The note text, or null.
const char *Get_ORVExport_Text(const ORVExport_Object *object);

// Sets the five header fields to 0 and null (nothing freed). 1, or 0 for null.
int Init_ORVParam_Header(ORVParam_Header *header);

// Writes the object in the form above. 1; 0 for a null file or object, a
// failed write or a name or string that cannot be written (orvparam.h).
int Write_ORVExport_Obj(FILE *file, const ORVExport_Object *object);

// Reads one object: header, class word, values (sized by the file), with the
// note bit the note text and the search for "#OXP_OBJECT_EOC"; class word 1
// attaches the parameter class and reads its payload (a payload that cannot
// be read stays null); any class word but 0 (the note bit removed) is
// followed by a search for "#OXP_OBJECT_EOD", which also passes over the
// payload of an unknown class. Null for a null file, no memory or a failed
// header, class word or values (the object is freed).
ORVExport_Object *Read_ORVExport_Obj(FILE *file);

// The header object of the current desktop object (platform/desktop/
// current_object.h): type 2, aux 1, ID 0, name "ORVExportObject_Header",
// ints 1, application number, object ID, strings filer name, basic name,
// suffix name, program name, program string and version string (null where
// the desktop gives none). Null when memory runs out.
ORVExport_Object *New_ORVExport_Header();

// Writes object as Write_ORVExport_Obj does; a null object writes a header
// object made by New_ORVExport_Header. 1 done, 0 failed.
int Write_ORVExport_Header(FILE *file, const ORVExport_Object *object);

// Reads an object; it must have type 2, and its values are then resized to
// 3 ints, 0 doubles and 6 strings. Else the object is freed and the result
// is null.
ORVExport_Object *Read_ORVExport_Header(FILE *file);

// Writes the end object of a block: type 1, the given aux, ID -1, name
// "End_Of_ORVExportBlock", no comment, class or values. The object is made
// on the first call and kept for the run. 1 done, 0 failed.
int Write_ORVExport_End(FILE *file, int aux);

// ---- Sections ----

// Keyword of a section number (see the constants; "#OXP_??????" for others).
const char *ORVExport_Section_Name(int number);
// Writes "\n%s\n" with the keyword. 1, or 0 for a null file or failed write.
int Write_ORVExport_Section(FILE *file, int number);
// Find_Keyword_Line (orvparam_scan.h) with the keyword: 1 found, the stream
// behind its line; 0 not found.
int Find_ORVExport_Section(FILE *file, int number, int rewind);

// ---- Parameter class ----

// A payload with flags 0 and empty values; null for a null object or no
// memory.
void *New_ORVExportParam_Obj(ORVExport_Object *object);
// Writes "%d\n" with the flags and, with flags bit 0, the values. 1 done, 0
// failed (also for a null file or payload).
int Write_ORVExportParam_Obj(FILE *file, const void *payload);
// Makes a payload, reads the flags word and with bit 0 the values (sized by
// the file). Null (nothing left allocated) on any failure.
void *Read_ORVExportParam_Obj(FILE *file, ORVExport_Object *object);
// Frees the values and the payload; null is allowed.
void Free_ORVExportParam_Obj(void *payload);

// ---- Look-up in a list of objects ----

// key[0] is the ID, key[1] the type. The first object of objects (a pointer
// array of ORVExport_Object) whose header ID and type equal the key's. When
// none does, the trace line "Find_ORVExportParam_Obj: (type=%d, ID=%d) nicht
// gefunden\n" goes to standard output and the result is null. A null key or
// list gives null without trace.
ORVExport_Object *Find_ORVExportParam_Obj(const int *key, const Ptr_Array *objects);
// The same search by type and ID, without trace.
ORVExport_Object *Find_ORVExport_Obj(int type, int ID, const Ptr_Array *objects);

// qimport_exchange.h - the exchange file with the cross-section program
// K7-VANT: a section written for it by callbacks, the run of the program
// and its answer read back as an imported object (qimport_objects.h).
//
// The exchange file is the position's short stem (qimport_paths.h) followed
// by QIMPORT_EXCHANGE_NAME. Written form (lengths in cm, numbers "%d" or
// "%.6lg", every line ended by a line feed):
//   "\nOBJECT\n1 <number - 1> <number>\n«<name, 24 characters>»"
//   "\nNODES <n>\n" and n lines "<id> <y> <z>"
//   "\nLINES <m>\n" and m lines "<id> <start id> <end id> <thickness>"
// and, from the wall export, "\nNEWLINES\n" with one 17-field line per wall,
// the end line " -1" and, when asked for, a line of extra values.
#pragma once

#include <cstdint>

struct Qimport_Object;

// Settings (at most 99 characters); each setter copies, returns the
// setting, or null (nothing changed) for a null text.
extern char QIMPORT_EXCHANGE_NAME[100]; // "XPRT.TMP"
extern char QIMPORT_CALLER_NAME[100];   // "K7-DAXI", fourth argument of the run
const char *Qimport_Set_Exchange_Name(const char *text);
const char *Qimport_Set_Caller_Name(const char *text);

extern int32_t QIMPORT_ENABLED;   // 1 after Qimport_Enable
extern int32_t QIMPORT_INSTALLED; // -1 not yet known, else Qimport_Is_Installed

// Switches the import on, and with it the stress-model results of the
// thin-walled analysis (DWQB_ZIRURI_ENABLED).
void Qimport_Enable();

// 1 when ZIRU holds K7-VANT\VANT.EXE and K7-VANT\Redirize.exe; 0 otherwise.
int Qimport_Is_Installed();

// 0 while the import is not enabled; else whether it is installed (looked
// up on the first call and kept for the process).
int Qimport_Available();

// The exchange file's path.
const char *Qimport_Exchange_Path();

typedef int32_t (*Qimport_Node_Callback)(int32_t index, int32_t *id, double *y, double *z, void *user);
typedef int32_t (*Qimport_Line_Callback)(int32_t index, int32_t *id, int32_t *start, int32_t *end,
                                         double *thickness, void *user);

struct Qimport_Export_Request {
    const char *name;         // null: the desktop object's basic name, else "QImport"
    int32_t number;           // object number; below 1: 1001
    int32_t node_count;       // at least 1
    int32_t line_count;       // at least 1
    Qimport_Node_Callback node;
    Qimport_Line_Callback line;
    void *user;               // handed to every callback
};

struct Qimport_Node_Record {
    int32_t id;
    int32_t reserved;
    double y; // cm
    double z; // cm
};

struct Qimport_Wall_Record {
    int32_t id;
    int32_t start;       // node identifier
    int32_t end;         // node identifier
    int32_t skip;        // not 0: ignored by the line-model reader
    double t_start;      // thickness at the start, cm
    double t_end;        // thickness at the end, cm
    double rise;         // arc rise, cm
    double angle_start;  // end-face angle at the start, degrees
    double angle_end;    // end-face angle at the end, degrees
    double r_left_start; // fillet radii, cm
    double r_right_start;
    double r_left_end;
    double r_right_end;
};

inline constexpr int QIMPORT_EXTRA_MAX = 10;

struct Qimport_Extra_Values {
    int32_t count; // values used (written: at most 10)
    int32_t reserved;
    double values[QIMPORT_EXTRA_MAX];
};

typedef int32_t (*Qimport_Node_Record_Callback)(int32_t index, Qimport_Node_Record *out, void *user);
typedef int32_t (*Qimport_Wall_Record_Callback)(int32_t index, Qimport_Wall_Record *out, void *user);
typedef int32_t (*Qimport_Extra_Callback)(Qimport_Extra_Values *out, void *user);

struct Qimport_Wall_Export_Request {
    const char *name;
    int32_t number;
    int32_t node_count;
    int32_t line_count;
    Qimport_Node_Record_Callback node;
    Qimport_Wall_Record_Callback wall;
    Qimport_Extra_Callback extra; // or null: no line of extra values
    void *user;
};

struct Qimport_Section {
    const char *name;
    int32_t number;
    int32_t node_count;
    int32_t wall_count;
    const Qimport_Node_Record *nodes;
    const Qimport_Wall_Record *walls;
    const Qimport_Extra_Values *extra; // or null
};

// Write the exchange file (NODES and LINES; the wall export also NEWLINES
// and the extra values) and read it back as a new object of the list.
// Null when a count is below 1, a callback is missing or fails, or the file
// cannot be written (no object is made; an incomplete file stays).
Qimport_Object *Qimport_Write_Exchange(const Qimport_Export_Request *request);
Qimport_Object *Qimport_Write_Exchange_Newlines(const Qimport_Wall_Export_Request *request);

// The callbacks of Qimport_Export_Section; user is the Qimport_Section.
int32_t Qimport_Copy_Node_Record(int32_t index, Qimport_Node_Record *out, void *section);
int32_t Qimport_Copy_Wall_Record(int32_t index, Qimport_Wall_Record *out, void *section);
int32_t Qimport_Copy_Extra_Values(Qimport_Extra_Values *out, void *section);

// Exports the section through the wall export; null for a null section.
Qimport_Object *Qimport_Export_Section(const Qimport_Section *section);

// Replaces the object's type, name and block by the exchange file. The file
// needs an "OBJECT" line, three numbers and a name of 24 characters; then
// the whole file is the block. Otherwise the object is left empty (type 0,
// empty name, no block).
void Qimport_Read_Answer(Qimport_Object *object);

// Runs K7-VANT on the exchange file (the object's block written into it
// when its type matches mask) and waits for its end. Null with the box
// "INSTALLATIONSFEHLER ?" when the program is missing. When the program
// leaves no exchange file, the given object (or null) comes back unchanged;
// otherwise the answer is read into the object (a new one when none was
// given) and that is returned.
Qimport_Object *Qimport_Run_Vant(int32_t mask, Qimport_Object *object);

// Runs the program at path with argv (null-terminated) and waits for its
// end under the message "Warte auf K7-VANT".
void Qimport_Spawn_Vant(const char *path, const char *const argv[]);

// edit_125_poly.h - exchange of the polygon section with the sibling
// cross-section program K7-VANT: a cache of fixed capacity between the model
// and the exchange file, the request and answer of the file, the start of
// K7-VANT and the check whether it is installed.
//
// Exchange file "<position stem>_K7V.tmp" (text, numbers "%.6g"):
//     (empty line)
//     OBJECT
//     <kind 2 = thick-walled polygon> <object number 1> <object number 2>
//     «<name>»                    (bytes 0xAE, 0xAF around the name)
//     (empty line)
//     POLYS <number of openings>
//     <outline nodes>
//     <number> <y> <z> <0>        one line per node
//     <nodes of opening 1> ...    per opening its count and nodes, numbers running on
//     SEINL <number of bar lines> (only with bar lines)
//     <t> 2 0 <g> <p> 0 0  <A> <y1> <z1> 0 <y2> <z2> <d>
// Bar lines: t = 1 single bar (A its area, end = start), 2 line segment (A
// its area, start and end), 3 point opening (p = 4, A = 0, d its diameter
// 2 sqrt(A_c / pi)); g = group number - 1 (point openings 0). On reading a
// line is found by its first characters; lines hold up to 199 characters.
//
// The cache holds 256 nodes in all, 5 openings of up to 50 nodes, 64
// single-bar slots of up to 50 bars and 64 line slots of up to 50 nodes (a
// line list goes out as one slot per segment and comes back as one slot per
// group). A section or an answer that does not fit whole is refused with
// "Maximale Knotenanzahl erreicht"; nothing is ever cut.
#pragma once

#include <cstdio>

struct Section_Model;

enum {
    VANT_NODES = 256,        // nodes in all
    VANT_OPENINGS = 5,       // openings
    VANT_SLOTS = 64,         // single-bar slots, line slots
    VANT_SLOT_NODES = 50,    // nodes of one opening or slot
};

struct Vant_Exchange_Cache {
    int object_1, object_2;                // section in K7-VANT, -1 none
    char name[28];                         // at most 27 characters
    int outline_count;
    int opening_count;                     // at most 5
    int opening_counts[VANT_OPENINGS];
    int bar_slot_count;                    // non-empty single-bar slots
    int line_slot_count;                   // non-empty line slots
    int point_count;                       // point openings
    int bar_counts[VANT_SLOTS], bar_groups[VANT_SLOTS];   // per slot: bars, group number (1-based)
    int line_counts[VANT_SLOTS], line_groups[VANT_SLOTS]; // per slot: nodes (2 per segment), group number
    // All nodes: outline, openings, single bars (slot order), line nodes
    // (slot order), point openings; value = bar area (bars, line nodes) or
    // area of a point opening, cm2.
    double y[VANT_NODES], z[VANT_NODES], value[VANT_NODES];
};

// The object numbers kept for the run (-1 before the first exchange).
extern int VANT_OBJECT_IDS[2];

// Copies the polygon into the cache (allocated at the first use; -1, empty
// name and no nodes then), coordinates multiplied by scale (1 when
// |scale| < 0.001). An empty outline loads nothing. Result 0 loaded or
// nothing to load; 1 the section does not fit the cache (message "Maximale
// Knotenanzahl erreicht", the cache is emptied) or no memory.
int Poly_Cache_Load(const char *name, int object_1, int object_2, const Section_Model *model, double scale);

// Writes the cache into the model's polygon lists and frees the cache:
// object numbers out, outline, openings (numbered by position), a single-bar
// and a line group per non-empty slot (As0 = the value of its last node,
// As1 = max(As0, 10); rank kept, 1 for groups beyond the former count),
// point openings; orientation flags; then the section moved so that the
// outline's smallest y and z are 0, coordinates divided by scale. Nothing
// without a cache. Result 0 done, 1 no cache.
int Poly_Cache_Get(int *object_1, int *object_2, Section_Model *model, double scale);

// Writes the request from the cache. Result 0 written; 1 no file, no cache,
// an empty outline or a failed write.
int Vant_Write_Request(FILE *file);

// Reads an answer into the cache. Result 0 a section was read; 1 no file,
// no OBJECT or POLYS line, missing numbers, a section that is not
// thick-walled ("K7-VANT\nQuerschnitt ist nicht dickwandig"); 2 refused,
// more nodes than the cache holds ("Maximale Knotenanzahl erreicht"). After
// 1 and 2 the cache is empty.
int Vant_Read_Answer(FILE *file);

// Writes the request into "<stem>_K7V.tmp", starts "<ZIRU>\K7-VANT\VANT.EXE"
// with the arguments "2", the file and `caller` and waits for its end,
// then reads the answer. Result 1 when an answer was read into the cache,
// 0 otherwise (with a message box). The file is left in place.
int Vant_Import_Section(const char *caller);

// 1 when "<ZIRU>\K7-Vant\Redirize.exe" exists (asked once per run), else 0.
int Profil_Has_Model_Window();
// Forgets the answer of Profil_Has_Model_Window and empties the cache (tests).
void Vant_Reset();

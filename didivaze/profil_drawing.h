// profil_drawing.h - drawings of a profile's cross-section: on the screen
// inside a pixel rectangle, filled and outlined, with rulers around it; as
// drawing records into an open graphic block of the output list; and the
// current section outline (profil_section_outline.h) as drawing records.
// Flat and round bars without a wall model: profil_bar_drawing.h.
//
// A wall model is first sampled (Profil_Line_Model_Points): the thin-walled
// analysis computes each wall's outline and the points go into the wall's
// own arrays; the drawings work on these points only.
//
// Screen mapping of the last screen drawing: pixel x of a profile point
// (y, z) is truncate((Y0 - y) scale + left), pixel y truncate((z - Z0) scale
// + top); y grows to the left on the screen, z downwards.
//
// Drawing records, one per line: "4 w" line width, "20 m" fill mode, "61"
// colour follows, "50 r g b" colour, "59" fill on, "60" end of the style,
// "18 n" polygon of n point lines, "1 x y x y" a line.
#pragma once

#include <cstdint>
#include <cstdio>

struct Profil_Line_Model;

// Screen drawing state (colour indices of the screen; a colour argument
// 0x40000000 of Profil_Set_Draw_Colors asks for the default).
extern int32_t PROFIL_FILL_COLOR;    // RGB 129/157/186 at start
extern int32_t PROFIL_LINE_COLOR;    // black at start
extern int32_t PROFIL_RULERS_ON;     // 1: rulers drawn
extern int32_t PROFIL_RULER_COLOR_1; // RGB 237/228/203 at start
extern int32_t PROFIL_RULER_COLOR_2; // RGB 168/137/57 at start
extern float PROFIL_SCREEN_SCALE;    // pixels per length unit
extern float PROFIL_SCREEN_Y0;       // profile y at the left pixel (the drawing's y max)
extern float PROFIL_SCREEN_Z0;       // profile z at the top pixel (the drawing's z min)
extern int32_t PROFIL_SCREEN_LEFT;
extern int32_t PROFIL_SCREEN_TOP;

// Drawing-record style.
extern int32_t PROFIL_RECORD_FILL_RGB[3]; // 79, 133, 162 at start
extern int32_t PROFIL_RECORD_LINE_RGB[3]; // 0, 0, 0
extern int32_t PROFIL_RECORD_LINE_WIDTH;  // 2
extern int32_t PROFIL_RECORD_FILL_MODE;   // 0

// Default colour argument.
constexpr int32_t PROFIL_DEFAULT_COLOR = 0x40000000;

// Runs the thin-walled analysis on the model and fills each wall's points
// and the model's extents (kept when no wall has points). A wall without an
// outline (or whose arrays cannot be had) keeps no points.
void Profil_Line_Model_Points(Profil_Line_Model *model);

void Profil_Set_Draw_Colors(int32_t fill, int32_t line, int32_t rulers_on, int32_t ruler_1, int32_t ruler_2);
void Profil_Set_Record_Style(int32_t fill_r, int32_t fill_g, int32_t fill_b, int32_t line_r, int32_t line_g,
                             int32_t line_b, int32_t line_width, int32_t fill_mode);

// Samples the model and draws it into the pixel rectangle, with rulers when
// PROFIL_RULERS_ON. Nothing for a profile of zero width or height.
void Profil_Draw_With_Rulers(Profil_Line_Model *model, int left, int top, int right, int bottom);
// Profil_Draw_With_Rulers for a model; nothing for null.
void Profil_Draw_Model(Profil_Line_Model *model, int left, int top, int right, int bottom);
// A profile of the database by name (a round bar through Profil_Draw_Bar);
// nothing for a name the database does not hold.
void Profil_Draw_By_Name(const char *name, int left, int top, int right, int bottom);

// Drawing records of the model in the rectangle (x0, y0)-(x1, y1) of drawing
// units; nothing without a stream or model or for zero width or height.
void Profil_Write_Model_Drawing(FILE *stream, Profil_Line_Model *model, double x0, double y0, double x1,
                                double y1);
// The same for a profile of the database by name (a round bar through
// Profil_Write_Bar_Drawing).
void Profil_Write_Drawing(FILE *stream, const char *name, double x0, double y0, double x1, double y1);
// The current section outline as drawing records: outer rings filled green,
// holes white, black edges.
void Profil_Write_Outline_Drawing(FILE *stream, double x0, double y0, double x1, double y1);

// Ruler callbacks over the mapping of the last screen drawing.
int Profil_Ruler_To_Px_X(double y);
int Profil_Ruler_To_Px_Y(double z);
double Profil_Ruler_From_Px_X(int x);
double Profil_Ruler_From_Px_Y(int y);

// cross_section.h - the cross-section drawing of the position: the section
// true to scale as one graphic block of the output list and, on request,
// as the position's plot file ("%s%04d.RUR", PLOT_FILE_NAME). It shows the
// concrete outline and openings, the reinforcement (the input reinforcement
// of the section, or the chosen reinforcement of the position), dimension
// lines, the axis cross of the section's y-z system and the centroid.
//
// The calculation run sets the drawing area before each call (16 x 16 cm;
// 8 x 16 cm for a polygon drawn beside its equivalent rectangle). What is
// drawn for each section type: section_outline.h (standard outlines and
// dimension lines), section_reinforcement.h (their reinforcement),
// polygon_section.h (polygon and equivalent rectangle).
#pragma once

#include <cstdio>

struct Section_Model;

// --- drawing area and remembered scale ---------------------------------------------
// The room granted to the next drawing, cm; 16 x 16 at program start. A side
// of 0.999 cm or less counts as 16.
extern double DRAWING_AREA_WIDTH;
extern double DRAWING_AREA_HEIGHT;
// Scale factor 1/n of the last fitted drawing (0 until one was fitted); the
// equivalent rectangle drawn beside its polygon reuses it so that both share
// one scale.
extern double LAST_SECTION_SCALE_FACTOR;

// Draws the section of `section` into the output list `stream` (may be null:
// nothing is written, the scale is still worked out).
//  chosen      the chosen reinforcement of the position (usually the same
//              model), or null to draw the reinforcement of the section input
//  scale       the n of a scale 1:n; 0.001 or less fits the drawing into the
//              drawing area less 1.4 cm each way
//  plot_file   not 0: also write the plot file PLOT_FILE_NAME, replaced as a
//              whole (itools/file_replace.h); a name that is a link or no
//              regular file, or a folder that cannot take it, leaves the plot
//              file out and the output list the same; while a group of the
//              run's files is open (itools/file_replace_group.h) the written
//              plot file is staged there instead of renamed at once
//  equivalent  1 with a polygon section: draw its equivalent rectangle,
//              captioned "Ersatzquerschnitt"; ignored for other types
//  the last int is passed by the callers and not read.
// Returns the n of the scale used, or 0 when nothing was drawn: a null
// section, a type outside 0 ... 6, or a drawing narrower or lower than 1 cm.
double Draw_Cross_Section(const Section_Model *section, const Section_Model *chosen, double scale,
                          FILE *stream, int plot_file, int equivalent, int);

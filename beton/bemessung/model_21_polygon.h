// model_21_polygon.h - the polygon section of the member-21 record (section
// type 4): the polygon part of its input file, the area and node-count
// check, the geometric check, and the group indexes and extent of the
// section's engine section.
//
// The geometry is the record's engine section (ziruri, node coordinates in
// m). Its groups are, in order: the outline (group 0, an area group whose
// boundary runs counter-clockwise), the openings (area groups running
// clockwise), the single-bar groups (point groups), the line runs (line
// groups) and, with the area-reinforcement switch, one area-reinforcement
// group (a point group). The counts are the record's polygon dimensions,
// held as reals: height = openings (0..5), step_height = single-bar groups,
// top_flange_thickness = line runs, width = area-reinforcement switch
// (0 or 1). The record's lengths and the polygon extent are in cm.
//
// Polygon part of the file (format version V):
//   P1 " %d" the version; P2 " %lf %lf %lf" openings, single-bar groups,
//   line runs; P3 (openings + 1) x " %d" the polygon flags of the outline
//   and each opening; P4 the engine section in its text form
//   (didivaze/xziruri_text.h); P5 (V >= 97963) " %lf" the
//   area-reinforcement switch. Older files have the switch 1 when the
//   section holds a group behind the line runs.
//
// Findings are shown as message boxes (not in refresh mode) and, with an
// output stream, written as the red one-cell table. Results: 0 valid, 1
// invalid or unreadable.
#pragma once

#include <cstdio>

#include "beton/bemessung/model_21.h"

// Most nodes of a polygon section (outline, openings, single bars and line
// runs): the engine reports the stresses of 256 points.
inline constexpr int MODEL21_MAX_NODES = 256;
// Most openings of a polygon section.
inline constexpr int MODEL21_MAX_OPENINGS = 5;

// Reads the polygon part at the stream's position into the record: the
// version into MODEL21_FILE_VERSION (above 97973: "!! ACHTUNG !!\n
// Eingabedatei aktueller als Programmversion" outside refresh mode, result
// 1), the counts, the flags (flags behind the openings cleared), the engine
// section (the record's previous one is freed), the area-reinforcement
// switch, the group indexes and extent (Set_Ziruri_Polygon_Extent), then
// Model21_Check_Polygon_Areas without an output list. Refused (result 1,
// "Lesefehler in der Eingabedatei" in the log) are counts that are not
// whole non-negative numbers, more than 5 openings, more than 64 groups in
// all and an unreadable section; the record keeps what was read so far.
int Model21_Check_Polygon(FILE *stream, Model21_Section *record);

// Writes the polygon part (version 97973). The record is not changed.
// Result 0 written; 1 for a null argument, counts that the file cannot
// carry (as the reader refuses them), a missing engine section or a failed
// write.
int Model21_Write_Polygon_Part(FILE *stream, const Model21_Section *record);

// Area and node-count check of the polygon in memory:
//  - outline: twice its signed area (sum of y1 z2 - y2 z1 over its boundary
//    edges) must be positive, else "Fehler: äußere Berandung - Fläche
//    negativ" (also for 0: collinear points enclose nothing);
//  - each opening: its sum must not be positive, else "Fehler: Aussparung -
//    Fläche positiv"; the concrete area [m2] is the outline's area less the
//    openings';
//  - a net concrete area below 10 cm2 is "Fehler: Betonfläche negativ" (as
//    the standard shapes refuse areas below 10 cm2; later steps divide by
//    it);
//  - nodes: the edges of the outline and the openings, the bars of the
//    single-bar groups and two per line of every line run (a run of n
//    points has n - 1 lines of two nodes each); above 256 "Fehler: Anzahl
//    Knoten %d > 256".
// The concrete area is stored in the record. Result 0 or 1 (the first
// finding).
int Model21_Check_Polygon_Areas(Model21_Section *record, FILE *stream);

// Geometric check; the first finding ends it. With point_switch: no two
// points of the section coincide (0.001 m in both coordinates; "Fehler:
// Koordinaten y=%.1lf z=%.1lf sind identisch" in cm). Then the area checks
// of Model21_Check_Polygon_Areas. With point_switch: the outline does not
// cross itself ("Fehler: äußere Berandung schneidet sich selbst"), no
// opening crosses the outline ("Fehler: Aussparung %d schneidet den
// Betonquerschnitt") or another opening ("Fehler: Aussparung %d schneidet
// Aussparung %d"), no line run crosses the outline ("Fehler:
// Linienbewehrung %d schneidet den Betonquerschnitt") or an opening
// ("Fehler: Linienbewehrung %d schneidet Aussparung %d"); the first node of
// each opening lies inside the outline and outside every other opening;
// single bars and area-reinforcement points lie inside the outline, on no
// node of it (single bars) and neither on a node of nor inside an opening.
// Last the node count. Numbers in the texts count from 1. The record is
// not changed. Result 0 valid, 1 a finding (or no section).
int Model21_Check_Polygon_Geometry(const Model21_Section *record, int point_switch, FILE *stream);

// Group indexes of the record's engine section from the four polygon
// counts (cut to whole numbers): outline 0, first opening 1, then the first
// single-bar group, the first line run, the area-reinforcement group and
// the end. The extent [cm] (y least, y greatest, z least, z greatest) over
// the outline's and openings' nodes, the single bars, the line runs' points
// and, with the switch, the area-reinforcement points. With w and t an
// eighth of the width and the height, the section factor becomes the
// larger of the two. Result 0; 1 when the outline has no edge (extent 0),
// when the counts name more groups than the section holds ("Fehler: Gruppe
// %d fehlt im Polygonquerschnitt" outside refresh mode, extent 0), or when
// the extent has no width or no height (section factor unchanged).
int Set_Ziruri_Polygon_Extent(Model21_Section *record);

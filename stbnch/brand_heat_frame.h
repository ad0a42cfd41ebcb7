// brand_heat_frame.h - how the fire check places a section in the frame of
// the temperature-field solver: the heat shape and its part sizes, the
// rotation that brings the fire to the frame's faces, the faces exposed
// there, the zone width w of the zone method, the reference point M, the
// row along which the zones run and the grid's row factor.
//
// Every shape starts with its outer contour at y = 0 and z = 0 (cm); the
// parts of T- and I-sections are centred on one vertical axis. A single
// exposed face of a rectangle always becomes the frame's left face.
#pragma once

#include "stbnch/brand_fire_record.h"

struct Brand_Heat_Frame {
    int shape;       // heat shape 0 rectangle, 1 circle or ring, 2 two parts, 3 three parts
    double part[6];  // part sizes as the heat model takes them (stbnch/heat_model.h), cm
    int rotation;    // 0, 90, 180 or 270 degrees
    int faces;       // exposed faces in the heat frame (FIRE_FACE_* bits)
    double w;        // zone width, cm
    double m_y, m_z; // point M before it is put on a grid row, cm
    double z_row;    // height of the row along which the zones run, cm
    int row_factor;  // f of the grid's division count n_z = f n_y / 2
    double d_max;    // largest half width of all parts, cm
};

// Fills frame from the record's kind, exposed_faces and dim. A T-section
// whose flange is as wide as its web (within 0.001) becomes a rectangle and
// the record's kind is set to FIRE_RECTANGLE. Result 1, or 0 when a T- or
// I-section has no usable exposed face or the kind is unknown.
int Brand_Heat_Frame_Of(Fire_Record *record, Brand_Heat_Frame *frame);

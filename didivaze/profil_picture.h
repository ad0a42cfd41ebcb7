// profil_picture.h - a member of constant cross-section as a
// three-dimensional picture stream: the section outline
// (profil_section_outline.h) swept from end point A to end point B, one flat
// face per outline edge along the member and one end face at each end.
#pragma once

#include <cstdint>
#include <cstdio>

struct Profil_Line_Model;

// Directions of the member: the axis a, the direction u of the profile's y
// axis and the direction v of its z axis (in this order).
struct Profil_Picture_Frame {
    double a[3];
    double u[3];
    double v[3];
};

// Writes the picture of the member from A to B with the colour number into
// the stream. A profile point (y, z) at end point E lies at
// E + 0.01 (y u + z v). With a model the section outline is rebuilt from it
// (outline mode as Profil_Outline_From_Model); without one the current
// outline is written. Nothing is written without a stream or a polygon. The
// section outline is cleared at the end in every case.
void Profil_Write_Picture(Profil_Line_Model *model, FILE *stream, int32_t colour, int32_t outline_mode,
                          const double A[3], const double B[3], const Profil_Picture_Frame *frame);

// profil_shapes.h - wall models of parametric plate shapes from their
// dimensions: box, channel, tee, angle, Z, I with unequal flanges, sections
// with two webs, round and elliptical tubes, flats.
//
// All lengths in one unit; z runs down from the top edge, y across the
// width. Every result is a new model (release with Profil_Free_Line_Model);
// the use count of a node is the number of wall ends in it.
#pragma once

#include "didivaze/profil_line_model.h"

// Two webs of thickness t_w at y = w - e and e between flanges of thickness
// t_f (8 nodes); when e <= t_w/2 a box with the webs on the edges (4 nodes).
Profil_Line_Model *Profil_Double_Web_Model(double d, double w, double t_f, double t_w, double e);

// Top flange t1 over two webs t_w at y = w - f and f (f <= t_w/2: on the
// edges, at w - t_w/2 and t_w/2); under each web a bottom plate t2 that
// overhangs the web outside by g and is p wide.
Profil_Line_Model *Profil_Double_Web_Plates_Model(double d, double w, double t1, double t2,
                                                  double t_w, double f, double g, double p);

// Top flange t1, two webs t_w at y = w - f and f (edges when f <= t_w/2), a
// bottom flange t2 between the webs at z = d - t2/2 (g <= t2/2) or at d - g
// with the webs continued down to z = d.
Profil_Line_Model *Profil_Double_Web_Flanges_Model(double d, double w, double t1, double t2,
                                                   double t_w, double f, double g);

// I with a top flange w1 x t1, a bottom flange w2 x t2 and a web t_w; the web
// line lies in the middle of the wider flange.
Profil_Line_Model *Profil_Mono_I_Model(double d, double w1, double w2, double t1, double t2,
                                       double t_w);

Profil_Line_Model *Profil_Box_Model(double d, double w, double t_f, double t_w);
Profil_Line_Model *Profil_Channel_Model(double d, double w, double t_f, double t_w);
Profil_Line_Model *Profil_Tee_Model(double d, double w, double t_f, double t_w);

// Angle with the horizontal leg t_h at the bottom and the vertical leg t_v
// on the right edge.
Profil_Line_Model *Profil_Angle_Model(double d, double w, double t_h, double t_v);
Profil_Line_Model *Profil_Zed_Model(double d, double w, double t_f, double t_w);

// Round tube of diameter d when w equals d, else elliptical tube.
Profil_Line_Model *Profil_Hollow_Model(double d, double w, double t);
Profil_Line_Model *Profil_Flat_Model(double d, double t);

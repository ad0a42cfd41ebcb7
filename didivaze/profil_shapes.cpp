// profil_shapes.cpp - the shape generators of parametric plate sections (see
// profil_shapes.h).
#include "didivaze/profil_shapes.h"

#include <initializer_list>

#include "didivaze/profil_outline.h"

namespace {
// Builds wall models of plate shapes from their outer dimensions. The shape functions place nodes
// on the middle lines of the plates, describe each wall by two node numbers and a thickness, and
// pass both lists to _Build; Profil_Hollow_Model hands over to the tube builders instead. A flange
// met part-way by a web is split there, so that flange and web share a node. The wall lists count
// on the order of the node list beside them, so the two must be changed together.
struct Point {
    double y, z;
};
// start and end are positions, counted from 0, in the node list of the same _Build call.
struct Plate {
    int start, end;
    double t;
};

// A model of straight walls of constant thickness without radii.
Profil_Line_Model *_Build(std::initializer_list<Point> nodes, std::initializer_list<Plate> walls)
{
    // Both counts come from the lists, so the two loops below fill the model exactly.
    Profil_Line_Model *m = Profil_New_Line_Model(int(nodes.size()), int(walls.size()));
    int i = 0;
    for (const Point &p : nodes)
        Profil_Set_Node(m, i++, p.y, p.z);
    i = 0;
    for (const Plate &w : walls)
        Profil_Set_Line(m, i++, w.start, w.end, 0.0, w.t, w.t, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
    return m;
}
} // namespace

// Node lines lie half a thickness inside the outer faces: d 200, w 100, t_f 10, t_w 8 gives y = 96
// and 4, z = 5 and 195.
Profil_Line_Model *Profil_Box_Model(double d, double w, double t_f, double t_w)
{
    return _Build({{w - t_w / 2, t_f / 2}, {t_w / 2, t_f / 2}, {w - t_w / 2, d - t_f / 2}, {t_w / 2, d - t_f / 2}},
                  {{0, 1, t_f}, {0, 2, t_w}, {1, 3, t_w}, {2, 3, t_f}});
}

// The web stands at the right and the flanges run from its middle line to the left edge y = 0, so
// the section opens to the left.
Profil_Line_Model *Profil_Channel_Model(double d, double w, double t_f, double t_w)
{
    return _Build({{w - t_w / 2, t_f / 2}, {0, t_f / 2}, {w - t_w / 2, d - t_f / 2}, {0, d - t_f / 2}},
                  {{0, 1, t_f}, {0, 2, t_w}, {2, 3, t_f}});
}

// The web starts on the flange's middle line but runs to the full depth: d 100, w 80, t_f 10 puts
// it at y = 40 from z = 5 to 100.
Profil_Line_Model *Profil_Tee_Model(double d, double w, double t_f, double t_w)
{
    return _Build({{w, t_f / 2}, {w / 2, t_f / 2}, {0, t_f / 2}, {w / 2, d}},
                  {{0, 1, t_f}, {1, 2, t_f}, {1, 3, t_w}});
}

// The two legs meet in node 1, where their middle lines cross; the free ends reach the outer edges
// z = 0 and y = 0.
Profil_Line_Model *Profil_Angle_Model(double d, double w, double t_h, double t_v)
{
    return _Build({{w - t_v / 2, 0}, {w - t_v / 2, d - t_h / 2}, {0, d - t_h / 2}},
                  {{0, 1, t_v}, {1, 2, t_h}});
}

// The web is at w / 2, the top flange runs from it to the right edge and the bottom flange to the
// left edge.
Profil_Line_Model *Profil_Zed_Model(double d, double w, double t_f, double t_w)
{
    return _Build({{w, t_f / 2}, {w / 2, t_f / 2}, {w / 2, d - t_f / 2}, {0, d - t_f / 2}},
                  {{0, 1, t_f}, {1, 2, t_w}, {2, 3, t_f}});
}

// One upright wall: d is its length down the depth, t its thickness across the width.
Profil_Line_Model *Profil_Flat_Model(double d, double t)
{
    return _Build({{t / 2, 0}, {t / 2, d}}, {{0, 1, t}});
}

Profil_Line_Model *Profil_Hollow_Model(double d, double w, double t)
{
    // The comparison is exact, so the slightest difference between w and d leads to the elliptical
    // tube.
    if (w == d)
        return Profil_Round_Tube_Model(d, t);
    // The half axes are those of the wall's middle line: d 100, w 60, t 4 gives 48 and 28, with w
    // / 2 = 30 and d / 2 = 50 passed last.
    return Profil_Elliptic_Tube_Model((d - t) / 2, (w - t) / 2, t, w / 2, d / 2);
}

Profil_Line_Model *Profil_Mono_I_Model(double d, double w1, double w2, double t1, double t2,
                                       double t_w)
{
    // Half the wider flange keeps every y at 0 or above: w1 200 and w2 300 give m = 150, a top
    // flange from 250 to 50 and a bottom one from 300 to 0.
    const double m = w1 <= w2 ? w2 / 2 : w1 / 2;
    return _Build({{m + w1 / 2, t1 / 2},
                   {m, t1 / 2},
                   {m - w1 / 2, t1 / 2},
                   {m + w2 / 2, d - t2 / 2},
                   {m, d - t2 / 2},
                   {m - w2 / 2, d - t2 / 2}},
                  {{0, 1, t1}, {1, 2, t1}, {1, 4, t_w}, {3, 4, t2}, {4, 5, t2}});
}

Profil_Line_Model *Profil_Double_Web_Model(double d, double w, double t_f, double t_w, double e)
{
    // Nodes 0..3 are the top row from right to left, 4..7 the bottom row. They keep that order
    // while e is below w / 2; at w / 2 the two web lines coincide.
    if (e > t_w / 2) {
        const double zt = t_f / 2, zb = d - t_f / 2;
        return _Build({{w, zt}, {w - e, zt}, {e, zt}, {0, zt}, {w, zb}, {w - e, zb}, {e, zb}, {0, zb}},
                      {{0, 1, t_f}, {1, 2, t_f}, {2, 3, t_f}, {1, 5, t_w}, {2, 6, t_w}, {4, 5, t_f}, {5, 6, t_f},
                       {6, 7, t_f}});
    }
    // Here the web lines lie at y = w and 0 themselves, not t_w / 2 further in as in
    // Profil_Box_Model, and e no longer enters.
    return _Build({{w, t_f / 2}, {0, t_f / 2}, {w, d - t_f / 2}, {0, d - t_f / 2}},
                  {{0, 1, t_f}, {0, 2, t_w}, {1, 3, t_w}, {2, 3, t_f}});
}

Profil_Line_Model *Profil_Double_Web_Flanges_Model(double d, double w, double t1, double t2,
                                                   double t_w, double f, double g)
{
    const double zt = t1 / 2;
    const double zb = d - t2 / 2;
    // With d 300, t2 20 and g 50 the flange lies at z = 250 and a further wall under each web
    // covers 250 to 300; with g 10 or less it lies at 290, where the webs end.
    const bool low = g > t2 / 2; // bottom flange raised, webs run on to z = d
    if (f <= t_w / 2) {
        const double yr = w - t_w / 2, yl = t_w / 2;
        if (!low)
            return _Build({{yr, zt}, {yl, zt}, {yr, zb}, {yl, zb}},
                          {{0, 1, t1}, {0, 2, t_w}, {1, 3, t_w}, {2, 3, t2}});
        return _Build({{yr, zt}, {yl, zt}, {yr, d - g}, {yl, d - g}, {yr, d}, {yl, d}},
                      {{0, 1, t1}, {0, 2, t_w}, {1, 3, t_w}, {2, 3, t2}, {2, 4, t_w}, {3, 5, t_w}});
    }
    if (!low)
        return _Build({{w, zt}, {w - f, zt}, {f, zt}, {0, zt}, {w - f, zb}, {f, zb}},
                      {{0, 1, t1}, {1, 2, t1}, {2, 3, t1}, {1, 4, t_w}, {2, 5, t_w}, {4, 5, t2}});
    return _Build({{w, zt}, {w - f, zt}, {f, zt}, {0, zt}, {w - f, d - g}, {f, d - g}, {w - f, d}, {f, d}},
                  {{0, 1, t1}, {1, 2, t1}, {2, 3, t1}, {1, 4, t_w}, {2, 5, t_w}, {4, 5, t2}, {4, 6, t_w},
                   {5, 7, t_w}});
}

Profil_Line_Model *Profil_Double_Web_Plates_Model(double d, double w, double t1, double t2,
                                                  double t_w, double f, double g, double p)
{
    const double zt = t1 / 2, zb = d - t2 / 2;
    const double yr = w - t_w / 2, yl = t_w / 2;
    const bool overhang = g > t_w / 2;                      // plates reach outside the webs
    // A plate is measured from its outer end, so with an overhang it must pass g plus half the web
    // to show on the inside: g 30 and t_w 10 need p above 35.
    const bool inner = overhang ? p > g + t_w / 2 : p > t_w; // plates reach inside the webs
    if (f > t_w / 2) {
        // With w 400, f 50, g 30 and p 100 the right plate runs from 380 to 280 and is split at
        // its web, 350; the left one mirrors it from 20 to 120.
        if (overhang && inner)
            return _Build({{w, zt}, {w - f, zt}, {f, zt}, {0, zt}, {w - f + g, zb}, {w - f, zb},
                           {w - f + g - p, zb}, {f - g + p, zb}, {f, zb}, {f - g, zb}},
                          {{0, 1, t1}, {1, 2, t1}, {2, 3, t1}, {1, 5, t_w}, {2, 8, t_w}, {4, 5, t2}, {5, 6, t2},
                           {7, 8, t2}, {8, 9, t2}});
        if (!overhang && inner)
            return _Build({{w, zt}, {w - f, zt}, {f, zt}, {0, zt}, {w - f, zb}, {w - f - p, zb}, {f + p, zb}, {f, zb}},
                          {{0, 1, t1}, {1, 2, t1}, {2, 3, t1}, {1, 4, t_w}, {2, 7, t_w}, {4, 5, t2}, {6, 7, t2}});
        // Each plate ends on its web's middle line, so p only helped to choose this case and does
        // not set a length.
        if (overhang)
            return _Build({{w, zt}, {w - f, zt}, {f, zt}, {0, zt}, {w - f + g, zb}, {w - f, zb}, {f, zb}, {f - g, zb}},
                          {{0, 1, t1}, {1, 2, t1}, {2, 3, t1}, {1, 5, t_w}, {2, 6, t_w}, {4, 5, t2}, {6, 7, t2}});
        // No bottom plates remain, so t2 sets no wall and the webs run to the full depth d instead
        // of ending at zb.
        return _Build({{w, zt}, {w - f, zt}, {f, zt}, {0, zt}, {w - f, d}, {f, d}},
                      {{0, 1, t1}, {1, 2, t1}, {2, 3, t1}, {1, 4, t_w}, {2, 5, t_w}});
    }
    // The plates leave the range 0..w here: w 200, t_w 10 and g 20 put their outer ends at y = 215
    // and -15.
    if (overhang && inner)
        return _Build({{yr, zt}, {yl, zt}, {yr + g, zb}, {yr, zb}, {yr + g - p, zb}, {yl - g + p, zb}, {yl, zb},
                       {yl - g, zb}},
                      {{0, 1, t1}, {0, 3, t_w}, {1, 6, t_w}, {2, 3, t2}, {3, 4, t2}, {5, 6, t2}, {6, 7, t2}});
    // Plate width counts from the outer face: w 200, t_w 10 and p 60 give a line from the web at
    // 195 to 140.
    if (!overhang && inner)
        return _Build({{yr, zt}, {yl, zt}, {yr, zb}, {w - p, zb}, {p, zb}, {yl, zb}},
                      {{0, 1, t1}, {0, 2, t_w}, {1, 5, t_w}, {2, 3, t2}, {4, 5, t2}});
    if (overhang)
        return _Build({{yr, zt}, {yl, zt}, {yr + g, zb}, {yr, zb}, {yl, zb}, {yl - g, zb}},
                      {{0, 1, t1}, {0, 3, t_w}, {1, 4, t_w}, {2, 3, t2}, {4, 5, t2}});
    return _Build({{yr, zt}, {yl, zt}, {yr, d}, {yl, d}}, {{0, 1, t1}, {0, 2, t_w}, {1, 3, t_w}});
}

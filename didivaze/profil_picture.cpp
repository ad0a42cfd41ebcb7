// profil_picture.cpp - the section outline swept along a member as a
// three-dimensional picture stream (see profil_picture.h).
//
// Records: side face "4 colour 1", its normal, four vertices; end face
// "count colour 0", its normal, count vertices. Vertex lines are
// " flag x y z nx ny nz"; flags 0 (side faces, closing and bridging
// vertices), 1 (outline vertex of an end face), 999 (first vertex of a hole
// and the step back to the outer ring).
#include "didivaze/profil_picture.h"

#include <cmath>

#include "didivaze/profil_outline_trace.h"
#include "didivaze/profil_section_outline.h"

namespace {
struct Vec {
    double x, y, z;
};

Vec _Combine(double fa, const double a[3], double fu, const double u[3], double fv, const double v[3])
{
    // + 0.0 turns a negative zero into a plain one, so that no "-0.00000"
    // is printed.
    return Vec{fa * a[0] + fu * u[0] + fv * v[0] + 0.0, fa * a[1] + fu * u[1] + fv * v[1] + 0.0,
               fa * a[2] + fu * u[2] + fv * v[2] + 0.0};
}

// Profile point (y, z) at end point E: E + 0.01 (y u + z v).
Vec _Place(const double E[3], const Profil_Picture_Frame *f, double y, double z)
{
    const Vec d = _Combine(0.0, f->a, 0.01 * y, f->u, 0.01 * z, f->v);
    return Vec{E[0] + d.x + 0.0, E[1] + d.y + 0.0, E[2] + d.z + 0.0};
}

void _Vertex(FILE *s, int flag, const Vec &p, const Vec &n)
{
    std::fprintf(s, " %d %.5f %.5f %.5f %.5f %.5f %.5f\n", flag, p.x, p.y, p.z, n.x, n.y, n.z);
}

// Outward profile normal (n_y, n_z) of the edge from point m of ring n of
// polygon i to the next point (point 0 after the last), with P.
void _Edge(int i, int n, int m, int count, double *Py, double *Pz, double *ny, double *nz)
{
    double Qy = 0.0, Qz = 0.0;
    *Py = *Pz = 0.0;
    Profil_Outline_Point(i, n, m, Py, Pz, nullptr);
    Profil_Outline_Point(i, n, (m + 1) % count, &Qy, &Qz, nullptr);
    const double dy = Qy - *Py, dz = Qz - *Pz;
    const double L = std::sqrt(dy * dy + dz * dz);
    *ny = L > 0.0 ? dz / L : 0.0;
    *nz = L > 0.0 ? -dy / L : 0.0;
}

// End face of polygon i at E; side -1 at A, +1 at B.
void _End_Face(FILE *s, int colour, int i, const double E[3], const Profil_Picture_Frame *f, double side)
{
    const int holes = Profil_Outline_Hole_Count(i);
    int K = 0;
    for (int n = 0; n <= holes; ++n)
        K += Profil_Outline_Ring_Size(i, n);
    const int count = holes > 0 ? K + 2 * holes + 1 : K;
    std::fprintf(s, "%d %d 0\n", count, colour);
    const Vec normal = _Combine(0.01 * side, f->a, 0.0, f->u, 0.0, f->v);
    std::fprintf(s, "%.5f %.5f %.5f\n", normal.x, normal.y, normal.z);
    const Vec none{0.0, 0.0, 0.0};
    double outer_y = 0.0, outer_z = 0.0;
    Profil_Outline_First_Point(i, 0, &outer_y, &outer_z, nullptr);
    for (int n = 0; n <= holes; ++n) {
        const int points = Profil_Outline_Ring_Size(i, n);
        if (points < 1)
            continue;
        for (int m = 0; m < points; ++m) {
            double Py, Pz, ny, nz;
            _Edge(i, n, m, points, &Py, &Pz, &ny, &nz);
            const double g = 1.0 / std::sqrt(ny * ny + nz * nz + 1.0);
            const Vec vn = _Combine(0.01 * side * g, f->a, 0.01 * g * ny, f->u, 0.01 * g * nz, f->v);
            _Vertex(s, (n > 0 && m == 0) ? 999 : 1, _Place(E, f, Py, Pz), vn);
        }
        if (holes > 0) {
            double y0 = 0.0, z0 = 0.0;
            Profil_Outline_First_Point(i, n, &y0, &z0, nullptr);
            _Vertex(s, 0, _Place(E, f, y0, z0), none);
            if (n > 0)
                _Vertex(s, 999, _Place(E, f, outer_y, outer_z), none);
        }
    }
}
} // namespace

void Profil_Write_Picture(Profil_Line_Model *model, FILE *stream, int32_t colour, int32_t outline_mode,
                          const double A[3], const double B[3], const Profil_Picture_Frame *frame)
{
    if (model) {
        Profil_Outline_Clear();
        if (Profil_Line_Model_Outline(model, outline_mode) <= 0 ||
            Profil_Outline_Assemble_Rings(model, outline_mode) <= 0) {
            Profil_Outline_Clear();
            return;
        }
    }
    // Without a stream, end points or frame there is nothing to write to; the
    // outline is consumed all the same.
    if (!stream || !A || !B || !frame) {
        Profil_Outline_Clear();
        return;
    }
    const Vec none{0.0, 0.0, 0.0};
    const int polygons = Profil_Outline_Count();
    for (int i = 0; i < polygons; ++i) {
        const int holes = Profil_Outline_Hole_Count(i);
        for (int n = 0; n <= holes; ++n) {
            const int points = Profil_Outline_Ring_Size(i, n);
            for (int m = 0; m < points; ++m) {
                double Py, Pz, ny, nz, Qy = 0.0, Qz = 0.0;
                _Edge(i, n, m, points, &Py, &Pz, &ny, &nz);
                Profil_Outline_Point(i, n, (m + 1) % points, &Qy, &Qz, nullptr);
                std::fprintf(stream, "4 %d 1\n", colour);
                const Vec fn = _Combine(0.0, frame->a, 0.01 * ny, frame->u, 0.01 * nz, frame->v);
                std::fprintf(stream, "%.5f %.5f %.5f\n", fn.x, fn.y, fn.z);
                _Vertex(stream, 0, _Place(A, frame, Py, Pz), none);
                _Vertex(stream, 0, _Place(A, frame, Qy, Qz), none);
                _Vertex(stream, 0, _Place(B, frame, Qy, Qz), none);
                _Vertex(stream, 0, _Place(B, frame, Py, Pz), none);
            }
        }
    }
    for (int i = 0; i < polygons; ++i)
        _End_Face(stream, colour, i, A, frame, -1.0);
    for (int i = 0; i < polygons; ++i)
        _End_Face(stream, colour, i, B, frame, 1.0);
    Profil_Outline_Clear();
}

// bolt_group.cpp - bolt-group values and the elastic distribution of
// shear forces and torsion onto the bolts. See bolt_group.h.
#include "drawings/bolt_group.h"

#include <cmath>
#include <cstdio>

#include "report/vev_markup.h"
#include "report/vev_text.h"

namespace {

Bolt_Group_State LAST = {};

double weight_of(const double *weights, int i) { return weights ? weights[i] : 1.0; }

void set(double *out, double value) {
    if (out) *out = value;
}

// The group values about the centroid and the moment about it.
void write_header(FILE *stream, const Bolt_Group_State &g, double v_y, double v_z, double m_c, bool weighted) {
    const char *dot = MARKUP_MUL_DOT;
    Vev_Printf(stream, "%sSchwerpunktskoordinaten  y╬\\s╬r' = %.1lf mm,  z╬\\s╬r' = %.1lf mm\n", LINE_PREFIX, g.y_s,
               g.z_s);
    Vev_Printf(stream,
               "%sQuerschnittsfläche  A' = n╬\\x╬r%sn╬\\z╬r = %.0lf,  polares Trägheitsmoment I╬\\p╬r' = "
               "▓y╬\\i╬r'² + ▓z╬\\i╬r'² = %.2lf cm²\n",
               LINE_PREFIX, dot, g.area, g.polar * 0.01);
    Vev_Printf(stream,
               "%sSchnittgrößen im Schwerpunkt  V╬\\y╬r' = %.1lf kN,  V╬\\z╬r' = %.1lf kN,  M╬\\x╬r' = %.2lf kNm\n",
               LINE_PREFIX, v_y * 0.001, v_z * 0.001, m_c * 1e-6);
    if (weighted)
        Vev_Printf(stream,
                   "%sBeanspruchung  T╬\\y,i╬r╬r = f╬\\vt,i╬r %s (V╬\\y╬r'/A' - M╬\\x╬r'/I╬\\p╬r'%sz╬\\i╬r'),  "
                   "T╬\\z,i╬r╬r = f╬\\vt,i╬r %s (V╬\\z╬r'/A' + M╬\\x╬r'/I╬\\p╬r'%sy╬\\i╬r'),  "
                   "T╬\\i╬r╬r = (T╬\\y,i╬r² + T╬\\z,i╬r²)╬/1/2╬r\n",
                   LINE_PREFIX, dot, dot, dot, dot);
    else
        Vev_Printf(stream,
                   "%sBeanspruchung  T╬\\y,i╬r╬r = V╬\\y╬r'/A' - M╬\\x╬r'/I╬\\p╬r'%sz╬\\i╬r',  "
                   "T╬\\z,i╬r╬r = V╬\\z╬r'/A' + M╬\\x╬r'/I╬\\p╬r'%sy╬\\i╬r',  "
                   "T╬\\i╬r╬r = (T╬\\y,i╬r² + T╬\\z,i╬r²)╬/1/2╬r\n",
                   LINE_PREFIX, dot, dot);
}

void write_not_determinable(FILE *stream) {
    if (stream) Vev_Printf(stream, "%sMaximale Beanspruchung nicht ermittelbar %s\n", LINE_PREFIX, Vev_Mark_Error());
}

}  // namespace

const Bolt_Group_State *Bolt_Group_Last() { return &LAST; }

void Bolt_Group_Values(int n, const double *y, const double *z, const double *weights, double *y_s, double *z_s,
                       double *area, double *sum_zz, double *sum_yy, double *polar, int reference_mode, double y0,
                       double z0) {
    Bolt_Group_State g = {};
    if (n >= 1) {
        double sy = 0.0, sz = 0.0;
        for (int i = 0; i < n; ++i) {
            const double w = weight_of(weights, i);
            g.area += w;
            sy += w * y[i];
            sz += w * z[i];
        }
        if (g.area > 0.001) {
            g.y_s = sy / g.area;
            g.z_s = sz / g.area;
        }
        if (reference_mode == 0) {
            y0 = g.y_s;
            z0 = g.z_s;
        } else if (reference_mode == 1) {
            y0 = z0 = 0.0;
        }
        for (int i = 0; i < n; ++i) {
            const double w = weight_of(weights, i);
            g.sum_yy += w * (y[i] - y0) * (y[i] - y0);
            g.sum_zz += w * (z[i] - z0) * (z[i] - z0);
        }
        g.polar = g.sum_yy + g.sum_zz;
    }
    LAST = g;
    set(y_s, g.y_s);
    set(z_s, g.z_s);
    set(area, g.area);
    set(sum_zz, g.sum_zz);
    set(sum_yy, g.sum_yy);
    set(polar, g.polar);
}

double Bolt_Group_Forces(int n, const double *y, const double *z, const double *weights, double v_y, double v_z,
                         double m_x, double y_f, double z_f, int selected, int direction_mode, double *t_y,
                         double *t_z, double *not_resisted, FILE *stream, int header) {
    set(t_y, 0.0);
    set(t_z, 0.0);
    set(not_resisted, 0.0);
    if (n < 1 || (std::fabs(v_y) < 0.001 && std::fabs(v_z) < 0.001 && std::fabs(m_x) < 0.001)) return 0.0;
    for (int i = 0; weights && i < n; ++i)
        if (weights[i] < 0.0) {  // a negative weight makes A' and I_p' meaningless
            write_not_determinable(stream);
            return 0.0;
        }
    if (!t_y || !t_z) selected = -1;

    Bolt_Group_State g;
    Bolt_Group_Values(n, y, z, weights, &g.y_s, &g.z_s, &g.area, &g.sum_zz, &g.sum_yy, &g.polar, 0, 0.0, 0.0);
    const double m_c = (g.z_s - z_f) * v_y + (y_f - g.y_s) * v_z + m_x;  // M' about the centroid
    const double stiffness = direction_mode == 1 ? g.sum_yy : (direction_mode == 2 ? g.sum_zz : g.polar);
    const bool carries_moment = stiffness > 0.001;
    const bool carries_shear = g.area > 0.001;
    const bool moment_on_y = direction_mode != 1;
    const bool moment_on_z = direction_mode != 2;

    double t_max = 0.0, best_y = 0.0, best_z = 0.0;
    int best = 0;
    for (int i = 0; i < n; ++i) {
        const double w = weight_of(weights, i);
        double ty = 0.0, tz = 0.0;
        if (carries_shear) {
            ty += v_y / g.area;
            tz += v_z / g.area;
        }
        if (carries_moment) {
            if (moment_on_y) ty -= m_c / stiffness * (z[i] - g.z_s);
            if (moment_on_z) tz += m_c / stiffness * (y[i] - g.y_s);
        }
        ty *= w;
        tz *= w;
        const double t = std::sqrt(ty * ty + tz * tz);
        if (i == selected) {
            t_max = t;
            best = i;
            best_y = ty;
            best_z = tz;
            break;
        }
        if (t > t_max) {
            t_max = t;
            best = i;
            best_y = ty;
            best_z = tz;
        }
    }
    const bool moment_lost = !carries_moment && std::fabs(m_c) > 0.001;
    if (moment_lost) set(not_resisted, m_c);  // all of M' stays unresisted
    if (selected >= 0 && selected < n) {
        set(t_y, best_y);
        set(t_z, best_z);
    }

    if (stream) {
        if (header > 0 && direction_mode <= 0) write_header(stream, g, v_y, v_z, m_c, weights != nullptr);
        if (selected >= 0 && selected < n) {
            const int k = selected + 1;
            Vev_Printf(stream, "%s%s %d: ╬t", LINE_PREFIX, "Punkt", k);
            Vev_Printf(stream, "y╬\\%d╬r' = %.1lf mm ╬tz╬\\%d╬r' = %.1lf mm ╬t", k, y[selected] - g.y_s, k,
                       z[selected] - g.z_s);
            if (std::fabs(v_z) < 0.001 && std::fabs(m_c) < 0.001)
                Vev_Printf(stream, "T╬\\%d╬r = T╬\\y,%d╬r = %.2lf kN\n", k, k, best_y * 0.001);
            else if (std::fabs(v_y) < 0.001 && std::fabs(m_c) < 0.001)
                Vev_Printf(stream, "T╬\\%d╬r = T╬\\z,%d╬r = %.2lf kN\n", k, k, best_z * 0.001);
            else
                Vev_Printf(stream, "T╬\\y,%d╬r = %.2lf kN ╬tT╬\\z,%d╬r = %.2lf kN ╬tT╬\\%d╬r = %.2lf kN\n", k,
                           best_y * 0.001, k, best_z * 0.001, k, t_max * 0.001);
        } else if (t_max > 0.001) {
            Vev_Printf(stream, "%sMaximale Beanspruchung  max T╬\\i╬r = T╬\\%d╬r = %.2lf kN  bei %d Schrauben\n",
                       LINE_PREFIX, best + 1, t_max * 0.001, n);
        } else {
            write_not_determinable(stream);
        }
        if (moment_lost) {
            char note[256];
            std::snprintf(note, sizeof note,
                          "I╬\\p╬r' = 0: Das Exzentrizitätsmoment M' = %.2lf kNm kann nicht aufgenommen werden "
                          "(n╬\\x╬r%sn╬\\z╬r < 2)",
                          m_c * 1e-6, MARKUP_MUL_DOT);
            Vev_Note_Line(stream, note);
        }
    }
    return t_max;
}

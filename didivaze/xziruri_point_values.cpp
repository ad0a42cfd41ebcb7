// xziruri_point_values.cpp - stresses and strains at the representative
// points, the extreme points of the lever-arm analysis, and the strain of
// a result's plane at the most compressed bar position.
#include "didivaze/xziruri_point_values.h"

#include <cmath>
#include <numbers>

#include "didivaze/xziruri_group.h"
#include "didivaze/xziruri_law.h"
#include "didivaze/xziruri_list.h"
#include "didivaze/xziruri_prepare.h"
#include "didivaze/xziruri_resultants.h"
#include "didivaze/xziruri_result.h"
#include "didivaze/xziruri_stress.h"
#include "didivaze/xziruri_validate.h"

namespace {

// Calls visit(group, y, z) for every representative point in the section
// frame. 0 for a null group or member, a group without members or of an
// unknown kind (the walk stops there), else 1.
template <typename Visit> int _Walk_Points(const Ziruri_Section *section, Visit visit)
{
    for (int g = 0; g < Ziruri_List_Count(section->groups); g++) {
        const Ziruri_Group *group = static_cast<const Ziruri_Group *>(Ziruri_List_Get(section->groups, g));
        if (group == nullptr)
            return 0;
        switch (group->group_kind) {
        case ZIRURI_CIRCLE_GROUP: {
            const Ziruri_Node *centre = group->members.centre;
            if (centre == nullptr)
                return 0;
            for (int i = 0; i < ZIRURI_CIRCLE_POINTS; i++) {
                double y = 0.0, z = 0.0;
                Ziruri_Circle_Point(centre->y_local, centre->z_local, group->radius, i, &y, &z);
                visit(group, y, z);
            }
            break;
        }
        case ZIRURI_POINT_GROUP: {
            int count = Ziruri_Count_Points(group);
            if (count == 0)
                return 0;
            for (int i = 0; i < count; i++) {
                const Ziruri_Point *p = Ziruri_Get_Point(group, i);
                if (p == nullptr || p->node == nullptr)
                    return 0;
                visit(group, p->node->y_local, p->node->z_local);
            }
            break;
        }
        case ZIRURI_AREA_GROUP: {
            int count = Ziruri_Count_Boundary_Edges(group);
            if (count == 0)
                return 0;
            for (int i = 0; i < count; i++) {
                const Ziruri_Edge *e = Ziruri_Get_Boundary_Edge(group, i);
                if (e == nullptr || e->anf == nullptr)
                    return 0;
                visit(group, e->anf->y_local, e->anf->z_local);
            }
            break;
        }
        case ZIRURI_LINE_GROUP: {
            int count = Ziruri_Count_Lines(group);
            if (count == 0)
                return 0;
            for (int i = 0; i < count; i++) {
                const Ziruri_Line *line = Ziruri_Get_Line(group, i);
                const Ziruri_Edge *e = line != nullptr ? line->edge : nullptr;
                if (e == nullptr || e->anf == nullptr || e->end == nullptr)
                    return 0;
                visit(group, e->anf->y_local, e->anf->z_local);
                visit(group, e->end->y_local, e->end->z_local);
            }
            break;
        }
        default:
            return 0;
        }
    }
    return 1;
}

} // namespace

void Ziruri_Circle_Point(double yc, double zc, double r, int i, double *y, double *z)
{
    double delta = 2.0 * std::numbers::pi / ZIRURI_CIRCLE_POINTS;
    double R = r * std::sqrt(delta / std::sin(delta));
    if (R < 0.0) {
        R = -R;
        delta = -delta;
    }
    *y = yc + R * std::cos(i * delta);
    *z = zc + R * std::sin(i * delta);
}

int Ziruri_Point_Values(Ziruri_Section *section, const Ziruri_Strain_State *state, double *result)
{
    if (section == nullptr || state == nullptr || result == nullptr)
        return 0;
    Ziruri_Validate_Section(section, 0);
    int j = 0;
    const Ziruri_Group *prepared_for = nullptr;
    Ziruri_Law law{}; // the group's law prepared without options, once per group
    bool law_ok = false;
    return _Walk_Points(section, [&](const Ziruri_Group *group, double y, double z) {
        if (group != prepared_for) {
            prepared_for = group;
            law_ok = group->group_law != nullptr;
            if (law_ok) {
                law = *group->group_law;
                law_ok = Ziruri_Prepare_Law(&law, nullptr) != 0;
            }
        }
        if (j >= ZIRURI_RESULT_POINTS)
            return;
        double strain = 0.0;
        Ziruri_Strain_At(section, state, y, z, &strain);
        result[ZIRURI_R_STRESSES + j] = law_ok ? Ziruri_Prepared_Law_Stress(&law, strain) : 0.0;
        result[ZIRURI_R_STRAINS + j] = strain;
        j++;
    });
}

int Ziruri_Extreme_Points(Ziruri_Section *section, const Ziruri_Strain_State *state, double *result)
{
    if (section == nullptr || state == nullptr || result == nullptr)
        return 0;
    Ziruri_Validate_Section(section, 0);
    double eps_min = 1e10, eps_max = -1e10;
    double p_min[2] = {0.0, 0.0}, p_max[2] = {0.0, 0.0};
    int ok = _Walk_Points(section, [&](const Ziruri_Group *group, double y, double z) {
        double strain = 0.0;
        Ziruri_Strain_At(section, state, y, z, &strain);
        bool concrete = group->group_kind == ZIRURI_CIRCLE_GROUP || group->group_kind == ZIRURI_AREA_GROUP;
        if (concrete && strain < eps_min) {
            eps_min = strain;
            p_min[0] = y;
            p_min[1] = z;
        } else if (!concrete && strain > eps_max) {
            eps_max = strain;
            p_max[0] = y;
            p_max[1] = z;
        }
    });
    if (!ok)
        return 0;
    double *p_c = result + 13;
    double *p_t = result + 15;
    auto put = [](double *p, const double *v) {
        p[0] = v[0];
        p[1] = v[1];
    };
    const double origin[2] = {0.0, 0.0};
    const double far[2] = {1e10, 1e10};
    if (Ziruri_List_Count(section->groups) == 0) {
        put(p_c, far);
        put(p_t, origin);
    } else if (eps_min < 0.0 && eps_max > 0.0) {
        put(p_c, p_min);
        put(p_t, p_max);
    } else if (eps_max < 0.0) {
        put(p_c, p_min);
        put(p_t, origin);
    } else if (eps_min > 0.0) {
        put(p_c, origin);
        put(p_t, p_max);
    }
    return 1;
}

int Ziruri_Result_Plane(Ziruri_Section *section, const double *result, Ziruri_Strain_State *plane)
{
    if (section == nullptr || result == nullptr || plane == nullptr)
        return 0;
    Ziruri_Validate_Section(section, 0);
    // strain = e0 + k u with u = y cos theta + z sin theta (Ziruri_Strain_At).
    Ziruri_Strain_State p{result[ZIRURI_R_ANGLE] * std::numbers::pi / 180.0, result[ZIRURI_R_E0], 0.0, 0.0};
    const double c = std::cos(p.theta), s = std::sin(p.theta);
    int j = 0;
    double u_far = 0.0, strain_far = 0.0;
    const int walked = _Walk_Points(section, [&](const Ziruri_Group *, double y, double z) {
        const double u = y * c + z * s;
        if (j < ZIRURI_RESULT_POINTS && std::fabs(u) > std::fabs(u_far)) {
            u_far = u;
            strain_far = result[ZIRURI_R_STRAINS + j];
        }
        ++j;
    });
    if (!walked || u_far == 0.0)
        return 0;
    p.k = (strain_far - p.e0) / u_far;
    *plane = p;
    return 1;
}

int Ziruri_Least_Bar_Strain(Ziruri_Section *section, const double *result, double *out)
{
    if (section == nullptr || result == nullptr || out == nullptr)
        return 0;
    Ziruri_Strain_State plane{};
    if (!Ziruri_Result_Plane(section, result, &plane))
        return 0;
    bool bars = false;
    double least = 0.0;
    _Walk_Points(section, [&](const Ziruri_Group *group, double y, double z) {
        if (Ziruri_Law_Typ(group->group_law) != 2)
            return;
        double strain = 0.0;
        Ziruri_Strain_At(section, &plane, y, z, &strain);
        least = bars ? std::fmin(least, strain) : strain;
        bars = true;
    });
    if (!bars)
        return 0;
    *out = least;
    return 1;
}

// xziruri_section_values.cpp - section values of selected groups (the last
// few kept with everything they are formed from), the node extent and the
// pre-strain equivalent state.
#include "didivaze/xziruri_section_values.h"

#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

#include "didivaze/xziruri_group_state.h"
#include "didivaze/xziruri_integrate.h"
#include "didivaze/xziruri_law.h"
#include "didivaze/xziruri_list.h"
#include "didivaze/xziruri_states.h"
#include "didivaze/xziruri_validate.h"

int Ziruri_Group_Selected(const Ziruri_Group *group, uint32_t selector)
{
    if (group == nullptr || group->group_law == nullptr)
        return 0;
    int typ = Ziruri_Law_Typ(group->group_law);
    uint32_t bit = ZIRURI_SELECT_OTHER;
    if (typ == 1)
        bit = ZIRURI_SELECT_CONCRETE;
    else if (typ == 2)
        bit = group->group_state.design_flag != 0 ? ZIRURI_SELECT_DESIGN_STEEL : ZIRURI_SELECT_FIXED_STEEL;
    return (selector & bit) != 0 ? 1 : 0;
}

namespace {

// Every value finite; otherwise the record is cleared (values beyond the
// doubles, from nodes far off, are no section values).
int Finite_Values(Ziruri_Section_Values *out, int ok)
{
    const double values[] = {out->area,           out->centroid_y,      out->centroid_z,
                             out->second_moment_y, out->second_moment_z, out->product_moment,
                             out->principal_1,     out->principal_2,     out->principal_angle,
                             out->fourth_stiffness};
    for (double v : values)
        if (!std::isfinite(v)) {
            *out = Ziruri_Section_Values{};
            return 0;
        }
    return ok;
}

// Everything the section values of a selection are formed from, bit for
// bit, in the order met: the selector and mode, and per group whether it is
// selected, its factor, whether its pre-strain plane is in force and the
// plane, its kind and its members' nodes (frame coordinates), areas, radius
// and thicknesses, with the pointers that decide which of them exist. Two
// equal keys give equal values, whatever was changed in between and by
// whom; a key that differs only costs the computation.
class Values_Key {
  public:
    explicit Values_Key(uint64_t *begin) : p_(begin) {}
    uint64_t *End() const { return p_; }
    void Add(uint64_t v) { *p_++ = v; }
    void Add(double v)
    {
        std::memcpy(p_, &v, sizeof v);
        ++p_;
    }
    void Add(const void *p) { *p_++ = reinterpret_cast<uintptr_t>(p); }
    void Add_Node(const Ziruri_Node *node)
    {
        Add(node);
        if (node != nullptr) {
            Add(node->y_local);
            Add(node->z_local);
        }
    }
    void Add_Edge(const Ziruri_Edge *edge)
    {
        Add(edge);
        if (edge != nullptr) {
            Add_Node(edge->anf);
            Add_Node(edge->end);
            Add(edge->stich);
        }
    }

  private:
    uint64_t *p_;
};

// Values a group adds to the key at most, before and per member.
constexpr int GROUP_KEY = 12;
constexpr int MEMBER_KEY = 10;

// The member list of a group of a listed kind (points, area, lines), else
// null: a circle holds its centre there, and another kind has no members
// the integrals read.
const Ptr_Array *Listed_Members(const Ziruri_Group *group)
{
    const int kind = group->group_kind;
    return kind == ZIRURI_POINT_GROUP || kind == ZIRURI_AREA_GROUP || kind == ZIRURI_LINE_GROUP
               ? group->members.list
               : nullptr;
}

void Add_Group_Key(const Ziruri_Group *group, Values_Key &key)
{
    key.Add(group->group_state.state_factor);
    const Ziruri_Prestrain_Plane &p = group->prestrain;
    if (Ziruri_Prestrain_Active(&p)) {
        key.Add(uint64_t{1});
        key.Add(p.e0);
        key.Add(p.ey);
        key.Add(p.ez);
    } else {
        key.Add(uint64_t{0});
    }
    key.Add(static_cast<uint64_t>(static_cast<uint32_t>(group->group_kind)));
    if (group->group_kind == ZIRURI_CIRCLE_GROUP) {
        key.Add_Node(group->members.centre);
        key.Add(group->radius);
        return;
    }
    const Ptr_Array *list = Listed_Members(group);
    key.Add(list);
    const int count = Ziruri_List_Count(list);
    key.Add(static_cast<uint64_t>(static_cast<uint32_t>(count)));
    for (int j = 0; j < count; j++) {
        const void *member = Ziruri_List_Get(list, j);
        key.Add(member);
        if (member == nullptr)
            continue;
        if (group->group_kind == ZIRURI_POINT_GROUP) {
            const Ziruri_Point *point = static_cast<const Ziruri_Point *>(member);
            key.Add_Node(point->node);
            key.Add(point->area);
        } else if (group->group_kind == ZIRURI_AREA_GROUP) {
            key.Add_Edge(static_cast<const Ziruri_Edge *>(member));
        } else if (group->group_kind == ZIRURI_LINE_GROUP) {
            const Ziruri_Line *line = static_cast<const Ziruri_Line *>(member);
            key.Add_Edge(line->edge);
            key.Add(line->thickness);
        }
    }
}

// The key of a selection into out (grown to hold it); answers its length.
size_t Make_Key(const Ziruri_Section *section, uint32_t selector, int mode, std::vector<uint64_t> &out)
{
    const int count = Ziruri_List_Count(section->groups);
    size_t most = 3;
    for (int i = 0; i < count; i++) {
        const Ziruri_Group *group = static_cast<const Ziruri_Group *>(Ziruri_List_Get(section->groups, i));
        most += GROUP_KEY;
        if (group != nullptr)
            most += MEMBER_KEY * static_cast<size_t>(Ziruri_List_Count(Listed_Members(group)));
    }
    if (out.size() < most)
        out.resize(most);
    Values_Key key(out.data());
    key.Add(static_cast<uint64_t>(selector));
    key.Add(static_cast<uint64_t>(static_cast<uint32_t>(mode)));
    key.Add(static_cast<uint64_t>(static_cast<uint32_t>(count)));
    for (int i = 0; i < count; i++) {
        const Ziruri_Group *group = static_cast<const Ziruri_Group *>(Ziruri_List_Get(section->groups, i));
        key.Add(group);
        if (Ziruri_Group_Selected(group, selector)) {
            key.Add(uint64_t{1});
            Add_Group_Key(group, key);
        } else {
            key.Add(uint64_t{0});
        }
    }
    return static_cast<size_t>(key.End() - out.data());
}

// The last values formed, for a few keys: the solvers ask for the same
// section's values on every solve, and some callers for two selections in
// turn. The engine runs on one thread.
struct Kept_Values {
    std::vector<uint64_t> key;
    size_t length;
    Ziruri_Section_Values values;
    int result;
};
constexpr int KEPT = 4;
Kept_Values KEPT_VALUES[KEPT] = {};
int KEPT_NEXT = 0;
std::vector<uint64_t> KEY;

const Kept_Values *Find_Kept(const uint64_t *key, size_t length)
{
    for (const Kept_Values &kept : KEPT_VALUES)
        if (kept.length == length && length > 0 && std::memcmp(kept.key.data(), key, length * sizeof *key) == 0)
            return &kept;
    return nullptr;
}

int Keep(size_t length, const Ziruri_Section_Values &values, int result)
{
    Kept_Values &kept = KEPT_VALUES[KEPT_NEXT];
    KEPT_NEXT = (KEPT_NEXT + 1) % KEPT;
    kept.key.swap(KEY);
    kept.length = length;
    kept.values = values;
    kept.result = result;
    return result;
}

int Form_Section_Values(Ziruri_Section *section, uint32_t selector, int mode, Ziruri_Section_Values *out);

} // namespace

int Ziruri_Compute_Section_Values(Ziruri_Section *section, uint32_t selector, int mode, Ziruri_Section_Values *out)
{
    if (out == nullptr)
        return 0;
    *out = Ziruri_Section_Values{};
    if (section == nullptr)
        return 0;
    Ziruri_Validate_Section(section, 0);
    const size_t length = Make_Key(section, selector, mode, KEY);
    if (const Kept_Values *kept = Find_Kept(KEY.data(), length)) {
        *out = kept->values;
        return kept->result;
    }
    int result = Form_Section_Values(section, selector, mode, out);
    return Keep(length, *out, result);
}

namespace {

// Ziruri_Compute_Section_Values of a validated section, out cleared.
int Form_Section_Values(Ziruri_Section *section, uint32_t selector, int mode, Ziruri_Section_Values *out)
{
    int ok = 1;
    for (int i = 0; i < Ziruri_List_Count(section->groups); i++) {
        const Ziruri_Group *group = static_cast<const Ziruri_Group *>(Ziruri_List_Get(section->groups, i));
        if (Ziruri_Group_Selected(group, selector))
            ok &= Ziruri_Group_Geometry(group, out);
    }
    double A = out->area;
    if (A != 0.0) {
        out->centroid_y /= A;
        out->centroid_z /= A;
    }
    if (mode == 1) {
        double a = out->area, y = out->centroid_y, z = out->centroid_z;
        *out = Ziruri_Section_Values{};
        out->area = a;
        out->centroid_y = y;
        out->centroid_z = z;
        return Finite_Values(out, ok);
    }
    double ys = out->centroid_y;
    double zs = out->centroid_z;
    double Iy = out->second_moment_y - A * zs * zs;
    double Iz = out->second_moment_z - A * ys * ys;
    double Iyz = out->product_moment - A * ys * zs;
    out->principal_angle = 0.0;
    if (std::fabs(Iyz) <= 1e-10 * (std::fabs(Iz) + std::fabs(Iy))) {
        out->principal_1 = Iy;
        out->principal_2 = Iz;
        return Finite_Values(out, ok);
    }
    const double pi = std::numbers::pi;
    double two_phi = std::atan2(-2.0 * Iyz, Iy - Iz);
    double R = std::sqrt((Iy - Iz) * (Iy - Iz) + 4.0 * Iyz * Iyz);
    double I1 = (Iy + Iz + R) / 2.0;
    double I2 = (Iy + Iz - R) / 2.0;
    double phi = two_phi / 2.0;
    if (two_phi >= pi)
        phi -= pi;
    else if (two_phi <= -pi)
        phi += pi;
    out->principal_1 = I1;
    out->principal_2 = I2;
    if (phi > pi / 4.0) {
        out->principal_1 = I2;
        out->principal_2 = I1;
        phi -= pi / 2.0;
    } else if (phi < -pi / 4.0) {
        out->principal_1 = I2;
        out->principal_2 = I1;
        phi += pi / 2.0;
    }
    out->principal_angle = phi;
    return Finite_Values(out, ok);
}

} // namespace

int Ziruri_Node_Extent(const Ziruri_Section *section, double *out, int frame_coordinates)
{
    if (section == nullptr || out == nullptr)
        return 0;
    bool any = false;
    for (int i = 0; i < Ziruri_List_Count(section->nodes); i++) {
        const Ziruri_Node *node = static_cast<const Ziruri_Node *>(Ziruri_List_Get(section->nodes, i));
        if (node == nullptr)
            continue;
        double y = frame_coordinates != 0 ? node->y_local : node->y;
        double z = frame_coordinates != 0 ? node->z_local : node->z;
        if (!any || y < out[0])
            out[0] = y;
        if (!any || y > out[1])
            out[1] = y;
        if (!any || z < out[2])
            out[2] = z;
        if (!any || z > out[3])
            out[3] = z;
        any = true;
    }
    return 1;
}

int Ziruri_Prestrain_Equivalent_State(Ziruri_Section *section, uint32_t selector, Ziruri_Strain_State *out)
{
    if (out == nullptr)
        return 0;
    *out = Ziruri_Strain_State{0.0, 0.0, 0.0, 0.0};
    if (section == nullptr)
        return 0;
    Ziruri_Validate_Section(section, 0);
    int ok = 1;
    double S0 = 0.0, S1 = 0.0, S2 = 0.0, S3 = 0.0;
    for (int i = 0; i < Ziruri_List_Count(section->groups); i++) {
        Ziruri_Group *group = static_cast<Ziruri_Group *>(Ziruri_List_Get(section->groups, i));
        if (!Ziruri_Group_Selected(group, selector) || group->group_state.state_factor == 0.0)
            continue;
        const Ziruri_Law *law = group->group_law;
        double f = group->group_state.state_factor;
        Ziruri_Field_Law unit = {Ziruri_Linear_Field{1.0, 0.0, 0.0}, law, f, 0, 1};
        Ziruri_Field_Law pre = {Ziruri_State_Field(&law->law_prestrain), law, f, 0, 1};
        Ziruri_Moments a = {};
        Ziruri_Moments b = {};
        int kind_ok = Ziruri_Integrate_Group_Moments(group, &unit, &a) & Ziruri_Integrate_Group_Moments(group, &pre, &b);
        if (!kind_ok) {
            ok = 0;
            continue;
        }
        S0 += a.stress[0];
        S1 += b.stress[0];
        S2 += b.stress[2];  // My
        S3 += -b.stress[1]; // Mz
    }
    if (!ok)
        return 0;
    double w = S0 > 0.0 ? 1.0 / S0 : S0;
    Ziruri_Linear_Field field = {w * S1, -w * S3, w * S2};
    *out = Ziruri_Field_State(field, 0.0);
    out->theta = Ziruri_Angle_0_2pi(out->theta);
    return 1;
}

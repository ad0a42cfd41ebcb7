// dwqb_profile_loader.cpp - the profile loader of the thin-walled model (see
// dwqb_profile_loader.h).
#include "didivaze/dwqb_profile_loader.h"

#include <cmath>
#include <initializer_list>
#include <utility>
#include <cstring>

#include "didivaze/dwqb_calculate.h"
#include "didivaze/dwqb_extents.h"
#include "didivaze/dwqb_model.h"
#include "didivaze/dwqb_point_tables.h"
#include "didivaze/dwqb_profile_shapes.h"
#include "didivaze/dwqb_profile_text.h"
#include "didivaze/profil_database.h"
#include "didivaze/profil_manager.h"
#include "didivaze/profil_outline.h"
#include "didivaze/profil_section_values.h"
#include "didivaze/profil_values.h"
#include "orvlib/orvparam_scan.h"

namespace {
// Turns a profile request into a calculated section with filled point tables. Dwqb_Load_Profile
// reduces the request to a key and compares it with the cached one; only a different key leads to
// a build. The build creates the walls, centres, mirrors and moves them, puts tabulated or formula
// values into the model, calculates and samples the points. Sections known by values alone skip
// the walls and the calculation. Model, flags, point tables and cached key are globals that must
// describe the same section, so a calculation from outside the loader goes through Dwqb_Run, which
// drops the key.
constexpr int32_t NO_KIND = 99999;
constexpr int KIND_TEXT = 99;
constexpr double PI = 3.14159265358979323846;

Dwqb_Profile_Key _Empty_Key()
{
    Dwqb_Profile_Key key{};
    key.kind = NO_KIND;
    return key;
}
} // namespace

Dwqb_Profile_Key DWQB_PROFILE_KEY = _Empty_Key();
// The initial 0x1E selects the four groups of rolled profiles (0x2, 0x4, 0x8, 0x10) and none of
// the shape groups, which start at 0x2000.
int DWQB_GIVEN_GROUPS = 0x1E;

// Letters of the database outlines (profil_outline.cpp gives their node and
// wall order).
const Dwqb_Outline_Template_Record DWQB_OUTLINE_TEMPLATES[6] = {
    {'D', 6, 5, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4}, {0, 0, 0, 0, 0}},
    {'L', 3, 2, {0, 1, 2}, {0, 1, 2}, {0, 1}, {0, 1}},
    {'R', 4, 4, {2, 3, 0, 1}, {2, 3, 0, 1}, {3, 2, 0, 1}, {1, 1, 0, 0}},
    {'T', 4, 3, {0, 1, 2, 3}, {0, 1, 2, 3}, {0, 1, 2}, {0, 0, 1}},
    {'U', 4, 3, {0, 1, 2, 3}, {0, 1, 2, 3}, {0, 1, 2}, {0, 0, 0}},
    {'Z', 4, 3, {0, 1, 2, 3}, {0, 1, 2, 3}, {0, 1, 2}, {0, 0, 1}},
};

void _Invalidate_Profile_Key()
{
    // Only the kind is overwritten; name and values stay in the key. The reuse of cached database
    // values is off as well, since it asks for kind 0.
    DWQB_PROFILE_KEY.kind = NO_KIND;
}

int Dwqb_Run()
{
    // The model may have been changed by hand before this call, so the cached key no longer tells
    // what the globals hold.
    const int result = Dwqb_Calculate();
    _Invalidate_Profile_Key();
    return result;
}

int _Custom_Profile_Values(int kind, float *values, const float *dims, char *name)
{
    // The name buffer must have 36 bytes. Clearing it and copying at most 35 characters leaves a
    // closing zero.
    auto set_name = [name](const char *text) {
        std::memset(name, 0, 36);
        std::strncpy(name, text, 35);
    };
    auto copy = [values, dims](int n) {
        for (int i = 0; i < n; ++i)
            values[i] = dims[i];
        return n;
    };
    // Sets the values that the shape needs and returns how many they are: 8, 6 or 4. An unknown
    // kind copies four values and keeps the name it was given.
    switch (kind) {
    case 8: set_name("Q31"); return copy(8);
    case 9: set_name("Q23"); return copy(8);
    case 10: set_name("Q24"); return copy(8);
    case 13: set_name("Q22"); return copy(6);
    case 6:
        // The Z's dimension 1 is the width of one flange.
        values[0] = dims[0];
        // Both flange widths contain dimension 2, so it is taken off once to get the whole width:
        // 10 and 1 give 19.
        values[1] = 2.0f * dims[1] - dims[2];
        values[2] = dims[2];
        values[3] = dims[3];
        set_name("Z-Querschnitt  ");
        return 4;
    case 1:
    // Kind 14 has the values of kind 1; the loader adds the quarter turn by setting the mirror
    // sign.
    case 14: set_name("I-Querschnitt  "); return copy(4);
    case 2: set_name("T-Querschnitt  "); return copy(4);
    case 3: set_name("U-Querschnitt  "); return copy(4);
    case 4: set_name("M-Querschnitt  "); return copy(4);
    case 5: set_name("L-Querschnitt  "); return copy(4);
    case 7: set_name("R-Querschnitt  "); return copy(4);
    default: return copy(4);
    }
}

namespace {

// The database holds millimetres; the loader works in centimetres.
void _Database_Values_To_cm(float *P)
{
    // The factor follows the power of the length: 0.1 for lengths, 0.01 for the area, 1e-4, 1e-3
    // and 1e-6 for fourth, third and sixth powers. An area of 5000 mm2 becomes 50 cm2. P[8] is the
    // tangent of an angle and has no unit, so it is not scaled.
    for (int i : {0, 1, 2, 3, 6, 7, 25})
        P[i] *= 0.1f;
    P[4] *= 0.01f;
    for (int i : {13, 18, 23})
        P[i] *= 1e-4f;
    for (int i : {14, 15, 17, 19, 20, 22})
        P[i] *= 1e-3f;
    P[24] *= 1e-6f;
}

// Profil_Get_Values with the database's values in cm and the message of an
// unknown profile.
void _Get_Values(const char *name, float *P, FILE *messages)
{
    char type[8] = "";
    const int result = Profil_Get_Values(name, P, type);
    if (type[0] == 'E' && messages)
        std::fprintf(messages, " %s\n", "Profil nicht bekannt.");
    // Values that did not come from the database are left as they are.
    if (result == PROFIL_FROM_DATABASE)
        _Database_Values_To_cm(P);
}

// The 17 values of a flat bar (shape 1) or round bar (shape 4) in the order
// that the given-value fill reads: A, I_y, W_y of z max and z min, A_v for
// V2, I_z, W_z of y max and y min, A_v for V1, W_T, I_T, centroid, extents.
void _Bar_Values(int shape, float d0, float d1, float *P)
{
    const float d[2] = {d0, d1};
    double v[17] = {};
    Profil_Part_Section_Values(shape, d, v, 17);
    // Entry i is the place in v of output value i, so P[1] is read from v[8] and P[5] from v[9].
    static const int from[17] = {0, 8, 2, 3, 6, 9, 4, 5, 7, 1, 10, 11, 12, 13, 14, 15, 16};
    for (int i = 0; i < 17; ++i)
        P[i] = float(v[from[i]]);
    // The target must hold 36 values; the ones not used by a bar are set to zero.
    for (int i = 17; i < 36; ++i)
        P[i] = 0.0f;
}

// Moves (y, z) by the shift and turns it by the angle.
void _Move_Point(const double *t, double &y, double &z)
{
    // The shift comes first, then the turn about the origin. With a shift of (-2, 0) and a quarter
    // turn, (5, 1) goes to (3, 1) and then to (-1, 3). The shifted values need their own variables
    // because y is overwritten before z is formed.
    const double c = std::cos(t[2]), s = std::sin(t[2]);
    const double yy = y + t[0], zz = z + t[1];
    y = c * yy - s * zz;
    z = s * yy + c * zz;
}

void _Move_Flat_Nodes(const double *t)
{
    // The flat arrays are a second, single-precision copy of the nodes. They must follow each
    // transformation of the model, or the two would disagree.
    for (int i = 0; i < DWQB_MODEL.node_count && i < DWQB_MAX_ARRAY; ++i) {
        double y = DWQB_MODEL.node_y[i], z = DWQB_MODEL.node_z[i];
        _Move_Point(t, y, z);
        DWQB_MODEL.node_y[i] = float(y);
        DWQB_MODEL.node_z[i] = float(z);
    }
}

// Copies a database outline (mm) through its template into the model (cm),
// shifted by (-b, -h). False when the profile has no usable outline.
bool _Copy_Outline(const char *name, const float *P)
{
    // Every check that can fail comes before the first node is added, so after a false result the
    // caller can build the walls from the shape's dimensions in a model that is still empty.
    if (!Profil_Has_Profile_Manager())
        return false;
    const Profil_Cache_Entry *entry = Profil_Get_Cached(name);
    if (!entry)
        return false;
    const Dwqb_Outline_Template_Record *tpl = nullptr;
    for (const Dwqb_Outline_Template_Record &r : DWQB_OUTLINE_TEMPLATES)
        if (r.letter == entry->letter)
            tpl = &r;
    if (!tpl)
        return false;
    Profil_Line_Model *outline = Profil_Outline_By_Type(entry);
    if (!outline)
        return false;
    // The template's index lists fit only an outline with exactly these counts; any other is
    // released and refused.
    if (outline->node_count != tpl->node_count || outline->wall_count != tpl->wall_count) {
        Profil_Free_Line_Model(outline);
        return false;
    }
    constexpr double MM = 0.1; // mm to cm
    Dwqb_Model &M = DWQB_MODEL;
    for (int j = 0; j < tpl->node_count; ++j) {
        const Profil_Node *node = outline->nodes[tpl->model_from_outline[j]];
        // The outline is in millimetres while P is already in centimetres: y = 200 with P[1] = 10
        // gives 20 - 10 = 10.
        const double y = node->y * MM - P[1], z = node->z * MM - P[0];
        Dwqb_Add_Node(j + 1, y, z);
        M.node_ids[j] = j + 1;
        M.node_y[j] = float(y);
        M.node_z[j] = float(z);
    }
    const double deg = PI / 180.0;
    for (int i = 0; i < tpl->wall_count; ++i) {
        const Profil_Wall *w = outline->walls[tpl->wall[i]];
        // Outline indices become positions in the model's node order, counted from 0; the ids are
        // one higher. In the R template outline node 0 becomes position 2 with id 3.
        int a = tpl->outline_to_model[w->start], e = tpl->outline_to_model[w->end];
        Dwqb_Line_Input in;
        if (!tpl->reversed[i]) {
            in = Dwqb_Line_Input{w->t_start * MM,       w->t_end * MM,        w->rise * MM,
                                 w->angle_start * deg,  w->angle_end * deg,   w->r_left_start * MM,
                                 w->r_right_start * MM, w->r_left_end * MM,   w->r_right_end * MM};
        } else {
            // A wall run backwards exchanges its ends, and left and right change sides with it. So
            // the rise changes its sign and the left start radius comes from the right end radius.
            std::swap(a, e);
            in = Dwqb_Line_Input{w->t_end * MM,        w->t_start * MM,      -w->rise * MM,
                                 w->angle_end * deg,   w->angle_start * deg, w->r_right_end * MM,
                                 w->r_left_end * MM,   w->r_right_start * MM, w->r_left_start * MM};
        }
        Dwqb_Add_Line(i + 1, 0, a + 1, e + 1, &in);
        M.wall_ids[i] = i + 1;
        M.wall_start[i] = a;
        M.wall_end[i] = e;
        // The flat array has room for one thickness per wall, so a tapered wall enters with its
        // mean: 1.0 and 1.4 give 1.2.
        M.wall_t[i] = float((in.t_a + in.t_e) / 2.0);
    }
    M.node_count = tpl->node_count;
    M.wall_count = tpl->wall_count;
    // The outline belongs to this function from the call that made it and is released on this path
    // too.
    Profil_Free_Line_Model(outline);
    return true;
}

// The tabulated values of a rolled profile (kind 0), by DWQB_GIVEN_GROUPS.
void _Rolled_Given_Values(const float *P, double c_y, double c_z)
{
    Dwqb_Section_Values &sv = DWQB_MODEL.values;
    const int groups = DWQB_GIVEN_GROUPS;
    if (groups & 0x2) {
        sv.A = P[4];
        // The centroid has to be in the coordinates of the centred section, so the middle of the
        // outline is taken off: P[7] = 3 and c_y = -5 give ys = 2.
        sv.ys = -P[7] - c_y;
        sv.zs = -P[6] - c_z;
        sv.alpha = std::atan(P[8]);
        sv.I1 = P[13];
        sv.I2 = P[18];
        // Places 0 and 2 hold the positive side and 1 and 3 the negative one, whatever sign the
        // table has.
        sv.W[0] = std::fabs(P[15]);
        sv.W[1] = -std::fabs(P[14]);
        sv.W[2] = std::fabs(P[20]);
        sv.W[3] = -std::fabs(P[19]);
        DWQB_FLAGS |= DWQB_GIVEN_AREA;
    }
    // Both plastic values must be present. With one missing, neither is taken and the flag stays
    // off.
    if ((groups & 0x10) && P[17] > 0.0f && P[22] > 0.0f) {
        sv.Wpl[0] = P[17];
        sv.Wpl[1] = P[22];
        DWQB_FLAGS |= DWQB_GIVEN_PLASTIC;
    }
    if ((groups & 0x4) && P[23] > 0.0f) {
        sv.IT = P[23];
        DWQB_FLAGS |= DWQB_GIVEN_TORSION;
    }
    if ((groups & 0x8) && P[24] > 0.0f) {
        sv.Iw = P[24];
        DWQB_FLAGS |= DWQB_GIVEN_WARPING;
    }
}

// The formula values of a shape (kinds 1 and above), by DWQB_GIVEN_GROUPS.
void _Shape_Given_Values(int kind, const float *P)
{
    // The shape groups have their own bits in the setting, which are translated here into the
    // flags of the given values.
    const int groups = DWQB_GIVEN_GROUPS;
    int request = 0;
    if (groups & 0x2000)
        request |= DWQB_GIVEN_AREA;
    if (groups & 0x4000)
        request |= DWQB_GIVEN_TORSION;
    if (groups & 0x8000)
        request |= DWQB_GIVEN_WARPING;
    if (groups & 0x10000)
        request |= DWQB_GIVEN_PLASTIC;
    if (!request)
        return;
    Dwqb_Given_Values g{};
    if (!Profil_Shape_Section_Values(kind, P, request, &g))
        return;
    // Only groups that were both asked for and delivered are copied and flagged.
    const int taken = request & g.flags;
    Dwqb_Section_Values &sv = DWQB_MODEL.values;
    if (taken & DWQB_GIVEN_AREA) {
        sv.plastic_axis[0] = g.width;
        sv.plastic_axis[1] = g.depth;
        sv.A = g.A;
        sv.ys = g.y_s;
        sv.zs = g.z_s;
        sv.alpha = g.alpha;
        sv.I1 = g.I_1;
        sv.I2 = g.I_2;
        sv.W[0] = g.W_1_pos;
        sv.W[1] = g.W_1_neg;
        sv.W[2] = g.W_2_pos;
        sv.W[3] = g.W_2_neg;
    }
    if (taken & DWQB_GIVEN_PLASTIC) {
        sv.Wpl[0] = g.group16[0];
        sv.Wpl[1] = g.group16[1];
    }
    if (taken & DWQB_GIVEN_TORSION)
        sv.IT = g.I_T;
    if (taken & DWQB_GIVEN_WARPING)
        sv.Iw = g.group8;
    DWQB_FLAGS |= taken;
}

// A quarter turn of the given values with the mirrored section.
void _Mirror_Given_Values(const Dwqb_Profile_Key &key)
{
    Dwqb_Section_Values &sv = DWQB_MODEL.values;
    if (DWQB_FLAGS & DWQB_GIVEN_AREA) {
        // The turn takes (y, z) to (-z, y), as it does for the nodes. The old y is kept because ys
        // is overwritten first.
        const double y = sv.ys;
        sv.ys = -sv.zs;
        sv.zs = y;
        std::swap(sv.I1, sv.I2);
        const double W[4] = {sv.W[0], sv.W[1], sv.W[2], sv.W[3]};
        // The two axes change places, and the signs are set so that places 0 and 2 stay positive:
        // 100, -80, 30, -20 becomes 20, -30, 100, -80.
        sv.W[0] = -W[3];
        sv.W[1] = -W[2];
        sv.W[2] = W[0];
        sv.W[3] = W[1];
    }
    if ((DWQB_FLAGS & DWQB_GIVEN_PLASTIC) && (!key.transform_flag || key.transform[2] == 0.0))
        std::swap(sv.Wpl[0], sv.Wpl[1]);
}

void _Transform_Given_Values(const double *t)
{
    Dwqb_Section_Values &sv = DWQB_MODEL.values;
    if (DWQB_FLAGS & DWQB_GIVEN_AREA) {
        sv.alpha += t[2];
        _Move_Point(t, sv.ys, sv.zs);
    }
    if (DWQB_FLAGS & DWQB_GIVEN_SHEAR_CENTRE) {
        _Move_Point(t, sv.yM, sv.zM);
        // The angle may be added once only; with the area group given it has already been turned
        // above.
        if (!(DWQB_FLAGS & DWQB_GIVEN_AREA))
            sv.alpha += t[2];
    }
}

// Tabulated values only: the section values and the points, no geometry.
int _Load_Given(const Dwqb_Profile_Key &key, int type)
{
    double v[17];
    for (int i = 0; i < 17; ++i)
        v[i] = key.values[i];
    // This writes the section values that the lines below move, so it has to come first.
    Dwqb_Fill_Given_Points(v, type);
    if (key.transform_flag) {
        Dwqb_Section_Values &sv = DWQB_MODEL.values;
        _Move_Point(key.transform, sv.ys, sv.zs);
        _Move_Point(key.transform, sv.yM, sv.zM);
        sv.alpha += key.transform[2];
        Dwqb_Transform_Model(key.transform);
    }
    // Set last, since a type other than 0 marks the tables as loaded.
    DWQB_POINT_TABLES.type = type;
    return 0;
}

// Steps after the cache test; the key is the cached one.
int _Build_And_Calculate(Dwqb_Profile_Key &key, int type, FILE *file, FILE *messages)
{
    Dwqb_Init();
    // Also sets the table type to 0, so a return before the end leaves the tables marked as not
    // loaded.
    Dwqb_Clear_Point_Tables();
    Dwqb_Model &M = DWQB_MODEL;
    // A section of given values has no walls, so centring, calculation and sampling do not apply
    // to it.
    if (key.kind < 0)
        return _Load_Given(key, type);

    // Set by the shape builder when it has filled the plate rows itself; the rows are then not
    // derived from the calculated walls at the end.
    int rows_set = 0;
    if (key.kind == KIND_TEXT) {
        std::memset(M.name, 0, sizeof M.name);
        std::strcpy(M.name, " ?????");
        M.node_count = M.wall_count = 0;
        DWQB_FLAGS = 0;
        M.ids[0] = 1;
        M.ids[1] = M.ids[2] = -1;
        if (Dwqb_Read_Profile_Text(file, key.name, messages) != 0)
            return 99;
    } else {
        M.ids[0] = 0;
        // A copied database outline is preferred. Without one, or when no table is asked for, the
        // walls are built from the values in the key.
        const bool copied = key.table_flag >= 1 && _Copy_Outline(key.name, key.values);
        if (!copied)
            Dwqb_Profile_Line_Model(key.table_flag, key.name, key.values, &rows_set);
        for (int i = 0; i < M.node_count && i < DWQB_MAX_ARRAY; ++i)
            M.node_ids[i] = i + 1;
        for (int i = 0; i < M.wall_count && i < DWQB_MAX_ARRAY; ++i) {
            M.wall_ids[i] = i + 1;
            if (rows_set) {
                // The plate element spans the whole wall on its centre line, from station 0 to
                // station 10 (3 * 10 = 30). Wall 2 has the points 66 and 96.
                DWQB_POINT_TABLES.row_points[i][0] = 33 * i;
                DWQB_POINT_TABLES.row_points[i][1] = 33 * i + 30;
            }
        }
        std::memset(M.name, 0, sizeof M.name);
        std::memcpy(M.name, key.name, 27);
    }

    // Centre the section on the middle of its outline; a mirrored one is
    // also turned by a quarter turn: (y, z) -> (c_z - z, y - c_y).
    double c_y = 0.0, c_z = 0.0;
    if (key.kind != KIND_TEXT) {
        double y_min, z_min, y_max, z_max;
        Dwqb_Outline_Only(&y_min, &z_min, &y_max, &z_max);
        // An outline from y = -20 to 0 has its middle at -10, so the shift below is +10.
        c_y = (y_min + y_max) / 2.0;
        c_z = (z_min + z_max) / 2.0;
        if (key.mirror == '-') {
            const double t[3] = {-c_y, -c_z, PI / 2.0};
            Dwqb_Transform_Model(t);
            for (int i = 0; i < M.node_count && i < DWQB_MAX_ARRAY; ++i) {
                const double y = M.node_y[i], z = M.node_z[i];
                // The turn is written out for the flat arrays, without the rounding of a cosine of
                // pi / 2. With the middle at (-10, -15), the node (0, -30) goes to (15, 10).
                M.node_y[i] = float(c_z - z);
                M.node_z[i] = float(y - c_y);
            }
        } else if (c_y != 0.0 || c_z != 0.0) {
            const double t[3] = {-c_y, -c_z, 0.0};
            Dwqb_Transform_Model(t);
            _Move_Flat_Nodes(t);
        }
    }
    // The caller's shift and turn act on the section after it has been centred and mirrored.
    if (key.transform_flag) {
        Dwqb_Transform_Model(key.transform);
        _Move_Flat_Nodes(key.transform);
    }

    // The given values come after the geometry because those of a rolled profile need c_y and c_z.
    if (key.kind == 0 && key.table_flag >= 1)
        _Rolled_Given_Values(key.values, c_y, c_z);
    else if (key.kind >= 1 && key.kind != KIND_TEXT)
        _Shape_Given_Values(key.kind, key.values);
    // The values go through the same steps in the same order as the nodes, first the quarter turn
    // and then the caller's movement. A shift and a turn cannot be exchanged, so another order
    // would part the values from the walls.
    if (key.kind != KIND_TEXT && key.mirror == '-')
        _Mirror_Given_Values(key);
    if (key.transform_flag)
        _Transform_Given_Values(key.transform);

    int result = Dwqb_Calculate();
    if (result == DWQB_STATE_NOT_FINITE && messages)
        std::fprintf(messages, " %s\n", "Die Querschnittswerte des Profils sind ungültig oder zu groß.");
    // Only a positive result stops the load; zero and negative ones go on to the sampling.
    if (result > 0)
        return result;
    // The points are sampled from the calculated model, so this must follow the calculation.
    result = Dwqb_Sample_Line_Values();
    if (result > 0)
        return result;
    if (!rows_set) {
        result = _Set_Point_Rows();
        if (result > 0)
            return result;
    }
    // Reached only when all steps have succeeded. The loader relies on this when the same key
    // comes again.
    DWQB_POINT_TABLES.type = type;
    return result;
}

} // namespace

int Dwqb_Load_Profile(const double *transform, const Dwqb_Profile_Request *request, const Dwqb_Profile_Name *name,
                      const Dwqb_Profile_Dims *dims, int type, FILE *file, FILE *messages)
{
    Dwqb_Profile_Key key = _Empty_Key();
    key.kind = request ? request->kind : 0;
    key.table_flag = request ? request->table_flag : 0;
    if (name) {
        // The name in the request need not end with a zero, so it is copied into a buffer that is
        // one byte longer and cleared.
        char text[sizeof name->name + 1] = {};
        std::memcpy(text, name->name, sizeof name->name);
        Fit_String_Width(text, key.name, sizeof key.name, TRIM_LEADING | TRIM_TRAILING);
        key.mirror = name->mirror;
    }
    // A transformation of three zeros counts as none, so it gives the same key as a null pointer.
    if (transform && (transform[0] != 0.0 || transform[1] != 0.0 || transform[2] != 0.0)) {
        key.transform_flag = 1;
        for (int i = 0; i < 3; ++i)
            key.transform[i] = transform[i];
    }

    float *P = key.values;
    const float zero[8] = {};
    // Without dimensions the shape is built from zeros.
    const float *d = dims ? dims->d : zero;
    if (key.kind < 0) {
        // The factors take metres to centimetres by the power of the length: an area of 0.005
        // becomes 50. The section moduli change places and get fixed signs, since P[2] must be the
        // positive side and P[3] the negative one.
        P[0] = d[0] * 1e4f;
        P[1] = d[1] * 1e8f;
        P[2] = std::fabs(d[3]) * 1e6f;
        P[3] = -std::fabs(d[2]) * 1e6f;
    } else if (key.kind == KIND_TEXT) {
        // No values: the text holds the section.
    } else if (key.table_flag >= 1) {
        // Flat and round bars are not built from walls. Their values are worked out from the
        // dimensions and the key becomes one of given values.
        const int cls = Profil_Shape_Class(key.name);
        if (cls == PROFIL_CLASS_FLAT || cls == PROFIL_CLASS_ROUND) {
            float v[PROFIL_VALUES] = {};
            _Get_Values(key.name, v, messages);
            if (cls == PROFIL_CLASS_FLAT) {
                // Given sections never reach the quarter turn of the build, so a mirrored bar is
                // obtained by exchanging its two dimensions.
                if (key.mirror == '-')
                    _Bar_Values(1, v[0], v[1], P);
                else
                    _Bar_Values(1, v[1], v[0], P);
            } else {
                _Bar_Values(4, v[0], 0.0f, P);
            }
            key.kind = -1;
            key.table_flag = 0;
            // Types 1 and 2 become 5 and 6, while 7 and all others stay.
            if (type == 1 || type == 2 || type == 7)
                type = type == 7 ? 7 : type + 4;
        } else {
            const Dwqb_Profile_Key &cached = DWQB_PROFILE_KEY;
            // The same profile with another movement or mirror sign needs no second lookup. The
            // cached values are already in centimetres and must not be scaled again.
            if (cached.kind == 0 && cached.table_flag == key.table_flag &&
                std::memcmp(cached.name, key.name, sizeof key.name) == 0)
                std::memcpy(P, cached.values, sizeof key.values);
            else
                _Get_Values(key.name, P, messages);
            key.kind = 0;
        }
    } else if (key.kind == 11 || key.kind == 12) {
        // Bars given by dimensions take the same way as bars from the table, with the dimensions
        // read from the request.
        if (key.kind == 11)
            _Bar_Values(1, d[1], d[0], P);
        else
            _Bar_Values(4, d[0], d[1], P);
        key.kind = -1;
        key.table_flag = 0;
        if (type == 1 || type == 2 || type == 7)
            type = type == 7 ? 7 : type + 4;
    } else {
        _Custom_Profile_Values(key.kind, P, d, key.name);
        if (key.kind == 14)
            key.mirror = '-';
    }

    int result;
    if (Dwqb_Compare_Key(&key, &DWQB_PROFILE_KEY) == 0) {
        // The section is already there and only the type is taken over. Type 0 means that the last
        // attempt with this key failed; it is answered with 1 and not tried again.
        if (DWQB_POINT_TABLES.type != 0) {
            DWQB_POINT_TABLES.type = type;
            result = 0;
        } else {
            result = 1;
        }
    } else if (!Dwqb_Copy_Key(&DWQB_PROFILE_KEY, &key)) {
        DWQB_POINT_TABLES.type = 0;
        result = 1;
    } else {
        // The key is stored before the build and stays after a failure, so the table type is what
        // tells a finished section from a failed one.
        result = _Build_And_Calculate(DWQB_PROFILE_KEY, type, file, messages);
        if (result > 0)
            DWQB_POINT_TABLES.type = 0;
    }
    Dwqb_Free_Key(&key);
    return result;
}

int Dwqb_Load_Profile_Default(const Dwqb_Profile_Request *request, const Dwqb_Profile_Name *name,
                              const Dwqb_Profile_Dims *dims, int type, FILE *file, FILE *messages)
{
    // The null transformation leaves the section centred on the middle of its outline.
    return Dwqb_Load_Profile(nullptr, request, name, dims, type, file, messages);
}

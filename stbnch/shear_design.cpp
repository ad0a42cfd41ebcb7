// shear_design.cpp - entry of the shear engine: result reset, refusal of the
// DIN 1045 (7.88) method for newer materials, turning a one-flange section
// upside down, validation, the choice of method and the flag word of the
// design by the current codes. See shear_design.h.
#include "stbnch/shear_design.h"

#include <cmath>
#include <utility>

#include "material/stbmat.h"
#include "platform/desktop/current_object.h"
#include "stbnch/shear_din1045.h"
#include "stbnch/shear_services.h"
#include "stbnch/shear_work.h"

namespace {

void Reset_Results(Shear_Params *r)
{
    r->v_rd_c = r->rho_l = r->delta_f_td = r->v_rd_max = r->theta = -1.0;
    r->flange_v_rd_max[0] = r->flange_v_rd_max[1] = -1.0;
    r->flange_cot_theta[0] = r->flange_cot_theta[1] = -1.0;
    r->flange_v_ed[0] = r->flange_v_ed[1] = -1.0;
    r->v_ed_tv = r->t_rd_max = r->torsion_limit = r->v_eff = -1.0;
    r->v_edi = r->v_rdi = r->joint_theta = r->v_rdi_max = r->joint_z = -1.0;
    for (int i = 0; i < 3; i++)
        r->a_sw[i] = r->a_sw_t[i] = r->a_sl_t[i] = r->interaction[i] = 0.0;
    r->a_si = 0.0;
    r->link_class = r->joint_class = 0;
    r->flange_zone[0] = r->flange_zone[1] = 0;
}

// DIN 1045 (7.88) takes only its own link steels (0..2, 13) and concrete
// classes (0..4).
bool Refused_For_Old_Code(const Shear_Params *r)
{
    const Material_Set *m = r->materials;
    const int s = r->link_steel;
    if (s < 0 || (s >= 3 && s <= 12) || s > 13)
        return true;
    return !m || !m->concrete || m->concrete_count < 1 || m->concrete[0].class_index >= 5;
}

// A one-flange section whose web is wider than its flange is turned upside
// down: the wide part becomes the flange at the other face. The moment
// changes its sign with the faces.
void Turn_Upside_Down(Shear_Params *r)
{
    if (r->section_kind != 1 || !(r->web_width > r->flange_width_1))
        return;
    std::swap(r->web_width, r->flange_width_1);
    r->flange_thickness_1 = r->h - r->flange_thickness_1;
    r->centroid_depth = r->h - r->centroid_depth;
    std::swap(r->edge_distance_1, r->edge_distance_2);
    std::swap(r->web_part_1, r->web_part_2);
    std::swap(r->slab_part_1, r->slab_part_2);
    r->m_ed = -r->m_ed;
}

bool At_Least(double value, double limit) { return value >= limit; } // false for NaN

bool Valid_Record(const Shear_Params *r)
{
    const Material_Set *m = r->materials;
    if (!m || !m->concrete || m->concrete_count < 1)
        return false;
    if (!At_Least(r->web_width, 0.001) || !At_Least(r->h, 0.001) || !At_Least(r->edge_distance_2, 0.001) ||
        !At_Least(r->d, 0.001) || !At_Least(r->area, 0.001) || !At_Least(r->second_moment, 0.001))
        return false;
    if (r->section_kind == 3) {
        // Outer radius given, inner radius inside it.
        return At_Least(r->flange_thickness_1, 0.001) && At_Least(r->flange_thickness_2, 0.0) &&
               r->flange_thickness_2 < r->flange_thickness_1;
    }
    return At_Least(r->edge_distance_1, 0.001);
}

// Design by the current codes on one working state.
uint32_t Design_Current_Codes(Shear_Params *r)
{
    Shear_Work w{};
    w.r = r;
    w.pass = 1;
    w.application = CurOb_Application_Number();
    if (Shear_Code_Values(&w, r->materials))
        return Shear_Error_Word(r);
    uint32_t rc = Shear_Design_Values(&w);
    if (rc)
        return rc;
    Shear_Strut(&w);
    const bool pure_torsion = w.V_tv > 0.001 && w.V * w.t / w.b_w < 0.001;
    if (r->links_suppressed) {
        r->v_rd_c = r->rho_l = r->delta_f_td = r->v_rd_max = 0.0;
        w.flags |= SHEAR_JOINT_WITHOUT_LINKS;
        if (r->interface_on)
            Shear_Interface(&w);
    } else if (pure_torsion && !w.strut_failed) {
        Shear_Torsion_Only_Links(&w);
    } else if (!pure_torsion && !w.strut_failed) {
        Shear_Concrete_Resistance(&w);
        w.shear_designed = true;
        if (Shear_Link_Design(&w))
            return Shear_Finish_Flags(w.flags);
        if (!w.uncracked) {
            if (r->interface_on)
                Shear_Interface(&w);
            if (r->section_kind == 1 || r->section_kind == 2)
                Shear_Flanges(&w);
        }
    }
    if (!(w.flags & SHEAR_TORSION_FAILED))
        Shear_Torsion(&w);
    return Shear_Finish_Flags(w.flags);
}

} // namespace

uint32_t Shear_Error_Word(const Shear_Params *r)
{
    const bool v = std::fabs(r->v_ed) > 0.001, t = std::fabs(r->t_ed) > 0.001;
    return SHEAR_NO_RESULT | (v ? SHEAR_FAILED : 0u) | (t ? SHEAR_TORSION_FAILED : 0u) |
           (v && t ? SHEAR_INTERACTION_EXCEEDED : 0u);
}

uint32_t Shear_Finish_Flags(uint32_t flags)
{
    if (flags & (SHEAR_FAILED | SHEAR_TORSION_FAILED | SHEAR_INTERACTION_EXCEEDED | SHEAR_FLANGE_STRUT))
        flags |= SHEAR_NO_RESULT;
    return flags;
}

uint32_t Shear_Design(int mode, Shear_Params *r)
{
    if (!r)
        return SHEAR_NO_RESULT;
    Reset_Results(r);
    const bool refused = mode == 0 && Refused_For_Old_Code(r);
    Turn_Upside_Down(r);
    if (refused || !Valid_Record(r))
        return Shear_Error_Word(r);
    if (r->method < 0)
        return Shear_Uncracked_Check(r);
    if (mode == 0)
        return Shear_Design_Din1045_88(r);
    return Design_Current_Codes(r);
}

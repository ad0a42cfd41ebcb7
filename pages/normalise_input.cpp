// normalise_input.cpp - the plausibility rules of the register pages after
// every edit, then the derived values (Normalise_Input, form_transfer.h).
#include <cmath>

#include "beton_ec2/querschnitt/derived_values.h"
#include "beton_ec2/querschnitt/safety_factors.h"
#include "nad/nad_set.h"
#include "pages/form_transfer.h"

namespace {
// Indexes of the steel list of page 1.
const int STEEL_B500A = 3;
const int STEEL_B500B = 4;
const int STEEL_GFK = 5;       // "ComBAR GFK"
const int STEEL_LATTICE = 6;   // "Gitterträger"
const int STEEL_AS_BENDING = 11; // shear steel "wie Biegebew."
} // namespace

int Normalise_Input(Section_Model *m)
{
    if (!m)
        return 0;
    // 1. Design code.
    m->code = CODE_INDEX == 0 ? 4 : 21;
    m->safety.code = m->code;

    // 2. Safety factors: from the annex unless the situation is "frei"; the
    // annex's fatigue slot 1 is skipped.
    m->safety.standard_values = m->situation <= 2 ? 1 : 0;
    Apply_Annex_Safety_Factors(&m->safety, m->situation > 0 ? m->situation + 1 : 0);

    // 3. Simplified fatigue check.
    if (m->check_fatigue && m->fatigue_method == 1 && m->situation <= 2)
        m->safety.gamma_s_fat = 1.0;

    // 4. Reinforcing steels.
    for (int f = 0; f < 2; ++f) {
        if (m->code == 21 && (m->steel_index[f] == STEEL_GFK || m->steel_index[f] == STEEL_LATTICE))
            m->steel_index[f] = STEEL_B500B;
        if (m->section_type == SECTION_CIRCLE && m->steel_index[f] == STEEL_LATTICE)
            m->steel_index[f] = STEEL_GFK;
    }
    if (m->section_type == SECTION_CIRCLE && m->shear_steel == STEEL_LATTICE)
        m->shear_steel = STEEL_GFK;
    if (m->shear_steel == STEEL_GFK)
        m->shear_steel = STEEL_B500B;
    else if (m->shear_steel == STEEL_AS_BENDING &&
             (m->steel_index[0] == STEEL_GFK || m->steel_index[1] == STEEL_GFK))
        m->shear_steel = STEEL_B500A;

    // 5. Minimum shear reinforcement "as slab" only for uniaxial rectangles.
    if (m->min_shear_mode == 2 && !(m->section_type == SECTION_RECTANGLE && m->uniaxial))
        m->min_shear_mode = 0;

    // 6. Lever-arm check.
    const bool annex = Nad_Base_Number() != 0;
    if (!annex)
        m->z_check = 0;
    if (!m->z_check)
        m->c_vd = 0.0;
    else if (m->c_vd < 0.01)
        m->c_vd = 3.0;

    // 7. Humidity 20 .. 100 %; effective creep factor at most 1.
    m->humidity = std::fmin(std::fmax(m->humidity, 20.0), 100.0);
    if (m->phi_eff > 1.0)
        m->phi_eff = 1.0;

    // 8. By section type.
    switch (m->section_type) {
    case SECTION_SLAB:
        m->b = 100.0;
        m->uniaxial = 1;
        break;
    case SECTION_T_BEAM:
    case SECTION_UPSTAND:
    case SECTION_I:
        m->b_top = std::fmax(m->b_top, 1.1 * m->b);
        m->b_bottom = std::fmax(m->b_bottom, 1.1 * m->b);
        break;
    case SECTION_CIRCLE:
        if (m->hollow && m->r_inner > 0.9 * m->r_outer)
            m->r_inner = 0.9 * m->r_outer;
        m->uniaxial = 1;
        break;
    case SECTION_POLYGON:
        m->uniaxial = 0;
        break;
    default:
        break;
    }
    if (!m->uniaxial) {
        m->lever_arm_mode = 1; // "Annahme: z = 0.9 d"
        m->link_angle = 90.0;
    }

    // 9. The simplified strut angle needs an annex.
    if (m->strut_mode == 1 && !annex)
        m->strut_mode = 0;

    // 10. Simplified drainage of the heat of hydration.
    if (m->hydration_simplified) {
        m->fct_eff_factor = 0.65;
        m->k_mode = 0;
    }

    // 11. Fatigue takes the shear parameters of page 2.
    if (m->fatigue_take_shear) {
        m->fatigue_strut_mode = m->strut_mode;
        m->fatigue_strut_angle = m->strut_angle;
        m->fatigue_shear_steel = m->shear_steel;
        m->fatigue_min_shear_mode = m->min_shear_mode;
        m->fatigue_link_angle = m->link_angle;
        m->fatigue_c_vd = m->c_vd;
    }

    // 12. Tightness takes the crack parameters of page 3.
    if (m->tight_take_crack) {
        for (int f = 0; f < 2; ++f) {
            m->tight_diameter[f] = m->crack_diameter[f];
            m->tight_free_diameter[f] = m->crack_free_diameter[f];
        }
        m->tight_wk_top = m->wk_top;
        m->tight_wk_bottom = m->wk_bottom;
        m->tight_wk_outer = m->wk_outer;
        m->tight_wk_inner = m->wk_inner;
    }

    // 13. Page 9 of uniaxial sections: meshes only on plate faces, flange
    // plates only where the section has them.
    if (m->uniaxial) {
        if (!TOP_FACE_IS_PLATE)
            m->choice_mesh_on[0] = 0;
        if (!BOTTOM_FACE_IS_PLATE)
            m->choice_mesh_on[1] = 0;
        switch (m->section_type) {
        case SECTION_T_BEAM:
            m->flange_spacing[1] = 0.0;
            break;
        case SECTION_UPSTAND:
            m->flange_spacing[0] = 0.0;
            break;
        case SECTION_I:
            break;
        default:
            m->flange_spacing[0] = m->flange_spacing[1] = 0.0;
            break;
        }
        if (m->section_type == SECTION_SLAB) {
            m->torsion_link_spacing = 0.0;
            FORM.torsion_bars = 0.0;
        }
    }

    // 14.
    Model_Derive_Values(m);
    return 0;
}

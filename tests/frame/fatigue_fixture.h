// fatigue_fixture.h - a fatigue check alone in refresh mode on copies of
// examples/rechteck_nachweise (standard section) and
// examples/rechteck_zweiachsig_nachweise (general section, its bottom
// groups moved to the standard section's bars 5 cm above the bottom face):
// rectangle 30/60, C30/37, B500A, recommended values, d = 55 cm.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/frame/refresh_fixture.h"

class Fatigue_Refresh : public Refresh {
  protected:
    // On a fresh copy of `example`: only the fatigue check on (steel and
    // shear), `bottom` cm2 at the bottom and none at the top, given links
    // `links` cm2/m, the fatigue table `loads`; `edit` follows.
    void Fatigue_Position(const std::string &example, double bottom, double links,
                          const std::vector<Bending_Load> &loads, const std::function<void(Section_Model *)> &edit)
    {
        std::filesystem::remove_all(dir.Path() + "/" + example);
        Copy_Example(example);
        Edit_Input([&](Section_Model *m) {
            m->check_bending = m->check_crack = m->check_stress = m->check_tightness = 0;
            m->check_safety = m->check_strain = m->check_fire = 0;
            m->shear_on = 0;
            m->check_fatigue = 1;
            m->initial_from_bending = 0;
            m->fatigue_steel = 1;
            m->fatigue_shear = 1;
            m->base_on = 1;
            m->base_shear_reinforcement = links;
            if (m->uniaxial) {
                m->base_as_bars = 0;
                m->face_area[0] = bottom;
                m->face_area[1] = 0.0;
            } else {
                // The corner groups (z from the top face down): 2 x bottom/2
                // 5 cm above the bottom face.
                m->d_bottom = 5.0;
                for (int k = 0; k < m->group_count; ++k) {
                    const bool lower = m->groups[k].z > 0.5 * m->h;
                    if (lower)
                        m->groups[k].z = 55.0;
                    m->groups[k].as_min = lower ? bottom / 2.0 : 0.0;
                    m->groups[k].as_max = 50.0;
                }
            }
            Set_Bending_Loads(m, loads, CHECK_FATIGUE);
            edit(m);
        });
    }
};

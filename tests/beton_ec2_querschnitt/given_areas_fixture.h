// given_areas_fixture.h - the rectangle of the run fixture with given face
// areas and no bending design, under the linear service law without
// concrete tension (alpha_e = E_s / E_cm of C30/37 = 200000 / (22000 x
// 3.8^0.3)), for the service checks that run without raising.
#pragma once

#include <cmath>
#include <string>

#include "beton_ec2/querschnitt/derived_values.h"
#include "tests/beton_ec2_querschnitt/calc_run_fixture.h"

class Given_Areas_Run : public Calc_Run {
  protected:
    void SetUp() override
    {
        Calc_Run::SetUp();
        Section_Model *p = m.get();
        p->check_bending = 0;
        p->base_on = 1;
        p->base_as_bars = 0;
        p->sls_law = 2;
        p->concrete_tension = 0;
        p->output_control.sketches = 0;
    }

    // The given areas of the faces [cm2] with the derived values anew.
    void Given_Areas(double bottom, double top)
    {
        m->face_area[0] = bottom;
        m->face_area[1] = top;
        Model_Derive_Values(m.get());
        m->alpha_e[0] = m->alpha_e[1] = 200000.0 / (22000.0 * std::pow(3.8, 0.3));
    }

    // The report at `level`.
    std::string Report_At(int level)
    {
        m->output_control.detail_level = level;
        Reset_Report_Globals();
        return Report();
    }
};

// The water-tightness check of that rectangle (its own proof, not the
// guideline's alternative): guideline `kind` (0 watertight structures,
// required depth x_D; 1 water-endangering substances, gamma_E e_tk), only
// checked or raising, with or without the minimum against restraint;
// gamma_c 1.25 and gamma_E 1.5 as the model's defaults.
class Tightness_Run : public Given_Areas_Run {
  protected:
    void Tightness(int kind, int check_only, int minimum)
    {
        m->check_tightness = 1;
        m->tight_proof = 0;
        m->tight_kind = kind;
        m->tight_check_only = check_only;
        m->tight_min_reinforcement = minimum;
    }
};

// joint_contact_width.cpp - contact width of the interface shear (contract
// in joint_contact_width.h).
#include "beton_ec2/querschnitt/joint_contact_width.h"

#include <algorithm>

#include "beton_ec2/querschnitt/section_values.h"

// Derives the interface-shear width from the web width, which is the default, the fallback and the
// upper bound of the width that the mode selects.
double Joint_Web_Width(const Section_Model *m)
{
    if (!m || m->section_type < SECTION_RECTANGLE || m->section_type > SECTION_I)
        return 0.0;
    return Section_Calculation_Width(m);
}

double Joint_Contact_Width(const Section_Model *m)
{
    const double web = Joint_Web_Width(m);
    if (!m)
        return web;
    double width = web;
    if (m->joint_width_mode == 2)
        width = m->joint_width;
    else if (m->joint_width_mode == 1 && m->section_type == SECTION_T_BEAM)
        width = m->b_top;
    else if (m->joint_width_mode == 1 && m->section_type == SECTION_UPSTAND)
        width = m->b_bottom;
    // With web 30, a selected width of 20 gives 20, while 50 and 0 both give 30; with web 0 the
    // result is 0 in every mode.
    return width >= 0.001 ? std::min(width, web) : web;
}

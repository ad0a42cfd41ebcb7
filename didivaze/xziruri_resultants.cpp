// xziruri_resultants.cpp - resultants of strain states.
#include "didivaze/xziruri_resultants.h"

#include <cmath>
#include <numbers>

#include "didivaze/xziruri_integrate.h"
#include "didivaze/xziruri_validate.h"

// Turns a strain state, a limit parameter or a bare linear field into resultants and tangents by
// passing it to the section integrators, and works out strains, the zero-strain line and the
// tension/compression split from the same state. A limit parameter first becomes a state, and a
// state becomes a field when only resultants are wanted. Both tangent functions clear the whole
// integral record before integrating.
int Ziruri_State_Resultants(Ziruri_Section *section, const Ziruri_Strain_State *state, double factor, double *out)
{
    if (out == nullptr)
        return 0;
    for (int i = 0; i < 4; i++)
        out[i] = 0.0;
    if (section == nullptr || state == nullptr)
        return 0;
    return Ziruri_Integrate_Section_Resultants(section, Ziruri_State_Field(state), state->lambda, factor, out);
}

int Ziruri_State_Tangent(Ziruri_Section *section, const Ziruri_Strain_State *state, double factor, double *out)
{
    if (section == nullptr || state == nullptr || out == nullptr)
        return 0;
    Ziruri_Clear_Doubles<ZIRURI_INTEGRAL_SIZE>(out);
    return Ziruri_Integrate_Section(section, state, factor, out, 255);
}

int Ziruri_Field_Resultants(Ziruri_Section *section, const Ziruri_Linear_Field &field, double lambda, double factor,
                            double *out)
{
    if (out == nullptr)
        return 0;
    return Ziruri_Integrate_Section_Resultants(section, field, lambda, factor, out);
}

int Ziruri_Field_Tangent(Ziruri_Section *section, const Ziruri_Linear_Field &field, double lambda, double factor,
                         double *out)
{
    if (section == nullptr || out == nullptr)
        return 0;
    Ziruri_Clear_Doubles<ZIRURI_INTEGRAL_SIZE>(out);
    return Ziruri_Integrate_Section_Field(section, field, lambda, factor, out, 255);
}

// Fails before out is touched when no limit state can be formed, so out then keeps its previous
// contents.
int Ziruri_Limit_State_Resultants(Ziruri_Section *section, const Ziruri_Limit_Parameter *limit, double factor,
                                  double *out)
{
    if (section == nullptr || limit == nullptr || out == nullptr)
        return 0;
    Ziruri_Strain_State state;
    if (!Ziruri_Limit_State(section, limit, &state))
        return 0;
    return Ziruri_State_Resultants(section, &state, factor, out);
}

int Ziruri_Strain_At(const Ziruri_Section *section, const Ziruri_Strain_State *state, double y, double z,
                     double *out)
{
    if (section == nullptr || state == nullptr || out == nullptr)
        return 0;
    *out = state->e0 + state->k * (y * std::cos(state->theta) + z * std::sin(state->theta));
    return 1;
}

int Ziruri_Neutral_Axis(const Ziruri_Section *section, const Ziruri_Strain_State *state, double *out)
{
    if (section == nullptr || state == nullptr || out == nullptr)
        return 0;
    const double pi = std::numbers::pi;
    double theta = state->theta;
    // The second form keeps the direction non-negative for theta down to -pi: -3 pi/4 gives 7
    // pi/4, where adding pi/2 alone would give -pi/4.
    out[0] = theta < -pi / 2.0 ? theta + 5.0 * pi / 2.0 : theta + pi / 2.0;
    double d = 0.0;
    // A practically uniform strain, or none at all (no gradient: 0 / 0).
    if (std::fabs(state->k) * 1e10 < std::fabs(state->e0) || state->k == 0.0)
        d = state->e0 * state->k <= 0.0 ? 1e10 : -1e10;
    else
        d = -state->e0 / state->k;
    // With e0 = 0.002 and k = -0.001, d is 2, and the strain there is 0.002 - 0.001 * 2 = 0.
    out[1] = d * std::cos(theta);
    out[2] = d * std::sin(theta);
    return 1;
}

namespace {

// Resultant and its point of action (0, 0 for a zero resultant).
void Resultant_Point(const double *r, double *out)
{
    // Inverts My = N z and Mz = -N y, hence the minus sign for y only. N = -200, My = -20, Mz = 10
    // give the point (0.05, 0.1).
    out[0] = r[0];
    out[1] = r[0] != 0.0 ? -r[2] / r[0] : 0.0;
    out[2] = r[0] != 0.0 ? r[1] / r[0] : 0.0;
}

} // namespace

int Ziruri_Split_Resultants(Ziruri_Section *section, const Ziruri_Strain_State *state, double factor, double *out)
{
    if (section == nullptr || state == nullptr || out == nullptr)
        return 0;
    // Validated first, so that the integrations do not prepare again.
    Ziruri_Validate_Section(section, 0);
    // Shared by both passes; Ziruri_State_Resultants zeroes it first, so the second pass carries
    // nothing over from the first.
    double r[4];
    Ziruri_Prepare_Laws_Mode(section, 1);
    Ziruri_State_Resultants(section, state, factor, r);
    Resultant_Point(r, out);
    Ziruri_Prepare_Laws_Mode(section, 2);
    Ziruri_State_Resultants(section, state, factor, r);
    Resultant_Point(r, out + 3);
    // The mode stays with the section's laws, so leaving it at 2 would give later integrations the
    // compressive side only.
    Ziruri_Prepare_Laws_Mode(section, 0);
    return 1;
}

// calc_125_ratio_limit.cpp - the largest reinforcement ratio on the
// position envelope (contracts in calc_125_ratio_limit.h).
#include "beton_ec2/querschnitt/calc_125_ratio_limit.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "beton_ec2/querschnitt/calc_125_run_state.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "beton_ec2/querschnitt/section_values.h"
#include "report/vev_markup.h"
#include "report/vev_ratio_text.h"
#include "stbnch/msq_law_switch.h"

double Ratio_Concrete_Area(const Section_Model *model)
{
    if (!model)
        return 0.0;
    if (model->section_type == SECTION_SLAB)
        return Section_Calculation_Width(model) * model->h; // a strip of one metre
    return model->area;
}

double Position_Reinforcement_Ratio(const Section_Model *model)
{
    if (!model || !(Ratio_Concrete_Area(model) > 0.0))
        return -1.0;
    // Sum_Result_Reinforcement leaves the total as the ratio A_s / A_c (an
    // error code below -0.1; a total of at most 0.001 cm2 undivided, which
    // is no reinforcement to speak of either way).
    const double total = model->envelopes[RUN_POSITION_ENTRY].value[AMOUNT_TOTAL];
    if (total < -0.1)
        return -1.0;
    return total > 0.0 ? 100.0 * total : 0.0;
}

bool Position_Ratio_Exceeded(const Section_Model *model)
{
    if (!model)
        return false;
    return Msq_Beyond_Max_Ratio(Position_Reinforcement_Ratio(model), model->max_reinforcement_ratio);
}

void Ratio_Excess_Text(char *text, size_t size, double rho, double limit)
{
    // The user's limit as given (0.105 % is no 0.10 %), then as many more
    // as it takes for the ratio to read above it.
    int decimals = 2;
    for (; decimals < 4; ++decimals) {
        char a[64];
        std::snprintf(a, sizeof a, "%.*f", decimals, limit);
        if (std::fabs(std::atof(a) - limit) < 1e-9)
            break;
    }
    char a[32], b[32];
    Vev_Above_Limit_Texts(a, b, sizeof a, rho, limit, decimals, decimals);
    std::snprintf(text, size, "max. Bewehrungsgrad überschritten: ╦╬\\s╬r = %s%% > %s%%", a, b);
}

void Vev_Position_Ratio_Line(const Section_Model *model, FILE *stream)
{
    if (!stream || !Position_Ratio_Exceeded(model))
        return;
    char line[160];
    Ratio_Excess_Text(line, sizeof line, Position_Reinforcement_Ratio(model), model->max_reinforcement_ratio);
    Vev_Error_Line(stream, line);
}

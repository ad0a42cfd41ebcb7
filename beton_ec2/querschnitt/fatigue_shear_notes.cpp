// fatigue_shear_notes.cpp - the fatigue check's notes in the run tail
// (fatigue_shear_notes.h).
#include "beton_ec2/querschnitt/fatigue_shear_notes.h"

#include "beton_ec2/querschnitt/model_125.h"

namespace {

// Offsets from RUN_TAIL_FATIGUE_SHEAR_NOTES.
enum {
    REVERSAL_LINKS = 0,  // y, z
    REVERSAL_STRUTS = 2, // y, z
    UNLINKED = 4,        // equation, direction, E, limit, utilisation
    GAMMA_F = 9,
    NOTES = 10
};

// Checked at compile time, because the notes share one array with the other run tail entries: the
// block must start behind the fatigue design error and its ten values must end within the tail.
static_assert(RUN_TAIL_FATIGUE_SHEAR_NOTES > RUN_TAIL_FATIGUE_DESIGN_ERROR &&
                  RUN_TAIL_FATIGUE_SHEAR_NOTES + NOTES <= RUN_TAIL_SIZE,
              "the fatigue notes must fit the run tail");

double *Notes(Section_Model *m)
{
    return m ? m->run_tail + RUN_TAIL_FATIGUE_SHEAR_NOTES : nullptr;
}

const double *Notes(const Section_Model *m)
{
    return m ? m->run_tail + RUN_TAIL_FATIGUE_SHEAR_NOTES : nullptr;
}

// Links take offsets 0 and 1, struts 2 and 3. Any direction other than FATIGUE_NOTE_Y counts as z,
// so struts in z give 2 + 1 = 3.
int Slot(bool links, int direction)
{
    return (links ? REVERSAL_LINKS : REVERSAL_STRUTS) + (direction == FATIGUE_NOTE_Y ? 0 : 1);
}

} // namespace

void Set_Fatigue_Reversal(Section_Model *model, bool links, int direction, int kind)
{
    // A null model is skipped silently. The kind is stored as a double and cast back to int on
    // reading.
    if (double *n = Notes(model))
        n[Slot(links, direction)] = kind;
}

int Fatigue_Reversal(const Section_Model *model, bool links, int direction)
{
    const double *n = Notes(model);
    return n ? static_cast<int>(n[Slot(links, direction)]) : FATIGUE_ONE_SIGN;
}

void Set_Fatigue_Unlinked_Before(Section_Model *model, const Fatigue_Unlinked_Before &before)
{
    double *n = Notes(model);
    if (!n)
        return;
    // The order of these five values must match the order in which Fatigue_Unlinked_Before_Design
    // reads them back.
    n[UNLINKED] = before.equation;
    n[UNLINKED + 1] = before.direction;
    n[UNLINKED + 2] = before.e;
    n[UNLINKED + 3] = before.limit;
    n[UNLINKED + 4] = before.utilisation;
}

Fatigue_Unlinked_Before Fatigue_Unlinked_Before_Design(const Section_Model *model)
{
    const double *n = Notes(model);
    if (!n)
        return Fatigue_Unlinked_Before{};
    return {static_cast<int>(n[UNLINKED]), static_cast<int>(n[UNLINKED + 1]), n[UNLINKED + 2], n[UNLINKED + 3],
            n[UNLINKED + 4]};
}

void Set_Fatigue_Gamma_F(Section_Model *model, double gamma_f_fat)
{
    if (double *n = Notes(model))
        n[GAMMA_F] = gamma_f_fat;
}

double Fatigue_Gamma_F(const Section_Model *model)
{
    const double *n = Notes(model);
    // A slot at or below 0.001 counts as not set, so a zeroed tail gives the neutral factor 1.0
    // instead of 0.
    return n && n[GAMMA_F] > 0.001 ? n[GAMMA_F] : 1.0;
}

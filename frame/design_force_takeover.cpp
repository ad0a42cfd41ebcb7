// design_force_takeover.cpp - the design forces taken over by the safety
// check and the strain state (design_force_takeover.h).
#include "frame/design_force_takeover.h"

#include "beton_ec2/querschnitt/lasten_125.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "frame/register_pages.h"
#include "platform/gui/message.h"

namespace {

// Copies design-force table `from` into table `to` (at least one row).
void _Copy_Table(Section_Model *m, int from, int to)
{
    int n = m->load_count[from];
    Loads_Alloc_Table(m, n < 1 ? 1 : n, to);
    m->load_count[to] = n;
    for (int i = 0; i < n; ++i)
        Loads_Copy_Record(&m->loads[from][i], &m->loads[to][i]);
}

// Page that shows the check type a strain state may take its forces from.
int _Page_Of_Check(int type)
{
    switch (type) {
    case CHECK_STRESS: return 4;
    case CHECK_CRACK: return 3;
    case CHECK_TIGHTNESS: return 6;
    case CHECK_FATIGUE: return 5;
    default: return 0;
    }
}

} // namespace

void Take_Over_Design_Forces(Section_Model *m, int page)
{
    if (!m)
        return;
    const bool fire_ok = m->check_fire && Fire_Design_Possible(m);
    if (m->check_safety && m->safety_take_forces) {
        if (m->safety_fire_strength) {
            if (fire_ok)
                _Copy_Table(m, CHECK_FIRE, CHECK_SAFETY);
            else if (page == 1 || page == 7 || page == 8)
                PrintMessage("Sicherheitsnachweis: Bemessungsgrößen (Brand) können nicht übernommen werden");
        } else if (m->check_bending) {
            _Copy_Table(m, CHECK_BENDING, CHECK_SAFETY);
        } else if (page == 1 || page == 2 || page == 7) {
            PrintMessage("Sicherheitsnachweis: Bemessungsgrößen können nicht übernommen werden");
        }
    }
    const int source = m->strain_take_forces;
    if (m->check_strain && source > 0) {
        if (m->strain_fire_strength) {
            if (fire_ok)
                _Copy_Table(m, CHECK_FIRE, CHECK_STRAIN);
            else if (page == 1 || page == 7 || page == 8)
                PrintMessage("Dehnungszustand: Bemessungsgrößen (Brand) können nicht übernommen werden");
            return;
        }
        bool ok = (source == CHECK_STRESS && m->check_stress) ||
                  (source == CHECK_CRACK && m->check_crack && Crack_Check_Possible(m)) ||
                  (source == CHECK_TIGHTNESS && m->check_tightness && Tightness_Check_Possible(m)) ||
                  (source == CHECK_FATIGUE && m->check_fatigue);
        if (ok)
            _Copy_Table(m, source, CHECK_STRAIN);
        else if (page == 1 || page == 7 || (page != 0 && page == _Page_Of_Check(source)))
            PrintMessage("Dehnungszustand: Bemessungsgrößen können nicht übernommen werden");
    }
}

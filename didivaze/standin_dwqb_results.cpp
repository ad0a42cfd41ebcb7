// standin_dwqb_results.cpp - stand-in of the result record; see the header.
#include "didivaze/standin_dwqb_results.h"

int Dwqb_Fill_Result_Record(Dwqb_Result *out, const Dwqb_Result_Item *whole, const Dwqb_Section_Summary *summary,
                            const Dwqb_Shear_Centre *centre)
{
    (void)out;
    (void)whole;
    (void)summary;
    (void)centre;
    return 0;
}

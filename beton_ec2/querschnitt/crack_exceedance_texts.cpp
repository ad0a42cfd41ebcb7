// crack_exceedance_texts.cpp - diameter and minimum exceedances of the
// crack check (contract in crack_exceedance_texts.h).
#include "beton_ec2/querschnitt/crack_exceedance_texts.h"

#include "beton_ec2/querschnitt/check_exceedances.h"
#include "report/vev_ratio_text.h"

void Diameter_Exceedance(int type, int index, int part, const char *label, double phi, double phi_lim)
{
    char bar[32], lim[32];
    Vev_Above_Limit_Texts(bar, lim, sizeof bar, phi, phi_lim, 0, 1);
    Exceedance_Add(type, index, part, "î╬\\%s╬r = %s mm > î╬\\r%s╬r = %s mm", label, bar, label, lim);
}

void Minimum_Exceedance(int type, int index, int part, const char *label, double given, double minimum)
{
    char area[32], least[32];
    Vev_Above_Limit_Texts(least, area, sizeof area, minimum, given, 2, 2);
    Exceedance_Add(type, index, part, "A╬\\s%s,0╬r = %s cm² < A╬\\s%s,Min╬r = %s cm²", label, area, label, least);
}

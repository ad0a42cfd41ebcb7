// masonry_print.cpp - the table of a masonry record in the output list:
// class, mortar group and the strength values with their legend and, with
// an annex, the explanation of f_k.
#include "material/masonry_strength.h"

#include "platform/layout/vev_layout.h"
#include "platform/layout/vev_measure.h"

#include <cstdio>

namespace {

// A table field: the value in width columns with decimals, or dashes of
// the field's width when the value is below limit.
const char *Field(char *buffer, double value, double limit, int width, int decimals)
{
    // The dash strings are exactly 10 and 6 characters wide, so columns stay aligned only for
    // these two widths; another width needs its own string.
    if (value < limit)
        return width == 10 ? "      --- " : "  --- ";
    return formatNumber(value, 0, width, 0, decimals, buffer);
}

} // namespace

// Prints the names, factors and strengths as stored, so Masonry_Strength must have filled the
// record before; only the explanation of f_k is worked out here.
void Masonry_Print_Table(FILE *stream, const Masonry_Record *r)
{
    if (!stream || !r)
        return;
    const bool annex = MASONRY_ANNEX != nullptr;
    // One flag switches the heading, the unit row, the values and the legend line of both flexural
    // columns, so these places must change together. One strength above 0.001 is enough to show
    // both columns.
    const bool flexural = r->f_xk1 > 0.001 || r->f_xk2 > 0.001;
    // Each field has its own buffer because a single fprintf takes several Field results at once;
    // with a shared buffer a later value could overwrite an earlier one before printing.
    char f_k[FORMAT_NUMBER_SIZE], f_d[FORMAT_NUMBER_SIZE], e_m[FORMAT_NUMBER_SIZE];
    char f_bk[FORMAT_NUMBER_SIZE], f_vk0[FORMAT_NUMBER_SIZE], f_bt[FORMAT_NUMBER_SIZE];
    char f_xk1[FORMAT_NUMBER_SIZE], f_xk2[FORMAT_NUMBER_SIZE];

    std::fprintf(stream, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n13.5\n");
    std::fputs(annex ? "  SFK      MG    f╬\\k╬r    ┴    └╬\\M╬r     f╬\\d╬r       E╬\\M╬r     f╬\\bk╬r   "
                                 "f╬\\vk0╬r  f╬\\bt╬r  "
                               : "  SFK      MG    f╬\\k╬r    ┴    └╬\\M╬r     f╬\\d╬r       E╬\\M╬r     f╬\\bk╬r   "
                                 "f╬\\vk0╬r  f╬\\bz╬r  ",
               stream);
    if (flexural)
        std::fprintf(stream, " f╬\\xk1╬r  f╬\\xk2╬r ");
    std::fprintf(stream, "\n");
    // The wide gaps leave the columns of the reduction coefficient and the partial factor without
    // a unit, as both are plain numbers.
    std::fprintf(stream, "               MN/m²             MN/m²     MN/m²  MN/m² MN/m² MN/m² ");
    if (flexural)
        std::fprintf(stream, "MN/m² MN/m² ");
    std::fprintf(stream, "\n");
    // The two factors bypass Field and are printed even when 0, while strengths below their limit
    // become dashes. The zeros that mode B leaves in E_M, f_bk, f_bt and f_vk0 therefore show as
    // dashes.
    std::fprintf(stream, " %4s %8s%s%6.2lf%6.3lf%s%s ", r->class_name, r->mortar_name, Field(f_k, r->f_k, 0.01, 6, 2),
                 r->eta, r->gamma_m_total, Field(f_d, r->f_d, 0.01, 6, 2), Field(e_m, r->e_m, 0.1, 10, 1));
    std::fprintf(stream, "%s%s%s", Field(f_bk, r->f_bk, 0.01, 6, 2), Field(f_vk0, r->f_vk0, 0.01, 6, 2),
                 Field(f_bt, r->f_bt, 0.01, 6, 2));
    if (flexural)
        std::fprintf(stream, "%s%s", Field(f_xk1, r->f_xk1, 0.01, 6, 2), Field(f_xk2, r->f_xk2, 0.01, 6, 2));
    std::fprintf(stream, "\n#END_OF_TEXT\n");
    VEV_setYPositionCM(stream, 1, -0.5);

    // The last number equals the count of legend lines written below: 4, or 5 with the flexural
    // line.
    std::fprintf(stream, "#SHOWTABLE\n0 0 %d\n", flexural ? 5 : 4);
    std::fprintf(stream, "  SFK: Steinfestigkeitsklasse,  MG: Mörtelgruppe\n");
    std::fprintf(stream, "  charakteristische Druckfestigkeit von Mauerwerk mit Mörtel f╬\\k╬r,  Abminderungsbeiwert ┴\n");
    std::fprintf(stream,
                 "  Materialsicherheit └╬\\M╬r = k╬\\0╬r%s└╬\\M0╬r,  Bemessungsdruckfestigkeit f╬\\d╬r = ┴%sf╬\\k╬r/"
                 "└╬\\M╬r,  Elastizitätsmodul E╬\\M╬r\n",
                 "╬/.╬r", "╬/.╬r");
    std::fputs(annex ? "  normierte Mauersteindruckfestigkeit f╬\\bk╬r,  charakteristische "
                                 "Haftscherfestigkeit f╬\\vk0╬r,  rechnerische Steinzugfestigkeit f╬\\bt╬r\n"
                               : "  charakteristische Steindruckfestigkeit f╬\\bk╬r,  abgeminderte "
                                 "Haftscherfestigkeit f╬\\vk0╬r,  Steinzugfestigkeit f╬\\bz╬r\n",
               stream);
    if (flexural)
        std::fprintf(stream, "  charakteristische Biegezugfestigkeiten f╬\\xk1╬r parallel zur Lagerfuge, f╬\\xk2╬r "
                             "senkrecht zur Lagerfuge\n");
    std::fprintf(stream, "0 0 -1 -1\n");
    // User values have no valid indexes to derive an explanation from, so the call is left out for
    // them.
    if (annex && !r->user_values) {
        char text[MASONRY_TEXT_SIZE];
        int din_flag = 0;
        // Called again for its text only; the returned f_k is dropped. The arguments match those
        // in Masonry_Strength (halve_k 0, the record's reduced_k), so text and table agree as long
        // as the module state has not changed in between.
        Masonry_Char_Strength(r->strength_class, r->mortar, r->material, r->form, r->kind_code, 0, r->reduced_k,
                              text, sizeof text, &din_flag);
        // The buffer is terminated even when no rule applied, so text[0] can be read in every
        // case.
        if (r->f_k < 0.001 || text[0])
            std::fprintf(stream, "%s", text);
    }
    std::fprintf(stream, "#END_OF_TEXT\n");
}

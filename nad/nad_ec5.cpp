// nad_ec5.cpp - the EN 1995 block of an annex set: defaults, the text form
// of layout 17, the reader of layouts 0 to 17, compare.
#include "nad/nad_ec5.h"

#include "nad/nad_file.h"
#include "nad/nad_set.h"
#include "nad/nad_tokens.h"

// Keeps one set of timber parameters in memory and converts it to and from a text of unnamed
// tokens, so the order of tokens is the format: the writer and Read_Layout must go through the
// same fields in the same order. Reading starts from the defaults and overwrites what the stored
// layout carries, which leaves a filled block even when the text ends early. A higher layout
// number adds its tokens behind the older ones. The comparison looks at the fields in memory,
// while the text rounds several of them, so a set written and read back can differ from its
// source.
Nad_Ec5_Params *Nad_Ec5_Defaults(Nad_Ec5_Params *block)
{
    if (!block)
        return nullptr;
    Nad_Ec5_Params &b = *block;
    // Sets every field to 0 first, so the options not named below, such as opt_table_na1 and
    // opt_wall_increase, start switched off.
    b = Nad_Ec5_Params{};
    b.layout_version = NAD_EC5_LAYOUT;
    // EN 1995-1-1 Table 2.3 with DIN EN 1995-1-1/NA 2.4.1 (gamma_M 1.3 for
    // solid and glued laminated timber and the boards).
    b.gamma_m_lvl = 1.2;
    b.gamma_m_particle = 1.3;
    b.gamma_m_hard_fibre = 1.3;
    b.gamma_m_medium_fibre = 1.3;
    b.gamma_m_mdf = 1.3;
    b.gamma_m_soft_fibre = 1.3;
    b.gamma_m_connections = 1.3;
    b.gamma_m_punched_plates = 1.25;
    b.gamma_m_steel_connections = 1.3;
    b.gamma_m_gypsum = 1.3;
    b.opt_spare_3 = 1;
    b.gamma_m_solid = 1.3;
    b.gamma_m_glulam = 1.3;
    b.gamma_m_accidental = 1.0;
    b.gamma_m_fire = 1.0;
    // Table 3.1 (solid timber) per load-duration class and service class,
    // Table 3.2 (k_def of solid timber).
    static const double kmod[5][3] = {{0.6, 0.6, 0.5}, {0.7, 0.7, 0.55}, {0.8, 0.8, 0.65},
                                      {0.9, 0.9, 0.7}, {1.1, 1.1, 0.9}};
    // Row i is the load-duration class, column j the service class: kmod[2][1] is 0.8.
    for (int i = 0; i < 5; i++)
        for (int j = 0; j < 3; j++)
            b.kmod[i][j] = kmod[i][j];
    b.kdef[0] = 0.6;
    b.kdef[1] = 0.8;
    b.kdef[2] = 2.0;
    // 7.2 Table 7.2 (limits l/value, normal and cantilever).
    b.w_inst_limit[0] = 300;
    b.w_inst_limit[1] = 150;
    b.w_fin_limit[0] = 200;
    b.w_fin_limit[1] = 100;
    b.w_net_fin_limit[0] = 300;
    b.w_net_fin_limit[1] = 150;
    // 6.1.7(2) k_cr, 6.1.8(1) k_shape of rectangular sections.
    b.kcr_national = 1;
    b.deflection_characteristic = 1;
    b.kcr_solid_glulam = 0.67;
    b.kcr_other = 1.0;
    b.kshape_factor = 0.15;
    b.kshape_max = 2.0;
    b.nci_6_3_3_factor = 1.0;
    b.gamma_m_clt = 1.3;
    return block;
}

int Nad_Ec5_Write(FILE *stream, const Nad_Ec5_Params *block)
{
    if (!stream || !block)
        return 0;
    const Nad_Ec5_Params &b = *block;
    // The store's coding: 1 the first choice, 0 the second.
    const int kcr = b.kcr_national == 1 ? 1 : 0;
    const int characteristic = b.deflection_characteristic == 1 ? 1 : 0;
    // Each print runs only while r is not negative, so r ends as the character count of the last
    // print or as the first error. With the defaults the closing gamma_m_clt line gives 11.
    int r = std::fprintf(stream, " %d\n %d\n %d\n", NAD_EC5_LAYOUT, b.base_number, b.opt_table_na1);
    // The flag is inverted here: kcr_national 1 goes out as 0. The reader skips these four values
    // and takes k_cr from the later group, but they must stay to keep the tokens in step.
    if (r >= 0) // written for older readers
        r = std::fprintf(stream, " %d %lf %lf %lf\n", 1 - kcr, b.kcr_solid_glulam, b.kcr_solid_glulam, b.kcr_other);
    if (r >= 0)
        r = std::fprintf(stream, " %d\n", b.opt_na11);
    // The factors of solid timber and glulam stand here with six decimals, but the reader takes
    // them from the two-decimal repeat further down, so 1.234 comes back as 1.23.
    if (r >= 0)
        r = std::fprintf(stream, " %lf %lf %lf %lf %lf %lf\n", b.gamma_m_solid, b.gamma_m_glulam, b.gamma_m_lvl,
                         b.gamma_m_particle, b.gamma_m_hard_fibre, b.gamma_m_medium_fibre);
    if (r >= 0)
        r = std::fprintf(stream, " %lf %lf %lf %lf %lf\n", b.gamma_m_mdf, b.gamma_m_soft_fibre,
                         b.gamma_m_connections, b.gamma_m_punched_plates, b.gamma_m_accidental);
    if (r >= 0)
        r = std::fprintf(stream, " %lf %lf\n", b.gamma_m_steel_connections, b.gamma_m_gypsum);
    if (r >= 0)
        r = std::fprintf(stream, " %d\n %d\n %d\n %d %d\n", b.opt_table_na4, b.opt_table_na15, b.opt_threaded_rods,
                         b.opt_national_methods, b.opt_simplified_fasteners);
    if (r >= 0)
        r = std::fprintf(stream, " %d %.2f %.2f %.2f\n", b.opt_spare_2, b.gamma_m_solid, b.gamma_m_glulam,
                         b.gamma_m_accidental);
    // Writes the array transposed, one line per service class: the first line of the defaults is
    // 0.60 0.70 0.80 0.90 1.10. Read_Layout nests its loops the same way.
    for (int sc = 0; sc < 3 && r >= 0; sc++)
        r = std::fprintf(stream, " %.2f %.2f %.2f %.2f %.2f\n", b.kmod[0][sc], b.kmod[1][sc], b.kmod[2][sc],
                         b.kmod[3][sc], b.kmod[4][sc]);
    if (r >= 0)
        r = std::fprintf(stream, " %.2f %.2f %.2f\n", b.kdef[0], b.kdef[1], b.kdef[2]);
    // No line break follows until gamma_m_fire; the leading blanks separate the tokens. The
    // defaults give 300 200 300 150 100 150 1 0.67 1.00 1 1 1.00 on one line. The limits are
    // grouped by normal and cantilever and rounded to whole numbers.
    if (r >= 0)
        r = std::fprintf(stream, " %.0f %.0f %.0f", b.w_inst_limit[0], b.w_fin_limit[0], b.w_net_fin_limit[0]);
    if (r >= 0)
        r = std::fprintf(stream, " %.0f %.0f %.0f", b.w_inst_limit[1], b.w_fin_limit[1], b.w_net_fin_limit[1]);
    if (r >= 0)
        r = std::fprintf(stream, " %d %.2f %.2f", kcr, b.kcr_solid_glulam, b.kcr_other);
    if (r >= 0)
        r = std::fprintf(stream, " %d", characteristic);
    if (r >= 0)
        r = std::fprintf(stream, " %d %.2f\n", b.opt_spare_3, b.gamma_m_fire);
    // opt_wall_increase goes before opt_wall_reduction, the reverse of the struct, because the
    // reader expects it from layout 11 on and the other from layout 12 on.
    if (r >= 0)
        r = std::fprintf(stream, " %d  \n %d  \n %d  \n %d  \n", b.opt_wall_increase, b.opt_wall_reduction,
                         b.opt_tension_reduction, b.opt_hole_oversize);
    if (r >= 0)
        r = std::fprintf(stream, " %f %f %f\n", b.kshape_factor, b.kshape_max, b.nci_6_3_3_factor);
    if (r >= 0)
        r = std::fprintf(stream, " %lf \n", b.gamma_m_clt);
    return r;
}

namespace {

// The tokens of layout v behind the base number; false at the first
// failure.
bool Read_Layout(Nad_Tokens &t, Nad_Ec5_Params &b, int v)
{
    if (v <= 0) // layout 0: one value behind the base number, nothing else
        return t.Skip_Dbl();
    // Item 2 (the k_cr choice in its older form) is passed over.
    if (!(t.Int(&b.opt_table_na1) && t.Skip_Int() && t.Skip_Dbl() && t.Skip_Dbl() && t.Skip_Dbl()))
        return false;
    // The thresholds are cumulative and stand in token order: layout 5 reads up to
    // opt_threaded_rods and stops there. A layout above 17 passes every test, so it is read as
    // layout 17 and its further tokens stay unread.
    if (v >= 2 && !t.Int(&b.opt_na11))
        return false;
    // gamma_M of solid and glued laminated timber and of the accidental
    // situation stand twice; the second place counts.
    if (v >= 3 && !(t.Skip_Dbl() && t.Skip_Dbl() && t.Dbl(&b.gamma_m_lvl) && t.Dbl(&b.gamma_m_particle) &&
                    t.Dbl(&b.gamma_m_hard_fibre) && t.Dbl(&b.gamma_m_medium_fibre) && t.Dbl(&b.gamma_m_mdf) &&
                    t.Dbl(&b.gamma_m_soft_fibre) && t.Dbl(&b.gamma_m_connections) &&
                    t.Dbl(&b.gamma_m_punched_plates) && t.Skip_Dbl() && t.Dbl(&b.gamma_m_steel_connections) &&
                    t.Dbl(&b.gamma_m_gypsum) && t.Int(&b.opt_table_na4)))
        return false;
    if (v >= 4 && !t.Int(&b.opt_table_na15))
        return false;
    if (v >= 5 && !t.Int(&b.opt_threaded_rods))
        return false;
    if (v >= 6 && !(t.Int(&b.opt_national_methods) && t.Int(&b.opt_simplified_fasteners)))
        return false;
    // Only from layout 7 on do the factors for solid timber, glulam and the accidental situation
    // come from the text.
    if (v >= 7) {
        if (!(t.Int(&b.opt_spare_2) && t.Dbl(&b.gamma_m_solid) && t.Dbl(&b.gamma_m_glulam) &&
              t.Dbl(&b.gamma_m_accidental)))
            return false;
        for (int sc = 0; sc < 3; sc++)
            for (int c = 0; c < 5; c++)
                if (!t.Dbl(&b.kmod[c][sc]))
                    return false;
        if (!(t.Dbls(b.kdef, 3) && t.Dbl(&b.w_inst_limit[0]) && t.Dbl(&b.w_fin_limit[0]) &&
              t.Dbl(&b.w_net_fin_limit[0]) && t.Dbl(&b.w_inst_limit[1]) && t.Dbl(&b.w_fin_limit[1]) &&
              t.Dbl(&b.w_net_fin_limit[1])))
            return false;
    }
    // Any value but 1 is the second choice, stored as 0.
    int choice = 1;
    if (v >= 8) {
        // The flag goes through choice, so kcr_national changes only after all three tokens have
        // converted.
        if (!(t.Int(&choice) && t.Dbl(&b.kcr_solid_glulam) && t.Dbl(&b.kcr_other)))
            return false;
        b.kcr_national = choice == 1 ? 1 : 0;
    }
    if (v >= 9) {
        if (!t.Int(&choice))
            return false;
        b.deflection_characteristic = choice == 1 ? 1 : 0;
    }
    if (v >= 10 && !(t.Int(&b.opt_spare_3) && t.Dbl(&b.gamma_m_fire)))
        return false;
    if (v >= 11 && !t.Int(&b.opt_wall_increase))
        return false;
    if (v >= 12 && !t.Int(&b.opt_wall_reduction))
        return false;
    if (v >= 13 && !t.Int(&b.opt_tension_reduction))
        return false;
    if (v >= 14 && !t.Int(&b.opt_hole_oversize))
        return false;
    if (v >= 15 && !(t.Dbl(&b.kshape_factor) && t.Dbl(&b.kshape_max)))
        return false;
    if (v >= 16 && !t.Dbl(&b.nci_6_3_3_factor))
        return false;
    if (v >= 17 && !t.Dbl(&b.gamma_m_clt))
        return false;

    // Sets of older layouts were made under these rules.
    if (v < 11)
        b.opt_wall_increase = 1;
    // Reached only when every token of the layout has converted. Layout 12, for example, has both
    // wall options from the text, gets the two options below set to 1 and the older k_shape pair,
    // and keeps the defaults of nci_6_3_3_factor and gamma_m_clt.
    if (v < 12)
        b.opt_wall_reduction = 1;
    if (v < 13)
        b.opt_tension_reduction = 1;
    if (v < 14)
        b.opt_hole_oversize = 1;
    if (v < 15) {
        // For h/b = 4 this gives 1 + 0.05 * 4 = 1.2, against 1.6 with the defaults; the cap of 1.3
        // is reached at h/b = 6.
        b.kshape_factor = 0.05;
        b.kshape_max = 1.3;
    }
    return true;
}

} // namespace

int Nad_Ec5_Read(FILE *stream, Nad_Ec5_Params *block, int section_flag)
{
    if (!stream || !block)
        return 1;
    // Comes before the search, so a missing section returns 1 with the former content of the block
    // already replaced.
    Nad_Ec5_Defaults(block);
    if (section_flag == 0 && Nad_Find_Section(stream, " EC5 Parameter", "#NAD", nullptr) != 1)
        return 1;
    Nad_Tokens t(stream);
    int v = 0;
    // layout_version is stored only once the base number has converted too; until then it holds
    // the default 17.
    if (t.Int(&v) && t.Int(&block->base_number)) {
        block->layout_version = v;
        // The result can be dropped because the token reader keeps the failure itself, and the
        // return value is taken from there.
        Read_Layout(t, *block, v);
    }
    if (!t.Ok() && NAD_TRACE)
        std::printf(" EC5:              (failed)\n");
    return t.failure;
}

int Nad_Ec5_Compare(const Nad_Ec5_Params *a, const Nad_Ec5_Params *b)
{
    if (!a || !b)
        return 1;
    // Both lists are compared by position, so a new option needs the same place in each. Raw
    // values count: kcr_national 2 and 0 differ here, although Nad_Ec5_Write puts out 0 for both.
    const int ints_a[] = {a->base_number,          a->opt_table_na1,        a->opt_na11,
                          a->opt_table_na4,        a->opt_table_na15,       a->opt_threaded_rods,
                          a->opt_national_methods, a->opt_simplified_fasteners, a->opt_spare_2,
                          a->kcr_national,         a->deflection_characteristic, a->opt_wall_reduction,
                          a->opt_wall_increase,    a->opt_tension_reduction, a->opt_hole_oversize};
    const int ints_b[] = {b->base_number,          b->opt_table_na1,        b->opt_na11,
                          b->opt_table_na4,        b->opt_table_na15,       b->opt_threaded_rods,
                          b->opt_national_methods, b->opt_simplified_fasteners, b->opt_spare_2,
                          b->kcr_national,         b->deflection_characteristic, b->opt_wall_reduction,
                          b->opt_wall_increase,    b->opt_tension_reduction, b->opt_hole_oversize};
    for (size_t i = 0; i < sizeof ints_a / sizeof ints_a[0]; i++)
        if (ints_a[i] != ints_b[i])
            return 1;
    // Every double of the record, in record order.
    auto doubles = [](const Nad_Ec5_Params *p, double *out) {
        const double head[] = {p->gamma_m_lvl,        p->gamma_m_particle,    p->gamma_m_hard_fibre,
                               p->gamma_m_medium_fibre, p->gamma_m_mdf,       p->gamma_m_soft_fibre,
                               p->gamma_m_connections, p->gamma_m_punched_plates, p->gamma_m_steel_connections,
                               p->gamma_m_gypsum,     p->gamma_m_solid,       p->gamma_m_glulam,
                               p->gamma_m_accidental, p->gamma_m_fire};
        int n = 0;
        for (double x : head)
            out[n++] = x;
        for (const auto &row : p->kmod)
            for (double x : row)
                out[n++] = x;
        const double tail[] = {p->kdef[0],         p->kdef[1],         p->kdef[2],          p->w_inst_limit[0],
                               p->w_inst_limit[1], p->w_fin_limit[0],  p->w_fin_limit[1],   p->w_net_fin_limit[0],
                               p->w_net_fin_limit[1], p->kcr_solid_glulam, p->kcr_other,    p->kshape_factor,
                               p->kshape_max,      p->nci_6_3_3_factor, p->gamma_m_clt};
        for (double x : tail)
            out[n++] = x;
        return n;
    };
    // 14 single factors, 15 k_mod values and 15 further values make 44 of the 64 places; doubles
    // added to the lambda use up that room.
    double da[64], db[64];
    const int n = doubles(a, da);
    doubles(b, db);
    // There is no tolerance: 1.234 and its rounded form 1.23 count as different.
    for (int i = 0; i < n; i++)
        if (da[i] != db[i])
            return 1;
    return 0;
}

void Nad_Ec5_Set_Base(Nad_Ec5_Params *block, int base)
{
    // Only the number changes; the parameters stay as they are.
    if (block)
        block->base_number = base;
}

// nad_ec2_text.cpp - text form of the EN 1992 block (section "#EC2" of an
// annex file and part of a legacy list entry): 30 lines written in layout 20,
// read back from any layout 1 to 20 with the corrections of older layouts.
#include "nad/nad_ec2.h"

#include "nad/nad_set.h"
#include "nad/nad_tokens.h"

#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace {

enum Tok_Kind { T_INT, T_DBL, T_WORD, T_VERSION };

struct Tok {
    Tok_Kind kind;
    size_t offset;
    bool skip_at_12; // layout 12 carries a token here that is passed over
};

#define TI(f) {T_INT, offsetof(Nad_Ec2_Params, f), false}
#define TD(f) {T_DBL, offsetof(Nad_Ec2_Params, f), false}
#define TD12(f) {T_DBL, offsetof(Nad_Ec2_Params, f), true}

struct Line {
    int from_layout; // first layout that carries the line
    int count;
    Tok toks[14];
};

// The 30 lines in file order. Line 4 holds spare_value_3 as a word, line 8
// the layout version.
const Line LINES[30] = {
    {1, 14, {TI(k2_mode), TI(k4_mode), TI(as_min_beam_mode), TI(v_min_mode), TI(nu_shear_mode),
             TI(v_l_min_mode), TI(nu_l_mode), TI(nu_1_mode), TI(rho_w_min_mode), TD(delta_c_dev),
             TD(delta_c_dur_st), TD(delta_c_dur_add), TD(gamma_f_fat), TD(alpha_ct)}},
    {1, 8, {TD(as_min_beam), TD(rho_w_min), TD(cot_theta_f_tension), TD(cot_theta_f_compression),
            TD(k1_redistribution), TD(k2_redistribution), TD(k3_redistribution), TD(k4_redistribution)}},
    {1, 10, {TD(k5_redistribution), TD(k6_redistribution), TD(nu_torsion), TD(c_rd_c_factor),
             TD(v_min_factor), TD(k1_shear), TD(nu_shear), TD(c_lrd_c_factor), TD(v_l_min_factor),
             TD(k_l1)}},
    {1, 10, {TD(nu_l_shear), TD(cot_theta_min), TD(cot_theta_max),
             {T_WORD, offsetof(Nad_Ec2_Params, spare_value_3), false}, TD(nu_1), TD(alpha_cw),
             TD(k_flange), TD(k1_fatigue), TD(k3_crack), TD(k4_crack)}},
    {1, 8, {TD(c_interface[0]), TD(mu_interface[0]), TD(c_interface[1]), TD(mu_interface[1]),
            TD(c_interface[2]), TD(mu_interface[2]), TD(c_interface[3]), TD(mu_interface[3])}},
    {1, 12, {TD(c_min_dur[0]), TD(c_min_dur[1]), TD(c_min_dur[2]), TD(c_min_dur[3]), TD(c_min_dur[4]),
             TD(c_min_dur[5]), TD(c_min_dur[6]), TD(c_min_dur[7]), TD(c_min_dur[8]), TD(c_min_dur[9]),
             TD(c_min_dur[10]), TD(c_min_dur[11])}},
    {1, 12, {TD(delta_c_dur_gamma[0]), TD(delta_c_dur_gamma[1]), TD(delta_c_dur_gamma[2]),
             TD(delta_c_dur_gamma[3]), TD(delta_c_dur_gamma[4]), TD(delta_c_dur_gamma[5]),
             TD(delta_c_dur_gamma[6]), TD(delta_c_dur_gamma[7]), TD(delta_c_dur_gamma[8]),
             TD(delta_c_dur_gamma[9]), TD(delta_c_dur_gamma[10]), TD(delta_c_dur_gamma[11])}},
    {1, 1, {{T_VERSION, 0, false}}},
    {1, 3, {TI(nu_1l_mode), TD(nu_1l), TD12(spare_value_2)}},
    {2, 4, {TI(as_min_column_mode), TD(as_min_column), TI(as_vmin_wall_mode), TD(as_vmin_wall)}},
    {3, 3, {TI(lambda_c_mode), TD(lambda_c_factor), TI(steel_class_fire)}},
    {4, 5, {TD(k_span[0]), TD(k_span[1]), TD(k_span[2]), TD(k_span[3]), TD(k_span[4])}},
    {5, 3, {TD(alpha_cc), TD(alpha_cc_pl), TD(alpha_ct_pl)}},
    {6, 1, {TD(k_p)}},
    {7, 8, {TD(beta_1), TD(nu_l_torsion), TD(k1_bar_spacing), TD(beta_2), TD12(gamma_c_sls),
            TD12(gamma_s_sls), TD(as_min_column_floor), TD(as_min_beam_floor)}},
    {7, 8, {TD(gamma_c[0]), TD(gamma_s[0]), TD(gamma_c[1]), TD(gamma_s[1]), TD(gamma_c[2]),
            TD(gamma_s[2]), TD(gamma_c[3]), TD(gamma_s[3])}},
    {7, 2, {TI(spare_option), TI(base_number)}},
    {7, 4, {TD(nu_interface[0]), TD(nu_interface[1]), TD(nu_interface[2]), TD(nu_interface[3])}},
    {7, 2, {TD(alpha_lcc), TD(alpha_lct)}},
    {8, 2, {TI(hsc_class_fire), TD(k_hsc_section)}},
    {9, 1, {TD(gamma_ce)}},
    {10, 1, {TD(k_m_hsc)}},
    {11, 2, {TI(lambda_lim_mode), TD(lambda_lim_factor)}},
    {12, 1, {TD(spare_value_1)}},
    {15, 12, {TD(alpha_cc_bridge), TD(alpha_ct_bridge), TD(c_rd_c_factor_bridge), TD(v_min_factor_bridge),
              TD(k1_shear_bridge), TD(cot_theta_min_bridge), TD(cot_theta_max_bridge), TD(alpha_cw_bridge),
              TD(nu_1_bridge), TD(k1_fatigue_bridge), TD(as_min_column_bridge),
              TD(as_min_column_floor_bridge)}},
    {15, 3, {TI(as_min_column_mode_bridge), TI(v_min_mode_bridge), TI(nu_1_mode_bridge)}},
    {16, 5, {TD(k1_stress_bridge), TD(k2_stress_bridge), TD(k3_stress_bridge), TD(k4_stress_bridge),
             TD(k5_stress_bridge)}},
    {17, 8, {TD(gamma_c_bridge[0]), TD(gamma_s_bridge[0]), TD(gamma_c_bridge[1]), TD(gamma_s_bridge[1]),
             TD(gamma_c_bridge[2]), TD(gamma_s_bridge[2]), TD(gamma_c_bridge[3]), TD(gamma_s_bridge[3])}},
    {17, 4, {TD(r_sup_pretensioned), TD(r_inf_pretensioned), TD(r_sup_posttensioned),
             TD(r_inf_posttensioned)}},
    {18, 2, {TD(theta_0_denominator), TD(gamma_m_fi)}},
};

#undef TI
#undef TD
#undef TD12

int *Int_At(Nad_Ec2_Params *b, size_t off) { return (int *)((char *)b + off); }
double *Dbl_At(Nad_Ec2_Params *b, size_t off) { return (double *)((char *)b + off); }
int Int_Of(const Nad_Ec2_Params *b, size_t off) { return *(const int *)((const char *)b + off); }
double Dbl_Of(const Nad_Ec2_Params *b, size_t off) { return *(const double *)((const char *)b + off); }

// Reads one int or double token; false when it does not convert (a value
// that is no finite number or beyond its type's range does not either).
bool Scan_Int(FILE *s, int *out) { return Nad_Tokens(s).Int(out); }
bool Scan_Dbl(FILE *s, double *out) { return Nad_Tokens(s).Dbl(out); }

// Reads the word in the place of spare_value_3 (at most 511 characters)
// and keeps where it begins in *at (-1 when the stream cannot tell); false
// when there is none or it does not fit.
bool Scan_Word(FILE *s, char *word, long *at)
{
    if (std::fscanf(s, " ") == EOF) {
        *at = -1;
        return false;
    }
    *at = std::ftell(s);
    if (std::fscanf(s, "%511s", word) != 1)
        return false;
    if (std::strlen(word) == 511) {
        int c = std::fgetc(s);
        if (c != EOF) {
            std::ungetc(c, s);
            if (!std::isspace(c))
                return false;
        }
    }
    return true;
}

} // namespace

void Nad_Ec2_Write(FILE *stream, const Nad_Ec2_Params *block)
{
    if (!stream || !block)
        return;
    for (int l = 0; l < 30; l++) {
        const Line &line = LINES[l];
        for (int t = 0; t < line.count; t++) {
            const Tok &tok = line.toks[t];
            if (l == 26 && t >= 1 && t <= 3)
                std::fputc(' ', stream); // line 27: two blanks before values 2 to 4
            switch (tok.kind) {
            case T_INT: std::fprintf(stream, " %d", Int_Of(block, tok.offset)); break;
            case T_VERSION: std::fprintf(stream, " %d", NAD_EC2_LAYOUT); break;
            case T_DBL:
            case T_WORD: std::fprintf(stream, " %lf", Dbl_Of(block, tok.offset)); break;
            }
        }
        // Line 30 holds gamma_m_fi, which a layout-20 file carries at its end.
        std::fputc('\n', stream);
    }
}

// Reads the tokens of one line into block; v is the layout version (0 while
// lines 1 to 7 are read). False at the first token that does not convert.
// The word of spare_value_3 goes into word, its place into *word_at.
static bool Read_Line(FILE *stream, Nad_Ec2_Params *block, const Line &line, int v, char *word, long *word_at,
                      int *version)
{
    for (int t = 0; t < line.count; t++) {
        const Tok &tok = line.toks[t];
        bool pass_over = tok.skip_at_12 && v == 12;
        switch (tok.kind) {
        case T_INT:
            if (!Scan_Int(stream, Int_At(block, tok.offset)))
                return false;
            break;
        case T_VERSION:
            if (!Scan_Int(stream, version))
                return false;
            break;
        case T_WORD:
            if (!Scan_Word(stream, word, word_at))
                return false;
            break;
        case T_DBL: {
            double value;
            if (!Scan_Dbl(stream, &value))
                return false;
            if (!pass_over)
                *Dbl_At(block, tok.offset) = value;
            break;
        }
        }
    }
    return true;
}

// Converts the kept word into a number; false when it is not one or not a
// finite one.
static bool Convert_Word(const char *word, double *out)
{
    char *end = nullptr;
    double value = std::strtod(word, &end);
    if (end == word || *end != '\0' || !std::isfinite(value))
        return false;
    *out = value;
    return true;
}

// Corrections of blocks written in older layouts.
static void Correct_Older_Layout(Nad_Ec2_Params *b, int v)
{
    if (v <= 6) {
        b->v_min_factor = 1.5 * b->v_min_factor;
        b->nu_torsion = b->nu_shear;
        b->nu_l_torsion = b->nu_l_shear;
    }
    if (v <= 13) {
        b->gamma_c_sls = 1.0;
        b->gamma_s_sls = 1.0;
    }
    if (v <= 16) {
        const bool national = b->base_number != 0;
        const double gc[4] = {1.5, 1.5, 1.5, national ? 1.3 : 1.2};
        const double gs[4] = {1.15, 1.15, 1.15, 1.0};
        for (int i = 0; i < 4; i++) {
            b->gamma_c_bridge[i] = gc[i];
            b->gamma_s_bridge[i] = gs[i];
        }
        if (!national) {
            b->r_sup_pretensioned = 1.0;
            b->r_sup_posttensioned = 1.0;
            b->r_inf_pretensioned = 1.0;
        } else {
            b->r_sup_pretensioned = 1.05;
            b->r_sup_posttensioned = 1.10;
            b->r_inf_pretensioned = 0.95;
            b->r_inf_posttensioned = 0.90;
            if (v <= 14) {
                b->c_rd_c_factor_bridge = 0.15;
                b->k1_shear_bridge = 0.12;
                b->cot_theta_max_bridge = 1.75;
                b->nu_1_bridge = 0.75;
                b->k1_fatigue_bridge = 1.0;
                b->as_min_column_bridge = 0.15;
                b->as_min_column_floor_bridge = 0.003;
                b->nu_1_mode_bridge = 1;
            }
        }
    }
}

int Nad_Ec2_Read(FILE *stream, Nad_Ec2_Params *block)
{
    if (!stream || !block)
        return 0;
    Nad_Ec2_Recommended(block);
    char word[512] = "";
    long word_at = -1;
    int v = 0;
    bool ok = true;
    for (int l = 0; l < 8 && ok; l++)
        ok = Read_Line(stream, block, LINES[l], 0, word, &word_at, &v);
    if (ok && v != 12) {
        ok = Convert_Word(word, &block->spare_value_3);
        // The stream stands where reading stopped, as after any other token
        // that does not convert: at the word, not behind the layout version
        // read after it, which decided that it is converted.
        if (!ok && word_at >= 0)
            std::fseek(stream, word_at, SEEK_SET);
    }
    if (ok && v >= 1) {
        for (int l = 8; l < 29 && ok; l++) {
            if (v < LINES[l].from_layout)
                break;
            ok = Read_Line(stream, block, LINES[l], v, word, &word_at, &v);
            if (ok && l == 10 && v == 19) // layout 19 carries gamma_m_fi behind line 11
                ok = Scan_Dbl(stream, &block->gamma_m_fi);
        }
        if (ok && v >= 18)
            ok = Scan_Dbl(stream, &block->theta_0_denominator);
        if (ok && v >= 20)
            ok = Scan_Dbl(stream, &block->gamma_m_fi);
    }
    if (!ok) {
        block->layout_version = NAD_EC2_LAYOUT;
        if (NAD_TRACE)
            std::printf(" EC2:              (failed)\n");
        return -1;
    }
    Correct_Older_Layout(block, v);
    block->layout_version = v;
    int count = Nad_Ec2_Upgrade(block, 0);
    if (NAD_TRACE)
        std::printf(" EC2: version=%2d  (ok)\n", v);
    return count;
}

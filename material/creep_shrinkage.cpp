// creep_shrinkage.cpp - creep coefficient and shrinkage strain after
// EN 1992-1-1 Annex B / 3.1.4 and DIN 1045-1, with derivation texts.
// See creep_shrinkage.h.
#include "material/creep_shrinkage.h"

#include <algorithm>
#include <cmath>

#include "report/vev_markup.h"
#include "report/vev_text.h"

int CREEP_CODE_MODE = 1;

namespace {

enum Cement_Group { GROUP_S = 0, GROUP_N = 1, GROUP_R = 2 };

const char *const CEMENT_CLASS_NAMES[CREEP_CEMENT_CLASS_COUNT] = {"32.5 N", "32.5 R", "42.5 N",
                                                                  "42.5 R", "52.5 N", "52.5 R"};
const Cement_Group CEMENT_GROUPS[CREEP_CEMENT_CLASS_COUNT] = {GROUP_S, GROUP_N, GROUP_N,
                                                             GROUP_R, GROUP_R, GROUP_R};
const char *const GROUP_LETTERS[3] = {"S", "N", "R"};

// Values by cement group S, N, R.
const double ALPHA_T0[3] = {-1.0, 0.0, 1.0};           // EN 1992-1-1 (B.9)
const double S_STRENGTH[3] = {0.38, 0.25, 0.20};       // EN 1992-1-1, 3.1.2 (6)
const double ALPHA_DS1[3] = {3.0, 4.0, 6.0};           // (B.12)
const double ALPHA_DS2_EC[3] = {0.13, 0.12, 0.11};     // (B.12)
const double ALPHA_DS2_DIN[3] = {0.13, 0.12, 0.12};    // DIN 1045-1 (H.13)
const double ALPHA_AS_DIN[3] = {800.0, 700.0, 600.0};  // DIN 1045-1 (H.12)

// Superscript dot of the output list (multiplication sign), short for the
// formulas below.
const char *const DOT = MARKUP_MUL_DOT;

bool eurocode_mode() { return CREEP_CODE_MODE == 4 || CREEP_CODE_MODE == 21; }

int clamp_class(int cement_class) { return std::clamp(cement_class, 0, CREEP_CEMENT_CLASS_COUNT - 1); }

Cement_Group group_of(int cement_class) { return CEMENT_GROUPS[clamp_class(cement_class)]; }

// Days as the derivation shows them: two decimals below 10 days.
void print_days(FILE *out, double days, const char *tail) {
    if (days < 10.0)
        Vev_Printf(out, "%.2lf d%s", days, tail);
    else
        Vev_Printf(out, "%.0lf d%s", days, tail);
}

// Size coefficient k_h, EN 1992-1-1 Table 3.3 (linear between the rows).
double size_coefficient(double h0) {
    if (h0 <= 100.0) return 1.0;
    if (h0 <= 200.0) return 1.0 - 0.0015 * (h0 - 100.0);
    if (h0 <= 300.0) return 0.85 - 0.001 * (h0 - 200.0);
    if (h0 < 500.0) return 0.75 - 0.00025 * (h0 - 300.0);
    return 0.70;
}

} // namespace

void Creep_Set_Code_Mode(int design_code) { CREEP_CODE_MODE = design_code; }

const char *Creep_Cement_Class_Name(int cement_class) {
    if (cement_class < 0 || cement_class >= CREEP_CEMENT_CLASS_COUNT) return "";
    return CEMENT_CLASS_NAMES[cement_class];
}

const char *Creep_Cement_Group(int cement_class) { return GROUP_LETTERS[group_of(cement_class)]; }

double Creep_Strength_Development(int cement_class, double t) {
    if (t <= 0.0) return 0.0;
    t = std::min(t, CREEP_FINAL_AGE);
    double s = eurocode_mode() ? S_STRENGTH[group_of(cement_class)] : 0.2;
    return std::exp(s * (1.0 - std::sqrt(28.0 / t)));
}

double Creep_Coefficient_Text(double rh, int cement_class, double h0, double t0, double t, double fcm,
                              FILE *out) {
    if (h0 <= 0.001) return 0.0;
    Cement_Group group = group_of(cement_class);

    // (B.8c): influence of the concrete strength.
    double alpha_1 = 0.0, alpha_2 = 0.0, alpha_3 = 0.0, beta_fcm = 0.0;
    bool strength_known = true;
    if (eurocode_mode() && fcm > 0.001 && fcm < 35.0) {
        alpha_1 = alpha_2 = alpha_3 = 1.0;
        beta_fcm = 16.76 / std::sqrt(fcm);  // (B.4)
    } else if (fcm > 0.001) {
        alpha_1 = std::pow(35.0 / fcm, 0.7);
        alpha_2 = std::pow(35.0 / fcm, 0.2);
        alpha_3 = std::pow(35.0 / fcm, 0.5);
        beta_fcm = 16.76 / std::sqrt(fcm);
    } else {
        strength_known = false;
    }

    // (B.3a/b): humidity factor; cbrt(h0/1000) = 0.1 h0^(1/3).
    double phi_rh = 0.0;
    if (strength_known) phi_rh = (1.0 + (1.0 - rh / 100.0) / (0.1 * std::cbrt(h0)) * alpha_1) * alpha_2;

    // (B.5), (B.9): age at loading adjusted for the cement type.
    // Ages below 0 count as 0: no duration of loading, no creep (and no
    // negative base of the powers below).
    t = std::max(std::min(t, CREEP_FINAL_AGE), 0.0);
    t0 = std::max(std::min(t0, t), 0.0);
    double alpha = ALPHA_T0[group];
    double t0_eff = std::max(t0 * std::pow(9.0 / (2.0 + std::pow(t0, 1.2)) + 1.0, alpha), 0.5);
    double beta_t0 = 1.0 / (0.1 + std::pow(t0_eff, 0.2));
    double phi_0 = strength_known ? phi_rh * beta_fcm * beta_t0 : 0.0;  // (B.2)

    // (B.7), (B.8a/b): development with time.
    double beta_h = std::min(1.5 * (1.0 + std::pow(0.012 * rh, 18.0)) * h0 + 250.0 * alpha_3, 1500.0 * alpha_3);
    double dt = t - t0;
    double beta_c = beta_h + dt > 0.0 ? std::pow(dt / (beta_h + dt), 0.3) : 0.0;
    double phi = beta_c * phi_0;  // (B.1)

    if (out) {
        Vev_Printf(out, "╬_Kriechzahl╬r");
        if (t < 25549.999)
            Vev_Printf(out, " zum Zeitpunkt t = %.0lf h: ┌╬\\t╬r", 24.0 * t);
        else
            Vev_Printf(out, ": ┌╬\\ý╬r");
        Vev_Printf(out,
                   " = ┌╬\\0╬r%s╗╬\\c╬r = %.3lf  mit  ┌╬\\0╬r = ┌╬\\RH╬r%s╗╬\\fcm╬r%s╗╬\\t0╬r = %.3lf, "
                   "┌╬\\RH╬r = (1+(1-RH/100)/(0.1%sh╬\\0╬r/100)╬/1/3╬r%s║╬\\1╬r)%s║╬\\2╬r = %.3lf,\n",
                   DOT, phi, DOT, DOT, phi_0, DOT, DOT, DOT, phi_rh);
        Vev_Printf(out,
                   "  ╗╬\\fcm╬r = 16.76/f╬\\cm╬r╬/1/2╬r = %.3lf, ╗╬\\t0╬r = 1/(0.1+t╬\\0,eff╬r╬/0.2╬r) = %.3lf, "
                   "t╬\\0,eff╬r = t╬\\0╬r%s(9/(2+t╬\\0╬r╬/1.2╬r)+1)╬/║╬r = %.1lf d ‗ 0.5 d,\n",
                   beta_fcm, beta_t0, DOT, t0_eff);
        Vev_Printf(out,
                   "  ║ = %.0lf für Zementgruppe %s, ║╬\\1╬r = f╬\\cm╬r╬/0.7╬r = %.2lf, "
                   "║╬\\2╬r = f╬\\cm╬r╬/0.2╬r = %.2lf",
                   alpha, GROUP_LETTERS[group], alpha_1, alpha_2);
        Vev_Printf(out, ", ╗╬\\c╬r = (út/(╗╬\\H╬r+út)╬/0.3╬r = %.3lf,\n", beta_c);
        Vev_Printf(out, "  út = t-t╬\\0╬r = ");
        print_days(out, dt, "");
        Vev_Printf(out,
                   ", ╗╬\\H╬r = 150%s(1+(1.2%sRH/100)╬/18╬r%sh╬\\0╬r/100+250%s║╬\\3╬r) = %.0lf ¾ 1500%s║╬\\3╬r, "
                   "║╬\\3╬r = f╬\\cm╬r╬/0.5╬r = %.2lf\n",
                   DOT, DOT, DOT, DOT, beta_h, DOT, alpha_3);
    }
    return phi;
}

double Creep_Shrinkage_Text(int cement_class, FILE *out, double rh, double h0, double ts, double t,
                            double fcm, double fck) {
    Cement_Group group = group_of(cement_class);
    t = std::max(std::min(t, CREEP_FINAL_AGE), 0.0);
    ts = std::max(std::min(ts, t), 0.0);
    double beta_as = 1.0 - std::exp(-0.2 * std::sqrt(t));  // (3.13)

    if (!eurocode_mode()) {
        // DIN 1045-1 Annex H, (H.11) .. (H.13).
        double eps_ca = 0.0, beta_rh = 0.25;
        if (fcm > 0.001) {
            eps_ca = ALPHA_AS_DIN[group] * std::pow(fcm / (fcm + 60.0), 2.5) * 1e-6 * beta_as;
            double beta_s1 = std::min(std::pow(35.0 / fcm, 0.1), 1.0);
            beta_rh = rh >= 99.0 * beta_s1 ? 0.25 : 1.55 * (1.0 - std::pow(rh / 100.0, 3.0));
        }
        double denominator = 350.0 * (h0 / 100.0) * (h0 / 100.0) + (t - ts);
        double beta_ds = denominator > 0.0 ? std::sqrt((t - ts) / denominator) : 0.0;
        double eps_cd = std::exp(-ALPHA_DS2_DIN[group] * fcm / 10.0) * (220.0 + 110.0 * ALPHA_DS1[group]) * 1e-6 *
                        beta_rh * beta_ds;
        double eps_cs = 0.0;
        if (eps_ca > 1e-6) eps_cs -= 1000.0 * eps_ca;
        if (eps_cd > 1e-6) eps_cs -= 1000.0 * eps_cd;
        return eps_cs;
    }

    // (3.12): autogenous shrinkage.
    double eps_ca_inf = 2.5 * (fck - 10.0) * 1e-6;
    double eps_ca = eps_ca_inf * beta_as;  // (3.11)
    if (h0 < 0.001) return eps_ca > 1e-6 ? -1000.0 * eps_ca : 0.0;

    // (3.9), (3.10), (B.11), (B.12): drying shrinkage.
    double k_h = size_coefficient(h0);
    double beta_rh = 1.55 * (1.0 - std::pow(rh / 100.0, 3.0));
    double eps_cd0 = 0.85 * (220.0 + 110.0 * ALPHA_DS1[group]) * std::exp(-ALPHA_DS2_EC[group] * fcm / 10.0) *
                     1e-6 * beta_rh;
    double dt = t - ts;
    double beta_ds = dt / (dt + 0.04 * std::pow(h0, 1.5));
    double eps_cd = beta_ds * k_h * eps_cd0;

    double eps_cs = 0.0;  // (3.8)
    if (eps_ca > 1e-6) eps_cs -= 1000.0 * eps_ca;
    if (eps_cd > 1e-6) eps_cs -= 1000.0 * eps_cd;

    if (out) {
        Vev_Printf(out, "╬_Schwindmaß╬r");
        if (t < 25549.999)
            Vev_Printf(out, " zum Zeitpunkt t = %.0lf h: ¥╬\\cst╬r", 24.0 * t);
        else
            Vev_Printf(out, ": ¥╬\\cs╬r");
        Vev_Printf(out, " = -(¥╬\\cas╬r+¥╬\\cds╬r) = %.3lfë  wobei\n", eps_cs);
        Vev_Printf(out,
                   "  autogenes Schwinden: ¥╬\\cas╬r = ¥╬\\cas,0╬r%s╗╬\\as╬r = %.3lfë  mit  "
                   "¥╬\\cas,0╬r = 2.5%s(f╬\\ck╬r-10) = %.3lfë, ╗╬\\as╬r = 1-e╬/-0.2%s╬/t╬/1/2╬r = %.3lf\n",
                   DOT, 1000.0 * eps_ca, DOT, 1000.0 * eps_ca_inf, DOT, beta_as);
        Vev_Printf(out,
                   "  Trocknungsschwinden: ¥╬\\cds╬r = ¥╬\\cds,0╬r%s╗╬\\ds╬r%sk╬\\h╬r = %.3lfë  mit  "
                   "¥╬\\cds,0╬r = 0.85%s((220+110%s║╬\\ds1╬r)%se╬/-║╬\\ds2╬r%s╬/f╬\\cm╬r╬//10╬r)%s╗╬\\RH╬r = "
                   "%.3lfë,\n",
                   DOT, DOT, 1000.0 * eps_cd, DOT, DOT, DOT, DOT, DOT, 1000.0 * eps_cd0);
        Vev_Printf(out,
                   "    k╬\\h╬r = %.2lf für h╬\\0╬r = %.*lf cm, ║╬\\ds1╬r = %.1lf und ║╬\\ds2╬r = %.2lf für "
                   "Zementgruppe %s,\n",
                   k_h, Creep_Thickness_Decimals(h0 / 10.0), h0 / 10.0, ALPHA_DS1[group], ALPHA_DS2_EC[group], GROUP_LETTERS[group]);
        Vev_Printf(out,
                   "    ╗╬\\RH╬r = 1.55%s(1-(RH/100)╬/3╬r) = %.3lf für RH = %.0lf%%, "
                   "╗╬\\ds╬r = út/(út+0.04%s(h╬\\0╬r╬/3╬r)╬/1/2╬r) = %.3lf, út = t-t╬\\s╬r = ",
                   DOT, beta_rh, rh, DOT, beta_ds);
        print_days(out, dt, "\n");
    }
    return eps_cs;
}

int Creep_Thickness_Decimals(double h0_cm)
{
    if (!(h0_cm > 0.0) || h0_cm >= 1.0)
        return 1;
    return std::min(2 - static_cast<int>(std::floor(std::log10(h0_cm))), 8);
}

double Creep_Shrinkage(double rh, int cement_class, double h0, double ts, double t, double fcm, double fck,
                       FILE *out) {
    if (h0 <= 0.001) return 0.0;
    return Creep_Shrinkage_Text(cement_class, out, rh, h0, ts, t, fcm, fck);
}

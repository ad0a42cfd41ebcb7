// stbmat.h - the material set of a calculation and its design laws.
//
// A Material_Set holds the materials of one cross-section (concrete and
// reinforcing-steel entries), the design code that governs them, the partial
// safety factors, the concrete law for temporary re-factoring and a private
// copy of the EN 1992 annex values. It is made with Stbmat_Clear and
// Stbmat_Alloc, filled by its owner, completed by Stbmat_Design_Laws and
// freed with Stbmat_Free. Stbmat_Apply_Factors switches a set to other
// factors for service-state calculations and Stbmat_Restore undoes it; the
// save area is one per program, so between the two no other set may be
// switched.
//
// Law code of a set: 0 DIN 1045 (7.88), 1 DIN 1045-1 / DIN-Fachbericht 102,
// 3 OENORM B 4700, 4 EN 1992-1-1 / EN 1992-2 (see concrete_classes.h).
// Strains in per mille, negative in compression; stresses and moduli in
// N/mm2; densities in kg/m3. Record field orders are fixed: stored data and
// the older programs' files depend on them.
#pragma once

#include "nad/nad_ec2.h"

// One concrete.
struct Concrete_Material {
    int class_index;         // 0..4 B15..B55, 5..19 C12/15..C100/115, 20..29 Austrian, 30 free
    int lightweight;         // 1: lightweight concrete
    double fck;              // characteristic strength (DIN 1045 (7.88): nominal cube strength)
    double alpha_entered;    // reduction factor as entered for a free class; carried only
    double eps_c2;           // peak strain of the law (nonlinear law: eps_c1)
    double eps_cu2;          // ultimate strain of the law (nonlinear law: eps_cu1)
    double n;                // parabola exponent (nonlinear law: plasticity number k)
    double ecm;              // secant modulus
    double density;          // oven-dry density, 2200 for normal-weight concrete
    double fctm;             // mean tensile strength
    double fcm;              // mean compressive strength
    double imposed_strain;   // magnitude of an imposed shortening (per mille)
    double law_parameter_1;  // user-defined law parameters; carried only
    double law_parameter_2;
    double phi;              // creep coefficient for service-state laws, 0 = none
    double eps_cs;           // shrinkage strain (negative), 0 = none
    int creep_switches[3];   // creep and shrinkage inputs of the model; carried only
    double creep_values[6];
    char name[24];           // class name as shown (CP850)
    double fcd;              // design compressive strength
    double eta1;             // lightweight factor, 1.0 for normal-weight concrete
    double fctk;             // 5 % fractile of the tensile strength
    double strain_limit_1;   // stress-check strain limits set by the calculation run
    double strain_limit_2;
    double alpha_cc;         // reduction factor used in fcd
    int nonlinear_law;       // 1 while switched to the nonlinear law; STBMAT_HOT_LAW the law at temperature
};

// nonlinear_law of a concrete at temperature that follows EN 1992-1-2,
// 3.2.2 (1) and Figure 3.1 with its descending branch: eps_c2 holds
// eps_c1,theta, eps_cu2 eps_cu1,theta, fcd f_c,theta (the engines' laws:
// the strip engine's STRIP_LAW_HOT, the general section's curve 4).
constexpr int STBMAT_HOT_LAW = 2;

// One reinforcement.
struct Reinforcing_Steel {
    int steel_index;         // 0..2 old steels, 3..12 steel table, 13 free
    double fy;               // yield strength in compression (<= fyk)
    double fyk;              // characteristic yield strength
    double ftk;              // tensile strength of the design law
    double reserved_strain;  // always 0
    double eps_uk;           // limit strain of the design law
    double eps_lim;          // strain limit used in design
    double es;               // modulus of elasticity
    double law_parameter;    // user-defined law parameter; carried only
    char name[24];           // steel name as shown (CP850)
    double fyd;              // fyk / gamma_s
    double ftd;              // ftk / gamma_s
};

// Concrete law of the temporary re-factoring (Stbmat_Apply_Factors).
enum {
    STBMAT_LAW_PARABOLA = 0,
    STBMAT_LAW_NONLINEAR = 1,
    STBMAT_LAW_LINEAR_SECANT = 2,
    STBMAT_LAW_LINEAR_RATIO = 3,
    STBMAT_LAW_FACTORS_ONLY = 4,
};

struct Material_Set {
    int new_codes;             // 0: DIN 1045 (7.88); 1: a partial-factor code
    int bridge;                // 1: DIN-Fachbericht 102
    int austrian;              // 1: OENORM B 4700
    int ec2;                   // 1: EN 1992-1-1
    int ec2_bridge;            // 1: EN 1992-2
    int factor_kind;           // 2: the calculation sets its own factors
    int option_1;              // engine switches; cleared, read and copied only
    int option_2;              // 1: the section at temperature of a fire design (its concrete's
                               // imposed strain is its thermal pre-strain)
    int hot_steel;             // 1: its steels those at temperature of EN 1992-1-2, 3.2.3 (the
                               // accurate law), whatever law its concrete takes
    double gamma_c;            // partial factor of the concrete
    double gamma_s;            // partial factor of the reinforcement
    int concrete_law;          // STBMAT_LAW_*
    double modular_ratio;      // Es/Ec for the linear law with modular ratio
    int concrete_count;
    int steel_count;
    Concrete_Material *concrete;   // owned, concrete_count entries
    Reinforcing_Steel *steel;      // owned, steel_count entries
    Nad_Ec2_Params *annex;     // owned copy of the EN 1992 annex values
    int uniform_factor;        // non-zero: uniform safety factor step
    double xi_limit;           // limit of x/d for the steel strain limit, 0 = derive
};

// Law code of a set (0, 1, 3 or 4).
int Stbmat_Law_Code(const Material_Set *set);

// Counts 0 and block pointers null without freeing, then Stbmat_Reset.
// For a record whose contents are undefined. Returns the set (null for null).
Material_Set *Stbmat_Clear(Material_Set *set);

// Clears every header field except counts and blocks, and every field of
// every entry (names empty). Null-safe.
void Stbmat_Reset(Material_Set *set);

// Frees the three blocks and nulls their pointers; counts stay. Null-safe.
void Stbmat_Free(Material_Set *set);

// Frees the blocks, then allocates n zeroed concrete and m zeroed steel
// entries and one annex copy with the defaults of design-code index 1, and
// resets the set. 0 done; 1 for a null set, a negative count or when an
// allocation fails (the blocks allocated stay attached).
int Stbmat_Alloc(Material_Set *set, int n, int m);

// Deep copy of source into target (through Stbmat_Alloc on the target).
// Nothing when either is null or they are the same set.
void Stbmat_Copy(const Material_Set *source, Material_Set *target);

// Copies index, name and every double of a steel description into entry.
void Stbmat_Copy_Steel(const Reinforcing_Steel *description, Reinforcing_Steel *entry);

// Kind 1: steel entry [index] gets fy = fyk = a, ftk = b, eps_uk = d, Es = e,
// reserved strain 0, fyd = ftd = 0. Kind 0: the first concrete entry gets
// fck = a, alpha_cc = b/a (0 for a == 0), eps_c2 = c, eps_cu2 = d, n = e,
// Ecm = f, fctm = g, fcd = fcm = 0. Returns the index of the entry changed
// (0 for the concrete); any other kind, an entry that does not exist or a
// null set returns the kind unchanged.
int Stbmat_Set_Values(Material_Set *set, int kind, int index, double a, double b, double c, double d,
                      double e, double f, double g);

// Normalises flags, factors, classes, densities and steels. Returns 0.
int Stbmat_Check_Flags(Material_Set *set);

// Derives all material and design values. take_annex: under EN 1992 copy the
// active annex values first. The B-steels' design law ends at eps_ud
// (Stbmat_Steel_Design_End; recommended values when the annex copy's base
// number is 0 under EN 1992): eps_uk and ftk of the entry are that end. Returns 0, or 1 when a steel strain limit had to
// be cut to eps_uk (values are computed all the same); 0 for a null set.
// A set whose header, entries and the annex values the laws depend on are,
// after the annex step, byte for byte those of one of the last few derived
// gets that derivation's values without their being worked out again.
int Stbmat_Design_Laws(Material_Set *set, int take_annex);

// Partial factors by law code and design situation (0 persistent/transient,
// 1 accidental, 2 as entered, other serviceability). annex may be null.
void Stbmat_Partial_Factors(int law, double fck, int situation, double *gamma_c, double *gamma_s,
                            const Nad_Ec2_Params *annex);

// The glass-fibre bar (steel index 5) is covered by no code: its approval
// gives a partial factor of its own, independent of the code. A set that
// holds such a bar under the code's factors of a design situation (factor
// kind 0 persistent and transient, 1 accidental) takes that factor as its
// gamma_s, for all its reinforcement, and its factor kind becomes 2
// (Stbmat_Check_Flags, partial-factor codes only). 1 when a steel of
// steel_index under factor_kind takes it; 0 otherwise, and under factors the
// calculation sets itself (kind 2 and above: the user's own, those of the
// serviceability and the fatigue checks), which stay as they are.
int Stbmat_Takes_Approval_Factor(int steel_index, int factor_kind);
inline constexpr double STBMAT_GLASS_FIBRE_GAMMA_S = 2.0;

// Partial factor of plain concrete: kind 0 1.8/f, 1 1.55/f, 2 1.2*given,
// other 1.0 (f the high-strength divisor); given when fck > 549.5.
double Stbmat_Concrete_Factor(int kind, double fck, double given);

// Clamps a limit of x/d: unset (< 0.001) or above the code's limit gives the
// limit; under DIN 1045 (7.88) or without concrete the value is kept.
double Stbmat_Limit_Xd(const Material_Set *set, double value);

// Saves the set's values and re-derives the laws with other factors (or the
// serviceability factors). The concrete's imposed strain becomes the
// shrinkage (none: 0), except in a section at temperature (option_2 1),
// which keeps its thermal pre-strain. The steel laws take their whole
// characteristic line: B500B 1.08 f_yk at 50 per mille, the other B-steels
// 1.05 f_yk at 25 per mille. 1 done, 0 out of memory (set unchanged) or null.
int Stbmat_Apply_Factors(Material_Set *set, double gamma_c, double gamma_s, int serviceability);

// Puts the values saved by Stbmat_Apply_Factors back (the concrete's
// imposed strain too) and re-derives the laws. 1 restored, 0 nothing saved
// (set unchanged).
int Stbmat_Restore(Material_Set *set);

// stbmat.cpp - material set records, their life cycle, the normalisation of
// the code flags and the design laws (EN 1992-1-1 3.1.6, 3.2.7, 11.3;
// DIN 1045-1 9.1, 9.2; DIN 1045 (7.88) 17.2). See stbmat.h.
#include "material/stbmat.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <vector>

#include "frame/mem_alloc.h"
#include "itools/text_utils.h"
#include "material/concrete_classes.h"
#include "material/reinforcing_steels.h"
#include "nad/nad_set.h"
#include "nad/norm_catalogue.h"

namespace {

// Design strength beta_R of the old classes B15..B55, DIN 1045 (7.88) Table 12.
const double OLD_DESIGN_STRENGTH[5] = {10.5, 17.5, 23.0, 27.0, 30.0};

// Values that Stbmat_Apply_Factors saves and Stbmat_Restore puts back.
struct Saved_Concrete {
    int class_index;
    double fck;
    int nonlinear_law;
    double alpha_cc, eps_c2, eps_cu2, n, ecm, density, fctm, fcm;
    double imposed_strain; // the switch sets the shrinkage in its place
};
struct Save_Area {
    bool present = false;
    bool has_concrete = false;
    Saved_Concrete concrete{};
    double gamma_c = 0, gamma_s = 0;
    int steel_count = 0;
    int *steel_index = nullptr;      // one int per steel entry
    double *steel_values = nullptr;  // seven doubles per steel entry
};
Save_Area SAVE;

constexpr int SAVED_STEEL_DOUBLES = 7;

void set_name(char (&name)[24], const char *text) { Copy_Text_Bounded(name, sizeof name, text); }

// The last derivations of the laws, kept so that a set derived again with
// nothing changed is not worked through again (the calculation run derives
// several sets, each several times, per load combination). Everything the
// derivation after the annex step reads is in the set itself: its header,
// its entries and the few values of its annex copy in Annex_Inputs (the
// derivation reads the annex only through that record); the class and steel
// tables are constant. The key is those bytes, the block pointers replaced
// by presence marks; equal bytes mean equal inputs, and any difference
// (padding included) only costs a derivation. The name look-ups return a shared buffer, so a reuse
// repeats the last look-up of each kind to leave that buffer as it was.
struct Derivation {
    bool valid = false;
    std::vector<unsigned char> key;
    std::vector<unsigned char> derived;  // header, then concrete and steel entries
    int result = 0;
    int concrete_name = -1;  // class index of the last concrete name look-up, -1 none
    int steel_name = -1;     // steel index of the last steel name look-up, -1 none
};
constexpr int KEPT_DERIVATIONS = 8;
Derivation KEPT[KEPT_DERIVATIONS];
int NEXT_KEPT = 0;  // the slot the next new derivation takes (in turn)
int LAST_USED = KEPT_DERIVATIONS - 1;  // the slot used last; the search starts after it,
                                       // since a run derives its sets in the same order each time
int CONCRETE_NAME_ASKED = -1;
int STEEL_NAME_ASKED = -1;

const char *concrete_name(int k) {
    CONCRETE_NAME_ASKED = k;
    return Stbmat_Concrete_Name(k);
}

const char *steel_name(int i) {
    STEEL_NAME_ASKED = i;
    return Stbmat_Steel_Name(i, 0);
}

size_t entries(int count, const void *block) { return block && count > 0 ? static_cast<size_t>(count) : 0; }

void append(std::vector<unsigned char> &to, const void *from, size_t size) {
    if (size == 0) return;
    const auto *bytes = static_cast<const unsigned char *>(from);
    to.insert(to.end(), bytes, bytes + size);
}

// The values of the annex copy that the laws depend on: the partial factors
// of the serviceability state (EN 1992-1-1, 2.4.2.4 (2)), alpha_cc
// (3.1.6 (1)P), alpha_lcc (11.3.5 (1)), alpha_cc of EN 1992-2 (3.1.6 (101)P)
// and the national base (recommended values or not).
struct Annex_Inputs {
    double gamma_c_sls;
    double gamma_s_sls;
    double alpha_cc;
    double alpha_lcc;
    double alpha_cc_bridge;
    int base_number;
};

// Null when the set has no annex copy; else inputs filled from it.
const Annex_Inputs *annex_inputs(const Material_Set *set, Annex_Inputs *inputs) {
    const Nad_Ec2_Params *annex = set->annex;
    if (!annex) return nullptr;
    std::memset(static_cast<void *>(inputs), 0, sizeof *inputs);  // padding too: it is part of the key
    inputs->gamma_c_sls = annex->gamma_c_sls;
    inputs->gamma_s_sls = annex->gamma_s_sls;
    inputs->alpha_cc = annex->alpha_cc;
    inputs->alpha_lcc = annex->alpha_lcc;
    inputs->alpha_cc_bridge = annex->alpha_cc_bridge;
    inputs->base_number = annex->base_number;
    return inputs;
}

// The header with the block pointers null, the presence of each block, then
// the annex inputs (all zero without an annex copy).
struct Key_Head {
    unsigned char header[sizeof(Material_Set)];
    unsigned char present[3];
    unsigned char annex[sizeof(Annex_Inputs)];
};

// Fills head; returns the annex inputs of set (null without an annex copy).
const Annex_Inputs *make_head(Key_Head *head, const Material_Set *set, Annex_Inputs *inputs) {
    Material_Set header;
    std::memcpy(static_cast<void *>(&header), set, sizeof header);
    header.concrete = nullptr;
    header.steel = nullptr;
    header.annex = nullptr;
    std::memcpy(head->header, static_cast<const void *>(&header), sizeof header);
    head->present[0] = set->concrete != nullptr;
    head->present[1] = set->steel != nullptr;
    head->present[2] = set->annex != nullptr;
    const Annex_Inputs *annex = annex_inputs(set, inputs);
    if (annex)
        std::memcpy(head->annex, static_cast<const void *>(annex), sizeof head->annex);
    else
        std::memset(head->annex, 0, sizeof head->annex);
    return annex;
}

size_t key_size(const Material_Set *set) {
    return sizeof(Key_Head) + entries(set->concrete_count, set->concrete) * sizeof(Concrete_Material) +
           entries(set->steel_count, set->steel) * sizeof(Reinforcing_Steel);
}

bool same_bytes(const unsigned char *&at, const void *block, size_t size) {
    if (size == 0) return true;
    const bool same = std::memcmp(at, block, size) == 0;
    at += size;
    return same;
}

// Whether kept holds the derivation of set as it stands.
bool is_key_of(const Derivation &kept, const Key_Head &head, const Material_Set *set) {
    if (!kept.valid || kept.key.size() != key_size(set)) return false;
    const unsigned char *at = kept.key.data();
    return same_bytes(at, &head, sizeof head) &&
           same_bytes(at, set->concrete, entries(set->concrete_count, set->concrete) * sizeof(Concrete_Material)) &&
           same_bytes(at, set->steel, entries(set->steel_count, set->steel) * sizeof(Reinforcing_Steel));
}

void make_key(std::vector<unsigned char> &key, const Key_Head &head, const Material_Set *set) {
    key.clear();
    append(key, &head, sizeof head);
    append(key, set->concrete, entries(set->concrete_count, set->concrete) * sizeof(Concrete_Material));
    append(key, set->steel, entries(set->steel_count, set->steel) * sizeof(Reinforcing_Steel));
}

void keep_derived(std::vector<unsigned char> &derived, const Material_Set *set) {
    derived.clear();
    append(derived, set, sizeof *set);
    append(derived, set->concrete, entries(set->concrete_count, set->concrete) * sizeof(Concrete_Material));
    append(derived, set->steel, entries(set->steel_count, set->steel) * sizeof(Reinforcing_Steel));
}

// Puts the kept derivation into set, whose key equals the kept key (so the
// counts and the presence of the blocks are the same); the pointers stay.
void put_derived(const std::vector<unsigned char> &derived, Material_Set *set) {
    const unsigned char *from = derived.data();
    Concrete_Material *concrete = set->concrete;
    Reinforcing_Steel *steel = set->steel;
    Nad_Ec2_Params *annex = set->annex;
    const size_t n = entries(set->concrete_count, concrete);
    const size_t m = entries(set->steel_count, steel);
    std::memcpy(static_cast<void *>(set), from, sizeof *set);
    set->concrete = concrete;
    set->steel = steel;
    set->annex = annex;
    from += sizeof *set;
    if (n > 0) std::memcpy(static_cast<void *>(concrete), from, n * sizeof(Concrete_Material));
    from += n * sizeof(Concrete_Material);
    if (m > 0) std::memcpy(static_cast<void *>(steel), from, m * sizeof(Reinforcing_Steel));
}

void release_save_area() {
    MEM_FREE(SAVE.steel_index);
    MEM_FREE(SAVE.steel_values);
    SAVE = Save_Area{};
}

double eta1_of(double density) { return 0.4 + 0.6 * density / 2200.0; }

// High-strength divisor of the partial factor, DIN 1045-1 (5.3.3 (9)).
double high_strength_divisor(double fck) { return fck < 50.00000000000004 ? 1.0 : 1.1 - 0.002 * fck; }

// |eps_cu2| of the first concrete entry; 3.5 when the set has none.
double first_eps_cu2(const Material_Set *set) {
    if (set->concrete_count < 1 || !set->concrete) return 3.5;
    return std::fabs(set->concrete[0].eps_cu2);
}

void reset_concrete(Concrete_Material *c) { *c = Concrete_Material{}; }
void reset_steel(Reinforcing_Steel *s) { *s = Reinforcing_Steel{}; }

void check_concrete(Material_Set *set, const Annex_Inputs *annex, Concrete_Material *c) {
    if (c->class_index < 0) c->class_index = 0;
    if (set->new_codes == 0) {
        c->density = 2200.0;
        c->lightweight = 0;
        c->alpha_cc = 1.0;
        if (c->class_index > 4) c->class_index = 1;
    } else if (set->austrian) {
        c->alpha_cc = 1.0;
        c->density = 2200.0;
        c->lightweight = 0;
        if (c->class_index > STBMAT_FREE_CLASS) c->class_index = 22;
        else if (c->class_index >= 14 && c->class_index <= 19) c->class_index = 29;
    } else {
        if (c->class_index > STBMAT_FREE_CLASS) {
            c->class_index = 7;
            c->density = 2200.0;
            c->lightweight = 0;
        } else if (c->density > 2200.0 || set->bridge || set->ec2_bridge) {
            c->density = 2200.0;
            c->lightweight = 0;
        } else if (c->density < 800.0) {
            c->density = 800.0;
            c->lightweight = 1;
        } else if (c->density < 2001.0) {
            c->lightweight = 1;
        } else if (c->lightweight) {
            c->density = 2000.0;
        } else {
            c->density = 2200.0;
        }
        if (c->alpha_cc < 0.001) {
            if (set->ec2)
                c->alpha_cc = annex ? (c->lightweight ? annex->alpha_lcc : annex->alpha_cc) : 0.85;
            else if (set->ec2_bridge)
                c->alpha_cc = annex ? annex->alpha_cc_bridge : 0.85;
            else
                c->alpha_cc = 0.85;
        }
    }
    if (c->n < 1.0) c->n = 1.0;
}

void check_steel(Material_Set *set, Reinforcing_Steel *s) {
    if (s->steel_index < 0) s->steel_index = 0;
    if (set->new_codes == 0) {
        if (s->steel_index > 2) s->steel_index = 2;
        return;
    }
    if (set->austrian) {
        if (s->steel_index > STBMAT_FREE_STEEL) s->steel_index = 12;
        if (s->steel_index == 6) s->steel_index = 11;
    } else if (s->steel_index > STBMAT_FREE_STEEL) {
        s->steel_index = 3;
    }
    if (Stbmat_Takes_Approval_Factor(s->steel_index, set->factor_kind)) {
        set->factor_kind = 2;
        set->gamma_s = STBMAT_GLASS_FIBRE_GAMMA_S;
    }
}

// Concrete entry by class index and law code.
void concrete_laws(Material_Set *set, Concrete_Material *c, int law) {
    const int k = c->class_index;
    const bool light_allowed = !set->austrian && !set->bridge;
    if (law == 0) {
        // DIN 1045 (7.88): k is 0..4 after the check.
        const int i = (k >= 0 && k <= 4) ? k : 1;
        set_name(c->name, concrete_name(i));
        c->fck = Stbmat_Class_Fck(0, i);
        c->lightweight = 0;
        c->fcd = OLD_DESIGN_STRENGTH[i];
        c->eps_c2 = -2.0;
        c->eps_cu2 = -3.5;
        c->n = 2.0;
        c->density = 2200.0;
        c->eta1 = 1.0;
        c->ecm = Stbmat_Ecm(0, i, c->fck, 2200.0, nullptr);
        c->fcm = Stbmat_Fcm(0, c->fck, 2200.0);
        c->fctm = c->fctk = 0.25 * std::pow(c->fck, 2.0 / 3.0);
    } else if (k >= 0 && k <= 4) {
        set_name(c->name, concrete_name(k));
        c->fck = Stbmat_Class_Fck(1, k);
        c->lightweight = 0;
        c->fcd = c->alpha_cc * c->fck / set->gamma_c;
        c->eps_c2 = -2.0;
        c->eps_cu2 = -3.5;
        c->n = 2.0;
        c->density = 2200.0;
        c->eta1 = 1.0;
        c->ecm = Stbmat_Ecm(0, k, c->fck, 2200.0, nullptr);
        c->fcm = c->fck >= 12.0 ? c->fck + 8.0 : c->fck;
    } else if (k <= 29) {
        set_name(c->name, concrete_name(k));
        c->fck = Stbmat_Class_Fck(1, k);
        c->fcd = c->alpha_cc * c->fck / set->gamma_c;
        c->eps_c2 = Stbmat_Parabola_Strains(law, k, c->fck, c->density, &c->eps_cu2);
        c->n = Stbmat_Parabola_Exponent(law, k, c->fck);
        if (c->lightweight && light_allowed) {
            c->eta1 = eta1_of(c->density);
        } else {
            c->eta1 = 1.0;
            c->lightweight = 0;
        }
        c->ecm = Stbmat_Ecm(law, k, c->fck, c->density, nullptr);
        c->fcm = Stbmat_Fcm(law, c->fck, c->density);
    } else {
        set_name(c->name, " frei");
        if (c->lightweight && light_allowed) {
            c->eta1 = eta1_of(c->density);
        } else {
            c->eta1 = 1.0;
            c->lightweight = 0;
        }
        if (c->ecm < 0.001) c->ecm = Stbmat_Ecm(law, k, c->fck, c->density, nullptr);
        if (c->fcm < 0.001) c->fcm = Stbmat_Fcm(law, c->fck, c->density);
        if (c->fcd < 0.001) c->fcd = c->alpha_cc * c->fck / set->gamma_c;
    }
    if (law != 0) {
        if (k < STBMAT_FREE_CLASS || c->fctm < 0.001) c->fctm = Stbmat_Fctm(law, k, c->fck, c->density, c->fctm);
        c->fctk = 0.7 * c->fctm;  // EN 1992-1-1 Table 3.1: fctk,0.05 = 0.7 fctm
    }
    // A concrete at temperature keeps its law (EN 1992-1-2, 3.2.2); the
    // switch to the nonlinear law is undone.
    if (c->nonlinear_law != STBMAT_HOT_LAW)
        c->nonlinear_law = 0;
}

// Steel entry by index; returns 1 when the strain limit had to be cut.
int steel_laws(Material_Set *set, const Annex_Inputs *annex, Reinforcing_Steel *s, int law) {
    const int i = s->steel_index;
    const double gs = set->gamma_s;
    if (i >= 0 && i <= 2) {
        set_name(s->name, steel_name(i));
        s->fy = s->fyk = s->ftk = Stbmat_Steel_Fyk(i);
        s->fyd = s->ftd = s->fyk / gs;
        s->es = 210000.0;
        s->eps_uk = 5.0;
    } else if (i <= 12) {
        set_name(s->name, steel_name(i));
        s->fyk = Stbmat_Steel_Fyk(i);
        s->fy = s->fyk;
        s->fyd = s->fyk / gs;
        s->es = Stbmat_Steel_Es(i);
        if (i == STBMAT_GLASS_FIBRE_BAR) {
            s->ftk = s->fyk;
            s->eps_uk = Stbmat_Glass_Fibre_Limit_Strain(s->fyd, s->es);
            s->ftd = s->fyd;
        } else if (i == 6) {  // lattice girder
            s->ftk = s->fyk;
            s->eps_uk = 25.0;
            s->ftd = s->fyd;
        } else if (i == 11 || i == 12) {
            s->ftk = Stbmat_Steel_Ftk(i, s->fyk, &s->eps_uk);
            s->ftd = s->ftk / gs;
        } else {
            // EN 1992-1-1, 3.2.7 (2): the line towards k = 1.05 at 25 per mille,
            // ending at eps_ud (22.5 per mille for class A under the recommended
            // values, else 25); eps_uk of the entry is the law's limit strain.
            const bool recommended = law == 4 && annex && annex->base_number == 0;
            double ratio = 1.05;
            s->eps_uk = 25.0;
            Stbmat_Steel_Design_End(i, recommended, s->fyd, s->es, &s->eps_uk, &ratio);
            s->ftk = ratio * s->fyk;
            s->ftd = s->ftk / gs;
        }
    } else {
        set_name(s->name, " frei");
        if (s->es < 0.001) s->es = 200000.0;
        if (s->fy < 0.001 || s->fy > s->fyk) s->fy = s->fyk;
        if (s->ftk < 0.001) s->ftk = s->fyk;
        if (s->eps_uk < s->eps_lim) s->eps_uk = s->eps_lim;
        s->fyd = s->fyk / gs;
        s->ftd = s->ftk / gs;
    }
    int cut = 0;
    if (law == 0) {
        s->eps_lim = 3.0;
    } else {
        if (set->xi_limit < 0.001)
            s->eps_lim = s->es > 0.0 ? 1000.0 * s->fyd / s->es : 0.0;
        else if (set->xi_limit > 0.999)
            s->eps_lim = 0.0;
        else
            s->eps_lim = first_eps_cu2(set) * (1.0 / set->xi_limit - 1.0);
        if (s->eps_lim > s->eps_uk) {
            if (s->eps_lim > s->eps_uk + 0.001) cut = 1;
            s->eps_lim = s->eps_uk;
        }
    }
    s->reserved_strain = 0.0;
    return cut;
}

} // namespace

int Stbmat_Takes_Approval_Factor(int steel_index, int factor_kind) {
    return steel_index == STBMAT_GLASS_FIBRE_BAR && factor_kind <= 1;
}

int Stbmat_Law_Code(const Material_Set *set) {
    if (!set || set->new_codes == 0) return 0;
    if (set->ec2 || set->ec2_bridge) return 4;
    if (set->austrian) return 3;
    return 1;
}

Material_Set *Stbmat_Clear(Material_Set *set) {
    if (!set) return nullptr;
    set->concrete_count = 0;
    set->steel_count = 0;
    set->concrete = nullptr;
    set->steel = nullptr;
    set->annex = nullptr;
    Stbmat_Reset(set);
    return set;
}

void Stbmat_Reset(Material_Set *set) {
    if (!set) return;
    set->new_codes = set->bridge = set->austrian = set->ec2 = set->ec2_bridge = 0;
    set->factor_kind = set->option_1 = set->option_2 = set->hot_steel = 0;
    set->gamma_c = set->gamma_s = 0.0;
    set->concrete_law = 0;
    set->modular_ratio = 0.0;
    set->uniform_factor = 0;
    set->xi_limit = 0.0;
    for (int i = 0; set->concrete && i < set->concrete_count; ++i) reset_concrete(&set->concrete[i]);
    for (int i = 0; set->steel && i < set->steel_count; ++i) reset_steel(&set->steel[i]);
}

void Stbmat_Free(Material_Set *set) {
    if (!set) return;
    MEM_FREE(set->concrete);
    MEM_FREE(set->steel);
    MEM_FREE(set->annex);
    set->concrete = nullptr;
    set->steel = nullptr;
    set->annex = nullptr;
}

int Stbmat_Alloc(Material_Set *set, int n, int m) {
    if (!set || n < 0 || m < 0) return 1;
    Stbmat_Free(set);
    set->concrete_count = n;
    set->steel_count = m;
    int failed = 0;
    if (n > 0) {
        set->concrete = static_cast<Concrete_Material *>(MEM_CALLOC(static_cast<size_t>(n), sizeof(Concrete_Material)));
        if (!set->concrete) failed = 1;
    }
    if (m > 0) {
        set->steel = static_cast<Reinforcing_Steel *>(MEM_CALLOC(static_cast<size_t>(m), sizeof(Reinforcing_Steel)));
        if (!set->steel) failed = 1;
    }
    set->annex = static_cast<Nad_Ec2_Params *>(MEM_CALLOC(1, sizeof(Nad_Ec2_Params)));
    if (!set->annex) failed = 1;
    if (failed) {
        // Entry loops must not run over blocks that are missing.
        if (!set->concrete) set->concrete_count = 0;
        if (!set->steel) set->steel_count = 0;
        return 1;
    }
    Nad_Ec2_Defaults(1, set->annex);
    Stbmat_Reset(set);
    return 0;
}

void Stbmat_Copy(const Material_Set *source, Material_Set *target) {
    if (!source || !target || source == target) return;
    if (Stbmat_Alloc(target, source->concrete_count, source->steel_count) != 0) return;
    target->new_codes = source->new_codes;
    target->bridge = source->bridge;
    target->austrian = source->austrian;
    target->ec2 = source->ec2;
    target->ec2_bridge = source->ec2_bridge;
    target->factor_kind = source->factor_kind;
    target->option_1 = source->option_1;
    target->option_2 = source->option_2;
    target->hot_steel = source->hot_steel;
    target->gamma_c = source->gamma_c;
    target->gamma_s = source->gamma_s;
    target->concrete_law = source->concrete_law;
    target->modular_ratio = source->modular_ratio;
    target->uniform_factor = source->uniform_factor;
    target->xi_limit = source->xi_limit;
    for (int i = 0; source->concrete && i < source->concrete_count; ++i) target->concrete[i] = source->concrete[i];
    for (int i = 0; source->steel && i < source->steel_count; ++i) target->steel[i] = source->steel[i];
    Nad_Ec2_Copy(target->annex, source->annex);
}

void Stbmat_Copy_Steel(const Reinforcing_Steel *description, Reinforcing_Steel *entry) {
    if (!description || !entry) return;
    *entry = *description;
    entry->name[sizeof entry->name - 1] = '\0';
}

int Stbmat_Set_Values(Material_Set *set, int kind, int index, double a, double b, double c, double d,
                      double e, double f, double g) {
    if (!set) return kind;
    if (kind == 1) {
        if (!set->steel || index < 0 || index >= set->steel_count) return kind;
        Reinforcing_Steel *s = &set->steel[index];
        s->fy = s->fyk = a;
        s->ftk = b;
        s->eps_uk = d;
        s->es = e;
        s->reserved_strain = 0.0;
        s->fyd = s->ftd = 0.0;
        return index;
    }
    if (kind == 0) {
        if (!set->concrete || set->concrete_count < 1) return kind;
        Concrete_Material *m = &set->concrete[0];
        m->fck = a;
        m->alpha_cc = a != 0.0 ? b / a : 0.0;
        m->eps_c2 = c;
        m->eps_cu2 = d;
        m->n = e;
        m->ecm = f;
        m->fctm = g;
        m->fcd = 0.0;
        m->fcm = 0.0;
        return 0;
    }
    return kind;
}

namespace {

// Stbmat_Check_Flags with the set's annex values in annex (null: no copy).
void check_flags(Material_Set *set, const Annex_Inputs *annex) {
    if (set->new_codes <= 0) {
        set->new_codes = 0;
        set->gamma_c = set->gamma_s = 1.0;
        set->bridge = set->austrian = set->ec2 = set->ec2_bridge = 0;
    } else {
        if (set->bridge) ACTIVE_NORM = 0;
        if (set->new_codes > 1) set->new_codes = 1;
        const bool eurocode = (set->ec2 || set->ec2_bridge) && annex;
        if (set->gamma_c < 0.001) set->gamma_c = eurocode ? annex->gamma_c_sls : 1.0;
        if (set->gamma_s < 0.001) set->gamma_s = eurocode ? annex->gamma_s_sls : 1.0;
    }
    for (int i = 0; set->concrete && i < set->concrete_count; ++i) check_concrete(set, annex, &set->concrete[i]);
    for (int i = 0; set->steel && i < set->steel_count; ++i) check_steel(set, &set->steel[i]);
}

int derive_laws(Material_Set *set, const Annex_Inputs *annex);

} // namespace

int Stbmat_Check_Flags(Material_Set *set) {
    if (!set) return 0;
    Annex_Inputs inputs;
    check_flags(set, annex_inputs(set, &inputs));
    return 0;
}

int Stbmat_Design_Laws(Material_Set *set, int take_annex) {
    if (!set) return 0;
    int law = Stbmat_Law_Code(set);
    if (set->annex) {
        if (law == 4) {
            if (take_annex) {
                const Nad_Ec2_Params *active = Nad_Ec2();
                if (active)
                    Nad_Ec2_Copy(set->annex, active);
                else
                    Nad_Ec2_Germany(set->annex);
            }
        } else {
            Nad_Ec2_Defaults(1, set->annex);
        }
    }

    Key_Head head;
    Annex_Inputs inputs;
    const Annex_Inputs *annex = make_head(&head, set, &inputs);
    for (int i = 1; i <= KEPT_DERIVATIONS; ++i) {
        const int slot = (LAST_USED + i) % KEPT_DERIVATIONS;
        const Derivation &kept = KEPT[slot];
        if (!is_key_of(kept, head, set)) continue;
        LAST_USED = slot;
        // Stbmat_Check_Flags's one effect outside the set.
        if (set->new_codes > 0 && set->bridge) ACTIVE_NORM = 0;
        put_derived(kept.derived, set);
        if (kept.concrete_name >= 0) Stbmat_Concrete_Name(kept.concrete_name);
        if (kept.steel_name >= 0) Stbmat_Steel_Name(kept.steel_name, 0);
        return kept.result;
    }
    Derivation &kept = KEPT[NEXT_KEPT];
    LAST_USED = NEXT_KEPT;
    NEXT_KEPT = (NEXT_KEPT + 1) % KEPT_DERIVATIONS;
    kept.valid = false;
    make_key(kept.key, head, set);
    CONCRETE_NAME_ASKED = STEEL_NAME_ASKED = -1;
    const int result = derive_laws(set, annex);
    keep_derived(kept.derived, set);
    kept.result = result;
    kept.concrete_name = CONCRETE_NAME_ASKED;
    kept.steel_name = STEEL_NAME_ASKED;
    kept.valid = true;
    return result;
}

namespace {

// Stbmat_Design_Laws after the annex step; the annex copy is read only
// through annex (its values in the key of the kept derivations).
int derive_laws(Material_Set *set, const Annex_Inputs *annex) {
    check_flags(set, annex);
    const int law = Stbmat_Law_Code(set);

    for (int i = 0; set->concrete && i < set->concrete_count; ++i) concrete_laws(set, &set->concrete[i], law);

    int result = 0;
    for (int i = 0; set->steel && i < set->steel_count; ++i) result |= steel_laws(set, annex, &set->steel[i], law);

    if (law == 0) {
        set->xi_limit = 0.0;
        return result;
    }
    const bool have_first = set->concrete_count > 0 && set->concrete && set->steel_count > 0 && set->steel;
    if (have_first && (set->xi_limit < 0.001 || set->steel[0].eps_lim == set->steel[0].eps_uk)) {
        double cu2 = std::fabs(set->concrete[0].eps_cu2);
        double denominator = cu2 + set->steel[0].eps_lim;
        set->xi_limit = denominator > 0.0 ? cu2 / denominator : 0.0;
    } else if (set->xi_limit > 0.999) {
        set->xi_limit = 1.0;
    }

    // Uniform safety factor (DIN 1045-1, 8.5.1 (4): gamma_R = 1.3; 1.1 when
    // the calculation sets its own factors).
    if (set->uniform_factor && set->gamma_c > 1.01) {
        double gamma_r = set->factor_kind ? 1.1 : 1.3;
        double r_c = gamma_r / set->gamma_c;
        double r_s = gamma_r / set->gamma_s;
        set->gamma_c = set->gamma_s = gamma_r;
        for (int i = 0; set->concrete && i < set->concrete_count; ++i) {
            Concrete_Material *c = &set->concrete[i];
            c->fck *= r_c;
            c->eps_c2 = Stbmat_Nonlinear_Strains(law, c->class_index, c->fck, c->density, &c->eps_cu2);
            c->fctm *= r_c;
            c->fcm *= r_c;
            c->ecm *= r_c;
            c->fcd = c->fck * c->alpha_cc / gamma_r;
        }
        for (int i = 0; set->steel && i < set->steel_count; ++i) {
            Reinforcing_Steel *s = &set->steel[i];
            s->fyk *= r_s;
            s->ftk *= r_s;
            s->fyd = s->fyk / gamma_r;
            s->ftd = s->ftk / gamma_r;
        }
    }
    return result;
}

} // namespace

void Stbmat_Partial_Factors(int law, double fck, int situation, double *gamma_c, double *gamma_s,
                            const Nad_Ec2_Params *annex) {
    double gc = gamma_c ? *gamma_c : 1.0;
    double gs = gamma_s ? *gamma_s : 1.0;
    if (law == 0) {
        gc = gs = 1.0;
    } else if (law == 4 || law == 21) {
        // EN 1992-1-1, 2.4.2.4: Table 2.1N and the annex.
        if (situation == 0) {
            gc = annex ? annex->gamma_c[0] : 1.5;
            gs = annex ? annex->gamma_s[0] : 1.15;
        } else if (situation == 1) {
            gc = annex ? annex->gamma_c[3] : 1.2;
            gs = annex ? annex->gamma_s[3] : 1.0;
        } else if (situation != 2) {
            gc = annex ? annex->gamma_c_sls : 1.0;
            gs = annex ? annex->gamma_s_sls : 1.0;
        }
    } else if (fck > 549.5) {
        gc = gs = 1.0;
    } else {
        // DIN 1045-1, 5.3.3 (8) Table 2 and (9): gamma_c / (1.1 - fck/500).
        double f = high_strength_divisor(fck);
        if (situation == 0) {
            gc = 1.5 / f;
            gs = 1.15;
        } else if (situation == 1) {
            gc = 1.3 / f;
            gs = 1.0;
        } else if (situation == 2) {
            gc = gc / f;
        } else {
            gc = gs = 1.0;
        }
    }
    if (gamma_c) *gamma_c = gc;
    if (gamma_s) *gamma_s = gs;
}

double Stbmat_Concrete_Factor(int kind, double fck, double given) {
    if (fck > 549.5) return given;
    double f = high_strength_divisor(fck);
    switch (kind) {
    case 0: return 1.8 / f;
    case 1: return 1.55 / f;
    case 2: return 1.2 * given;
    default: return 1.0;
    }
}

double Stbmat_Limit_Xd(const Material_Set *set, double value) {
    if (!set || set->new_codes == 0 || set->concrete_count < 1 || !set->concrete) return value;
    const Concrete_Material *c = &set->concrete[0];
    double limit;
    if (set->ec2_bridge)
        limit = (c->fck >= 54.9 || c->lightweight) ? 0.23 : 0.30;
    else
        limit = (c->fck >= 54.9 || c->lightweight) ? 0.35 : 0.45;
    if (value < 0.001 || value > limit) return limit;
    return value;
}

int Stbmat_Apply_Factors(Material_Set *set, double gamma_c, double gamma_s, int serviceability) {
    if (!set) return 0;
    const int m = (set->steel && set->steel_count > 0) ? set->steel_count : 0;
    if (!SAVE.present || SAVE.steel_count != m) {
        int *index = nullptr;
        double *values = nullptr;
        if (m > 0) {
            index = static_cast<int *>(MEM_CALLOC(static_cast<size_t>(m), sizeof(int)));
            values = static_cast<double *>(MEM_CALLOC(static_cast<size_t>(m) * SAVED_STEEL_DOUBLES, sizeof(double)));
            if (!index || !values) {
                MEM_FREE(index);
                MEM_FREE(values);
                return 0;
            }
        }
        release_save_area();
        SAVE.steel_index = index;
        SAVE.steel_values = values;
        SAVE.steel_count = m;
        SAVE.present = true;
    }

    Concrete_Material *c = (set->concrete && set->concrete_count > 0) ? &set->concrete[0] : nullptr;
    SAVE.has_concrete = c != nullptr;
    if (c)
        SAVE.concrete = {c->class_index, c->fck, c->nonlinear_law, c->alpha_cc, c->eps_c2, c->eps_cu2,
                         c->n, c->ecm, c->density, c->fctm, c->fcm, c->imposed_strain};
    SAVE.gamma_c = set->gamma_c;
    SAVE.gamma_s = set->gamma_s;
    for (int i = 0; i < m; ++i) {
        const Reinforcing_Steel *s = &set->steel[i];
        double *v = &SAVE.steel_values[i * SAVED_STEEL_DOUBLES];
        SAVE.steel_index[i] = s->steel_index;
        v[0] = s->fyk;
        v[1] = s->fy;
        v[2] = s->ftk;
        v[3] = s->eps_lim;
        v[4] = s->eps_uk;
        v[5] = s->es;
        v[6] = s->reserved_strain;
    }

    const int law = Stbmat_Law_Code(set);
    if (serviceability) {
        if (set->ec2 || set->ec2_bridge) {
            gamma_c = set->annex ? set->annex->gamma_c_sls : 1.0;
            gamma_s = set->annex ? set->annex->gamma_s_sls : 1.0;
        } else {
            gamma_c = gamma_s = 1.0;
        }
        if (c) c->alpha_cc = 1.0;
    }
    if (set->concrete_law == STBMAT_LAW_FACTORS_ONLY) {
        set->gamma_c = gamma_c;
        set->gamma_s = gamma_s;
        return 1;
    }

    for (int i = 0; i < m; ++i) {
        Reinforcing_Steel *s = &set->steel[i];
        s->fyd = s->fyk / gamma_s;
        double ratio = 1.0;
        if (s->steel_index == 4) {  // B500B with its own ductility: k 1.08, eps_uk 5 %
            s->ftk = 1.08 * s->fyk;
            s->eps_uk = 50.0;
        } else if (Stbmat_Steel_Design_End(s->steel_index, 0, s->fyd, s->es, &s->eps_uk, &ratio)) {
            // The other B-steels: the whole characteristic line up to 25 per
            // mille and 1.05 f_yk; the limit strain eps_ud ends the design law only.
            s->ftk = ratio * s->fyk;
        }
        s->ftd = s->ftk / gamma_s;
        s->eps_lim = s->es > 0.0 ? 1000.0 * s->fyd / s->es : 0.0;
    }

    if (c) {
        const int k = c->class_index;
        const int concrete_law = set->concrete_law;
        if (concrete_law == STBMAT_LAW_LINEAR_SECANT || concrete_law == STBMAT_LAW_LINEAR_RATIO) {
            c->fcd = c->alpha_cc * c->fck / gamma_c;
            double e = 0.0;
            bool linear = false;
            if (concrete_law == STBMAT_LAW_LINEAR_SECANT && c->ecm >= 0.001) {
                e = c->ecm / gamma_c;
                linear = true;
            } else if (concrete_law == STBMAT_LAW_LINEAR_RATIO && set->modular_ratio >= 0.001 && m > 0) {
                e = set->steel[0].es / (set->modular_ratio * gamma_c);
                linear = true;
            }
            if (linear && e > 0.0) {
                c->eps_c2 = std::fmax(-1000.0 * c->fcd / e, c->eps_cu2);
                c->n = 1.0;
            } else {
                c->eps_c2 = Stbmat_Bilinear_Strains(law, k, c->fck, c->density, &c->eps_cu2);
                e = c->eps_c2 != 0.0 ? 1000.0 * c->fcd / std::fabs(c->eps_c2) : 0.0;
            }
            c->ecm = e;
            c->fctm = c->fctm / gamma_c;
        } else if (concrete_law == STBMAT_LAW_NONLINEAR) {
            c->fcd = c->fcm / gamma_c;
            c->ecm /= gamma_c;
            c->fctm /= gamma_c;
            if (k <= 29) c->eps_c2 = Stbmat_Nonlinear_Strains(law, k, c->fck, c->density, &c->eps_cu2);
            c->n = Stbmat_Sargin_K(law, c->fcd, c->ecm, c->eps_c2);
            c->nonlinear_law = 1;
        } else {
            c->fcd = c->alpha_cc * c->fck / gamma_c;
            c->ecm /= gamma_c;
            c->fctm /= gamma_c;
        }
        c->class_index = STBMAT_FREE_CLASS;
        if (c->phi > 0.001) {
            c->eps_c2 *= 1.0 + c->phi;
            c->eps_cu2 *= 1.0 + c->phi;
            c->ecm /= 1.0 + c->phi;
        }
        // The section at temperature keeps its thermal pre-strain, which
        // its hot design takes too (it has no shrinkage of a service state).
        if (set->option_2 != 1)
            c->imposed_strain = c->eps_cs < -0.001 ? -c->eps_cs : 0.0;
    }
    set->gamma_c = gamma_c;
    set->gamma_s = gamma_s;
    return 1;
}

int Stbmat_Restore(Material_Set *set) {
    if (!SAVE.present || !set) return 0;
    if (SAVE.has_concrete && set->concrete && set->concrete_count > 0) {
        Concrete_Material *c = &set->concrete[0];
        const Saved_Concrete &v = SAVE.concrete;
        c->class_index = v.class_index;
        c->fck = v.fck;
        c->nonlinear_law = v.nonlinear_law;
        c->alpha_cc = v.alpha_cc;
        c->eps_c2 = v.eps_c2;
        c->eps_cu2 = v.eps_cu2;
        c->n = v.n;
        c->ecm = v.ecm;
        c->density = v.density;
        c->fctm = v.fctm;
        c->fcm = v.fcm;
        c->imposed_strain = v.imposed_strain;
    }
    set->gamma_c = SAVE.gamma_c;
    set->gamma_s = SAVE.gamma_s;
    const int m = (set->steel && set->steel_count < SAVE.steel_count) ? set->steel_count
                                                                        : (set->steel ? SAVE.steel_count : 0);
    for (int i = 0; i < m; ++i) {
        Reinforcing_Steel *s = &set->steel[i];
        const double *v = &SAVE.steel_values[i * SAVED_STEEL_DOUBLES];
        s->steel_index = SAVE.steel_index[i];
        s->fyk = v[0];
        s->fy = v[1];
        s->ftk = v[2];
        s->eps_lim = v[3];
        s->eps_uk = v[4];
        s->es = v[5];
        s->reserved_strain = v[6];
    }
    Stbmat_Design_Laws(set, 0);
    release_save_area();
    return 1;
}

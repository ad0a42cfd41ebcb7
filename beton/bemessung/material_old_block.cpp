// material_old_block.cpp - reader and writer of the older programs'
// material block (contracts and the block's layout in material_old_block.h).
#include "beton/bemessung/material_old_block.h"

#include <climits>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "beton/bemessung/material_old_internal.h"
#include "beton/bemessung/old_file_numbers.h"
#include "itools/line_readers.h"
#include "material/concrete_classes.h"
#include "material/reinforcing_steels.h"
#include "nad/design_state_guard.h"
#include "nad/nad_input_block.h"
#include "nad/nad_set.h"
#include "nad/norm_catalogue.h"
#include "orvlib/orvparam_scan.h"
#include "platform/gui/message.h"

namespace {

const int NEWEST_VERSION = 20;
const int STORED_STEEL_OFFSET = 100; // 5 and 6 are stored as 105 and 106

// Steel index as stored in the block: 105 and 106 for the glass-fibre bar
// and the lattice girder; up to version 18 index 9 meant the free steel.
int Stored_Steel_Index(int index, int version)
{
    if (index == 5 + STORED_STEEL_OFFSET)
        return 5;
    if (index == 6 + STORED_STEEL_OFFSET)
        return 6;
    if (index == 9 && version <= 18)
        return STBMAT_FREE_STEEL;
    return index;
}

void Code_Warning(const char *code)
{
    PrintMessage("!! ACHTUNG !!\nFalsche Programmversion (%s nicht enthalten)\nQuerschnitt wird nach DIN 1045-1 "
                 "bemessen !\n Materialgüten werden ggf. angepasst",
                 code);
}

// Clears the code flags that the settings do not allow (first rule that
// matches only), with its warning.
void Check_Code_Availability(Material_Set *m)
{
    const Material_Code_Settings &s = MATERIAL_CODE_SETTINGS;
    if (!s.bridge_available && m->bridge)
        Code_Warning("DIN-Fachbericht 102");
    else if (!s.austrian_available && m->austrian)
        Code_Warning("ÖNORM B 4700");
    else if (!s.eurocode_available && (m->ec2 || m->ec2_bridge))
        Code_Warning("Eurocode 2");
    else
        return;
    m->bridge = m->austrian = m->ec2 = m->ec2_bridge = 0;
}

// The four values of a free steel: fyd, ftd, eps_uk, Es.
bool Read_Free_Steel(FILE *f, double gamma_s, Reinforcing_Steel *s)
{
    double fyd, ftd;
    if (!Old_Read_Real(f, &fyd) || !Old_Read_Real(f, &ftd) || !Old_Read_Real(f, &s->eps_uk) ||
        !Old_Read_Real(f, &s->es))
        return false;
    s->fyk = gamma_s * fyd;
    s->ftk = gamma_s * ftd;
    return true;
}

// The block's annex part: an embedded legacy set, or the annex name. A block
// without either is cut short.
bool Read_Annex(FILE *f)
{
    if (Nad_Read_Embedded_Keyword(f)) {
        Nad_Set_By_Name(Nad_Legacy_Active_Name());
        return true;
    }
    if (!Find_Key_Line("ACTIV_NADNAME", f, nullptr))
        return false;
    Nad_Read_Input_Keyword(f);
    return true;
}

// Items 1 to 24 into a set allocated for one concrete and two steels.
// Result 0 read, 1 failed.
int Read_Block(FILE *f, Material_Set *m, int *version_out)
{
    Concrete_Material &c = m->concrete[0];
    Reinforcing_Steel &s1 = m->steel[0];
    Reinforcing_Steel &s2 = m->steel[1];
    int first;
    if (!Old_Read_Int(f, &first))
        return 1;
    int v = 0, concrete_code = 0, steel_code = 0;
    // Concrete law and modular ratio of the versions without them (the
    // oldest form too, so that its set reads back from the version-1 block
    // the writer makes of it).
    m->concrete_law = 1;
    m->modular_ratio = 10.0;
    if (first >= 0) {
        // The oldest form: the first number is the concrete code.
        concrete_code = first;
        if (!Old_Read_Int(f, &steel_code))
            return 1;
        m->new_codes = 0;
        m->gamma_c = m->gamma_s = 1.0;
    } else {
        v = first == INT_MIN ? INT_MAX : -first; // no version can be that far out
        if (v > NEWEST_VERSION) {
            PrintMessage("%s", "!! ACHTUNG !!\nEingabedatei aktueller als Programmversion");
            return 1;
        }
        m->new_codes = v >= 2 ? 1 : 0;
        if (!Old_Read_Int(f, &m->factor_kind) || !Old_Read_Real(f, &m->gamma_c) || !Old_Read_Real(f, &m->gamma_s))
            return 1;
        if (v >= 4 && (!Old_Read_Int(f, &m->concrete_law) || !Old_Read_Real(f, &m->modular_ratio)))
            return 1;
        if (v >= 5 && !Old_Read_Int(f, &m->bridge))
            return 1;
        if (v >= 9 && !Old_Read_Int(f, &m->austrian))
            return 1;
        if (v >= 10 && !Old_Read_Int(f, &m->ec2))
            return 1;
        if (v >= 16 && !Old_Read_Int(f, &m->option_2))
            return 1;
        m->option_2 = 0;
        if (v >= 17 && !Old_Read_Int(f, &m->option_1))
            return 1;
        if (v >= 18 && !Old_Read_Int(f, &m->ec2_bridge))
            return 1;
        Check_Code_Availability(m);
        if (!Old_Read_Int(f, &concrete_code) || !Old_Read_Int(f, &steel_code))
            return 1;
    }

    int second = -1;
    if (steel_code < 0) {
        s1.steel_index = ~steel_code; // -code - 1, also for the least int
        if (!Old_Read_Int(f, &second))
            return 1;
    } else {
        s1.steel_index = steel_code;
    }
    if (concrete_code < 0) {
        c.class_index = ~concrete_code;
        if (!Old_Read_Int(f, &c.lightweight) || !Old_Read_Real(f, &c.density))
            return 1;
    } else {
        c.class_index = concrete_code;
        c.lightweight = 0;
        c.density = 2200.0;
    }

    if (v >= 6 && !Old_Read_Real(f, &c.phi))
        return 1;
    if (v >= 7) {
        for (int &s : c.creep_switches)
            if (!Old_Read_Int(f, &s))
                return 1;
        for (int i : {2, 0, 4, 5})
            if (!Old_Read_Real(f, &c.creep_values[i]))
                return 1;
        if (!Old_Read_Real(f, &c.eps_cs))
            return 1;
    } else {
        c.creep_switches[0] = c.creep_switches[1] = 0;
        c.creep_switches[2] = 1;
        c.creep_values[2] = 0.0;
        c.creep_values[0] = 50.0;
        c.creep_values[4] = 28.0;
        c.creep_values[5] = 1.0;
        c.eps_cs = 0.0;
    }
    if (v >= 8 && !Old_Read_Real(f, &c.creep_values[1]))
        return 1;
    if (v >= 11 && !Old_Read_Real(f, &c.creep_values[3]))
        return 1;

    if (v >= 9 || c.class_index >= STBMAT_FREE_CLASS) {
        if (!Old_Read_Real(f, &c.fck))
            return 1;
        double second_value;
        if (!Old_Read_Real(f, &second_value))
            return 1;
        if (v <= 9) // the design strength fcd
            c.alpha_entered = c.fck != 0.0 ? m->gamma_c * second_value / c.fck : 0.0;
        else
            c.alpha_entered = second_value;
        if (!Old_Read_Real(f, &c.eps_c2) || !Old_Read_Real(f, &c.eps_cu2) || !Old_Read_Real(f, &c.n) ||
            !Old_Read_Real(f, &c.ecm))
            return 1;
        if (v >= 3 && !Old_Read_Real(f, &c.fctm))
            return 1;
    }
    if ((v >= 9 || s1.steel_index >= STBMAT_FREE_STEEL) && !Read_Free_Steel(f, m->gamma_s, &s1))
        return 1;
    if (v >= 15) {
        if (!Read_Free_Steel(f, m->gamma_s, &s2))
            return 1;
    } else if (v >= 9 || second >= STBMAT_FREE_STEEL) {
        Skip_Line(f);
        if (Skip_Line(f) == EOF)
            return 1;
        second = -1;
    }
    if (m->new_codes == 0 && Skip_Line(f) == EOF)
        return 1;
    if (v >= 13) {
        if (!Old_Read_Real(f, &s1.fy))
            return 1;
        if (v >= 15) {
            if (!Old_Read_Real(f, &s2.fy))
                return 1;
        } else if (Skip_Line(f) == EOF) {
            return 1;
        }
    }

    if (c.class_index >= STBMAT_FREE_CLASS)
        c.alpha_cc = c.alpha_entered;
    if (v >= 10 && v <= 19 && (m->ec2 || m->ec2_bridge))
        c.alpha_entered = c.alpha_cc = 0.0;
    s1.steel_index = Stored_Steel_Index(s1.steel_index, v);
    if (second == -1)
        s2 = s1;
    else
        s2.steel_index = Stored_Steel_Index(second, v);

    if (v >= 14) {
        // The edition selector knows 0 (DIN 1045-1 (8.08)) and 1 (7.01);
        // another number is a damaged block, not a code path to select.
        int edition;
        if (!Old_Read_Int(f, &edition) || (edition != 0 && edition != 1))
            return 1;
        Norm_Set_Active(edition);
    }
    if (v >= 12 && !Read_Annex(f))
        return 1;

    if (!MATERIAL_CODE_SETTINGS.extended_values) {
        c.phi = 0.0;
        if (v >= 7) {
            c.eps_cs = 0.0;
            c.creep_switches[0] = c.creep_switches[1] = 0;
        }
    }
    m->uniform_factor = 0;
    m->xi_limit = 0.0;
    *version_out = v;
    return 0;
}

// True when every real that Material_Write_Old_Block writes of the set is
// finite, so that the block it makes reads back (Old_Read_Real refuses a
// real that is not finite): a damaged block that gives, say, a free concrete
// of a negative f_ck has a mean tensile strength that is no number.
bool Writes_Back_Readable(const Material_Set &m)
{
    const Concrete_Material &c = m.concrete[0];
    std::vector<double> reals = {m.gamma_c, m.gamma_s, m.modular_ratio, c.density, c.phi, c.eps_cs, c.fck,
                                 c.alpha_entered, c.eps_c2, c.eps_cu2, c.n, c.ecm, c.fctm};
    for (double v : c.creep_values)
        reals.push_back(v);
    for (int i = 0; i < m.steel_count; ++i) {
        const Reinforcing_Steel &s = m.steel[i];
        for (double v : {s.fyk, s.ftk, s.eps_uk, s.es, s.fy})
            reals.push_back(v);
    }
    for (double v : reals)
        if (!std::isfinite(v))
            return false;
    return true;
}

// Text of a real that reads back unchanged.
int Put_Real(FILE *f, const char *lead, double value)
{
    return std::fprintf(f, "%s%.17g", lead, value);
}

// One free steel's four values: fyd and ftd as the reader rebuilds fyk and
// ftk from them with gamma_s.
bool Write_Free_Steel(FILE *f, const Reinforcing_Steel &s, double gamma_s, const char *lead)
{
    return Put_Real(f, lead, Old_Stored_Quotient(s.fyk, gamma_s)) >= 0 &&
           Put_Real(f, " ", Old_Stored_Quotient(s.ftk, gamma_s)) >= 0 && Put_Real(f, " ", s.eps_uk) >= 0 &&
           Put_Real(f, " ", s.es) >= 0;
}

// Index of the first steel as stored.
int Stored_First_Index(int index)
{
    return index == 5 || index == 6 ? index + STORED_STEEL_OFFSET : index;
}

} // namespace

int Material_Read_Old_Block(FILE *file, Material_Set *set)
{
    if (!file || !set)
        return 1;
    Material_Set local;
    Stbmat_Clear(&local);
    Design_State_Guard design_state; // the block sets the edition and the annex
    int version = 0;
    int result = Stbmat_Alloc(&local, 1, 2);
    if (result == 0)
        result = Read_Block(file, &local, &version);
    if (result == 0 && Stbmat_Design_Laws(&local, 1) != 0)
        result = 1;
    // What the block's own writer could not write back readable is refused
    // here, not written as "-nan" and refused on the next reading.
    if (result == 0 && !Writes_Back_Readable(local))
        result = 1;
    if (result != 0) {
        Stbmat_Free(&local);
        return 1;
    }
    design_state.Keep();
    Stbmat_Free(set);
    *set = local;
    MATERIAL_OLD_BLOCK_VERSION = version;
    return 0;
}

int Material_Write_Old_Block(FILE *file, const Material_Set *set)
{
    if (!file || !set || set->concrete_count < 1 || !set->concrete || set->steel_count < 1 || !set->steel)
        return 1;
    const Concrete_Material &c = set->concrete[0];
    const Reinforcing_Steel &s1 = set->steel[0];
    const Reinforcing_Steel &s2 = set->steel_count >= 2 ? set->steel[1] : set->steel[0];
    const bool new_codes = set->new_codes != 0;
    const int first_index = Stored_First_Index(s1.steel_index);
    bool ok = std::fprintf(file, "%d", new_codes ? -NEWEST_VERSION : -1) >= 0 &&
              std::fprintf(file, " %d", set->factor_kind) >= 0 && Put_Real(file, " ", set->gamma_c) >= 0 &&
              Put_Real(file, " ", set->gamma_s) >= 0;
    if (ok && new_codes)
        ok = std::fprintf(file, " %d", set->concrete_law) >= 0 && Put_Real(file, " ", set->modular_ratio) >= 0 &&
             std::fprintf(file, " %d %d %d %d %d %d", set->bridge, set->austrian, set->ec2, set->option_2,
                          set->option_1, set->ec2_bridge) >= 0;
    ok = ok && std::fprintf(file, "%d %d %d %d", ~c.class_index, ~first_index, s2.steel_index, c.lightweight) >= 0 &&
         Put_Real(file, " ", c.density) >= 0;
    if (!ok)
        return 1;

    if (!new_codes) {
        // Version 1: a free concrete (with its design strength) and a free
        // first steel follow where the reader of version 1 takes them; for a
        // free second steel the reader passes over two lines and then the
        // rest of a third.
        if (c.class_index >= STBMAT_FREE_CLASS)
            ok = Put_Real(file, " ", c.fck) >= 0 &&
                 Put_Real(file, " ", Old_Stored_Quotient(c.alpha_entered, set->gamma_c, c.fck)) >= 0 &&
                 Put_Real(file, " ", c.eps_c2) >= 0 && Put_Real(file, " ", c.eps_cu2) >= 0 &&
                 Put_Real(file, " ", c.n) >= 0 && Put_Real(file, " ", c.ecm) >= 0;
        if (ok && first_index >= STBMAT_FREE_STEEL)
            ok = Write_Free_Steel(file, s1, set->gamma_s, " ");
        ok = ok && std::fputc('\n', file) != EOF;
        if (ok && s2.steel_index >= STBMAT_FREE_STEEL)
            ok = Write_Free_Steel(file, s2, set->gamma_s, "") && std::fputs("\n\n", file) != EOF;
        return ok && !std::ferror(file) ? 0 : 1;
    }

    ok = std::fputc('\n', file) != EOF && Put_Real(file, " ", c.phi) >= 0 &&
         std::fprintf(file, " %d %d %d", c.creep_switches[0], c.creep_switches[1], c.creep_switches[2]) >= 0;
    for (int i : {2, 0, 4, 5})
        ok = ok && Put_Real(file, " ", c.creep_values[i]) >= 0;
    ok = ok && Put_Real(file, " ", c.eps_cs) >= 0 && Put_Real(file, " ", c.creep_values[1]) >= 0 &&
         Put_Real(file, " ", c.creep_values[3]) >= 0 && std::fputc('\n', file) != EOF;
    ok = ok && Put_Real(file, "", c.fck) >= 0 && Put_Real(file, " ", c.alpha_entered) >= 0 &&
         Put_Real(file, " ", c.eps_c2) >= 0 && Put_Real(file, " ", c.eps_cu2) >= 0 && Put_Real(file, " ", c.n) >= 0 &&
         Put_Real(file, " ", c.ecm) >= 0 && Put_Real(file, " ", c.fctm) >= 0 && std::fputc('\n', file) != EOF;
    ok = ok && Write_Free_Steel(file, s1, set->gamma_s, "") && std::fputc('\n', file) != EOF;
    ok = ok && Write_Free_Steel(file, s2, set->gamma_s, "") && std::fputc('\n', file) != EOF;
    ok = ok && Put_Real(file, "", s1.fy) >= 0 && Put_Real(file, " ", s2.fy) >= 0 && std::fputc('\n', file) != EOF;
    ok = ok && std::fprintf(file, " %d", Norm_Active()) >= 0 && Nad_Write_Input(file) >= 0;
    return ok && !std::ferror(file) ? 0 : 1;
}

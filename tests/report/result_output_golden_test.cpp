// The result writers of one check type as the calculation run calls them,
// written into an output list and compared byte for byte (code page 850)
// with golden files: the notes, the design-force table with its legend, the
// legend of a table piece, the "Ergebnis" and the "Endergebnis" lines.
//
// The section is the rectangle b = 30 cm, h = 60 cm with the three
// combinations (N, M) = (0, 200 kNm), (0, -120 kNm), (-400 kN, 250 kNm). The
// required areas (A_su 8.55 cm2, A_so 4.89 cm2, A_su 7.16 cm2) and, in the
// second file, the shear and torsion values are entered by hand: these tests
// pin the writing, not the design.
#include <gtest/gtest.h>

#include "platform/layout/vev_layout.h"
#include "report/results_columns.h"
#include "report/vev_design_force_table.h"
#include "report/vev_report_notes.h"
#include "report/vev_result_lines.h"
#include "report/vev_results_legend.h"
#include "tests/report/report_fixture.h"
#include "tests/support/nad_test_env.h"

namespace {
struct Row {
    double n_kn, m_knm, v_kn, t_knm;               // design forces
    double a_so, a_su, a_sbv, a_sbt, a_st, u_vt;   // required reinforcement, utilisation
};

// Fills the bending results and their envelopes (per type and overall).
void Fill_Bending_Results(Section_Model *m, const Row (&rows)[3])
{
    Give_Results(m, 0, 3);
    Reinforcement_Amounts envelope{};
    for (int i = 0; i < 3; ++i) {
        const Row &r = rows[i];
        Combination_Result &q = m->results[0][i];
        q.forces[FORCE_N] = r.n_kn * 1000.0;
        q.forces[FORCE_M_Y] = r.m_knm * 1.0e6;
        q.forces[FORCE_V_Z] = r.v_kn * 1000.0;
        q.forces[FORCE_T] = r.t_knm * 1.0e6;
        double *v = q.amounts.value;
        v[AMOUNT_TOP] = r.a_so;
        v[AMOUNT_BOTTOM] = r.a_su;
        v[AMOUNT_LINKS_SHEAR] = r.a_sbv;
        v[AMOUNT_LINKS_TORSION] = r.a_sbt;
        v[AMOUNT_TORSION_BARS] = r.a_st;
        v[AMOUNT_TORSION_U_Z] = r.u_vt;
        for (int k = 0; k < AMOUNT_COUNT; ++k)
            envelope.value[k] = std::max(envelope.value[k], v[k]);
    }
    m->envelopes[0] = envelope;
    m->envelopes[LOAD_TABLE_COUNT] = envelope;
}

// The writers in the order of the calculation run.
std::string Result_Output(Section_Model *m, Results_Table_Columns &columns)
{
    Vev_End_Text(nullptr);
    Vev_Set_Marks_Off(0);
    Captured_Stream out;
    FILE *f = out.get();

    int notes = Vev_Report_Notes(m, nullptr);
    if (notes > 0) {
        Vev_Printf(f, "%s╬HHinweis%s\n", LINE_PREFIX, notes > 1 ? "e" : "");
        Vev_Report_Notes(m, f);
    }

    Vev_End_Text(f);
    VEV_setFlags(f, 640);
    Vev_Design_Force_Table(f, m, &columns);
    Vev_Set_Text_Style(3);
    Vev_Printf(f, "%s", LINE_PREFIX);
    Vev_Results_Legend(f, m, &columns, 4);
    Vev_Printf(f, "\n");
    Vev_Set_Text_Style(4);

    const double tab = 5.0;
    Vev_Set_Tab_Stops(2, nullptr, &tab, 1);
    Vev_Printf(f, "%s╬HErgebnis\n", LINE_PREFIX);
    Vev_Reinforcement_Lines(&m->envelopes[0], m, f, nullptr, "erforderliche Bewehrung", 4, 0, 0);
    Vev_Torsion_Flange_Lines(m, 0, f, 0);
    if (m->base_on) {
        Vev_Reinforcement_Lines(&m->envelopes[0], m, f, nullptr, "einschl. Grundbewehrung", 4, 1, 0);
        Vev_Torsion_Flange_Lines(m, 0, f, 1);
    }
    Vev_Shear_Utilisation_Lines(m, 0, nullptr, "Ausnutzung", f);
    Vev_Printf(f, "%s╬HEndergebnis\n", LINE_PREFIX);
    Vev_Reinforcement_Lines(&m->envelopes[LOAD_TABLE_COUNT], m, f, nullptr, "maximale Bewehrung", 4, 1,
                            0);
    Vev_Torsion_Flange_Lines(m, -1, f, 1);
    Vev_Shear_Utilisation_Lines(m, -1, nullptr, "maximale Ausnutzung", f);
    Vev_Clear_Tab_Stops();
    Vev_End_Text(f);
    return out.Text();
}

class ResultOutputGolden : public Nad_Env {
  protected:
    void SetUp() override
    {
        Nad_Env::SetUp();
        Nad_Base_Number();
        ACTIVE_NAD.base_number = 0;
    }
};
} // namespace

TEST_F(ResultOutputGolden, BendingOnlyRectangle)
{
    Model_Ptr m = Bending_Rectangle();
    const Row rows[3] = {{0.0, 200.0, 0, 0, 0.0, 8.55, 0, 0, 0, 0},
                         {0.0, -120.0, 0, 0, 4.89, 0.0, 0, 0, 0, 0},
                         {-400.0, 250.0, 0, 0, 0.0, 7.16, 0, 0, 0, 0}};
    Fill_Bending_Results(m.get(), rows);
    Results_Table_Columns columns;
    Results_Columns_Clear(&columns, 0, 0);
    columns.flag[RCOL_N] = columns.flag[RCOL_M] = 1;
    columns.flag[RCOL_A_SO] = columns.flag[RCOL_A_SU] = 1;
    Expect_Golden(Result_Output(m.get(), columns), "result_output_bending.vev");
}

TEST_F(ResultOutputGolden, RectangleWithShearAndTorsion)
{
    Model_Ptr m = Bending_Rectangle();
    m->shear_on = 1;
    m->torsion_on = 1;
    m->min_shear_mode = 2;    // minimum links as for a plate: a note
    m->min_reinforcement = 1; // minimum-reinforcement rows in the force table
    m->extra_results[0].forces[FORCE_M_Y] = 95.0e6;
    m->base_on = 1;
    m->face_area[0] = 3.08; // 2 bars 14 mm at the bottom
    m->face_area[1] = 2.26; // 2 bars 12 mm at the top
    m->base_shear_reinforcement = 6.70;
    const Row rows[3] = {{0.0, 200.0, 150.0, 20.0, 0.0, 8.55, 5.24, 2.10, 3.60, 0.85},
                         {0.0, -120.0, -90.0, 12.0, 4.89, 0.0, 3.10, 1.25, 2.15, 0.52},
                         {-400.0, 250.0, 180.0, 25.0, 0.0, 7.16, 6.28, 2.60, 4.45, 0.97}};
    Fill_Bending_Results(m.get(), rows);
    Results_Table_Columns columns;
    Results_Columns_Clear(&columns, 0, 0);
    for (int c : {RCOL_N, RCOL_M, RCOL_V, RCOL_T, RCOL_A_SO, RCOL_A_SU, RCOL_A_SBV, RCOL_A_SBT,
                  RCOL_A_ST, RCOL_U_VT})
        columns.flag[c] = 1;
    Expect_Golden(Result_Output(m.get(), columns), "result_output_shear_torsion.vev");
}

// The design-force tables of pages 2 to 8: the unit choice (shown values
// and the unchanged store), the grey columns by check type and section,
// the store of hidden columns and of an empty table, the titles and buttons
// of the section, and the display-only table of taken-over forces.
#include <cmath>

#include "tests/pages/load_table_fixture.h"

namespace {

// N 100 kN, M_y 50 kNm, M_z 12 kNm, V_y 8 kN, V_z 20 kN, T 3 kNm in N and N*mm.
const Load_Combination FULL = {"Lk 1", 100e3, 50e6, 12e6, 8e3, 20e3, 3e6};

TEST_F(Load_Table_Test, UnitChoiceScalesTheShownValuesAndLeavesTheStore)
{
    m->section_type = SECTION_CIRCLE; // every column editable
    Set_Table(CHECK_BENDING, {FULL});
    struct Case {
        int unit;
        double shown[6]; // N, M_y, V_z, M_z, V_y, T
    } cases[] = {
        // kN, kNm: 1e5 N * 1e-3; 5e7 N*mm * 1e-6.
        {0, {100.0, 50.0, 20.0, 12.0, 8.0, 3.0}},
        // kNcm: 1 kNm = 100 kNcm, so every moment 100 times larger.
        {1, {100.0, 5000.0, 20.0, 1200.0, 8.0, 300.0}},
        // N, Nm: 1 kN = 1000 N, 1 kNm = 1000 Nm.
        {2, {100000.0, 50000.0, 20000.0, 12000.0, 8000.0, 3000.0}},
        {0, {100.0, 50.0, 20.0, 12.0, 8.0, 3.0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.unit);
        m->load_unit = c.unit;
        Draw(CHECK_BENDING); // stores the table of the last drawing first
        const Load_Table_Row *r = Row(CHECK_BENDING, 0);
        ASSERT_NE(r, nullptr);
        const double shown[6] = {r->n, r->m_y, r->v_z, r->m_z, r->v_y, r->t};
        for (int k = 0; k < 6; ++k)
            EXPECT_NEAR(shown[k], c.shown[k], 1e-9 * std::fabs(c.shown[k])) << k;
        EXPECT_EQ(std::string(r->name), "Lk 1" + std::string(36, ' '));
    }
    Load_Tables_Store_All(m.get());
    EXPECT_EQ(LOAD_TABLE_HANDLES[CHECK_BENDING], -1);
    const Load_Combination &s = m->loads[CHECK_BENDING][0];
    EXPECT_NEAR(s.n, 100e3, 1e-6);
    EXPECT_NEAR(s.m_y, 50e6, 1e-3);
    EXPECT_NEAR(s.m_z, 12e6, 1e-3);
    EXPECT_NEAR(s.v_y, 8e3, 1e-6);
    EXPECT_NEAR(s.v_z, 20e3, 1e-6);
    EXPECT_NEAR(s.t, 3e6, 1e-3);
    EXPECT_EQ(std::string(s.name).substr(0, 4), "Lk 1");
}

TEST_F(Load_Table_Test, GreyColumnsByCheckTypeAndSection)
{
    struct Case {
        const char *what;
        int type, uniaxial, kind;
        bool active[6]; // N, M_y, V_z, M_z, V_y, T
    } cases[] = {
        {"uniaxial rectangle, bending", SECTION_RECTANGLE, 1, CHECK_BENDING, {1, 1, 1, 0, 0, 1}},
        {"uniaxial circle, bending", SECTION_CIRCLE, 1, CHECK_BENDING, {1, 1, 1, 1, 1, 1}},
        {"biaxial rectangle, bending", SECTION_RECTANGLE, 0, CHECK_BENDING, {1, 1, 1, 1, 1, 1}},
        {"slab: no torsion", SECTION_SLAB, 1, CHECK_BENDING, {1, 1, 1, 0, 0, 0}},
        {"stresses", SECTION_RECTANGLE, 1, CHECK_STRESS, {1, 1, 0, 0, 0, 0}},
        {"fatigue: shear, no torsion", SECTION_RECTANGLE, 0, CHECK_FATIGUE, {1, 1, 1, 1, 1, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        m->section_type = c.type;
        m->uniaxial = c.uniaxial;
        Set_Table(c.kind, {FULL});
        Draw(c.kind);
        std::vector<const View_Area_Item *> cells = Items(VIEW_ITEM_FLOAT_FIELD);
        ASSERT_GE(cells.size(), 6u);
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(View_Area_Item_Active(cells[k]), c.active[k] ? 1 : 0) << k;
            EXPECT_EQ(cells[k]->colour, c.active[k] ? SCREEN_PALETTE.blue : SCREEN_PALETTE.silver) << k;
        }
        Load_Tables_Store_All(m.get());
    }
}

TEST_F(Load_Table_Test, StoringDropsHiddenColumnsAndKeepsOneCombination)
{
    // A stress table (kind 2) shows no shear and no torsion: storing it
    // clears V_y, V_z and T and keeps N and the moments.
    Set_Table(CHECK_STRESS, {FULL});
    Draw(CHECK_STRESS);
    Load_Tables_Store_All(m.get());
    const Load_Combination &s = m->loads[CHECK_STRESS][0];
    EXPECT_NEAR(s.n, 100e3, 1e-6);
    EXPECT_NEAR(s.m_y, 50e6, 1e-3);
    EXPECT_NEAR(s.m_z, 12e6, 1e-3); // grey in uniaxial design, still stored
    EXPECT_EQ(s.v_y, 0.0);
    EXPECT_EQ(s.v_z, 0.0);
    EXPECT_EQ(s.t, 0.0);

    // Every row deleted: one blank combination.
    Set_Table(CHECK_BENDING, {FULL, FULL, FULL});
    Draw(CHECK_BENDING);
    EXPECT_EQ(List_Table_Row_Count(LOAD_TABLE_HANDLES[CHECK_BENDING]), 3);
    List_Table_Clear_Rows(LOAD_TABLE_HANDLES[CHECK_BENDING]);
    Load_Tables_Store_All(m.get());
    ASSERT_EQ(m->load_count[CHECK_BENDING], 1);
    const Load_Combination &b = m->loads[CHECK_BENDING][0];
    EXPECT_EQ(std::string(b.name), std::string(40, ' '));
    EXPECT_EQ(Load_Record_Is_Nonzero(&b), 0);
    EXPECT_EQ(b.n, 0.0);
    EXPECT_EQ(b.m_y, 0.0);
}

TEST_F(Load_Table_Test, TitlesButtonsAndTakenOverTables)
{
    struct Case {
        const char *what;
        int kind;
        void (*setup)(Section_Model *);
        const char *title;
        bool editable; // row buttons, active cells
    } cases[] = {
        {"bending", CHECK_BENDING, [](Section_Model *) {},
         "Schnittgrößen im Grenzzustand der Tragfähigkeit (i.A. ständige und veränderliche Bemessungssituation)", true},
        {"tightness, water-polluting substances", CHECK_TIGHTNESS, [](Section_Model *s) { s->tight_kind = 1; },
         "Schnittgrößen der Dichtigkeits-Bemessungssituation (i.A. ständige und veränderliche Einwirkungen)", true},
        {"tightness, crack width", CHECK_TIGHTNESS, [](Section_Model *s) { s->tight_proof = 1; },
         "Schnittgrößen im Grenzzustand der Gebrauchstauglichkeit (i.A. häufige Einwirkungskombination)", true},
        {"tightness, compression zone", CHECK_TIGHTNESS, [](Section_Model *) {},
         "Schnittgrößen im Grenzzustand der Gebrauchstauglichkeit (i.A. seltene (charakt.) Einwirkungskombination)",
         true},
        {"fatigue, simplified", CHECK_FATIGUE, [](Section_Model *s) { s->fatigue_method = 1; },
         "Schnittgrößen im Grenzzustand der Gebrauchstauglichkeit (i.A. häufige Einwirkungskombination)", true},
        {"fatigue, ranges", CHECK_FATIGUE, [](Section_Model *) {},
         "Schnittgrößen der Ermüdungs-Bemessungssituation (zyklische und nicht zyklische Einwirkungen)", true},
        {"safety check of its own forces", CHECK_SAFETY, [](Section_Model *s) { s->check_safety = 1; },
         "Schnittgrößen für den Sicherheitsnachweis", true},
        {"safety check taking over", CHECK_SAFETY,
         [](Section_Model *s) { s->check_safety = 1, s->safety_take_forces = 1; },
         "Schnittgrößen für den Sicherheitsnachweis", false},
        {"strain state taking over", CHECK_STRAIN,
         [](Section_Model *s) { s->check_strain = 1, s->strain_take_forces = 1; },
         "Schnittgrößen für den Dehnungszustand", false},
    };
    for (int tool = 0; tool <= 1; ++tool) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.what) + (tool ? " with the selection tool" : ""));
            for (int k = 0; k < LOAD_TABLE_COUNT; ++k)
                MEM_FREE(m->loads[k]);
            *m = Section_Model{};
            m->uniaxial = 1;
            for (int k = 0; k < LOAD_TABLE_COUNT; ++k)
                Loads_Alloc_Table(m.get(), 1, k);
            c.setup(m.get());
            SELECTION_TOOL_AVAILABLE = tool;
            Draw(c.kind);
            EXPECT_TRUE(Has_Text(c.title));
            EXPECT_TRUE(Has_Text("Kräfte / Momente in "));
            const List_Table *t = List_Table_Of(LOAD_TABLE_HANDLES[c.kind]);
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(t->append_on, c.editable ? 1 : 0);
            EXPECT_EQ(t->delete_on, c.editable ? 1 : 0);
            EXPECT_EQ(t->max_rows, 10000);
            EXPECT_EQ(View_Area_Item_Active(Items(VIEW_ITEM_FLOAT_FIELD)[0]), c.editable ? 1 : 0);
            const size_t buttons = Items(VIEW_ITEM_BITMAP_BUTTON).size();
            EXPECT_EQ(buttons, c.editable && tool ? 3u : 0u);
            EXPECT_EQ(Has_Text("Schnittgrößen aus Text-Datei einlesen"), c.editable && tool == 1);
            // Without the tool only "Tabelle löschen", as an action button.
            bool clear_button = false;
            for (const View_Area_Item *it : Items(VIEW_ITEM_HOT_SPOT))
                clear_button |= it->text && std::string(it->text) == "Tabelle löschen";
            EXPECT_EQ(clear_button, c.editable && tool == 0);
            Load_Tables_Store_All(m.get());
        }
    }
}

} // namespace

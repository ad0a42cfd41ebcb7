// Every page field's range lies within what the calculation takes: a value
// at either end of a field's page range passes the calculation's own checks
// (the heat transfer's model check, the data check, the plausibility rules
// after an edit, the form transfer) and comes out unchanged, so that the
// range a field says is the range the design works with. The walk over all
// fields of all pages (page_field_ranges_test.cpp) holds that each field
// refuses beyond its page range and that the range lies within the reader's.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "beton_ec2/querschnitt/model_check.h"
#include "pages/page_field_ranges.h"
#include "stbnch/brand_fire_record.h"
#include "stbnch/brand_heat_divisions.h"
#include "stbnch/brand_heat_frame.h"
#include "stbnch/heat_mesh.h"
#include "stbnch/heat_model.h"
#include "tests/pages/page_form_fixture.h"

namespace {

// A 30 x 50 cm rectangle burning on all sides, as the heat transfer takes it.
Heat_Model Calc_Heat_Model()
{
    Heat_Model h{};
    Heat_Init_Model(&h);
    h.shape = 0;
    h.dim[0] = 30.0, h.dim[1] = 50.0;
    h.divisions_y = h.divisions_z = 12;
    h.exposed_faces = 15;
    return h;
}

TEST(Page_Field_Calculation, FireValuesAtThePageEndsPassTheHeatCheck)
{
    // Beyond: values the pages took before and the heat transfer refuses
    // (stbnch/heat_model.cpp); each lies outside the page range.
    struct Case {
        const char *row;
        std::function<void(Heat_Model *, double)> set;
        double refused;
    } cases[] = {
        {"fire_moisture", [](Heat_Model *h, double v) { h->moisture = v; }, 100.0},
        {"fire_convection", [](Heat_Model *h, double v) { h->convection = v; }, 10000.0},
        {"fire_emissivity", [](Heat_Model *h, double v) { h->emissivity = v; }, 0.0},
        {"fire_duration", [](Heat_Model *h, double v) { h->duration = v; }, 100000.0},
        {"fire_density", [](Heat_Model *h, double v) { h->density = v; }, 0.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.row);
        const Input_Range page = Page_Field_Range(c.row);
        for (double end : {page.min, page.max}) {
            Heat_Model h = Calc_Heat_Model();
            c.set(&h, end);
            const char *refusal = Heat_Check_Model(&h);
            EXPECT_EQ(refusal, nullptr) << end << ": " << refusal;
        }
        Heat_Model h = Calc_Heat_Model();
        c.set(&h, c.refused);
        EXPECT_NE(Heat_Check_Model(&h), nullptr) << c.refused;
        EXPECT_FALSE(c.refused >= page.min && c.refused <= page.max) << c.refused;
    }
}

// The grid of the temperature field: n_y = 4 z (a + 1) divisions across a
// rectangle for z zones at accuracy a (0 .. 2), so a spacing of at least
// 0.01 cm needs a width of 0.04 z (a + 1) cm: 6 cm for the page's 50 zones.
// Held over rectangles from 6 cm, every exposure and every zone count and
// accuracy the page takes.
TEST(Page_Field_Calculation, ZoneCountsOfThePageKeepTheGridSpacing)
{
    const Input_Range zones = Page_Field_Range("fire_zones");
    ASSERT_GE(zones.min, 3.0); // EN 1992-1-2, B.2 (2): at least 3 zones
    const double sizes[] = {6.0, 7.5, 12.0, 25.0, 40.0, 80.0, 150.0};
    int walked = 0;
    for (double b : sizes)
        for (double h : sizes)
            for (int faces = 1; faces <= 15; ++faces)
                for (int z = int(zones.min); z <= int(zones.max); ++z)
                    for (int a = 0; a <= 2; ++a) {
                        Fire_Record record{};
                        record.kind = FIRE_RECTANGLE;
                        record.dim[0] = b, record.dim[1] = h;
                        record.exposed_faces = faces;
                        Brand_Heat_Frame frame{};
                        ASSERT_EQ(Brand_Heat_Frame_Of(&record, &frame), 1);
                        Heat_Model model = Calc_Heat_Model();
                        model.shape = frame.shape;
                        for (int i = 0; i < 6; ++i)
                            model.dim[i] = frame.part[i];
                        model.exposed_faces = frame.faces;
                        int zone_count = z, accuracy = a;
                        ASSERT_EQ(Brand_Heat_Divisions(&zone_count, &accuracy, frame.d_max, frame.w,
                                                       frame.row_factor, &model.divisions_y, &model.divisions_z),
                                  1);
                        Heat_Mesh mesh{};
                        const char *reason = nullptr;
                        Heat_Mesh_Size(&model, &mesh, &reason);
                        if (reason && std::string(reason) == "Rasterabstand unter 0.01 cm")
                            ADD_FAILURE() << b << " x " << h << " cm, faces " << faces << ", " << z
                                          << " zones, accuracy " << a;
                        ++walked;
                    }
    EXPECT_GT(walked, 0);
}

// A model value at a page end, the check that must keep it, and the state
// the check needs to look at it.
struct Kept_Case {
    const char *row;
    const char *stage; // "data check", "plausibility", "transfer"
    std::function<void(Section_Model *)> prepare;
    std::function<void(Section_Model *, double)> set;
    std::function<double(const Section_Model *)> get;
};

void Free_Concrete(Section_Model *m)
{
    m->concrete_class = FREE_CONCRETE_CLASS;
    m->eps_c1 = m->eps_c2 = m->eps_c3 = -2.0;
    m->eps_cu1 = m->eps_cu2 = m->eps_cu3 = -3.5;
}

void Tightness(Section_Model *m, int kind)
{
    m->check_tightness = 1, m->tight_kind = kind, m->tight_proof = 0;
    m->f_ck = 35.0, m->e_tk_allowed = 1.0e5, m->x_d_allowed = 100.0;
}

#define VALUE(field) \
    [](Section_Model *m, double v) { m->field = v; }, [](const Section_Model *m) { return double(m->field); }

const Kept_Case KEPT[] = {
    {"strut_angle", "data check", [](Section_Model *m) { m->check_bending = m->shear_on = 1, m->strut_mode = 2; },
     VALUE(strut_angle)},
    {"fire_duration", "data check",
     [](Section_Model *m) { m->check_fire = 1, m->fire_method = 0, m->fire_profile_method = 0; },
     VALUE(fire_duration)},
    {"eps_c1", "data check", Free_Concrete, VALUE(eps_c1)},
    {"eps_c2", "data check", Free_Concrete, VALUE(eps_c2)},
    {"eps_c3", "data check", Free_Concrete, VALUE(eps_c3)},
    {"eps_cu1", "data check", Free_Concrete, VALUE(eps_cu1)},
    {"eps_cu2", "data check", Free_Concrete, VALUE(eps_cu2)},
    {"eps_cu3", "data check", Free_Concrete, VALUE(eps_cu3)},
    {"alpha_e", "data check", [](Section_Model *m) { m->sls_law = 3, m->alpha_e[1] = 15.0; }, VALUE(alpha_e[0])},
    {"x_d_allowed", "data check", [](Section_Model *m) { Tightness(m, 0); }, VALUE(x_d_allowed)},
    {"gamma_e_tight", "data check", [](Section_Model *m) { Tightness(m, 1); }, VALUE(gamma_e_tight)},
    {"humidity", "plausibility", [](Section_Model *) {}, VALUE(humidity)},
    {"phi_eff", "plausibility", [](Section_Model *) {}, VALUE(phi_eff)},
    {"c_vd", "plausibility", [](Section_Model *m) { m->check_bending = m->shear_on = m->z_check = 1; },
     VALUE(c_vd)},
    {"fire_l0", "transfer", [](Section_Model *m) { m->check_fire = 1, m->fire_method = 1; }, VALUE(fire_l0)},
    {"fire_l0", "transfer", [](Section_Model *m) { m->check_fire = 1, m->fire_method = 2; }, VALUE(fire_l0)},
    {"fire_f_1_2", "transfer", [](Section_Model *m) { m->check_fire = 1, m->fire_method = 2; }, VALUE(fire_f_1_2)},
};
#undef VALUE

class Page_Field_Calculation_Kept : public Page_Forms {};

TEST_F(Page_Field_Calculation_Kept, ValuesAtThePageEndsComeOutOfTheCalculationChecksUnchanged)
{
    for (const Kept_Case &c : KEPT) {
        SCOPED_TRACE(std::string(c.row) + ", " + c.stage);
        Input_Range page = Page_Field_Range(c.row);
        Model_Set_Defaults(m.get());
        c.prepare(m.get());
        if (std::string(c.row) == "fire_l0") {
            // The page narrows the effective length per method (page 8).
            page.min = std::fmax(page.min, m->fire_method == 1 ? 1.0 : 2.0);
            page.max = std::fmin(page.max, m->fire_method == 1 ? 3.0 : 6.0);
        }
        for (double end : {page.min, page.max}) {
            Model_Set_Defaults(m.get());
            c.prepare(m.get());
            const bool transfer = std::string(c.stage) == "transfer";
            FORM_FILLED = 0;
            if (transfer)
                Model_To_Form(m.get());
            c.set(m.get(), end);
            if (transfer)
                Form_To_Model(m.get());
            else if (std::string(c.stage) == "plausibility")
                Normalise_Input(m.get());
            else
                EXPECT_EQ(Model_Check_Data(m.get(), nullptr, 0), 0) << end;
            EXPECT_EQ(c.get(m.get()), end);
        }
    }
}

} // namespace

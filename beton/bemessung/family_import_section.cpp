// family_import_section.cpp - the section of an older record judged as its
// file holds it, before the older program's normalisation (contract in
// family_import_internal.h, Family_Section_Judges).
//
// The older programs' readers take the amount of a negative dimension or
// axis distance (a width of -30 cm as 30) and refuse a dimension of 0 with
// "Fehler: Querschnittsabmessungen", without the field or the value. The
// import takes no value that is made to fit: the section is converted as
// the file holds it into a copy of the position's model and judged by the
// rules the read of the input file saved from it applies, and a refusal
// names the field by its page's label and the value.
#include <initializer_list>
#include <memory>

#include "beton/bemessung/family_import_internal.h"
#include "beton/bemessung/model_15_file.h"
#include "beton/bemessung/model_21_file.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "beton_ec2/querschnitt/section_value_refusal.h"
#include "platform/log.h"

namespace {

// Judges the section of a copy of the position's model into which `convert`
// wrote the record's section: the section's lengths of the copy start at 0
// (which every reader's row takes), so that what is judged is what the
// record brings. Only the record's standard kinds (`kinds` of them, from 0)
// have a section of the model. Result 0 taken, 1 refused (the refusal kept).
template <typename Record>
int Judge(const Record *record, void *user, void (*convert)(const Record &, Section_Model *), int kinds)
{
    const Family_Section_Judges &judges = *static_cast<const Family_Section_Judges *>(user);
    if (record->section_kind < 0 || record->section_kind >= kinds)
        return 0; // the older reader judges it (a plate element, a type it does not know)
    // The copy shares the position's tables; the judgement reads the
    // section's fields only.
    std::unique_ptr<Section_Model> copy(new Section_Model(*judges.model));
    for (double *v : {&copy->h, &copy->b, &copy->h_top, &copy->b_top, &copy->h_bottom, &copy->b_bottom,
                      &copy->r_outer, &copy->r_inner, &copy->d_top, &copy->d_bottom, &copy->d_side, &copy->d_outer,
                      &copy->d_inner, &copy->d_left, &copy->d_right, &copy->t_top, &copy->t_bottom, &copy->t_left,
                      &copy->t_right})
        *v = 0.0;
    convert(*record, copy.get());
    char refused[256];
    if (!Model_Section_Read_Would_Refuse(*copy, refused, sizeof refused, judges.label))
        return 0;
    Platform_Logf("import", "%s", refused);
    Family_Import_Set_Refusal(refused);
    return 1;
}

// Member 15: rectangle, T-section (or upstand beam), I-section, circle.
int Judge15(const Model15_Section *record, void *user)
{
    return Judge(record, user, Family_Convert_Section15, 4);
}

// Member 21: rectangle, T-section, I-section (its polygon has a part of its
// own).
int Judge21(const Model21_Section *record, void *user)
{
    return Judge(record, user, Family_Convert_Section21, 3);
}

} // namespace

Family_Section_Judges::Family_Section_Judges(const Section_Model *m, const char *(*l)(const char *row))
    : model(m), label(l)
{
    MODEL15_SECTION_JUDGE = {Judge15, this};
    MODEL21_SECTION_JUDGE = {Judge21, this};
}

Family_Section_Judges::~Family_Section_Judges()
{
    MODEL15_SECTION_JUDGE = {nullptr, nullptr};
    MODEL21_SECTION_JUDGE = {nullptr, nullptr};
}

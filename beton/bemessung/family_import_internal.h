// family_import_internal.h - what the dispatch and the two conversions of
// the family export import share: the working copy of the model with its
// fresh load tables, the refusal of a record, and the common options. Not
// for use outside the import.
#pragma once

#include <string>
#include <vector>

#include "beton/bemessung/model_15.h"
#include "beton/bemessung/model_21.h"
#include "beton_ec2/querschnitt/lasten_125.h"

struct Section_Model;

// The copy of the model that a conversion writes into. Load tables made for
// the copy are marked fresh: they replace the model's tables when the import
// succeeds and are released when it fails.
struct Family_Import_Copy {
    Section_Model *model;              // the working copy
    bool fresh[LOAD_TABLE_COUNT];      // table made for the copy
    std::vector<std::string> notes;    // lines for the import's box: what came in as something else
};

// A zeroed table of `rows` rows (one blank row for none, as the load-table
// allocation makes it) for check type `type` of the copy. Null, with the
// refusal message, for a row count above LOAD_COUNT_MAX.
Load_Combination *Family_Import_Table(Family_Import_Copy *copy, int type, int rows);

// Keeps the refusal of the record as the import's refusal, which the
// import's box shows with the file (Family_Import_Refusal), writes it to
// the log, and answers 1.
int Family_Import_Refuse(const char *format, ...) __attribute__((format(printf, 1, 2)));

// A count that the older record holds as a real, cut to a whole number as
// the older programs do; -1 for a value that is not a finite number in the
// int range (a count that no list takes).
int Family_Import_Count(double value);

// The first diameter index (0 to 12) whose table diameter + 0.1 mm exceeds
// `mm`; -1 when none does.
int Family_Import_Diameter_Index(double mm);

// The older records' check switches: the standard switch, the fire switches
// and the list flags (0 off, else on). tightness < 0: the record has no
// water-tightness check and the model's switch is not touched.
void Family_Import_Check_Switches(Section_Model *m, int standard_switch, int fire_profile, int fire_table,
                                  int fire_table_variant, int fatigue, int crack, int stress, int tightness);

// The fire forces switch (the model's fire_method) of the tabulated data:
// 0 without them; variant 1 gives 1 (table 5.2a), 3 gives 2 (eq. (5.7));
// other variants keep the model's value.
void Family_Import_Fire_Method(Section_Model *m, int table_switch, int table_variant);

// max_reinforcement_ratio from the older record's maximum: as a ratio in %
// when `in_percent`, else an area in cm2 over the concrete area in m2.
// Result 0, or 1 (refused with a message) for an area of 0 or less.
int Family_Import_Max_Ratio(Section_Model *m, double maximum, int in_percent, double concrete_area_m2);

// The two conversions (family_import_15.cpp, family_import_21.cpp): the
// record into the copy. Result 0, or 1 when the record is refused.
int Family_Import_Member15(const Model15_Section &r, Family_Import_Copy *copy);
int Family_Import_Member21(const Model21_Section &r, Family_Import_Copy *copy);

// The section alone of the conversions: the record's section kind,
// dimensions and axis distances into the model's section fields as the
// conversion sets them (a member-15 plate element, which has no section of
// the model, leaves them; Family_Convert_Section21 takes the standard kinds
// 0 to 2 only).
void Family_Convert_Section15(const Model15_Section &r, Section_Model *m);
void Family_Convert_Section21(const Model21_Section &r, Section_Model *m);

// The words of the refusal of the import under way (family_import.h,
// Family_Import_Refusal): set by the judges of the section, the shape of
// the file's lines and Family_Import_Refuse.
void Family_Import_Set_Refusal(const char *text);

// While one lives, the member readers judge a standard section as the file
// holds it before their normalisation (model_15_file.h, model_21_file.h):
// converted into a copy of `model` (Family_Convert_Section15/21), it is
// judged as the read of an input file saved from it would judge it
// (section_value_refusal.h), its field named by `label` (null: its row's
// name); a refusal is kept as the import's refusal.
class Family_Section_Judges {
public:
    Family_Section_Judges(const Section_Model *model, const char *(*label)(const char *row));
    ~Family_Section_Judges();
    Family_Section_Judges(const Family_Section_Judges &) = delete;
    Family_Section_Judges &operator=(const Family_Section_Judges &) = delete;

    const Section_Model *model;
    const char *(*label)(const char *row);
};

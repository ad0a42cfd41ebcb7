// model_15_file.h - the input file of the family's older standard-section
// program: its reader (format versions up to 97683), its writer (version
// 97683) and the desktop key-file store of the record's section block.
//
// The file is plain text (code page 850) of numbers in a fixed order, led by
// the section type and the format version; every item has a version from
// which it is present, and the reader sets documented defaults for what an
// older file lacks. The section type is not part of what Model15_Read and
// Model15_Write handle: the importer reads it into the record's section_kind
// before the reader, and a program that writes the file writes it first
// (Model15_Write_File does both).
//
// File items and record fields, in file order (record field names as in
// model_15.h; "absent" gives the value of a file without the item):
//   1 version; 2 confined_column, dim_h .. dim_bf2, axis_dist_1, axis_dist_2;
//   3 (97612) axis_dist_3, axis_dist_4, force_input, transform_method;
//   4 (97612) direction_input, rebar_angle_1, rebar_angle_2,
//     direction_points[0..3]; 5 (97675) axis_dist_extra;
//   6 the material block (material_old_block.h) into materials;
//   7 (97612) bending_list plate rows; 8 bending_list rows;
//   9 calc_kind, reinf_option, reinf_input; 10..13 bar_index[0..3] with
//     given_as[0..3], min_reinf_given, design_mode_value,
//     max_reinf_in_percent, max_reinf, link_bar_index, given_link;
//   14 (97632) xd_limit_input; 15 (97642) link_input; 16 (97681)
//     design_setting; 17..22 shear_flags[0..1], plate_factor,
//     shear_values[1], shear_values[7..8], shear_flange_values[4];
//   23..25 fire_table_switch, fire_table_values[0], fire_table_member,
//     fire_table_values[1..2], fire_table_sign;
//   26..29 tightness_switch, tightness_mode, tightness_guideline,
//     tightness_stress_factor, tightness_depth_factor, tightness_min_depth,
//     tightness_state1_ok, tightness_list rows and plate rows;
//   30 service_flag (the fire check switch); 31..42 the fire integers 1 to 16
//     in fire_sides, fire_settings[0..1], fire_zone_marker,
//     fire_load_settings[0..4], fire_more_settings[0..6] (integer n > 4 in
//     fire_load_settings[n-5] up to 9, then fire_more_settings[n-10]), the
//     fire side code in fire_method, the temperature-field switch in
//     fire_switch, fire values 1 to 14 in fire_values[0..13], value 15 in
//     fire_table_values[3], the fire list rows;
//   43..50 crack_switch, crack_method, crack_bar_diameter[0..3],
//     crack_settings[0..7] (options 1 to 8), crack_values[0..1],
//     crack_width[1] (w_k, copied into crack_width[0]), crack_extra, the
//     crack list rows and plate rows;
//   51..61 fatigue_switch, fatigue_range_old, fatigue_ranges[0..1],
//     fatigue_range_kind, fatigue_range_required, fatigue_settings[0..1],
//     fatigue_shear_switch, fatigue_shear_ranges[1], [0], fatigue_gamma_s,
//     fatigue_gamma_c, the fatigue list rows and plate rows; the driver's
//     fatigue_range and fatigue_shear_range follow from them;
//   62..82 shear_switch, shear_settings[0..10] (link mode, link steel code,
//     options 1, 2, joint switch, options 3 to 8), shear_values[0..9] (link
//     value, values 1 to 4, strut angle, values 5 to 8), shear_flange_ints,
//     shear_flange_values[0..3], [5];
//   83..88 stress_switch, stress_concrete_limit[1], stress_steel_limit[1],
//     stress_settings[0..3], stress_concrete_abs, stress_steel_abs,
//     stress_concrete_limit[0], stress_steel_limit[0], the stress list rows
//     and plate rows; 89, 90 resultant_strains, design_mode, resultant_flags;
//   91..97 entry_options, entry_pairs, entry_groups, text_line_counts and
//     text_tables, remark_line_count and remark_lines.
// Units as in the record (lengths cm, forces kN, moments kNm, stresses
// N/mm2).
#pragma once

#include <cstdio>

#include "beton/bemessung/model_15.h"

// Newest format version: the one written, and the newest one read.
inline constexpr int MODEL15_NEWEST_VERSION = 97683;

// A judge of the section as the file holds it, run by Model15_Read after
// item 5 and before the section's normalisation, which takes the amounts of
// negative dimensions and axis distances and refuses in the older
// program's words without the value ("Fehler: Querschnittsabmessungen").
// A non-zero answer refuses the file there, without the normalisation's
// message: the judge says why. Without a judge (null, the default) the file
// is read as the older program reads it. The import of the export file sets
// it while it reads (family_import.h).
struct Model15_Section_Judge {
    int (*judge)(const Model15_Section *record, void *user);
    void *user;
};
extern Model15_Section_Judge MODEL15_SECTION_JUDGE;

// Reads the file from its version on into record (section_kind already
// set). Result 0 read; 1 failed. The whole file is read into a record of its
// own and handed over only when every item, the section check, the material
// block and the data check succeeded: on failure the caller's record is as
// it was (its lists too), and the item that failed is named in the message
// log ("Lesefehler in der Eingabedatei: Eintrag %d"). A version above 97683
// shows "!! ACHTUNG !!\nEingabedatei aktueller als Programmversion" (not in
// refresh mode). Counts beyond the record's limits are refused before
// anything is allocated; a text-table line longer than 100 characters keeps
// 100 and a remark count above 15 keeps 15 lines, both said in the log. The
// x_d/d question of older surface positions is answered with its default in
// refresh mode, and the choice is logged.
int Model15_Read(FILE *stream, Model15_Section *record);

// Writes the record as format version 97683 (without the section type).
// The record is not changed. Result 0 written; 1 for a null argument, a
// failed write, or a value the file cannot carry (a layer code without file
// form, a link steel code above 13, a text or remark count outside 0..15),
// which is refused with a message before anything is written.
int Model15_Write(FILE *stream, const Model15_Section *record);

// Writes the whole file at path: the section type, then Model15_Write. The
// text goes to a new file beside path, which replaces it only when it was
// written completely. Result 0 written; 1 failed (an earlier file stays).
int Model15_Write_File(const char *path, const Model15_Section *record);

// Loads the record's section block (section_kind to transform_method) from
// the desktop's key file (key_1, key_2, name). 0 done; -1 for a null record
// or name, and after "Lesefehler !!!" when the key cannot be searched or
// read completely (the record is then unchanged).
int Model15_Read_Key_Section(Model15_Section *record, int key_1, int key_2, const char *name);

// Stores the record's section block in the key file (key_1, key_2, name).
// An existing key is first moved to the backup name "\n\r\t" and deleted
// only after the new one was written; after a failed write the new key is
// removed, the backup moved back and "Schreibfehler !!!" shown, so the old
// key stays. 0 done; -1 failed (or a null record or name).
int Model15_Write_Key_Section(const Model15_Section *record, int key_1, int key_2, const char *name);

// calc_125_run_messages.h - the block "Meldungen zum Rechenlauf" of the
// output list: what the design engines report in their two flag words for
// the bending or the shear design of one load combination, one line per set
// bit.
#pragma once

#include <cstdint>
#include <cstdio>

// Engines whose bit assignments the messages follow.
enum Run_Message_Engine {
    RUN_ENGINE_GENERAL = 0, // the general-section engine
    RUN_ENGINE_STANDARD = 1 // the standard-section engine (any value but 0)
};

// The rule by which a combination's torsion needed no torsion
// reinforcement (the engines' bit: F 0x2000 general, F 0x10000 standard);
// its message names the comparison of that rule.
enum Run_Torsion_Rule {
    RUN_TORSION_DIN_1045 = 0,     // DIN 1045 (7.88), 17.5.5: tau_t < tau_02
    RUN_TORSION_EC2 = 1,          // EN 1992-1-1, 6.3.2 (5), (6.31): T_Ed/T_Rd,c + V_Ed/V_Rd,c <= 1
    RUN_TORSION_EC2_NATIONAL = 2, // the national annex's 6.3.2 (5): T_Ed <= T_Rd,c and V_Ed,T <= V_Rd,c
};

// The rule of the EC 2 designs: the recommended values (annex base number
// 0) or a national annex.
Run_Torsion_Rule Run_Torsion_Rule_Of_Annex(int annex_base_number);

// Writes the messages of flags1 (F) and flags2 (G) under one tab stop at
// 14.0 cm (cleared afterwards), headed "╬_Meldungen zum Rechenlauf": part
// below 2 the bending messages, part 3 the shear messages. Bending: a
// failed design ("Bewehrung nicht ermittelbar" in red, the iteration limit,
// "Lösung nicht ermittelbar", the load limit) or the limits alone replace
// the list of design states; the shear design not carried out comes last.
// Shear: a failed check (red mark) replaces the list of notes. Nothing is
// written without a stream, for another part, or when no bit that the part
// and engine use is set. Returns the number of message lines written.
// torsion: the rule whose comparison the note of torsion without torsion
// reinforcement names.
// ratio: for the general engine, the ratio of a failed design's own
// layout without the limit and the largest ratio it was held to [%]; when
// the first is above 0 and the design failed with the ratio bit (0x2), the
// failure names the excess ("max. Bewehrungsgrad überschritten: ρs = … % > … %") instead of
// "Lösung nicht ermittelbar".
int Vev_Run_Messages(uint32_t flags1, uint32_t flags2, int engine, FILE *stream, int part,
                     Run_Torsion_Rule torsion, const double *ratio = nullptr);

// true when the flags hold a failure that the messages of the part name:
// bending, the failed design, its limits (iterations, load limit, all
// groups) or a ratio above the largest one; shear, a failed check of
// shear, torsion or their interaction. The outputs write the messages of
// such a design at every detail level, as they are its reason.
bool Run_Messages_Name_Failure(uint32_t flags1, uint32_t flags2, int engine, int part);

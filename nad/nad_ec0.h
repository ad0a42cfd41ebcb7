// nad_ec0.h - the EN 1990 block of a national-annex set: partial factors of
// the actions and combination factors psi for buildings (EN 1990 Annex A1)
// and for road, foot and railway bridges (Annex A2), with the recommended
// values and the text form of the "#EC0" section of an annex file and of the
// load factors of a legacy list entry.
//
// Bridge kinds of action (second index of bridge_gamma): 0 permanent, 1 to 3
// prestress (linear, non-linear, local), 4 and 5 settlement (linear,
// non-linear), 6 road traffic, 7 pedestrian traffic, 8 rail traffic groups
// 11 to 31, 9 rail groups 16, 17 and SW/2, 10 other variable actions, 11 no
// label, 12 temperature, 13 and 14 no label. Design situations (first
// index): 0 persistent and transient, 1 accidental, 2 earthquake,
// 3 serviceability and fatigue.
#pragma once

#include <cstdio>

#define NAD_EC0_LAYOUT 5        // layout version of the text form written
#define NAD_EC0_VALUE_COUNT 383 // doubles behind the leading int

struct Nad_Ec0_Params {
    int layout_version;             // as read; 2 when the block gives none, 0 after the defaults
    double building_gamma[4][7][2]; // per situation and kind of action: gamma_F,sup, gamma_F,inf
    double building_psi[12][4];     // per category: psi0, psi1, psi2, psi2 of the earthquake situation
    double bridge_gamma[4][15][2];  // per situation and bridge kind: gamma_F,sup, gamma_F,inf
    double bridge_psi[53][3];       // psi0, psi1, psi2: rows 0-13 road, 14-20 foot, 21-51 railway
                                    // bridges, row 52 the factor a for 1, 2, 3+ loaded tracks;
                                    // a psi1 of -0.1 or -0.2 means "the factor a"
};

// layout_version 0, everything else zero, then the recommended values of
// EN 1990 (null: nothing).
void Nad_Ec0_Defaults(Nad_Ec0_Params *block);

// Writes the text form (two decimals per value; nothing for a null stream
// or block). Write errors show in the stream's error flag.
void Nad_Ec0_Write(FILE *stream, const Nad_Ec0_Params *block);

// Reads the text form into block without resetting it first. section_flag 1:
// the caller stands behind the key "#EC0"; 0: a legacy list entry, whose
// block follows a line " Lastfaktoren n" found before the next "#NAD" (n 0:
// only the persistent building pairs). Short input stops at the failing
// token and leaves the rest as it was; a value that is no finite number
// ("nan", "inf", beyond the double range) or an integer beyond the int range
// is such a token (nad_tokens.h). Result: the last scan's result (1
// after a complete read, 0 or EOF after a failed one); 0 when the legacy
// key is not found and for a null stream or block.
int Nad_Ec0_Read(FILE *stream, Nad_Ec0_Params *block, int section_flag);

// The value number n (1 to 383) of the block as the editing sheets count:
// 1-56 building gamma (4 situations x 7 kinds x sup, inf), 57-104 building
// psi (12 categories x psi0, psi1, psi2, psi2E), 105-224 bridge gamma
// (4 situations x 15 kinds x sup, inf), 225-383 bridge psi by rows. Null for
// any other n or a null block.
double *Nad_Ec0_Value(Nad_Ec0_Params *block, int n);
const double *Nad_Ec0_Value(const Nad_Ec0_Params *block, int n);

// dwqb_wall_torsion.h - Saint-Venant torsion constant of one open wall with
// the material of the fillets ("Ausrundung") where it meets its neighbours.
//
// The wall's plain strip counts with its linear thickness; at every wall end
// with a neighbour each fillet piece of the outline adds a corner term (a
// quarter of the strip (len/3) w (w2 + dw2/4) over the fillet and the wall
// stretch from the node to where the fillet meets the face, its width
// running from the wall thickness there to the width across the wall at the
// fillet middle) and takes off its side's half of the plain strip under
// that stretch, at every corner alike, so that no material counts twice.
// The width at the fillet middle reaches from the fillet middle across the
// wall to the other side's fillet middle, or to the plain face when that
// side has no fillet. Unit-free: L4.
#pragma once

struct Dwqb_Line;

// Writes the wall's torsion constant into *out: (L/3) t_m (t_m2 + D2/4)
// (t_m the mean thickness, D the end thickness difference) plus the corner
// terms of its fillets. A wall without neighbours or without fillets gets
// exactly that plain term; a null wall writes 0. Needs the outline pieces
// and the neighbour links of the topology step.
void Dwqb_Wall_Torsion(const Dwqb_Line *wall, double *out);

// dwqb_wall_torsion.h - Saint-Venant torsion constant of one open wall with
// the material of the fillets ("Ausrundung") where it meets its neighbours.
//
// The wall's plain strip counts with its linear thickness; at every wall end
// with a neighbour each fillet piece of the outline adds a corner term, the
// widened strip from the node to where the fillet meets the face, and takes
// off the share of the plain strip under that stretch, so that no material
// counts twice. Unit-free: L4.
#pragma once

struct Dwqb_Line;

// Writes the wall's torsion constant into *out: (L/3) t_m (t_m2 + D2/4)
// (t_m the mean thickness, D the end thickness difference) plus the corner
// terms of its fillets. A wall without neighbours or without fillets gets
// exactly that plain term; a null wall writes 0. Needs the outline pieces
// and the neighbour links of the topology step.
void Dwqb_Wall_Torsion(const Dwqb_Line *wall, double *out);

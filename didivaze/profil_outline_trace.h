// profil_outline_trace.h - the true boundary of a wall model: the
// thin-walled analysis computes each wall's outline (faces, end faces,
// fillets, arcs), the trace samples it into two working lists per wall (one
// per side) relative to the centroid, and the assembly walks around the
// nodes, joins the side lists into closed rings and sorts them into the
// polygons with holes of PROFIL_OUTLINE (profil_section_outline.h).
//
// Outline modes: 0 samples curved pieces coarsely, 1 densely, 2 keeps the
// curved faces and fillets as arcs (bulges).
#pragma once

struct Profil_Line_Model;

// Hands the model to the thin-walled analysis (after Dwqb_Reset): nodes with
// a use count above 0 become nodes with their index as id, wall j wall j
// (flags 0; thicknesses, rise, end angles in radians, fillet radii
// left-start, right-start, left-end, right-end), then calculates it with
// wall outlines (the stress-model switch on for this run, no given values).
// Result: the calculation's result (0 calculated); -1 for a null model.
int Profil_Line_Model_Run(const Profil_Line_Model *model);

// Samples the wall outlines of the model into 2 x wall-count working lists
// of PROFIL_OUTLINE: list 2w the side of wall w from its start node to its
// end node, list 2w + 1 the other side back; points relative to the
// centroid. Result: the number of lists; 0 when the analysis gives no
// result or the model has no wall (the working lists then stay as they
// were) or memory runs out.
int Profil_Line_Model_Outline(Profil_Line_Model *model, int mode);

// Joins the working lists into closed rings around the nodes, removes
// repeated points, turns the marked points of mode 2 into bulges, computes
// the rings' signed areas and sorts them into polygons. Consumes the
// working lists. Result: the polygon count.
int Profil_Outline_Assemble_Rings(Profil_Line_Model *model, int mode);

// Prints the non-empty working lists to standard output.
void Profil_Outline_Dump_Lists();

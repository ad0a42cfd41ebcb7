// design_force_takeover.h - the design forces that the safety check and the
// strain state take over from another check's table after every edit of the
// window, and at the read of an input file.
#pragma once

struct Section_Model;

// Copies the source table into the safety check's table when its option
// "Schnittgrößen übernehmen aus Biegebemessung" is set (the fire design's
// table with "Querschnittsfestigkeit aus der Brandbemessung"), and the
// chosen check's table into the strain state's. A source that cannot give
// its forces (its check off or impossible for the section) is said in a box
// when `page` is one of the pages that show it; page 0 says nothing.
void Take_Over_Design_Forces(Section_Model *model, int page);

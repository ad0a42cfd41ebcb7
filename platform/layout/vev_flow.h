// vev_flow.h - the writing position while an output list is laid out: the
// current page and height, the margins of the layout records, the stored
// positions and the open outline nodes; page breaks and the layout records
// themselves (their meaning is set down in vev_render.h).
#pragma once

#include <string>
#include <vector>

#include "platform/layout/vev_list_model.h"
#include "platform/layout/vev_page_ops.h"

#define VEV_Y_SLOTS 100

struct Vev_Picture_Finder;

struct Vev_Flow {
    Vev_Pages *out = nullptr;
    Vev_Picture_Finder *pictures = nullptr; // where record-27 pictures are found, or none
    double y = 0;            // points from the top of the last page
    double left_cm = 0;      // margins of "#VEV_MARGINS", inwards from the text area
    double right_cm = 0;
    double low_y = 0;        // lowest point reached since the last stored position (what was
                             // drawn and the writing position, block space included)
    bool page_used = false;  // something stands on the last page
    bool page_limit = false; // VEV_MAX_PAGES reached: further pages reuse the last
    struct Slot {
        bool used = false;
        size_t page = 0;
        double y = 0;
    } slots[VEV_Y_SLOTS];
    std::vector<int> open_nodes; // outline entries of open bookmark nodes
    std::vector<std::pair<double, double>> kept_margins; // "#VEV_PUSHMARGINS" stack (left, right cm)
};

// Starts the layout on a first empty page (the picture finder is kept).
void Vev_Flow_Start(Vev_Flow *flow, Vev_Pages *out);

// Edges of the text area after margins, points from the page's left edge
// (at least 1 cm apart), and the top and bottom of the text area.
double Vev_Flow_Left(const Vev_Flow &flow);
double Vev_Flow_Right(const Vev_Flow &flow);
double Vev_Flow_Top();
double Vev_Flow_Bottom();

// The page drawn on now.
Vev_Page &Vev_Flow_Page(Vev_Flow *flow);

// Starts a new page (at its top). At the page limit the last page is
// reused and flow->page_limit set.
void Vev_Flow_New_Page(Vev_Flow *flow);

// Makes room for height points: a new page when they do not fit below the
// position and the page holds something already.
void Vev_Flow_Need(Vev_Flow *flow, double height);

// Marks the current page as used down to the height bottom (points).
void Vev_Flow_Mark_Used(Vev_Flow *flow, double bottom);

// Moves down by cm (up for negative values, not above the top; past the
// bottom a new page). A position below the lowest point reached becomes it.
void Vev_Flow_Move_Cm(Vev_Flow *flow, double cm);

// Carries out one layout record.
void Vev_Flow_Layout_Record(Vev_Flow *flow, const Vev_Layout_Record &record);

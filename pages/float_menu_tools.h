// float_menu_tools.h - the seven float menus of the page module and their
// small engineering tools: stress range of reinforcement for fatigue, bar
// and link areas, concrete cover, minimum edge distance of the bars,
// effective flange width, final creep coefficient and shrinkage strain.
//
// Every menu starts with the library's "Zahlenablage" and
// "Taschenrechner" (number_storage.h). A tool is a menu function: it shows
// its sheet (tool_sheet.h), and on OK remembers its inputs for the run of
// the program and hands its result back (FLOAT_EXTERN_VALUE with
// GET_FLOAT_EXTERN_MODE 1); on break it hands back nothing (mode 0) and
// keeps the remembered values. Either way it installs its own menu again.
// No sheet of the program installs these menus; they are library
// behaviour for sheets that do.
#pragma once

#include "platform/gui/float_menu.h"

// Menu n (1 .. 7); null for another n.
//   1 "Endkriechzahl", "Endschwindmaß"   2 "As berechnen", "asb berechnen"
//   3 "mitwirkende Breite", "Achsabstand" 4 "mitwirkende Breite"
//   5 "hs berechnen"  6 "cv berechnen"   7 "Schwingbreite"
Float_Menu *Page_Float_Menu(int n);

// ---- Remembered values of the tools (kept for the run) ----

struct Stress_Range_Values {
    double xi;          // factor xi
    double ratio;       // d_br / d_s
    double table_value; // Delta sigma_Rsk from the table, N/mm2
    int kind;           // 0 straight and bent bars, 1 welded bars and mats
    int from_table;     // check box: factor and table value computed
};
struct Bar_Area_Values {
    double n; // bars
    double d; // mm
};
struct Stirrup_Area_Values {
    double n; // legs
    double d; // mm
    double s; // cm
};
struct Cover_Values {
    int class_number; // 1-based exposure class (below 1: class index 3)
    int from_table;   // check box: min c and Delta c from the class
    int selectable;   // the class may be chosen
    int bar_index;    // 0 .. 11 (6 .. 32 mm)
    double min_c;     // cm
    double delta_c;   // cm
};
struct Effective_Width_Values {
    int variant;    // code variant of Effective_Flange_Width
    int type;       // span type 0 .. 4
    double b_w;     // web width, cm
    double b_r;     // m
    double b_l;     // m
    double span;    // m
    double span_2;  // m, support region only
};
struct Creep_Tool_Values {
    int cement_class;
    double phi, eps_cs, rh, u, area, h0, t0, factor, fcm, fck;
};
// The edge-distance tool keeps its stirrup index and nom c itself.
struct Edge_Distance_Own {
    int stirrup_index; // 0 .. 11, 12 no stirrup
    double nom_c;      // cm
};

extern Stress_Range_Values STRESS_RANGE_VALUES;
extern Bar_Area_Values BAR_AREA_VALUES;
extern Stirrup_Area_Values STIRRUP_AREA_VALUES;
extern Cover_Values COVER_VALUES;
extern Effective_Width_Values EFFECTIVE_WIDTH_VALUES;
extern Creep_Tool_Values CREEP_TOOL_VALUES;
extern Edge_Distance_Own EDGE_DISTANCE_OWN;
// Puts every remembered value back to its start value and the sheets'
// places to the screen's centre.
void Float_Menu_Tools_Reset();

// ---- The tools (menu functions) ----
void Tool_Stress_Range();
void Tool_Bar_Area();
void Tool_Stirrup_Area();
void Tool_Concrete_Cover();
// Works on the Cover_Values record given as its menu entry's data; without
// one it hands back nothing and shows no sheet.
void Tool_Min_Edge_Distance();
void Tool_Effective_Width();
void Tool_Final_Creep();
void Tool_Final_Shrinkage();

// ---- The tools' arithmetic ----

// Delta sigma_Rsk = xi * table value (DIN 1045-1, Table 16, with the
// reduction for bent bars xi = 0.35 + 0.026 d_br/d_s <= 1.0). With
// from_table the table value comes from the kind and the code (code index 0:
// 175 / 85, else 195 / 58 N/mm2) and xi from |ratio| (kind 1: ratio 25);
// without it the given xi and table value are used. *xi (when given)
// receives the factor used.
double Tool_Stress_Range_Result(int kind, double ratio, int from_table, int code_index, double given_xi,
                                double given_table, double *xi);
// A_s = n d^2 pi / 400 in cm2 (d in mm).
double Tool_Bar_Area_Result(double n, double d);
// a_sw = n pi/4 d^2 / s in cm2/m (d in mm, s in cm); 0 when s < 0.01.
double Tool_Stirrup_Area_Result(double n, double d, double s);

// Exposure classes of DIN 1045-1, Table 4 (minimum cover c_min and its
// allowance Delta c for reinforcing steel, in cm).
const int EXPOSURE_CLASS_COUNT = 11;
struct Exposure_Class_Cover {
    const char *name;
    double c_min;   // cm
    double delta_c; // cm
};
extern const Exposure_Class_Cover EXPOSURE_CLASS_COVERS[EXPOSURE_CLASS_COUNT];
// Bar diameters of the tools' lists, cm: 0.6 .. 3.2 (12 entries).
extern const double TOOL_BAR_DIAMETERS_CM[12];
// min c and Delta c of class index k for a bar of index `bar` (DIN 1045-1,
// 6.3 (4): min c at least the bar diameter; Delta c 1.0 cm for the classes
// of index 0 and 1). An index out of range is brought into range.
void Tool_Cover_From_Class(int k, int bar, double *min_c, double *delta_c);

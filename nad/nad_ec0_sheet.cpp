// nad_ec0_sheet.cpp - the EN 1990 sheet of the annex editing (see
// nad_ec0_sheet.h). Positions are content pixels of the view area; value n
// is the editing sheets' number 1..383 (Nad_Ec0_Value). Partial factors
// "%5.2f" at x 262 (gamma_F,sup) and 321 (gamma_F,inf); psi and the factor
// a "%4.2f" at x 231, 281, 331 and, for psi2E, 381; rows 22 px apart.
#include "nad/nad_ec0_sheet.h"

#include "nad/nad_app_registry.h"
#include "nad/nad_flags.h"
#include "platform/gui/colour.h"
#include "toolkit/view_area.h"

int NAD_EC0_SHEET_OPEN[2] = {1, 1};

namespace {

const int ROW = 22;
const int TITLE_FONT = 0x11004;
int EDITABLE = 0;

struct Sheet {
    int area;
    Nad_Ec0_Params *p;
    int black, white, heading;

    void Field(int x, int y, int n, const char *format) const
    {
        View_Area_Add_Float_Field(area, x, y, Nad_Ec0_Value(p, n), format, 0, black, &EDITABLE);
    }
    // A pair gamma_F,sup, gamma_F,inf: values n and n + 1.
    void Pair(int y, int n) const
    {
        Field(262, y, n, "%5.2f");
        Field(321, y, n + 1, "%5.2f");
    }
    // count pairs from value `first` on, one row each from y on.
    void Pairs(int y, int first, int count) const
    {
        for (int k = 0; k < count; ++k)
            Pair(y + ROW * k, first + 2 * k);
    }
    // psi0, psi1, psi2 of count rows from value `first` on.
    void Psi_Rows(int y, int first, int count) const
    {
        for (int k = 0; k < count; ++k)
            for (int j = 0; j < 3; ++j)
                Field(231 + 50 * j, y + ROW * k, first + 3 * k + j, "%4.2f");
    }
    void Picture(const char *leaf, int x1, int y0, int y1) const
    {
        char path[4096];
        Nad_Picture_Path(leaf, path, sizeof path);
        View_Area_Add_Picture(area, path, 0, y0, x1, y1, white);
    }
    void Heading(int h, int *open, const char *title) const
    {
        View_Area_Add_Filled_Rect(area, 10, h - 15, 350, h + 4, heading);
        View_Area_Add_Check_Box(area, 35, h - 1, "                         ", 0x1000, black, open, nullptr);
        View_Area_Add_Text(area, 35, h, title, TITLE_FONT, black, 0);
    }

    void Buildings() const
    {
        Picture("NAD-Kbws.bmp", 519, 30, 1530);
        Pairs(124, 1, 5);  // persistent and transient, actions 0-4
        Pairs(369, 15, 6); // accidental, actions 0-5
        Pairs(613, 29, 5); // earthquake, actions 0-4; y 723 stays empty
        Pair(745, 41);     // earthquake, action 6
        Pairs(861, 43, 5); // serviceability and fatigue
        for (int i = 0; i < 12; ++i) {
            const int g = i < 3 ? 0 : i < 6 ? 1 : 2;
            const int y = 1113 + ROW * (i + g);
            for (int j = 0; j < 4; ++j)
                Field(231 + 50 * j, y, 57 + 4 * i + j, "%4.2f");
        }
    }

    void Bridges(int h) const
    {
        Picture("NAD_bridge_str_b.bmp", 381, h, h + 375);
        Pairs(h + 94, 105, 11);
        Pair(h + 358, 129);
        Picture("NAD_bridge_ausser.bmp", 381, h + 386, h + 786);
        Pairs(h + 480, 135, 11);
        Pair(h + 744, 159);
        Pair(h + 766, 161);
        Picture("NAD_bridge_erdbeben.bmp", 381, h + 794, h + 1194);
        Pairs(h + 888, 165, 11);
        Pair(h + 1152, 189);
        Pair(h + 1174, 193);
        Picture("NAD_bridge_gebrauch.bmp", 381, h + 1202, h + 1577);
        Pairs(h + 1296, 195, 11);
        Pair(h + 1560, 219);
        Picture("NAD_bridge_str_psi.bmp", 381, h + 1588, h + 1988);
        Psi_Rows(h + 1663, 225, 14);
        Picture("NAD_bridge_fuss_psi.bmp", 381, h + 1976, h + 2217);
        Psi_Rows(h + 2051, 267, 7);
        Picture("NAD_bridge_bahn_psi.bmp", 381, h + 2210, h + 3074);
        // Railway: the psi1 of LM 71, SW/0 and the earth pressure is the
        // factor a below (no field).
        Field(231, h + 2285, 288, "%4.2f");
        Field(331, h + 2285, 290, "%4.2f");
        Field(231, h + 2307, 291, "%4.2f");
        Field(331, h + 2307, 293, "%4.2f");
        Psi_Rows(h + 2329, 294, 6); // rows 2-7
        Field(231, h + 2461, 312, "%4.2f");
        Field(331, h + 2461, 314, "%4.2f");
        Psi_Rows(h + 2501, 315, 22); // rows 9-30
        Field(281, h + 3015, 381, "%4.2f");
        Field(281, h + 3037, 382, "%4.2f");
        Field(281, h + 3059, 383, "%4.2f");
    }
};

} // namespace

int Nad_Ec0_Sheet(int area, Nad_Ec0_Params *record, int editable)
{
    EDITABLE = editable != 0 ? 1 : 0;
    View_Area_Clear(area);
    if (!record) {
        View_Area_Finish(area);
        return 0;
    }
    const Sheet s{area, record, Nearest_RGB_Color(0, 0, 0), Nearest_RGB_Color(255, 255, 255),
                  Nearest_RGB_Color(83, 217, 190)};
    const bool buildings = Nad_Rule_Shown(0, 0) != 0;
    if (buildings) {
        s.Heading(29, &NAD_EC0_SHEET_OPEN[0], "Faktoren für den Hochbau");
        if (NAD_EC0_SHEET_OPEN[0])
            s.Buildings();
    }
    if (Nad_Rule_Shown(0, 1)) {
        const int h = !buildings ? 29 : NAD_EC0_SHEET_OPEN[0] ? 1570 : 59;
        s.Heading(h, &NAD_EC0_SHEET_OPEN[1], "Faktoren für den Brückenbau");
        if (NAD_EC0_SHEET_OPEN[1])
            s.Bridges(h);
    }
    View_Area_Finish(area);
    return 0;
}

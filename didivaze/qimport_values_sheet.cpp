// qimport_values_sheet.cpp - the values sheet of a thin-walled imported
// section: dimensions, centroid, principal angle and shear centre, the
// drawing of its outline and the list of its section values
// (Qimport_Write_Values_Sheet, qimport_sheets.h).
#include <cmath>
#include <cstdio>

#include "didivaze/profil_drawing.h"
#include "didivaze/profil_line_model.h"
#include "didivaze/qimport_block.h"
#include "didivaze/qimport_lines.h"
#include "didivaze/qimport_objects.h"
#include "didivaze/qimport_sheets.h"

namespace {

const double DEGREES_PER_RADIAN = 57.29577951308232;

double Value_Or_Zero(const Qimport_Object *object, const char *key)
{
    double v = 0.0;
    Qimport_Get_Value(object, key, &v);
    return v;
}

void Write_Dimensions(FILE *s, const Qimport_Object *o, int32_t flags, double b, double h)
{
    const double ymn = Value_Or_Zero(o, ".YMN"), ymx = Value_Or_Zero(o, ".YMX");
    const double zmn = Value_Or_Zero(o, ".ZMN"), zmx = Value_Or_Zero(o, ".ZMX");
    const double ey = Value_Or_Zero(o, ".EY_"), ez = Value_Or_Zero(o, ".EZ_");
    const double ym = Value_Or_Zero(o, ".YM_"), zm = Value_Or_Zero(o, ".ZM_");
    // The principal angle is stored in radians for thin-walled sections.
    const double alpha = Value_Or_Zero(o, ".ALF") * DEGREES_PER_RADIAN;
    if (flags & QIMPORT_SHEET_MM) {
        std::fprintf(s,
                     " Querschnittsabmessungen:  y╬\\min╬r = %.1f mm, y╬\\max╬r = %.1f mm, z╬\\min╬r = %.1f mm, "
                     "z╬\\max╬r = %.1f mm\n",
                     ymn * 10.0, ymx * 10.0, zmn * 10.0, zmx * 10.0);
        std::fprintf(s, " Querschnittsbreite/höhe:  b = %.1f mm, h = %.1f mm\n", b * 10.0, h * 10.0);
        std::fprintf(s, " Schwerpunkt, Hauptachsendrehwinkel:  e╬\\y╬r = %.1f mm, e╬\\z╬r = %.1f mm, ║ = %.2f °\n",
                     ey * 10.0, ez * 10.0, alpha);
        if (flags & QIMPORT_SHEET_SHEAR)
            std::fprintf(s, " Abstand Schubmittelpunkt vom Schwerpunkt:  y╬\\SM╬r = %.1f mm, z╬\\SM╬r = %.1f mm\n",
                         (ym - ey) * 10.0, (zm - ez) * 10.0);
    } else {
        std::fprintf(s,
                     " Querschnittsabmessungen:  y╬\\min╬r = %.2f cm, y╬\\max╬r = %.2f cm, z╬\\min╬r = %.2f cm, "
                     "z╬\\max╬r = %.2f cm\n",
                     ymn, ymx, zmn, zmx);
        std::fprintf(s, " Querschnittsbreite/höhe:  b = %.2f cm, h = %.2f cm\n", b, h);
        std::fprintf(s, " Schwerpunkt, Hauptachsendrehwinkel:  e╬\\y╬r = %.2f cm, e╬\\z╬r = %.2f cm, ║ = %.2f °\n", ey,
                     ez, alpha);
        if (flags & QIMPORT_SHEET_SHEAR)
            std::fprintf(s, " Abstand Schubmittelpunkt vom Schwerpunkt:  y╬\\SM╬r = %.2f cm, z╬\\SM╬r = %.2f cm\n",
                         ym - ey, zm - ez);
    }
}

void Write_Values(FILE *s, const Qimport_Object *o, int32_t flags)
{
    struct Row {
        const char *key;
        const char *format;
        bool absolute;
        bool shear_only;
        bool glyph; // the format takes the warping subscript first
    };
    static const Row ROWS[] = {
        {".A__", " Querschnittsfläche         A   = %12.2f cm╬/2╬r\n", false, false, false},
        {".I11", " Biegeträgheitsmoment       I╬\\┴╬r  = %12.2f cm╬/4╬r\n", false, false, false},
        {".I22", " Biegeträgheitsmoment       I╬\\Ë╬r  = %12.2f cm╬/4╬r\n", false, false, false},
        {".W1+", " Widerstandsmoment          W┴+ = %12.2f cm╬/3╬r\n", true, false, false},
        {".W1-", " Widerstandsmoment          W┴- = %12.2f cm╬/3╬r\n", true, false, false},
        {".W2+", " Widerstandsmoment          WË+ = %12.2f cm╬/3╬r\n", true, false, false},
        {".W2-", " Widerstandsmoment          WË- = %12.2f cm╬/3╬r\n", true, false, false},
        {".IT_", " Torsionsträgheitsmoment    I╬\\T╬r  = %12.2f cm╬/4╬r\n", false, false, false},
        {".CM_", " Wölbträgheitsmoment        I╬\\%s╬r  = %12.2f cm╬/6╬r\n", false, true, true},
        {".iM_", " Querschnittsstrecke        i╬\\M╬r  = %12.2f cm\n", false, true, false},
        {".r1_", " Querschnittsstrecke        r╬\\┴╬r  = %12.2f cm\n", false, true, false},
        {".r2_", " Querschnittsstrecke        r╬\\Ë╬r  = %12.2f cm\n", false, true, false},
        {".rom", " Querschnittsstrecke        r╬\\%s╬r  = %12.2f\n", false, true, true},
    };
    for (const Row &row : ROWS) {
        double v = 0.0;
        if ((row.shear_only && !(flags & QIMPORT_SHEET_SHEAR)) || !Qimport_Get_Value(o, row.key, &v))
            continue;
        if (row.absolute)
            v = std::fabs(v);
        if (row.glyph)
            std::fprintf(s, row.format, "\xD0", v);
        else
            std::fprintf(s, row.format, v);
    }
}

} // namespace

void Qimport_Write_Values_Sheet(FILE *s, const Qimport_Object *object, int32_t flags)
{
    if (!s || !object)
        return;
    Profil_Line_Model *model = Qimport_Line_Model(object);
    if (!model) {
        Qimport_Write_Thin_Sheet(s, object, flags);
        return;
    }
    Profil_Line_Model_Points(model);
    const double b = model->y_max - model->y_min, h = model->z_max - model->z_min;
    double width = 0.0, height = 0.0; // cm on paper
    if (h > 0.0 && b / h > 1.3333333333333333)
        width = 6.0, height = 6.0 / (b / h);
    else
        width = h > 0.0 ? 4.5 * (b / h) : 0.0, height = 4.5;

    std::fprintf(s, "#SHOWTABLE\n");
    if (flags & QIMPORT_SHEET_NO_CAPTION)
        std::fprintf(s, "0 0 0\n");
    else
        std::fprintf(s, "1 0 1\n Sonderquerschnitt: %s\n importiert aus dem Programm ╬H╬_K7-VANT╬r,  Typ: dünnwandig\n",
                     object->name);
    std::fprintf(s, " 0 0 -1 -1 0\n");
    Write_Dimensions(s, object, flags, b, h);
    std::fprintf(s, "#END_OF_TEXT\n");
    std::fprintf(s, "#SETFLAGS\n %d\n\n", 4231);
    std::fprintf(s, "#SETYPOS\n%d 1\n", 768);
    std::fprintf(s, "#SHOWGRAFIC\n0 0 0\n0 0 0\n%d\n", -1);
    std::fprintf(s, "%f %f %f %f\n", 0.0, width, 0.0, height);
    Profil_Write_Model_Drawing(s, model, 0.0, 0.0, width, height);
    std::fprintf(s, "%d\n", -1);
    Profil_Free_Line_Model(model);

    std::fprintf(s, "#SETMARGINS\n%d %f 0\n", 257, 8.5);
    std::fprintf(s, "#SETYPOS\n%d 1\n", 1024);
    std::fprintf(s, "#SETYPOS\n%d -0.25\n", 256);
    std::fprintf(s, "#SHOWTABLE\n0 0 0\n 0 0 -1 -1 0\n");
    Write_Values(s, object, flags);
    std::fprintf(s, "#END_OF_TEXT\n");
    std::fprintf(s, "#SETMARGINS\n%d 0 0\n", 257);
    std::fprintf(s, "#SETYPOS\n%d 0\n", 4);
}

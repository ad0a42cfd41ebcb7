// vev_temperature_profile.cpp - Vev_Temperature_Profile: the temperature
// profile in the fire chapter of the output list.
#include "drawings/vev_temperature_profile.h"

#include "platform/layout/vev_layout.h"
#include "report/vev_text.h"
#include "stbem/dru_brand_plots.h"
#include "stbem/dru_brand_temperature_picture.h"

void Vev_Temperature_Profile(FILE *stream, double size_1, double size_2, double border,
                             const Vev_Profile_Settings *settings, const Vev_Profile_View *profile,
                             double further_length)
{
    if (!stream || !settings || !profile)
        return;
    const Vev_Profile_Settings &s = *settings;
    const Vev_Profile_View &p = *profile;
    Vev_End_Text(stream);
    VEV_resetMaxMargin(stream);
    if (!s.sketch)
        VEV_reserveSpaceCM(stream, 5.0);
    Vev_Printf(stream, "Temperaturprofil (%d min, um %d° gedreht): ", s.duration, p.rotation);
    Vev_Printf(stream, "dx = %.2lf cm  dy = %.2lf cm  (%d Zellknoten),  min dt = %.3lf min", p.dx, p.dy,
               p.node_count, p.dt);
    Vev_Printf(stream, "\n");
    Vev_End_Text(stream);
    if (s.sketch) {
        Dru_Brand_Draw_Temperature_Picture(stream, size_1, size_2, border, p.node_count, p.cells, p.m_y, p.m_z,
                                           p.zone_count, s.picture_option, further_length, p.point_count, p.points,
                                           p.rotation, BRAND_PICTURE_SKETCH, s.picture_scale);
    } else {
        VEV_storeYPosition(stream, 6);
        Dru_Brand_Draw_Temperature_Picture_Plot(stream, size_1, size_2, border, p.node_count, p.cells, p.m_y, p.m_z,
                                                p.zone_count, s.picture_option, further_length, p.point_count,
                                                p.points);
        VEV_restoreYPosition(stream, 6);
        VEV_setMarginsCM(stream, 1, size_1, 0.0);
        Vev_Printf(stream, "Horizontalschnitt durch den Punkt M:\n");
        Vev_End_Text(stream);
        Dru_Brand_Write_Temperature_Plot(stream, size_1 - 1.0, size_2, border, p.node_count, p.cells, p.m_z);
    }
    VEV_setMarginsCM(stream, 1, 0.0, 0.0);
    VEV_setYPositionCM(stream, 4, 0.0);
    VEV_setYPositionCM(stream, 1, -0.5);
}

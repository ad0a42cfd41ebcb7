// dru_brand_plot_palette.cpp - the pen palette of the fire drawings.
#include "stbem/dru_brand_plot_palette.h"

#include <cstring>

#include "itools/ioliplot_colour.h"

int DRU_BRAND_PALETTE[DRU_BRAND_PALETTE_SIZE][3];

void Dru_Brand_Init_Plot_Palette()
{
    static const int PENS[DRU_BRAND_PALETTE_SIZE][3] = {
        {0, 0, 0},       {255, 255, 255}, {110, 110, 110}, {255, 100, 100}, {255, 50, 50},
        {125, 125, 255}, {30, 30, 255},   {30, 30, 150},   {100, 255, 100}, {0, 98, 0},
        {30, 150, 30},   {30, 80, 30},    {255, 255, 100}, {255, 255, 50},  {185, 80, 0},
        {80, 130, 80},   {100, 100, 255}, {50, 50, 255},   {128, 64, 0},    {128, 128, 0},
        {224, 224, 224}, {192, 192, 192}, {138, 138, 138}, {106, 106, 106}, {233, 233, 233},
        {109, 167, 231}, {55, 134, 221},  {28, 92, 164},   {160, 115, 0},   {252, 250, 236},
    };
    std::memcpy(DRU_BRAND_PALETTE, PENS, sizeof PENS);
}

void Dru_Brand_Set_Plot_Colour(int entry)
{
    if (entry < 0 || entry >= DRU_BRAND_PALETTE_SIZE)
        return;
    const int *rgb = DRU_BRAND_PALETTE[entry];
    if (rgb[0] < 0 || rgb[1] < 0 || rgb[2] < 0)
        return;
    Oliplot_Colour(rgb[0], rgb[1], rgb[2]);
}

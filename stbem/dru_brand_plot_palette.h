// dru_brand_plot_palette.h - the 30 pens of the fire drawings (red, green,
// blue 0..255): entry 0 black for lines and texts, 23 the section area, 18
// the cells of the ineffective edge zone, 27 the reinforcement points.
#pragma once

#define DRU_BRAND_PALETTE_SIZE 30

// Module state, filled by Dru_Brand_Init_Plot_Palette (all 0 before).
extern int DRU_BRAND_PALETTE[DRU_BRAND_PALETTE_SIZE][3];

void Dru_Brand_Init_Plot_Palette();

// Makes a palette entry the current drawing colour (Oliplot_Colour); nothing
// for an entry outside 0..29 or one with a negative component.
void Dru_Brand_Set_Plot_Colour(int entry);

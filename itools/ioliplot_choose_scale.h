// ioliplot_choose_scale.h - choice of a drawing scale 1 : k from a list, so
// that a drawing fits the room it is printed in.
#pragma once

// With the room a x b and the drawing's extent c x d (same units), returns
// the index of the first scale 1 : scales[i] for which
// min(b / d, a / c) > 1 / scales[i]. An extent of 0 or less fits every
// scale (its ratio counts as infinite; a drawing of no extent takes the
// first scale). When none of the n scales fits, the message "Benötigter
// Maßstab für Darstellung in der Druckliste zu klein! ..." is shown as a
// message box and the result is -1. n <= 0, null scales or a scale of 0 or
// less give -1 without a message.
int Oliplot_Choose_Scale(double a, double b, double c, double d, int n, const double scales[]);

// effective_flange_width.h - the effective width of a flange for the float
// menu's tool "mitwirkende Breite", and the classification of a value inside
// a range.
#pragma once

// b_eff = b_w + b_eff,1 + b_eff,2 of a T-beam, in the unit of the inputs.
//   variant  0 the older German factor tables over b_i / l0 and a ratio r
//            of the section (rows r = 0.15, 0.2, 0.3), 3 b_eff,i = min(b_i, 0.1 l0),
//            1, 2 and above 3 EN 1992-1-1, 5.3.2.1 (5.7):
//            b_eff,i = min(0.2 b_i + 0.1 l0, 0.2 l0, b_i)
//   b_w      web width
//   l_a, l_b spans; l0 effective span, below 0.001: from the span type with
//            L = l_a + l_b (EN 1992-1-1, Fig. 5.2)
//   type     0 end span, 1 inner span, 2 cantilever, 3 support region,
//            4 single span
//   b_1, b_2 flange widths on either side of the web
//   r1, r2   variant 0: the ratio r = r1 / r2 that selects the factor
//            rows, kept within 0.15 .. 0.3; r2 = 0 takes the rows of 0.15
//            (the smallest factors, on the safe side)
// Both spans below 0.001, or an effective span below 0.001: b_w.
double Effective_Flange_Width(int variant, double b_w, double l_a, double l_b, double l0, int type, double b_1,
                              double b_2, double r1, double r2);

// Class of value v in the range from c to d (used for the colour of a
// utilisation): with f_hi = (d - c) * (0.85 when a != 0, else 0.8),
// f_lo = (d - c) * (0.15 when a != 0, else 0.2) and x = v - c:
//   t = 1 and k = 1: 4; t = 0 or k = 0: 2;
//   k = 2 and t = 1: 0 when x < f_hi, else -3;
//   t = 2 and k = 1: 0 when x > f_lo, else 3;
//   otherwise 1 when f_lo < x < f_hi, 3 when x <= f_lo, -3 when x >= f_hi.
int Classify_Value_In_Range(int a, double v, double c, int t, double d, int k);

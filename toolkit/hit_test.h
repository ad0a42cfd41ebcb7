// hit_test.h - whether a point of the screen lies on a drawn line, within a
// tolerance in pixels.
#pragma once

// The tolerance in pixels (0 until set).
void Set_Hit_Tolerance(int pixels);
int Get_Hit_Tolerance();

// 1 when the point (px, py) lies within the tolerance g of the segment from
// (ax, ay) to (bx, by): inside the segment's bounding box widened by g on
// every side, and at most g from the segment's line,
// |(bx - ax)(py - ay) - (by - ay)(px - ax)| / length <= g. A segment of
// length 0 answers 0.
int Point_Near_Segment(int ax, int ay, int bx, int by, int px, int py);

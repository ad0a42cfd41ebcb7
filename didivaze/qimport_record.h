// qimport_record.h - the numbers of one record line of an imported object's
// block ("NODES", "LINES", "NEWLINES", "POLYS", "NEWPOLYS"): integers and
// reals taken in order as the formatted scan "%d" / "%lf" takes them, except
// that a number that is no finite number or lies beyond its range refuses
// the whole record instead of being read.
//
// Use: int id; double y, z;
//      if (Qimport_Scan_Record(line, {&id, &y, &z}) != 3) ... refused or short
#pragma once

#include <initializer_list>

// The largest magnitude of a real of a record: 1e6 (cm of a coordinate, a
// thickness, a radius or a rise, 10 km; degrees of an angle; a relative
// rise). Beyond it the section's squares and products would leave the
// double range or every digit of its drawing.
inline constexpr double QIMPORT_RECORD_LIMIT = 1.0e6;

// One target of Qimport_Scan_Record: an int or a double.
struct Qimport_Number {
    int *i = nullptr;
    double *d = nullptr;
    Qimport_Number(int *target) : i(target) {}
    Qimport_Number(double *target) : d(target) {}
};

// Reads the numbers of line (white space between them) into the targets in
// order. Stops at the first text that is no number, leaving it and the
// targets after it untouched, as the formatted scan does. Result: the count
// of numbers taken (0 for a null line); -1 when a number is out of its
// range (an integer beyond the int range; a real that is not finite, such as
// "nan" or "inf", or beyond +-QIMPORT_RECORD_LIMIT): the caller refuses the
// record. Targets before the refused number may have been set.
int Qimport_Scan_Record(const char *line, std::initializer_list<Qimport_Number> targets);

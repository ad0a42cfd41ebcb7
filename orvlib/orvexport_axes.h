// orvexport_axes.h - what export objects of types 3 and 4 describe: the
// coordinate frame of a component, the parameter set of a type-3 object and
// the entries of an object's own values.
#pragma once

#include "orvlib/orvexport.h"

// The decoded parameter set of an object of type 3.
struct ORVExport_Param_Set {
    int ints[5];
    double doubles[8];
    // Points into the object's payload: it dies with the object (or with the
    // next change of the object's parameter set). Never freed by the caller.
    const char *text;
};

// Frame: 12 doubles, the origin and the x, y and z axis vectors. Set to the
// identity first (origin 0; axes (1,0,0), (0,1,0), (0,0,1)). Type 3: origin
// doubles 1 to 3 of the object's values; mode 2 turns the y and z axes by
// the angle in double 13 (radians; |a| > 1e-10): y (0, cos a, sin a), z
// (0, -sin a, cos a); any other mode takes the axes from doubles 4 to 12,
// and mode 1 then turns their y and z components by the angle in double 13.
// Type 4: doubles 0 to 11 in order. Other types keep the identity. With
// transpose = 1 the 3 x 3 axis block is mirrored across its diagonal. 1; 0
// for a null frame or object (the frame is then the identity, when given).
int Get_ORVExport_Axes(const ORVExport_Object *object, double *frame, int mode, int transpose);

// Clears set; 0 for a null set or object or an object without payload, else
// 1. For an object of type 3 with a parameter-class payload whose flags bit
// 0 is set, set receives the payload's ints 0 to 4, doubles 0 to 7 (0 where
// missing) and string 0 (the shared empty text when missing). See the text
// field for how long the text lives.
int Get_ORVExport_Param_Set(const ORVExport_Object *object, ORVExport_Param_Set *set);

// Only for an object of type 3 with a parameter-class payload (else 0).
// With a set: sets flags bit 0 and stores the five ints, eight doubles and a
// copy of the text in the payload values (result of Put_ORVParam_Values).
// With a null set: clears flags bit 0, stores five zero ints and clears the
// text; the doubles stay as they were (they are not read without the bit).
int Set_ORVExport_Param_Set(ORVExport_Object *object, const ORVExport_Param_Set *set);

// Entry index of the object's own values when the object has a payload and
// its header type equals type; else 0, 0.0 or the shared empty text.
int Get_ORVExport_Obj_Int(const ORVExport_Object *object, int type, int index);
double Get_ORVExport_Obj_Double(const ORVExport_Object *object, int type, int index);
const char *Get_ORVExport_Obj_String(const ORVExport_Object *object, int type, int index);

// Int 2 of the object's own values for objects of type 3 or 4, else 0.
int Get_ORVExport_Obj_Number(const ORVExport_Object *object);

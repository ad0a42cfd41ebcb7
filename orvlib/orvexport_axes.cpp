// orvexport_axes.cpp - frames, parameter sets and value entries of export
// objects of types 3 and 4 (orvexport_axes.h).
#include "orvlib/orvexport_axes.h"

#include <cmath>
#include <utility>

namespace {
const double ANGLE_EPS = 1e-10; // smaller angles leave the axes alone

// The payload of the parameter class, or null for an object without one (a
// payload of any other kind is never looked into).
ORVExportParam_Payload *Param_Payload(const ORVExport_Object *object)
{
    if (!object || object->cls != &ORVExportParam_Class)
        return nullptr;
    return static_cast<ORVExportParam_Payload *>(object->payload);
}
} // namespace

int Get_ORVExport_Axes(const ORVExport_Object *object, double *frame, int mode, int transpose)
{
    if (!frame)
        return 0;
    static const double IDENTITY[12] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int i = 0; i < 12; ++i)
        frame[i] = IDENTITY[i];
    if (!object)
        return 0;
    const ORVParam_Values *v = &object->values;
    if (object->header.type == 3) {
        for (int i = 0; i < 3; ++i)
            frame[i] = Get_ORVParam_Double(v, 1 + i);
        const double a = Get_ORVParam_Double(v, 13);
        const bool turned = std::fabs(a) > ANGLE_EPS;
        if (mode == 2) {
            if (turned) {
                frame[6] = 0.0, frame[7] = std::cos(a), frame[8] = std::sin(a);
                frame[9] = 0.0, frame[10] = -std::sin(a), frame[11] = std::cos(a);
            }
        } else {
            for (int i = 0; i < 9; ++i)
                frame[3 + i] = Get_ORVParam_Double(v, 4 + i);
            if (mode == 1 && turned) {
                const double c = std::cos(a), s = std::sin(a);
                for (int axis = 0; axis < 3; ++axis) {
                    double *e = frame + 3 + 3 * axis;
                    const double y = e[1], z = e[2];
                    e[1] = y * c - z * s;
                    e[2] = y * s + z * c;
                }
            }
        }
    } else if (object->header.type == 4) {
        for (int i = 0; i < 12; ++i)
            frame[i] = Get_ORVParam_Double(v, i);
    }
    if (transpose == 1) {
        double *m = frame + 3; // m[3 * axis + component]
        std::swap(m[1], m[3]);
        std::swap(m[2], m[6]);
        std::swap(m[5], m[7]);
    }
    return 1;
}

int Get_ORVExport_Param_Set(const ORVExport_Object *object, ORVExport_Param_Set *set)
{
    if (!set)
        return 0;
    *set = ORVExport_Param_Set{};
    set->text = Get_ORVParam_String(nullptr, 0);
    if (!object || !object->payload)
        return 0;
    const ORVExportParam_Payload *p = Param_Payload(object);
    if (object->header.type == 3 && p && (p->flags & 1)) {
        Get_ORVParam_Arrays(&p->values, set->ints, nullptr, 5, set->doubles, nullptr, 8, nullptr,
                            nullptr, 0);
        set->text = Get_ORVParam_String(&p->values, 0);
        if (!set->text)
            set->text = Get_ORVParam_String(nullptr, 0);
    }
    return 1;
}

int Set_ORVExport_Param_Set(ORVExport_Object *object, const ORVExport_Param_Set *set)
{
    ORVExportParam_Payload *p = Param_Payload(object);
    if (!p || object->header.type != 3)
        return 0;
    if (set) {
        p->flags |= 1;
        const char *text[1] = {set->text};
        return Put_ORVParam_Values(&p->values, set->ints, nullptr, 5, nullptr, set->doubles,
                                   nullptr, 8, nullptr, text, nullptr, 1, nullptr);
    }
    p->flags &= ~1;
    const int zeros[5] = {0, 0, 0, 0, 0};
    const char *none[1] = {nullptr};
    return Put_ORVParam_Values(&p->values, zeros, nullptr, 5, nullptr, nullptr, nullptr, 0,
                               nullptr, none, nullptr, 1, nullptr);
}

namespace {
const ORVParam_Values *Own_Values(const ORVExport_Object *object, int type)
{
    if (!object || !object->payload || object->header.type != type)
        return nullptr;
    return &object->values;
}
} // namespace

int Get_ORVExport_Obj_Int(const ORVExport_Object *object, int type, int index)
{
    return Get_ORVParam_Int(Own_Values(object, type), index);
}

double Get_ORVExport_Obj_Double(const ORVExport_Object *object, int type, int index)
{
    return Get_ORVParam_Double(Own_Values(object, type), index);
}

const char *Get_ORVExport_Obj_String(const ORVExport_Object *object, int type, int index)
{
    return Get_ORVParam_String(Own_Values(object, type), index);
}

int Get_ORVExport_Obj_Number(const ORVExport_Object *object)
{
    if (!object || (object->header.type != 3 && object->header.type != 4))
        return 0;
    return Get_ORVParam_Int(&object->values, 2);
}

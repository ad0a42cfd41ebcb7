// xziruri_group_field.cpp - pre-strain fields of groups.
#include "didivaze/xziruri_group_field.h"

#include "didivaze/xziruri_group_state.h"
#include "didivaze/xziruri_prepare.h"

Ziruri_Linear_Field Ziruri_Plane_Field(const Ziruri_Prestrain_Plane *plane)
{
    if (plane == nullptr)
        return Ziruri_Linear_Field{0.0, 0.0, 0.0};
    return Ziruri_Linear_Field{plane->e0, plane->ey, plane->ez};
}

Ziruri_Linear_Field Ziruri_Add_Limit_Prestrain(const Ziruri_Section *section, const Ziruri_Group *group,
                                               Ziruri_Linear_Field field, bool *added)
{
    bool any = false;
    if (Ziruri_Group_Plane_In_Force(section, group)) {
        field = Ziruri_Field_Add(field, 1.0, Ziruri_Plane_Field(&group->prestrain));
        any = true;
    }
    if (section != nullptr && group != nullptr && (section->section_flags & ZIRURI_SF_OWN_PRESTRAIN) != 0) {
        Ziruri_Linear_Field own = Ziruri_Law_Prestrain_Field(group->group_law);
        if (own.e0 != 0.0 || own.ky != 0.0 || own.kz != 0.0) {
            field = Ziruri_Field_Add(field, 1.0, own);
            any = true;
        }
    }
    if (added != nullptr)
        *added = any;
    return field;
}

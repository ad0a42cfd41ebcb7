// xziruri_list.h - null-safe access to the pointer arrays that hold the
// element lists of sections and groups (a missing list counts as empty).
#pragma once

#include "orvlib/ptrarr.h"

// Ptrarr_Count's read, inline like the access below: the integrations ask
// for the lengths of their lists on every call.
inline int Ziruri_List_Count(const Ptr_Array *list)
{
    return list != nullptr ? list->count : 0;
}

// Ptrarr_Get's bounds check, inline: the integrations walk these lists in
// their inner loops.
inline void *Ziruri_List_Get(const Ptr_Array *list, int index)
{
    if (list == nullptr || index < 0 || index >= list->count)
        return nullptr;
    return list->items[index];
}

// Appends item at the end of list: 1 when it stands there afterwards (a
// failed growth leaves the list unchanged), else 0.
inline int Ziruri_List_Append(Ptr_Array *list, void *item)
{
    if (list == nullptr)
        return 0;
    int index = Ptrarr_Count(list);
    Ptrarr_Set(list, index, item);
    return Ptrarr_Get(list, index) == item ? 1 : 0;
}

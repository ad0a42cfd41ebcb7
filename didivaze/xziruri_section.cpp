// xziruri_section.cpp - the general section and its four element lists.
#include "didivaze/xziruri_section.h"

#include <cstddef>
#include <cstdint>

#include "didivaze/xziruri_current.h"
#include "didivaze/xziruri_element.h"
#include "didivaze/xziruri_globals.h"
#include "didivaze/xziruri_group.h"
#include "didivaze/xziruri_law.h"
#include "didivaze/xziruri_list.h"
#include "didivaze/xziruri_nodes_edges.h"
#include "frame/mem_alloc.h"

namespace {

// Offset of the user data behind the record, aligned for any type.
constexpr size_t USER_DATA_OFFSET =
    (sizeof(Ziruri_Section) + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) * alignof(std::max_align_t);

// The four lists of a section by the operation tables' column.
enum List_Kind { NODES, EDGES, LAWS, GROUPS };

// The helpers below reach their list through this function, so a null section turns into a null
// list in one place. The list stays modifiable even though the section is const, because only the
// pointer member is const.
Ptr_Array *List_Of(const Ziruri_Section *section, List_Kind kind)
{
    if (section == nullptr)
        return nullptr;
    switch (kind) {
    case NODES:
        return section->nodes;
    case EDGES:
        return section->edges;
    case LAWS:
        return section->laws;
    case GROUPS:
        return section->groups;
    }
    return nullptr;
}

// Takes any of the four element kinds, since the number is reached through the common header. The
// number is settled before the append, so a failed append can leave the counter advanced.
int List_Add(Ziruri_Section *section, List_Kind kind, void *element)
{
    Ptr_Array *list = List_Of(section, kind);
    if (list == nullptr || element == nullptr)
        return 0;
    Ziruri_Element *h = Ziruri_Header(element);
    // With the counter at 5, an unnumbered element gets 6. One that arrives as 10 keeps its number
    // and lifts the counter to 10, so the next unnumbered one gets 11; one that arrives as 3
    // changes nothing.
    if (h->number <= 0) {
        // A counter at the int32 limit keeps it: the number repeats.
        if (section->element_counter < INT32_MAX)
            section->element_counter++;
        h->number = section->element_counter;
    } else if (h->number > section->element_counter) {
        section->element_counter = h->number;
    }
    return Ziruri_List_Append(list, element);
}

// Takes out the pointer only: references other elements hold to it remain, and element_counter is
// not lowered, so the number is not handed out again by the next add.
void *List_Remove(Ziruri_Section *section, List_Kind kind, int index)
{
    Ptr_Array *list = List_Of(section, kind);
    return list != nullptr ? Ptrarr_Remove_At(list, index) : nullptr;
}

int List_Count(const Ziruri_Section *section, List_Kind kind)
{
    return Ziruri_List_Count(List_Of(section, kind));
}

int List_Index_Of(const Ziruri_Section *section, List_Kind kind, const void *element)
{
    Ptr_Array *list = List_Of(section, kind);
    if (list == nullptr || element == nullptr)
        return -1;
    // Stays -1 unless the search succeeds. Since element is not null here, a null answer from the
    // search can only mean that it is absent.
    int index = -1;
    if (Ptrarr_Find(list, element, Ziruri_Is_Same, &index) == nullptr)
        return -1;
    return index;
}

void *List_Get(const Ziruri_Section *section, List_Kind kind, int index)
{
    return Ziruri_List_Get(List_Of(section, kind), index);
}

// The match function decides which header field the key is compared with, so one search serves
// both types and numbers. The position found is not passed on.
void *List_Find(const Ziruri_Section *section, List_Kind kind, int32_t key, Ptrarr_Match match)
{
    Ptr_Array *list = List_Of(section, kind);
    if (list == nullptr)
        return nullptr;
    int index = 0;
    return Ptrarr_Find(list, &key, match, &index);
}

} // namespace

Ziruri_Section *Ziruri_New_Section(int32_t type, int32_t user_size)
{
    if (user_size < 0)
        return nullptr;
    size_t extra = static_cast<size_t>(user_size);
    // Keeps the sum in the allocation below from wrapping round to a block smaller than the
    // record.
    if (extra > SIZE_MAX - USER_DATA_OFFSET)
        return nullptr;
    // Record and user data share one block. The offset is the record size rounded up to the
    // strictest alignment: 100 bytes with alignment 16 would give (100 + 15) / 16 * 16 = 112.
    Ziruri_Section *section = static_cast<Ziruri_Section *>(MEM_CALLOC(1, USER_DATA_OFFSET + extra));
    if (section == nullptr)
        return nullptr;
    Ziruri_Init_Element(section, &ZIRURI_CLASS_SECTION, type, 0);
    section->element_counter = 0;
    section->section_flags = ZIRURI_DEFAULT_SECTION_FLAGS;
    section->user_size = user_size;
    section->hull = nullptr;
    // All four lists are tried before the single test below. One that could not be made is null
    // and counts as empty, so the ordinary release can also clear up a partly made section.
    section->nodes = Ptrarr_New(0);
    section->edges = Ptrarr_New(0);
    section->laws = Ptrarr_New(0);
    section->groups = Ptrarr_New(0);
    if (section->nodes == nullptr || section->edges == nullptr || section->laws == nullptr ||
        section->groups == nullptr) {
        // The caller never sees a partly made section: release it whatever
        // the default flag word says.
        section->section_flags &= ~ZIRURI_SF_KEEP;
        Ziruri_Free_Section(section);
        return nullptr;
    }
    return section;
}

// The address is computed from the section and never stored. It points into the section's own
// block, so it must not be freed separately and is invalid once the section is released.
void *Ziruri_Get_User_Data(Ziruri_Section *section)
{
    if (section == nullptr || section->user_size <= 0)
        return nullptr;
    return reinterpret_cast<char *>(section) + USER_DATA_OFFSET;
}

// With the keep bit set nothing at all happens, so a caller who really wants the section gone must
// clear the bit first, as Ziruri_New_Section does on failure.
void Ziruri_Free_Section(Ziruri_Section *section)
{
    if (section == nullptr || (section->section_flags & ZIRURI_SF_KEEP) != 0)
        return;
    // Done before anything is freed, so that the current selection never points at a released
    // section.
    if (ZIRURI_SELECTED != 0 && ZIRURI_CURRENT == section)
        Ziruri_Clear_Current();
    // First pass: every reference between elements is dropped while all of
    // them still exist (a law's reference law stands before it in the list
    // and would otherwise be freed first).
    for (int i = 0; i < Ziruri_List_Count(section->groups); i++)
        Ziruri_Drop_Group_References(static_cast<Ziruri_Group *>(Ziruri_List_Get(section->groups, i)));
    for (int i = 0; i < Ziruri_List_Count(section->laws); i++) {
        Ziruri_Law *law = static_cast<Ziruri_Law *>(Ziruri_List_Get(section->laws, i));
        // The law's own factor is passed back in because only the link is to be dropped.
        if (law != nullptr)
            Ziruri_Set_Law_Reference(law, nullptr, law->ref_factor);
    }
    for (int i = 0; i < Ziruri_List_Count(section->edges); i++) {
        Ziruri_Edge *edge = static_cast<Ziruri_Edge *>(Ziruri_List_Get(section->edges, i));
        if (edge == nullptr)
            continue;
        // Each end is released on its own, so an edge that starts and ends at the same node
        // releases it twice.
        Ziruri_Release_Ref(edge->anf);
        Ziruri_Release_Ref(edge->end);
        // Cleared so that freeing the edge in the second pass finds no nodes to release again.
        edge->anf = nullptr;
        edge->end = nullptr;
    }
    // Second pass: the records, which now hold no references.
    for (int i = 0; i < Ziruri_List_Count(section->groups); i++)
        Ziruri_Free_Group(static_cast<Ziruri_Group *>(Ziruri_List_Get(section->groups, i)));
    for (int i = 0; i < Ziruri_List_Count(section->laws); i++)
        Ziruri_Free_Law(static_cast<Ziruri_Law *>(Ziruri_List_Get(section->laws, i)));
    for (int i = 0; i < Ziruri_List_Count(section->edges); i++)
        Ziruri_Free_Edge(static_cast<Ziruri_Edge *>(Ziruri_List_Get(section->edges, i)));
    for (int i = 0; i < Ziruri_List_Count(section->nodes); i++)
        Ziruri_Free_Node(static_cast<Ziruri_Node *>(Ziruri_List_Get(section->nodes, i)));
    // The lists can go only now, because both passes read the elements through them.
    Ptrarr_Delete(section->groups);
    Ptrarr_Delete(section->laws);
    Ptrarr_Delete(section->edges);
    Ptrarr_Delete(section->nodes);
    MEM_FREE(section->hull);
    // Must come last: the lists and the hull are reached through this record, and the user data
    // disappears with it.
    MEM_FREE(section);
}

// A null section makes the add fail, which frees the new node again, so the caller has nothing to
// clean up when the answer is null.
Ziruri_Node *Ziruri_Add_New_Node(Ziruri_Section *section, int32_t type, double y, double z)
{
    Ziruri_Node *node = Ziruri_New_Node(type, y, z);
    if (node && !Ziruri_Add_Node(section, node)) {
        Ziruri_Free_Node(node);
        return nullptr;
    }
    return node;
}

// Only the edge enters the section. The two nodes are not added to its node list here, so the
// caller has to see to that if the section is to own them.
Ziruri_Edge *Ziruri_Add_New_Edge(Ziruri_Section *section, int32_t type, Ziruri_Node *from, Ziruri_Node *to,
                                 double stich)
{
    Ziruri_Edge *edge = Ziruri_New_Edge(type, from, to, stich);
    if (edge && !Ziruri_Add_Edge(section, edge)) {
        Ziruri_Free_Edge(edge);
        return nullptr;
    }
    return edge;
}

// Ownership passes in every case: after a null answer the law has been freed and the caller's
// pointer must not be used. A null law passes straight through, so the result of a creation call
// can be handed in unchecked.
Ziruri_Law *Ziruri_Adopt_Law(Ziruri_Section *section, Ziruri_Law *law)
{
    if (law && !Ziruri_Add_Law(section, law)) {
        Ziruri_Free_Law(law);
        return nullptr;
    }
    return law;
}

// Same ownership rule as Ziruri_Adopt_Law: a refused group is already freed on return.
Ziruri_Group *Ziruri_Adopt_Group(Ziruri_Section *section, Ziruri_Group *group)
{
    if (group && !Ziruri_Add_Group(section, group)) {
        Ziruri_Free_Group(group);
        return nullptr;
    }
    return group;
}

// clang-format off
int Ziruri_Add_Node(Ziruri_Section *s, Ziruri_Node *e) { return List_Add(s, NODES, e); }
// These typed fronts tie each element type to its list. The helpers take void pointers, so a wrong
// kind here would compile and put an element into a list whose readers cast it to another type.
int Ziruri_Add_Edge(Ziruri_Section *s, Ziruri_Edge *e) { return List_Add(s, EDGES, e); }
int Ziruri_Add_Law(Ziruri_Section *s, Ziruri_Law *e) { return List_Add(s, LAWS, e); }
int Ziruri_Add_Group(Ziruri_Section *s, Ziruri_Group *e) { return List_Add(s, GROUPS, e); }

// Later elements move down, so a loop that removes while counting up skips the one after each
// removal; counting down avoids this.
Ziruri_Node *Ziruri_Remove_Node(Ziruri_Section *s, int i) { return static_cast<Ziruri_Node *>(List_Remove(s, NODES, i)); }
Ziruri_Edge *Ziruri_Remove_Edge(Ziruri_Section *s, int i) { return static_cast<Ziruri_Edge *>(List_Remove(s, EDGES, i)); }
Ziruri_Law *Ziruri_Remove_Law(Ziruri_Section *s, int i) { return static_cast<Ziruri_Law *>(List_Remove(s, LAWS, i)); }
Ziruri_Group *Ziruri_Remove_Group(Ziruri_Section *s, int i) { return static_cast<Ziruri_Group *>(List_Remove(s, GROUPS, i)); }

int Ziruri_Count_Nodes(const Ziruri_Section *s) { return List_Count(s, NODES); }
int Ziruri_Count_Edges(const Ziruri_Section *s) { return List_Count(s, EDGES); }
int Ziruri_Count_Laws(const Ziruri_Section *s) { return List_Count(s, LAWS); }
int Ziruri_Count_Groups(const Ziruri_Section *s) { return List_Count(s, GROUPS); }

// The index holds only until an earlier element is removed.
int Ziruri_Index_Of_Node(const Ziruri_Section *s, const Ziruri_Node *e) { return List_Index_Of(s, NODES, e); }
int Ziruri_Index_Of_Edge(const Ziruri_Section *s, const Ziruri_Edge *e) { return List_Index_Of(s, EDGES, e); }
int Ziruri_Index_Of_Law(const Ziruri_Section *s, const Ziruri_Law *e) { return List_Index_Of(s, LAWS, e); }
int Ziruri_Index_Of_Group(const Ziruri_Section *s, const Ziruri_Group *e) { return List_Index_Of(s, GROUPS, e); }

Ziruri_Node *Ziruri_Get_Node(const Ziruri_Section *s, int i) { return static_cast<Ziruri_Node *>(List_Get(s, NODES, i)); }
Ziruri_Edge *Ziruri_Get_Edge(const Ziruri_Section *s, int i) { return static_cast<Ziruri_Edge *>(List_Get(s, EDGES, i)); }
Ziruri_Law *Ziruri_Get_Law(const Ziruri_Section *s, int i) { return static_cast<Ziruri_Law *>(List_Get(s, LAWS, i)); }
Ziruri_Group *Ziruri_Get_Group(const Ziruri_Section *s, int i) { return static_cast<Ziruri_Group *>(List_Get(s, GROUPS, i)); }

// Several elements may share a type; only the first is reachable this way, and the others need a
// walk by index.
Ziruri_Node *Ziruri_Find_Node_By_Type(const Ziruri_Section *s, int32_t t) { return static_cast<Ziruri_Node *>(List_Find(s, NODES, t, Ziruri_Has_Type)); }
Ziruri_Edge *Ziruri_Find_Edge_By_Type(const Ziruri_Section *s, int32_t t) { return static_cast<Ziruri_Edge *>(List_Find(s, EDGES, t, Ziruri_Has_Type)); }
Ziruri_Law *Ziruri_Find_Law_By_Type(const Ziruri_Section *s, int32_t t) { return static_cast<Ziruri_Law *>(List_Find(s, LAWS, t, Ziruri_Has_Type)); }
Ziruri_Group *Ziruri_Find_Group_By_Type(const Ziruri_Section *s, int32_t t) { return static_cast<Ziruri_Group *>(List_Find(s, GROUPS, t, Ziruri_Has_Type)); }

// One counter serves all four lists, but each search covers only its own. If a node got 1 and an
// edge 2, asking for edge 1 gives null. With nodes numbered 4, 7, 7, asking for 7 gives the one at
// index 1.
Ziruri_Node *Ziruri_Find_Node(const Ziruri_Section *s, int32_t n) { return static_cast<Ziruri_Node *>(List_Find(s, NODES, n, Ziruri_Has_Number)); }
Ziruri_Edge *Ziruri_Find_Edge(const Ziruri_Section *s, int32_t n) { return static_cast<Ziruri_Edge *>(List_Find(s, EDGES, n, Ziruri_Has_Number)); }
Ziruri_Law *Ziruri_Find_Law(const Ziruri_Section *s, int32_t n) { return static_cast<Ziruri_Law *>(List_Find(s, LAWS, n, Ziruri_Has_Number)); }
Ziruri_Group *Ziruri_Find_Group(const Ziruri_Section *s, int32_t n) { return static_cast<Ziruri_Group *>(List_Find(s, GROUPS, n, Ziruri_Has_Number)); }
// clang-format on

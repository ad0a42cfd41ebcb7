// xziruri_section.h - the general section: creation with its user data,
// release of everything it owns, and the four element lists (nodes, edges,
// laws, groups) with their seven operations each.
//
// An element added to a section belongs to it; one taken out with a remove
// operation belongs to the caller again. Adding numbers an unnumbered
// element (number 0 or less) with element_counter + 1; the counter follows
// the largest number handed out or met. Numbers are not checked for
// duplicates and adding counts no reference. Null arguments give 0, -1 or
// null as stated and change nothing.
#pragma once

#include <cstdint>

#include "didivaze/xziruri_model.h"

// New empty section of the type with user_size zeroed bytes of user data
// behind the record (aligned for any type); flag word from
// ZIRURI_DEFAULT_SECTION_FLAGS. Null for a negative size or when memory runs
// out (nothing is kept then).
Ziruri_Section *Ziruri_New_Section(int32_t type, int32_t user_size);
// Address of the user data; null when user_size is 0.
void *Ziruri_Get_User_Data(Ziruri_Section *section);
// Unless the keep bit 0x1000 is set: unregisters the section when it is the
// current one, then releases every group, law, edge and node, the lists, the
// hull and the record. All references are dropped first and the records
// freed afterwards, so the order of the lists does not matter.
void Ziruri_Free_Section(Ziruri_Section *section);

// add: 1 when the element stands at the end of the list afterwards, else 0.
int Ziruri_Add_Node(Ziruri_Section *section, Ziruri_Node *node);
int Ziruri_Add_Edge(Ziruri_Section *section, Ziruri_Edge *edge);
int Ziruri_Add_Law(Ziruri_Section *section, Ziruri_Law *law);
int Ziruri_Add_Group(Ziruri_Section *section, Ziruri_Group *group);
// A new node (edge) of the type, added to the section: null, with nothing
// kept, when memory runs out or the section does not take it.
Ziruri_Node *Ziruri_Add_New_Node(Ziruri_Section *section, int32_t type, double y, double z);
Ziruri_Edge *Ziruri_Add_New_Edge(Ziruri_Section *section, int32_t type, Ziruri_Node *from, Ziruri_Node *to,
                                 double stich);
// The law (group) added to the section; a null one gives null, and one
// the section does not take is released: null.
Ziruri_Law *Ziruri_Adopt_Law(Ziruri_Section *section, Ziruri_Law *law);
Ziruri_Group *Ziruri_Adopt_Group(Ziruri_Section *section, Ziruri_Group *group);
// remove the n-th: takes it out (the later ones move down) and answers it
// without releasing anything; null outside the list.
Ziruri_Node *Ziruri_Remove_Node(Ziruri_Section *section, int index);
Ziruri_Edge *Ziruri_Remove_Edge(Ziruri_Section *section, int index);
Ziruri_Law *Ziruri_Remove_Law(Ziruri_Section *section, int index);
Ziruri_Group *Ziruri_Remove_Group(Ziruri_Section *section, int index);
// count: 0 without section.
int Ziruri_Count_Nodes(const Ziruri_Section *section);
int Ziruri_Count_Edges(const Ziruri_Section *section);
int Ziruri_Count_Laws(const Ziruri_Section *section);
int Ziruri_Count_Groups(const Ziruri_Section *section);
// index of an element by pointer identity; -1 when absent.
int Ziruri_Index_Of_Node(const Ziruri_Section *section, const Ziruri_Node *node);
int Ziruri_Index_Of_Edge(const Ziruri_Section *section, const Ziruri_Edge *edge);
int Ziruri_Index_Of_Law(const Ziruri_Section *section, const Ziruri_Law *law);
int Ziruri_Index_Of_Group(const Ziruri_Section *section, const Ziruri_Group *group);
// n-th element; null outside the list.
Ziruri_Node *Ziruri_Get_Node(const Ziruri_Section *section, int index);
Ziruri_Edge *Ziruri_Get_Edge(const Ziruri_Section *section, int index);
Ziruri_Law *Ziruri_Get_Law(const Ziruri_Section *section, int index);
Ziruri_Group *Ziruri_Get_Group(const Ziruri_Section *section, int index);
// first element of a type, from the start; null when none.
Ziruri_Node *Ziruri_Find_Node_By_Type(const Ziruri_Section *section, int32_t type);
Ziruri_Edge *Ziruri_Find_Edge_By_Type(const Ziruri_Section *section, int32_t type);
Ziruri_Law *Ziruri_Find_Law_By_Type(const Ziruri_Section *section, int32_t type);
Ziruri_Group *Ziruri_Find_Group_By_Type(const Ziruri_Section *section, int32_t type);
// first element of a number, from the start; null when none.
Ziruri_Node *Ziruri_Find_Node(const Ziruri_Section *section, int32_t number);
Ziruri_Edge *Ziruri_Find_Edge(const Ziruri_Section *section, int32_t number);
Ziruri_Law *Ziruri_Find_Law(const Ziruri_Section *section, int32_t number);
Ziruri_Group *Ziruri_Find_Group(const Ziruri_Section *section, int32_t number);

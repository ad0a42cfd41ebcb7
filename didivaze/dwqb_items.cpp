// dwqb_items.cpp - visits and sums of the result item tree.
#include "didivaze/dwqb_items.h"

#include <initializer_list>

#include "didivaze/dwqb_model.h"
#include "didivaze/dwqb_results.h"

namespace {

// Walks the result item tree and folds item values upward from the walls. Both entry visits share
// one routine for a group's steps, so a callback's 0 ends the whole walk at once and the later
// callbacks, the closing ones included, do not run. The sums finish each child group before
// reading it. The warping pass is separate and must follow the plain sums, because those clear
// values 28..34 along with the rest of 0..49.
bool _Is_Group(const Dwqb_Result_Item *item)
{
    return item && item->type == DWQB_ITEM_GROUP;
}

// The pointer's real type depends on the item type, so a member callback must test the type passed
// beside it before casting.
void *_Member_Reference(Dwqb_Result_Item *item)
{
    return item->type == DWQB_ITEM_GROUP ? static_cast<void *>(item->children) : static_cast<void *>(item->wall);
}

// Steps 2 to 5 of a group visit, for a group that is known to exist.
int _Visit_Group_Body(Dwqb_Result_Item *G, const Dwqb_Item_Visitor *V)
{
    if (V->group_before && !V->group_before(G, V->group_data))
        return 0;
    if (V->member && G->children) {
        for (int i = 0; i < G->count; ++i) {
            Dwqb_Result_Item *child = G->children[i];
            if (child && !V->member(_Member_Reference(child), child->type, V->member_data))
                return 0;
        }
    }
    if (V->pair && G->pairs) {
        for (int i = 0; i < G->pair_count; ++i)
            if (!V->pair(&G->pairs[i], V->pair_data))
                return 0;
    }
    if (V->group_after)
        return V->group_after(G, V->group_data) ? 1 : 0;
    return 1;
}

} // namespace

int Dwqb_Visit_Group(Dwqb_Result_Item *group, const Dwqb_Item_Visitor *visitor)
{
    if (!_Is_Group(group) || !visitor)
        return 0;
    return _Visit_Group_Body(group, visitor);
}

int Dwqb_Visit_Model(const Dwqb_Item_Visitor *V)
{
    Dwqb_Result_Item *R = DWQB_WHOLE_ITEM;
    if (!V || !_Is_Group(R))
        return 0;
    if (V->model_before && !V->model_before(R, V->model_data))
        return 0;
    // With only model callbacks set, the children are not looked at, so a child that is not a
    // group cannot fail the visit.
    bool per_group = V->group_before || V->member || V->pair || V->group_after;
    if (per_group && R->children) {
        for (int i = 0; i < R->count; ++i) {
            Dwqb_Result_Item *part = R->children[i];
            // Stricter than the member loop, which skips null children: here a null or non-group
            // child ends the visit after model_before has already run.
            if (!_Is_Group(part) || !_Visit_Group_Body(part, V))
                return 0;
        }
    }
    if (V->model_after)
        return V->model_after(R, V->model_data) ? 1 : 0;
    return 1;
}

void Dwqb_Sum_Items(Dwqb_Result_Item *G)
{
    if (!_Is_Group(G))
        return;
    // Values 16, 17, 28..34 and 46 are cleared too, but the loop below does not refill them; they
    // must be set after this call.
    for (int k = 0; k < DWQB_ITEM_SUMS; ++k)
        G->v[k] = 0.0;
    bool extents_set = false;
    for (int i = 0; G->children && i < G->count; ++i) {
        Dwqb_Result_Item *c = G->children[i];
        if (!c)
            continue;
        if (c->type == DWQB_ITEM_GROUP)
            Dwqb_Sum_Items(c);
        bool outlined = c->type == DWQB_ITEM_WALL || c->type == DWQB_ITEM_GROUP;
        if (outlined)
            for (int k = DWQB_IV_A; k <= DWQB_IV_A + 9; ++k)
                G->v[k] += c->v[k];
        for (int k = DWQB_IV_LINE_A; k <= DWQB_IV_ZZZ; ++k)
            G->v[k] += c->v[k];
        for (int k : {DWQB_IV_IT_OPEN, DWQB_IV_PERIMETER_OUTER, DWQB_IV_PERIMETER_CELL, DWQB_IV_IT_FILLETS})
            G->v[k] += c->v[k];
        if (!outlined)
            continue;
        // Extents 10..15: even numbers take the smaller, odd the larger value.
        for (int k = DWQB_IV_Y_MIN; k <= DWQB_IV_T_MAX; k += 2) {
            // The first outlined child overwrites the cleared zeros. Otherwise walls spanning y =
            // 5 to 8 would keep a minimum of 0 instead of 5.
            if (!extents_set || c->v[k] < G->v[k])
                G->v[k] = c->v[k];
            if (!extents_set || c->v[k + 1] > G->v[k + 1])
                G->v[k + 1] = c->v[k + 1];
        }
        extents_set = true;
    }
}

void Dwqb_Sum_Item_Warping(Dwqb_Result_Item *G)
{
    if (!_Is_Group(G))
        return;
    for (int i = 0; G->children && i < G->count; ++i) {
        Dwqb_Result_Item *c = G->children[i];
        if (!c)
            continue;
        if (c->type == DWQB_ITEM_GROUP)
            Dwqb_Sum_Item_Warping(c);
        // Adds onto what the group already holds, so a second pass without clearing counts the
        // children twice.
        for (int k = DWQB_IV_WARP_FIRST; k <= DWQB_IV_WARP_LAST; ++k)
            G->v[k] += c->v[k];
    }
}

int _Scale_Pair_Value(Dwqb_Shear_Pair *pair, void *factor)
{
    // The factor acts on the wall's own item, so a wall named by two visited pairs is scaled
    // twice.
    if (pair && factor && pair->wall && pair->wall->result)
        pair->wall->result->v[DWQB_IV_PAIR_VALUE] *= *static_cast<const double *>(factor);
    return 1;
}

// dwqb_pool.cpp - the pool of wall stiffness records.
#include "didivaze/dwqb_pool.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "didivaze/dwqb_items.h"
#include "didivaze/dwqb_model.h"
#include "didivaze/dwqb_results.h"
#include "frame/mem_alloc.h"

// Gathers the stiffness of the walls into one block and corrects it as a whole. Building walks the
// model twice, first to count the pairs that have a wall and then to fill the records, and
// afterwards sums the records, spreads the remaining error over them and sums again. The walks and
// the shear centre come from the global model, so a calculation must have been done before.
// Sorting and freeing work on the same block. Since the records start directly behind the header,
// its size must be a multiple of their alignment, which is checked here.
static_assert(sizeof(Dwqb_Stiffness_Pool) % alignof(Dwqb_Line_Stiffness_Record) == 0,
              "the records follow the header");

namespace {

void _Sum_Pool(Dwqb_Stiffness_Pool *P, double *weight)
{
    // The summing functions add to what is there, so both results start from zero.
    std::fill(P->sums, P->sums + 12, 0.0);
    *weight = 0.0;
    for (int i = 0; i < P->count; ++i) {
        const Dwqb_Line_Stiffness_Record *R = &P->records[i];
        // A wall split into sub-records is counted through these, any other wall directly, so that
        // it takes one of the two routes and not both.
        if (R->pieces)
            _Sum_Stiffness_Leaves(P->sums, weight, R, P->yM, P->zM);
        else
            _Sum_Stiffness_Record(P->sums, weight, R, P->yM, P->zM);
    }
}

// Ascending ids without the overflow of a difference.
int _Compare_Record_Ids(int a, int b)
{
    return (a > b) - (a < b);
}

} // namespace

int Dwqb_Count_Entry(Dwqb_Shear_Pair *pair, void *counter)
{
    if (pair && pair->wall && counter)
        ++*static_cast<int *>(counter);
    return 1;
}

int Dwqb_Build_Pool(Dwqb_Stiffness_Pool **pool, int min_capacity)
{
    if (!pool)
        return 0;
    // 1.
    int count = 0;
    Dwqb_Item_Visitor V{};
    V.pair = Dwqb_Count_Entry;
    V.pair_data = &count;
    Dwqb_Visit_Model(&V);
    int n = std::max(count, min_capacity);
    // 2.
    Dwqb_Stiffness_Pool *P = *pool;
    // With 12 walls and a min_capacity of 50 the pool gets 50 records; a later model of 40 walls
    // reuses it, one of 60 walls replaces it.
    if (!P || P->capacity < n) {
        Dwqb_Free_Pool(P);
        *pool = nullptr;
        size_t bytes = sizeof(Dwqb_Stiffness_Pool) + static_cast<size_t>(n) * sizeof(Dwqb_Line_Stiffness_Record);
        void *block = MEM_MALLOC(bytes);
        if (!block)
            return 0;
        P = static_cast<Dwqb_Stiffness_Pool *>(block);
        *P = Dwqb_Stiffness_Pool{};
        P->records = reinterpret_cast<Dwqb_Line_Stiffness_Record *>(static_cast<char *>(block) +
                                                                    sizeof(Dwqb_Stiffness_Pool));
        P->capacity = n;
        // Dwqb_Free_Pool looks at the pieces of every allocated record, used or not, so the unused
        // ones must start with a null reference.
        for (int i = 0; i < n; ++i)
            P->records[i] = Dwqb_Line_Stiffness_Record{};
    }
    *pool = P;
    // 3.
    Dwqb_Stiffness_Cursor C{P->records, 0, P->capacity};
    V = Dwqb_Item_Visitor{};
    V.pair = _Append_Line_Stiffness;
    V.pair_data = &C;
    int visited = Dwqb_Visit_Model(&V);
    P->count = C.count;
    if (!visited)
        return 0;
    P->yM = DWQB_SHEAR_CENTRE ? DWQB_SHEAR_CENTRE->v[0] : 0.0;
    P->zM = DWQB_SHEAR_CENTRE ? DWQB_SHEAR_CENTRE->v[1] : 0.0;
    P->cells = DWQB_MODEL.cell_count;
    // 4.
    double W;
    _Sum_Pool(P, &W);
    // 5.
    if (W <= 0.0)
        return 1;
    // The distance of the summed shares from the unit matrix. With sums[0] = 0.98 and W = 4, r_yy
    // is 0.02, or 0.005 per unit of weight.
    double r_yy = 1.0 - P->sums[0], r_zz = 1.0 - P->sums[5];
    double r_zy = P->sums[1], r_yz = P->sums[4];
    if (std::fabs(r_yy) <= 0.00001 && std::fabs(r_zz) <= 0.00001 && std::fabs(r_zy) <= 0.00001 &&
        std::fabs(r_yz) <= 0.00001)
        return 1;
    // 6. Each record's share of the remainder by its weight.
    for (int i = 0; i < P->count; ++i)
        _Shift_Stiffness_Records(&P->records[i], r_yy / W, -r_zy / W, -r_yz / W, r_zz / W);
    // 7.
    _Sum_Pool(P, &W);
    return 1;
}

int Dwqb_Sort_Pool(Dwqb_Stiffness_Pool *P)
{
    if (!P)
        return 0;
    if (P->count >= 2)
        std::stable_sort(P->records, P->records + P->count,
                         [](const Dwqb_Line_Stiffness_Record &a, const Dwqb_Line_Stiffness_Record &b) {
                             return _Compare_Record_Ids(a.id, b.id) < 0;
                         });
    return P->count;
}

void Dwqb_Free_Pool_Record(Dwqb_Line_Stiffness_Record *R)
{
    if (R && R->pieces) {
        MEM_FREE(R->pieces);
        R->pieces = nullptr;
    }
}

void Dwqb_Free_Pool(Dwqb_Stiffness_Pool *P)
{
    if (!P)
        return;
    // Runs to the capacity, not the count: after a refresh with fewer walls, records beyond the
    // count can still own sub-records.
    for (int i = 0; i < P->capacity; ++i)
        Dwqb_Free_Pool_Record(&P->records[i]);
    // Header and records are one block, so this releases both; the sub-records must go first
    // because their references lie in it.
    MEM_FREE(P);
}

// profil_line_model.cpp - creation, filling and release of the profile wall
// model (see profil_line_model.h).
#include "didivaze/profil_line_model.h"

#include "frame/mem_alloc.h"

namespace {
// Builds, fills and releases a wall model whose nodes and walls each lie in one zeroed block,
// reached through a table of pointers into it. The counts are fixed at creation, and the setters
// refuse any index outside them. Nodes and walls may be set in either order, because a wall stores
// node indexes and only raises use counts. Every allocation goes through _Zeroed, which asks for
// at least one element, so a count of 0 still yields a block, and which stops the program when
// memory runs out.
void *_Zeroed(size_t count, size_t size)
{
    void *block = Mem_Calloc("didivaze/profil", __LINE__, "null", count > 0 ? count : 1, size);
    if (!block)
        Stop_Out_Of_Memory();
    return block;
}
} // namespace

Profil_Line_Model *Profil_New_Line_Model(int n, int m)
{
    n = n > 0 ? n : 0;
    m = m > 0 ? m : 0;
    auto *model = static_cast<Profil_Line_Model *>(_Zeroed(1, sizeof(Profil_Line_Model)));
    auto *node_block = static_cast<Profil_Node *>(_Zeroed(size_t(n), sizeof(Profil_Node)));
    auto *wall_block = static_cast<Profil_Wall *>(_Zeroed(size_t(m), sizeof(Profil_Wall)));
    model->nodes = static_cast<Profil_Node **>(_Zeroed(size_t(n), sizeof(Profil_Node *)));
    model->walls = static_cast<Profil_Wall **>(_Zeroed(size_t(m), sizeof(Profil_Wall *)));
    // The tables always hold the block's address in entry 0, so that an
    // empty table still releases its block.
    model->nodes[0] = node_block;
    model->walls[0] = wall_block;
    // Each entry points into the shared block, so a single node or wall must never be freed on its
    // own.
    for (int i = 0; i < n; ++i)
        model->nodes[i] = node_block + i;
    for (int i = 0; i < m; ++i)
        model->walls[i] = wall_block + i;
    model->node_count = n;
    model->wall_count = m;
    return model;
}

int Profil_Set_Node(Profil_Line_Model *model, int index, double y, double z)
{
    if (!model || index < 0 || index >= model->node_count)
        return 0;
    model->nodes[index]->y = y;
    model->nodes[index]->z = z;
    return 1;
}

int Profil_Set_Line(Profil_Line_Model *model, int index, int start, int end, double rise,
                    double t_start, double t_end, double angle_start, double angle_end,
                    double r_left_start, double r_left_end, double r_right_start,
                    double r_right_end)
{
    // All checks come before the first write, so a refused call leaves wall and use counts as they
    // were. With 4 nodes, start 1 and end 4 is refused.
    if (!model || index < 0 || index >= model->wall_count || start < 0 || end < 0 ||
        (start > end ? start : end) >= model->node_count)
        return 0;
    Profil_Wall *w = model->walls[index];
    w->start = start;
    w->end = end;
    w->rise = rise;
    w->t_start = t_start;
    w->t_end = t_end;
    w->angle_start = angle_start;
    w->angle_end = angle_end;
    w->r_left_start = r_left_start;
    w->r_left_end = r_left_end;
    w->r_right_start = r_right_start;
    w->r_right_end = r_right_end;
    // A wall that starts and ends in the same node adds 2 to its count.
    model->nodes[start]->use_count += 1;
    model->nodes[end]->use_count += 1;
    return 1;
}

void Profil_Free_Line_Model(Profil_Line_Model *model)
{
    if (!model)
        return;
    // The sampled arrays belong to the single walls, so they go first, while the wall block
    // holding their pointers still exists. Walls never sampled hold null from the zeroed block.
    for (int i = 0; i < model->wall_count; ++i) {
        Mem_Free("didivaze/profil", __LINE__, "null", model->walls[i]->points_y);
        Mem_Free("didivaze/profil", __LINE__, "null", model->walls[i]->points_z);
    }
    // Entry 0 is the address of the whole block and must be read before its table is released.
    Mem_Free("didivaze/profil", __LINE__, "null", model->nodes[0]);
    Mem_Free("didivaze/profil", __LINE__, "null", model->nodes);
    Mem_Free("didivaze/profil", __LINE__, "null", model->walls[0]);
    Mem_Free("didivaze/profil", __LINE__, "null", model->walls);
    Mem_Free("didivaze/profil", __LINE__, "null", model);
}

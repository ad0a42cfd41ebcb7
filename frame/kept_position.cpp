// kept_position.cpp - the position kept while an import replaces its model
// (kept_position.h).
#include "frame/kept_position.h"

#include <cstring>

#include "beton_ec2/ec2_oliprops.h"
#include "beton_ec2/querschnitt/model_125.h"
#include "frame/mem_alloc.h"

namespace {

// A table of `count` records as the model owns one (at least one record).
Load_Combination *Copy_Table(const Load_Combination *table, int count)
{
    if (!table)
        return nullptr;
    const size_t n = count > 0 ? static_cast<size_t>(count) : 0;
    void *block = MEM_CALLOC(n > 0 ? n : 1, sizeof(Load_Combination));
    if (!block)
        Stop_Out_Of_Memory();
    if (n > 0)
        std::memcpy(block, table, n * sizeof(Load_Combination));
    return static_cast<Load_Combination *>(block);
}

// Releases what a model owns and forgets it.
void Release_Owned(Section_Model *m)
{
    Output_Control_Replace_Remarks(&m->output_control.remarks, nullptr);
    for (int t = 0; t < LOAD_TABLE_COUNT; ++t) {
        MEM_FREE(m->loads[t]);
        m->loads[t] = nullptr;
        MEM_FREE(m->results[t]);
        m->results[t] = nullptr;
    }
    for (void *&a : m->run_block.arrays) {
        MEM_FREE(a);
        a = nullptr;
    }
}

} // namespace

Kept_Position::Kept_Position(Section_Model *model)
    : model_(model), kept_(model ? new Section_Model(*model) : nullptr), notes_(Read_Corrections_Noted())
{
    if (!model)
        return;
    for (int t = 0; t < LOAD_TABLE_COUNT; ++t) {
        model->loads[t] = Copy_Table(kept_->loads[t], kept_->load_count[t]);
        model->results[t] = nullptr;
    }
    for (void *&a : model->run_block.arrays)
        a = nullptr;
    // The remarks text too: a read of an input file replaces it (and the
    // default position releases it).
    model->output_control.remarks = nullptr;
    Output_Control_Replace_Remarks(&model->output_control.remarks, kept_->output_control.remarks);
}

Kept_Position::~Kept_Position()
{
    if (!kept_)
        return;
    // What the import left is released, and the model is what it was,
    // pointers and all: the pages' tables and the results stay valid.
    Release_Owned(model_);
    *model_ = *kept_;
    kept_.reset();
    Read_Corrections_Put_Back(notes_);
    // design_state_ puts the edition and the annex set back after this.
}

void Kept_Position::Keep_Import()
{
    if (!kept_)
        return;
    Release_Owned(kept_.get());
    kept_.reset();
    design_state_.Keep();
}

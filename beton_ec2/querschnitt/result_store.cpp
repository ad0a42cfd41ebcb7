// result_store.cpp - reset of the section model's result store before a
// calculation run.
#include "beton_ec2/querschnitt/result_store.h"

#include <algorithm>
#include <iterator>

#include "beton_ec2/querschnitt/model_125.h"
#include "frame/mem_alloc.h"

void Clear_Reinforcement_Amounts(Reinforcement_Amounts *amounts)
{
    if (!amounts)
        return;
    for (double &v : amounts->value)
        v = 0.0;
}

bool Minimum_Rows_Present(const Section_Model *model)
{
    return model && std::any_of(std::begin(model->extra_results), std::end(model->extra_results),
                                [](const Combination_Result &slot) { return Minimum_Row_Present(slot); });
}

static void Clear_Combination_Result(Combination_Result *result)
{
    for (double &v : result->forces)
        v = 0.0;
    Clear_Reinforcement_Amounts(&result->amounts);
    for (double &v : result->further)
        v = 0.0;
}

void Model_Reset_Results(Section_Model *model)
{
    if (!model)
        return;
    for (int t = 0; t < LOAD_TABLE_COUNT; ++t) {
        if (model->results[t]) {
            Mem_Free("beton_ec2/querschnitt/model_125", __LINE__, "null", model->results[t]);
            model->results[t] = nullptr;
        }
        int count = model->load_count[t];
        if (count > 0) {
            void *block = Mem_Calloc("beton_ec2/querschnitt/model_125", __LINE__, "null",
                                     static_cast<size_t>(count), sizeof(Combination_Result));
            if (!block)
                Stop_Out_Of_Memory();
            model->results[t] = static_cast<Combination_Result *>(block);
        }
        model->governing[t] = -1;
        Clear_Reinforcement_Amounts(&model->envelopes[t]);
        model->results_present[t] = 0;
        model->error_flags[t] = 0;
    }

    for (Combination_Result &r : model->extra_results)
        Clear_Combination_Result(&r);
    for (double(&terms)[3] : model->extra_minimum_terms)
        std::fill(std::begin(terms), std::end(terms), 0.0);
    for (double(&excess)[2] : model->extra_minimum_excess)
        std::fill(std::begin(excess), std::end(excess), 0.0);
    std::fill(std::begin(model->extra_minimum_groups_full), std::end(model->extra_minimum_groups_full), 0);
    Clear_Reinforcement_Amounts(&model->base_amounts);
    Clear_Reinforcement_Amounts(&model->min_amounts);
    Clear_Reinforcement_Amounts(&model->further_amounts);

    Run_Block &run = model->run_block;
    for (int &c : run.counts)
        c = 0;
    for (double &v : run.values)
        v = 0.0;
    for (void *&a : run.arrays) {
        if (a) {
            MEM_FREE(a);
            a = nullptr;
        }
    }
    for (auto &group : run.groups)
        for (int i = 0; i < RUN_GROUP_RESET; ++i)
            group[i] = 0.0;

    for (double &v : model->final_result.forces)
        v = 0.0;
    Clear_Reinforcement_Amounts(&model->final_result.amounts);
    for (int i = LOAD_TABLE_COUNT; i < RESULT_ERROR_FLAGS; ++i)
        model->error_flags[i] = 0;
    model->governing[LOAD_TABLE_COUNT] = -1;
    model->governing_value = 0.0;
    Clear_Reinforcement_Amounts(&model->envelopes[LOAD_TABLE_COUNT]);
    for (double &v : model->run_tail)
        v = 0.0;
}

static_assert(RUN_TAIL_FATIGUE_SUMMARY + FATIGUE_SUMMARY_SIZE <= RUN_TAIL_FATIGUE_UNDETERMINED &&
                  RUN_TAIL_FATIGUE_UNDETERMINED < RUN_TAIL_SIZE,
              "the fatigue values must fit the run tail");

double *Fatigue_Summary(Section_Model *model)
{
    return model ? model->run_tail + RUN_TAIL_FATIGUE_SUMMARY : nullptr;
}

const double *Fatigue_Summary(const Section_Model *model)
{
    return model ? model->run_tail + RUN_TAIL_FATIGUE_SUMMARY : nullptr;
}

int Fatigue_Final_Undetermined(const Section_Model *model)
{
    return model && model->run_tail[RUN_TAIL_FATIGUE_UNDETERMINED] > 0.5 ? 1 : 0;
}

void Set_Fatigue_Final_Undetermined(Section_Model *model, int flag)
{
    if (model)
        model->run_tail[RUN_TAIL_FATIGUE_UNDETERMINED] = flag ? 1.0 : 0.0;
}

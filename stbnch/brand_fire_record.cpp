// brand_fire_record.cpp - clearing and releasing a fire record.
#include "stbnch/brand_fire_record.h"

#include "frame/mem_alloc.h"

void Brand_Free_Fire_Record(Fire_Record *record)
{
    if (!record)
        return;
    Heat_Free_Grid(&record->grid);
    MEM_FREE(record->zone_temperatures);
    MEM_FREE(record->zone_factors);
    record->zone_temperatures = nullptr;
    record->zone_factors = nullptr;
    record->edge_zone = 0.0;
    record->k_mean = 0.0;
    record->theta_mean = 0.0;
    record->point_m_y = 0.0;
    record->point_m_z = 0.0;
    record->point_m_temperature = 0.0;
    record->point_m_factor = 0.0;
    record->reference_temperature = 0.0;
    record->reference_factor = 0.0;
    for (Fire_Part_Result &part : record->parts)
        part = Fire_Part_Result{};
}

void Brand_Init_Fire_Record(Fire_Record *record)
{
    if (!record)
        return;
    Brand_Free_Fire_Record(record);
    *record = Fire_Record{};
}

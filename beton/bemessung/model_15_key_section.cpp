// model_15_key_section.cpp - the member-15 record's section block in a key
// file of the desktop (contracts in model_15_file.h).
//
// The block is stored field by field (never as the record's memory image,
// which holds pointers behind it): section_kind, confined_column, the six
// dimensions, the axis distances 1 and 2, the governing axis distance, the
// concrete area, the seven section values, the second-direction axis
// distances, direction_input, the two angles, the four direction points,
// force_input and transform_method; ints as 4 bytes and doubles as 8 bytes
// in the machine's order.
#include <cstring>
#include <vector>

#include "beton/bemessung/model_15_file.h"
#include "beton/bemessung/old_key_block.h"
#include "frame/output_list_header.h"
#include "platform/desktop/key_file.h"

namespace {

// Visits every field of the section block in its stored order.
template <typename Record, typename Visit> void Each_Field(Record &r, Visit visit)
{
    visit(r.section_kind);
    visit(r.confined_column);
    visit(r.dim_h);
    visit(r.dim_hf);
    visit(r.dim_hf2);
    visit(r.dim_b);
    visit(r.dim_bf);
    visit(r.dim_bf2);
    visit(r.axis_dist_1);
    visit(r.axis_dist_2);
    visit(r.axis_dist_extra);
    visit(r.concrete_area);
    for (auto &value : r.plate_reserve)
        visit(value);
    visit(r.axis_dist_3);
    visit(r.axis_dist_4);
    visit(r.direction_input);
    visit(r.rebar_angle_1);
    visit(r.rebar_angle_2);
    for (auto &value : r.direction_points)
        visit(value);
    visit(r.force_input);
    visit(r.transform_method);
}

std::vector<char> Section_Bytes(const Model15_Section &r)
{
    return Old_Block_Bytes(r, [](auto &record, auto visit) { Each_Field(record, visit); });
}

size_t Section_Size()
{
    static const size_t SIZE = Section_Bytes(Model15_Section{}).size();
    return SIZE;
}

} // namespace

int Model15_Read_Key_Section(Model15_Section *record, int key_1, int key_2, const char *name)
{
    if (!record || !name)
        return -1;
    std::vector<char> bytes(Section_Size());
    if (ORVKeyFileSearch(key_1, key_2, name) != 1 ||
        ORVKeyFileRead(key_1, key_2, name, bytes.data(), static_cast<int>(bytes.size())) !=
            static_cast<int>(bytes.size())) {
        Show_Read_Error();
        return -1;
    }
    Old_Block_Fields(*record, [](auto &r, auto visit) { Each_Field(r, visit); }, bytes.data());
    return 0;
}

int Model15_Write_Key_Section(const Model15_Section *record, int key_1, int key_2, const char *name)
{
    if (!record || !name)
        return -1;
    return Old_Key_Write(key_1, key_2, name, Section_Bytes(*record));
}

// model_21_key_section.cpp - the member-21 record's section block in a key
// file of the desktop (contracts in model_21_file.h).
//
// The key holds the section block field by field (old_key_block.h):
// section_kind, bar_layout, the six dimensions, the four axis distances,
// the six polygon flags, the six group indexes, the polygon extent, the
// section factor, the concrete area, the four section values, the bar count
// and the 64 single-bar rows (group, number, y, z, weight, temperature).
// For a polygon the engine section follows in its text form
// (didivaze/xziruri_text.h). The text is written into and read from memory
// streams: no temporary file is made, so none can be raced for, followed
// as a link or left behind.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "beton/bemessung/model_21_file.h"
#include "beton/bemessung/old_key_block.h"
#include "didivaze/xziruri_section.h"
#include "didivaze/xziruri_text.h"
#include "frame/output_list_header.h"

namespace {

// Visits every field of the section block in its stored order.
template <typename Record, typename Visit> void Each_Field(Record &r, Visit visit)
{
    visit(r.section_kind);
    visit(r.bar_layout);
    for (auto *value : {&r.height, &r.step_height, &r.top_flange_thickness, &r.width, &r.lower_width,
                        &r.top_flange_width, &r.bottom_cover, &r.top_cover, &r.right_cover, &r.left_cover})
        visit(*value);
    for (auto &flag : r.polygon_flags)
        visit(flag);
    for (auto *index : {&r.outline_group, &r.first_opening_group, &r.first_bar_group, &r.first_line_group,
                        &r.point_opening_group, &r.group_end})
        visit(*index);
    for (auto &value : r.polygon_extent)
        visit(value);
    for (auto *value : {&r.section_factor, &r.concrete_area, &r.second_moment_y, &r.second_moment_z, &r.centroid_y,
                        &r.centroid_z})
        visit(*value);
    visit(r.free_bar_count);
    for (auto &bar : r.free_bars) {
        visit(bar.group);
        visit(bar.number);
        for (auto *value : {&bar.y, &bar.z, &bar.weight, &bar.temperature})
            visit(*value);
    }
}

auto Fields()
{
    return [](auto &record, auto visit) { Each_Field(record, visit); };
}

size_t Block_Size()
{
    static const size_t SIZE = Old_Block_Bytes(Model21_Section{}, Fields()).size();
    return SIZE;
}

// The engine section in text form; false when it cannot be written.
bool Section_Text(const Ziruri_Section *section, std::vector<char> *bytes)
{
    char *text = nullptr;
    size_t size = 0;
    FILE *stream = open_memstream(&text, &size);
    if (!stream)
        return false;
    const bool written = Ziruri_Write_Section(stream, section) != 0;
    const bool closed = std::fclose(stream) == 0;
    if (written && closed)
        bytes->insert(bytes->end(), text, text + size);
    std::free(text);
    return written && closed;
}

// The engine section read from the bytes behind the block; null when there
// is none or it cannot be read.
Ziruri_Section *Read_Section_Text(std::vector<char> &bytes, size_t at)
{
    if (bytes.size() <= at)
        return nullptr;
    FILE *stream = fmemopen(bytes.data() + at, bytes.size() - at, "r");
    if (!stream)
        return nullptr;
    Ziruri_Section *section = Ziruri_Read_Section(stream);
    std::fclose(stream);
    return section;
}

} // namespace

int Model21_Read_Key_Section(Model21_Section *record, int key_1, int key_2, const char *name)
{
    if (!record || !name)
        return -1;
    std::vector<char> bytes;
    if (!Old_Key_Read(key_1, key_2, name, &bytes) || bytes.size() < Block_Size()) {
        Show_Read_Error();
        return -1;
    }
    Model21_Section *block = new Model21_Section(*record);
    Old_Block_Fields(*block, Fields(), bytes.data());
    Ziruri_Section *section = nullptr;
    bool ok = block->free_bar_count >= 0 && block->free_bar_count <= CALC21_MAX_FREE_BARS;
    if (ok && block->section_kind == 4)
        ok = (section = Read_Section_Text(bytes, Block_Size())) != nullptr;
    if (!ok) {
        delete block;
        Show_Read_Error();
        return -1;
    }
    Old_Block_Fields(*record, Fields(), bytes.data());
    Ziruri_Free_Section(record->ziruri);
    record->ziruri = section;
    delete block;
    return 0;
}

int Model21_Write_Key_Section(const Model21_Section *record, int key_1, int key_2, const char *name)
{
    if (!record || !name)
        return -1;
    std::vector<char> bytes = Old_Block_Bytes(*record, Fields());
    if (record->section_kind == 4 && (!record->ziruri || !Section_Text(record->ziruri, &bytes))) {
        Show_Write_Error();
        return -1;
    }
    return Old_Key_Write(key_1, key_2, name, bytes);
}

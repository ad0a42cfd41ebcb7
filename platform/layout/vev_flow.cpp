// vev_flow.cpp - writing position, page breaks and layout records (see
// vev_flow.h; the meaning of the records is set down in vev_render.h).
#include "platform/layout/vev_flow.h"

#include <algorithm>
#include <cmath>

#include "platform/layout/vev_glyphs.h"
#include "platform/layout/vev_render.h"

namespace {

const double MIN_WIDTH = 1.0 * VEV_PT_PER_CM; // narrowest text area

void _Bookmark(Vev_Flow *flow, int code, const std::string &text)
{
    if (code == 17) {
        if (!flow->open_nodes.empty())
            flow->open_nodes.pop_back();
        return;
    }
    if (code != 16 && code != 0)
        return;
    Vev_Outline_Entry entry;
    entry.parent = flow->open_nodes.empty() ? -1 : flow->open_nodes.back();
    entry.title = Vev_Plain_Utf8(text);
    entry.page = flow->out->pages.size() - 1;
    entry.y = flow->y;
    flow->out->outline.push_back(entry);
    if (code == 16 && flow->open_nodes.size() < 32)
        flow->open_nodes.push_back(static_cast<int>(flow->out->outline.size() - 1));
}

} // namespace

void Vev_Flow_Start(Vev_Flow *flow, Vev_Pages *out)
{
    Vev_Picture_Finder *pictures = flow->pictures;
    *flow = Vev_Flow();
    flow->out = out;
    flow->pictures = pictures;
    out->pages.assign(1, Vev_Page());
    flow->y = Vev_Flow_Top();
    flow->low_y = flow->y;
}

double Vev_Flow_Left(const Vev_Flow &flow)
{
    double left = (VEV_MARGIN_LEFT_CM + std::clamp(flow.left_cm, 0.0, 100.0)) * VEV_PT_PER_CM;
    double limit = (VEV_PAGE_WIDTH_CM - VEV_MARGIN_RIGHT_CM) * VEV_PT_PER_CM - MIN_WIDTH;
    return std::min(left, limit);
}

double Vev_Flow_Right(const Vev_Flow &flow)
{
    double right = (VEV_PAGE_WIDTH_CM - VEV_MARGIN_RIGHT_CM - std::clamp(flow.right_cm, 0.0, 100.0)) *
                   VEV_PT_PER_CM;
    return std::max(right, Vev_Flow_Left(flow) + MIN_WIDTH);
}

double Vev_Flow_Top()
{
    return VEV_MARGIN_TOP_CM * VEV_PT_PER_CM;
}

double Vev_Flow_Bottom()
{
    return (VEV_PAGE_HEIGHT_CM - VEV_MARGIN_BOTTOM_CM) * VEV_PT_PER_CM;
}

Vev_Page &Vev_Flow_Page(Vev_Flow *flow)
{
    return flow->out->pages.back();
}

void Vev_Flow_New_Page(Vev_Flow *flow)
{
    if (flow->out->pages.size() >= VEV_MAX_PAGES)
        flow->page_limit = true;
    else
        flow->out->pages.emplace_back();
    flow->y = Vev_Flow_Top();
    flow->low_y = flow->y;
    flow->page_used = false;
}

void Vev_Flow_Need(Vev_Flow *flow, double height)
{
    if (flow->y + height > Vev_Flow_Bottom() && flow->page_used)
        Vev_Flow_New_Page(flow);
}

void Vev_Flow_Mark_Used(Vev_Flow *flow, double bottom)
{
    flow->page_used = true;
    flow->low_y = std::max(flow->low_y, bottom);
}

void Vev_Flow_Move_Cm(Vev_Flow *flow, double cm)
{
    if (!std::isfinite(cm))
        return;
    double y = flow->y + cm * VEV_PT_PER_CM;
    if (y > Vev_Flow_Bottom()) {
        if (flow->page_used)
            Vev_Flow_New_Page(flow);
        return;
    }
    flow->y = std::max(y, Vev_Flow_Top());
    // The space below a block counts as reached: writers that go below a
    // pair of blocks (mode 4) move up by the 0.5 cm they take that space for.
    flow->low_y = std::max(flow->low_y, flow->y);
}

void Vev_Flow_Layout_Record(Vev_Flow *flow, const Vev_Layout_Record &record)
{
    switch (record.kind) {
    case Vev_Layout_Kind::Y_Position:
        if (record.mode == 1)
            Vev_Flow_Move_Cm(flow, record.a);
        else if (record.mode == 4)
            flow->y = std::max(flow->y, flow->low_y);
        break;
    case Vev_Layout_Kind::Margins:
        flow->left_cm = record.a;
        flow->right_cm = record.b;
        break;
    case Vev_Layout_Kind::Reserve:
        Vev_Flow_Need(flow, std::max(0.0, record.a) * VEV_PT_PER_CM);
        break;
    case Vev_Layout_Kind::Store_Y:
        if (record.mode >= 0 && record.mode < VEV_Y_SLOTS) {
            Vev_Flow::Slot &slot = flow->slots[record.mode];
            slot.used = true;
            slot.page = flow->out->pages.size() - 1;
            slot.y = flow->y;
            flow->low_y = flow->y;
        }
        break;
    case Vev_Layout_Kind::Restore_Y:
        if (record.mode >= 0 && record.mode < VEV_Y_SLOTS && flow->slots[record.mode].used) {
            const Vev_Flow::Slot &slot = flow->slots[record.mode];
            flow->y = slot.page == flow->out->pages.size() - 1 ? slot.y : Vev_Flow_Top();
        }
        break;
    case Vev_Layout_Kind::Bookmark:
        _Bookmark(flow, record.mode, record.text);
        break;
    case Vev_Layout_Kind::Flags:
    case Vev_Layout_Kind::Layout:
    case Vev_Layout_Kind::Conversion:
    case Vev_Layout_Kind::Reset_Max_Margin:
        break;
    case Vev_Layout_Kind::Push_Margins:
        if (flow->kept_margins.size() < VEV_Y_SLOTS) // a damaged list cannot grow it without end
            flow->kept_margins.emplace_back(flow->left_cm, flow->right_cm);
        break;
    case Vev_Layout_Kind::Pop_Margins:
        if (!flow->kept_margins.empty()) {
            flow->left_cm = flow->kept_margins.back().first;
            flow->right_cm = flow->kept_margins.back().second;
            flow->kept_margins.pop_back();
        }
        break;
    }
}

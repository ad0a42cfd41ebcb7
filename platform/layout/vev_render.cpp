// vev_render.cpp - an output list from file to PDF and PNG pages (choices
// set down in vev_render.h).
#include "platform/layout/vev_render.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/desktop/environment.h"
#include "platform/layout/vev_block_layout.h"
#include "platform/layout/vev_flow.h"
#include "platform/layout/vev_list_reader.h"
#include "platform/layout/vev_paint.h"
#include "platform/layout/vev_pictures.h"
#include "platform/layout/vev_text_layout.h"

namespace {

const double STYLE_SIZES[11] = {9, 9, 6.5, 8, 10, 12, 9, 9, 7.5, 7.5, 6.5}; // points

} // namespace

namespace {
// Reads the list and lays it out with the pictures of its folders
// (Vev_Picture_Folders): the one way from a list to its pages, for the PDF
// and the viewer alike, so that both show the same pictures. 0, or -1 when
// the list cannot be read.
int _Read_And_Lay_Out(const char *list_path, Vev_Document *doc, Vev_Pages *pages)
{
    if (Vev_Read_List_File(list_path, doc) != 0)
        return -1;
    Vev_Picture_Finder pictures;
    Vev_Picture_Folders(list_path, &pictures);
    if (Vev_Lay_Out_Document(*doc, pages, &pictures))
        ++doc->blocks_truncated;
    return 0;
}
} // namespace

int Vev_Lay_Out_Document(const Vev_Document &doc, Vev_Pages *pages, Vev_Picture_Finder *pictures)
{
    *pages = Vev_Pages();
    Vev_Flow flow;
    flow.pictures = pictures;
    Vev_Flow_Start(&flow, pages);
    Vev_Para_Format format;
    for (const Vev_Item &item : doc.items) {
        if (flow.page_limit)
            break;
        switch (item.kind) {
        case Vev_Item_Kind::Paragraph:
            format = doc.formats[item.index];
            Vev_Flow_Move_Cm(&flow, format.space_before_cm);
            break;
        case Vev_Item_Kind::Text_Line:
            Vev_Layout_Text_Line(&flow, format, item.text);
            Vev_Flow_Move_Cm(&flow, format.distance_2_cm);
            break;
        case Vev_Item_Kind::New_Page:
            if (flow.page_used)
                Vev_Flow_New_Page(&flow);
            break;
        case Vev_Item_Kind::Space:
            Vev_Flow_Move_Cm(&flow, item.cm);
            break;
        case Vev_Item_Kind::Contents:
            Vev_Layout_Contents(&flow, item.text);
            break;
        case Vev_Item_Kind::Layout:
            Vev_Flow_Layout_Record(&flow, doc.layouts[item.index]);
            break;
        case Vev_Item_Kind::Table:
            Vev_Layout_Table(&flow, doc.tables[item.index]);
            break;
        case Vev_Item_Kind::Graphic:
            Vev_Layout_Graphic(&flow, doc.graphics[item.index]);
            break;
        case Vev_Item_Kind::Xy_Plot:
            Vev_Layout_Xy_Plot(&flow, doc.plots[item.index]);
            break;
        }
    }
    return flow.page_limit ? 1 : 0;
}

void Vev_Picture_Folders(const char *list_path, Vev_Picture_Finder *pictures)
{
    pictures->folders.clear();
    pictures->cache.clear();
    std::string list = list_path ? list_path : "";
    size_t slash = list.find_last_of('/');
    pictures->folders.push_back(slash == std::string::npos ? std::string(".") : list.substr(0, slash + 1));
    for (const char *name : {"ZIRU", "DATA"})
        if (const char *folder = ORVGetEnv(name))
            pictures->folders.push_back(folder);
}

double Vev_Style_Size(int style)
{
    if (style >= 0 && style < 11)
        return STYLE_SIZES[style];
    return 10;
}

bool Vev_Style_Bold(int style)
{
    return style == 5;
}

int Vev_Render_File(const char *list_path, const char *pdf_path, const char *png_dir, double dpi,
                    Vev_Render_Result *result)
{
    Vev_Render_Result counts;
    Vev_Document doc;
    Vev_Pages pages;
    if (_Read_And_Lay_Out(list_path, &doc, &pages) != 0) {
        if (result)
            *result = counts;
        return -1;
    }
    counts.pages = static_cast<int>(pages.pages.size());
    counts.lines_read = doc.lines_read;
    counts.lines_skipped = doc.lines_skipped;
    counts.first_skipped_line = doc.first_skipped_line;
    counts.blocks_truncated = doc.blocks_truncated;
    if (result)
        *result = counts;
    if (Vev_Write_Pdf(pages, pdf_path) != 0)
        return -2;
    if (png_dir && Vev_Write_Png_Pages(pages, png_dir, dpi) != 0)
        return -3;
    return 0;
}

int Vev_Load_Pages(const char *list_path, Vev_Pages *pages)
{
    Vev_Document doc;
    if (!pages)
        return -1;
    return _Read_And_Lay_Out(list_path, &doc, pages);
}

int Vev_Pdf_Path_Beside(const char *list_path, char *pdf_path, size_t size)
{
    if (!list_path || !pdf_path || size == 0)
        return -1;
    std::string path = list_path;
    size_t slash = path.find_last_of('/');
    size_t dot = path.rfind('.');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash + 1))
        path.resize(dot);
    path += ".pdf";
    if (path.size() + 1 > size)
        return -1;
    std::memcpy(pdf_path, path.c_str(), path.size() + 1);
    return 0;
}

// vev_pictures.cpp - finding and reading the pictures of graphic blocks
// (see vev_pictures.h).
#include "platform/layout/vev_pictures.h"

#include <cairo.h>

#include <cctype>
#include <cstdio>
#include <cstring>

#include "platform/desktop/path.h"

namespace {

const size_t MAX_BMP_BYTES = 64u << 20; // a BMP of the largest side in 32 bits

uint32_t _U32(const unsigned char *p)
{
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

uint32_t _U32_Big(const unsigned char *p)
{
    return static_cast<uint32_t>(p[3]) | static_cast<uint32_t>(p[2]) << 8 | static_cast<uint32_t>(p[1]) << 16 |
           static_cast<uint32_t>(p[0]) << 24;
}

uint16_t _U16(const unsigned char *p)
{
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

uint32_t _Opaque(unsigned char r, unsigned char g, unsigned char b)
{
    return 0xFF000000u | static_cast<uint32_t>(r) << 16 | static_cast<uint32_t>(g) << 8 | b;
}

// The whole file, at most limit bytes; false when it cannot be read or is
// longer.
bool _Read_Bytes(const char *path, size_t limit, std::vector<unsigned char> *bytes)
{
    FILE *f = std::fopen(path, "rb");
    if (!f)
        return false;
    bytes->clear();
    unsigned char block[65536];
    size_t got;
    bool ok = true;
    while ((got = std::fread(block, 1, sizeof block, f)) > 0) {
        if (bytes->size() + got > limit) {
            ok = false;
            break;
        }
        bytes->insert(bytes->end(), block, block + got);
    }
    if (std::ferror(f))
        ok = false;
    std::fclose(f);
    return ok;
}

// Width and height from the header of a PNG file, read before cairo
// decodes it: a small file may unpack into an enormous picture.
bool _Png_Size(const char *path, uint32_t *width, uint32_t *height)
{
    static const unsigned char SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    unsigned char head[24];
    FILE *f = std::fopen(path, "rb");
    if (!f)
        return false;
    size_t got = std::fread(head, 1, sizeof head, f);
    std::fclose(f);
    if (got != sizeof head || std::memcmp(head, SIGNATURE, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0)
        return false;
    *width = _U32_Big(head + 16);
    *height = _U32_Big(head + 20);
    return true;
}

bool _Side_Ok(int64_t side)
{
    return side >= 1 && side <= VEV_PICTURE_MAX_SIDE;
}

std::string _Lower(const std::string &text)
{
    std::string out = text;
    for (char &c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

} // namespace

int Vev_Read_Png_Picture(const char *path, Vev_Image *image)
{
    uint32_t w = 0, h = 0;
    if (!path || !image || !_Png_Size(path, &w, &h) || !_Side_Ok(w) || !_Side_Ok(h))
        return -1;
    cairo_surface_t *surface = cairo_image_surface_create_from_png(path);
    int result = -1;
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
        cairo_format_t format = cairo_image_surface_get_format(surface);
        int width = cairo_image_surface_get_width(surface);
        int height = cairo_image_surface_get_height(surface);
        if ((format == CAIRO_FORMAT_ARGB32 || format == CAIRO_FORMAT_RGB24) && _Side_Ok(width) && _Side_Ok(height)) {
            cairo_surface_flush(surface);
            const unsigned char *data = cairo_image_surface_get_data(surface);
            int stride = cairo_image_surface_get_stride(surface);
            image->width = width;
            image->height = height;
            image->pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) {
                    uint32_t v;
                    std::memcpy(&v, data + static_cast<size_t>(y) * static_cast<size_t>(stride) + 4u * x, 4);
                    if (format == CAIRO_FORMAT_RGB24)
                        v |= 0xFF000000u;
                    image->pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] = v;
                }
            result = 0;
        }
    }
    cairo_surface_destroy(surface);
    return result;
}

int Vev_Read_Bmp_Picture(const char *path, Vev_Image *image)
{
    std::vector<unsigned char> b;
    if (!path || !image || !_Read_Bytes(path, MAX_BMP_BYTES, &b) || b.size() < 54 || b[0] != 'B' || b[1] != 'M')
        return -1;
    uint32_t offset = _U32(&b[10]);
    uint32_t header = _U32(&b[14]);
    if (header < 40 || 14u + header > b.size())
        return -1;
    int32_t width = static_cast<int32_t>(_U32(&b[18]));
    int32_t height_signed = static_cast<int32_t>(_U32(&b[22]));
    int bits = _U16(&b[28]);
    uint32_t compression = _U32(&b[30]);
    uint32_t colours = _U32(&b[46]);
    bool top_down = height_signed < 0;
    int64_t height = top_down ? -static_cast<int64_t>(height_signed) : height_signed;
    if (!_Side_Ok(width) || !_Side_Ok(height) || _U16(&b[26]) != 1 || compression != 0)
        return -1;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)
        return -1;
    // The palette of the indexed kinds follows the header: 4 bytes (B, G, R,
    // unused) per colour, 2^bits of them unless the header gives fewer.
    std::vector<uint32_t> palette;
    if (bits <= 8) {
        uint32_t count = colours == 0 || colours > (1u << bits) ? (1u << bits) : colours;
        size_t at = 14u + header;
        if (at + 4u * count > b.size())
            return -1;
        for (uint32_t i = 0; i < count; ++i)
            palette.push_back(_Opaque(b[at + 4 * i + 2], b[at + 4 * i + 1], b[at + 4 * i]));
    }
    size_t stride = (static_cast<size_t>(bits) * static_cast<size_t>(width) + 31) / 32 * 4;
    if (offset > b.size() || stride * static_cast<size_t>(height) > b.size() - offset)
        return -1; // cut short
    image->width = width;
    image->height = static_cast<int>(height);
    image->pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0xFFFFFFFFu);
    for (int64_t row = 0; row < height; ++row) {
        const unsigned char *line = &b[offset + stride * static_cast<size_t>(row)];
        int64_t y = top_down ? row : height - 1 - row;
        uint32_t *out = &image->pixels[static_cast<size_t>(y) * static_cast<size_t>(width)];
        for (int32_t x = 0; x < width; ++x) {
            if (bits == 24 || bits == 32) {
                // The fourth byte of 32-bit pixels is mostly unused (0): the
                // picture is taken as opaque.
                const unsigned char *p = line + static_cast<size_t>(x) * (bits / 8);
                out[x] = _Opaque(p[2], p[1], p[0]);
            } else {
                size_t bit = static_cast<size_t>(x) * bits;
                unsigned index = (line[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
                out[x] = index < palette.size() ? palette[index] : 0xFF000000u;
            }
        }
    }
    return 0;
}

std::shared_ptr<const Vev_Image> Vev_Find_Picture(Vev_Picture_Finder *finder, const std::string &name)
{
    if (!finder || name.empty() || name.find_first_of("/\\") != std::string::npos)
        return nullptr;
    std::string key = _Lower(name);
    auto known = finder->cache.find(key);
    if (known != finder->cache.end())
        return known->second;
    std::shared_ptr<const Vev_Image> found;
    for (const std::string &folder : finder->folders) {
        for (int kind = 0; kind < 2 && !found; ++kind) {
            char wanted[PATH_NAME_MAX + 1], path[PATH_NAME_MAX + 1];
            std::string file = name + (kind == 0 ? ".png" : ".bmp");
            if (!Path_Join(wanted, sizeof wanted, folder.c_str(), file.c_str()) ||
                !Path_Find_Existing(wanted, path, sizeof path))
                continue;
            auto image = std::make_shared<Vev_Image>();
            int read = kind == 0 ? Vev_Read_Png_Picture(path, image.get()) : Vev_Read_Bmp_Picture(path, image.get());
            if (read == 0)
                found = image;
        }
        if (found)
            break;
    }
    finder->cache[key] = found;
    return found;
}

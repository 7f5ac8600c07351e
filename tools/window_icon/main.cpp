// Build-time maker of the window's icons: reads the packaged PNG icons and writes a header holding
// the X11 icon as XPM data and the sizes a task bar picks from for _NET_WM_ICON.
// Usage: duskdigger-window-icon OUTPUT XPM_PNG SIZE_PNG...
#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

struct Picture {
    unsigned width = 0;
    unsigned height = 0;
    std::vector<uint8_t> rgba;  // four bytes a pixel, row by row
};

[[noreturn]] static void fail(const std::string& message)
{
    std::fprintf(stderr, "duskdigger-window-icon: %s\n", message.c_str());
    std::exit(1);
}

// Any PNG as 8-bit RGBA, values as stored: no gamma correction, so the
// numbers are the icon file's own.
static Picture read_png(const std::string& path)
{
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        fail("cannot open " + path);
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        std::fclose(file);
        fail("out of memory reading " + path);
    }
    Picture picture;
    std::vector<png_bytep> rows;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        std::fclose(file);
        fail(path + " is not a readable PNG");
    }
    png_init_io(png, file);
    png_read_info(png, info);
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    picture.width = png_get_image_width(png, info);
    picture.height = png_get_image_height(png, info);
    picture.rgba.resize(size_t{picture.width} * picture.height * 4);
    for (unsigned y = 0; y < picture.height; ++y)
        rows.push_back(&picture.rgba[size_t{y} * picture.width * 4]);
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    return picture;
}

static uint32_t argb(const Picture& picture, size_t pixel)
{
    const uint8_t* p = &picture.rgba[pixel * 4];
    return uint32_t{p[3]} << 24 | uint32_t{p[0]} << 16 | uint32_t{p[1]} << 8 | p[2];
}

// XPM has no partial transparency: each pixel is a colour or None.
static std::string xpm(const Picture& picture, const std::string& path)
{
    const size_t pixels = size_t{picture.width} * picture.height;
    const uint32_t transparent = 0xffffffff;  // opaque colours are keyed by their RGB bits alone
    std::map<uint32_t, std::string> keys;
    std::vector<uint32_t> colours(pixels);
    for (size_t i = 0; i < pixels; ++i) {
        const uint32_t value = argb(picture, i);
        const uint32_t alpha = value >> 24;
        if (alpha != 0 && alpha != 0xff)
            fail(path + " has a partly transparent pixel, which XPM cannot show");
        colours[i] = alpha == 0 ? transparent : value & 0xffffff;
        keys[colours[i]];
    }
    // Printable characters but the quote and the backslash, which would need escaping.
    std::string alphabet;
    for (char c = ' '; c <= '~'; ++c)
        if (c != '"' && c != '\\')
            alphabet += c;
    unsigned chars = 1;
    for (size_t reach = alphabet.size(); reach < keys.size(); reach *= alphabet.size())
        ++chars;
    size_t index = 0;
    for (auto& [colour, key] : keys) {
        for (size_t n = index++, c = 0; c < chars; ++c, n /= alphabet.size())
            key += alphabet[n % alphabet.size()];
    }

    std::string text = "static const char* window_icon[] = {\n";
    char line[64];
    std::snprintf(line, sizeof line, "\"%u %u %zu %u\",\n", picture.width, picture.height, keys.size(), chars);
    text += line;
    for (const auto& [colour, key] : keys) {
        if (colour == transparent)
            std::snprintf(line, sizeof line, "\"%s c None\",\n", key.c_str());
        else
            std::snprintf(line, sizeof line, "\"%s c #%06X\",\n", key.c_str(), colour);
        text += line;
    }
    for (unsigned y = 0; y < picture.height; ++y) {
        text += '"';
        for (unsigned x = 0; x < picture.width; ++x)
            text += keys[colours[size_t{y} * picture.width + x]];
        text += "\",\n";
    }
    return text + "};\n";
}

// Each size: width, height, then one 0xAARRGGBB per pixel, row by row.
static std::string sizes(const std::vector<Picture>& pictures)
{
    std::string text = "static const unsigned long window_icon_sizes[] = {\n";
    char number[16];
    for (const Picture& picture : pictures) {
        std::snprintf(number, sizeof number, "%u, %u,", picture.width, picture.height);
        text += "    " + std::string(number) + "\n";
        const size_t pixels = size_t{picture.width} * picture.height;
        for (size_t i = 0; i < pixels; ++i) {
            std::snprintf(number, sizeof number, "0x%08x,", argb(picture, i));
            text += (i % 8 == 0 ? "    " : " ") + std::string(number) + (i % 8 == 7 || i + 1 == pixels ? "\n" : "");
        }
    }
    return text + "};\n";
}

int main(int argc, char** argv)
{
    if (argc < 4)
        fail("usage: duskdigger-window-icon OUTPUT XPM_PNG SIZE_PNG...");
    std::vector<Picture> pictures;
    for (int i = 3; i < argc; ++i)
        pictures.push_back(read_png(argv[i]));
    const std::string text = "// The window's icons, made at build time by tools/window_icon from packaging/icons.\n" +
                             xpm(read_png(argv[2]), argv[2]) + sizes(pictures);
    std::ofstream out(argv[1], std::ios::binary);
    out << text;
    out.close();
    if (!out)
        fail(std::string("cannot write ") + argv[1]);
    return 0;
}

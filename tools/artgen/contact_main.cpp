// duskdigger-contact: contact sheets of every picture in the data folder.
//
//   duskdigger-contact DATA_DIR OUTPUT_DIR
//
// Cuts the sprite sheets into frames exactly as the game does (frame k at
// x = first_x + k * width) and lays them out enlarged on a grid with their
// index, so that every frame can be checked by eye. Transparent pixels show
// the sheet's backdrop colour. Writes one PNG per sheet.
#include <allegro.h>
#include <png.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int SHEET_MAX_WIDTH = 1640;
constexpr int LABEL_HEIGHT = 11;
constexpr int GAP = 4;

struct Item {
    std::string label;
    BITMAP* picture;  // owned by the caller
    int zoom;
};

BITMAP* load_or_throw(const std::string& path) {
    BITMAP* b = load_bitmap(path.c_str(), nullptr);
    if (!b) throw std::runtime_error("cannot load " + path);
    return b;
}

// Frame k of a sheet: a sub-bitmap sharing the sheet's pixels.
std::vector<Item> frames(BITMAP* sheet, const std::string& prefix, int first_x, int w, int h, int count, int zoom) {
    std::vector<Item> out;
    for (int k = 0; k < count; ++k)
        out.push_back({prefix + std::to_string(k), create_sub_bitmap(sheet, first_x + k * w, 0, w, h), zoom});
    return out;
}

void write_png(BITMAP* b, const std::string& path) {
    std::vector<unsigned char> rgb(static_cast<size_t>(b->w) * b->h * 3);
    for (int y = 0; y < b->h; ++y)
        for (int x = 0; x < b->w; ++x) {
            int c = getpixel(b, x, y);
            unsigned char* p = &rgb[(static_cast<size_t>(y) * b->w + x) * 3];
            p[0] = getr32(c), p[1] = getg32(c), p[2] = getb32(c);
        }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = b->w;
    image.height = b->h;
    image.format = PNG_FORMAT_RGB;
    if (!png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr))
        throw std::runtime_error("cannot write " + path);
}

// Flows the items into rows and writes the sheet.
void write_sheet(const std::string& title, const std::vector<Item>& items, const std::string& path) {
    struct Placed { int x, y; };
    std::vector<Placed> at;
    int x = GAP, y = 16 + GAP, row_h = 0, width = 0;
    for (const Item& it : items) {
        int label_w = text_length(font, it.label.c_str()) + 2;
        int w = std::max(it.picture->w * it.zoom + 2, label_w), h = it.picture->h * it.zoom + 2 + LABEL_HEIGHT;
        if (x + w > SHEET_MAX_WIDTH && x > GAP) {
            x = GAP;
            y += row_h + GAP;
            row_h = 0;
        }
        at.push_back({x, y});
        x += w + GAP;
        row_h = std::max(row_h, h);
        width = std::max(width, x);
    }
    BITMAP* sheet = create_bitmap(std::max(width, 320), y + row_h + GAP);
    const int backdrop = makecol(72, 96, 140), grid = makecol(30, 30, 40), text = makecol(255, 255, 255);
    clear_to_color(sheet, makecol(44, 44, 56));
    textprintf_ex(sheet, font, GAP, 4, text, -1, "%s", title.c_str());
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& it = items[i];
        int px = at[i].x, py = at[i].y;
        int w = it.picture->w * it.zoom, h = it.picture->h * it.zoom;
        textprintf_ex(sheet, font, px, py, text, -1, "%s", it.label.c_str());
        rect(sheet, px, py + LABEL_HEIGHT, px + w + 1, py + LABEL_HEIGHT + h + 1, grid);
        rectfill(sheet, px + 1, py + LABEL_HEIGHT + 1, px + w, py + LABEL_HEIGHT + h, backdrop);
        masked_stretch_blit(it.picture, sheet, 0, 0, it.picture->w, it.picture->h, px + 1, py + LABEL_HEIGHT + 1, w, h);
    }
    write_png(sheet, path);
    destroy_bitmap(sheet);
    std::printf("wrote %s\n", path.c_str());
}

// A small stretch of world built from the tiles the way the game builds its
// layers (backdrops behind terrain, decorations, scenery and the cabin 4 px
// lower), with figures standing on it, to judge how the pieces fit.
BITMAP* preview_scene(BITMAP* tiles, BITMAP* hero, BITMAP* zombie, BITMAP* tall, BITMAP* mountains, BITMAP* sun) {
    // One character per cell: tile codes as in the level table, plus
    // d = decoration, o/O = dig stages of earth/grass, b/h = bomb/chilli, P = cabin.
    static const char* const MAP[] = {
        "..............................",
        "..............................",
        "......................PPPPPPP.",
        "..WX..........d.......PPPPPPPP",
        "..YZ....d.b..123..h...PPPPPPPP",
        "22222222222225556.12223.......",
        "55o5555555O5555562555562222222",
        "555555555555555555555555555555",
    };
    const int rows = 8, cols = 30;
    BITMAP* scene = create_bitmap(cols * 32, rows * 32);
    // Sky bands as the game paints them, then the distant mountains.
    for (int y = 0; y < scene->h; ++y) rectfill(scene, 0, y, scene->w, y, makecol(60 + y / 3, 110 + y / 4, 200));
    masked_blit(sun, scene, 0, 0, 120, 10, sun->w, sun->h);
    masked_blit(mountains, scene, 0, 330, 0, 0, scene->w, scene->h);
    auto tile = [&](int code, int col, int row, int lower) {
        masked_blit(tiles, scene, code * 32, 0, col * 32, row * 32 + lower, 32, 32);
    };
    // Backdrop layer first, as the world build does.
    int decoration = 0;
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) {
            char ch = MAP[row][col];
            if ((ch >= '1' && ch <= '3') || ch == 'O') tile(26, col, row, 0);
            if ((ch >= '4' && ch <= '6') || ch == 'o') tile(25, col, row, 0);
            if (ch == 'd') tile(48 + decoration++ % 4, col, row, 4);
            if (ch >= 'W' && ch <= 'Z') tile(57 + ch - 'W', col, row, 4);
            if (ch == 'P') tile(61 + 8 * (row - 2) + col - 22, col, row, 4);
        }
    // Then the terrain in front, with a few interior variants and dig stages.
    int stage = 0;
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) {
            char ch = MAP[row][col];
            bool variant = ch == '5' && (col * 7 + row * 3) % 5 == 0;
            if (ch >= '1' && ch <= '6') tile(variant ? 10 + (col + row) % 4 : ch - '0', col, row, 0);
            if (ch == 'o') tile(15 + stage++ % 4, col, row, 0);
            if (ch == 'O') tile(21, col, row, 0);
            if (ch == 'b') tile(97, col, row, 0);
            if (ch == 'h') tile(98, col, row, 0);
        }
    masked_blit(hero, scene, 0, 0, 4 * 32, 4 * 32, 32, 32);
    masked_blit(hero, scene, 22 * 32, 0, 7 * 32, 4 * 32, 32, 32);  // asleep
    masked_blit(zombie, scene, 0, 0, 11 * 32, 4 * 32, 32, 32);
    masked_blit(zombie, scene, 32 * 3, 0, 12 * 32 + 8, 4 * 32, 32, 32);
    masked_blit(hero, scene, 8 * 32, 0, 19 * 32, 1 * 32, 32, 32);  // flying, flame below
    masked_blit(hero, scene, 10 * 32, 0, 19 * 32, 2 * 32, 32, 32);
    // A parachutist coming down, one that has landed, and a flying jetpacker
    // with the hero's flame below it, placed as the game places them.
    auto zombie_with_overlay = [&](int frame, int overlay, int sx, int sy) {
        masked_blit(zombie, scene, frame * 32, 0, sx, sy, 32, 32);
        masked_blit(tall, scene, overlay * 64, 0, sx - 14, sy - 76, 64, 128);
    };
    zombie_with_overlay(21, 0, 16 * 32, 96);
    zombie_with_overlay(22, 4, 9 * 32 - 8, 128);
    masked_blit(zombie, scene, 14 * 32, 0, 3 * 32, 1 * 32, 32, 32);
    masked_blit(hero, scene, 9 * 32, 0, 3 * 32, 2 * 32, 32, 32);
    return scene;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s DATA_DIR OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    const std::string data = std::string(argv[1]) + "/", out = std::string(argv[2]) + "/";
    try {
        if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) throw std::runtime_error("cannot start Allegro");
        set_color_depth(32);

        BITMAP* tiles = load_or_throw(data + "tiles.bmp");
        BITMAP* hero = load_or_throw(data + "hero.bmp");
        BITMAP* zombie = load_or_throw(data + "zombie.bmp");
        BITMAP* tall = load_or_throw(data + "zombieextra.bmp");
        BITMAP* blast = load_or_throw(data + "explosion.bmp");

        write_sheet("tiles.bmp: tiles 0-127", frames(tiles, "", 0, 32, 32, 128, 2), out + "sheet_tiles.png");
        write_sheet("tiles.bmp: icons 0-63 (from x 3072)", frames(tiles, "", 3072, 32, 32, 64, 2), out + "sheet_icons.png");
        write_sheet("hero.bmp: 0-31", frames(hero, "", 0, 32, 32, 32, 3), out + "sheet_hero.png");
        std::vector<Item> zombies = frames(zombie, "", 0, 32, 32, 64, 2);
        for (Item& crater : frames(zombie, "c", 4096, 32, 32, 8, 2)) zombies.push_back(crater);
        write_sheet("zombie.bmp: 0-63, craters c0-c7 (from x 4096)", zombies, out + "sheet_zombie.png");
        std::vector<Item> big = frames(tall, "tall", 0, 64, 128, 8, 2);
        for (Item& b : frames(blast, "blast", 0, 64, 64, 8, 2)) big.push_back(b);
        write_sheet("zombieextra.bmp 0-7, explosion.bmp 0-7", big, out + "sheet_tall_blast.png");

        BITMAP* mountains = load_or_throw(data + "mountain_bg.bmp");
        BITMAP* sun = load_or_throw(data + "sun.bmp");
        write_sheet("preview: tiles, figures and sky put together",
                    {{"scene x2", preview_scene(tiles, hero, zombie, tall, mountains, sun), 2}}, out + "sheet_scene.png");

        std::vector<Item> small, large;
        for (const char* name : {"cloud1", "cloud2", "cloud3", "star1", "star2", "star3", "sun", "moon", "on", "off",
                                 "version", "intro_keys", "score"})
            small.push_back({name, load_or_throw(data + name + ".bmp"), 2});
        write_sheet("small single images (x2)", small, out + "sheet_small.png");
        for (const char* name : {"qelt", "morning", "gettinglate", "paused"})
            large.push_back({name, load_or_throw(data + name + ".bmp"), 1});
        write_sheet("banners", large, out + "sheet_banners.png");
        for (const char* name : {"intro", "introtext", "successworld1", "mountain_bg", "introscrolly"}) {
            std::vector<Item> one{{name, load_or_throw(data + name + ".bmp"), 1}};
            write_sheet(std::string(name) + ".bmp", one, out + "sheet_" + name + ".png");
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "duskdigger-contact: %s\n", e.what());
        return 1;
    }
    return 0;
}

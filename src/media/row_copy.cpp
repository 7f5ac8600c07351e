// Row copies: plain and masked copies of pictures, row by row over 32-bit pixels.
#include "media/row_copy.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "media/sprite_runs.h"

namespace {

constexpr int MAX_STRETCH_WIDTH = 1024;  // the widest enlargement made here, a screen's width and more

// Four 32-bit pixels at once, compared lane by lane.
typedef uint32_t FourPixels __attribute__((vector_size(16)));

bool rows_direct(BITMAP* source, BITMAP* target)
{
    return is_memory_bitmap(source) && is_memory_bitmap(target) && bitmap_color_depth(source) == 32
           && bitmap_color_depth(target) == 32;
}

struct Area {
    int source_x, source_y, target_x, target_y, width, height;
};

// The library's clipping of a blit: to the source picture, then to the
// target's clipping rectangle. False when nothing is left.
bool clip_area(BITMAP* source, BITMAP* target, Area& a)
{
    if (a.source_x >= source->w || a.source_y >= source->h || a.target_x >= target->cr || a.target_y >= target->cb)
        return false;
    if (a.source_x < 0) {
        a.width += a.source_x;
        a.target_x -= a.source_x;
        a.source_x = 0;
    }
    if (a.source_y < 0) {
        a.height += a.source_y;
        a.target_y -= a.source_y;
        a.source_y = 0;
    }
    if (a.source_x + a.width > source->w)
        a.width = source->w - a.source_x;
    if (a.source_y + a.height > source->h)
        a.height = source->h - a.source_y;
    if (a.target_x < target->cl) {
        const int cut = target->cl - a.target_x;
        a.width -= cut;
        a.source_x += cut;
        a.target_x = target->cl;
    }
    if (a.target_y < target->ct) {
        const int cut = target->ct - a.target_y;
        a.height -= cut;
        a.source_y += cut;
        a.target_y = target->ct;
    }
    if (a.target_x + a.width > target->cr)
        a.width = target->cr - a.target_x;
    if (a.target_y + a.height > target->cb)
        a.height = target->cb - a.target_y;
    return a.width > 0 && a.height > 0;
}

uint32_t* row_of(BITMAP* picture, int y, int x)
{
    return reinterpret_cast<uint32_t*>(picture->line[y]) + x;
}

// Opaque source pixels replace the target's; four at a time, then the rest.
void mask_row(uint32_t* to, const uint32_t* from, int count, uint32_t mask_colour)
{
    const FourPixels mask_lanes = {mask_colour, mask_colour, mask_colour, mask_colour};
    int x = 0;
    for (; x + 4 <= count; x += 4) {
        FourPixels shown, under;
        std::memcpy(&shown, from + x, sizeof shown);
        std::memcpy(&under, to + x, sizeof under);
        const FourPixels clear = shown == mask_lanes;
        under = (under & clear) | (shown & ~clear);
        std::memcpy(to + x, &under, sizeof under);
    }
    for (; x < count; ++x)
        if (from[x] != mask_colour)
            to[x] = from[x];
}

void copy_four(uint32_t* to, const uint32_t* from)
{
    FourPixels four;
    std::memcpy(&four, from, sizeof four);
    std::memcpy(to, &four, sizeof four);
}

// A plain copy between pictures that do not overlap. Most runs of a sprite
// are shorter than a call to memcpy is worth: up to 64 pixels they are
// copied in groups of four, the last group overlapping the one before.
void copy_pixels(uint32_t* to, const uint32_t* from, int count)
{
    if (count > 64) {
        std::memcpy(to, from, static_cast<size_t>(count) * 4);
    } else if (count >= 4) {
        for (int x = 0; x < count - 4; x += 4)
            copy_four(to + x, from + x);
        copy_four(to + count - 4, from + count - 4);
    } else {
        to[0] = from[0];
        to[count / 2] = from[count / 2];
        to[count - 1] = from[count - 1];
    }
}

// Each of `count` pixels repeated `across` times; twice, the enlargement the
// game makes most, in a loop of its own.
void widen(uint32_t* to, const uint32_t* from, int count, int across)
{
    if (across == 2) {
        for (int x = 0; x < count; ++x)
            to[2 * x] = to[2 * x + 1] = from[x];
        return;
    }
    for (int x = 0; x < count; ++x)
        std::fill_n(to + x * across, across, from[x]);
}

// Calls work(start, end) for each opaque run of the row cut to [left, right).
template <typename RunWork>
void for_each_run(const SpriteRuns& runs, int row, int left, int right, RunWork work)
{
    for (uint32_t k = runs.row_first[row]; k < runs.row_first[row + 1]; ++k) {
        const int start = std::max<int>(runs.runs[k].start, left);
        const int end = std::min<int>(runs.runs[k].start + runs.runs[k].length, right);
        if (start < end)
            work(start, end);
    }
}

// The area cut to the picture's opaque rectangle, outside which it draws nothing.
Area opaque_part(const SpriteRuns& runs, const Area& a)
{
    const int left = std::max(a.source_x, runs.opaque_left);
    const int top = std::max(a.source_y, runs.opaque_top);
    const int right = std::min(a.source_x + a.width, runs.opaque_right);
    const int bottom = std::min(a.source_y + a.height, runs.opaque_bottom);
    return {left, top, a.target_x + left - a.source_x, a.target_y + top - a.source_y, right - left, bottom - top};
}

// The opaque runs of the clipped area's rows, each copied plainly.
void copy_runs(const SpriteRuns& runs, BITMAP* source, BITMAP* target, const Area& area)
{
    const int left = area.source_x;
    for (int y = 0; y < area.height; ++y) {
        const int row = area.source_y + y;
        const uint32_t* from = row_of(source, row, 0);
        uint32_t* to = row_of(target, area.target_y + y, area.target_x);
        for_each_run(runs, row, left, left + area.width,
                     [&](int start, int end) { copy_pixels(to + (start - left), from + start, end - start); });
    }
}

// A whole-number enlargement by runs: each source row's opaque runs widened
// once, then copied onto each of its `down` rows. The area lies inside both
// pictures and is at most MAX_STRETCH_WIDTH wide once enlarged.
void stretch_runs(const SpriteRuns& runs, BITMAP* source, BITMAP* target, const Area& area, int across, int down)
{
    const int left = area.source_x;
    uint32_t wide_row[MAX_STRETCH_WIDTH];
    for (int y = 0; y < area.height; ++y) {
        const int row = area.source_y + y;
        const uint32_t* from = row_of(source, row, 0);
        for_each_run(runs, row, left, left + area.width, [&](int start, int end) {
            widen(wide_row + (start - left) * across, from + start, end - start, across);
        });
        for (int copy = 0; copy < down; ++copy) {
            uint32_t* to = row_of(target, area.target_y + y * down + copy, area.target_x);
            for_each_run(runs, row, left, left + area.width, [&](int start, int end) {
                const int offset = (start - left) * across;
                copy_pixels(to + offset, wide_row + offset, (end - start) * across);
            });
        }
    }
}

// Calls work(target row, source row, pixels) for each row of the area once clipped.
template <typename RowWork>
void for_each_row(BITMAP* source, BITMAP* target, Area area, RowWork work)
{
    if (!clip_area(source, target, area))
        return;
    for (int y = 0; y < area.height; ++y)
        work(row_of(target, area.target_y + y, area.target_x), row_of(source, area.source_y + y, area.source_x),
             area.width);
}

}  // namespace

void copy_rows(BITMAP* source, BITMAP* target, int source_x, int source_y, int target_x, int target_y, int width,
               int height)
{
    if (!rows_direct(source, target))
        blit(source, target, source_x, source_y, target_x, target_y, width, height);
    else
        for_each_row(source, target, {source_x, source_y, target_x, target_y, width, height},
                     [](uint32_t* to, const uint32_t* from, int count) {
                         std::memcpy(to, from, static_cast<size_t>(count) * 4);
                     });
}

void copy_rows_masked(BITMAP* source, BITMAP* target, int source_x, int source_y, int target_x, int target_y,
                      int width, int height)
{
    const bool direct = rows_direct(source, target);
    const SpriteRuns* runs = direct ? runs_of(source) : nullptr;
    // A described picture draws nothing outside its opaque rectangle.
    Area area = {source_x, source_y, target_x, target_y, width, height};
    if (runs != nullptr)
        area = opaque_part(*runs, area);
    if (runs != nullptr) {
        if (clip_area(source, target, area))
            copy_runs(*runs, source, target, area);
        return;
    }
    if (!direct) {
        masked_blit(source, target, source_x, source_y, target_x, target_y, width, height);
        return;
    }
    const uint32_t mask_colour = static_cast<uint32_t>(bitmap_mask_color(source));
    for_each_row(source, target, area, [mask_colour](uint32_t* to, const uint32_t* from, int count) {
        mask_row(to, from, count, mask_colour);
    });
}

TargetRect masked_copy_reach(BITMAP* source, int source_x, int source_y, int target_x, int target_y, int width,
                             int height)
{
    Area area = {source_x, source_y, target_x, target_y, width, height};
    if (const SpriteRuns* runs = runs_of(source))
        area = opaque_part(*runs, area);
    return {area.target_x, area.target_y, area.width, area.height};
}

void stretch_rows_masked(BITMAP* source, BITMAP* target, int source_x, int source_y, int source_width,
                         int source_height, int target_x, int target_y, int target_width, int target_height)
{
    const bool whole_factors = source_width > 0 && source_height > 0 && target_width % source_width == 0
                               && target_height % source_height == 0;
    const bool inside = source_x >= 0 && source_y >= 0 && source_x + source_width <= source->w
                        && source_y + source_height <= source->h && target_x >= target->cl && target_y >= target->ct
                        && target_x + target_width <= target->cr && target_y + target_height <= target->cb;
    if (!rows_direct(source, target) || !whole_factors || !inside || target_width > MAX_STRETCH_WIDTH) {
        masked_stretch_blit(source, target, source_x, source_y, source_width, source_height, target_x, target_y,
                            target_width, target_height);
        return;
    }
    const int across = target_width / source_width;
    const int down = target_height / source_height;
    if (const SpriteRuns* runs = runs_of(source)) {
        stretch_runs(*runs, source, target, {source_x, source_y, target_x, target_y, source_width, source_height},
                     across, down);
        return;
    }
    const uint32_t mask_colour = static_cast<uint32_t>(bitmap_mask_color(source));
    // Each source row enlarged across once, then masked onto its rows like a copy.
    uint32_t wide_row[MAX_STRETCH_WIDTH];
    for (int y = 0; y < target_height; ++y) {
        if (y % down == 0) {
            const uint32_t* from = row_of(source, source_y + y / down, source_x);
            widen(wide_row, from, source_width, across);
        }
        mask_row(row_of(target, target_y + y, target_x), wide_row, target_width, mask_colour);
    }
}

void draw_sprite_rows(BITMAP* target, BITMAP* sprite, int x, int y)
{
    if (!rows_direct(sprite, target) || !target->clip) {
        draw_sprite(target, sprite, x, y);
        return;
    }
    copy_rows_masked(sprite, target, 0, 0, x, y, sprite->w, sprite->h);
}

void fill_rows(BITMAP* target, int left, int top, int right, int bottom, int colour)
{
    if (!is_memory_bitmap(target) || bitmap_color_depth(target) != 32 || !target->clip) {
        rectfill(target, left, top, right, bottom, colour);
        return;
    }
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
    left = left > target->cl ? left : target->cl;
    top = top > target->ct ? top : target->ct;
    right = right < target->cr - 1 ? right : target->cr - 1;
    bottom = bottom < target->cb - 1 ? bottom : target->cb - 1;
    for (int y = top; y <= bottom && left <= right; ++y)
        std::fill_n(row_of(target, y, left), right - left + 1, static_cast<uint32_t>(colour));
}

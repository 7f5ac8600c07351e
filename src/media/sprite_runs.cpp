// Sprite runs: the opaque pixels of pictures that never change, kept as runs along each row.
#include "media/sprite_runs.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

// An open-addressed table keyed by the picture's address, probed linearly.
// New entries are filled before their key is published, so a reader on
// another thread sees either no entry or a whole one.
constexpr int TABLE_BITS = 10;
constexpr int TABLE_SLOTS = 1 << TABLE_BITS;
constexpr int MOST_USED_SLOTS = TABLE_SLOTS * 3 / 4;  // leaves every probe an empty slot to stop at

struct Slot {
    std::atomic<const BITMAP*> picture{nullptr};
    std::vector<uint32_t> row_first;
    std::vector<OpaqueRun> runs;
    SpriteRuns view;
};

Slot table[TABLE_SLOTS];
int used_slots = 0;

int first_slot(const BITMAP* picture)
{
    const uint64_t address = reinterpret_cast<uintptr_t>(picture);
    return static_cast<int>(((address >> 4) * 0x9E3779B97F4A7C15ull) >> (64 - TABLE_BITS));
}

int next_slot(int slot)
{
    return (slot + 1) % TABLE_SLOTS;
}

// The slot holding `picture`, or the empty slot where its probe stops.
int place_of(const BITMAP* picture)
{
    int slot = first_slot(picture);
    for (const BITMAP* held; (held = table[slot].picture.load(std::memory_order_acquire)) != nullptr;
         slot = next_slot(slot))
        if (held == picture)
            break;
    return slot;
}

// The runs of one row, found afresh from its pixels.
void find_runs(BITMAP* picture, int y, std::vector<OpaqueRun>& runs)
{
    const uint32_t mask_colour = static_cast<uint32_t>(bitmap_mask_color(picture));
    const uint32_t* pixels = reinterpret_cast<const uint32_t*>(picture->line[y]);
    int x = 0;
    while (x < picture->w) {
        while (x < picture->w && pixels[x] == mask_colour)
            ++x;
        const int start = x;
        while (x < picture->w && pixels[x] != mask_colour)
            ++x;
        if (x > start)
            runs.push_back({static_cast<uint16_t>(start), static_cast<uint16_t>(x - start)});
    }
}

// The whole description, found afresh: the runs row by row and the rectangle holding them.
SpriteRuns find_description(BITMAP* picture, std::vector<uint32_t>& row_first, std::vector<OpaqueRun>& runs)
{
    row_first.clear();
    runs.clear();
    SpriteRuns found = {nullptr, nullptr, picture->w, picture->h, 0, 0};
    for (int y = 0; y < picture->h; ++y) {
        const size_t first = runs.size();
        row_first.push_back(static_cast<uint32_t>(first));
        find_runs(picture, y, runs);
        if (runs.size() == first)
            continue;
        found.opaque_left = std::min<int>(found.opaque_left, runs[first].start);
        found.opaque_right = std::max<int>(found.opaque_right, runs.back().start + runs.back().length);
        found.opaque_top = std::min(found.opaque_top, y);
        found.opaque_bottom = y + 1;
    }
    row_first.push_back(static_cast<uint32_t>(runs.size()));
    if (found.opaque_right == 0)
        found.opaque_left = found.opaque_top = 0;
    found.row_first = row_first.data();
    found.runs = runs.data();
    return found;
}

bool describable(BITMAP* picture)
{
    return picture != nullptr && is_memory_bitmap(picture) && bitmap_color_depth(picture) == 32
           && picture->w <= UINT16_MAX;
}

}  // namespace

void describe_runs(BITMAP* picture)
{
    if (!describable(picture))
        return;
    const int slot = place_of(picture);
    Slot& entry = table[slot];
    const bool again = entry.picture.load(std::memory_order_relaxed) == picture;
    if (!again && used_slots >= MOST_USED_SLOTS)
        return;
    entry.view = find_description(picture, entry.row_first, entry.runs);
    if (!again) {
        used_slots += 1;
        entry.picture.store(picture, std::memory_order_release);
    }
}

// The entries after an emptied slot may have probed past it: each is moved
// to where a probe for it now stops.
void forget_runs(BITMAP* picture)
{
    int slot = place_of(picture);
    if (table[slot].picture.load(std::memory_order_relaxed) == nullptr)
        return;
    table[slot].picture.store(nullptr, std::memory_order_relaxed);
    used_slots -= 1;
    for (slot = next_slot(slot); table[slot].picture.load(std::memory_order_relaxed) != nullptr;
         slot = next_slot(slot)) {
        Slot& from = table[slot];
        const BITMAP* moved = from.picture.load(std::memory_order_relaxed);
        from.picture.store(nullptr, std::memory_order_relaxed);
        Slot& to = table[place_of(moved)];
        std::swap(to.row_first, from.row_first);
        std::swap(to.runs, from.runs);
        to.view = from.view;  // its pointers went with the buffers
        to.picture.store(moved, std::memory_order_relaxed);
    }
}

const SpriteRuns* runs_of(const BITMAP* picture)
{
    const Slot& entry = table[place_of(picture)];
    return entry.picture.load(std::memory_order_acquire) == picture ? &entry.view : nullptr;
}

bool runs_up_to_date(BITMAP* picture)
{
    const SpriteRuns* kept = runs_of(picture);
    if (kept == nullptr)
        return false;
    std::vector<uint32_t> row_first;
    std::vector<OpaqueRun> runs;
    const SpriteRuns fresh = find_description(picture, row_first, runs);
    if (kept->opaque_left != fresh.opaque_left || kept->opaque_top != fresh.opaque_top
        || kept->opaque_right != fresh.opaque_right || kept->opaque_bottom != fresh.opaque_bottom)
        return false;
    for (int y = 0; y <= picture->h; ++y)
        if (kept->row_first[y] != row_first[y])
            return false;
    for (size_t k = 0; k < runs.size(); ++k)
        if (kept->runs[k].start != runs[k].start || kept->runs[k].length != runs[k].length)
            return false;
    return true;
}

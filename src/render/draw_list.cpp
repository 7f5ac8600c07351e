// Draw list: the signatures of the frame's cells, its listed drawings, and the pictures drawn on during it.
#include "render/draw_list.h"

#include <algorithm>
#include <cassert>
#include <atomic>

#include "render/cell_grid.h"
#include "render/damage.h"

namespace {

constexpr int MAX_VERSIONED = 8;    // pictures drawn on during frames: the score bar's, the menu's

struct Listed {
    DrawOp op;
    int clip_left, clip_top, clip_right, clip_bottom;  // the target's, when listed; right and bottom just outside
};

struct PictureVersion {
    const BITMAP* picture;
    uint64_t version;  // one more for every drawing onto it in a frame
};

struct CellRect {
    int x, y, width, height;
};

// The frame's picture while it is being signed; read by every drawing, in the loader's thread as well.
std::atomic<BITMAP*> list_picture{nullptr};
bool listing = false;
void (*repair_scenery)(int x, int y, int width, int height) = nullptr;
int bounds_left, bounds_top, bounds_right, bounds_bottom;
int cell_columns, cell_rows;

Listed listed[MAX_LISTED_DRAWINGS];
int listed_count = 0;

uint64_t signatures[MAX_CELL_ROWS][MAX_CELL_COLUMNS];
uint64_t last_signatures[MAX_CELL_ROWS][MAX_CELL_COLUMNS];
// Whose frame last_signatures hold, signed to its end; null once it is drawn
// on between frames. Compared by every drawing, in the loader's thread as well.
std::atomic<const BITMAP*> signed_picture{nullptr};
uint32_t signed_forgets = 0;             // the damage watch's forgets then

PictureVersion versions[MAX_VERSIONED];
int versioned_count = 0;
bool versions_lost = false;  // a picture found no place: versions cannot be compared

CellRect changed_rects[MAX_CELL_RUNS];

uint64_t mix(uint64_t hash, uint64_t value)
{
    hash = (hash ^ value) * 0xff51afd7ed558ccdULL;
    return hash ^ (hash >> 33);
}

uint64_t version_of(const BITMAP* picture)
{
    for (int v = 0; v < versioned_count; ++v)
        if (versions[v].picture == picture)
            return versions[v].version;
    return 0;
}

// False when the picture finds no place: its version cannot be told.
bool note_version(const BITMAP* picture)
{
    for (int v = 0; v < versioned_count; ++v)
        if (versions[v].picture == picture) {
            versions[v].version += 1;
            return true;
        }
    if (versioned_count == MAX_VERSIONED) {
        versions_lost = true;
        return false;
    }
    versions[versioned_count++] = {picture, 1};
    return true;
}

// Whether a listed drawing is made from `picture`.
bool listed_from(const BITMAP* picture)
{
    for (int d = 0; d < listed_count; ++d)
        if (listed[d].op.source == picture)
            return true;
    return false;
}

uint64_t signature_of(const DrawOp& op, const BITMAP* target)
{
    uint64_t hash = mix(reinterpret_cast<uintptr_t>(op.draw), reinterpret_cast<uintptr_t>(op.source));
    hash = mix(hash, version_of(op.source));
    hash = mix(hash, reinterpret_cast<uintptr_t>(op.format));
    for (int arg : op.args)
        hash = mix(hash, static_cast<uint32_t>(arg));
    for (int edge : {target->cl, target->ct, target->cr, target->cb})
        hash = mix(hash, static_cast<uint32_t>(edge));
    return hash;
}

// Mixes `value` into the signatures of the cells the rectangle touches, within `picture`.
void sign_cells(int left, int top, int right, int bottom, uint64_t value)
{
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, cell_columns * GRID_CELL_SIZE);
    bottom = std::min(bottom, cell_rows * GRID_CELL_SIZE);
    if (left >= right || top >= bottom)
        return;
    for (int row = top / GRID_CELL_SIZE; row <= (bottom - 1) / GRID_CELL_SIZE; ++row)
        for (int column = left / GRID_CELL_SIZE; column <= (right - 1) / GRID_CELL_SIZE; ++column)
            signatures[row][column] = mix(signatures[row][column], value);
}

void sign(BITMAP* target, const DrawOp& op)
{
    const int left = std::max(op.x, target->cl);
    const int top = std::max(op.y, target->ct);
    const int right = std::min(op.x + op.width, target->cr);
    const int bottom = std::min(op.y + op.height, target->cb);
    sign_cells(left, top, right, bottom, signature_of(op, target));
}

void list(BITMAP* target, const DrawOp& op)
{
    listed[listed_count++] = {op, target->cl, target->ct, target->cr, target->cb};
}

void clip_to(BITMAP* picture, int left, int top, int right, int bottom)
{
    set_clip_rect(picture, left, top, right - 1, bottom - 1);
}

// The changed cells as rectangles, in order of their tops: runs along each
// row, rows of the same runs joined. Says how many, and the tallest's height.
int gather_changed_rects(int& tallest)
{
    uint64_t rows[MAX_CELL_ROWS];
    for (int row = 0; row < cell_rows; ++row) {
        rows[row] = 0;
        for (int column = 0; column < cell_columns; ++column)
            if (signatures[row][column] != last_signatures[row][column])
                rows[row] |= uint64_t{1} << column;
    }
    int count = 0;
    tallest = 0;
    for_each_cell_block(rows, 0, cell_rows - 1, [&](int first, int last, int row, int rows_joined) {
        changed_rects[count++] = {first * GRID_CELL_SIZE, row * GRID_CELL_SIZE, (last - first + 1) * GRID_CELL_SIZE,
                                  rows_joined * GRID_CELL_SIZE};
        tallest = std::max(tallest, rows_joined * GRID_CELL_SIZE);
    });
    return count;
}

// Every changed cell's scenery and drawings again.
void draw_changed(BITMAP* picture)
{
    int tallest = 0;
    const int count = gather_changed_rects(tallest);
    const CellRect* const rects = changed_rects;
    for (int r = 0; r < count; ++r) {
        // Changed, whether the scenery or only the drawings reach them (the score bar's rows).
        clip_to(picture, rects[r].x, rects[r].y, rects[r].x + rects[r].width, rects[r].y + rects[r].height);
        note_changed(picture, rects[r].x, rects[r].y, rects[r].width, rects[r].height);
        const int left = std::max(rects[r].x, bounds_left);
        const int top = std::max(rects[r].y, bounds_top);
        const int right = std::min(rects[r].x + rects[r].width, bounds_right);
        const int bottom = std::min(rects[r].y + rects[r].height, bounds_bottom);
        if (left < right && top < bottom)
            repair_scenery(left, top, right - left, bottom - top);
    }
    for (int d = 0; d < listed_count; ++d) {
        const Listed& drawing = listed[d];
        const DrawOp& op = drawing.op;
        // Only the rectangles that may reach down into the drawing, up to the first below it.
        const CellRect* first = std::lower_bound(rects, rects + count, op.y - tallest + 1,
                                                 [](const CellRect& rect, int top) { return rect.y < top; });
        for (int r = static_cast<int>(first - rects); r < count && rects[r].y < op.y + op.height; ++r) {
            // The rectangle within the drawing's own clipping, if the drawing reaches it.
            const int left = std::max(rects[r].x, drawing.clip_left);
            const int top = std::max(rects[r].y, drawing.clip_top);
            const int right = std::min(rects[r].x + rects[r].width, drawing.clip_right);
            const int bottom = std::min(rects[r].y + rects[r].height, drawing.clip_bottom);
            if (std::max(left, op.x) >= std::min(right, op.x + op.width)
                || std::max(top, op.y) >= std::min(bottom, op.y + op.height))
                continue;
            clip_to(picture, left, top, right, bottom);
            op.draw(picture, op);
        }
    }
}

// Makes every listed drawing over the scenery outside the cover, whole.
void draw_listed(BITMAP* picture)
{
    for_each_uncovered_rect(bounds_left, bounds_top, bounds_right - bounds_left, bounds_bottom - bounds_top,
                            repair_scenery);
    for (int d = 0; d < listed_count; ++d) {
        const Listed& drawing = listed[d];
        clip_to(picture, drawing.clip_left, drawing.clip_top, drawing.clip_right, drawing.clip_bottom);
        drawing.op.draw(picture, drawing.op);
        note_changed(picture, drawing.op.x, drawing.op.y, drawing.op.width, drawing.op.height);
    }
}

// Makes the list's own drawings with `draw` (through the primitives, so
// neither signed nor listed), keeping the picture's clipping rectangle.
void replay(BITMAP* picture, void (*draw)(BITMAP* picture))
{
    const int clip_left = picture->cl, clip_top = picture->ct, clip_right = picture->cr, clip_bottom = picture->cb;
    draw(picture);
    clip_to(picture, clip_left, clip_top, clip_right, clip_bottom);
}

// Makes every drawing listed so far and draws the rest of the frame at once.
void settle_draw_list()
{
    replay(list_picture.load(std::memory_order_relaxed), draw_listed);
    listing = false;
    listed_count = 0;
}

}  // namespace

bool draw_now(BITMAP* target, const DrawOp& op)
{
    if (!drawing_shows(target, op.x, op.y, op.width, op.height))
        return false;
    BITMAP* const picture = list_picture.load(std::memory_order_relaxed);
    // A drawing that cannot be made again is never made in a frame.
    assert(op.draw != nullptr || picture == nullptr);
    if (picture == nullptr) {
        if (target == signed_picture.load(std::memory_order_relaxed))
            signed_picture.store(nullptr, std::memory_order_relaxed);  // the next frame cannot compare
    } else if (target == picture) {
        sign(target, op);
        if (listing && listed_count < MAX_LISTED_DRAWINGS) {
            list(target, op);
            return false;
        }
        if (listing)
            settle_draw_list();  // the list is full
    } else {
        // A picture the frame draws from changes: what is listed from it is
        // made now, from it as it still is; and once a version cannot be
        // told, nothing more of the frame is listed.
        if (listing && listed_from(target))
            settle_draw_list();
        if (!note_version(target) && listing)
            settle_draw_list();
    }
    note_changed(target, op.x, op.y, op.width, op.height);
    return true;
}

bool draw_list_ready(const BITMAP* picture)
{
    return picture != nullptr && picture == signed_picture.load(std::memory_order_relaxed) && !versions_lost
           && signed_forgets == damage_forgets();
}

void begin_draw_list(BITMAP* picture, uint64_t scenery, bool list_drawings,
                     void (*repair)(int x, int y, int width, int height), int left, int top, int right, int bottom)
{
    cell_columns = std::min((picture->w + GRID_CELL_SIZE - 1) / GRID_CELL_SIZE, MAX_CELL_COLUMNS);
    cell_rows = std::min((picture->h + GRID_CELL_SIZE - 1) / GRID_CELL_SIZE, MAX_CELL_ROWS);
    listing = list_drawings;
    if (!listing) {
        // Nothing is compared with this frame's versions: they start over.
        versioned_count = 0;
        versions_lost = false;
    }
    for (int row = 0; row < cell_rows; ++row)
        for (int column = 0; column < cell_columns; ++column)
            signatures[row][column] = scenery;
    repair_scenery = repair;
    bounds_left = left;
    bounds_top = top;
    bounds_right = right;
    bounds_bottom = bottom;
    listed_count = 0;
    list_picture.store(picture, std::memory_order_relaxed);
}

bool draw_list_open()
{
    return list_picture.load(std::memory_order_relaxed) != nullptr;
}

void sign_scenery_rect(int x, int y, int width, int height, uint64_t value)
{
    if (list_picture.load(std::memory_order_relaxed) != nullptr)
        sign_cells(x, y, x + width, y + height, value);
}

void finish_draw_list()
{
    BITMAP* const picture = list_picture.load(std::memory_order_relaxed);
    if (picture == nullptr)
        return;
    if (listing)
        replay(picture, draw_changed);
    for (int row = 0; row < cell_rows; ++row)
        for (int column = 0; column < cell_columns; ++column)
            last_signatures[row][column] = signatures[row][column];
    signed_picture.store(picture, std::memory_order_relaxed);
    signed_forgets = damage_forgets();
    listing = false;
    listed_count = 0;
    list_picture.store(nullptr, std::memory_order_relaxed);
}

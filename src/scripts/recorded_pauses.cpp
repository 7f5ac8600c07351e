// Recorded pauses: the stretches in which a watched game stood paused, noted by its survey, and the note shown while one is skipped.
#include "scripts/recorded_pauses.h"

#include <allegro.h>

#include <cstdio>

#include "media/images.h"
#include "media/lettering.h"
#include "platform/display.h"

namespace {

RecordedPause stretches[MOST_RECORDED_PAUSES];  // in the order of the game's passes
int stretch_count = 0;

// The note stands under the PAUSED banner's words, within the banner's place.
constexpr int NOTE_X = 200;
constexpr int NOTE_Y = 392;
constexpr int NOTE_WIDTH = 400;
constexpr int PASSES_PER_SECOND = 60;

BITMAP* note_canvas = nullptr;

}  // namespace

void forget_recorded_pauses()
{
    stretch_count = 0;
}

void note_paused_pass(int pass)
{
    if (stretch_count > 0 && stretches[stretch_count - 1].last == pass - 1)
        stretches[stretch_count - 1].last = pass;
    else if (stretch_count < MOST_RECORDED_PAUSES)
        stretches[stretch_count++] = {pass, pass};
}

bool recorded_pause_at(int pass, RecordedPause& stretch)
{
    int low = 0;
    int high = stretch_count;  // the stretches from `high` on begin after `pass`
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (stretches[middle].first <= pass)
            low = middle + 1;
        else
            high = middle;
    }
    if (low == 0 || stretches[low - 1].last < pass)
        return false;
    stretch = stretches[low - 1];
    return true;
}

void prepare_pause_note()
{
    if (!note_canvas)
        note_canvas = create_bitmap(NOTE_WIDTH, lettering_height(BODY_LETTERING));
}

void present_pause_note(int passes)
{
    const int seconds = passes / PASSES_PER_SECOND;
    char note[48];
    std::snprintf(note, sizeof note, "THE PLAYER PAUSED FOR %d:%02d", seconds / 60, seconds % 60);
    clear_to_color(note_canvas, MASK_COLOUR);
    draw_lettering_centred(note_canvas, NOTE_WIDTH / 2, 0, note, BODY_LETTERING);
    present_sprite(note_canvas, NOTE_X, NOTE_Y, NOTE_WIDTH, note_canvas->h);
}

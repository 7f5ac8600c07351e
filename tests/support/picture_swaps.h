// Test support: pictures of the game swapped for plain marker pictures, and put back.
#pragma once

#include <allegro.h>

#include "media/sprite_runs.h"
#include "render/damage.h"

class PictureSwaps {
public:
    // Puts a width x height picture of one colour in `slot`, described as
    // the picture it replaces was; returns it. The scenery back_buffer kept
    // may show the old picture, so it is painted whole next time.
    BITMAP* replace(BITMAP*& slot, int width, int height, int colour)
    {
        BITMAP* marker = create_bitmap(width, height);
        clear_to_color(marker, colour);
        if (runs_of(slot) != nullptr)
            describe_runs(marker);
        swaps_[count_++] = {&slot, slot};
        slot = marker;
        forget_damage();
        return marker;
    }

    // Destroys the markers and puts every original picture back.
    void restore_all()
    {
        while (count_ > 0) {
            const Swap& swap = swaps_[--count_];
            forget_runs(*swap.slot);
            destroy_bitmap(*swap.slot);
            *swap.slot = swap.saved;
        }
        forget_damage();
    }

private:
    struct Swap {
        BITMAP** slot;  // where the game keeps the picture
        BITMAP* saved;  // the picture that was there
    };
    Swap swaps_[16];
    int count_ = 0;
};

// The pass's events: a fixed table the rules fill in order and the player of the events empties.
#include "core/pass_events.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Each note_ function builds one PassEvent and appends it through note, the only writer of the
// table. Entries 0 to event_count - 1 are live; a reader walks them by index, then calls
// clear_pass_events so the next events start again at 0.
PassEvent events[PASS_EVENTS_CAPACITY];
int event_count = 0;

void note(const PassEvent& event)
{
    // Tested before the write: the event that fills the last slot is still taken, the next one
    // aborts.
    if (event_count == PASS_EVENTS_CAPACITY) {
        std::fprintf(stderr, "duskdigger: more than %d events in one pass: the rules ran with no one playing them\n",
                     PASS_EVENTS_CAPACITY);
        std::abort();
    }
    events[event_count++] = event;
}

PassEvent sound_event(RuleSound sound, int pan, bool jump_voice)
{
    PassEvent event{};
    event.kind = EVENT_SOUND;
    event.sound = sound;
    event.pan = pan;
    event.jump_voice = jump_voice;
    return event;
}

PassEvent event_of(PassEventKind kind)
{
    // The braces zero the fields other kinds use, so no stale values reach the reader.
    PassEvent event{};
    event.kind = kind;
    return event;
}

}  // namespace

void note_sound(RuleSound sound, int pan)
{
    note(sound_event(sound, pan, false));
}

void note_jump_sound()
{
    note(sound_event(RULE_SOUND_JUMP, PAN_CENTRE, true));
}

void note_music_stopped()
{
    note(event_of(EVENT_MUSIC_STOPPED));
}

void note_cell_changed(int32_t cell, int32_t code, bool masked)
{
    PassEvent event = event_of(EVENT_CELL_CHANGED);
    event.cell = cell;
    event.code = code;
    event.masked = masked;
    note(event);
}

void note_crater(int crater, int32_t x, int32_t y)
{
    PassEvent event = event_of(EVENT_CRATER);
    event.crater = crater;
    event.x = x;
    event.y = y;
    note(event);
}

void note_presses_taken()
{
    note(event_of(EVENT_PRESSES_TAKEN));
}

int pass_event_count()
{
    return event_count;
}

const PassEvent& pass_event(int index)
{
    // The index must be below pass_event_count(). The reference points into the table, so after a
    // clear the next events overwrite what it shows.
    return events[index];
}

void clear_pass_events()
{
    event_count = 0;
}

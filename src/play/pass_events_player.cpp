// The player of the pass's events: each of the rules' decisions carried out by the module it belongs to.
#include "play/pass_events_player.h"

#include "core/game_state.h"
#include "core/pass_events.h"
#include "media/sounds.h"
#include "platform/keyboard.h"
#include "render/world_layers.h"

namespace {

static_assert(RULE_GROWL_COUNT == GROWL_COUNT, "a sample for every growl the rules make");

// The sample of each of the rules' sounds, in RuleSound's order.
const Sound* const rule_sounds[RULE_SOUND_COUNT] = {
    &yawn_sound,
    &explosion_sound,
    &hero_dead_sound,
    &click_sound,
    &dig_sound,
    &drop_sound,
    &jump_sound,
    &pickup_sound,
    &zombie_scream_sound,
    &zombie_chilli_sound,
    &zombie_chilli_yum_sound,
    &rare_spawn_sound,
    &zombie_growls[0], &zombie_growls[1], &zombie_growls[2], &zombie_growls[3],
    &zombie_growls[4], &zombie_growls[5], &zombie_growls[6], &zombie_growls[7],
    &zombie_growls[8], &zombie_growls[9], &zombie_growls[10], &zombie_growls[11],
};

// The voice is asked only now, when every sound before it in the pass has
// started and may have taken the voice number the last jump had.
void play(const PassEvent& event)
{
    const Sound& sound = *rule_sounds[event.sound];
    if (!event.jump_voice) {
        play_sound(sound, event.pan);
        return;
    }
    if (voice_free(game.jump_voice))
        game.jump_voice = play_sound(sound, event.pan);
}

}  // namespace

void play_pass_events()
{
    for (int e = 0; e < pass_event_count(); ++e) {
        const PassEvent& event = pass_event(e);
        switch (event.kind) {
        case EVENT_SOUND: play(event); break;
        case EVENT_MUSIC_STOPPED: stop_all_music(); break;
        case EVENT_CELL_CHANGED: repaint_cell(event.cell, event.code, event.masked); break;
        case EVENT_CRATER: paint_crater(event.crater, event.x, event.y); break;
        case EVENT_PRESSES_TAKEN: forget_key_presses(); break;
        }
    }
    clear_pass_events();
}

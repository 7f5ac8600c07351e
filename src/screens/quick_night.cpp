// The quick night: while the digger sleeps, the quick-night action held runs the night four passes a tick, one in four shown.
#include "screens/quick_night.h"

#include "core/controls.h"
#include "core/game_state.h"
#include "media/sounds.h"
#include "platform/quit.h"
#include "play/pass_end.h"
#include "play/pause.h"
#include "screens/game_summary.h"
#include "screens/ghost_run.h"
#include "scripts/recording.h"

namespace {

bool hushing = false;  // the sounds hushed for a quick night

void hush(bool quick)
{
    if (quick != hushing)
        hush_sounds(quick);
    hushing = quick;
}

// Read after each pass: the keys it read, the night and the pause it left.
bool night_runs_quick()
{
    return game.game_running != FLAG_CLEAR && game.is_night == FLAG_SET && game.hero_pose == POSE_ASLEEP &&
           !game_paused() && !quit_requested() && action_held(ACTION_QUICK_NIGHT, keyboard, device_pad, bindings);
}

bool played_pass()
{
    ghost_follows_pass();
    const bool going_on = play_recorded_pass();
    note_pass_played();
    return going_on;
}

}  // namespace

bool play_tick()
{
    bool going_on = played_pass();
    hush(night_runs_quick());
    const PassPictures unseen(false);
    for (int n = 1; n < QUICK_NIGHT_PASSES && going_on && night_runs_quick(); ++n)
        going_on = played_pass();
    return going_on;
}

void reset_quick_night()
{
    hush(false);
}

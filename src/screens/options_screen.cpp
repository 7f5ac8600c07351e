// The options screen: every choice of the settings file seen and changed in the game, each acting and kept at once.
#include "screens/options_screen.h"

#include <cstdio>

#include "core/game_state.h"
#include "core/input.h"
#include "kept/settings.h"
#include "media/images.h"
#include "media/music_preview.h"
#include "media/sounds.h"
#include "platform/display.h"
#include "platform/input_devices.h"
#include "render/drawing.h"
#include "render/ghost_draw.h"
#include "render/key_words.h"
#include "render/way_strip.h"
#include "screens/controls_screen.h"
#include "screens/frame_loop.h"
#include "screens/menu_keys.h"
#include "screens/start_up.h"

namespace {

constexpr int LABEL_X = 60;
constexpr int VALUE_X = 440;
constexpr int FIRST_ROW_Y = 112;
constexpr int ROW_STEP = 30;          // a ring's height: twelve rows above the note (checked under the rows)
constexpr int RING_X = 36;            // the ring around the chosen row, lying at RING_X, RING_SOURCE_Y in the picture
constexpr int RING_SOURCE_Y = 600;
constexpr int RING_WIDTH = 728;
constexpr int RING_HEIGHT = 30;
constexpr int RING_ABOVE_ROW = 7;
constexpr int BAR_EMPTY_Y = 630;      // the volume bars, at x 0 of the picture
constexpr int BAR_FULL_Y = 650;
constexpr int BAR_WIDTH = 220;
constexpr int BAR_HEIGHT = 16;
constexpr int BAR_NUMBER_GAP = 14;    // between a bar and its number
constexpr int NOTE_Y = 480;           // under the rows: when the chosen row's change acts
constexpr int VOLUME_STEP = 10;
constexpr int LOUDEST = 100;
// The sound-off mark inside the panel's lower right corner, clear of its
// border, under the last row's ring and right of the widest note.
constexpr MuteMarkPlace MUTE_MARK_PLACE = {470, 766};

// One row: what it shows, how LEFT (-1) and RIGHT (+1) change it, and when the change acts.
struct OptionRow {
    const char* label;
    void (*describe)(char* out, int size);  // the value in words; null for a volume's bar
    int (*volume)();                          // a volume row's value, 0..100; null for others
    void (*change)(int step);
    const char* note;                         // said under the rows while chosen; null for none
};

void say(char* out, int size, const char* words)
{
    std::snprintf(out, size, "%s", words);
}

void describe_display(char* out, int size) { say(out, size, display_choices().full_screen ? "FULL SCREEN" : "WINDOW"); }
void describe_scale(char* out, int size) { std::snprintf(out, size, "%dX  (UP TO %dX)", window_scale_now(), window_scale_most()); }
void describe_fit(char* out, int size) { say(out, size, display_choices().whole_full_screen ? "WHOLE" : "FITTED"); }
void describe_sound(char* out, int size) { say(out, size, sound_muted() ? "OFF" : "ON"); }
void describe_framerate(char* out, int size) { say(out, size, game.show_framerate ? "SHOWN" : "HIDDEN"); }
void describe_story(char* out, int size) { say(out, size, game.story_enabled == FLAG_CLEAR ? "OFF" : "ON"); }
void describe_ghost(char* out, int size) { say(out, size, ghost_chosen() ? "SHOWN" : "HIDDEN"); }
void describe_way(char* out, int size) { say(out, size, way_strip_chosen() ? "SHOWN" : "HIDDEN"); }
void describe_keep_runs(char* out, int size) { say(out, size, runs_kept_from_next_start() ? "YES" : "NO"); }
void describe_controls(char* out, int size) { say(out, size, "ENTER"); }

// A volume a step of ten louder or quieter, on the steps of ten.
int stepped_volume(int volume, int step)
{
    const int next = step > 0 ? (volume / VOLUME_STEP + 1) * VOLUME_STEP
                              : ((volume + VOLUME_STEP - 1) / VOLUME_STEP - 1) * VOLUME_STEP;
    return next < 0 ? 0 : next > LOUDEST ? LOUDEST : next;
}

void change_display(int) { toggle_display_mode(); }
void change_scale(int step) { step_window_scale(step); }
void change_fit(int) { choose_whole_full_screen(!display_choices().whole_full_screen); }
void change_music(int step)
{
    set_sound_volumes(stepped_volume(music_volume(), step), effects_volume());
    preview_music();
}
void change_effects(int step)
{
    set_sound_volumes(music_volume(), stepped_volume(effects_volume(), step));
    play_sound(click_sound, PAN_CENTRE);
}
void change_sound(int) { toggle_mute(); }
void change_framerate(int) { flip_framerate(); }
void change_story(int) { flip_story(); }
void change_ghost(int) { choose_ghost(!ghost_chosen()); }
void change_way(int) { choose_way_strip(!way_strip_chosen()); }
void change_keep_runs(int) { keep_runs_from_next_start(!runs_kept_from_next_start()); }

const OptionRow rows[] = {
    {"DISPLAY", describe_display, nullptr, change_display, nullptr},
    {"WINDOW SCALE", describe_scale, nullptr, change_scale, nullptr},
    {"FULL SCREEN PICTURE", describe_fit, nullptr, change_fit, "WHOLE: A WHOLE SCALE, SHARPER"},
    {"MUSIC VOLUME", nullptr, music_volume, change_music, nullptr},
    {"EFFECTS VOLUME", nullptr, effects_volume, change_effects, nullptr},
    {"SOUND", describe_sound, nullptr, change_sound, nullptr},
    {"FRAMERATE", describe_framerate, nullptr, change_framerate, nullptr},
    {"STORY", describe_story, nullptr, change_story, nullptr},
    {"GHOST", describe_ghost, nullptr, change_ghost, "THE BEST RUN BESIDE YOU"},
    {"WAY", describe_way, nullptr, change_way, "A STRIP UNDER THE SCORE BAR"},
    {"KEEP RUNS", describe_keep_runs, nullptr, change_keep_runs, "FROM THE NEXT START"},
    {"CONTROLS", describe_controls, nullptr, nullptr, nullptr},  // ENTER opens the controls screen
};
constexpr int ROW_COUNT = sizeof rows / sizeof rows[0];
constexpr int CONTROLS_ROW = ROW_COUNT - 1;

// The last row's ring ends above the note and the sound-off mark, with room for twelve rows.
constexpr int MOST_ROWS = 12;
static_assert(ROW_COUNT <= MOST_ROWS);
static_assert(FIRST_ROW_Y + (MOST_ROWS - 1) * ROW_STEP - RING_ABOVE_ROW + RING_HEIGHT <= MUTE_MARK_PLACE.top &&
              MUTE_MARK_PLACE.top < NOTE_Y);
static_assert(ROW_STEP >= RING_HEIGHT, "the rings of two rows never overlap");

int chosen = 0;  // the row the ring is around

void draw_volume(int y, int volume)
{
    draw_copy(options_image, back_buffer, 0, BAR_EMPTY_Y, VALUE_X, y, BAR_WIDTH, BAR_HEIGHT);
    draw_copy(options_image, back_buffer, 0, BAR_FULL_Y, VALUE_X, y, BAR_WIDTH * volume / LOUDEST, BAR_HEIGHT);
    char number[8];
    std::snprintf(number, sizeof number, "%d", volume);
    draw_words(back_buffer, VALUE_X + BAR_WIDTH + BAR_NUMBER_GAP, y, number, BODY_LETTERING);
}

void draw_options()
{
    draw_copy(options_image, back_buffer, 0, 0, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    draw_menu_hints(back_buffer, OPTIONS_HINTS);
    for (int r = 0; r < ROW_COUNT; ++r) {
        const int y = FIRST_ROW_Y + r * ROW_STEP;
        draw_words(back_buffer, LABEL_X, y, rows[r].label, BODY_LETTERING);
        if (rows[r].volume) {
            draw_volume(y, rows[r].volume());
            continue;
        }
        char value[32];
        rows[r].describe(value, sizeof value);
        draw_words(back_buffer, VALUE_X, y, value, BODY_LETTERING);
    }
    draw_masked(options_image, back_buffer, RING_X, RING_SOURCE_Y, RING_X,
                FIRST_ROW_Y + chosen * ROW_STEP - RING_ABOVE_ROW, RING_WIDTH, RING_HEIGHT);
    if (rows[chosen].note)
        draw_words_centred(back_buffer, SCREEN_WIDTH / 2, NOTE_Y, rows[chosen].note, BODY_LETTERING);
}

// Acts on one press; true when the player goes back to the title.
bool take_press(const KeyPress& press)
{
    const MenuAsk asked = menu_ask_of(press, keyboard.alt_down);
    switch (asked) {
    case MENU_BACK:
        return true;
    case MENU_UP:
        chosen = chosen > 0 ? chosen - 1 : 0;
        break;
    case MENU_DOWN:
        chosen = chosen < CONTROLS_ROW ? chosen + 1 : CONTROLS_ROW;
        break;
    case MENU_LEFT:
    case MENU_RIGHT:
    case MENU_CHOOSE:
        if (chosen != CONTROLS_ROW)
            rows[chosen].change(asked == MENU_LEFT ? -1 : 1);
        else if (asked == MENU_CHOOSE)
            run_controls_screen();
        break;
    case MENU_NONE:
        break;
    }
    return false;
}

void open_options()
{
    finish_loading();
    hold_over_escape();
    chosen = 0;
}

const Screen options_screen = {
    open_options,                        // enter
    take_press,                          // take_press
    nullptr,                             // step
    nullptr,                             // after_step
    draw_options,                        // draw
    nullptr,                             // push: the whole picture
    nullptr,                             // leave
    nullptr,                             // switched
    {SWITCH_NEW_DOWN, SWITCH_NEW_DOWN},  // switches: M and F1 as everywhere
    false,                               // reads_own_input
    true,                                // keeps_settings
    MUTE_MARK_PLACE,                     // mute_mark
    0,                                   // closing_rest_ticks
    nullptr,                             // waits_for_input
};

}  // namespace

// The title's music plays on, so a change of its volume is heard at once.
void run_options_screen()
{
    run_screen(options_screen);
}

// Tests of the words lettered from the bindings: the title's key legend, the PAUSED banner and the menus' hints.
#include <allegro.h>

#include <string>

#include "core/controls.h"
#include "core/game_state.h"
#include "core/input.h"
#include "media/bmp_reader.h"
#include "media/images.h"
#include "media/lettering.h"
#include "platform/display.h"
#include "play/pause.h"
#include "render/key_words.h"
#include "support/game_fixture.h"
#include "support/same_pixels.h"

namespace {

const std::string golden_dir = std::string(DATA_DIR) + "/../tests/golden/";

// The pictures the legend and the banner were before the game lettered their
// keys: the legend whole, the banner cut to its drawn region at 38, 97.
constexpr int LEGEND_WIDTH = 256, LEGEND_HEIGHT = 145;
constexpr int BANNER_WIDTH = 400, BANNER_HEIGHT = 300;
constexpr int GOLDEN_BANNER_X = 38, GOLDEN_BANNER_Y = 97;

// Where the legend's keys are, and the banner's note.
constexpr int KEY_ROW_TOP = 4, KEY_ROW_STEP = 17, FIRST_KEYS_X = 10, SECOND_KEYS_X = 160;
constexpr int FIRST_ACTION_X = 86, SECOND_ACTION_X = 182;
constexpr int QUICK_NIGHT_KEYS_X = 176, QUICK_NIGHT_ACTION_X = 218;
constexpr int NOTE_Y = 184, NOTE_HEIGHT = 27;
constexpr int PANEL_INSIDE_LEFT = 11, PANEL_INSIDE_RIGHT = 389;  // the panel form's frame, x 8 to 391

class KeyWordsTest : public GameTest {
protected:
    BITMAP* picture = nullptr;

    void TearDown() override
    {
        if (picture)
            destroy_bitmap(picture);
    }

    BITMAP* legend(BITMAP* into = nullptr)
    {
        BITMAP* target = into ? into : (picture = create_bitmap(LEGEND_WIDTH, LEGEND_HEIGHT));
        clear_to_color(target, MASK_COLOUR);
        draw_key_legend(target, 0, 0);
        return target;
    }
};

BITMAP* golden(const char* file)
{
    std::string refusal;
    BITMAP* read = read_bmp((golden_dir + file).c_str(), refusal);
    EXPECT_NE(read, nullptr) << file << ": " << refusal;
    return read;
}

// Pixels of `a` that differ from `b`, as their bounding box; width 0 when none.
struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;
    int width() const { return right - left; }
};
Box differing(BITMAP* a, BITMAP* b, int x0, int y0, int width, int height)
{
    Box box{width, height, 0, 0};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (getpixel(a, x0 + x, y0 + y) != getpixel(b, x, y)) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x + 1);
                box.bottom = std::max(box.bottom, y + 1);
            }
    if (box.right == 0)
        box = Box{};
    return box;
}

TEST_F(KeyWordsTest, WithTheDefaultBindingsTheLegendAndTheBannerAreTheirOldPicturesToThePixel)
{
    BITMAP* old_legend = golden("intro_keys.bmp");
    ASSERT_NE(old_legend, nullptr);
    // The quick night is newer than the picture: its key and what it does follow JETPACK.
    const int jetpack_row_y = KEY_ROW_TOP + KEY_ROW_STEP;
    draw_lettering(old_legend, QUICK_NIGHT_KEYS_X, jetpack_row_y, "TAB", KEY_LETTERING);
    draw_lettering(old_legend, QUICK_NIGHT_ACTION_X, jetpack_row_y, "X4", BODY_LETTERING);
    EXPECT_TRUE(same_pixels(legend(), old_legend));
    destroy_bitmap(old_legend);

    BITMAP* old_banner = golden("paused_at_38_97.bmp");
    ASSERT_NE(old_banner, nullptr);
    letter_paused_banner(false);
    EXPECT_EQ(differing(paused_canvas, old_banner, GOLDEN_BANNER_X, GOLDEN_BANNER_Y, old_banner->w, old_banner->h)
                  .width(),
              0);
    int drawn_outside = 0;
    for (int y = 0; y < BANNER_HEIGHT; ++y)
        for (int x = 0; x < BANNER_WIDTH; ++x) {
            const bool inside = x >= GOLDEN_BANNER_X && x < GOLDEN_BANNER_X + old_banner->w && y >= GOLDEN_BANNER_Y &&
                                y < GOLDEN_BANNER_Y + old_banner->h;
            drawn_outside += !inside && getpixel(paused_canvas, x, y) != MASK_COLOUR;
        }
    EXPECT_EQ(drawn_outside, 0);
    destroy_bitmap(old_banner);
}

// A rebound key changes its own word in the legend and nothing else: the
// word reads as `reads` when given, and stays within its column's room.
TEST_F(KeyWordsTest, ARebindingLettersItsKeyInItsOwnPlaceAndOnlyThere)
{
    struct Case {
        const char* what;
        Action action;
        int key;  // a GameKey, or UNBOUND
        int row;
        bool second_column;
        const char* reads;  // nullptr: cut to its room, whatever it reads
    };
    const Case cases[] = {
        {"walk left on A", ACTION_WALK_LEFT, GAME_KEY_A, 0, false, nullptr},  // with D too, below
        {"pause on Q", ACTION_PAUSE, GAME_KEY_Q, 3, false, "Q"},
        {"items unbound", ACTION_ITEMS, UNBOUND, 2, false, "NONE"},
        {"full screen unbound, F11 stays", ACTION_FULL_SCREEN, UNBOUND, 4, false, "F11"},
        {"jetpack on BACKSPACE, short", ACTION_JETPACK, GAME_KEY_BACKSPACE, 1, false, "BKSP"},
        {"pause on a long name", ACTION_PAUSE, GAME_KEY_BACKSLASH2, 3, false, nullptr},
        {"sound on F12, beside another", ACTION_MUTE, GAME_KEY_F12, 3, true, nullptr},
    };
    BITMAP* before = legend();
    picture = nullptr;
    BITMAP* after = create_bitmap(LEGEND_WIDTH, LEGEND_HEIGHT);
    BITMAP* expected = create_bitmap(LEGEND_WIDTH, LEGEND_HEIGHT);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bindings = default_bindings();
        bindings.key[c.action] = c.key;
        if (c.action == ACTION_WALK_LEFT)
            bindings.key[ACTION_WALK_RIGHT] = GAME_KEY_D;
        legend(after);
        const int x = c.second_column ? SECOND_KEYS_X : FIRST_KEYS_X;
        const int room = (c.second_column ? SECOND_ACTION_X : FIRST_ACTION_X) - x;
        const int y = KEY_ROW_TOP + c.row * KEY_ROW_STEP;
        const Box changed = differing(after, before, 0, 0, LEGEND_WIDTH, LEGEND_HEIGHT);
        EXPECT_GT(changed.width(), 0);
        EXPECT_GE(changed.left, x);
        EXPECT_LE(changed.right, x + room);
        EXPECT_GE(changed.top, y);
        EXPECT_LE(changed.bottom, y + lettering_height(KEY_LETTERING));
        // The word itself: the legend's picture as it was, the word's
        // place taken back to the bare panel and lettered with it.
        const char* reads = c.reads ? c.reads : c.action == ACTION_WALK_LEFT ? "A D ~" : nullptr;
        if (!reads)
            continue;
        blit(before, expected, 0, 0, 0, 0, LEGEND_WIDTH, LEGEND_HEIGHT);
        blit(title_keys_image, expected, x, y, x, y, room, lettering_height(KEY_LETTERING));
        draw_lettering(expected, x, y, reads, KEY_LETTERING);
        EXPECT_TRUE(same_pixels(after, expected));
    }
    destroy_bitmap(before);
    destroy_bitmap(after);
    destroy_bitmap(expected);
}

// The note names the pause key as bound, centred under PAUSED and inside the
// panel's frame however long the name.
TEST_F(KeyWordsTest, TheBannersNoteNamesThePauseKeyWithinThePanel)
{
    struct Case {
        int key;  // a GameKey, or UNBOUND
        const char* reads;  // nullptr: cut to the room, whatever it reads
    };
    const Case cases[] = {{GAME_KEY_Q, "PRESS Q TO PLAY ON"},
                          {GAME_KEY_LEFT, "PRESS < TO PLAY ON"},
                          {GAME_KEY_RSHIFT, "PRESS SHIFT TO PLAY ON"},
                          {UNBOUND, "NO PAUSE KEY BOUND"},
                          {GAME_KEY_BACKSLASH2, nullptr}};
    BITMAP* bare = create_bitmap(BANNER_WIDTH, BANNER_HEIGHT);
    letter_paused_banner(true);
    blit(paused_canvas, bare, 0, 0, 0, 0, BANNER_WIDTH, BANNER_HEIGHT);
    picture = create_bitmap(BANNER_WIDTH, BANNER_HEIGHT);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        bindings.key[ACTION_PAUSE] = c.key;
        letter_paused_banner(true);
        const Box changed = differing(paused_canvas, bare, 0, 0, BANNER_WIDTH, BANNER_HEIGHT);
        EXPECT_GT(changed.width(), 0);
        EXPECT_GE(changed.top, NOTE_Y);
        EXPECT_LE(changed.bottom, NOTE_Y + NOTE_HEIGHT);
        EXPECT_GE(changed.left, PANEL_INSIDE_LEFT);
        EXPECT_LE(changed.right, PANEL_INSIDE_RIGHT);
        if (!c.reads)
            continue;
        // The panel's form with its default note taken back to the bare
        // panel, under that row lettered anew.
        blit(bare, picture, 0, 0, 0, 0, BANNER_WIDTH, BANNER_HEIGHT);
        blit(paused_banner, picture, 0, 300 + NOTE_Y, 0, NOTE_Y, BANNER_WIDTH, NOTE_HEIGHT);
        draw_lettering_centred(picture, BANNER_WIDTH / 2, NOTE_Y, c.reads, NOTE_LETTERING);
        EXPECT_TRUE(same_pixels(paused_canvas, picture));
    }
    destroy_bitmap(bare);
}

// Over a day's banner the PAUSED banner is the one on a panel, hiding every
// letter of the day's words (they start below the panel's top; the night's
// moon above stays), so that one banner reads; without one it is the bare banner.
TEST_F(KeyWordsTest, APauseOverADayBannerCoversItsWordsWithThePanel)
{
    constexpr int PANEL_TOP = 52;
    struct Case {
        int32_t clock;
        BITMAP* day_banner;
    };
    const Case cases[] = {{0, morning_banner}, {6600, getting_late_banner}, {7800, late_warning_banner}, {3000, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clock);
        game.day_clock = c.clock;
        game.is_night = FLAG_CLEAR;
        game.game_running = FLAG_SET;
        clear_to_color(back_buffer, makecol(1, 2, 3));
        if (c.day_banner)
            masked_blit(c.day_banner, back_buffer, 0, 0, 200, 150, BANNER_WIDTH, BANNER_HEIGHT);
        input.down[INPUT_P] = input.newly_down[INPUT_P] = true;
        ASSERT_TRUE(update_pause());
        ASSERT_TRUE(game_paused());
        show_paused_frame();
        int day_words_shown = 0, not_presented = 0, panel_pixels = 0;
        for (int y = 0; y < BANNER_HEIGHT; ++y)
            for (int x = 0; x < BANNER_WIDTH; ++x) {
                const int lettered = getpixel(paused_canvas, x, y);
                if (lettered == MASK_COLOUR) {
                    day_words_shown += c.day_banner && y >= PANEL_TOP &&
                                       getpixel(c.day_banner, x, y) != MASK_COLOUR;
                    continue;
                }
                not_presented += getpixel(display_bitmap(), 200 + x, 150 + y) != lettered;
                const bool in_note = y >= NOTE_Y && y < NOTE_Y + NOTE_HEIGHT;
                panel_pixels += !in_note && getpixel(paused_banner, x, y) == MASK_COLOUR;
            }
        EXPECT_EQ(day_words_shown, 0);
        EXPECT_EQ(not_presented, 0);
        if (c.day_banner)
            EXPECT_GT(panel_pixels, 300 * 150);
        else
            EXPECT_EQ(panel_pixels, 0);
        end_pause();
        input.down[INPUT_P] = input.newly_down[INPUT_P] = false;
    }
}

// The menus answer the arrows, ENTER and ESC whatever the bindings: their
// hints read as the pictures had them, with any bindings.
TEST_F(KeyWordsTest, TheMenusHintsAreTheirOldLinesWhateverTheBindings)
{
    struct Case {
        MenuHints menu;
        BITMAP* screen;
        const char* golden;
        int x, y;  // where the golden line lies in the screen
    };
    const Case cases[] = {{BEST_RUNS_HINTS, best_runs_image, "bestruns_hints_at_120_548.bmp", 120, 548},
                          {OPTIONS_HINTS, options_image, "options_hints_at_138_548.bmp", 138, 548},
                          {CONTROLS_HINTS, controls_image, "controls_hints_at_93_548.bmp", 93, 548}};
    picture = create_bitmap(800, 600);
    for (const Case& c : cases) {
        BITMAP* old_line = golden(c.golden);
        ASSERT_NE(old_line, nullptr);
        for (bool rebound : {false, true}) {
            SCOPED_TRACE(std::string(c.golden) + (rebound ? ", walking on A and D, up on W" : ""));
            bindings = default_bindings();
            if (rebound) {
                bindings.key[ACTION_WALK_LEFT] = GAME_KEY_A;
                bindings.key[ACTION_WALK_RIGHT] = GAME_KEY_D;
                bindings.key[ACTION_JETPACK] = GAME_KEY_W;
            }
            blit(c.screen, picture, 0, 0, 0, 0, 800, 600);
            draw_menu_hints(picture, c.menu);
            EXPECT_EQ(differing(picture, old_line, c.x, c.y, old_line->w, old_line->h).width(), 0);
            const Box changed = differing(picture, c.screen, 0, 0, 800, 600);
            EXPECT_GE(changed.left, c.x);
            EXPECT_LE(changed.right, c.x + old_line->w);
            EXPECT_GE(changed.top, c.y);
            EXPECT_LE(changed.bottom, c.y + old_line->h);
        }
        destroy_bitmap(old_line);
    }
}

}  // namespace

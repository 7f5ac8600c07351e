// Key words: what the screens say about keys, lettered from the player's bindings.
//
// The pictures hold the frames and the words that never change; the keys are
// lettered over them here, in the same styles and places the pictures once
// had them in, so the default bindings show exactly those pictures.
#include "render/key_words.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/controls.h"
#include "media/images.h"
#include "render/drawing.h"

namespace {

// The legend's keys, in a column at x 10 and, for a short one beside another,
// at x 160; what each key does is in the picture at x 86 and x 182.
constexpr int LEGEND_WIDTH = 256;
constexpr int LEGEND_HEIGHT = 145;
constexpr int ROW_TOP = 4;
constexpr int ROW_STEP = 17;
constexpr int FIRST_X = 10;
constexpr int SECOND_X = 160;
constexpr int GAP = 2;  // at least, between a key's shadow and what it does
constexpr int FIRST_ROOM = 86 - FIRST_X - GAP;
constexpr int SECOND_ROOM = 182 - SECOND_X - GAP;
// The quick night's key and what it does, after JETPACK: newer than the picture, both are lettered.
constexpr int QUICK_NIGHT_ROW = 1;
constexpr int QUICK_NIGHT_X = 176;
constexpr int QUICK_NIGHT_DEED_X = 218;
constexpr int QUICK_NIGHT_ROOM = QUICK_NIGHT_DEED_X - QUICK_NIGHT_X - GAP;

constexpr Action NO_ACTION = ACTION_COUNT;
constexpr int MOST_LEGEND_KEYS = 3;
struct LegendWord {
    int row;
    int x, room;
    Action bound[MOST_LEGEND_KEYS];  // the actions whose keys it names, in order, NO_ACTION after the last
    const char* fixed;        // a key that is always the game's, after them
};
const LegendWord LEGEND[] = {
    {0, FIRST_X, FIRST_ROOM, {ACTION_WALK_LEFT, ACTION_WALK_RIGHT, ACTION_DIG}, ""},
    {1, FIRST_X, FIRST_ROOM, {ACTION_JETPACK, NO_ACTION, NO_ACTION}, ""},
    {2, FIRST_X, FIRST_ROOM, {ACTION_ITEMS, NO_ACTION, NO_ACTION}, ""},
    {2, SECOND_X, SECOND_ROOM, {NO_ACTION, NO_ACTION, NO_ACTION}, "R"},
    {3, FIRST_X, FIRST_ROOM, {ACTION_PAUSE, NO_ACTION, NO_ACTION}, ""},
    {3, SECOND_X, SECOND_ROOM, {ACTION_MUTE, NO_ACTION, NO_ACTION}, ""},
    {4, FIRST_X, FIRST_ROOM, {ACTION_FULL_SCREEN, NO_ACTION, NO_ACTION}, "F11"},
    {5, FIRST_X, FIRST_ROOM, {NO_ACTION, NO_ACTION, NO_ACTION}, "ESC"},
    {5, SECOND_X, SECOND_ROOM, {NO_ACTION, NO_ACTION, NO_ACTION}, "-="},
    {6, FIRST_X, FIRST_ROOM, {NO_ACTION, NO_ACTION, NO_ACTION}, "O"},
    {7, FIRST_X, FIRST_ROOM, {NO_ACTION, NO_ACTION, NO_ACTION}, "F3"},
    {QUICK_NIGHT_ROW, QUICK_NIGHT_X, QUICK_NIGHT_ROOM, {ACTION_QUICK_NIGHT, NO_ACTION, NO_ACTION}, ""},
};

// What a key newer than the legend's picture does, lettered beside it as the picture letters the others.
struct LegendDeed {
    int row;
    int x;
    const char* does;
};
const LegendDeed LEGEND_DEEDS[] = {
    {QUICK_NIGHT_ROW, QUICK_NIGHT_DEED_X, "X4"},  // the night four times faster
};

// The PAUSED banner: the bare form, and at y 300 the one on a panel; the note
// under the word, inside the panel.
constexpr int BANNER_WIDTH = 400;
constexpr int BANNER_HEIGHT = 300;
constexpr int PANEL_FORM_Y = 300;
constexpr int NOTE_Y = 184;
constexpr int NOTE_ROOM = 376;

// The menus' hints: the fixed keys each answers (screens/menu_keys), 0 after the last.
constexpr int HINTS_Y = 548;
constexpr int HINTS_CENTRE_X = 400;
constexpr int HINT_PARTS = 3;
constexpr int MOST_HINT_KEYS = 4;
struct HintPart {
    int keys[MOST_HINT_KEYS + 1];
    const char* does;
};
const HintPart HINTS[MENU_HINTS_COUNT][HINT_PARTS] = {
    {{{GAME_KEY_UP, GAME_KEY_DOWN}, "CHOOSE"}, {{GAME_KEY_ENTER}, "WATCH"}, {{GAME_KEY_ESC}, "BACK"}},
    {{{GAME_KEY_UP, GAME_KEY_DOWN}, "CHOOSE"}, {{GAME_KEY_LEFT, GAME_KEY_RIGHT}, "CHANGE"}, {{GAME_KEY_ESC}, "BACK"}},
    {{{GAME_KEY_UP, GAME_KEY_DOWN, GAME_KEY_LEFT, GAME_KEY_RIGHT}, "CHOOSE"},
     {{GAME_KEY_ENTER}, "CHANGE"},
     {{GAME_KEY_ESC}, "BACK"}},
};
constexpr const char* HINTS_APART = "   ";

constexpr int WORDS_SIZE = 64;  // room for any line here: key names are a dozen characters at most

struct KeyWord {
    int key;  // GameKey
    const char* word;
};
// The arrows as the lettering's own glyphs, and short forms of the longest names.
const KeyWord KEY_WORDS[] = {
    {GAME_KEY_LEFT, "<"},          {GAME_KEY_RIGHT, ">"},        {GAME_KEY_UP, "^"},
    {GAME_KEY_DOWN, "~"},          {GAME_KEY_BACKSPACE, "BKSP"}, {GAME_KEY_LCONTROL, "CTRL"},
    {GAME_KEY_RCONTROL, "CTRL"},   {GAME_KEY_LSHIFT, "SHIFT"},   {GAME_KEY_RSHIFT, "SHIFT"},
    {GAME_KEY_CAPSLOCK, "CAPS"},   {GAME_KEY_NUMLOCK, "NUMLK"},  {GAME_KEY_SCRLOCK, "SCRLK"},
    {GAME_KEY_INSERT, "INS"},
};

constexpr const char* ARROWS = "<>^~";

const char* key_word(int key)
{
    for (const KeyWord& named : KEY_WORDS)
        if (named.key == key)
            return named.word;
    return key_name(key);
}

bool is_arrow(const char* word)
{
    return word[0] != '\0' && word[1] == '\0' && std::strchr(ARROWS, word[0]) != nullptr;
}

// Adds `word` after the `length` characters of `out`: an arrow right after
// another, as the legend always had them, anything else one space apart.
void add_key_word(char* out, int size, int& length, const char* word)
{
    const bool after_arrow = length > 0 && std::strchr(ARROWS, out[length - 1]) != nullptr;
    const bool apart = length > 0 && !(after_arrow && is_arrow(word));
    const int added = std::snprintf(out + length, size - length, "%s%s", apart ? " " : "", word);
    length = std::min(length + added, size - 1);
}

// A legend word's keys as bound, the unbound left out ("NONE" when no key is left).
void legend_keys(const LegendWord& word, char* out, int size)
{
    int length = 0;
    out[0] = '\0';
    for (Action action : word.bound)
        if (action != NO_ACTION && bindings.key[action] != UNBOUND)
            add_key_word(out, size, length, key_word(bindings.key[action]));
    if (word.fixed[0] != '\0')
        add_key_word(out, size, length, word.fixed);
    if (length == 0)
        add_key_word(out, size, length, key_name(UNBOUND));
}

}  // namespace

void fit_key_words(char* out, int out_size, const char* before, const char* name, const char* after,
                   LetteringSize size, int room)
{
    int kept = static_cast<int>(std::strlen(name));
    std::snprintf(out, out_size, "%s%s%s", before, name, after);
    while (kept > 1 && lettering_width(out, size) > room) {
        --kept;
        std::snprintf(out, out_size, "%s%.*s.%s", before, kept, name, after);
    }
}

void draw_continue_legend(BITMAP* target, int x, int y)
{
    // The legend's frame without its words: its top rows, the first plain
    // row drawn down to the height of one, then its bottom rows.
    constexpr int FRAME_TOP = ROW_TOP, FRAME_BOTTOM = 3, HEIGHT = FRAME_TOP + ROW_STEP + FRAME_BOTTOM;
    draw_masked(title_keys_image, target, 0, 0, x, y, LEGEND_WIDTH, FRAME_TOP);
    for (int row = FRAME_TOP; row < HEIGHT - FRAME_BOTTOM; ++row)
        draw_masked(title_keys_image, target, 0, FRAME_TOP - 1, x, y + row, LEGEND_WIDTH, 1);
    draw_masked(title_keys_image, target, 0, LEGEND_HEIGHT - FRAME_BOTTOM, x, y + HEIGHT - FRAME_BOTTOM, LEGEND_WIDTH,
                FRAME_BOTTOM);
    draw_words(target, x + FIRST_X, y + ROW_TOP, "C", KEY_LETTERING);
    draw_words(target, x + FIRST_X + FIRST_ROOM + GAP, y + ROW_TOP, "CONTINUE  PAD X", KEY_LETTERING);
}

void draw_key_legend(BITMAP* target, int x, int y)
{
    draw_masked(title_keys_image, target, 0, 0, x, y, LEGEND_WIDTH, LEGEND_HEIGHT);
    for (const LegendWord& word : LEGEND) {
        char keys[WORDS_SIZE], fitted[WORDS_SIZE];
        legend_keys(word, keys, sizeof keys);
        fit_key_words(fitted, sizeof fitted, "", keys, "", KEY_LETTERING, word.room);
        draw_words(target, x + word.x, y + ROW_TOP + word.row * ROW_STEP, fitted, KEY_LETTERING);
    }
    for (const LegendDeed& deed : LEGEND_DEEDS)
        draw_words(target, x + deed.x, y + ROW_TOP + deed.row * ROW_STEP, deed.does, BODY_LETTERING);
}

void draw_menu_hints(BITMAP* target, MenuHints menu)
{
    char hints[2 * WORDS_SIZE];
    int length = 0;
    for (const HintPart& part : HINTS[menu]) {
        int keys_length = 0;
        char keys[WORDS_SIZE] = "";
        for (int k = 0; part.keys[k] != 0; ++k)
            add_key_word(keys, sizeof keys, keys_length, key_word(part.keys[k]));
        const int added = std::snprintf(hints + length, sizeof hints - length, "%s%s %s",
                                        length > 0 ? HINTS_APART : "", keys, part.does);
        length = std::min(length + added, static_cast<int>(sizeof hints) - 1);
    }
    draw_words_centred(target, HINTS_CENTRE_X, HINTS_Y, hints, HINT_LETTERING);
}

void letter_paused_banner(bool over_day_banner)
{
    clear_to_color(paused_canvas, MASK_COLOUR);
    blit(paused_banner, paused_canvas, 0, over_day_banner ? PANEL_FORM_Y : 0, 0, 0, BANNER_WIDTH, BANNER_HEIGHT);
    char note[WORDS_SIZE];
    const int pause_key = bindings.key[ACTION_PAUSE];
    if (pause_key == UNBOUND)
        std::snprintf(note, sizeof note, "NO PAUSE KEY BOUND");
    else
        fit_key_words(note, sizeof note, "PRESS ", key_word(pause_key), " TO PLAY ON", NOTE_LETTERING, NOTE_ROOM);
    draw_lettering_centred(paused_canvas, BANNER_WIDTH / 2, NOTE_Y, note, NOTE_LETTERING);
}

// Whole screens, banners and labels.
//
// The screens reuse the game's own sprites, enlarged, over skies painted in
// bands of palette colours with a dithered row where two bands meet.
#include "screens.h"

#include <algorithm>
#include <string>
#include <vector>

#include "figures.h"
#include "hero.h"
#include "pixel_font.h"
#include "screen_parts.h"
#include "sky.h"
#include "tiles.h"
#include "zombies.h"

namespace art {

namespace {

constexpr int GRASS_CODE = 2, EARTH_CODE = 5;

// Horizontal bands from y0 to y1, each colour equally tall.
void sky_bands(Canvas& c, int y0, int y1, const std::vector<Colour>& colours) {
    const int n = static_cast<int>(colours.size());
    for (int y = y0; y < y1; ++y) {
        int band = (y - y0) * n / (y1 - y0);
        int next_start = y0 + (band + 1) * (y1 - y0) / n;
        for (int x = 0; x < c.width(); ++x) {
            bool dither = band + 1 < n && next_start - y <= 3 && (x + y) % (next_start - y + 1) == 0;
            c.set(x, y, colours[dither ? band + 1 : band]);
        }
    }
}

// A strip of grass tops on earth from ground_y to the bottom of the canvas.
void ground(Canvas& c, int ground_y) {
    Canvas grass = tile_picture(GRASS_CODE), earth = tile_picture(EARTH_CODE);
    for (int x = 0; x < c.width(); x += 32) {
        c.draw(grass, x, ground_y);
        for (int y = ground_y + 32; y < c.height(); y += 32) c.paste(earth, x, y);
    }
}

void mountains(Canvas& c, int source_x, int top_y) {
    static const Canvas panorama = mountain_picture();
    Canvas window = panorama.crop(source_x, 0, SCREEN_W, SCREEN_H);
    c.draw(window, 0, top_y);
}

void lines(Canvas& c, int x, int y, int spacing, const std::vector<std::string>& text, const TextStyle& s) {
    for (const std::string& line : text) {
        draw_text(c, x, y, line, s);
        y += spacing;
    }
}

// The big words centred in a 400x300 form whose top is at `top`, raised to
// leave room for a note under them when there is one; returns the note's top.
int banner_words(Canvas& c, int top, const std::vector<std::string>& words, const TextStyle& s, bool with_note) {
    int total = static_cast<int>(words.size()) * (text_height(s) + 6);
    int y = top + (with_note ? 136 : 150) - total / 2;
    for (const std::string& w : words) {
        draw_text_centred(c, 200, y, w, s);
        y += text_height(s) + 6;
    }
    return y + 8;
}

Canvas banner(const std::vector<std::string>& words, const TextStyle& s, const std::string& note) {
    Canvas c(400, 300);
    const int note_y = banner_words(c, 0, words, s, !note.empty());
    if (!note.empty()) draw_text_centred(c, 200, note_y, note, BANNER_NOTE);
    return c;
}

}  // namespace

Canvas title_screen() {
    Canvas c(SCREEN_W, SCREEN_H);
    sky_bands(c, 0, 420, {DUSK, NAVY, PLUM, VIOLET, RED, ORANGE, GOLD});
    Canvas sun = scaled(sun_picture(), 2);
    c.draw(sun, 250, 150);
    mountains(c, 300, 30);
    ground(c, 448);
    Canvas cabin = cabin_picture();
    c.draw(cabin.crop(0, 0, 256, 124), 548, 448 - 124 + 4 + 4);

    // The digger on the left, the dead coming for him from the right.
    c.draw(scaled(hero_frames()[0].mirrored(), 4), 40, 448 - 124);
    c.draw(scaled(zombie_frame(0, 0, false), 4), 300, 448 - 124);
    c.draw(scaled(zombie_frame(2, 1, false), 3), 420, 448 - 92);
    c.draw(scaled(zombie_frame(1, 0, true), 3), 180, 448 - 92 + 2);

    draw_text(c, 24, 36, "DUSK DIGGER", style(8, GOLD, ORANGE, 3, 5));
    draw_text(c, 32, 120, "DIG BY DAY.  SURVIVE THE NIGHT.", style(2, BONE, ICE, 1, 2));
    draw_text_centred(c, 400, 490, "PRESS A KEY TO START", style(3, BONE, GOLD, 2, 2));
    return c;
}

// The legend's panel and what each key does; the game letters the keys
// themselves from the player's bindings, in GOLD_WORDS at x 10 (and 160 for a
// second key), on the same rows.
Canvas key_legend() {
    Canvas c(256, 145);
    panel(c, 0, 0, 256, 145);
    // A row holds one key, or two short ones side by side.
    struct Row {
        const char* action;
        const char* second_action;
    };
    // F3 is the last row: the story indicator is drawn at its right end.
    static const Row ROWS[] = {{"WALK, DIG", ""}, {"JETPACK", ""}, {"ITEMS", "BEST"}, {"PAUSE", "SOUND"},
                               {"FULLSCREEN", ""}, {"QUIT", "SIZE"}, {"OPTIONS", ""},  {"STORY", ""}};
    int y = 4;
    for (const Row& row : ROWS) {
        draw_text(c, 86, y, row.action, BODY);
        draw_text(c, 182, y, row.second_action, BODY);
        y += 17;
    }
    return c;
}

Canvas story_indicator(bool on) {
    Canvas c(30, 15);
    c.fill_rect(0, 0, 30, 15, INK);
    c.fill_rect(1, 1, 28, 13, on ? LEAF_LIGHT : RED);
    c.fill_rect(1, 1, 28, 1, on ? LEAF_PALE : ORANGE);
    c.fill_rect(1, 13, 28, 1, on ? LEAF : BLOOD);
    c.set(0, 0, CLEAR);
    c.set(29, 0, CLEAR);
    c.set(0, 14, CLEAR);
    c.set(29, 14, CLEAR);
    draw_text_centred(c, 15, 3, on ? "ON" : "OFF", style(1, BONE, BONE, 1, 0));
    return c;
}

// Shown in a corner while the sound is off (M): a crossed-out speaker and the
// words on the score bar's night blue, in its lettering.
Canvas sound_off_mark() {
    const TextStyle lettering = style(2, CREAM, GOLD, 1, 1);
    const int width = 36 + text_width("SOUND OFF", lettering) + 8;
    Canvas c(width, 28, INK);
    c.fill_rect(1, 1, width - 2, 26, DUSK);
    c.fill_rect(1, 1, width - 2, 1, NAVY);
    c.fill_rect(1, 26, width - 2, 1, STEEL_DARK);
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{width - 1, 0}, std::pair{0, 27}, std::pair{width - 1, 27}})
        c.set(x, y, CLEAR);
    Canvas speaker(14, 10);
    stamp(speaker, 0, 0, {
        "....lk........",
        "...lwk..r...r.",
        "lllwwk...r.r..",
        "lwwwwk....r...",
        "lwwwwk...r.r..",
        "lsssss..r...r.",
        "sssssd........",
        "...ssd........",
        "....sd........",
        "..............",
    });
    c.draw(scaled(speaker, 2), 6, 5);
    draw_text(c, 36, 7, "SOUND OFF", lettering);
    return c;
}

Canvas version_label() {
    Canvas c(44, 18);
    draw_text(c, 2, 0, "V1.0", style(2, BONE, STEEL_LIGHT, 1, 1));
    return c;
}

Canvas title_scroll_band() {
    const std::string text =
        "  DIG BY DAY  *  SLEEP BY NIGHT  *  DROP A BOMB BESIDE YOU BEFORE DUSK  *  A CHILLI TURNS THEM BACK  "
        "*  REACH THE CABIN AT THE END OF THE VALLEY  *";
    const TextStyle s = style(4, GOLD, ORANGE, 2, 2);
    // The band repeats every `period` pixels and carries one more screen
    // width, so that the jump back to x 0 is seamless; the period is even
    // because the band moves 2 pixels per frame.
    int period = text_width(text, s) + 24;
    period += period % 2;
    Canvas c(period + SCREEN_W, 48);
    for (int x = 0; x < c.width(); x += period) draw_text(c, x, (48 - text_height(s)) / 2, text, s);
    return c;
}

Canvas score_panel() {
    Canvas c(SCREEN_W, 58);
    c.fill_rect(0, 0, SCREEN_W, 56, DUSK);
    c.fill_rect(0, 54, SCREEN_W, 1, STEEL);
    c.fill_rect(0, 55, SCREEN_W, 1, INK);
    c.fill_rect(0, 0, SCREEN_W, 2, NAVY);
    // Troughs behind the numbers and the energy bar (band y 18 to 49).
    for (const auto& [x, w] : {std::pair{100, 60}, std::pair{336, 76}, std::pair{548, 236}}) {
        c.fill_rect(x, 14, w, 40, INK);
        c.fill_rect(x + 1, 15, w - 2, 38, NAVY);
        c.fill_rect(x + 1, 52, w - 2, 1, STEEL_DARK);
    }
    const TextStyle one_line = style(3, CREAM, GOLD, 1, 1), two_lines = style(2, CREAM, GOLD, 1, 1);
    draw_text(c, 96 - text_width("DAY", one_line), 22, "DAY", one_line);
    draw_text(c, 330 - text_width("ZOMBIES", two_lines), 16, "ZOMBIES", two_lines);
    draw_text(c, 330 - text_width("DESTROYED", two_lines), 34, "DESTROYED", two_lines);
    draw_text(c, 542 - text_width("JETPACK", two_lines), 16, "JETPACK", two_lines);
    draw_text(c, 542 - text_width("ENERGY", two_lines), 34, "ENERGY", two_lines);
    return c;
}

// No sun of its own: the banner shows over the sky, where the sun is rising.
Canvas morning_banner() {
    return banner({"GOOD", "MORNING!"}, style(8, CREAM, GOLD, 3, 4), "DAY BREAKS. DIG ON!");
}

Canvas getting_late_banner() {
    return banner({"GETTING", "LATE..."}, style(8, GOLD, ORANGE, 3, 4), "FIND A SAFE SPOT");
}

Canvas last_warning_banner() {
    Canvas c = banner({"NIGHT", "FALLS!"}, style(9, ORANGE, RED, 3, 4), "DROP YOUR BOMBS NOW");
    c.draw(moon_picture(), 320, 4);
    return c;
}

// Two 400x300 forms, the game lettering the note under the word (which key
// plays on): over the frozen frame as the day's banners are, and below it on
// a panel that hides a day's banner in the same frame (their words, x 31 to
// 369 and y 64 to 243, lie within the panel, and so does the longest note).
Canvas paused_banner() {
    const TextStyle word = style(9, CREAM, GOLD, 3, 4);
    Canvas c(400, 600);
    banner_words(c, 0, {"PAUSED"}, word, true);
    panel(c, 8, 300 + 52, 384, 204);
    banner_words(c, 300, {"PAUSED"}, word, true);
    return c;
}

Canvas story_screen() {
    Canvas c(SCREEN_W, SCREEN_H);
    c.fill_rect(0, 0, SCREEN_W, SCREEN_H, DUSK);
    c.draw(moon_picture(), 700, 30);
    for (int i = 0; i < 40; ++i) c.draw(star_picture(i % 3), (i * 173) % 780, (i * 97) % 180);
    panel(c, 24, 84, 752, 436);
    draw_text_centred(c, 400, 16, "THE STORY", HEADLINE);
    lines(c, 48, 104, 24,
          {"A DIGGER WITH A JETPACK IS STRANDED AT", "THE LEFT END OF A LONG VALLEY.", "",
           "BY DAY HE DIGS, FLIES SHORT HOPS ON HIS", "JETPACK AND GATHERS BOMBS AND CHILLIES.", "",
           "HE CANNOT STAY AWAKE AT NIGHT. WHEREVER", "HE STANDS AT SUNSET HE FALLS ASLEEP, AND",
           "THE DEAD COME OUT OF THE GROUND.", "", "A BOMB BESIDE THE SLEEPER BLOWS UP THE",
           "FIRST ZOMBIE THAT STEPS ON IT. A CHILLI", "TURNS MOST OF THEM BACK."},
          BODY);
    // Pictures down the right of the panel.
    c.draw(scaled(hero_frames()[8], 3), 600, 104);
    c.draw(scaled(tile_picture(97), 2), 580, 210);
    c.draw(scaled(tile_picture(98), 2), 660, 210);
    c.draw(scaled(hero_frames()[24], 3), 610, 290);
    c.draw(scaled(zombie_frame(0, 0, false), 3), 600, 390);
    lines(c, 48, 440, 24,
          {"HOME IS THE CABIN AT THE FAR RIGHT END,", "ON TOP OF THE LAST CLIFF. EACH NIGHT", "BRINGS MORE OF THEM."},
          style(2, GOLD, ORANGE, 1, 1));
    draw_text_centred(c, 400, 548, "PRESS A KEY", style(3, BONE, GOLD, 2, 2));
    return c;
}

Canvas success_screen() {
    Canvas c(SCREEN_W, SCREEN_H);
    sky_bands(c, 0, 440, {SKY, SKY, ICE, CREAM, GOLD});
    Canvas sun = scaled(sun_picture(), 2);
    c.draw(sun, 70, 150);
    mountains(c, 700, 50);
    ground(c, 480);
    Canvas cabin = scaled(cabin_picture(), 2);
    c.draw(cabin.crop(0, 0, 512, 248), 260, 480 - 248 + 8 + 8);
    c.draw(scaled(hero_frames()[0], 3), 320, 480 - 92);
    draw_text_centred(c, 400, 24, "HOME AT LAST!", style(8, GOLD, ORANGE, 3, 5));
    draw_text_centred(c, 400, 110, "YOU CROSSED THE VALLEY OF THE DEAD", style(3, BONE, ICE, 2, 2));
    draw_text_centred(c, 400, 548, "PRESS A KEY", style(3, BONE, GOLD, 2, 2));
    return c;
}

// The game's own text: the characters from space to underscore, one a cell
// of LETTER_CELL pixels, and after them a cell for '~' (the down arrow), in a
// row per style: the body lettering, the headline's, the keys', the banners'
// notes and the menus' hints. New rows go below the others.
Canvas lettering_sheet() {
    constexpr int LETTER_CELL = 24, FIRST = ' ', COUNT = 64;
    const TextStyle rows[] = {BODY, style(3, GOLD, ORANGE, 2, 2), GOLD_WORDS, BANNER_NOTE, MENU_HINTS};
    std::string characters;
    for (int k = 0; k < COUNT; ++k) characters += static_cast<char>(FIRST + k);
    characters += '~';
    int height = 0;
    for (const TextStyle& row : rows) height += text_height(row) + 3;
    Canvas c(LETTER_CELL * static_cast<int>(characters.size()), height);
    int top = 0;
    for (const TextStyle& row : rows) {
        for (size_t k = 0; k < characters.size(); ++k) {
            const char ch = characters[k];
            if (ch != ' ' && has_glyph(ch))
                draw_text(c, static_cast<int>(k) * LETTER_CELL, top, std::string(1, ch), row);
        }
        top += text_height(row) + 3;
    }
    return c;
}

namespace {

// The way to the cabin as a bar: its frame and tenths, then filled with the
// colours of the sun (the share gone), each 352 by 20.
Canvas distance_bar(bool filled) {
    Canvas c(352, 20, INK);
    if (filled) {
        c.fill_rect(1, 1, 350, 18, GOLD);
        c.fill_rect(1, 1, 350, 3, CREAM);
        c.fill_rect(1, 14, 350, 5, ORANGE);
    } else {
        c.fill_rect(1, 1, 350, 18, STEEL_DARK);
        c.fill_rect(1, 1, 350, 2, INK);
        for (int tenth = 1; tenth < 10; ++tenth) c.fill_rect(tenth * 35, 3, 1, 14, DUSK);
    }
    return c;
}

}  // namespace

// The panel the summary is written on (480 by 232), its empty bar under it
// at y 232 and the full one at y 252.
Canvas summary_sheet() {
    Canvas c(480, 272);
    panel(c, 0, 0, 480, 232);
    // The digger at the start of the way and the cabin's door at its end.
    c.draw(hero_frames()[0].mirrored(), 20, 82);
    Canvas door(14, 16);
    stamp(door, 0, 0, {
        "......kk......",
        "....kkrrkk....",
        "..kkrrrrrrkk..",
        "kkrrrrrrrrrrkk",
        ".kbbbbbbbbbbk.",
        ".kbbbkkkkbbbk.",
        ".kbbbkeeebbbk.",
        ".kbbbkeeeebbk.",
        ".kbbbkeeeebbk.",
        ".kbbbkeeyebbk.",
        ".kbbbkeeeebbk.",
        ".kbbbkeeeebbk.",
        ".kbbbkeeeebbk.",
        ".kkkkkkkkkkkk.",
        "..............",
        "..............",
    });
    c.draw(scaled(door, 2), 420, 80);
    c.paste(distance_bar(false), 0, 232);
    c.paste(distance_bar(true), 0, 252);
    return c;
}

// The watching viewer's progress bar: the score bar's dark band with a
// trough for the line of the game (the game lays the days and nights in it,
// in the swatches' colours); under the band the marks the game draws on it.
Canvas viewer_bar() {
    constexpr int BAND = 48, TRACK_X = 64, TRACK_Y = 20, TRACK_W = 544, TRACK_H = 8;
    Canvas c(SCREEN_W, BAND + 16);
    c.fill_rect(0, 0, SCREEN_W, BAND, DUSK);
    c.fill_rect(0, 0, SCREEN_W, 1, INK);
    c.fill_rect(0, 1, SCREEN_W, 1, STEEL);
    c.fill_rect(0, 2, SCREEN_W, 2, NAVY);
    c.fill_rect(0, BAND - 1, SCREEN_W, 1, INK);
    // The trough: a dark rim around the line, lit from the upper left.
    c.fill_rect(TRACK_X - 2, TRACK_Y - 2, TRACK_W + 4, TRACK_H + 4, INK);
    c.fill_rect(TRACK_X - 1, TRACK_Y + TRACK_H, TRACK_W + 2, 1, STEEL_DARK);
    c.fill_rect(TRACK_X, TRACK_Y, TRACK_W, TRACK_H, NAVY);
    // Troughs behind the time and the speed, as behind the score bar's numbers.
    for (const auto& [x, w] : {std::pair{616, 88}, std::pair{712, 80}}) {
        c.fill_rect(x, 10, w, 28, INK);
        c.fill_rect(x + 1, 11, w - 2, 26, NAVY);
        c.fill_rect(x + 1, 36, w - 2, 1, STEEL_DARK);
    }
    // The hero's head, cut from his first walking frame, with an outline to
    // stand out on the day's blue and the night's.
    Canvas head(16, 16);
    head.draw(hero_frames()[0], -6, -4);
    c.draw(head, 0, BAND);
    Canvas play(16, 16), pause(16, 16);
    stamp(play, 0, 0, {
        "................",
        "..kk............",
        "..kckk..........",
        "..kcckkk........",
        "..kcccckkk......",
        "..kccccccckk....",
        "..kcccccccccyk..",
        "..kcccccccyyyk..",
        "..kcccccyyyykk..",
        "..kcccyyyykk....",
        "..kcyyyykk......",
        "..kyyykk........",
        "..kykk..........",
        "..kk............",
        "................",
        "................",
    });
    stamp(pause, 0, 0, {
        "................",
        "..kkkkk..kkkkk..",
        "..kccyk..kccyk..",
        "..kccyk..kccyk..",
        "..kccyk..kccyk..",
        "..kccyk..kccyk..",
        "..kccyk..kccyk..",
        "..kccyk..kccyk..",
        "..kccyk..kccyk..",
        "..kccyk..kccyk..",
        "..kccyk..kccyk..",
        "..kccyk..kccyk..",
        "..kyyyk..kyyyk..",
        "..kkkkk..kkkkk..",
        "................",
        "................",
    });
    c.draw(play, 16, BAND);
    c.draw(pause, 32, BAND);
    c.fill_rect(48, BAND, 16, 16, SKY);
    c.fill_rect(64, BAND, 16, 16, BLUE);
    return c;
}

}  // namespace art

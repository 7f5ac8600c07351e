// The settings file: the player's choices (display, sound and its volumes, framerate, story, keeping runs, the ghost, the way to the cabin, controls) kept from one run to the next.
//
// A plain "name = value" file with comments, in the player's configuration
// folder. It is read once at start and written only when the player changes
// a choice, as a whole new file renamed over the old one. Each change is
// written under a lock every running copy takes, over the file as it is then,
// so that two copies changing different choices keep both. The new file is
// the old one with the game's values written into its setting lines, so the
// player's comments, blank lines and lines of their own stay where they were.
// A file the rewrite would not keep whole (a bad value, a key bound twice, a
// file too large or that cannot be read at all) is set aside before it is
// replaced, so nothing a player wrote by hand is lost; one that cannot be set
// aside is not replaced.
#include "kept/settings.h"


#include <algorithm>
#include <cstdio>
#include <sstream>

#include "core/game_state.h"
#include "core/printable.h"
#include "kept/kept_sessions.h"
#include "media/sounds.h"
#include "platform/display.h"
#include "platform/layout.h"
#include "platform/player_files.h"
#include "render/ghost_draw.h"
#include "render/way_strip.h"

namespace {

constexpr char FILE_NAME[] = "settings";
constexpr char LOCK_NAME[] = "settings.lock";
constexpr size_t LONGEST_FILE = 4 << 20;  // 4 MiB, far beyond any settings file: a larger one is not read
constexpr int PROBLEMS_NAMED = 8;        // lines named on standard error; the rest are counted

struct SettingRule {
    const char* name;
    const char* words[2];  // the words for 0 and 1; none for a number
    int lowest, highest;   // the values it may take
    int fallback;          // a new player's value
    const char* comment;   // written after it in the file
};

// The settings of one value each; the controls follow them.
const SettingRule rules[SETTING_FIRST_KEY] = {
    {"full_screen", {"no", "yes"}, 0, 1, 0, "yes: the game covers its monitor (F1, F11, ALT+ENTER)"},
    {"window_scale", {nullptr, nullptr}, 0, LARGEST_WINDOW_SCALE, 0, "the window's whole scale; 0: the largest that fits (- and =)"},
    {"full_screen_fit", {"fitted", "whole"}, 0, 1, 0,
     "fitted: as large as the monitor allows; whole: a whole scale, sharper (- and = in full screen)"},
    {"sound", {"on", "off"}, 0, 1, 0, "off: no sound at all (M)"},
    {"framerate", {"hidden", "shown"}, 0, 1, 0, "shown: the frames per second, mid-screen over the game (F2, by day)"},
    {"story", {"on", "off"}, 0, 1, 0, "off: each game starts without the story screen (F3 on the title)"},
    {"keep_runs", {"no", "yes"}, 0, 1, 1, "no: sessions are not kept as recordings for the best runs"},
    {"way", {"hidden", "shown"}, 0, 1, 1, "hidden: no strip of the way to the cabin under the score bar in play"},
    {"music_volume", {nullptr, nullptr}, 0, 100, 100, "0 to 100: the music's loudness (the options screen)"},
    {"effects_volume", {nullptr, nullptr}, 0, 100, 100,
     "0 to 100: every other sound's loudness, the title's speech too (the options screen)"},
    {"ghost", {"shown", "hidden"}, 0, 1, 0, "hidden: no pale outline of the best run's digger beside yours"},
};

const char CONTROLS_COMMENT[] =
    "\n# The controls (Controls on the options screen): key_ACTION = KEY and pad_ACTION = BUTTON.\n"
    "# KEY is the key's name: A to Z, 0 to 9, F1 to F12, LEFT, RIGHT, UP, DOWN, SPACE, TAB, BACKSPACE,\n"
    "# INSERT, DEL, HOME, END, PGUP, PGDN, LSHIFT, RSHIFT, LCONTROL, RCONTROL, ALT, ALTGR, LWIN, RWIN,\n"
    "# MENU, TILDE, OPENBRACE, CLOSEBRACE, COLON, SEMICOLON, QUOTE, BACKSLASH, COMMA, STOP, SLASH,\n"
    "# 0_PAD to 9_PAD, SLASH_PAD, ASTERISK, DEL_PAD, or NONE. ESC, ENTER, F11, - and = keep their own meanings.\n"
    "# BUTTON is B0 to B15 (on an Xbox pad B0 is A, B1 B, B2 X, B3 Y, B6 Back, B7 Start),\n"
    "# DPAD_LEFT, DPAD_RIGHT, DPAD_UP, DPAD_DOWN, or NONE. The left stick always walks, flies and digs.\n"
    "# ACTION: walk_left, walk_right, dig, jetpack, items, pause, mute, framerate, fullscreen,\n"
    "# quick_night (held while the digger sleeps, the night runs four times faster), and on the\n"
    "# pad give_up (on the keyboard ESC gives up). A key or button does one action: the first line wins.\n";

Settings loaded;    // the file's values as read at start
bool keep_runs_next = true;  // the keeping of runs the next start will have
Settings seen;      // the game's choices when last looked at
bool left_alone = false;    // a damaged file could not be set aside: it is not replaced in this run
bool failure_said = false;  // a save failed, and the player was told
bool in_use = false;        // the file's choices were taken: only then are changes the player's to keep

std::string trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The value of `word` for `rule`, or false.
bool value_of(const SettingRule& rule, const std::string& word, int& value)
{
    if (rule.words[0]) {
        for (int v = 0; v < 2; ++v)
            if (word == rule.words[v]) {
                value = v;
                return true;
            }
        return false;
    }
    if (word.empty() || word.size() > 4 || word.find_first_not_of("0123456789") != std::string::npos)
        return false;
    value = std::stoi(word);
    return value >= rule.lowest && value <= rule.highest;
}

// A control's setting: its action and whether it is the pad's.
struct ControlSetting {
    Action action;
    bool pad;
};
ControlSetting control_of(int setting)
{
    const bool pad = setting >= SETTING_FIRST_PAD;
    return {static_cast<Action>(setting - (pad ? SETTING_FIRST_PAD : SETTING_FIRST_KEY)), pad};
}

// Whether the file has a line for `setting`: the keyboard has no give-up key.
bool written(int setting)
{
    if (setting < SETTING_FIRST_KEY)
        return true;
    const ControlSetting control = control_of(setting);
    return control.pad || takes_key(control.action);
}

std::string setting_name(int setting)
{
    if (setting < SETTING_FIRST_KEY)
        return rules[setting].name;
    const ControlSetting control = control_of(setting);
    return std::string(control.pad ? "pad_" : "key_") + actions[control.action].name;
}

const char* value_name(int setting, int value)
{
    return control_of(setting).pad ? pad_input_name(value) : key_name(value);
}

// The setting already giving `value` to another action of the same device, or -1.
int other_control_with(const Settings& settings, const bool (&from_text)[SETTING_COUNT], int setting, int value)
{
    const int first = control_of(setting).pad ? SETTING_FIRST_PAD : SETTING_FIRST_KEY;
    for (int other = first; other < first + ACTION_COUNT; ++other)
        if (other != setting && from_text[other] && settings.values[other] == value)
            return other;
    return -1;
}

// Reads a control's value: what is wrong with it, or empty.
std::string read_control(int setting, const std::string& word, Settings& settings, bool (&from_text)[SETTING_COUNT])
{
    const std::string name = setting_name(setting);
    const bool pad = control_of(setting).pad;
    const int value = pad ? pad_input_named(word.c_str()) : key_named(word.c_str());
    if (value == NO_SUCH_NAME)
        return "\"" + word + "\" is no " + (pad ? "pad button" : "key") + " name for " + name;
    if (!pad && value != UNBOUND && !key_bindable(value))
        return word + " keeps its own meaning: " + name + " cannot have it";
    const int other = value == UNBOUND ? -1 : other_control_with(settings, from_text, setting, value);
    if (other >= 0)
        return word + " is bound twice: " + setting_name(other) + " has it already";
    settings.values[setting] = value;
    from_text[setting] = true;
    return "";
}

// The setting the file calls `name`, or -1; without making a name for each
// (a file of 4 MiB may have a million lines to look through).
int setting_named(const std::string& name)
{
    for (int s = 0; s < SETTING_FIRST_KEY; ++s)
        if (name == rules[s].name)
            return s;
    const bool key = name.compare(0, 4, "key_") == 0;
    if (!key && name.compare(0, 4, "pad_") != 0)
        return -1;
    for (int a = 0; a < ACTION_COUNT; ++a)
        if (name.compare(4, std::string::npos, actions[a].name) == 0) {
            const int setting = (key ? SETTING_FIRST_KEY : SETTING_FIRST_PAD) + a;
            return written(setting) ? setting : -1;
        }
    return -1;
}

// The setting a file's line names, and where its value stands in it.
struct SettingLine {
    bool blank;          // nothing but a comment or spaces
    bool has_equals;     // a "name = value" line, before any comment
    int setting;         // the setting it names, or -1
    std::string name;    // the name before the "="
    size_t value_at;     // the value's first byte, the spaces around it and the comment left out
    size_t value_length;
};

// Whether `c` is a space the file's words may have around them.
bool space(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

// Splits one line of the file, without its newline.
SettingLine setting_line(const std::string& line)
{
    SettingLine parts = {false, false, -1, "", 0, 0};
    const size_t content_end = std::min(line.find('#'), line.size());
    const size_t equals = line.find('=');
    if (equals >= content_end) {
        parts.blank = trimmed(line.substr(0, content_end)).empty();
        return parts;
    }
    parts.has_equals = true;
    parts.name = trimmed(line.substr(0, equals));
    size_t first = equals + 1, end = content_end;
    while (first < end && space(line[first]))
        ++first;
    while (end > first && space(line[end - 1]))
        --end;
    parts.value_at = first < end ? first : equals + 1;  // a missing value is written just after the "="
    parts.value_length = end - first;
    parts.setting = setting_named(parts.name);
    return parts;
}

// What is wrong with one line, or empty when it was read.
std::string read_line(const std::string& line, Settings& settings, bool (&from_text)[SETTING_COUNT])
{
    const SettingLine parts = setting_line(line);
    if (parts.blank)
        return "";
    if (!parts.has_equals)
        return "no \"name = value\"";
    if (parts.setting < 0)
        return "no setting is called \"" + parts.name + "\"";
    const std::string word = line.substr(parts.value_at, parts.value_length);
    if (parts.setting >= SETTING_FIRST_KEY)
        return read_control(parts.setting, word, settings, from_text);
    int value;
    if (!value_of(rules[parts.setting], word, value))
        return "\"" + word + "\" is no value for " + parts.name;
    settings.values[parts.setting] = value;
    return "";
}

// A control the text left alone loses its key or button to the action the text gave it to.
void settle_controls(Settings& settings, const bool (&from_text)[SETTING_COUNT])
{
    for (int s = SETTING_FIRST_KEY; s < SETTING_COUNT; ++s)
        if (!from_text[s] && settings.values[s] != UNBOUND &&
            other_control_with(settings, from_text, s, settings.values[s]) >= 0)
            settings.values[s] = UNBOUND;
}

Settings current_choices()
{
    const DisplayChoices display = display_choices();
    Settings now;
    now.values[SETTING_FULL_SCREEN] = display.full_screen ? 1 : 0;
    now.values[SETTING_WINDOW_SCALE] = display.window_scale;
    now.values[SETTING_FULL_SCREEN_FIT] = display.whole_full_screen ? 1 : 0;
    now.values[SETTING_SOUND] = sound_muted() ? 1 : 0;
    now.values[SETTING_FRAMERATE] = game.show_framerate;
    now.values[SETTING_STORY] = game.story_enabled == FLAG_CLEAR ? 1 : 0;
    now.values[SETTING_KEEP_RUNS] = keep_runs_next ? 1 : 0;
    now.values[SETTING_WAY] = way_strip_chosen() ? 1 : 0;
    now.values[SETTING_MUSIC_VOLUME] = music_volume();
    now.values[SETTING_EFFECTS_VOLUME] = effects_volume();
    now.values[SETTING_GHOST] = ghost_chosen() ? 0 : 1;
    for (int a = 0; a < ACTION_COUNT; ++a) {
        now.values[SETTING_FIRST_KEY + a] = bindings.key[a];
        now.values[SETTING_FIRST_PAD + a] = bindings.pad[a];
    }
    return now;
}

void choose_display_from(const Settings& settings)
{
    DisplayChoices display;
    display.full_screen = settings.values[SETTING_FULL_SCREEN] == 1;
    display.window_scale = settings.values[SETTING_WINDOW_SCALE];
    display.whole_full_screen = settings.values[SETTING_FULL_SCREEN_FIT] == 1;
    choose_display(display);
}

// The value as the file writes it.
std::string value_word(int setting, int value)
{
    if (setting >= SETTING_FIRST_KEY)
        return value_name(setting, value);
    const SettingRule& rule = rules[setting];
    return rule.words[0] ? rule.words[value] : std::to_string(value);
}

// Whether `word`, as a line has it, is `value` for `setting`: the player's own
// spelling of it ("lshift", "007") is left as it is.
bool reads_as(int setting, const std::string& word, int value)
{
    if (setting >= SETTING_FIRST_KEY)
        return (control_of(setting).pad ? pad_input_named(word.c_str()) : key_named(word.c_str())) == value;
    int read;
    return value_of(rules[setting], word, read) && read == value;
}

// The lines of the settings that `named` leaves out, as a new file has them:
// each setting of one value with its comment, and the controls after theirs
// when the file names none of them.
std::string lines_for_missing(const Settings& settings, const bool (&named)[SETTING_COUNT])
{
    std::string text;
    for (int s = 0; s < SETTING_FIRST_KEY; ++s)
        if (!named[s])
            text += std::string(rules[s].name) + " = " + value_word(s, settings.values[s]) + "  # " + rules[s].comment +
                    "\n";
    if (std::none_of(named + SETTING_FIRST_KEY, named + SETTING_COUNT, [](bool n) { return n; }))
        text += CONTROLS_COMMENT;
    for (int s = SETTING_FIRST_KEY; s < SETTING_COUNT; ++s)
        if (written(s) && !named[s])
            text += setting_name(s) + " = " + value_word(s, settings.values[s]) + "\n";
    return text;
}

void say_not_kept(const std::string& problem)
{
    if (failure_said)
        return;
    std::fprintf(stderr, "duskdigger: the settings are not kept: %s\n", printable(problem).c_str());
    failure_said = true;
}

// Reads the file as it is now: its text into `text`, its settings over
// `settings`. False when a rewrite would not keep it whole: a line whose
// value the rewrite must change (a bad value, a key bound twice, a line a
// later one overrides), or a file too large or that cannot be read at all,
// whose text is then left empty.
bool read_file_now(const std::string& path, std::string& text, Settings& settings)
{
    std::string problem;
    const ReadOutcome read = read_regular_file(path, LONGEST_FILE, text, problem);
    if (read != READ_WHOLE || text.size() > LONGEST_FILE) {
        text.clear();
        return read == READ_MISSING;
    }
    std::string problems;
    read_settings_text(text, settings, problems);
    return settings_written_over(text, settings).compare(0, text.size(), text) == 0;
}

// Writes the choices marked `changed` over the file as it is now, the rest
// as the file has them (another copy may have changed them).
void save_changes(const Settings& now, const bool (&changed)[SETTING_COUNT])
{
    if (left_alone)
        return;
    const std::string folder = player_folder(CONFIG_FOLDER);
    const std::string path = folder + "/" + FILE_NAME;
    std::string problem;
    if (!make_player_folder(folder, problem)) {
        say_not_kept(problem);
        return;
    }
    const int lock = take_lock(folder + "/" + LOCK_NAME, problem);
    if (lock < 0) {
        say_not_kept(problem);
        return;
    }
    Settings on_file = default_settings();
    std::string text;
    if (!read_file_now(path, text, on_file)) {
        const std::string aside = set_aside(path);
        if (aside.empty()) {
            left_alone = true;
            std::fprintf(stderr,
                         "duskdigger: the settings file %s cannot be read, nor kept aside (%s): it is left as it is, "
                         "and changes last for this run only\n",
                         printable(path).c_str(), error_words(errno));
            release_lock(lock);
            return;
        }
        std::fprintf(stderr, "duskdigger: the settings file could not be read whole; it is kept as %s\n",
                     printable(aside).c_str());
    }
    for (int s = 0; s < SETTING_COUNT; ++s)
        if (changed[s])
            on_file.values[s] = now.values[s];
    if (!write_file_safely(path, settings_written_over(text, on_file), problem))
        say_not_kept(problem);
    release_lock(lock);
}

}  // namespace

Settings default_settings()
{
    Settings settings;
    for (int s = 0; s < SETTING_FIRST_KEY; ++s)
        settings.values[s] = rules[s].fallback;
    const Bindings fresh = default_bindings();
    for (int a = 0; a < ACTION_COUNT; ++a) {
        settings.values[SETTING_FIRST_KEY + a] = fresh.key[a];
        settings.values[SETTING_FIRST_PAD + a] = fresh.pad[a];
    }
    return settings;
}

int read_settings_text(const std::string& text, Settings& settings, std::string& problems)
{
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    int left_out = 0;
    bool from_text[SETTING_COUNT] = {};
    while (std::getline(lines, line)) {
        ++number;
        const std::string problem = read_line(line, settings, from_text);
        if (problem.empty())
            continue;
        ++left_out;
        problems += "line " + std::to_string(number) + ": " + problem + "\n";
    }
    settle_controls(settings, from_text);
    return left_out;
}

std::string settings_text(const Settings& settings)
{
    const bool none_named[SETTING_COUNT] = {};
    return "# Dusk Digger's settings, written by the game whenever one changes in play.\n"
           "# One \"name = value\" a line; what follows a # is a comment.\n" +
           lines_for_missing(settings, none_named);
}

std::string settings_written_over(const std::string& text, const Settings& settings)
{
    if (text.empty())
        return settings_text(settings);
    std::string rewritten;
    rewritten.reserve(text.size());
    bool named[SETTING_COUNT] = {};
    for (size_t start = 0; start < text.size();) {
        const size_t newline = std::min(text.find('\n', start), text.size());
        std::string line = text.substr(start, newline - start);
        const SettingLine parts = setting_line(line);
        if (parts.setting >= 0) {
            named[parts.setting] = true;
            const int value = settings.values[parts.setting];
            if (!reads_as(parts.setting, line.substr(parts.value_at, parts.value_length), value))
                line.replace(parts.value_at, parts.value_length,
                             (parts.value_length ? "" : " ") + value_word(parts.setting, value));
        }
        rewritten += line;
        if (newline < text.size())
            rewritten += '\n';
        start = newline + 1;
    }
    const std::string missing = lines_for_missing(settings, named);
    if (!missing.empty() && rewritten.back() != '\n')
        rewritten += '\n';
    return rewritten + missing;
}

std::string settings_path()
{
    const std::string folder = player_folder(CONFIG_FOLDER);
    return folder.empty() ? "" : folder + "/" + FILE_NAME;
}

void load_settings()
{
    loaded = default_settings();
    left_alone = false;
    failure_said = false;
    const std::string path = settings_path();
    if (!path.empty())
        clear_unfinished_writes(path);
    std::string text;
    std::string problem;
    const ReadOutcome read = path.empty() ? READ_MISSING : read_regular_file(path, LONGEST_FILE, text, problem);
    const std::string shown_path = printable(path);
    if (read == READ_FAILED) {
        text.clear();
        std::fprintf(stderr, "duskdigger: cannot read %s: %s; the settings are the first run's\n", shown_path.c_str(),
                     printable(problem).c_str());
    } else if (text.size() > LONGEST_FILE) {
        text.clear();
        std::fprintf(stderr,
                     "duskdigger: the settings file %s is larger than %zu MiB: it is not read, the settings are the first "
                     "run's, and it is kept aside before the game writes over it\n",
                     shown_path.c_str(), LONGEST_FILE >> 20);
    }
    std::string problems;
    const int left_out = read_settings_text(text, loaded, problems);
    std::istringstream named(problems);
    std::string line;
    for (int n = 0; n < PROBLEMS_NAMED && std::getline(named, line); ++n)
        std::fprintf(stderr, "duskdigger: %s: %s; ignored\n", shown_path.c_str(), printable(line).c_str());
    if (left_out > PROBLEMS_NAMED)
        std::fprintf(stderr, "duskdigger: %s: %d more lines ignored\n", shown_path.c_str(), left_out - PROBLEMS_NAMED);
    choose_display_from(loaded);
}

void use_settings()
{
    for (int a = 0; a < ACTION_COUNT; ++a) {
        bindings.key[a] = loaded.values[SETTING_FIRST_KEY + a];
        bindings.pad[a] = loaded.values[SETTING_FIRST_PAD + a];
    }
    if ((loaded.values[SETTING_SOUND] == 1) != sound_muted())
        toggle_mute();
    game.show_framerate = loaded.values[SETTING_FRAMERATE];
    game.story_enabled = loaded.values[SETTING_STORY] == 1 ? FLAG_CLEAR : FLAG_SET;
    keep_runs_next = loaded.values[SETTING_KEEP_RUNS] == 1;
    choose_way_strip(loaded.values[SETTING_WAY] == 1);
    keep_sessions(keep_runs_next);
    set_sound_volumes(loaded.values[SETTING_MUSIC_VOLUME], loaded.values[SETTING_EFFECTS_VOLUME]);
    choose_ghost(loaded.values[SETTING_GHOST] == 0);
    seen = current_choices();
    in_use = true;
}

void keep_settings()
{
    if (!in_use)
        return;
    const Settings now = current_choices();
    bool changed[SETTING_COUNT];
    bool any_changed = false;
    for (int s = 0; s < SETTING_COUNT; ++s) {
        changed[s] = now.values[s] != seen.values[s];
        any_changed = any_changed || changed[s];
    }
    seen = now;
    if (any_changed)
        save_changes(now, changed);
}

void reset_settings()
{
    loaded = seen = default_settings();
    keep_runs_next = true;
    in_use = false;
    left_alone = false;
    failure_said = false;
}

bool runs_kept_from_next_start()
{
    return keep_runs_next;
}

void keep_runs_from_next_start(bool keep)
{
    keep_runs_next = keep;
}

void override_display_for_this_run(bool full_screen, bool window, int scale)
{
    DisplayChoices display = display_choices();
    if (full_screen)
        display.full_screen = true;
    if (window)
        display.full_screen = false;
    if (scale > 0)
        display.window_scale = scale;
    choose_display(display);
}

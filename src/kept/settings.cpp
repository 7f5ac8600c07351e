// The settings file: the player's choices (display, sound and its volumes, framerate, story, keeping runs, controls) kept from one run to the next.
//
// A plain "name = value" file with comments, in the player's configuration
// folder. It is read once at start and written only when the player changes
// a choice, as a whole new file renamed over the old one. Each change is
// written under a lock every running copy takes, over the file as it is then,
// so that two copies changing different choices keep both. A file with lines
// the game could not read (or that cannot be read at all) is set aside before
// it is replaced, so nothing a player wrote by hand is lost; one that cannot
// be set aside is not replaced.
#include "kept/settings.h"


#include <cstdio>
#include <sstream>

#include "core/game_state.h"
#include "kept/kept_sessions.h"
#include "media/sounds.h"
#include "platform/display.h"
#include "platform/layout.h"
#include "platform/player_files.h"

namespace {

constexpr char FILE_NAME[] = "settings";
constexpr char LOCK_NAME[] = "settings.lock";
constexpr size_t LONGEST_FILE = 65536;   // far beyond any settings file: the rest is not read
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
    {"framerate", {"hidden", "shown"}, 0, 1, 0, "shown: the frames per second in a corner (F2)"},
    {"story", {"on", "off"}, 0, 1, 0, "off: each game starts without the story screen (F3 on the title)"},
    {"keep_runs", {"no", "yes"}, 0, 1, 1, "no: sessions are not kept as recordings for the best runs"},
    {"music_volume", {nullptr, nullptr}, 0, 100, 100, "0 to 100: the music's loudness (the options screen)"},
    {"effects_volume", {nullptr, nullptr}, 0, 100, 100,
     "0 to 100: every other sound's loudness, the title's speech too (the options screen)"},
};

const char CONTROLS_COMMENT[] =
    "\n# The controls (Controls on the options screen): key_ACTION = KEY and pad_ACTION = BUTTON.\n"
    "# KEY is the key's name: A to Z, 0 to 9, F1 to F12, LEFT, RIGHT, UP, DOWN, SPACE, TAB, BACKSPACE,\n"
    "# INSERT, DEL, HOME, END, PGUP, PGDN, LSHIFT, RSHIFT, LCONTROL, RCONTROL, ALT, ALTGR, LWIN, RWIN,\n"
    "# MENU, TILDE, OPENBRACE, CLOSEBRACE, COLON, SEMICOLON, QUOTE, BACKSLASH, COMMA, STOP, SLASH,\n"
    "# 0_PAD to 9_PAD, SLASH_PAD, ASTERISK, DEL_PAD, or NONE. ESC, ENTER, F11, - and = keep their own meanings.\n"
    "# BUTTON is B0 to B15 (on an Xbox pad B0 is A, B1 B, B2 X, B3 Y, B6 Back, B7 Start),\n"
    "# DPAD_LEFT, DPAD_RIGHT, DPAD_UP, DPAD_DOWN, or NONE. The left stick always walks, flies and digs.\n"
    "# ACTION: walk_left, walk_right, dig, jetpack, items, pause, mute, framerate, fullscreen, and on the\n"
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

// What is wrong with one line, or empty when it was read.
std::string read_line(const std::string& line, Settings& settings, bool (&from_text)[SETTING_COUNT])
{
    const std::string text = trimmed(line.substr(0, line.find('#')));
    if (text.empty())
        return "";
    const size_t equals = text.find('=');
    if (equals == std::string::npos)
        return "no \"name = value\"";
    const std::string name = trimmed(text.substr(0, equals));
    const std::string word = trimmed(text.substr(equals + 1));
    for (int s = 0; s < SETTING_COUNT; ++s) {
        if (!written(s) || name != setting_name(s))
            continue;
        if (s >= SETTING_FIRST_KEY)
            return read_control(s, word, settings, from_text);
        int value;
        if (!value_of(rules[s], word, value))
            return "\"" + word + "\" is no value for " + name;
        settings.values[s] = value;
        return "";
    }
    return "no setting is called \"" + name + "\"";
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
    now.values[SETTING_MUSIC_VOLUME] = music_volume();
    now.values[SETTING_EFFECTS_VOLUME] = effects_volume();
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

void say_not_kept(const std::string& problem)
{
    if (failure_said)
        return;
    std::fprintf(stderr, "duskdigger: the settings are not kept: %s\n", problem.c_str());
    failure_said = true;
}

// Reads the file as it is now into `settings`; false when it is damaged
// (lines that cannot be read) or cannot be read at all.
bool read_file_now(const std::string& path, Settings& settings)
{
    std::string text;
    std::string problem;
    std::string problems;
    switch (read_regular_file(path, LONGEST_FILE, text, problem)) {
    case READ_MISSING: return true;
    case READ_FAILED: return false;
    case READ_WHOLE: return read_settings_text(text, settings, problems) == 0;
    }
    return false;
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
    if (!read_file_now(path, on_file)) {
        const std::string aside = set_aside(path);
        if (aside.empty()) {
            left_alone = true;
            std::fprintf(stderr,
                         "duskdigger: the settings file %s cannot be read, nor kept aside (%s): it is left as it is, "
                         "and changes last for this run only\n",
                         path.c_str(), error_words(errno));
            release_lock(lock);
            return;
        }
        std::fprintf(stderr, "duskdigger: the settings file could not be read whole; it is kept as %s\n",
                     aside.c_str());
    }
    for (int s = 0; s < SETTING_COUNT; ++s)
        if (changed[s])
            on_file.values[s] = now.values[s];
    if (!write_file_safely(path, settings_text(on_file), problem))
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
    std::string text =
        "# Dusk Digger's settings, written by the game whenever one changes in play.\n"
        "# One \"name = value\" a line; what follows a # is a comment.\n";
    for (int s = 0; s < SETTING_FIRST_KEY; ++s) {
        const SettingRule& rule = rules[s];
        const int value = settings.values[s];
        text += std::string(rule.name) + " = " + (rule.words[0] ? rule.words[value] : std::to_string(value)) +
                "  # " + rule.comment + "\n";
    }
    text += CONTROLS_COMMENT;
    for (int s = SETTING_FIRST_KEY; s < SETTING_COUNT; ++s)
        if (written(s))
            text += setting_name(s) + " = " + value_name(s, settings.values[s]) + "\n";
    return text;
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
    if (!path.empty() && read_regular_file(path, LONGEST_FILE, text, problem) == READ_FAILED) {
        text.clear();
        std::fprintf(stderr, "duskdigger: cannot read %s: %s; the settings are the first run's\n", path.c_str(),
                     problem.c_str());
    }
    std::string problems;
    const int left_out = read_settings_text(text, loaded, problems);
    std::istringstream named(problems);
    std::string line;
    for (int n = 0; n < PROBLEMS_NAMED && std::getline(named, line); ++n)
        std::fprintf(stderr, "duskdigger: %s: %s; ignored\n", path.c_str(), line.c_str());
    if (left_out > PROBLEMS_NAMED)
        std::fprintf(stderr, "duskdigger: %s: %d more lines ignored\n", path.c_str(), left_out - PROBLEMS_NAMED);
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
    keep_sessions(keep_runs_next);
    set_sound_volumes(loaded.values[SETTING_MUSIC_VOLUME], loaded.values[SETTING_EFFECTS_VOLUME]);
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

// The settings file: the player's choices (display, sound and its volumes, framerate, story, keeping runs, the ghost, the way to the cabin, controls) kept from one run to the next.
#pragma once

#include <string>

#include "core/controls.h"

enum Setting {
    SETTING_FULL_SCREEN,
    SETTING_WINDOW_SCALE,
    SETTING_FULL_SCREEN_FIT,
    SETTING_SOUND,
    SETTING_FRAMERATE,
    SETTING_STORY,
    SETTING_KEEP_RUNS,
    SETTING_WAY,
    SETTING_MUSIC_VOLUME,
    SETTING_EFFECTS_VOLUME,
    SETTING_GHOST,
    SETTING_FIRST_KEY,                                     // an action's key: key_ACTION, in Action's order
    SETTING_FIRST_PAD = SETTING_FIRST_KEY + ACTION_COUNT,  // an action's pad control: pad_ACTION
    SETTING_COUNT = SETTING_FIRST_PAD + ACTION_COUNT
};

// Every setting's value: 0 or 1 for the two-word settings, the number for
// the window's scale and the volumes, a GameKey or PadInput (or UNBOUND) for a control.
struct Settings {
    int values[SETTING_COUNT];
};

// The settings a new player has.
Settings default_settings();

// Reads the file's text over `settings`. Each line it cannot read is left
// out and described in `problems` ("line 3: ..."), one a line. Returns how
// many lines were left out. A key or button the text binds twice stays with
// the first line's action; an action the text leaves alone keeps its own
// unless the text gave that to another, and then has none.
int read_settings_text(const std::string& text, Settings& settings, std::string& problems);

// The file's text for `settings`: one "name = value" line each, commented.
std::string settings_text(const Settings& settings);

// `text`, a settings file as it stands, with `settings` written into it: each
// line that names a setting is given its value in place, only where it does
// not read as that value already (the player's spacing, spelling and comment
// stay); every other line, comments, blank lines and lines the game does not
// know, is kept as it is; the settings the text does not name are added at
// its end as settings_text writes them. An empty text gives settings_text.
// Read again, the result gives `settings` back.
std::string settings_written_over(const std::string& text, const Settings& settings);

// The settings file's path in the player's configuration folder, or empty.
std::string settings_path();

// Reads the settings file, when there is one, and gives the display its
// choices for the window about to open. Lines it cannot read are named on
// standard error and otherwise ignored; a file larger than 4 MiB is not read
// (said in one line), and kept aside before it is first written over.
void load_settings();

// Once the devices are there: the sound and its volumes, the framerate, the
// story screen and the keeping of sessions as the file has them. The choices as they then stand are the ones the file is compared with.
void use_settings();

// Takes the choices as they stand now; those that changed since the last
// look are written to the settings file (safely, under a lock every running
// copy takes, over the file as it is then, so another copy's changes stay,
// and in place, so the player's own lines stay).
// Called between passes, never during one; nothing is kept before use_settings.
void keep_settings();

// No file read and nothing to keep, as before load_settings.
void reset_settings();

// Keeping runs acts from the next start (a session's recording begins with
// the program): the choice the file will hold, and changing it.
bool runs_kept_from_next_start();
void keep_runs_from_next_start(bool keep);

// Choices given on the command line for this run only: they are not written
// unless the player changes them again in the game.
void override_display_for_this_run(bool full_screen, bool window, int scale);

// The settings file: each setting read and written, lines that cannot be read, and where the file lives.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/controls.h"
#include "core/game_state.h"
#include "kept/best_runs.h"
#include "kept/kept_sessions.h"
#include "kept/settings.h"
#include "media/sounds.h"
#include "platform/display.h"
#include "platform/layout.h"
#include "platform/player_files.h"
#include "render/ghost_draw.h"
#include "render/way_strip.h"
#include "support/files.h"
#include "support/game_fixture.h"
#include "support/scratch_home.h"
#include "support/system_calls.h"

namespace {

// A line is read over a new player's settings, then everything is written as text and read back
// into fresh defaults, so one table checks both the reader and the writer.
TEST(SettingsText, EachSettingReadsAndWritesBack)
{
    // The stored number follows the setting, not a common yes or no: "sound = off" and "story =
    // off" both store 1, while "way = hidden" stores 0. The rows also cover missing and extra
    // spaces, a comment after the value, a trailing carriage return and key names in lower case.
    struct Case {
        const char* line;
        Setting setting;
        int value;
    } cases[] = {
        {"full_screen = yes", SETTING_FULL_SCREEN, 1},
        {"full_screen=no", SETTING_FULL_SCREEN, 0},
        {"  window_scale   =  3   # comment", SETTING_WINDOW_SCALE, 3},
        {"window_scale = 0", SETTING_WINDOW_SCALE, 0},
        {"window_scale = 16", SETTING_WINDOW_SCALE, LARGEST_WINDOW_SCALE},
        {"full_screen_fit = whole", SETTING_FULL_SCREEN_FIT, 1},
        {"full_screen_fit = fitted\r", SETTING_FULL_SCREEN_FIT, 0},
        {"sound = off", SETTING_SOUND, 1},
        {"framerate = shown", SETTING_FRAMERATE, 1},
        {"story = off", SETTING_STORY, 1},
        {"story = on", SETTING_STORY, 0},
        {"keep_runs = no", SETTING_KEEP_RUNS, 0},
        {"way = hidden", SETTING_WAY, 0},
        {"way=shown", SETTING_WAY, 1},
        {"music_volume = 50", SETTING_MUSIC_VOLUME, 50},
        {"music_volume = 0", SETTING_MUSIC_VOLUME, 0},
        {"effects_volume = 100", SETTING_EFFECTS_VOLUME, 100},
        {"effects_volume = 30 # quieter", SETTING_EFFECTS_VOLUME, 30},
        {"ghost = hidden", SETTING_GHOST, 1},
        {"ghost = shown", SETTING_GHOST, 0},
        {"key_walk_right = D", Setting(SETTING_FIRST_KEY + ACTION_WALK_RIGHT), GAME_KEY_D},
        {"key_jetpack = lshift", Setting(SETTING_FIRST_KEY + ACTION_JETPACK), GAME_KEY_LSHIFT},
        {"key_framerate = NONE", Setting(SETTING_FIRST_KEY + ACTION_FRAMERATE), UNBOUND},
        {"pad_jetpack = DPAD_UP", Setting(SETTING_FIRST_PAD + ACTION_JETPACK), PAD_INPUT_DPAD_UP},
        {"pad_give_up = B8", Setting(SETTING_FIRST_PAD + ACTION_GIVE_UP), 8},
        {"pad_mute = B15", Setting(SETTING_FIRST_PAD + ACTION_MUTE), 15},
        {"key_quick_night = Q", Setting(SETTING_FIRST_KEY + ACTION_QUICK_NIGHT), GAME_KEY_Q},
        {"pad_quick_night = B4", Setting(SETTING_FIRST_PAD + ACTION_QUICK_NIGHT), 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Settings settings = default_settings();
        // Some rows expect what a new player has anyway, such as a window scale of 0. Planting 99
        // first makes those rows fail if the reader accepts the line but stores nothing.
        settings.values[c.setting] = 99;
        std::string problems;
        // The return value counts the lines that could not be read. None of these texts ends in a
        // newline, so the last line must be taken without one.
        EXPECT_EQ(read_settings_text(c.line, settings, problems), 0) << problems;
        EXPECT_EQ(settings.values[c.setting], c.value);
        // Written and read again, every value comes back.
        Settings again = default_settings();
        // Whatever the game writes must itself read without a complaint, including names such as
        // NONE for a control that is unbound.
        EXPECT_EQ(read_settings_text(settings_text(settings), again, problems), 0) << problems;
        // All settings are compared, not only the one the row names, so a value the writer drops
        // or a control it leaves in conflict shows up here.
        for (int s = 0; s < SETTING_COUNT; ++s)
            EXPECT_EQ(again.values[s], settings.values[s]) << "setting " << s;
    }
}

// One text mixes good and bad lines, to show that a bad line costs only itself: what was read
// before it stands, and reading goes on after it.
TEST(SettingsText, LinesThatCannotBeReadAreNamedAndLeftOut)
{
    // The scale is tried one above its largest value, below zero, and with a number too big for a
    // 32-bit int. The volumes get values over 100, below 0 and a word.
    const std::string text =
        "# a comment\n"
        "\n"
        "full_screen = yes\n"
        "full_screen = maybe\n"
        "window_scale = 17\n"
        "window_scale = -1\n"
        "window_scale = 99999999999\n"
        "volume = 11\n"
        "just some words\n"
        "sound = off\n"
        "music_volume = 250\n"
        "effects_volume = loud\n"
        "music_volume = -5\n"
        "effects_volume = 101\n";
    Settings settings = default_settings();
    std::string problems;
    // Of the 14 lines, a comment, a blank line and two good settings raise no complaint, which
    // leaves 10.
    EXPECT_EQ(read_settings_text(text, settings, problems), 10);
    EXPECT_EQ(settings.values[SETTING_FULL_SCREEN], 1) << "a bad value leaves the good one read before";
    // A scale out of range is refused, not brought to the nearest allowed one: 17 does not become
    // 16, and the setting keeps its starting 0.
    EXPECT_EQ(settings.values[SETTING_WINDOW_SCALE], 0);
    EXPECT_EQ(settings.values[SETTING_SOUND], 1) << "lines after bad ones are still read";
    EXPECT_EQ(settings.values[SETTING_MUSIC_VOLUME], 100);
    EXPECT_EQ(settings.values[SETTING_EFFECTS_VOLUME], 100);
    // Lines are numbered from 1, with comments and blank lines counted, so the number is the one
    // the player's editor shows.
    for (const char* named : {"line 4:", "line 5:", "line 6:", "line 7:", "line 8:", "line 9:", "\"volume\"", "maybe",
                              "line 11: \"250\" is no value for music_volume",
                              "line 12: \"loud\" is no value for effects_volume",
                              "line 13: \"-5\" is no value for music_volume", "line 14:"})
        EXPECT_NE(problems.find(named), std::string::npos) << named << " in:\n" << problems;
    EXPECT_EQ(problems.find("line 3:"), std::string::npos) << problems;

    // Because 37 is odd, i * 37 % 256 goes through all 256 byte values before it repeats, so the
    // 3000 bytes hold zero bytes, newlines, '#' and '=' among the rest.
    std::string garbage(3000, '\0');
    for (size_t i = 0; i < garbage.size(); ++i)
        garbage[i] = static_cast<char>(i * 37 % 256);
    settings = default_settings();
    problems.clear();
    // The count is not checked, since it depends on where the newlines happen to fall. What
    // matters is that reading ends and no setting has moved.
    read_settings_text(garbage, settings, problems);
    for (int s = 0; s < SETTING_COUNT; ++s)
        EXPECT_EQ(settings.values[s], default_settings().values[s]);
}

// The controls' lines: what each text binds, and the one problem each bad line gives.
TEST(SettingsText, ControlLinesBindOneKeyOrButtonToOneAction)
{
    // The setting is a plain int because SETTING_FIRST_KEY + ACTION_... is an int, which does not
    // turn into a Setting by itself.
    struct Bound {
        int setting;
        int value;
    };
    // A key held only by default is taken silently: "key_jetpack = SPACE" leaves the items action
    // unbound. A key that an earlier line of the text gave out is refused: after "key_jetpack =
    // DOWN", the line "key_dig = DOWN" is a problem, and dig stays unbound because its default
    // went to the jetpack. Pad buttons need a name from the list, so B16 and a bare 3 are refused.
    struct Case {
        const char* text;
        std::vector<Bound> bound;  // besides these, every control keeps a new player's
        const char* problem;       // the problem named, or empty
    } cases[] = {
        {"key_walk_right = D", {{SETTING_FIRST_KEY + ACTION_WALK_RIGHT, GAME_KEY_D}}, ""},
        {"key_walk_right = D\nkey_dig = D", {{SETTING_FIRST_KEY + ACTION_WALK_RIGHT, GAME_KEY_D}},
         "line 2: D is bound twice: key_walk_right has it already"},
        {"key_jetpack = SPACE",
         {{SETTING_FIRST_KEY + ACTION_JETPACK, GAME_KEY_SPACE}, {SETTING_FIRST_KEY + ACTION_ITEMS, UNBOUND}}, ""},
        {"key_jetpack = SPACE\nkey_items = UP",
         {{SETTING_FIRST_KEY + ACTION_JETPACK, GAME_KEY_SPACE}, {SETTING_FIRST_KEY + ACTION_ITEMS, GAME_KEY_UP}}, ""},
        {"key_jetpack = DOWN\nkey_dig = DOWN",
         {{SETTING_FIRST_KEY + ACTION_JETPACK, GAME_KEY_DOWN}, {SETTING_FIRST_KEY + ACTION_DIG, UNBOUND}},
         "line 2: DOWN is bound twice"},
        {"key_dig = WOBBLE", {}, "line 1: \"WOBBLE\" is no key name for key_dig"},
        {"key_dig = ESC", {}, "line 1: ESC keeps its own meaning"},
        {"key_pause = MINUS", {}, "line 1: MINUS keeps its own meaning"},
        {"key_give_up = Q", {}, "line 1: no setting is called \"key_give_up\""},
        {"pad_pause = B6", {{SETTING_FIRST_PAD + ACTION_PAUSE, 6}, {SETTING_FIRST_PAD + ACTION_GIVE_UP, UNBOUND}}, ""},
        {"pad_items = B16", {}, "line 1: \"B16\" is no pad button name for pad_items"},
        {"pad_dig = 3", {}, "line 1: \"3\" is no pad button name for pad_dig"},
        {"key_mute = NONE\nkey_pause = M",
         {{SETTING_FIRST_KEY + ACTION_MUTE, UNBOUND}, {SETTING_FIRST_KEY + ACTION_PAUSE, GAME_KEY_M}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Settings settings = default_settings();
        std::string problems;
        // No row holds more than one bad line, so the count is 1 when a problem is named and 0
        // otherwise.
        EXPECT_EQ(read_settings_text(c.text, settings, problems), c.problem[0] ? 1 : 0) << problems;
        if (c.problem[0]) {
            EXPECT_NE(problems.find(c.problem), std::string::npos) << problems;
        }
        // The expected result starts from the defaults and takes only the row's own differences,
        // so a control changed without being listed fails the comparison below.
        Settings expected = default_settings();
        for (const Bound& b : c.bound)
            expected.values[b.setting] = b.value;
        // Starting at SETTING_FIRST_KEY leaves out the settings that are not controls, which these
        // texts never name.
        for (int s = SETTING_FIRST_KEY; s < SETTING_COUNT; ++s)
            EXPECT_EQ(settings.values[s], expected.values[s]) << "setting " << s;
    }
}

// Both arrays hold SETTING_COUNT values, so the one length given bounds the walk through each of
// them.
bool same_settings(const Settings& a, const Settings& b)
{
    return std::equal(a.values, a.values + SETTING_COUNT, b.values);
}

// A rewrite changes a line's value where it stands and nothing else of it;
// whatever it gives reads back as the settings written.
TEST(SettingsText, ARewriteChangesValuesInPlaceAndKeepsEveryOtherLine)
{
    // A value is rewritten only when it no longer means what is in force, so "lshift" and "007"
    // keep the player's spelling. A bad value gives way to the setting's real one: "sound = loud"
    // becomes "sound = on", and the refused second D becomes RIGHT. When a setting stands twice,
    // both lines get the new value, and a last line without a newline gains one before more is
    // added.
    struct Case {
        const char* text;
        int setting;  // -1: the settings the text itself gives
        int value;
        const char* starts;  // what the rewrite begins with; the settings it does not name follow
    } cases[] = {
        {"sound=on#mine\n", SETTING_SOUND, 1, "sound=off#mine\n"},
        {"  sound =\ton \r\n", SETTING_SOUND, 1, "  sound =\toff \r\n"},
        {"sound =   # none yet\n", SETTING_SOUND, 1, "sound = off   # none yet\n"},
        {"sound = loud  # a bad value\n", -1, 0, "sound = on  # a bad value\n"},
        {"key_jetpack = lshift\n", -1, 0, "key_jetpack = lshift\n"},
        {"key_jetpack = lshift\n", SETTING_FIRST_KEY + ACTION_JETPACK, GAME_KEY_A, "key_jetpack = A\n"},
        {"window_scale = 007\n", -1, 0, "window_scale = 007\n"},
        {"music_volume = 30", SETTING_MUSIC_VOLUME, 31, "music_volume = 31\n"},
        {"# mine\n\nvolume = 11\njust some words\nkey_give_up = Q\n\n", -1, 0,
         "# mine\n\nvolume = 11\njust some words\nkey_give_up = Q\n\n"},
        {"sound = off\nsound = on\n", SETTING_SOUND, 1, "sound = off\nsound = off\n"},
        {"key_dig = D\nkey_walk_right = D\n", -1, 0, "key_dig = D\nkey_walk_right = RIGHT\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Settings settings = default_settings();
        std::string problems;
        read_settings_text(c.text, settings, problems);
        // The change comes after the read, as when a player changes a choice in a game that has
        // already loaded this text.
        if (c.setting >= 0)
            settings.values[c.setting] = c.value;
        const std::string rewritten = settings_written_over(c.text, settings);
        // Only the beginning is compared, because lines for the settings the text does not name
        // are added after it.
        EXPECT_EQ(rewritten.compare(0, std::strlen(c.starts), c.starts), 0) << rewritten;
        Settings again = default_settings();
        problems.clear();
        read_settings_text(rewritten, again, problems);
        // The problems are not checked here: lines that are no setting, such as "volume = 11", are
        // kept and so are complained about again.
        EXPECT_TRUE(same_settings(again, settings)) << rewritten;
        // After the first rewrite every setting has a line, so a second one must neither add them
        // again nor touch any spacing.
        EXPECT_EQ(settings_written_over(rewritten, settings), rewritten) << "a second rewrite changes nothing";
    }

    // A new file is the game's own text, and one the game wrote changes only in its values.
    Settings changed = default_settings();
    changed.values[SETTING_SOUND] = 1;
    // A pad control is changed as well as a plain setting, so both kinds of line are compared with
    // the game's own text.
    changed.values[SETTING_FIRST_PAD + ACTION_PAUSE] = 3;
    EXPECT_EQ(settings_written_over("", changed), settings_text(changed));
    EXPECT_EQ(settings_written_over(settings_text(default_settings()), changed), settings_text(changed));
}

// The game's choices, the file in a scratch configuration folder, and the
// player's variables given back afterwards.
class SettingsFileTest : public GameTest {
protected:
    void SetUp() override
    {
        // The base class is set up first. The configuration folder is then pointed into the
        // scratch folder, before any test loads or saves, so that the player's real file is not
        // touched.
        GameTest::SetUp();
        setenv("XDG_CONFIG_HOME", (scratch + "/config").c_str(), 1);
        choose_display(DisplayChoices());
    }
    void TearDown() override
    {
        // The display choices and the refusal of hard links belong to the whole process, so they
        // are put back here or the next test would begin with them. Zero means that links work
        // again.
        choose_display(DisplayChoices());
        refuse_hard_links(0);
    }
    std::string file() const
    {
        return file_text(path);
    }
    void write_file(const std::string& text) const
    {
        // An ofstream does not create folders, so the folder is made first. The text is written
        // exactly as given, with no newline added.
        run_shell("mkdir -p " + scratch + "/config/duskdigger");
        std::ofstream(path) << text;
    }
    void load()
    {
        // The two calls are separate steps: load_settings takes the file in, and use_settings then
        // hands the values to the game. What they print replaces the errors of an earlier load.
        testing::internal::CaptureStderr();
        load_settings();
        use_settings();
        errors = testing::internal::GetCapturedStderr();
    }
    void keep()
    {
        testing::internal::CaptureStderr();
        keep_settings();
        // A save adds to the errors instead of replacing them, so a test that wants only the
        // save's messages clears the string after load().
        errors += testing::internal::GetCapturedStderr();
    }

    // The choices back to a new player's, as at a new start of the program.
    static void restart()
    {
        // This touches only what the game holds in memory and never the file, so whatever a later
        // load() brings back must have come from disk.
        choose_display(DisplayChoices());
        // Mute can only be flipped, so it is flipped only when the sound is off. An unconditional
        // call would silence a game that was playing sound.
        if (sound_muted())
            toggle_mute();
        game.show_framerate = 0;
        game.story_enabled = FLAG_SET;
        choose_way_strip(true);
        set_sound_volumes(100, 100);
        choose_ghost(true);
        bindings = default_bindings();
    }

    // Members are initialised in the order they are declared and each of these paths is built from
    // the one above it, so the order must stay: home, scratch, folder, path.
    ScratchHome home{"settings"};
    const std::string scratch = home.path();
    const std::string folder = scratch + "/config/duskdigger";
    const std::string path = folder + "/settings";
    // What the last load() printed, followed by what each keep() since then has added.
    std::string errors;
};

TEST_F(SettingsFileTest, TheFileGivesTheGameItsChoices)
{
    // Each value differs from a new player's, so a setting that was read but never handed to the
    // game shows up as a default.
    write_file("full_screen = yes\nwindow_scale = 3\nfull_screen_fit = whole\nsound = off\nframerate = shown\n"
               "music_volume = 40\neffects_volume = 0\nway = hidden\n");
    load();
    EXPECT_EQ(errors, "");
    EXPECT_FALSE(way_strip_chosen());
    const DisplayChoices display = display_choices();
    EXPECT_TRUE(display.full_screen);
    EXPECT_EQ(display.window_scale, 3);
    EXPECT_TRUE(display.whole_full_screen);
    EXPECT_TRUE(sound_muted());
    EXPECT_EQ(game.show_framerate, 1);
    EXPECT_EQ(music_volume(), 40);
    EXPECT_EQ(effects_volume(), 0);
    keep();
    // The absence of settings.lock counts too: a save that writes leaves that file in the folder,
    // so its absence shows that the unchanged settings went no further.
    EXPECT_EQ(access((path + ".damaged").c_str(), F_OK), -1);
    EXPECT_EQ(folder_listing(scratch + "/config/duskdigger"), "settings\n") << "nothing changed: nothing written";
}

// Keeping sessions is set only by the file: with it off, the session's
// recording is the player's own.
TEST_F(SettingsFileTest, KeepRunsTurnsTheKeepingOfSessionsOff)
{
    write_file("keep_runs = no\n");
    load();
    EXPECT_EQ(errors, "");
    // With keeping off, the path given comes back unchanged from session_recording().
    start_keeping_session("/home/player/mine.txt");
    EXPECT_EQ(session_recording(), "/home/player/mine.txt");
    // Another setting is changed so that the save really writes, which shows that a line with no
    // control in the game survives it.
    game.show_framerate = 1;
    keep();
    EXPECT_NE(file().find("keep_runs = no"), std::string::npos) << file();
}

// A save writes only when a choice differs from what was loaded or last saved. The steps go from
// no file at all, through the first change, to later changes that must not undo earlier ones.
TEST_F(SettingsFileTest, AChangeIsSavedAndOnlyAChange)
{
    load();
    EXPECT_EQ(errors, "") << "no file is a first run, not a problem";
    keep();
    EXPECT_EQ(access(path.c_str(), F_OK), -1) << "no change, no file";
    // This first change creates the file. It then holds all settings and not just the changed one,
    // which is why "full_screen = no" is looked for as well.
    toggle_mute();
    keep();
    EXPECT_NE(file().find("sound = off"), std::string::npos) << file();
    EXPECT_NE(file().find("full_screen = no"), std::string::npos) << file();
    game.show_framerate = 1;
    keep();
    EXPECT_NE(file().find("framerate = shown"), std::string::npos) << file();
    EXPECT_NE(file().find("sound = off"), std::string::npos) << file();
    EXPECT_NE(file().find("way = shown"), std::string::npos) << "a new player's way is shown: " << file();
    choose_way_strip(false);
    keep();
    EXPECT_NE(file().find("way = hidden"), std::string::npos) << file();
}

TEST_F(SettingsFileTest, TheCommandLineChoosesForThisRunOnly)
{
    write_file("full_screen = no\nwindow_scale = 2\n");
    testing::internal::CaptureStderr();
    load_settings();
    // The override has to come after the load, or the file's values would replace it, and before
    // use_settings, which hands the result to the game.
    override_display_for_this_run(true, false, 3);
    use_settings();
    // The text is thrown away, but the capture must be ended: gtest allows one stderr capture at a
    // time, and keep() starts another.
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(display_choices().full_screen);
    EXPECT_EQ(display_choices().window_scale, 3);
    // A change that has nothing to do with the display makes the save write. The file must then
    // still hold the 2 it was given, not the 3 in force for this run.
    toggle_mute();
    keep();
    EXPECT_NE(file().find("full_screen = no"), std::string::npos) << file();
    EXPECT_NE(file().find("window_scale = 2"), std::string::npos) << file();
    EXPECT_NE(file().find("sound = off"), std::string::npos) << file();
}

TEST_F(SettingsFileTest, ADamagedFileIsReadAroundAndSetAsideBeforeItIsReplaced)
{
    // The bad line stands between two good ones and names a setting already read, so both the
    // earlier value and the later line must survive it.
    write_file("sound = off\nsound = loud\nwindow_scale = 2\n");
    load();
    EXPECT_NE(errors.find(path + ": line 2: \"loud\" is no value for sound; ignored"), std::string::npos) << errors;
    // Each message ends in a newline, so one newline means one complaint.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    EXPECT_TRUE(sound_muted());
    // Nothing has changed yet, so this save must leave the damaged file exactly as the player
    // wrote it.
    keep();
    EXPECT_NE(file().find("sound = loud"), std::string::npos) << "not rewritten until a setting changes";
    // The first real change sets the damaged file aside and then writes. The good settings read
    // from it must carry over into the new file.
    game.show_framerate = 1;
    keep();
    EXPECT_NE(file().find("framerate = shown"), std::string::npos);
    EXPECT_NE(file().find("window_scale = 2"), std::string::npos);
    EXPECT_NE(errors.find("kept as " + path + ".damaged-"), std::string::npos) << errors;
    EXPECT_NE(folder_listing(scratch + "/config/duskdigger").find("settings.damaged-"), std::string::npos) << folder_listing(scratch + "/config/duskdigger");
}

// Each choice changed in the game is the one the next start opens with.
TEST_F(SettingsFileTest, EveryChangedChoiceComesBackAfterARestart)
{
    // The functions are plain pointers. Lambdas without captures convert to them, and toggle_mute
    // and sound_muted fit directly; all of them work on the game's global state.
    struct Change {
        const char* what;
        void (*make)();
        bool (*made)();
    } changes[] = {
        {"full screen", [] { DisplayChoices d = display_choices(); d.full_screen = true; choose_display(d); },
         [] { return display_choices().full_screen; }},
        {"window scale", [] { DisplayChoices d = display_choices(); d.window_scale = 16; choose_display(d); },
         [] { return display_choices().window_scale == 16; }},
        {"whole full screen",
         [] { DisplayChoices d = display_choices(); d.whole_full_screen = true; choose_display(d); },
         [] { return display_choices().whole_full_screen; }},
        {"sound off", toggle_mute, sound_muted},
        {"framerate shown", [] { game.show_framerate = 1; }, [] { return game.show_framerate == 1; }},
        {"story off (F3 on the title)", [] { game.story_enabled = FLAG_CLEAR; },
         [] { return game.story_enabled == FLAG_CLEAR; }},
        {"ghost hidden (the options)", [] { choose_ghost(false); }, [] { return !ghost_chosen(); }},
        {"music at half", [] { set_sound_volumes(50, 100); },
         [] { return music_volume() == 50 && effects_volume() == 100; }},
        {"effects silent", [] { set_sound_volumes(100, 0); },
         [] { return music_volume() == 100 && effects_volume() == 0; }},
        {"D walks right and RIGHT flies",
         [] {
             // Walking right moves to D first, so RIGHT is free by the time the jetpack takes it.
             // Both lines must come back from the file without being called a double binding.
             bind_key(bindings, ACTION_WALK_RIGHT, GAME_KEY_D);
             bind_key(bindings, ACTION_JETPACK, GAME_KEY_RIGHT);
         },
         [] {
             return bindings.key[ACTION_WALK_RIGHT] == GAME_KEY_D && bindings.key[ACTION_JETPACK] == GAME_KEY_RIGHT;
         }},
        {"Y pauses", [] { bind_pad(bindings, ACTION_PAUSE, 3); }, [] { return bindings.pad[ACTION_PAUSE] == 3; }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // Removing the folder keeps one row's saved choice from reaching the next, and makes every
        // row start from a first run with no file.
        run_shell("rm -rf '" + folder + "'");
        load();
        change.make();
        keep();
        restart();
        // This must fail to find the change. If the choice were still in memory, the check after
        // the second load would prove nothing about the file.
        ASSERT_FALSE(change.made());
        load();
        EXPECT_TRUE(change.made()) << file();
        EXPECT_EQ(errors, "");
        restart();
    }
}

// A settings file kept with the player's dotfiles stays a link, and the file
// it leads to takes the change; damaged, it is kept aside beside that file.
// A link that leads nowhere is said once, and the choice lasts this run.
TEST_F(SettingsFileTest, ALinkedFileStaysALink)
{
    // The real file lives outside the configuration folder, so anything the game writes beside it
    // can be told from what it writes beside the link.
    const std::string dotfiles = scratch + "/dotfiles";
    run_shell("mkdir -p '" + dotfiles + "' '" + folder + "'");
    // The bad value makes the file damaged, so this one save has to both set it aside and write
    // through the link.
    std::ofstream(dotfiles + "/settings") << "window_scale = 2\nsound = loud\n";
    ASSERT_EQ(symlink((dotfiles + "/settings").c_str(), path.c_str()), 0);
    load();
    toggle_mute();
    keep();
    struct stat status = {};
    // lstat looks at the link itself, where stat would follow it. A save that renamed a new file
    // over the path would leave a regular file here.
    ASSERT_EQ(lstat(path.c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
    const std::string target = file_text(dotfiles + "/settings");
    EXPECT_NE(target.find("sound = off"), std::string::npos) << target;
    EXPECT_NE(target.find("window_scale = 2"), std::string::npos) << target;
    EXPECT_NE(errors.find("kept as " + dotfiles + "/settings.damaged-"), std::string::npos) << errors;
    EXPECT_NE(folder_listing(dotfiles).find("settings.damaged-"), std::string::npos) << folder_listing(dotfiles);

    restart();
    // With the target gone the link still exists but leads nowhere, which must not be treated like
    // a missing settings file.
    unlink((dotfiles + "/settings").c_str());
    load();
    // Only the messages of the two saves below are wanted, so whatever the load printed is
    // dropped.
    errors.clear();
    toggle_mute();
    keep();
    // A second change and save follow so that the exact comparison also proves the failure is
    // reported once, not at each attempt.
    game.show_framerate = 1;
    keep();
    EXPECT_EQ(errors, "duskdigger: the settings are not kept: " + path + " is a link that leads to no file: " +
                          std::strerror(ENOENT) + "\n");
    EXPECT_TRUE(sound_muted()) << "the choice lasts this run";
    EXPECT_NE(lstat(path.c_str(), &status), -1);
    EXPECT_TRUE(S_ISLNK(status.st_mode)) << "the link is left as it was";
}

// A file the game cannot read at all is damaged like one with bad lines: it
// is kept aside before the first change replaces it, and where it can be
// neither linked nor copied aside it is left alone for the whole run.
TEST_F(SettingsFileTest, AnUnreadableFileIsKeptAsideOrLeftAlone)
{
    // The first pass lets the file be linked aside. The second refuses links, and a fifo has no
    // bytes that could be copied instead, so nothing can be saved from it.
    for (const bool links_refused : {false, true}) {
        SCOPED_TRACE(links_refused ? "no hard links" : "hard links");
        run_shell("rm -rf '" + folder + "' && mkdir -p '" + folder + "'");
        ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);  // read as it is, a fifo would wait for ever
        // EPERM is the error that link() is made to give, and 0 turns the refusal off again for
        // the first pass.
        refuse_hard_links(links_refused ? EPERM : 0);
        load();
        EXPECT_NE(errors.find("cannot read " + path), std::string::npos) << errors;
        errors.clear();
        toggle_mute();
        keep();
        // In the refused pass this second change must add no message, since the count below
        // expects a single line for both saves.
        game.show_framerate = 1;
        keep();
        struct stat status = {};
        if (links_refused) {
            // The path is still a fifo, so no new file was put over what could not be kept.
            ASSERT_EQ(stat(path.c_str(), &status), 0);
            EXPECT_TRUE(S_ISFIFO(status.st_mode)) << "the unreadable file was replaced";
            EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
            EXPECT_NE(errors.find("it is left as it is, and changes last for this run only"), std::string::npos)
                << errors;
        } else {
            EXPECT_NE(file().find("framerate = shown"), std::string::npos);
            EXPECT_NE(errors.find("kept as " + path + ".damaged-"), std::string::npos) << errors;
        }
        restart();
    }

    // Unreadable for want of permission: a player can never lose it either.
    run_shell("rm -rf '" + folder + "' && mkdir -p '" + folder + "'");
    std::ofstream(path) << "framerate = shown\n";
    // The child may run under another account, so it needs to pass through the scratch folder and
    // write in the configuration folder. This must precede the chmod to 0 below, because the
    // recursive one would make the file readable again.
    run_shell("chmod -R a+rwx '" + scratch + "/config' && chmod a+x '" + scratch + "'");
    chmod(path.c_str(), 0);
    // A child does the work because an account given up with setuid cannot be taken back. It gives
    // up the group first, while it still may, and ends with _exit so that the test program's own
    // exit steps do not run twice.
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // As root the file would be readable after all: a player's own account.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(2);
        load_settings();
        use_settings();
        toggle_mute();
        keep_settings();
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // The permission is given back so that the test itself can read whatever now stands at the
    // path.
    chmod(path.c_str(), 0600);
    const std::string listing = folder_listing(folder);
    // Either outcome is accepted: the file left in place, or set aside under another name. These
    // bytes are the right ones unless the listing shows a file set aside.
    std::string kept_bytes = file_text(path);
    if (listing.find("settings.damaged-") != std::string::npos) {
        // The name ends in characters that are not known beforehand, so it is cut out of the
        // listing, from "settings.damaged-" up to the next newline.
        const std::string aside = folder + "/" + listing.substr(listing.find("settings.damaged-"),
                                                                listing.find('\n', listing.find("settings.damaged-")) -
                                                                    listing.find("settings.damaged-"));
        // The file set aside can still have the mode 0 it was given, which would stop the test
        // from reading it.
        chmod(aside.c_str(), 0600);
        kept_bytes = file_text(aside);
    }
    EXPECT_EQ(kept_bytes, "framerate = shown\n") << listing;
}

// Two copies of the game, each changing a choice of its own: the file ends
// with both, because each writes its change over the file as it then is.
TEST_F(SettingsFileTest, TwoCopiesChangingDifferentChoicesKeepBoth)
{
    // Loading before the fork gives both processes the same starting settings, as with two copies
    // started side by side.
    load();
    const pid_t other = fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        game.show_framerate = 1;
        keep_settings();
        _exit(0);
    }
    int status = 0;
    // Waiting for the child makes the order certain: its change is in the file before this process
    // saves.
    waitpid(other, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_NE(file().find("framerate = shown"), std::string::npos) << file();
    // This process still has the frame rate hidden in memory. Writing all of its own settings
    // would put that back, so only the sound may change in the file.
    toggle_mute();
    keep();
    EXPECT_NE(file().find("framerate = shown"), std::string::npos) << "the other copy's change was undone: " << file();
    EXPECT_NE(file().find("sound = off"), std::string::npos) << file();
    EXPECT_EQ(errors, "");
}

// A write that a crash cut short left its new file: the next start clears
// it, for the settings and the table alike, unless it may be in progress.
TEST_F(SettingsFileTest, WritesCutShortAreClearedAtTheNextStart)
{
    // The table of best runs lives under the data folder, so that variable has to point into the
    // scratch folder as well.
    setenv("XDG_DATA_HOME", (scratch + "/data").c_str(), 1);
    run_shell("mkdir -p '" + folder + "' '" + scratch + "/data/duskdigger'");
    const std::string table = scratch + "/data/duskdigger/best-runs";
    // The access and modification times, both far in the past, so the leftovers are too old to
    // belong to a write in progress.
    const timeval long_ago[2] = {{1000000000, 0}, {1000000000, 0}};
    for (const std::string& left : {path + ".new-a1B2c3", table + ".new-a1B2c3"}) {
        std::ofstream(left) << "half";
        // The stream is a temporary and has closed by now. Setting the times before that would be
        // undone when the text was flushed to the file.
        utimes(left.c_str(), long_ago);
    }
    // This one keeps its present time, so it counts as a write that may still be going on and must
    // be left.
    std::ofstream(path + ".new-inPrgs") << "another copy writing now";
    load();
    load_best_runs();
    // No settings.lock appears beside it, whereas loading the table does leave its own lock file
    // in the data folder.
    EXPECT_EQ(folder_listing(folder), "settings.new-inPrgs\n");
    EXPECT_EQ(folder_listing(scratch + "/data/duskdigger"), "best-runs.lock\n");
    reset_best_runs();
}

// A long comment (a megabyte of it) is the player's: the settings after it
// are read, and a change keeps it.
TEST_F(SettingsFileTest, SettingsAfterAMegabyteOfCommentAreReadAndTheCommentStays)
{
    // The comment has 1,048,576 letters, well under the 4 MiB at which a file is no longer read,
    // so all of it has to pass through the reader and the rewrite.
    const std::string comment = "# " + std::string(1 << 20, 'x') + "\n";
    write_file(comment + "sound = off\nmusic_volume = 30\n");
    load();
    EXPECT_EQ(errors, "");
    EXPECT_TRUE(sound_muted());
    EXPECT_EQ(music_volume(), 30);
    toggle_mute();
    keep();
    const std::string text = file();
    const std::string expected = comment + "sound = on\nmusic_volume = 30\n";
    // On failure only the part after the comment is printed, not the megabyte before it.
    EXPECT_EQ(text.compare(0, expected.size(), expected), 0) << text.substr(comment.size());
    EXPECT_EQ(folder_listing(folder).find("damaged"), std::string::npos) << folder_listing(folder);
}

// The player's comments, blank lines and lines of their own stay where they
// stood through a change; nothing is lost, so nothing is kept aside.
TEST_F(SettingsFileTest, AChangeKeepsThePlayersOwnLinesWhereTheyStood)
{
    const std::string mine =
        "# my settings, by hand\n"
        "\n"
        "full_screen = no\n"
        "window_scale=2   # fits my laptop\n"
        "full_screen_fit = fitted\n"
        "sound = on\n"
        "volume = 11          # from an older game\n"
        "framerate = hidden\n"
        "story = on\n"
        "keep_runs = yes\n"
        "way = shown\n"
        "\n"
        "my own notes here\n"
        "music_volume = 80\n"
        "effects_volume = 100\n"
        "ghost = shown\n"
        "key_jetpack = lshift\n";
    write_file(mine);
    load();
    EXPECT_NE(errors.find("line 7: no setting is called \"volume\""), std::string::npos) << errors;
    EXPECT_NE(errors.find("line 13: no \"name = value\""), std::string::npos) << errors;
    EXPECT_EQ(bindings.key[ACTION_JETPACK], GAME_KEY_LSHIFT);
    // The complaints about the player's own lines have been checked, so the string is cleared to
    // show that the save adds none.
    errors.clear();
    set_sound_volumes(50, 100);
    game.show_framerate = 1;
    keep();
    std::string expected = mine;
    // The counts are the lengths of the old texts: "framerate = hidden" has 18 characters and
    // "music_volume = 80" has 17. The rest of the text stays as it was, with its spacing.
    expected.replace(expected.find("framerate = hidden"), 18, "framerate = shown");
    expected.replace(expected.find("music_volume = 80"), 17, "music_volume = 50");
    const std::string text = file();
    ASSERT_EQ(text.compare(0, expected.size(), expected), 0) << text;
    // What follows the player's text is the lines the save added, and each must belong to a
    // control.
    std::istringstream added(text.substr(expected.size()));
    for (std::string line; std::getline(added, line);)
        EXPECT_TRUE(line.compare(0, 4, "key_") == 0 || line.compare(0, 4, "pad_") == 0) << line;
    EXPECT_EQ(errors, "");
    // An unknown name or a loose note is carried over whole, so no settings.damaged- file is
    // needed. A bad value is different, because the rewrite replaces it.
    EXPECT_EQ(folder_listing(folder), "settings\nsettings.lock\n");
}

// A file over the size read is not read, said at start in one line, and kept
// aside whole (linked, or copied where links are refused) before the first
// change replaces it.
TEST_F(SettingsFileTest, AFileTooLargeIsSaidAtStartAndKeptAsideWholeBeforeARewrite)
{
    // The letters alone fill 4 MiB, so the other characters put the file over the limit. The good
    // setting on the first line shows whether any part of it was read.
    const std::string huge = "sound = off\n# " + std::string(4 << 20, 'x') + "\n";
    for (const bool links_refused : {false, true}) {
        SCOPED_TRACE(links_refused ? "copied aside" : "linked aside");
        run_shell("rm -rf '" + folder + "'");
        write_file(huge);
        refuse_hard_links(links_refused ? EPERM : 0);
        load();
        EXPECT_EQ(errors, "duskdigger: the settings file " + path +
                              " is larger than 4 MiB: it is not read, the settings are the first run's, and it is "
                              "kept aside before the game writes over it\n");
        // The "sound = off" at the top must have had no effect: a file that is too large is not
        // read in part.
        EXPECT_FALSE(sound_muted());
        errors.clear();
        game.show_framerate = 1;
        keep();
        const std::string listing = folder_listing(folder);
        const size_t aside = listing.find("settings.damaged-");
        ASSERT_NE(aside, std::string::npos) << listing;
        // The comparison is made inside EXPECT_TRUE, so a failure does not print two texts of over
        // 4 MiB each.
        EXPECT_TRUE(file_text(folder + "/" + listing.substr(aside, listing.find('\n', aside) - aside)) == huge);
        EXPECT_NE(errors.find("kept as " + path + ".damaged-"), std::string::npos) << errors;
        Settings expected = default_settings();
        expected.values[SETTING_FRAMERATE] = 1;
        // The new file is the game's own text with the one change, and nothing of the large file
        // is carried into it.
        EXPECT_EQ(file(), settings_text(expected));
        restart();
    }
}

// Another copy of the game holds the lock: a save waits for it, writing
// nothing meanwhile, and then writes.
TEST_F(SettingsFileTest, ASaveWaitsForTheLockAnotherCopyHolds)
{
    load();
    std::string problem;
    // The lock file lives in the settings folder, which no save has made yet, so the folder has to
    // exist before the lock can be taken.
    ASSERT_TRUE(make_player_folder(folder, problem)) << problem;
    const int held = take_lock(folder + "/settings.lock", problem);
    ASSERT_GE(held, 0) << problem;
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    // The child changes a setting so that its save has something to write and therefore needs the
    // lock.
    if (saver == 0) {
        toggle_mute();
        keep_settings();
        _exit(0);
    }
    // Until the saver waits in the lock (the kernel lists it) or has ended.
    const std::string waiting = " " + std::to_string(saver) + " ";
    // At most 2000 looks with 5 ms between them bound the wait to roughly ten seconds. In
    // /proc/locks "-> FLOCK" marks a process waiting for a lock, and the spaces around the process
    // number keep 123 from matching 1234.
    bool ended = false, blocked = false;
    int status = 0;
    for (int look = 0; look < 2000 && !ended && !blocked; ++look) {
        // With WNOHANG the call returns 0 while the child is running and its process number once
        // it has ended, at which point its status is already collected.
        ended = waitpid(saver, &status, WNOHANG) == saver;
        std::ifstream locks("/proc/locks");
        for (std::string line; !blocked && std::getline(locks, line);)
            blocked = line.find("-> FLOCK") != std::string::npos && line.find(waiting) != std::string::npos;
        usleep(5000);
    }
    EXPECT_FALSE(ended) << "the save did not wait for the lock";
    EXPECT_TRUE(blocked || ended) << "the saver neither waited nor ended";
    // This is checked while the lock is still held. After the release the child is free to write,
    // and a file here would prove nothing.
    EXPECT_EQ(access(path.c_str(), F_OK), -1) << "written under another copy's lock: " << file();
    release_lock(held);
    // A child already collected in the loop cannot be waited for again, and its status is already
    // in place.
    if (!ended)
        waitpid(saver, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_NE(file().find("sound = off"), std::string::npos) << file();
}

// What the file holds goes to the terminal escaped.
TEST_F(SettingsFileTest, TheFilesWordsAreShownEscaped)
{
    // The value holds the terminal sequence that clears the screen and a byte that is not valid
    // UTF-8. In the message they must appear as the visible texts \e and \xFF.
    write_file("sound = \x1b[2Jloud\xff\n");
    load();
    EXPECT_EQ(errors, "duskdigger: " + path + ": line 1: \"\\e[2Jloud\\xFF\" is no value for sound; ignored\n");
}

TEST_F(SettingsFileTest, ManyBadLinesGiveAFewLinesOfComplaint)
{
    std::string text;
    for (int n = 0; n < 500; ++n)
        text += "nonsense " + std::to_string(n) + "\n";
    write_file(text);
    load();
    // With 500 bad lines and "492 more" in the summary, 8 are named one by one. Those and the
    // summary make 9 lines, within the limit of 10.
    EXPECT_LE(std::count(errors.begin(), errors.end(), '\n'), 10) << errors;
    EXPECT_NE(errors.find("492 more lines ignored"), std::string::npos) << errors;
}

TEST_F(SettingsFileTest, AFolderThatCannotBeWrittenIsSaidOnceAndPlayGoesOn)
{
    // Every path below "config" now fails, for reading as well as for making the folder, whichever
    // account runs the test.
    run_shell("mkdir -p " + scratch + " && touch " + scratch + "/config");  // a file where the folder goes
    load();
    EXPECT_NE(errors.find("cannot read " + path), std::string::npos) << errors;
    errors.clear();
    toggle_mute();
    keep();
    // The second toggle and save try again after the failure. Only one line may come from the two
    // attempts.
    toggle_mute();
    keep();
    EXPECT_NE(errors.find("the settings are not kept"), std::string::npos) << errors;
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;

    // A relative path in this variable is not used, as the XDG rules ask for an absolute one, so
    // the path falls back to .config under the home folder.
    setenv("XDG_CONFIG_HOME", "relative/config", 1);
    // getenv gives a null pointer when HOME is not set, and a std::string must not be built from
    // null, hence the check below.
    const char* home = std::getenv("HOME");
    EXPECT_EQ(settings_path(), std::string(home ? home : "") + "/.config/duskdigger/settings");
}

}  // namespace

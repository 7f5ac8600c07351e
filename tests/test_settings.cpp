// The settings file: each setting read and written, lines that cannot be read, and where the file lives.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "core/game_state.h"
#include "media/sounds.h"
#include "platform/display.h"
#include "session/kept_sessions.h"
#include "session/settings.h"
#include "support/files.h"
#include "support/game_fixture.h"
#include "support/scratch_home.h"

namespace {

TEST(SettingsText, EachSettingReadsAndWritesBack)
{
    struct Case {
        const char* line;
        Setting setting;
        int value;
    } cases[] = {
        {"full_screen = yes", SETTING_FULL_SCREEN, 1},
        {"full_screen=no", SETTING_FULL_SCREEN, 0},
        {"  window_scale   =  3   # comment", SETTING_WINDOW_SCALE, 3},
        {"window_scale = 0", SETTING_WINDOW_SCALE, 0},
        {"full_screen_fit = whole", SETTING_FULL_SCREEN_FIT, 1},
        {"full_screen_fit = fitted\r", SETTING_FULL_SCREEN_FIT, 0},
        {"sound = off", SETTING_SOUND, 1},
        {"framerate = shown", SETTING_FRAMERATE, 1},
        {"keep_runs = no", SETTING_KEEP_RUNS, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Settings settings = default_settings();
        settings.values[c.setting] = 99;
        std::string problems;
        EXPECT_EQ(read_settings_text(c.line, settings, problems), 0) << problems;
        EXPECT_EQ(settings.values[c.setting], c.value);
        // Written and read again, every value comes back.
        Settings again = default_settings();
        EXPECT_EQ(read_settings_text(settings_text(settings), again, problems), 0) << problems;
        for (int s = 0; s < SETTING_COUNT; ++s)
            EXPECT_EQ(again.values[s], settings.values[s]) << "setting " << s;
    }
}

TEST(SettingsText, LinesThatCannotBeReadAreNamedAndLeftOut)
{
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
        "sound = off\n";
    Settings settings = default_settings();
    std::string problems;
    EXPECT_EQ(read_settings_text(text, settings, problems), 6);
    EXPECT_EQ(settings.values[SETTING_FULL_SCREEN], 1) << "a bad value leaves the good one read before";
    EXPECT_EQ(settings.values[SETTING_WINDOW_SCALE], 0);
    EXPECT_EQ(settings.values[SETTING_SOUND], 1) << "lines after bad ones are still read";
    for (const char* named : {"line 4:", "line 5:", "line 6:", "line 7:", "line 8:", "line 9:", "\"volume\"", "maybe"})
        EXPECT_NE(problems.find(named), std::string::npos) << named << " in:\n" << problems;
    EXPECT_EQ(problems.find("line 3:"), std::string::npos) << problems;

    std::string garbage(3000, '\0');
    for (size_t i = 0; i < garbage.size(); ++i)
        garbage[i] = static_cast<char>(i * 37 % 256);
    settings = default_settings();
    problems.clear();
    read_settings_text(garbage, settings, problems);
    for (int s = 0; s < SETTING_COUNT; ++s)
        EXPECT_EQ(settings.values[s], default_settings().values[s]);
}

// The game's choices, the file in a scratch configuration folder, and the
// player's variables given back afterwards.
class SettingsFileTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        setenv("XDG_CONFIG_HOME", (scratch + "/config").c_str(), 1);
        choose_display(DisplayChoices());
    }
    void TearDown() override
    {
        choose_display(DisplayChoices());
    }
    std::string file() const
    {
        return file_text(path);
    }
    void write_file(const std::string& text) const
    {
        std::system(("mkdir -p " + scratch + "/config/duskdigger").c_str());
        std::ofstream(path) << text;
    }
    void load()
    {
        testing::internal::CaptureStderr();
        load_settings();
        use_settings();
        errors = testing::internal::GetCapturedStderr();
    }
    void keep()
    {
        testing::internal::CaptureStderr();
        keep_settings();
        errors += testing::internal::GetCapturedStderr();
    }

    ScratchHome home{"settings"};
    const std::string scratch = home.path();
    const std::string path = scratch + "/config/duskdigger/settings";
    std::string errors;
};

TEST_F(SettingsFileTest, TheFileGivesTheGameItsChoices)
{
    write_file("full_screen = yes\nwindow_scale = 3\nfull_screen_fit = whole\nsound = off\nframerate = shown\n");
    load();
    EXPECT_EQ(errors, "");
    const DisplayChoices display = display_choices();
    EXPECT_TRUE(display.full_screen);
    EXPECT_EQ(display.window_scale, 3);
    EXPECT_TRUE(display.whole_full_screen);
    EXPECT_TRUE(sound_muted());
    EXPECT_EQ(game.show_framerate, 1);
    keep();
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
    start_keeping_session("/home/player/mine.txt");
    EXPECT_EQ(session_recording(), "/home/player/mine.txt");
    game.show_framerate = 1;
    keep();
    EXPECT_NE(file().find("keep_runs = no"), std::string::npos) << file();
}

TEST_F(SettingsFileTest, AChangeIsSavedAndOnlyAChange)
{
    load();
    EXPECT_EQ(errors, "") << "no file is a first run, not a problem";
    keep();
    EXPECT_EQ(access(path.c_str(), F_OK), -1) << "no change, no file";
    toggle_mute();
    keep();
    EXPECT_NE(file().find("sound = off"), std::string::npos) << file();
    EXPECT_NE(file().find("full_screen = no"), std::string::npos) << file();
    game.show_framerate = 1;
    keep();
    EXPECT_NE(file().find("framerate = shown"), std::string::npos) << file();
    EXPECT_NE(file().find("sound = off"), std::string::npos) << file();
}

TEST_F(SettingsFileTest, TheCommandLineChoosesForThisRunOnly)
{
    write_file("full_screen = no\nwindow_scale = 2\n");
    testing::internal::CaptureStderr();
    load_settings();
    override_display_for_this_run(true, false, 3);
    use_settings();
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(display_choices().full_screen);
    EXPECT_EQ(display_choices().window_scale, 3);
    toggle_mute();
    keep();
    EXPECT_NE(file().find("full_screen = no"), std::string::npos) << file();
    EXPECT_NE(file().find("window_scale = 2"), std::string::npos) << file();
    EXPECT_NE(file().find("sound = off"), std::string::npos) << file();
}

TEST_F(SettingsFileTest, ADamagedFileIsReadAroundAndSetAsideBeforeItIsReplaced)
{
    write_file("sound = off\nsound = loud\nwindow_scale = 2\n");
    load();
    EXPECT_NE(errors.find(path + ": line 2: \"loud\" is no value for sound; ignored"), std::string::npos) << errors;
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    EXPECT_TRUE(sound_muted());
    keep();
    EXPECT_NE(file().find("sound = loud"), std::string::npos) << "not rewritten until a setting changes";
    game.show_framerate = 1;
    keep();
    EXPECT_NE(file().find("framerate = shown"), std::string::npos);
    EXPECT_NE(file().find("window_scale = 2"), std::string::npos);
    EXPECT_NE(errors.find("kept as " + path + ".damaged-"), std::string::npos) << errors;
    EXPECT_NE(folder_listing(scratch + "/config/duskdigger").find("settings.damaged-"), std::string::npos) << folder_listing(scratch + "/config/duskdigger");
}

TEST_F(SettingsFileTest, ManyBadLinesGiveAFewLinesOfComplaint)
{
    std::string text;
    for (int n = 0; n < 500; ++n)
        text += "nonsense " + std::to_string(n) + "\n";
    write_file(text);
    load();
    EXPECT_LE(std::count(errors.begin(), errors.end(), '\n'), 10) << errors;
    EXPECT_NE(errors.find("492 more lines ignored"), std::string::npos) << errors;
}

TEST_F(SettingsFileTest, AFolderThatCannotBeWrittenIsSaidOnceAndPlayGoesOn)
{
    std::system(("mkdir -p " + scratch + " && touch " + scratch + "/config").c_str());  // a file where the folder goes
    load();
    EXPECT_NE(errors.find("cannot read " + path), std::string::npos) << errors;
    errors.clear();
    toggle_mute();
    keep();
    toggle_mute();
    keep();
    EXPECT_NE(errors.find("the settings are not kept"), std::string::npos) << errors;
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;

    setenv("XDG_CONFIG_HOME", "relative/config", 1);
    const char* home = std::getenv("HOME");
    EXPECT_EQ(settings_path(), std::string(home ? home : "") + "/.config/duskdigger/settings");
}

}  // namespace

// Every picture the game composes against the plain order of painting: long
// random scripts run twice in the replay driver, once with the scenery painted
// by the reference below and once by the game, and each frame's whole picture
// compared, as composed and as the display shows it (the game presents only
// what changed; the reference, never watched, always the whole).
#include <gtest/gtest.h>

#include <allegro.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_state.h"
#include "media/images.h"
#include "media/sounds.h"
#include "platform/display.h"
#include "play/pause.h"
#include "render/damage.h"
#include "render/scenery.h"
#include "render/world_layers.h"
#include "replay/replay.h"
#include "sky/day_clock.h"
#include "support/game_fixture.h"
#include "world/blasts.h"

namespace {

struct SkyPicture {
    BITMAP** image;
    int x, y;
};

// The sky's small pictures where the game places them, back to front.
const SkyPicture first_stars[] = {
    {&star1_image, 256, 64}, {&star1_image, 480, 256}, {&star2_image, 390, 96}, {&star3_image, 780, 32},
};
const SkyPicture late_stars[] = {{&star1_image, 113, 187}, {&star1_image, 280, 356}, {&star2_image, 242, 137}};
const SkyPicture clouds_behind[] = {{&cloud1_image, 128, 100}, {&cloud2_image, 512, 128}};
const SkyPicture clouds_in_front[] = {{&cloud3_image, 700, 48}, {&cloud2_image, 320, 96}};

BITMAP* sky = nullptr;

template <int N>
void paint(const SkyPicture (&pictures)[N])
{
    for (const SkyPicture& picture : pictures)
        draw_sprite(sky, *picture.image, picture.x, picture.y);
}

// The straightforward composition: the back buffer cleared, the whole sky
// composed on a canvas of its own and copied over it, then both world layers
// masked over the whole screen; and every sprite drawn, under the menu's
// panel as well.
void plain_scenery()
{
    lift_cover();
    rectfill(back_buffer, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, makecol(0, 0, 0));
    const int32_t clock = game.day_clock;
    for (int band = 0; band < 8; ++band) {
        const int grey = 128 + 8 * band - clock / 64;
        rectfill(sky, 0, 600 * band / 8, 800, 600 * (band + 1) / 8, makecol(grey, grey, 255 - clock / 40));
    }
    if (clock > 6095)
        paint(first_stars);
    if (clock > 6501)
        paint(late_stars);
    const bool night = game.is_night != FLAG_CLEAR;
    const double angle = (night ? NIGHTFALL_CLOCK - clock : clock) * 3.14 * 1.4 / NIGHTFALL_CLOCK;
    draw_sprite(sky, night ? moon_image : sun_image, 128, static_cast<int>(256.0 - 192.0 * std::sin(angle)));
    paint(clouds_behind);
    masked_blit(mountain_image, sky, game.camera_x / 10, 0, 0, 0, 800, 600);
    paint(clouds_in_front);
    blit(sky, back_buffer, 0, 0, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    masked_blit(backdrop_layer, back_buffer, game.camera_x, game.camera_y, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    masked_blit(level_layer, back_buffer, game.camera_x, game.camera_y, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
}

uint64_t picture_hash(const BITMAP* picture)
{
    uint64_t hash = 0;
    for (int y = 0; y < picture->h; ++y)
        hash = hash * 31 + std::hash<std::string_view>()(std::string_view(
                               reinterpret_cast<const char*>(picture->line[y]), picture->w * 4u));
    return hash;
}

struct FramePictures {
    uint64_t composed;  // back_buffer after the frame
    uint64_t shown;     // the display: the frame before, presented at the start of this one
};

// What the pictures of a run showed, so that a run that missed one fails.
struct Seen {
    int nights, blasts, inventories, left_edges, right_edges, top_edges, muted, paused;
    int blasts_in_a_moving_view;  // a crater may be painted while the camera follows the hero
};

std::vector<FramePictures> pictures;
Seen seen;

void keep_picture(int)
{
    static int32_t last_camera_x = 0;
    pictures.push_back({picture_hash(back_buffer), picture_hash(display_bitmap())});
    seen.nights += game.is_night == FLAG_SET;
    for (const Blast& blast : blasts)
        if (blast.active != 0) {
            seen.blasts += 1;
            seen.blasts_in_a_moving_view += game.camera_x != last_camera_x;
            break;
        }
    last_camera_x = game.camera_x;
    seen.inventories += game.inventory_open == FLAG_SET;
    seen.left_edges += game.camera_x == 0;
    seen.right_edges += game.camera_x == level_layer->w - SCREEN_WIDTH;
    seen.top_edges += game.camera_y == 0;
    seen.muted += sound_muted();
    seen.paused += game_paused();
}

// Days and nights with dusk and dawn brought near, many zombies, bombs (going
// off while the view moves) and chillies in the inventory and dropped, cells
// dug and set, the framerate text, the sound's mark and the pause, games
// ended and begun, and the view put at every edge of the world.
std::string random_script(unsigned seed, int passes)
{
    std::mt19937 random(seed);
    auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const char* const keys[] = {"LEFT", "RIGHT", "UP", "DOWN", "SPACE", "LEFT", "RIGHT", "DOWN", "F2", "ESC", "M", "P"};
    std::ostringstream script;
    // The first night's wave walks into rows of bombs on both sides of the sleeper.
    script << "set day_number " << 20 + pick(20) << "\nset day_clock 7900\n";
    for (int column = 12; column < 62; ++column)
        if (column < 35 || column > 38)
            script << "tile " << column << " 23 97\n";
    // Dawn comes while the bombs go off, and he walks away at the edge of
    // the view's box: craters are painted while the camera follows him.
    script << "wait " << 70 + pick(30) << "\nset day_clock 24\nset hero_x 446\nhold 200 RIGHT\n";
    for (int done = 0; done < passes;) {
        const int choice = pick(100);
        if (choice < 25) {
            const int n = 1 + pick(90);
            script << "wait " << n << "\n";
            done += n;
        } else if (choice < 70) {
            const int n = 1 + pick(60);
            script << "hold " << n << " " << keys[pick(12)];
            if (pick(2) != 0)
                script << " " << keys[pick(8)];
            script << "\n";
            done += n;
        } else if (choice < 76) {
            script << "set day_clock " << (pick(2) ? 8000 + pick(128) : 20 + pick(200)) << "\n";
        } else if (choice < 84) {
            const int edge = pick(4);
            script << "set camera_x " << (edge == 0 ? 0 : edge == 1 ? 7392 : pick(7393)) << "\n"
                   << "set hero_x " << (edge == 0 ? pick(40) : edge == 1 ? 730 + pick(39) : pick(769)) << "\n"
                   << "set camera_y " << (pick(2) ? 0 : 424) << "\n"
                   << "set hero_y " << pick(569) << "\n";
        } else if (choice < 92) {
            const int code = pick(3);
            script << "tile " << pick(256) << " " << pick(32) << " " << (code == 0 ? 0 : 1 + pick(24)) << "\n";
        } else if (choice < 97) {
            script << "slot " << pick(16) << " " << 1 + pick(2) << "\n";
        } else {
            script << "hold 20 ESC\n";  // the game ends and the next begins
            done += 20;
        }
    }
    return script.str();
}

// What a run of the script leaves: each frame's picture and what they showed.
struct RunPictures {
    std::vector<FramePictures> pictures;
    Seen seen;
};

// Runs the script with `scenery` in a child process, so that each run starts
// from the same program state, as a run of the replay driver does.
RunPictures run_pictures(const std::string& script_text, void (*scenery)())
{
    int pipe_ends[2];
    EXPECT_EQ(pipe(pipe_ends), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(pipe_ends[0]);
        paint_scenery = scenery;
        reset_program();
        build_world_layers();  // the real valley, as the program's start builds it
        std::istringstream script(script_text);
        std::ostringstream errors;
        ReplayOptions options;
        options.after_frame = keep_picture;
        options.restart_after_game_over = true;
        const int code = run_replay_script(script, "random", options, errors);
        const size_t count = pictures.size();
        const bool written = write(pipe_ends[1], &seen, sizeof seen) == sizeof seen
                             && write(pipe_ends[1], &count, sizeof count) == sizeof count
                             && write(pipe_ends[1], pictures.data(), count * sizeof(FramePictures))
                                    == static_cast<ssize_t>(count * sizeof(FramePictures));
        _exit(code == 0 && written ? 0 : 1);
    }
    close(pipe_ends[1]);
    RunPictures run{};
    size_t count = 0;
    FILE* from_child = fdopen(pipe_ends[0], "rb");
    if (std::fread(&run.seen, sizeof run.seen, 1, from_child) == 1
        && std::fread(&count, sizeof count, 1, from_child) == 1) {
        run.pictures.resize(count);
        EXPECT_EQ(std::fread(run.pictures.data(), sizeof(FramePictures), count, from_child), count);
    }
    std::fclose(from_child);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the run failed";
    return run;
}

class ReferenceFrames : public GameTest, public ::testing::WithParamInterface<unsigned> {
protected:
    // The sounds are loaded before either run, so that both start alike.
    void SetUp() override
    {
        load_sounds_once();
        GameTest::SetUp();
        sky = create_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT);
    }
    void TearDown() override { destroy_bitmap(sky); }
};

TEST_P(ReferenceFrames, EveryPictureIsTheOneThePlainOrderPaints)
{
    const std::string script = random_script(GetParam(), 4000);
    const RunPictures plain = run_pictures(script, plain_scenery);
    const RunPictures game_run = run_pictures(script, paint_sky);
    const std::vector<FramePictures>& expected = plain.pictures;
    const std::vector<FramePictures>& drawn = game_run.pictures;
    const Seen& seen = game_run.seen;

    ASSERT_GT(expected.size(), 2000u);
    ASSERT_EQ(drawn.size(), expected.size());
    for (size_t frame = 0; frame < expected.size(); ++frame) {
        ASSERT_EQ(drawn[frame].composed, expected[frame].composed) << "first different picture: frame " << frame + 1;
        ASSERT_EQ(drawn[frame].shown, expected[frame].shown) << "first different display: frame " << frame + 1;
    }
    EXPECT_GT(seen.nights, 0);
    EXPECT_GT(seen.blasts, 0);
    EXPECT_GT(seen.blasts_in_a_moving_view, 0);
    EXPECT_GT(seen.inventories, 0);
    EXPECT_GT(seen.left_edges, 0);
    EXPECT_GT(seen.right_edges, 0);
    EXPECT_GT(seen.top_edges, 0);
    EXPECT_GT(seen.muted, 0);
    EXPECT_GT(seen.paused, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ReferenceFrames, ::testing::Values(1u, 2u, 3u));

}  // namespace

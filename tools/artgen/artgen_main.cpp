// duskdigger-artgen: draws every picture of the game into a data folder.
//
//   duskdigger-artgen OUTPUT_DIR
//
// The pictures are made from code only, so the same program always writes
// the same bytes.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "bmp_file.h"
#include "effects.h"
#include "hero.h"
#include "screens.h"
#include "sky.h"
#include "table_screens.h"
#include "tiles.h"
#include "zombies.h"

namespace {

// Lays frames side by side, frame k at x = first_x + k * frame width.
void place_row(art::Canvas& sheet, const std::vector<art::Canvas>& frames, int first_x) {
    // The step is each frame's own width, so the frames of a row must be equally wide. Pasting
    // copies transparent pixels as well, and whatever falls beyond the sheet is dropped without an
    // error, so a sheet that is too narrow silently loses frames.
    for (size_t k = 0; k < frames.size(); ++k) sheet.paste(frames[k], first_x + static_cast<int>(k) * frames[k].width(), 0);
}

// The fixed width leaves room for 32 frames of 32 pixels.
art::Canvas hero_sheet() {
    art::Canvas sheet(1024, 32);
    place_row(sheet, art::hero_frames(), 0);
    return sheet;
}

// The zombie frames have the first 4096 pixels, 128 places of 32, and the craters the last 256.
// The craters are pasted second and would overwrite any zombie frame that reached past 4096.
art::Canvas zombie_sheet() {
    art::Canvas sheet(4352, 32);
    place_row(sheet, art::zombie_frames(), 0);
    place_row(sheet, art::crater_frames(), 4096);
    return sheet;
}

// The sheet's size comes from the first frame, so the list must not be empty and all its frames
// should share that size.
art::Canvas row_sheet(const std::vector<art::Canvas>& frames) {
    art::Canvas sheet(frames[0].width() * static_cast<int>(frames.size()), frames[0].height());
    place_row(sheet, frames, 0);
    return sheet;
}

}  // namespace

// Returns 2 for a wrong argument count, 1 when a step throws and 0 when every picture was written.
// The first failure ends the run, and files saved before it stay in the folder.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    const std::string dir = std::string(argv[1]) + "/";
    try {
        // Has to come before the first save, which creates Allegro bitmaps, and sits inside the
        // try because it throws when Allegro can't start.
        art::start_headless_allegro();
        auto save = [&](const art::Canvas& picture, const char* name) { art::save_canvas(picture, dir + name); };
        save(art::make_tile_sheet(), "tiles.bmp");
        save(hero_sheet(), "hero.bmp");
        save(zombie_sheet(), "zombie.bmp");
        save(row_sheet(art::parachute_frames()), "zombieextra.bmp");
        save(row_sheet(art::explosion_frames()), "explosion.bmp");
        // The picture variants count from 0, the file names from 1.
        save(art::cloud_picture(0), "cloud1.bmp");
        save(art::cloud_picture(1), "cloud2.bmp");
        save(art::cloud_picture(2), "cloud3.bmp");
        save(art::star_picture(0), "star1.bmp");
        save(art::star_picture(1), "star2.bmp");
        save(art::star_picture(2), "star3.bmp");
        save(art::sun_picture(), "sun.bmp");
        save(art::moon_picture(), "moon.bmp");
        save(art::mountain_picture(), "mountain_bg.bmp");
        save(art::last_warning_banner(), "qelt.bmp");
        save(art::morning_banner(), "morning.bmp");
        save(art::getting_late_banner(), "gettinglate.bmp");
        save(art::paused_banner(), "paused.bmp");
        save(art::title_screen(), "intro.bmp");
        save(art::key_legend(), "intro_keys.bmp");
        save(art::story_screen(), "introtext.bmp");
        save(art::success_screen(), "successworld1.bmp");
        save(art::score_panel(), "score.bmp");
        save(art::story_indicator(true), "on.bmp");
        save(art::story_indicator(false), "off.bmp");
        save(art::title_scroll_band(), "introscrolly.bmp");
        save(art::version_label(), "version.bmp");
        save(art::sound_off_mark(), "soundoff.bmp");
        save(art::lettering_sheet(), "lettering.bmp");
        save(art::summary_sheet(), "summary.bmp");
        save(art::best_runs_screen(), "bestruns.bmp");
        save(art::options_screen(), "options.bmp");
        save(art::controls_screen(), "controls.bmp");
        save(art::viewer_bar(), "viewer.bmp");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "duskdigger-artgen: %s\n", e.what());
        return 1;
    }
    return 0;
}

// Whole screens, banners and labels: title, key legend, story, success,
// the three time-of-day banners, the score panel and the small labels.
#pragma once
#include "canvas.h"

namespace art {

Canvas title_screen();            // intro.bmp, 800 by 600
Canvas key_legend();              // intro_keys.bmp, 256 by 145
Canvas story_screen();            // introtext.bmp
Canvas success_screen();          // successworld1.bmp
Canvas story_indicator(bool on);  // on.bmp / off.bmp, drawn at (752, 141) in the legend's F3 row
Canvas sound_off_mark();          // soundoff.bmp, drawn over the picture while the sound is off
Canvas version_label();           // version.bmp, drawn at (716, 580)
Canvas title_scroll_band();       // introscrolly.bmp, scrolls under the title
Canvas score_panel();             // score.bmp, under the score numbers
Canvas morning_banner();          // the banners: top-left 400 by 300 is shown
Canvas getting_late_banner();
Canvas last_warning_banner();
Canvas paused_banner();           // paused.bmp, over the frame that stands still
Canvas lettering_sheet();         // lettering.bmp, the game's own text: see the art direction in README.md
Canvas summary_sheet();           // summary.bmp, the end-of-game summary's panel and distance bar
Canvas viewer_bar();              // viewer.bmp, the watching viewer's progress bar and its marks

}  // namespace art

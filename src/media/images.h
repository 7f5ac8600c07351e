// Images: the sprite banks cut from their sheets, the single pictures and the work bitmaps.
#pragma once

#include <allegro.h>
#include <cstdint>

#include "media/block_mask.h"

// Magenta: transparent in every masked draw. A macro because the pixel value
// depends on the colour depth chosen at start-up.
#define MASK_COLOUR makecol(255, 0, 255)

constexpr int TILE_IMAGE_COUNT = 128;
constexpr int ICON_IMAGE_COUNT = 64;
constexpr int HERO_IMAGE_COUNT = 32;
constexpr int ZOMBIE_IMAGE_COUNT = 64;
constexpr int CRATER_IMAGE_COUNT = 8;
constexpr int TALL_ZOMBIE_IMAGE_COUNT = 8;
constexpr int BLAST_IMAGE_COUNT = 8;

// Sprite banks, each frame a bitmap of its own; the mirrored banks face right.
extern BITMAP* tile_images[TILE_IMAGE_COUNT];          // 32x32, indexed by tile code; [0] all MASK_COLOUR
extern BITMAP* icon_images[ICON_IMAGE_COUNT];          // 32x32 inventory icons, from x 3072 of the tile sheet
extern BITMAP* hero_images[HERO_IMAGE_COUNT];          // 32x32, facing left
extern BITMAP* hero_images_mirrored[HERO_IMAGE_COUNT]; // 32x32, facing right
extern BITMAP* zombie_images[ZOMBIE_IMAGE_COUNT];      // 32x32, facing left
extern BITMAP* zombie_images_mirrored[ZOMBIE_IMAGE_COUNT];
extern BITMAP* crater_images[CRATER_IMAGE_COUNT];      // 32x32, from x 4096 of the zombie sheet
extern BITMAP* tall_zombie_images[TALL_ZOMBIE_IMAGE_COUNT];  // 64x128 parachute overlays, facing left
extern BITMAP* tall_zombie_images_mirrored[TALL_ZOMBIE_IMAGE_COUNT];
extern BITMAP* blast_images[BLAST_IMAGE_COUNT];        // 64x64 explosion frames

// Single pictures.
extern BITMAP* cloud1_image;
extern BITMAP* cloud2_image;
extern BITMAP* cloud3_image;
extern BITMAP* star1_image;
extern BITMAP* star2_image;
extern BITMAP* star3_image;
extern BITMAP* late_warning_banner;   // top-left 400x300 shown
extern BITMAP* morning_banner;
extern BITMAP* getting_late_banner;
extern BITMAP* paused_banner;         // 400x300 over the frame that stands still, below it at y 300 the
                                      // same on a panel that hides a day's banner; the game letters the note
extern BITMAP* mountain_image;        // at least 1539x600, scrolled at a tenth of the camera
extern BlockMask mountain_blocks;     // the mountains' transparent sky and solid foot, for fast drawing
extern BITMAP* title_image;           // 800x600; its size sizes every whole-screen copy
extern BITMAP* title_keys_image;      // top-left 256x145 shown; the game letters the keys on it
extern BITMAP* story_image;
extern BITMAP* success_image;
extern BITMAP* score_panel_image;
extern BITMAP* sun_image;
extern BITMAP* moon_image;
extern BITMAP* story_on_image;
extern BITMAP* story_off_image;
extern BITMAP* title_scroll_image;    // wider than 800; its height is the band's
extern BITMAP* version_image;
extern BITMAP* sound_off_image;       // the mark shown while the sound is off
extern BITMAP* viewer_bar_image;      // the watching viewer's progress bar: its 800x48 band, and under it at
                                      // y 48 the 16x16 hero's head, play and pause marks, day and night swatches
extern BITMAP* paused_canvas;         // 400x300: the PAUSED banner lettered, presented over the frame
extern BITMAP* viewer_bar_canvas;     // 800x48: the progress bar composed, presented over the picture
extern BITMAP* lettering_image;       // the game's own text: see media/lettering.h
extern BITMAP* best_runs_image;       // 800x600 table of best runs, its cursor's ring (728x30) at y 600
extern BITMAP* options_image;         // 800x600 options screen, its row ring (728x30) at 36,600, volume bars 220x16 at y 630 (empty) and 650 (full)
extern BITMAP* controls_image;        // 800x600 controls screen, cell rings 190x30 at 0,600 (chosen) and 200,600 (waiting), row ring 728x30 at 36,632
extern BITMAP* summary_image;         // the end-of-game summary: panel 480x232, bars 352x20 at y 232 (empty) and 252 (full)

// Work bitmaps.
extern BITMAP* level_layer;      // 8192x1024: the terrain in front
extern BITMAP* backdrop_layer;   // 8192x1024: what shows behind the terrain
extern BITMAP* back_buffer;      // 800x600: every frame is composed here
extern BITMAP* scenery_copy;     // back_buffer's size: the frame cache's copy of the scenery
extern BITMAP* hud_canvas;       // 800x64: the enlarged score bar and its scan lines, top 32 rows shown
extern BITMAP* hud_strip;        // 800x16: the score bar at natural size
constexpr int INVENTORY_PANEL_WIDTH = 313;
constexpr int INVENTORY_PANEL_HEIGHT = 311;
extern BITMAP* inventory_panel;  // INVENTORY_PANEL_WIDTH x INVENTORY_PANEL_HEIGHT: painted by the menu

// How many times pictures were loaded (by either half, in either thread):
// equal counts, the same pictures.
uint32_t images_loaded();

// Loads every picture from the working directory and cuts the sheets. A file
// that is missing or refused (see media/bmp_reader.h; a refused one is
// named in one line on standard error) becomes a MASK_COLOUR bitmap of the
// size the game relies on, so the game runs with any data folder.
void load_images();

// The two halves of load_images: what the title screen shows (and the back
// buffer it is composed in), and everything else, the best runs' table too.
// The program shows the title while another thread loads the rest, which
// touches no picture of the first half.
void load_title_images();
void load_play_images();

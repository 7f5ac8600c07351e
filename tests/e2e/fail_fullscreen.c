/* Preloaded into the game to make this machine one with no full screen:
 * set_gfx_mode fails for the full-screen cards and for any window larger than
 * 800x600 (the full screen is a window of the monitor's size), and passes
 * every other call to the library. Each call is appended to the file named by FAIL_FULLSCREEN_LOG
 * as "full-screen|windowed|card N WIDTHxHEIGHT set|refused|failed", so a test
 * can tell that the switch was tried and what the game did then. With
 * FAIL_EVERY_MODE set, the window is refused as well: a machine with no
 * display mode at all. */
#define _GNU_SOURCE
#include <allegro.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>

typedef int (*set_gfx_mode_function)(int, int, int, int, int);

static int full_screen(int card)
{
    return card == GFX_AUTODETECT || card == GFX_AUTODETECT_FULLSCREEN;
}

static int refused(int card, int w, int h)
{
    return full_screen(card) || w > 800 || h > 600 || getenv("FAIL_EVERY_MODE");
}

static void log_call(int card, int w, int h, const char *outcome)
{
    const char *path = getenv("FAIL_FULLSCREEN_LOG");
    if (!path)
        return;
    FILE *log = fopen(path, "a");
    if (!log)
        return;
    if (full_screen(card))
        fprintf(log, "full-screen");
    else if (card == GFX_AUTODETECT_WINDOWED)
        fprintf(log, "windowed");
    else
        fprintf(log, "card %d", card);
    fprintf(log, " %dx%d %s\n", w, h, outcome);
    fclose(log);
}

int set_gfx_mode(int card, int w, int h, int v_w, int v_h)
{
    static set_gfx_mode_function library_set_gfx_mode;
    if (!library_set_gfx_mode)
        library_set_gfx_mode = (set_gfx_mode_function)dlsym(RTLD_NEXT, "set_gfx_mode");
    if (refused(card, w, h)) {
        ustrzcpy(allegro_error, ALLEGRO_ERROR_SIZE, "no such mode on this machine");
        log_call(card, w, h, "refused");
        return -1;
    }
    const int result = library_set_gfx_mode(card, w, h, v_w, v_h);
    log_call(card, w, h, result == 0 ? "set" : "failed");
    return result;
}

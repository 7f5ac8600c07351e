// load_media: every picture and sound of a data folder loaded as the game loads them, for a run under valgrind.
//
// The library is not built with the sanitizers, so only valgrind sees what
// a damaged file could make its code write outside its memory. This loads
// the folder's pictures at every colour depth the game may run at (each
// read or converted in its own way), then decodes its sounds and reads
// them as silence, and ends. Usage: load_media DATA_FOLDER
#include <allegro.h>
#include <unistd.h>

#include <cstdio>
#include <initializer_list>

#include "media/images.h"
#include "media/sounds.h"
#include "platform/headless.h"

int main(int argc, char** argv)
{
    if (argc != 2 || chdir(argv[1]) != 0) {
        std::fprintf(stderr, "usage: load_media DATA_FOLDER\n");
        return 2;
    }
    init_headless();
    for (int depth : {15, 16, 24, 32}) {
        set_color_depth(depth);
        load_images();
    }
    load_sounds();
    load_silent_sounds();
    return 0;
}

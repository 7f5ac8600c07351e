// duskdigger-listen: the game in its window, with its sound, showing any replay script, for measuring the mix.
//
// The program's --watch shows recordings only (keys held, nothing set); a
// script that sets up a busy moment directly (bench/busy_night.txt: day 30,
// rows of bombs) is shown here the same way, so its sound can be recorded
// from the real device.  Usage: duskdigger-listen SCRIPT (run in data/).
#include <fstream>
#include <iostream>

#include "platform/quit.h"
#include "session/command_line.h"
#include "session/session.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: duskdigger-listen SCRIPT\n";
        return 2;
    }
    static ProgramOptions options;
    std::ifstream file(argv[1]);
    if (!file || !parse_script(file, argv[1], options.watched, std::cerr, SCRIPT_REPLAY))
        return 2;
    options.watching = true;
    options.watched_path = argv[1];
    return finish_program(game_main(options));
}

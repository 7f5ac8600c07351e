// Dusk Digger: the program's entry point.
#include <allegro.h>

#include <cstdio>
#include <exception>

#include "platform/quit.h"
#include "scripts/recording.h"
#include "session/command_line.h"
#include "session/data_folder.h"
#include "session/session.h"

namespace {

int run_program(int argc, char** argv)
{
    static ProgramOptions options;
    const int refused = read_command_line(argc, argv, options);
    if (refused >= 0)
        return refused;
    // The script to watch is read and the recording's working folder held by
    // now, so that the files named are found where the player named them.
    if (!enter_data_folder())
        return 1;
    set_last_words(finish_recording);
    return finish_program(game_main(options));
}

}  // namespace

// Whatever the standard library throws (memory running out, a stream that
// fails) ends the program with one line and code 1, never with an abort.
int main(int argc, char** argv)
{
    try {
        return run_program(argc, argv);
    } catch (const std::exception& problem) {
        std::fprintf(stderr, "duskdigger: %s\n", problem.what());
    } catch (...) {
        std::fprintf(stderr, "duskdigger: an unexpected error\n");
    }
    return 1;
}
END_OF_MAIN()

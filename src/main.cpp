// Dusk Digger: the program's entry point.
#include <allegro.h>

#include "platform/quit.h"
#include "session/command_line.h"
#include "session/recording.h"
#include "session/session.h"

int main(int argc, char** argv)
{
    static ProgramOptions options;
    const int refused = read_command_line(argc, argv, options);
    if (refused >= 0)
        return refused;
    if (!enter_data_folder())
        return 1;
    set_last_words(finish_recording);
    return finish_program(game_main(options));
}
END_OF_MAIN()

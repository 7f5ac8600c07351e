// Dusk Digger: the program's entry point.
#include <allegro.h>

#include "frame/command_line.h"
#include "frame/main_loop.h"
#include "frame/quit.h"

int main(int argc, char** argv)
{
    static ProgramOptions options;
    const int refused = read_command_line(argc, argv, options);
    if (refused >= 0)
        return refused;
    if (!enter_data_folder())
        return 1;
    return finish_program(game_main(options));
}
END_OF_MAIN()

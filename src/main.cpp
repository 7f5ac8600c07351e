// Dusk Digger: the program's entry point.
#include <allegro.h>

#include "frame/main_loop.h"
#include "frame/quit.h"

int main()
{
    return finish_program(game_main());
}
END_OF_MAIN()

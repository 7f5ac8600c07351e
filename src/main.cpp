// Dusk Digger: the program's entry point.
#include <allegro.h>

#include "frame/main_loop.h"

int main()
{
    game_main();
}
END_OF_MAIN()

// Random numbers: the game's one source of chance, with a seam tests can steer.
#include "core/random.h"

#include <cstdlib>

namespace {
constexpr int SCRIPT_CAPACITY = 256;
int scripted[SCRIPT_CAPACITY];
int scripted_count = 0;
int scripted_next = 0;
long long draws = 0;
}

int game_rand()
{
    ++draws;
    if (scripted_next < scripted_count)
        return scripted[scripted_next++];
    return std::rand();
}

void script_rand(const int* values, int count)
{
    if (count > SCRIPT_CAPACITY)
        count = SCRIPT_CAPACITY;
    for (int i = 0; i < count; ++i)
        scripted[i] = values[i];
    scripted_count = count;
    scripted_next = 0;
}

long long rand_draws()
{
    return draws;
}

void reset_random()
{
    scripted_count = 0;
    scripted_next = 0;
}

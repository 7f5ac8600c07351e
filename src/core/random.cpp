// Random numbers: the game's one source of chance, with a seam tests can steer.
#include "core/random.h"

#include "core/game_state.h"

namespace {

constexpr int SCRIPT_CAPACITY = 256;
constexpr int LAG = 3;                // the front runs this far ahead of the rear
constexpr int WARM_UP_DRAWS = 310;    // the library's start discards ten rounds of the table
constexpr int32_t FIRST_SEED = 1;     // rand() never seeded draws as seeded with 1

int scripted[SCRIPT_CAPACITY];
int scripted_count = 0;
int scripted_next = 0;

SavedRandom& sequence = game.random;  // the generator, in the form it is kept in

uint32_t next_value()
{
    uint32_t& front = sequence.table[sequence.front];
    front += sequence.table[sequence.rear];
    sequence.front = (sequence.front + 1) % RANDOM_TABLE_SIZE;
    sequence.rear = (sequence.rear + 1) % RANDOM_TABLE_SIZE;
    return front >> 1;
}

// The library's seeding: a multiplicative sequence fills the table (Schrage's
// way, free of overflow), then ten rounds are drawn and thrown away.
void start_sequence()
{
    int32_t word = FIRST_SEED;
    sequence.table[0] = static_cast<uint32_t>(word);
    for (int i = 1; i < RANDOM_TABLE_SIZE; ++i) {
        const int32_t hi = word / 127773;
        const int32_t lo = word % 127773;
        word = 16807 * lo - 2836 * hi;
        if (word < 0)
            word += 2147483647;
        sequence.table[i] = static_cast<uint32_t>(word);
    }
    sequence.front = LAG;
    sequence.rear = 0;
    sequence.draws = 0;
    for (int i = 0; i < WARM_UP_DRAWS; ++i)
        next_value();
    sequence.started = true;
}

}  // namespace

int game_rand()
{
    if (!sequence.started)
        start_sequence();
    ++sequence.draws;
    if (scripted_next < scripted_count)
        return scripted[scripted_next++];
    return static_cast<int>(next_value());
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
    return sequence.draws;
}

void reset_random()
{
    scripted_count = 0;
    scripted_next = 0;
    start_sequence();
}

void save_random(SavedRandom& saved)
{
    if (!sequence.started)
        start_sequence();
    saved = sequence;
}

void restore_random(const SavedRandom& saved)
{
    sequence = saved;
}

// Snapshots: every byte of the rules' record taken, and every byte given back.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "core/game_state.h"
#include "scripts/snapshot.h"
#include "support/game_fixture.h"

namespace {

// The game state lays its own fields in the record's tail padding, which a
// copy of the record leaves alone: only the bytes up to there are the rules'.
struct AfterRules : Rules {
    char next;
};
size_t rules_bytes()
{
    static AfterRules probe;
    return static_cast<size_t>(&probe.next - reinterpret_cast<char*>(static_cast<Rules*>(&probe)));
}

unsigned char* rules_memory()
{
    return reinterpret_cast<unsigned char*>(static_cast<Rules*>(&game));
}

class SnapshotTest : public GameTest {};

// Every field of the record, whatever its module, is one value before the
// snapshot and another after it: a field the snapshot missed keeps the second.
// The two patterns are bytes a bool can hold.
TEST_F(SnapshotTest, EveryByteOfTheRulesTakenAndChangedComesBack)
{
    const size_t size = rules_bytes();
    ASSERT_GE(size, sizeof(Rules) - alignof(Rules));
    const int before_mode = game.windowed_mode;

    std::memset(rules_memory(), 0x01, size);
    auto snapshot = std::make_unique<Snapshot>();
    take_snapshot(*snapshot, ScriptPlace{}, 0);
    std::memset(rules_memory(), 0x00, size);
    ScriptPlace place{};
    restore_snapshot(*snapshot, place);

    size_t first_wrong = size;
    for (size_t b = 0; b < size && first_wrong == size; ++b)
        if (rules_memory()[b] != 0x01)
            first_wrong = b;
    EXPECT_EQ(first_wrong, size) << "byte " << first_wrong << " of " << size << " not given back";
    // The program's run is no part of the game shown: the display's mode stays.
    EXPECT_EQ(game.windowed_mode, before_mode);
}

}  // namespace

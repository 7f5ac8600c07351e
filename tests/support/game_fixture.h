// Test support: the game brought up headless once per process, and a fixture
// that puts every table back to its program-start state before each test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input_devices.h"
#include "replay/program_state.h"
#include "session/program_reset.h"

// init_headless, the initial level, the images from the working directory and
// the first world build; once per process.
void start_headless_once();

// The sounds as well (slower: only for tests that need real sample lengths).
void load_sounds_once();

// Number of times `file` was played since the sound log was last cleared
// (with the given pan, or any pan when pan is -1).
int plays_of(const char* file, int pan = -1);
// The files played since the log was cleared, in order, as "file@pan".
std::vector<std::string> played_sounds();

class GameTest : public ::testing::Test {
protected:
    void SetUp() override;
};

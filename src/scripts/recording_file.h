// Reading a recording file: shared between players, so read as hostile input, in bounds, before any window opens.
#pragma once

#include <cstddef>
#include <string>

#include "scripts/script.h"

// A recording's bounds. The game writes a line each time the keys held
// change, none longer than 256 bytes: twenty minutes of ordinary play come to
// tens of kilobytes (bench/long_game.txt, twenty scripted minutes, is 7 KB),
// and a game whose keys change on every one of its 72,000 passes, at the
// 20 to 50 bytes of a line holding a few keys (a pad's stick moving all the
// time), to 1.5 to 3.6 MB. Each line read is a command of about a hundred
// bytes: a file of the most one-pass lines is held in some 70 MB (twice that
// at most while it is read); blank lines and comments take no room.
constexpr size_t MOST_RECORDING_BYTES = 4 << 20;
constexpr size_t MOST_RECORDING_LINE = 1024;
// The passes of all the games of a recording, as the viewer counts them; each
// game holds at most the viewer's MOST_SURVEYED_PASSES (scripts/seek.h).
constexpr long long MOST_RECORDING_PASSES = 0x7fffffff;

// Reads the bytes of a recording named `name` (a byte-order mark at the start
// and CRLF line ends taken) into `script`: only what a recording holds, its
// first command not `game`, its counts within the bounds above. A last line
// without its newline that does not read (the game stopped while writing it)
// is dropped, with a line saying so in `warning`. False, with one line saying
// why (no newline, naming the file and the line) in `problem`.
bool parse_recording(const std::string& bytes, const char* name, Script& script, std::string& problem,
                     std::string& warning);

// Reads the recording file at `path` as parse_recording does: a regular file
// of text no larger than MOST_RECORDING_BYTES, of which no more is read.
bool read_recording(const char* path, Script& script, std::string& problem, std::string& warning);

// A recording's first line: which format it is in and which rules played it, and whether this build plays it.
#pragma once

#include <string>

// The versions a recording says it is of. One made before recordings said so
// is format 1, rules 1.
struct RecordingVersion {
    int format = 1;
    int rules = 1;
};

// The line the game writes first in every recording, with its newline:
// "# duskdigger recording FORMAT rules RULES". Older parsers take it as a comment.
std::string recording_version_line();

// The version a recording's first line names; format 1, rules 1 for any other
// first line. A number too long to read counts as the highest.
RecordingVersion recording_version(const std::string& first_line);

// Empty when this build plays a recording of `version` (its own version or
// an older one); otherwise why not, naming both versions, in one line without
// its newline.
std::string version_refusal(const RecordingVersion& version);

// Whether rules other than this build's played it: its replay here would be
// another game.
bool played_by_other_rules(const RecordingVersion& version);

// The version named by the file at `path`'s first line, reading no more than
// that line's worth; format 1, rules 1 for a file that cannot be read.
RecordingVersion recording_file_version(const std::string& path);

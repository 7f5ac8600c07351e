// The versions a recording names in its first line: of the file's format, and of the rules that played it.
#pragma once

// Raised when a recording comes to hold what an older build would misread
// (a new command, a new line it must take): an older build then refuses it
// instead of playing something else. Recordings without the line are 1.
constexpr int RECORDING_FORMAT = 2;

// Raised with every change of the rules that changes what any replay prints
// (a pass's state, a sound, a picture): a recording is a game only under the
// rules that played it, so a newer recording is refused and the best-runs
// table marks a run whose recording other rules made. Recordings without the
// line are 1.
constexpr int RULES_VERSION = 1;

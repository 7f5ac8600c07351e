// Printable text: what a file holds or is called, made safe to show on a terminal.
#pragma once

#include <string>
#include <string_view>

// `text` as a terminal may show it: a backslash as \\, ESC as \e, newline,
// return and tab as \n, \r, \t, every other control character (C0, DEL and
// the C1 range written in UTF-8) and every byte that is not part of valid
// UTF-8 as \xNN. Valid UTF-8 text otherwise passes unchanged, so a player's
// own names read as they were written.
std::string printable(std::string_view text);

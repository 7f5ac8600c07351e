// The calendar: a moment in seconds since 1970 written out, by the player's clock or in UTC.
#pragma once

#include <cstddef>

enum CalendarZone {
    LOCAL_TIME,  // as the player's clock shows it
    UTC_TIME,    // the same everywhere, whatever clock changes come
};

// `moment` written into `text` (of `size` bytes) by strftime's `format`;
// false, `text` then holding nothing to read, when the moment or its text does not fit.
bool write_moment(long long moment, CalendarZone zone, const char* format, char* text, size_t size);

// The calendar: a moment in seconds since 1970 written out, by the player's clock or in UTC.
#include "platform/calendar.h"

#include <ctime>

bool write_moment(long long moment, CalendarZone zone, const char* format, char* text, size_t size)
{
    const time_t when = static_cast<time_t>(moment);
    struct tm parts = {};
    const bool split = zone == LOCAL_TIME ? localtime_r(&when, &parts) != nullptr : gmtime_r(&when, &parts) != nullptr;
    return split && std::strftime(text, size, format, &parts) != 0;
}

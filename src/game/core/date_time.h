#pragma once
// The computer's local date and time, as the desktop reports it.
namespace ink {

struct DateTime {
    int year = 2000;
    int month = 1;   // 1..12
    int day = 1;     // 1..31
    int weekday = 6; // 0 Sunday .. 6 Saturday
    int hour = 0;    // 0..23
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

} // namespace ink

/*
 * Calendar arithmetic on the GameState clock fields: TurnMonth relies on DaysInMonth to roll the
 * day over after TurnDay has advanced it, and CalendarGives checks a date against the same month
 * lengths.
 */
#include "clock/calendar.h"

namespace ink {

int DaysInMonth(const GameState& s, int32_t& month) {
    // Only one 12 is taken off, so month 25 becomes 13 and gets 0 days.
    if (month >= 13) month -= 12;
    switch (month) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
        return 31;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    case 2:
        return s.ClockYear % 4 == 0 ? 29 : 28;
    default:
        return 0;
    }
}

std::string FormatDate(int year, int month, int day, int style) {
    auto twoDigits = [](int n) {
        std::string t = std::to_string(n);
        return t.size() == 1 ? "0" + t : t;
    };
    std::string y = std::to_string(year);
    if (style != 1 && y.size() > 2) y = y.substr(y.size() - 2);
    return y + "/" + twoDigits(month) + "/" + twoDigits(day);
}

void TurnDay(GameState& s) {
    s.ClockHour = 0;
    ++s.ClockDay;
    ++s.ClockWeekday;
    // A weekday out of range (a damaged save) comes back to Sunday rather than counting on.
    if (s.ClockWeekday >= 7 || s.ClockWeekday < 0) s.ClockWeekday = 0;
}

void TurnMonth(GameState& s) {
    int32_t month = s.ClockMonth;
    // Example: 32 December turns into day 1 and month 13. The block below then makes it month 1
    // and moves to the next year, unless the year already stands at ranges::kLastYear.
    if (s.ClockDay > DaysInMonth(s, month)) {
        s.ClockDay = 1;
        ++s.ClockMonth;
    }
    if (s.ClockMonth >= 13) {
        s.ClockMonth = 1;
        if (s.ClockYear < ranges::kLastYear) ++s.ClockYear;
    }
}

bool CalendarGives(const GameState& s) {
    int32_t month = s.ClockMonth;
    if (month < 1 || month > 12 || s.ClockDay < 1) return false;
    if (s.ClockDay <= DaysInMonth(s, month)) return true;
    // 1970 does not divide by 4, so its February has 28 days and the 29th passes only through this
    // exception.
    return s.ClockYear == kStartYear && month == 2 && s.ClockDay == 29;
}

} // namespace ink

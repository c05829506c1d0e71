#pragma once
// The game's own calendar: month lengths, the date text of the records, and the turn of the day,
// the month and the year.
#include <cstdint>
#include <string>

#include "state/game_state.h"

namespace ink {

// The year every new game starts in, on the computer's month and day.
inline constexpr int kStartYear = 1970;

// Days of `month` in ClockYear. A month of 13 or more is first brought back by 12, in the caller's
// variable (a deadline that falls in "month 13" is in January). February has 29 days in every
// year that divides by 4; a month outside 1..12 has 0 days.
int DaysInMonth(const GameState& s, int32_t& month);

// "1970/07/03" in style 1; any other style writes the year's last two characters: "70/07/03".
// Month and day always take two digits.
std::string FormatDate(int year, int month, int day, int style);

// The day turn at the hour's reaching 24: hour 0, the next day, the next weekday (Saturday is
// followed by Sunday).
void TurnDay(GameState& s);

// The month and year turn, right after the day turn: past the month's last day the calendar moves
// to the 1st of the next month, and past December to January of the next year. The
// last year a date can hold is followed by its own January again, so a game goes on however long
// it is played.
void TurnMonth(GameState& s);

// Whether the calendar can read ClockMonth and ClockDay in ClockYear: a month of 1 to 12 and a day
// within it, or the 29 February of the start year, which a new game begun on that day holds until
// its first midnight.
bool CalendarGives(const GameState& s);

} // namespace ink

#pragma once
// The values a saved variable can hold in a game, as the state list gives them: a number lies
// within [lo, hi], a text has at most maxChars characters. A file whose item leaves its variable's
// range is refused, so the game never runs on a value its arithmetic was not made for.
#include <algorithm>
#include <cstdint>
#include <string_view>

namespace ink {

struct VarRange {
    double lo = 0, hi = 0; // numbers; both 0 with maxChars > 0: a text only
    int maxChars = 0;      // texts; 0: no text
    // A number that is 0 (the reset's: a game not set up yet) or else lies within [lo, hi].
    bool orZero = false;
    bool holdsNumbers() const { return lo != 0 || hi != 0; }
    constexpr bool holds(double x) const { return (x >= lo && x <= hi) || (orZero && x == 0); }
    // The same for a whole number (the bounds are whole numbers well inside a double's exact range).
    constexpr bool holdsWhole(int64_t w) const {
        return (w >= static_cast<int64_t>(lo) && w <= static_cast<int64_t>(hi)) || (orZero && w == 0);
    }
};

namespace ranges {

// Money, copies, fees and assets: sums of many of these still fit a 64-bit whole number, and the
// game's own arithmetic on them saturates at these ends (money over a very long game).
inline constexpr int64_t kMoneyLimit = 1'000'000'000'000'000; // 10^15 yen
inline constexpr int64_t kCopiesLimit = 1'000'000'000'000'000;
// A code, counter or position with no tighter limit: sums, differences and negations of a few of
// these stay within a 32-bit whole number.
inline constexpr double kWide = 1'000'000;
// Fame, popularity, ratings and scores.
inline constexpr double kReal = 1'000'000'000;
// Knowledge points and setting levels (shown and drawn as whole numbers).
inline constexpr double kPoints = 1'000'000;
// An asset ranking's step: its assets over 200 000, at most.
inline constexpr double kAssetStepLimit = static_cast<double>(kMoneyLimit) / 200'000;
// Positions and sizes in the studio scene, in pixels.
inline constexpr double kScene = 100'000;
// A studio figure's target, in the scene's cells: the room's and a margin. A figure's steps stop at
// the edges of kScene, wherever a file put it and however long it walks.
inline constexpr double kSceneCells = 120;
// The calendar's last year: a year has four digits in the dates the game writes, and the calendar
// counts no year past this one.
inline constexpr double kLastYear = 9999;
// Fame: a few points per installment, volume or media deal, and saturating here. Any score that
// adds fame to the skills stays well inside kReal.
inline constexpr double kFameLimit = 1'000'000;
// The stamina cap: the set-up gives 25, the level-ups set 24, 27 and 29; a divisor of the bars.
inline constexpr double kStaminaCapFloor = 24;
inline constexpr double kStaminaCapLimit = 100;
// Work points: the player's own, an assistant's and a piece of equipment's (each a few points), and
// the studio's total, which the hiring, the dismissal and the purchases keep within these.
inline constexpr double kWorkPointsEach = 1'000;
inline constexpr double kWorkPoints = 10'000;
// An outing's, a side job's or a training course's minutes: the tables' longest is ten hours.
inline constexpr double kActivityMinutesLimit = 600;
// Days to a manuscript's deadline: play gives at most 20; a month's end and a deadline day of the
// month, each at most 31, bound what the deadline arithmetic gives from any saved date either way.
inline constexpr double kDeadlineDaysLimit = 62;
// The status line's ticks until it returns to the idle text.
inline constexpr double kStatusTicks = 20;
// A figure's appearance: the candidates' pictures, or 100 for a dismissed assistant's figure; each
// appearance has a block of this width in the figure sheet.
inline constexpr double kAppearanceLimit = 100;
inline constexpr double kFigureBlockWidth = 80;
// A figure's sprite: the set-up makes the flat's six pieces of furniture first (ids 0 to 5), then
// the player's figure and the four assistants' (6 to 10); rows past them keep 0.
inline constexpr double kFigureSpriteLast = 10;
// The player's name as the name window lets it be typed.
inline constexpr int kNameChars = 9;
// A comic's title: typed in the title windows (11 characters at most) or one of the game's own
// working titles ("短篇漫画(未授权的小说)"), with room to spare.
inline constexpr int kTitleChars = 32;
// A text the game composes or takes from its tables (lines, descriptions, messages).
inline constexpr int kTextChars = 4096;

constexpr VarRange num(double lo, double hi) {
    return {lo, hi, 0};
}
// A cap or divisor that the set-up gives its floor and the game only raises.
constexpr VarRange zeroOr(double lo, double hi) {
    return {lo, hi, 0, true};
}
constexpr VarRange text(int maxChars) {
    return {0, 0, maxChars};
}
inline constexpr VarRange wide = num(-kWide, kWide);
inline constexpr VarRange money = num(-static_cast<double>(kMoneyLimit), static_cast<double>(kMoneyLimit));
inline constexpr VarRange copies = num(0, static_cast<double>(kCopiesLimit));
inline constexpr VarRange anyText = text(kTextChars);
// An item that holds a number, a text or nothing.
inline constexpr VarRange reserved = {-static_cast<double>(kMoneyLimit), static_cast<double>(kMoneyLimit),
                                      kTextChars};
inline constexpr VarRange unsaved = {};

} // namespace ranges

// Characters of a UTF-8 text, as a range's maxChars counts them.
constexpr int CharCount(std::string_view text) {
    int n = 0;
    for (char ch : text)
        if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++n;
    return n;
}

// Adds to a money, copies or assets amount and stops at the ends of its range instead of
// overflowing.
constexpr int64_t SaturatingAdd(int64_t a, int64_t b, int64_t limit) {
    if (b > 0 && a > limit - b) return limit;
    if (b < 0 && a < -limit - b) return -limit;
    const int64_t r = a + b;
    return r > limit ? limit : r < -limit ? -limit : r;
}

// A count that play moves on by one: it stops at the top of its range.
constexpr int32_t CountedOn(int32_t count) {
    return count < ranges::kWide ? count + 1 : count;
}

// A number that play works out anew, within [-limit, limit] (a popularity, a relation, a score).
constexpr double Bounded(double x, double limit) {
    return std::clamp(x, -limit, limit);
}

// The studio's work points after a hire, a dismissal or a purchase, within their range.
constexpr int ClampedWorkPoints(int64_t points) {
    return static_cast<int>(std::clamp<int64_t>(points, 0, static_cast<int64_t>(ranges::kWorkPoints)));
}

// Fame after a gain: it stops at the top of its range.
constexpr double AddedFame(double fame, double gain) {
    return std::min(fame + gain, ranges::kFameLimit);
}

} // namespace ink

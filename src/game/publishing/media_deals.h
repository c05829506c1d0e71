#pragma once
// The anime, film and merchandise deals of a successful serial: the values and rules that the
// game step's media procedures (media_step.h) and the two deal windows share.
#include <cstdint>
#include <string>

#include "state/game_state.h"

namespace ink {

class Game;

// The author's income per broadcast.
inline constexpr int64_t kAnimeFee = 300'000;
// Days of production from the film contract to the wrap.
inline constexpr int kFilmProductionDays = 16;
// The cinema counter stops here: the run is over and has been reported.
inline constexpr int kFilmRunOver = 22;
// WinMode(43): which offer the offer window shows.
inline constexpr int kAnimeOffer = 0;
inline constexpr int kFilmOffer = 1;
// Merchandise kinds 0..4; kind 4 is the bank's mascot, offered only while the anime is on air.
inline constexpr int kMerchandiseKinds = 5;
inline constexpr int kBankMascot = 4;

struct MerchandiseKind {
    const char* firstLine; // follows "《" + title
    const char* secondLine;
    const char* question; // Label1(0) of the merchandise window
    const char* goods;    // Label2(0)
    int64_t fee;          // yen
    int picture;          // index of the window's Image1 that shows the goods
};
// The kind's texts, fee and picture; kind must be 0..4.
const MerchandiseKind& MerchandiseKindOf(int kind);

// "星期日" .. "星期六" for 0..6; the empty text for anything else.
std::string WeekdayName(int weekday);

// Days from today (0 = Sunday) to the weekday of the week that follows this week's Saturday, less a
// week: 7 - today + weekday, 1 to 13 days, 7 when both are the same weekday. An accepted anime
// first airs a week after that, 8 to 20 days on.
int DaysToWeekday(int today, int weekday);

// The offer window's two answers, after the window has closed (WinArg(43) the comic, WinMode(43)
// the offer).
void AcceptMediaOffer(Game& game);
void DeclineMediaOffer(Game& game);

// The merchandise window's acceptance: the fee in MediaOfferFee is paid and the kind is marked.
void SignMerchandiseDeal(Game& game, int comic, int kind);

} // namespace ink

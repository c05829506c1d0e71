#pragma once
// The comic market: every series on sale, the game's scripted rival series and, from their first
// collected volume on, the player's serials. The sales ranking ranks it by copies sold.
#include <string>

#include "market/rival_series.h"

namespace ink {

class Game;
struct GameState;

// The rival script: rival numbers 0..100. Number 0 enters on 3 July 1970 only.
constexpr int kRivalCount = 101;

// Appends a series at slot MarketCount as a rival slot (MarketComic -1) with a fresh sales momentum
// (one draw). Returns the slot, or -1 when every slot of the market is in use; then nothing changes.
int AddMarketSeries(Game& game, const std::string& title, const std::string& author, int baseSales,
                    int volumesSoFar, int finalVolumes, long long copiesSold);

// A serial of the player whose first collected volume has just gone on sale joins the market: its
// title, the player's full name as author, nothing sold yet, linked to the comic record. Returns
// the slot, or -1 when the market is full (the serial then stays off the market and its comic
// record keeps selling as before).
int AddPlayerSeries(Game& game, int comic);

// Gives the rival in `slot` its next volume when its countdown has run out.
void AdvanceRivalSeries(Game& game, int slot);

// The player's name as the market and the rankings show it.
std::string PlayerFullName(const GameState& s);

} // namespace ink

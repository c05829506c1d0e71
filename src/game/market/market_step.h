#pragma once
// What the game step runs of the comic market, the rankings and the press.
namespace ink {

class Game;

// Every hour: the asset ranking's rivals gain or lose, then the market's series sell.
void WalkAssetRanking(Game& game);
void SellMarketSeries(Game& game);
// 14:00, after the rival series' daily step: fan letters for running and ended serials.
void SendFanLetters(Game& game);
// 10:00 and 20:00: sorts the rankings and sets the pending ranking notice.
void CheckRankings(Game& game);
// At the day turn to the 28th: the announcement and the monthly popularity vote.
void OpenPopularityVote(Game& game);
// Every tick, also while no activity runs: shows a pending ranking notice not shown before.
void ShowRankingAward(Game& game);

} // namespace ink

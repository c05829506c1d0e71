// stand-in until the comic market, the rankings and the press are built: the hourly blocks, the fan
// letters and the ranking notices do nothing yet; on the 28th the vote is announced, but there is no
// vote window to follow.
#include "market/market_step.h"

#include "core/conversation_box.h"
#include "core/game.h"
#include "core/shell.h"

namespace ink {

void WalkAssetRanking(Game&) {}
void SellMarketSeries(Game&) {}
void SendFanLetters(Game&) {}
void CheckRankings(Game&) {}

void OpenPopularityVote(Game& game) {
    QueueTalkLine(game, "  今天是毎月惯例的漫画化人气投票的发表日。");
    ShowConversation(game, "报告");
}

void ShowRankingAward(Game&) {}

} // namespace ink

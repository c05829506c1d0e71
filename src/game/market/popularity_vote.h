#pragma once
// The monthly popularity vote (漫画化的人气投票): on the 28th the readers cast 1,001 ballots among
// the player and fifteen rival artists; the window shows the five with the most votes.
#include "ui/form.h"

namespace ink {

struct GameState;

// The ballots, the count and the order, as the window's Load runs them: VoteTally, VoteChance(0)
// from the player's fame, and the sort buffers.
void CastPopularityVote(Game& game);

class PopularityVoteWindow : public Form {
  public:
    explicit PopularityVoteWindow(Game& game);
    void Load() override;
    void Click(Control& c) override;
};

} // namespace ink

#pragma once
// Publishing rules that windows call (the game step's own are in publishing_step.h).
#include <cstdint>
#include <string>

namespace ink {

class Game;
struct GameState;

// The newcomer-award place of a score against a magazine's standard: 1 grand prize, 2 second prize,
// 3 honourable mention, 0 none.
int NewcomerAwardPlace(double score, double standard);
// The prize money of a place from the magazine's top fee, in whole ten-thousands below the top.
int64_t NewcomerPrizeMoney(int place, int64_t topFee);
// The editor reads ReviewComic: the greeting while ReviewPhase is 0, then the verdict.
void ReviewBroughtComic(Game& game);
// PublisherTrophy of every publisher from the prizes given and the comics that won them; returns
// how many trophies stand in the cabinet.
int RecountTrophies(GameState& s);
// "每周 " and the weekday of a magazine's serial deadline (or "每月 ", the day and "日").
std::string DeadlineText(const GameState& s, int magazine);
// The serial negotiation after an accepted serial offer, run to its end in one call.
void RunSerialOfferTalk(Game& game);

} // namespace ink

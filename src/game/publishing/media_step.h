#pragma once
// What the game step runs of the anime, film and merchandise deals. Every one of them may open
// modal windows; the step checks afterwards whether a window has ended the game.
namespace ink {

class Game;

// Every hour, for each comic in record order, right before its volumes' sales: the author's share
// of the film's box office on cinema days 1 to 20.
void EarnFilmIncome(Game& game, int comic);
// At the day turn, for each comic in record order after the queue and slot countdowns: the
// merchandise roll, then the anime's and the film's countdowns.
void AdvanceMediaDay(Game& game, int comic);

// The handlers of the media event types, given the entry that fired (already freed).
void OfferAnimeDeal(Game& game, int entry);        // type 10, 11:00
void BroadcastAnimeEpisode(Game& game, int entry); // type 11, 20:00
void OfferMerchandiseDeal(Game& game, int entry);  // type 13, 14:00
void EndAnimeRun(Game& game, int entry);           // type 14, 20:00
void OfferFilmDeal(Game& game, int entry);         // type 15, 11:00
void AnnounceFilmWrap(Game& game, int entry);      // type 16, 11:00

} // namespace ink

#pragma once
// What the game step runs of the anime, film and merchandise deals.
namespace ink {

class Game;

// Every hour, for each comic in record order, right before its volumes' sales: the film's box
// office.
void PayFilmIncome(Game& game, int comic);
// At the day turn: merchandise offers and the animation and film countdowns.
void RollMediaDeals(Game& game);

// The handlers of the media event types, given the entry that fired (already freed).
void HandleAnimeOffer(Game& game, int entry);       // type 10, 11:00
void HandleAnimeBroadcast(Game& game, int entry);   // type 11, 20:00
void HandleMerchandiseOffer(Game& game, int entry); // type 13, 14:00
void HandleAnimeEnded(Game& game, int entry);       // type 14, 20:00
void HandleFilmOffer(Game& game, int entry);        // type 15, 11:00
void HandleFilmWrapped(Game& game, int entry);      // type 16, 11:00

} // namespace ink

// stand-in until the anime, film and merchandise deals are built: their handlers do nothing.
#include "publishing/media_step.h"

namespace ink {

void PayFilmIncome(Game&, int) {}
void RollMediaDeals(Game&) {}

void HandleAnimeOffer(Game&, int) {}
void HandleAnimeBroadcast(Game&, int) {}
void HandleMerchandiseOffer(Game&, int) {}
void HandleAnimeEnded(Game&, int) {}
void HandleFilmOffer(Game&, int) {}
void HandleFilmWrapped(Game&, int) {}

} // namespace ink

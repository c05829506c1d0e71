#pragma once
// The start of a game: start values, the studio and every content table.
#include "core/date_time.h"
#include "core/game.h"

namespace ink {

// Gives a freshly reset state its start values and builds every content table. `now` is the
// computer's clock: it seeds the random generator, and the game starts in 1970 on its month, day,
// weekday and hour. Runs at every new game and at the start of every load.
void SetUpNewGame(Game& game, const DateTime& now);

// The random seed taken from the computer's clock: milliseconds since midnight.
uint64_t SeedFromClock(const DateTime& now);

} // namespace ink

// stand-in until the game step is built: the clock stands still.
#include "clock/game_step.h"

namespace ink {

void GameTick(Game&) {}

} // namespace ink

#pragma once
// The figures of the player and the assistants in the studio scene.
#include "state/game_state.h"

namespace ink {

// Appends a figure with the given appearance (0 the player, 1 an assistant's figure before anyone
// is hired) and gives it a 16 x 32 sprite out of view at (0, -32). Returns the figure's row, or -1
// when the figure table or the sprite pool is full (then nothing is appended).
int AddStudioCharacter(GameState& s, int appearance);

} // namespace ink

#pragma once
// The sprite pool: every figure, piece of furniture and piece of equipment in the studio scene is
// one entry of it, known by its id (the entry's index).
#include "state/game_state.h"

namespace ink {

// Takes the lowest free entry, stores the rectangle and its sheet position, gives it the depth key
// depthBase + y + id / 1000 and records the id in SpriteLast. Returns the id, or -1 when every
// entry is in use (then nothing is stored and SpriteLast keeps the previous id).
int AddSprite(GameState& s, int x, int y, int srcX, int srcY, int width, int height, int depthBase);

// Gives an entry back to the pool. The entry keeps its other columns until it is reused. An id
// outside the pool is ignored.
void RemoveSprite(GameState& s, int id);

} // namespace ink

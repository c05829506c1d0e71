#pragma once
// The furniture of the player's dwelling: sprites of the pool, listed in FurnitureSprite.
#include "state/game_state.h"

namespace ink {

inline constexpr int HOUSE_APARTMENT = 0; // the first flat
inline constexpr int HOUSE_STUDIO = 1;    // the studio reached by moving house

// Makes the furniture of the current PlayerHouse, appends every new sprite to the furniture list
// and remembers the bed and the desk-effect sprites. A house other than the flat or the studio
// gets nothing.
void BuildStudioFurniture(GameState& s);

} // namespace ink

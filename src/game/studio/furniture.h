#pragma once
// The furniture of the player's dwelling and the bought equipment: sprites of the pool, listed in
// FurnitureSprite; and the one move from the flat to the studio.
#include "state/game_state.h"

namespace ink {

class Game;

inline constexpr int HOUSE_APARTMENT = 0; // the first flat
inline constexpr int HOUSE_STUDIO = 1;    // the studio reached by moving house

// Makes the furniture of the current PlayerHouse, appends every new sprite to the furniture list
// and remembers the bed and the desk-effect sprites. A house other than the flat or the studio
// gets nothing.
void BuildStudioFurniture(GameState& s);

// Makes the sprites of equipment row `row` for the current PlayerHouse and appends them to the
// furniture list. A house without a place for it gets none.
void MakeEquipmentSprites(GameState& s, int row);

// "搬家": once only, for 50,000,000 yen, after a yes/no question. The studio's room, furniture and
// the owned equipment replace the flat's, and the player's figure stands by its new desk.
void MoveHouse(Game& game);

} // namespace ink

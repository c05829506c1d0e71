#pragma once
namespace ink {
class Game;
// One walking or animation step of the studio figures; sets CharacterWalking.
void UpdateStudioCharacters(Game& game);
// While the player is away: hides the player's figure and shows the bed empty.
void ParkPlayerFigure(Game& game);
} // namespace ink

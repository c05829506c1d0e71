// stand-in until the studio figures walk: nobody walks, so the clock is never held up; a player
// who is away is hidden and the bed shown empty.
#include "studio/figure_walk.h"

#include "core/game.h"

namespace ink {

void UpdateStudioCharacters(Game& game) { game.state().CharacterWalking = 0; }

void ParkPlayerFigure(Game& game) {
    auto& s = game.state();
    const int player = s.CharacterSprite[0];
    if (player >= 0 && player < static_cast<int>(s.SpriteSrcY.size())) s.SpriteSrcY[player] = -32;
    const int bed = s.FurnitureBedSprite;
    if (bed >= 0 && bed < static_cast<int>(s.SpriteSrcX.size())) s.SpriteSrcX[bed] = 98;
}

} // namespace ink

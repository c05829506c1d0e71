#include "studio/studio_characters.h"

#include "state/table.h"
#include "studio/sprite_pool.h"

namespace ink {

int AddStudioCharacter(GameState& s, int appearance) {
    if (s.CharacterCount < 0 || s.CharacterCount >= Capacity(s.CharacterSprite)) return -1;
    // The figure keeps the id the pool actually hands out, wherever the free entry lies.
    int sprite = AddSprite(s, 0, -32, 0, 0, 16, 32, 1000);
    if (sprite < 0) return -1;
    int row = TakeRow(s.CharacterCount, s.CharacterSprite);
    s.CharacterAppearance[row] = appearance;
    s.CharacterSprite[row] = sprite;
    return row;
}

} // namespace ink

#include "studio/furniture.h"

#include <span>

#include "state/table.h"
#include "studio/sprite_pool.h"

namespace ink {

namespace {

// Which remembered sprite a piece of furniture also is, besides its entry in the furniture list.
enum class Kept {
    None,
    Bed,
    PlayerDeskFx,
    AssistantDeskFx0,
    AssistantDeskFx1,
    AssistantDeskFx2,
    AssistantDeskFx3
};

struct Piece {
    int x, y, srcX, srcY, width, height, depthBase;
    Kept kept;
};

// clang-format off
constexpr Piece kFlat[] = {
    {81, 102, 0, 226, 244, 126, 100, Kept::None},
    {210, 86, 0, 128, 48, 48, 10, Kept::None},
    {212, 110, 48, 128, 16, 24, 10, Kept::None},
    {164, 94, 64, 128, 34, 47, 20, Kept::None},
    {148, 156, 98, 128, 74, 41, -20, Kept::Bed},
    {226, 101, 0, 216, 20, 10, 10, Kept::PlayerDeskFx},
};
// clang-format on

// clang-format off
constexpr Piece kStudio[] = {
    {302, 116, 358, 129, 48, 48, 10, Kept::None},
    {332, 116, 246, 180, 16, 28, 0, Kept::None},
    {268, 124, 262, 129, 48, 48, 10, Kept::None},
    {268, 124, 246, 152, 16, 28, -10, Kept::None},
    {288, 134, 310, 129, 48, 48, 10, Kept::None},
    {320, 158, 246, 128, 16, 24, 10, Kept::None},
    {236, 140, 262, 129, 48, 48, 10, Kept::None},
    {236, 140, 246, 152, 16, 28, -10, Kept::None},
    {256, 150, 310, 129, 48, 48, 10, Kept::None},
    {288, 175, 246, 128, 16, 24, 10, Kept::None},
    {168, 100, 98, 128, 74, 41, -20, Kept::Bed},
    {317, 132, 0, 216, 20, 10, 30, Kept::PlayerDeskFx},
    {281, 139, 262, 209, 20, 10, 10, Kept::AssistantDeskFx0},
    {301, 149, 262, 209, 20, 10, 10, Kept::AssistantDeskFx1},
    {248, 156, 262, 209, 20, 10, 10, Kept::AssistantDeskFx2},
    {269, 165, 262, 209, 20, 10, 10, Kept::AssistantDeskFx3},
    // The wall in front: drawn after every figure.
    {114, 57, 244, 229, 283, 200, 1200, Kept::None},
    {114, 57, 244, 229, 17, 42, 12, Kept::None},
};
// clang-format on

void Remember(GameState& s, Kept kept, int id) {
    switch (kept) {
    case Kept::None:
        break;
    case Kept::Bed:
        s.FurnitureBedSprite = id;
        break;
    case Kept::PlayerDeskFx:
        s.PlayerDeskFxSprite = id;
        break;
    case Kept::AssistantDeskFx0:
        s.AssistantDeskFxSprite[0] = id;
        break;
    case Kept::AssistantDeskFx1:
        s.AssistantDeskFxSprite[1] = id;
        break;
    case Kept::AssistantDeskFx2:
        s.AssistantDeskFxSprite[2] = id;
        break;
    case Kept::AssistantDeskFx3:
        s.AssistantDeskFxSprite[3] = id;
        break;
    }
}

} // namespace

void BuildStudioFurniture(GameState& s) {
    std::span<const Piece> pieces;
    if (s.PlayerHouse == HOUSE_APARTMENT)
        pieces = kFlat;
    else if (s.PlayerHouse == HOUSE_STUDIO)
        pieces = kStudio;

    for (const Piece& p : pieces) {
        int id = AddSprite(s, p.x, p.y, p.srcX, p.srcY, p.width, p.height, p.depthBase);
        if (id < 0) continue; // the pool is full: this piece is not made
        int row = TakeRow(s.FurnitureCount, s.FurnitureSprite);
        if (row >= 0) s.FurnitureSprite[row] = id;
        Remember(s, p.kept, id);
    }
}

} // namespace ink

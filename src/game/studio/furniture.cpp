/*
 * Creates the studio's furniture and equipment sprites from the sheet placement tables and handles
 * moving house. Each sprite made through Place is also recorded in FurnitureSprite, which
 * MoveHouse walks to remove the old dwelling's pieces before rebuilding. BuildStudioFurniture also
 * remembers the bed and desk-effect sprites so the walking figures can animate them.
 */
#include "studio/furniture.h"

#include <span>

#include "core/game.h"
#include "core/shell.h"
#include "state/table.h"
#include "studio/scene_window.h"
#include "studio/sheet_layout.h"
#include "studio/sprite_pool.h"

namespace ink {

namespace {

constexpr int64_t kMovePrice = 50000000;
constexpr int kEquipmentRows = 5;

bool SameRect(const sheet::Rect& a, const sheet::Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// Makes one sprite and lists it with the furniture. -1 when the pool is full (nothing is made).
int Place(GameState& s, const sheet::Placement& p) {
    const int id =
        AddSprite(s, p.x, p.y, p.source.x, p.source.y, p.source.width, p.source.height, p.depthBase);
    if (id < 0) return -1;
    // When TakeRow yields no row, the sprite still exists but is not recorded; its id is returned
    // either way.
    const int row = TakeRow(s.FurnitureCount, s.FurnitureSprite);
    if (row >= 0) s.FurnitureSprite[row] = id;
    return id;
}

bool ValidSprite(const GameState& s, int id) {
    return id >= 0 && id < Capacity(s.SpriteInUse);
}

} // namespace

void BuildStudioFurniture(GameState& s) {
    std::span<const sheet::Placement> pieces;
    // Any other house leaves the span empty, so nothing is built.
    if (s.PlayerHouse == HOUSE_APARTMENT)
        pieces = sheet::kFlatFurniture;
    else if (s.PlayerHouse == HOUSE_STUDIO)
        pieces = sheet::kStudioFurniture;

    // The bed and the desk effects are remembered for the figures, which animate them; the
    // assistants' desk effects in the order the desks are made.
    int assistantDesk = 0;
    for (const sheet::Placement& p : pieces) {
        const int id = Place(s, p);
        if (id < 0) continue;
        // A piece is recognised when all four fields of its source rectangle match the sheet's
        // rectangle.
        if (SameRect(p.source, sheet::kBedEmpty)) {
            s.FurnitureBedSprite = id;
        } else if (SameRect(p.source, sheet::kPlayerDeskFx)) {
            s.PlayerDeskFxSprite = id;
        } else if (SameRect(p.source, sheet::kAssistantDeskFx) && assistantDesk < 4) {
            s.AssistantDeskFxSprite[assistantDesk++] = id;
        }
    }
}

void MakeEquipmentSprites(GameState& s, int row) {
    for (const sheet::EquipmentPlacement& e : sheet::kEquipmentSprites)
        if (e.row == row && e.house == s.PlayerHouse) Place(s, e.sprite);
}

void MoveHouse(Game& game) {
    auto& s = game.state();
    PauseClock(game);
    // Any house but the flat is refused, and each early return resumes the clock paused above.
    if (s.PlayerHouse != HOUSE_APARTMENT) {
        ShowMessage(game, "只能搬一次家。", s.GameTitle);
        ResumeClock(game);
        return;
    }
    if (AskYesNo(game, "要花费5000万円，确定要搬家吗？", s.GameTitle) != kYes) {
        ResumeClock(game);
        return;
    }
    if (s.PlayerMoney - kMovePrice < 0) {
        ShowMessage(game, "钱不够。", s.GameTitle);
        ResumeClock(game);
        return;
    }
    AddMoney(game, -kMovePrice);
    s.PlayerHouse = HOUSE_STUDIO;
    SceneGraphicChange(game);

    // The flat's furniture and the equipment bought there go; the list keeps its old entries.
    const int listed = std::min(s.FurnitureCount, Capacity(s.FurnitureSprite));
    for (int i = 0; i < listed; ++i)
        if (ValidSprite(s, s.FurnitureSprite[i])) RemoveSprite(s, s.FurnitureSprite[i]);
    BuildStudioFurniture(s);
    for (int row = 0; row < kEquipmentRows; ++row)
        if (s.EquipmentOwned[row] == 1) MakeEquipmentSprites(s, row);

    const int player = s.CharacterSprite[0];
    if (ValidSprite(s, player)) {
        s.SpriteX[player] = 306;
        s.SpriteY[player] = 105;
        // Depth is the Y value plus id/1000, so sprite 7 gets 105.007 and sprites on the same row
        // keep a fixed order.
        s.SpriteDepth[player] = 105 + player / 1000.0;
    }
    // Plan state 1 skips the placement step and sends the player toward the studio desk.
    s.CharacterState[0] = 1;
    ResumeClock(game);
}

} // namespace ink

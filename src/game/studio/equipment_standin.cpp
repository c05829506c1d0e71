// stand-in until the equipment and moving house are built: the new room's picture, furniture and
// figures come with the studio scene.
#include "studio/equipment_standin.h"

#include "core/game.h"
#include "core/shell.h"

namespace ink {

void MoveHouse(Game& game) {
    auto& s = game.state();
    constexpr int64_t kPrice = 50000000;
    PauseClock(game);
    if (s.PlayerHouse != 0) {
        ShowMessage(game, "只能搬一次家。", s.GameTitle);
    } else if (AskYesNo(game, "要花费5000万円，确定要搬家吗？", s.GameTitle) == kYes) {
        if (s.PlayerMoney < kPrice) {
            ShowMessage(game, "钱不够。", s.GameTitle);
        } else {
            AddMoney(game, -kPrice);
            s.PlayerHouse = 1;
        }
    }
    ResumeClock(game);
}

} // namespace ink

#pragma once
// stand-in until the equipment and moving house are built: the move-house command with its
// question, refusals and payment, and a plain equipment shop.
#include "core/standin_windows.h"

namespace ink {

// "搬家": once only, for 50,000,000 yen, after a yes/no question.
void MoveHouse(Game& game);

class EquipmentShopWindow : public StandInDialog {
  public:
    explicit EquipmentShopWindow(Game& game) : StandInDialog(game, FormId::EquipmentShop, "购买设备") {}
};

} // namespace ink

#pragma once
// stand-in until publishing and serials is built: a plain window for ending a serial.
#include "core/standin_windows.h"

namespace ink {

class EndSerialWindow : public StandInDialog {
  public:
    explicit EndSerialWindow(Game& game) : StandInDialog(game, FormId::EndSerial, "让连载漫画终结") {}
};

} // namespace ink

#pragma once
// The accident notice, with its two kinds, as the game step shows it before it applies the loss.
#include "ui/form.h"

namespace ink {

// "发生事故": WinMode(20) 0 ink spilt on the manuscript, 1 a fire; "关闭" closes it.
class AccidentWindow : public Form {
  public:
    explicit AccidentWindow(Game& game);
    void Load() override;
    void Click(Control& c) override;
};

} // namespace ink

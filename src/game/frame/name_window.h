#pragma once
// The name window: a new game starts from the name typed here.
#include "ui/form.h"

namespace ink {

class NameWindow : public Form {
  public:
    explicit NameWindow(Game& game);
    void Load() override;
    void Click(Control& c) override;
};

} // namespace ink

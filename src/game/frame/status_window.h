#pragma once
// The status window: the player's name, money, date, level, stamina, work points and skills.
#include "ui/form.h"

namespace ink {

class StatusWindow : public Form {
  public:
    explicit StatusWindow(Game& game);
    void Load() override;
    void Unload() override;
    void Timer(Control& c) override;

  private:
    void redraw();
};

// The message child window: one centred label in a white box. Nothing in the game opens it.
class NoticeWindow : public Form {
  public:
    explicit NoticeWindow(Game& game);
    void Load() override;
};

} // namespace ink

#pragma once
// The send window for finished work and the serial milestone notice.
#include "state/game_state.h"
#include "ui/form.h"

namespace ink {

// Days from today to a magazine's next regular serial deadline: the deadline weekday of the
// following week, or the deadline day of the next month.
int NextDeadlineDays(const GameState& s, int magazine);

// "寄出短篇漫画" / "寄出连载漫画": WinMode(18) 0 a commissioned one-shot, 1 a serial's installment
// in slot SlotCurrent. Opening it delivers; its button spends the knowledge invested in the next
// installment.
class DeliveryWindow : public Form {
  public:
    explicit DeliveryWindow(Game& game);
    void Load() override;
    void Unload() override;
    void Click(Control& c) override;
    void MouseDown(Control& c, const MouseArgs& a) override;
    void MouseUp(Control& c, const MouseArgs& a) override;
    void Timer(Control& c) override;

  private:
    void LoadOneShot();
    void LoadInstallment();
    void Compact();
    void ShowRow(int row);
    bool last_ = true; // no next installment to prepare
    int comic_ = -1;
};

// "连载纪念": the 10th, 30th, 50th and 100th installment.
class MilestoneWindow : public Form {
  public:
    explicit MilestoneWindow(Game& game);
    void Click(Control& c) override;
};

} // namespace ink

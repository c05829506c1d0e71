#pragma once
// The production schedule (the work points of each comic in progress and the work pace) and the
// progress window that follows the comics while time runs.
#include <string>

#include "ui/form.h"

namespace ink {

// The row title of a busy slot: its title, or "连载《title》" for a serial installment.
std::string SlotRowTitle(const GameState& s, int slot);
// Percent done, 0..100.
int SlotPercent(const GameState& s, int slot);
// Whole days the remaining work takes with d points at the current working hours; -1 for d = 0.
int64_t CompletionDays(const GameState& s, int slot, int points);
// The stamina word of the schedule window.
std::string StaminaWord(double stamina, double cap);

// "制作时间表": modal; the planned points and the pace reach the game only on "确定".
class ScheduleWindow : public Form {
  public:
    explicit ScheduleWindow(Game& game);
    void Load() override;
    void Unload() override;
    void Click(Control& c) override;
    void MouseDown(Control& c, const MouseArgs& a) override;
    void MouseUp(Control& c, const MouseArgs& a) override;
    void Timer(Control& c) override;

  private:
    void previewPace(int pace);
    void redrawEstimates();
};

// "漫画的完成度": a child window of the main frame that redraws on request.
class ProductionProgressWindow : public Form {
  public:
    explicit ProductionProgressWindow(Game& game);
    void Load() override;
    void Unload() override;
    void Timer(Control& c) override;
};

} // namespace ink

#pragma once
// Experience and levels: finished work earns experience, and each of nine thresholds raises the
// level and some caps, announced page by page in the level-up window.
#include "ui/form.h"

namespace ink {

// Kinds of experience.
inline constexpr int EXP_FINISHED_COMIC = 1;   // 22 to 25 points
inline constexpr int EXP_ONESHOT_SENT = 2;     // 24 to 29
inline constexpr int EXP_INSTALLMENT_SENT = 3; // 7 to 12
inline constexpr int EXP_TRAINING = 4;         // 2 to 7

inline constexpr int kTopLevel = 10;

// The one way to earn experience: draws the gain of the kind, adds it, and performs every level-up
// the new total reaches, each with its window shown before the next is tested. A level-up sets
// caps to fixed values; current skills and stamina stay. An unknown kind gains nothing.
void GainExperience(Game& game, int kind);

// "升级": the queued lines one page at a time; "继续 >>" turns the page, "关闭" on the last one.
class LevelUpWindow : public Form {
  public:
    explicit LevelUpWindow(Game& game);
    void Load() override;
    void Unload() override;
    void Click(Control& c) override;

  private:
    void showPage();
};

} // namespace ink

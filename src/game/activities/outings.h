#pragma once
// Outings: the chooser of destinations and their options, and the outing's end with its knowledge
// gains.
#include "ui/form.h"

namespace ink {

// "去外出": the destination list, the chosen destination's options, the time and the cost.
class OutingChooserWindow : public Form {
  public:
    explicit OutingChooserWindow(Game& game);
    void Load() override;
    void Click(Control& c) override;
    void KeyDown(Control& c, int& keyCode, int shift) override;
    void KeyPress(Control& c, int& key) override;
    void GotFocus(Control& c) override;

  private:
    void chooseDestination(int row);
    void applyOption(int button);
    void showTimeAndCost();
    void start();
};

// Whether theme id `themeId` can gain on an outing to destination `outingId` with sub-choice
// `option`.
bool OutingRaisesTheme(int outingId, int option, int themeId);

} // namespace ink

#pragma once
// The tutorial: a guide beside the main frame that types the instructions of each step, and the
// window that starts and ends it.
#include <vector>

#include "ui/form.h"

namespace ink {

// Moves the tutorial from step `from` to the next one, only when it stands at `from`; the guide
// then loads the new step's lines. `clearLines` also empties the line queue at once.
void AdvanceTutorialStep(Game& game, int from, bool clearLines);
// The guide's lines of a step (none for steps 0 and 12).
std::vector<const char*> TutorialLines(int step);

// "教学模式": the guide, modeless, over the main frame's lower right corner.
class TutorialGuideWindow : public Form {
  public:
    explicit TutorialGuideWindow(Game& game);
    void Load() override;
    void Timer(Control& c) override;
    void Click(Control& c) override;

  private:
    void leaveIfOver();
};

// The tutorial's start window (from "教学模式(&C)") and, at its last step, its end window.
class TutorialWindow : public Form {
  public:
    explicit TutorialWindow(Game& game);
    void Load() override;
    void Click(Control& c) override;

  private:
    bool ending_ = false;
};

} // namespace ink

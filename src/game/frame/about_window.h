#pragma once
// The About window with the game's title and version and the way to the maker's web page, and the
// hidden window that its icon leads to.
#include "ui/form.h"

namespace ink {

// Presses on the About window's icon that open the hidden window: three with the left mouse
// button and two with any other, in any order, while the window stays open.
inline constexpr int kHiddenIconPresses = 3;
inline constexpr int kHiddenOtherPresses = 2;

class AboutWindow : public Form {
  public:
    explicit AboutWindow(Game& game);
    void Load() override;
    void Click(Control& c) override;
    void MouseDown(Control& c, const MouseArgs& a) override;
};

// "看结尾" shows the ending at once; "知识点满了" fills every theme's knowledge.
class CheatWindow : public Form {
  public:
    explicit CheatWindow(Game& game);
    void Click(Control& c) override;
};

} // namespace ink

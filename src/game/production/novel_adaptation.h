#pragma once
// Turning a novel into a comic: the novel chooser, the talk with the novel's publisher about the
// rights, and the window that follows a refusal.
#include "ui/form.h"

namespace ink {

class Game;

// The player asks publisher p (1..5) for the rights to novel n: a first meeting is refused and
// leads to the refusal window; otherwise a licensed adaptation is set up.
void RequestNovelRights(Game& game, int publisher, int novel);

class NovelChooserWindow : public Form {
  public:
    explicit NovelChooserWindow(Game& game);
    void Load() override;
    void Click(Control& c) override;
};

// "被拒绝了。": draw the comic without a licence, or give it up.
class RightsRefusedWindow : public Form {
  public:
    explicit RightsRefusedWindow(Game& game);
    void Load() override;
    void Unload() override;
    void Click(Control& c) override;
};

} // namespace ink

#pragma once
// The settings of a story of the player's own: readership, genre and up to three knowledge themes,
// each with the knowledge points put into it.
#include "ui/form.h"

namespace ink {

class OwnStoryWindow : public Form {
  public:
    explicit OwnStoryWindow(Game& game);
    void Load() override;
    void Unload() override;
    void Click(Control& c) override;
    void DblClick(Control& c) override;
    void MouseDown(Control& c, const MouseArgs& a) override;
    void MouseUp(Control& c, const MouseArgs& a) override;
    void KeyDown(Control& c, int& keyCode, int shift) override;
    void KeyPress(Control& c, int& key) override;
    void GotFocus(Control& c) override;
    void Timer(Control& c) override;
    void Change(Control& c) override;
    void Scroll(Control& c) override;

    // Highlights candidate row k.
    void Form5Down(int k);

  private:
    void markTarget(int row);
    void emptyTarget();
    void redrawCandidates();
    void redrawSetting(int row);
    void confirm();
    int candidateRows_ = 1; // candidate rows created so far (row 0 is in the layout)
};

} // namespace ink

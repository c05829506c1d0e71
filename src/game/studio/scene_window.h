#pragma once
// The scene window: the room of the current dwelling with every sprite of the pool on it, composed
// every 30 ms from the pool, whether or not the game clock runs, and shown again only when the
// composed frame differs from the one on show.
#include <string>

#include "ui/form.h"

namespace ink {

// Composes one frame of the scene for a client area of w x h pixels into `out`: the room picture
// (the picture box's own picture, over the window colour), then every visible sprite in depth
// order, first ANDed from the mask sheet and then XORed from the colour sheet. Rebuilds
// SpriteDrawList, SpriteSortKey and SpriteDrawCount; changes nothing else in the pool.
void ComposeScene(GameState& s, int w, int h, DrawList& out);

class SceneWindow : public Form {
  public:
    explicit SceneWindow(Game& game);
    void Load() override;
    void Unload() override;
    void Timer(Control& c) override;

    // Takes the room picture and the window size of the current PlayerHouse. A level without a
    // room changes nothing.
    void GraphicChange();
    // Composes and shows one frame.
    void drawFrame();

    int clientWidth() const;
    int clientHeight() const;

  private:
    DrawList composed_; // the frame just composed, compared with the one on show
};

// The scene window's GraphicChange, opening the window first when it is closed.
void SceneGraphicChange(Game& game);

} // namespace ink

// stand-in until the studio scene is built.
#include "studio/scene_window_standin.h"

#include "core/game.h"

namespace ink {

SceneWindow::SceneWindow(Game& game) : Form(game, FormId::Scene) {
    caption = "场景窗口";
    kind = WindowKind::MdiChild;
    placement = Placement::Explicit;
    closePolicy = ClosePolicy::Kept;
    minButton = true;
    // Outer size is the 400 x 300 client area plus 6 pixels of border and 25 of title bar, so
    // Image1 fills the client area.
    outerWidth = 400 + 6;
    outerHeight = 300 + 25;
    add(ControlKind::Image, "Image1").atPx(0, 0, 400, 300).pic("Graphic/Heya1.bmp");
}

void SceneWindow::Load() {
    left = 0;
    top = 0;
    // Unload resets this scene-window open flag to 0.
    state().WinOpen[1] = 1;
}

void SceneWindow::Unload() { state().WinOpen[1] = 0; }

} // namespace ink

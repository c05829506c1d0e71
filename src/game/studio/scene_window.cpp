#include "studio/scene_window.h"

#include <algorithm>

#include "core/game.h"
#include "state/table.h"
#include "studio/sheet_layout.h"
#include "ui/windows.h"

namespace ink {

namespace {

constexpr const char* kMaskSheet = "Graphic/GraphicM.bmp";
constexpr const char* kColourSheet = "Graphic/GraphicC.bmp";

// The window's frame around its client area: borders and title bar.
constexpr int kFrameWidth = 6;
constexpr int kFrameHeight = 25;

struct Room {
    const char* picture;
    int widthTw, heightTw;
};

constexpr Room kRooms[] = {
    {"Graphic/Heya1.bmp", 5295, 3900},
    {"Graphic/Heya2.bmp", 6225, 4545},
    {"Graphic/Heya3.bmp", 5295, 3900},
};

const Room* RoomOf(int house) {
    if (house < 0 || house >= static_cast<int>(std::size(kRooms))) return nullptr;
    return &kRooms[house];
}

// The part of a sprite's sheet rectangle that lies on the sheets, and where that part lands. A
// rectangle wholly off the sheets draws nothing (the hidden figures, the dismissed ones).
bool ClipToSheet(int& x, int& y, int& sx, int& sy, int& w, int& h) {
    if (sx < 0) {
        x -= sx, w += sx, sx = 0;
    }
    if (sy < 0) {
        y -= sy, h += sy, sy = 0;
    }
    w = std::min(w, sheet::kWidth - sx);
    h = std::min(h, sheet::kHeight - sy);
    return w > 0 && h > 0;
}

bool ValidSprite(const GameState& s, int id) {
    return id >= 0 && id < Capacity(s.SpriteInUse);
}

} // namespace

void ComposeScene(GameState& s, int w, int h, DrawList& out) {
    s.SpriteDrawCount = 0;
    const int active = std::clamp(s.SpriteActiveCount, 0, Capacity(s.SpriteActiveList));
    for (int i = 0; i < active; ++i) {
        const int id = s.SpriteActiveList[i];
        if (!ValidSprite(s, id)) continue; // a damaged save: an id outside the pool
        const bool visible = -s.SpriteWidth[id] <= s.SpriteX[id] && s.SpriteX[id] <= w &&
                             -s.SpriteHeight[id] <= s.SpriteY[id] && s.SpriteY[id] <= h;
        if (!visible) continue;
        s.SpriteSortKey[s.SpriteDrawCount] = s.SpriteDepth[id];
        s.SpriteDrawList[s.SpriteDrawCount] = id;
        ++s.SpriteDrawCount;
    }
    // Insertion sort: the list is nearly sorted from one frame to the next, and equal keys keep
    // their order.
    for (int i = 1; i < s.SpriteDrawCount; ++i) {
        for (int j = i; j > 0 && s.SpriteSortKey[j - 1] > s.SpriteSortKey[j]; --j) {
            std::swap(s.SpriteSortKey[j - 1], s.SpriteSortKey[j]);
            std::swap(s.SpriteDrawList[j - 1], s.SpriteDrawList[j]);
        }
    }

    out.clear(colors::ButtonFace); // the room picture over the window colour
    for (int i = 0; i < s.SpriteDrawCount; ++i) {
        const int id = s.SpriteDrawList[i];
        int x = s.SpriteX[id], y = s.SpriteY[id];
        int sx = s.SpriteSrcX[id], sy = s.SpriteSrcY[id];
        int sw = s.SpriteWidth[id], sh = s.SpriteHeight[id];
        if (!ClipToSheet(x, y, sx, sy, sw, sh)) continue;
        out.picture(kMaskSheet, x, y, sw, sh, sx, sy, RasterOp::And);
        out.picture(kColourSheet, x, y, sw, sh, sx, sy, RasterOp::Xor);
    }
}

SceneWindow::SceneWindow(Game& game) : Form(game, FormId::Scene) {
    caption = "场景窗口";
    kind = WindowKind::MdiChild;
    placement = Placement::Explicit;
    closePolicy = ClosePolicy::Kept;
    minButton = true;
    setSize(kRooms[0].widthTw, kRooms[0].heightTw);
    add(ControlKind::PictureBox, "Graphic").atPx(0, 0, clientWidth(), clientHeight()).pic(kRooms[0].picture);
    add(ControlKind::Timer, "Timer1").every(30);
}

int SceneWindow::clientWidth() const {
    return std::max(outerWidth - kFrameWidth, 1);
}
int SceneWindow::clientHeight() const {
    return std::max(outerHeight - kFrameHeight, 1);
}

void SceneWindow::Load() {
    left = 0;
    top = 0;
    state().WinOpen[1] = 1;
    GraphicChange(); // the first frame comes with the timer
}

void SceneWindow::Unload() {
    state().WinOpen[1] = 0;
}

void SceneWindow::GraphicChange() {
    const Room* room = RoomOf(state().PlayerHouse);
    if (!room) return;
    setSize(room->widthTw, room->heightTw);
    Control& box = ctl("Graphic");
    box.picture = room->picture;
    box.width = clientWidth();
    box.height = clientHeight();
    box.repainted();
}

void SceneWindow::drawFrame() {
    Control& box = ctl("Graphic");
    ComposeScene(state(), clientWidth(), clientHeight(), composed_);
    // A frame like the one shown is not shown again: an idle studio costs no repaint.
    if (composed_ == box.draw) return;
    std::swap(box.draw, composed_);
    box.repainted();
}

void SceneWindow::Timer(Control& c) {
    if (c.is("Timer1")) drawFrame();
}

void SceneGraphicChange(Game& game) {
    Windows& windows = game.windows();
    if (!windows.isLoaded(FormId::Scene)) windows.showModeless(FormId::Scene);
    if (auto* scene = dynamic_cast<SceneWindow*>(windows.find(FormId::Scene))) scene->GraphicChange();
}

} // namespace ink

#include "studio/sprite_pool.h"

#include "state/table.h"

namespace ink {

namespace {

// SpriteActiveList holds every id in use, in ascending order.
void RebuildActiveList(GameState& s) {
    s.SpriteActiveCount = 0;
    for (int id = 0; id < Capacity(s.SpriteInUse); ++id) {
        if (s.SpriteInUse[id] == 1) s.SpriteActiveList[s.SpriteActiveCount++] = id;
    }
}

} // namespace

int AddSprite(GameState& s, int x, int y, int srcX, int srcY, int width, int height, int depthBase) {
    s.SpriteAllocMark = 0;
    int taken = -1;
    for (int id = 0; id < Capacity(s.SpriteInUse); ++id) {
        if (s.SpriteInUse[id] != 0) continue;
        s.SpriteX[id] = x;
        s.SpriteY[id] = y;
        s.SpriteSrcX[id] = srcX;
        s.SpriteSrcY[id] = srcY;
        s.SpriteWidth[id] = width;
        s.SpriteHeight[id] = height;
        // The id term orders sprites that stand on the same line: the lower id is drawn first.
        s.SpriteDepth[id] = depthBase + y + id / 1000.0;
        s.SpriteInUse[id] = 1;
        s.SpriteLast = id;
        taken = id;
        break;
    }
    RebuildActiveList(s);
    return taken;
}

void RemoveSprite(GameState& s, int id) {
    if (id < 0 || id >= Capacity(s.SpriteInUse)) return;
    s.SpriteInUse[id] = 0;
    RebuildActiveList(s);
}

} // namespace ink

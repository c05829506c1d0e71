// The two sprite sheets and the preview of the rooms as the scene composes them.
#include <algorithm>

#include "artwork.h"
#include "palette.h"
#include "studio_art.h"

namespace art {

namespace {

bool isDeskFx(const sheet::Rect& r) {
    auto within = [&](sheet::Rect first) {
        return r.y == first.y && r.x >= first.x && r.x < first.x + sheet::kDeskFxStep * sheet::kDeskFxFrames;
    };
    return within(sheet::kPlayerDeskFx) || within(sheet::kAssistantDeskFx);
}

bool isChair(const sheet::Rect& r) {
    for (sheet::Rect c : {sheet::kFlatChair, sheet::kStudioPlayerChair, sheet::kStudioChairFacingFront,
                          sheet::kStudioChairFacingBack})
        if (c.x == r.x && c.y == r.y) return true;
    return false;
}

// Copies the part of a room picture under a placed sprite into the sheet.
void cutFront(Image& out, const Image& front, const sheet::Placement& p) {
    out.copyFrom(front, p.x, p.y, p.source.width, p.source.height, p.source.x, p.source.y);
}

} // namespace

Image drawSheet() {
    Image out(sheet::kWidth, sheet::kHeight);
    out.draw(drawFigures(), 0, 0);
    for (const SheetPiece& piece : furniturePieces()) {
        Image layer(piece.rect.width, piece.rect.height);
        piece.draw(iso::Layer{layer, piece.x, piece.y});
        if (!isDeskFx(piece.rect) && !isChair(piece.rect)) layer.outlineInside(pal::ink);
        out.copyFrom(layer, 0, 0, piece.rect.width, piece.rect.height, piece.rect.x, piece.rect.y);
    }
    Image front;
    drawRoom(0, &front);
    cutFront(out, front, sheet::kFlatFurniture[0]);
    drawRoom(1, &front);
    cutFront(out, front, sheet::kStudioFurniture[16]);
    return out;
}

// The room with its furniture, every piece of equipment and the figures at their desks, drawn as
// the scene draws its sprites: sorted by depth key, each as (background AND mask) XOR colour.
Image composeRoomPreview(int house, const Image& room, const Image& mask, const Image& colour) {
    struct Sprite {
        int x, y, sx, sy, w, h;
        double depth;
    };
    std::vector<Sprite> sprites;
    auto add = [&](int x, int y, sheet::Rect src, double base) {
        int id = int(sprites.size());
        sprites.push_back({x, y, src.x, src.y, src.width, src.height, base + y + id / 1000.0});
    };
    auto figure = [&](sheet::Spot at, int appearance, int column, int row) {
        add(at.x, at.y, {sheet::kFigureBlockWidth * appearance + column, row, 16, 32}, 0);
    };
    if (house == 0) {
        for (const sheet::Placement& p : sheet::kFlatFurniture) add(p.x, p.y, p.source, p.depthBase);
        sprites[5].sx += sheet::kDeskFxStep * 2; // the work effect mid-way
        figure(sheet::kFlatPlayerDesk, 0, sheet::kDeskColumnBack, 0);
        figure({252, 120}, 0, 16, 64); // the player walking, for comparison
    } else {
        for (const sheet::Placement& p : sheet::kStudioFurniture) add(p.x, p.y, p.source, p.depthBase);
        figure(sheet::kStudioPlayerDeskSpot, 0, sheet::kDeskColumnFront, 32);
        const int column[4] = {sheet::kDeskColumnFront, sheet::kDeskColumnBack, sheet::kDeskColumnFront,
                               sheet::kDeskColumnBack};
        for (int k = 0; k < 4; ++k) figure(sheet::kStudioAssistantDesks[k], k + 1, column[k], k % 2 ? 0 : 96);
        figure({222, 159}, 2, 32, 96); // an assistant walking at the junction
        figure({150, 195}, 3, 0, 96);  // and one on the stairs
    }
    for (const sheet::EquipmentPlacement& e : sheet::kEquipmentSprites)
        if (e.house == house) add(e.sprite.x, e.sprite.y, e.sprite.source, e.sprite.depthBase);
    std::stable_sort(sprites.begin(), sprites.end(),
                     [](const Sprite& a, const Sprite& b) { return a.depth < b.depth; });

    Image out = room;
    for (const Sprite& s : sprites)
        for (int j = 0; j < s.h; ++j)
            for (int i = 0; i < s.w; ++i) {
                int x = s.x + i, y = s.y + j;
                if (!out.inside(x, y) || !mask.inside(s.sx + i, s.sy + j)) continue;
                Color bg = out.at(x, y), m = mask.at(s.sx + i, s.sy + j), c = colour.at(s.sx + i, s.sy + j);
                out.set(x, y,
                        {uint8_t((bg.r & m.r) ^ c.r), uint8_t((bg.g & m.g) ^ c.g),
                         uint8_t((bg.b & m.b) ^ c.b), 255});
            }
    return out;
}

} // namespace art

// The sprite pool and the scene it draws: allocation, depth order, visibility and the raster
// operations the scene window hands the desktop.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "state/game_state.h"
#include "state/table.h"
#include "studio/scene_window.h"
#include "studio/sprite_pool.h"
#include "support/game_step_support.h"

using namespace ink;

namespace {

std::unique_ptr<GameState> EmptyPool() {
    auto s = std::make_unique<GameState>();
    ResetGameState(*s);
    return s;
}

// The sprites of a composed frame as "id:op" in drawing order, the background first.
std::string Ops(const GameState& s, const DrawList& list) {
    std::string out;
    int sprite = 0;
    for (const DrawOp& op : list.ops) {
        if (op.kind == DrawOp::Kind::Clear) {
            out += "room ";
            continue;
        }
        if (op.kind != DrawOp::Kind::Picture) {
            out += "? ";
            continue;
        }
        const bool mask = op.rop == RasterOp::And && op.text == "Graphic/GraphicM.bmp";
        const bool colour = op.rop == RasterOp::Xor && op.text == "Graphic/GraphicC.bmp";
        out += std::string(mask ? "and" : colour ? "xor" : "bad") + " ";
        if (colour) ++sprite;
    }
    (void)s;
    return out;
}

std::vector<int> DrawOrder(const GameState& s) {
    return {s.SpriteDrawList.begin(), s.SpriteDrawList.begin() + s.SpriteDrawCount};
}

TEST(SpritePool, DepthKeysOrderTheFrameAndAWrittenYAloneDoesNot) {
    auto s = EmptyPool();
    AddSprite(*s, 10, 50, 0, 0, 8, 8, 0);  // 0: key 50.000
    AddSprite(*s, 20, 40, 0, 0, 8, 8, 10); // 1: key 50.001, same base + y: drawn after 0
    AddSprite(*s, 30, 20, 0, 0, 8, 8, 0);  // 2: key 20.002
    DrawList list;
    ComposeScene(*s, 347, 235, list);
    EXPECT_EQ(DrawOrder(*s), (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(Ops(*s, list), "room and xor and xor and xor ");
    // Each sprite is masked, then coloured, at its own place from its own sheet rectangle.
    const DrawOp& mask = list.ops[1];
    EXPECT_EQ(mask.x, 30);
    EXPECT_EQ(mask.y, 20);
    EXPECT_EQ(mask.w, 8);

    s->SpriteY[2] = 100; // moved without a new key: still drawn first
    ComposeScene(*s, 347, 235, list);
    EXPECT_EQ(DrawOrder(*s), (std::vector<int>{2, 0, 1}));
    s->SpriteDepth[2] = 100 + 0.002;
    ComposeScene(*s, 347, 235, list);
    EXPECT_EQ(DrawOrder(*s), (std::vector<int>{0, 1, 2}));
}

TEST(SpritePool, AFullPoolKeepsTheLastIdAndAFreedIdComesBackFirst) {
    auto s = EmptyPool();
    for (int i = 0; i < Capacity(s->SpriteInUse); ++i) AddSprite(*s, 0, 0, 0, 0, 1, 1, 0);
    EXPECT_EQ(s->SpriteLast, 500);
    EXPECT_EQ(AddSprite(*s, 9, 9, 0, 0, 1, 1, 0), -1);
    EXPECT_EQ(s->SpriteLast, 500);
    EXPECT_EQ(s->SpriteX[0], 0);
    RemoveSprite(*s, 7);
    RemoveSprite(*s, 600); // not a sprite: nothing happens
    EXPECT_EQ(s->SpriteActiveCount, 500);
    EXPECT_EQ(AddSprite(*s, 9, 9, 0, 0, 1, 1, 0), 7);
    EXPECT_EQ(s->SpriteActiveCount, 501);
}

TEST(SceneFrame, VisibilityBoundsAndSheetEdges) {
    struct Case {
        const char* name;
        int x, y, srcX, srcY, w, h;
        bool listed;    // in the frame's draw list
        int pictureOps; // raster operations it costs
        int drawnW = 0, drawnH = 0, drawnY = 0;
    };
    const Case cases[] = {
        {"inside", 100, 100, 0, 0, 16, 32, true, 2, 16, 32, 100},
        {"just left of the room", -16, 100, 0, 0, 16, 32, true, 2, 16, 32, 100},
        {"past the left edge", -17, 100, 0, 0, 16, 32, false, 0},
        {"a new figure above the room", 0, -32, 0, 0, 16, 32, true, 2, 16, 32, -32},
        {"below the room", 0, 236, 0, 0, 16, 32, false, 0},
        {"at the bottom edge", 0, 235, 0, 0, 16, 32, true, 2, 16, 32, 235},
        {"hidden in bed", 100, 100, 0, -32, 16, 32, true, 0},
        {"dismissed", 100, 100, -50, 0, 16, 32, true, 0},
        {"removed appearance", 100, 100, 8000, 0, 16, 32, true, 0},
        {"half off the sheet", 100, 100, 520, 0, 16, 32, true, 2, 8, 32, 100},
        {"partly above the sheet", 100, 100, 0, -10, 16, 32, true, 2, 16, 22, 110},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = EmptyPool();
        AddSprite(*s, c.x, c.y, c.srcX, c.srcY, c.w, c.h, 0);
        DrawList list;
        ComposeScene(*s, 347, 235, list);
        EXPECT_EQ(s->SpriteDrawCount, c.listed ? 1 : 0);
        ASSERT_EQ(static_cast<int>(list.ops.size()), 1 + c.pictureOps);
        if (c.pictureOps == 0) continue;
        EXPECT_EQ(list.ops[1].w, c.drawnW);
        EXPECT_EQ(list.ops[1].h, c.drawnH);
        EXPECT_EQ(list.ops[1].y, c.drawnY);
        EXPECT_GE(list.ops[1].sx, 0);
        EXPECT_GE(list.ops[1].sy, 0);
    }
}

TEST(SceneFrame, DamagedPoolListsAreSkipped) {
    auto s = EmptyPool();
    AddSprite(*s, 10, 10, 0, 0, 8, 8, 0);
    s->SpriteActiveList[0] = 9999;
    s->SpriteActiveCount = 1;
    DrawList list;
    ComposeScene(*s, 347, 235, list);
    EXPECT_EQ(s->SpriteDrawCount, 0);
    s->SpriteActiveCount = 100000; // read no further than the list holds
    ComposeScene(*s, 347, 235, list);
    EXPECT_LE(s->SpriteDrawCount, Capacity(s->SpriteDrawList));
}

TEST(SceneWindow, ShowsTheRoomOfTheDwellingAndRedrawsOnItsTimer) {
    ink::testing::ScriptedGame t;
    ink::testing::StartRunningGame(t);
    Form& scene = *t.game.windows().find(FormId::Scene);
    EXPECT_EQ(t.game.state().WinOpen[1], 1);
    EXPECT_EQ(scene.outerWidth, 353);
    EXPECT_EQ(scene.outerHeight, 260);
    Control& box = scene.ctl("Graphic");
    EXPECT_EQ(box.picture, "Graphic/Heya1.bmp");
    const int version = box.drawVersion;
    scene.tick("Timer1");
    EXPECT_GT(box.drawVersion, version);
    // The flat's six pieces, the player and the four unplaced assistants above the room.
    EXPECT_EQ(t.game.state().SpriteDrawCount, 11);
    EXPECT_EQ(box.draw.ops.size(), 1u + 2 * 11);

    t.game.windows().unload(FormId::Scene);
    EXPECT_EQ(t.game.state().WinOpen[1], 0);
    t.game.state().PlayerHouse = 1;
    SceneGraphicChange(t.game); // opens the window again, on the studio
    Form& again = *t.game.windows().find(FormId::Scene);
    EXPECT_EQ(again.ctl("Graphic").picture, "Graphic/Heya2.bmp");
    EXPECT_EQ(again.outerWidth, 415);
    EXPECT_EQ(again.outerHeight, 303);
    t.game.state().PlayerHouse = 7; // no such dwelling: nothing changes
    static_cast<SceneWindow&>(again).GraphicChange();
    EXPECT_EQ(again.ctl("Graphic").picture, "Graphic/Heya2.bmp");
}

// The timer composes a frame every 30 ms, but a frame like the one on show is not handed to the
// desktop again: a studio where nothing moves costs no repaint.
TEST(SceneWindow, ShowsAFrameAgainOnlyWhenItChanged) {
    ink::testing::ScriptedGame t;
    ink::testing::StartRunningGame(t);
    Form& scene = *t.game.windows().find(FormId::Scene);
    Control& box = scene.ctl("Graphic");
    scene.tick("Timer1");
    const int shown = box.drawVersion;
    const DrawList frame = box.draw;
    for (int i = 0; i < 5; ++i) scene.tick("Timer1");
    EXPECT_EQ(box.drawVersion, shown);
    EXPECT_EQ(box.draw, frame);

    auto& s = t.game.state();
    const int player = s.CharacterSprite[0];
    ASSERT_GE(player, 0);
    ++s.SpriteX[player];
    scene.tick("Timer1");
    EXPECT_EQ(box.drawVersion, shown + 1) << "a sprite moved";
    scene.tick("Timer1");
    EXPECT_EQ(box.drawVersion, shown + 1);

    static_cast<SceneWindow&>(scene).GraphicChange();
    EXPECT_EQ(box.drawVersion, shown + 2) << "the room was set again";
}

} // namespace

// The studio figures: where each walks by the dwelling and the player's life state, how they hold
// the clock while they walk, and how the absent player is hidden.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "frame/new_game.h"
#include "saveload/save_file.h"
#include "studio/figure_walk.h"
#include "studio/furniture.h"
#include "support/game_step_support.h"

using namespace ink;
using ink::testing::ScriptedGame;

namespace {

// The steps a figure takes until it stands still, run-length encoded ("2x5 1x5"), and the walking
// flag of every update that moved it ("11001").
struct Walk {
    std::string steps;
    std::string flags;
    int count = 0;
};

Walk WalkUntilStill(GameState& s, int figure, int limit = 200) {
    Walk w;
    int lastDir = 0, run = 0;
    auto flush = [&] {
        if (run == 0) return;
        if (!w.steps.empty()) w.steps += ' ';
        w.steps += std::to_string(lastDir) + "x" + std::to_string(run);
    };
    int still = 0;
    for (int n = 0; n < limit && still < 3; ++n) {
        const int id = s.CharacterSprite[figure];
        const int x = s.SpriteX[id], y = s.SpriteY[id];
        UpdateStudioCharacters(s);
        if (s.SpriteX[id] == x && s.SpriteY[id] == y) {
            ++still;
            continue;
        }
        still = 0;
        ++w.count;
        w.flags += s.CharacterWalking == 1 ? '1' : '0';
        const int dir = s.CharacterDirection[figure];
        if (dir != lastDir) {
            flush();
            lastDir = dir;
            run = 0;
        }
        ++run;
    }
    flush();
    return w;
}

struct Cell {
    int x, y;
};

Cell CellOf(const GameState& s, int figure) {
    const int id = s.CharacterSprite[figure];
    return {s.SpriteX[id] / 6 + 20, s.SpriteY[id] / 3 + 20};
}

class StudioFigures : public ::testing::Test {
  protected:
    void SetUp() override {
        t.player.clock = DateTime{2026, 7, 3, 5, 13, 5, 0, 0};
        StartProgram(t.game);
        ResetGameState(s);
        GameOn(t.game);
    }
    // The studio as the move leaves it, the player by the stairs in its first state.
    void IntoStudio() {
        s.PlayerHouse = HOUSE_STUDIO;
        const int p = s.CharacterSprite[0];
        s.SpriteX[p] = 306;
        s.SpriteY[p] = 105;
        s.CharacterState[0] = 1;
    }
    void Hire(int desk, int candidate) {
        s.AssistantAtDesk[desk] = candidate;
        s.CandidateHired[candidate] = 1;
        s.CharacterAppearance[desk + 1] = s.CandidatePicture[candidate];
    }
    ScriptedGame t;
    GameState& s = t.game.state();
};

TEST_F(StudioFigures, ANewGamePlacesThePlayerInTheFlatAndWalksItToTheDesk) {
    const int p = s.CharacterSprite[0];
    // The start's one update placed the figure at (216, 132) and took its first step.
    EXPECT_EQ(s.SpriteX[p], 222);
    EXPECT_EQ(s.SpriteY[p], 129);
    EXPECT_DOUBLE_EQ(s.SpriteDepth[p], 129 + p / 1000.0);
    EXPECT_EQ(s.CharacterWalking, 1);
    EXPECT_EQ(WalkUntilStill(s, 0).steps, "2x4 1x5");
    EXPECT_EQ(CellOf(s, 0).x, 56);
    EXPECT_EQ(CellOf(s, 0).y, 54);
    EXPECT_EQ(s.CharacterWalking, 0);
    // Before the first work state there is no desk animation: the last walk frame stays.
    EXPECT_EQ(s.SpriteSrcY[p], 0);
    EXPECT_EQ(s.SpriteSrcX[s.PlayerDeskFxSprite], 0);
}

TEST_F(StudioFigures, ThePlayerGoesToBedAndBackByTheLifeState) {
    struct Case {
        const char* name;
        bool studio;
        std::string toBed, toDesk;
        int bedSteps, deskSteps;
    };
    const Case cases[] = {
        {"flat", false, "3x6 4x12", "1x6 2x12", 18, 18},
        {"studio", true, "", "", 3 + 12 + 6, 12 + 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        if (c.studio) IntoStudio();
        s.PlayerLifeState = LIFE_LIVING;
        WalkUntilStill(s, 0);
        const Cell desk = CellOf(s, 0);

        s.PlayerLifeState = LIFE_SLEEPING;
        Walk bed = WalkUntilStill(s, 0);
        EXPECT_EQ(bed.count, c.bedSteps);
        if (!c.toBed.empty()) {
            EXPECT_EQ(bed.steps, c.toBed);
        }
        EXPECT_EQ(s.SpriteSrcY[s.CharacterSprite[0]], -32) << "hidden in bed";
        EXPECT_EQ(s.SpriteSrcX[s.FurnitureBedSprite], 172);
        EXPECT_EQ(s.CharacterWalking, 0);

        s.PlayerLifeState = LIFE_WORKING;
        Walk back = WalkUntilStill(s, 0);
        EXPECT_EQ(back.count, c.deskSteps);
        if (!c.toDesk.empty()) {
            EXPECT_EQ(back.steps, c.toDesk);
        }
        EXPECT_EQ(s.SpriteSrcX[s.FurnitureBedSprite], 98);
        EXPECT_EQ(CellOf(s, 0).x, desk.x);
        EXPECT_EQ(CellOf(s, 0).y, desk.y);
    }
}

TEST_F(StudioFigures, AtTheDeskThePlayerIdlesOrWorksWithTheDeskEffect) {
    s.PlayerLifeState = LIFE_WORKING;
    WalkUntilStill(s, 0);
    const int p = s.CharacterSprite[0];
    std::string frames, effects;
    for (int n = 0; n < 6; ++n) {
        UpdateStudioCharacters(s);
        frames += std::to_string(s.SpriteSrcX[p]) + "/" + std::to_string(s.SpriteSrcY[p]) + " ";
        effects += std::to_string(s.SpriteSrcX[s.PlayerDeskFxSprite]) + " ";
    }
    EXPECT_EQ(frames, "48/32 48/0 48/32 48/0 48/32 48/0 ");
    EXPECT_EQ(effects, "60 0 20 40 60 0 ");

    s.PlayerLifeState = LIFE_LIVING;
    s.CharacterAnimCounter[0] = 0;
    int firstFrame = 0, secondFrame = 0;
    for (int n = 0; n < 30; ++n) {
        UpdateStudioCharacters(s);
        (s.SpriteSrcY[p] == 64 ? firstFrame : secondFrame) += 1;
    }
    EXPECT_EQ(firstFrame, 19);
    EXPECT_EQ(secondFrame, 11);
}

TEST_F(StudioFigures, AssistantsWalkFromTheJunctionToTheirDesksAndOutOfTheStudioAtNight) {
    struct Case {
        int desk;
        Cell deskCell;
        int toDesk, out, back;
    };
    const Case cases[] = {
        {0, {65, 61}, 12, 10 + 2 + 17, 17 + 12},
        {3, {67, 75}, 6, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.desk);
        SetUp();
        IntoStudio();
        s.PlayerLifeState = LIFE_LIVING;
        WalkUntilStill(s, 0);
        Hire(c.desk, 0); // row 0 is a candidate like any other
        const int f = c.desk + 1;
        EXPECT_EQ(WalkUntilStill(s, f).count, c.toDesk);
        EXPECT_EQ(CellOf(s, f).x, c.deskCell.x);
        EXPECT_EQ(CellOf(s, f).y, c.deskCell.y);
        EXPECT_EQ(s.CharacterAppearance[f], s.CandidatePicture[0]);
        if (c.out < 0) continue;
        s.PlayerLifeState = LIFE_SLEEPING;
        EXPECT_EQ(WalkUntilStill(s, f).count, c.out);
        EXPECT_EQ(CellOf(s, f).x, 40);
        EXPECT_EQ(CellOf(s, f).y, 90);
        EXPECT_EQ(s.CharacterWalking, 0);
        s.PlayerLifeState = LIFE_LIVING;
        EXPECT_EQ(WalkUntilStill(s, f).count, c.back);
        EXPECT_EQ(CellOf(s, f).x, c.deskCell.x);
        EXPECT_EQ(CellOf(s, f).y, c.deskCell.y);
    }
}

TEST_F(StudioFigures, AnAssistantHiredAtNightWalksOutAndTheLegBackToTheJunctionDoesNotHoldTheClock) {
    IntoStudio();
    s.PlayerLifeState = LIFE_SLEEPING;
    WalkUntilStill(s, 0);
    ASSERT_EQ(s.CharacterWalking, 0);
    Hire(0, 5);
    const Walk w = WalkUntilStill(s, 1);
    // Two steps to the first waypoint, two back to the junction that hold nothing, then to the exit.
    EXPECT_EQ(w.flags, "1100" + std::string(17, '1'));
    EXPECT_EQ(CellOf(s, 1).x, 40);
    EXPECT_EQ(s.CharacterWalking, 0);
}

TEST_F(StudioFigures, WalkingHoldsTheClock) {
    ink::testing::AdvanceTimeAtHome(s);
    Form& main = *t.game.windows().find(FormId::MainFrame);
    ASSERT_EQ(s.CharacterWalking, 1);
    const int ticks = s.ClockSubTicks;
    for (int n = 0; n < 9; ++n) main.tick();
    EXPECT_EQ(s.ClockSubTicks, ticks) << "the player still walks to the desk";
    main.tick(); // the player stands at the desk: this tick counts
    EXPECT_EQ(s.CharacterWalking, 0);
    EXPECT_EQ(s.ClockSubTicks, ticks + 1);
}

// A dwelling without a plan for the player (a house level the game does not walk in, as a loaded
// file can hold) lets nobody walk there, so a walking flag saved as 1 no longer holds the clock.
TEST_F(StudioFigures, AHouseWithoutAPlanDoesNotHoldTheClock) {
    s.PlayerHouse = 2;
    s.CharacterWalking = 1;
    ink::testing::AdvanceTimeAtHome(s);
    Form& main = *t.game.windows().find(FormId::MainFrame);
    const int ticks = s.ClockSubTicks;
    main.tick();
    EXPECT_EQ(s.CharacterWalking, 0);
    EXPECT_EQ(s.ClockSubTicks, ticks + 1);
}

TEST_F(StudioFigures, ADismissedAssistantLeavesUnseenAndNoLongerHoldsTheClock) {
    IntoStudio();
    s.PlayerLifeState = LIFE_LIVING;
    WalkUntilStill(s, 0);
    Hire(1, 2);
    UpdateStudioCharacters(s);
    ASSERT_EQ(s.CharacterWalking, 1);
    // What the dismissal does.
    s.CharacterDirection[2] = DIRECTION_REMOVED;
    s.SpriteSrcX[s.CharacterSprite[2]] = -50;
    s.AssistantAtDesk[1] = -1;
    UpdateStudioCharacters(s);
    EXPECT_EQ(s.CharacterAppearance[2], APPEARANCE_REMOVED);
    EXPECT_EQ(s.CharacterWalking, 0);
    WalkUntilStill(s, 2);
    EXPECT_GE(s.SpriteSrcX[s.CharacterSprite[2]], 8000) << "it finishes its leg off the sheet";

    // Hired again, the figure walks with the new candidate's frames.
    Hire(1, 16);
    s.CharacterState[2] = 5;
    UpdateStudioCharacters(s);
    const int src = s.SpriteSrcX[s.CharacterSprite[2]];
    EXPECT_GE(src, 80 * s.CandidatePicture[16]);
    EXPECT_LT(src, 80 * s.CandidatePicture[16] + 80);
}

// Desk 3's figure comes back from the exit by a waypoint of its own, state 6: a game saved while it
// walks that leg saves and loads like any other.
TEST_F(StudioFigures, TheLastDesksWayBackIsAStateTheSaveTakes) {
    IntoStudio();
    s.PlayerLifeState = LIFE_SLEEPING;
    WalkUntilStill(s, 0);
    Hire(3, 1);
    WalkUntilStill(s, 4);
    s.PlayerLifeState = LIFE_LIVING;
    bool seen = false;
    for (int n = 0; n < 200 && !seen; ++n) {
        UpdateStudioCharacters(s);
        seen = s.CharacterState[4] == 6;
    }
    ASSERT_TRUE(seen);
    EXPECT_TRUE(save::RangeProblems(s).empty()) << save::RangeProblems(s).front();
}

// A figure holds the clock only while its walk can end: with a sprite of its own, standing inside
// the room on whole cells of its targets' kind. From anywhere there the player reaches the desk and
// lets time go on; from anywhere else (it may still walk, unseen or between the cells), or without a sprite
// of its own (a loaded file can name none, a piece of furniture or another figure's), the flag stays down and
// the furniture stays where it stands.
TEST_F(StudioFigures, OnlyAFigureThatCanArriveHoldsTheClock) {
    const int p = s.CharacterSprite[0];
    s.PlayerLifeState = LIFE_LIVING;
    int reached = 0;
    for (int x = 0; x <= 408; x += 6)
        for (int y = 0; y <= 276; y += 3) {
            if ((x / 6 + y / 3) % 2 != 0) continue;
            s.SpriteX[p] = x;
            s.SpriteY[p] = y;
            s.CharacterState[0] = 1;
            auto atDesk = [&] { return CellOf(s, 0).x == 56 && CellOf(s, 0).y == 54; };
            for (int n = 0; n < 200 && !atDesk(); ++n) UpdateStudioCharacters(s);
            ASSERT_TRUE(atDesk()) << x << ", " << y;
            UpdateStudioCharacters(s);
            ASSERT_EQ(s.CharacterWalking, 0) << x << ", " << y;
            ++reached;
        }
    EXPECT_GT(reached, 3000);

    struct Case {
        const char* what;
        void (*damage)(GameState&);
        bool ownSprite; // the figure keeps a sprite of its own, which may move
    };
    const Case cases[] = {
        {"no sprite", [](GameState& st) { st.CharacterSprite[0] = -1; }, false},
        {"the front wall's sprite", [](GameState& st) { st.CharacterSprite[0] = st.FurnitureSprite[0]; },
         false},
        {"the bed's sprite", [](GameState& st) { st.CharacterSprite[0] = st.FurnitureBedSprite; }, false},
        {"an assistant's sprite", [](GameState& st) { st.CharacterSprite[0] = st.CharacterSprite[1]; },
         false},
        {"a free sprite", [](GameState& st) { st.CharacterSprite[0] = 400; }, false},
        {"a sprite a later row also names",
         [](GameState& st) {
             st.CharacterCount = 6;
             st.CharacterSprite[5] = st.CharacterSprite[0];
         },
         false},
        {"no figure at all", [](GameState& st) { st.CharacterCount = 0; }, false},
        {"between the cells", [](GameState& st) { st.SpriteX[st.CharacterSprite[0]] += 3; }, true},
        {"on cells of the other kind",
         [](GameState& st) {
             st.SpriteX[st.CharacterSprite[0]] += 6;
             st.SpriteY[st.CharacterSprite[0]] += 6;
         },
         true},
        {"far below the room", [](GameState& st) { st.SpriteY[st.CharacterSprite[0]] = 99'999; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        s.PlayerLifeState = LIFE_SLEEPING;
        s.CharacterState[0] = 2;
        c.damage(s);
        s.CharacterWalking = 1;
        const auto before = std::make_unique<GameState>(s);
        UpdateStudioCharacters(s);
        EXPECT_EQ(s.CharacterWalking, 0);
        for (int id = 0; id < static_cast<int>(s.SpriteX.size()); ++id) {
            if (c.ownSprite && id == p) continue;
            ASSERT_EQ(s.SpriteX[id], before->SpriteX[id]) << id;
            ASSERT_EQ(s.SpriteY[id], before->SpriteY[id]) << id;
            ASSERT_EQ(s.SpriteSrcX[id], before->SpriteSrcX[id]) << id;
            ASSERT_EQ(s.SpriteSrcY[id], before->SpriteSrcY[id]) << id;
        }
    }

    // Played: time goes on while the figure that cannot arrive stands or wanders.
    SetUp();
    s.CharacterSprite[0] = s.FurnitureSprite[0];
    ink::testing::AdvanceTimeAtHome(s);
    Form& main = *t.game.windows().find(FormId::MainFrame);
    const int minute = s.ClockMinute, hour = s.ClockHour;
    for (int n = 0; n < 10; ++n) main.tick();
    EXPECT_TRUE(s.ClockMinute != minute || s.ClockHour != hour);
}

TEST_F(StudioFigures, TheAbsentPlayerIsHiddenAndTheBedShownEmpty) {
    for (int kind : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(kind);
        const int p = s.CharacterSprite[0];
        s.SpriteSrcY[p] = 64;
        s.SpriteSrcX[s.FurnitureBedSprite] = 172;
        s.ActivityKind = kind;
        ParkPlayerFigure(s);
        const bool away = kind == 1 || kind == 3 || kind == 4;
        EXPECT_EQ(s.SpriteSrcY[p], away ? -32 : 64);
        EXPECT_EQ(s.SpriteSrcX[s.FurnitureBedSprite], away ? 98 : 172);
    }
}

TEST_F(StudioFigures, DamagedSpriteIdsMoveNothingOutsideThePool) {
    s.CharacterSprite[0] = 9999;
    s.FurnitureBedSprite = -7;
    s.PlayerDeskFxSprite = 501;
    s.ActivityKind = 1;
    for (int n = 0; n < 40; ++n) UpdateStudioCharacters(s);
    ParkPlayerFigure(s);
    SUCCEED();
}

} // namespace

#include "studio/figure_walk.h"

#include <algorithm>
#include <array>
#include <climits>

#include "core/game.h"
#include "state/table.h"
#include "studio/furniture.h"
#include "studio/sheet_layout.h"

namespace ink {

namespace {

constexpr int kAssistantDesks = kFiguresWithPlans - 1;

struct Cell {
    int x, y;
};

// Where a figure stands in the scene (sprite top-left, pixels) and which diagonal cell that is.
// Every placement and step keeps X a multiple of 6 and Y of 3, so a placed figure stands on whole
// cells; a figure never placed stands between them.
double CellX(int spriteX) {
    return spriteX / 6.0 + 20;
}
double CellY(int spriteY) {
    return spriteY / 3.0 + 20;
}

struct AssistantDesk {
    int placeX, placeY;
    Cell desk;
    int deskColumn;
    Cell firstWaypoint;
    int afterWayBack; // state after the way back from the exit
};

constexpr AssistantDesk kDesks[kAssistantDesks] = {
    {222, 159, {65, 61}, sheet::kDeskColumnFront, {55, 71}, 1},
    {222, 159, {72, 70}, sheet::kDeskColumnBack, {64, 78}, 1},
    {222, 159, {60, 66}, sheet::kDeskColumnFront, {55, 71}, 1},
    {246, 171, {67, 75}, sheet::kDeskColumnBack, {64, 78}, 6},
};
constexpr Cell kJunction{57, 73};
constexpr Cell kExit{40, 90};
constexpr Cell kDesk3Way{61, 77};

constexpr int kStepX[5] = {0, -6, 6, 6, -6};
constexpr int kStepY[5] = {0, -3, -3, 3, 3};

// The largest room picture, in pixels: a figure outside it is not crossing the studio.
constexpr int kRoomWidth = 409;
constexpr int kRoomHeight = 278;

bool ValidSprite(const GameState& s, int id) {
    return id >= 0 && id < Capacity(s.SpriteInUse);
}

// How many figure rows and pieces of furniture name each sprite of the pool. The set-up gives every
// figure a sprite of its own, after the furniture's; a loaded file may name a free sprite, a piece
// of furniture or another figure's.
class SpriteOwners {
  public:
    explicit SpriteOwners(const GameState& s) : s_(s) {
        const int figures = std::clamp(s.CharacterCount, 0, Capacity(s.CharacterSprite));
        for (int f = 0; f < figures; ++f) name(s.CharacterSprite[f], 1);
        const int pieces = std::clamp(s.FurnitureCount, 0, Capacity(s.FurnitureSprite));
        for (int i = 0; i < pieces; ++i) name(s.FurnitureSprite[i], kFurniture);
        name(s.FurnitureBedSprite, kFurniture);
        name(s.PlayerDeskFxSprite, kFurniture);
        for (int k = 0; k < kAssistantDesks; ++k) name(s.AssistantDeskFxSprite[k], kFurniture);
    }

    // The figure's sprite when the pool gave it to that figure alone, else -1.
    int ownSprite(int figure) const {
        const int id = s_.CharacterSprite[figure];
        if (!ValidSprite(s_, id) || s_.SpriteInUse[id] != 1 || names_[id] != 1) return -1;
        return id;
    }

  private:
    static constexpr int kFurniture = 1000; // more than every figure row together

    void name(int id, int weight) {
        if (ValidSprite(s_, id)) names_[id] += weight;
    }

    const GameState& s_;
    std::array<int, std::tuple_size_v<decltype(GameState::SpriteInUse)>> names_{};
};

// Left edge of the figure's appearance block in the figure sheet.
int BlockBase(const GameState& s, int figure) {
    const int64_t base = int64_t{s.CharacterBlockWidth} * s.CharacterAppearance[figure];
    return static_cast<int>(std::clamp<int64_t>(base, INT_MIN / 2, INT_MAX / 2));
}

void SetSheet(GameState& s, int id, int sx, int sy) {
    if (!ValidSprite(s, id)) return;
    s.SpriteSrcX[id] = sx;
    s.SpriteSrcY[id] = sy;
}

void SetSheetX(GameState& s, int id, int sx) {
    if (ValidSprite(s, id)) s.SpriteSrcX[id] = sx;
}

class Figures {
  public:
    explicit Figures(GameState& s) : s_(s), owners_(s) {}

    void update() {
        const int count = std::clamp(s_.CharacterCount, 0, Capacity(s_.CharacterState));
        // Without the player's figure no plan runs that could lower a flag saved as 1.
        if (count == 0) s_.CharacterWalking = 0;
        for (int i = 0; i < count; ++i) {
            if (i == 0) {
                playerPlan();
                if (!canArrive(0)) s_.CharacterWalking = 0;
            }
            const int desk = i - 1;
            if (desk >= 0 && desk < kAssistantDesks && s_.AssistantAtDesk[desk] != -1 &&
                s_.PlayerHouse == HOUSE_STUDIO) {
                assistantPlan(desk);
                if (!canArrive(i)) s_.AssistantWalking[desk] = 0;
            }

            bool walking = s_.CharacterWalking == 1;
            for (int k = 0; k < kAssistantDesks; ++k)
                if (s_.AssistantAtDesk[k] != -1 && s_.AssistantWalking[k] == 1) walking = true;
            s_.CharacterWalking = walking ? 1 : 0;
            for (int k = 0; k < kAssistantDesks; ++k) s_.AssistantWalking[k] = 0;

            if (s_.CharacterDirection[i] == DIRECTION_REMOVED) s_.CharacterAppearance[i] = APPEARANCE_REMOVED;
            if (s_.CharacterState[i] != 0) chooseDirection(i);
            if (onTarget(i)) s_.CharacterDirection[i] = DIRECTION_NONE;
            if (s_.CharacterDirection[i] != DIRECTION_NONE) step(i);
        }
    }

  private:
    // The figure's sprite, or -1 when it has none of its own (a damaged save): such a figure neither
    // moves nor shows a frame, so it leaves the furniture and the other figures as they are.
    int spriteOf(int figure) const { return owners_.ownSprite(figure); }

    // Whether the figure's walk ends on its target, so that it may hold the clock while it walks:
    // it has a sprite of its own and stands inside the room on whole cells of the targets' kind
    // (every target and placement has an even cell sum; a step keeps the sum's parity). Whatever a
    // loaded file holds, a figure that could never arrive, or only from far off the picture, never
    // stops time for good.
    bool canArrive(int f) const {
        const int id = spriteOf(f);
        if (id < 0) return false;
        const int x = s_.SpriteX[id], y = s_.SpriteY[id];
        if (x < 0 || x > kRoomWidth || y < 0 || y > kRoomHeight) return false;
        return x % 6 == 0 && y % 3 == 0 && (x / 6 + y / 3) % 2 == 0;
    }

    bool onTarget(int f) const {
        const int id = spriteOf(f);
        if (id < 0) return false;
        return CellX(s_.SpriteX[id]) == s_.CharacterTargetX[f] &&
               CellY(s_.SpriteY[id]) == s_.CharacterTargetY[f];
    }

    void target(int f, Cell c) {
        s_.CharacterTargetX[f] = c.x;
        s_.CharacterTargetY[f] = c.y;
    }

    // Sets the position only, not the depth key.
    void place(int f, int x, int y) {
        const int id = spriteOf(f);
        if (id < 0) return;
        s_.SpriteX[id] = x;
        s_.SpriteY[id] = y;
    }

    void restoreBed() {
        SetSheetX(s_, s_.FurnitureBedSprite, sheet::kBedEmpty.x + BlockBase(s_, 0));
        s_.CharacterAnimCounter[0] = 0;
    }

    void intoBed() {
        const int id = spriteOf(0);
        if (id >= 0) s_.SpriteSrcY[id] = -32;
        SetSheetX(s_, s_.FurnitureBedSprite, sheet::kBedAsleep.x);
        s_.CharacterWalking = 0;
    }

    bool awake() const { return s_.PlayerLifeState == LIFE_LIVING || s_.PlayerLifeState == LIFE_WORKING; }

    void playerPlan() {
        int& state = s_.CharacterState[0];
        int& walking = s_.CharacterWalking;
        if (s_.PlayerHouse == HOUSE_APARTMENT) {
            if (state == 0) {
                place(0, 216, 132);
                state = 1;
            }
            if (state == 1) {
                target(0, {56, 54});
                if (onTarget(0)) {
                    walking = 0;
                    deskAnimation(0, sheet::kDeskColumnBack, s_.PlayerDeskFxSprite, s_.PlayerDeskFxFrame,
                                  sheet::kPlayerDeskFx.x);
                } else {
                    walking = 1;
                }
                if (s_.PlayerLifeState == LIFE_SLEEPING) state = 2;
            }
            if (state == 2) {
                target(0, {50, 72});
                if (onTarget(0))
                    intoBed();
                else
                    walking = 1;
                if (awake()) {
                    state = 1;
                    restoreBed();
                }
            }
        } else if (s_.PlayerHouse == HOUSE_STUDIO) {
            if (state == 0) {
                place(0, 306, 105);
                state = 1;
            }
            if (state == 1) {
                target(0, {75, 59});
                walking = 1;
                if (onTarget(0)) {
                    walking = 0;
                    deskAnimation(0, sheet::kDeskColumnFront, s_.PlayerDeskFxSprite, s_.PlayerDeskFxFrame,
                                  sheet::kPlayerDeskFx.x);
                }
                if (s_.PlayerLifeState == LIFE_SLEEPING) state = 2;
            }
            if (state == 2) {
                target(0, {72, 56});
                if (onTarget(0))
                    state = 3;
                else
                    walking = 1;
            }
            if (state == 3) {
                target(0, {60, 50});
                if (onTarget(0)) state = 4;
            }
            if (state == 4) {
                target(0, {54, 52});
                if (onTarget(0)) intoBed();
                if (awake()) {
                    state = 5;
                    restoreBed();
                }
            }
            if (state == 5) {
                target(0, {66, 56});
                walking = 1;
                if (onTarget(0)) state = 1;
            }
        } else {
            // No plan walks the player in any other dwelling, and only the player's plan lowers the
            // flag: a flag left raised there (a loaded file) would hold the clock for good.
            walking = 0;
        }
    }

    void assistantPlan(int k) {
        const int f = k + 1;
        const AssistantDesk& d = kDesks[k];
        int& state = s_.CharacterState[f];
        int& walking = s_.AssistantWalking[k];
        if (state == 0) {
            place(f, d.placeX, d.placeY);
            state = 1;
        }
        if (state == 1) {
            target(f, d.desk);
            if (onTarget(f)) {
                walking = 0;
                deskAnimation(f, d.deskColumn, s_.AssistantDeskFxSprite[k], s_.AssistantDeskFxFrame[k],
                              sheet::kAssistantDeskFx.x);
            } else {
                walking = 1;
            }
            if (s_.PlayerLifeState == LIFE_SLEEPING) state = 2;
        }
        if (state == 2) {
            target(f, d.firstWaypoint);
            if (onTarget(f))
                state = 3;
            else
                walking = 1;
        }
        if (state == 3) {
            // This leg does not hold the clock.
            target(f, kJunction);
            if (onTarget(f)) state = 4;
        }
        if (state == 4) {
            target(f, kExit);
            walking = 1;
            if (onTarget(f)) walking = 0;
            if (awake()) {
                state = 5;
                s_.CharacterAnimCounter[f] = 0;
            }
        }
        if (state == 5) {
            target(f, kJunction);
            walking = 1;
            if (onTarget(f)) state = d.afterWayBack;
        }
        if (state == 6 && k == 3) {
            target(f, kDesk3Way);
            walking = 1;
            if (onTarget(f)) state = 1;
        }
    }

    // The idle or working poses at the desk, and the desk's work effect while working.
    void deskAnimation(int f, int deskColumn, int fxSprite, int& fxFrame, int fxFirstX) {
        const int id = spriteOf(f);
        const int base = deskColumn + BlockBase(s_, f);
        int& counter = s_.CharacterAnimCounter[f];
        if (s_.PlayerLifeState == LIFE_LIVING) {
            ++counter;
            if (counter == 1) SetSheet(s_, id, base, sheet::kDeskIdleRows[0]);
            if (counter == 20) SetSheet(s_, id, base, sheet::kDeskIdleRows[1]);
            if (counter >= 30) counter = 0;
        } else if (s_.PlayerLifeState == LIFE_WORKING) {
            ++counter;
            if (counter == 1) SetSheet(s_, id, base, sheet::kDeskWorkRows[0]);
            if (counter >= 2) {
                SetSheet(s_, id, base, sheet::kDeskWorkRows[1]);
                counter = 0;
            }
            ++fxFrame;
            if (fxFrame >= 1 && fxFrame <= sheet::kDeskFxFrames)
                SetSheetX(s_, fxSprite, fxFirstX + sheet::kDeskFxStep * (fxFrame - 1));
            if (fxFrame >= sheet::kDeskFxFrames || fxFrame < 0) fxFrame = 0;
        }
    }

    // Heads the figure for its target: first it closes the difference (or the sum) of its cell
    // coordinates with the target's, then it walks straight along the other diagonal.
    void chooseDirection(int f) {
        const int id = spriteOf(f);
        if (id < 0) return;
        const double gx = CellX(s_.SpriteX[id]), gy = CellY(s_.SpriteY[id]);
        const double tx = s_.CharacterTargetX[f], ty = s_.CharacterTargetY[f];
        const double u = gx - gy, tu = tx - ty, v = gx + gy, tv = tx + ty;
        int& dir = s_.CharacterDirection[f];
        if (onTarget(f)) dir = DIRECTION_NONE;
        auto choose = [&](int provisional, int chosen) {
            if (s_.CharacterDirLatch[f] == 0) {
                dir = provisional;
                s_.CharacterDirLatch[f] = 1;
            }
            dir = chosen;
        };
        if (gx <= tx && gy <= ty) choose(3, u == tu ? 3 : tu >= u ? 2 : 4);
        if (gx > tx && gy < ty) choose(4, v == tv ? 4 : tv <= v ? 1 : 3);
        if (gx >= tx && gy >= ty) choose(1, u == tu ? 1 : tu <= u ? 4 : 2);
        if (gx < tx && gy > ty) choose(2, v == tv ? 2 : tv >= v ? 3 : 1);
    }

    void step(int f) {
        const int id = spriteOf(f);
        if (id < 0) return;
        const int dir = s_.CharacterDirection[f];
        const bool walks = dir >= DIRECTION_UP_LEFT && dir <= DIRECTION_DOWN_LEFT;
        int& frame = s_.CharacterWalkFrame[f];
        if (walks) {
            constexpr int edge = static_cast<int>(ranges::kScene);
            s_.SpriteX[id] = std::clamp(s_.SpriteX[id] + kStepX[dir], -edge, edge);
            s_.SpriteY[id] = std::clamp(s_.SpriteY[id] + kStepY[dir], -edge, edge);
            ++frame;
            // A count that ran past the cycle while the figure was away starts the cycle again,
            // so the figure is seen walking once it is back.
            if (frame < 1 || frame > 4) frame = 1;
            s_.SpriteSrcX[id] = BlockBase(s_, f) + sheet::kWalkFrameColumn[frame - 1];
            s_.SpriteSrcY[id] = sheet::kDirectionRow[dir - 1];
            if (frame == 4) frame = 0;
        } else if (frame < 5) {
            ++frame; // a leaving or unknown direction moves nothing and sets no frame
        }
        s_.SpriteDepth[id] = std::min(s_.SpriteY[id] + id / 1000.0, ranges::kScene);
    }

    GameState& s_;
    const SpriteOwners owners_;
};

} // namespace

bool PlanTakesState(const GameState& s, int figure) {
    // The last step of each plan: the player's in the flat goes to bed and back in two, in the
    // studio round by the bed in five; an assistant's goes out and back in five, and the last
    // desk's way back takes one more.
    constexpr int kLastInFlat = 2, kLastInStudio = 5, kLastOfAssistant = 5;
    const int step = s.CharacterState[figure];
    if (figure == 0)
        return step >= 0 && step <= (s.PlayerHouse == HOUSE_STUDIO ? kLastInStudio : kLastInFlat);
    if (figure <= kAssistantDesks)
        return step >= 0 && step <= std::max(kLastOfAssistant, kDesks[figure - 1].afterWayBack);
    return true; // no plan moves the figure
}

void UpdateStudioCharacters(GameState& s) {
    Figures(s).update();
}
void UpdateStudioCharacters(Game& game) {
    UpdateStudioCharacters(game.state());
}

void ParkPlayerFigure(GameState& s) {
    if (s.ActivityKind != 1 && s.ActivityKind != 3 && s.ActivityKind != 4) return;
    const int player = SpriteOwners(s).ownSprite(0);
    if (player >= 0) s.SpriteSrcY[player] = -32;
    SetSheetX(s, s.FurnitureBedSprite, sheet::kBedEmpty.x);
}
void ParkPlayerFigure(Game& game) {
    ParkPlayerFigure(game.state());
}

} // namespace ink

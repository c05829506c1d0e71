#pragma once
// The walking figures of the player and the assistants in the studio scene.
#include "clock/work_state.h"
#include "state/game_state.h"

namespace ink {
class Game;

inline constexpr int DIRECTION_NONE = 0;
inline constexpr int DIRECTION_UP_LEFT = 1;
inline constexpr int DIRECTION_UP_RIGHT = 2;
inline constexpr int DIRECTION_DOWN_RIGHT = 3;
inline constexpr int DIRECTION_DOWN_LEFT = 4;
inline constexpr int DIRECTION_REMOVED = 5; // a dismissed assistant's figure leaves unseen
inline constexpr int APPEARANCE_REMOVED = 100;

// The figures that walk by a plan: the player's and those of the four assistant desks.
inline constexpr int kFiguresWithPlans = 5;
// Whether the figure's walk step is one its plan takes: the player's plan in the flat and in the
// studio, an assistant's plan by its desk. Play gives no other; a figure in another would stand
// for good.
bool PlanTakesState(const GameState& s, int figure);

// One walking or animation step of every studio figure, by the dwelling and the player's life
// state. Sets CharacterWalking: 1 while a figure crosses the studio, which holds the clock.
void UpdateStudioCharacters(GameState& s);
void UpdateStudioCharacters(Game& game);
// While the player is out (an outing, a side job, a training course): hides the player's figure
// and shows the bed empty.
void ParkPlayerFigure(GameState& s);
void ParkPlayerFigure(Game& game);
} // namespace ink

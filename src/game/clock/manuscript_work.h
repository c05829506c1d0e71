#pragma once
// Stamina, the work on the comics in the production slots, their deadlines and accidents: the parts
// of the game step that turn hours at home into manuscript pages and spent strength. Each may open
// modal windows; a caller that loops on checks GameRunning afterwards.
#include "state/game_state.h"

namespace ink {

class Game;

// At every hour turn, first: the warning when stamina has fallen to 5 or below (once per fall), and
// the game over by exhaustion when it has reached 0.
void CheckStamina(Game& game);
// Every hour: rest while asleep at home, and stamina back within its cap.
void RestWhileAsleep(GameState& s);
// Every waking hour while time advances at home: each busy slot gains a tenth of its work points; a
// finished comic stops the activity and goes to the title window. Stamina follows the work pace.
void WorkOnManuscripts(Game& game);
// At 22:00: a commissioned one-shot due today is given one more day, or, the second time, given to
// another artist.
void CheckCommissionDeadlines(Game& game);
// At the day turn, for a busy slot: its deadline comes a day closer (a serial installment due today
// gets its deadline event for 18:00), then an accident may strike its manuscript.
void CountDownSlotDeadlines(Game& game, int slot);
void RollManuscriptAccident(Game& game, int slot);

} // namespace ink

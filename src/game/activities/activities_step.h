#pragma once
// What the game step runs of the timed activities.
#include "activities/activity.h"

namespace ink {

class Game;

// The ends of the three away activities, run after a clock step when the activity's minutes are
// used up. Each ends the activity (ActivityKind and ClockMinutesPerStep 0) and shows its results.
void FinishOuting(Game& game);
void FinishSideJob(Game& game);
void FinishTraining(Game& game);

} // namespace ink

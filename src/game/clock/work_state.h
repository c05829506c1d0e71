#pragma once
// The player's work state: waking and working hours by the work pace.
#include "state/game_state.h"

namespace ink {

// Sets PlayerWorkHours from the work pace: PlayerPace when source is 0, otherwise the pace being
// chosen in the schedule window (PlayerPacePreview). Pace 1 works 8 hours, pace 2 14, pace 3 19;
// any other pace leaves the hours as they are.
void ApplyWorkPace(GameState& s, int source);

} // namespace ink

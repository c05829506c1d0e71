#pragma once
// The player's work state: waking and working hours by the work pace.
#include "state/game_state.h"

namespace ink {

// PlayerLifeState
inline constexpr int LIFE_LIVING = 1;   // awake, no comic in progress
inline constexpr int LIFE_WORKING = 2;  // awake, comics in progress
inline constexpr int LIFE_SLEEPING = 3; // asleep

// Sets PlayerWorkHours from the work pace: PlayerPace when source is 0, otherwise the pace being
// chosen in the schedule window (PlayerPacePreview). Pace 1 works 8 hours, pace 2 14, pace 3 19;
// any other pace leaves the hours as they are.
void ApplyWorkPace(GameState& s, int source);

// Whether the player is awake at `hour` under `pace`: pace 1 from 11 to 18 o'clock, pace 2 from 9
// to 22, pace 3 from 10 on and up to 4 (hour 24, just before the day turns, counts like 0). Any
// other pace is never awake.
bool AwakeAt(int pace, int hour);

// Decides, for the hour that begins, whether the player is awake and working, awake without work or
// asleep (the status texts go with it), recounts the busy production slots and sets how many ticks
// a clock step takes: 2 awake, 1 asleep. Called at every hour turn and when the advance-time window
// opens; in the middle of a clock step it only makes the next step a one-tick step.
void UpdateWorkState(GameState& s);

} // namespace ink

#pragma once
// The game step: one call on every tick of the main timer.
namespace ink {

class Game;

// Runs one game step. The main timer's tick calls it between the status line and the caption.
// While no timed activity runs only the tail runs (a pending ranking notice). Otherwise the studio
// figures move and, every ClockTicksPerStep ticks counted while nobody walks, a clock step adds
// ClockMinutesPerStep minutes; when the hour turns, the hourly work of every subsystem runs in its
// fixed order, at midnight the day's work and the calendar roll, and an away activity whose minutes
// are used up ends.
//
// The step never runs inside itself: a tick that arrives from the event loop of a dialog the step
// has opened (a dialog inside that dialog may have restarted the main timer) returns at once. When
// a window opened by the step has ended the game (GameRunning no longer 1), the step returns at once.
void GameTick(Game& game);

} // namespace ink

#pragma once
// The game step: one call on every tick of the main timer.
namespace ink {

class Game;

// Runs one game step. The main timer's tick calls it between the status line and the caption.
void GameTick(Game& game);

} // namespace ink

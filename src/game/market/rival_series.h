#pragma once
namespace ink {
class Game;
// The daily step of the rival series: launches the scripted series and advances them.
void UpdateRivalSeries(Game& game);
} // namespace ink

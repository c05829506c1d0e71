#pragma once
namespace ink {
class Game;
// The daily step of the rival series (the game's start, the load and 14:00 every game day): counts
// down to each running rival's next volume, launches the script rows whose time has come and gives
// the launched ones their new volumes.
void UpdateRivalSeries(Game& game);
} // namespace ink

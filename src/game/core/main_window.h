#pragma once
// Methods of the main window that the game calls.
#include "core/game.h"

namespace ink {

// Applies SettingGameSpeed: the main timer's interval (10, 30 or 60 ms) and the speed menu's check
// mark. Any other value changes nothing.
void GameSpeedChange(Game& game);

// Shows SettingSound as the check marks of the sound menu. Any other value changes nothing.
void ChangeKoukaon(Game& game);

} // namespace ink

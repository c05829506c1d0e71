#pragma once
// The commands behind the menu items that are not the main frame's own.
#include <string>

namespace ink {

class Game;

// Runs the command of the menu item with that name.
void RunMenuCommand(Game& game, const std::string& item);

} // namespace ink

#pragma once
// The save and load commands of the menu, the toolbar and the tool window.
#include <string>

namespace ink {

class Game;

// "保存游戏": asks for a file and writes the whole game to it, with the clock stopped.
void SaveGameCommand(Game& game);
// "读取游戏": asks for a file, checks all of it, and only then replaces the running game (or the
// title screen) with the saved one; a damaged file leaves everything as it was.
void LoadGameCommand(Game& game);

// The file dialogs' filter.
inline constexpr const char* kSaveFileFilter = "Inkmoor (*.tkv)";

} // namespace ink

#pragma once
// stand-in until saving and loading is built: the two commands show their file dialogs and say
// that nothing was written or read.
namespace ink {

class Game;

// "保存游戏": the save dialog, with the clock stopped while it is open.
void SaveGameCommand(Game& game);
// "读取游戏": the open dialog, with the clock stopped while it is open.
void LoadGameCommand(Game& game);

// The file dialogs' filter.
inline constexpr const char* kSaveFileFilter = "Inkmoor (*.tkv)";

} // namespace ink

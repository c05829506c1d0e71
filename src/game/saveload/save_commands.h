#pragma once
// The save and load commands of the menu, the toolbar and the tool window.
#include <optional>
#include <string>

#include "saveload/save_file.h"
#include "state/game_state.h"

namespace ink {

class Game;

// "保存游戏": asks for a file and writes the whole game to it, with the clock stopped.
void SaveGameCommand(Game& game);
// "读取游戏": asks for a file, checks all of it, and only then replaces the running game (or the
// title screen) with the saved one; a damaged file leaves everything as it was.
void LoadGameCommand(Game& game);
// What a load checks of a state that a file decoded into cleanly, beyond each value's range: the
// counters the game indexes its tables with, a record for every comic being drawn, the event types
// and the studio figures' walk steps. nullopt when the game can be played, else the fault and the
// item it stands on.
std::optional<save::ItemFault> CheckLoadedGame(const GameState& s);
// The second half of a load: replaces the running game (or the title screen) with the state that a
// file decoded cleanly into the game's spare state, and opens its windows.
void StartDecodedGame(Game& game);

// The file dialogs' filter.
inline constexpr const char* kSaveFileFilter = "Inkmoor (*.tkv)";

} // namespace ink

#include "saveload/save_commands.h"

#include <filesystem>
#include <memory>

#include "core/game.h"
#include "core/main_window.h"
#include "core/menu_commands.h"
#include "core/shell.h"
#include "saveload/save_file.h"
#include "ui/desktop.h"
#include "ui/windows.h"

namespace ink {

void SaveGameCommand(Game& game) {
    PauseClock(game);
    const auto path = game.desktop().chooseSaveFile("保存文件", kSaveFileFilter);
    if (path) {
        // The clock stays stopped while the file is written and while a failure is shown.
        if (auto failure = save::WriteSaveFile(game.state(), *path))
            ShowMessage(game, *failure, game.state().GameTitle);
    }
    ResumeClock(game);
}

void LoadGameCommand(Game& game) {
    PauseClock(game);
    const auto path = game.desktop().chooseOpenFile("打开文件", kSaveFileFilter);
    if (!path) {
        ResumeClock(game);
        return;
    }

    // The whole file is read and checked into a state of its own first: a file that does not read
    // cleanly changes nothing, whether a game runs or the title screen shows.
    std::string bytes;
    std::optional<std::string> fault = save::ReadSaveFileBytes(*path, bytes);
    if (!fault) {
        auto trial = std::make_unique<GameState>();
        ResetGameState(*trial);
        fault = save::DecodeSaveFile(bytes, *trial);
        if (!fault) fault = save::CheckCounters(*trial);
    }
    if (fault) {
        ShowMessage(game, *fault, game.state().GameTitle);
        ResumeClock(game);
        return;
    }

    // The start of a new game, without the scene and status windows yet.
    auto& s = game.state();
    ResetGameState(s);
    UnloadAllForms(game);
    StartGameFrame(game);
    PlaceGameStart(game);
    // The file read cleanly above, so it reads cleanly over the set-up game as well.
    save::DecodeSaveFile(bytes, s);

    // The one rival that a market of exactly 100 series leaves out of the file.
    if (s.MarketCount == 100) {
        s.RivalLaunched[100] = 1;
        s.RivalSlot[100] = 99;
    }
    // A loaded game runs, whatever the file's flag says: its windows and menus are those of a game.
    s.GameRunning = 1;
    ChangeToolStyle(game);
    ChangeKoukaon(game);
    ChangeKingaku(game);
    MarkSettings(game);
    game.windows().showModeless(FormId::Scene);
    game.windows().showModeless(FormId::Status);
    if (Form* status = game.windows().find(FormId::Status)) game.desktop().activate(*status);
    // The activity windows open centred again, and no timed activity runs: time stands still until
    // the player starts one.
    s.WinTop[31] = 0;
    s.WinLeft[31] = 0;
    s.ActivityKind = 0;
    s.ClockMinutesPerStep = 0;
    s.ActivityTimeAdvance = 0;
    s.ActivityWindowOpen = 0;
    ResumeClock(game);
}

} // namespace ink

#include "saveload/save_commands.h"

#include <filesystem>

#include "clock/calendar.h"
#include "clock/event_queue.h"
#include "core/game.h"
#include "core/shell.h"
#include "production/comic_records.h"
#include "saveload/save_file.h"
#include "studio/figure_walk.h"
#include "ui/desktop.h"
#include "ui/windows.h"

namespace ink {

std::optional<save::ItemFault> CheckLoadedGame(const GameState& s) {
    if (auto fault = save::CheckCounters(s)) return fault;
    // A month 0 or a 31 April would show until midnight and date the records of the day.
    if (!CalendarGives(s)) return save::ItemFault{&s.ClockDay, "日期不对"};
    // Play starts a comic only while the records keep a row for it and for every comic being drawn:
    // a game without that row would have a finished manuscript that no record can take.
    if (!ComicRowsForSlots(s)) return save::ItemFault{&s.ComicCount, "漫画的记录已经满了"};
    // Play queues no event of a reserved type, and such an entry is never freed: a queue full of
    // them would keep every deadline, verdict and broadcast waiting for good.
    for (const int& type : s.EventType)
        if (ReservedEventType(type)) return save::ItemFault{&type, "事件的种类不对"};
    // A figure in a step its plan never takes would stand for good, and the player's would hold the
    // clock with it.
    for (int f = 0; f < s.CharacterCount && f < kFiguresWithPlans; ++f)
        if (!PlanTakesState(s, f)) return save::ItemFault{&s.CharacterState[f], "人物的行走状态不对"};
    return std::nullopt;
}

void SaveGameCommand(Game& game) {
    PauseClock(game);
    const auto path = game.desktop().chooseSaveFile("保存文件", kSaveFileFilter);
    if (path) {
        // The clock stays stopped while the file is written and while a failure is shown. A game
        // that a load would refuse is not written: the previous file stays.
        std::optional<std::string> failure;
        if (CheckLoadedGame(game.state())) failure = save::kWriteFailed;
        if (!failure) failure = save::WriteSaveFile(game.state(), *path, game.fileBuffer());
        if (failure) ShowMessage(game, *failure, game.state().GameTitle, MessageIcon::Exclamation);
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
    std::size_t size = 0;
    std::optional<std::string> fault = save::ReadSaveFileInto(*path, game.fileBuffer(), size);
    if (!fault) {
        // Read once, into the game's spare state: emptying its counters is all a decode needs.
        GameState& trial = game.spareState();
        save::ClearCounters(trial);
        const std::string_view bytes(game.fileBuffer().data(), size);
        fault = save::DecodeSaveFile(bytes, trial);
        if (!fault)
            if (auto f = CheckLoadedGame(trial)) fault = save::RefusalOf(bytes, trial, *f);
    }
    if (fault) {
        ShowMessage(game, *fault, game.state().GameTitle);
        ResumeClock(game);
        return;
    }
    StartDecodedGame(game);
    ResumeClock(game);
}

void StartDecodedGame(Game& game) {
    // The start of a new game, without the scene and status windows yet.
    auto& s = game.state();
    ResetGameState(s);
    UnloadAllForms(game);
    game.frame.startGameFrame(game);
    game.frame.placeGameStart(game);
    // What the file holds goes over the set-up game, as a second reading of it would put it.
    save::CopyDecodedItems(game.spareState(), s);

    // The one rival that a market of exactly 100 series leaves out of the file.
    if (s.MarketCount == 100) {
        s.RivalLaunched[100] = 1;
        s.RivalSlot[100] = 99;
    }
    // A loaded game runs, whatever the file's flag says: its windows and menus are those of a game.
    s.GameRunning = 1;
    game.frame.changeToolStyle(game);
    game.frame.changeKoukaon(game);
    game.frame.changeKingaku(game);
    game.frame.markSettings(game);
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
}

} // namespace ink

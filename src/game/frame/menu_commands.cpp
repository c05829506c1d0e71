/*
 * Maps menu item names to commands and runs them, and holds the helpers that the menus share with
 * the toolbar. Three small factories build most commands by capturing a window id: a modal
 * opening, a child-window toggle or an activity chooser. Other entries call functions from other
 * modules directly. The activity commands first read GameState's ActivityKind, so a running
 * outing, side job or training course refuses a new one. MarkSettings reads the settings fields of
 * the state and sets the main frame's check marks from them.
 */
#include "frame/menu_commands.h"

#include <functional>
#include <map>

#include "activities/activity.h"
#include "activities/assistants.h"
#include "core/game.h"
#include "core/shell.h"
#include "frame/main_window.h"
#include "production/work_slots.h"
#include "saveload/save_commands.h"
#include "studio/furniture.h"
#include "ui/desktop.h"
#include "ui/windows.h"

namespace ink {

namespace {

using Command = std::function<void(Game&)>;

Command modal(FormId id) {
    return [id](Game& g) { g.windows().showModal(id); };
}
Command toggle(FormId id) {
    return [id](Game& g) { ToggleChildWindow(g, id); };
}
Command chooser(FormId id) {
    return [id](Game& g) { OpenActivityChooser(g, id); };
}

// The table is a function-local static, built on the first call and shared by every later one.
// Keys must match the menu items' names exactly.
const std::map<std::string, Command>& commands() {
    static const std::map<std::string, Command> table = {
        {"MChuutoRiaru", modal(FormId::TutorialStart)},
        {"MSaveGame", SaveGameCommand},
        {"MLoadGame", LoadGameCommand},
        {"MNewZuvra", BeginNewComic},
        {"MZuvraRSyuuryou", modal(FormId::EndSerial)},
        {"MZuvraOkuru", modal(FormId::MailComic)},
        {"MMotikomu", modal(FormId::BringComic)},
        {"MGetAsi", BeginHireAssistant},
        {"MAsiKaiko", BeginFireAssistant},
        {"MSigotosuru", StartAdvanceTime},
        {"MSanpo", chooser(FormId::OutingChooser)},
        {"MArubaito", chooser(FormId::JobChooser)},
        {"MSyugyou", chooser(FormId::TrainingChooser)},
        {"MSukezyuru", modal(FormId::Schedule)},
        {"MDouguKounyu", modal(FormId::EquipmentShop)},
        {"MHikkosi", MoveHouse},
        {"MKozinRanc", toggle(FormId::AssetRanking)},
        {"MComicRank", toggle(FormId::SalesRanking)},
        {"MSyuppanYukou", toggle(FormId::PublisherRelations)},
        {"MTiPoint", toggle(FormId::Knowledge)},
        {"MImamadeZuvra", toggle(FormId::ComicsList)},
        {"MTorofi", modal(FormId::TrophyCabinet)},
        {"MKanseido", toggle(FormId::ProductionProgress)},
        {"MVisualWindow", toggle(FormId::Scene)},
        {"MInfo2", toggle(FormId::Status)},
        {"MHelpGame", [](Game& g) { g.desktop().showHelp(); }},
        {"MHelpVersion", modal(FormId::About)},
    };
    return table;
}

} // namespace

void RunMenuCommand(Game& game, const std::string& item) {
    const auto& table = commands();
    // A name with no entry in the table falls through with no effect.
    if (auto it = table.find(item); it != table.end()) it->second(game);
}

void ToggleChildWindow(Game& game, FormId child) {
    using State = Desktop::ChildState;
    // The open flag alone can be stale (a loaded game carries the flags of the game it saved), so
    // a window that is not loaded is opened whatever its flag says.
    Form* f = game.windows().find(child);
    // WinOpen is indexed by formNumber(child). Either a zero flag or a form that is not loaded
    // sends the window to showModeless, and nothing below runs.
    if (game.state().WinOpen[formNumber(child)] == 0 || !f) {
        game.windows().showModeless(child);
        return;
    }
    Desktop& d = game.desktop();
    const State now = d.childState(*f);
    // Only the active child flips between minimised and normal. Any other state of the active
    // child leaves it as it is.
    if (d.activeChild() == f) {
        if (now == State::Minimised)
            d.setChildState(*f, State::Normal);
        else if (now == State::Normal)
            d.setChildState(*f, State::Minimised);
    } else if (now == State::Minimised) {
        // An inactive child that is minimised is restored. One in any other state is only
        // activated.
        d.setChildState(*f, State::Normal);
    } else {
        d.activate(*f);
    }
}

bool CheckActivityBusy(Game& game) {
    auto& s = game.state();
    // Kinds 1, 3 and 4 are the refused activities, each with its own message. Any other kind gets
    // no message and returns false, including 2, which StartAdvanceTime sets.
    const char* text = s.ActivityKind == 1   ? "现在行动中。"
                       : s.ActivityKind == 3 ? "现在打工中。"
                       : s.ActivityKind == 4 ? "现在修行中。"
                                             : nullptr;
    if (!text) return false;
    // The clock is paused around the message box and resumed after it.
    PauseClock(game);
    ShowMessage(game, text, s.GameTitle);
    ResumeClock(game);
    return true;
}

void OpenActivityChooser(Game& game, FormId chooser) {
    if (CheckActivityBusy(game)) return;
    // Kind 2 passes CheckActivityBusy, so StopActivity runs before the modal chooser is shown.
    StopActivity(game);
    game.windows().showModal(chooser);
}

void StartAdvanceTime(Game& game) {
    if (CheckActivityBusy(game)) return;
    auto& s = game.state();
    // Kind 2 marks time passing at home, with ClockMinutesPerStep at 30. ActivityTimeAdvance is
    // switched on before ResumeClock restarts the clock.
    s.ActivityKind = 2;
    s.ClockMinutesPerStep = 30;
    s.ActivityTimeAdvance = 1;
    ResumeClock(game);
    game.windows().showModeless(FormId::AdvanceTime);
}

void MarkSettings(Game& game) {
    auto& s = game.state();
    Form& main = *game.windows().find(FormId::MainFrame);
    // The speed marks are left to GameSpeedChange. Each pair below takes complementary conditions,
    // so exactly one item of a pair is checked: SettingSound 2 checks MSno, while 1 or any other
    // value checks MNyes.
    GameSpeedChange(game);
    // Sound plays unless it is switched off; numbers show in myriad units unless the comma style
    // is in force; the toolbar shows unless the tool window was chosen.
    main.menuItem("MNyes").checked = s.SettingSound != 2;
    main.menuItem("MSno").checked = s.SettingSound == 2;
    main.menuItem("MJapanGold").checked = s.SettingNumberStyle == 0;
    main.menuItem("MSuiizi").checked = s.SettingNumberStyle != 0;
    main.menuItem("MToolBox").checked = s.SettingToolStyle == 0;
    main.menuItem("MToolWindow").checked = s.SettingToolStyle != 0;
}

} // namespace ink

// The menus, the toolbar and the tool window, driven as the player drives them: every command on
// the title screen, in a game and while an activity runs, with the window it opens or the refusal
// it answers.
#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include <unistd.h>

#include <gtest/gtest.h>

#include "core/shell.h"
#include "frame/main_window.h"
#include "frame/menu_commands.h"
#include "frame/toolbar.h"
#include "support/scripted_desktop.h"
#include "ui/windows.h"

using namespace ink;
using ink::testing::ScriptedGame;

namespace {

Form& mainOf(ScriptedGame& t) {
    return *t.game.windows().find(FormId::MainFrame);
}

void startNewGame(ScriptedGame& t, const std::string& name = "太郎") {
    t.player.once(FormId::NewGameName, [name](Form& f) {
        f.setText("Text1", name);
        f.click("Command1");
    });
    mainOf(t).menuClick("MNewGame");
}

enum class Phase { Title, Game, Outing };

// A fresh program in the phase. Every modal window the commands open is closed again at once; a
// window shown while the main timer still runs is reported, as is every other visible effect.
class Play {
  public:
    explicit Play(Phase phase) {
        StartProgram(t.game);
        if (phase != Phase::Title) startNewGame(t);
        if (phase == Phase::Outing) t.game.state().ActivityKind = 1;
        for (int n = 1; n < kFormCount; ++n) {
            if (n == formNumber(FormId::MessageBox) || n == formNumber(FormId::YesNoBox)) continue;
            t.player.when(static_cast<FormId>(n), [this](Form& f) {
                noteClock(f);
                f.unloadMe();
            });
        }
        t.player.when(FormId::MessageBox, [this](Form& f) {
            noteClock(f);
            f.click("Command1", 0);
        });
        t.player.when(FormId::YesNoBox, [this](Form& f) {
            noteClock(f);
            f.click("Command1", 1);
        });
    }

    Form& main() { return mainOf(t); }
    GameState& state() { return t.game.state(); }

    // What the action visibly did, in a fixed order: modal windows and boxes, file dialogs, help and
    // web pages, windows opened, closed, minimised, restored or given the focus, and the activity.
    std::string observe(const std::function<void()>& action) {
        const std::set<int> before = loaded();
        std::map<int, bool> minimisedBefore;
        for (Form* f : t.game.windows().loaded()) minimisedBefore[f->number()] = f->minimised;
        Form* activeBefore = t.player.activeChild();
        const size_t dialogs = t.player.fileDialogTitles.size();
        const int help = t.player.helpShown;
        const size_t urls = t.player.urls.size();
        const int kind = state().ActivityKind;
        t.player.clearShown();
        clockRan_.clear();

        action();

        std::vector<std::string> parts;
        for (const auto& shown : t.player.shown()) {
            if (shown.number == formNumber(FormId::MessageBox))
                parts.push_back("message " + shown.text);
            else if (shown.number == formNumber(FormId::YesNoBox))
                parts.push_back("ask " + shown.text);
            else
                parts.push_back("modal " + std::to_string(shown.number));
        }
        for (int n : clockRan_) parts.push_back("clock ran under " + std::to_string(n));
        for (size_t i = dialogs; i < t.player.fileDialogTitles.size(); ++i)
            parts.push_back("dialog " + t.player.fileDialogTitles[i]);
        if (t.player.helpShown != help) parts.push_back("help");
        for (size_t i = urls; i < t.player.urls.size(); ++i) parts.push_back("url " + t.player.urls[i]);
        const std::set<int> after = loaded();
        for (int n : after)
            if (!before.count(n)) parts.push_back("open " + std::to_string(n));
        for (int n : before)
            if (!after.count(n)) parts.push_back("close " + std::to_string(n));
        for (Form* f : t.game.windows().loaded()) {
            auto was = minimisedBefore.find(f->number());
            if (was != minimisedBefore.end() && was->second != f->minimised)
                parts.push_back((f->minimised ? "minimise " : "restore ") + std::to_string(f->number()));
        }
        Form* active = t.player.activeChild();
        if (active && active != activeBefore && before.count(active->number()))
            parts.push_back("focus " + std::to_string(active->number()));
        if (state().ActivityKind != kind) parts.push_back("activity " + std::to_string(state().ActivityKind));
        std::string out;
        for (const auto& p : parts) out += (out.empty() ? "" : ", ") + p;
        return out;
    }

    std::string menu(const std::string& item) {
        return observe([&] { main().menuClick(item); });
    }
    std::string toolbar(int index) {
        return observe([&] { main().click("BSave", index); });
    }

    ScriptedGame t;

  private:
    std::set<int> loaded() {
        std::set<int> out;
        for (Form* f : t.game.windows().loaded()) out.insert(f->number());
        return out;
    }
    void noteClock(Form& f) {
        if (ClockRunning(t.game)) clockRan_.push_back(f.number());
    }
    std::vector<int> clockRan_;
};

// Every item of the menu tree that has no submenu and is no separator.
void collectCommands(const std::vector<MenuItem>& items, std::vector<std::string>& out) {
    for (const auto& m : items) {
        if (!m.children.empty())
            collectCommands(m.children, out);
        else if (!m.separator())
            out.push_back(m.name);
    }
}

std::vector<std::string> menuCommands() {
    ScriptedGame t;
    StartProgram(t.game);
    std::vector<std::string> out;
    collectCommands(mainOf(t).menu, out);
    return out;
}

const char* const kSettingsItems[] = {"MSFast",     "MSMedi",  "MSSlow",   "MNyes",      "MSno",
                                      "MJapanGold", "MSuiizi", "MToolBox", "MToolWindow"};

// What each command does in a running game with nothing under way.
const std::map<std::string, std::string> kInGame = {
    {"MNewGame", "modal 3"},
    {"MChuutoRiaru", "modal 38"},
    {"MSaveGame", "dialog 保存文件"},
    {"MLoadGame", "dialog 打开文件"},
    {"MEndGame", "ask 要结束游戏吗？"},
    {"MNewZuvra", "modal 46"},
    {"MZuvraRSyuuryou", "modal 14"},
    {"MZuvraOkuru", "modal 8"},
    {"MMotikomu", "modal 24"},
    {"MGetAsi", "message 该公寓无法雇用助手。"},
    {"MAsiKaiko", "message 没有助手"},
    {"MSigotosuru", "open 31, activity 2"},
    {"MSanpo", "modal 25"},
    {"MArubaito", "modal 32"},
    {"MSyugyou", "modal 39"},
    {"MSukezyuru", "modal 15"},
    {"MDouguKounyu", "modal 19"},
    {"MHikkosi", "ask 要花费5000万円，确定要搬家吗？"},
    {"MKozinRanc", "open 61"},
    {"MComicRank", "open 60"},
    {"MSyuppanYukou", ""}, // hidden in every phase
    {"MTiPoint", "open 29"},
    {"MImamadeZuvra", "open 11"},
    {"MTorofi", "modal 12"},
    {"MKanseido", "open 6"},
    {"MVisualWindow", "focus 1"}, // the status window had the focus
    {"MInfo2", "minimise 4"},     // it is the active child, so choosing it again minimises it
    {"MOtherWindow", ""},         // the desktop lists the child windows there
    {"MHelpGame", "help"},
    {"MHelpVersion", "modal 2"},
};

// What differs on the title screen: only the start commands, the settings and help are there.
const std::map<std::string, std::string> kOnTitle = {
    {"MNewGame", "modal 3"},
    {"MChuutoRiaru", "modal 38"},
    {"MLoadGame", "dialog 打开文件"},
    {"MEndGame", "ask 要结束游戏吗？"},
    {"MHelpGame", "help"},
    {"MHelpVersion", "modal 2"},
};

// What differs while an outing runs: the four activity commands are refused.
const std::map<std::string, std::string> kDuringOuting = {
    {"MSigotosuru", "message 现在行动中。"},
    {"MSanpo", "message 现在行动中。"},
    {"MArubaito", "message 现在行动中。"},
    {"MSyugyou", "message 现在行动中。"},
};

std::string expected(Phase phase, const std::string& item) {
    // The settings move their marks (tested below); in a game the tool window then shows, while
    // on the title screen the choice is only recorded.
    if (item == "MToolWindow") return phase == Phase::Title ? "" : "open 30";
    if (std::find(std::begin(kSettingsItems), std::end(kSettingsItems), item) != std::end(kSettingsItems))
        return "";
    if (phase == Phase::Title) {
        auto it = kOnTitle.find(item);
        return it == kOnTitle.end() ? "" : it->second;
    }
    if (phase == Phase::Outing)
        if (auto it = kDuringOuting.find(item); it != kDuringOuting.end()) return it->second;
    return kInGame.at(item);
}

const char* phaseName(Phase p) {
    return p == Phase::Title ? "title" : p == Phase::Game ? "game" : "outing";
}

} // namespace

TEST(MenuCommands, EveryItemInEveryPhase) {
    const std::vector<std::string> items = menuCommands();
    for (const auto& item : items)
        ASSERT_TRUE(kInGame.count(item) ||
                    std::count(std::begin(kSettingsItems), std::end(kSettingsItems), item))
            << item << " has no expectation";
    for (Phase phase : {Phase::Title, Phase::Game, Phase::Outing}) {
        for (const auto& item : items) {
            Play p(phase);
            EXPECT_EQ(p.menu(item), expected(phase, item)) << phaseName(phase) << ": " << item;
            // Whatever the command did, the clock runs again afterwards in a game.
            EXPECT_EQ(ClockRunning(p.t.game), phase != Phase::Title) << phaseName(phase) << ": " << item;
        }
    }
}

TEST(MenuCommands, TitleScreenStatesAndGameStates) {
    Play title(Phase::Title);
    Form& main = title.main();
    EXPECT_FALSE(main.menuItem("MWindow").visible);
    for (const char* off : {"MSaveGame", "MKoudou", "MInfo"}) EXPECT_FALSE(main.menuItem(off).enabled) << off;
    EXPECT_FALSE(main.menuItem("MSyuppanYukou").visible);
    EXPECT_FALSE(main.ctl("Picture1").visible);

    Play game(Phase::Game);
    Form& m = game.main();
    EXPECT_TRUE(m.menuItem("MWindow").visible);
    for (const char* on : {"MSaveGame", "MKoudou", "MInfo"}) EXPECT_TRUE(m.menuItem(on).enabled) << on;
    EXPECT_FALSE(m.menuItem("MSyuppanYukou").visible);
    EXPECT_TRUE(m.ctl("Picture1").visible);
}

TEST(MenuCommands, ActivityCommandsAreRefusedWhileAnAwayActivityRuns) {
    struct Case {
        int kind;
        const char* text;
    };
    for (const Case c : {Case{1, "现在行动中。"}, Case{3, "现在打工中。"}, Case{4, "现在修行中。"}}) {
        for (const char* item : {"MSigotosuru", "MSanpo", "MArubaito", "MSyugyou"}) {
            Play p(Phase::Game);
            p.state().ActivityKind = c.kind;
            p.state().ClockMinutesPerStep = 5;
            EXPECT_EQ(p.menu(item), std::string("message ") + c.text) << c.kind << " " << item;
            EXPECT_EQ(p.state().ActivityKind, c.kind);
            EXPECT_EQ(p.state().ClockMinutesPerStep, 5);
            EXPECT_TRUE(ClockRunning(p.t.game));
        }
    }
    // The other commands are not refused.
    Play p(Phase::Game);
    p.state().ActivityKind = 3;
    EXPECT_EQ(p.menu("MNewZuvra"), "modal 46");
    EXPECT_EQ(p.menu("MKanseido"), "open 6");
}

TEST(MenuCommands, AdvancingTimeAndItsEnd) {
    Play p(Phase::Game);
    auto& s = p.state();
    EXPECT_EQ(p.menu("MSigotosuru"), "open 31, activity 2");
    EXPECT_EQ(s.ClockMinutesPerStep, 30);
    EXPECT_EQ(s.ActivityTimeAdvance, 1);
    EXPECT_EQ(s.ActivityWindowOpen, 1);
    // Chosen again it changes nothing: the working window stays the same window.
    Form* working = p.t.game.windows().find(FormId::AdvanceTime);
    EXPECT_EQ(p.menu("MSigotosuru"), "");
    EXPECT_EQ(p.t.game.windows().find(FormId::AdvanceTime), working);

    // An outing first ends the advancing of time; cancelling its chooser leaves the clock standing.
    p.t.player.once(FormId::OutingChooser, [](Form& f) { f.click("Command2"); });
    EXPECT_EQ(p.menu("MSanpo"), "modal 25, close 31, activity 0");
    EXPECT_EQ(s.ClockMinutesPerStep, 0);
    EXPECT_EQ(s.ActivityTimeAdvance, 0);
    EXPECT_EQ(s.ActivityWindowOpen, 0);
    EXPECT_TRUE(ClockRunning(p.t.game));

    // The working window's button and its close box both end it.
    p.menu("MSigotosuru");
    EXPECT_EQ(p.observe([&] { p.t.game.windows().find(FormId::AdvanceTime)->click("Command1"); }),
              "close 31, activity 0");
    p.menu("MSigotosuru");
    EXPECT_EQ(p.observe([&] { p.t.game.windows().find(FormId::AdvanceTime)->requestClose(); }),
              "close 31, activity 0");
    EXPECT_EQ(s.ClockMinutesPerStep, 0);
}

TEST(MenuCommands, ChoosersStartTheirActivity) {
    struct Case {
        const char* item;
        FormId chooser, progress;
        int kind;
    };
    for (const Case c : {Case{"MSanpo", FormId::OutingChooser, FormId::OutingProgress, 1},
                         Case{"MArubaito", FormId::JobChooser, FormId::JobProgress, 3},
                         Case{"MSyugyou", FormId::TrainingChooser, FormId::TrainingProgress, 4}}) {
        Play p(Phase::Game);
        auto& s = p.state();
        s.PlayerMoney = 100000000;
        p.t.player.once(c.chooser, [&](Form& f) {
            EXPECT_EQ(f.ctl("Combo1", 0).listIndex, 0);
            f.click(c.kind == 1 ? "Command1" : "Command3");
        });
        EXPECT_EQ(p.menu(c.item), "modal " + std::to_string(formNumber(c.chooser)) + ", open " +
                                      std::to_string(formNumber(c.progress)) + ", activity " +
                                      std::to_string(c.kind))
            << c.item;
        EXPECT_GT(s.ActivityMinutesLeft, 0);
        EXPECT_GT(s.ClockMinutesPerStep, 0);
        EXPECT_TRUE(ClockRunning(p.t.game));
        EXPECT_EQ(p.menu(c.item).rfind("message 现在", 0), 0u) << c.item;
    }
}

TEST(MenuCommands, ChildWindowsOpenMinimiseRestoreAndTakeTheFocus) {
    Play p(Phase::Game);
    EXPECT_EQ(p.menu("MKanseido"), "open 6");
    EXPECT_EQ(p.menu("MKanseido"), "minimise 6");
    EXPECT_EQ(p.menu("MKanseido"), "restore 6");
    // Behind another window it only takes the focus; minimised there it comes back.
    EXPECT_EQ(p.menu("MTiPoint"), "open 29");
    EXPECT_EQ(p.menu("MKanseido"), "focus 6");
    Form& progress = *p.t.game.windows().find(FormId::ProductionProgress);
    p.t.player.setChildState(progress, Desktop::ChildState::Minimised);
    p.menu("MTiPoint");
    EXPECT_EQ(p.menu("MKanseido"), "restore 6");
    // A maximised active child stays as it is.
    p.menu("MKanseido");
    p.t.player.setChildState(progress, Desktop::ChildState::Maximised);
    EXPECT_EQ(p.menu("MKanseido"), "");
    // A window closed by its close box opens again.
    progress.requestClose();
    EXPECT_EQ(p.state().WinOpen[6], 0);
    EXPECT_EQ(p.menu("MKanseido"), "open 6");
}

TEST(MenuCommands, AWindowFlaggedOpenButNotLoadedOpens) {
    // A loaded game carries the open flags of the game that was saved.
    Play p(Phase::Game);
    p.state().WinOpen[29] = 1;
    EXPECT_EQ(p.menu("MTiPoint"), "open 29");
}

TEST(MenuCommands, SettingsMarksFollowTheStateAfterANewGame) {
    Play p(Phase::Game);
    Form& main = p.main();
    for (const char* item : {"MSFast", "MSno", "MSuiizi", "MToolWindow"}) main.menuClick(item);
    EXPECT_EQ(p.state().SettingNumberStyle, 1);
    // Choosing the marked item again re-applies it.
    main.menuClick("MSuiizi");
    EXPECT_TRUE(main.menuItem("MSuiizi").checked);
    EXPECT_FALSE(main.menuItem("MJapanGold").checked);

    startNewGame(p.t, "次郎");
    auto& s = p.state();
    EXPECT_EQ(s.SettingNumberStyle, 0);
    struct Mark {
        const char* item;
        bool on;
    };
    for (const Mark m : {Mark{"MSFast", false}, Mark{"MSMedi", true}, Mark{"MSSlow", false},
                         Mark{"MNyes", true}, Mark{"MSno", false}, Mark{"MJapanGold", true},
                         Mark{"MSuiizi", false}, Mark{"MToolBox", true}, Mark{"MToolWindow", false}})
        EXPECT_EQ(main.menuItem(m.item).checked, m.on) << m.item;
    EXPECT_EQ(main.ctl("Timer1").interval, 30);
    EXPECT_TRUE(main.ctl("Picture1").visible);
    EXPECT_FALSE(p.t.game.windows().isLoaded(FormId::ToolWindow));
}

TEST(MenuCommands, SaveAndLoadGoThroughTheirDialogs) {
    Play p(Phase::Game);
    // One file per process, so test runs side by side never share it.
    const std::string file =
        ::testing::TempDir() + "inkmoor-menu-test-" + std::to_string(::getpid()) + ".tkv";
    std::remove(file.c_str());
    p.state().PlayerMoney = 4321;
    p.t.player.saveFiles = {"", file};
    EXPECT_EQ(p.menu("MSaveGame"), "dialog 保存文件"); // cancelled: nothing written
    EXPECT_FALSE(std::ifstream(file).good());
    EXPECT_EQ(p.menu("MSaveGame"), "dialog 保存文件");
    EXPECT_TRUE(std::ifstream(file).good());
    p.state().PlayerMoney = 1;
    p.t.player.openFiles = {"", file};
    EXPECT_EQ(p.menu("MLoadGame"), "dialog 打开文件");
    EXPECT_EQ(p.state().PlayerMoney, 1);
    EXPECT_EQ(p.menu("MLoadGame"), "dialog 打开文件, focus 4"); // the status window takes the focus
    EXPECT_EQ(p.state().PlayerMoney, 4321);
    for (const auto& filter : p.t.player.fileDialogFilters) EXPECT_EQ(filter, "Inkmoor (*.tkv)");
    EXPECT_TRUE(ClockRunning(p.t.game));
    std::remove(file.c_str());
}

TEST(MenuCommands, TutorialLocksTheStartCommandsUntilItEnds) {
    Play p(Phase::Title);
    Form& main = p.main();
    auto& s = p.state();
    auto locked = [&](bool expectLocked) {
        for (const char* item : {"MNewGame", "MChuutoRiaru", "MSaveGame", "MLoadGame"})
            EXPECT_EQ(main.menuItem(item).enabled, !expectLocked) << item;
        for (int b : {0, 33}) EXPECT_EQ(main.ctl("BSave", b).enabled, !expectLocked) << b;
    };
    // Cancelling the name leaves everything as it was: no tutorial began.
    p.t.player.once(FormId::TutorialStart, [](Form& f) { f.click("Command1"); });
    p.t.player.once(FormId::NewGameName, [](Form& f) { f.click("Command2"); });
    main.menuClick("MChuutoRiaru");
    EXPECT_FALSE(p.t.game.windows().isLoaded(FormId::TutorialGuide));
    EXPECT_EQ(s.TutorialActive, 0);
    EXPECT_EQ(s.TutorialStep, 0);
    EXPECT_TRUE(main.menuItem("MNewGame").enabled);

    p.t.player.once(FormId::TutorialStart, [](Form& f) {
        EXPECT_EQ(f.caption, "教学模式开始");
        f.click("Command1");
    });
    p.t.player.once(FormId::NewGameName, [](Form& f) {
        f.setText("Text1", "学生");
        f.click("Command1");
    });
    main.menuClick("MChuutoRiaru");
    EXPECT_EQ(s.TutorialStep, 2);
    EXPECT_TRUE(p.t.game.windows().isLoaded(FormId::TutorialGuide));
    locked(true);
    EXPECT_EQ(p.toolbar(0), ""); // a disabled button answers nothing
    main.menuClick("MToolWindow");
    Form& tools = *p.t.game.windows().find(FormId::ToolWindow);
    for (int b : {0, 33}) EXPECT_FALSE(tools.ctl("BSave", b).enabled);
    EXPECT_TRUE(tools.ctl("BSave", 3).enabled);

    // The end window at the last step opens them again and returns to the title screen.
    s.TutorialStep = 12;
    p.t.player.once(FormId::TutorialStart, [&](Form& f) {
        EXPECT_EQ(f.caption, "教学模式结束");
        locked(false);
        f.click("Command1");
    });
    main.tick();
    EXPECT_EQ(s.GameRunning, 0);
    EXPECT_EQ(s.TutorialStep, 0);
    EXPECT_EQ(s.TutorialActive, 0);
    EXPECT_FALSE(p.t.game.windows().isLoaded(FormId::TutorialGuide));
}

TEST(MenuCommands, AGameOverDuringTheTutorialDoesNotStrandThePlayer) {
    Play p(Phase::Title);
    Form& main = p.main();
    p.t.player.once(FormId::TutorialStart, [](Form& f) { f.click("Command1"); });
    p.t.player.once(FormId::NewGameName, [](Form& f) {
        f.setText("Text1", "学生");
        f.click("Command1");
    });
    main.menuClick("MChuutoRiaru");
    ReturnToTitle(p.t.game, FormId::GameOver);
    startNewGame(p.t, "次郎");
    for (int b : {0, 33}) EXPECT_TRUE(main.ctl("BSave", b).enabled) << b;
    EXPECT_TRUE(main.menuItem("MSaveGame").enabled);
}

TEST(Toolbar, EveryButtonDoesWhatItsMenuItemDoes) {
    EXPECT_EQ(kToolButtons.size(), 21u);
    for (const ToolButton& b : kToolButtons) {
        // The table of what the menu items do is checked against the menus above.
        for (Phase phase : {Phase::Game, Phase::Outing}) {
            Play p(phase);
            EXPECT_EQ(p.toolbar(b.index), expected(phase, b.item))
                << phaseName(phase) << ": button " << b.index;
        }
        // On the title screen the strip is hidden, so no button answers.
        Play title(Phase::Title);
        EXPECT_EQ(title.toolbar(b.index), "") << b.index;
    }
}

TEST(Toolbar, PicturesFollowTheLeftButtonAndHoverDescribesTheButton) {
    Play p(Phase::Game);
    Form& main = p.main();
    auto& s = p.state();
    for (const ToolButton& b : kToolButtons) {
        Control& button = main.ctl("BSave", b.index);
        EXPECT_EQ(button.picture, main.ctl("BSave", b.index + 1).picture);
        EXPECT_FALSE(main.ctl("BSave", b.index + 1).visible);
        EXPECT_FALSE(main.ctl("BSave", b.index + 2).visible);
        main.mouseDown("BSave", MouseArgs{2}, b.index);
        EXPECT_EQ(button.picture, ToolPictureUp(b.index));
        main.mouseDown("BSave", MouseArgs{1}, b.index);
        EXPECT_EQ(button.picture, ToolPictureDown(b.index));
        main.mouseUp("BSave", MouseArgs{2}, b.index);
        EXPECT_EQ(button.picture, ToolPictureDown(b.index));
        main.mouseUp("BSave", MouseArgs{1}, b.index);
        EXPECT_EQ(button.picture, ToolPictureUp(b.index));
    }
    // The description shows from the next tick and goes 20 ticks later.
    for (int i = 0; i < 5; ++i) main.tick();
    main.mouseMove("BSave", MouseArgs{}, 15);
    EXPECT_EQ(s.StatusText, "到外面学习各种各样的知识。");
    EXPECT_EQ(s.StatusAge, 0);
    EXPECT_EQ(main.ctl("BSave", 15).toolTip, "外出");
    main.tick();
    EXPECT_EQ(main.ctl("Label1").caption, "到外面学习各种各样的知识。");
    for (int i = 0; i < 20; ++i) main.tick();
    EXPECT_EQ(main.ctl("Label1").caption, "等待指示");
    // A disabled button changes nothing.
    SetToolButtonEnabled(p.t.game, 33, false);
    main.mouseMove("BSave", MouseArgs{}, 33);
    main.mouseDown("BSave", MouseArgs{1}, 33);
    EXPECT_EQ(s.StatusText, "等待指示");
    EXPECT_EQ(main.ctl("BSave", 33).picture, ToolPictureUp(33));
}

TEST(ToolWindow, OffersTheToolbarWithoutHelpAndFollowsTheToolStyle) {
    Play p(Phase::Game);
    Form& main = p.main();
    auto& s = p.state();
    main.menuClick("MToolWindow");
    ASSERT_TRUE(p.t.game.windows().isLoaded(FormId::ToolWindow));
    EXPECT_FALSE(main.ctl("Picture1").visible);
    Form& tools = *p.t.game.windows().find(FormId::ToolWindow);
    EXPECT_EQ(tools.caption, "工具窗口");
    EXPECT_EQ(tools.find("BSave", 36), nullptr);
    int buttons = 0;
    for (const auto& c : tools.controls())
        if (c.is("BSave")) {
            ++buttons;
            EXPECT_EQ(c.picture, main.ctl("BSave", c.index + 1).picture);
        }
    EXPECT_EQ(buttons, 20);
    const Form& scene = *p.t.game.windows().find(FormId::Scene);
    EXPECT_EQ(tools.left, scene.left + scene.outerWidth);
    EXPECT_EQ(tools.top, 0);

    // Same texts and pictures as the toolbar's buttons.
    tools.mouseMove("BSave", MouseArgs{}, 48);
    EXPECT_EQ(s.StatusText, "资产的排名。");
    tools.mouseDown("BSave", MouseArgs{1}, 48);
    EXPECT_EQ(tools.ctl("BSave", 48).picture, ToolPictureDown(48));
    tools.mouseUp("BSave", MouseArgs{1}, 48);
    EXPECT_EQ(tools.ctl("BSave", 48).picture, ToolPictureUp(48));

    // Its commands are the toolbar's; a window command from here never minimises its window.
    EXPECT_EQ(p.observe([&] { tools.click("BSave", 39); }), "open 29");
    EXPECT_EQ(p.observe([&] { tools.click("BSave", 39); }), "");
    EXPECT_FALSE(p.t.game.windows().find(FormId::Knowledge)->minimised);
    // A click into the tool window makes it the active child.
    EXPECT_EQ(p.observe([&] { tools.click("BSave", 6); }), "modal 15, focus 30");

    // Closed by its close box, the style stays and no buttons show until a style is chosen.
    EXPECT_TRUE(tools.requestClose());
    EXPECT_EQ(s.SettingToolStyle, 1);
    EXPECT_FALSE(main.ctl("Picture1").visible);
    main.menuClick("MToolWindow");
    EXPECT_TRUE(p.t.game.windows().isLoaded(FormId::ToolWindow));
    main.menuClick("MToolBox");
    EXPECT_FALSE(p.t.game.windows().isLoaded(FormId::ToolWindow));
    EXPECT_TRUE(main.ctl("Picture1").visible);
    EXPECT_TRUE(main.menuItem("MToolBox").checked);
    EXPECT_FALSE(main.menuItem("MToolWindow").checked);
}

TEST(ToolWindow, ToolbarToggleMinimisesTheActiveWindow) {
    // The same knowledge button on the toolbar, with the knowledge window in front, minimises it.
    Play p(Phase::Game);
    EXPECT_EQ(p.toolbar(39), "open 29");
    EXPECT_EQ(p.toolbar(39), "minimise 29");
}

TEST(AboutWindow, ShowsTitleVersionAndOpensTheMakersPage) {
    Play p(Phase::Game);
    std::vector<std::string> urls;
    p.t.player.once(FormId::About, [&](Form& f) {
        EXPECT_EQ(f.caption, "版本信息");
        EXPECT_EQ(f.ctl("Label1", 1).caption, "Inkmoor");
        EXPECT_EQ(f.ctl("Label1", 4).caption, "Version 1.20");
        EXPECT_EQ(f.ctl("Command1").caption, "去 Pelbrook 的网站");
        EXPECT_FALSE(ClockRunning(p.t.game));
        f.click("Command1");
        for (int i = 1; i <= 4; ++i) f.click("Label1", i);
        f.click("Image2");
        f.click("Image1"); // the icon only counts presses
        EXPECT_TRUE(p.t.game.windows().isLoaded(FormId::About));
        EXPECT_TRUE(f.requestClose());
    });
    p.menu("MHelpVersion");
    EXPECT_EQ(p.t.player.urls.size(), 6u);
    for (const auto& url : p.t.player.urls) EXPECT_EQ(url, p.t.player.urls.front());
    EXPECT_EQ(p.t.player.urls.front().rfind("https://", 0), 0u);
    EXPECT_TRUE(ClockRunning(p.t.game));
}

TEST(AboutWindow, IconPressesOpenTheHiddenWindowAndCountsStartOverEachTime) {
    Play p(Phase::Game);
    auto& s = p.state();
    auto press = [](Form& f, int button) { f.mouseDown("Image1", MouseArgs{button}); };
    int hiddenShown = 0;
    p.t.player.when(FormId::Cheat, [&](Form& f) {
        ++hiddenShown;
        EXPECT_NE(f.caption.find("秘技"), std::string::npos);
        EXPECT_TRUE(f.requestClose()); // back to the About window
    });
    // Two left presses, closed: the next opening starts from zero, so one more left press and the
    // right presses are not enough.
    p.t.player.once(FormId::About, [&](Form& f) {
        press(f, 1), press(f, 1);
        f.requestClose();
    });
    p.menu("MHelpVersion");
    p.t.player.once(FormId::About, [&](Form& f) {
        EXPECT_EQ(s.AboutIconClicks, 0);
        press(f, 1), press(f, 2), press(f, 2);
        EXPECT_EQ(hiddenShown, 0);
        press(f, 1), press(f, 1); // the full sequence, in any order
        EXPECT_EQ(hiddenShown, 1);
        EXPECT_TRUE(p.t.game.windows().isLoaded(FormId::About));
        press(f, 1); // past the sequence nothing more opens
        EXPECT_EQ(hiddenShown, 1);
        f.requestClose();
    });
    p.menu("MHelpVersion");
}

TEST(AboutWindow, HiddenWindowFillsKnowledgeOrShowsTheEnding) {
    Play p(Phase::Game);
    auto& s = p.state();
    const int themes = s.ThemeCount;
    ASSERT_GT(themes, 0);
    s.ThemeKnowledge[themes] = 7; // a row beyond the table stays as it is
    auto openHidden = [](Form& about) {
        for (int b : {1, 1, 1, 2, 2}) about.mouseDown("Image1", MouseArgs{b});
    };
    p.t.player.once(FormId::Cheat, [](Form& f) {
        f.click("Command2");
        f.requestClose();
    });
    p.t.player.once(FormId::About, [&](Form& f) {
        openHidden(f);
        f.requestClose();
    });
    p.menu("MHelpVersion");
    for (int row = 0; row < themes; ++row) EXPECT_EQ(s.ThemeKnowledge[row], 99) << row;
    EXPECT_EQ(s.ThemeKnowledge[themes], 7);

    // "看结尾" closes both windows and shows the ending, which returns to the title screen.
    struct Ending : Form {
        explicit Ending(Game& g) : Form(g, FormId::Ending) {}
    };
    p.t.game.windows().registerForm(FormId::Ending, [](Game& g) { return std::make_unique<Ending>(g); });
    bool aboutOpenAtEnding = true;
    p.t.player.once(FormId::Ending, [&](Form& f) {
        aboutOpenAtEnding = p.t.game.windows().isLoaded(FormId::About);
        ReturnToTitle(p.t.game, f.id());
    });
    p.t.player.once(FormId::Cheat, [](Form& f) { f.click("Command1"); });
    p.t.player.once(FormId::About, [&](Form& f) { openHidden(f); });
    p.menu("MHelpVersion");
    EXPECT_FALSE(aboutOpenAtEnding);
    EXPECT_EQ(s.GameRunning, 0);
    EXPECT_FALSE(p.main().menuItem("MKoudou").enabled);
}

TEST(Help, TheHelpTextDescribesEveryMenuItemAndButton) {
    // The build puts the help beside the program; the tests run in the build folder.
    std::ifstream in("Help/inkmoor_help.html");
    ASSERT_TRUE(in.good()) << "Help/inkmoor_help.html is missing beside the program";
    std::stringstream buf;
    buf << in.rdbuf();
    const std::string help = buf.str();
    ScriptedGame t;
    StartProgram(t.game);
    std::function<void(const std::vector<MenuItem>&)> check = [&](const std::vector<MenuItem>& items) {
        for (const auto& m : items) {
            if (m.separator() || !m.visible) continue;
            std::string caption = m.caption.substr(0, m.caption.find("(&"));
            caption = caption.substr(0, caption.find("..."));
            EXPECT_NE(help.find(caption), std::string::npos) << m.name << " " << caption;
            check(m.children);
        }
    };
    check(mainOf(t).menu);
    for (const ToolButton& b : kToolButtons) EXPECT_NE(help.find(b.tip), std::string::npos) << b.tip;
}

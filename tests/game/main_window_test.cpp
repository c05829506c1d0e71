/*
 * Tests the main window and the status window: the title screen after StartProgram, the new-game
 * name dialog, the caption's date text, the ageing status line, the exit question, the return to
 * the title, the settings menus and how the status window draws its values. Each test builds its
 * own ScriptedGame and starts the program before touching any window. The player's handlers must
 * be registered before the click that opens the dialog, because modal dialogs are opened and
 * answered inside that click. The three helpers share a single lookup of the main frame.
 */
#include <gtest/gtest.h>

#include "core/shell.h"
#include "frame/main_window.h"
#include "frame/status_window.h"
#include "support/scripted_desktop.h"
#include "ui/windows.h"

using namespace ink;
using ink::testing::ScriptedGame;

namespace {

Form& mainOf(ScriptedGame& t) {
    // The pointer from find is dereferenced as is, so callers must have run StartProgram first.
    return *t.game.windows().find(FormId::MainFrame);
}

void startNewGame(ScriptedGame& t, const std::string& name) {
    // once answers only the next name dialog. The name is captured by value, so the handler does
    // not depend on the caller's string.
    t.player.once(FormId::NewGameName, [name](Form& f) {
        f.setText("Text1", name);
        f.click("Command1");
    });
    mainOf(t).menuClick("MNewGame");
}

// This is the state both StartProgram and ReturnToTitle must leave: a stopped timer, the hidden
// game picture and window menu, and only the commands that start or leave a game enabled.
void expectTitleScreen(ScriptedGame& t) {
    Form& main = mainOf(t);
    EXPECT_EQ(main.picture, "Graphic/Title.bmp");
    EXPECT_FALSE(main.ctl("Timer1").enabled);
    EXPECT_FALSE(main.ctl("Picture1").visible);
    EXPECT_FALSE(main.menuItem("MWindow").visible);
    for (const char* off : {"MSaveGame", "MKoudou", "MInfo"}) EXPECT_FALSE(main.menuItem(off).enabled) << off;
    for (const char* on : {"MNewGame", "MChuutoRiaru", "MLoadGame", "MEndGame", "MSetup", "MHelp"})
        EXPECT_TRUE(main.menuItem(on).enabled) << on;
    EXPECT_EQ(main.ctl("Label1").caption, kTitleHint);
    EXPECT_FALSE(t.game.windows().isLoaded(FormId::ToolWindow));
}

} // namespace

TEST(MainWindow, OpensOnTheTitleScreen) {
    ScriptedGame t;
    StartProgram(t.game);
    Form& main = mainOf(t);
    EXPECT_EQ(main.caption, "Inkmoor Version1.20");
    EXPECT_EQ(main.outerWidth, 576);
    EXPECT_EQ(main.outerHeight, 460);
    expectTitleScreen(t);
    // The save version is stored as text and matches the version in the caption.
    EXPECT_EQ(t.game.state().GameSaveVersion.text(), "1.20");
    EXPECT_TRUE(t.game.state().GameSaveVersion.isText());
}

TEST(MainWindow, NewGameFromANameOpensTheGameWindows) {
    ScriptedGame t;
    // Even with this wall clock set, the game year checked below is 1970.
    t.player.clock = DateTime{2026, 7, 3, 5, 13, 5, 0, 0};
    StartProgram(t.game);
    auto& s = t.game.state();

    // An empty name is refused and the window stays open; cancel leaves the title screen alone.
    t.player.once(FormId::NewGameName, [&](Form& f) {
        // Text1 is still empty, so this click is refused with the message checked after the menu
        // click.
        f.click("Command1");
        EXPECT_TRUE(t.game.windows().isLoaded(FormId::NewGameName));
        f.setText("Text1", "一二三四五六七八九十");
        EXPECT_EQ(f.ctl("Text1").caption, "一二三四五六七八九"); // nine characters at most
        // Command2 cancels, which leaves the title screen as it was.
        f.click("Command2");
    });
    mainOf(t).menuClick("MNewGame");
    EXPECT_EQ(t.player.messages(), std::vector<std::string>{"请输入姓名。"});
    expectTitleScreen(t);

    startNewGame(t, "太郎");
    Form& main = mainOf(t);
    EXPECT_EQ(s.GameRunning, 1);
    EXPECT_EQ(s.PlayerName, "太郎");
    EXPECT_EQ(main.picture, "Graphic/kabe.bmp");
    EXPECT_TRUE(main.ctl("Timer1").enabled);
    EXPECT_EQ(main.ctl("Timer1").interval, 30);
    EXPECT_TRUE(main.ctl("Picture1").visible);
    EXPECT_TRUE(main.menuItem("MWindow").visible);
    EXPECT_TRUE(main.menuItem("MKoudou").enabled);
    EXPECT_TRUE(main.menuItem("MSMedi").checked);
    EXPECT_TRUE(main.menuItem("MNyes").checked);
    EXPECT_TRUE(t.game.windows().isLoaded(FormId::Scene));
    EXPECT_TRUE(t.game.windows().isLoaded(FormId::Status));
    EXPECT_EQ(s.WinOpen[4], 1);
    EXPECT_EQ(s.ClockYear, 1970);
    EXPECT_EQ(main.caption, "Inkmoor Version1.20"); // until the first clock step

    // The status window fills its fields on its first tick.
    Form& status = *t.game.windows().find(FormId::Status);
    // The first tick fills every field and clears WinRefresh[4], the request flag for window 4.
    status.tick();
    EXPECT_EQ(status.ctl("Label2", 1).caption, "太郎 ");
    // The starting 12000 yen is written in the 万 form, as 1万2000円.
    EXPECT_EQ(status.ctl("Label2", 0).caption, "1万2000円");
    EXPECT_EQ(status.caption, "情报 - 停止中");
    EXPECT_EQ(s.WinRefresh[4], 0);
}

TEST(MainWindow, CaptionShowsTheGameDate) {
    Game game; // the state is far too large for the stack
    auto& s = game.state();
    s.GameTitle = "Inkmoor";
    struct Case {
        int weekday, month, day, hour, minute, step;
        const char* want;
    };
    // The hour is shown on a twelve-hour clock: 13 gives 下午 1, 12 gives 下午 0 and 0 gives 上午 0. A
    // nonzero TutorialStep adds 教学模式 to the title.
    const Case cases[] = {
        {5, 7, 3, 13, 5, 0, "Inkmoor 1970年7月3日星期五下午 1时5分"},
        {0, 1, 1, 12, 0, 0, "Inkmoor 1970年1月1日星期日下午 0时0分"},
        {6, 12, 31, 0, 30, 0, "Inkmoor 1970年12月31日星期六上午 0时30分"},
        {1, 2, 9, 9, 0, 1, "Inkmoor教学模式 1970年2月9日星期一上午 9时0分"},
    };
    for (const auto& c : cases) {
        s.ClockYear = 1970, s.ClockWeekday = c.weekday, s.ClockMonth = c.month, s.ClockDay = c.day;
        s.ClockHour = c.hour, s.ClockMinute = c.minute, s.TutorialStep = c.step;
        EXPECT_EQ(DateCaption(s), c.want);
    }
}

TEST(MainWindow, StatusLineAgesBackToTheIdleText) {
    ScriptedGame t;
    StartProgram(t.game);
    startNewGame(t, "花子");
    Form& main = mainOf(t);
    auto& s = t.game.state();
    // Label1 follows StatusText one tick late. StatusText turns to the idle text on the twentieth
    // tick, and the label shows it on the twenty-first.
    main.tick();
    EXPECT_EQ(main.ctl("Label1").caption, ""); // the cleared status text
    for (int i = 2; i <= 20; ++i) main.tick();
    EXPECT_EQ(s.StatusText, "等待指示");
    main.tick();
    EXPECT_EQ(main.ctl("Label1").caption, "等待指示");

    // While an activity window is open, the ageing ends on an empty status text rather than the
    // idle one.
    s.ActivityWindowOpen = 1;
    for (int i = 0; i < 20; ++i) main.tick();
    EXPECT_EQ(s.StatusText, "");

    // The caption is rebuilt only on request, and one tick consumes the flag.
    s.WinCaptionRefresh = 1;
    main.tick();
    EXPECT_NE(main.caption.find("1970年"), std::string::npos);
    EXPECT_EQ(s.WinCaptionRefresh, 0);
}

TEST(MainWindow, ExitQuestionEndsOnlyOnYes) {
    ScriptedGame t;
    StartProgram(t.game);
    Form& main = mainOf(t);
    // answerYesNo queues the answers to the next questions. On the title screen, No also leaves
    // the timer stopped.
    t.player.answerYesNo({false});
    EXPECT_FALSE(main.requestClose());
    EXPECT_FALSE(main.ctl("Timer1").enabled); // the title screen stays still
    EXPECT_EQ(t.player.shown().back().text, "要结束游戏吗？");

    startNewGame(t, "太郎");
    t.player.answerYesNo({false});
    main.menuClick("MEndGame");
    // In a running game, No restarts the clock that the question had paused.
    EXPECT_TRUE(main.ctl("Timer1").enabled);
    EXPECT_FALSE(t.player.quitRequested);

    t.player.answerYesNo({true});
    main.menuClick("MEndGame");
    EXPECT_TRUE(t.player.quitRequested);
}

TEST(MainWindow, ReturnToTitleLeavesTheStartCommandsUsable) {
    ScriptedGame t;
    StartProgram(t.game);
    startNewGame(t, "太郎");
    Form& main = mainOf(t);
    // A tutorial had disabled the start commands when its game ended.
    for (const char* n : {"MNewGame", "MChuutoRiaru", "MLoadGame"}) main.menuItem(n).enabled = false;
    ReturnToTitle(t.game, FormId::GameOver);
    EXPECT_EQ(t.game.state().GameRunning, 0);
    expectTitleScreen(t);
    EXPECT_FALSE(t.game.windows().isLoaded(FormId::Scene));
    EXPECT_FALSE(t.game.windows().isLoaded(FormId::Status));
    // The clock services no longer act.
    ResumeClock(t.game);
    EXPECT_FALSE(main.ctl("Timer1").enabled);
    // A second game starts from a cleared state.
    startNewGame(t, "次郎");
    EXPECT_EQ(t.game.state().PlayerName, "次郎");
    // The money is back at the starting 12000, so no value carried over from the first game.
    EXPECT_EQ(t.game.state().PlayerMoney, 12000);
}

TEST(MainWindow, SettingsMoveTheirCheckMarksAndToolStyleWaitsForAGame) {
    ScriptedGame t;
    StartProgram(t.game);
    Form& main = mainOf(t);
    auto& s = t.game.state();
    main.menuClick("MSuiizi");
    EXPECT_EQ(s.SettingNumberStyle, 1);
    EXPECT_TRUE(main.menuItem("MSuiizi").checked);
    EXPECT_FALSE(main.menuItem("MJapanGold").checked);
    main.menuClick("MSFast");
    // The speed setting changes the interval even on the title screen, but it does not start the
    // timer.
    EXPECT_EQ(main.ctl("Timer1").interval, 10);
    EXPECT_FALSE(main.ctl("Timer1").enabled);
    main.menuClick("MSno");
    EXPECT_TRUE(main.menuItem("MSno").checked);
    EXPECT_FALSE(main.menuItem("MNyes").checked);
    // On the title screen the tool style is only recorded.
    main.menuClick("MToolWindow");
    EXPECT_EQ(s.SettingToolStyle, 1);
    EXPECT_TRUE(main.menuItem("MToolWindow").checked);
    expectTitleScreen(t);
}

TEST(StatusWindow, ShowsStaminaInRedAtFiveAndBarsByValue) {
    ScriptedGame t;
    StartProgram(t.game);
    startNewGame(t, "太郎");
    auto& s = t.game.state();
    Form& status = *t.game.windows().find(FormId::Status);
    struct Case {
        double stamina;
        const char* text;
        bool red;
    };
    // The text shows the whole part against the cap of 25. Red starts at 5.0 itself, while 5.5 is
    // still 5/25 but not red.
    for (const Case& c : {Case{5.5, "5/25", false}, Case{5.0, "5/25", true}, Case{0.5, "0/25", true}}) {
        s.PlayerStamina = c.stamina;
        // The window redraws only when asked, so each case sets the request again.
        s.WinRefresh[4] = 1;
        status.tick();
        EXPECT_EQ(status.ctl("Label10", 0).caption, c.text);
        EXPECT_EQ(status.ctl("Label10", 0).foreColor == 0x0000FF, c.red) << c.stamina;
    }
    s.SkillDrawing = 20, s.SkillDrawingCap = 10;
    s.ClockHour = 12, s.ClockMinute = 5;
    s.WinRefresh[4] = 1;
    status.tick();
    const int frame = status.ctl("Shape12", 0).width;
    // The bar's width scales with value over cap: 20 over 10 gives twice the frame's width.
    EXPECT_EQ(status.ctl("Shape2", 10).width, 2 * frame); // above its cap the bar runs past the frame
    EXPECT_EQ(status.ctl("Label6", 1).caption, "20/10");
    // Hour 12 shows as 下午 0, and the minute field shows 5 without padding.
    EXPECT_EQ(status.ctl("Label2", 8).caption, "下午 0");
    EXPECT_EQ(status.ctl("Label2", 3).caption, "5");
    // Between requests the window keeps what it drew.
    s.PlayerMoney = 1;
    status.tick();
    EXPECT_EQ(status.ctl("Label2", 0).caption, "1万2000円");
}

/*
 * Runs the main frame: its menu tree, the top toolbar strip, the bottom status strip and the timer
 * that drives the game. ResetGame puts the frame in title-screen state, with the timer off and the
 * game menus off; StartGameFrame puts it in running state. GameOn is StartGameFrame, then the
 * Scene and Status windows, then PlaceGameStart. Each timer tick ages the status line, runs one
 * GameTick unless a step is already running, and then applies the caption, tutorial and reshow
 * requests that GameState carries. Menu settings write GameState first, then call a Change
 * function that brings the timer and the menu ticks in line with it.
 */
#include "frame/main_window.h"

#include "clock/game_step.h"
#include "core/shell.h"
#include "frame/menu_commands.h"
#include "frame/new_game.h"
#include "frame/toolbar.h"
#include "market/rival_series.h"
#include "studio/figure_walk.h"
#include "ui/desktop.h"
#include "ui/windows.h"

namespace ink {

// Shown in the status strip on the title screen; ResetGame writes it there.
const char* const kTitleHint = "开始新游戏，或读取上次游戏的记录。初次游戏的玩家建议选择教学模式。";

namespace {

MenuItem item(std::string name, std::string caption, std::vector<MenuItem> children = {}) {
    MenuItem m;
    m.name = std::move(name);
    m.caption = std::move(caption);
    m.children = std::move(children);
    return m;
}

MenuItem windowList(std::string name, std::string caption) {
    MenuItem m = item(std::move(name), std::move(caption));
    m.windowList = true;
    return m;
}

// The marked items are only the initial ticks; the Change functions below reset the ticks from
// GameState afterwards.
MenuItem marked(std::string name, std::string caption) {
    MenuItem m = item(std::move(name), std::move(caption));
    m.checked = true;
    return m;
}

// Item names are the keys that MenuClick, RunMenuCommand and the helpers below look up, so
// renaming one means changing every lookup with it.
std::vector<MenuItem> menuTree() {
    MenuItem publisherRelations = item("MSyuppanYukou", "出版社友好度(&Y)");
    // Built hidden; nothing in this file makes it visible.
    publisherRelations.visible = false;
    return {
        item("MMenu", "菜单(&M)",
             {item("MNewGame", "开始新游戏(&N)"), item("MChuutoRiaru", "教学模式(&C)"),
              item("MMinasu02", "-"), item("MSaveGame", "保存游戏(&S)"), item("MLoadGame", "读取游戏(&L)"),
              item("MMinasu03", "-"), item("MEndGame", "结束游戏(&E)")}),
        item("MKoudou", "行动(&K)",
             {item("MZuvra", "漫画(&K)",
                   {item("MNewZuvra", "创作新漫画(&N)"), item("MZuvraRSyuuryou", "完结连载漫画(&E)"),
                    item("MMinasu04", "-"), item("MZuvraOkuru", "漫画投稿(&T)"),
                    item("MMotikomu", "漫画送稿(&M)")}),
              item("MAsi", "助手(&A)", {item("MGetAsi", "雇佣助手(&G)"), item("MAsiKaiko", "解雇助手(&K)")}),
              item("Minasu05", "-"), item("MSigotosuru", "推进时间(&T)"), item("MSanpo", "外出(&O)"),
              item("MArubaito", "打工(&A)"), item("MSyugyou", "外出修行(&N)"), item("Minasu06", "-"),
              item("MSukezyuru", "日程表管理(&S)"), item("MDouguKounyu", "购买设备(&D)"),
              item("MHikkosi", "搬家(&H)")}),
        item("MInfo", "信息(&I)",
             {item("MRanc", "排名(&R)",
                   {item("MKozinRanc", "个人资产排名(&K)"), item("MComicRank", "漫画销售量排名(&R)")}),
              publisherRelations, item("MTiPoint", "知识点(&P)"), item("MImamadeZuvra", "已创作漫画(&M)"),
              item("MTorofi", "获奖奖杯(&T)"), item("MKanseido", "漫画完成度(&K)")}),
        item("MWindow", "窗口(&W)",
             {item("MVisualWindow", "场景窗口(&V)"), item("MInfo2", "信息窗口(&I)"),
              windowList("MOtherWindow", "其他窗口(&O)...")}),
        item("MSetup", "设定(&S)",
             {item("MGameSpeed", "游戏速度(&S)",
                   {item("MSFast", "高速(&F)"), marked("MSMedi", "正常(&M)"), item("MSSlow", "慢速(&S)")}),
              item("MKoukaon", "音效(&A)", {marked("MNyes", "开(&Y)"), item("MSno", "关(&N)")}),
              item("MKingakuhyouzi", "数字表示方式(&N)",
                   {marked("MJapanGold", "1万0000(&J)"), item("MSuiizi", "10,000(&S)")}),
              item("MTool", "工具显示方式",
                   {marked("MToolBox", "工具栏(&B)"), item("MToolWindow", "工具窗(&W)")})}),
        item(
            "MHelp", "帮助(&H)",
            {item("MHelpGame", "帮助(&H)"), item("MMinasu01", "-"), item("MHelpVersion", "版本信息(&A)...")}),
    };
}

Form& mainFrame(Game& game) {
    return game.windows().load(FormId::MainFrame);
}

void check(Form& main, const char* name, bool on) {
    main.menuItem(name).checked = on;
}

// The game menus follow whether a game runs; the title screen offers no game command.
void applyGameMenus(Game& game, bool running) {
    Form& main = mainFrame(game);
    main.menuItem("MWindow").visible = running;
    main.menuItem("MSaveGame").enabled = running;
    main.menuItem("MKoudou").enabled = running;
    main.menuItem("MInfo").enabled = running;
}

} // namespace

MainFrame::MainFrame(Game& game) : Form(game, FormId::MainFrame) {
    kind = WindowKind::Main;
    placement = Placement::CenterScreen;
    closePolicy = ClosePolicy::Kept;
    border = BorderStyle::Sizable;
    minButton = maxButton = true;
    backColor = bgr(0x808080);
    menu = menuTree();
    // Picture1, the top strip, is hidden on the title screen and when the tool window is chosen;
    // Picture2 at the bottom carries Label1, the status line.
    add(ControlKind::PictureBox, "Picture1").docked(Dock::Top, 405);
    add(ControlKind::PictureBox, "Picture2").docked(Dock::Bottom, 300);
    add(ControlKind::Label, "Label1").in("Picture2").at(60, 30, 8400, 240);
    // Interval 50 until GameSpeedChange sets 10, 30 or 60; ResetGame switches the timer off.
    add(ControlKind::Timer, "Timer1").every(50);
    AddToolbarButtons(*this);
}

// GameTitle and GameVersion are set before ResetGame, because it builds the caption from them.
void MainFrame::Load() {
    setSize(8640, 6900);
    ctl("Picture1").height = tw(405);
    auto& s = state();
    s.GameTitle = "Inkmoor";
    s.GameSaveVersion = Value("1.20");
    s.GameVersion = "1.20";
    ResetGame(game());
}

// The clock is held while the question is open. Returning true lets the frame unload, and Unload
// then quits the program; on 否 the timer runs on if a game is running.
bool MainFrame::QueryUnload() {
    PauseClock(game());
    const int answer = AskYesNo(game(), "要结束游戏吗？", state().GameTitle);
    ResumeClock(game());
    if (answer == kYes) return true;
    if (state().GameRunning == 1) ctl("Timer1").enabled = true;
    return false;
}

void MainFrame::Unload() {
    game().desktop().quit();
}

void MainFrame::Timer(Control& c) {
    if (!c.is("Timer1")) return;
    Game& g = game();
    auto& s = state();
    // 1. The status line ages; after 20 ticks it returns to the idle text.
    ++s.StatusAge;
    // Text set with age 0 shows on the next tick and stays: at tick 20 the idle text, or empty
    // text while an activity window is open, replaces it with age 0, and it shows at tick 21.
    if (s.StatusAge == 1) ctl("Label1").caption = s.StatusText;
    if (s.StatusAge >= 20) {
        s.StatusText = s.ActivityWindowOpen == 1 ? "" : "等待指示";
        s.StatusAge = 0;
    }
    // 2, 3. One draw dropped, then the game step; a tick that arrives from a dialog the step opened
    // runs neither.
    if (!g.stepRunning) {
        // One random number is drawn and discarded before each step.
        g.Rnd();
        GameTick(g);
    }
    // The step may have ended the game, closing everything but this frame.
    if (!g.windows().isLoaded(FormId::MainFrame)) return;
    // 4. The caption.
    if (s.WinCaptionRefresh == 1) {
        s.WinCaptionRefresh = 0;
        caption = DateCaption(s);
    }
    // 5. The end of the tutorial.
    if (s.TutorialStep == 12) {
        // This runs on every tick for as long as TutorialStep stays 12.
        g.windows().unload(FormId::TutorialGuide);
        g.windows().showModal(FormId::TutorialStart);
    }
    // 6. Bring the frame forward after a dialog closed.
    if (s.WinMainReshow == 1) {
        s.WinMainReshow = 0;
        g.desktop().activateMain();
    }
}

void MainFrame::MenuClick(MenuItem& m) {
    Game& g = game();
    auto& s = state();
    const std::string& n = m.name;
    // Speed 1 fast, 2 normal, 3 slow; sound 1 on, 2 off; number format 1 myriad, 2 commas; tool
    // style 0 toolbar, 1 tool window. Each value is stored before its Change call, which reads it
    // back.
    if (n == "MSFast" || n == "MSMedi" || n == "MSSlow") {
        s.SettingGameSpeed = n == "MSFast" ? 1 : n == "MSMedi" ? 2 : 3;
        GameSpeedChange(g);
    } else if (n == "MNyes" || n == "MSno") {
        s.SettingSound = n == "MNyes" ? 1 : 2;
        ChangeKoukaon(g);
    } else if (n == "MJapanGold" || n == "MSuiizi") {
        s.SettingNumberFormat = n == "MJapanGold" ? 1 : 2;
        ChangeKingaku(g);
    } else if (n == "MToolBox" || n == "MToolWindow") {
        s.SettingToolStyle = n == "MToolBox" ? 0 : 1;
        ChangeToolStyle(g);
    } else if (n == "MNewGame") {
        g.windows().showModal(FormId::NewGameName);
    } else if (n == "MEndGame") {
        requestClose();
    } else {
        // Every other item name goes to RunMenuCommand.
        RunMenuCommand(g, n);
    }
}

void MainFrame::Click(Control& c) {
    // Clicks and mouse events on the frame's controls are all passed on to the toolbar code.
    ToolButtonClick(game(), c);
}
void MainFrame::MouseDown(Control& c, const MouseArgs& a) {
    ToolButtonMouseDown(game(), c, a);
}
void MainFrame::MouseUp(Control& c, const MouseArgs& a) {
    ToolButtonMouseUp(game(), c, a);
}
void MainFrame::MouseMove(Control& c, const MouseArgs&) {
    ToolButtonMouseMove(game(), c);
}

void StartProgram(Game& game) {
    Form& main = game.windows().load(FormId::MainFrame);
    game.desktop().showModeless(main);
}

void ResetGame(Game& game) {
    Form& main = mainFrame(game);
    main.picture = "Graphic/Title.bmp";
    // With the timer off, no GameTick runs on the title screen.
    main.ctl("Timer1").enabled = false;
    main.ctl("Picture1").visible = false;
    // The tool window offers game commands, so it never stands on the title screen.
    game.windows().unload(FormId::ToolWindow);
    applyGameMenus(game, false);
    // Whatever road led here (a tutorial that had disabled them, among others), the title screen
    // always offers a new game, the tutorial and a load.
    main.menuItem("MNewGame").enabled = true;
    main.menuItem("MChuutoRiaru").enabled = true;
    main.menuItem("MLoadGame").enabled = true;
    // Tool buttons 0 and 33 are enabled along with the three title menu items.
    SetToolButtonEnabled(game, 0, true);
    SetToolButtonEnabled(game, 33, true);
    main.caption = game.state().GameTitle + " Version" + game.state().GameVersion;
    main.ctl("Label1").caption = kTitleHint;
}

void GameOn(Game& game) {
    StartGameFrame(game);
    game.windows().showModeless(FormId::Scene);
    game.windows().showModeless(FormId::Status);
    PlaceGameStart(game);
}

void StartGameFrame(Game& game) {
    auto& s = game.state();
    Form& main = mainFrame(game);
    // GameRunning is set to 1 before ChangeToolStyle runs, since that function only records the
    // choice while no game runs; the timer starts only after SetUpNewGame.
    s.GameRunning = 1;
    main.picture = "Graphic/kabe.bmp";
    // For k from 0 to 20, the BSave control at index 3k takes the picture of index 3k+1, e.g.
    // index 6 takes index 7's; a missing control skips that pair.
    for (int k = 0; k <= 20; ++k)
        if (Control* shown = main.find("BSave", 3 * k))
            if (Control* up = main.find("BSave", 3 * k + 1)) shown->picture = up->picture;
    SetUpNewGame(game, game.desktop().now());
    main.caption = s.GameTitle + " Version" + s.GameVersion;
    main.ctl("Timer1").enabled = true;
    ChangeToolStyle(game);
    MarkSettings(game);
    applyGameMenus(game, true);
}

void PlaceGameStart(Game& game) {
    auto& s = game.state();
    UpdateRivalSeries(game);
    // Fills asset row 0, which BuildAssetRanking left nameless, with PlayerName, a space and
    // PlayerName2.
    s.AssetRankName[0] = s.PlayerName + " " + s.PlayerName2;
    UpdateStudioCharacters(game);
}

void ReturnToTitle(Game& game, FormId leaving) {
    auto& s = game.state();
    // GameRunning goes to 0 first, so PauseClock and ResumeClock become no-ops from here on; the
    // leaving window unloads before the bulk unload.
    s.GameRunning = 0;
    s.WinMainReshow = 0;
    game.desktop().activateMain();
    ResetGame(game);
    game.windows().unload(leaving);
    UnloadAllForms(game);
}

void GameSpeedChange(Game& game) {
    Form& main = mainFrame(game);
    const int speed = game.state().SettingGameSpeed;
    // A value outside 1 to 3 leaves the interval and the ticks unchanged; 2 gives 30.
    if (speed < 1 || speed > 3) return;
    main.ctl("Timer1").interval = speed == 1 ? 10 : speed == 2 ? 30 : 60;
    check(main, "MSFast", speed == 1);
    check(main, "MSMedi", speed == 2);
    check(main, "MSSlow", speed == 3);
}

void ChangeKoukaon(Game& game) {
    Form& main = mainFrame(game);
    const int sound = game.state().SettingSound;
    // Only the ticks change; PlaySoundEffect reads SettingSound itself.
    if (sound != 1 && sound != 2) return;
    check(main, "MNyes", sound == 1);
    check(main, "MSno", sound == 2);
}

void ChangeKingaku(Game& game) {
    Form& main = mainFrame(game);
    auto& s = game.state();
    if (s.SettingNumberFormat != 1 && s.SettingNumberFormat != 2) return;
    // Format 1 becomes style 0, myriad units in FormatMoney, and 2 becomes style 1, comma groups:
    // 12000 then prints as 1万2000 or 12,000.
    s.SettingNumberStyle = s.SettingNumberFormat == 1 ? 0 : 1;
    check(main, "MJapanGold", s.SettingNumberFormat == 1);
    check(main, "MSuiizi", s.SettingNumberFormat == 2);
}

void ChangeToolStyle(Game& game) {
    Form& main = mainFrame(game);
    const bool toolbar = game.state().SettingToolStyle == 0;
    check(main, "MToolBox", toolbar);
    check(main, "MToolWindow", !toolbar);
    // On the title screen the choice is only recorded: neither the toolbar nor the tool window
    // shows game commands there.
    if (game.state().GameRunning != 1) return;
    if (toolbar) {
        game.windows().unload(FormId::ToolWindow);
        main.ctl("Picture1").visible = true;
    } else {
        game.windows().showModeless(FormId::ToolWindow);
        main.ctl("Picture1").visible = false;
    }
}

std::string DateCaption(const GameState& s) {
    static const char* const weekdays[] = {"星期日", "星期一", "星期二", "星期三",
                                           "星期四", "星期五", "星期六"};
    std::string c = s.GameTitle;
    // Only tutorial step 1 adds the tutorial mark.
    if (s.TutorialStep == 1) c.append("教学模式");
    c.append(" ").append(std::to_string(s.ClockYear)).append("年");
    c.append(std::to_string(s.ClockMonth)).append("月").append(std::to_string(s.ClockDay)).append("日");
    // A weekday outside 0 to 6 is left out.
    if (s.ClockWeekday >= 0 && s.ClockWeekday <= 6) c.append(weekdays[s.ClockWeekday]);
    const bool afternoon = s.ClockHour >= 12;
    // A 12-hour clock: hour 15 and minute 5 end the caption with 下午 3时5分, hour 12 gives 下午 0 and
    // hour 0 gives 上午 0; minutes are not zero-padded.
    c.append(afternoon ? "下午 " : "上午 ")
        .append(std::to_string(afternoon ? s.ClockHour - 12 : s.ClockHour));
    c.append("时").append(std::to_string(s.ClockMinute)).append("分");
    return c;
}

} // namespace ink

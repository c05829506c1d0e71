// Pictures of the shell's windows for looking at by eye; run by hand with
// --gtest_also_run_disabled_tests --gtest_filter='*Screenshots*'. They go to /tmp/inkmoor_*.png.
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QScreen>
#include <QTimer>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

#include "core/game.h"
#include "core/shell.h"
#include "frame/main_window.h"
#include "help_window.h"
#include "qt_desktop.h"
#include "state/game_state.h"
#include "ui/windows.h"

namespace ink::desktop {
namespace {

// The whole screen, window manager frames included (blank on the offscreen platform), once the
// windows have had a moment to show.
void saveScreen(const char* name) {
    // Runs the event loop for 400 ms, at most 50 ms at a time, so the windows have been shown and
    // painted before the grab.
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < 400) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    const QString path = QStringLiteral("/tmp/inkmoor_%1.png").arg(QLatin1String(name));
    // grabWindow(0) takes the whole primary screen; on the offscreen platform the image is blank
    // but is still written.
    EXPECT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save(path)) << path.toStdString();
}

// Writes the widget's rendering to /tmp/inkmoor_<name>.png; the assertion returns from this helper
// only.
void save(QWidget* w, const char* name) {
    ASSERT_NE(w, nullptr);
    const QString path = QStringLiteral("/tmp/inkmoor_%1.png").arg(QLatin1String(name));
    EXPECT_TRUE(w->grab().save(path)) << path.toStdString();
}

// Every kind of control on one window.
class Gallery : public Form {
  public:
    // Uses the id Unused22 so that the gallery can be registered and shown like any other form.
    explicit Gallery(Game& game) : Form(game, FormId::Unused22) {
        caption = "控件一览";
        setSize(6600, 4200);
        add(ControlKind::Frame, "Frame1").at(120, 60, 3000, 1500).text("设定");
        // Option 0 of the Option1 array is set on; option 1 is left off.
        add(ControlKind::OptionButton, "Option1", 0).in("Frame1").at(120, 300, 1200, 255).text("高速").value =
            1;
        add(ControlKind::OptionButton, "Option1", 1).in("Frame1").at(120, 600, 1200, 255).text("正常");
        add(ControlKind::CheckBox, "Check1").in("Frame1").at(1500, 300, 1350, 255).text("音效");
        // A drop-down list combo; its second item is chosen below.
        add(ControlKind::ComboBox, "Combo1").in("Frame1").at(120, 960, 2700, 300).dropDownList = true;
        ctl("Combo1").items = {"少年漫画", "少女漫画", "青年漫画"};
        ctl("Combo1").listIndex = 1;
        add(ControlKind::ListBox, "List1").at(3240, 120, 3120, 1440).items = {"第一话", "第二话", "第三话"};
        ctl("List1").listIndex = 0;
        add(ControlKind::TextBox, "Text1").at(120, 1680, 3000, 285).text("漫画的标题");
        add(ControlKind::HScrollBar, "HScroll1").at(120, 2100, 3000, 255).range(0, 100, 1, 10).value = 40;
        add(ControlKind::VScrollBar, "VScroll1").at(6000, 1680, 255, 1500).range(0, 10);
        add(ControlKind::Shape, "Shape1").at(3240, 1680, 2600, 300).back(colors::HeaderBlue).filled = true;
        add(ControlKind::Label, "Label1")
            .at(3240, 1710, 2600, 255)
            .text("== 标题 ==")
            .clear()
            .fore(colors::White)
            .aligned(Align::Center)
            .sized(9, true);
        add(ControlKind::Label, "Label2")
            .at(3240, 2100, 2600, 255)
            .text("带边框的标签")
            .framed()
            .back(colors::White);
        add(ControlKind::Label, "Label3").at(120, 2520, 3000, 255).text("无效的标签").disabled();
        add(ControlKind::Button, "Command1").at(3240, 3000, 1200, 375).text("确定").defaultButton();
        add(ControlKind::Button, "Command2").at(4560, 3000, 1200, 375).text("取消").disabled();
    }
};

// Each window is loaded, given its text, shown, grabbed and unloaded before the next one, so no
// grab shows the previous window.
TEST(DesktopScreenshots, DISABLED_ShellWindows) {
    QtDesktop desktop;
    Game game(&desktop);
    desktop.attach(game);
    StartProgram(game);
    save(desktop.windowOf(FormId::MainFrame), "main");

    // Loaded before it is shown so that its text and icon are set when it appears.
    Form& box = game.windows().load(FormId::MessageBox);
    box.ctl("Label1").caption = "关闭文件时发生了错误，请再尝试一次。这是一段很长的消息，用来看看第二行。";
    box.ctl("Image1").picture = "Graphic/IconExclamation.bmp"; // as a failed save shows it
    game.windows().showModeless(FormId::MessageBox);
    save(desktop.windowOf(FormId::MessageBox), "message_box");
    game.windows().unload(FormId::MessageBox);

    Form& ask = game.windows().load(FormId::YesNoBox);
    ask.ctl("Label1").caption = "要结束游戏吗？";
    game.windows().showModeless(FormId::YesNoBox);
    save(desktop.windowOf(FormId::YesNoBox), "yes_no_box");
    game.windows().unload(FormId::YesNoBox);

    // Two lines are queued before the conversation box loads; twenty ticks of Timer1 move its text
    // on before the grab.
    QueueTalkLine(game, "你好，我是担当编辑。这次的漫画很有意思，请继续加油吧！");
    QueueTalkLine(game, "下次再见。");
    Form& talk = game.windows().load(FormId::ConversationBox);
    talk.caption = "担当 报告";
    game.windows().showModeless(FormId::ConversationBox);
    for (int i = 0; i < 20; ++i) talk.tick("Timer1");
    desktop.syncAll();
    save(desktop.windowOf(FormId::ConversationBox), "conversation_box");
    game.windows().unload(FormId::ConversationBox);

    Form& name = game.windows().load(FormId::NewGameName);
    game.windows().showModeless(FormId::NewGameName);
    // The text is set after the window is shown, so syncAll is needed to carry it to the Qt
    // widget.
    name.ctl("Text1").caption = "太郎";
    desktop.syncAll();
    save(desktop.windowOf(FormId::NewGameName), "name_window");
    game.windows().unload(FormId::NewGameName);

    // A game under way: the toolbar, the scene and status windows in the frame.
    ResetGameState(game.state());
    // Three main-timer ticks after the game starts, plus one status tick if the status window is
    // loaded, so the frame has a game drawn in it before it is grabbed.
    GameOn(game);
    game.state().PlayerName = "太郎";
    game.state().WinRefresh[4] = 1;
    for (int i = 0; i < 3; ++i) game.windows().find(FormId::MainFrame)->tick("Timer1");
    if (Form* status = game.windows().find(FormId::Status)) status->tick("Timer1");
    desktop.syncAll();
    save(desktop.windowOf(FormId::MainFrame), "main_game");

    // On the screen: a list window inside the work area and the tutorial guide over the frame's lower
    // right corner, then the frame maximised.
    auto& s = game.state();
    // One running comic and tutorial step 2 give the list window and the guide something to show.
    s.ComicCount = 1, s.ComicTitle[0] = "星之海", s.ComicState[0] = 1;
    s.TutorialStep = 2, s.TutorialActive = 1, s.TutorialStepLoaded = 0;
    game.windows().showModeless(FormId::ComicsList);
    game.windows().showModeless(FormId::TutorialGuide);
    saveScreen("screen_main");
    // The maximised frame gets its own grab after another 400 ms wait.
    desktop.windowOf(FormId::MainFrame)->showMaximized();
    saveScreen("screen_main_maximised");
    game.windows().unload(FormId::TutorialGuide);
    game.windows().unload(FormId::ComicsList);

    // The factory has to be registered before showModeless can build the gallery under that id.
    game.windows().registerForm(FormId::Unused22, [](Game& g) { return std::make_unique<Gallery>(g); });
    game.windows().showModeless(FormId::Unused22);
    save(desktop.windowOf(FormId::Unused22), "gallery");

    // The save dialog, in the program's language.
    QTimer::singleShot(300, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            save(dialog, "save_dialog");
            dialog->reject();
        }
    });
    desktop.chooseSaveFile("保存文件", "Inkmoor (*.tkv)");

    desktop.showHelp();
    // Every top-level HelpWindow is saved under the same name, so a later one overwrites an
    // earlier one.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (dynamic_cast<HelpWindow*>(w)) save(w, "help");
}

} // namespace
} // namespace ink::desktop

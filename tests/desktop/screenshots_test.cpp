// Pictures of the shell's windows for looking at by eye; run by hand with
// --gtest_also_run_disabled_tests --gtest_filter='*Screenshots*'. They go to /tmp/inkmoor_*.png.
#include <QApplication>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

#include "core/game.h"
#include "core/main_window.h"
#include "core/shell.h"
#include "help_window.h"
#include "qt_desktop.h"
#include "state/game_state.h"
#include "ui/windows.h"

namespace ink::desktop {
namespace {

void save(QWidget* w, const char* name) {
    ASSERT_NE(w, nullptr);
    const QString path = QStringLiteral("/tmp/inkmoor_%1.png").arg(QLatin1String(name));
    EXPECT_TRUE(w->grab().save(path)) << path.toStdString();
}

TEST(DesktopScreenshots, DISABLED_ShellWindows) {
    QtDesktop desktop;
    Game game(&desktop);
    desktop.attach(game);
    StartProgram(game);
    save(desktop.windowOf(FormId::MainFrame), "main");

    Form& box = game.windows().load(FormId::MessageBox);
    box.ctl("Label1").caption = "关闭文件时发生了错误，请再尝试一次。这是一段很长的消息，用来看看第二行。";
    game.windows().showModeless(FormId::MessageBox);
    save(desktop.windowOf(FormId::MessageBox), "message_box");
    game.windows().unload(FormId::MessageBox);

    Form& ask = game.windows().load(FormId::YesNoBox);
    ask.ctl("Label1").caption = "要结束游戏吗？";
    game.windows().showModeless(FormId::YesNoBox);
    save(desktop.windowOf(FormId::YesNoBox), "yes_no_box");
    game.windows().unload(FormId::YesNoBox);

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
    name.ctl("Text1").caption = "太郎";
    desktop.syncAll();
    save(desktop.windowOf(FormId::NewGameName), "name_window");
    game.windows().unload(FormId::NewGameName);

    // A game under way: the toolbar, the scene and status windows in the frame.
    ResetGameState(game.state());
    GameOn(game);
    game.state().PlayerName = "太郎";
    game.state().WinRefresh[4] = 1;
    for (int i = 0; i < 3; ++i) game.windows().find(FormId::MainFrame)->tick("Timer1");
    if (Form* status = game.windows().find(FormId::Status)) status->tick("Timer1");
    desktop.syncAll();
    save(desktop.windowOf(FormId::MainFrame), "main_game");

    desktop.showHelp();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (dynamic_cast<HelpWindow*>(w)) save(w, "help");
}

} // namespace
} // namespace ink::desktop

// Pictures of the menus, the toolbar, the tool window and the About window for looking at by eye;
// run by hand with --gtest_also_run_disabled_tests --gtest_filter='*MenuScreenshots*'. They go to
// /tmp/inkmoor_menus_*.png.
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>

#include <gtest/gtest.h>

#include "core/game.h"
#include "frame/main_window.h"
#include "qt_desktop.h"
#include "ui/windows.h"

namespace ink::desktop {
namespace {

// Events are processed before the grab so that a menu just popped up, or a window just changed,
// has been laid out and painted; the assertion returns from this helper only.
void save(QWidget* w, const QString& name) {
    ASSERT_NE(w, nullptr) << name.toStdString();
    QApplication::processEvents();
    const QString path = QStringLiteral("/tmp/inkmoor_menus_%1.png").arg(name);
    EXPECT_TRUE(w->grab().save(path)) << path.toStdString();
}

// Every menu of the bar with its first submenu, one picture each.
void saveMenus(QMainWindow* frame, const QString& prefix) {
    int n = 0;
    for (QAction* top : frame->menuBar()->actions()) {
        QMenu* menu = top->menu();
        // Hidden items and items with no menu are skipped, and n counts only the menus saved, so
        // the file numbers run without gaps.
        if (!menu || !top->isVisible()) continue;
        // Opens the menu just below its item on the bar, where a click would open it.
        menu->popup(frame->menuBar()->mapToGlobal(frame->menuBar()->actionGeometry(top).bottomLeft()));
        save(menu, QStringLiteral("%1_menu%2").arg(prefix).arg(n));
        // Only the first submenu is shown, opened at its item's top right corner and closed before
        // its parent menu hides.
        for (QAction* a : menu->actions())
            if (a->menu()) {
                a->menu()->popup(menu->mapToGlobal(menu->actionGeometry(a).topRight()));
                save(a->menu(), QStringLiteral("%1_menu%2_sub").arg(prefix).arg(n));
                a->menu()->hide();
                break;
            }
        menu->hide();
        ++n;
    }
}

TEST(MenuScreenshots, DISABLED_MenusToolbarToolWindowAbout) {
    QtDesktop desktop;
    Game game(&desktop);
    desktop.attach(game);
    StartProgram(game);
    // Brings the Qt windows up to date with the game's forms before the first grab.
    desktop.syncAll();
    auto* frame = qobject_cast<QMainWindow*>(desktop.windowOf(FormId::MainFrame));
    ASSERT_NE(frame, nullptr);
    save(frame, "title");
    saveMenus(frame, "title");

    // A name entered and Command1 clicked on the name window; the menus saved after that carry the
    // "game" prefix.
    Form& name = game.windows().load(FormId::NewGameName);
    name.setText("Text1", "太郎");
    name.click("Command1");
    desktop.syncAll();
    saveMenus(frame, "game");

    // A hovered and a pressed toolbar button.
    Form& main = *game.windows().find(FormId::MainFrame);
    // The move and a tick give the hovered look; the press is held through the grab and released
    // only after it.
    main.mouseMove("BSave", MouseArgs{}, 15);
    main.tick();
    main.mouseDown("BSave", MouseArgs{1}, 18);
    desktop.syncAll();
    save(frame, "toolbar");
    main.mouseUp("BSave", MouseArgs{1}, 18);

    // The tool window is grabbed both inside the frame and on its own before MToolBox is clicked.
    main.menuClick("MToolWindow");
    desktop.syncAll();
    save(frame, "tool_window_in_frame");
    save(desktop.windowOf(FormId::ToolWindow), "tool_window");
    main.menuClick("MToolBox");

    game.windows().showModeless(FormId::About);
    desktop.syncAll();
    save(desktop.windowOf(FormId::About), "about");
    // The Cheat window is saved as "hidden", then both windows are unloaded in the reverse order
    // of showing.
    game.windows().showModeless(FormId::Cheat);
    desktop.syncAll();
    save(desktop.windowOf(FormId::Cheat), "hidden");
    game.windows().unload(FormId::Cheat);
    game.windows().unload(FormId::About);
    desktop.syncAll();
}

} // namespace
} // namespace ink::desktop

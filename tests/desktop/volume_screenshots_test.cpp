// Pictures of the serial-end and collected-volume windows for looking at by eye; run by hand with
// --gtest_also_run_disabled_tests --gtest_filter='*VolumeScreenshots*'. They go to /tmp/inkmoor_*.png.
#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <QWidget>

#include <gtest/gtest.h>

#include "core/game.h"
#include "frame/main_window.h"
#include "production/work_slots.h"
#include "qt_desktop.h"
#include "state/game_state.h"
#include "ui/windows.h"

namespace ink::desktop {
namespace {

// Saves the widget's own rendering from grab(), so the picture has no window-manager frame; the
// path is always under /tmp, and a failed save marks the test failed but lets the run go on.
void save(QWidget* w, const char* name) {
    ASSERT_NE(w, nullptr);
    const QString path = QStringLiteral("/tmp/inkmoor_%1.png").arg(QLatin1String(name));
    EXPECT_TRUE(w->grab().save(path)) << path.toStdString();
}

// Builds the desktop and game by hand rather than through a fixture, then starts, resets and
// begins the game in the same order as the other screenshot tests.
TEST(VolumeScreenshots, DISABLED_VolumeWindows) {
    QtDesktop desktop;
    Game game(&desktop);
    desktop.attach(game);
    StartProgram(game);
    ResetGameState(game.state());
    GameOn(game);
    auto& s = game.state();
    s.PlayerName = "太郎";
    s.ComicCount = 1, s.ComicTitle[0] = "星之海", s.ComicVolumeCount[0] = 3;
    s.MilestoneVolume[0] = 0, s.MilestoneVolume[1] = 2, s.WinArg[37] = 0;
    const char* titles[] = {"星之海", "落日的街道"};
    // With k = 0 and 1 this fills slots 0 and 2 as serials at progress 5, titled "星之海" and
    // "落日的街道"; slots 1 and 3 stay as the reset left them.
    for (int k = 0; k < 2; ++k) {
        s.SlotKind[k * 2] = SLOT_KIND_SERIAL, s.SlotProgress[k * 2] = 5, s.SlotTitle[k * 2] = titles[k];
    }

    // The captions are written into the loaded forms here, before the loop below shows them.
    Form& release = game.windows().load(FormId::VolumeOnSale);
    release.ctl("Label2", 1).caption = "星之海";
    release.ctl("Label2", 0).caption = "410円";
    release.ctl("Label2", 2).caption = "3卷";
    game.windows().load(FormId::ReturnedBooks).ctl("Label1", 0).caption =
        "星之海单行本的退货量堆满了出版社的仓库。";
    Form& news = game.windows().load(FormId::Bestseller);
    news.ctl("Label3", 0).caption = "==星之海非常畅销 ==";
    news.ctl("Label1", 0).caption =
        "《星之海》因为非常畅销而被新闻节目介绍了。漫画的销售量将会得到进一步提升。";
    const std::pair<FormId, const char*> windows[] = {{FormId::EndSerial, "end_serial"},
                                                      {FormId::VolumeOnSale, "volume_on_sale"},
                                                      {FormId::VolumeMilestone, "volume_milestone"},
                                                      {FormId::Bestseller, "bestseller"},
                                                      {FormId::ReturnedBooks, "returned_books"}};
    for (auto [id, name] : windows) {
        game.windows().showModeless(id);
        // One round of events before the widget grab; the longer wait below serves only the
        // whole-screen picture.
        QApplication::processEvents();
        save(desktop.windowOf(id), name);
        // The whole screen as well, with the window manager's frames, where there is a display.
        for (int i = 0; i < 10; ++i) {
            QApplication::processEvents();
            QThread::msleep(30);
        }
        // With no display there is no primary screen, so only the widget picture is taken.
        if (QScreen* screen = QGuiApplication::primaryScreen())
            screen->grabWindow(0).save(QStringLiteral("/tmp/inkmoor_screen_%1.png").arg(QLatin1String(name)));
        // Unloading each window before showing the next keeps it out of the next screen picture.
        game.windows().unload(id);
        QApplication::processEvents();
    }
}

} // namespace
} // namespace ink::desktop

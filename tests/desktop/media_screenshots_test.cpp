// Pictures of the deal windows for looking at by eye; run by hand with
// --gtest_also_run_disabled_tests --gtest_filter='*MediaScreenshots*'. They go to
// /tmp/inkmoor_media_*.png. Under a display (QT_QPA_PLATFORM=xcb) each window stays up for
// INKMOOR_SHOT_HOLD_MS milliseconds, so that the whole screen can be grabbed as well.
#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

#include "core/game.h"
#include "frame/main_window.h"
#include "frame/new_game.h"
#include "production/comic_records.h"
#include "publishing/media_deals.h"
#include "qt_desktop.h"
#include "state/game_state.h"
#include "ui/windows.h"

namespace ink::desktop {
namespace {

void hold() {
    const int ms = qEnvironmentVariableIntValue("INKMOOR_SHOT_HOLD_MS");
    QElapsedTimer timer;
    timer.start();
    do QApplication::processEvents(QEventLoop::AllEvents, 50);
    while (timer.elapsed() < ms);
}

void shot(QtDesktop& desktop, Game& game, FormId id, const char* name) {
    game.windows().showModeless(id);
    hold();
    QWidget* w = desktop.windowOf(id);
    ASSERT_NE(w, nullptr);
    const QString path = QStringLiteral("/tmp/inkmoor_media_%1.png").arg(QLatin1String(name));
    EXPECT_TRUE(w->grab().save(path)) << path.toStdString();
    game.windows().unload(id);
}

TEST(MediaScreenshots, DISABLED_DealWindows) {
    QtDesktop desktop;
    Game game(&desktop);
    desktop.attach(game);
    StartProgram(game);
    auto& s = game.state();
    SetUpNewGame(game, DateTime{2026, 7, 3, 5, 13, 5, 0, 0});
    GameOn(game);
    s.ComicCount = 1, s.ComicTitle[0] = "星之海", s.ComicState[0] = COMIC_STATE_SERIAL_RUNNING;

    s.WinArg[43] = 0, s.WinMode[43] = kAnimeOffer, s.MediaOfferWeekday = 3;
    shot(desktop, game, FormId::MediaOffer, "anime_offer");
    s.WinMode[43] = kFilmOffer;
    shot(desktop, game, FormId::MediaOffer, "film_offer");
    s.WinArg[48] = 0, s.WinMode[48] = 1;
    shot(desktop, game, FormId::MerchandiseOffer, "game_software");
    s.WinMode[48] = kBankMascot;
    shot(desktop, game, FormId::MerchandiseOffer, "bank_mascot");
}

} // namespace
} // namespace ink::desktop

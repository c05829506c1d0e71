// Pictures of the market's windows for looking at by eye; run by hand with
// --gtest_also_run_disabled_tests --gtest_filter='*MarketScreenshots*'. They go to /tmp/inkmoor_*.png.
#include <QApplication>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

#include "core/game.h"
#include "frame/main_window.h"
#include "market/comic_market.h"
#include "market/market_step.h"
#include "qt_desktop.h"
#include "state/game_state.h"
#include "ui/windows.h"

namespace ink::desktop {
namespace {

// Writes the widget's own rendering, not the screen, as /tmp/inkmoor_<name>.png; the assertion
// returns from this helper only, and a failed write is reported with its path.
void save(QWidget* w, const char* name) {
    ASSERT_NE(w, nullptr);
    const QString path = QStringLiteral("/tmp/inkmoor_%1.png").arg(QLatin1String(name));
    EXPECT_TRUE(w->grab().save(path)) << path.toStdString();
}

TEST(MarketScreenshots, DISABLED_MarketWindows) {
    QtDesktop desktop;
    Game game(&desktop);
    desktop.attach(game);
    // The program first opens on its title screen, then the state is reset and a game is started.
    StartProgram(game);
    ResetGameState(game.state());
    GameOn(game);
    auto& s = game.state();
    s.PlayerName = "太郎";
    // One comic with copies sold and volumes, so the sales and asset rankings have the player's
    // series to list.
    s.ComicCount = 1, s.ComicTitle[0] = "我的连载", s.ComicState[0] = 7;
    s.ComicCopiesSold[0] = 3'000'000, s.ComicVolumeCount[0] = 4;
    AddPlayerSeries(game, 0);
    SellMarketSeries(game);

    for (FormId id : {FormId::SalesRanking, FormId::AssetRanking}) {
        game.windows().showModeless(id);
        // One tick after showing fills the window, and processEvents lets Qt paint it before the
        // grab.
        game.windows().find(id)->tick();
        QApplication::processEvents();
    }
    save(desktop.windowOf(FormId::SalesRanking), "sales_ranking");
    save(desktop.windowOf(FormId::AssetRanking), "asset_ranking");

    s.ElementName[1][0] = "少年层", s.ElementName[2][0] = "搞笑漫画";
    s.ComicAwardPlace[0] = 2, s.WinArg[44] = 0, s.WinArg[64] = 0;
    // These five windows stay loaded and are grabbed together afterwards.
    for (FormId id : {FormId::NewcomerAwardPage, FormId::MagazineFeature, FormId::FanLetter,
                      FormId::Congratulation, FormId::PopularityVote}) {
        // Congratulation is loaded before it is shown so that its label already has its text when
        // it appears.
        if (id == FormId::Congratulation)
            game.windows().load(id).ctl("Label1").caption = "  资产排名闯进了前十名。恭喜！";
        game.windows().showModeless(id);
        QApplication::processEvents();
    }
    save(desktop.windowOf(FormId::NewcomerAwardPage), "newcomer_award_page");
    save(desktop.windowOf(FormId::MagazineFeature), "magazine_feature");
    save(desktop.windowOf(FormId::FanLetter), "fan_letter");
    save(desktop.windowOf(FormId::Congratulation), "congratulation");
    save(desktop.windowOf(FormId::PopularityVote), "popularity_vote");
    game.windows().load(FormId::Article).ctl("Label1").caption =
        "漫画评论。本次特集介绍最近话题之作《我的连载》。\r简单地说这是一部少年层为对象制作的搞笑漫画。";
    game.windows().showModeless(FormId::Article);
    QApplication::processEvents();
    save(desktop.windowOf(FormId::Article), "article");
}

} // namespace
} // namespace ink::desktop

// Pictures of the windows whose text shows bold headings and names, long articles, the ending's
// scrolling text and the speech bubbles, with the values of a late game, for looking at by eye. Run
// by hand under a window manager with QT_QPA_PLATFORM=xcb, --gtest_also_run_disabled_tests and
// --gtest_filter='*TextLookScreenshots*'; they go to INKMOOR_SHOT_DIR (or /tmp) as inkmoor_*.png.
#include <string>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <QWidget>

#include <gtest/gtest.h>

#include "core/game.h"
#include "core/shell.h"
#include "desktop_fixture.h"
#include "frame/main_window.h"
#include "market/comic_market.h"
#include "market/market_step.h"
#include "market/press_windows.h"
#include "production/comic_records.h"
#include "production/work_slots.h"
#include "qt_desktop.h"
#include "state/game_state.h"
#include "ui/windows.h"

namespace ink::desktop {
namespace {

// The window as the player sees it: with the window manager's frame where there is one.
void save(QWidget* w, const char* name) {
    ASSERT_NE(w, nullptr);
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < 300) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
    const QString dir = qEnvironmentVariableIsEmpty("INKMOOR_SHOT_DIR")
                            ? QStringLiteral("/tmp")
                            : qEnvironmentVariable("INKMOOR_SHOT_DIR");
    QDir().mkpath(dir);
    const QString path = QStringLiteral("%1/inkmoor_%2.png").arg(dir, QLatin1String(name));
    EXPECT_TRUE(ink::desktop::testing::WindowPicture(w).save(path)) << path.toStdString();
}

// A game started on the Qt desktop, whose state each picture then fills.
class TextLookScreenshots : public testing::DesktopTest {
  protected:
    TextLookScreenshots() {
        StartProgram(game);
        ResetGameState(game.state());
        GameOn(game);
    }
};

TEST_F(TextLookScreenshots, DISABLED_HeadingsArticlesAndTheEnding) {
    auto& s = game.state();
    s.PlayerName = "山田";
    s.PlayerName2 = "太郎太郎";
    s.PlayerMoney = 256'814'313;
    s.ComicCount = 2;
    s.ComicTitle[0] = "一二三四五六七八九十一", s.ComicState[0] = 7;
    s.ComicCopiesSold[0] = 256'814'313, s.ComicVolumeCount[0] = 40;
    s.ComicTitle[1] = "星之海";
    auto show = [&](FormId id, const char* name) {
        game.windows().showModeless(id);
        desktop.syncAll();
        save(desktop.windowOf(id), name);
        game.windows().unload(id);
        desktop.syncAll();
    };

    show(FormId::PlagiarismChooser, "form50_plagiarism");

    s.PublisherPrizeEdition[0] = 12, s.PublisherPrizeEdition[3] = 7;
    show(FormId::TrophyCabinet, "form12_trophies");

    for (int i = 0; i < 3; ++i) {
        s.SlotKind[i] = i == 0 ? 0 : 1;
        s.SlotTitle[i] = s.ComicTitle[0];
        s.SlotProgress[i] = 30 + 20 * i;
        s.SlotWorkNeeded[i] = 100;
        s.SlotDaysLeft[i] = i == 0 ? -1 : 12 * i;
    }
    game.windows().showModeless(FormId::ProductionProgress);
    for (int k = 0; k < 3; ++k) game.windows().find(FormId::ProductionProgress)->tick();
    desktop.syncAll();
    save(desktop.windowOf(FormId::ProductionProgress), "form06_progress");
    game.windows().unload(FormId::ProductionProgress);

    AddPlayerSeries(game, 0);
    SellMarketSeries(game);
    for (const auto& [id, name] : {std::pair{FormId::SalesRanking, "form60_sales_ranking"},
                                   std::pair{FormId::AssetRanking, "form61_asset_ranking"}}) {
        game.windows().showModeless(id);
        game.windows().find(id)->tick();
        desktop.syncAll();
        save(desktop.windowOf(id), name);
        game.windows().unload(id);
    }

    game.windows().load(FormId::Article).ctl("Label1").caption = FanLetterText(s, 1);
    show(FormId::Article, "form54_fan_letter");
    s.ElementName[1][0] = "少年层", s.ElementName[2][0] = "搞笑漫画";
    game.windows().load(FormId::Article).ctl("Label1").caption = FeatureArticleText(s, 3, 1);
    show(FormId::Article, "form54_feature");

    // The ending halfway: its text scrolled up through the middle of the viewing box.
    game.windows().showModeless(FormId::Ending);
    for (int k = 0; k < 120; ++k) game.windows().find(FormId::Ending)->tick();
    desktop.syncAll();
    save(desktop.windowOf(FormId::Ending), "form17_ending");
    game.windows().unload(FormId::Ending);

    // The conversation box with two lines of an editor's visit that take its five rows, typed out.
    for (const auto& [line, name] :
         {std::pair{"  您好，又见面啦。周刊新芽长期以来受您关照。今天特意来拜访您了。", "form21_visit_again"},
          std::pair{"  实际上是因为委托了其他老师绘制短篇原稿，但是那位老师突然失踪了，",
                    "form21_visit_urgent"}}) {
        QueueTalkLine(game, line);
        game.windows().showModeless(FormId::ConversationBox);
        for (int k = 0; k < 60; ++k) game.windows().find(FormId::ConversationBox)->tick("Timer1");
        desktop.syncAll();
        save(desktop.windowOf(FormId::ConversationBox), name);
        game.windows().unload(FormId::ConversationBox);
    }
    // The tutorial guide with its longest line.
    s.TutorialActive = 1, s.TutorialStep = 7, s.TutorialStepLoaded = 0;
    game.windows().showModeless(FormId::TutorialGuide);
    for (int k = 0; k < 60; ++k) game.windows().find(FormId::TutorialGuide)->tick("Timer1");
    desktop.syncAll();
    save(desktop.windowOf(FormId::TutorialGuide), "form36_guide");
    game.windows().unload(FormId::TutorialGuide);
}

// Figures with many 4s, the bitmap song's widest digit, in both number styles: a long series'
// copies and a volume's in the comics list, the copies column of the sales ranking; and the schedule
// with a serial of the longest title.
TEST_F(TextLookScreenshots, DISABLED_FiguresOfFoursAndTheLongestTitle) {
    auto& s = game.state();
    s.PlayerName = "山田";
    s.PlayerName2 = "太郎";
    s.ComicCount = 1;
    s.ComicTitle[0] = "一二三四五六七八九十一";
    s.ComicState[0] = COMIC_STATE_SERIAL_RUNNING;
    s.ComicStartDate[0] = "99/12/28";
    s.ComicInstallments[0] = 144, s.ComicRank[0] = 4, s.MagazineWorkCount[0] = 14;
    s.ComicInstallmentFee[0] = 240'000;
    s.ComicCopiesSold[0] = 256'814'313;
    s.ComicVolumeCount[0] = 2;
    for (int v = 0; v < 2; ++v) {
        s.VolumePrice[0][v] = Currency::fromDouble(420);
        s.VolumeCopiesSold[0][v] = v == 0 ? 1'234'567 : 444'444;
        s.VolumeStock[0][v] = 44'444;
    }
    for (int style : {0, 1}) {
        s.SettingNumberStyle = style;
        const std::string suffix = style == 0 ? "" : "_commas";
        game.windows().showModeless(FormId::ComicsList);
        Form& list = *game.windows().find(FormId::ComicsList);
        list.select("List1", 0);
        list.tick("Timer1");
        desktop.syncAll();
        save(desktop.windowOf(FormId::ComicsList), ("form11_figures" + suffix).c_str());
        game.windows().unload(FormId::ComicsList);
        desktop.syncAll();
    }

    AddPlayerSeries(game, 0);
    SellMarketSeries(game);
    s.MarketCopiesSold[0] = 444'444'444;
    for (int style : {0, 1}) {
        s.SettingNumberStyle = style;
        const std::string suffix = style == 0 ? "" : "_commas";
        game.windows().showModeless(FormId::SalesRanking);
        game.windows().find(FormId::SalesRanking)->tick();
        desktop.syncAll();
        save(desktop.windowOf(FormId::SalesRanking), ("form60_figures" + suffix).c_str());
        game.windows().unload(FormId::SalesRanking);
        desktop.syncAll();
    }

    // A serial of the longest title and a one-shot, with and without points.
    s.PlayerWorkPoints = 44;
    for (int i = 0; i < 2; ++i) {
        s.SlotKind[i] = i == 0 ? SLOT_KIND_SERIAL : 0;
        s.SlotTitle[i] = s.ComicTitle[0];
        s.SlotProgress[i] = 30;
        s.SlotWorkNeeded[i] = 100;
        s.SlotWorkPoints[i] = 4 * i;
        s.SlotDaysLeft[i] = 14;
    }
    game.windows().showModeless(FormId::Schedule);
    desktop.syncAll();
    save(desktop.windowOf(FormId::Schedule), "form15_longest_title");
    game.windows().unload(FormId::Schedule);
}

// Figures with a 4 in centred rows, which land on a half pixel when the label's width and the
// text's differ by an odd number: the yes/no question and the heading of a comic called "作品140", and
// the sales ranking's volumes column with "1～40卷", "全42卷", "1～4卷" and "1～44卷".
TEST_F(TextLookScreenshots, DISABLED_FoursInCentredRows) {
    auto& s = game.state();
    s.ComicCount = 1;
    s.ComicTitle[0] = "作品140";
    s.ComicState[0] = COMIC_STATE_FINISHED;
    s.ComicStartDate[0] = "79/04/14";
    Form& ask = game.windows().load(FormId::YesNoBox);
    ask.ctl("Label1").caption = "星鸦社，作品140要送去吗？";
    game.windows().showModeless(FormId::YesNoBox);
    save(desktop.windowOf(FormId::YesNoBox), "form40_sakuhin140");
    game.windows().unload(FormId::YesNoBox);
    s.WinArg[45] = 0;
    game.windows().showModeless(FormId::ComicSheet);
    save(desktop.windowOf(FormId::ComicSheet), "form45_sakuhin140");
    game.windows().unload(FormId::ComicSheet);

    const struct {
        int volumes;
        bool complete;
        int64_t copies;
    } series[] = {
        {40, false, 444'444'444}, {42, true, 344'444'444}, {4, false, 244'444'444}, {44, false, 144'444'444}};
    for (int i = 0; i < 4; ++i) {
        s.MarketVolumeCount[i] = series[i].volumes;
        s.MarketComplete[i] = series[i].complete ? 1 : 0;
        s.MarketCopiesSold[i] = series[i].copies;
    }
    game.windows().showModeless(FormId::SalesRanking);
    game.windows().find(FormId::SalesRanking)->tick();
    desktop.syncAll();
    save(desktop.windowOf(FormId::SalesRanking), "form60_volumes");
    game.windows().unload(FormId::SalesRanking);
}

} // namespace
} // namespace ink::desktop

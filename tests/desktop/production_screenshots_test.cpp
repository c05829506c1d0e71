// Pictures of the production windows for looking at by eye; run by hand with
// --gtest_also_run_disabled_tests --gtest_filter='*ProductionScreenshots*'. They go to
// /tmp/inkmoor_production_*.png.
#include <QApplication>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

#include "core/game.h"
#include "frame/main_window.h"
#include "frame/new_game.h"
#include "production/comic_records.h"
#include "qt_desktop.h"
#include "state/game_state.h"
#include "ui/windows.h"

namespace ink::desktop {
namespace {

// Writes the widget's rendering to /tmp/inkmoor_production_<name>.png; the assertion returns from
// this helper only.
void save(QWidget* w, const char* name) {
    ASSERT_NE(w, nullptr);
    const QString path = QStringLiteral("/tmp/inkmoor_production_%1.png").arg(QLatin1String(name));
    EXPECT_TRUE(w->grab().save(path)) << path.toStdString();
}

// Show, grab, unload: each window is grabbed alone and is loaded afresh the next time it is used.
void shot(QtDesktop& desktop, Game& game, FormId id, const char* name) {
    game.windows().showModeless(id);
    save(desktop.windowOf(id), name);
    game.windows().unload(id);
}

TEST(ProductionScreenshots, DISABLED_ProductionWindows) {
    QtDesktop desktop;
    Game game(&desktop);
    desktop.attach(game);
    StartProgram(game);
    auto& s = game.state();
    SetUpNewGame(game, DateTime{2026, 7, 3, 5, 13, 5, 0, 0});
    GameOn(game);
    // Theme knowledge from 2 to 9 across the eight themes.
    for (int t = 0; t < 8; ++t) s.ThemeKnowledge[t] = 2 + t;
    // Fills slots 0, 2 and 3 and leaves slot 1 untouched; progress is 30, 70 and 90 of the 150
    // needed.
    for (int slot : {0, 2, 3}) {
        s.SlotProgress[slot] = 30 + 20 * slot;
        s.SlotWorkNeeded[slot] = 150;
        s.SlotWorkPoints[slot] = 6;
        // Slot 3 differs from the others: 4 days left, kind 6 and a title of its own; slots 0 and
        // 2 get -1 and kind 0.
        s.SlotDaysLeft[slot] = slot == 3 ? 4 : -1;
        s.SlotKind[slot] = slot == 3 ? 6 : 0;
        s.SlotTitle[slot] = slot == 3 ? "星之海" : "新的漫画";
        // Only the first setting gets a theme and a level; the second setting's theme is -1.
        s.SlotSettingTheme[slot][0] = 1, s.SlotSettingLevel[slot][0] = 40, s.SlotSettingTheme[slot][1] = -1;
        s.SlotRating[slot][0] = 4, s.SlotRating[slot][1] = 9, s.SlotRating[slot][2] = 6;
    }
    shot(desktop, game, FormId::KindChooser, "kind");
    shot(desktop, game, FormId::OwnStory, "settings");
    shot(desktop, game, FormId::PlagiarismChooser, "plagiarism");
    shot(desktop, game, FormId::NovelChooser, "novel");
    shot(desktop, game, FormId::RightsRefused, "refused");
    shot(desktop, game, FormId::Schedule, "schedule");
    // Slot 0 is the one the title window reads as just finished.
    s.SlotJustFinished = 0;
    shot(desktop, game, FormId::FinishedComicTitle, "title");
    // Two comics, one finished and one running, for the sheet and the list windows.
    s.ComicCount = 2;
    s.ComicTitle[0] = "山间小镇", s.ComicState[0] = COMIC_STATE_FINISHED, s.ComicStartDate[0] = "70/07/03";
    s.ComicTitle[1] = "星之海", s.ComicState[1] = COMIC_STATE_SERIAL_RUNNING,
    s.ComicStartDate[1] = "70/08/01";
    s.ComicVolumeCount[1] = 2, s.ComicInstallments[1] = 9, s.ComicRank[1] = 2, s.MagazineWorkCount[0] = 15;
    s.WinArg[45] = 0;
    shot(desktop, game, FormId::ComicSheet, "sheet");
    // These windows fill themselves on Timer1, so each gets a tick and a sync before its grab
    // instead of going through shot, and stays loaded.
    game.windows().showModeless(FormId::ProductionProgress);
    game.windows().find(FormId::ProductionProgress)->tick("Timer1");
    desktop.syncAll();
    save(desktop.windowOf(FormId::ProductionProgress), "progress");
    game.windows().showModeless(FormId::Knowledge);
    game.windows().find(FormId::Knowledge)->tick("Timer1");
    desktop.syncAll();
    save(desktop.windowOf(FormId::Knowledge), "knowledge");
    game.windows().showModeless(FormId::ComicsList);
    Form& list = *game.windows().find(FormId::ComicsList);
    // Selects the second entry, index 1, before the tick that fills the window.
    list.select("List1", 1);
    list.tick("Timer1");
    desktop.syncAll();
    save(desktop.windowOf(FormId::ComicsList), "list");
}

} // namespace
} // namespace ink::desktop

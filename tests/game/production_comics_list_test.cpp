/*
 * Tests the comics list window against records written straight into the game state. ListFixture
 * starts a running game, appends records with add() and opens the list through the main frame's
 * menu item. Each test then drives the window's timer, selection, double-click and resize, and
 * checks captions, panel visibility and the shared slots WinArg[11] and WinArg[45]. Records
 * changed behind the window only show once WinRebuild[11] or WinRefresh[11] is set and Timer1
 * ticks.
 */
#include <gtest/gtest.h>

#include "core/money.h"
#include "production/comic_records.h"
#include "support/game_step_support.h"

using namespace ink;
using namespace ink::testing;

namespace {

struct ListFixture {
    ScriptedGame t;
    GameState& s;
    // s is bound in the initializer list, so it refers to the game's own state object before
    // StartRunningGame runs.
    ListFixture() : s(t.game.state()) {
        StartRunningGame(t);
        s.GameRunning = 1;
    }
    // Writes the record at index ComicCount and then bumps the count. The start date is built from
    // the index, so the first record gets "70/07/01" and the second "70/07/02".
    int add(const std::string& title, int state) {
        const int n = s.ComicCount++;
        s.ComicTitle[n] = title;
        s.ComicState[n] = state;
        s.ComicStartDate[n] = "70/07/0" + std::to_string(n + 1);
        return n;
    }
    // Uses the player's menu item and dereferences the window found afterwards, so the click must
    // have loaded it.
    Form& open() {
        MainFrameOf(t).menuClick("MImamadeZuvra");
        return *t.game.windows().find(FormId::ComicsList);
    }
};

} // namespace

TEST(ComicsListFixture, HoldsTheContentTablesOfOneGame) {
    ListFixture st;
    ExpectTablesOfOneNewGame(st.s);
}

TEST(ComicsList, PanelsFollowTheStateOfTheSelectedComic) {
    ListFixture x;
    auto& s = x.s;
    Form& f = x.open();
    // With no records a tick fills nothing, and WinArg[11], which the tests expect to name the
    // shown panel, stays -1.
    f.tick("Timer1"); // no comics: nothing happens
    EXPECT_TRUE(f.ctl("List1").items.empty());
    EXPECT_EQ(s.WinArg[11], -1);

    const int never = x.add("未投稿", COMIC_STATE_FINISHED);
    const int pending = x.add("等待中", COMIC_STATE_SUBMITTED);
    s.ComicMagazine[pending] = 2;
    const int won = x.add("得奖作", COMIC_STATE_DEBUT_ACCEPTED);
    s.ComicDebutResult[won] = 2, s.ComicFee[won] = 500000, s.ComicMagazine[won] = 2;
    const int sent = x.add("交稿了", COMIC_STATE_COMMISSION_SENT);
    s.ComicMagazine[sent] = 4;
    // The four records were added behind the window's back. The flag makes the next tick rebuild
    // the list, which selects the first row and shows panel 2.
    s.WinRebuild[11] = 1;
    f.tick("Timer1");
    ASSERT_EQ(f.ctl("List1").items.size(), 4u);
    EXPECT_EQ(s.WinArg[11], 2);
    EXPECT_EQ(f.ctl("Label2", 1).caption, "70/07/01完成");
    EXPECT_EQ(f.ctl("Label2", 2).caption, "没有投稿");
    EXPECT_EQ(f.ctl("Label2", 3).caption, "被退回");
    (void)never;
    // select takes a list index; here rows are in record order, so the record index picks the row.
    f.select("List1", pending);
    EXPECT_EQ(f.ctl("Label2", 2).caption, s.MagazineName[2] + "投稿");
    EXPECT_EQ(f.ctl("Label2", 3).caption, "被退回");
    f.select("List1", won);
    EXPECT_EQ(f.ctl("Label2", 3).caption, "获得副奖");
    EXPECT_EQ(f.ctl("Label2", 4).caption, FormatMoney(s, 500000) + "円");
    // A commission switches WinArg[11] to panel 1. No fee was set, so the fee reads "0円".
    f.select("List1", sent);
    EXPECT_EQ(s.WinArg[11], 1);
    EXPECT_TRUE(f.ctl("Picture1", 1).visible);
    EXPECT_FALSE(f.ctl("Picture1", 2).visible);
    EXPECT_EQ(f.ctl("Label3", 2).caption, "已采用");
    EXPECT_EQ(f.ctl("Label3", 4).caption, "0円");
    EXPECT_EQ(f.ctl("Label3", 5).caption, "");

    // A new record shows within a tick; the selected row stays.
    x.add("新作", COMIC_STATE_FINISHED);
    s.WinRebuild[11] = 1;
    f.tick("Timer1");
    EXPECT_EQ(f.ctl("List1").items.size(), 5u);
    // The rebuild keeps the selected row instead of going back to the first.
    EXPECT_EQ(f.ctl("List1").listIndex, sent);

    // A double-click opens the sheet of the row.
    x.t.player.once(FormId::ComicSheet, [&](Form& sheet) {
        EXPECT_EQ(s.WinArg[45], sent);
        sheet.click("Command1");
    });
    f.dblClick("List1");
}

TEST(ComicsList, SerialPanelWithVolumesAnimeAndFilm) {
    ListFixture x;
    auto& s = x.s;
    const int n = x.add("长篇", COMIC_STATE_SERIAL_RUNNING);
    s.ComicMagazine[n] = 1, s.ComicInstallments[n] = 12, s.ComicRank[n] = 3;
    s.MagazineWorkCount[1] = 18;
    s.ComicInstallmentFee[n] = 240000;
    s.ComicAnimeState[n] = ANIME_STATE_ON_AIR, s.ComicAnimeDaysLeft[n] = 4, s.ComicAnimeFee[n] = 300000;
    s.ComicFilmState[n] = FILM_STATE_MADE, s.ComicFilmDaysToRelease[n] = 5, s.ComicFilmAudience[n] = 999;
    // The window opens after the record is set up, so its first display already shows the serial
    // panel (WinArg[11] 0).
    Form& f = x.open();
    EXPECT_EQ(s.WinArg[11], 0);
    auto cell = [&](int i) { return f.ctl("Label1", i).caption; };
    EXPECT_EQ(cell(1), "连载第12话");
    EXPECT_EQ(cell(2), "70/07/01～连载中");
    EXPECT_EQ(cell(4), "18作品中 第3位");
    EXPECT_EQ(cell(7), "后4日");
    EXPECT_EQ(cell(11), "0%");
    EXPECT_EQ(cell(8), "离杀青余5日");
    EXPECT_EQ(cell(12), "0人");
    EXPECT_EQ(cell(13), "0円");
    EXPECT_EQ(f.ctl("Label7", 0).caption, "0円"); // no volume yet
    // Remembered so the totals row can be compared after three volumes are added.
    const int oneVolumeTotals = f.ctl("Label1", 9).top;

    s.ComicState[n] = COMIC_STATE_SERIAL_ENDED, s.ComicEndDate[n] = "71/01/01";
    s.ComicAnimeEpisodes[n] = 26, s.ComicAnimeState[n] = ANIME_STATE_ENDED, s.ComicAnimeRating[n] = 12.5;
    s.ComicFilmDaysToRelease[n] = 0, s.ComicFilmDays[n] = 22;
    s.ComicVolumeCount[n] = 3;
    for (int j = 0; j < 3; ++j) {
        s.VolumePrice[n][j] = Currency::fromYen(390);
        s.VolumeStock[n][j] = 100 * (j + 1);
        s.VolumeCopiesSold[n][j] = 1000;
    }
    // WinRefresh[11] rather than WinRebuild: the next tick redraws the panel from the changed
    // record.
    s.WinRefresh[11] = 1;
    f.tick("Timer1");
    EXPECT_EQ(cell(1), "全12话");
    EXPECT_EQ(cell(2), "70/07/01～71/01/01");
    EXPECT_EQ(cell(7), "播放完 全26话");
    EXPECT_EQ(cell(11), "12.5%");
    EXPECT_EQ(cell(8), "已结束");
    // Expected as 1800 times the audience of 999.
    EXPECT_EQ(cell(13), FormatMoney(s, 1800 * 999) + "円");
    EXPECT_EQ(f.ctl("Label6", 2).caption, " 第3卷");
    EXPECT_EQ(f.ctl("Label7", 2).caption, FormatMoney(s, 390) + "円");
    // The stock of the three volumes, 100 + 200 + 300.
    EXPECT_EQ(cell(10), FormatMoney(s, 600) + "册");
    // Three volumes push the totals row 28 pixels below where it stood before they existed.
    EXPECT_EQ(f.ctl("Label1", 9).top, oneVolumeTotals + 28);
}

// Runs the same scroll checks on the comics list and the knowledge window, each with the name and
// index of the panel that the bar moves.
TEST(ComicsList, ScrollBarAndPanelAgreeAfterEveryResize) {
    const struct {
        const char* item;
        FormId id;
        const char* panel;
        int panelIndex;
    } cases[] = {{"MImamadeZuvra", FormId::ComicsList, "Picture1", 0}, {"MTiPoint", FormId::Knowledge, "Picture1", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        ListFixture x;
        x.add("长篇", COMIC_STATE_SERIAL_RUNNING);
        // Gives every theme points so the knowledge window has rows to scroll.
        for (int k = 0; k < x.s.ThemeCount; ++k) x.s.ThemeKnowledge[k] = 5;
        MainFrameOf(x.t).menuClick(c.item);
        Form& f = *x.t.game.windows().find(c.id);
        f.tick("Timer1");
        // The bar's value must stay within 0..max, and the panel's top must be exactly minus that
        // value.
        auto agree = [&] {
            const Control& bar = f.ctl("VScroll1");
            EXPECT_GE(bar.value, 0);
            EXPECT_LE(bar.value, bar.max);
            EXPECT_EQ(f.ctl(c.panel, c.panelIndex).top, -bar.value);
        };
        auto resize = [&](int heightPx) {
            f.outerHeight = heightPx;
            f.Resize();
        };
        resize(200);
        ASSERT_GT(f.ctl("VScroll1").max, 0) << "the small window scrolls";
        f.scrollTo("VScroll1", f.ctl("VScroll1").max);
        agree();
        resize(150); // a lower window scrolls further: the panel stays where the bar is
        agree();
        f.scrollTo("VScroll1", f.ctl("VScroll1").max);
        resize(200); // the bar's end moves up past the value: both follow
        agree();
        resize(3000); // everything shows: the panel's top is in view again
        EXPECT_EQ(f.ctl("VScroll1").max, 0);
        agree();
    }
}

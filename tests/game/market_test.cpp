// The comic market's rival series and sales, the asset walk, the two rankings and the milestones.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/game.h"
#include "market/comic_market.h"
#include "market/market_step.h"
#include "market/milestones.h"
#include "market/rankings.h"
#include "market/rival_series.h"
#include "state/table.h"
#include "support/game_step_support.h"

using namespace ink;
using namespace ink::testing;

namespace {

// A rival slot with the given strength, as the market holds it between two volumes.
int AddRival(Game& g, int baseSales, double momentum) {
    g.scriptRnd({0.0});
    const int slot = AddMarketSeries(g, "试作", "某人", baseSales, 1, 5, 0);
    g.state().MarketMomentum[slot] = momentum;
    return slot;
}

} // namespace

TEST(ComicMarket, TheFirstCallOfAGameLaunchesTheHundredRivals) {
    ScriptedGame t;
    StartRunningGame(t, DateTime{2026, 5, 10, 0, 9, 0, 0, 0});
    const auto& s = t.game.state();
    ASSERT_EQ(s.MarketCount, 100);
    EXPECT_EQ(s.RivalLaunched[0], 0);
    for (int k = 1; k <= 100; ++k) {
        const int slot = s.RivalSlot[k];
        ASSERT_EQ(slot, k - 1);
        EXPECT_EQ(s.RivalLaunched[k], 1);
        EXPECT_EQ(s.MarketComic[slot], -1);
        EXPECT_EQ(s.MarketDaysToNextVolume[slot], k == 7 ? 7 : 56) << k;
        const double ratio = s.MarketMomentum[slot] / s.MarketBaseSales[slot];
        EXPECT_TRUE(ratio >= 10 && ratio <= 14 && ratio == static_cast<int>(ratio)) << k << ": " << ratio;
        EXPECT_LT(s.MarketVolumeCount[slot], s.MarketFinalVolume[slot]);
        EXPECT_EQ(s.MarketComplete[slot], 0);
    }
    // The telling rows of the script.
    EXPECT_EQ(s.MarketCopiesSold[0], 10'600'000);
    EXPECT_EQ(s.MarketVolumeCount[0], 36);
    EXPECT_EQ(s.MarketBaseSales[16], 62);
    EXPECT_EQ(s.MarketFinalVolume[95], 108);
    EXPECT_EQ(s.MarketCopiesSold[99], 200);
    std::vector<std::string> titles(s.MarketTitle.begin(), s.MarketTitle.begin() + 100);
    std::sort(titles.begin(), titles.end());
    EXPECT_EQ(std::unique(titles.begin(), titles.end()), titles.end()) << "every title differs";
}

TEST(ComicMarket, TheThirdOfJulyBringsTheHundredAndFirstRival) {
    // A game that starts on the day: row 0 comes first.
    {
        ScriptedGame t;
        StartRunningGame(t, DateTime{2026, 7, 3, 5, 9, 0, 0, 0});
        const auto& s = t.game.state();
        EXPECT_EQ(s.MarketCount, 101);
        EXPECT_EQ(s.RivalSlot[0], 0);
        EXPECT_EQ(s.RivalSlot[100], 100);
    }
    // A game that starts on 1 July: row 0 enters at the daily call of the 3rd, after the others, and
    // gets its last volume 56 calls later.
    ScriptedGame t;
    StartRunningGame(t, DateTime{2026, 7, 1, 3, 9, 0, 0, 0});
    auto& s = t.game.state();
    ASSERT_EQ(s.MarketCount, 100);
    s.ClockDay = 2;
    UpdateRivalSeries(t.game);
    EXPECT_EQ(s.MarketCount, 100);
    s.ClockDay = 3;
    UpdateRivalSeries(t.game);
    ASSERT_EQ(s.MarketCount, 101);
    const int slot = s.RivalSlot[0];
    EXPECT_EQ(slot, 100);
    EXPECT_EQ(s.MarketDaysToNextVolume[slot], 56);
    s.ClockDay = 4; // from now on it is handled every day
    for (int day = 1; day <= 55; ++day) UpdateRivalSeries(t.game);
    EXPECT_EQ(s.MarketVolumeCount[slot], 1);
    UpdateRivalSeries(t.game);
    EXPECT_EQ(s.MarketVolumeCount[slot], 2);
    EXPECT_EQ(s.MarketComplete[slot], 1);
    EXPECT_EQ(s.MarketCount, 101);
}

// The whole rival script, as a game that starts on 3 July puts it on the market: its shape in
// figures.
TEST(ComicMarket, TheRivalScriptKeepsItsFigures) {
    ScriptedGame t;
    StartRunningGame(t, DateTime{2026, 7, 3, 5, 9, 0, 0, 0});
    const auto& s = t.game.state();
    ASSERT_EQ(s.MarketCount, kRivalCount);
    std::vector<int> base, volumes, finals, oneShort, strongest;
    std::vector<long long> copies;
    std::set<std::string> authors;
    int atVolumeOne = 0, familyAndGivenNames = 0;
    long long totalCopies = 0;
    for (int k = 0; k < kRivalCount; ++k) {
        const int slot = s.RivalSlot[k];
        base.push_back(s.MarketBaseSales[slot]);
        volumes.push_back(s.MarketVolumeCount[slot]);
        finals.push_back(s.MarketFinalVolume[slot]);
        copies.push_back(s.MarketCopiesSold[slot]);
        totalCopies += s.MarketCopiesSold[slot];
        if (s.MarketVolumeCount[slot] == 1) ++atVolumeOne;
        if (s.MarketFinalVolume[slot] - s.MarketVolumeCount[slot] == 1) oneShort.push_back(k);
        if (s.MarketBaseSales[slot] == 62) strongest.push_back(k);
        const std::string& author = s.MarketAuthor[slot];
        authors.insert(author);
        const auto blank = author.find(' ');
        if (blank != std::string::npos && blank > 0 && blank + 1 < author.size() &&
            author.find(' ', blank + 1) == std::string::npos)
            ++familyAndGivenNames;
    }
    auto median = [](auto v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    EXPECT_EQ(atVolumeOne, 19);
    EXPECT_EQ(oneShort, (std::vector<int>{0, 2, 6, 20, 23, 37, 39, 45, 56, 60, 76, 97}));
    EXPECT_EQ(median(base), 21);
    EXPECT_EQ(median(volumes), 6);
    EXPECT_EQ(median(finals), 14);
    EXPECT_EQ(median(copies), 321'000);
    EXPECT_GE(totalCopies, 104'500'000);
    EXPECT_LE(totalCopies, 105'500'000);
    EXPECT_EQ(familyAndGivenNames, 59);
    EXPECT_EQ(authors.size(), 91u);
    EXPECT_EQ(strongest, std::vector<int>{17});
    EXPECT_EQ(*std::min_element(base.begin(), base.end()), 1);
}

TEST(ComicMarket, RivalsGetTheirVolumesOnScheduleAndEnd) {
    ScriptedGame t;
    StartRunningGame(t, DateTime{2026, 5, 10, 0, 9, 0, 0, 0});
    auto& s = t.game.state();
    const int quick = s.RivalSlot[7], ending = s.RivalSlot[56], plain = s.RivalSlot[1];
    const int quickStart = s.MarketVolumeCount[quick];
    std::vector<int> quickVolumes;
    for (int call = 1; call <= 56; ++call) {
        UpdateRivalSeries(t.game);
        quickVolumes.push_back(s.MarketVolumeCount[quick] - quickStart);
        if (call < 56) {
            EXPECT_EQ(s.MarketVolumeCount[plain], 36) << call;
        }
    }
    EXPECT_EQ(quickVolumes[5], 0);
    EXPECT_EQ(quickVolumes[6], 1);  // the 7th call
    EXPECT_EQ(quickVolumes[13], 2); // then every 7th
    EXPECT_EQ(quickVolumes[20], 2); // 8 + 2 = its last volume: it ended
    EXPECT_EQ(s.MarketComplete[quick], 1);
    EXPECT_EQ(s.MarketVolumeCount[plain], 37);
    EXPECT_EQ(s.MarketVolumeCount[ending], 32);
    EXPECT_EQ(s.MarketComplete[ending], 1);
    // An ended rival is no longer counted down.
    UpdateRivalSeries(t.game);
    EXPECT_EQ(s.MarketDaysToNextVolume[ending], 7);
}

TEST(ComicMarket, AnHoursSaleFollowsTheMomentum) {
    struct Case {
        int base;
        double momentum;
        double draw; // the random fraction of the hour
        bool asleep;
        long long sale;
        double momentumAfter;
    };
    const Case cases[] = {
        {45, 450, 0.0, false, 2784, 448}, // 11,137 halved twice
        {45, 450, 0.0, true, 2784, 448},  // halving first changes nothing above the cap
        {50, 200, 0.0, false, 2500, 198}, // below the cap it stays
        {50, 200, 0.0, true, 1250, 198},  // and halves while the artist sleeps
        {19, 1, 0.95, false, 100, -1},    // 20/20 + 11 * 9; an odd momentum ends at -1
        {19, -1, 0.6, false, 2, -1},      // worn off: 0 or 2 copies
        {19, 0, 0.4, false, 0, 0},
    };
    for (const Case& c : cases) {
        Game g;
        auto& s = g.state();
        const int slot = AddRival(g, c.base, c.momentum);
        s.MarketCopiesSold[slot] = 1000;
        s.PlayerLifeState = c.asleep ? 3 : 2;
        g.scriptRnd({c.draw, 0.123});
        SellMarketSeries(g);
        EXPECT_EQ(s.MarketCopiesSold[slot], 1000 + c.sale) << c.base << " " << c.momentum;
        EXPECT_EQ(s.MarketMomentum[slot], c.momentumAfter);
        EXPECT_EQ(g.Rnd(), 0.123) << "one draw per rival";
        EXPECT_EQ(s.WinRefresh[60], 1);
    }
}

TEST(ComicMarket, APlayersSeriesMirrorsItsComic) {
    Game g;
    auto& s = g.state();
    s.PlayerName = "太郎";
    s.ComicCount = 2;
    s.ComicTitle[1] = "我的连载";
    const int slot = AddPlayerSeries(g, 1);
    ASSERT_EQ(slot, 0);
    EXPECT_EQ(s.MarketAuthor[0], "太郎 ");
    EXPECT_EQ(s.MarketComic[0], 1);
    EXPECT_EQ(s.MarketCopiesSold[0], 0);
    s.ComicCopiesSold[1] = 54'321, s.ComicVolumeCount[1] = 3, s.ComicState[1] = 7;
    g.scriptRnd({0.77});
    SellMarketSeries(g);
    EXPECT_EQ(s.MarketCopiesSold[0], 54'321);
    EXPECT_EQ(s.MarketVolumeCount[0], 3);
    EXPECT_EQ(s.MarketComplete[0], 0);
    EXPECT_EQ(g.Rnd(), 0.77) << "a player's series draws nothing";
    s.ComicState[1] = 8;
    SellMarketSeries(g);
    s.ComicState[1] = 7; // never back
    SellMarketSeries(g);
    EXPECT_EQ(s.MarketComplete[0], 1);
}

TEST(ComicMarket, AFullMarketTakesNoMoreSeries) {
    Game g;
    auto& s = g.state();
    const int capacity = Capacity(s.MarketTitle);
    s.MarketCount = capacity;
    s.MarketTitle[capacity - 1] = "最后一部";
    s.ComicCount = 1, s.ComicTitle[0] = "新连载";
    EXPECT_EQ(AddMarketSeries(g, "多余", "某人", 5, 1, 2, 0), -1);
    EXPECT_EQ(AddPlayerSeries(g, 0), -1);
    EXPECT_EQ(s.MarketCount, capacity);
    EXPECT_EQ(s.MarketTitle[capacity - 1], "最后一部");
    // The rival of 3 July stays off a full market, and a later day may still bring it.
    s.ClockYear = 1970, s.ClockMonth = 7, s.ClockDay = 3;
    for (int k = 1; k <= 100; ++k) s.RivalLaunched[k] = 1, s.RivalSlot[k] = k - 1;
    UpdateRivalSeries(g);
    EXPECT_EQ(s.RivalLaunched[0], 0);
    // A damaged count beyond the table is read as full, and damaged links are passed over.
    s.MarketCount = capacity + 40;
    s.MarketComic[3] = 100'000;
    s.RivalSlot[5] = -7;
    UpdateRivalSeries(g);
    SellMarketSeries(g);
    CheckRankings(g);
    EXPECT_EQ(s.SalesRankCount, capacity);
}

TEST(AssetRanking, TheHourlyWalkStepsEachPersonUpOrDown) {
    Game g;
    auto& s = g.state();
    s.AssetRankCount = 4;
    s.PlayerMoney = 77'000;
    s.AssetRankAssets[1] = 3'600, s.AssetRankStep[1] = 0.018; // down by at most 8 yen
    s.AssetRankAssets[2] = 5, s.AssetRankStep[2] = 1;         // a step down to nothing turns up
    s.AssetRankAssets[3] = 1'000'000, s.AssetRankStep[3] = 5; // a coin of 0 steps up
    g.scriptRnd({0.5, 0.999, 0.5, 0.5, 0.25, 0.1, 0.42});
    WalkAssetRanking(g);
    EXPECT_EQ(s.AssetRankAssets[0], 77'000);
    EXPECT_EQ(s.AssetRankAssets[1], 3'600 - 8);
    EXPECT_EQ(s.AssetRankAssets[2], 5 + 250);
    EXPECT_EQ(s.AssetRankAssets[3], 1'000'000 + 5 * 50);
    EXPECT_EQ(g.Rnd(), 0.42) << "two draws per person, none for the player";
    EXPECT_EQ(s.WinRefresh[61], 0);
}

TEST(Rankings, EqualKeysKeepTheirTableOrder) {
    Game g;
    auto& s = g.state();
    s.AssetRankCount = 4;
    const long long assets[] = {500, 900, 500, 1'200};
    for (int r = 0; r < 4; ++r) s.AssetRankAssets[r] = assets[r];
    SortAssetRanking(s);
    EXPECT_EQ(s.AssetRankSortCount, 4);
    EXPECT_EQ((std::vector<int>(s.AssetRankOrder.begin(), s.AssetRankOrder.begin() + 4)),
              (std::vector<int>{3, 1, 0, 2}));
    EXPECT_EQ(s.AssetRankSortKey[3], 500);

    s.MarketCount = 3;
    s.MarketCopiesSold[0] = 10, s.MarketCopiesSold[1] = 30, s.MarketCopiesSold[2] = 30;
    SortSalesRanking(s);
    EXPECT_EQ((std::vector<int>(s.SalesRankSlot.begin(), s.SalesRankSlot.begin() + 3)),
              (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(s.MarketCopiesSold[0], 10) << "the table itself is not reordered";
}

// The rankings are sorted twice a day starting from the order the previous sort left; whatever that
// order was (a fresh game, a sort that still holds, the reverse, rows from a damaged save, another
// number of rows), the result is the full ranking, equal keys in table order.
TEST(Rankings, EverySortGivesTheWholeOrderWhateverThePreviousOrder) {
    struct Case {
        const char* what;
        std::vector<long long> assets;
        std::vector<int> previous; // the order left by the previous sort; empty: none
    };
    std::vector<long long> many;
    for (int r = 0; r < 257; ++r) many.push_back((r * 7919) % 101 * 1000);
    std::vector<int> reversed;
    for (int r = 256; r >= 0; --r) reversed.push_back(r);
    const Case cases[] = {
        {"no previous sort", {5, 9, 5, 12, 0, 9}, {}},
        {"the previous order still holds", {12, 9, 9, 5, 5, 0}, {0, 1, 2, 3, 4, 5}},
        {"two rows changed places", {12, 9, 9, 5, 7, 0}, {0, 1, 2, 3, 4, 5}},
        {"a stale order with ties", {5, 9, 5, 12, 0, 9}, {5, 4, 3, 2, 1, 0}},
        {"rows outside the table", {5, 9, 5, 12}, {7, -1, 2, 2}},
        {"another number of rows", {5, 9, 5, 12}, {0, 1, 2}},
        {"a full table in reverse", many, reversed},
    };
    for (const Case& c : cases) {
        Game g;
        auto& s = g.state();
        const int rows = static_cast<int>(c.assets.size());
        s.AssetRankCount = rows;
        s.MarketCount = rows;
        for (int r = 0; r < rows; ++r) s.AssetRankAssets[r] = s.MarketCopiesSold[r] = c.assets[r];
        s.AssetRankSortCount = s.SalesRankCount = static_cast<int>(c.previous.size());
        for (std::size_t i = 0; i < c.previous.size(); ++i)
            s.AssetRankOrder[i] = s.SalesRankSlot[i] = c.previous[i];
        std::vector<int> expected(rows);
        for (int r = 0; r < rows; ++r) expected[r] = r;
        std::stable_sort(expected.begin(), expected.end(),
                         [&](int a, int b) { return c.assets[a] > c.assets[b]; });

        SortAssetRanking(s);
        SortSalesRanking(s);
        EXPECT_EQ(s.AssetRankSortCount, rows) << c.what;
        EXPECT_EQ(std::vector<int>(s.AssetRankOrder.begin(), s.AssetRankOrder.begin() + rows), expected)
            << c.what;
        EXPECT_EQ(std::vector<int>(s.SalesRankSlot.begin(), s.SalesRankSlot.begin() + rows), expected)
            << c.what;
        for (int i = 0; i < rows; ++i) {
            EXPECT_EQ(s.AssetRankSortKey[i], c.assets[expected[i]]) << c.what;
            EXPECT_EQ(s.SalesRankCopies[i], c.assets[expected[i]]) << c.what;
        }
    }
}

namespace {

// A game on a running market, ready for the milestone checks; Form62's texts are collected.
struct MilestoneGame {
    ScriptedGame t;
    std::vector<std::string> notices;
    MilestoneGame() {
        StartRunningGame(t, DateTime{2026, 5, 10, 0, 9, 0, 0, 0});
        t.player.when(FormId::Congratulation, [this](Form& f) {
            notices.push_back(f.ctl("Label1").caption);
            f.click("Command1");
        });
    }
    GameState& s() { return t.game.state(); }
    std::vector<std::string> check() {
        notices.clear();
        CheckRankings(t.game);
        ShowRankingAward(t.game);
        return notices;
    }
    // Puts a series of the player on the market at the given place of the sales ranking.
    void placeSeries(int comic, const std::string& title, int place) {
        auto& st = s();
        st.ComicCount = std::max(st.ComicCount, comic + 1);
        st.ComicTitle[comic] = title;
        ASSERT_GE(AddPlayerSeries(t.game, comic), 0);
        SortSalesRanking(st);
        const int above = st.SalesRankSlot[place - 1];
        st.ComicCopiesSold[comic] = st.MarketCopiesSold[above] + 1;
    }
};

} // namespace

TEST(RankingMilestones, EachPlaceIsCongratulatedOnce) {
    MilestoneGame m;
    auto& s = m.s();
    // Seventh place of the asset ranking.
    SortAssetRanking(s);
    s.PlayerMoney = s.AssetRankSortKey[6] + 1;
    EXPECT_EQ(m.check(), (std::vector<std::string>{"  资产排名闯进了前十名。恭喜！"}));
    EXPECT_EQ(s.AwardRankPending, 0);
    EXPECT_EQ(m.check(), std::vector<std::string>{}) << "still seventh: nothing more";
    EXPECT_EQ(s.AwardRankPending, MILESTONE_ASSET_TOP10) << "it stays pending without effect";
    SortAssetRanking(s);
    s.PlayerMoney = s.AssetRankSortKey[4] + 1;
    EXPECT_EQ(m.check(), (std::vector<std::string>{"  资产排名闯进了前五名。恭喜！"}));
    // First place directly: only the first-place text; top three comes only when the player stands there.
    s.PlayerMoney = 10'000'000'000;
    EXPECT_EQ(m.check(), (std::vector<std::string>{"  您的资产排名终于取得了第一位的辉煌成绩。恭喜！"}));
    EXPECT_EQ(s.AwardRankShown[MILESTONE_ASSET_TOP3], 0);
}

TEST(RankingMilestones, TheLowestPlacedSeriesOfThePlayerDecides) {
    MilestoneGame m;
    auto& s = m.s();
    m.placeSeries(0, "第一部", 7);
    m.placeSeries(1, "第二部", 1);
    s.PlayerMoney = 10'000'000'000; // first in assets too: the sales milestone replaces it
    EXPECT_EQ(m.check(), (std::vector<std::string>{"《第一部》的漫画销售量，终于进入了前十名。恭喜！"}));
    EXPECT_EQ(s.AwardRankComicTitle, "第一部");
    // While the series stays in the top ten, every check ends with the sales code, already shown.
    EXPECT_EQ(m.check(), std::vector<std::string>{});
    EXPECT_EQ(s.AwardRankPending, MILESTONE_SALES_TOP10);
    EXPECT_EQ(s.AwardRankShown[MILESTONE_ASSET_FIRST], 0);
    // The hourly copy of the comic's totals is made afresh by the check.
    EXPECT_EQ(s.MarketCopiesSold[s.MarketCount - 2], s.ComicCopiesSold[0]);
}

TEST(RankingMilestones, SalesPlacesGiveTheirCodes) {
    const std::pair<int, std::string> cases[] = {
        {1, "《连载》的漫画销售量，终于取得了第一位的辉煌成绩。恭喜！"},
        {3, "《连载》的漫画销售量，终于进入了前三名。恭喜！"},
        {4, "《连载》的漫画销售量，终于进入了前五名。恭喜！"},
        {10, "《连载》的漫画销售量，终于进入了前十名。恭喜！"},
        {11, ""},
    };
    for (const auto& [place, text] : cases) {
        MilestoneGame m;
        m.placeSeries(0, "连载", place);
        const auto notices = m.check();
        EXPECT_EQ(notices, text.empty() ? std::vector<std::string>{} : std::vector<std::string>{text})
            << place;
    }
}

TEST(RankingMilestones, APendingNoticeShowsAtTheEndOfTheStepAlsoWhileTimeStandsStill) {
    MilestoneGame m;
    auto& s = m.s();
    s.ActivityKind = 0;
    s.AwardRankPending = MILESTONE_ASSET_TOP5;
    MainFrameOf(m.t).tick();
    EXPECT_EQ(m.notices, (std::vector<std::string>{"  资产排名闯进了前五名。恭喜！"}));
    EXPECT_EQ(s.AwardRankShown[MILESTONE_ASSET_TOP5], 1);
    // A code outside the eight never reaches the window.
    m.notices.clear();
    s.AwardRankPending = 64;
    ShowRankingAward(m.t.game);
    EXPECT_TRUE(m.notices.empty());
    EXPECT_EQ(s.AwardRankPending, 0);
}

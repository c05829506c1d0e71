// The windows of the market: the two rankings, the monthly vote and the press.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game.h"
#include "core/shell.h"
#include "market/comic_market.h"
#include "market/market_step.h"
#include "market/popularity_vote.h"
#include "market/press_windows.h"
#include "support/game_step_support.h"
#include "ui/windows.h"

using namespace ink;
using namespace ink::testing;

namespace {

// In blue-green-red order the low byte is red, so 0x0000FF is pure red; both ranking windows and
// the vote draw the player's row in it and every other row in another colour.
constexpr Bgr kRed = 0x0000FF;

// Every test here starts from the same running May game, whose market already holds the launched
// rivals, so rival slot 0 is the best-selling rival.
void StartMayGame(ScriptedGame& t) {
    StartRunningGame(t, DateTime{2026, 5, 10, 0, 9, 0, 0, 0});
}

// A comic of the player with its readership and genre.
void MakeComic(GameState& s, int c, const std::string& title, int state) {
    // The count only grows, so making a comic with a lower index never drops comics already made.
    s.ComicCount = std::max(s.ComicCount, c + 1);
    s.ComicTitle[c] = title;
    s.ComicState[c] = state;
    // Readership row 0 is read from ElementName[1] and genre row 1 from ElementName[2]; together
    // they make the "少年层为对象制作的剧情漫画" wording the article tests expect.
    s.ComicElementRow[0][c] = 0;
    s.ComicElementRow[1][c] = 1;
    s.ElementName[1][0] = "少年层";
    s.ElementName[2][1] = "剧情漫画";
}

} // namespace

TEST(RankingWindows, TheSalesRankingListsTheMarketByCopies) {
    ScriptedGame t;
    StartMayGame(t);
    auto& s = t.game.state();
    MakeComic(s, 0, "我的连载", 7);
    const int slot = AddPlayerSeries(t.game, 0);
    s.ComicCopiesSold[0] = 99'000'000, s.ComicVolumeCount[0] = 3;
    CheckRankings(t.game); // copies the comic's totals into its slot
    // The check queues the first-place milestone for 99 million copies; clearing it keeps that
    // congratulation from opening while the window is tested.
    s.AwardRankPending = 0;
    s.MarketComplete[0] = 1, s.MarketVolumeCount[0] = 50; // the best-selling rival, ended

    t.game.windows().showModeless(FormId::SalesRanking);
    Form& w = *t.game.windows().find(FormId::SalesRanking);
    // Index 60 is the sales ranking's place in the window flag tables; SellMarketSeries sets
    // WinRefresh[60] every hour.
    EXPECT_EQ(s.WinOpen[60], 1);
    EXPECT_EQ(w.fixedWidth, 400);
    EXPECT_EQ(w.minHeight, 86);
    // Places are numbered from 1, so the hundredth row, index 99, reads "100位".
    EXPECT_EQ(w.ctl("Label1", 99).caption, "100位");
    // The first tick draws the rows and clears the refresh request.
    w.tick();
    EXPECT_EQ(s.WinRefresh[60], 0);
    EXPECT_EQ(w.ctl("Label4", 0).caption, "我的连载");
    EXPECT_EQ(w.ctl("Label6", 0).caption, s.MarketAuthor[slot]);
    EXPECT_EQ(w.ctl("Label6", 0).foreColor, kRed);
    EXPECT_EQ(w.ctl("Label7", 0).caption, "1～3卷");
    EXPECT_EQ(w.ctl("Label4", 1).caption, s.MarketTitle[0]);
    EXPECT_EQ(w.ctl("Label7", 1).caption, "全50卷");
    EXPECT_NE(w.ctl("Label6", 1).foreColor, kRed);
    // "册" takes three bytes in UTF-8, so the last three bytes of the caption are its unit.
    EXPECT_EQ(w.ctl("Label5", 1).caption.substr(w.ctl("Label5", 1).caption.size() - 3), "册");

    // A running series with one volume; no redraw without a request.
    s.ComicVolumeCount[0] = 1;
    // The check updates the slot's volume count but does not ask for a redraw, so the next tick
    // keeps the old "1～3卷".
    CheckRankings(t.game);
    w.tick();
    EXPECT_EQ(w.ctl("Label7", 0).caption, "1～3卷");
    s.WinRefresh[60] = 1;
    w.tick();
    EXPECT_EQ(w.ctl("Label7", 0).caption, "1卷");

    // Only taller, never narrower than the rows: the height stays at 1301 twips at least.
    w.outerHeight = 40, w.outerWidth = 900;
    w.Resize();
    // The minimum height is 1301 twips at 15 twips per pixel: 1301 / 15 = 86 pixels in integer
    // division, the same 86 as minHeight.
    EXPECT_EQ(w.outerHeight, 1301 / 15);
    EXPECT_EQ(w.outerWidth, 400);
    w.scrollTo("VScroll1", 300);
    // The list picture moves up by exactly the scroll position.
    EXPECT_EQ(w.ctl("Picture1").top, -300);
    t.game.windows().unload(FormId::SalesRanking);
    EXPECT_EQ(s.WinOpen[60], 0);
}

TEST(RankingWindows, TheAssetRankingShowsThePlayerInRed) {
    ScriptedGame t;
    StartMayGame(t);
    auto& s = t.game.state();
    s.PlayerMoney = 5'000'000'000;
    // Row 0 of the asset table is the player's; the hourly walk copies PlayerMoney into it, and 5
    // billion yen puts that row first.
    s.AssetRankAssets[0] = 5'000'000'000; // as the last hourly walk left it
    t.game.windows().showModeless(FormId::AssetRanking);
    Form& w = *t.game.windows().find(FormId::AssetRanking);
    EXPECT_EQ(w.fixedWidth, 385);
    w.tick();
    EXPECT_EQ(w.ctl("Label4", 0).caption, "太郎 ");
    EXPECT_EQ(w.ctl("Label4", 0).foreColor, kRed);
    EXPECT_EQ(w.ctl("Label6", 0).caption, "漫画家");
    EXPECT_EQ(w.ctl("Label5", 0).caption.substr(w.ctl("Label5", 0).caption.size() - 3), "円");
    EXPECT_NE(w.ctl("Label4", 1).foreColor, kRed);
    // Spending asks for a redraw, which shows the stored assets, not the money of this moment.
    AddMoney(t.game, -4'999'000'000);
    // Row 0 still holds 5 billion yen, so the player stays first although only 1 million yen is
    // left.
    w.tick();
    EXPECT_EQ(w.ctl("Label4", 0).caption, "太郎 ");
}

TEST(PopularityVote, BallotsCountByTheRowsChances) {
    ScriptedGame t;
    StartMayGame(t);
    auto& s = t.game.state();
    s.PlayerFame = 3.5; // 17.5 %: the numbers 0 to 17 count
    std::vector<double> draws;
    // Each ballot takes two draws: the first picks one of 16 rows, the second a number from 0 to
    // 99, which counts as a vote when it is below the row's chance; the +0.5 keeps each draw
    // inside its bucket.
    auto ballot = [&](int row, int number) {
        draws.push_back((row + 0.5) / 16.0);
        draws.push_back((number + 0.5) / 100.0);
    };
    ballot(0, 17);
    ballot(0, 18);
    // Number 31 is below 32, so row 3 gets a vote; for row 5, number 0 counts and 26 does not,
    // since 26 is not below 26.
    ballot(3, 31); // 32 %
    ballot(5, 0);  // 26 %
    ballot(5, 26);
    // 5 ballots above plus 996 here make 1001, the most the tally can ever add up to.
    for (int i = 5; i < 1001; ++i) ballot(15, 99); // 84 %: no vote
    for (double d : draws) t.game.scriptRnd({d});
    std::vector<std::string> names, votes;
    std::vector<Bgr> colours;
    // A report conversation comes first and must be read through before the vote window opens.
    t.player.when(FormId::ConversationBox, [](Form& f) {
        EXPECT_EQ(f.caption, "报告");
        ReadThrough(f);
    });
    t.player.when(FormId::PopularityVote, [&](Form& f) {
        for (int r = 0; r < 5; ++r) {
            names.push_back(f.ctl("Label1", r).caption);
            colours.push_back(f.ctl("Label1", r).foreColor);
            votes.push_back(f.ctl("Label2", r).caption);
        }
        f.click("Command1");
    });
    OpenPopularityVote(t.game);
    EXPECT_EQ(s.VoteChance[0], 17.5);
    // The player ties with rows 3 and 5 and stands above them; the rest keep their row order.
    EXPECT_EQ(names, (std::vector<std::string>{"太郎 ", s.VoteName[3], s.VoteName[5], s.VoteName[1],
                                               s.VoteName[2]}));
    EXPECT_EQ(votes, (std::vector<std::string>{"1票", "1票", "1票", "0票", "0票"}));
    EXPECT_EQ(colours[0], kRed);
    EXPECT_NE(colours[1], kRed);
    // Command1 unloads the window rather than hiding it.
    EXPECT_FALSE(t.game.windows().isLoaded(FormId::PopularityVote));
}

TEST(PopularityVote, ThePlayersChanceGrowsWithFameUpToEighty) {
    // The chance is fame times 5, capped at 80: 3 gives 15, 15.9 gives 79.5, and both 16 and 40
    // give 80.
    const std::pair<double, double> cases[] = {{3, 15}, {15.9, 79.5}, {16, 80}, {40, 80}};
    for (const auto& [fame, chance] : cases) {
        Game g;
        auto& s = g.state();
        s.VoteCount = 16;
        s.PlayerFame = fame;
        CastPopularityVote(g);
        EXPECT_DOUBLE_EQ(s.VoteChance[0], chance) << fame;
        int total = 0;
        for (int i = 0; i < 16; ++i) total += s.VoteTally[i];
        EXPECT_LE(total, 1001);
        EXPECT_EQ(s.VoteSortCount, 16);
    }
    // A damaged row count never reaches past the table.
    Game g;
    g.state().VoteCount = 10'000;
    CastPopularityVote(g);
    // 10,000 rows are cut down to the 33 the vote tables hold.
    EXPECT_EQ(g.state().VoteSortCount, 33);
}

TEST(FanLetters, RunningAndEndedSerialsGetThemInOrder) {
    ScriptedGame t;
    StartMayGame(t);
    auto& s = t.game.state();
    MakeComic(s, 0, "连载中", 7);
    MakeComic(s, 1, "读切", 5);
    MakeComic(s, 2, "已完结", 8);
    MakeComic(s, 3, "不走运", 7);
    std::vector<int> letters;
    std::vector<std::string> articles;
    t.player.when(FormId::FanLetter, [&](Form& f) {
        // WinArg[64] tells the fan letter window which comic it is for.
        letters.push_back(s.WinArg[64]);
        EXPECT_EQ(f.ctl("Label1", 2).caption, "太郎 老师收");
        f.click("Command1");
        f.click("Command1"); // as often as the player likes
        f.click("Command2");
    });
    t.player.when(FormId::Article, [&](Form& f) {
        EXPECT_EQ(f.caption, "粉丝的来信");
        EXPECT_EQ(f.ctl("Label3", 0).caption, "粉丝的来信");
        articles.push_back(f.ctl("Label1").caption);
        f.requestClose();
    });
    t.game.scriptRnd({0.0, 0.0, 0.005, 0.01});
    SendFanLetters(t.game);
    EXPECT_EQ(letters, (std::vector<int>{0, 2}));
    // Two letters, each with Command1 clicked twice, open four articles, so index 2 is the first
    // article for comic 2.
    ASSERT_EQ(articles.size(), 4u);
    EXPECT_EQ(articles[2], FanLetterText(s, 2));
    EXPECT_NE(articles[2].find("《已完结》"), std::string::npos);
    EXPECT_NE(articles[2].find('\r'), std::string::npos);

    // The article viewer is a fresh window next time: a feature shows under its own caption.
    s.WinMode[63] = 0, s.WinArg[63] = 2, s.ComicAnimeState[0] = 2; // an anime that has ended
    t.player.when(FormId::Article, [&](Form& f) {
        EXPECT_EQ(f.caption, "杂志的文章");
        articles.push_back(f.ctl("Label1").caption);
        f.requestClose();
    });
    t.player.when(FormId::MagazineFeature, [](Form& f) {
        EXPECT_FALSE(f.requestClose()) << "only its button closes it";
        // Image1 opens the feature's article; only Command1 then closes the window.
        f.click("Image1");
        f.click("Command1");
    });
    t.game.windows().showModal(FormId::MagazineFeature);
    ASSERT_EQ(articles.size(), 5u);
    EXPECT_EQ(articles[4].rfind(" 本周的漫画评论是《连载中》的特集。", 0), 0u);
    EXPECT_NE(articles[4].find("很多人都已经看过动画版了"), std::string::npos);
}

TEST(PressArticles, TheFeatureKindsAndTheirConditions) {
    Game g;
    auto& s = g.state();
    MakeComic(s, 0, "话题作", 7);
    const std::pair<int, const char*> starts[] = {
        {0, "漫画评论。本次特集介绍最近话题之作《话题作》。\r简单地说这是一部少年层为对象制作的剧情漫画。"},
        {1, " 本周的漫画评论。特集是最近火爆的话题《话题作》。\r少年层为对象制作的剧情漫画。"},
        {2, " 本周的漫画评论是《话题作》介绍。\r少年层为对象制作的剧情漫画最近人气不断攀升"},
        {3, " 本周的漫画评论是《话题作》介绍。\r最近的话题漫画至今尚未进行电影化"},
    };
    for (const auto& [kind, start] : starts)
        EXPECT_EQ(FeatureArticleText(s, kind, 0).rfind(start, 0), 0u) << kind;
    // Kind 3 chooses its opening by whether the comic has a film: with state 0 it says none was
    // made, with state 1 it opens differently.
    s.ComicFilmState[0] = 1;
    EXPECT_EQ(FeatureArticleText(s, 3, 0).rfind(" 要说最近话题最常提到的漫画", 0), 0u);
    EXPECT_EQ(FeatureArticleText(s, 4, 0), "");
    // A negative comic index gives an empty title instead of reading outside the table.
    EXPECT_EQ(FeatureArticleText(s, 0, -3).rfind("漫画评论。本次特集介绍最近话题之作《》。", 0), 0u);
    // A damaged element row reads as no name rather than past the table.
    s.ComicElementRow[0][0] = 5000;
    // The unreadable readership gives an empty name, so "为对象制作的" follows the line break directly.
    EXPECT_EQ(FeatureArticleText(s, 1, 0).find("\r为对象制作的"), FeatureArticleText(s, 1, 0).find('\r'));
}

TEST(NewcomerAwardPage, OnlyThePrizesAreaOpensTheArticle) {
    const struct {
        int place;
        int area;
        int endX, endY;
        const char* start;
    } cases[] = {
        {1, 0, 104, 104,
         "终于发表了，少年周刊的新人奖，获奖作品是太郎的《投稿作》。\r这部作品主要是以少年层为对象制作的剧情"
         "漫画。"},
        {2, 1, 56, 72,
         "该作品相当优秀，但很遗憾与大奖擦肩而过，获得了副奖。太郎的《投稿作》是少年层为对象制作的剧情漫画。"
         "\r"},
        {3, 2, 56, 112, "佳作《投稿作》是少年层的剧情漫画，技术上仍有欠缺"},
    };
    for (const auto& c : cases) {
        ScriptedGame t;
        StartMayGame(t);
        auto& s = t.game.state();
        MakeComic(s, 4, "投稿作", 3);
        s.ComicMagazine[4] = 2, s.MagazineName[2] = "少年周刊";
        s.ComicAwardPlace[4] = c.place;
        // WinArg[44] tells the award page which comic's result to show.
        s.WinArg[44] = 4;
        std::vector<std::string> articles;
        t.player.when(FormId::Article, [&](Form& f) {
            articles.push_back(f.ctl("Label1").caption);
            f.requestClose();
        });
        t.player.when(FormId::NewcomerAwardPage, [&](Form& f) {
            const Control& line = f.ctl("Line1");
            EXPECT_TRUE(line.visible);
            EXPECT_EQ(line.left, 8);
            EXPECT_EQ(line.top, 168);
            // The line starts at (8, 168) and ends at a point that depends on the place; every end
            // lies above the start, so the height is negative, e.g. 104 − 168 = −64 for first
            // place.
            EXPECT_EQ(line.left + line.width, c.endX);
            EXPECT_EQ(line.top + line.height, c.endY);
            EXPECT_EQ(line.borderWidth, 2);
            for (int area = 0; area < 3; ++area)
                EXPECT_EQ(f.ctl("Image2", area).cursor, area == c.area ? Cursor::Hand : Cursor::Default);
            // All three areas are clicked, but only the one with the hand cursor opens an article,
            // which is why exactly one article is expected.
            for (int area = 0; area < 3; ++area) f.click("Image2", area);
            // The page refuses a close request; only Command1 closes it.
            EXPECT_FALSE(f.requestClose());
            f.click("Command1");
        });
        t.game.windows().showModal(FormId::NewcomerAwardPage);
        ASSERT_EQ(articles.size(), 1u) << c.place;
        EXPECT_EQ(articles[0].rfind(c.start, 0), 0u) << articles[0];
    }
}

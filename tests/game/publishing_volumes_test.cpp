#include <gtest/gtest.h>

#include "clock/event_queue.h"
#include "clock/work_state.h"
#include "core/money.h"
#include "production/comic_records.h"
#include "publishing/collected_volumes.h"
#include "publishing/publishing_common.h"
#include "publishing/publishing_step.h"
#include "state/random.h"
#include "support/game_step_support.h"

using namespace ink;
using namespace ink::testing;

namespace {

// Comic 0, a running serial of magazine 1 with `volumes` volumes, each with the popularity and the
// stock given, priced at 400 yen.
GameState& GameWithVolumes(ScriptedGame& t, int volumes, double popularity, int64_t stock,
                           double score = 10) {
    StartRunningGame(t);
    auto& s = t.game.state();
    s.ComicCount = 1, s.ComicTitle[0] = "长篇", s.ComicMagazine[0] = 1, s.ComicScore[0] = score;
    s.ComicState[0] = COMIC_STATE_SERIAL_RUNNING;
    s.ComicVolumeCount[0] = volumes;
    for (int j = 0; j < volumes; ++j) {
        s.VolumePopularity[0][j] = popularity;
        s.VolumeStock[0][j] = stock;
        s.VolumePrice[0][j] = Currency::fromYen(400);
    }
    s.PlayerLifeState = 1;
    t.player.when(FormId::ConversationBox, [](Form& f) { ReadThrough(f); });
    return s;
}

int Shown(ScriptedGame& t, FormId id) {
    int n = 0;
    for (const auto& w : t.player.shown()) n += w.number == formNumber(id);
    return n;
}

std::vector<std::string> Talks(ScriptedGame& t) {
    std::vector<std::string> out;
    for (const auto& w : t.player.shown())
        if (w.number == formNumber(FormId::ConversationBox)) out.push_back(w.caption + "|" + w.text);
    return out;
}

// Four publishers other than comic 0's each give their prize to a comic of one of their magazines
// (comics 1 to 4). Returns the next free comic: 5 when all four were found.
int GiveFourOtherPrizes(GameState& s) {
    const int publisher = pub::PublisherOf(s, s.ComicMagazine[0]) - 1;
    int next = 1;
    for (int m = 0; m < s.MagazineCount && next < 5; ++m) {
        const int p = pub::PublisherOf(s, m) - 1;
        if (p == publisher || s.PublisherPrizeGiven[p] != 0) continue;
        s.ComicTitle[next] = "旧作", s.ComicMagazine[next] = m, s.ComicWonPrize[next] = 1;
        s.PublisherPrizeGiven[p] = 1, s.PublisherPrizeEdition[p] = 12;
        ++next;
    }
    return next;
}

} // namespace

TEST(VolumeFormulas, PrintRunsCapsAndOdds) {
    for (auto [popularity, first, reprint] :
         {std::tuple{99.0, 50'000, 50'000}, std::tuple{100.0, 50'000, 100'000},
          std::tuple{199.0, 50'000, 100'000}, std::tuple{200.0, 100'000, 150'000},
          std::tuple{399.0, 100'000, 150'000}, std::tuple{400.0, 150'000, 150'000}}) {
        EXPECT_EQ(FirstPrintRun(popularity), first) << popularity;
        EXPECT_EQ(ReprintRun(popularity), reprint) << popularity;
    }
    for (auto [anime, film, cap] : {std::tuple{ANIME_STATE_NONE, FILM_STATE_NONE, 2800},
                                    std::tuple{ANIME_STATE_NONE, FILM_STATE_MADE, 2800},
                                    std::tuple{ANIME_STATE_ON_AIR, FILM_STATE_NONE, 3200},
                                    std::tuple{ANIME_STATE_ENDED, FILM_STATE_NONE, 3200},
                                    std::tuple{ANIME_STATE_ON_AIR, FILM_STATE_MADE, 3500},
                                    std::tuple{ANIME_STATE_ENDED, FILM_STATE_MADE, 3500}})
        EXPECT_EQ(VolumeSalesCap(anime, film), cap) << anime << "/" << film;
    struct Odds {
        int k;
        bool ended;
        double score;
        int64_t odds;
    };
    for (const Odds& o :
         {Odds{2, true, 180, 232}, Odds{1, false, 1400, 30}, Odds{0, false, 0, 160}, Odds{0, true, 0, 200},
          Odds{3, true, 9, 170}, Odds{3, false, 1300, 30}, Odds{0, false, 1299, 31}})
        EXPECT_EQ(BestsellerOdds(o.k, o.ended, o.score), o.odds) << o.k << " " << o.score;
    for (int k = 0; k < 4; ++k)
        for (bool ended : {false, true}) EXPECT_EQ(BestsellerOdds(k, ended, 2200), 30) << k;
}

// One live volume of popularity 100 whose formula gives 500 + 5 × score copies (the random part 0):
// the cap by the anime and film states, then the halving while the player sleeps.
TEST(VolumeSales, CapsByAnimeAndFilmAndSleep) {
    struct Case {
        double score; // 9,000 copies at 1,700, 3,000 at 500, 3,300 at 560, 3,500 at 600
        int anime, film;
        bool asleep;
        int64_t sold;
    };
    const Case cases[] = {
        {1700, 0, 0, false, 2250}, {500, 0, 0, false, 1500}, {500, 1, 0, false, 3000},
        {560, 1, 0, false, 1650},  {560, 1, 1, false, 3300}, {560, 2, 1, false, 3300},
        {560, 0, 1, false, 1650},  {600, 1, 1, false, 1750}, {500, 1, 0, true, 1500},
        {1700, 0, 0, true, 1125},  {560, 1, 1, true, 1650},
    };
    for (const Case& c : cases) {
        ScriptedGame t;
        auto& s = GameWithVolumes(t, 1, 100, 1'000'000, c.score);
        s.ComicAnimeState[0] = c.anime, s.ComicFilmState[0] = c.film;
        if (c.asleep) s.PlayerLifeState = LIFE_SLEEPING;
        const int64_t before = s.PlayerMoney;
        t.game.scriptRnd({0.0, 0.5}); // the random copies, the prize draw
        SellComicVolumes(t.game, 0);
        EXPECT_EQ(s.VolumeCopiesSold[0][0], c.sold) << c.score << " " << c.anime << c.film << c.asleep;
        EXPECT_EQ(s.VolumeStock[0][0], 1'000'000 - c.sold);
        EXPECT_EQ(s.ComicCopiesSold[0], c.sold);
        EXPECT_EQ(s.ComicCopiesTotal[0], c.sold);
        EXPECT_EQ(s.ComicRoyalties[0], 40 * c.sold);
        EXPECT_EQ(s.PlayerMoney - before, 40 * c.sold);
        EXPECT_DOUBLE_EQ(s.VolumePopularity[0][0], 98); // 100 − 1 − 1
    }
}

// A dead volume sells 0 or 2 copies (1 while the player sleeps), never more than its stock; the
// royalty drops the fraction of a yen.
TEST(VolumeSales, DeadVolumesStockAndRoyaltyFractions) {
    struct Case {
        double draw;
        bool asleep;
        int64_t stock, sold;
    };
    for (const Case& c : {Case{0.5, false, 10, 2}, Case{0.5, true, 10, 1}, Case{0.4, false, 10, 0},
                          Case{0.5, false, 1, 1}, Case{0.5, false, 0, 0}, Case{0.5, false, -5, 0}}) {
        ScriptedGame t;
        auto& s = GameWithVolumes(t, 1, 0, c.stock);
        s.VolumePrice[0][0] = Currency{4'255'000}; // 425.5 yen: 42.55 a copy
        if (c.asleep) s.PlayerLifeState = LIFE_SLEEPING;
        t.game.scriptRnd({c.draw, 0.5});
        SellComicVolumes(t.game, 0);
        EXPECT_EQ(s.VolumeCopiesSold[0][0], c.sold) << c.stock;
        EXPECT_EQ(s.VolumeStock[0][0], c.stock - c.sold);
        EXPECT_EQ(s.ComicRoyalties[0], c.sold * 4255 / 100);
    }
}

// A sold-out volume is reprinted at the start of an hour when its decayed popularity is above 0; the
// run follows the decayed popularity and the talk names the volume by its number.
TEST(VolumeSales, ReprintsFollowTheDecayedPopularity) {
    struct Case {
        double popularity; // decayed: 99, 100, 199, 200, 0
        int64_t run;
        const char* talk;
    };
    for (const Case& c : {Case{101, 50'000, "卷决定增印5万册。"}, Case{102, 100'000, "卷决定增印10万册。"},
                          Case{202, 100'000, "卷决定增印10万册。"}, Case{203, 150'000, "卷决定增印15万册。"},
                          Case{1, 0, nullptr}}) {
        ScriptedGame t;
        auto& s = GameWithVolumes(t, 2, c.popularity, 1'000'000);
        s.VolumeStock[0][1] = 0;
        const double fame = s.PlayerFame;
        t.game.scriptRnd({0.0, 0.5, 0.0, 0.5});
        SellComicVolumes(t.game, 0);
        if (!c.talk) {
            EXPECT_EQ(s.VolumeStock[0][1], 0);
            EXPECT_EQ(s.VolumeCopiesSold[0][1], 0);
            EXPECT_DOUBLE_EQ(s.PlayerFame, fame);
            EXPECT_TRUE(Talks(t).empty());
            continue;
        }
        EXPECT_DOUBLE_EQ(s.PlayerFame, fame + 1.1) << c.popularity;
        EXPECT_EQ(s.VolumeStock[0][1] + s.VolumeCopiesSold[0][1], c.run) << c.popularity;
        EXPECT_GT(s.VolumeCopiesSold[0][1], 0);
        EXPECT_EQ(Talks(t), std::vector<std::string>{std::string("担当 报告|《长篇》的第2") + c.talk});
    }
}

// The million-seller notice shows in the hour the volume's copies reach a million, and never again.
TEST(VolumeSales, MillionSellerNoticeOnce) {
    ScriptedGame t;
    auto& s = GameWithVolumes(t, 2, 100, 1'000'000);
    s.VolumeCopiesSold[0][1] = 999'900;
    std::vector<std::string> notices;
    t.player.when(FormId::VolumeMilestone, [&](Form& f) {
        notices.push_back(f.ctl("Label1").caption);
        f.click("Command1");
    });
    for (int hour = 0; hour < 3; ++hour) {
        t.game.scriptRnd({0.0, 0.5, 0.0, 0.5});
        SellComicVolumes(t.game, 0);
    }
    EXPECT_EQ(notices, std::vector<std::string>{"《长篇》单行本第2卷的销售量终于突破了100万本。"});
    EXPECT_EQ(s.VolumeMillionShown[0][1], 1);
    EXPECT_EQ(s.VolumeMillionShown[0][0], 0);
    EXPECT_EQ(s.MilestoneVolume[0], 0);
    EXPECT_EQ(s.MilestoneVolume[1], 1);
}

// The returns notice: at a dead stock of 140,000 or more, once, until the dead stock has been 30,000
// or less in some hour. The dead stock is what the dead volumes held when their turn came.
TEST(VolumeSales, ReturnsNoticeAndItsRearm) {
    struct Hour {
        int64_t deadStock;
        int warnedBefore;
        bool notice;
        int warnedAfter;
    };
    for (const Hour& h : {Hour{140'000, 0, true, 1}, Hour{139'999, 0, false, 0}, Hour{500'000, 1, false, 1},
                          Hour{30'001, 1, false, 1}, Hour{30'000, 1, false, 0}, Hour{30'000, 0, false, 0}}) {
        ScriptedGame t;
        auto& s = GameWithVolumes(t, 2, 0, h.deadStock / 2);
        s.VolumeStock[0][1] = h.deadStock - h.deadStock / 2;
        s.ComicReturnsWarned[0] = h.warnedBefore;
        std::string text;
        t.player.when(FormId::ReturnedBooks, [&](Form& f) {
            text = f.ctl("Label1", 0).caption;
            f.click("Command1");
        });
        t.game.scriptRnd({0.5, 0.5, 0.5, 0.5}); // each dead volume sells 2 after its stock was counted
        SellComicVolumes(t.game, 0);
        EXPECT_EQ(Shown(t, FormId::ReturnedBooks), h.notice ? 1 : 0) << h.deadStock;
        EXPECT_EQ(s.ComicReturnsWarned[0], h.warnedAfter) << h.deadStock;
        if (h.notice) {
            EXPECT_EQ(text, "长篇单行本的退货量堆满了出版社的仓库。");
        }
    }
    // A volume that dies in this hour's decay is not yet dead stock: 100,000 dead and 40,000 live.
    ScriptedGame t;
    auto& s = GameWithVolumes(t, 2, 0, 100'000);
    s.VolumePopularity[0][1] = 1, s.VolumeStock[0][1] = 40'000;
    t.game.scriptRnd({0.0, 0.5, 0.0, 0.5});
    SellComicVolumes(t.game, 0);
    EXPECT_LE(s.VolumePopularity[0][1], 0);
    EXPECT_EQ(Shown(t, FormId::ReturnedBooks), 0);
    EXPECT_EQ(s.ComicReturnsWarned[0], 0);
}

// The prize draw is made for every volume, whatever the rest; it awards only from 4,500,000 copies
// and only a publisher that has not given its prize, once.
TEST(VolumeSales, PrizeDrawForEveryVolume) {
    ScriptedGame t;
    auto& s = GameWithVolumes(t, 3, 100, 1'000'000);
    const int publisher = pub::PublisherOf(s, 1) - 1;
    t.player.when(FormId::Prize, [](Form& f) { f.click("Command1"); });
    t.player.when(FormId::TrophyCabinet, [](Form& f) { f.click("Command1"); });
    // Below the copies: the first volume's draw hits but awards nothing; the second volume's copies
    // then take the next value (9 × 11 more copies).
    t.game.scriptRnd({0.0, 0.0, 0.95, 0.5, 0.0, 0.5});
    SellComicVolumes(t.game, 0);
    EXPECT_EQ(s.PublisherPrizeGiven[publisher], 0);
    EXPECT_EQ(s.VolumeCopiesSold[0][1], s.VolumeCopiesSold[0][0] + 99);

    s.ComicCopiesTotal[0] = 4'500'000 - 1000;
    // Volume 0 misses, volume 1 hits and awards, volume 2 hits but the prize is given.
    t.game.scriptRnd({0.0, 0.5, 0.0, 0.0, 0.5, 0.0 /* ceremony */, 0.0, 0.0});
    SellComicVolumes(t.game, 0);
    EXPECT_EQ(s.PublisherPrizeGiven[publisher], 1);
    EXPECT_EQ(s.ComicWonPrize[0], 1);
    EXPECT_EQ(Shown(t, FormId::Prize), 1);
    EXPECT_EQ(s.WinRefresh[60], 1);
}

// Without scripted numbers the hour draws from the game's own generator: one step a volume, live or
// dead, a reprint's volume among them, its word's high half giving the copies' roll and its low half
// the prize draw, with the results the same numbers give when scripted.
TEST(VolumeSales, OwnGeneratorGivesWhatTheSameNumbersScriptedGive) {
    constexpr int kVolumes = 40;
    auto prepare = [](ScriptedGame& t) -> GameState& {
        auto& s = GameWithVolumes(t, kVolumes, 150, 5'000);
        for (int j = 0; j < kVolumes; j += 3) s.VolumePopularity[0][j] = 0;
        s.VolumeStock[0][7] = 1'000;
        s.VolumeStock[0][20] = 0; // a reprint
        return s;
    };
    ScriptedGame own, scripted;
    auto& a = prepare(own);
    auto& b = prepare(scripted);
    const int64_t moneyA = a.PlayerMoney, moneyB = b.PlayerMoney;
    own.game.seedRnd(77);
    Random same;
    same.seed(77);
    for (int i = 0; i < kVolumes; ++i) {
        const uint64_t word = same.nextWord();
        scripted.game.scriptRnd({static_cast<double>(word >> 32) * 0x1.0p-32,
                                 static_cast<double>(word & 0xFFFF'FFFFu) * 0x1.0p-32});
    }
    SellComicVolumes(own.game, 0);
    SellComicVolumes(scripted.game, 0);
    for (int j = 0; j < kVolumes; ++j) {
        EXPECT_EQ(a.VolumePopularity[0][j], b.VolumePopularity[0][j]) << j;
        EXPECT_EQ(a.VolumeStock[0][j], b.VolumeStock[0][j]) << j;
        EXPECT_EQ(a.VolumeCopiesSold[0][j], b.VolumeCopiesSold[0][j]) << j;
    }
    EXPECT_EQ(a.VolumeStock[0][7], 0);
    EXPECT_EQ(Talks(own).size(), 1u);
    EXPECT_GT(a.ComicCopiesTotal[0], 0);
    EXPECT_EQ(a.ComicCopiesTotal[0], b.ComicCopiesTotal[0]);
    EXPECT_EQ(a.ComicCopiesSold[0], b.ComicCopiesSold[0]);
    EXPECT_EQ(a.ComicRoyalties[0], b.ComicRoyalties[0]);
    EXPECT_EQ(a.PlayerMoney - moneyA, b.PlayerMoney - moneyB);
    EXPECT_EQ(a.PlayerFame, b.PlayerFame);
    // The game's generator went on by exactly those numbers.
    EXPECT_EQ(own.game.Rnd(), same.next());
}

// The fifth prize starts the ending from inside the volumes' loop: nothing more is sold that hour.
TEST(VolumeSales, FifthPrizeStopsTheLoop) {
    ScriptedGame t;
    auto& s = GameWithVolumes(t, 3, 100, 1'000'000);
    s.ComicCopiesTotal[0] = 5'000'000;
    const int next = GiveFourOtherPrizes(s);
    ASSERT_EQ(next, 5);
    s.ComicCount = 5;
    t.player.when(FormId::Prize, [](Form& f) { f.click("Command1"); });
    t.player.when(FormId::Ending, [](Form& f) {
        for (int i = 0; i < 257; ++i) f.tick();
        f.click("Command1");
    });
    t.game.scriptRnd({0.0, 0.0, 0.5, 0.0});
    SellComicVolumes(t.game, 0);
    EXPECT_NE(s.GameRunning, 1);
    EXPECT_EQ(Shown(t, FormId::Ending), 1);
    EXPECT_GT(s.VolumeCopiesSold[0][0], 0);
    EXPECT_EQ(s.VolumeCopiesSold[0][1], 0);
    EXPECT_EQ(s.VolumeCopiesSold[0][2], 0);
}

// Through the game step: once the fifth prize has ended the game in comic 0's sales, comic 1 sells
// nothing more in that hour.
TEST(VolumeSales, FifthPrizeEndsTheHourOfTheGameStep) {
    ScriptedGame t;
    auto& s = GameWithVolumes(t, 2, 100, 1'000'000);
    s.ComicCopiesTotal[0] = 5'000'000;
    const int publisher = pub::PublisherOf(s, 1) - 1;
    GiveFourOtherPrizes(s);
    s.ComicCount = 5;
    s.ComicVolumeCount[1] = 1, s.VolumePopularity[1][0] = 100, s.VolumeStock[1][0] = 1'000'000;
    for (FormId id : {FormId::Prize, FormId::Bestseller, FormId::MagazineFeature, FormId::VolumeMilestone,
                      FormId::ReturnedBooks, FormId::FanLetter, FormId::LevelUp, FormId::Accident})
        t.player.when(id, [](Form& f) { f.click("Command1"); });
    int64_t soldAtTheEnding = -1;
    t.player.when(FormId::Ending, [&](Form& f) {
        soldAtTheEnding = f.state().VolumeCopiesSold[1][0];
        for (int i = 0; i < 257; ++i) f.tick();
        f.click("Command1");
    });
    AdvanceTimeAtHome(s);
    t.game.seedRnd(5);
    for (int tick = 0; tick < 20000 && soldAtTheEnding < 0; ++tick) MainFrameOf(t).tick();
    ASSERT_GE(soldAtTheEnding, 0);
    EXPECT_NE(s.GameRunning, 1);
    EXPECT_EQ(s.VolumeCopiesSold[1][0], soldAtTheEnding);
    EXPECT_EQ(s.PublisherPrizeGiven[publisher], 1);
}

// The release: the volume's price and popularity, the window with its labels, the first print and
// its talk; the first volume's window brings the serial into the market, once.
TEST(VolumeRelease, FirstVolumeEntersTheMarketOnce) {
    ScriptedGame t;
    auto& s = GameWithVolumes(t, 0, 0, 0);
    s.PlayerName2 = "山田";
    const int64_t price = s.MagazineVolumePrice[1];
    const int marketBefore = s.MarketCount;
    std::vector<std::string> labels;
    t.player.when(FormId::VolumeOnSale, [&](Form& f) {
        labels = {f.caption, f.ctl("Label1", 0).caption, f.ctl("Label2", 1).caption,
                  f.ctl("Label2", 0).caption, f.ctl("Label2", 2).caption};
        EXPECT_FALSE(f.requestClose());
        f.click("Command1");
    });
    const double fame = s.PlayerFame;
    for (int n = 1; n <= 2; ++n) {
        const int k = QueueEvent(s, 0, EVENT_VOLUME_RELEASE);
        s.EventTarget[k] = 0;
        s.EventType[k] = EVENT_FREE;
        t.game.scriptRnd({0.0, 0.5}); // popularity 9 × (10 + 0 + 1) = 99; the market's momentum
        ReleaseCollectedVolume(t.game, k);
        EXPECT_EQ(labels, (std::vector<std::string>{"单行本发售", "今天是漫画的发售日。", "长篇",
                                                    std::to_string(price) + "円", std::to_string(n) + "卷"}));
    }
    EXPECT_EQ(s.ComicVolumeCount[0], 2);
    EXPECT_DOUBLE_EQ(s.VolumePopularity[0][1], 99);
    EXPECT_EQ(s.VolumePrice[0][1], Currency::fromYen(price));
    EXPECT_EQ(s.VolumeStock[0][1], 50'000);
    EXPECT_DOUBLE_EQ(s.PlayerFame, fame + 1.0);
    ASSERT_EQ(s.MarketCount, marketBefore + 1);
    EXPECT_EQ(s.MarketTitle[marketBefore], "长篇");
    EXPECT_EQ(s.MarketAuthor[marketBefore], "太郎 山田");
    EXPECT_EQ(s.MarketComic[marketBefore], 0);
    EXPECT_EQ(s.MarketCopiesSold[marketBefore], 0);
    const auto talks = Talks(t);
    ASSERT_EQ(talks.size(), 2u);
    EXPECT_EQ(talks[0], "担当 报告|  这次初回发行数量为" + FormatMoney(s, 50'000) + "册。");
}

// A comic whose volume table is full gets no further volume; a full market leaves the serial off it.
TEST(VolumeRelease, FullVolumeTableAndFullMarket) {
    ScriptedGame t;
    auto& s = GameWithVolumes(t, 501, 100, 1000);
    const auto before = s.VolumePopularity[0];
    ReleaseCollectedVolume(t.game, QueueEvent(s, 0, EVENT_VOLUME_RELEASE));
    EXPECT_EQ(s.ComicVolumeCount[0], 501);
    EXPECT_EQ(s.VolumePopularity[0], before);
    EXPECT_EQ(Shown(t, FormId::VolumeOnSale), 0);
    EXPECT_EQ(Talks(t).size(), 1u);

    ScriptedGame u;
    auto& m = GameWithVolumes(u, 0, 0, 0);
    m.MarketCount = static_cast<int>(m.MarketTitle.size());
    u.player.when(FormId::VolumeOnSale, [](Form& f) { f.click("Command1"); });
    const int k = QueueEvent(m, 0, EVENT_VOLUME_RELEASE);
    m.EventTarget[k] = 0;
    ReleaseCollectedVolume(u.game, k);
    EXPECT_EQ(m.ComicVolumeCount[0], 1);
    EXPECT_EQ(m.MarketCount, static_cast<int>(m.MarketTitle.size()));
    EXPECT_EQ(m.VolumeStock[0][0], 50'000);
}

TEST(VolumeRelease, AnnouncementQueuesTheReleaseFiveDaysAhead) {
    ScriptedGame t;
    auto& s = GameWithVolumes(t, 0, 0, 0);
    const int k = QueueEvent(s, 0, EVENT_VOLUME_ANNOUNCED);
    s.EventTarget[k] = 0;
    s.EventType[k] = EVENT_FREE;
    AnnounceCollectedVolume(t.game, k);
    EXPECT_EQ(
        Talks(t),
        std::vector<std::string>{
            "担当 报告|  连载《长篇》也已累积发售了不少回了，\n所以打算进行单行本化。发售日为5日后，定价" +
            std::to_string(s.MagazineVolumePrice[1]) + "円，印花税10%。"});
    EXPECT_EQ(s.EventType[k], EVENT_VOLUME_RELEASE);
    EXPECT_EQ(s.EventDaysLeft[k], 5);
    EXPECT_EQ(s.EventTarget[k], 0);
    EXPECT_EQ(s.ComicVolumeCount[0], 0);
}

// The bestseller news: one chance in the odds (the draw that gives 1), then every volume, dead ones
// too, gains popularity; k 1..3 show the news window, whose close adds 1 fame; k 0 the feature.
TEST(BestsellerNews, BoostsEveryVolumeAndShowsTheNews) {
    struct Case {
        int k;
        bool ended;
        double odds; // the draw must give exactly 1
        double factor;
        const char* news;
    };
    for (const Case& c :
         {Case{2, true, 232, 1.2, "》因为非常畅销而被新闻节目介绍了。漫画的销售量将会得到进一步提升。"},
          Case{1, false, 150 - 18, 0.8, "》因为非常畅销而被杂志介绍了。漫画的销售量将会得到进一步提升。"},
          Case{3, false, 160 - 18, 0.8, "》，杂志来取材了。漫画的销售量将会得到进一步提升。"},
          Case{0, true, 200 - 18, 1.1, nullptr}}) {
        ScriptedGame t;
        auto& s = GameWithVolumes(t, 2, 10, 1000, 180);
        s.VolumePopularity[0][1] = -5;
        if (c.ended) s.ComicState[0] = COMIC_STATE_SERIAL_ENDED;
        std::vector<std::string> labels;
        t.player.when(FormId::Bestseller, [&](Form& f) {
            labels = {f.ctl("Label3", 0).caption, f.ctl("Label1", 0).caption};
            EXPECT_FALSE(f.requestClose());
            f.click("Command1");
        });
        t.player.when(FormId::MagazineFeature, [&](Form& f) { f.click("Command1"); });
        const double fame = s.PlayerFame;
        t.game.scriptRnd({c.k / 4.0 + 0.01, 1.5 / c.odds, 0.0, 0.99, 0.5});
        RollBestsellerNews(t.game);
        EXPECT_DOUBLE_EQ(s.VolumePopularity[0][0], 10 + c.factor * (180 / 3.5 + 0 + 1)) << c.k;
        EXPECT_DOUBLE_EQ(s.VolumePopularity[0][1], -5 + c.factor * (180 / 3.5 + 2 + 1)) << c.k;
        if (c.news) {
            EXPECT_EQ(labels,
                      (std::vector<std::string>{"==长篇非常畅销 ==", std::string("《长篇") + c.news}));
            EXPECT_DOUBLE_EQ(s.PlayerFame, fame + 1);
        } else {
            EXPECT_EQ(Shown(t, FormId::MagazineFeature), 1);
            EXPECT_EQ(s.WinMode[63], 0);
            EXPECT_EQ(s.WinArg[63], 2);
            EXPECT_DOUBLE_EQ(s.PlayerFame, fame);
        }
    }
    // A draw of 0 is no news; a comic without volumes is not rolled.
    ScriptedGame t;
    auto& s = GameWithVolumes(t, 1, 10, 1000);
    s.ComicCount = 2, s.ComicVolumeCount[1] = 0;
    t.game.scriptRnd({0.3, 0.0, 0.77});
    RollBestsellerNews(t.game);
    EXPECT_DOUBLE_EQ(s.VolumePopularity[0][0], 10);
    EXPECT_TRUE(t.player.shown().empty());
    EXPECT_DOUBLE_EQ(t.game.Rnd(), 0.77); // the comic without volumes drew nothing
}

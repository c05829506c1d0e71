#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clock/calendar.h"
#include "clock/event_queue.h"
#include "clock/work_state.h"
#include "core/money.h"
#include "production/comic_records.h"
#include "publishing/media_deals.h"
#include "publishing/media_step.h"
#include "publishing/publishing_step.h"
#include "support/game_step_support.h"

using namespace ink;
using namespace ink::testing;

namespace {

// A game with serials in rows 0..count-1 ("连载0", "连载1", ...), running, score 100, and every
// conversation read to its end and kept.
struct MediaGame {
    ScriptedGame t;
    std::vector<std::string> talks; // each conversation's lines, joined by "|"

    explicit MediaGame(int count = 1) {
        StartRunningGame(t);
        auto& s = state();
        s.PlayerMoney = 0;
        s.ComicCount = count;
        for (int c = 0; c < count; ++c) {
            s.ComicTitle[c] = "连载" + std::to_string(c);
            s.ComicState[c] = COMIC_STATE_SERIAL_RUNNING;
            s.ComicScore[c] = 100;
        }
        t.player.when(FormId::ConversationBox, [this](Form& f) {
            std::string lines;
            for (int i = 0; i < f.state().TalkCount; ++i) lines += (i ? "|" : "") + f.state().TalkQueue[i];
            talks.push_back(lines);
            ReadThrough(f);
        });
    }
    GameState& state() { return t.game.state(); }

    // No merchandise roll can take a queue entry that a test frees.
    void NoMerchandise(int c) {
        for (int k = 0; k < kMerchandiseKinds; ++k) state().ComicMerchDone[c][k] = 1;
    }
    // The comic's anime on air, broadcast on `weekday`, which is today.
    void OnAir(int c, int weekday) {
        auto& s = state();
        s.ComicAnimeState[c] = ANIME_STATE_ON_AIR, s.ComicAnimeWeekday[c] = weekday;
        s.ComicAnimeFee[c] = kAnimeFee, s.ComicAnimeDaysLeft[c] = 7;
        s.ClockWeekday = weekday;
    }
    // An event as the installment step or the day roll queues it; returns its entry.
    int Queue(int type, int days, int comic) {
        auto& s = state();
        const int k = QueueEvent(s, days, type);
        EXPECT_NE(k, kNoFreeEvent);
        if (type == EVENT_ANIME_OFFER || type == EVENT_FILM_OFFER)
            s.EventSerial[k] = comic;
        else
            s.EventTarget[k] = comic;
        return k;
    }
    // The broadcast of the comic fires now.
    void Broadcast(int c) {
        const int k = Queue(EVENT_ANIME_BROADCAST, 0, c);
        state().EventType[k] = EVENT_FREE;
        BroadcastAnimeEpisode(t.game, k);
    }
    // Midnight as the day block runs it, for the media: the day and the month turn, the queue counts
    // down, then each comic's media day.
    void NextDay() {
        auto& s = state();
        TurnDay(s);
        TurnMonth(s);
        CountDownEvents(s);
        for (int c = 0; c < s.ComicCount; ++c) AdvanceMediaDay(t.game, c);
    }
    // The event pass at the hour.
    void At(int hour) {
        state().ClockHour = hour;
        DispatchEvents(t.game);
    }
    // Entries of the type now waiting, as (days left, EventTarget).
    std::vector<std::pair<int, int>> Waiting(int type) {
        std::vector<std::pair<int, int>> out;
        auto& s = state();
        for (int k = 0; k < kEventCapacity; ++k)
            if (s.EventType[k] == type) out.emplace_back(s.EventDaysLeft[k], s.EventTarget[k]);
        return out;
    }
    // Fills every free entry with a poll result far ahead; returns the entries filled.
    std::vector<int> FillQueue() {
        std::vector<int> filled;
        for (int k; (k = QueueEvent(state(), 30, EVENT_POLL_GOOD)) != kNoFreeEvent;) filled.push_back(k);
        return filled;
    }
};

} // namespace

// The offer window in both modes, as the player sees it, and the answer's effects.
TEST(MediaOffers, TheOfferWindowShowsTheAnimeOrTheFilm) {
    struct Case {
        int type;
        std::vector<std::string> captions; // caption, Command1, Command2, LabelC(0), Label1(1), Label1(0)
        std::string offerTalk;
    };
    const Case cases[] = {
        {EVENT_ANIME_OFFER,
         {"动画化", "进行动画化", "不进行动画化", "== 要进行动画化吗？ ==", "要进行动画化吗？",
          "《连载0》进行动画化吗？每周星期三播放。"},
         "  连载漫画《连载0》，|"
         "在读者中的人气非常高，电视台计划对其进行动画化，|"
         "如果动画化的话，每周可以有30万円的收入。|"
         "每周星期三播放，你觉得如何？"},
        {EVENT_FILM_OFFER,
         {"电影化", "进行电影化", "不进行电影化", "== 要进行电影化吗？ ==", "要进行电影化吗？",
          "《连载0》目前很畅销，现在正计划拍成电影。16日后杀青。"},
         "  连载漫画《连载0》，|读者间的人气日益提升，终于开始讨论将之电影化的话题了，如何决定呢？"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        MediaGame g;
        auto& s = g.state();
        std::vector<std::string> seen;
        g.t.player.when(FormId::MediaOffer, [&](Form& f) {
            EXPECT_TRUE(f.pausesClock);
            seen = {f.caption,
                    f.ctl("Command1").caption,
                    f.ctl("Command2").caption,
                    f.ctl("LabelC", 0).caption,
                    f.ctl("Label1", 1).caption,
                    f.ctl("Label1", 0).caption};
            f.click("Command2");
        });
        const int k = g.Queue(c.type, 0, 0);
        g.t.game.scriptRnd({3.5 / 7}); // the anime's weekday: Wednesday
        g.At(11);
        EXPECT_EQ(s.EventType[k], EVENT_FREE);
        EXPECT_EQ(seen, c.captions);
        ASSERT_EQ(g.talks.size(), 2u);
        EXPECT_EQ(g.talks[0], c.offerTalk);
        // Declining changes nothing, so the offer can come again.
        EXPECT_EQ(g.talks[1], "  是这样啊······我明白了。真是很遗憾啊，我会回去转达的。");
        EXPECT_EQ(s.ComicAnimeState[0], ANIME_STATE_NONE);
        EXPECT_EQ(s.ComicFilmState[0], FILM_STATE_NONE);
        EXPECT_EQ(s.WinMainReshow, 1);
    }
}

// The first broadcast lands on the chosen weekday of the week after next: 8 to 20 days.
TEST(MediaOffers, AnAcceptedAnimeStartsOnItsWeekday) {
    struct Case {
        int today, weekday, days;
        const char* name;
    };
    for (const Case c : {Case{3, 1, 12, "星期一"}, Case{6, 0, 8, "星期日"}, Case{0, 6, 20, "星期六"},
                         Case{4, 4, 14, "星期四"}}) {
        SCOPED_TRACE(c.today * 10 + c.weekday);
        MediaGame g;
        auto& s = g.state();
        s.ClockWeekday = c.today;
        const double fame = s.PlayerFame;
        g.t.player.when(FormId::MediaOffer, [](Form& f) { f.click("Command1"); });
        const int k = g.Queue(EVENT_ANIME_OFFER, 0, 0);
        s.EventType[k] = EVENT_FREE;
        g.t.game.scriptRnd({(c.weekday + 0.5) / 7});
        OfferAnimeDeal(g.t.game, k);
        EXPECT_EQ(s.ComicAnimeState[0], ANIME_STATE_ON_AIR);
        EXPECT_EQ(s.ComicAnimeWeekday[0], c.weekday);
        EXPECT_EQ(s.ComicAnimeDaysLeft[0], c.days);
        EXPECT_EQ(s.ComicAnimeFee[0], 300'000);
        EXPECT_DOUBLE_EQ(s.PlayerFame, fame + 3);
        ASSERT_EQ(g.talks.size(), 2u);
        EXPECT_EQ(g.talks[1], "  噢，我们将尽快开始制作。|第一话的播放将在" + std::to_string(c.days) +
                                  "日后的" + c.name + "，请耐心等待吧。");
        // The countdown queues the broadcast on that very day, for 20:00.
        for (int day = 1; day <= c.days; ++day) {
            EXPECT_TRUE(g.Waiting(EVENT_ANIME_BROADCAST).empty()) << day;
            g.NextDay();
        }
        EXPECT_EQ(s.ClockWeekday, c.weekday);
        EXPECT_EQ(g.Waiting(EVENT_ANIME_BROADCAST), (std::vector<std::pair<int, int>>{{0, 0}}));
        g.At(20);
        EXPECT_EQ(s.ComicAnimeEpisodes[0], 1);
        EXPECT_EQ(s.ComicAnimeDaysLeft[0], 7);
    }
}

// Each broadcast pays, counts and rates; the first gets the editor's comment by its rating.
TEST(AnimeBroadcasts, RatingsAndTheFirstEpisodesComment) {
    struct Case {
        double score, rating;
        int lowWeeks;
        std::string comment;
    };
    const Case cases[] = {
        {25, 4.1, 1, "  今天播放的《连载0》，似乎获得非常好的评价。"},
        {10, 3.2, 1, "  今天播放的《连载0》，似乎获得非常好的评价。"},
        {160, 26.4, 0, "  今天播放的《连载0》，大受好评，收视率很好哦。|今后也请继续加油吧！"},
        {91, 15.1, 0, "  今天播放的《连载0》，大受好评，收视率很好哦。|今后也请继续加油吧！"},
        {89, 14.8, 0, "  今天播放的《连载0》，似乎获得非常好的评价。"},
        {42, 7.0, 1, "  今天播放的《连载0》，似乎获得非常好的评价。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        MediaGame g;
        auto& s = g.state();
        g.OnAir(0, 2);
        s.ComicScore[0] = c.score;
        g.Broadcast(0);
        EXPECT_EQ(s.PlayerMoney, 300'000);
        EXPECT_EQ(g.t.player.sounds, std::vector<std::string>{"Sound/Gold.wav"});
        EXPECT_EQ(s.ComicAnimeEpisodes[0], 1);
        EXPECT_DOUBLE_EQ(s.ComicAnimeRating[0], c.rating); // stored for the comics list
        EXPECT_EQ(s.ComicAnimeLowWeeks[0], c.lowWeeks);
        EXPECT_DOUBLE_EQ(s.ComicScore[0], c.score); // a running serial keeps its score
        EXPECT_EQ(g.talks, std::vector<std::string>{c.comment});
        EXPECT_EQ(s.WinRefresh[11], 1);
        // Later episodes pass without a word.
        g.Broadcast(0);
        EXPECT_EQ(g.talks.size(), 1u);
        EXPECT_EQ(s.PlayerMoney, 600'000);
    }
}

// After the serial has ended every broadcast takes 5 from the score, never below 10, after the
// rating has been taken from it.
TEST(AnimeBroadcasts, AnEndedSerialLosesScoreAtEachBroadcast) {
    struct Case {
        int comicState;
        double score, after, rating;
    };
    for (const Case c :
         {Case{COMIC_STATE_SERIAL_ENDED, 100, 95, 16.6}, Case{COMIC_STATE_SERIAL_ENDED, 12, 10, 3.2},
          Case{COMIC_STATE_SERIAL_RUNNING, 100, 100, 16.6}}) {
        SCOPED_TRACE(c.score);
        MediaGame g;
        auto& s = g.state();
        g.OnAir(0, 5);
        s.ComicState[0] = c.comicState, s.ComicScore[0] = c.score;
        g.Broadcast(0);
        EXPECT_DOUBLE_EQ(s.ComicScore[0], c.after);
        EXPECT_DOUBLE_EQ(s.ComicAnimeRating[0], c.rating);
    }
}

// The third low week ends the anime one week ahead: that evening's broadcast is the last, and paid.
TEST(AnimeBroadcasts, TheThirdLowWeekEndsTheAnimeAWeekLater) {
    MediaGame g;
    auto& s = g.state();
    g.OnAir(0, 1);
    s.ComicScore[0] = 30; // 5.0 %
    s.ComicAnimeEpisodes[0] = 4, s.ComicAnimeLowWeeks[0] = 2;
    g.Broadcast(0);
    EXPECT_EQ(s.ComicAnimeLowWeeks[0], 3);
    ASSERT_EQ(g.talks.size(), 1u);
    EXPECT_EQ(g.talks[0], "  实际上，目前电视中正在播放的动画《连载0》，|"
                          "  最近收视率不断下滑，电视台即将终止播放······事情就是这样。|"
                          "  下周将播放最终回，还请多多关照。那么，");
    EXPECT_EQ(g.Waiting(EVENT_ANIME_ENDED), (std::vector<std::pair<int, int>>{{7, 0}}));
    EXPECT_EQ(s.ComicAnimeDaysLeft[0], 7);

    const int64_t before = s.PlayerMoney;
    for (int day = 1; day <= 7; ++day) g.NextDay();
    EXPECT_EQ(s.ClockWeekday, 1);
    g.At(20);
    EXPECT_EQ(s.PlayerMoney - before, 300'000); // the final episode
    EXPECT_EQ(s.ComicAnimeEpisodes[0], 6);
    EXPECT_EQ(s.ComicAnimeLowWeeks[0], 4); // a fourth low week changes nothing more
    EXPECT_EQ(g.talks.size(), 1u);
    EXPECT_EQ(s.ComicAnimeState[0], ANIME_STATE_ENDED);
    // No broadcast follows.
    for (int day = 1; day <= 21; ++day) {
        g.NextDay();
        g.At(20);
    }
    EXPECT_EQ(s.ComicAnimeEpisodes[0], 6);
    EXPECT_TRUE(g.Waiting(EVENT_ANIME_BROADCAST).empty());
}

// A broadcast or an anime's end that finds the queue full is not lost: it comes a day later.
TEST(AnimeBroadcasts, AFullQueueHoldsTheBroadcastBackADay) {
    MediaGame g;
    auto& s = g.state();
    g.OnAir(0, 1);
    s.ComicAnimeDaysLeft[0] = 1, s.ComicAnimeEpisodes[0] = 3, s.ComicAnimeLowWeeks[0] = 3;
    g.NoMerchandise(0);
    const int end = g.Queue(EVENT_ANIME_ENDED, 1, 0);
    const std::vector<int> filled = g.FillQueue();
    g.NextDay(); // Tuesday: the broadcast is due, with the end, and the queue has no room
    EXPECT_TRUE(g.Waiting(EVENT_ANIME_BROADCAST).empty());
    EXPECT_EQ(s.ComicAnimeDaysLeft[0], 1);
    EXPECT_EQ(s.EventDaysLeft[end], 1); // the end waits with it
    g.At(20);
    EXPECT_EQ(s.ComicAnimeState[0], ANIME_STATE_ON_AIR);

    s.EventType[filled.front()] = EVENT_FREE;
    g.NextDay();
    EXPECT_EQ(g.Waiting(EVENT_ANIME_BROADCAST), (std::vector<std::pair<int, int>>{{0, 0}}));
    g.At(20);
    EXPECT_EQ(s.ComicAnimeEpisodes[0], 4);
    EXPECT_EQ(s.ComicAnimeDaysLeft[0], 5); // back to Monday
    EXPECT_EQ(s.ComicAnimeState[0], ANIME_STATE_ENDED);
}

// An anime on air whose broadcast was lost before this program mended it (a save from a game whose
// queue was full) broadcasts again.
TEST(AnimeBroadcasts, AnAnimeWithoutItsBroadcastGetsItBack) {
    MediaGame g;
    auto& s = g.state();
    g.OnAir(0, 1);
    s.ComicAnimeDaysLeft[0] = 0, s.ComicAnimeEpisodes[0] = 5;
    g.NoMerchandise(0);
    g.NextDay();
    EXPECT_EQ(g.Waiting(EVENT_ANIME_BROADCAST), (std::vector<std::pair<int, int>>{{0, 0}}));
    g.At(20);
    EXPECT_EQ(s.ComicAnimeEpisodes[0], 6);
    EXPECT_EQ(s.ComicAnimeDaysLeft[0], 6); // back to Monday
    g.NextDay();
    EXPECT_TRUE(g.Waiting(EVENT_ANIME_BROADCAST).empty());
}

TEST(AnimeBroadcasts, AnEndThatFoundTheQueueFullIsQueuedAtTheNextDayRoll) {
    MediaGame g;
    auto& s = g.state();
    g.OnAir(0, 4);
    s.ComicScore[0] = 30, s.ComicAnimeLowWeeks[0] = 2, s.ComicAnimeEpisodes[0] = 2;
    g.NoMerchandise(0);
    // The step frees the broadcast's entry before the handler runs; here even that one is taken.
    const int k = g.Queue(EVENT_ANIME_BROADCAST, 0, 0);
    s.EventType[k] = EVENT_FREE;
    const std::vector<int> filled = g.FillQueue();
    BroadcastAnimeEpisode(g.t.game, k);
    EXPECT_EQ(s.ComicAnimeLowWeeks[0], 3);
    EXPECT_EQ(g.talks.size(), 1u);
    ASSERT_TRUE(g.Waiting(EVENT_ANIME_ENDED).empty());
    g.NextDay();
    EXPECT_TRUE(g.Waiting(EVENT_ANIME_ENDED).empty()); // still full
    s.EventType[filled.front()] = EVENT_FREE;
    g.NextDay();
    // Due with the next broadcast, five days on.
    EXPECT_EQ(g.Waiting(EVENT_ANIME_ENDED), (std::vector<std::pair<int, int>>{{5, 0}}));
    EXPECT_EQ(s.ComicAnimeDaysLeft[0], 5);
    // Once queued it is not queued again.
    s.EventType[filled.back()] = EVENT_FREE;
    g.NextDay();
    EXPECT_EQ(g.Waiting(EVENT_ANIME_ENDED).size(), 1u);
}

// A film wraps after 16 daily steps and earns every hour of cinema days 1 to 20.
TEST(Films, ProductionWrapAndTheRunsEnd) {
    MediaGame g;
    auto& s = g.state();
    s.PlayerName = "太郎";
    g.t.player.when(FormId::MediaOffer, [](Form& f) { f.click("Command1"); });
    const double fame = s.PlayerFame;
    const int offer = g.Queue(EVENT_FILM_OFFER, 0, 0);
    s.EventType[offer] = EVENT_FREE;
    OfferFilmDeal(g.t.game, offer);
    EXPECT_DOUBLE_EQ(s.PlayerFame, fame + 4);
    EXPECT_EQ(s.ComicFilmState[0], FILM_STATE_MADE);
    EXPECT_EQ(s.ComicFilmDaysToRelease[0], 16);
    ASSERT_EQ(g.talks.size(), 2u);
    EXPECT_EQ(g.talks[1], "  好的，我们将尽快开始制作。|因为离杀青日期尚有16日，请耐心等待。 ");

    for (int day = 1; day <= 15; ++day) g.NextDay();
    EXPECT_EQ(s.ComicFilmDays[0], 0);
    EarnFilmIncome(g.t.game, 0);
    EXPECT_EQ(s.PlayerMoney, 0);
    g.NextDay();
    EXPECT_EQ(s.ComicFilmDaysToRelease[0], 0);
    EXPECT_EQ(s.ComicFilmDays[0], 1);
    EXPECT_EQ(g.Waiting(EVENT_FILM_WRAPPED), (std::vector<std::pair<int, int>>{{0, 0}}));
    g.At(11);
    EXPECT_EQ(g.talks.back(), "  今天电影《连载0》杀青了。|"
                              "  另外，放映收入的10%归原作者太郎老师所有。|"
                              "  放映3周，希望能获得巨大的成功。");

    // Day 21 earns nothing; the run ends on reaching 22, reported once.
    s.ComicFilmDays[0] = 20, s.ComicFilmAudience[0] = 54'321;
    g.t.game.scriptRnd({0});
    const int64_t before = s.PlayerMoney;
    EarnFilmIncome(g.t.game, 0);
    EXPECT_GT(s.PlayerMoney, before);
    const size_t talks = g.talks.size();
    g.NextDay();
    EXPECT_EQ(s.ComicFilmDays[0], 21);
    const int64_t atDay21 = s.PlayerMoney;
    EarnFilmIncome(g.t.game, 0);
    EXPECT_EQ(s.PlayerMoney, atDay21);
    EXPECT_EQ(g.talks.size(), talks);
    s.SettingNumberFormat = 0;
    g.NextDay();
    EXPECT_EQ(s.ComicFilmDays[0], 22);
    ASSERT_EQ(g.talks.size(), talks + 1);
    EXPECT_EQ(g.talks.back(),
              "  连载0的电影放映结束了。|观众动员数为" + FormatMoney(s, s.ComicFilmAudience[0]) + "人次。");
    g.NextDay();
    EXPECT_EQ(s.ComicFilmDays[0], 22);
    EXPECT_EQ(g.talks.size(), talks + 1);
    EXPECT_EQ(s.ComicFilmState[0], FILM_STATE_MADE);
}

// One hour's box office: the audience by the cinema day, halved below 2,500, 180 yen a head.
TEST(Films, AnHoursBoxOffice) {
    struct Case {
        int day;
        double score, draw;
        int64_t audience;
    };
    const Case cases[] = {
        {1, 100, 0.0, 1482},   // 2,964 halved
        {1, 100, 0.999, 1531}, // 3,063 halved
        {20, 100, 0.0, 1045},  // 500 + 545.45...: below 2,500 as it is
        {10, 400, 0.5, 2226},  // 1,125 + 3,272.7 + 55 = 4,452, halved
        {0, 100, 0.0, 0},      // still in production
        {21, 100, 0.0, 0},     // the run is over
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        MediaGame g;
        auto& s = g.state();
        s.ComicFilmState[0] = FILM_STATE_MADE, s.ComicFilmDays[0] = c.day, s.ComicScore[0] = c.score;
        g.t.game.scriptRnd({c.draw, 0.77});
        EarnFilmIncome(g.t.game, 0);
        EXPECT_EQ(s.ComicFilmAudience[0], c.audience);
        EXPECT_EQ(s.PlayerMoney, 180 * c.audience);
    }
    MediaGame none;
    none.state().ComicFilmDays[0] = 5; // no film contracted
    EarnFilmIncome(none.t.game, 0);
    EXPECT_EQ(none.state().PlayerMoney, 0);
}

// Two serials that both roll an offer on the same night each get their own, with its own kind.
TEST(Merchandise, TwoSerialsRollOffersOnTheSameNight) {
    MediaGame g(2);
    auto& s = g.state();
    g.t.game.scriptRnd({2.5 / 5, 0.0,     // comic 0: character cards, the one chance in 100
                        1.5 / 5, 0.001}); // comic 1: game software
    g.NextDay();
    auto offers = g.Waiting(EVENT_MERCHANDISE_OFFER);
    ASSERT_EQ(offers.size(), 2u);
    std::vector<std::pair<int, int>> carried; // (comic, kind)
    for (int k = 0; k < kEventCapacity; ++k)
        if (s.EventType[k] == EVENT_MERCHANDISE_OFFER)
            carried.emplace_back(s.EventTarget[k], s.EventMagazine[k]);
    EXPECT_EQ(carried, (std::vector<std::pair<int, int>>{{0, 2}, {1, 1}}));

    std::vector<std::vector<std::string>> windows;
    g.t.player.when(FormId::MerchandiseOffer, [&](Form& f) {
        windows.push_back({f.caption, f.ctl("Label3", 0).caption, f.ctl("Label1", 0).caption,
                           f.ctl("Label2", 0).caption, f.ctl("Label2", 1).caption, f.ctl("Label2", 2).caption,
                           f.ctl("Command2").caption, f.ctl("Command1").caption, f.ctl("Picture2").picture});
        f.click(windows.size() == 1 ? "Command2" : "Command1"); // sign the first, decline the second
    });
    g.At(14);
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_EQ(windows[0], (std::vector<std::string>{"商品化", "== 漫画进行商品化 ==", "要发售角色卡片吗？",
                                                    "角色卡片", "连载0", FormatMoney(s, 2'000'000) + "円",
                                                    "进行商品化", "不进行商品化", "Graphic/MerchCards.bmp"}));
    EXPECT_EQ(windows[1][3], "游戏软件");
    EXPECT_EQ(windows[1][4], "连载1");
    EXPECT_EQ(windows[1][8], "Graphic/MerchGame.bmp");
    ASSERT_EQ(g.talks.size(), 2u);
    EXPECT_EQ(g.talks[0], "《连载0》非常畅销，因此玩具制造商希望|发售周边人物卡片，怎么办？");
    EXPECT_EQ(g.talks[1], "《连载1》非常畅销，因此游戏制作商希望|生产周边游戏软件，怎么办？");
    EXPECT_EQ(s.ComicMerchDone[0][2], 1);
    EXPECT_EQ(s.ComicMerchDone[1][1], 0); // declined: it may come again
    EXPECT_EQ(s.PlayerMoney, 2'000'000);
    EXPECT_EQ(g.t.player.sounds, std::vector<std::string>{"Sound/Gold.wav"});
}

// When an offer is made: the draws, the kind not yet signed, a serial, and the bank's mascot only
// while the anime is on air.
TEST(Merchandise, WhichNightlyRollsBecomeOffers) {
    struct Case {
        const char* what;
        int anime, comicState, kind;
        double chance; // the second draw
        bool done, offered;
    };
    const Case cases[] = {
        {"snack food, no anime", ANIME_STATE_NONE, COMIC_STATE_SERIAL_RUNNING, 0, 0.009, false, true},
        {"one in 100 without an anime", ANIME_STATE_NONE, COMIC_STATE_SERIAL_RUNNING, 0, 0.011, false, false},
        {"one in 50 while on air", ANIME_STATE_ON_AIR, COMIC_STATE_SERIAL_RUNNING, 3, 0.019, false, true},
        {"ended serial", ANIME_STATE_NONE, COMIC_STATE_SERIAL_ENDED, 1, 0.0, false, true},
        {"not a serial", ANIME_STATE_NONE, COMIC_STATE_DEBUT_ACCEPTED, 1, 0.0, false, false},
        {"kind signed already", ANIME_STATE_NONE, COMIC_STATE_SERIAL_RUNNING, 2, 0.0, true, false},
        {"bank without an anime", ANIME_STATE_NONE, COMIC_STATE_SERIAL_RUNNING, 4, 0.0, false, false},
        {"bank after the anime", ANIME_STATE_ENDED, COMIC_STATE_SERIAL_RUNNING, 4, 0.0, false, false},
        {"bank on air", ANIME_STATE_ON_AIR, COMIC_STATE_SERIAL_RUNNING, 4, 0.009, false, true},
        {"bank on air, one in 100", ANIME_STATE_ON_AIR, COMIC_STATE_SERIAL_RUNNING, 4, 0.011, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MediaGame g;
        auto& s = g.state();
        s.ComicAnimeState[0] = c.anime, s.ComicAnimeDaysLeft[0] = 5, s.ComicState[0] = c.comicState;
        s.ComicMerchDone[0][c.kind] = c.done ? 1 : 0;
        g.t.game.scriptRnd({(c.kind + 0.5) / 5, c.chance, 0.5});
        g.NextDay();
        EXPECT_EQ(g.Waiting(EVENT_MERCHANDISE_OFFER).size(), c.offered ? 1u : 0u);
        EXPECT_EQ(g.t.game.Rnd(), 0.5); // two draws, whatever came of them
    }
}

// The bank's mascot has its own captions and fee.
TEST(Merchandise, TheBankMascotOffer) {
    MediaGame g;
    auto& s = g.state();
    g.OnAir(0, 3);
    const int k = QueueEvent(s, 0, EVENT_MERCHANDISE_OFFER);
    s.EventTarget[k] = 0, s.EventMagazine[k] = kBankMascot;
    std::vector<std::string> seen;
    g.t.player.when(FormId::MerchandiseOffer, [&](Form& f) {
        seen = {f.caption,
                f.ctl("Label3", 0).caption,
                f.ctl("Label1", 0).caption,
                f.ctl("Label2", 0).caption,
                f.ctl("Command2").caption,
                f.ctl("Command1").caption,
                f.ctl("Picture2").picture};
        f.click("Command2");
    });
    g.At(14);
    EXPECT_EQ(seen, (std::vector<std::string>{"银行的吉祥物化", "== 和银行签约 ==", "要和银行签约吗？",
                                              "角色吉祥物", "签约", "不签约", "Graphic/MerchMascot.bmp"}));
    EXPECT_EQ(g.talks, std::vector<std::string>{"《连载0》的主人公，银行|希望采用它作为吉祥物，怎么办？"});
    EXPECT_EQ(s.MediaOfferFee, 80'000'000);
    EXPECT_EQ(s.PlayerMoney, 80'000'000);
    EXPECT_EQ(s.ComicMerchDone[0][kBankMascot], 1);
    // A signed kind is not rolled again.
    g.t.game.scriptRnd({4.5 / 5, 0.0});
    g.NextDay();
    EXPECT_TRUE(g.Waiting(EVENT_MERCHANDISE_OFFER).empty());
}

// Damaged queue entries (a comic or kind out of range) open nothing.
TEST(Merchandise, AnEntryWithABadComicOrKindIsIgnored) {
    MediaGame g;
    auto& s = g.state();
    for (auto [comic, kind] : {std::pair{0, 5}, std::pair{0, -1}, std::pair{3, 0}}) {
        const int k = QueueEvent(s, 0, EVENT_MERCHANDISE_OFFER);
        s.EventTarget[k] = comic, s.EventMagazine[k] = kind;
    }
    g.At(14); // an unexpected window would fail the test
    EXPECT_TRUE(g.talks.empty());
    EXPECT_EQ(s.PlayerMoney, 0);
}

// A serial at the top of its magazine, played day by day through the game step: the anime and
// film offers the installment step queued two days ahead are accepted, the broadcasts pay and are
// rated, the film wraps, runs and ends, and a merchandise deal is signed.
TEST(MediaDeals, ATopRankedSerialThroughAnAnimeAFilmAndMerchandise) {
    MediaGame g;
    auto& s = g.state();
    s.ComicTitle[0] = "星之海", s.ComicScore[0] = 150, s.ComicTopCount[0] = 8, s.ComicRank[0] = 1;
    g.t.game.seedRnd(20261214);
    int animeOffers = 0, filmOffers = 0, signed_ = 0;
    g.t.player.when(FormId::MediaOffer, [&](Form& f) {
        ++(f.state().WinMode[43] == kAnimeOffer ? animeOffers : filmOffers);
        f.click("Command1");
    });
    g.t.player.when(FormId::MerchandiseOffer, [&](Form& f) {
        ++signed_;
        f.click("Command2");
    });
    for (FormId id : {FormId::PopularityVote, FormId::Congratulation, FormId::Article})
        g.t.player.when(id, [](Form& f) { f.click("Command1"); });
    g.t.player.when(FormId::FanLetter, [](Form& f) { f.click("Command2"); });
    g.Queue(EVENT_ANIME_OFFER, 2, 0);
    g.Queue(EVENT_FILM_OFFER, 2, 0);
    AdvanceTimeAtHome(s);

    for (int day = 0; day < 200 && (signed_ == 0 || s.ComicFilmDays[0] < kFilmRunOver); ++day) {
        RunUntil(g.t, 23, 30, 60);
        TickToNextClockStep(g.t);
        if (HasFailure()) return;
    }
    EXPECT_EQ(animeOffers, 1);
    EXPECT_EQ(filmOffers, 1);
    EXPECT_EQ(s.ComicAnimeState[0], ANIME_STATE_ON_AIR); // 25 % every week: never cancelled
    EXPECT_GE(s.ComicAnimeEpisodes[0], 3);
    EXPECT_DOUBLE_EQ(s.ComicAnimeRating[0], 25.0);
    EXPECT_EQ(s.ComicFilmState[0], FILM_STATE_MADE);
    EXPECT_EQ(s.ComicFilmDays[0], kFilmRunOver);
    EXPECT_GT(s.ComicFilmAudience[0], 0);
    EXPECT_GE(signed_, 1);
    int kinds = 0;
    for (int k = 0; k < kMerchandiseKinds; ++k) kinds += s.ComicMerchDone[0][k];
    EXPECT_EQ(kinds, signed_);
    const auto said = [&](const std::string& start) {
        for (const auto& talk : g.talks)
            if (talk.rfind(start, 0) == 0) return true;
        return false;
    };
    EXPECT_TRUE(said("  今天播放的《星之海》，大受好评"));
    EXPECT_TRUE(said("  今天电影《星之海》杀青了。"));
    EXPECT_TRUE(said("  星之海的电影放映结束了。"));
}

// A volume's hourly sale is halved while it reaches the cap, which an anime on air and then a film
// raise: the same hour's 3,000 or 3,400 copies sell whole or halved by the comic's media state.
TEST(MediaDeals, TheVolumeSalesCapFollowsTheAnimeAndTheFilm) {
    struct Case {
        int anime, film;
        double score;
        int64_t sold;
    };
    const Case cases[] = {
        {ANIME_STATE_NONE, FILM_STATE_NONE, 100, 1500},   {ANIME_STATE_ON_AIR, FILM_STATE_NONE, 100, 3000},
        {ANIME_STATE_ON_AIR, FILM_STATE_NONE, 140, 1700}, {ANIME_STATE_ON_AIR, FILM_STATE_MADE, 140, 3400},
        {ANIME_STATE_ENDED, FILM_STATE_MADE, 140, 3400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "anime " << c.anime << ", film " << c.film << ", score " << c.score);
        MediaGame g;
        auto& s = g.state();
        s.PlayerLifeState = LIFE_WORKING;
        s.ComicScore[0] = c.score, s.ComicAnimeState[0] = c.anime, s.ComicFilmState[0] = c.film;
        s.ComicVolumeCount[0] = 1, s.VolumePopularity[0][0] = 200, s.VolumeStock[0][0] = 100'000;
        s.VolumePrice[0][0] = Currency::fromYen(400);
        g.t.game.scriptRnd({0, 0.5}); // no extra copies; no prize
        SellComicVolumes(g.t.game, 0);
        EXPECT_EQ(s.VolumeCopiesSold[0][0], c.sold);
        EXPECT_EQ(s.PlayerMoney, c.sold * 40);
    }
}

// The comics list shows what the broadcasts and the box office have set.
TEST(MediaDeals, TheComicsListShowsTheAnimeAndTheFilm) {
    MediaGame g;
    auto& s = g.state();
    g.OnAir(0, 2);
    s.ComicScore[0] = 91;
    s.ComicFilmState[0] = FILM_STATE_MADE, s.ComicFilmDays[0] = 1;
    MainFrameOf(g.t).menuClick("MImamadeZuvra");
    Form& list = *g.t.game.windows().find(FormId::ComicsList);
    auto cell = [&](int i) { return list.ctl("Label1", i).caption; };
    g.Broadcast(0);
    g.t.game.scriptRnd({0});
    EarnFilmIncome(g.t.game, 0);
    list.tick("Timer1");
    EXPECT_EQ(cell(6), FormatMoney(s, 300'000) + "円");
    EXPECT_EQ(cell(7), "播放中 第1话");
    EXPECT_EQ(cell(11), "15.1%");
    EXPECT_EQ(cell(8), "上映1日");
    EXPECT_EQ(cell(12), FormatMoney(s, 1434) + "人"); // 2,869 at score 91, halved
    EXPECT_EQ(cell(13), FormatMoney(s, 1800 * 1434) + "円");
}

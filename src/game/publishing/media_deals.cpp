#include "publishing/media_deals.h"

#include "clock/event_queue.h"
#include "core/game.h"
#include "core/money.h"
#include "core/shell.h"
#include "production/comic_records.h"
#include "publishing/media_step.h"
#include "publishing/publishing_common.h"
#include "ui/windows.h"

namespace ink {

using pub::Talk;
using pub::ValidComic;

namespace {

const char* const kSpeaker = "担当 报告";

constexpr MerchandiseKind kKinds[kMerchandiseKinds] = {
    {"》非常畅销，因此食品制造厂希望", "生产周边休闲食品，怎么办？", "要发售休闲食品吗？", "休闲食品",
     4'500'000, 1},
    {"》非常畅销，因此游戏制作商希望", "生产周边游戏软件，怎么办？", "要发售游戏软件吗？", "游戏软件",
     10'000'000, 0},
    {"》非常畅销，因此玩具制造商希望", "发售周边人物卡片，怎么办？", "要发售角色卡片吗？", "角色卡片",
     2'000'000, 2},
    {"》非常畅销，因此玩具制造商希望", "发售周边人物手办，怎么办？", "要发售角色手办吗？", "角色手办",
     5'000'000, 3},
    {"》的主人公，银行", "希望采用它作为吉祥物，怎么办？", "要和银行签约吗？", "角色吉祥物", 80'000'000, 4},
};

// A broadcast rated this or lower is a low week; the third one ends the anime.
constexpr double kLowRating = 7;
constexpr int kLowWeeksToEnd = 3;
// The author's share of a 1,800-yen ticket.
constexpr int64_t kFilmShare = 180;
// Cinema days that earn: 1 up to, not including, this one.
constexpr int kFilmLastEarningDay = 21;

bool ValidWeekday(int weekday) {
    return weekday >= 0 && weekday <= 6;
}

// The days until the next broadcast, counted on a broadcast evening: 7 on the broadcast weekday,
// and when a full queue has held a broadcast back by a day, the days back to its weekday.
int DaysToNextBroadcast(int today, int weekday) {
    const int days = ((weekday - today) % 7 + 7) % 7;
    return days == 0 ? 7 : days;
}

// Whether an end of the comic's anime waits in the queue.
bool AnimeEndQueued(const GameState& s, int comic) {
    for (int k = 0; k < kEventCapacity; ++k)
        if (s.EventType[k] == EVENT_ANIME_ENDED && s.EventTarget[k] == comic) return true;
    return false;
}

// Queues an event for the comic in EventTarget; false when the queue is full.
bool QueueForComic(GameState& s, int days, int type, int comic) {
    const int k = QueueEvent(s, days, type);
    if (k == kNoFreeEvent) return false;
    s.EventTarget[k] = comic;
    return true;
}

void RollMerchandise(Game& game, int c) {
    auto& s = game.state();
    const bool onAir = s.ComicAnimeState[c] == ANIME_STATE_ON_AIR;
    const int m = onAir ? 1 : 2;
    // Both draws are made for every comic every night, whatever the comic is.
    const int kind = static_cast<int>(Int(kMerchandiseKinds * game.Rnd()));
    const int64_t draw = kind == kBankMascot ? Int(m * 100 * game.Rnd()) : Int(m * 50 * game.Rnd());
    if (draw != 0 || kind < 0 || kind >= kMerchandiseKinds) return;
    if (kind == kBankMascot && !onAir) return;
    if (s.ComicMerchDone[c][kind] != 0) return;
    if (s.ComicState[c] != COMIC_STATE_SERIAL_RUNNING && s.ComicState[c] != COMIC_STATE_SERIAL_ENDED) return;
    // A night without a free entry makes no offer; the roll comes again tomorrow.
    const int k = QueueEvent(s, 0, EVENT_MERCHANDISE_OFFER);
    if (k == kNoFreeEvent) return;
    s.EventTarget[k] = c;
    s.EventMagazine[k] = kind;
}

void CountDownAnime(GameState& s, int c) {
    if (s.ComicAnimeState[c] != ANIME_STATE_ON_AIR) return;
    s.WinRefresh[11] = 1;
    if (s.ComicAnimeDaysLeft[c] >= 1) --s.ComicAnimeDaysLeft[c];
    // A broadcast is due today. At midnight none can be waiting from yesterday, whose 20:00 has
    // passed, so a count found at 0 is a broadcast lost before it was queued: it comes today.
    if (s.ComicAnimeDaysLeft[c] <= 0 && !QueueForComic(s, 0, EVENT_ANIME_BROADCAST, c)) {
        // The queue is full: the broadcast waits a day and is queued at the next day roll. An end
        // due tonight waits with it, so that the last broadcast still comes.
        s.ComicAnimeDaysLeft[c] = 1;
        for (int k = 0; k < kEventCapacity; ++k)
            if (s.EventType[k] == EVENT_ANIME_ENDED && s.EventTarget[k] == c && s.EventDaysLeft[k] == 0)
                s.EventDaysLeft[k] = 1;
    }
    // An end that found the queue full on the cancelling evening is queued now, for the evening of
    // the next broadcast.
    if (s.ComicAnimeLowWeeks[c] >= kLowWeeksToEnd && !AnimeEndQueued(s, c))
        QueueForComic(s, s.ComicAnimeDaysLeft[c], EVENT_ANIME_ENDED, c);
}

void CountDownFilm(Game& game, int c) {
    auto& s = game.state();
    if (s.ComicFilmState[c] != FILM_STATE_MADE) return;
    s.WinRefresh[11] = 1;
    if (s.ComicFilmDaysToRelease[c] > 0) {
        --s.ComicFilmDaysToRelease[c];
        if (s.ComicFilmDaysToRelease[c] != 0) return;
        // In cinemas from today; the wrap notice comes at 11:00.
        s.ComicFilmDays[c] = CountedOn(s.ComicFilmDays[c]);
        QueueForComic(s, 0, EVENT_FILM_WRAPPED, c);
        return;
    }
    if (s.ComicFilmDays[c] >= kFilmRunOver) return;
    s.ComicFilmDays[c] += 1;
    if (s.ComicFilmDays[c] != kFilmRunOver) return;
    Talk(game,
         {"  " + s.ComicTitle[c] + "的电影放映结束了。",
          "观众动员数为" + FormatMoney(s, s.ComicFilmAudience[c]) + "人次。"},
         kSpeaker);
}

} // namespace

const MerchandiseKind& MerchandiseKindOf(int kind) {
    return kKinds[kind];
}

std::string WeekdayName(int weekday) {
    static const char* const kNames[] = {"星期日", "星期一", "星期二", "星期三",
                                         "星期四", "星期五", "星期六"};
    return ValidWeekday(weekday) ? kNames[weekday] : "";
}

int DaysToWeekday(int today, int weekday) {
    return (7 - (today + 1)) + (weekday + 1);
}

void OfferAnimeDeal(Game& game, int entry) {
    auto& s = game.state();
    const int c = s.EventSerial[entry];
    if (!ValidComic(s, c)) return;
    s.MediaOfferWeekday = static_cast<int32_t>(Int(7 * game.Rnd()));
    Talk(game,
         {"  连载漫画《" + s.ComicTitle[c] + "》，", "在读者中的人气非常高，电视台计划对其进行动画化，",
          "如果动画化的话，每周可以有30万円的收入。",
          "每周" + WeekdayName(s.MediaOfferWeekday) + "播放，你觉得如何？"},
         kSpeaker);
    if (s.GameRunning != 1) return;
    s.WinArg[43] = c;
    s.WinMode[43] = kAnimeOffer;
    game.windows().showModal(FormId::MediaOffer);
}

void OfferFilmDeal(Game& game, int entry) {
    auto& s = game.state();
    const int c = s.EventSerial[entry];
    if (!ValidComic(s, c)) return;
    Talk(game,
         {"  连载漫画《" + s.ComicTitle[c] + "》，",
          "读者间的人气日益提升，终于开始讨论将之电影化的话题了，如何决定呢？"},
         kSpeaker);
    if (s.GameRunning != 1) return;
    s.WinArg[43] = c;
    s.WinMode[43] = kFilmOffer;
    game.windows().showModal(FormId::MediaOffer);
}

void AcceptMediaOffer(Game& game) {
    auto& s = game.state();
    const int c = s.WinArg[43];
    if (!ValidComic(s, c)) return;
    // Any mode but the film is the anime, as the window showed it.
    if (s.WinMode[43] == kFilmOffer) {
        s.PlayerFame = AddedFame(s.PlayerFame, 4);
        s.ComicFilmState[c] = FILM_STATE_MADE;
        s.ComicFilmDaysToRelease[c] = kFilmProductionDays;
        s.WinRefresh[11] = 1;
        Talk(game, {"  好的，我们将尽快开始制作。", "因为离杀青日期尚有16日，请耐心等待。 "}, kSpeaker);
    } else {
        // A weekday from a damaged save is taken as Sunday rather than left out of range.
        const int weekday = ValidWeekday(s.MediaOfferWeekday) ? s.MediaOfferWeekday : 0;
        s.PlayerFame = AddedFame(s.PlayerFame, 3);
        s.ComicAnimeWeekday[c] = weekday;
        s.ComicAnimeState[c] = ANIME_STATE_ON_AIR;
        s.ComicAnimeDaysLeft[c] = DaysToWeekday(s.ClockWeekday, weekday) + 7;
        s.ComicAnimeFee[c] = kAnimeFee;
        s.WinRefresh[11] = 1;
        Talk(game,
             {"  噢，我们将尽快开始制作。", "第一话的播放将在" + std::to_string(s.ComicAnimeDaysLeft[c]) +
                                                "日后的" + WeekdayName(weekday) + "，请耐心等待吧。"},
             kSpeaker);
    }
}

void DeclineMediaOffer(Game& game) {
    Talk(game, {"  是这样啊······我明白了。真是很遗憾啊，我会回去转达的。"}, kSpeaker);
}

void BroadcastAnimeEpisode(Game& game, int entry) {
    auto& s = game.state();
    const int c = s.EventTarget[entry];
    if (!ValidComic(s, c)) return;
    AddMoney(game, s.ComicAnimeFee[c]);
    PlaySoundEffect(game, 0);
    s.ComicAnimeEpisodes[c] = CountedOn(s.ComicAnimeEpisodes[c]);
    s.WinRefresh[11] = 1;
    s.WinRefresh[60] = 1;

    double rating = s.ComicScore[c] / 420 * 70; // the score before an ended serial loses its 5
    if (s.ComicState[c] == COMIC_STATE_SERIAL_ENDED) s.ComicScore[c] -= 5;
    if (s.ComicScore[c] < 10) s.ComicScore[c] = 10;
    rating = static_cast<double>(Int(10 * rating)) / 10;
    if (rating <= 3) rating = 3.2;
    const int weekday = ValidWeekday(s.ComicAnimeWeekday[c]) ? s.ComicAnimeWeekday[c] : s.ClockWeekday;
    if (rating <= kLowRating) {
        s.ComicAnimeLowWeeks[c] = CountedOn(s.ComicAnimeLowWeeks[c]);
        if (s.ComicAnimeLowWeeks[c] == kLowWeeksToEnd) {
            Talk(game,
                 {"  实际上，目前电视中正在播放的动画《" + s.ComicTitle[c] + "》，",
                  "  最近收视率不断下滑，电视台即将终止播放······事情就是这样。",
                  "  下周将播放最终回，还请多多关照。那么，"},
                 kSpeaker);
            // When the queue is full the day roll queues the end later (see CountDownAnime).
            QueueForComic(s, DaysToNextBroadcast(s.ClockWeekday, weekday), EVENT_ANIME_ENDED, c);
        }
    }
    s.ComicAnimeDaysLeft[c] = DaysToNextBroadcast(s.ClockWeekday, weekday);
    if (rating >= 26) rating = 26.4;
    s.ComicAnimeRating[c] = rating;

    if (s.ComicAnimeEpisodes[c] != 1) return;
    if (rating >= 15)
        Talk(game,
             {"  今天播放的《" + s.ComicTitle[c] + "》，大受好评，收视率很好哦。", "今后也请继续加油吧！"},
             kSpeaker);
    else
        Talk(game, {"  今天播放的《" + s.ComicTitle[c] + "》，似乎获得非常好的评价。"}, kSpeaker);
}

void EndAnimeRun(Game& game, int entry) {
    auto& s = game.state();
    const int c = s.EventTarget[entry];
    if (!ValidComic(s, c)) return;
    s.ComicAnimeState[c] = ANIME_STATE_ENDED;
    s.WinRefresh[11] = 1;
}

void AnnounceFilmWrap(Game& game, int entry) {
    auto& s = game.state();
    const int c = s.EventTarget[entry];
    if (!ValidComic(s, c)) return;
    Talk(game,
         {"  今天电影《" + s.ComicTitle[c] + "》杀青了。",
          "  另外，放映收入的10%归原作者" + s.PlayerName + "老师所有。", "  放映3周，希望能获得巨大的成功。"},
         kSpeaker);
}

void EarnFilmIncome(Game& game, int comic) {
    auto& s = game.state();
    if (!ValidComic(s, comic) || s.ComicFilmState[comic] != FILM_STATE_MADE) return;
    const int d = s.ComicFilmDays[comic];
    if (d < 1 || d >= kFilmLastEarningDay) return;
    const double w = 40 - d;
    int64_t audience =
        Int((5 * w) * (5 * w) / 20 + s.ComicScore[comic] * (6 * w) / 22 + 11 * Int(10 * game.Rnd()));
    while (audience >= 2500) audience /= 2;
    if (audience < 0) audience = 0; // only a damaged score could make it negative
    s.ComicFilmAudience[comic] = SaturatingAdd(s.ComicFilmAudience[comic], audience, ranges::kCopiesLimit);
    AddMoney(game, kFilmShare * audience);
    s.WinRefresh[11] = 1;
}

void AdvanceMediaDay(Game& game, int comic) {
    auto& s = game.state();
    if (!ValidComic(s, comic)) return;
    RollMerchandise(game, comic);
    CountDownAnime(s, comic);
    CountDownFilm(game, comic);
}

void OfferMerchandiseDeal(Game& game, int entry) {
    auto& s = game.state();
    const int c = s.EventTarget[entry];
    const int kind = s.EventMagazine[entry];
    if (!ValidComic(s, c) || kind < 0 || kind >= kMerchandiseKinds) return;
    s.WinArg[48] = c;
    s.WinMode[48] = kind;
    const MerchandiseKind& k = MerchandiseKindOf(kind);
    Talk(game, {"《" + s.ComicTitle[c] + k.firstLine, k.secondLine}, kSpeaker);
    if (s.GameRunning != 1) return;
    game.windows().showModal(FormId::MerchandiseOffer);
}

void SignMerchandiseDeal(Game& game, int comic, int kind) {
    auto& s = game.state();
    if (!ValidComic(s, comic) || kind < 0 || kind >= kMerchandiseKinds) return;
    AddMoney(game, s.MediaOfferFee);
    PlaySoundEffect(game, 0);
    s.ComicMerchDone[comic][kind] = 1;
}

} // namespace ink

/*
 * Keeps the market's shared slot arrays in GameState: each slot holds a series' title, author,
 * sales, volumes and a link to a player comic record (-1 for a rival). AddMarketSeries appends
 * slots, and LaunchRival and AddPlayerSeries fill them through it. UpdateRivalSeries is the daily
 * step: it counts rival countdowns down, launches rivals that have no slot yet and gives a due
 * rival its next volume. SellMarketSeries is the hourly step: player slots copy their comic
 * record's figures, while rival slots add a sale drawn from a momentum that wears off by 2 each
 * hour. Every loop is bounded by UsedSlots, never by MarketCount directly.
 */
#include "market/comic_market.h"

#include <algorithm>

#include "core/game.h"
#include "market/market_step.h"
#include "state/table.h"

namespace ink {

namespace {

// One rival's starting data, passed field by field to AddMarketSeries. baseSales feeds both the
// momentum and the hourly sale, volumesSoFar and finalVolumes set the count and the point at which
// the series is complete, and copiesSold is the starting total.
struct RivalRow {
    const char* title;
    const char* author;
    int baseSales;
    int volumesSoFar;
    int finalVolumes;
    long long copiesSold;
};

// The rival series, by rival number. Number 0 is the series that starts on 3 July 1970.
// clang-format off
constexpr RivalRow kRivalScript[kRivalCount] = {
    {"火旅人", "韩 大介", 24, 1, 2, 0},
    {"月铁战记", "千鸟", 45, 36, 50, 10600000},
    {"风大作战", "周 真由", 1, 1, 2, 4},
    {"虎小镇", "何 美咲", 30, 10, 14, 966000},
    {"月小镇", "墨鱼丸", 7, 9, 18, 4186000},
    {"钢战记", "山羊", 10, 6, 17, 455000},
    {"便当行进曲", "云雀", 11, 12, 13, 152000},
    {"风旅人", "曹 亮", 25, 8, 10, 800000},
    {"雪物语", "陈 阳子", 19, 9, 18, 457000},
    {"火骑士", "月兔", 10, 3, 14, 4991000},
    {"铁战记", "铅笔侠", 15, 6, 8, 478000},
    {"铁之歌", "风见鸡", 31, 10, 16, 389000},
    {"钢大作战", "纸飞机", 18, 1, 15, 45000},
    {"铁传说", "青木·罗森", 27, 2, 15, 212000},
    {"夜大作战", "丸山组", 21, 6, 8, 258000},
    {"铁小镇", "山猫", 29, 6, 14, 410000},
    {"梦钢厨房", "吕 静香", 58, 10, 15, 619000},
    {"雪之歌", "郑 薰", 62, 12, 42, 2410000},
    {"雪月骑士", "北斗", 28, 6, 15, 105000},
    {"龙厨房", "小石子", 16, 6, 14, 609000},
    {"月战记", "夜鸮", 21, 3, 4, 536000},
    {"雷球场", "晴天娃娃", 20, 9, 16, 172000},
    {"光小镇", "雪之丞", 11, 1, 6, 0},
    {"月球场", "熊猫堂", 28, 1, 2, 302000},
    {"狼王国", "银杏叶", 20, 2, 11, 96000},
    {"梦传说", "海胆君", 45, 6, 11, 216000},
    {"花光传说", "松果", 18, 2, 6, 4652000},
    {"剑厨房", "吴 阳子", 5, 9, 18, 234000},
    {"鹰列车", "姜 千寻", 10, 9, 12, 442000},
    {"梦列车", "朱 翔太", 27, 6, 10, 663000},
    {"海王国", "海猫", 16, 1, 7, 516000},
    {"剑日记", "冯 健", 11, 1, 7, 217000},
    {"鹰鹰王国", "钱 翔太", 29, 10, 15, 88000},
    {"梦旅人", "笑笑生", 23, 8, 11, 101000},
    {"火小镇", "阿铁", 32, 1, 8, 260000},
    {"料理王行进曲", "黑猫屋", 19, 6, 10, 266000},
    {"狼旅人", "卫 阳子", 26, 9, 17, 3958000},
    {"拳!", "钱 亮", 23, 12, 13, 101000},
    {"雪学园", "番茄", 34, 10, 23, 251000},
    {"钢之歌", "蜂鸟", 57, 5, 6, 286000},
    {"星日记", "东方 真由", 11, 6, 14, 87000},
    {"狼球场", "蒋 悠", 32, 1, 10, 0},
    {"港口万岁", "王 直树", 21, 9, 11, 557000},
    {"梦铁旅人", "司马 真由", 24, 9, 12, 547000},
    {"鹰战记", "吕 亮", 10, 3, 5, 797000},
    {"鹰物语", "何 美咲", 28, 15, 16, 300000},
    {"云厨房", "司马 真由", 17, 4, 6, 5053000},
    {"龙物语", "杨 薰", 23, 7, 21, 713000},
    {"钢日记", "小灯", 7, 3, 15, 56000},
    {"狼少年", "冯 薰", 16, 1, 10, 110000},
    {"云旅人", "冯 薰", 31, 3, 17, 2995000},
    {"花列车", "杨 诚", 21, 6, 14, 212000},
    {"光海战记", "吕 静香", 21, 5, 15, 461000},
    {"梦光王国", "橘子", 10, 1, 3, 0},
    {"火战记", "小豆", 16, 11, 16, 3858000},
    {"花光之歌", "孙 一郎", 35, 2, 5, 978000},
    {"云列车", "卡尔·贝克", 31, 31, 32, 5421000},
    {"铁少年", "张 一郎", 17, 2, 7, 304000},
    {"剑月侦探", "欧阳 翔太", 22, 1, 10, 258000},
    {"雷列车", "米拉·诺娃", 22, 6, 14, 309000},
    {"铁铁球场", "陈 阳子", 18, 15, 16, 4746000},
    {"夜云学园", "魏 诚", 7, 2, 10, 3491000},
    {"雪云王国", "李 直树", 31, 9, 23, 524000},
    {"星少年", "黑猫屋", 23, 4, 11, 170000},
    {"光花大作战", "冯 薰", 19, 5, 11, 4269000},
    {"狼梦列车", "红豆饼", 7, 4, 16, 800000},
    {"快递员!", "蓝鲸", 11, 4, 15, 165000},
    {"雪王国", "竹林", 20, 1, 6, 837000},
    {"云王国", "尤 诚", 31, 8, 19, 230000},
    {"夜星王国", "陈 静香", 39, 5, 14, 287000},
    {"快递员行进曲", "司马 修", 20, 1, 10, 0},
    {"海旅人", "许 大介", 17, 4, 18, 318000},
    {"云光之歌", "春雷", 11, 1, 10, 545000},
    {"龙传说", "朱 健", 11, 1, 15, 836000},
    {"鹰梦旅人", "鹤亭", 45, 4, 16, 113000},
    {"月雷之歌", "卫 真由", 26, 6, 15, 103000},
    {"猫日和", "欧阳 直树", 31, 5, 6, 533000},
    {"梦日记", "吴 文", 17, 6, 18, 237000},
    {"夜光列车", "曹 诚", 28, 2, 14, 298000},
    {"铁日记", "许 真由", 12, 7, 13, 276000},
    {"海日记", "韩 美咲", 40, 13, 22, 6542100},
    {"云大作战", "东方 真由", 12, 1, 6, 0},
    {"云骑士", "秦 健", 25, 6, 12, 648000},
    {"钢球场", "韩 千寻", 23, 2, 6, 321000},
    {"虎日记", "陈 悠", 21, 10, 15, 316000},
    {"狼厨房", "严 阳子", 12, 4, 8, 816000},
    {"影虎日记", "华 美咲", 24, 2, 4, 747000},
    {"影少年", "石头人", 13, 10, 23, 393000},
    {"图书馆日和", "魏 一郎", 8, 5, 9, 284000},
    {"火雷日记", "蜂鸟", 28, 11, 15, 407000},
    {"海物语", "墨丸", 29, 8, 16, 1950000},
    {"影王国", "钱 阳子", 29, 3, 9, 115000},
    {"海铁物语", "纽扣", 59, 6, 18, 479000},
    {"花物语", "褚 修", 33, 5, 8, 221000},
    {"影梦少年", "冯 诚", 27, 7, 18, 893000},
    {"月梦球场", "尤 亮", 17, 2, 10, 3229000},
    {"影夜大作战", "姜 静香", 20, 1, 108, 1},
    {"梦影王国", "秦 一郎", 1, 9, 10, 3377000},
    {"雪侦探", "魏 诚", 29, 3, 14, 741000},
    {"马戏团日和", "白鹭", 46, 8, 11, 219000},
    {"火虎战记", "曹 奈奈", 30, 1, 100, 200},
};
// clang-format on

constexpr int kFirstCountdown = 56;
// It doubles as the countdown: rival 7 starts at 7 days, the same as kDaysBetweenVolumes, while
// every other rival starts at 56.
constexpr int kQuickRival = 7; // the one rival whose first new volume comes after a week
constexpr int kDaysBetweenVolumes = 7;
// Example: a sale of 7000 becomes 3500 and then 1750.
constexpr int kSalesCap = 3000; // an hour's sale of this many copies or more is halved until below

// Clamping to [0, capacity] keeps a damaged MarketCount from indexing past the slot arrays.
int UsedSlots(const GameState& s) {
    return std::clamp(s.MarketCount, 0, Capacity(s.MarketTitle));
}

// True on a single day of the game clock. It only gates rival 0's launch in UpdateRivalSeries.
bool LaunchDay(const GameState& s) {
    return s.ClockYear == 1970 && s.ClockMonth == 7 && s.ClockDay == 3;
}

// A fresh momentum for a rival: its base sales times 10 to 14.
double FreshMomentum(Game& game, double baseSales) {
    // Int(Rnd * 5) gives 0..4. Example: base sales 24 gives 240 to 336, capped at ranges::kWide.
    return std::min(baseSales * static_cast<double>(10 + Int(game.Rnd() * 5)), ranges::kWide);
}

void LaunchRival(Game& game, int k) {
    auto& s = game.state();
    const RivalRow& row = kRivalScript[k];
    const int slot = AddMarketSeries(game, row.title, row.author, row.baseSales, row.volumesSoFar,
                                     row.finalVolumes, row.copiesSold);
    if (slot < 0) return; // a full market: the rival stays off it and tries again the next day
    // RivalLaunched and RivalSlot are set only on success, so AdvanceRivalSeries later reaches
    // this slot through RivalSlot[k].
    s.RivalLaunched[k] = 1;
    s.RivalSlot[k] = slot;
    s.MarketDaysToNextVolume[slot] = k == kQuickRival ? kQuickRival : kFirstCountdown;
}

// One hour's copies of a rival slot, from its momentum; wears the momentum off.
long long RivalHourSale(Game& game, int slot) {
    auto& s = game.state();
    const double m = s.MarketMomentum[slot];
    const double b = s.MarketBaseSales[slot];
    long long sale;
    if (m > 0) {
        // r is 0..9 and adds 0 to 99 copies.
        const double r = static_cast<double>(Int(game.Rnd() * 10));
        // Example: momentum 240 with base sales 24 gives 2880 + 288 + 11r, so 3168..3267; the cap
        // loop then halves it to 1584..1633. Momentum 240 lasts 120 hours at 2 per hour.
        sale = Int(m * m / 20 + b * m / 20 + 11 * r);
        s.MarketMomentum[slot] = m - 2;
    } else {
        // Once the momentum is used up, a rival sells only 0 or 2 copies an hour until its next
        // volume refreshes the momentum.
        sale = 2 * Int(game.Rnd() * 2);
    }
    if (s.PlayerLifeState == 3) sale /= 2; // fewer readers buy while the artist sleeps
    while (sale >= kSalesCap) sale /= 2;
    return sale;
}

} // namespace

std::string PlayerFullName(const GameState& s) {
    return s.PlayerName + " " + s.PlayerName2;
}

int AddMarketSeries(Game& game, const std::string& title, const std::string& author, int baseSales,
                    int volumesSoFar, int finalVolumes, long long copiesSold) {
    auto& s = game.state();
    // A negative count is refused as well as a full market, so slot n is always a valid index.
    if (s.MarketCount < 0 || s.MarketCount >= Capacity(s.MarketTitle)) return -1;
    const int n = s.MarketCount;
    s.MarketTitle[n] = title;
    s.MarketAuthor[n] = author;
    s.MarketBaseSales[n] = baseSales;
    s.MarketMomentum[n] = FreshMomentum(game, baseSales);
    s.MarketVolumeCount[n] = volumesSoFar;
    s.MarketFinalVolume[n] = finalVolumes;
    s.MarketCopiesSold[n] = copiesSold;
    s.MarketComic[n] = -1;
    // The count moves only after every field is written. One Rnd draw is consumed through
    // FreshMomentum, and base sales 0 gives momentum 0.
    s.MarketCount = n + 1;
    return n;
}

int AddPlayerSeries(Game& game, int comic) {
    auto& s = game.state();
    // A comic index outside the ComicTitle array is refused before any slot is used.
    if (comic < 0 || comic >= Capacity(s.ComicTitle)) return -1;
    const int slot = AddMarketSeries(game, s.ComicTitle[comic], PlayerFullName(s), 0, 0, 0, 0);
    // The link replaces the -1 that AddMarketSeries wrote, so SellMarketSeries mirrors this comic
    // record instead of drawing rival sales.
    if (slot >= 0) s.MarketComic[slot] = comic;
    return slot;
}

void AdvanceRivalSeries(Game& game, int slot) {
    auto& s = game.state();
    if (slot < 0 || slot >= UsedSlots(s)) return;
    // The slot waits until UpdateRivalSeries has brought the countdown to 0 or below.
    if (s.MarketDaysToNextVolume[slot] > 0) return;
    s.MarketDaysToNextVolume[slot] = kDaysBetweenVolumes;
    s.MarketMomentum[slot] = FreshMomentum(game, s.MarketBaseSales[slot]);
    s.MarketVolumeCount[slot] = CountedOn(s.MarketVolumeCount[slot]);
    // After this, UpdateRivalSeries stops counting the slot down, so its countdown stays at 7 and
    // it never advances again.
    if (s.MarketVolumeCount[slot] >= s.MarketFinalVolume[slot]) s.MarketComplete[slot] = 1;
}

// The decrements come first, so a countdown that falls from 1 to 0 gives a new volume in the same
// call. A rival launched in this call keeps its full countdown until the next day.
void UpdateRivalSeries(Game& game) {
    auto& s = game.state();
    const int used = UsedSlots(s);
    for (int i = 0; i < used; ++i) {
        // A slot no rival owns is never wound up again: its count stops at the foot of its range.
        if (s.MarketComplete[i] == 0 && s.MarketComic[i] < 0 && s.MarketDaysToNextVolume[i] > -ranges::kWide)
            --s.MarketDaysToNextVolume[i];
    }
    // Rivals go in number order, so when the market is full the lower numbers take the slots that
    // free up first.
    for (int k = 0; k < kRivalCount; ++k) {
        // Rival 0 is skipped until its launch day and tried after that only once it is launched.
        // It is never retried on a later day if the market was full on that day.
        if (k == 0 && !LaunchDay(s) && s.RivalLaunched[0] != 1) continue;
        if (s.RivalLaunched[k] == 0) {
            LaunchRival(game, k);
        } else {
            AdvanceRivalSeries(game, s.RivalSlot[k]);
        }
    }
}

// Called hourly. Player slots take absolute values from their comic record, while rival slots
// accumulate.
void SellMarketSeries(Game& game) {
    auto& s = game.state();
    const int used = UsedSlots(s);
    for (int i = 0; i < used; ++i) {
        const int c = s.MarketComic[i];
        if (c >= 0) {
            if (c >= Capacity(s.ComicTitle)) continue; // a damaged link mirrors nothing
            s.MarketCopiesSold[i] = s.ComicCopiesSold[c];
            s.MarketVolumeCount[i] = s.ComicVolumeCount[c];
            // A comic record in state 8 marks the slot complete, and nothing here clears it again.
            if (s.ComicState[c] == 8) s.MarketComplete[i] = 1;
            continue;
        }
        // SaturatingAdd holds the total at ranges::kCopiesLimit instead of letting it overflow.
        s.MarketCopiesSold[i] =
            SaturatingAdd(s.MarketCopiesSold[i], RivalHourSale(game, i), ranges::kCopiesLimit);
    }
    s.WinRefresh[60] = 1;
}

} // namespace ink

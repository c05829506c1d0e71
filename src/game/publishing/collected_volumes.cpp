// Collected volumes of a serial: the editor's announcement, the release with its first print run
// and the market entry of the first volume, the hourly sales with royalties, reprints, the
// million-seller and returns notices and the publisher's prize draw, and the daily bestseller news.
#include "publishing/collected_volumes.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "clock/event_queue.h"
#include "clock/work_state.h"
#include "core/conversation_box.h"
#include "core/dialog_header.h"
#include "core/game.h"
#include "core/money.h"
#include "core/shell.h"
#include "market/comic_market.h"
#include "publishing/publishing_common.h"
#include "publishing/publishing_step.h"
#include "state/table.h"
#include "ui/windows.h"

namespace ink {

using namespace pub;

namespace {

constexpr int kReleaseDays = 5;
constexpr int64_t kMillion = 1'000'000;
constexpr int64_t kPrizeCopies = 4'500'000;
constexpr int kPrizeChance = 30;
constexpr int64_t kReturnsWarnAt = 140'000;
constexpr int64_t kReturnsRearmAt = 30'000;
constexpr double kReprintFame = 1.1;
constexpr double kReleaseFame = 0.5;
constexpr int kModeFeature = 0;
// A volume's cover price, in yen, as its range holds it.
constexpr auto kMostVolumePrice = static_cast<int64_t>(ranges::kWide);

bool Ended(const Game& game) {
    return game.state().GameRunning != 1;
}

// Int(x / 2) for a whole number of copies.
int64_t Halved(int64_t copies) {
    return copies >= 0 ? copies / 2 : -((-copies + 1) / 2);
}

// The volumes of the comic that its table can hold.
int UsableVolumes(const GameState& s, int c) {
    return std::clamp(s.ComicVolumeCount[c], 0, Capacity(s.VolumePopularity[c]));
}

// The royalty of the sale: a tenth of the cover price per copy, the fraction of a yen dropped.
int64_t Royalty(int64_t copies, Currency price) {
    constexpr int64_t scale = 10 * Currency::kScale;
    int64_t tenths64 = 0;
    if (!__builtin_mul_overflow(copies, price.units, &tenths64)) {
        // The common case, without the slow division of wide numbers; the same result.
        if (tenths64 >= 0) return static_cast<int64_t>(static_cast<uint64_t>(tenths64) / scale);
        int64_t q = tenths64 / scale;
        if (tenths64 % scale != 0 && tenths64 < 0) --q;
        return q;
    }
    const __int128 tenths = static_cast<__int128>(copies) * price.units;
    __int128 q = tenths / scale;
    if (tenths % scale != 0 && tenths < 0) --q;
    return static_cast<int64_t>(q);
}

// Int() without the call to the library's floor: the same whole part for every number whose whole
// part a 64-bit number holds, and Int()'s own answer for any other.
inline int64_t WholePart(double d) {
    if (!(d > -9.0e18 && d < 9.0e18)) [[unlikely]]
        return Int(d);
    const auto i = static_cast<int64_t>(d);
    return static_cast<double>(i) > d ? i - 1 : i;
}

// The whole part of a number that is above 0 (or of any other, as WholePart gives it).
inline int64_t FloorOfPositive(double d) {
    if (d >= 0 && d < 9.0e18) [[likely]]
        return static_cast<int64_t>(d);
    return WholePart(d);
}

// What a volume's hour reads of its comic and of the player, read once per comic and again after
// anything that shows a window (a window's own loop may let anything change).
struct ComicHour {
    int64_t cap = 0;
    int publisher = -1;
    bool sleeping = false;
    double score = 0;
};

ComicHour ReadComicHour(const GameState& s, int c) {
    ComicHour h;
    h.cap = VolumeSalesCap(s.ComicAnimeState[c], s.ComicFilmState[c]);
    h.publisher = PublisherOf(s, s.ComicMagazine[c]) - 1;
    h.sleeping = s.PlayerLifeState == LIFE_SLEEPING;
    h.score = s.ComicScore[c];
    return h;
}

// The two numbers each volume's hour draws: first its copies' roll (below 10 for a live volume, below
// 2 for a dead one), then the prize draw (below 30). Scripted numbers are taken one at a time, each
// when it is due.
struct ScriptedDraws {
    Game& game;
    int64_t roll(int64_t n) { return WholePart(game.Rnd() * static_cast<double>(n)); }
    int64_t prize() { return WholePart(game.Rnd() * kPrizeChance); }
};

// The game's own generator gives both numbers of a volume from one step.
struct OwnDraws {
    Random& rng;
    int64_t drawnPrize = 0;
    int64_t roll(int64_t n) {
        const Random::Pair two = rng.belowPair(n, kPrizeChance);
        drawnPrize = two.second;
        return two.first;
    }
    int64_t prize() const { return drawnPrize; }
};

// A live volume's popularity after its hour.
inline double Decayed(double p) {
    return p - static_cast<double>(FloorOfPositive(p / 100)) - 1;
}

// The copies a live volume of popularity p sells in the hour before the stock and sleep count, with
// `roll` the number drawn below 10.
inline int64_t LiveCopies(double p, const ComicHour& hour, int64_t roll) {
    // Both quotients in one division; each is what its own division would give.
    typedef double Pair __attribute__((vector_size(16)));
    const Pair q = Pair{p * p, hour.score * p} / 20.0;
    int64_t copies = FloorOfPositive(q[0] + q[1] + 11 * static_cast<double>(roll));
    while (copies >= hour.cap) copies = Halved(copies);
    return copies;
}

// The copies a dead volume sells in the hour before the stock and sleep count: 0 or 2.
template <class Draws> inline int64_t DeadCopies(Draws& draws) {
    return 2 * draws.roll(2);
}

// Copies sold so far and `copies` more (at least 0): the count stops at the top of its range.
inline int64_t AddedCopies(int64_t sold, int64_t copies) {
    return std::min(sold + copies, ranges::kCopiesLimit);
}

// Never more than the stock, and never a stock below 0.
inline int64_t Shipped(int64_t copies, const ComicHour& hour, int64_t stock) {
    if (hour.sleeping) copies = Halved(copies);
    return std::clamp<int64_t>(copies, 0, std::max<int64_t>(stock, 0));
}

// One volume's hour, any window it shows included, straight on the state. Adds its stock to
// `deadStock` when it is dead. False when the game has ended.
template <class Draws>
bool SellVolume(Game& game, int c, int j, int64_t& deadStock, ComicHour& hour, Draws&& draws) {
    auto& s = game.state();
    int64_t copies = 0;
    const double p = s.VolumePopularity[c][j];
    if (p > 0) {
        copies = LiveCopies(p, hour, draws.roll(10));
        const double decayed = Decayed(p);
        s.VolumePopularity[c][j] = decayed;
        if (s.VolumeStock[c][j] == 0 && decayed > 0) {
            s.PlayerFame = AddedFame(s.PlayerFame, kReprintFame);
            const int64_t run = ReprintRun(decayed);
            s.VolumeStock[c][j] = run;
            const char* what = run == 50'000    ? "卷决定增印5万册。"
                               : run == 100'000 ? "卷决定增印10万册。"
                                                : "卷决定增印15万册。";
            Talk(game, {"《" + s.ComicTitle[c] + "》的第" + std::to_string(j + 1) + what}, "担当 报告");
            if (Ended(game)) return false;
            hour = ReadComicHour(s, c);
        }
    } else {
        copies = DeadCopies(draws);
        deadStock += s.VolumeStock[c][j];
    }
    copies = Shipped(copies, hour, s.VolumeStock[c][j]);

    s.VolumeCopiesSold[c][j] = AddedCopies(s.VolumeCopiesSold[c][j], copies);
    s.ComicCopiesTotal[c] = AddedCopies(s.ComicCopiesTotal[c], copies);
    s.ComicCopiesSold[c] = AddedCopies(s.ComicCopiesSold[c], copies);
    const int64_t royalty = Royalty(copies, s.VolumePrice[c][j]);
    s.ComicRoyalties[c] = SaturatingAdd(s.ComicRoyalties[c], royalty, ranges::kMoneyLimit);
    AddMoney(game, royalty);
    s.VolumeStock[c][j] -= copies;

    if (s.VolumeCopiesSold[c][j] >= kMillion && s.VolumeMillionShown[c][j] == 0) {
        s.VolumeMillionShown[c][j] = 1;
        s.MilestoneVolume[0] = c;
        s.MilestoneVolume[1] = j;
        s.WinArg[formNumber(FormId::VolumeMilestone)] = 0;
        game.windows().showModal(FormId::VolumeMilestone);
        if (Ended(game)) return false;
        hour = ReadComicHour(s, c);
    }

    // Drawn for every volume, whatever the rest.
    const bool drawn = draws.prize() == 0;
    const int publisher = hour.publisher;
    if (drawn && publisher >= 0 && s.PublisherPrizeGiven[publisher] == 0 &&
        s.ComicCopiesTotal[c] >= kPrizeCopies) {
        AwardComicPrize(game, publisher, c);
        if (Ended(game)) return false;
        hour = ReadComicHour(s, c);
    }
    s.WinRefresh[11] = 1;
    s.WinRefresh[60] = 1;
    return true;
}

// The most copies a volume can sell in an hour: below the highest cap.
constexpr int64_t kMostCopiesAnHour = 3500;

// The sums of a run of quiet volumes, booked on the comic and paid in one go when the run ends. The
// money is never negative (a volume at a negative price goes the general way), so paying it in one
// sum saturates just as paying it volume by volume would.
struct QuietRun {
    int next = 0;          // the first volume not sold by the run
    bool prizeDue = false; // the last volume sold drew the publisher's prize
    int64_t copies = 0;
    int64_t royalties = 0;
    int64_t money = 0;
};

// The sums of the volumes a run has sold so far.
struct RunSums {
    int64_t copies = 0, royalties = 0, dead = 0;
};

// A comic's volume rows as the hour reads and writes them.
struct VolumeRows {
    double* popularity;
    int64_t* stock;
    int64_t* sold;
    const Currency* price;
    const int32_t* millionShown;
};

// Sells volumes from `first` on for as long as none of them can show a window: stops before a volume
// that is due a reprint, may reach a million copies unannounced or has a negative price, and after
// a volume whose prize draw wins. Sums kept in registers instead of on the state, for the every-hour
// cost of hundreds of thousands of volumes.
template <class Draws>
QuietRun SellQuietly(GameState& s, int c, int first, int volumes, const ComicHour& hour, Draws&& draws,
                     int64_t& deadStock) {
    const VolumeRows rows{s.VolumePopularity[c].data(), s.VolumeStock[c].data(), s.VolumeCopiesSold[c].data(),
                          s.VolumePrice[c].data(), s.VolumeMillionShown[c].data()};
    const bool prizeOpen = hour.publisher >= 0 && s.PublisherPrizeGiven[hour.publisher] == 0;
    const int64_t totalBefore = s.ComicCopiesTotal[c];
    RunSums sums;
    bool prizeDue = false;
    // One volume sold, or false with nothing changed when the run stops before it.
    auto sellOne = [&](int j) {
        const double p = rows.popularity[j];
        const int64_t inStock = rows.stock[j];
        const Currency cover = rows.price[j];
        if (cover.units < 0 || (rows.sold[j] > kMillion - kMostCopiesAnHour && rows.millionShown[j] == 0))
            return false;
        int64_t copies;
        if (p > 0) {
            const double decayed = Decayed(p);
            if (inStock == 0 && decayed > 0) return false;
            copies = LiveCopies(p, hour, draws.roll(10));
            rows.popularity[j] = decayed;
        } else {
            copies = DeadCopies(draws);
            sums.dead += inStock;
        }
        copies = Shipped(copies, hour, inStock);
        rows.sold[j] = AddedCopies(rows.sold[j], copies);
        rows.stock[j] = inStock - copies;
        sums.copies += copies;
        sums.royalties += Royalty(copies, cover);
        // Drawn for every volume, whatever the rest.
        if (draws.prize() == 0 && prizeOpen && totalBefore + sums.copies >= kPrizeCopies) [[unlikely]]
            prizeDue = true;
        return true;
    };
    int j = first;
    while (j < volumes && !prizeDue && sellOne(j)) ++j;
    deadStock += sums.dead;
    QuietRun run;
    run.next = j;
    run.prizeDue = prizeDue;
    run.copies = sums.copies;
    run.royalties = sums.royalties;
    // Every royalty of the run is at least 0 and the sum far below the largest number, so paying it
    // at once, at most twice the money limit, saturates as paying it volume by volume would.
    run.money = std::min(sums.royalties, 2 * ranges::kMoneyLimit);
    return run;
}

// Books a quiet run's sums on the comic and pays them.
// The lists are asked to redraw at the end of each volume, so not yet for a volume whose prize is
// still to come.
void Book(Game& game, int c, const QuietRun& run, int first) {
    if (run.next == first) return;
    auto& s = game.state();
    s.ComicCopiesTotal[c] = AddedCopies(s.ComicCopiesTotal[c], run.copies);
    s.ComicCopiesSold[c] = AddedCopies(s.ComicCopiesSold[c], run.copies);
    s.ComicRoyalties[c] = SaturatingAdd(s.ComicRoyalties[c], run.royalties, ranges::kMoneyLimit);
    AddMoney(game, run.money);
    if (run.next - first > (run.prizeDue ? 1 : 0)) {
        s.WinRefresh[11] = 1;
        s.WinRefresh[60] = 1;
    }
}

void CheckReturns(Game& game, int c, int64_t deadStock) {
    auto& s = game.state();
    if (deadStock >= kReturnsWarnAt && s.ComicReturnsWarned[c] == 0) {
        s.ComicReturnsWarned[c] = 1;
        Form& notice = game.windows().load(FormId::ReturnedBooks);
        notice.ctl("Label1", 0).caption = s.ComicTitle[c] + "单行本的退货量堆满了出版社的仓库。";
        game.windows().showModal(FormId::ReturnedBooks);
    } else if (deadStock <= kReturnsRearmAt && s.ComicReturnsWarned[c] == 1) {
        s.ComicReturnsWarned[c] = 0;
    }
}

struct NewsKind {
    int baseEnded, baseRunning;
    double factor;
    const char* news; // follows the title in its quotes; none for the magazine feature
};
constexpr NewsKind kNews[4] = {
    {200, 160, 1.1, nullptr},
    {180, 150, 0.8, "》因为非常畅销而被杂志介绍了。漫画的销售量将会得到进一步提升。"},
    {250, 170, 1.2, "》因为非常畅销而被新闻节目介绍了。漫画的销售量将会得到进一步提升。"},
    {170, 160, 0.8, "》，杂志来取材了。漫画的销售量将会得到进一步提升。"},
};

} // namespace

int64_t FirstPrintRun(double popularity) {
    return popularity < 200 ? 50'000 : popularity < 400 ? 100'000 : 150'000;
}

int64_t ReprintRun(double popularity) {
    return popularity < 100 ? 50'000 : popularity < 200 ? 100'000 : 150'000;
}

int64_t VolumeSalesCap(int animeState, int filmState) {
    if (animeState == ANIME_STATE_NONE) return 2800;
    return filmState == FILM_STATE_MADE ? 3500 : 3200;
}

int64_t BestsellerOdds(int k, bool serialEnded, double score) {
    const NewsKind& n = kNews[std::clamp(k, 0, 3)];
    const int64_t d = (serialEnded ? n.baseEnded : n.baseRunning) - Int(score / 10);
    return d <= 30 ? 30 : d;
}

void AnnounceCollectedVolume(Game& game, int entry) {
    auto& s = game.state();
    if (entry < 0 || entry >= Capacity(s.EventTarget)) return;
    const int c = s.EventTarget[entry];
    if (!ValidComic(s, c)) return;
    const int m = s.ComicMagazine[c];
    const int64_t price = ValidMagazine(s, m) ? s.MagazineVolumePrice[m] : 0;
    Talk(game,
         {"  连载《" + s.ComicTitle[c] + "》也已累积发售了不少回了，",
          "所以打算进行单行本化。发售日为5日后，定价" + std::to_string(price) + "円，印花税10%。"},
         "担当 报告");
    if (Ended(game)) return;
    // The announcement's own entry was freed before this call, so an entry is always free here.
    const int release = QueueEvent(s, kReleaseDays, EVENT_VOLUME_RELEASE);
    if (release != kNoFreeEvent) s.EventTarget[release] = c;
}

void ReleaseCollectedVolume(Game& game, int entry) {
    auto& s = game.state();
    if (entry < 0 || entry >= Capacity(s.EventTarget)) return;
    const int c = s.EventTarget[entry];
    if (!ValidComic(s, c)) return;
    if (s.ComicVolumeCount[c] < 0 || s.ComicVolumeCount[c] >= Capacity(s.VolumePopularity[c])) {
        // The comic's volume table is full: no further volume is published.
        Talk(game, {"  《" + s.ComicTitle[c] + "》的单行本已经出得太多了，", "这次的单行本就不再发行了。"},
             "担当 报告");
        return;
    }
    s.ComicVolumeCount[c] += 1;
    const int n = s.ComicVolumeCount[c] - 1;
    const int m = s.ComicMagazine[c];
    const int64_t price = ValidMagazine(s, m) ? s.MagazineVolumePrice[m] : 0;
    s.VolumePrice[c][n] = Currency::fromYen(std::clamp<int64_t>(price, -kMostVolumePrice, kMostVolumePrice));
    s.VolumePopularity[c][n] = Bounded(
        9 * ((s.ComicScore[c] + static_cast<double>(Int(game.Rnd() * 4))) + s.PlayerPopularityBonus / 20),
        ranges::kReal);

    s.WinArg[formNumber(FormId::VolumeOnSale)] = c;
    Form& window = game.windows().load(FormId::VolumeOnSale);
    window.ctl("Label2", 1).caption = s.ComicTitle[c];
    window.ctl("Label2", 0).caption = std::to_string(price) + "円";
    window.ctl("Label2", 2).caption = std::to_string(s.ComicVolumeCount[c]) + "卷";
    game.windows().showModal(FormId::VolumeOnSale);
    if (Ended(game)) return;

    s.VolumeStock[c][n] = FirstPrintRun(s.VolumePopularity[c][n]);
    Talk(game, {"  这次初回发行数量为" + FormatMoney(s, s.VolumeStock[c][n]) + "册。"}, "担当 报告");
}

void SellComicVolumes(Game& game, int c) {
    auto& s = game.state();
    if (c < 0 || c >= Capacity(s.ComicTitle)) return;
    // The stock of the volumes that were dead when their turn came this hour.
    int64_t deadStock = 0;
    const int volumes = UsableVolumes(s, c);
    ComicHour hour = ReadComicHour(s, c);
    for (int j = 0; j < volumes;) {
        QuietRun run;
        if (game.rndScripted()) {
            run = SellQuietly(s, c, j, volumes, hour, ScriptedDraws{game}, deadStock);
        } else {
            // A copy of the generator in registers, back in the game before anything else draws.
            Random rng = game.generator();
            run = SellQuietly(s, c, j, volumes, hour, OwnDraws{rng}, deadStock);
            game.generator() = rng;
        }
        Book(game, c, run, j);
        j = run.next;
        if (run.prizeDue) {
            AwardComicPrize(game, hour.publisher, c);
            if (Ended(game)) return;
            s.WinRefresh[11] = 1;
            s.WinRefresh[60] = 1;
            hour = ReadComicHour(s, c);
        } else if (j < volumes) {
            const bool going = game.rndScripted()
                                   ? SellVolume(game, c, j, deadStock, hour, ScriptedDraws{game})
                                   : SellVolume(game, c, j, deadStock, hour, OwnDraws{game.generator()});
            if (!going) return;
            ++j;
        }
    }
    CheckReturns(game, c, deadStock);
}

void RollBestsellerNews(Game& game) {
    auto& s = game.state();
    const int comics = std::clamp(s.ComicCount, 0, Capacity(s.ComicTitle));
    for (int i = 0; i < comics; ++i) {
        if (s.ComicVolumeCount[i] < 1) continue;
        const int k = static_cast<int>(Int(game.Rnd() * 4));
        const int64_t odds = BestsellerOdds(k, s.ComicState[i] == COMIC_STATE_SERIAL_ENDED, s.ComicScore[i]);
        if (Int(game.Rnd() * static_cast<double>(odds)) != 1) continue;
        const NewsKind& news = kNews[k];
        const int volumes = UsableVolumes(s, i);
        for (int j = 0; j < volumes; ++j)
            s.VolumePopularity[i][j] =
                Bounded(s.VolumePopularity[i][j] +
                            news.factor * (s.ComicScore[i] / 3.5 + static_cast<double>(Int(game.Rnd() * 3)) +
                                           s.PlayerPopularityBonus / 20),
                        ranges::kReal);
        if (k == kModeFeature) {
            s.WinMode[formNumber(FormId::MagazineFeature)] = i;
            s.WinArg[formNumber(FormId::MagazineFeature)] = static_cast<int32_t>(Int(game.Rnd() * 4));
            game.windows().showModal(FormId::MagazineFeature);
        } else {
            Form& window = game.windows().load(FormId::Bestseller);
            window.ctl("Label3", 0).caption = "==" + s.ComicTitle[i] + "非常畅销 ==";
            window.ctl("Label1", 0).caption = "《" + s.ComicTitle[i] + news.news;
            game.windows().showModal(FormId::Bestseller);
        }
        if (Ended(game)) return;
    }
}

VolumeOnSaleWindow::VolumeOnSaleWindow(Game& game) : Form(game, FormId::VolumeOnSale) {
    caption = "单行本发售";
    setSize(4200, 3000);
    pausesClock = true;
    closePolicy = ClosePolicy::Removed;
    AddDialogHeader(*this, 3855, "== 单行本发售 ==", kSlimHeaderBand);
    add(ControlKind::Image, "Image1").atPx(12, 36, 56, 80).pic("Graphic/VolumeCover.bmp").framed();
    add(ControlKind::Label, "Label1", 0).at(1200, 540, 2775, 255).text("今天是漫画的发售日。");
    add(ControlKind::Label, "Label2", 1).at(1200, 900, 2775, 255).back(colors::White);
    const char* heads[2] = {"定价", "卷数"};
    const int value[2] = {0, 2};
    for (int r = 0; r < 2; ++r) {
        const int y = 1260 + r * 360;
        add(ControlKind::Shape, "Shape1", r + 1).at(1200, y, 855, 255).back(colors::HeaderBlue).filled = true;
        add(ControlKind::Label, "Label3", r + 1)
            .at(1200, y + 15, 855, 225)
            .text(heads[r])
            .clear()
            .fore(colors::White)
            .aligned(Align::Center);
        add(ControlKind::Label, "Label2", value[r])
            .at(2115, y, 1860, 255)
            .back(colors::White)
            .aligned(Align::Right);
    }
    add(ControlKind::Button, "Command1").at(1380, 2280, 1455, 375).text("关闭").defaultButton();
}

void VolumeOnSaleWindow::Unload() {
    state().WinMainReshow = 1;
}

void VolumeOnSaleWindow::Click(Control& c) {
    if (!c.is("Command1")) return;
    auto& s = state();
    const int comic = s.WinArg[formNumber(FormId::VolumeOnSale)];
    // A full market leaves the serial off it; its volumes sell on all the same.
    if (ValidComic(s, comic) && s.ComicVolumeCount[comic] == 1) AddPlayerSeries(game(), comic);
    s.PlayerFame = AddedFame(s.PlayerFame, kReleaseFame);
    s.WinRefresh[60] = 1;
    unloadMe();
}

VolumeMilestoneWindow::VolumeMilestoneWindow(Game& game) : Form(game, FormId::VolumeMilestone) {
    caption = "恭喜";
    setSize(4200, 2280);
    pausesClock = true;
    closePolicy = ClosePolicy::Removed;
    AddDialogHeader(*this, 3855, "== 单行本畅销 ==", kSlimHeaderBand);
    add(ControlKind::Image, "Image1").at(240, 600, 480, 480).pic("Graphic/IconInfo.bmp");
    add(ControlKind::Label, "Label1").at(900, 600, 3075, 735).back(colors::White).wrap();
    add(ControlKind::Button, "Command1").at(1380, 1560, 1455, 375).text("关闭").defaultButton();
}

void VolumeMilestoneWindow::Load() {
    const auto& s = state();
    if (s.WinArg[formNumber(FormId::VolumeMilestone)] != 0) return;
    const int c = s.MilestoneVolume[0];
    const std::string title = ValidComic(s, c) ? s.ComicTitle[c] : std::string();
    ctl("Label1").caption = "《" + title + "》单行本第" + std::to_string(s.MilestoneVolume[1] + 1) +
                            "卷的销售量终于突破了100万本。";
}

void VolumeMilestoneWindow::Click(Control& c) {
    if (c.is("Command1")) unloadMe();
}

ReturnedBooksWindow::ReturnedBooksWindow(Game& game) : Form(game, FormId::ReturnedBooks) {
    caption = "书被退回";
    setSize(4200, 2520);
    pausesClock = true;
    closePolicy = ClosePolicy::Kept;
    AddDialogHeader(*this, 3855, "== 仓库中退回的书 ==", kSlimHeaderBand);
    add(ControlKind::PictureBox, "Picture2").atPx(12, 36, 64, 64).pic("Graphic/ReturnedBooks.bmp").framed();
    add(ControlKind::Label, "Label1", 0).at(1320, 600, 2655, 975).back(colors::White).wrap();
    add(ControlKind::Button, "Command1")
        .at(1380, 1800, 1455, 375)
        .text("关闭")
        .defaultButton()
        .cancelButton();
}

void ReturnedBooksWindow::Click(Control& c) {
    if (c.is("Command1")) unloadMe();
}

BestsellerWindow::BestsellerWindow(Game& game) : Form(game, FormId::Bestseller) {
    caption = "畅销";
    setSize(4200, 2280);
    pausesClock = true;
    closePolicy = ClosePolicy::Removed;
    AddDialogHeader(*this, 3855, "== 畅销 ==", kSlimHeaderBand);
    add(ControlKind::Image, "Image1").at(240, 600, 480, 480).pic("Graphic/IconInfo.bmp");
    add(ControlKind::Label, "Label1", 0).at(900, 600, 3075, 735).back(colors::White).wrap();
    add(ControlKind::Button, "Command1").at(1380, 1560, 1455, 375).text("关闭").defaultButton();
}

void BestsellerWindow::Click(Control& c) {
    if (!c.is("Command1")) return;
    state().PlayerFame = AddedFame(state().PlayerFame, 1);
    unloadMe();
}

} // namespace ink

// Collected volumes of a serial: the editor's announcement, the release with its first print run
// and the market entry of the first volume, the hourly sales with royalties, reprints, the
// million-seller and returns notices and the publisher's prize draw, and the daily bestseller news.
#include "publishing/collected_volumes.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <type_traits>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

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
            s.PlayerFame += kReprintFame;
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
        copies = 2 * draws.roll(2);
        deadStock += s.VolumeStock[c][j];
    }
    copies = Shipped(copies, hour, s.VolumeStock[c][j]);

    s.VolumeCopiesSold[c][j] += copies;
    s.ComicCopiesTotal[c] += copies;
    s.ComicCopiesSold[c] += copies;
    const int64_t royalty = Royalty(copies, s.VolumePrice[c][j]);
    s.ComicRoyalties[c] += royalty;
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
static_assert(sizeof(Currency) == sizeof(int64_t), "a price is read four at a time as its units");
struct VolumeRows {
    double* popularity;
    int64_t* stock;
    int64_t* sold;
    const Currency* price;
    const int32_t* millionShown;
};

// Off only for comparing with the one-by-one sale.
bool wideSalesOn = true;

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))

#define INK_AVX2 __attribute__((target("avx2"), always_inline)) inline

// A whole number from 0 to 2^52 as a double: put in the mantissa of 2^52, then 2^52 taken off.
INK_AVX2 __m256d WholeToDouble(__m256i small) {
    const __m256i magicBits = _mm256_set1_epi64x(0x4330000000000000LL);
    return _mm256_sub_pd(_mm256_castsi256_pd(_mm256_or_si256(small, magicBits)),
                         _mm256_castsi256_pd(magicBits));
}

INK_AVX2 __m256d FloorOf(__m256d x) {
    return _mm256_round_pd(x, _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC);
}

// A whole number of copies from 0 to 2^62 halved (each time dropping the half copy) for as long as
// it reaches the cap: its whole part over 2^n for the least n that brings it below. With 2^k the
// largest power of 2 not above the cap, and 2^e that of the number, n is e - k or one more (never
// below 0), so the number is scaled by 2^-(e-k) and halved once more when still at the cap.
INK_AVX2 __m256d BelowCap(__m256d copies, __m256d cap, __m256i capExponent) {
    const __m256i e = _mm256_srli_epi64(_mm256_castpd_si256(copies), 52);
    __m256i n = _mm256_sub_epi64(e, capExponent);
    n = _mm256_and_si256(n, _mm256_cmpgt_epi64(n, _mm256_setzero_si256()));
    const __m256d scale =
        _mm256_castsi256_pd(_mm256_slli_epi64(_mm256_sub_epi64(_mm256_set1_epi64x(1023), n), 52));
    __m256d y = _mm256_mul_pd(copies, scale);
    y = _mm256_blendv_pd(y, _mm256_mul_pd(y, _mm256_set1_pd(0.5)), _mm256_cmp_pd(y, cap, _CMP_GE_OQ));
    return FloorOf(y);
}

INK_AVX2 int64_t LaneSum(__m256i v) {
    alignas(32) int64_t lane[4];
    _mm256_store_si256(reinterpret_cast<__m256i*>(lane), v);
    return lane[0] + lane[1] + lane[2] + lane[3];
}

bool WideSalesAvailable() {
    static const bool available = __builtin_cpu_supports("avx2");
    return available && wideSalesOn;
}

// Sells volumes four at a time from `j` on, with the game's own generator, for as long as all four
// of a group sell exactly as they would one by one and none of them can end the run: a group with a
// volume that would break the run, could win the prize draw, or has numbers outside the ranges in
// which the four-wide sums are exact, is left unsold, and the generator as it was before it. Returns
// the first volume not sold. Every number comes out as the one-by-one sale gives it.
__attribute__((target("avx2"))) int SellCleanGroups(const VolumeRows& rows, int j, int volumes,
                                                    const ComicHour& hour, bool prizeOpen,
                                                    int64_t totalBefore, Random& generator, RunSums& sums) {
    const __m256d zero = _mm256_setzero_pd();
    const __m256i zeroI = _mm256_setzero_si256(), allOnes = _mm256_set1_epi64x(-1);
    const __m256d hundred = _mm256_set1_pd(100), twenty = _mm256_set1_pd(20), one = _mm256_set1_pd(1);
    const __m256d royaltyScale = _mm256_set1_pd(10.0 * Currency::kScale);
    const __m256d eleven = _mm256_set1_pd(11);
    const __m256d score = _mm256_set1_pd(hour.score), cap = _mm256_set1_pd(static_cast<double>(hour.cap));
    // The cap's biased exponent, as the number's bits hold it.
    const __m256i capExponent = _mm256_set1_epi64x(1023 + std::ilogb(static_cast<double>(hour.cap)));
    const __m256d highest = _mm256_set1_pd(9.0e18), sign = _mm256_set1_pd(-0.0);
    const __m256d mostPopular = _mm256_set1_pd(1.0e15);
    const __m256i nearMillion = _mm256_set1_epi64x(kMillion - kMostCopiesAnHour);
    const __m256i ten = _mm256_set1_epi64x(10), thirty = _mm256_set1_epi64x(kPrizeChance);
    // The generator in registers: the rows' stores cannot reach it.
    Random rng = generator;
    __m256i copiesSum = zeroI, deadSum = zeroI;
    __m256d royaltySum = zero;
    for (; j + 4 <= volumes; j += 4) {
        const __m256d p = _mm256_loadu_pd(rows.popularity + j);
        const __m256i stock = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(rows.stock + j));
        const __m256i sold = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(rows.sold + j));
        const __m256i units = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(rows.price + j));

        const Random before = rng;
        const uint64_t w0 = rng.nextWord(), w1 = rng.nextWord(), w2 = rng.nextWord(), w3 = rng.nextWord();
        const __m256i words = _mm256_set_epi64x(static_cast<int64_t>(w3), static_cast<int64_t>(w2),
                                                static_cast<int64_t>(w1), static_cast<int64_t>(w0));
        const __m256i prize = _mm256_srli_epi64(_mm256_mul_epu32(words, thirty), 32);

        // A dead volume sells 0 or 2 copies.
        const __m256d live = _mm256_cmp_pd(p, zero, _CMP_GT_OQ);
        __m256i copies = _mm256_slli_epi64(_mm256_srli_epi64(words, 63), 1);
        __m256d decayed = p;
        __m256i stop = zeroI;
        if (!_mm256_testz_pd(live, live)) {
            // A live volume's numbers must stay in the ranges in which these sums are exact, or it
            // goes one by one.
            const __m256d roll =
                WholeToDouble(_mm256_srli_epi64(_mm256_mul_epu32(_mm256_srli_epi64(words, 32), ten), 32));
            const __m256d q0 = _mm256_div_pd(_mm256_mul_pd(p, p), twenty);
            const __m256d q1 = _mm256_div_pd(_mm256_mul_pd(score, p), twenty);
            const __m256d x = _mm256_add_pd(_mm256_add_pd(q0, q1), _mm256_mul_pd(eleven, roll));
            const __m256d inRange =
                _mm256_and_pd(_mm256_cmp_pd(_mm256_andnot_pd(sign, x), highest, _CMP_LT_OQ),
                              _mm256_cmp_pd(p, mostPopular, _CMP_LT_OQ));
            decayed = _mm256_blendv_pd(
                p, _mm256_sub_pd(_mm256_sub_pd(p, FloorOf(_mm256_div_pd(p, hundred))), one), live);
            // Halved while at the cap, in one step (0 in the lanes that do not sell this way).
            const __m256d sells =
                BelowCap(_mm256_and_pd(_mm256_max_pd(FloorOf(x), zero), _mm256_and_pd(live, inRange)), cap,
                         capExponent);
            copies = _mm256_blendv_epi8(copies, _mm256_cvtepi32_epi64(_mm256_cvttpd_epi32(sells)),
                                        _mm256_castpd_si256(live));
            // Out of range, or due a reprint: the one-by-one sale takes it.
            const __m256i reprintDue = _mm256_and_si256(
                _mm256_cmpeq_epi64(stock, zeroI),
                _mm256_castpd_si256(_mm256_and_pd(live, _mm256_cmp_pd(decayed, zero, _CMP_GT_OQ))));
            stop = _mm256_or_si256(reprintDue, _mm256_castpd_si256(_mm256_andnot_pd(inRange, live)));
        }
        if (hour.sleeping) copies = _mm256_srli_epi64(copies, 1);

        // Also stopped at: a volume that may reach a million copies unannounced, and a negative price
        // or one whose royalty the four-wide sums would not give exactly.
        const __m256i nearMillionNow = _mm256_cmpgt_epi64(sold, nearMillion);
        if (!_mm256_testz_si256(nearMillionNow, nearMillionNow)) {
            const __m128i shown = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows.millionShown + j));
            stop = _mm256_or_si256(
                stop, _mm256_and_si256(nearMillionNow,
                                       _mm256_cvtepi32_epi64(_mm_cmpeq_epi32(shown, _mm_setzero_si128()))));
        }
        const __m256i priceOut =
            _mm256_xor_si256(_mm256_cmpeq_epi64(_mm256_srli_epi64(units, 37), zeroI), allOnes);
        stop = _mm256_or_si256(stop, priceOut);

        // Never more than the stock, and never a stock below 0.
        __m256i shipped = copies;
        const __m256i floorStock = _mm256_andnot_si256(_mm256_cmpgt_epi64(zeroI, stock), stock);
        shipped = _mm256_blendv_epi8(shipped, floorStock, _mm256_cmpgt_epi64(shipped, floorStock));

        if (!_mm256_testz_si256(stop, stop)) {
            rng = before;
            break;
        }
        if (prizeOpen && !_mm256_testz_si256(_mm256_cmpeq_epi64(prize, zeroI), allOnes) &&
            totalBefore + sums.copies + LaneSum(copiesSum) + LaneSum(shipped) >= kPrizeCopies) {
            rng = before;
            break;
        }

        // Copies below 2^12 at a price below 2^37 units: the product is exact, and the whole part of
        // its rounded quotient (below 2^33, rounded far finer than 1/100,000) is the exact one.
        if (!_mm256_testz_si256(shipped, shipped))
            royaltySum = _mm256_add_pd(
                royaltySum, FloorOf(_mm256_div_pd(_mm256_mul_pd(WholeToDouble(shipped), WholeToDouble(units)),
                                                  royaltyScale)));
        copiesSum = _mm256_add_epi64(copiesSum, shipped);
        deadSum = _mm256_add_epi64(deadSum, _mm256_andnot_si256(_mm256_castpd_si256(live), stock));
        _mm256_storeu_pd(rows.popularity + j, decayed);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(rows.sold + j), _mm256_add_epi64(sold, shipped));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(rows.stock + j), _mm256_sub_epi64(stock, shipped));
    }
    generator = rng;
    sums.copies += LaneSum(copiesSum);
    sums.dead += LaneSum(deadSum);
    // Each lane's sum, of at most 126 royalties below 2^33, is a whole number below 2^53, so exact.
    alignas(32) double royalties[4];
    _mm256_store_pd(royalties, royaltySum);
    for (double r : royalties) sums.royalties += static_cast<int64_t>(r);
    return j;
}
#else
// Elsewhere the volumes sell one by one.
bool WideSalesAvailable() {
    return false;
}

int SellCleanGroups(const VolumeRows&, int j, int, const ComicHour&, bool, int64_t, Random&, RunSums&) {
    return j;
}
#endif

// Sells volumes from `first` on for as long as none of them can show a window: stops before a volume
// that is due a reprint, may reach a million copies unannounced or has a negative price, and after
// a volume whose prize draw wins. Sums kept in registers instead of on the state, for the every-hour
// cost of hundreds of thousands of volumes. With the game's own generator on a processor that can,
// the volumes go four at a time wherever they sell exactly as they would one by one.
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
            copies = 2 * draws.roll(2);
            sums.dead += inStock;
        }
        copies = Shipped(copies, hour, inStock);
        rows.sold[j] += copies;
        rows.stock[j] = inStock - copies;
        sums.copies += copies;
        sums.royalties += Royalty(copies, cover);
        // Drawn for every volume, whatever the rest.
        if (draws.prize() == 0 && prizeOpen && totalBefore + sums.copies >= kPrizeCopies) [[unlikely]]
            prizeDue = true;
        return true;
    };
    int j = first;
    bool wide = false;
    if constexpr (std::is_same_v<std::decay_t<Draws>, OwnDraws>) wide = WideSalesAvailable();
    bool going = true;
    while (going && j < volumes && !prizeDue) {
        int end = volumes;
        if constexpr (std::is_same_v<std::decay_t<Draws>, OwnDraws>) {
            if (wide) {
                j = SellCleanGroups(rows, j, volumes, hour, prizeOpen, totalBefore, draws.rng, sums);
                // The group that stopped them, or the last few, one by one.
                end = std::min(j + 4, volumes);
            }
        }
        while (j < end && !prizeDue && (going = sellOne(j))) ++j;
    }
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
    s.ComicCopiesTotal[c] += run.copies;
    s.ComicCopiesSold[c] += run.copies;
    s.ComicRoyalties[c] += run.royalties;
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

void SellVolumesSeveralAtATime(bool on) {
    wideSalesOn = on;
}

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
    s.VolumePrice[c][n] = Currency::fromYen(price);
    s.VolumePopularity[c][n] =
        9 * ((s.ComicScore[c] + static_cast<double>(Int(game.Rnd() * 4))) + s.PlayerPopularityBonus / 20);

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
            s.VolumePopularity[i][j] +=
                news.factor * (s.ComicScore[i] / 3.5 + static_cast<double>(Int(game.Rnd() * 3)) +
                               s.PlayerPopularityBonus / 20);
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
    s.PlayerFame += kReleaseFame;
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
    state().PlayerFame += 1;
    unloadMe();
}

} // namespace ink

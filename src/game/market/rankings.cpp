#include "market/rankings.h"

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <tuple>

#include "core/game.h"
#include "market/market_step.h"
#include "state/table.h"

namespace ink {

namespace {

// Orders rows 0..count-1 by key, most first, equal keys in table order, into `order` and `sorted`
// (the keys in that order). The rankings are sorted twice a day and move little in between, so the
// sort starts from the order the previous sort left (when it is one) and mends it: (key, row) is a
// total order, so any start gives the same result. A start that needs too many moves is sorted anew.
template <class Keys, class Order, class Sorted>
void RankDescending(const Keys& keys, Order& order, Sorted& sorted, int count, int previousCount) {
    static_assert(std::tuple_size_v<Keys> == std::tuple_size_v<Order>);
    constexpr int kRows = static_cast<int>(std::tuple_size_v<Keys>);
    // The previous order is a start only while it is a permutation of the same rows.
    bool reuse = previousCount == count;
    if (reuse) {
        std::bitset<kRows> seen;
        for (int i = 0; i < count && reuse; ++i) {
            const int r = order[i];
            reuse = r >= 0 && r < count && !seen[r];
            if (reuse) seen[r] = true;
        }
    }
    if (!reuse)
        for (int i = 0; i < count; ++i) order[i] = i;

    auto before = [&keys](int a, int b) { return keys[a] > keys[b] || (keys[a] == keys[b] && a < b); };
    long budget = 8L * count + 64;
    for (int j = 1; j < count && budget >= 0; ++j) {
        const int row = order[j];
        int k = j;
        for (; k != 0 && before(row, order[k - 1]); --k) order[k] = order[k - 1];
        order[k] = row;
        budget -= j - k;
    }
    if (budget < 0) std::sort(order.begin(), order.begin() + count, before);
    for (int i = 0; i < count; ++i) sorted[i] = keys[order[i]];
}

} // namespace

int AssetRowsInUse(const GameState& s) {
    // The sort buffers are as long as the table, so the table's capacity bounds them too.
    return std::clamp(s.AssetRankCount, 0, std::min(Capacity(s.AssetRankAssets), Capacity(s.AssetRankOrder)));
}

int MarketSlotsInUse(const GameState& s) {
    return std::clamp(s.MarketCount, 0, std::min(Capacity(s.MarketTitle), Capacity(s.SalesRankSlot)));
}

void SortAssetRanking(GameState& s) {
    const int rows = AssetRowsInUse(s);
    RankDescending(s.AssetRankAssets, s.AssetRankOrder, s.AssetRankSortKey, rows, s.AssetRankSortCount);
    s.AssetRankSortCount = rows;
}

void SortSalesRanking(GameState& s) {
    const int slots = MarketSlotsInUse(s);
    RankDescending(s.MarketCopiesSold, s.SalesRankSlot, s.SalesRankCopies, slots, s.SalesRankCount);
    s.SalesRankCount = slots;
}

void WalkAssetRanking(Game& game) {
    auto& s = game.state();
    const int rows = AssetRowsInUse(s);
    for (int r = 0; r < rows; ++r) {
        if (r == 0) {
            s.AssetRankAssets[0] = s.PlayerMoney;
            continue;
        }
        const bool down = Int(2 * game.Rnd()) == 1;
        const int64_t d = Int(s.AssetRankStep[r] * static_cast<double>(Int(game.Rnd() * 500)));
        // A step down that would leave nothing becomes a step up: nobody here goes broke.
        // Assets stop at the top of their range rather than overflow over a very long game.
        if (down && s.AssetRankAssets[r] - d > 0) {
            s.AssetRankAssets[r] -= d;
        } else {
            s.AssetRankAssets[r] = SaturatingAdd(s.AssetRankAssets[r], d, ranges::kMoneyLimit);
        }
    }
}

} // namespace ink

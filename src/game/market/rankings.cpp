#include "market/rankings.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "core/game.h"
#include "market/market_step.h"
#include "state/table.h"

namespace ink {

namespace {

// Stable descending insertion sort of `count` keys with their references.
template <class Keys, class Refs> void SortDescending(Keys& keys, Refs& refs, int count) {
    for (int j = 1; j < count; ++j) {
        for (int k = j; k != 0 && keys[k - 1] < keys[k]; --k) {
            std::swap(keys[k - 1], keys[k]);
            std::swap(refs[k - 1], refs[k]);
        }
    }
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
    for (int i = 0; i < rows; ++i) {
        s.AssetRankSortKey[i] = s.AssetRankAssets[i];
        s.AssetRankOrder[i] = i;
    }
    s.AssetRankSortCount = rows;
    SortDescending(s.AssetRankSortKey, s.AssetRankOrder, rows);
}

void SortSalesRanking(GameState& s) {
    const int slots = MarketSlotsInUse(s);
    for (int i = 0; i < slots; ++i) {
        s.SalesRankCopies[i] = s.MarketCopiesSold[i];
        s.SalesRankSlot[i] = i;
    }
    s.SalesRankCount = slots;
    SortDescending(s.SalesRankCopies, s.SalesRankSlot, slots);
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

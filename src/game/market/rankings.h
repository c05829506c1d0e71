#pragma once
// The sales ranking (every market series by copies sold) and the asset ranking (the player and 99
// rich persons by assets). Both sort a copy of their keys, most first, equal keys in table order;
// neither changes the tables.
namespace ink {

struct GameState;

// Fills AssetRankSortCount, AssetRankOrder and AssetRankSortKey from rows 0..AssetRankCount-1.
void SortAssetRanking(GameState& s);
// Fills SalesRankCount, SalesRankSlot and SalesRankCopies from market slots 0..MarketCount-1.
void SortSalesRanking(GameState& s);

// Rows in use, within the tables' capacity whatever a save file held.
int AssetRowsInUse(const GameState& s);
int MarketSlotsInUse(const GameState& s);

} // namespace ink

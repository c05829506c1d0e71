#pragma once
// stand-in until the comic market and its rankings are built: plain windows for the sales ranking
// and the asset ranking.
#include "core/standin_windows.h"

namespace ink {

class SalesRankingWindow : public StandInChild {
  public:
    explicit SalesRankingWindow(Game& game) : StandInChild(game, FormId::SalesRanking, "漫画销售额排名") {}
};

class AssetRankingWindow : public StandInChild {
  public:
    explicit AssetRankingWindow(Game& game) : StandInChild(game, FormId::AssetRanking, "个人资产排名") {}
};

} // namespace ink

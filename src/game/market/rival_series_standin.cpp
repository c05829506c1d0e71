// stand-in until the comic market is built: no rival series enter the market yet.
#include "market/rival_series.h"

namespace ink {
void UpdateRivalSeries(Game&) {}
} // namespace ink

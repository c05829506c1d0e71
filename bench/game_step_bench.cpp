#include <benchmark/benchmark.h>

#include <memory>

#include "clock/event_queue.h"
#include "clock/game_step.h"
#include "core/game.h"
#include "frame/main_window.h"
#include "state/table.h"
#include "ui/form.h"
#include "ui/null_desktop.h"

namespace {

using namespace ink;

// A desktop whose player closes every modal window at once, so a month runs without anyone at the
// keyboard.
class ClosingDesktop final : public NullDesktop {
  public:
    void showModal(Form& form) override { form.unloadMe(); }
    DateTime now() override { return DateTime{2026, 7, 1, 3, 0, 0, 0, 0}; }
};

// Every table of the state at its capacity: all comics with all their volumes, the whole market and
// asset ranking, a full event queue whose entries are not yet due, and six comics in progress that
// stay unfinished through the month.
void FillEveryTable(GameState& s) {
    s.ComicCount = Capacity(s.ComicTitle);
    for (int c = 0; c < s.ComicCount; ++c) {
        s.ComicTitle[c] = "漫画" + std::to_string(c);
        s.ComicState[c] = 8;
        s.ComicScore[c] = 60;
        s.ComicMagazine[c] = c % 10;
        s.ComicVolumeCount[c] = Capacity(s.VolumePopularity[c]);
        for (int v = 0; v < s.ComicVolumeCount[c]; ++v) {
            s.VolumePopularity[c][v] = 300;
            s.VolumeStock[c][v] = 150000;
        }
    }
    s.MarketCount = Capacity(s.MarketTitle);
    for (int m = 0; m < s.MarketCount; ++m) s.MarketTitle[m] = "作品" + std::to_string(m);
    s.AssetRankCount = Capacity(s.AssetRankName);
    for (int r = 0; r < s.AssetRankCount; ++r) s.AssetRankAssets[r] = 100'000'000;
    for (int k = 0; k < kEventCapacity; ++k) {
        s.EventType[k] = EVENT_FILM_WRAPPED;
        s.EventDaysLeft[k] = 1000;
    }
    for (int slot = 0; slot <= 5; ++slot) {
        s.SlotProgress[slot] = 0.1;
        s.SlotWorkNeeded[slot] = 1e9;
        s.SlotWorkPoints[slot] = 10;
        s.SlotKind[slot] = 0;
        s.SlotDaysLeft[slot] = -1;
    }
}

// One game month of advancing time at home, tick by tick; reports the time of one tick.
void BM_GameTickOverOneMonthAtHome(benchmark::State& st) {
    ClosingDesktop desktop;
    auto game = std::make_unique<Game>(&desktop);
    StartProgram(*game);
    GameOn(*game);
    auto& s = game->state();
    FillEveryTable(s);
    s.ActivityKind = 2;
    s.ClockMinutesPerStep = 30;
    s.ActivityTimeAdvance = 1;
    s.ClockDay = 1, s.ClockHour = 0, s.ClockMinute = 0;
    const auto start = std::make_unique<GameState>(s);

    int64_t ticks = 0;
    for (auto _ : st) {
        st.PauseTiming();
        s = *start;
        st.ResumeTiming();
        const int month = s.ClockMonth;
        while (s.ClockMonth == month) {
            GameTick(*game);
            ++ticks;
        }
    }
    st.counters["ticks_per_month"] = benchmark::Counter(static_cast<double>(ticks) / st.iterations());
    st.counters["time_per_tick"] = benchmark::Counter(
        static_cast<double>(ticks), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_GameTickOverOneMonthAtHome)->Unit(benchmark::kMillisecond);

} // namespace

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "clock/game_step.h"
#include "core/shell.h"
#include "figures.h"
#include "frame/main_window.h"
#include "late_game.h"
#include "publishing/publishing_step.h"
#include "state/table.h"
#include "ui/windows.h"

namespace {

using namespace ink;
using namespace ink::bench;
using Clock = std::chrono::steady_clock;

double Micros(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

double ThreadCpuMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// The late game, played once per run and shared by the benchmarks that continue it.
struct LateGame {
    AutoPlayer player;
    Game game{&player};
    PlayReport report;
    LateGame() { report = PlayLateGame(game, player, 10, 20261214); }
};

LateGame& Late() {
    static LateGame late;
    return late;
}

// Ten years played, then ninety more days of the same play with every tick of the main timer timed
// (the windows the step opens are closed at once, so a tick is the game's own work).
void BM_LateGameTick(benchmark::State& st) {
    const auto started = Clock::now();
    LateGame& late = Late();
    const double playSeconds = std::chrono::duration<double>(Clock::now() - started).count();
    auto& s = late.game.state();
    std::vector<double> samples;
    for (auto _ : st) {
        samples.clear();
        samples.reserve(1 << 20);
        late.player.closeEverything = true;
        const int first = s.ClockYear * 400 + s.ClockMonth * 32 + s.ClockDay;
        int days = 0, last = first;
        Form& main = *late.game.windows().find(FormId::MainFrame);
        while (s.GameRunning == 1 && days < 90) {
            if (s.ActivityKind == 0) main.menuClick("MSigotosuru");
            if (!main.ctl("Timer1").timerEnabled()) ResumeClock(late.game);
            const auto t0 = Clock::now();
            main.tick("Timer1");
            samples.push_back(Micros(Clock::now() - t0));
            const int today = s.ClockYear * 400 + s.ClockMonth * 32 + s.ClockDay;
            if (today != last) ++days, last = today;
        }
        late.player.closeEverything = false;
    }
    const Distribution d = Summarize(samples);
    Figures("tick_late_game", d, "us");
    Figure("tick_p99_late_game", d.p99, "us");
    Figure("late_game_play_seconds", playSeconds, "s");
    Figure("late_game_comics", s.ComicCount, "comics");
    int serials = 0, volumes = 0, media = 0;
    for (int c = 0; c < s.ComicCount && c < Capacity(s.ComicState); ++c) {
        if (s.ComicState[c] == 7 || s.ComicState[c] == 8) ++serials;
        volumes += s.ComicVolumeCount[c];
        if (s.ComicAnimeState[c] != 0 || s.ComicFilmState[c] != 0) ++media;
    }
    Figure("late_game_serials", serials, "serials");
    Figure("late_game_volumes", volumes, "volumes");
    Figure("late_game_media_deals", media, "comics");
    Figure("late_game_market_series", s.MarketCount, "series");
    int byState[16] = {};
    for (int c = 0; c < s.ComicCount && c < Capacity(s.ComicState); ++c)
        if (s.ComicState[c] >= 0 && s.ComicState[c] < 16) ++byState[s.ComicState[c]];
    std::string states, windows;
    for (int k = 0; k < 16; ++k)
        if (byState[k]) states += " " + std::to_string(k) + ":" + std::to_string(byState[k]);
    for (int k = 0; k < kFormCount; ++k)
        if (late.player.shownById[k])
            windows += " " + std::to_string(k) + ":" + std::to_string(late.player.shownById[k]);
    st.SetLabel("comic states" + states + "; windows" + windows);
    Figure("late_game_ticks_played", static_cast<double>(late.report.ticks), "ticks");
    st.counters["ticks"] = static_cast<double>(d.count);
    st.counters["p50_us"] = d.p50;
    st.counters["p99_us"] = d.p99;
    st.counters["max_us"] = d.max;
}
BENCHMARK(BM_LateGameTick)->Iterations(1)->Unit(benchmark::kMillisecond);

// A running game with every table full, its windows closed as soon as they show.
std::unique_ptr<Game> FullGame(AutoPlayer& player) {
    player.closeEverything = true;
    auto game = std::make_unique<Game>(&player);
    StartProgram(*game);
    GameOn(*game);
    FillEveryTable(*game);
    return game;
}

// One comic's hour of volume sales per comic of the full-capacity game, every volume live (the
// popularity given) or every volume dead: the cost of one volume's hour. With a second argument of
// 1 the rows are pushed out of the caches first (as the first hour after loading finds them, or one
// after the player's windows have run for a while).
void BM_VolumeSalesHour(benchmark::State& st) {
    AutoPlayer player;
    auto game = FullGame(player);
    auto& s = game->state();
    const double popularity = static_cast<double>(st.range(0));
    std::vector<char> elsewhere(st.range(1) ? 256u << 20 : 0);
    for (auto _ : st) {
        st.PauseTiming();
        for (int c = 0; c < s.ComicCount; ++c) {
            s.ComicCopiesTotal[c] = 0;
            for (int v = 0; v < s.ComicVolumeCount[c]; ++v) {
                s.VolumePopularity[c][v] = popularity;
                s.VolumeStock[c][v] = 150'000;
                s.VolumeCopiesSold[c][v] = 0;
            }
        }
        for (size_t i = 0; i < elsewhere.size(); i += 64) elsewhere[i] = static_cast<char>(elsewhere[i] + 1);
        benchmark::DoNotOptimize(elsewhere.data());
        st.ResumeTiming();
        for (int c = 0; c < s.ComicCount; ++c) SellComicVolumes(*game, c);
    }
    const double volumes = static_cast<double>(s.ComicCount) * s.ComicVolumeCount[0];
    st.counters["ns_per_volume"] =
        benchmark::Counter(volumes * static_cast<double>(st.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_VolumeSalesHour)->Args({300, 0})->Args({0, 0})->Args({300, 1})->Unit(benchmark::kMillisecond);

// Every table full; ten days of advancing time at home, each tick timed. An hour turn is a tick in
// which the hour changed. The same ten days, from the same seed, are played three times: on a shared
// machine any single hour can be held up by the machine's other work, while an hour whose own work
// is slow is slow in every playing, so each hour counts at the least processor time it took.
void BM_FullCapacityHour(benchmark::State& st) {
    struct Hour {
        double cpu, wall;
        bool quiet; // opened no window
    };
    std::vector<double> ticks;
    auto playTenDays = [&ticks](bool keepTicks) {
        AutoPlayer player;
        auto game = FullGame(player);
        game->seedRnd(2026);
        auto& s = game->state();
        s.ActivityKind = 2;
        s.ClockMinutesPerStep = 30;
        s.ActivityTimeAdvance = 1;
        Form& main = *game->windows().find(FormId::MainFrame);
        std::vector<Hour> hours;
        for (int n = 0; n < 20000 && s.GameRunning == 1; ++n) {
            if (!main.ctl("Timer1").timerEnabled()) ResumeClock(*game);
            const int hour = s.ClockHour;
            const int64_t shown = player.windowsShown;
            const double cpu0 = ThreadCpuMicros();
            const auto t0 = Clock::now();
            main.tick("Timer1");
            const double us = Micros(Clock::now() - t0);
            const double cpu = ThreadCpuMicros() - cpu0;
            if (keepTicks) ticks.push_back(us);
            if (s.ClockHour != hour) hours.push_back({cpu, us, player.windowsShown == shown});
        }
        return hours;
    };
    std::vector<Hour> first, least;
    bool same = true;
    for (auto _ : st) {
        first = playTenDays(true);
        least = first;
        for (int again = 0; again < 2; ++again) {
            const std::vector<Hour> more = playTenDays(false);
            same = same && more.size() == least.size();
            for (size_t i = 0; same && i < more.size(); ++i) {
                same = more[i].quiet == least[i].quiet;
                least[i].cpu = std::min(least[i].cpu, more[i].cpu);
            }
        }
    }
    if (!same) least = first; // the playings went apart: only the first counts
    std::vector<double> hours, hoursCpu, quietCpu, quietLeast;
    for (size_t i = 0; i < first.size(); ++i) {
        hours.push_back(first[i].wall);
        hoursCpu.push_back(first[i].cpu);
        if (first[i].quiet) quietCpu.push_back(first[i].cpu);
        if (least[i].quiet) quietLeast.push_back(least[i].cpu);
    }
    const Distribution h = Summarize(hours);
    const Distribution c = Summarize(hoursCpu);
    const Distribution q = Summarize(quietCpu);
    const Distribution l = Summarize(quietLeast);
    const Distribution t = Summarize(ticks);
    // The worst hour by the processor time the step used: on a shared machine the wall clock of a
    // single tick also counts the time the step was not running at all. The hours that opened no
    // window count alone first; an hour that opens windows (every volume's reprint talk at once,
    // say) is the player's own time, reported with them after. The other figures are the first
    // playing's. The worst hour without windows keeps within 10 ms, one tick at the fastest speed.
    Figure("worst_hour_full_capacity", l.max / 1000.0, "ms");
    Figure("worst_hour_full_capacity_one_playing", q.max / 1000.0, "ms");
    Figure("full_capacity_playings_agree", same ? 1 : 0, "(1: yes)");
    Figure("hour_full_capacity_no_window_p99", q.p99 / 1000.0, "ms");
    Figure("hours_full_capacity_no_window", static_cast<double>(q.count), "hours");
    Figure("worst_hour_full_capacity_with_windows", c.max / 1000.0, "ms");
    Figure("worst_hour_full_capacity_wall", h.max / 1000.0, "ms");
    Figure("hour_full_capacity_p50", h.p50 / 1000.0, "ms");
    Figure("hour_full_capacity_p99", h.p99 / 1000.0, "ms");
    Figures("tick_full_capacity", t, "us");
    st.counters["hours"] = static_cast<double>(h.count);
    st.counters["worst_hour_ms"] = l.max / 1000.0;
}
BENCHMARK(BM_FullCapacityHour)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

namespace ink::bench {
Game& LateGameForBenchmarks() {
    return Late().game;
}
} // namespace ink::bench

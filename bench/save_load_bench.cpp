/*
 * Times the game's save and load commands on two played games, the shared late game and a
 * full-capacity one, against writing the same bytes to disk with fsync and reading them back. It
 * also times encoding and decoding a full game's save file in memory. SaveLoadAgainstCopy answers
 * the file choosers through the AutoPlayer and closes every window the commands raise, so the menu
 * commands run without prompts. Results go to the figures list as medians.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "frame/main_window.h"
#include "figures.h"
#include "late_game.h"
#include "saveload/save_commands.h"
#include "saveload/save_file.h"
#include "state/game_state.h"

namespace {

using namespace ink;
using namespace ink::bench;
using Clock = std::chrono::steady_clock;

double Millis(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// The reference: the same bytes written to a file, forced to the disk and read back.
bool CopyBytes(const std::string& bytes, const std::string& path, std::string& back) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    // write may take fewer bytes than asked, so the loop resumes where it stopped; a return of 0
    // or an error leaves left above 0, and the copy then fails.
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n <= 0) break;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    const bool ok = left == 0 && ::fsync(fd) == 0;
    ::close(fd);
    // A nonzero result from ReadSaveFileBytes counts as failure, the same reading the save-load
    // loop gives it.
    return ok && !save::ReadSaveFileBytes(path, back);
}

// Rounds of the save command and the load command (as the menu runs them) on the running game,
// each paired with the reference copy of the file it wrote.
void SaveLoadAgainstCopy(benchmark::State& st, Game& game, AutoPlayer& player, const std::string& name,
                         int rounds) {
    const std::string path = "/tmp/inkmoor-bench-" + name + ".tkv";
    const std::string copy = "/tmp/inkmoor-bench-" + name + ".copy";
    // The player's file choosers return these paths, so the save and load commands write and read
    // this file without a dialog.
    player.saveFile = path;
    player.openFile = path;
    player.closeEverything = true;
    std::vector<double> ratios, saves, loads, copies;
    std::string back;
    std::size_t bytes = 0;
    for (auto _ : st) {
        for (int r = 0; r < rounds; ++r) {
            const auto t0 = Clock::now();
            SaveGameCommand(game);
            const auto t1 = Clock::now();
            LoadGameCommand(game);
            const auto t2 = Clock::now();
            std::string file;
            // A failed read, or a game that is no longer running after the load, ends the whole
            // benchmark.
            if (save::ReadSaveFileBytes(path, file) || game.state().GameRunning != 1) {
                st.SkipWithError("the game did not save and load");
                return;
            }
            bytes = file.size();
            const auto t3 = Clock::now();
            if (!CopyBytes(file, copy, back)) {
                st.SkipWithError("the copy failed");
                return;
            }
            const auto t4 = Clock::now();
            saves.push_back(Millis(t1 - t0));
            loads.push_back(Millis(t2 - t1));
            copies.push_back(Millis(t4 - t3));
            // The ratio is taken per round: a round with a 30 ms save, a 50 ms load and a 20 ms
            // copy records 4.
            ratios.push_back(Millis(t2 - t0) / Millis(t4 - t3));
        }
    }
    player.closeEverything = false;
    std::remove(path.c_str());
    std::remove(copy.c_str());
    Figure("save_" + name, Median(saves), "ms");
    Figure("load_" + name, Median(loads), "ms");
    Figure("copy_" + name, Median(copies), "ms");
    Figure("file_" + name, static_cast<double>(bytes) / 1e6, "MB");
    // The late game's ratio is named save_load_vs_copy alone; the other game's gets a suffix, as
    // in save_load_vs_copy_full_capacity.
    Figure("save_load_vs_copy" + std::string(name == "late_game" ? "" : "_" + name), Median(ratios), "x");
    st.counters["ratio"] = Median(ratios);
}

void BM_SaveLoadLateGame(benchmark::State& st) {
    Game& game = LateGameForBenchmarks();
    // The late game is built on an AutoPlayer desktop, so the cast recovers that player.
    SaveLoadAgainstCopy(st, game, static_cast<AutoPlayer&>(game.desktop()), "late_game", 11);
}
BENCHMARK(BM_SaveLoadLateGame)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SaveLoadFullCapacity(benchmark::State& st) {
    AutoPlayer player;
    auto game = std::make_unique<Game>(&player);
    StartProgram(*game);
    GameOn(*game);
    FillEveryTable(*game);
    SaveLoadAgainstCopy(st, *game, player, "full_capacity", 7);
}
BENCHMARK(BM_SaveLoadFullCapacity)->Iterations(1)->Unit(benchmark::kMillisecond);

// A game whose every table the file sizes by a count is full, with Chinese texts throughout.
std::unique_ptr<GameState> fullGame() {
    AutoPlayer player;
    Game game(&player);
    StartProgram(game);
    GameOn(game);
    FillEveryTable(game);
    // The state is copied out, so the game and its player can go when this returns.
    return std::make_unique<GameState>(game.state());
}

void BM_EncodeFullGame(benchmark::State& st) {
    auto s = fullGame();
    std::size_t bytes = 0;
    for (auto _ : st) {
        auto e = save::EncodeSaveFile(*s);
        bytes = e.bytes.size();
        // Keeps the encoding from being dropped as unused.
        benchmark::DoNotOptimize(e.bytes.data());
    }
    st.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodeFullGame)->Unit(benchmark::kMillisecond);

void BM_DecodeFullGame(benchmark::State& st) {
    const std::string bytes = save::EncodeSaveFile(*fullGame()).bytes;
    // The same target state is decoded into on every iteration; ClobberMemory makes its writes
    // count as observed.
    auto into = std::make_unique<GameState>();
    for (auto _ : st) {
        auto fault = save::DecodeSaveFile(bytes, *into);
        if (fault) st.SkipWithError("the file did not read back");
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DecodeFullGame)->Unit(benchmark::kMillisecond);

} // namespace

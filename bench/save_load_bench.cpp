#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "saveload/save_file.h"
#include "state/game_state.h"

namespace {

// A game whose every table the file sizes by a count is full, with Chinese texts throughout.
std::unique_ptr<ink::GameState> fullGame() {
    auto s = std::make_unique<ink::GameState>();
    ink::ResetGameState(*s);
    s->GameSaveVersion = ink::Value("1.20");
    s->GameTitle = "Inkmoor";
    s->GameRunning = 1;
    s->CandidateCount = 65;
    s->VoteCount = 32;
    s->AssetRankCount = 257;
    s->MarketCount = 257;
    s->NovelCount = 65;
    s->CharacterCount = 257;
    s->ExistingWorkCount = 65;
    s->OutingCount = 65;
    s->JobCount = 65;
    s->TrainingCount = 65;
    s->ThemeCount = 257;
    s->ComicCount = 641;
    s->MagazineCount = 65;
    s->FurnitureCount = 257;
    for (int i = 0; i <= 256; ++i) {
        s->MarketTitle[i] = "远山的回声 第" + std::to_string(i) + "卷";
        s->MarketAuthor[i] = "林晓风";
        s->MarketBaseSales[i] = 1234.5 + i;
        s->AssetRankName[i] = "资产家" + std::to_string(i);
        s->ThemeName[i] = "知识" + std::to_string(i);
        s->ThemeKnowledge[i] = i / 3.0;
    }
    for (int c = 0; c <= 640; ++c) {
        s->ComicTitle[c] = "星之海 \"" + std::to_string(c) + "\"";
        s->ComicScore[c] = c * 1.25;
        for (int v = 0; v <= 200; ++v) {
            s->VolumePopularity[c][v] = v * 0.5;
            s->VolumeCopiesSold[c][v] = 100000 + v;
            s->VolumePrice[c][v] = ink::Currency::fromDouble(420.5);
        }
    }
    return s;
}

void BM_EncodeFullGame(benchmark::State& st) {
    auto s = fullGame();
    std::size_t bytes = 0;
    for (auto _ : st) {
        auto e = ink::save::EncodeSaveFile(*s);
        bytes = e.bytes.size();
        benchmark::DoNotOptimize(e.bytes.data());
    }
    st.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodeFullGame)->Unit(benchmark::kMillisecond);

void BM_DecodeFullGame(benchmark::State& st) {
    const std::string bytes = ink::save::EncodeSaveFile(*fullGame()).bytes;
    auto into = std::make_unique<ink::GameState>();
    for (auto _ : st) {
        auto fault = ink::save::DecodeSaveFile(bytes, *into);
        if (fault) st.SkipWithError("the file did not read back");
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DecodeFullGame)->Unit(benchmark::kMillisecond);

// The save command's whole write: encoding, the temporary file and the rename.
void BM_WriteFullGameToDisk(benchmark::State& st) {
    auto s = fullGame();
    const std::string path = "/tmp/inkmoor-bench.tkv";
    for (auto _ : st) {
        auto failure = ink::save::WriteSaveFile(*s, path);
        if (failure) st.SkipWithError("the write failed");
    }
    std::remove(path.c_str());
}
BENCHMARK(BM_WriteFullGameToDisk)->Unit(benchmark::kMillisecond);

} // namespace

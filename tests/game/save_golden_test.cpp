// The save file's bytes stay exactly what the game has always written: a state that uses every
// form the file knows (whole and fractional numbers, exponents, negative amounts, currency fractions,
// empty, whole, fractional and text values, texts with quotes and commas) is saved and compared with
// the bytes the writer gave before it was made faster (their length and FNV-1a hash), and read back
// and saved again to the same bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "saveload/save_file.h"
#include "saveload/save_layout.h"
#include "state/game_state.h"
#include "support/save_tables.h"

using namespace ink;

namespace {

uint64_t Fnv1a(std::string_view bytes) {
    uint64_t h = 14695981039346656037ull;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

constexpr const char* kTexts[] = {"",         "林晓风",  "星之海 \"第1卷\"", "a,b", "Inkmoor 1.20",
                                  "  空格  ", "1970/7/3"};

// Every saved cell takes a value from a running counter, so that neighbours differ.
template <class T> void Fill(T& cell, uint64_t k) {
    if constexpr (std::is_same_v<T, int32_t>) {
        cell = static_cast<int32_t>((k * 7919) % 20011) - 1000;
    } else if constexpr (std::is_same_v<T, int64_t>) {
        cell = static_cast<int64_t>(k * 123456789ull % 9000000000000ull) - 4000000000000;
    } else if constexpr (std::is_same_v<T, float>) {
        cell = static_cast<float>(k % 97) * 0.37f - 5.0f;
    } else if constexpr (std::is_same_v<T, double>) {
        switch (k % 6) {
        case 0:
            cell = static_cast<double>(k % 1000);
            break;
        case 1:
            cell = static_cast<double>(k % 1000) / 3.0;
            break;
        case 2:
            cell = -1.5 * static_cast<double>(k % 77);
            break;
        case 3:
            cell = 1.25e20 + static_cast<double>(k);
            break;
        case 4:
            cell = 7.5e-7 * static_cast<double>(k % 13 + 1);
            break;
        default:
            cell = 1e15 + static_cast<double>(k % 100);
            break;
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        cell = kTexts[k % std::size(kTexts)];
    } else if constexpr (std::is_same_v<T, Value>) {
        switch (k % 5) {
        case 0:
            cell = Value();
            break;
        case 1:
            cell = Value(static_cast<int64_t>(k % 50000) - 100);
            break;
        case 2:
            cell = Value(static_cast<double>(k % 1000) + 0.25);
            break;
        case 3:
            cell = Value(std::string(kTexts[k % std::size(kTexts)]));
            break;
        default:
            cell = Value(2.5e-5 * static_cast<double>(k % 9));
            break;
        }
    } else if constexpr (std::is_same_v<T, Currency>) {
        cell = Currency{static_cast<int64_t>(k * 37 % 100000000) - 20000000};
    }
}

template <class T> void FillAll(T& v, uint64_t& k) {
    if constexpr (requires { v.begin(); } && !std::is_same_v<T, std::string>) {
        for (auto& e : v) FillAll(e, k);
    } else {
        Fill(v, k++);
    }
}

std::unique_ptr<GameState> GoldenState() {
    auto s = std::make_unique<GameState>();
    ResetGameState(*s);
    uint64_t k = 1;
    s->visit([&k](const VarInfo& info, auto& v) {
        if (info.saved()) FillAll(v, k);
    });
    // Every table count the file loops over: a few rows, and one table full.
    ink::testing::SetEveryTableCount(*s, [](int full) { return full > 20 ? 7 : full; });
    s->ComicCount = 641;
    return s;
}

// The same state with every element outside the range the game produces set back inside it (to 0,
// empty, or the range's nearer end), so that the reader takes its file.
void WithinRanges(GameState& s) {
    for (const save::VarRef& v : save::StateVars()) {
        if (!v.saved) continue;
        for (int i = 0; i <= (v.dims >= 1 ? v.hi1 : 0); ++i) {
            for (int j = 0; j <= (v.dims == 2 ? v.hi2 : 0); ++j) {
                const save::Cell cell = v.cell(s, i, j);
                if (!save::OutOfRange(cell, v.range)) continue;
                std::visit(
                    [&v](auto* p) {
                        using T = std::remove_pointer_t<decltype(p)>;
                        if constexpr (std::is_arithmetic_v<T>)
                            *p = static_cast<T>(std::clamp(0.0, v.range.lo, v.range.hi));
                        else
                            *p = T{};
                    },
                    cell);
            }
        }
    }
}
} // namespace

TEST(SaveFileBytes, SameAsTheWriterHasAlwaysWritten) {
    const auto s = GoldenState();
    const auto e = save::EncodeSaveFile(*s);
    ASSERT_EQ(e.problem, "");
    // The volume entries above 200 follow the layout in their own block.
    const std::size_t block = e.bytes.find("\"VolumesBeyond200\"");
    ASSERT_NE(block, std::string::npos);
    const std::string_view layout(e.bytes.data(), block);
    EXPECT_EQ(layout.size(), 9235063u);
    EXPECT_EQ(Fnv1a(layout), 5044511214220852885u);

    // Every form of item reads back to the same bytes, once the values lie where the game's do.
    WithinRanges(*s);
    const auto inRange = save::EncodeSaveFile(*s);
    auto back = std::make_unique<GameState>();
    ResetGameState(*back);
    ASSERT_EQ(save::DecodeSaveFile(inRange.bytes, *back), std::nullopt);
    EXPECT_EQ(save::EncodeSaveFile(*back).bytes, inRange.bytes);
}

namespace {

// Whether every variable of the two states holds the same, element by element.
bool SameState(const GameState& a, const GameState& b, std::string& first) {
    bool same = true;
    a.visit([&](const VarInfo& info, const auto& v) {
        using T = std::remove_cvref_t<decltype(v)>;
        const auto offset = reinterpret_cast<const char*>(&v) - reinterpret_cast<const char*>(&a);
        const T& w = *reinterpret_cast<const T*>(reinterpret_cast<const char*>(&b) + offset);
        if (same && !(v == w)) {
            same = false;
            first = info.name;
        }
    });
    return same;
}

} // namespace

// A load reads its file once, into a spare state that still holds whatever an earlier load left in
// it, and copies what the file covered over the set-up game: the game is the same as when the file
// is read a second time over the set-up game.
TEST(SaveFileBytes, OneReadingCopiedOverTheGameEqualsASecondReading) {
    auto saved = GoldenState();
    // The counters the load checks within their tables.
    for (const save::CounterLimit& c : save::CounterLimits())
        std::visit(
            [&c](auto* p) {
                using T = std::remove_pointer_t<decltype(p)>;
                if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>)
                    *p = c.capacity / 2;
                else if constexpr (std::is_same_v<T, Value>)
                    *p = Value(static_cast<int64_t>(c.capacity / 2));
            },
            save::StateVars()[static_cast<std::size_t>(c.var)].cell(*saved, 0, 0));
    WithinRanges(*saved);
    const std::string bytes = save::EncodeSaveFile(*saved).bytes;
    // The set-up game: every variable, saved or not, differs from the file's.
    auto setUp = std::make_unique<GameState>();
    ResetGameState(*setUp);
    uint64_t k = 100000;
    setUp->visit([&k](const VarInfo&, auto& v) { FillAll(v, k); });
    setUp->ComicCount = 3;

    auto readTwice = std::make_unique<GameState>(*setUp);
    ASSERT_EQ(save::DecodeSaveFile(bytes, *readTwice), std::nullopt);

    auto spare = std::make_unique<GameState>();
    uint64_t junk = 555;
    spare->visit([&junk](const VarInfo&, auto& v) { FillAll(v, junk); });
    save::ClearCounters(*spare);
    ASSERT_EQ(save::DecodeSaveFile(bytes, *spare), std::nullopt);
    ASSERT_EQ(save::CheckCounters(*spare), std::nullopt);
    auto readOnce = std::make_unique<GameState>(*setUp);
    save::CopyDecodedItems(*spare, *readOnce);

    std::string first;
    EXPECT_TRUE(SameState(*readOnce, *readTwice, first)) << "first difference in " << first;
}

// The reader takes the items in the forms the writer gives (empty, plain whole numbers, quoted texts
// without quotes or line breaks inside) straight from the bytes, and leaves every other form to the
// tokenizer. The two ways must read the same bytes to the same state and refuse the same bytes with
// the same message: crafted items in cells of every type, at the edges of the plain forms, of the
// types and of the ranges, also at the end of the file, are read both ways.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <iconv.h>

#include "saveload/gbk_text.h"
#include "saveload/save_file.h"
#include "saveload/save_layout.h"
#include "state/game_state.h"
#include "support/save_tables.h"

using namespace ink;

namespace {

std::string encoded(const GameState& s) {
    const auto e = save::EncodeSaveFile(s);
    return e.problem.empty() ? e.bytes : "problem: " + e.problem;
}

// Reads the bytes both ways, each into a state of its own that earlier readings left as they left it.
struct BothWays {
    std::unique_ptr<GameState> quick = std::make_unique<GameState>();
    std::unique_ptr<GameState> itemByItem = std::make_unique<GameState>();
    BothWays() {
        ResetGameState(*quick);
        ResetGameState(*itemByItem);
    }
    void expectSame(const std::string& bytes, const std::string& what) {
        const auto a = save::DecodeSaveFile(bytes, *quick);
        const auto b = save::DecodeSaveFileItemByItem(bytes, *itemByItem);
        EXPECT_EQ(a.value_or("taken"), b.value_or("taken")) << what;
        EXPECT_TRUE(encoded(*quick) == encoded(*itemByItem)) << what << ": the states differ";
    }
};

} // namespace

TEST(SaveFileReader, PlainFormsReadAsTheTokenizerReadsThem) {
    auto base = std::make_unique<GameState>();
    ResetGameState(*base);
    base->ComicCount = 1;
    base->FurnitureCount = 7;
    struct Cell {
        const char* what;
        void (*mark)(GameState&);
        const char* sentinel;
    };
    const Cell cells[] = {
        {"a whole number to 24", [](GameState& s) { s.ClockHour = 918273; }, "918273"},
        {"a window position", [](GameState& s) { s.WinTop[5] = 918273; }, "918273"},
        {"money", [](GameState& s) { s.PlayerMoney = 918273; }, "918273"},
        {"a skill", [](GameState& s) { s.SkillDrawing = 918273; }, "918273"},
        {"fame", [](GameState& s) { s.PlayerFame = 918273; }, "918273"},
        {"a value", [](GameState& s) { s.GameReserved = Value(918273); }, "918273"},
        {"a name", [](GameState& s) { s.PlayerName = "QQNAMEQQ"; }, "\"QQNAMEQQ\""},
        {"a price", [](GameState& s) { s.VolumePrice[0][5] = Currency::fromYen(918273); }, "918273"},
        {"a price past entry 200", [](GameState& s) { s.VolumePrice[0][300] = Currency::fromYen(918273); },
         "918273"},
        {"a count", [](GameState& s) { s.FurnitureCount = 9; }, "\r\n9\r\n"},
    };
    const std::vector<std::string> items = {
        "",
        "0",
        "-0",
        "7",
        "-7",
        "24",
        "25",
        "007",
        "+7",
        "-",
        " 7",
        "7 ",
        "7x",
        "7.0",
        "7.5",
        "1E3",
        "999999",
        "1000001",
        "2147483647",
        "2147483648",
        "-2147483649",
        "922337203685477",
        "922337203685478",
        "123456789012345678",
        "-123456789012345678",
        "1234567890123456789",
        "99999999999999999999",
        "\"\"",
        "\"7\"",
        "\"abc\"",
        "\"a\"\"b\"",
        "\"ab\"x",
        "\"ab\" ",
        " \"ab\"",
        "\"a\nb\"",
        "\"a\rb\"",
        "\"a,b\"",
        "\xB0\xA2\xC3\xF7",
        "\"\xB0\xA2\xC3\xF7\"",
        "\"\x81\x7f\"",
        "\"0123456789\"",
        "\"abc",
    };
    BothWays read;
    for (const Cell& cell : cells) {
        auto marked = std::make_unique<GameState>(*base);
        cell.mark(*marked);
        const std::string bytes = encoded(*marked);
        const std::string sentinel = cell.sentinel;
        const auto at = bytes.find(sentinel);
        ASSERT_NE(at, std::string::npos) << cell.what;
        ASSERT_EQ(bytes.find(sentinel, at + 1), std::string::npos) << cell.what;
        // A count's sentinel carries the line ends around it.
        const bool count = sentinel.front() == '\r';
        const std::size_t from = count ? at + 2 : at;
        const std::size_t length = count ? sentinel.size() - 4 : sentinel.size();
        for (const std::string& item : items) {
            std::string crafted = bytes;
            crafted.replace(from, length, item);
            const std::string what = std::string(cell.what) + " as [" + item + "]";
            read.expectSame(crafted, what);
            // The same item as the file's last, with and without a separator after it.
            const std::string cut = crafted.substr(0, from + item.size());
            read.expectSame(cut, what + " at the end");
            read.expectSame(cut + ",", what + " and a comma at the end");
            read.expectSame(cut + "\r\n", what + " and a line end at the end");
        }
    }
}

namespace {

// The C library's own conversion of a whole text, or nullopt where it fails.
std::optional<std::string> Iconv(const char* to, const char* from, std::string_view text) {
    iconv_t cd = iconv_open(to, from);
    EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));
    std::string out(4 * text.size() + 16, '\0');
    char* src = const_cast<char*>(text.data());
    std::size_t srcLeft = text.size();
    char* dst = out.data();
    std::size_t dstLeft = out.size();
    const bool ok = iconv(cd, &src, &srcLeft, &dst, &dstLeft) != static_cast<std::size_t>(-1) &&
                    iconv(cd, nullptr, nullptr, &dst, &dstLeft) != static_cast<std::size_t>(-1);
    iconv_close(cd);
    if (!ok) return std::nullopt;
    out.resize(out.size() - dstLeft);
    return out;
}

std::string Utf8(uint32_t c) {
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | c >> 6);
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | c >> 12);
        s += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

} // namespace

// The code page conversion keeps each character's bytes once iconv has given them; a text converts
// the same the first time and every time after, as iconv converts it whole: every character of the
// Basic Multilingual Plane, every double-byte code, and broken or foreign sequences among them.
TEST(GbkText, EveryCharacterConvertsAsIconvConvertsIt) {
    save::GbkText gbk;
    std::string got;
    auto expectEncode = [&](const std::string& text) {
        const auto want = Iconv("GBK", "UTF-8", text);
        for (int time = 0; time < 2; ++time) {
            const bool ok = gbk.encode(text, got);
            ASSERT_EQ(ok, want.has_value()) << text;
            if (ok) {
                ASSERT_EQ(got, *want) << text;
            }
        }
    };
    auto expectDecode = [&](const std::string& bytes) {
        const auto want = Iconv("UTF-8", "GBK", bytes);
        for (int time = 0; time < 2; ++time) {
            const bool ok = gbk.decode(bytes, got);
            ASSERT_EQ(ok, want.has_value()) << bytes;
            if (ok) {
                ASSERT_EQ(got, *want) << bytes;
            }
        }
    };
    for (uint32_t c = 0x80; c < 0x10000; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        expectEncode(Utf8(c));
        expectEncode("a" + Utf8(c) + "星");
    }
    for (int lead = 0x80; lead <= 0xFF; ++lead) {
        for (int trail = 0; trail <= 0xFF; ++trail) {
            const std::string pair{static_cast<char>(lead), static_cast<char>(trail)};
            expectDecode(pair);
            expectDecode("a" + pair + "\xD0\xC7");
        }
    }
    for (const std::string text : {"\xC0\x80", "\xED\xA0\x80", "\xE4\xB8", "星\xF0\x9F\x98\x80", "\x80",
                                   "星\xE4\xB8", "\xF4\x90\x80\x80"})
        expectEncode(text);
    for (const std::string bytes : {"\x81", "\xD0\xC7\x81", "\x80\x41", "\xFF\x41", "\xD0"})
        expectDecode(bytes);
}

namespace {

// Elements in runs of 37: two runs in three hold what a reset leaves (and every 7th of those a value
// that writes like one or nearly: -0.0, a NaN, a Value of 0 or of ""), the third run other values.
template <class T> void Patterned(T& cell, uint64_t k) {
    const bool reset = (k / 37) % 3 != 0;
    const bool odd = k % 7 == 0;
    if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>) {
        cell = reset ? 0 : static_cast<T>(k % 1000) - 300;
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        cell = !reset  ? static_cast<T>(k % 1000) / 8
               : !odd  ? 0
               : k % 2 ? -T{}
                       : std::numeric_limits<T>::quiet_NaN();
    } else if constexpr (std::is_same_v<T, std::string>) {
        cell = reset ? "" : odd ? " " : "星" + std::to_string(k % 50);
    } else if constexpr (std::is_same_v<T, Value>) {
        cell = !reset ? Value(static_cast<int64_t>(k % 90)) : !odd ? Value() : k % 2 ? Value(0) : Value("");
    } else if constexpr (std::is_same_v<T, Currency>) {
        cell = Currency{reset ? 0 : static_cast<int64_t>(k % 100000)};
    }
}

template <class T> void PatternAll(T& v, uint64_t& k) {
    if constexpr (requires { v.begin(); } && !std::is_same_v<T, std::string>) {
        for (auto& e : v) PatternAll(e, k);
    } else {
        Patterned(v, k++);
    }
}

} // namespace

// The writer writes a line whose cells all hold what a reset leaves, and runs of such lines, whole;
// the bytes are those of every item written on its own, for a state of runs of reset cells, values
// that write like them or nearly, and other values, with every table the file counts full.
TEST(SaveFileWriter, LinesOfResetCellsWriteAsItemByItem) {
    auto s = std::make_unique<GameState>();
    ResetGameState(*s);
    EXPECT_EQ(save::EncodeSaveFile(*s).bytes, save::EncodeSaveFileItemByItem(*s).bytes) << "a reset state";
    uint64_t k = 0;
    s->visit([&k](const VarInfo& info, auto& v) {
        if (info.saved()) PatternAll(v, k);
    });
    ink::testing::SetEveryTableCount(*s, [](int full) { return full; });
    const auto whole = save::EncodeSaveFile(*s);
    const auto itemByItem = save::EncodeSaveFileItemByItem(*s);
    EXPECT_EQ(whole.problem, itemByItem.problem);
    EXPECT_GT(whole.bytes.size(), 1'000'000u);
    EXPECT_TRUE(whole.bytes == itemByItem.bytes) << "the files differ";
}

// The reader takes the items in the forms the writer gives (empty, plain whole numbers, quoted texts
// without quotes or line breaks inside) straight from the bytes, and leaves every other form to the
// tokenizer. The two ways must read the same bytes to the same state and refuse the same bytes with
// the same message: crafted items in cells of every type, at the edges of the plain forms, of the
// types and of the ranges, also at the end of the file, are read both ways.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "saveload/save_file.h"
#include "state/game_state.h"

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

/*
 * Checks the GameState variable table: the declared variables reached through visit, their bounds,
 * which are saved and which survive ResetGameState, how a new state reads, row taking with
 * TakeRow, and the Value and random helpers. mark and allEmpty recurse through nested arrays down
 * to strings, Value, Currency and plain numbers, so one generic visitor can fill or test every
 * element of any variable, whatever its rank. The reset and construction tests fill everything
 * with mark first, so any element an operation fails to clear shows up as non-empty.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "core/game.h"
#include "state/game_state.h"
#include "state/table.h"

using namespace ink;

namespace {

// Writes a recognisable non-empty value into every element of every variable.
template <class T> void mark(T& v) {
    // Leaf types are tested first; anything else is taken as a range and marked element by
    // element, so a type that is neither a leaf nor iterable fails to compile.
    if constexpr (std::is_same_v<T, std::string>)
        v = "x";
    else if constexpr (std::is_same_v<T, Value>)
        v = Value(7);
    else if constexpr (std::is_same_v<T, Currency>)
        v = Currency::fromYen(420);
    else if constexpr (std::is_arithmetic_v<T>)
        v = static_cast<T>(7);
    else
        for (auto& e : v) mark(e);
}

// Mirrors mark: each leaf is compared with its empty value (a Currency by zero units), and a range
// counts as empty only if every element is.
template <class T> bool allEmpty(const T& v) {
    if constexpr (std::is_same_v<T, std::string>)
        return v.empty();
    else if constexpr (std::is_same_v<T, Value>)
        return v.isEmpty();
    else if constexpr (std::is_same_v<T, Currency>)
        return v.units == 0;
    else if constexpr (std::is_arithmetic_v<T>)
        return v == T{};
    else {
        for (const auto& e : v)
            if (!allEmpty(e)) return false;
        return true;
    }
}

// Collects the names in visit order, which the ordering checks below treat as declaration order.
std::vector<std::string> names(const GameState& s) {
    std::vector<std::string> out;
    s.visit([&](const VarInfo& i, const auto&) { out.push_back(i.name); });
    return out;
}

} // namespace

TEST(GameState, DeclaresEveryVariableOnceInOrder) {
    Game game;
    auto list = names(game.state());
    // Exactly 417 variables, and the set of names is as large as the list, so no name is declared
    // twice.
    ASSERT_EQ(list.size(), 417u);
    EXPECT_EQ(StateVariableCount(), 417);
    EXPECT_EQ(std::set<std::string>(list.begin(), list.end()).size(), list.size());
    EXPECT_EQ(list.front(), "GameSaveVersion");
    EXPECT_EQ(list[13], "PlayerCareerStage");
    EXPECT_EQ(list.back(), "WinOldProc");

    // The saved variables end with the furniture list; everything after it is a working value.
    int lastSavedRun = 0, firstUnsavedRun = 99;
    // Each VarInfo carries a run number; every saved variable must lie in runs up to 41 and every
    // unsaved one in runs from 42, keeping the saved block contiguous. GameVersion is the one
    // unsaved name exempt from that rule.
    game.state().visit([&](const VarInfo& i, const auto&) {
        if (i.saved())
            lastSavedRun = std::max(lastSavedRun, i.run);
        else if (std::string(i.name) != "GameVersion")
            firstUnsavedRun = std::min(firstUnsavedRun, i.run);
    });
    EXPECT_EQ(lastSavedRun, 41);
    EXPECT_EQ(firstUnsavedRun, 42);
}

TEST(GameState, CapacitiesMatchTheDeclaredBounds) {
    Game game;
    auto& s = game.state();
    struct Case {
        const char* what;
        int got;
        int want;
    };
    // Each capacity is the highest usable index plus one, e.g. 501 volumes per comic means indices
    // 0 to 500; the save tests treat volume 501 as past the table.
    const Case cases[] = {
        {"WinOpen", Capacity(s.WinOpen), 129},
        {"CandidateName", Capacity(s.CandidateName), 65},
        {"AssistantAtDesk", Capacity(s.AssistantAtDesk), 13},
        {"VoteName", Capacity(s.VoteName), 33},
        {"TalkQueue", Capacity(s.TalkQueue), 33},
        {"LevelUpMsg", Capacity(s.LevelUpMsg), 11},
        {"MarketTitle", Capacity(s.MarketTitle), 257},
        {"ThemeName", Capacity(s.ThemeName), 257},
        {"ElementName categories", Capacity(s.ElementName), 7},
        {"ElementName rows", Capacity(s.ElementName[0]), 129},
        {"ComicTitle", Capacity(s.ComicTitle), 641},
        {"VolumePopularity volumes", Capacity(s.VolumePopularity[0]), 501},
        {"ComicElementRow positions", Capacity(s.ComicElementRow), 7},
        {"ComicElementRow comics", Capacity(s.ComicElementRow[0]), 641},
        {"EventType", Capacity(s.EventType), 65},
        {"SpriteX", Capacity(s.SpriteX), 501},
        {"SlotProgress", Capacity(s.SlotProgress), 11},
        {"PublisherTrophy", Capacity(s.PublisherTrophy), 6},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

TEST(GameState, ResetEmptiesEverythingOverTheWholeRangeButTheKeptValues) {
    Game game;
    auto& s = game.state();
    // Every element of every variable first gets a non-empty mark, so anything the reset misses
    // shows up as non-empty afterwards.
    s.visit([](const VarInfo&, auto& v) { mark(v); });
    // Rows beyond the counters and volumes beyond 200 left over from an earlier game.
    s.ComicCount = 3;
    // Index 600 lies beyond ComicCount and 450 beyond volume 200, so the reset must clear the
    // whole table, not just up to the counters.
    s.VolumePopularity[600][450] = 99.0;
    s.VoteCount = 16;
    s.VoteName[20] = "stale";
    s.CandidateCount = 2;
    s.CandidateName[50] = "stale";

    ResetGameState(s);

    // Twelve variables keep their marked values; every other one must read empty, and
    // VarInfo::kept must report exactly this set.
    const std::set<std::string> kept = {"GameSaveVersion",  "GameVersion",      "GameTitle",
                                        "TutorialStep",     "AboutIconClicks",  "AboutOtherClicks",
                                        "TutorialMsgCount", "TutorialMsgIndex", "TutorialMsg",
                                        "TutorialMsgBlink", "TutorialActive",   "WinOldProc"};
    s.visit([&](const VarInfo& i, const auto& v) {
        if (kept.count(i.name))
            EXPECT_FALSE(allEmpty(v)) << i.name << " should survive the reset";
        else
            EXPECT_TRUE(allEmpty(v)) << i.name << " should be empty after the reset";
        EXPECT_EQ(i.kept(), kept.count(i.name) == 1) << i.name;
    });
    // After the reset every flag and count reads 0 and every name the empty text.
    EXPECT_EQ(s.ComicCount, 0);
    EXPECT_EQ(s.PlayerName, "");
    // EventComic holds Value, whose empty state reads as the number 0.
    EXPECT_EQ(s.EventComic[3].number(), 0.0);
    EXPECT_EQ(s.VolumePrice[600][450], Currency{});
}

// Building a state writes only its texts and Values; every number and amount must still read as
// empty, also where a state freed just before had values in it.
TEST(GameState, NewStateIsEmptyThroughoutAfterAFullOneWasFreed) {
    // The second round builds a state after a fully marked one was freed, so any number or amount
    // the constructor left unwritten would read a non-empty value.
    for (int round = 0; round < 2; ++round) {
        auto s = std::make_unique<GameState>();
        s->visit([](const VarInfo& i, const auto& v) { EXPECT_TRUE(allEmpty(v)) << i.name; });
        s->visit([](const VarInfo&, auto& v) { mark(v); });
    }
}

TEST(GameState, TakeRowRefusesAFullTable) {
    Game game;
    auto& s = game.state();
    // Trace: count 63 returns row 63 and moves to 64, the next call returns 64 and moves to 65;
    // the table is then full, so -1 comes back and the count stays at 65.
    s.NovelCount = 63;
    EXPECT_EQ(TakeRow(s.NovelCount, s.NovelTitle), 63);
    EXPECT_EQ(TakeRow(s.NovelCount, s.NovelTitle), 64);
    EXPECT_EQ(s.NovelCount, 65);
    EXPECT_EQ(TakeRow(s.NovelCount, s.NovelTitle), -1);
    EXPECT_EQ(s.NovelCount, 65);
    s.NovelCount = -1; // a damaged counter never yields a row either
    EXPECT_EQ(TakeRow(s.NovelCount, s.NovelTitle), -1);
}

TEST(GameState, GamesDoNotShareState) {
    Game a, b;
    a.state().PlayerMoney = 12000;
    EXPECT_EQ(b.state().PlayerMoney, 0);
}

TEST(Value, EmptyReadsAsZeroAndAsTheEmptyText) {
    Value empty;
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(empty.number(), 0.0);
    EXPECT_EQ(empty.whole(), 0);
    EXPECT_EQ(empty.text(), "");
    // The empty Value equals both Value(0) and Value(""), yet those two differ, so equality does
    // not carry across kinds.
    EXPECT_TRUE(empty == Value(0));
    EXPECT_TRUE(empty == Value(""));
    EXPECT_FALSE(Value(0) == Value(""));
}

TEST(Value, KeepsItsKindAndReadsAcross) {
    struct Case {
        Value v;
        bool text;
        double number;
        const char* asText;
    };
    const Case cases[] = {
        {Value("1.20"), true, 1.2, "1.20"}, {Value(12000), false, 12000, "12000"},
        {Value(4.5), false, 4.5, "4.5"},    {Value(-0.25), false, -0.25, "-0.25"},
        {Value("漫画"), true, 0, "漫画"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.v.isText(), c.text) << c.asText;
        EXPECT_DOUBLE_EQ(c.v.number(), c.number) << c.asText;
        EXPECT_EQ(c.v.text(), c.asText);
    }
    EXPECT_EQ(Value(-2.5).whole(), -3); // Int is floor
}

TEST(Random, SeededGamesRepeatAndScriptedValuesComeFirst) {
    Game a, b;
    a.seedRnd(42);
    b.seedRnd(42);
    for (int i = 0; i < 5; ++i) {
        double x = a.Rnd();
        EXPECT_GE(x, 0.0);
        EXPECT_LT(x, 1.0);
        EXPECT_EQ(x, b.Rnd());
    }
    // Scripted values are returned in the given order before the generator is used again.
    a.scriptRnd({0.5, 0.0});
    EXPECT_EQ(a.Rnd(), 0.5);
    EXPECT_EQ(a.Rnd(), 0.0);
    // Int floors rather than truncating: -0.5 gives -1, and 2.99 gives 2.
    EXPECT_EQ(Int(-0.5), -1);
    EXPECT_EQ(Int(2.99), 2);
}

/*
 * Checks the state a new game starts from, the draws its set-up takes from the random generator,
 * the content tables it fills, the studio sprite pool and the rule that turns a pace into working
 * hours. Most tests build a Game, clear its state with ResetGameState and then run SetUpNewGame
 * with a fixed DateTime, either through NewGameAt or through the NewGame fixture. The random tests
 * queue exact values with scriptRnd before the set-up and end the queue with a marker value.
 * Reading the marker back afterwards proves how many draws the set-up used. The lower-level tests
 * call the table, sprite and figure builders directly on a state that has not been reset.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "clock/work_state.h"
#include "core/content_tables.h"
#include "core/game.h"
#include "frame/new_game.h"
#include "state/game_state.h"
#include "state/table.h"
#include "studio/furniture.h"
#include "studio/sprite_pool.h"
#include "studio/studio_characters.h"

using namespace ink;

namespace {

// 3 July 2025 was a Thursday; 3 July 1970 was a Friday.
constexpr DateTime kSummerAfternoon{.year = 2025,
                                    .month = 7,
                                    .day = 3,
                                    .weekday = 4,
                                    .hour = 13,
                                    .minute = 5,
                                    .second = 42,
                                    .millisecond = 250};

// Builds a game in the order every set-up test relies on: the state is cleared first, then set up
// for the given moment. The returned unique_ptr owns the game, and any reference taken into its
// state is valid only while that pointer lives.
std::unique_ptr<Game> NewGameAt(const DateTime& now) {
    auto game = std::make_unique<Game>();
    // The reset comes before SetUpNewGame, so the checks that follow see only what the set-up
    // wrote.
    ResetGameState(game->state());
    SetUpNewGame(*game, now);
    return game;
}

// Queues the values one by one with scriptRnd. The order of the vector is the order in which the
// set-up receives its draws, which the random tests below depend on.
void Script(Game& game, const std::vector<double>& values) {
    for (double v : values) game.scriptRnd({v});
}

// Characters of a UTF-8 text.
int Chars(const std::string& text) {
    // Counts UTF-8 code points. Continuation bytes have the bit pattern 10xxxxxx, so masking with
    // 0xC0 and comparing with 0x80 skips them and counts only ASCII and lead bytes. For example, a
    // two-character Chinese title of six bytes counts as 2.
    return static_cast<int>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Fixture that gives each test its own game, set up on kSummerAfternoon.
class NewGame : public ::testing::Test {
  protected:
    // This member must stay declared before s, because members are initialized in declaration
    // order and s binds to the state this pointer owns.
    std::unique_ptr<Game> game = NewGameAt(kSummerAfternoon);
    // A reference into the game's state. It stays valid only while the fixture keeps game
    // unchanged.
    GameState& s = game->state();
};

} // namespace

// ---- Start values and calendar ----

TEST_F(NewGame, GivesTheStartValues) {
    // One row per start value. Every value is widened to double so that fields of different types
    // fit one table. Exact comparison works because each expected value is a whole number.
    struct Case {
        const char* what;
        double got, want;
    };
    const Case cases[] = {
        {"PlayerMoney", double(s.PlayerMoney), 12'000},
        {"PlayerFame", s.PlayerFame, 3},
        {"PlayerLevel", double(s.PlayerLevel), 1},
        {"PlayerExperience", double(s.PlayerExperience), 0},
        {"PlayerStaminaCap", s.PlayerStaminaCap, 25},
        {"PlayerStamina", s.PlayerStamina, 25},
        {"PlayerWorkPoints", double(s.PlayerWorkPoints), 20},
        {"PlayerPace", double(s.PlayerPace), 2},
        {"PlayerWorkHours", double(s.PlayerWorkHours), 14},
        {"PlayerWorkInterval", double(s.PlayerWorkInterval), 12},
        {"ClockTicksPerStep", double(s.ClockTicksPerStep), 3},
        {"PlayerPopularityBonus", s.PlayerPopularityBonus, 20},
        {"SkillDrawingCap", s.SkillDrawingCap, 20},
        {"SkillCultureCap", s.SkillCultureCap, 24},
        {"SkillIdeaCap", s.SkillIdeaCap, 22},
        {"SkillCreativityCap", s.SkillCreativityCap, 20},
        {"SkillKnowledgeCap", s.SkillKnowledgeCap, 24},
        {"ThemeKnowledgeCap", s.ThemeKnowledgeCap, 15},
        {"SettingGameSpeed", double(s.SettingGameSpeed), 2},
        {"SettingSound", double(s.SettingSound), 1},
        {"CharacterBlockWidth", double(s.CharacterBlockWidth), 80},
        {"PlayerHouse", double(s.PlayerHouse), HOUSE_APARTMENT},
        // Left empty by the set-up.
        {"SettingNumberFormat", double(s.SettingNumberFormat), 0},
        {"SettingToolStyle", double(s.SettingToolStyle), 0},
        {"ActivityKind", double(s.ActivityKind), 0},
        {"PlayerLifeState", double(s.PlayerLifeState), 0},
        {"ComicCount", double(s.ComicCount), 0},
    };
    // The name streamed after each check tells which field failed, since all the checks share one
    // line.
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;

    EXPECT_EQ(s.ActivityStatus, "停止中");
    EXPECT_EQ(s.PlayerName, "");
    // A set value 0, which the save file tells apart from an empty one.
    EXPECT_FALSE(s.PlayerReserved.isEmpty());
    EXPECT_EQ(s.PlayerReserved.whole(), 0);
    // Every desk slot up to the array's capacity holds -1, not only the slots in use, rather than
    // a row index such as 0.
    for (int desk = 0; desk < Capacity(s.AssistantAtDesk); ++desk)
        EXPECT_EQ(s.AssistantAtDesk[desk], -1) << desk;
}

// The clock takes the month, day, hour and weekday from the real moment, but pins the year to 1970
// and the minute to 0. The leap-day case checks that 29 February is kept although 1970 had no such
// day. The midnight case checks hour 0 together with the last day of the year.
TEST(NewGameCalendar, StartsIn1970OnTodaysMonthDayWeekdayAndHour) {
    struct Case {
        const char* what;
        DateTime now;
    };
    const Case cases[] = {
        {"leap day",
         {.year = 2024,
          .month = 2,
          .day = 29,
          .weekday = 4,
          .hour = 23,
          .minute = 59,
          .second = 59,
          .millisecond = 999}},
        {"new year's eve at midnight", {.year = 2023, .month = 12, .day = 31, .weekday = 0, .hour = 0}},
        {"summer afternoon", kSummerAfternoon},
    };
    // Each case gets its own game, so no state carries over from one case to the next.
    for (const auto& c : cases) {
        auto game = NewGameAt(c.now);
        const GameState& s = game->state();
        EXPECT_EQ(s.ClockYear, 1970) << c.what;
        EXPECT_EQ(s.ClockMonth, c.now.month) << c.what;
        EXPECT_EQ(s.ClockDay, c.now.day) << c.what;
        EXPECT_EQ(s.ClockHour, c.now.hour) << c.what;
        EXPECT_EQ(s.ClockMinute, 0) << c.what;
        // Today's weekday, not the weekday the date had in 1970.
        EXPECT_EQ(s.ClockWeekday, c.now.weekday) << c.what;
    }
}

// ---- Random draws ----

TEST(NewGameRandom, TheGeneratorIsSeededAfreshFromTheTimeOfDay) {
    // This generator is seeded and then advanced 1000 draws, so before the set-up runs it stands
    // far from where a fresh generator stands.
    Game used;
    used.seedRnd(12345);
    for (int i = 0; i < 1000; ++i) used.Rnd();
    ResetGameState(used.state());
    SetUpNewGame(used, kSummerAfternoon);

    // Same time of day as kSummerAfternoon but a different date and weekday, so the two games
    // share only the clock time.
    DateTime otherDay = kSummerAfternoon;
    otherDay.year = 2031;
    otherDay.month = 11;
    otherDay.day = 9;
    otherDay.weekday = 0;
    auto fresh = NewGameAt(otherDay);

    // The same time of day gives the same draws, whatever the generator did before.
    EXPECT_EQ(used.Rnd(), fresh->Rnd());
    // Skills and theme knowledge come from the same draws, so they match as well.
    const GameState& a = used.state();
    const GameState& b = fresh->state();
    EXPECT_EQ(a.SkillDrawing, b.SkillDrawing);
    EXPECT_EQ(a.SkillKnowledge, b.SkillKnowledge);
    EXPECT_EQ(a.ThemeKnowledge, b.ThemeKnowledge);

    // The seed is the number of milliseconds since midnight: ((13 * 60 + 5) * 60 + 42) * 1000 +
    // 250 = 47,142,250 for 13:05:42.250. No date field enters it.
    EXPECT_EQ(SeedFromClock(kSummerAfternoon), ((13u * 60 + 5) * 60 + 42) * 1000 + 250);
}

TEST(NewGameRandom, DropsOneDrawThenDrawsTheSkillsInOrder) {
    Game game;
    ResetGameState(game.state());
    // The first value is dropped; the five skills follow; then no theme hits, then a marker.
    std::vector<double> draws = {0.0, 0.0, 0.5, 0.9999, 0.25, 0.3};
    // 0.5 for each of the 97 theme rows. A row is a hit only when the integer part of ten times
    // its draw is 0, and here that integer part is 5. So no row is a hit and each row costs
    // exactly one draw.
    draws.insert(draws.end(), 97, 0.5);
    // Marker read back at the end. If the set-up had taken more or fewer than 103 values,
    // game.Rnd() would return something else.
    draws.push_back(0.123);
    Script(game, draws);
    SetUpNewGame(game, kSummerAfternoon);

    const GameState& s = game.state();
    // Each skill matches 4 + Int(13 * draw): 0.0 gives 4, 0.5 gives 4 + 6 = 10, 0.9999 gives 4 +
    // 12 = 16, 0.25 gives 4 + 3 = 7 and 0.3 gives 4 + Int(3.9) = 7. So the skills take the second
    // to sixth draws, in the order drawing, culture, idea, creativity, knowledge.
    EXPECT_EQ(s.SkillDrawing, 4.0f);
    EXPECT_EQ(s.SkillCulture, 10.0f);
    EXPECT_EQ(s.SkillIdea, 16.0f);
    EXPECT_EQ(s.SkillCreativity, 7.0f);
    EXPECT_EQ(s.SkillKnowledge, 7.0f);
    // Without a hit no theme starts with knowledge, and the set-up drew exactly 1 + 5 + 97 times.
    for (int row = 0; row < s.ThemeCount; ++row) {
        EXPECT_EQ(s.ThemeKnowledge[row], 0) << row;
        EXPECT_EQ(s.ThemeKnown[row], 0) << row;
    }
    EXPECT_EQ(game.Rnd(), 0.123);
}

TEST(NewGameRandom, AtMostFiveThemesStartWithKnowledge) {
    struct Case {
        const char* what;
        std::map<int, double> hits; // theme row -> the draw that gives its points
        std::map<int, double> want; // theme row -> points it starts with
    };
    const Case cases[] = {
        {"one hit at the first row", {{0, 0.0}}, {{0, 4}}},
        {"hits on both rows of id 42", {{11, 0.999}, {64, 0.55}}, {{11, 13}, {64, 9}}},
        {"the sixth hit is never drawn",
         {{2, 0.1}, {3, 0.2}, {10, 0.3}, {50, 0.4}, {60, 0.5}, {70, 0.6}},
         {{2, 5}, {3, 6}, {10, 7}, {50, 8}, {60, 9}}},
    };
    for (const auto& c : cases) {
        Game game;
        ResetGameState(game.state());
        // The dropped draw comes first, then five skill draws. Their values do not matter here,
        // because only the themes are checked.
        std::vector<double> draws = {0.7, 0.5, 0.5, 0.5, 0.5, 0.5};
        int hitCount = 0;
        // Scripting stops after the fifth hit, because the set-up takes no more theme draws from
        // that point on. A further hit in a case, such as row 70 in the third case, is therefore
        // never scripted. The marker check at the end would fail if the set-up kept drawing.
        for (int row = 0; row < 97 && hitCount < 5; ++row) {
            auto hit = c.hits.find(row);
            if (hit == c.hits.end()) {
                draws.push_back(0.15); // Int(1.5) = 1: no hit
            } else {
                draws.push_back(0.099); // Int(0.99) = 0: a hit
                // The points draw follows its hit draw. The expected points match 4 + Int(10 *
                // draw): 0.999 gives 4 + 9 = 13, 0.55 gives 4 + 5 = 9 and 0.0 gives 4.
                draws.push_back(hit->second);
                ++hitCount;
            }
        }
        draws.push_back(0.321);
        Script(game, draws);
        SetUpNewGame(game, kSummerAfternoon);

        const GameState& s = game.state();
        for (int row = 0; row < s.ThemeCount; ++row) {
            auto w = c.want.find(row);
            // Rows missing from want must keep 0 points and stay unknown. A row is known exactly
            // when it got points.
            double points = w == c.want.end() ? 0 : w->second;
            EXPECT_EQ(s.ThemeKnowledge[row], points) << c.what << ", row " << row;
            EXPECT_EQ(s.ThemeKnown[row], points > 0 ? 1 : 0) << c.what << ", row " << row;
        }
        EXPECT_EQ(game.Rnd(), 0.321) << c.what << ": the pass drew a different number of times";
    }
}

TEST(NewGameRandom, SkillsStartBetween4And16BelowTheirCaps) {
    // Eleven seeds, at milliseconds 0, 97, ..., 970 of the same second. The bounds follow from the
    // draw rules above: 4 + Int(13 * draw) puts skills in 4..16, and 4 + Int(10 * draw) puts theme
    // points in 4..13.
    for (int ms = 0; ms < 1000; ms += 97) {
        DateTime now = kSummerAfternoon;
        now.millisecond = ms;
        auto game = NewGameAt(now);
        const GameState& s = game->state();
        const float skills[] = {s.SkillDrawing, s.SkillCulture, s.SkillIdea, s.SkillCreativity,
                                s.SkillKnowledge};
        for (float v : skills) {
            EXPECT_GE(v, 4.0f);
            EXPECT_LE(v, 16.0f);
            // Only whole numbers, although the skills are stored as float.
            EXPECT_EQ(v, std::floor(v));
        }
        int known = 0;
        for (int row = 0; row < s.ThemeCount; ++row) {
            if (s.ThemeKnown[row] == 0) continue;
            ++known;
            EXPECT_GE(s.ThemeKnowledge[row], 4);
            EXPECT_LE(s.ThemeKnowledge[row], 13);
        }
        EXPECT_LE(known, 5);
    }
}

// ---- Table sizes ----

TEST_F(NewGame, FillsEveryTableWithItsRows) {
    struct Case {
        const char* table;
        int got, want;
    };
    // Element categories 3 and 6 get no rows from the set-up. The 11 sprites in use are the 6
    // furniture pieces plus the 5 studio figures.
    const Case cases[] = {
        {"candidates", s.CandidateCount, 19},
        {"page formats", s.ElementCount[0], 4},
        {"readerships", s.ElementCount[1], 4},
        {"genres", s.ElementCount[2], 3},
        {"element category 3", s.ElementCount[3], 0},
        {"element category 6", s.ElementCount[6], 0},
        {"popularity vote", s.VoteCount, 16},
        {"asset ranking", s.AssetRankCount, 100},
        {"existing works", s.ExistingWorkCount, 34},
        {"novels", s.NovelCount, 39},
        {"magazines", s.MagazineCount, 10},
        {"training courses", s.TrainingCount, 5},
        {"outings", s.OutingCount, 10},
        {"side jobs", s.JobCount, 22},
        {"themes", s.ThemeCount, 97},
        {"studio figures", s.CharacterCount, 5},
        {"furniture list", s.FurnitureCount, 6},
        {"sprites in use", s.SpriteActiveCount, 11},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.table;
}

// ---- Comic material ----

TEST_F(NewGame, ElementRows) {
    struct Case {
        int category, row;
        const char* name;
        double value;
    };
    const Case cases[] = {
        {0, 0, "12页", 40},   {0, 3, "四格漫画", 20}, {1, 0, "少年层", 30},
        {1, 3, "一般层", 22}, {2, 0, "搞笑漫画", 20}, {2, 2, "纪实漫画", 12},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(s.ElementName[c.category][c.row], c.name) << c.category << "/" << c.row;
        EXPECT_EQ(s.ElementValue[c.category][c.row], c.value) << c.category << "/" << c.row;
    }
    // The genre table holds three rows, so the slot after the last one stays empty.
    EXPECT_EQ(s.ElementName[2][3], "");
}

TEST_F(NewGame, ThemeRows) {
    struct Case {
        int row, id;
        const char* name;
        double factor;
    };
    const Case cases[] = {
        {0, 24, "企业战士", 1}, {1, 87, "技术研究所", 1.2}, {11, 42, "医生", 0.9},
        {26, 70, "足球", 0.01}, {27, 62, "足球教练", 0.01}, {28, 81, "篮球", 3},
        {50, 0, "火车", 2},     {64, 42, "恋爱", 1.2},      {96, 68, "将军", 1.1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(s.ThemeId[c.row], c.id) << c.row;
        EXPECT_EQ(s.ThemeName[c.row], c.name) << c.row;
        EXPECT_EQ(s.ThemeFactor[c.row], c.factor) << c.row;
    }

    // Every id from 0 to 95 stands on one row, except 42, which stands on two.
    std::map<int, std::vector<int>> rowsOfId;
    // Groups the rows by id to prove the id layout: 97 rows spread over 96 distinct ids from 0 to
    // 95, with 42 the only id used twice.
    for (int row = 0; row < s.ThemeCount; ++row) rowsOfId[s.ThemeId[row]].push_back(row);
    ASSERT_EQ(rowsOfId.size(), 96u);
    EXPECT_EQ(rowsOfId.begin()->first, 0);
    EXPECT_EQ(rowsOfId.rbegin()->first, 95);
    for (const auto& [id, rows] : rowsOfId) {
        if (id == 42)
            EXPECT_EQ(rows, (std::vector<int>{11, 64}));
        else
            EXPECT_EQ(rows.size(), 1u) << "id " << id;
    }
    // Names are all distinct even where ids repeat. Rows 11 and 64 share id 42 but carry different
    // names.
    std::set<std::string> names(s.ThemeName.begin(), s.ThemeName.begin() + s.ThemeCount);
    EXPECT_EQ(names.size(), 97u);
}

TEST(ComicTables, ThemesStartWithoutKnowledgeAndAppendKeepsTheKnownFlag) {
    Game game;
    GameState& s = game.state();
    // BuildThemes runs on a state that was not reset. Every row it builds starts with no points
    // and with the known flag cleared.
    BuildThemes(s);
    for (int row = 0; row < s.ThemeCount; ++row) {
        EXPECT_EQ(s.ThemeKnowledge[row], 0) << row;
        EXPECT_EQ(s.ThemeKnown[row], 0) << row;
    }

    // Row 97 is the first free slot after the 97 built rows. Setting its flag beforehand shows
    // whether AddTheme touches the flag when it is given no points.
    s.ThemeKnown[97] = 1;
    // AddTheme returns the row it wrote, here 97. With 0 points, the flag keeps the 1 set
    // beforehand.
    EXPECT_EQ(AddTheme(s, 5, "空", 0, 1), 97);
    EXPECT_EQ(s.ThemeKnown[97], 1) << "no points: the flag keeps its value";
    // With 2.5 points, the new row 98 is marked known and keeps the fractional points exactly as
    // given.
    EXPECT_EQ(AddTheme(s, 6, "有", 2.5, 1), 98);
    EXPECT_EQ(s.ThemeKnown[98], 1);
    EXPECT_EQ(s.ThemeKnowledge[98], 2.5);
}

TEST_F(NewGame, NovelAndExistingWorkRows) {
    struct NovelCase {
        int row, publisher, popularity;
    };
    const NovelCase novels[] = {{0, 1, 4},  {5, 1, 3},  {9, 2, 5}, {14, 3, 1},
                                {30, 4, 5}, {35, 2, 5}, {38, 5, 3}};
    for (const auto& c : novels) {
        EXPECT_EQ(s.NovelPublisher[c.row], c.publisher) << c.row;
        EXPECT_EQ(s.NovelPopularity[c.row], c.popularity) << c.row;
    }
    struct WorkCase {
        int row, fame, popularity;
    };
    const WorkCase works[] = {{0, 3, 4}, {6, 0, 1}, {15, 5, 5}, {27, 4, 4}, {33, 2, 2}};
    for (const auto& c : works) {
        EXPECT_EQ(s.ExistingWorkFame[c.row], c.fame) << c.row;
        EXPECT_EQ(s.ExistingWorkPopularity[c.row], c.popularity) << c.row;
    }

    // Twelve of the 39 novels start at popularity 5, and exactly one existing work, row 6, has
    // fame 0.
    EXPECT_EQ(std::count(s.NovelPopularity.begin(), s.NovelPopularity.begin() + 39, 5), 12);
    EXPECT_EQ(std::count(s.ExistingWorkFame.begin(), s.ExistingWorkFame.begin() + 34, 0), 1);

    // Two works stand in both tables under one title.
    EXPECT_EQ(s.NovelTitle[9], s.ExistingWorkTitle[15]);
    EXPECT_EQ(s.NovelTitle[33], s.ExistingWorkTitle[27]);

    // Checks one table's texts: titles of 2 to 12 characters, descriptions of 2 to 13, counted as
    // code points with Chars. Every title within the table must be distinct.
    auto checkTexts = [](const auto& titles, const auto& descriptions, int count, const char* table) {
        std::set<std::string> distinct;
        for (int row = 0; row < count; ++row) {
            distinct.insert(titles[row]);
            EXPECT_GE(Chars(titles[row]), 2) << table << " " << row;
            EXPECT_LE(Chars(titles[row]), 12) << table << " " << row;
            EXPECT_GE(Chars(descriptions[row]), 2) << table << " " << row;
            EXPECT_LE(Chars(descriptions[row]), 13) << table << " " << row;
        }
        EXPECT_EQ(static_cast<int>(distinct.size()), count) << table;
    };
    checkTexts(s.NovelTitle, s.NovelDescription, s.NovelCount, "novel");
    checkTexts(s.ExistingWorkTitle, s.ExistingWorkDescription, s.ExistingWorkCount, "existing work");

    // Only the two pairs checked above share a title across the two tables.
    std::set<std::string> novelTitles(s.NovelTitle.begin(), s.NovelTitle.begin() + 39);
    int shared = 0;
    for (int row = 0; row < s.ExistingWorkCount; ++row) shared += novelTitles.count(s.ExistingWorkTitle[row]);
    EXPECT_EQ(shared, 2);
}

// ---- Magazines and publishers ----

TEST_F(NewGame, MagazineRows) {
    struct Case {
        int row, publisher, deadlineDay;
        double share, standard;
        int series;
        int64_t price, fee;
        const char* description;
    };
    // The expected descriptions include their leading space, because EXPECT_EQ compares whole
    // strings.
    const Case cases[] = {
        {0, 1, 4, 19, 240, 15, 400, 1'000'000, " 主要刊登少年向的搞笑漫画，人气非常高，投稿也非常难被采用。"},
        {3, 2, 2, 19, 200, 16, 390, 1'000'000, " 极受孩子欢迎的杂志，很多人气漫画家在连载。"},
        {6, 4, 3, 18, 260, 17, 410, 2'000'000, " 超人气杂志，600万本的发行量，想被采用非常困难。"},
        {9, 5, 1, 22, 240, 16, 390, 300'000, " 少年向的漫画杂志，也刊登各式各样的玩具消息。"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(s.MagazinePublisher[c.row], c.publisher) << c.row;
        // The magazine number is the row plus one, and every magazine has frequency 2.
        EXPECT_EQ(s.MagazineNumber[c.row], c.row + 1) << c.row;
        EXPECT_EQ(s.MagazineFrequency[c.row], 2) << c.row;
        EXPECT_EQ(s.MagazineDeadlineDay[c.row], c.deadlineDay) << c.row;
        EXPECT_EQ(s.MagazineVolumeShare[c.row], c.share) << c.row;
        EXPECT_EQ(s.MagazineStandard[c.row], c.standard) << c.row;
        EXPECT_EQ(s.MagazineWorkCount[c.row], c.series) << c.row;
        EXPECT_EQ(s.MagazineVolumePrice[c.row], c.price) << c.row;
        EXPECT_EQ(s.MagazineFee[c.row], c.fee) << c.row;
        EXPECT_EQ(s.MagazineDescription[c.row], c.description) << c.row;
    }

    // Row 6 stands alone for publisher 4 and has the highest bar and fee and the smallest share.
    const int owned[] = {2, 2, 2, 1, 3};
    // Publishers are numbered 1 to 5 here. owned[p - 1] holds how many of the ten magazines each
    // publisher has: 2, 2, 2, 1 and 3.
    for (int p = 1; p <= 5; ++p)
        EXPECT_EQ(std::count(s.MagazinePublisher.begin(), s.MagazinePublisher.begin() + 10, p), owned[p - 1])
            << p;
    EXPECT_EQ(*std::max_element(s.MagazineStandard.begin(), s.MagazineStandard.begin() + 10), 260);
    EXPECT_EQ(*std::max_element(s.MagazineFee.begin(), s.MagazineFee.begin() + 10), 2'000'000);
    EXPECT_EQ(*std::min_element(s.MagazineVolumeShare.begin(), s.MagazineVolumeShare.begin() + 10), 18);

    // The names of the first pass sit on the rows of the second pass.
    std::set<std::string> magazineNames, publisherNames;
    for (int row = 0; row < s.MagazineCount; ++row) {
        EXPECT_FALSE(s.MagazineName[row].empty()) << row;
        // Each magazine's publisher name is looked up at MagazinePublisher - 1, so the 1-based
        // publisher number maps onto the 0-based PublisherName array.
        EXPECT_EQ(s.MagazinePublisherName[row], s.PublisherName[s.MagazinePublisher[row] - 1]) << row;
        EXPECT_EQ(s.MagazineRelation[row], 0) << row;
        EXPECT_EQ(s.MagazineDealState[row], 0) << row;
        EXPECT_EQ(s.MagazineHasSerial[row], 0) << row;
        magazineNames.insert(s.MagazineName[row]);
    }
    for (int p = 0; p < 5; ++p) publisherNames.insert(s.PublisherName[p]);
    EXPECT_EQ(magazineNames.size(), 10u);
    EXPECT_EQ(publisherNames.size(), 5u);
    // The slots right after the five publishers and the ten magazines stay empty.
    EXPECT_EQ(s.PublisherName[5], "");
    EXPECT_EQ(s.MagazineName[10], "");
}

// ---- Activities ----

TEST_F(NewGame, OutingRows) {
    struct Case {
        int row, minutes;
        int64_t cost;
        int option;
        const char *name, *title, *status, *spare;
    };
    const Case cases[] = {
        {0, 60, 0, 10, "散步", "散步中", "正散步着", "散步中"},
        {2, 120, 3000, 18, "前往观战", "鉴赏中", "正在看电影", "观战中"},
        {4, 120, 1800, 27, "去看电影", "鉴赏中", "正在鉴赏电影", "鉴赏中"},
        {9, 60, 2000, 35, "去购物", "购物中", "正在购物", "购物中"},
    };
    for (const auto& c : cases) {
        // Outing ids run from 1, one above the row.
        EXPECT_EQ(s.OutingId[c.row], c.row + 1) << c.row;
        EXPECT_EQ(s.OutingMinutes[c.row], c.minutes) << c.row;
        EXPECT_EQ(s.OutingCost[c.row], c.cost) << c.row;
        EXPECT_EQ(s.OutingDefaultOption[c.row], c.option) << c.row;
        EXPECT_EQ(s.OutingName[c.row], c.name) << c.row;
        EXPECT_EQ(s.OutingTitleText[c.row], c.title) << c.row;
        EXPECT_EQ(s.OutingStatusText[c.row], c.status) << c.row;
        EXPECT_EQ(s.OutingSpareText[c.row], c.spare) << c.row;
    }
}

TEST_F(NewGame, SideJobRows) {
    struct Case {
        int row, minutes;
        int64_t pay;
        double stamina;
        const char *name, *status;
    };
    const Case cases[] = {
        {0, 300, 3900, 4, "速食店", "在速食店打工中"},
        {8, 360, 30000, 6, "地铁工地", "在地铁工地打工中"},
        {10, 240, 50000, 4, "谍报组织", "在谍报组织打工中"},
        {21, 180, 14000, 4, "生物研究所", "在生物研究所打工中"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(s.JobMinutes[c.row], c.minutes) << c.row;
        EXPECT_EQ(s.JobPay[c.row], c.pay) << c.row;
        EXPECT_EQ(s.JobStaminaCost[c.row], c.stamina) << c.row;
        EXPECT_EQ(s.JobName[c.row], c.name) << c.row;
        EXPECT_EQ(s.JobStatusText[c.row], c.status) << c.row;
    }
    // Fields shared by all 22 jobs: the id is the row plus one, and both fixed texts are the same
    // for every job.
    for (int row = 0; row < s.JobCount; ++row) {
        EXPECT_EQ(s.JobId[row], row + 1) << row;
        EXPECT_EQ(s.JobTitleText[row], "正在打工") << row;
        EXPECT_EQ(s.JobSpareText[row], "打工中") << row;
    }
}

TEST_F(NewGame, TrainingRows) {
    struct Case {
        int row, kind;
        const char *name, *title, *description;
    };
    const Case cases[] = {
        {0, 6, "进行教养的修行", "教养修行中", "进行教养的修行，教养能够得到提升。"},
        {2, 8, "进行知识的修行", "智力修行中", "进行知识的修行。知识能够得到提升。"},
        {4, 10, "进行画功的修行", "画功修行中", "进行画功的修行。画功能够得到提升。"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(s.TrainingKind[c.row], c.kind) << c.row;
        EXPECT_EQ(s.TrainingName[c.row], c.name) << c.row;
        EXPECT_EQ(s.TrainingTitleText[c.row], c.title) << c.row;
        EXPECT_EQ(s.TrainingDescription[c.row], c.description) << c.row;
    }
    // Every course takes 600 minutes, costs 3000 and uses 5 stamina. Its status text is the same
    // string as its name.
    for (int row = 0; row < s.TrainingCount; ++row) {
        EXPECT_EQ(s.TrainingMinutes[row], 600) << row;
        EXPECT_EQ(s.TrainingCost[row], 3000) << row;
        EXPECT_EQ(s.TrainingStamina[row], 5) << row;
        EXPECT_EQ(s.TrainingReserved[row], "") << row;
        EXPECT_EQ(s.TrainingStatusText[row], s.TrainingName[row]) << row;
    }
}

// ---- People ----

TEST_F(NewGame, CandidateRows) {
    struct Case {
        int row;
        const char* comment;
        int workPoints, picture;
    };
    const Case cases[] = {
        {0, "拙笨", 2, 1},      {8, "相当有实力", 4, 2}, {11, "相当有实力", 5, 3},
        {12, "入行50年", 1, 3}, {13, "无", 0, 1},        {16, "很棒", 6, 4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(s.CandidateComment[c.row], c.comment) << c.row;
        EXPECT_EQ(s.CandidateWorkPoints[c.row], c.workPoints) << c.row;
        EXPECT_EQ(s.CandidatePicture[c.row], c.picture) << c.row;
    }
    // Rows 2 and 18: one nickname, two candidates.
    EXPECT_EQ(s.CandidateComment[2], s.CandidateComment[18]);
    EXPECT_NE(s.CandidateName[2], s.CandidateName[18]);
    // Row 18 shares row 2's comment but has its own name, 5 work points and picture 2.
    EXPECT_EQ(s.CandidateWorkPoints[18], 5);
    EXPECT_EQ(s.CandidatePicture[18], 2);
    // No candidate starts hired or offered.
    for (int row = 0; row < s.CandidateCount; ++row) {
        EXPECT_EQ(s.CandidateHired[row], 0) << row;
        EXPECT_EQ(s.CandidateOffered[row], 0) << row;
    }
}

TEST_F(NewGame, VoteRows) {
    // Expected chance per row, row 0 included. Row 0 has chance 0 and an empty name.
    const double chances[] = {0, 75, 40, 32, 40, 26, 32, 48, 42, 56, 50, 34, 52, 43, 35, 84};
    for (int row = 0; row < 16; ++row) EXPECT_EQ(s.VoteChance[row], chances[row]) << row;
    EXPECT_EQ(s.VoteName[0], "");
}

TEST_F(NewGame, AssetRankRows) {
    struct Case {
        int row;
        const char* occupation;
        int64_t assets;
        double step;
    };
    const Case cases[] = {
        {0, "漫画家", 12'000, 0.06},
        {1, "大手银行干部", 259'874'120, 1299.3706},
        {2, "电脑公司经营者", 1'524'100'000, 7620.5},
        {5, "菜鸟漫画家", 3'600, 0.018},
        {7, "作曲家", 5'000'000, 25},
        {67, "内阁总理大臣", 365'421, 1.827105},
        {99, "铁路研究家", 999'998'750, 4999.99375},
    };
    // The expected steps match assets / 200,000: 12,000 gives 0.06, 259,874,120 gives 1299.3706
    // and 5,000,000 gives 25. EXPECT_DOUBLE_EQ allows for the rounding in such quotients.
    for (const auto& c : cases) {
        EXPECT_EQ(s.AssetRankOccupation[c.row], c.occupation) << c.row;
        EXPECT_EQ(s.AssetRankAssets[c.row], c.assets) << c.row;
        EXPECT_DOUBLE_EQ(s.AssetRankStep[c.row], c.step) << c.row;
    }
    // Row 0 has no name, which is why PeopleNames reads the ranking from row 1.
    EXPECT_EQ(s.AssetRankName[0], "");
    for (int row = 0; row < s.AssetRankCount; ++row) {
        // Every spare field holds a set 0 rather than an empty value, the same distinction checked
        // for PlayerReserved.
        EXPECT_FALSE(s.AssetRankSpare[row].isEmpty()) << row;
        EXPECT_EQ(s.AssetRankSpare[row].whole(), 0) << row;
    }

    // Richest first; the player stands 99th, above only row 5.
    std::vector<int> order(s.AssetRankCount);
    // Row indices 0..99, sorted by assets from richest down. stable_sort keeps rows with equal
    // assets in row order, so the expected lists are fixed.
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return s.AssetRankAssets[a] > s.AssetRankAssets[b]; });
    EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 10),
              (std::vector<int>{2, 24, 69, 90, 57, 86, 51, 3, 94, 99}));
    // Row 0, at 12,000, is 99th of 100; only row 5, at 3,600, sits below it.
    EXPECT_EQ(std::vector<int>(order.end() - 5, order.end()), (std::vector<int>{20, 67, 34, 0, 5}));
}

TEST_F(NewGame, PeopleNames) {
    // One person may stand in several tables under one name; everyone else has a name of their own.
    EXPECT_EQ(s.CandidateName[1], s.VoteName[6]);
    EXPECT_EQ(s.CandidateName[1], s.AssetRankName[5]);
    EXPECT_EQ(s.CandidateName[10], s.AssetRankName[40]);

    struct Person {
        std::string table;
        int row;
        std::string name;
    };
    std::vector<Person> people;
    for (int r = 0; r < s.CandidateCount; ++r) people.push_back({"candidate", r, s.CandidateName[r]});
    // Vote and asset rows start at 1, skipping row 0, whose name is empty.
    for (int r = 1; r < s.VoteCount; ++r) people.push_back({"vote", r, s.VoteName[r]});
    for (int r = 1; r < s.AssetRankCount; ++r) people.push_back({"asset", r, s.AssetRankName[r]});

    // Exceptions to the name rule, keyed by table and row. Single-word names have neither a space
    // nor a dot. Foreign names are joined by the middle dot and have no space. The rows in repeats
    // carry a name already seen at an earlier row.
    const std::set<std::pair<std::string, int>> singleWords = {
        {"candidate", 13}, {"vote", 9}, {"vote", 10}, {"asset", 38}};
    const std::set<std::pair<std::string, int>> foreign = {
        {"vote", 5}, {"vote", 13}, {"asset", 7}, {"asset", 13}, {"asset", 15}};
    const std::set<std::pair<std::string, int>> repeats = {{"vote", 6}, {"asset", 5}, {"asset", 40}};

    std::set<std::string> seen;
    for (const auto& p : people) {
        const auto key = std::make_pair(p.table, p.row);
        const bool hasSpace = p.name.find(' ') != std::string::npos;
        const bool hasDot = p.name.find("·") != std::string::npos;
        EXPECT_FALSE(p.name.empty()) << p.table << " " << p.row;
        if (singleWords.count(key)) {
            EXPECT_FALSE(hasSpace || hasDot) << p.table << " " << p.row << " " << p.name;
        } else if (foreign.count(key)) {
            EXPECT_TRUE(hasDot && !hasSpace) << p.table << " " << p.row << " " << p.name;
        } else {
            // Every other name has exactly one space between its two parts and no middle dot.
            EXPECT_EQ(std::count(p.name.begin(), p.name.end(), ' '), 1)
                << p.table << " " << p.row << " " << p.name;
            EXPECT_FALSE(hasDot) << p.table << " " << p.row << " " << p.name;
        }
        // The walk order matters here, because the candidates are walked first. A shared name
        // counts as new at its first row and as a repeat only at the rows listed in repeats. For
        // example, candidate 1 is new, and vote 6 and asset 5 repeat it.
        const bool isNew = seen.insert(p.name).second;
        EXPECT_EQ(isNew, !repeats.count(key)) << p.table << " " << p.row << " " << p.name;
    }
}

// ---- Equipment ----

TEST_F(NewGame, EquipmentRows) {
    struct Case {
        const char* name;
        int workPoints;
        int64_t price;
    };
    const Case cases[] = {{"复印机", 3, 200'000},
                          {"传真机", 2, 210'000},
                          {"计算机", 4, 400'000},
                          {"扫描仪", 2, 190'000},
                          {"打印机", 2, 250'000}};
    // Five pieces in a fixed order, none owned at the start, followed by an empty sixth slot.
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(s.EquipmentName[row], cases[row].name) << row;
        EXPECT_EQ(s.EquipmentWorkPoints[row], cases[row].workPoints) << row;
        EXPECT_EQ(s.EquipmentPrice[row], cases[row].price) << row;
        EXPECT_EQ(s.EquipmentOwned[row], 0) << row;
    }
    EXPECT_EQ(s.EquipmentName[5], "");
}

// ---- Studio ----

TEST_F(NewGame, FurnitureTakesTheFirstSpritesAndTheFiguresTheNext) {
    // Furniture takes sprite entries 0..5 in order, and the bed and desk effect indices point at
    // entries 4 and 5.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(s.FurnitureSprite[i], i);
    EXPECT_EQ(s.FurnitureBedSprite, 4);
    EXPECT_EQ(s.PlayerDeskFxSprite, 5);
    EXPECT_EQ(s.SpriteX[0], 81);
    EXPECT_EQ(s.SpriteWidth[0], 244);
    // Each depth is a sum plus the entry index / 1000. Entry 0 adds nothing and entry 4 adds
    // 0.004, so entries whose sums are equal still differ, in index order.
    EXPECT_DOUBLE_EQ(s.SpriteDepth[0], 100 + 102);
    EXPECT_EQ(s.SpriteSrcX[4], 98);
    EXPECT_DOUBLE_EQ(s.SpriteDepth[4], -20 + 156 + 0.004);

    // Figure 0 starts with appearance 0 and the four others with appearance 1.
    const int appearance[] = {0, 1, 1, 1, 1};
    for (int figure = 0; figure < 5; ++figure) {
        const int id = s.CharacterSprite[figure];
        // The figures take the next entries, 6 to 10.
        EXPECT_EQ(id, 6 + figure) << figure;
        EXPECT_EQ(s.CharacterAppearance[figure], appearance[figure]) << figure;
        EXPECT_EQ(s.CharacterState[figure], 0) << figure;
        EXPECT_EQ(s.SpriteX[id], 0) << figure;
        EXPECT_EQ(s.SpriteY[id], -32) << figure;
        EXPECT_EQ(s.SpriteWidth[id], 16) << figure;
        EXPECT_EQ(s.SpriteHeight[id], 32) << figure;
        // For figure 0, at entry 6, the depth is 1000 - 32 + 0.006 = 968.006.
        EXPECT_DOUBLE_EQ(s.SpriteDepth[id], 1000 - 32 + id / 1000.0) << figure;
    }
    // The last entry handed out is 10, the eleventh sprite, and the active list holds 0..10 in
    // order.
    EXPECT_EQ(s.SpriteLast, 10);
    for (int i = 0; i < s.SpriteActiveCount; ++i) EXPECT_EQ(s.SpriteActiveList[i], i);
}

TEST(StudioFurniture, EachHouseGetsItsOwnPieces) {
    struct Case {
        int house, pieces, bed, deskFx;
        std::array<int, 4> assistantFx;
    };
    // House 2 gets nothing: no pieces, no sprites and zeros in every effect index. The studio's 18
    // pieces put the bed at entry 10, the desk effect at 11 and the four assistant desk effects at
    // 12..15.
    const Case cases[] = {
        {HOUSE_APARTMENT, 6, 4, 5, {0, 0, 0, 0}},
        {HOUSE_STUDIO, 18, 10, 11, {12, 13, 14, 15}},
        {2, 0, 0, 0, {0, 0, 0, 0}},
    };
    // A new Game per case, so the pool starts empty each time and the indices start at 0.
    for (const auto& c : cases) {
        Game game;
        GameState& s = game.state();
        s.PlayerHouse = c.house;
        BuildStudioFurniture(s);
        EXPECT_EQ(s.FurnitureCount, c.pieces) << c.house;
        EXPECT_EQ(s.SpriteActiveCount, c.pieces) << c.house;
        EXPECT_EQ(s.FurnitureBedSprite, c.bed) << c.house;
        EXPECT_EQ(s.PlayerDeskFxSprite, c.deskFx) << c.house;
        for (int d = 0; d < 4; ++d) EXPECT_EQ(s.AssistantDeskFxSprite[d], c.assistantFx[d]) << c.house;
    }

    // The studio's front wall is drawn after every figure.
    Game game;
    GameState& s = game.state();
    s.PlayerHouse = HOUSE_STUDIO;
    BuildStudioFurniture(s);
    // Entry 16 gets 1200 + 57 + 16 / 1000, well above the 1000 - 32 base of a figure sprite.
    EXPECT_DOUBLE_EQ(s.SpriteDepth[16], 1200 + 57 + 0.016);
    // The studio bed, entry 10 here, reads from the same source x as the apartment bed at entry 4.
    EXPECT_EQ(s.SpriteSrcX[10], 98);
}

TEST(SpritePool, HandsOutTheLowestFreeEntry) {
    Game game;
    GameState& s = game.state();
    // On an empty pool the entries come out as 0, 1, 2, 3.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(AddSprite(s, i, 10 * i, 0, 0, 8, 8, 0), i);
    // Freeing entry 1 removes it from the active list, which closes up to 0, 2, 3.
    RemoveSprite(s, 1);
    EXPECT_EQ(s.SpriteLast, 3) << "a release leaves SpriteLast alone";
    EXPECT_EQ(s.SpriteActiveCount, 3);
    EXPECT_EQ(s.SpriteActiveList[1], 2);

    // The next allocation reuses the freed entry 1, the lowest free one, and SpriteLast moves back
    // to it. Its depth is 100 + 7 + 1 / 1000.
    EXPECT_EQ(AddSprite(s, 5, 7, 1, 2, 3, 4, 100), 1);
    EXPECT_EQ(s.SpriteLast, 1);
    EXPECT_DOUBLE_EQ(s.SpriteDepth[1], 100 + 7 + 0.001);
    EXPECT_EQ(s.SpriteActiveCount, 4);
    // The active list is back in index order after the reuse.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(s.SpriteActiveList[i], i);

    // Indices below 0 or equal to the capacity are ignored, and the count stays 4.
    RemoveSprite(s, -1);
    RemoveSprite(s, Capacity(s.SpriteInUse));
    EXPECT_EQ(s.SpriteActiveCount, 4);
}

TEST(SpritePool, AFullPoolRefusesAndChangesNothing) {
    Game game;
    GameState& s = game.state();
    const int capacity = Capacity(s.SpriteInUse);
    // Fills every entry. ASSERT stops the test at once if the pool hands out an index out of
    // order.
    for (int i = 0; i < capacity; ++i) ASSERT_EQ(AddSprite(s, 1, 1, 0, 0, 1, 1, 0), i);
    // Copies of the arrays taken before the refused call, to show that it writes nothing.
    const auto xBefore = s.SpriteX;
    const auto depthBefore = s.SpriteDepth;
    EXPECT_EQ(AddSprite(s, 9, 9, 9, 9, 9, 9, 9), -1);
    EXPECT_EQ(s.SpriteLast, capacity - 1);
    EXPECT_EQ(s.SpriteX, xBefore);
    EXPECT_EQ(s.SpriteDepth, depthBefore);
    EXPECT_EQ(s.SpriteActiveCount, capacity);
}

TEST(StudioCharacters, AFigureGetsTheSpriteThePoolHandsOut) {
    Game game;
    GameState& s = game.state();
    // Entries 0, 1 and 2 are taken, then 1 is freed. The lowest free entry is now 1, and after it
    // comes 3.
    for (int i = 0; i < 3; ++i) AddSprite(s, 0, 0, 0, 0, 1, 1, 0);
    RemoveSprite(s, 1);
    // The pool hands out entry 1, though the most recent allocation was entry 2.
    EXPECT_EQ(AddStudioCharacter(s, 0), 0);
    EXPECT_EQ(s.CharacterSprite[0], 1);
    EXPECT_EQ(s.SpriteY[1], -32);
    // The second figure gets entry 3, the lowest free one once 0, 1 and 2 are taken.
    // CharacterCount counts only the two figures, not the other sprites.
    EXPECT_EQ(AddStudioCharacter(s, 1), 1);
    EXPECT_EQ(s.CharacterSprite[1], 3);
    EXPECT_EQ(s.CharacterCount, 2);
}

TEST(StudioCharacters, NoFigureWithoutASpriteOrARow) {
    Game game;
    GameState& s = game.state();
    // A full pool leaves no sprite for the figure, so it is refused and the count stays 0.
    for (int i = 0; i < Capacity(s.SpriteInUse); ++i) AddSprite(s, 0, 0, 0, 0, 1, 1, 0);
    EXPECT_EQ(AddStudioCharacter(s, 0), -1);
    EXPECT_EQ(s.CharacterCount, 0);

    Game other;
    GameState& t = other.state();
    // Here the sprite pool is empty but the figure table is full. The refusal comes before any
    // sprite is taken, as SpriteActiveCount staying 0 shows.
    t.CharacterCount = Capacity(t.CharacterSprite);
    EXPECT_EQ(AddStudioCharacter(t, 0), -1);
    EXPECT_EQ(t.CharacterCount, Capacity(t.CharacterSprite));
    EXPECT_EQ(t.SpriteActiveCount, 0) << "no sprite is taken for a refused figure";
}

// ---- Appending to a full table ----

TEST(ContentTables, AFullTableRefusesTheRow) {
    Game game;
    GameState& s = game.state();
    struct Case {
        const char* table;
        // A reference to the state's own counter, so the loop can set it near the end of the table
        // and then read what the append left.
        int32_t& counter;
        int capacity;
        std::function<int()> append;
    };
    // Magazine names and magazine attributes share MagazineCount, and each case is checked against
    // its own array's capacity. Each append must return the row it wrote.
    Case cases[] = {
        {"page formats", s.ElementCount[0], Capacity(s.ElementName[0]),
         [&] { return AddFormatElement(s, "x", 1); }},
        {"genres", s.ElementCount[2], Capacity(s.ElementName[2]), [&] { return AddGenreElement(s, "x", 1); }},
        {"themes", s.ThemeCount, Capacity(s.ThemeName), [&] { return AddTheme(s, 1, "x", 5, 1); }},
        {"novels", s.NovelCount, Capacity(s.NovelTitle), [&] { return AddNovel(s, "x", 1, 1, "x"); }},
        {"existing works", s.ExistingWorkCount, Capacity(s.ExistingWorkTitle),
         [&] { return AddExistingWork(s, "x", 1, 1, "x"); }},
        {"magazine names", s.MagazineCount, Capacity(s.MagazineName),
         [&] { return AddMagazine(s, "x", "x", 0); }},
        {"magazine attributes", s.MagazineCount, Capacity(s.MagazinePublisher),
         [&] { return SetMagazineAttributes(s, 1, 1, 2, 1, 1, 1, 1, 1, "x", 1); }},
        {"outings", s.OutingCount, Capacity(s.OutingName),
         [&] { return AddOuting(s, 1, 1, 1, "x", "", "", "", 1); }},
        {"side jobs", s.JobCount, Capacity(s.JobName),
         [&] { return AddSideJob(s, 1, 1, 1, "x", "", "", "", 1); }},
        {"training", s.TrainingCount, Capacity(s.TrainingName),
         [&] { return AddTrainingCourse(s, 1, 1, 1, "x", "", "", "", "", 6); }},
        {"candidates", s.CandidateCount, Capacity(s.CandidateName),
         [&] { return AddAssistantCandidate(s, "x", "x", 1, 1); }},
        {"vote", s.VoteCount, Capacity(s.VoteName), [&] { return AddVoteEntry(s, "x", 1); }},
        {"asset ranking", s.AssetRankCount, Capacity(s.AssetRankName),
         [&] { return AddAssetRankEntry(s, "x", "x", 1); }},
    };
    for (auto& c : cases) {
        // Leaves one free row. The first append fills it and returns capacity - 1; the next is
        // refused with -1 and leaves the counter alone.
        c.counter = c.capacity - 1;
        EXPECT_EQ(c.append(), c.capacity - 1) << c.table << ": the last row";
        EXPECT_EQ(c.counter, c.capacity) << c.table;
        EXPECT_EQ(c.append(), -1) << c.table << ": a full table";
        EXPECT_EQ(c.counter, c.capacity) << c.table;
    }
    // Nothing was written to the publisher of a row that was refused.
    s.MagazineCount = 0;
    // Publisher indices equal to the PublisherName capacity, or below 0, are refused even on an
    // empty table, so the refusal comes from the index alone. Index 0, used in the case list
    // above, is accepted.
    EXPECT_EQ(AddMagazine(s, "y", "y", Capacity(s.PublisherName)), -1);
    EXPECT_EQ(AddMagazine(s, "y", "y", -1), -1);
    EXPECT_EQ(s.MagazineCount, 0);
}

// ---- Work pace ----

TEST(WorkPace, WorkingHoursFollowThePace) {
    struct Case {
        int source, pace, preview, want;
    };
    // Source 0 reads PlayerPace, and sources 1 and 2 read PlayerPacePreview. Pace 1, 2 and 3 give
    // 8, 14 and 19 working hours; any other pace, such as 0 or 4, leaves the hours as they were.
    const Case cases[] = {
        {0, 1, 3, 8}, {0, 2, 1, 14}, {0, 3, 1, 19}, {1, 1, 3, 19},
        {2, 3, 1, 8}, {0, 0, 2, 77}, {0, 4, 2, 77}, {1, 2, 0, 77},
    };
    for (const auto& c : cases) {
        Game game;
        GameState& s = game.state();
        // 77 is not the hours of any pace, so a 77 left unchanged shows that the case did not
        // touch the hours.
        s.PlayerWorkHours = 77;
        s.PlayerPace = c.pace;
        s.PlayerPacePreview = c.preview;
        ApplyWorkPace(s, c.source);
        EXPECT_EQ(s.PlayerWorkHours, c.want)
            << "source " << c.source << ", pace " << c.pace << ", preview " << c.preview;
    }
}

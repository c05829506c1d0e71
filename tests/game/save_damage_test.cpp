// Damaged and crafted save files over a running game, odd names and titles, special files and odd
// target paths: each is refused with one message and leaves the game as it was, or is taken and
// then plays on without fault.
#include <gtest/gtest.h>

#include <algorithm>
#include <bitset>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

#include "core/savable_text.h"
#include "core/shell.h"
#include "frame/main_window.h"
#include "market/market_step.h"
#include "saveload/save_file.h"
#include "saveload/save_plan.h"
#include "support/game_step_support.h"
#include "support/morning_starts.h"
#include "support/save_tables.h"
#include "support/scripted_desktop.h"
#include "support/started_game.h"
#include "support/temp_files.h"
#include "ui/windows.h"

using namespace ink;
using ink::testing::ScriptedGame;
namespace fs = std::filesystem;

namespace {

fs::path tempFolder() {
    return ink::testing::TempFolder("inkmoor-damage");
}
using ink::testing::AdvanceTimeAtHome;
using ink::testing::ReadFile;
using ink::testing::WriteFile;

std::string encoded(const GameState& s) {
    auto e = save::EncodeSaveFile(s);
    EXPECT_EQ(e.problem, "");
    return e.bytes;
}

// A game started from the name window, with its scene and status windows open; every modal window
// that a day of play may bring is closed at once.
struct Running : ink::testing::StartedGame {
    // A game day of clock steps with the scene open, whatever windows it brings.
    void playADay() {
        answerEveryWindow();
        auto& st = s();
        AdvanceTimeAtHome(st);
        const int day = st.ClockDay;
        for (int n = 0; n < 4000 && st.ClockDay == day && st.GameRunning == 1; ++n) tick();
        EXPECT_TRUE(st.ClockDay != day || st.GameRunning == 0) << "a day went by";
    }

    // The hours the clock reads while time passes at home, started again whenever a window of the
    // day stopped it, as the player would: all 24 within a few days' ticks, unless the clock stands.
    std::bitset<24> hoursOfADay() {
        answerEveryWindow();
        auto& st = s();
        std::bitset<24> seen;
        for (int n = 0; n < 4000 && !seen.all() && st.GameRunning == 1; ++n) {
            if (st.ActivityKind == 0) AdvanceTimeAtHome(st);
            tick();
            if (st.ClockHour >= 0 && st.ClockHour < 24) seen.set(static_cast<std::size_t>(st.ClockHour));
        }
        return seen;
    }

    // Days of play as a player plays them: each starts with what a morning starts (at once on the
    // first, at nine on the others), the morning's activities follow one another, and then time
    // passes at home, started again whenever a window of the day stopped it; until the clock reads
    // its first hour again `days` midnights later. With `everyHour`, the save of every hour is read
    // again, which checks every item against its range. Returns the midnights that passed.
    int playDays(int days, bool everyHour = false) {
        answerEveryWindow();
        auto& st = s();
        const int hour = std::min(st.ClockHour, 23);
        int midnights = 0;
        morning.start(t.game);
        bool started = true;
        for (int n = 0; n < 6000 * days && st.GameRunning == 1; ++n) {
            if (midnights == days && st.ClockHour >= hour) break;
            const int day = st.ClockDay, lastHour = st.ClockHour;
            if (!started && st.ClockHour >= 9) {
                started = true;
                morning.start(t.game);
            }
            if (st.ActivityKind == 0 && !morning.startNextActivity(t.game)) AdvanceTimeAtHome(st);
            tick();
            if (st.ClockDay != day) ++midnights, started = false;
            if (everyHour && st.ClockHour != lastHour) {
                if (!readBack_) {
                    readBack_ = std::make_unique<GameState>();
                    ResetGameState(*readBack_);
                }
                std::string problem;
                const std::string_view bytes = save::EncodeSaveFileInto(st, buffer_, problem);
                save::ClearCounters(*readBack_);
                const auto fault = problem.empty() ? save::DecodeSaveFile(bytes, *readBack_) : problem;
                EXPECT_EQ(fault, std::nullopt) << "at " << st.ClockYear << "/" << st.ClockMonth << "/"
                                               << st.ClockDay << " " << st.ClockHour;
                if (fault) return midnights;
            }
        }
        return midnights;
    }

    // Three days of play from a loaded game: it still runs, every item lies in its range (with
    // `everyHour`, at every hour), and it saves through the save command a file that loads again.
    void expectThreeDaysThatSaveAgain(const fs::path& dir, bool everyHour = false) {
        EXPECT_EQ(playDays(3, everyHour), 3);
        ASSERT_EQ(s().GameRunning, 1);
        const auto outside = save::RangeProblems(s());
        EXPECT_TRUE(outside.empty()) << outside.front() << " left its range";
        EXPECT_EQ(save(dir / "after.tkv"), std::vector<std::string>{}) << "the days save";
        EXPECT_EQ(load(dir / "after.tkv"), std::vector<std::string>{}) << "and load";
    }

    // The state written as a file and loaded through the menu, then three days of play from it.
    void loadThenPlayThreeDays(const GameState& st, const fs::path& dir, bool everyHour = false) {
        ASSERT_EQ(save::WriteSaveFile(st, (dir / "start.tkv").string()), std::nullopt);
        ASSERT_EQ(load(dir / "start.tkv"), std::vector<std::string>{});
        ASSERT_EQ(s().ComicCount, st.ComicCount) << "the loaded game runs";
        expectThreeDaysThatSaveAgain(dir, everyHour);
    }

    // The load refuses the file, naming the line and what is wrong there, and the game stays as it was.
    void expectRefusedAt(const fs::path& file, int line, const std::string& what) {
        const std::string before = encoded(s());
        EXPECT_EQ(load(file), std::vector<std::string>{"存档文件已损坏，无法读取（第" + std::to_string(line) +
                                                       "行：" + what + "）。"});
        EXPECT_TRUE(encoded(s()) == before) << "the game changed";
    }

    ink::testing::MorningStarts morning;

  private:
    std::string buffer_;
    std::unique_ptr<GameState> readBack_;
    void answerEveryWindow() {
        for (int id = 1; id <= 68; ++id)
            t.player.when(static_cast<FormId>(id), [this](Form& f) {
                if (!morning.answer(f)) f.unloadMe();
            });
        t.player.answerYesNo(std::vector<bool>(200, false));
    }
    void tick() {
        main().tick();
        if (Form* scene = t.game.windows().find(FormId::Scene)) scene->tick();
    }
};

// The game's own save of a running game with one of its values replaced by a sentinel, and the
// sentinel's text in the file then replaced by the crafted item.
std::string crafted(const GameState& s, void (*mark)(GameState&), const std::string& sentinel,
                    const std::string& item) {
    auto copy = std::make_unique<GameState>(s); // far too large for the stack
    mark(*copy);
    std::string bytes = encoded(*copy);
    const auto at = bytes.find(sentinel);
    EXPECT_NE(at, std::string::npos) << sentinel;
    EXPECT_EQ(bytes.find(sentinel, at + 1), std::string::npos) << sentinel << " twice";
    if (at != std::string::npos) bytes.replace(at, sentinel.size(), item);
    return bytes;
}

// The state list's entry of the variable with that name, or none.
const save::VarRef* StateVar(std::string_view name) {
    for (const auto& v : save::StateVars())
        if (std::string_view(v.name) == name) return &v;
    return nullptr;
}

// Every element of the variable, whatever the file holds of it, set to x.
void FillVariable(GameState& st, const save::VarRef& var, double x) {
    for (int i = 0; i <= (var.dims >= 1 ? var.hi1 : 0); ++i)
        for (int j = 0; j <= (var.dims == 2 ? var.hi2 : 0); ++j)
            std::visit(
                [x](auto* p) {
                    using T = std::remove_pointer_t<decltype(p)>;
                    if constexpr (std::is_same_v<T, Currency>)
                        *p = Currency::fromDouble(x);
                    else if constexpr (std::is_arithmetic_v<T>)
                        *p = static_cast<T>(x);
                },
                var.cell(st, i, j));
}

// The ten-year game's save, dated 31 December at eight in the evening.
std::unique_ptr<GameState> TenYearsOnNewYearsEve() {
    auto st = std::make_unique<GameState>();
    ResetGameState(*st);
    EXPECT_EQ(save::DecodeSaveFile(ReadFile(fs::path(INKMOOR_CORPUS) / "ten_year.tkv"), *st), std::nullopt);
    st->ClockMonth = 12, st->ClockDay = 31, st->ClockHour = 20, st->ClockMinute = 0;
    return st;
}

} // namespace

TEST(FuzzSeeds, TheGamesOwnSavesLoad) {
    // With INKMOOR_FUZZ_SEEDS set to a folder, the saves are also left there as the fuzzer's seeds.
    Running g;
    const char* seeds = std::getenv("INKMOOR_FUZZ_SEEDS");
    const fs::path dir = seeds ? fs::path(seeds) : tempFolder();
    g.t.player.saveFiles = {(dir / "new_game.tkv").string()};
    g.main().menuClick("MSaveGame");
    g.playADay();
    g.t.player.saveFiles = {(dir / "first_day.tkv").string()};
    g.main().menuClick("MSaveGame");
    for (const char* name : {"new_game.tkv", "first_day.tkv"}) {
        EXPECT_TRUE(g.load(dir / name).empty()) << name;
        EXPECT_TRUE(save::RangeProblems(g.s()).empty()) << name;
    }
}

TEST(LoadCommand, CraftedItemsOutsideTheGamesRangesAreRefused) {
    Running g;
    auto& s = g.s();
    ASSERT_GT(s.MarketCount, 0);
    ASSERT_GT(s.AssetRankCount, 1);
    ASSERT_GT(s.CharacterCount, 0);
    ASSERT_GT(s.ThemeCount, 0);
    const std::string big = "\"" + std::string(1 << 20, 'x') + "\"";
    struct Case {
        const char* what;
        void (*mark)(GameState&);
        const char* sentinel;
        std::string item;
        const char* says;
    };
    const Case cases[] = {
        {"sprite width", [](GameState& st) { st.SpriteWidth[3] = 918273; }, "918273", "-2147483648", "范围"},
        {"clock hour", [](GameState& st) { st.ClockHour = 918273; }, "918273", "2147483647", "范围"},
        {"theme knowledge", [](GameState& st) { st.ThemeKnowledge[0] = 918273; }, "918273", "1E+300", "范围"},
        {"asset step", [](GameState& st) { st.AssetRankStep[1] = 918273; }, "918273", "1E+18", "范围"},
        {"market momentum", [](GameState& st) { st.MarketMomentum[0] = 918273; }, "918273", "1E+300", "范围"},
        {"days to the next volume", [](GameState& st) { st.MarketDaysToNextVolume[0] = 918273; }, "918273",
         "-2147483648", "范围"},
        {"copies sold", [](GameState& st) { st.MarketCopiesSold[0] = 918273; }, "918273",
         "9223372036854775000", "范围"},
        {"assets", [](GameState& st) { st.AssetRankAssets[1] = 918273; }, "918273", "9223372036854775807",
         "范围"},
        {"walk frame", [](GameState& st) { st.CharacterWalkFrame[0] = 918273; }, "918273", "2147483647",
         "范围"},
        // A figure whose plan sets no target walks to the saved one: far beyond the room it would walk
        // out of the positions a save can hold.
        {"figure's target", [](GameState& st) { st.CharacterTargetX[0] = 918273; }, "918273", "121", "范围"},
        {"figure's target below the room", [](GameState& st) { st.CharacterTargetY[0] = 918273; }, "918273",
         "-1", "范围"},
        {"money", [](GameState& st) { st.PlayerMoney = 918273; }, "918273", "1000000000000001", "范围"},
        {"unquoted name not in GBK", [](GameState& st) { st.PlayerName = "QQNAMEQQ"; }, "\"QQNAMEQQ\"",
         "\x81\x7f", "无法识别"},
        {"name longer than its window", [](GameState& st) { st.PlayerName = "QQNAMEQQ"; }, "\"QQNAMEQQ\"",
         "\"0123456789\"", "太长"},
        {"title longer than any the game gives", [](GameState& st) { st.SlotTitle[0] = "QQTITLEQQ"; },
         "\"QQTITLEQQ\"", "\"" + std::string(33, 'x') + "\"", "太长"},
        {"name of a megabyte", [](GameState& st) { st.PlayerName = "QQNAMEQQ"; }, "\"QQNAMEQQ\"", big,
         "太长"},
        {"market title of a megabyte", [](GameState& st) { st.MarketTitle[0] = "QQTITLEQQ"; },
         "\"QQTITLEQQ\"", big, "太长"},
        // Values within the old broad bounds that the rules cannot take.
        {"mouth frame without a picture", [](GameState& st) { st.SpeechMouthFrame = 918273; }, "918273", "5",
         "范围"},
        {"stamina cap below its floor", [](GameState& st) { st.PlayerStaminaCap = 918273; }, "918273",
         "1E-07", "范围"},
        {"stamina cap a denormal", [](GameState& st) { st.PlayerStaminaCap = 918273; }, "918273", "1E-320",
         "范围"},
        {"fame past its top", [](GameState& st) { st.PlayerFame = 918273; }, "918273", "1E+09", "范围"},
        {"slot work points below 0", [](GameState& st) { st.SlotWorkPoints[0] = 918273; }, "918273",
         "-1000000", "范围"},
        {"appearance past the pictures", [](GameState& st) { st.CharacterAppearance[0] = 918273; }, "918273",
         "1000000", "范围"},
        {"appearance below 0", [](GameState& st) { st.CharacterAppearance[0] = 918273; }, "918273",
         "-1000000", "范围"},
        {"figure block width", [](GameState& st) { st.CharacterBlockWidth = 918273; }, "918273", "100000",
         "范围"},
        {"status age past its ticks", [](GameState& st) { st.StatusAge = 918273; }, "918273", "1000000",
         "范围"},
        // Indexes, codes and caps past their tables, pictures and floors.
        {"window argument past the comics", [](GameState& st) { st.WinArg[45] = 918273; }, "918273", "641",
         "范围"},
        {"window mode below 0", [](GameState& st) { st.WinMode[5] = 918273; }, "918273", "-1", "范围"},
        {"window open neither 0 nor 1", [](GameState& st) { st.WinOpen[6] = 918273; }, "918273", "2", "范围"},
        {"activity kind that does not exist", [](GameState& st) { st.ActivityKind = 918273; }, "918273", "5",
         "范围"},
        {"game-over reason that does not exist", [](GameState& st) { st.GameOverReason = 918273; }, "918273",
         "3", "范围"},
        {"house that does not exist", [](GameState& st) { st.PlayerHouse = 918273; }, "918273", "2", "范围"},
        {"life state that does not exist", [](GameState& st) { st.PlayerLifeState = 918273; }, "918273", "-1",
         "范围"},
        {"novel past the novels", [](GameState& st) { st.NovelChosen = 918273; }, "918273", "65", "范围"},
        {"desk effect frame past its pictures", [](GameState& st) { st.PlayerDeskFxFrame = 918273; },
         "918273", "5", "范围"},
        {"skill below 0", [](GameState& st) { st.SkillIdea = 918273; }, "918273", "-1", "范围"},
        {"skill cap below its floor", [](GameState& st) { st.SkillDrawingCap = 918273; }, "918273", "1E-07",
         "范围"},
        {"theme knowledge cap below its floor", [](GameState& st) { st.ThemeKnowledgeCap = 918273; },
         "918273", "0.5", "范围"},
        {"level past the last", [](GameState& st) { st.PlayerLevel = 918273; }, "918273", "11", "范围"},
        {"tutorial step past the last", [](GameState& st) { st.TutorialStep = 918273; }, "918273", "13",
         "范围"},
        {"level-up page past its lines", [](GameState& st) { st.LevelUpMsgPage = 918273; }, "918273", "11",
         "范围"},
        {"candidate row past the candidates", [](GameState& st) { st.CandidateListRow[0] = 918273; },
         "918273", "65", "范围"},
        {"assistant at a desk past the candidates", [](GameState& st) { st.AssistantAtDesk[0] = 918273; },
         "918273", "65", "范围"},
        {"theme row past the themes", [](GameState& st) { st.ThemeListRow[0] = 918273; }, "918273", "257",
         "范围"},
        {"current slot past the slots", [](GameState& st) { st.SlotCurrent = 918273; }, "918273", "6",
         "范围"},
        {"gain below 0", [](GameState& st) { st.GainAmount[0] = 918273; }, "918273", "-1", "范围"},
        {"vote chance past 100 percent", [](GameState& st) { st.VoteChance[1] = 918273; }, "918273", "101",
         "范围"},
        // Indexes past their tables, codes the rules do not have, negative counts and days.
        {"comic state that does not exist",
         [](GameState& st) {
             st.ComicCount = 1;
             st.ComicState[0] = 918273;
         },
         "918273", "12", "范围"},
        {"comic's magazine past the magazines",
         [](GameState& st) {
             st.ComicCount = 1;
             st.ComicMagazine[0] = 918273;
         },
         "918273", "65", "范围"},
        {"broadcast weekday past Saturday",
         [](GameState& st) {
             st.ComicCount = 1;
             st.ComicAnimeWeekday[0] = 918273;
         },
         "918273", "7", "范围"},
        {"volume count below 0",
         [](GameState& st) {
             st.ComicCount = 1;
             st.ComicVolumeCount[0] = 918273;
         },
         "918273", "-1", "范围"},
        {"award days below 0",
         [](GameState& st) {
             st.ComicCount = 1;
             st.ComicAwardDaysLeft[0] = 918273;
         },
         "918273", "-1", "范围"},
        {"picked comic past the records", [](GameState& st) { st.ComicPickRow = 918273; }, "918273", "641",
         "范围"},
        {"milestone volume below 0", [](GameState& st) { st.MilestoneVolume[1] = 918273; }, "918273", "-1",
         "范围"},
        {"magazine's publisher past the publishers", [](GameState& st) { st.MagazinePublisher[0] = 918273; },
         "918273", "6", "范围"},
        {"prize edition below the first", [](GameState& st) { st.PublisherPrizeEdition[0] = 918273; },
         "918273", "5", "范围"},
        {"work pace that does not exist", [](GameState& st) { st.PlayerPace = 918273; }, "918273", "4",
         "范围"},
        {"held row past the slots", [](GameState& st) { st.HoldRow = 918273; }, "918273", "7", "范围"},
        {"event type that does not exist", [](GameState& st) { st.EventType[0] = 918273; }, "918273", "17",
         "范围"},
        {"event days below 0", [](GameState& st) { st.EventDaysLeft[0] = 918273; }, "918273", "-1", "范围"},
        {"event's comic past the records", [](GameState& st) { st.EventTarget[0] = 918273; }, "918273", "641",
         "范围"},
        {"merchandise kind that does not exist", [](GameState& st) { st.EventMagazine[0] = 918273; },
         "918273", "5", "范围"},
        {"sprites in use past the pool", [](GameState& st) { st.SpriteActiveCount = 918273; }, "918273",
         "502", "范围"},
        // Indexes past their tables and codes the rules do not have.
        {"serial offer from a magazine past the table",
         [](GameState& st) { st.SerialOfferMagazine = 918273; }, "918273", "65", "范围"},
        {"comic under review before the records", [](GameState& st) { st.ReviewComic = 918273; }, "918273",
         "-1", "范围"},
        {"asset order past the table", [](GameState& st) { st.AssetRankOrder[0] = 918273; }, "918273", "257",
         "范围"},
        {"outing longer than the tables' longest activity", [](GameState& st) { st.OutingMinutes[0] = 918273; },
         "918273", "601", "范围"},
        {"side job longer than the tables' longest activity", [](GameState& st) { st.JobMinutes[0] = 918273; },
         "918273", "601", "范围"},
        {"training longer than the tables' longest activity",
         [](GameState& st) { st.TrainingMinutes[0] = 918273; }, "918273", "601", "范围"},
        {"deadline further off than any month", [](GameState& st) { st.SlotDaysLeft[0] = 918273; }, "918273",
         "63", "范围"},
        {"figure without a sprite", [](GameState& st) { st.CharacterSprite[0] = 918273; }, "918273", "-1",
         "范围"},
        {"figure's sprite past the figures'", [](GameState& st) { st.CharacterSprite[0] = 918273; }, "918273",
         "11", "范围"},
        {"figure state without a plan", [](GameState& st) { st.CharacterState[0] = 918273; }, "918273", "7",
         "范围"},
        {"theme pick past the themes", [](GameState& st) { st.ThemePickList[0] = 918273; }, "918273", "257",
         "范围"},
        {"element row past its table", [](GameState& st) { st.SlotElementRow[0][0] = 918273; }, "918273",
         "129", "范围"},
        {"slot setting theme below the drawn ones", [](GameState& st) { st.SlotSettingTheme[0][0] = 918273; },
         "918273", "-3", "范围"},
        {"slot magazine past the table", [](GameState& st) { st.SlotMagazine[0] = 918273; }, "918273", "65",
         "范围"},
        {"slot kind that does not exist", [](GameState& st) { st.SlotKind[0] = 918273; }, "918273", "7",
         "范围"},
        {"slot comic past the records", [](GameState& st) { st.SlotComic[0] = 918273; }, "918273", "641",
         "范围"},
        {"finished slot past the six", [](GameState& st) { st.SlotJustFinished = 918273; }, "918273", "6",
         "范围"},
        {"comic's source that does not exist",
         [](GameState& st) {
             st.ComicCount = 1;
             st.ComicSource[0] = 918273;
         },
         "918273", "4", "范围"},
        {"comic's commissioning magazine past the magazines",
         [](GameState& st) {
             st.ComicCount = 1;
             st.ComicCommissionMagazine[0] = 918273;
         },
         "918273", "65", "范围"},
    };
    const fs::path dir = tempFolder();
    const std::string before = encoded(s);
    for (const auto& c : cases) {
        WriteFile(dir / "bad.tkv", crafted(s, c.mark, c.sentinel, c.item));
        const auto messages = g.load(dir / "bad.tkv");
        ASSERT_EQ(messages.size(), 1u) << c.what;
        EXPECT_NE(messages[0].find(c.says), std::string::npos) << c.what << ": " << messages[0];
        EXPECT_NE(messages[0].find("行"), std::string::npos) << c.what << ": the line is named";
        EXPECT_EQ(encoded(s), before) << c.what << ": the game changed";
        EXPECT_TRUE(g.t.game.windows().isLoaded(FormId::Scene)) << c.what;
        EXPECT_TRUE(ClockRunning(g.t.game)) << c.what;
    }
}

// Files kept beside the fuzzer's seeds, made from the first day's save and the ten-year one: a count
// lowered under its rows, lines after the last item, values out of range as the last items of their
// lines, a count past its table, events of a reserved type, and the player's figure at the last
// desk's step of the way back. Each is refused with a message that names the line where the fault
// stands, also where the fault lies in how items go together rather than in one item's range.
TEST(LoadCommand, ReproducersAreRefusedOnTheLineOfTheirFault) {
    Running g;
    const fs::path folder = INKMOOR_REPRODUCERS;
    const struct {
        const char* file;
        const char* message;
    } cases[] = {
        {"furniture_count_lowered.tkv", "存档文件已损坏，无法读取（第8599行：最后一项之后还有多余的内容）。"},
        {"junk_after_the_end.tkv", "存档文件已损坏，无法读取（第8605行：最后一项之后还有多余的内容）。"},
        {"unknown_block_after_the_end.tkv",
         "存档文件已损坏，无法读取（第8605行：最后一项之后还有多余的内容）。"},
        {"mouth_frame_without_a_picture.tkv", "存档文件已损坏，无法读取（第137行：数字超出了范围）。"},
        {"clock_hour_past_the_day.tkv", "存档文件已损坏，无法读取（第139行：数字超出了范围）。"},
        {"stamina_cap_a_denormal.tkv", "存档文件已损坏，无法读取（第141行：数字超出了范围）。"},
        {"vote_count_past_its_table.tkv", "存档文件已损坏，无法读取（第260行：数量超出了上限（最多32））。"},
        {"event_queue_full_of_a_reserved_type.tkv", "存档文件已损坏，无法读取（第7029行：事件的种类不对）。"},
        {"player_figure_at_the_last_desks_step_walking.tkv",
         "存档文件已损坏，无法读取（第800行：人物的行走状态不对）。"},
        {"ten_years_player_figure_at_the_last_desks_step.tkv",
         "存档文件已损坏，无法读取（第818行：人物的行走状态不对）。"},
    };
    const std::string before = encoded(g.s());
    for (const auto& c : cases) {
        ASSERT_TRUE(fs::is_regular_file(folder / c.file)) << c.file;
        EXPECT_EQ(g.load(folder / c.file), std::vector<std::string>{c.message}) << c.file;
        EXPECT_EQ(encoded(g.s()), before) << c.file << ": the game changed";
        EXPECT_TRUE(g.t.game.windows().isLoaded(FormId::Scene)) << c.file;
        EXPECT_TRUE(ClockRunning(g.t.game)) << c.file;
    }
}

// A save of a game at capacity, cut where its 190,500 volume entries past 200 begin, is a cut file:
// refused, and the game stays as it was. The whole file brings every entry back.
TEST(LoadCommand, AFullSaveCutBeforeItsVolumesPast200IsRefused) {
    Running g;
    auto full = std::make_unique<GameState>(g.s());
    full->ComicCount = 635;
    for (int c = 0; c < full->ComicCount; ++c) {
        full->ComicTitle[c] = "漫画" + std::to_string(c);
        full->ComicVolumeCount[c] = 501;
        for (int v = 0; v < 501; ++v) {
            full->VolumePopularity[c][v] = 300 + v % 7;
            full->VolumeStock[c][v] = 150'000;
            full->VolumeCopiesSold[c][v] = 2000 + v;
            full->VolumePrice[c][v] = Currency::fromYen(420);
        }
    }
    const std::string bytes = encoded(*full);
    const std::size_t block = bytes.find("\"VolumesBeyond200\",190500\r\n");
    ASSERT_NE(block, std::string::npos);
    const std::string cut = bytes.substr(0, block);
    const auto lines = std::count(cut.begin(), cut.end(), '\n');
    const fs::path dir = tempFolder();
    WriteFile(dir / "cut.tkv", cut);
    WriteFile(dir / "full.tkv", bytes);
    const std::string before = encoded(g.s());
    EXPECT_EQ(g.load(dir / "cut.tkv"),
              std::vector<std::string>{"存档文件已损坏，无法读取（文件在第" + std::to_string(lines + 1) +
                                       "行提前结束了）。"});
    EXPECT_EQ(encoded(g.s()), before) << "the game changed";
    EXPECT_TRUE(ClockRunning(g.t.game));

    ASSERT_EQ(g.load(dir / "full.tkv"), std::vector<std::string>{});
    EXPECT_EQ(g.s().VolumeStock[634][500], 150'000);
    EXPECT_EQ(g.s().VolumeCopiesSold[0][201], 2201);
}

TEST(LoadCommand, UnquotedTextsAndValuesAtTheEndsOfTheirRangesPlayOn) {
    Running g;
    auto& s = g.s();
    // Texts written without their quotes read through the same code page.
    std::string bytes = crafted(
        s,
        [](GameState& st) {
            st.PlayerName = "QQNAMEQQ";
            st.MarketTitle[0] = "QQTITLEQQ";
            st.AssetRankName[1] = "QQRANKQQ";
        },
        "\"QQNAMEQQ\"", "\xB0\xA2\xC3\xF7");                                    // 阿明
    bytes.replace(bytes.find("\"QQTITLEQQ\""), 11, "\xD0\xC7\xD6\xAE\xBA\xA3"); // 星之海
    bytes.replace(bytes.find("\"QQRANKQQ\""), 10, "\xD0\xC7");                  // 星
    const fs::path dir = tempFolder();
    WriteFile(dir / "unquoted.tkv", bytes);
    ASSERT_EQ(g.load(dir / "unquoted.tkv"), std::vector<std::string>{});
    EXPECT_EQ(s.PlayerName, "阿明");
    EXPECT_EQ(s.MarketTitle[0], "星之海");
    EXPECT_EQ(s.AssetRankName[1], "星");
    g.playADay();
    g.t.player.saveFiles = {(dir / "again.tkv").string()};
    g.main().menuClick("MSaveGame");
    EXPECT_EQ(g.t.player.messages(), std::vector<std::string>{}) << "the game saves again";

    // Every value the damaged files pushed past the game's ranges, now at the ends of them.
    s.SpriteWidth[s.CharacterSprite[0] >= 0 ? s.CharacterSprite[0] : 0] = 100'000;
    s.ClockHour = 23;
    s.ThemeKnowledge[0] = ranges::kPoints;
    s.AssetRankStep[1] = ranges::kAssetStepLimit;
    s.MarketMomentum[0] = ranges::kWide;
    s.MarketDaysToNextVolume[0] = -1'000'000;
    s.MarketCopiesSold[0] = ranges::kCopiesLimit;
    s.AssetRankAssets[1] = ranges::kMoneyLimit;
    s.CharacterWalkFrame[0] = 5;
    s.PlayerMoney = ranges::kMoneyLimit - 1;
    ASSERT_TRUE(save::RangeProblems(s).empty());
    ASSERT_FALSE(save::WriteSaveFile(s, (dir / "ends.tkv").string()));
    ASSERT_EQ(g.load(dir / "ends.tkv"), std::vector<std::string>{});
    g.playADay();
    AddMoney(g.t.game, ranges::kMoneyLimit);
    EXPECT_EQ(s.PlayerMoney, ranges::kMoneyLimit) << "money stops at the top of its range";
    AddMoney(g.t.game, -3 * ranges::kMoneyLimit);
    EXPECT_EQ(s.PlayerMoney, -ranges::kMoneyLimit);
    WalkAssetRanking(g.t.game);
    EXPECT_TRUE(save::RangeProblems(s).empty()) << save::RangeProblems(s).front();
    g.t.player.saveFiles = {(dir / "again.tkv").string()};
    g.main().menuClick("MSaveGame");
    EXPECT_EQ(g.load(dir / "again.tkv"), std::vector<std::string>{}) << "what the game saved loads";
}

// Every item that play moves by itself, each at the foot and at the top of its range, in every
// element the file holds, in a ten-year game's save dated 31 December in the evening: the file is
// refused on the line of its fault and the game does not change, or it plays three days into the new
// year and saves through the save command a file that loads again.
TEST(LoadCommand, ItemsPlayMovesAtTheEndsOfTheirRangesPlayThreeDaysAndSaveAgain) {
    constexpr const char* kNoDate = "日期不对"; // month 0 or day 0
    const struct {
        const char* name;
        const char* refusedAtFoot = nullptr;
    } items[] = {
        {"ClockYear"},
        {"ClockMonth", kNoDate},
        {"ClockDay", kNoDate},
        {"ClockWeekday"},
        {"ClockHour"},
        {"ClockMinute"},
        {"ClockSubTicks"},
        {"PlayerMoney"},
        {"PlayerFame"},
        {"PlayerExperience"},
        {"PlayerStamina"},
        {"ActivityMinutesLeft"},
        {"StatusAge"},
        {"CharacterAnimCounter"},
        {"MagazineOfferDays"},
        {"MarketCopiesSold"},
        {"MarketBaseSales"},
        {"MarketMomentum"},
        {"MarketVolumeCount"},
        {"MarketDaysToNextVolume"},
        {"AssetRankAssets"},
        {"AssetRankStep"},
        {"VolumeCopiesSold"},
        {"VolumeStock"},
        {"VolumePopularity"},
        {"ComicCopiesTotal"},
        {"ComicCopiesSold"},
        {"ComicRoyalties"},
        {"ComicScore"},
        {"ComicInstallments"},
        {"ComicTopCount"},
        {"ComicBottomCount"},
        {"ComicAnimeEpisodes"},
        {"ComicAnimeLowWeeks"},
        {"ComicAnimeDaysLeft"},
        {"ComicFilmDays"},
        {"ComicFilmAudience"},
        {"SlotProgress"},
        {"SlotDaysLeft"},
        {"EventDaysLeft"},
        {"MagazineRelation"},
        {"PublisherRelation"},
        {"SpriteX"},
        {"SpriteY"},
    };
    const auto start = TenYearsOnNewYearsEve();
    const int clockLine = ink::testing::LineOfGroup(*start, 9);
    const fs::path dir = tempFolder();
    Running g;
    for (const auto& item : items) {
        const save::VarRef* var = StateVar(item.name);
        ASSERT_NE(var, nullptr) << item.name;
        for (const bool top : {false, true}) {
            const double end = top ? var->range.hi : var->range.lo;
            SCOPED_TRACE(::testing::Message() << item.name << " at " << end);
            auto st = std::make_unique<GameState>(*start);
            FillVariable(*st, *var, end);
            if (!top && item.refusedAtFoot) {
                ASSERT_EQ(save::WriteSaveFile(*st, (dir / "start.tkv").string()), std::nullopt);
                g.expectRefusedAt(dir / "start.tkv", clockLine, item.refusedAtFoot);
                continue;
            }
            g.loadThenPlayThreeDays(*st, dir);
        }
    }
}

// Items a file may give together that play once carried past their ranges: a rival's momentum and
// volumes wound up from the tops of their ranges, a countdown of a slot no rival winds up, and the
// player's figure at a far corner of the scene.
TEST(LoadCommand, ItemsAFileGivesTogetherStayInTheirRangesThroughThreeDaysOfPlay) {
    const struct {
        const char* what;
        void (*set)(GameState&);
    } cases[] = {
        {"rivals due a volume at the tops of their ranges",
         [](GameState& s) {
             for (int m = 0; m < s.MarketCount; ++m) {
                 if (s.MarketComic[m] >= 0) continue;
                 s.MarketComplete[m] = 0, s.MarketDaysToNextVolume[m] = 1;
                 s.MarketBaseSales[m] = ranges::kWide;
                 s.MarketVolumeCount[m] = s.MarketFinalVolume[m] = static_cast<int>(ranges::kWide);
             }
         }},
        {"rival slots that no rival owns, counted down to the foot",
         [](GameState& s) {
             for (int m = 0; m < s.MarketCount; ++m)
                 if (s.MarketComic[m] < 0) s.MarketComplete[m] = 0, s.MarketDaysToNextVolume[m] = -1'000'000;
             for (auto& slot : s.RivalSlot) slot = -1;
         }},
        {"the player's figure at the scene's far corner",
         [](GameState& s) {
             s.SpriteX[s.CharacterSprite[0]] = -99'996, s.SpriteY[s.CharacterSprite[0]] = -99'999;
         }},
    };
    const auto start = TenYearsOnNewYearsEve();
    const fs::path dir = tempFolder();
    Running g;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto st = std::make_unique<GameState>(*start);
        c.set(*st);
        g.loadThenPlayThreeDays(*st, dir);
    }
}

// Every amount of the tables that the set-up builds and play only reads, and the knowledge the
// themes hold, each as a whole at the foot and at the top of its range, in the ten-year game's save
// dated 31 December in the evening: the game plays three days in which the player starts an own story
// on a listed theme, an adaptation, a side job, an outing and a training course, with every item in
// its range at every hour, and saves through the save command a file that loads again. Past either
// end the file is refused on the line of the table's first row, and the game does not change.
TEST(LoadCommand, SetUpTablesAtTheEndsOfTheirRangesPlayThreeDaysOfWhatAPlayerStarts) {
    const struct {
        const char* name;
        bool noOwnStoryAtFoot = false; // no theme with points to spend
    } items[] = {
        {"ThemeFactor"},
        {"ThemeKnowledge", true},
        {"ElementValue"},
        {"NovelPopularity"},
        {"NovelPublisher"},
        {"ExistingWorkFame"},
        {"ExistingWorkPopularity"},
        {"OutingCost"},
        {"OutingMinutes"},
        {"JobPay"},
        {"JobMinutes"},
        {"JobStaminaCost"},
        {"TrainingCost"},
        {"TrainingMinutes"},
        {"TrainingStamina"},
        {"MagazineFee"},
        {"MagazineVolumePrice"},
        {"MagazineVolumeShare"},
        {"MagazineStandard"},
        {"MagazineWorkCount"},
        {"EquipmentPrice"},
        {"EquipmentWorkPoints"},
        {"CandidateWorkPoints"},
    };
    const auto start = TenYearsOnNewYearsEve();
    const fs::path dir = tempFolder();
    Running g;
    for (const auto& item : items) {
        const save::VarRef* var = StateVar(item.name);
        ASSERT_NE(var, nullptr) << item.name;
        for (const bool top : {false, true}) {
            const double end = top ? var->range.hi : var->range.lo;
            SCOPED_TRACE(::testing::Message() << item.name << " at " << end);
            // One past the end, in a file the writer is made to write as it stands.
            auto past = std::make_unique<GameState>(*start);
            FillVariable(*past, *var, top ? end + 1 : end - 1);
            std::string buffer, problem;
            const std::string bytes(save::EncodeSaveFileInto(*past, buffer, problem));
            WriteFile(dir / "past.tkv", bytes);
            g.expectRefusedAt(dir / "past.tkv",
                              save::LineOfItem(bytes, *past, save::PlaceOfCell(var->cell(*past, 0, 0))),
                              "数字超出了范围");

            auto st = std::make_unique<GameState>(*start);
            FillVariable(*st, *var, end);
            g.morning = {};
            g.loadThenPlayThreeDays(*st, dir, true);
            const auto& m = g.morning;
            if (top || !item.noOwnStoryAtFoot) {
                EXPECT_GT(m.ownStories, 0);
            }
            EXPECT_GT(m.adaptations, 0);
            EXPECT_GT(m.purchases, 0);
            EXPECT_GT(m.sideJobs, 0);
            EXPECT_GT(m.outings, 0);
            EXPECT_GT(m.courses, 0);
        }
    }
}

// A game started on 29 February holds 1970-02-29, a day 1970's February lacks: its save loads again
// and saves the very same bytes, and its first midnight turns to 1 March.
TEST(LoadCommand, AGameStartedOn29FebruarySavesLoadsAndTurnsTo1March) {
    ScriptedGame t;
    ink::testing::StartRunningGame(t, DateTime{2028, 2, 29, 2, 21, 0, 0, 0});
    auto& s = t.game.state();
    ASSERT_EQ(s.ClockYear * 10000 + s.ClockMonth * 100 + s.ClockDay, 19700229);
    const fs::path dir = tempFolder();
    t.player.saveFiles = {(dir / "leap.tkv").string()};
    ink::testing::MainFrameOf(t).menuClick("MSaveGame");
    t.player.openFiles = {(dir / "leap.tkv").string()};
    ink::testing::MainFrameOf(t).menuClick("MLoadGame");
    EXPECT_EQ(t.player.messages(), std::vector<std::string>{});
    EXPECT_TRUE(encoded(s) == ReadFile(dir / "leap.tkv")) << "the loaded game saves other bytes";
    AdvanceTimeAtHome(s);
    for (int n = 0; n < 100 && s.ClockDay == 29; ++n) ink::testing::TickToNextClockStep(t);
    EXPECT_EQ(s.ClockMonth * 100 + s.ClockDay, 301);
}

TEST(LoadCommand, AFullRecordTableWithAComicBeingDrawnIsRefused) {
    // Play starts a comic only while the records keep a row for it: a file whose records are full
    // while a manuscript waits for its title has no sound way on, and is refused.
    Running g;
    const fs::path dir = tempFolder();
    struct Case {
        int comics;
        bool taken;
    };
    for (const Case c : {Case{641, false}, Case{640, true}}) {
        auto st = std::make_unique<GameState>(g.s());
        st->ComicCount = c.comics;
        for (int n = 0; n < c.comics; ++n) st->ComicTitle[n] = "作品" + std::to_string(n);
        st->SlotProgress[0] = 200; // finished, waiting for its title
        st->SlotWorkNeeded[0] = 100;
        st->SlotKind[0] = 0; // a comic of its own
        ASSERT_EQ(save::WriteSaveFile(*st, (dir / "full.tkv").string()), std::nullopt);
        const auto messages = g.load(dir / "full.tkv");
        if (c.taken) {
            EXPECT_EQ(messages, std::vector<std::string>{}) << c.comics;
        } else {
            ASSERT_EQ(messages.size(), 1u) << c.comics;
            EXPECT_NE(messages[0].find("行：漫画的记录已经满了"), std::string::npos) << messages[0];
        }
    }
}

TEST(LoadCommand, AnEventOfAReservedTypeIsRefused) {
    // Play queues none, and a reserved entry is never freed: a queue of them would hold every
    // deadline, verdict and broadcast for good.
    Running g;
    const fs::path dir = tempFolder();
    const std::string before = encoded(g.s());
    for (const int type : {1, 3}) {
        auto st = std::make_unique<GameState>(g.s());
        st->EventType[64] = type;
        ASSERT_EQ(save::WriteSaveFile(*st, (dir / "reserved.tkv").string()), std::nullopt);
        const auto messages = g.load(dir / "reserved.tkv");
        ASSERT_EQ(messages.size(), 1u) << type;
        EXPECT_NE(messages[0].find("行：事件的种类不对"), std::string::npos) << messages[0];
        EXPECT_EQ(encoded(g.s()), before) << type << ": the game changed";
    }
}

// Every walk step and walking flag that a file may give the player's figure and an assistant's, in
// the flat of a first day's save and in the studio of a ten-year game's: a step that the figure's
// plan never takes there is refused on the figure's line, and the game does not change; with any
// other the clock turns through every hour of a day.
TEST(LoadCommand, EveryWalkStepAFileGivesAFigureLetsTheDayGoOn) {
    const auto& vars = save::StateVars();
    auto rangeOf = [&](std::string_view name) {
        for (const auto& v : vars)
            if (name == v.name) return v.range;
        ADD_FAILURE() << name;
        return VarRange{};
    };
    const VarRange steps = rangeOf("CharacterState"), flags = rangeOf("CharacterWalking");
    const struct {
        const char* file;
        bool studio;
    } seeds[] = {{"first_day.tkv", false}, {"ten_year.tkv", true}};
    // The figure's row and the last step of its plan, in the flat and in the studio: the player's
    // way to bed is longer in the studio, and the last desk's way back has a step more.
    const struct {
        int row;
        int lastInFlat, lastInStudio;
    } figures[] = {{0, 2, 5}, {1, 5, 5}, {4, 6, 6}};
    const fs::path dir = tempFolder();
    for (const auto& seed : seeds) {
        Running g;
        auto start = std::make_unique<GameState>();
        ResetGameState(*start);
        ASSERT_EQ(save::DecodeSaveFile(ReadFile(fs::path(INKMOOR_CORPUS) / seed.file), *start), std::nullopt);
        ASSERT_EQ(start->PlayerHouse, seed.studio ? 1 : 0) << seed.file;
        for (const auto& figure : figures)
            for (auto step = static_cast<int>(steps.lo); step <= steps.hi; ++step)
                for (auto flag = static_cast<int>(flags.lo); flag <= flags.hi; ++flag) {
                    SCOPED_TRACE(::testing::Message() << seed.file << ": figure " << figure.row << " at step "
                                                      << step << ", walking flag " << flag);
                    auto st = std::make_unique<GameState>(*start);
                    st->CharacterState[figure.row] = step;
                    st->CharacterWalking = flag;
                    ASSERT_EQ(save::WriteSaveFile(*st, (dir / "figure.tkv").string()), std::nullopt);
                    const std::string before = encoded(g.s());
                    const auto messages = g.load(dir / "figure.tkv");
                    if (step > (seed.studio ? figure.lastInStudio : figure.lastInFlat)) {
                        const int line = ink::testing::LineOfGroup(*st, 42) + figure.row;
                        EXPECT_EQ(messages, std::vector<std::string>{"存档文件已损坏，无法读取（第" +
                                                                     std::to_string(line) +
                                                                     "行：人物的行走状态不对）。"});
                        EXPECT_TRUE(encoded(g.s()) == before) << "the game changed";
                        continue;
                    }
                    ASSERT_EQ(messages, std::vector<std::string>{});
                    EXPECT_TRUE(g.hoursOfADay().all())
                        << "the clock stands at " << g.s().ClockHour << ":" << g.s().ClockMinute
                        << ", walking flag " << g.s().CharacterWalking;
                }
    }
}

TEST(LoadCommand, SpecialFilesReturnAtOnceWithAMessage) {
    Running g;
    const fs::path dir = tempFolder();
    ASSERT_EQ(::mkfifo((dir / "pipe.tkv").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", dir / "zero.tkv");
    fs::create_directory(dir / "folder.tkv");
    {
        // A sparse file past the limit: no bytes on disk.
        std::ofstream(dir / "huge.tkv").close();
        fs::resize_file(dir / "huge.tkv", save::kLargestSaveFile + 1);
    }
    const std::string before = encoded(g.s());
    const struct {
        const char* name;
        const char* says;
    } cases[] = {{"pipe.tkv", save::kNotASaveFile},
                 {"zero.tkv", save::kNotASaveFile},
                 {"folder.tkv", save::kNotASaveFile},
                 {"huge.tkv", save::kTooLarge}};
    for (const auto& c : cases) {
        EXPECT_EQ(g.load(dir / c.name), std::vector<std::string>{c.says}) << c.name;
        EXPECT_EQ(encoded(g.s()), before) << c.name;
    }
}

TEST(SaveCommand, LongNamesAndLinksSave) {
    Running g;
    const fs::path dir = tempFolder();
    // The longest names a folder holds leave no room for a temporary name made from them.
    const fs::path longName = dir / (std::string(246, 'a') + ".tkv");
    g.t.player.saveFiles = {longName.string()};
    g.main().menuClick("MSaveGame");
    EXPECT_EQ(g.t.player.messages(), std::vector<std::string>{});
    EXPECT_EQ(ReadFile(longName), encoded(g.s()));

    // A save over a symbolic link replaces the file it names and keeps the link.
    fs::create_directory(dir / "saves");
    WriteFile(dir / "saves" / "real.tkv", "previous");
    fs::create_symlink("saves/real.tkv", dir / "link.tkv");
    g.t.player.saveFiles = {(dir / "link.tkv").string()};
    g.main().menuClick("MSaveGame");
    EXPECT_EQ(g.t.player.messages(), std::vector<std::string>{});
    EXPECT_TRUE(fs::is_symlink(dir / "link.tkv"));
    EXPECT_EQ(ReadFile(dir / "saves" / "real.tkv"), encoded(g.s()));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "saves"), fs::directory_iterator()), 1)
        << "no temporary file left";
}

TEST(NameAndTitleWindows, TextsASaveCannotHoldAreRefusedWhereTyped) {
    const char* unsavable[] = {"阿明😀", "김철수", "𠀀"};
    for (const char* text : unsavable) EXPECT_FALSE(SavableText(text)) << text;
    EXPECT_TRUE(SavableText("阿明 Ink"));

    ScriptedGame t;
    StartProgram(t.game);
    bool typedAgain = false;
    t.player.once(FormId::NewGameName, [&](Form& f) {
        f.setText("Text1", "김철수");
        f.click("Command1");
        typedAgain = t.game.windows().isLoaded(FormId::NewGameName);
        f.setText("Text1", "阿明");
        f.click("Command1");
    });
    t.game.windows().find(FormId::MainFrame)->menuClick("MNewGame");
    EXPECT_TRUE(typedAgain) << "the name window stays open";
    EXPECT_EQ(t.player.messages(), std::vector<std::string>{kUnsavableName});
    EXPECT_EQ(t.game.state().PlayerName, "阿明");

    for (FormId title : {FormId::FinishedComicTitle, FormId::SerialTitle}) {
        t.player.clearShown();
        Form& f = t.game.windows().load(title);
        f.setText("Text1", "星😀");
        f.click("Command1");
        EXPECT_EQ(t.player.messages(), std::vector<std::string>{kUnsavableTitle}) << static_cast<int>(title);
        EXPECT_TRUE(t.game.windows().isLoaded(title));
        t.game.windows().unload(title);
    }
}

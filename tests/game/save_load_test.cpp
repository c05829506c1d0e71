/*
 * Tests the save file end to end: that the layout covers each saved variable, that encoding and
 * decoding round-trip the state, which number and text forms the reader accepts, which damaged
 * files it refuses, and how the save and load menu commands behave. Most tests build a Started
 * game, change its live state, and write it with encoded(). They read it back with decoded(), or
 * feed it to the menus by writing a file and setting the scripted player's saveFiles or openFiles
 * before a menuClick. Files are compared line by line through linesOf and expectSameFile, because
 * a whole file is too large to print.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include <sys/resource.h>

#include "core/shell.h"
#include "frame/main_window.h"
#include "saveload/save_file.h"
#include "saveload/save_layout.h"
#include "support/save_tables.h"
#include "support/scripted_desktop.h"
#include "support/temp_files.h"
#include "ui/windows.h"

using namespace ink;
using ink::testing::LineOfGroup;
using ink::testing::ScriptedGame;
namespace fs = std::filesystem;

namespace {

// Dereferences what find returns, so the main frame must already be among the game's windows, as
// it is after StartProgram.
Form& mainOf(ScriptedGame& t) {
    return *t.game.windows().find(FormId::MainFrame);
}

// The one-time handler must be registered before the menu click, because the click is what brings
// up the name form it answers.
void startNewGame(ScriptedGame& t, const std::string& name) {
    t.player.once(FormId::NewGameName, [name](Form& f) {
        f.setText("Text1", name);
        f.click("Command1");
    });
    mainOf(t).menuClick("MNewGame");
}

fs::path tempFolder() {
    return ink::testing::TempFolder("inkmoor-save");
}
using ink::testing::ReadFile;
using ink::testing::WriteFile;

// Splits on CR LF only. For example, "a\r\nb\r\n" gives {"a","b"}. For "a\r\nb" the loop stops
// with start at 3, so the unterminated "b" is dropped and the check below fails.
std::vector<std::string> linesOf(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t k; (k = bytes.find("\r\n", start)) != std::string::npos; start = k + 2)
        lines.push_back(bytes.substr(start, k - start));
    EXPECT_EQ(start, bytes.size()); // every line ends with CR LF
    return lines;
}

// The end is appended after every line, including the last, so joined(linesOf(x), "\r\n") gives
// back x for any x that linesOf accepts.
std::string joined(const std::vector<std::string>& lines, const char* end) {
    std::string out;
    for (const auto& l : lines) out += l + end;
    return out;
}

std::string encoded(const GameState& s) {
    auto e = save::EncodeSaveFile(s);
    EXPECT_EQ(e.problem, "");
    return e.bytes;
}

// Decodes over a reset state, so anything the file does not cover keeps its reset value. The fault
// text is streamed only when the check fails, which is when it holds a value.
std::unique_ptr<GameState> decoded(const std::string& bytes) {
    auto s = std::make_unique<GameState>();
    ResetGameState(*s);
    auto fault = save::DecodeSaveFile(bytes, *s);
    EXPECT_FALSE(fault) << *fault;
    return s;
}

// Compares two files line by line and names the first line that differs (the files are too large
// to print whole).
void expectSameFile(const std::string& got, const std::string& want, const std::string& what = "") {
    // Equal files return before linesOf runs, so the CR LF check inside it only matters when the
    // files differ.
    if (got == want) return;
    const auto a = linesOf(got), b = linesOf(want);
    for (std::size_t k = 0; k < std::min(a.size(), b.size()); ++k)
        if (a[k] != b[k]) {
            ADD_FAILURE() << what << " line " << k + 1 << " differs";
            return;
        }
    // Reached when every line the two files share matches, so only the counts can be reported.
    ADD_FAILURE() << what << " " << a.size() << " lines instead of " << b.size();
}

// The file's length as the format gives it.
long expectedLines(const GameState& s) {
    // A fixed 8010 lines plus the lines each table writes. Votes write one line past their last
    // row, markets take 2 lines a row, magazines 4, and comics 296. For example, ComicCount 2 adds
    // 592 lines.
    return 8010 + (s.VoteCount + 1) + s.CandidateCount + s.AssetRankCount + 2 * s.MarketCount + s.NovelCount +
           s.CharacterCount + s.ExistingWorkCount + s.OutingCount + s.JobCount + s.TrainingCount +
           s.ThemeCount + 296 * s.ComicCount + 4 * s.MagazineCount + s.FurnitureCount;
}

// A game played a little, with values of every kind the file has to tell apart.
void playSomeGame(GameState& s) {
    // The quote and the comma inside one text test both quote doubling and a comma that must not
    // split the item.
    s.PlayerName = "他说\"你好\",再见";
    s.PlayerName2 = "";
    s.GameReserved.clear();           // the empty value
    s.StatusReserved = Value("");     // the empty text
    s.WinReserved[3] = Value("1.20"); // a text that looks like a number
    s.WinReserved[4] = Value(2.5);
    s.WinReserved[5] = Value(int64_t{-7});
    s.SpeechText = "第一行\r第二行"; // a label text with its line break
    s.PlayerFame = 3.25;
    s.PlayerStamina = 1.0 / 3.0;
    s.SkillDrawing = 12.7f;
    s.PlayerMoney = 123'456'789'012;
    // Large and tiny doubles make the writer use exponent forms that the reader must take back
    // exactly.
    s.AssetRankStep[2] = 4.5e9;
    s.ThemeKnowledge[1] = -2.5e-7;
    s.ComicCount = 2;
    s.ComicTitle[0] = "星之海";
    s.ComicTitle[1] = "\"\"";
    s.VolumePrice[0][0] = Currency::fromDouble(420.5);
    s.VolumePrice[0][1] = Currency{1}; // a ten-thousandth of a yen
    s.VolumePrice[1][200] = Currency::fromYen(-3);
    s.VolumePopularity[1][200] = 0.125;
    s.VolumeCopiesSold[0][7] = 987'654'321;
    s.ComicRating[1][20] = 4.75;
    s.EventComic[0] = Value(int64_t{1});
    s.EventComic[1] = Value("星之海");
    s.VoteName[s.VoteCount] = "额外"; // the line after the last row
    s.VoteChance[s.VoteCount] = 0.5;
    // Ensures the furniture table contributes at least one line to the file.
    s.FurnitureCount = s.FurnitureCount > 0 ? s.FurnitureCount : 1;
}

// A program started with a new game; s() is the live state the menus act on, so changes made
// through it reach what the save command writes.
struct Started {
    ScriptedGame t;
    Started() {
        StartProgram(t.game);
        startNewGame(t, "阿明");
    }
    GameState& s() { return t.game.state(); }
};

} // namespace

TEST(SaveLayout, CoversEverySavedVariableOnce) {
    EXPECT_EQ(save::LayoutProblems(), std::vector<std::string>{});
    const auto& vars = save::StateVars();
    std::vector<int> uses(vars.size(), 0);
    int groups = 0;
    for (const auto& g : save::SaveLayout()) {
        // A layout entry spanning first..last stands for that many groups, so the total is counted
        // as groups rather than entries.
        groups += g.last - g.first + 1;
        for (const auto& line : g.lines)
            for (int k : line.vars) ++uses[static_cast<std::size_t>(k)];
    }
    EXPECT_EQ(groups, 97);
    // Each saved variable must sit on exactly one line of the layout, and each unsaved one on
    // none.
    for (std::size_t k = 0; k < vars.size(); ++k) EXPECT_EQ(uses[k], vars[k].saved ? 1 : 0) << vars[k].name;
}

TEST(SaveFile, NewGameFileHasTheDocumentedLengthAndFirstLine) {
    Started g;
    auto& s = g.s();
    s.SettingNumberFormat = 1; // the myriad format chosen
    const auto lines = linesOf(encoded(s));
    // As the format describes it the line ends with an empty item; our ActivityWindowOpen is a
    // whole number, whose never-set value is 0, so the last item reads 0.
    EXPECT_EQ(lines.at(0), R"("1.20","Inkmoor",1,0,0,2,1,1,0)");
    // No volume above 200 is set in a new game, so no extra block follows the last group here.
    EXPECT_EQ(static_cast<long>(lines.size()), expectedLines(s));
}

TEST(SaveFile, PlayedGameSurvivesTheRoundTrip) {
    Started g;
    auto& s = g.s();
    playSomeGame(s);
    s.VolumePopularity[0][250] = 7; // beyond the file's volumes
    const std::string bytes = encoded(s);
    // 296 lines for each comic; after the last group, the block of entries above 200: its tag and one entry.
    EXPECT_EQ(static_cast<long>(linesOf(bytes).size()), expectedLines(s) + 2);
    // GBK on disk: "星" is D0 C7; the doubled quotes stand in the name.
    EXPECT_NE(bytes.find("\"\xD0\xC7"), std::string::npos);
    EXPECT_NE(bytes.find("\"\"\xC4\xE3\xBA\xC3\"\""), std::string::npos) << "quotes are doubled";

    auto back = std::make_unique<GameState>();
    ResetGameState(*back);
    // Set to 99 before decoding, so the check at the end shows the value came from the file's
    // extra block and not from the reset.
    back->VolumePopularity[0][250] = 99;
    ASSERT_FALSE(save::DecodeSaveFile(bytes, *back));
    // Re-encoding must reproduce the bytes exactly, which shows that every line was read back.
    expectSameFile(encoded(*back), bytes);

    const GameState& r = *back;
    EXPECT_EQ(r.PlayerName, s.PlayerName);
    // The reader keeps the empty value apart from the empty text, and keeps "1.20" as text even
    // though it looks like a number.
    EXPECT_TRUE(r.GameReserved.isEmpty());
    EXPECT_TRUE(r.StatusReserved.isText());
    EXPECT_EQ(r.StatusReserved.text(), "");
    EXPECT_TRUE(r.WinReserved[3].isText());
    EXPECT_EQ(r.WinReserved[3].text(), "1.20");
    EXPECT_TRUE(r.GameSaveVersion.isText());
    EXPECT_EQ(r.WinReserved[4].number(), 2.5);
    EXPECT_EQ(r.SpeechText, "第一行\r第二行");
    // Exact equality for one third shows that the written double text reads back to the same bits.
    EXPECT_EQ(r.PlayerStamina, s.PlayerStamina);
    EXPECT_EQ(r.SkillDrawing, 12.7f);
    EXPECT_EQ(r.PlayerMoney, 123'456'789'012);
    EXPECT_EQ(r.AssetRankStep[2], 4.5e9);
    EXPECT_EQ(r.ThemeKnowledge[1], -2.5e-7);
    EXPECT_EQ(r.ComicTitle[1], "\"\"");
    EXPECT_EQ(r.VolumePrice[0][0], Currency::fromDouble(420.5));
    EXPECT_EQ(r.VolumePrice[0][1], Currency{1});
    EXPECT_EQ(r.VolumePrice[1][200], Currency::fromYen(-3));
    EXPECT_EQ(r.VolumePopularity[1][200], 0.125);
    EXPECT_EQ(r.EventComic[1].text(), "星之海");
    EXPECT_EQ(r.VoteName[s.VoteCount], "额外");
    EXPECT_EQ(r.VoteChance[s.VoteCount], 0.5);
    EXPECT_EQ(r.VolumePopularity[0][250], 7)
        << "volumes past 200 come back from the block after the last group";
}

TEST(SaveFile, ReaderTakesEveryFormOfTheFormat) {
    Started g;
    auto& s = g.s();
    playSomeGame(s);
    const std::string bytes = encoded(s);
    auto lines = linesOf(bytes);
    // Group 5: SerialTalkActive .. NovelChosen, PlayerFame fifth.
    ASSERT_EQ(LineOfGroup(s, 5), 135);
    const std::string g5 = lines.at(134);
    // The fifth item (fame, at least 0) and the seventh (a reserved value, which may be negative).
    auto withItem = [&](int item, const std::string& form) {
        auto l = lines;
        std::string line = g5;
        std::size_t at = 0;
        // Each pass moves past one comma, so item is counted from zero. For item 4, four passes
        // leave at on the first character of the fifth item, and the replace covers the text up to
        // the next comma.
        for (int c = 0; c < item; ++c) at = line.find(',', at) + 1;
        line.replace(at, line.find(',', at) - at, form);
        l[134] = line;
        return l;
    };
    struct Case {
        int item;
        std::string form;
        double want;
    };
    // Covers a leading dot, a signed leading dot, exponents in either case, leading spaces, an
    // empty item read as 0, a trailing dot, and a quoted number read as a number.
    const Case forms[] = {{4, ".5", 0.5}, {6, "-.25", -0.25}, {4, "1.5E+5", 1.5e5}, {4, "2.5e-3", 0.0025},
                          {4, "  7", 7},  {4, "", 0},         {4, "12.", 12},       {4, "\"3\"", 3}};
    for (const auto& c : forms) {
        auto r = decoded(joined(withItem(c.item, c.form), "\r\n"));
        // Item 6 lands in GameReserved, so its number is compared instead of PlayerFame.
        EXPECT_EQ(c.item == 4 ? r->PlayerFame : r->GameReserved.number(), c.want) << c.form;
    }

    // LF line ends, a line's items split over two lines, and line ends after the last item.
    auto lf = decoded(joined(lines, "\n") + "\n\r\n");
    expectSameFile(encoded(*lf), bytes, "LF");
    auto split = lines;
    const std::size_t comma = split[134].find(',', split[134].find(',') + 1);
    split[134].replace(comma, 1, "\r\n");
    auto moved = decoded(joined(split, "\r\n") + "\r\n");
    expectSameFile(encoded(*moved), bytes, "moved");
    // Lines of anything else after the last item are refused, on the line where they begin.
    auto extra = std::make_unique<GameState>();
    ResetGameState(*extra);
    // The expected line is lines.size() + 2: the added "\r\n" first ends an empty line at
    // lines.size() + 1, and "extra" begins on the line after it.
    EXPECT_EQ(save::DecodeSaveFile(bytes + "\r\nextra,\"stuff\"\r\n", *extra),
              "存档文件已损坏，无法读取（第" + std::to_string(lines.size() + 2) +
                  "行：最后一项之后还有多余的内容）。");
}

TEST(SaveFile, TextWithoutAGbkCodeIsRefusedBeforeWriting) {
    Started g;
    // The emoji has no GBK code, so the write must fail, quote the offending text, leave the old
    // file untouched and leave no second file in the folder.
    g.s().PlayerName = "阿明😀";
    const fs::path dir = tempFolder();
    const fs::path file = dir / "a.tkv";
    WriteFile(file, "previous");
    auto failure = save::WriteSaveFile(g.s(), file.string());
    ASSERT_TRUE(failure);
    EXPECT_NE(failure->find("阿明😀"), std::string::npos);
    EXPECT_EQ(ReadFile(file), "previous");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1)
        << "no temporary file left";
}

TEST(SaveCommand, FailedWriteKeepsThePreviousSave) {
    Started g;
    auto& t = g.t;
    const fs::path dir = tempFolder();
    const fs::path file = dir / "game.tkv";
    // saveFiles scripts the path the save dialog returns for the next save.
    t.player.saveFiles = {file.string()};
    mainOf(t).menuClick("MSaveGame");
    const std::string first = ReadFile(file);
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(t.player.messages().empty());
    EXPECT_TRUE(ClockRunning(t.game));

    // A file size limit makes the write itself fail (this works even where folders cannot be
    // made unwritable), and a folder that is a file makes the temporary file fail.
    g.s().PlayerMoney = 1;
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    // Ignoring SIGXFSZ makes a write past the limit return an error instead of ending the test
    // process. A 4096-byte limit is far below the file's size.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    t.player.saveFiles = {file.string()};
    mainOf(t).menuClick("MSaveGame");
    // The limit and the handler are restored at once, so the later writes in this test run without
    // them.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    // A plain file stands where the path below expects a folder, so no file can be created inside
    // it.
    WriteFile(dir / "notafolder", "x");
    t.player.saveFiles = {(dir / "notafolder" / "game.tkv").string()};
    mainOf(t).menuClick("MSaveGame");

    EXPECT_EQ(t.player.messages(), (std::vector<std::string>{save::kWriteFailed, save::kWriteFailed}));
    EXPECT_EQ(t.player.shown().back().caption, "Inkmoor");
    EXPECT_EQ(t.player.shown().back().icon, "Graphic/IconExclamation.bmp") << "a failed save warns";
    EXPECT_EQ(ReadFile(file), first);
    // The two entries are game.tkv and notafolder; any temporary file left behind would raise the
    // count.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2)
        << "no temporary file left";
    EXPECT_TRUE(ClockRunning(t.game));

    // Once the cause is gone the same file saves.
    t.player.saveFiles = {file.string()};
    mainOf(t).menuClick("MSaveGame");
    expectSameFile(ReadFile(file), encoded(g.s()));
    EXPECT_EQ(t.player.fileDialogTitles.back(), "保存文件");
    EXPECT_EQ(t.player.fileDialogFilters.back(), "Inkmoor (*.tkv)");
}

TEST(LoadCommand, DamagedFilesChangeNothing) {
    Started g;
    auto& t = g.t;
    auto& s = g.s();
    playSomeGame(s);
    const std::string good = encoded(s);
    const auto lines = linesOf(good);
    // lineNumber counts from 1, matching LineOfGroup.
    auto replaced = [&](int lineNumber, const std::string& with) {
        auto l = lines;
        l.at(static_cast<std::size_t>(lineNumber - 1)) = with;
        return joined(l, "\r\n");
    };
    const int candidateLine = LineOfGroup(s, 18);
    // Confirms that the group-18 line holds the two candidate counts, so the replacements below
    // hit the intended items.
    ASSERT_EQ(lines.at(candidateLine - 1),
              std::to_string(s.CandidateCount) + "," + std::to_string(s.CandidateListCount));
    std::string badText = good;
    // Replaces the first GBK character after a quote with a byte pair the reader must refuse as
    // unrecognised.
    badText.replace(badText.find("\"\xD0\xC7"), 3, "\"\x81\x7F");
    struct Case {
        const char* what;
        std::string bytes;
        std::string says;
    };
    const Case cases[] = {
        {"empty file", "", "提前结束"},
        {"cut in the first line", good.substr(0, 10), "提前结束"},
        {"cut in the middle", good.substr(0, good.size() / 2), "提前结束"},
        {"cut before the last item", good.substr(0, good.rfind(',')), "提前结束"},
        {"text never closed", good.substr(0, good.find("\"Inkmoor") + 4), "提前结束"},
        {"count too large", replaced(candidateLine, "66,0"), "上限"},
        {"count not a number", replaced(candidateLine, "\"十九\",0"), "数量不是数字"},
        {"negative count", replaced(candidateLine, "-1,0"), "数量不正确"},
        {"number that is not", replaced(1, R"("1.20","Inkmoor",1,0,0,x2,1,1,0)"), "不是数字"},
        {"bad GBK", badText, "无法识别"},
        {"counter past its table", replaced(LineOfGroup(s, 30), "99,0"),
         "第" + std::to_string(LineOfGroup(s, 30)) + "行：计数超出了范围"},
    };
    const fs::path dir = tempFolder();
    // Taken after playSomeGame; every case must leave the state encoding to these same bytes,
    // which shows that a failed load changes nothing.
    const std::string before = encoded(s);
    for (const auto& c : cases) {
        const fs::path file = dir / "bad.tkv";
        WriteFile(file, c.bytes);
        // Clears earlier messages so that the count below sees only this case's message.
        t.player.clearShown();
        t.player.openFiles = {file.string()};
        mainOf(t).menuClick("MLoadGame");
        const auto messages = t.player.messages();
        ASSERT_EQ(messages.size(), 1u) << c.what;
        EXPECT_NE(messages[0].find(c.says), std::string::npos) << c.what << ": " << messages[0];
        EXPECT_EQ(t.player.shown().back().caption, "Inkmoor");
        expectSameFile(encoded(s), before, c.what);
        // The scene stays loaded and the clock keeps running, so play goes on after the refusal.
        EXPECT_TRUE(t.game.windows().isLoaded(FormId::Scene)) << c.what;
        EXPECT_TRUE(ClockRunning(t.game)) << c.what;
    }
    // A file that is not there.
    t.player.clearShown();
    t.player.openFiles = {(dir / "missing.tkv").string()};
    mainOf(t).menuClick("MLoadGame");
    EXPECT_EQ(t.player.messages().size(), 1u);
    expectSameFile(encoded(s), before, "missing");
}

TEST(LoadCommand, RestoresTheSavedGameIdle) {
    Started g;
    auto& t = g.t;
    auto& s = g.s();
    playSomeGame(s);
    // Settings and a running activity are saved, so the checks below can see which values a load
    // restores and which it resets.
    s.SettingToolStyle = 1;
    s.SettingSound = 2;
    s.SettingNumberFormat = 2;
    s.SettingNumberStyle = 1;
    s.SettingGameSpeed = 3;
    s.ActivityKind = 1; // an outing runs while the game is saved
    s.ActivityWindowOpen = 1;
    s.ActivityTimeAdvance = 1;
    s.ClockMinutesPerStep = 10;
    s.WinTop[31] = 300;
    s.ClockYear = 1972;
    const fs::path file = tempFolder() / "game.tkv";
    t.player.saveFiles = {file.string()};
    mainOf(t).menuClick("MSaveGame");
    const std::string saved = ReadFile(file);

    // Later play, then the load brings the saved game back.
    s.PlayerMoney = 5;
    s.ComicCount = 0;
    s.ClockYear = 1980;
    // An empty path is how the scripted dialog reports a cancel; the state and the clock must stay
    // as they are.
    t.player.openFiles = {""};
    mainOf(t).menuClick("MLoadGame"); // cancelled: nothing changes
    EXPECT_EQ(s.PlayerMoney, 5);
    EXPECT_TRUE(ClockRunning(t.game));
    t.player.openFiles = {file.string()};
    mainOf(t).menuClick("MLoadGame");
    EXPECT_TRUE(t.player.messages().empty());
    EXPECT_EQ(t.player.fileDialogTitles.back(), "打开文件");

    EXPECT_EQ(s.PlayerMoney, 123'456'789'012);
    EXPECT_EQ(s.ComicCount, 2);
    EXPECT_EQ(s.ClockYear, 1972);
    EXPECT_EQ(s.PlayerName, "他说\"你好\",再见");
    // The activity, the clock step and window 31's position come back as 0, whatever the file
    // holds.
    EXPECT_EQ(s.ActivityKind, 0);
    EXPECT_EQ(s.ActivityWindowOpen, 0);
    EXPECT_EQ(s.ActivityTimeAdvance, 0);
    EXPECT_EQ(s.ClockMinutesPerStep, 0);
    EXPECT_EQ(s.WinTop[31], 0);
    Form& main = mainOf(t);
    // The menu checks, the timer interval and the hidden picture follow the settings that were
    // read from the file.
    EXPECT_TRUE(main.menuItem("MSno").checked);
    EXPECT_FALSE(main.menuItem("MNyes").checked);
    EXPECT_TRUE(main.menuItem("MSuiizi").checked);
    EXPECT_TRUE(main.menuItem("MSSlow").checked);
    EXPECT_EQ(main.ctl("Timer1").interval, 60);
    EXPECT_TRUE(main.menuItem("MToolWindow").checked);
    EXPECT_FALSE(main.ctl("Picture1").visible);
    EXPECT_TRUE(t.game.windows().isLoaded(FormId::Scene));
    EXPECT_TRUE(t.game.windows().isLoaded(FormId::Status));
    EXPECT_TRUE(ClockRunning(t.game));

    // Apart from what a load resets, the game is the saved one.
    auto expected = decoded(saved);
    // The expected state is the file's own reading with the same resets applied that a load makes.
    expected->ActivityKind = expected->ActivityWindowOpen = expected->ActivityTimeAdvance = 0;
    expected->ClockMinutesPerStep = 0;
    expected->WinTop[31] = expected->WinLeft[31] = 0;
    s.WinOpen = expected->WinOpen; // the windows shown after the reading mark themselves open
    expectSameFile(encoded(s), encoded(*expected));
}

TEST(LoadCommand, StartsTheSavedGameFromTheTitleScreen) {
    const fs::path file = tempFolder() / "game.tkv";
    {
        Started g;
        playSomeGame(g.s());
        // Written directly and inside its own scope, so the first game is gone before a fresh
        // program loads the file from its title screen.
        ASSERT_FALSE(save::WriteSaveFile(g.s(), file.string()));
    }
    ScriptedGame t;
    StartProgram(t.game);
    t.player.openFiles = {file.string()};
    mainOf(t).menuClick("MLoadGame");
    auto& s = t.game.state();
    Form& main = mainOf(t);
    EXPECT_EQ(s.GameRunning, 1);
    EXPECT_EQ(s.ComicTitle[0], "星之海");
    EXPECT_EQ(main.picture, "Graphic/kabe.bmp");
    EXPECT_TRUE(main.menuItem("MSaveGame").enabled);
    EXPECT_TRUE(main.menuItem("MWindow").visible);
    EXPECT_TRUE(main.ctl("Picture1").visible);
    EXPECT_TRUE(ClockRunning(t.game));
    EXPECT_EQ(main.caption, "Inkmoor Version1.20");

    // A damaged file on the title screen leaves the title screen.
    ScriptedGame u;
    StartProgram(u.game);
    // A file that ends after the first line's third item, which the reader must refuse.
    WriteFile(file, "\"1.20\",\"Inkmoor\",1\r\n");
    u.player.openFiles = {file.string()};
    mainOf(u).menuClick("MLoadGame");
    EXPECT_EQ(u.player.messages().size(), 1u);
    // The refusal leaves the title screen: no game running, the title picture, and the clock
    // stopped.
    EXPECT_EQ(u.game.state().GameRunning, 0);
    EXPECT_EQ(mainOf(u).picture, "Graphic/Title.bmp");
    EXPECT_FALSE(ClockRunning(u.game));
}

TEST(SaveFile, PlayedGameHoldsOnlyValuesInRange) {
    Started g;
    playSomeGame(g.s());
    const auto problems = save::RangeProblems(g.s());
    // The first problem is streamed only when the check fails, which is when the list is not
    // empty.
    EXPECT_TRUE(problems.empty()) << problems.size() << " values out of range, the first "
                                  << problems.front();
}

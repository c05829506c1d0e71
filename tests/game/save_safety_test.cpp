// A save that cannot be read back, that is killed halfway or that would replace a file the player
// may not write never leaves the folder with less than the previous save, or with anything more.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "frame/main_window.h"
#include "saveload/save_file.h"
#include "support/save_tables.h"
#include "support/scripted_desktop.h"
#include "support/started_game.h"
#include "support/temp_files.h"
#include "ui/windows.h"

using namespace ink;
using ink::testing::ReadFile;
using ink::testing::ScriptedGame;
namespace fs = std::filesystem;

namespace {

using Started = ink::testing::StartedGame;

std::vector<std::string> namesIn(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    return names;
}

// Whether the process holds a file of the folder open: a save under way.
bool SavingInto(pid_t pid, const fs::path& dir) {
    const std::string prefix = dir.string() + "/";
    std::error_code ec;
    for (const auto& e : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", ec)) {
        const fs::path to = fs::read_symlink(e.path(), ec);
        if (!ec && to.string().rfind(prefix, 0) == 0) return true;
    }
    return false;
}

} // namespace

TEST(SaveCommand, AStateTheReaderWouldRefuseIsNotWritten) {
    Started g;
    const fs::path dir = ink::testing::TempFolder("inkmoor-safety");
    const fs::path file = dir / "game.tkv";
    ASSERT_EQ(g.save(file), std::vector<std::string>{});
    const std::string before = ReadFile(file);
    struct Case {
        const char* what;
        void (*set)(GameState&);
    };
    const Case cases[] = {
        {"status age past its ticks", [](GameState& s) { s.StatusAge = 21; }},
        {"mouth frame", [](GameState& s) { s.SpeechMouthFrame = 5; }},
        {"fame past its top", [](GameState& s) { s.PlayerFame = ranges::kFameLimit + 1; }},
        {"offer days past the top", [](GameState& s) { s.MagazineOfferDays = 1'000'001; }},
        {"slot work points below 0", [](GameState& s) { s.SlotWorkPoints[0] = -1; }},
        {"appearance", [](GameState& s) { s.CharacterAppearance[1] = 101; }},
        {"clock hour", [](GameState& s) { s.ClockHour = 25; }},
    };
    for (const auto& c : cases) {
        auto kept = std::make_unique<GameState>(g.s());
        c.set(g.s());
        EXPECT_EQ(g.save(file), std::vector<std::string>{save::kWriteFailed}) << c.what;
        EXPECT_TRUE(ReadFile(file) == before) << c.what << ": the previous save stays";
        EXPECT_EQ(namesIn(dir), std::vector<std::string>{"game.tkv"}) << c.what;
        g.s() = *kept;
    }
    EXPECT_EQ(g.save(file), std::vector<std::string>{}) << "the game in range saves again";
}

TEST(SaveCommand, AFileThePlayerMayNotWriteIsNotReplaced) {
    // The permission bits decide, as they would for the player: a process that may write anything
    // (the administrator's) does not replace the file either.
    Started g;
    const fs::path dir = ink::testing::TempFolder("inkmoor-safety");
    const fs::path file = dir / "game.tkv";
    ASSERT_EQ(g.save(file), std::vector<std::string>{});
    const std::string before = ReadFile(file);
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    g.s().PlayerMoney += 1000;
    EXPECT_EQ(g.save(file), std::vector<std::string>{save::kWriteFailed});
    EXPECT_TRUE(ReadFile(file) == before);
    EXPECT_EQ(namesIn(dir), std::vector<std::string>{"game.tkv"});
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0444u);
    // Through a link to it, the same.
    fs::create_symlink(file, dir / "link.tkv");
    EXPECT_EQ(g.save(dir / "link.tkv"), std::vector<std::string>{save::kWriteFailed});
    EXPECT_TRUE(ReadFile(file) == before);

    fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(g.save(file), std::vector<std::string>{}) << "once it may be written it is";
    EXPECT_TRUE(ReadFile(file) != before);
}

TEST(SaveCommand, AKilledSaveLeavesNothingBehind) {
    // A large game, so that each save spends a while writing; a process saves it over and over and
    // is killed while it holds a file of the folder open.
    Started g;
    auto big = std::make_unique<GameState>(g.s());
    ink::testing::SetEveryTableCount(*big, [](int full) { return full; });
    for (int c = 0; c < big->ComicCount; ++c)
        for (int j = 0; j <= 200; ++j) big->VolumePopularity[c][j] = 1.0 + c + j / 1000.0;
    const fs::path dir = ink::testing::TempFolder("inkmoor-killed");
    const fs::path file = dir / "game.tkv";
    ASSERT_EQ(save::WriteSaveFile(*big, file.string()), std::nullopt);
    const std::string whole = ReadFile(file);
    ASSERT_GT(whole.size(), 2u << 20);

    for (int round = 0; round < 5; ++round) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            for (;;) save::WriteSaveFile(*big, file.string());
        }
        bool caught = false;
        for (long n = 0; n < 20'000'000 && !caught; ++n) caught = SavingInto(pid, dir);
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(caught) << "the saving process was never seen writing";
        EXPECT_TRUE(ReadFile(file) == whole) << "round " << round << ": the save is whole";
        // Beside it at most the one temporary name of a save killed between naming and renaming.
        int others = 0;
        for (const std::string& name : namesIn(dir)) {
            if (name == "game.tkv") continue;
            ++others;
            EXPECT_TRUE(name.rfind(".inkmoor-", 0) == 0 && name.ends_with(".tmp")) << name;
        }
        EXPECT_LE(others, 1) << "round " << round;
        // The next save leaves the save alone in the folder.
        ASSERT_EQ(save::WriteSaveFile(*big, file.string()), std::nullopt);
        EXPECT_EQ(namesIn(dir), std::vector<std::string>{"game.tkv"}) << "round " << round;
    }
}

// The loader under libFuzzer: any bytes either fail to read with a message, or read into a state
// that saves to a file which reads back the same (the reader checks every item against its range).
// The reader's quick way through the plain items and the item-by-item reading agree on every input.
// A file that is taken is then played for a game day, as the load command starts it, with every
// window the day opens answered and what a player starts in a morning started (an own story, an
// adaptation, a side job, an outing and a training course): the day must come to its end, and what it
// leaves must save and read back again.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"
#include "frame/main_window.h"
#include "saveload/save_commands.h"
#include "saveload/save_file.h"
#include "state/game_state.h"
#include "support/morning_starts.h"
#include "ui/form.h"
#include "ui/null_desktop.h"
#include "ui/windows.h"

namespace {

[[noreturn]] void fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "load fuzz: %s: %s\n", what, detail.c_str());
    std::abort();
}

// A player who answers every modal window at once: the windows of the morning's starts as the
// morning goes, a message box with its button, a yes/no box with "no", a conversation read to its
// end, and any other window after its timers ran a few times.
class AnsweringDesktop : public ink::NullDesktop {
  public:
    ink::testing::MorningStarts morning;

    void showModal(ink::Form& form) override {
        using ink::FormId;
        ink::Windows& windows = form.game().windows();
        auto open = [&] { return windows.find(form.id()) == &form; };
        ink::Windows::EventScope scope(windows);
        if (++depth_ > 8) {
            // A window that opens windows without end: closing it is answer enough.
            form.unloadMe();
        } else if (morning.answer(form)) {
        } else if (form.id() == FormId::MessageBox) {
            form.click("Command1", 0);
        } else if (form.id() == FormId::YesNoBox) {
            form.click("Command1", 1);
        } else if (form.id() == FormId::ConversationBox) {
            for (int n = 0; n < 200 && open(); ++n) {
                for (int k = 0; k < 40 && open(); ++k) form.tick();
                if (open()) form.click("Command1");
            }
        } else {
            std::vector<std::pair<std::string, int>> timers;
            for (const ink::Control& c : form.controls())
                if (c.kind == ink::ControlKind::Timer) timers.emplace_back(c.name, c.index);
            for (int n = 0; n < 3 && open(); ++n)
                for (const auto& [name, index] : timers)
                    if (open()) form.tick(name, index);
        }
        if (open()) form.unloadMe();
        --depth_;
    }

  private:
    int depth_ = 0;
};

// One game on the main frame, kept from run to run as the program keeps its one game.
struct Player {
    AnsweringDesktop desktop;
    ink::Game game{&desktop};
    Player() { ink::StartProgram(game); }
};

std::string ClockText(const ink::GameState& s) {
    return std::to_string(s.ClockYear) + "/" + std::to_string(s.ClockMonth) + "/" +
           std::to_string(s.ClockDay) + " " + std::to_string(s.ClockHour) + ":" +
           std::to_string(s.ClockMinute);
}

// A game day that starts with what a player starts in a morning, then the morning's activities one
// after another, then time passing at home, as the advance-time command lets it pass, started again
// whenever a window of the day stopped it, as the player would: until the clock reads the hour it
// started at on another day, or the game ends. A day takes a few hundred ticks; one that has not
// ended after 6000 has a clock that stands, and nothing a file holds may stop time for good.
void PlayADay(ink::Game& game, ink::testing::MorningStarts& morning) {
    auto& s = game.state();
    ink::Form* main = game.windows().find(ink::FormId::MainFrame);
    if (!main) fail("no main frame after a load", "");
    // An hour saved as 24 turns the day at the first hour turn and is never read again.
    const int day = s.ClockDay, hour = std::min(s.ClockHour, 23);
    const std::string start = ClockText(s);
    morning.start(game);
    for (int n = 0; n < 6000 && s.GameRunning == 1; ++n) {
        if (s.ClockDay != day && s.ClockHour >= hour) return;
        if (s.ActivityKind == 0 && !morning.startNextActivity(game)) {
            s.ActivityKind = 2;
            s.ClockMinutesPerStep = 30;
            s.ActivityTimeAdvance = 1;
        }
        main->tick();
        if (ink::Form* scene = game.windows().find(ink::FormId::Scene)) scene->tick();
    }
    if (s.GameRunning == 1)
        fail("the clock stands", "from " + start + " to " + ClockText(s) +
                                     " in a day's ticks, walking flag " + std::to_string(s.CharacterWalking));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace ink;
    if (size > save::kLargestSaveFile) return 0;
    // Each state is set up once; after that a decode needs its counters emptied and nothing more,
    // as the load command's spare state does.
    auto fresh = [] {
        auto* s = new GameState;
        ResetGameState(*s);
        return s;
    };
    static GameState* const s = fresh();
    static GameState* const itemByItem = fresh();
    static GameState* const again = fresh();
    save::ClearCounters(*s);
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto fault = save::DecodeSaveFile(bytes, *s);
    save::ClearCounters(*itemByItem);
    const auto slow = save::DecodeSaveFileItemByItem(bytes, *itemByItem);
    if (fault.value_or("") != slow.value_or("") || fault.has_value() != slow.has_value())
        fail("the two ways of reading disagree", fault.value_or("taken") + " / " + slow.value_or("taken"));
    if (fault) {
        if (fault->empty()) fail("a refusal without a message", "");
        return 0;
    }
    // What was accepted saves, the saved file reads back to the same file, and both ways of reading
    // gave the same state. The buffers keep their memory from run to run, as the game's does.
    static std::string buffer1, buffer2;
    std::string problem;
    const std::string_view first = save::EncodeSaveFileInto(*s, buffer1, problem);
    if (!problem.empty()) fail("accepted a file that cannot be saved again", problem);
    if (save::EncodeSaveFileInto(*itemByItem, buffer2, problem) != first)
        fail("the two ways of reading give different states", "");
    save::ClearCounters(*again);
    if (auto f = save::DecodeSaveFile(first, *again)) fail("its own save does not read", *f);
    if (save::EncodeSaveFileInto(*again, buffer2, problem) != first)
        fail("its own save reads back differently", "");
    if (auto f = CheckLoadedGame(*s)) {
        // Refused by the load, with a message that names the line of the item refused.
        if (save::LineOfItem(bytes, *s, f->item) <= 0) fail("a refusal that names no line", f->what);
        return 0;
    }

    // The accepted file, played: started as the load command starts it, for a day.
    static Player* const player = new Player;
    Game& game = player->game;
    save::ClearCounters(game.spareState());
    if (auto f = save::DecodeSaveFile(bytes, game.spareState())) fail("a second reading failed", *f);
    try {
        StartDecodedGame(game);
        player->desktop.morning = {};
        PlayADay(game, player->desktop.morning);
    } catch (const std::exception& e) {
        fail("a day of play threw", e.what());
    }
    // What the day left saves, and a load takes that file (the reader checks every item's range).
    const std::string_view saved = save::EncodeSaveFileInto(game.state(), buffer1, problem);
    if (!problem.empty()) fail("the day's game cannot be saved", problem);
    save::ClearCounters(*again);
    if (auto f = save::DecodeSaveFile(saved, *again)) fail("the day's save does not read", *f);
    if (auto f = CheckLoadedGame(*again)) fail("the day's save is refused by the load", f->what);
    return 0;
}

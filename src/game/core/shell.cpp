/*
 * Small services built on the main frame and GameState: clock switching through the main frame's
 * Timer1, modal boxes filled before showModal and read after it, money changes, three capped line
 * queues, sound effects, bulk unloading and dialog colours. Each function finds its window through
 * game.windows() on every call, so no pointer is held between calls.
 */
#include "core/shell.h"

#include "core/game.h"
#include "ui/desktop.h"
#include "ui/form.h"
#include "ui/utf8.h"
#include "ui/windows.h"

namespace ink {

namespace {
// Null when the main frame is not loaded, so the clock functions then do nothing.
Control* mainTimer(Game& game) {
    Form* main = game.windows().find(FormId::MainFrame);
    return main ? main->find("Timer1") : nullptr;
}

template <std::size_t N>
bool queueLine(std::array<std::string, N>& queue, int32_t& count, const std::string& text) {
    // Refuses a negative count or a full queue: with N of 8 and a count of 8 nothing is written
    // and false comes back; otherwise the line goes in at the count, which then grows by one.
    if (count < 0 || count >= static_cast<int32_t>(N)) return false;
    // A line built from a name a file gave keeps to what a saved line can hold.
    queue[count++] = CharCount(text) > ranges::kTextChars ? Utf8Prefix(text, ranges::kTextChars) : text;
    return true;
}
} // namespace

void PauseClock(Game& game) {
    if (game.state().GameRunning != 1) return;
    if (Control* t = mainTimer(game)) t->enabled = false;
}

void ResumeClock(Game& game) {
    if (game.state().GameRunning != 1) return;
    if (Control* t = mainTimer(game)) t->enabled = true;
}

bool ClockRunning(Game& game) {
    // Unlike PauseClock and ResumeClock, this ignores GameRunning.
    Control* t = mainTimer(game);
    return t && t->enabled;
}

void ShowMessage(Game& game, const std::string& text, const std::string& title, MessageIcon icon) {
    Form& box = game.windows().load(FormId::MessageBox);
    box.ctl("Label1").caption = text;
    box.ctl("Image1").picture =
        icon == MessageIcon::Exclamation ? "Graphic/IconExclamation.bmp" : "Graphic/IconInfo.bmp";
    box.caption = title;
    game.windows().showModal(FormId::MessageBox);
}

int AskYesNo(Game& game, const std::string& text, const std::string& title) {
    Form& box = game.windows().load(FormId::YesNoBox);
    box.ctl("Label1").caption = text;
    box.caption = title;
    game.windows().showModal(FormId::YesNoBox);
    // The answer is read once showModal has returned: a WinYesNoAnswer of 0 gives kYes, any other
    // value kNo.
    return game.state().WinYesNoAnswer == 0 ? kYes : kNo;
}

void AddMoney(Game& game, int64_t amount) {
    auto& s = game.state();
    // The sum passes through SaturatingAdd with ranges::kMoneyLimit; both refresh flags are set
    // even for an amount of 0.
    s.PlayerMoney = SaturatingAdd(s.PlayerMoney, amount, ranges::kMoneyLimit);
    s.WinRefresh[4] = 1;
    s.WinRefresh[61] = 1;
}

bool QueueTalkLine(Game& game, const std::string& text) {
    auto& s = game.state();
    return queueLine(s.TalkQueue, s.TalkCount, text);
}

bool QueueTutorialLine(Game& game, const std::string& text) {
    auto& s = game.state();
    return queueLine(s.TutorialMsg, s.TutorialMsgCount, text);
}

bool QueueLevelUpLine(Game& game, const std::string& text) {
    auto& s = game.state();
    return queueLine(s.LevelUpMsg, s.LevelUpMsgCount, text);
}

void PlaySoundEffect(Game& game, int kind) {
    // Setting 2 is the value the 关 menu item writes; any kind but 0 or 1 plays nothing.
    if (game.state().SettingSound == 2) return;
    if (kind == 0)
        game.desktop().playSound("Sound/Gold.wav");
    else if (kind == 1)
        game.desktop().playSound("Sound/Up.wav");
}

void UnloadAllForms(Game& game) {
    // Walks form numbers 1 to 65 and skips 36, 54, 63 and 64.
    for (int n = 1; n <= 65; ++n) {
        if (n == 36 || n == 54 || n == 63 || n == 64) continue;
        game.windows().unload(static_cast<FormId>(n));
    }
}

void RemoveCloseBox(Form& form) {
    form.closePolicy = ClosePolicy::Removed;
}

double GetDisplayColourCount(Game& game) {
    return game.desktop().displayColourCount();
}

Bgr DialogBackColour(Game& game) {
    // The threshold counts colours: a display reporting 65536 gets LightGrey, one reporting 256
    // gets ButtonFace.
    return GetDisplayColourCount(game) >= 65536.0 ? colors::LightGrey : colors::ButtonFace;
}

} // namespace ink

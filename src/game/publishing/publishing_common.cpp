/*
 * Bounds-checked lookups into the magazine and comic tables, clamped relation changes, career and
 * tutorial step updates, and two display helpers. Talk queues every line and then opens the
 * conversation box. ShowFeeNotice fills the fee window and shows it modally, leaving payment to
 * the caller.
 */
#include "publishing/publishing_common.h"

#include "core/conversation_box.h"
#include "core/game.h"
#include "core/money.h"
#include "core/shell.h"
#include "state/table.h"
#include "ui/windows.h"

namespace ink::pub {

// The row must be below both the count and the array capacity, so a count larger than the arrays
// never lets a caller index past them.
bool ValidMagazine(const GameState& s, int magazine) {
    return magazine >= 0 && magazine < s.MagazineCount && magazine < Capacity(s.MagazineName);
}

bool ValidComic(const GameState& s, int comic) {
    return comic >= 0 && comic < s.ComicCount && comic < Capacity(s.ComicTitle);
}

int PublisherOf(const GameState& s, int magazine) {
    if (!ValidMagazine(s, magazine)) return 0;
    const int p = s.MagazinePublisher[magazine];
    return p >= 1 && p <= 5 ? p : 0;
}

void ChangeRelations(GameState& s, int magazine, int by) {
    if (!ValidMagazine(s, magazine)) return;
    // Clamped to ranges::kReal. The publisher's relation moves by the same amount, but only for a
    // publisher 1..5.
    s.MagazineRelation[magazine] = Bounded(s.MagazineRelation[magazine] + by, ranges::kReal);
    if (const int p = PublisherOf(s, magazine); p != 0)
        s.PublisherRelation[p] = Bounded(s.PublisherRelation[p] + by, ranges::kReal);
}

void RaiseCareerStage(GameState& s, int stage) {
    // Only raises: at stage 3, a call with 2 leaves 3, and a call with 4 gives 4.
    if (s.PlayerCareerStage <= stage) s.PlayerCareerStage = stage;
}

void AdvanceTutorial(GameState& s, int from, int to) {
    if (s.TutorialStep != from) return;
    s.TutorialStep = to;
    // The loaded flag and message count are reset so that the new step starts fresh.
    s.TutorialStepLoaded = 0;
    s.TutorialMsgCount = 0;
}

void Talk(Game& game, std::initializer_list<std::string> lines, const std::string& speaker) {
    for (const auto& line : lines) QueueTalkLine(game, line);
    ShowConversation(game, speaker);
}

void ShowFeeNotice(Game& game, const std::string& line, int64_t amount) {
    // Load gives access to the labels before showModal, which returns only after the window has
    // closed.
    Form& notice = game.windows().load(FormId::FeeNotice);
    notice.ctl("Label2", 1).caption = line;
    notice.ctl("Label2", 0).caption = FormatMoney(game.state(), amount) + "円";
    game.windows().showModal(FormId::FeeNotice);
}

} // namespace ink::pub

/*
 * Runs the monthly popularity vote. CastPopularityVote clears the tallies and sets the player's
 * chance in row 0 to five times fame, capped at 80. It then draws 1001 ballots: each picks a row
 * at random and counts for it only if a second draw of 0..99 falls below that row's chance.
 * Finally it sorts the rows by tally, highest first, into VoteSortOrder. OpenPopularityVote
 * announces the vote and opens the window modally, and the window's Load casts the vote and fills
 * the top five places.
 */
#include "market/popularity_vote.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/conversation_box.h"
#include "core/game.h"
#include "core/shell.h"
#include "market/market_step.h"
#include "state/table.h"
#include "ui/windows.h"

namespace ink {

namespace {

constexpr int kBallots = 1001;
constexpr double kPlayerChanceCap = 80;
constexpr int kShownPlaces = 5;
constexpr Bgr kBarFill = 0xFF8000;
constexpr Bgr kPlayerRed = 0x0000FF;

// The place bars and their labels, top to bottom, by their numbers in the window.
constexpr int kPlaceBar[kShownPlaces] = {2, 0, 1, 3, 4};
// Place r uses Shape1 number kPlaceBar[r] and Label3 number kPlaceLabel[r]. Shape1 5 and Label3 4
// are used by the header instead.
constexpr int kPlaceLabel[kShownPlaces] = {5, 0, 1, 2, 3};

int VoteRows(const GameState& s) {
    return std::clamp(s.VoteCount, 0, std::min(Capacity(s.VoteTally), Capacity(s.VoteChance)));
}

} // namespace

void CastPopularityVote(Game& game) {
    auto& s = game.state();
    const int rows = VoteRows(s);
    for (int i = 0; i < rows; ++i) s.VoteTally[i] = 0;
    // Example: fame 10 gives a chance of 50, while fame 20 gives 100 and is capped at 80, so at
    // most 80 of the 100 draw values count.
    s.VoteChance[0] = std::min(5 * s.PlayerFame, kPlayerChanceCap);
    for (int ballot = 0; ballot < kBallots; ++ballot) {
        // The row comes from the unclamped VoteCount, and both draws happen before the range
        // check, so each ballot always consumes two draws.
        const int64_t c = Int(static_cast<double>(s.VoteCount) * game.Rnd());
        const int64_t v = Int(game.Rnd() * 100);
        if (c < 0 || c >= rows) continue; // only a damaged row count lets a ballot miss
        if (static_cast<double>(v) < s.VoteChance[c]) ++s.VoteTally[c];
    }
    s.VoteSortCount = 0;
    for (int i = 0; i < rows; ++i) {
        s.VoteSortKey[s.VoteSortCount] = s.VoteTally[i];
        s.VoteSortOrder[s.VoteSortCount] = i;
        ++s.VoteSortCount;
    }
    // This insertion sort swaps only when the earlier tally is strictly smaller, so equal tallies
    // keep their row order. On a tie, the player's row 0 ranks above the others.
    for (int p = 1; p < s.VoteSortCount; ++p) {
        for (int j = p; j > 0 && s.VoteSortKey[j - 1] < s.VoteSortKey[j]; --j) {
            std::swap(s.VoteSortKey[j - 1], s.VoteSortKey[j]);
            std::swap(s.VoteSortOrder[j - 1], s.VoteSortOrder[j]);
        }
    }
}

void OpenPopularityVote(Game& game) {
    QueueTalkLine(game, "  今天是毎月惯例的漫画化人气投票的发表日。");
    ShowConversation(game, "报告");
    // The window opens only if the game is still running once the conversation has been shown.
    if (game.state().GameRunning != 1) return;
    game.windows().showModal(FormId::PopularityVote);
}

PopularityVoteWindow::PopularityVoteWindow(Game& game) : Form(game, FormId::PopularityVote) {
    caption = "漫画化的人气投票";
    setSize(3000, 2265);
    backColor = colors::LightGrey;
    pausesClock = true;
    closePolicy = ClosePolicy::Kept;
    // Each bar is a filled Shape1 of height 255 with a border width of 2.
    auto bar = [this](int index, int left, int top, int width) {
        Control& c = add(ControlKind::Shape, "Shape1", index).at(left, top, width, 255).back(0xFF8080);
        c.filled = true;
        c.borderWidth = 2;
    };
    bar(5, 120, 120, 2775);
    add(ControlKind::Label, "Label3", 4)
        .at(240, 150, 2535, 180)
        .text("== 漫画化的人气投票 ==")
        .clear()
        .fore(colors::White)
        .aligned(Align::Center);
    for (int r = 0; r < kShownPlaces; ++r) {
        const int top = 480 + 240 * r;
        bar(kPlaceBar[r], 120, top, 615);
        add(ControlKind::Label, "Label3", kPlaceLabel[r])
            .at(120, top + 30, 615, 180)
            .text("第 " + std::to_string(r + 1) + "位")
            .clear()
            .fore(colors::White)
            .aligned(Align::Center);
        // Each place has two white boxes: index 2r behind the name and 2r+1 behind the vote count.
        add(ControlKind::Shape, "Shape2", 2 * r).at(720, top, 1575, 255).back(colors::White).filled = true;
        add(ControlKind::Shape, "Shape2", 2 * r + 1).at(2280, top, 615, 255).back(colors::White).filled =
            true;
        add(ControlKind::Label, "Label1", r)
            .at(720, 525 + 240 * r, 1575, 180)
            .text("姓名")
            .clear()
            .aligned(Align::Center);
        add(ControlKind::Label, "Label2", r)
            .at(2280, 525 + 240 * r, 570, 180)
            .text("999票")
            .clear()
            .aligned(Align::Right);
    }
    add(ControlKind::Button, "Command1").at(840, 1800, 1335, 375).text("关闭").defaultButton();
}

void PopularityVoteWindow::Load() {
    for (Control& c : controls()) {
        // Every Shape1 bar is recoloured to kBarFill, replacing the colour given in the
        // constructor.
        if (c.is("Shape1")) c.backColor = kBarFill;
    }
    CastPopularityVote(game());
    const auto& s = state();
    // Only as many places as there are sorted rows are filled, up to five.
    const int shown = std::min(kShownPlaces, s.VoteSortCount);
    for (int r = 0; r < shown; ++r) {
        const int row = s.VoteSortOrder[r];
        Control& name = ctl("Label1", r);
        // Row 0 is the player, shown in kPlayerRed with the first and second name joined by a
        // space. Every other row takes its name from VoteName.
        if (row == 0) {
            name.foreColor = kPlayerRed;
            name.caption = s.PlayerName + " " + s.PlayerName2;
        } else {
            name.caption = s.VoteName[row];
        }
        ctl("Label2", r).caption = std::to_string(s.VoteTally[row]) + "票";
    }
}

void PopularityVoteWindow::Click(Control& c) {
    if (c.is("Command1")) unloadMe();
}

} // namespace ink

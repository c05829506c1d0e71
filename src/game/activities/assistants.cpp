/*
 * Handles hiring and dismissing assistants from a candidate table kept in state.
 * BeginHireAssistant and BeginFireAssistant check their preconditions, then open the modal window.
 * Each window's Load fills CandidateListRow with the table rows to show and CandidateListCount
 * with their number, and the scroll bar walks those positions. Hiring adds the candidate's work
 * points and, in the studio, seats them at the first free desk. Dismissing subtracts the points,
 * takes them back from busy comic slots, and clears the desk and figure.
 */
#include "activities/assistants.h"

#include <algorithm>

#include "core/game.h"
#include "core/shell.h"
#include "state/table.h"
#include "studio/figure_walk.h"
#include "studio/furniture.h"
#include "ui/windows.h"

namespace ink {

namespace {

constexpr int kDesks = 4;
constexpr int kSlots = 6;
// The hire list length is Int(Rnd * 4) + 2, which gives 2 to 5 before it is capped.
constexpr int kFirstListLength = 2; // a hire list offers 2 to 5 candidates
constexpr int kListLengths = 4;
constexpr int kRemovedSheetX = -50; // the dismissed figure's picture, off the sheet at once

// Rows of the candidate table in use, never past its columns.
int CandidateRows(const GameState& s) {
    // A negative count reads as no rows, and a count past the name array reads as its capacity.
    return std::clamp(s.CandidateCount, 0, Capacity(s.CandidateName));
}

bool ValidCandidate(const GameState& s, int row) {
    return row >= 0 && row < CandidateRows(s);
}

int HiredCount(const GameState& s) {
    int hired = 0;
    for (int row = 0; row < CandidateRows(s); ++row)
        if (s.CandidateHired[row] == 1) ++hired;
    return hired;
}

// A slot gives points back while it holds a comic in progress and points to give.
bool SlotCounts(const GameState& s, int slot) {
    return s.SlotProgress[slot] > 0 && s.SlotWorkPoints[slot] > 0;
}

// The dismissed assistant's points come back out of the busy slots, one at a time in slot order,
// when the slots hold more than the studio now has.
void TakeBackSlotPoints(GameState& s, int points) {
    // First the points held by busy slots are totalled.
    int held = 0, busy = 0;
    for (int slot = 0; slot < kSlots; ++slot)
        if (SlotCounts(s, slot)) {
            held += s.SlotWorkPoints[slot];
            ++busy;
        }
    // Nothing is taken back unless the slots hold more than the player now has. For example, with
    // the player at 3 and slots holding 4 and 2, the total is 6 and points are taken back.
    if (!(s.PlayerWorkPoints < held && busy >= 1)) return;
    auto anyCounts = [&s] {
        for (int slot = 0; slot < kSlots; ++slot)
            if (SlotCounts(s, slot)) return true;
        return false;
    };
    // Points go round robin. With 3 points and busy slots at 1 and 5, the first pass leaves 0 and
    // 4, and the second leaves 0 and 3. The loop also ends once no slot counts.
    while (points > 0 && anyCounts()) {
        for (int slot = 0; slot < kSlots && points > 0; ++slot) {
            if (!SlotCounts(s, slot)) continue;
            --s.SlotWorkPoints[slot];
            --points;
        }
    }
}

} // namespace

void BeginHireAssistant(Game& game) {
    auto& s = game.state();
    // The clock is paused only for the length of the refusal message.
    if (s.PlayerHouse == HOUSE_APARTMENT) {
        PauseClock(game);
        ShowMessage(game, "该公寓无法雇用助手。", s.GameTitle);
        ResumeClock(game);
        return;
    }
    game.windows().showModal(FormId::HireAssistant);
}

void BeginFireAssistant(Game& game) {
    auto& s = game.state();
    // The hired count is stored here only for this check; the dismiss window's Load rebuilds the
    // list.
    s.CandidateListCount = HiredCount(s);
    if (s.CandidateListCount == 0) {
        PauseClock(game);
        ShowMessage(game, "没有助手", s.GameTitle);
        ResumeClock(game);
        return;
    }
    game.windows().showModal(FormId::DismissAssistant);
}

AssistantWindow::AssistantWindow(Game& game, FormId id, const std::string& title, const std::string& action)
    : Form(game, id) {
    caption = title;
    setSize(4590, 2805);
    pausesClock = true;
    closePolicy = ClosePolicy::Kept;
    add(ControlKind::Shape, "Shape1").atPx(8, 8, 284, 22).back(colors::HeaderBlue).filled = true;
    add(ControlKind::Label, "Label3")
        .atPx(8, 12, 284, 16)
        .text("== " + title + " ==")
        .clear()
        .fore(colors::White)
        .aligned(Align::Center)
        .sized(9, true);
    add(ControlKind::Image, "Image1").atPx(8, 38, 96, 96).framed().stretch = true;
    // The range stays 0..0 until startList sets it from the list length.
    add(ControlKind::HScrollBar, "HScroll1").atPx(8, 136, 96, 17).range(0, 0);
    const char* headings[] = {"姓名", "技术", "工作点"};
    for (int i = 0; i < 3; ++i) {
        add(ControlKind::Label, "Label1", i).atPx(112, 42 + 26 * i, 48, 16).text(headings[i]);
        add(ControlKind::Label, "Label2", i).atPx(160, 40 + 26 * i, 132, 20).back(colors::White).framed();
    }
    add(ControlKind::Button, "Command1").atPx(112, 128, 84, 25).text(action).defaultButton();
    add(ControlKind::Button, "Command2").atPx(208, 128, 84, 25).text("取消").cancelButton();
}

void AssistantWindow::Unload() {
    state().WinMainReshow = 1;
}

int AssistantWindow::selectedCandidate() {
    const auto& s = state();
    const int p = ctl("HScroll1").value;
    // A position past the list or its capacity yields -1, as does a row outside the table.
    if (p < 0 || p >= std::min(s.CandidateListCount, Capacity(s.CandidateListRow))) return -1;
    const int row = s.CandidateListRow[p];
    return ValidCandidate(s, row) ? row : -1;
}

void AssistantWindow::showPosition(int p) {
    const auto& s = state();
    int row = -1;
    if (p >= 0 && p < std::min(s.CandidateListCount, Capacity(s.CandidateListRow)))
        row = s.CandidateListRow[p];
    if (!ValidCandidate(s, row)) {
        ctl("Image1").picture.clear();
        for (int i = 0; i < 3; ++i) ctl("Label2", i).caption.clear();
        return;
    }
    ctl("Image1").picture = "Graphic/Human" + std::to_string(s.CandidatePicture[row]) + ".bmp";
    ctl("Label2", 0).caption = s.CandidateName[row];
    ctl("Label2", 1).caption = s.CandidateComment[row];
    ctl("Label2", 2).caption = "+" + std::to_string(s.CandidateWorkPoints[row]) + "点";
}

void AssistantWindow::startList() {
    Control& bar = ctl("HScroll1");
    // The max keeps the range valid for an empty list: a count of 0 gives 0..0, and showPosition
    // then clears the fields.
    bar.range(0, std::max(state().CandidateListCount - 1, 0));
    bar.value = 0;
    showPosition(0);
}

void AssistantWindow::Change(Control& c) {
    if (c.is("HScroll1")) showPosition(c.value);
}

void AssistantWindow::Scroll(Control& c) {
    Change(c);
}

HireAssistantWindow::HireAssistantWindow(Game& game)
    : AssistantWindow(game, FormId::HireAssistant, "雇用助手", "雇用") {}

void HireAssistantWindow::Load() {
    auto& s = state();
    const int rows = CandidateRows(s);
    // Offered marks are reset on each Load, so every list is drawn afresh.
    for (auto& offered : s.CandidateOffered) offered = 0;
    int length = static_cast<int>(Int(game().Rnd() * kListLengths)) + kFirstListLength;
    // Never ask for more candidates than are free to offer, so the draws below always end.
    int free = 0;
    for (int row = 0; row < rows; ++row)
        if (s.CandidateHired[row] != 1) ++free;
    // For example, a drawn length of 5 with 3 free candidates gives 3. With none free the length
    // is 0 and the draw loop is skipped.
    length = std::min({length, free, Capacity(s.CandidateListRow)});
    for (int p = 0; p < length; ++p) {
        int row;
        do {
            row = static_cast<int>(Int(rows * game().Rnd()));
        } while (s.CandidateHired[row] == 1 || s.CandidateOffered[row] == 1);
        s.CandidateOffered[row] = 1;
        s.CandidateListRow[p] = row;
    }
    s.CandidateListCount = length;
    startList();
}

void HireAssistantWindow::Click(Control& c) {
    if (c.is("Command2")) {
        unloadMe();
        return;
    }
    if (!c.is("Command1")) return;
    auto& s = state();
    s.WinRefresh[4] = 1;
    // The four-person cap applies only in the studio; this click sets no limit elsewhere.
    if (s.PlayerHouse == HOUSE_STUDIO && HiredCount(s) >= kDesks) {
        ShowMessage(game(), "助手最多只能雇4个人。", s.GameTitle);
        return;
    }
    const int row = selectedCandidate();
    if (row < 0) return; // nobody is offered
    s.CandidateHired[row] = 1;
    // The sum is taken in 64 bits before it is clamped.
    s.PlayerWorkPoints = ClampedWorkPoints(int64_t{s.PlayerWorkPoints} + s.CandidateWorkPoints[row]);
    if (s.PlayerHouse == HOUSE_STUDIO) {
        // The first desk holding -1 takes the assistant. If no desk is free, the assistant is
        // hired but not seated.
        for (int desk = 0; desk < kDesks; ++desk) {
            if (s.AssistantAtDesk[desk] != -1) continue;
            s.AssistantAtDesk[desk] = row;
            // Figure indices are the desk index plus 1; figure 0 belongs to no desk.
            s.CharacterAppearance[desk + 1] = s.CandidatePicture[row];
            // A figure dismissed while no activity ran still carries the leaving mark, which would
            // hide the new assistant for good: the new one stays.
            if (s.CharacterDirection[desk + 1] == DIRECTION_REMOVED)
                s.CharacterDirection[desk + 1] = DIRECTION_NONE;
            break;
        }
    }
    unloadMe();
}

DismissAssistantWindow::DismissAssistantWindow(Game& game)
    : AssistantWindow(game, FormId::DismissAssistant, "解雇助手", "解雇") {}

void DismissAssistantWindow::Load() {
    auto& s = state();
    s.CandidateListCount = 0;
    for (int row = 0; row < CandidateRows(s); ++row) {
        if (s.CandidateHired[row] != 1) continue;
        const int p = TakeRow(s.CandidateListCount, s.CandidateListRow);
        // Only a non-negative result from TakeRow is written.
        if (p >= 0) s.CandidateListRow[p] = row;
    }
    startList();
}

void DismissAssistantWindow::Click(Control& c) {
    if (c.is("Command2")) {
        unloadMe();
        return;
    }
    if (!c.is("Command1")) return;
    auto& s = state();
    const int row = selectedCandidate();
    if (row < 0) return;
    // Any answer other than kYes leaves everything as it was.
    if (AskYesNo(game(), s.CandidateName[row] + "先生真的要解雇吗？", s.GameTitle) != kYes) return;
    s.PlayerWorkPoints = ClampedWorkPoints(int64_t{s.PlayerWorkPoints} - s.CandidateWorkPoints[row]);
    s.CandidateHired[row] = 0;
    // This runs after the player's points are reduced, so the slots are compared against the new,
    // smaller total.
    TakeBackSlotPoints(s, s.CandidateWorkPoints[row]);
    for (int desk = 0; desk < kDesks; ++desk) {
        if (s.AssistantAtDesk[desk] != row) continue;
        const int figure = desk + 1;
        s.CharacterDirection[figure] = DIRECTION_REMOVED;
        const int sprite = s.CharacterSprite[figure];
        // The sprite's source x moves off the sheet only when its index lies within SpriteSrcX.
        if (sprite >= 0 && sprite < Capacity(s.SpriteSrcX)) s.SpriteSrcX[sprite] = kRemovedSheetX;
        // Freeing the desk lets the next hire take it, and that hire clears the leaving mark set
        // above.
        s.AssistantAtDesk[desk] = -1;
        break;
    }
    unloadMe();
}

} // namespace ink

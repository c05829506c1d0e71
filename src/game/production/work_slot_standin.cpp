// stand-in until comic creation and production is built: the title window records the comic from its
// slot and frees the slot, without the comic's sheet; the delivery of a commissioned one-shot and the
// new comic's window that follow are not built yet.
#include "production/work_slot_standin.h"

#include "clock/calendar.h"
#include "clock/experience.h"
#include "core/game.h"
#include "core/shell.h"
#include "state/table.h"
#include "ui/windows.h"

namespace ink {

// Slots outside 0..5 are left alone. Zeroing the progress is what frees the slot.
void ClearWorkSlot(GameState& s, int slot) {
    if (slot < 0 || slot > 5) return;
    s.SlotProgress[slot] = 0;
    s.SlotDaysLeft[slot] = 0;
    s.SlotWorkPoints[slot] = 0;
    s.SlotExtensions[slot] = 0;
    s.SlotReservedB[slot].clear();
    s.SlotSource[slot] = 0;
    s.SlotSerialStarted[slot] = 0;
    s.SlotComic[slot] = 0;
}

FinishedComicTitleWindow::FinishedComicTitleWindow(Game& game) : Form(game, FormId::FinishedComicTitle) {
    caption = "已完成漫画的标题";
    setSize(4215, 2760);
    pausesClock = true;
    add(ControlKind::Shape, "Shape1", 0).at(120, 120, 3855, 330).back(colors::HeaderBlue).filled = true;
    add(ControlKind::Label, "Label1", 0)
        .at(120, 165, 3855, 255)
        .text("== 已完成漫画的标题 ==")
        .clear()
        .fore(colors::White)
        .aligned(Align::Center)
        .sized(9, true);
    add(ControlKind::Label, "Label2").at(120, 1560, 1095, 255).text("漫画的标题");
    add(ControlKind::TextBox, "Text1").at(1260, 1500, 2715, 330);
    add(ControlKind::Button, "Command1").at(1560, 2040, 1095, 375).text("确定").defaultButton();
    // Titles are kept to eleven characters, the length the schedule rows are laid out for.
    ctl("Text1").maxLength = 11;
}

void FinishedComicTitleWindow::Load() {
    auto& s = state();
    // Tutorial step 8 moves to 9.
    if (s.TutorialStep == 8) {
        s.TutorialStep = 9;
        s.TutorialStepLoaded = 0;
        s.TutorialMsgCount = 0;
    }
    // Without a close box, 确定 is the only way out. Experience is earned on every load.
    RemoveCloseBox(*this);
    GainExperience(game(), EXP_FINISHED_COMIC);
}

void FinishedComicTitleWindow::Click(Control& c) {
    if (!c.is("Command1")) return;
    Game& g = game();
    auto& s = state();
    const std::string title = ctl("Text1").caption;
    if (title.empty()) {
        ShowMessage(g, "请决定漫画的标题。", s.GameTitle);
        return;
    }
    // The title must differ from every recorded comic. The loop is bounded by both ComicCount and
    // the table's capacity.
    for (int i = 0; i < s.ComicCount && i < Capacity(s.ComicTitle); ++i) {
        if (s.ComicTitle[i] == title) {
            ShowMessage(g, "请选择其他的名称，这个名称已经被之前的漫画使用过了。", s.GameTitle);
            return;
        }
    }
    const int slot = s.SlotJustFinished;
    // With every record taken the comic stays in its slot, finished, and is offered again later.
    const int n = slot >= 0 && slot <= 5 ? TakeRow(s.ComicCount, s.ComicTitle) : -1;
    if (n < 0) {
        unloadMe();
        return;
    }
    s.ComicTitle[n] = title;
    s.ComicSource[n] = s.SlotSource[slot];
    // Whether each setting was used comes from DraftSettingUsed, while theme and level come from
    // the slot.
    for (int j = 0; j <= 2; ++j) {
        s.ComicSettingUsed[n][j] = s.DraftSettingUsed[j];
        s.ComicSettingTheme[n][j] = s.SlotSettingTheme[slot][j];
        s.ComicSettingLevel[n][j] = s.SlotSettingLevel[slot][j];
    }
    for (int k = 0; k <= 5; ++k) s.ComicRating[n][k] = s.SlotRating[slot][k];
    // Kind 3 is SLOT_KIND_COMMISSION. Such a record starts at state 4 and becomes 5 below.
    const bool commission = s.SlotKind[slot] == 3;
    s.ComicState[n] = commission ? 4 : 1;
    s.ComicStartDate[n] = FormatDate(s.ClockYear, s.ClockMonth, s.ClockDay, 2);
    s.ComicScore[n] = s.SlotScore[slot];
    // The slot's points are zeroed before the sum so they return to the free pool: 30 studio
    // points with 10 here and 12 elsewhere leave 18 free.
    s.SlotWorkPoints[slot] = 0;
    int busy = 0;
    for (int j = 0; j <= 5; ++j)
        if (s.SlotProgress[j] > 0) busy += s.SlotWorkPoints[j];
    s.PlayerWorkPointsFree = s.PlayerWorkPoints - busy;
    // Sums ElementValue over the slot's four element rows, skipping any row outside its table. The
    // rows are recorded either way.
    double base = 0;
    for (int p = 0; p <= 3; ++p) {
        const int row = s.SlotElementRow[slot][p];
        s.ComicElementRow[p][n] = row;
        if (row >= 0 && row < static_cast<int>(s.ElementValue[p].size())) base += s.ElementValue[p][row];
    }
    s.ComicBaseValue[n] = base;
    // ClearWorkSlot keeps SlotMagazine, so the commission branch can still read it after the slot
    // is freed.
    ClearWorkSlot(s, slot);
    s.WinRebuild[6] = 1;
    s.WinRebuild[11] = 1;
    unloadMe();
    if (commission) {
        s.ComicCommissioned[n] = 1;
        s.ComicCommissionMagazine[n] = s.SlotMagazine[slot];
        s.ComicState[n] = 5;
        s.WinMode[18] = 0;
    } else {
        s.WinMode[5] = 0;
    }
}

} // namespace ink

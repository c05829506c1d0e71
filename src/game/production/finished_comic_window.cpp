/*
 * Two dialogs share one comic sheet: readership, genre, three settings with level bars, and six
 * rating marks. AddSheet builds it, and FillSheet fills it from a SheetValues. The title window
 * reads the slot in SlotJustFinished, checks the typed title, records the comic and closes. It
 * then opens the delivery window for a sent commission, or the new-comic window otherwise. The
 * sheet window shows comic record WinArg[45] and only has a close button.
 */
#include "production/finished_comic_window.h"

#include "clock/calendar.h"
#include "clock/experience.h"
#include "core/game.h"
#include "core/savable_text.h"
#include "core/shell.h"
#include "production/comic_records.h"
#include "production/work_slots.h"
#include "ui/windows.h"

namespace ink {

namespace {

// Full width of a level bar. FillSheet scales the green bar to level/99 of this width.
constexpr int kBarWidthTw = 1335;
const char* const kRatingCaptions[6] = {"画功", "情节", "构成力", "表现力", "人物", "独创性"};

// FillSheet passes category 1 for readership and 2 for genre. Any index out of range gives empty
// text.
std::string TableText(const GameState& s, int category, int row) {
    if (category < 0 || category >= static_cast<int>(s.ElementName.size())) return {};
    if (row < 0 || row >= static_cast<int>(s.ElementName[category].size())) return {};
    return s.ElementName[category][row];
}

// A negative theme means the setting is unused and shows "无". A theme past the table shows
// nothing.
std::string ThemeText(const GameState& s, int theme) {
    if (theme < 0) return "无";
    if (theme >= static_cast<int>(s.ThemeName.size())) return {};
    return s.ThemeName[theme];
}

// The sheet's controls, below the header, in both windows.
void AddSheet(Form& f, const std::string& header) {
    f.add(ControlKind::Shape, "Shape1", 0).at(60, 60, 3975, 270).back(colors::HeaderBlue).filled = true;
    f.add(ControlKind::Label, "Label3", 0)
        .at(60, 105, 3975, 240)
        .text(header)
        .clear()
        .fore(colors::White)
        .aligned(Align::Center)
        .sized(9, true);
    // Rows 255 twips apart, so that the sheet and the row under it fit the window's size.
    f.add(ControlKind::Label, "Label4", 0).at(60, 390, 975, 240).text("对象年龄层");
    f.add(ControlKind::Label, "Label5", 0).at(1050, 390, 1050, 240).framed().back(colors::White);
    f.add(ControlKind::Label, "Label4", 1).at(2160, 390, 600, 240).text("类型");
    f.add(ControlKind::Label, "Label5", 1).at(2790, 390, 1245, 240).framed().back(colors::White);
    // The three setting rows have tops at 660, 915 and 1170.
    for (int j = 0; j <= 2; ++j) {
        const int y = 660 + j * 255;
        f.add(ControlKind::Label, "Label6", j).at(60, y, 600, 240).text("设定 " + std::to_string(j + 1));
        f.add(ControlKind::Label, "Label7", j).at(690, y, 1500, 240).framed().back(colors::White);
        f.add(ControlKind::Label, "Label8", j).at(2220, y, 405, 240).aligned(Align::Right);
        f.add(ControlKind::Shape, "Shape10", j)
            .at(2700, y + 45, kBarWidthTw, 150)
            .back(colors::White)
            .filled = true;
        f.ctl("Shape10", j).borderColor = bgr(0x800000);
        // The green bar starts 0 wide over the white Shape10 track. FillSheet sets its width.
        f.add(ControlKind::Shape, "Shape", j).at(2700, y + 45, 0, 150).back(bgr(0x00C000)).filled = true;
    }
    for (int k = 0; k <= 5; ++k) {
        // Six ratings in three columns of two. For k = 3, x = 60 + 1335 = 1395 and y = 1455 + 255
        // = 1710.
        const int x = 60 + (k / 2) * 1335, y = 1455 + (k % 2) * 255;
        f.add(ControlKind::Label, "Label9", k).at(x, y, 810, 240).text(kRatingCaptions[k]);
        f.add(ControlKind::Label, "Label10", k)
            .at(x + 840, y, 420, 240)
            .framed()
            .back(colors::White)
            .aligned(Align::Center);
    }
}

// These defaults remain when the slot or record is invalid. Themes of -1 show "无", and ratings of
// 0 show the blank mark.
struct SheetValues {
    int readership = 0, genre = 0;
    int theme[3] = {-1, -1, -1};
    double level[3] = {0, 0, 0};
    double rating[6] = {0, 0, 0, 0, 0, 0};
};

void FillSheet(Form& f, const GameState& s, const SheetValues& v) {
    f.ctl("Label5", 0).caption = TableText(s, 1, v.readership);
    f.ctl("Label5", 1).caption = TableText(s, 2, v.genre);
    for (int j = 0; j <= 2; ++j) {
        f.ctl("Label7", j).caption = ThemeText(s, v.theme[j]);
        const double level = v.level[j];
        f.ctl("Label8", j).caption = std::to_string(static_cast<int64_t>(Int(level)));
        // Clamped to the range 0 to 1. A level of 49.5 gives 0.5, so the bar is 667 of 1335 twips
        // after truncation.
        double share = level / 99;
        if (share < 0) share = 0;
        if (share > 1) share = 1;
        f.ctl("Shape", j).width = static_cast<int>(f.ctl("Shape10", j).width * share);
    }
    for (int k = 0; k <= 5; ++k) f.ctl("Label10", k).caption = RatingMark(v.rating[k]);
}

} // namespace

std::string RatingMark(double rating) {
    // Rejects any value that Int changes and any negative value. Otherwise 0 to 3 shows blank, up
    // to 5 "△", up to 8 "○", and above 8 "◎".
    if (rating != static_cast<double>(Int(rating)) || rating < 0) return {};
    if (rating <= 3) return "  ";
    if (rating <= 5) return "△";
    if (rating <= 8) return "○";
    return "◎";
}

FinishedComicTitleWindow::FinishedComicTitleWindow(Game& game) : Form(game, FormId::FinishedComicTitle) {
    caption = "已完成漫画的标题";
    setSize(4215, 2760);
    pausesClock = true;
    closePolicy = ClosePolicy::Removed;
    AddSheet(*this, "== 已完成漫画的标题 ==");
    add(ControlKind::Label, "Label2").at(60, 2040, 1000, 240).text("漫画的标题");
    // The box shows all eleven characters a title may have; the button beside it gives way.
    add(ControlKind::TextBox, "Text1").at(1080, 1995, 2115, 315);
    add(ControlKind::Button, "Command1").at(3240, 1995, 795, 315).text("确定").defaultButton();
    ctl("Text1").maxLength = kTitleMaxChars;
}

void FinishedComicTitleWindow::Load() {
    auto& s = state();
    // Finishing a comic moves the tutorial from step 8 to 9 and resets its step counters.
    if (s.TutorialStep == 8) {
        s.TutorialStep = 9;
        s.TutorialStepLoaded = 0;
        s.TutorialMsgCount = 0;
    }
    RemoveCloseBox(*this);
    backColor = DialogBackColour(game());
    SheetValues v;
    const int slot = s.SlotJustFinished;
    // If the slot is out of range, the sheet keeps the SheetValues defaults.
    if (slot >= 0 && slot < kSlotCount) {
        v.readership = s.SlotElementRow[slot][0];
        v.genre = s.SlotElementRow[slot][1];
        for (int j = 0; j <= 2; ++j) {
            v.theme[j] = s.SlotSettingTheme[slot][j];
            v.level[j] = s.SlotSettingLevel[slot][j];
        }
        for (int k = 0; k <= 5; ++k) v.rating[k] = s.SlotRating[slot][k];
    }
    FillSheet(*this, s, v);
    // Experience is granted each time this window loads.
    GainExperience(game(), EXP_FINISHED_COMIC);
}

void FinishedComicTitleWindow::Unload() {
    // Recounts busy slots, because recording the comic may have emptied one.
    state().SlotBusyCount = CountBusySlots(state());
}

void FinishedComicTitleWindow::Click(Control& c) {
    if (!c.is("Command1")) return;
    Game& g = game();
    auto& s = state();
    const std::string title = ctl("Text1").caption;
    // The checks run in order: empty, unsavable, then already used. Each shows its message and
    // leaves the window open for another try.
    if (title.empty()) {
        ShowMessage(g, "请决定漫画的标题。", s.GameTitle);
        return;
    }
    if (!SavableText(title)) {
        ShowMessage(g, kUnsavableTitle, s.GameTitle);
        return;
    }
    if (ComicTitleTaken(s, title)) {
        ShowMessage(g, "请选择其他的名称，这个名称已经被之前的漫画使用过了。", s.GameTitle);
        return;
    }
    const int slot = s.SlotJustFinished;
    // With no valid slot there is nothing to record, so the window closes.
    if (slot < 0 || slot >= kSlotCount) {
        unloadMe();
        return;
    }
    if (!ComicTableHasRoom(s)) {
        // The finished manuscript stays in its slot; nothing is lost.
        ShowMessage(g, "漫画的记录已经满了，这部漫画无法登记。", s.GameTitle);
        unloadMe();
        return;
    }
    // The record is stamped with today's game date. n below 0 means no record was made, and the
    // window is already closed by then.
    const int n = RecordFinishedComic(s, slot, title, FormatDate(s.ClockYear, s.ClockMonth, s.ClockDay, 2));
    unloadMe();
    if (n < 0) return;
    if (s.ComicState[n] == COMIC_STATE_COMMISSION_SENT) {
        // A sent commission goes to delivery with WinMode[18] set to 0. Every other comic opens
        // the new-comic window in CREATION_MODE_NEW.
        s.WinMode[18] = 0;
        g.windows().showModal(FormId::Delivery);
    } else {
        s.WinMode[5] = CREATION_MODE_NEW;
        g.windows().showModal(FormId::NewComic);
    }
}

ComicSheetWindow::ComicSheetWindow(Game& game) : Form(game, FormId::ComicSheet) {
    caption = "漫画的信息";
    setSize(4230, 2730);
    pausesClock = true;
    closePolicy = ClosePolicy::Kept;
    AddSheet(*this, "");
    add(ControlKind::Button, "Command1")
        .at(1560, 1965, 1095, 330)
        .text("关闭")
        .defaultButton()
        .cancelButton();
}

void ComicSheetWindow::Load() {
    auto& s = state();
    backColor = DialogBackColour(game());
    // WinArg[45] is set by ComicsListWindow::DblClick. If no comic exists there, the header shows
    // an empty title and the sheet keeps its defaults.
    const int n = s.WinArg[45];
    SheetValues v;
    std::string title;
    if (ComicExists(s, n)) {
        title = s.ComicTitle[n];
        v.readership = s.ComicElementRow[0][n];
        v.genre = s.ComicElementRow[1][n];
        for (int j = 0; j <= 2; ++j) {
            v.theme[j] = s.ComicSettingTheme[n][j];
            v.level[j] = s.ComicSettingLevel[n][j];
        }
        for (int k = 0; k <= 5; ++k) v.rating[k] = s.ComicRating[n][k];
    }
    ctl("Label3", 0).caption = "== 《" + title + "》的信息 ==";
    FillSheet(*this, s, v);
}

void ComicSheetWindow::Click(Control& c) {
    if (c.is("Command1")) unloadMe();
}

} // namespace ink

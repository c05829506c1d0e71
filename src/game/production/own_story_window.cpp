/*
 * Sets up a comic from the player's own story: a readership and a genre from two drop-down lists,
 * and up to three settings. Each setting is tied to a knowledge theme and holds points moved into
 * it. Load copies ThemeKnowledge into ThemeKnowledgeDraft and lists the themes with draft points
 * as candidates. A double-click on a candidate fills the target row chosen by markTarget, and
 * holding a +/- image sets HoldButton so that each timer tick moves one point between the draft
 * pool and that row. Confirm checks the draft, packs the rows to the front, commits the draft
 * points and fills the first free work slot.
 */
#include "production/own_story_window.h"

#include <string>

#include "core/game.h"
#include "core/shell.h"
#include "production/work_slots.h"
#include "state/table.h"
#include "ui/desktop.h"
#include "ui/windows.h"

namespace ink {

namespace {

constexpr Bgr kBarFrame = 0x800000;
constexpr Bgr kBarGreen = 0x00C000;
constexpr int kPaneHeight = 89;
constexpr int kRowPitch = 15;
const char* const kMinus = "Graphic/ButtonMinus.bmp";
const char* const kMinusPressed = "Graphic/ButtonMinusPressed.bmp";
const char* const kPlus = "Graphic/ButtonPlus.bmp";
const char* const kPlusPressed = "Graphic/ButtonPlusPressed.bmp";

// A theme index counts only when both ThemeName and the draft array hold it.
bool ThemeRow(const GameState& s, int t) {
    return t >= 0 && t < Capacity(s.ThemeName) && t < Capacity(s.ThemeKnowledgeDraft);
}

// ThemeCount is clipped to 0..capacity of ThemeName; the draft copy loops run over this many
// themes.
int ThemeRows(const GameState& s) {
    if (s.ThemeCount < 0) return 0;
    return s.ThemeCount < Capacity(s.ThemeName) ? s.ThemeCount : Capacity(s.ThemeName);
}

std::string Whole(double v) {
    return std::to_string(static_cast<int64_t>(Int(v)));
}

void SetBar(Control& frame, Control& bar, double share) {
    if (!(share > 0)) share = 0;
    if (share > 1) share = 1;
    bar.width = static_cast<int>(frame.width * share);
}

// Candidate rows live in Picture4 at y = 2 + 15*i. Each row has a name, "remaining/cap" text, a
// framed track and a green bar over it.
void AddCandidateRow(Form& f, int i) {
    const int y = kRowPitch * i + 2;
    f.add(ControlKind::Label, "Label10", i).in("Picture4").atPx(4, y, 130, 13).clear();
    f.add(ControlKind::Label, "Label2", i).in("Picture4").atPx(136, y, 60, 13).clear().aligned(Align::Right);
    f.add(ControlKind::Shape, "Shape10", i)
        .in("Picture4")
        .atPx(202, y + 3, 76, 8)
        .back(colors::White)
        .filled = true;
    f.ctl("Shape10", i).borderColor = kBarFrame;
    f.add(ControlKind::Shape, "Shape", i).in("Picture4").atPx(202, y + 3, 0, 8).back(kBarGreen).filled = true;
}

} // namespace

OwnStoryWindow::OwnStoryWindow(Game& game) : Form(game, FormId::OwnStory) {
    caption = "新漫画的设定";
    setSize(4815 + 90, 3480 + 435);
    // It runs under the kind chooser's pause: resuming the clock when it closes would let time run
    // behind the chooser.
    pausesClock = false;
    closePolicy = ClosePolicy::Greyed;
    add(ControlKind::Shape, "Shape1", 0).atPx(4, 4, 313, 17).back(colors::HeaderBlue).filled = true;
    add(ControlKind::Label, "Label3", 0)
        .atPx(4, 6, 313, 14)
        .text("请决定新漫画的设定。")
        .clear()
        .fore(colors::White)
        .aligned(Align::Center)
        .sized(9, true);
    add(ControlKind::Label, "Label3", 5).atPx(8, 28, 40, 13).text("对象层");
    add(ControlKind::ComboBox, "Combo1", 1).atPx(50, 25, 100, 20).dropDownList = true;
    add(ControlKind::Label, "Label3", 2).atPx(160, 28, 30, 13).text("类型");
    add(ControlKind::ComboBox, "Combo1", 2).atPx(192, 25, 124, 20).dropDownList = true;
    // Label3 indexes 0, 2 and 5 already hold the title, genre and readership captions, so the
    // setting captions take 3, 6 and 7. The rows sit 22 pixels apart, at y = 50, 72 and 94.
    const int settingLabel[3] = {3, 6, 7};
    for (int j = 0; j <= 2; ++j) {
        const int y = 50 + j * 22;
        add(ControlKind::Label, "Label3", settingLabel[j])
            .atPx(8, y + 4, 40, 13)
            .text("设定 " + std::to_string(j + 1));
        // Shape2 is the hidden frame that markTarget shows around the target row.
        add(ControlKind::Shape, "Shape2", j).atPx(48, y - 1, 114, 22).hidden();
        add(ControlKind::PictureBox, "Picture1", j).atPx(50, y + 1, 110, 18).back(colors::White);
        add(ControlKind::Label, "Label1", j).in("Picture1", j).atPx(4, 2, 100, 13).clear().text("无");
        // Image1 covers the whole name box and lies over Label1.
        add(ControlKind::Image, "Image1", j).in("Picture1", j).atPx(0, 0, 110, 18);
        add(ControlKind::PictureBox, "Picture2", j).atPx(166, y + 1, 150, 18).back(colors::White);
        add(ControlKind::Image, "Image3", j).in("Picture2", j).atPx(2, 2, 13, 13).pic(kMinus);
        add(ControlKind::Label, "Label8", j)
            .in("Picture2", j)
            .atPx(16, 2, 26, 13)
            .aligned(Align::Center)
            .text("0");
        add(ControlKind::Image, "Image4", j).in("Picture2", j).atPx(43, 2, 13, 13).pic(kPlus);
        add(ControlKind::Shape, "Shape12", j)
            .in("Picture2", j)
            .atPx(60, 5, 84, 8)
            .back(colors::White)
            .filled = true;
        ctl("Shape12", j).borderColor = kBarFrame;
        add(ControlKind::Shape, "Shape11", j).in("Picture2", j).atPx(60, 5, 0, 8).back(kBarGreen).filled =
            true;
    }
    add(ControlKind::PictureBox, "Picture3").atPx(8, 118, 290, kPaneHeight).back(colors::White);
    add(ControlKind::PictureBox, "Picture4").in("Picture3").atPx(0, 0, 290, 0).back(colors::White);
    // Shape1 index 7 is the highlight bar behind the chosen candidate row, one row high; Form5Down
    // moves it.
    add(ControlKind::Shape, "Shape1", 7)
        .in("Picture4")
        .atPx(0, 0, 286, kRowPitch)
        .back(bgr(0x800000))
        .filled = true;
    AddCandidateRow(*this, 0);
    add(ControlKind::VScrollBar, "VScroll1").atPx(298, 118, 17, kPaneHeight).range(0, 0, kRowPitch, 1);
    add(ControlKind::Button, "Command3").atPx(8, 211, 56, 21).text("无");
    add(ControlKind::Button, "Command1").atPx(178, 211, 66, 21).text("开始创作").defaultButton();
    add(ControlKind::Button, "Command2").atPx(250, 211, 66, 21).text("取消");
    add(ControlKind::Timer, "Timer1").every(100);
    add(ControlKind::Image, "ImageS", 0).pic(kMinus).hidden();
    add(ControlKind::Image, "ImageS", 1).pic(kMinusPressed).hidden();
    add(ControlKind::Image, "ImageS", 2).pic(kPlus).hidden();
    add(ControlKind::Image, "ImageS", 3).pic(kPlusPressed).hidden();
}

void OwnStoryWindow::Load() {
    auto& s = state();
    // The tutorial advances from step 5 to step 6 only when it is on step 5 at opening.
    if (s.TutorialStep == 5) {
        s.TutorialStep = 6;
        s.TutorialStepLoaded = 0;
        s.TutorialMsgCount = 0;
    }
    backColor = DialogBackColour(game());
    for (int k = 1; k <= 2; ++k) {
        Control& combo = ctl("Combo1", k);
        combo.items.clear();
        // Each list takes ElementCount[k] names, but never more than ElementName[k] holds.
        const int count = s.ElementCount[k] < static_cast<int>(s.ElementName[k].size())
                              ? s.ElementCount[k]
                              : static_cast<int>(s.ElementName[k].size());
        for (int i = 0; i < count; ++i) combo.items.push_back(s.ElementName[k][i]);
    }
    for (int j = 0; j <= 2; ++j) {
        // Each opening starts with all three rows unused and at level 0. DraftSettingTheme keeps
        // its old values, which are ignored while Used is 0.
        s.DraftSettingUsed[j] = 0;
        s.DraftSettingLevel[j] = 0;
        ctl("Label8", j).caption = "0";
        ctl("Shape11", j).width = 0;
    }
    for (int k = 1; k <= 2; ++k) {
        Control& combo = ctl("Combo1", k);
        // Each list starts on its first entry, or on none when it is empty.
        combo.listIndex = combo.items.empty() ? -1 : 0;
        combo.caption = combo.items.empty() ? "" : combo.items[0];
    }
    switch (s.WinMode[5]) {
    case CREATION_MODE_COMMISSION:
        caption = "短篇漫画的设定";
        ctl("Label3", 0).caption = "== 请决定短篇漫画的设定 ==";
        break;
    case CREATION_MODE_SERIAL:
        caption = "连载漫画的设定";
        ctl("Label3", 0).caption = "== 请决定连载漫画的设定 ==";
        ctl("Command1").caption = "确定";
        break;
    default:
        break;
    }
    const int themes = ThemeRows(s);
    // Points are spent only on the draft copy, and ThemeKnowledge changes only when confirm
    // commits it, so cancelling drops every move.
    for (int t = 0; t < themes; ++t) s.ThemeKnowledgeDraft[t] = s.ThemeKnowledge[t];
    s.ThemePickTarget = 0;
    markTarget(0);
    s.ThemePickCount = 0;
    // Candidates are the themes with draft points above zero, up to the capacity of ThemePickList.
    for (int t = 0; t < themes && s.ThemePickCount < Capacity(s.ThemePickList); ++t)
        if (s.ThemeKnowledgeDraft[t] > 0) s.ThemePickList[s.ThemePickCount++] = t;
    // Rows are added first: adding controls moves them, so none is held across it.
    while (candidateRows_ < s.ThemePickCount) AddCandidateRow(*this, candidateRows_++);
    Control& content = ctl("Picture4");
    content.visible = s.ThemePickCount > 0;
    // Rows left over from an earlier opening with more candidates are hidden, not removed.
    for (int i = 0; i < candidateRows_; ++i) {
        const bool shown = i < s.ThemePickCount;
        for (const char* name : {"Label10", "Label2", "Shape10", "Shape"}) ctl(name, i).visible = shown;
        if (shown) ctl("Label10", i).caption = s.ThemeName[s.ThemePickList[i]];
    }
    redrawCandidates();
    // Example: 8 candidates give a content height of 122, more than the 89 pane, so max = 37 and
    // largeChange = 61. The bar's value is not reset here.
    content.height = kRowPitch * s.ThemePickCount + 2;
    Control& scroll = ctl("VScroll1");
    if (content.height > kPaneHeight) {
        scroll.max = content.height - kPaneHeight + 4;
        scroll.largeChange = content.height / 2;
    } else {
        scroll.max = 0;
    }
    Form5Down(0);
}

void OwnStoryWindow::Unload() {
    // Load does not clear HoldButton, so clearing it here stops a press that never got its MouseUp
    // from stepping on the next opening.
    state().HoldButton = 0;
    state().WinMainReshow = 1;
}

// Only the colours and the highlight move here; a theme is assigned only by a double-click.
void OwnStoryWindow::Form5Down(int k) {
    for (int i = 0; i < candidateRows_; ++i) ctl("Label10", i).fore(i == k ? colors::White : colors::Black);
    ctl("Shape1", 7).top = kRowPitch * k;
}

void OwnStoryWindow::markTarget(int row) {
    state().ThemePickTarget = row;
    // A row outside 0..2 leaves every frame hidden.
    for (int j = 0; j <= 2; ++j) ctl("Shape2", j).visible = j == row;
}

void OwnStoryWindow::redrawSetting(int row) {
    auto& s = state();
    ctl("Label8", row).caption = Whole(s.DraftSettingLevel[row]);
    const double cap = s.ThemeKnowledgeCap;
    SetBar(ctl("Shape12", row), ctl("Shape11", row), cap > 0 ? s.DraftSettingLevel[row] / cap : 0);
}

void OwnStoryWindow::redrawCandidates() {
    auto& s = state();
    const double cap = s.ThemeKnowledgeCap;
    for (int i = 0; i < s.ThemePickCount && i < candidateRows_; ++i) {
        const double left = s.ThemeKnowledgeDraft[s.ThemePickList[i]];
        ctl("Label2", i).caption = Whole(left) + "/" + Whole(cap);
        SetBar(ctl("Shape10", i), ctl("Shape", i), cap > 0 ? left / cap : 0);
    }
}

// Gives the target row's points back to its theme's draft pool: level 5 on a theme with 10 left
// makes 15. An unused row has level 0, so its old theme gains nothing.
void OwnStoryWindow::emptyTarget() {
    auto& s = state();
    const int row = s.ThemePickTarget;
    if (row < 0 || row > 2) return;
    s.DraftSettingUsed[row] = 0;
    if (ThemeRow(s, s.DraftSettingTheme[row]))
        s.ThemeKnowledgeDraft[s.DraftSettingTheme[row]] += s.DraftSettingLevel[row];
    s.DraftSettingLevel[row] = 0;
    redrawSetting(row);
    ctl("Label1", row).caption = "无";
    redrawCandidates();
}

void OwnStoryWindow::DblClick(Control& c) {
    if (!c.is("Label10")) return;
    auto& s = state();
    const int i = c.index;
    if (i < 0 || i >= s.ThemePickCount) return;
    const int row = s.ThemePickTarget;
    if (row < 0 || row > 2) return;
    // The target is emptied before the duplicate check. Double-clicking a theme already used in
    // another row therefore leaves the target empty, with its points returned.
    emptyTarget();
    const int theme = s.ThemePickList[i];
    for (int j = 0; j <= 2; ++j)
        if (s.DraftSettingUsed[j] == 1 && s.DraftSettingTheme[j] == theme) return;
    // A new setting starts at level 0; points come only through the +/- buttons.
    s.DraftSettingUsed[row] = 1;
    s.DraftSettingTheme[row] = theme;
    ctl("Label1", row).caption = s.ThemeName[theme];
}

void OwnStoryWindow::MouseDown(Control& c, const MouseArgs&) {
    auto& s = state();
    // The row's name lies over its box: a press on either makes the row the target.
    if (c.is("Image1") || c.is("Label1")) {
        markTarget(c.index);
    } else if (c.is("Label10")) {
        Form5Down(c.index);
    } else if (c.is("Image3")) {
        // HoldButton 2 means minus and 1 means plus. The press also makes this row the target, so
        // the timer steps the row under the button.
        s.HoldButton = 2;
        markTarget(c.index);
        c.picture = kMinusPressed;
    } else if (c.is("Image4")) {
        s.HoldButton = 1;
        markTarget(c.index);
        c.picture = kPlusPressed;
    }
}

void OwnStoryWindow::MouseUp(Control& c, const MouseArgs&) {
    if (c.is("Image3")) {
        state().HoldButton = 0;
        c.picture = kMinus;
    } else if (c.is("Image4")) {
        state().HoldButton = 0;
        c.picture = kPlus;
    }
}

// The readership and genre lists are chosen with the mouse only: every key beeps and is dropped,
// and a list opens its rows as soon as it takes the focus.
void OwnStoryWindow::KeyDown(Control& c, int& keyCode, int) {
    if (!c.is("Combo1")) return;
    keyCode = 0;
    game().desktop().beep();
}

void OwnStoryWindow::KeyPress(Control& c, int& key) {
    if (!c.is("Combo1")) return;
    key = 0;
    game().desktop().beep();
}

void OwnStoryWindow::GotFocus(Control& c) {
    if (c.is("Combo1")) game().desktop().dropDown(*this, c.name, c.index);
}

void OwnStoryWindow::Timer(Control& c) {
    if (!c.is("Timer1")) return;
    auto& s = state();
    const int row = s.ThemePickTarget;
    // Nothing moves unless the target row holds a theme.
    if (row < 0 || row > 2 || s.DraftSettingUsed[row] != 1) return;
    const int theme = s.DraftSettingTheme[row];
    if (!ThemeRow(s, theme)) return;
    if (s.HoldButton == 1) {
        // Each tick moves one point, so the level plus the remaining draft stays constant. Plus
        // needs a point left in the pool, and minus needs one in the row.
        if (!(s.ThemeKnowledgeDraft[theme] >= 1)) return;
        PlaySoundEffect(game(), 1);
        s.DraftSettingLevel[row] += 1;
        s.ThemeKnowledgeDraft[theme] -= 1;
    } else if (s.HoldButton == 2) {
        if (!(s.DraftSettingLevel[row] >= 1)) return;
        PlaySoundEffect(game(), 1);
        s.DraftSettingLevel[row] -= 1;
        s.ThemeKnowledgeDraft[theme] += 1;
    } else {
        return;
    }
    redrawSetting(row);
    redrawCandidates();
}

void OwnStoryWindow::Change(Control& c) {
    if (c.is("VScroll1")) ctl("Picture4").top = -c.value;
}

void OwnStoryWindow::Scroll(Control& c) {
    Change(c);
}

void OwnStoryWindow::Click(Control& c) {
    if (c.is("Command3")) {
        emptyTarget();
    } else if (c.is("Command1")) {
        confirm();
    } else if (c.is("Command2")) {
        unloadMe();
    }
}

void OwnStoryWindow::confirm() {
    Game& g = game();
    auto& s = state();
    (void)g.Rnd();
    if (s.TutorialStep == 6) {
        s.TutorialStep = 7;
        s.TutorialStepLoaded = 0;
        s.TutorialMsgCount = 0;
    }
    // At least one row must be in use, and each used row must hold points.
    if (s.DraftSettingUsed[0] != 1 && s.DraftSettingUsed[1] != 1 && s.DraftSettingUsed[2] != 1) {
        ShowMessage(g, "漫画没有设定。", s.GameTitle);
        return;
    }
    for (int j = 0; j <= 2; ++j) {
        if (s.DraftSettingUsed[j] == 1 && s.DraftSettingLevel[j] == 0) {
            const int t = s.DraftSettingTheme[j];
            ShowMessage(g, (ThemeRow(s, t) ? s.ThemeName[t] : std::string()) + "的点数没有了。", s.GameTitle);
            return;
        }
    }
    const int slot = FirstFreeSlot(s);
    if (slot < 0) {
        // Six comics already in progress: nothing is spent.
        ShowMessage(g, "同时可制作的漫画数量是6部。", s.GameTitle);
        return;
    }
    auto moveRow = [&s](int from, int to) {
        s.DraftSettingUsed[to] = s.DraftSettingUsed[from];
        s.DraftSettingTheme[to] = s.DraftSettingTheme[from];
        s.DraftSettingLevel[to] = s.DraftSettingLevel[from];
        s.DraftSettingUsed[from] = 0;
        s.DraftSettingTheme[from] = 0;
        s.DraftSettingLevel[from] = 0;
    };
    // Packs used rows to the front: rows used as {no, no, yes} become {no, yes, no}, then {yes,
    // no, no}.
    for (;;) {
        if (s.DraftSettingUsed[0] != 1 && s.DraftSettingUsed[1] == 1) {
            moveRow(1, 0);
        } else if (s.DraftSettingUsed[1] != 1 && s.DraftSettingUsed[2] == 1) {
            moveRow(2, 1);
        } else {
            break;
        }
    }
    const int themes = ThemeRows(s);
    // Committing the draft makes the spent points final, and the knowledge window is flagged to
    // rebuild its list.
    for (int t = 0; t < themes; ++t) s.ThemeKnowledge[t] = s.ThemeKnowledgeDraft[t];
    s.WinRebuild[29] = 1;
    s.SlotProgress[slot] = 0.1;
    const int r = DrawWorkSpread(g);
    for (int j = 0; j <= 2; ++j) s.SlotSettingLevel[slot][j] = s.DraftSettingLevel[j];
    // A list with no selection records row 0.
    s.SlotElementRow[slot][0] = ctl("Combo1", 1).listIndex < 0 ? 0 : ctl("Combo1", 1).listIndex;
    s.SlotElementRow[slot][1] = ctl("Combo1", 2).listIndex < 0 ? 0 : ctl("Combo1", 2).listIndex;
    // Unused rows record theme -1, which the weight loop skips.
    for (int j = 0; j <= 2; ++j)
        s.SlotSettingTheme[slot][j] = s.DraftSettingUsed[j] == 1 ? s.DraftSettingTheme[j] : -1;
    double w[3] = {0, 0, 0};
    for (int j = 0; j <= 2; ++j) {
        const int t = s.SlotSettingTheme[slot][j];
        if (t >= 0 && t < Capacity(s.ThemeFactor)) w[j] = s.ThemeFactor[t] * s.DraftSettingLevel[j];
    }
    // Example: r = 10 and one setting with ThemeFactor 2 at level 30 give w = 60, so 140 + 10 +
    // 60/20 = 153.
    s.SlotWorkNeeded[slot] = static_cast<double>(Int(140 + r + (w[0] + w[1] + w[2]) / 20));
    s.SlotSource[slot] = COMIC_SOURCE_ORIGINAL;
    s.SlotScore[slot] = RateComicInSlot(g, slot, w[0], w[1], w[2]);
    SetUpWorkSlot(g, slot);
    s.SlotBusyCount = CountBusySlots(s);
    // The mode is read before the windows close. It is reset to CREATION_MODE_NEW only after the
    // schedule has been shown.
    const bool serial = s.WinMode[5] == CREATION_MODE_SERIAL;
    unloadMe();
    g.windows().unload(FormId::KindChooser);
    if (!serial) g.windows().showModal(FormId::Schedule);
    s.WinMode[5] = CREATION_MODE_NEW;
}

} // namespace ink

// The serial negotiation: design in the kind chooser, the editor's approval, the title, the terms.
#include <string>

#include "core/game.h"
#include "core/savable_text.h"
#include "core/shell.h"
#include "publishing/publishing_common.h"
#include "publishing/publishing_rules.h"
#include "publishing/serial_title_window.h"
#include "state/table.h"
#include "ui/windows.h"

namespace ink {

using namespace pub;

namespace {

// Counted in characters, not bytes; it bounds the text box and the trim in Change.
constexpr int kMaxTitleChars = 11;

bool ValidSlot(int slot) {
    return slot >= 0 && slot <= 5;
}

// Counts UTF-8 lead bytes (any byte not of the form 10xxxxxx) and cuts just before the lead byte
// of character count+1. Trace: "漫画ABC" with count 3 finds leads at bytes 0, 3, 6 and 7, and
// returns the first 7 bytes, "漫画A". Text with count characters or fewer comes back whole.
std::string FirstChars(const std::string& text, int count) {
    int n = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && n++ == count) return text.substr(0, i);
    }
    return text;
}

} // namespace

// Each stage runs only if SerialTalkState holds its value when that stage is reached, so one call
// can pass through several stages as the modal windows move the state on. The title window sets
// SERIAL_TALK_DONE itself.
void RunSerialOfferTalk(Game& game) {
    auto& s = game.state();
    if (s.SerialTalkState == SERIAL_TALK_IDLE) s.SerialTalkState = SERIAL_TALK_SETTING;
    if (s.SerialTalkState == SERIAL_TALK_SETTING) {
        s.WinMode[5] = CREATION_MODE_SERIAL;
        game.windows().showModal(FormId::KindChooser);
        // If the game ended inside the modal, the remaining stages are skipped.
        if (s.GameRunning != 1) return;
    }
    if (s.SerialTalkState == SERIAL_TALK_TITLE && ValidSlot(s.SlotCurrent)) {
        Talk(game, {"的确相当不错。那么接下来考虑一下标题吧。"}, "连载的委托");
        game.windows().showModal(FormId::SerialTitle);
        if (s.GameRunning != 1) return;
    }
    if (s.SerialTalkState == SERIAL_TALK_DONE && ValidSlot(s.SlotCurrent)) {
        Talk(game,
             {s.SlotTitle[s.SlotCurrent] + "是吧。我明白了。", "最初的稿件，截稿期限给的较长。",
              "这段时间请加强知识的积累，为后续的创作做准备。", "同时，稿费将在漫画每次完成的时候支付。"},
             "连载的委托");
        // Clears the negotiation and returns the state to IDLE, so the next offer starts again at
        // the setting stage before the schedule opens.
        s.SerialTalkActive = 0;
        s.WinMainReshow = 1;
        s.SerialTalkState = SERIAL_TALK_IDLE;
        game.windows().showModal(FormId::Schedule);
    }
}

SerialTitleWindow::SerialTitleWindow(Game& game) : Form(game, FormId::SerialTitle) {
    caption = "连载漫画的标题";
    setSize(5400, 4200);
    pausesClock = true;
    closePolicy = ClosePolicy::Removed;
    add(ControlKind::Shape, "Shape1", 0).at(120, 120, 5055, 300).back(colors::HeaderBlue).filled = true;
    add(ControlKind::Label, "Label3")
        .at(120, 150, 5055, 255)
        .text("== 连载漫画的标题 ==")
        .clear()
        .fore(colors::White)
        .aligned(Align::Center)
        .sized(9, true);
    const char* captions[] = {"对象年龄层", "类型", "设定 1", "设定 2", "设定 3"};
    // Row-to-Label1 index: the type rows use 1 and 2, and the three setting rows use 0, 4 and 5,
    // the same order as settingLabels in Load.
    const int labels[] = {1, 2, 0, 4, 5};
    for (int r = 0; r < 5; ++r) {
        const int y = 600 + r * 390;
        add(ControlKind::Label, "Label2", r).at(120, y, 1200, 255).text(captions[r]);
        add(ControlKind::Label, "Label1", labels[r]).at(1380, y, 2100, 255).back(colors::White);
        // Setting rows also get a value label, a white track and a blue fill that starts at zero
        // width; Load sizes the fill.
        if (r >= 2) {
            const int j = r - 2;
            add(ControlKind::Label, "Label8", j).at(3540, y, 420, 255).aligned(Align::Right);
            add(ControlKind::Shape, "Shape12", j).at(4020, y + 45, 1155, 165).back(colors::White).filled =
                true;
            add(ControlKind::Shape, "Shape11", j).at(4020, y + 45, 0, 165).back(0x0000FF).filled = true;
        }
    }
    add(ControlKind::Label, "Label2", 5).at(120, 2700, 1200, 255).text("漫画的标题");
    add(ControlKind::TextBox, "Text1").at(1380, 2655, 2700, 315);
    add(ControlKind::Button, "Command1").at(1980, 3300, 1455, 375).text("确定").defaultButton();
    ctl("Text1").maxLength = kMaxTitleChars;
}

void SerialTitleWindow::Load() {
    auto& s = state();
    const int slot = s.SlotCurrent;
    if (!ValidSlot(slot)) return;
    // Returns an empty caption for a row outside the category's names.
    auto elementName = [&s](int category, int row) -> std::string {
        if (row < 0 || row >= static_cast<int>(s.ElementName[category].size())) return "";
        return s.ElementName[category][row];
    };
    ctl("Label1", 1).caption = elementName(1, s.SlotElementRow[slot][0]);
    ctl("Label1", 2).caption = elementName(2, s.SlotElementRow[slot][1]);
    const int settingLabels[] = {0, 4, 5};
    for (int j = 0; j < 3; ++j) {
        const int theme = s.SlotSettingTheme[slot][j];
        const bool known = theme >= 0 && theme < Capacity(s.ThemeName);
        ctl("Label1", settingLabels[j]).caption = known ? s.ThemeName[theme] : "无";
        const double level = s.SlotSettingLevel[slot][j];
        ctl("Label8", j).caption = std::to_string(static_cast<int>(level));
        // The fill is proportional to the track: level 99 fills all 1155 units, and level 33 gives
        // 33 × 1155 / 99 = 385.
        ctl("Shape11", j).width = static_cast<int>(level * ctl("Shape12", j).width / 99);
    }
}

// The trim goes through FirstChars, so a multibyte title is never cut inside a character.
void SerialTitleWindow::Change(Control& c) {
    // Typing stops at the eleventh character.
    if (c.is("Text1") && CharCount(c.caption) > kMaxTitleChars)
        c.caption = FirstChars(c.caption, kMaxTitleChars);
}

void SerialTitleWindow::Click(Control& c) {
    if (!c.is("Command1")) return;
    Game& g = game();
    auto& s = state();
    const std::string title = ctl("Text1").caption;
    // Checks run in order: empty, unsavable, already used by an earlier comic, then the player's
    // confirmation. Each failure leaves the window open with the text intact.
    if (title.empty()) {
        ShowMessage(g, "请决定漫画的标题。", s.GameTitle);
        return;
    }
    if (!SavableText(title)) {
        ShowMessage(g, kUnsavableTitle, s.GameTitle);
        return;
    }
    for (int i = 0; i < s.ComicCount && i < Capacity(s.ComicTitle); ++i) {
        if (s.ComicTitle[i] == title) {
            ShowMessage(g, "请选择其他的名称，这个名称已经被之前的漫画使用过了。", s.GameTitle);
            return;
        }
    }
    if (AskYesNo(g, title + "可以吗？", s.GameTitle) != kYes) return;
    // The state moves to DONE even if the slot is invalid; RunSerialOfferTalk checks the slot
    // again before the closing talk.
    if (ValidSlot(s.SlotCurrent)) s.SlotTitle[s.SlotCurrent] = title;
    s.SerialTalkState = SERIAL_TALK_DONE;
    unloadMe();
}

} // namespace ink

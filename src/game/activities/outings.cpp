/*
 * Lets the player pick an outing destination and one of its options, charges for it, and rolls
 * knowledge gains when the outing ends. Destination rows (names, ids, times, costs, presets,
 * texts) come from the game state. A destination's id also selects the frame of option buttons
 * that kOptions groups under that number. Choosing a destination parks the previous frame out of
 * view, shows its own frame and applies its preset option. start then checks money and hands over
 * to the progress window, and FinishOuting later fills the gains list and opens the gains window.
 */
#include "activities/outings.h"

#include <algorithm>
#include <initializer_list>

#include "activities/activities_step.h"
#include "activities/activity.h"
#include "activities/gains.h"
#include "core/game.h"
#include "core/money.h"
#include "core/shell.h"
#include "ui/utf8.h"
#include "ui/windows.h"

namespace ink {

namespace {

// One frame per destination id 1..10. Index 0 has no frame, which is why kGroupCaptions starts
// with an empty entry.
constexpr int kGroups = 10;
// Hidden frames are moved to this top coordinate, far outside the window.
constexpr int kOffView = 2001;

// button is the control index of the option button, and Click uses it to find the rule. group is
// the destination id whose frame holds the button.
struct OptionRule {
    int button;
    int group;
    const char* caption;
    int option;  // sub-choice, 0 none
    int minutes; // with the cost: 0 none
    int cost;
};

// Each destination's group of options, in the order the buttons stand in their group.
constexpr OptionRule kOptions[] = {
    {10, 1, "在附近散步", 0, 0, 0},
    {11, 1, "去远处散步", 0, 0, 0},
    {1, 2, "漫画", 0, 0, 0},
    {0, 2, "小说", 0, 0, 0},
    {2, 2, "字典", 0, 0, 0},
    {3, 2, "专业书", 0, 0, 0},
    {18, 3, "棒球", 1, 0, 0},
    {14, 3, "足球", 2, 0, 0},
    {21, 3, "高尔夫", 3, 0, 0},
    {19, 3, "F1", 4, 0, 0},
    {20, 3, "职业摔跤", 5, 0, 0},
    {22, 3, "中国拳术", 6, 0, 0},
    {6, 4, "2,000円", 0, 30, 2000},
    {7, 4, "5,000円", 0, 45, 5000},
    {5, 4, "10,000円", 0, 60, 10000},
    {4, 4, "20,000円", 0, 120, 20000},
    {27, 5, "SF", 1, 0, 0},
    {28, 5, "历史剧", 2, 0, 0},
    {26, 5, "格斗", 3, 0, 0},
    {25, 5, "爱情喜剧", 4, 0, 0},
    {24, 6, "汽车工厂", 1, 0, 0},
    {29, 6, "电视台", 2, 0, 0},
    {23, 6, "证券交易所", 3, 0, 0},
    {30, 6, "铁路公司", 4, 0, 0},
    {16, 7, "格斗游戏", 0, 0, 0},
    {15, 7, "益智", 0, 0, 0},
    {17, 7, "抓娃娃机", 0, 0, 0},
    {9, 8, "2,000円", 0, 60, 2000},
    {8, 8, "5,000円", 0, 90, 5000},
    {12, 8, "10,000円", 0, 120, 10000},
    {13, 8, "20,000円", 0, 180, 20000},
    {33, 9, "江户博物馆", 1, 0, 0},
    {34, 9, "恐龙博物馆", 2, 0, 0},
    {31, 9, "铁路博物馆", 3, 0, 0},
    {35, 10, "便利店", 1, 20, 1240},
    {32, 10, "大型超市", 2, 40, 2500},
    {36, 10, "高档百货", 3, 60, 65000},
};

const char* const kGroupCaptions[kGroups + 1] = {
    "",           "要去哪里散步？", "要看哪本书？", "要看什么？",   "要花费多少？",
    "要看什么？", "要去哪里参观？", "要做什么？",   "要花费多少？", "要去哪里进行？",
    "要去哪里？"};

// A linear search by control index. It returns null for a button without a rule, and callers then
// apply nothing.
const OptionRule* ruleOf(int button) {
    for (const OptionRule& r : kOptions)
        if (r.button == button) return &r;
    return nullptr;
}

bool in(int id, std::initializer_list<int> ids) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace

// Destinations 1 and 2 raise any theme. The others depend on the sub-choice held in OutingOption
// and on the theme's id. An unknown destination or sub-choice raises nothing.
bool OutingRaisesTheme(int outingId, int option, int t) {
    switch (outingId) {
    case 1:
    case 2:
        return true;
    case 3:
        switch (option) {
        case 1:
            return in(t, {55, 69});
        case 2:
            return in(t, {70, 62});
        case 3:
            return t == 49;
        case 4:
            return t == 40;
        case 5:
            return t == 16;
        case 6:
            return t == 29;
        default:
            return false;
        }
    // Destinations 4 and 8 share one set and ignore the sub-choice.
    case 4:
    case 8:
        return in(t, {23, 22});
    case 5:
        switch (option) {
        case 1:
            return in(t, {36, 71});
        case 2:
            return in(t, {33, 66, 67, 68, 59});
        case 3:
            return in(t, {14, 15, 16});
        case 4:
            return in(t, {54, 76, 77, 78, 79});
        default:
            return false;
        }
    case 6:
        switch (option) {
        case 1:
            return in(t, {40, 72});
        case 2:
            return in(t, {25, 68});
        case 3:
            return in(t, {8, 56});
        case 4:
            return in(t, {0, 1});
        default:
            return false;
        }
    case 7:
        return in(t, {31, 65});
    case 9:
        switch (option) {
        case 1:
            return in(t, {33, 66, 67, 68});
        case 2:
            return in(t, {35, 37});
        case 3:
            return in(t, {0, 1});
        default:
            return false;
        }
    case 10:
        switch (option) {
        case 1:
            return t == 75;
        case 2:
            return t == 17;
        case 3:
            return in(t, {17, 8, 56});
        default:
            return false;
        }
    default:
        return false;
    }
}

OutingChooserWindow::OutingChooserWindow(Game& game) : Form(game, FormId::OutingChooser) {
    caption = "外出";
    setSize(3690, 3015);
    pausesClock = true;
    closePolicy = ClosePolicy::Kept;
    AddDialogHeader(*this, 3345, "== 去外出 ==");
    add(ControlKind::Label, "Label2", 0).atPx(8, 34, 64, 13).text("要做什么？").clear();
    add(ControlKind::ComboBox, "Combo1", 0).atPx(76, 30, 156, 20).dropDownList = true;
    add(ControlKind::Image, "Image1", 0)
        .atPx(10, 60, 56, 56)
        .framed()
        .pic("Graphic/ProgressOuting.bmp", true);
    for (int g = 1; g <= kGroups; ++g)
        add(ControlKind::Frame, "Frame2", g).atPx(80, kOffView, 156, 82).text(kGroupCaptions[g]).hidden();
    // Two buttons a row; a group with a caption of five characters or more takes one button a row,
    // closer together when four must fit.
    int count[kGroups + 1] = {};
    // A group is wide when any of its captions has more than four characters by Utf8Length.
    bool wide[kGroups + 1] = {};
    for (const OptionRule& r : kOptions) {
        ++count[r.group];
        if (Utf8Length(r.caption) > 4) wide[r.group] = true;
    }
    // placed gives each button its position j within its group, in kOptions order.
    int placed[kGroups + 1] = {};
    for (const OptionRule& r : kOptions) {
        const int j = placed[r.group]++;
        Control& o =
            add(ControlKind::OptionButton, "Option1", r.button).in("Frame2", r.group).text(r.caption);
        // Group 6 is wide with four options, so its pitch of 16 places them at y 16, 32, 48 and
        // 64. Group 1 has two, so a pitch of 20 gives 16 and 36. Narrow positions j 0..3 fall at
        // (6,16), (80,16), (6,36) and (80,36).
        if (wide[r.group])
            o.atPx(6, 16 + (count[r.group] > 3 ? 16 : 20) * j, 144, 16);
        else
            o.atPx(6 + 74 * (j % 2), 16 + 20 * (j / 2), 72, 16);
    }
    add(ControlKind::Label, "Label2", 1).atPx(8, 146, 30, 13).text("时间").clear();
    add(ControlKind::Label, "Label1", 1).atPx(40, 146, 76, 13).clear();
    add(ControlKind::Label, "Label2", 3).atPx(120, 146, 30, 13).text("费用").clear();
    add(ControlKind::Label, "Label1", 3).atPx(152, 146, 84, 13).clear();
    add(ControlKind::Button, "Command1").atPx(40, 166, 73, 24).text("确定").defaultButton();
    add(ControlKind::Button, "Command2").atPx(133, 166, 73, 24).text("取消").cancelButton();
}

void OutingChooserWindow::Load() {
    auto& s = state();
    // Each group opens with its preset marked.
    for (int r = 0; r < s.OutingCount && r < static_cast<int>(s.OutingDefaultOption.size()); ++r)
        if (const OptionRule* rule = ruleOf(s.OutingDefaultOption[r])) {
            // Marks the preset and clears the other buttons of its group, so a frame opens with
            // exactly one mark. A row without a rule leaves its frame as it was.
            for (const OptionRule& o : kOptions)
                if (o.group == rule->group) ctl("Option1", o.button).value = o.button == rule->button;
        }
    Control& list = ctl("Combo1", 0);
    list.items.clear();
    for (int r = 0; r < s.OutingCount && r < static_cast<int>(s.OutingName.size()); ++r)
        list.items.push_back(s.OutingName[r]);
    // Cleared so that start refuses when there is no destination, and the labels show zero until
    // one is chosen.
    s.OutingChosenId = 0;
    s.ActivityCost = 0;
    s.ActivityMinutesLeft = 0;
    if (!list.items.empty()) {
        list.listIndex = 0;
        list.caption = list.items[0];
        // The first row is chosen at once, so its frame, time and cost show without a click.
        chooseDestination(0);
    }
}

void OutingChooserWindow::chooseDestination(int row) {
    auto& s = state();
    if (row < 0 || row >= s.OutingCount || row >= static_cast<int>(s.OutingId.size())) return;
    s.OutingChosenId = s.OutingId[row];
    // Parks the frame shown before. A value outside 1..10, such as 0 the first time, has no frame
    // to park.
    if (s.OutingShownFrame >= 1 && s.OutingShownFrame <= kGroups) {
        Control& old = ctl("Frame2", s.OutingShownFrame);
        old.top = kOffView;
        old.visible = false;
    }
    // The frame index is the destination id itself.
    s.OutingShownFrame = s.OutingChosenId;
    if (s.OutingShownFrame >= 1 && s.OutingShownFrame <= kGroups) {
        Control& shown = ctl("Frame2", s.OutingShownFrame);
        shown.left = 80;
        shown.top = 57;
        shown.visible = true;
    }
    // The destination's own time and cost are set first. A preset that carries minutes overrides
    // them in applyOption.
    s.ActivityMinutesLeft = s.OutingMinutes[row];
    s.ActivityCost = s.OutingCost[row];
    // Marking the preset applies its rule on every choice, so the time, the cost and the sub-choice
    // always match the marked button.
    if (const OptionRule* preset = ruleOf(s.OutingDefaultOption[row])) {
        for (const OptionRule& o : kOptions)
            if (o.group == preset->group) ctl("Option1", o.button).value = o.button == preset->button;
        applyOption(preset->button);
    }
    // The texts are copied now because start uses them without knowing the row.
    s.OutingChosenText[0] = s.OutingTitleText[row];
    s.OutingChosenText[1] = s.OutingStatusText[row];
    showTimeAndCost();
}

void OutingChooserWindow::applyOption(int button) {
    const OptionRule* r = ruleOf(button);
    if (!r) return;
    auto& s = state();
    // An option with 0 minutes keeps the current time and cost. Button 7 sets 45 minutes and
    // 5,000, while button 15 changes neither.
    if (r->minutes != 0) {
        s.ActivityMinutesLeft = r->minutes;
        s.ActivityCost = r->cost;
    }
    // A sub-choice of 0 leaves the previous OutingOption in place.
    if (r->option != 0) s.OutingOption = r->option;
}

void OutingChooserWindow::showTimeAndCost() {
    auto& s = state();
    ctl("Label1", 1).caption = FormatDuration(s.ActivityMinutesLeft);
    ctl("Label1", 3).caption = FormatMoney(s, s.ActivityCost) + "円";
}

void OutingChooserWindow::Click(Control& c) {
    if (c.is("Combo1")) {
        chooseDestination(c.listIndex);
    } else if (c.is("Option1")) {
        // Option buttons were added with their button number as index, so c.index is the key for
        // ruleOf.
        applyOption(c.index);
        showTimeAndCost();
    } else if (c.is("Command1")) {
        start();
    } else if (c.is("Command2")) {
        unloadMe();
    }
}

void OutingChooserWindow::KeyDown(Control& c, int& keyCode, int) {
    if (c.is("Combo1")) RefuseListKey(*this, keyCode);
}

void OutingChooserWindow::KeyPress(Control& c, int& key) {
    if (c.is("Combo1")) RefuseListKey(*this, key);
}

void OutingChooserWindow::GotFocus(Control& c) {
    if (c.is("Combo1")) DropListOpen(*this, c);
}

void OutingChooserWindow::start() {
    Game& g = game();
    auto& s = state();
    if (s.OutingChosenId == 0) return; // no destination to go to
    // Exactly enough money is allowed: 5,000 spent from 5,000 leaves 0 and passes.
    if (s.PlayerMoney - s.ActivityCost < 0) {
        ShowMessage(g, "钱不够。", s.GameTitle);
        return;
    }
    s.ActivityKind = ACTIVITY_OUTING;
    s.ActivityStatus = s.OutingChosenText[1];
    s.ActivityTitle = s.OutingChosenText[0];
    s.ActivityMinutesTotal = s.ActivityMinutesLeft;
    SetTimeStepForDuration(g, s.ActivityMinutesTotal);
    AddMoney(g, -s.ActivityCost);
    // The chooser unloads before the modeless progress window opens.
    unloadMe();
    g.windows().showModeless(FormId::OutingProgress);
}

void FinishOuting(Game& game) {
    auto& s = game.state();
    ClearGainList(game);
    const int id = s.OutingChosenId;
    // Destination 1 gives 1..2 points, destination 9 gives 3..5, and every other destination gives
    // 2..4.
    const int lo = id == 1 ? 1 : id == 9 ? 3 : 2;
    const int hi = id == 1 ? 2 : id == 9 ? 5 : 4;
    const int rows = std::min<int>(s.ThemeCount, static_cast<int>(s.ThemeKnowledge.size()));
    for (int i = 0; i < rows; ++i) {
        // Themes already at the cap are skipped before any draw.
        if (s.ThemeKnowledge[i] >= s.ThemeKnowledgeCap) continue;
        bool hit;
        // A hit needs Int(Rnd * 40) == 0 for destination 1, Int(Rnd * 8) == 0 for destination 2,
        // and Int(Rnd * 2) == 1 for the others.
        if (id == 1)
            hit = Int(game.Rnd() * 40) == 0;
        else if (id == 2)
            hit = Int(game.Rnd() * 8) == 0;
        else
            hit = Int(game.Rnd() * 2) == 1;
        // More than 9 entries means the list of 10 is full.
        if (!hit || s.GainCount > 9) continue;
        // The draw happens before this filter, so themes the destination cannot raise still use up
        // a random number.
        if (id >= 3 && !OutingRaisesTheme(id, s.OutingOption, s.ThemeId[i])) continue;
        AppendKnowledgeGain(game, i, lo, hi);
    }
    // The activity ends and time stepping stops before the gains window opens.
    s.ClockMinutesPerStep = 0;
    s.ActivityKind = ACTIVITY_NONE;
    s.ActivityStatus = "停止中";
    game.windows().unload(FormId::OutingProgress);
    // The window opens even when no entry was appended; it then says that nothing rose.
    ShowGains(game, GAIN_MODE_KNOWLEDGE);
}

} // namespace ink

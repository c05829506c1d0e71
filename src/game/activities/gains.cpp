/*
 * Collects the points that an activity brought and runs the window that counts them in. An
 * activity clears the list, appends entries (a theme row or a skill id, plus an amount), then
 * calls ShowGains, which stores the mode in WinArg[27] and opens the gains window modally. Load
 * copies theme knowledge into ThemeKnowledgeDraft. The timer moves one point per tick from each
 * entry into the draft or the skill. Unload adds whatever is left, writes the draft back and
 * resets GainCount to 0, so closing early loses no points.
 */
#include "activities/gains.h"

#include <algorithm>

#include "activities/activity.h"
#include "core/game.h"
#include "core/money.h"
#include "core/shell.h"
#include "ui/windows.h"

namespace ink {

namespace {

// Eleven rows exist, one more than kGainListLimit, so every entry of a full list has a row.
constexpr int kRowCount = 11;
// Row i sits at y = 2 + 15 * i, so row 3 is at y 47.
constexpr int kRowPitch = 15;
constexpr int kBarWidth = 57;
constexpr int kListHeight = 81;
// Indexed by SkillId, from SKILL_DRAWING to SKILL_CREATIVITY.
const char* const kSkillNames[5] = {"画功", "教养", "构思力", "知识", "创作力"};

// A cleared entry holds a text: it names nothing.
int targetOf(const GameState& s, int i) {
    // A numeric entry gives its theme row or skill id. The text that ClearGainList writes gives
    // -1, which both themeRow and SkillValue reject.
    const Value& t = s.GainTarget[i];
    return t.isNumber() ? static_cast<int>(Int(t.number())) : -1;
}

bool themeRow(const GameState& s, int row) {
    // A row is usable only when it is below ThemeCount and also inside ThemeKnowledge, so a count
    // larger than the loaded vector cannot index past it.
    return row >= 0 && row < s.ThemeCount && row < static_cast<int>(s.ThemeKnowledge.size());
}

void clampSkills(GameState& s) {
    for (int k = 0; k < 5; ++k) *SkillValue(s, k) = std::min(*SkillValue(s, k), *SkillCap(s, k));
}

} // namespace

// Any id outside 0..4 gives null, and the gains window skips such an entry.
float* SkillValue(GameState& s, int skill) {
    switch (skill) {
    case SKILL_DRAWING:
        return &s.SkillDrawing;
    case SKILL_CULTURE:
        return &s.SkillCulture;
    case SKILL_IDEA:
        return &s.SkillIdea;
    case SKILL_KNOWLEDGE:
        return &s.SkillKnowledge;
    case SKILL_CREATIVITY:
        return &s.SkillCreativity;
    default:
        return nullptr;
    }
}

float* SkillCap(GameState& s, int skill) {
    switch (skill) {
    case SKILL_DRAWING:
        return &s.SkillDrawingCap;
    case SKILL_CULTURE:
        return &s.SkillCultureCap;
    case SKILL_IDEA:
        return &s.SkillIdeaCap;
    case SKILL_KNOWLEDGE:
        return &s.SkillKnowledgeCap;
    case SKILL_CREATIVITY:
        return &s.SkillCreativityCap;
    default:
        return nullptr;
    }
}

// Only the contents are blanked. Appending afterwards depends on GainCount already being 0, which
// GainsWindow::Unload leaves.
void ClearGainList(Game& game) {
    auto& s = game.state();
    for (auto& t : s.GainTarget) t = Value("");
    for (auto& a : s.GainAmount) a = 0;
    s.GainTarget[0] = Value("点数没有提升");
}

namespace {
bool appendGain(GameState& s, int target, double amount) {
    // A negative or full count is refused, so at most kGainListLimit entries are ever written.
    if (s.GainCount < 0 || s.GainCount >= kGainListLimit) return false;
    s.GainTarget[s.GainCount] = Value(target);
    s.GainAmount[s.GainCount] = amount;
    ++s.GainCount;
    return true;
}
} // namespace

void AppendKnowledgeGain(Game& game, int row, int lo, int hi) {
    auto& s = game.state();
    // The full-list check comes before the draw, so a full list neither announces a big rise nor
    // uses up random numbers.
    if (s.GainCount < 0 || s.GainCount >= kGainListLimit || !themeRow(s, row)) return;
    int amount;
    // A big rise is always 10 points, whatever lo and hi are. The notice blocks until closed, and
    // only then is the entry appended.
    if (Int(game.Rnd() * 10) == 0) {
        amount = 10;
        Form& notice = game.windows().load(FormId::BigRise);
        notice.ctl("Label1", 1).caption = s.ThemeName[row] + "的点数大幅提升";
        game.windows().showModal(FormId::BigRise);
    } else {
        // Int(Rnd * (hi - lo + 1)) gives 0..hi-lo, so lo 2 and hi 4 give 2, 3 or 4.
        amount = static_cast<int>(Int(game.Rnd() * (hi - lo + 1))) + lo;
    }
    appendGain(s, row, amount);
}

void AppendSkillGain(Game& game, int skill, int amount) {
    appendGain(game.state(), skill, amount);
}

void ShowGains(Game& game, GainMode mode) {
    // Load, Timer and Unload read the mode from here, so it must be stored before the window
    // opens.
    game.state().WinArg[27] = mode;
    game.windows().showModal(FormId::Gains);
}

// ---- the gains window -----------------------------------------------------------------------

GainsWindow::GainsWindow(Game& game) : Form(game, FormId::Gains) {
    caption = "知识点数提升";
    setSize(4200, 2700);
    pausesClock = true;
    AddDialogHeader(*this, 3840, "");
    // Picture1 is the fixed viewport. Picture2 inside it holds the rows and is moved up by the
    // scroll bar.
    add(ControlKind::PictureBox, "Picture1").atPx(8, 32, 240, kListHeight).back(colors::White).framed();
    add(ControlKind::PictureBox, "Picture2").in("Picture1").atPx(0, 0, 222, 8).back(colors::White);
    for (int i = 0; i < kRowCount; ++i) {
        const int y = 2 + kRowPitch * i;
        add(ControlKind::Label, "Label5", i)
            .in("Picture2")
            .atPx(2, y, 72, 13)
            .aligned(Align::Center)
            .clear()
            .hidden();
        add(ControlKind::Label, "Label6", i)
            .in("Picture2")
            .atPx(74, y, 30, 13)
            .aligned(Align::Right)
            .sized(9, true)
            .clear()
            .hidden();
        add(ControlKind::Label, "Label7", i)
            .in("Picture2")
            .atPx(104, y, 52, 13)
            .aligned(Align::Right)
            .sized(9, true)
            .clear()
            .hidden();
        // Shape3 is the bar frame at full kBarWidth; Shape4, drawn over it, is the fill whose
        // width showRow sets.
        add(ControlKind::Shape, "Shape3", i)
            .in("Picture2")
            .atPx(160, y + 2, kBarWidth, 9)
            .hidden()
            .borderColor = bgr(0x800000);
        Control& fill =
            add(ControlKind::Shape, "Shape4", i).in("Picture2").atPx(160, y + 2, 0, 9).back(bgr(0x00C000));
        fill.filled = true;
        fill.borderColor = bgr(0x00C000);
        fill.visible = false;
    }
    add(ControlKind::VScrollBar, "VScroll1").atPx(248, 32, 16, kListHeight).range(0, 0, 7, 15);
    add(ControlKind::Button, "Command1").atPx(100, 124, 73, 25).text("关闭").defaultButton();
    add(ControlKind::Timer, "Timer1").every(200);
}

bool GainsWindow::skillMode() {
    return state().WinArg[27] != 0;
}

int GainsWindow::entries() {
    // Keeps the count within the 11 existing rows and turns a negative count into 0.
    return std::clamp(state().GainCount, 0, kRowCount);
}

void GainsWindow::showRow(int i) {
    auto& s = state();
    const int target = targetOf(s, i);
    const double amount = s.GainAmount[i];
    Control& name = ctl("Label5", i);
    Control& gain = ctl("Label6", i);
    Control& value = ctl("Label7", i);
    Control& frame = ctl("Shape3", i);
    Control& fill = ctl("Shape4", i);
    // The row is made visible before the checks below, so an entry with an unknown target shows an
    // empty row.
    name.visible = gain.visible = value.visible = frame.visible = fill.visible = true;
    double v = 0, cap = 0;
    std::string valueText;
    if (skillMode()) {
        float* sv = SkillValue(s, target);
        if (!sv) return; // an unknown skill: no name, no value
        name.caption = kSkillNames[target];
        v = *sv;
        cap = *SkillCap(s, target);
        valueText = SkillText(*sv) + "/" + SkillText(*SkillCap(s, target));
    } else {
        if (!themeRow(s, target)) return;
        name.caption = s.ThemeName[target];
        v = s.ThemeKnowledgeDraft[target];
        cap = s.ThemeKnowledgeCap;
        valueText = numberText(v) + "/" + numberText(cap);
    }
    // A row with nothing to add that has never shown a gain keeps empty fields. A row that has
    // been counted down to 0 still shows "+0" and its final value.
    if (amount == 0 && gain.caption.empty()) return;
    gain.caption = "+" + numberText(amount);
    value.caption = valueText;
    // Example: v 30 of cap 100 on a 57-pixel frame gives a fill of 17. A cap of 0 or less gives an
    // empty bar.
    fill.width = cap > 0 ? std::clamp(static_cast<int>(v * frame.width / cap), 0, frame.width) : 0;
}

void GainsWindow::Load() {
    auto& s = state();
    RemoveCloseBox(*this);
    s.WinRefresh[4] = 1;
    s.WinRefresh[29] = 1;
    const int n = entries();
    if (skillMode()) {
        caption = "点数提升";
        ctl("Label1", 0).caption = "== 点数提升了 ==";
    } else {
        caption = "知识点数提升";
        ctl("Label1", 0).caption = "== 知识点数提升了 ==";
        // The draft must start from the stored knowledge before any row is shown, since showRow
        // and Timer work only on the draft.
        for (int k = 0; k < s.ThemeCount && k < static_cast<int>(s.ThemeKnowledge.size()); ++k)
            s.ThemeKnowledgeDraft[k] = s.ThemeKnowledge[k];
    }
    if (n == 0) ctl("Label1", 0).caption = "点数没有提升。";
    for (int i = 0; i < n; ++i) showRow(i);
    const int areaHeight = 8 + kRowPitch * n;
    ctl("Picture2").height = areaHeight;
    Control& bar = ctl("VScroll1");
    // The scroll range is how far the rows overflow the 81-pixel viewport. Ten entries give 8 +
    // 150 = 158, so max 77; few rows give 0.
    bar.max = std::max(0, areaHeight - ctl("Picture1").height);
    bar.smallChange = 7;
    bar.largeChange = 15;
    bar.value = 0;
    s.GainAnimDelay = 0;
}

void GainsWindow::Timer(Control& c) {
    if (!c.is("Timer1")) return;
    auto& s = state();
    ++s.GainAnimDelay;
    // The first four ticks only count the pause; points start moving on the fifth.
    if (s.GainAnimDelay < 5) return;
    s.GainAnimDelay = 5; // stays put once counting: no overflow however long the window is open
    for (int i = 0; i < entries(); ++i) {
        // Each entry moves one point per tick, so an entry of 10 takes ten ticks. Amounts below 1
        // are finished.
        if (s.GainAmount[i] < 1) continue;
        const int target = targetOf(s, i);
        s.GainAmount[i] -= 1;
        PlaySoundEffect(game(), 1);
        if (skillMode()) {
            if (float* v = SkillValue(s, target)) *v += 1;
            // All five skills are clamped each time, so a skill at its cap stays there while its
            // entry keeps running down.
            clampSkills(s);
            s.WinRefresh[4] = 1;
        } else if (themeRow(s, target)) {
            // The draft stops at the cap, but the point is still taken from the entry.
            s.ThemeKnowledgeDraft[target] = std::min(s.ThemeKnowledgeDraft[target] + 1, s.ThemeKnowledgeCap);
        }
        showRow(i);
    }
}

void GainsWindow::Click(Control& c) {
    if (c.is("Command1")) unloadMe();
}

void GainsWindow::Change(Control& c) {
    if (c.is("VScroll1")) ctl("Picture2").top = -c.value;
}

void GainsWindow::Scroll(Control& c) {
    Change(c);
}

void GainsWindow::Unload() {
    auto& s = state();
    const int n = entries();
    if (skillMode()) {
        for (int i = 0; i < n; ++i) {
            if (s.GainAmount[i] < 1) continue;
            // Adds whatever the timer has not yet moved, then clamps, so closing early gives the
            // same skills as waiting.
            if (float* v = SkillValue(s, targetOf(s, i))) *v += static_cast<float>(s.GainAmount[i]);
            clampSkills(s);
        }
    } else {
        for (int i = 0; i < n; ++i) {
            const int target = targetOf(s, i);
            if (!themeRow(s, target)) continue;
            // The remainder goes into the draft, and the draft is then capped, so no theme ends
            // above ThemeKnowledgeCap.
            if (s.GainAmount[i] >= 1) s.ThemeKnowledgeDraft[target] += s.GainAmount[i];
            s.ThemeKnowledgeDraft[target] = std::min(s.ThemeKnowledgeDraft[target], s.ThemeKnowledgeCap);
        }
        // Only here does the draft become the stored knowledge.
        for (int k = 0; k < s.ThemeCount && k < static_cast<int>(s.ThemeKnowledge.size()); ++k)
            s.ThemeKnowledge[k] = s.ThemeKnowledgeDraft[k];
        s.WinRebuild[29] = 1;
    }
    s.GainCount = 0;
    s.WinMainReshow = 1;
}

// ---- the big-rise notice --------------------------------------------------------------------

BigRiseWindow::BigRiseWindow(Game& game) : Form(game, FormId::BigRise) {
    caption = "大幅提升";
    setSize(3600, 1950);
    pausesClock = true;
    closePolicy = ClosePolicy::Kept;
    AddDialogHeader(*this, 3240, "== 知识点大幅提升 ==");
    // AppendKnowledgeGain writes this label's text, naming the theme, just before the notice is
    // shown.
    add(ControlKind::Label, "Label1", 1)
        .at(120, 570, 3240, 555)
        .aligned(Align::Center)
        .back(colors::White)
        .framed()
        .wrap();
    add(ControlKind::Button, "Command1").at(1260, 1230, 1095, 375).text("关闭").defaultButton();
}

void BigRiseWindow::Click(Control& c) {
    if (c.is("Command1")) unloadMe();
}

} // namespace ink

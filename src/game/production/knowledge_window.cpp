/*
 * Lists each knowledge theme with points above zero as a row of name, "points/cap" text and a
 * green bar, inside a pane that scrolls. Load, and also other code, only sets WinRebuild[29]. The
 * timer then rebuilds the row list from ThemeKnowledge, adds controls to fit and sets
 * WinRefresh[29], which rewrites captions, bar widths and content height. WinOpen[29] is 1 while
 * the window is loaded. The scroll bar and Picture1's top stay linked through setScrollRange,
 * Change and Scroll.
 */
#include "production/knowledge_window.h"

#include <string>

#include "core/game.h"
#include "state/table.h"

namespace ink {

namespace {

constexpr Bgr kBarFrame = 0x800000;
constexpr Bgr kBarGreen = 0x00C000;
constexpr int kRowPitch = 15;
constexpr int kWidthPx = 289;

// Rows sit kRowPitch pixels apart, so row 3 starts at y = 2 + 15*3 = 47. Shape10 is the framed
// track; Shape lies over it at width 0 until the timer widens it to the knowledge share.
void AddRow(Form& f, int i) {
    const int y = 2 + kRowPitch * i;
    f.add(ControlKind::Label, "Label1", i).in("Picture1").atPx(4, y, 120, 13).clear();
    f.add(ControlKind::Label, "Label2", i)
        .in("Picture1")
        .atPx(120, y, 64, 13)
        .clear()
        .aligned(Align::Right)
        .sized(9, true);
    f.add(ControlKind::Shape, "Shape10", i)
        .in("Picture1")
        .atPx(188, y + 3, 54, 8)
        .back(colors::White)
        .filled = true;
    f.ctl("Shape10", i).borderColor = kBarFrame;
    f.add(ControlKind::Shape, "Shape", i).in("Picture1").atPx(188, y + 3, 0, 8).back(kBarGreen).filled = true;
}

std::string Whole(double v) {
    return std::to_string(static_cast<int64_t>(Int(v)));
}

} // namespace

KnowledgeWindow::KnowledgeWindow(Game& game) : Form(game, FormId::Knowledge) {
    caption = "知识点";
    kind = WindowKind::MdiChild;
    placement = Placement::Default;
    closePolicy = ClosePolicy::Kept;
    border = BorderStyle::Sizable;
    minButton = true;
    outerWidth = kWidthPx;
    outerHeight = tw(2955) + 30;
    fixedWidth = kWidthPx;
    minHeight = 86;
    add(ControlKind::Shape, "Shape1", 0).atPx(4, 4, 264, 17).back(colors::HeaderBlue).filled = true;
    add(ControlKind::Label, "Label3", 6)
        .atPx(4, 6, 264, 14)
        .text("== 当前掌握的知识点 ==")
        .clear()
        .fore(colors::White)
        .aligned(Align::Center)
        .sized(9, true);
    add(ControlKind::PictureBox, "Picture2").atPx(4, 24, 248, 150).back(colors::White);
    add(ControlKind::PictureBox, "Picture1").in("Picture2").atPx(0, 0, 248, 0).back(colors::White).hidden();
    AddRow(*this, 0);
    add(ControlKind::VScrollBar, "VScroll1").atPx(252, 24, 17, 150).range(0, 0, 1, 1);
    add(ControlKind::Timer, "Timer1").every(100);
}

void KnowledgeWindow::Load() {
    auto& s = state();
    // The requested rebuild makes the next timer tick refill the list, so each opening shows
    // current points.
    s.WinRebuild[29] = 1;
    s.WinOpen[29] = 1;
    ctl("Picture1").height = 0;
}

void KnowledgeWindow::Unload() {
    state().WinOpen[29] = 0;
}

void KnowledgeWindow::Resize() {
    if (minimised) return;
    // Heights up to tw(1300) are raised to tw(1301). The pane and scroll bar get the client height
    // less 40, never below 0.
    if (outerHeight <= tw(1300)) outerHeight = tw(1301);
    const int client = outerHeight - 30;
    ctl("Picture2").height = ctl("VScroll1").height = client - 40 > 0 ? client - 40 : 0;
    setScrollRange();
}

void KnowledgeWindow::setScrollRange() {
    Control& scroll = ctl("VScroll1");
    const int content = ctl("Picture1").height, pane = ctl("Picture2").height;
    if (content > pane) {
        // Example: 20 rows give content 2+15*20 = 302. With a 150 pane, max = 156, largeChange =
        // 151 and smallChange = 75. Both steps stay at least 1.
        scroll.max = content - pane + 4;
        scroll.largeChange = content / 2 > 0 ? content / 2 : 1;
        scroll.smallChange = scroll.largeChange / 2 > 0 ? scroll.largeChange / 2 : 1;
    } else {
        scroll.max = 0;
    }
    // The list follows the scroll bar, also when a new size moved the bar's end below its value.
    if (scroll.value > scroll.max) scroll.value = scroll.max;
    if (scroll.value < 0) scroll.value = 0;
    ctl("Picture1").top = -scroll.value;
}

void KnowledgeWindow::Timer(Control& c) {
    if (!c.is("Timer1")) return;
    auto& s = state();
    if (s.WinRebuild[29] == 1) {
        s.WinRebuild[29] = 0;
        s.WinRefresh[29] = 1;
        s.ThemeListCount = 0;
        // Only themes within ThemeName's capacity are scanned, and the list stops once
        // ThemeListRow is full.
        const int themes = s.ThemeCount < Capacity(s.ThemeName) ? s.ThemeCount : Capacity(s.ThemeName);
        for (int t = 0; t < themes && s.ThemeListCount < Capacity(s.ThemeListRow); ++t)
            if (s.ThemeKnowledge[t] > 0) s.ThemeListRow[s.ThemeListCount++] = t;
        ctl("Picture1").visible = s.ThemeListCount > 0;
        while (rows_ < s.ThemeListCount) AddRow(*this, rows_++);
    }
    // A refresh also runs on its own when only WinRefresh[29] is set, without rebuilding the list.
    if (s.WinRefresh[29] != 1) return;
    s.WinRefresh[29] = 0;
    const double cap = s.ThemeKnowledgeCap;
    // Rows are never removed, so rows_ can exceed the list. Only the first ThemeListCount rows are
    // rewritten, and the content height covers only those.
    const int count = s.ThemeListCount < rows_ ? s.ThemeListCount : rows_;
    for (int i = 0; i < count; ++i) {
        const int t = s.ThemeListRow[i];
        if (t < 0 || t >= Capacity(s.ThemeName)) continue;
        ctl("Label1", i).caption = s.ThemeName[t];
        ctl("Label2", i).caption = Whole(s.ThemeKnowledge[t]) + "/" + Whole(cap) + "点";
        // Example: 30 points with a cap of 60 give 0.5, so a 54-pixel track gets a 27-pixel bar. A
        // cap of 0 or less gives an empty bar.
        double share = cap > 0 ? s.ThemeKnowledge[t] / cap : 0;
        if (share > 1) share = 1;
        if (share < 0) share = 0;
        ctl("Shape", i).width = static_cast<int>(ctl("Shape10", i).width * share);
    }
    ctl("Picture1").height = 2 + kRowPitch * (count > 0 ? count : 0);
    setScrollRange();
}

void KnowledgeWindow::Change(Control& c) {
    // Scroll routes here as well, so dragging the thumb moves the list at once.
    if (c.is("VScroll1")) ctl("Picture1").top = -c.value;
}

void KnowledgeWindow::Scroll(Control& c) {
    Change(c);
}

} // namespace ink

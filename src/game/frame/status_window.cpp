/*
 * Builds the status window and the notice window. The status constructor lays out value labels,
 * caption labels and six bars from constant tables, with boxes in twips. A timer with interval 100
 * redraws only while WinRefresh[4] is 1, and redraw clears the flag, so other code asks for a
 * refresh by setting it. Load and Unload keep WinOpen[4] in step with whether the window is
 * loaded. The notice window is one wrapped label, placed at load from the main frame's size.
 */
#include "frame/status_window.h"

#include <algorithm>

#include "core/game.h"
#include "core/money.h"
#include "core/shell.h"
#include "ui/windows.h"

namespace ink {

namespace {
// Width of every bar's three shapes when they are built. redraw later reads the outline's width
// back as the frame width.
constexpr int kBarTw = 855;
// Bgr stores blue first, so 0x0000FF is pure red.
constexpr Bgr kRed = 0x0000FF;

// One caption label: control name and index, its text, and its box.
struct Field {
    const char* name;
    int index;
    const char* text;
    int x, y, w; // twips
};

// Caption labels: white text on a blue box, each as wide as its glyphs.
const Field kCaptions[] = {
    {"Label1", 1, "姓名", 165, 150, 435},     {"Label1", 0, "资金", 120, 405, 435},
    {"Label1", 4, "年", 3480, 150, 180},      {"Label1", 5, "月", 3870, 150, 180},
    {"Label1", 6, "日", 4290, 150, 180},      {"Label1", 7, "时", 3476, 390, 180},
    {"Label1", 2, "分", 3870, 390, 180},      {"Label5", 3, "等级", 120, 750, 540},
    {"Label5", 2, "经验值", 1080, 750, 600},  {"Label2", 2, "体力", 2460, 750, 600},
    {"Label5", 0, "工作点", 2400, 1110, 660}, {"LabelP", 1, "教养", 120, 1110, 660},
    {"LabelP", 0, "构思力", 120, 1350, 660},  {"LabelP", 2, "创造力", 2400, 1350, 660},
    {"LabelP", 3, "知识", 120, 1605, 660},    {"Label5", 1, "画功", 2400, 1590, 660},
};

// Value labels: black text on a white box. The hour ("下午 10") is widened to the left, so that its
// right edge stays beside "时".
struct ValueField {
    // One value label: control name and index, its box, its alignment, and whether it is set bold
    // at size 9.
    const char* name;
    int index;
    int x, y, w;
    Align align;
    bool bold;
};
const ValueField kValues[] = {
    {"Label2", 1, 660, 165, 2160, Align::Center, false}, {"Label2", 0, 615, 405, 2205, Align::Right, false},
    {"Label2", 4, 3000, 150, 465, Align::Right, false},  {"Label2", 5, 3630, 150, 225, Align::Right, false},
    {"Label2", 6, 4050, 150, 225, Align::Right, false},  {"Label2", 8, 2828, 390, 630, Align::Right, false},
    {"Label2", 3, 3600, 390, 255, Align::Right, false},  {"Label2", 7, 4080, 390, 600, Align::Center, false},
    {"Label6", 3, 720, 750, 300, Align::Center, true},   {"Label6", 2, 1740, 765, 600, Align::Right, true},
    {"Label10", 0, 3960, 765, 780, Align::Right, true},  {"Label6", 0, 3540, 1125, 1200, Align::Right, true},
    {"LabelP2", 1, 1680, 1125, 690, Align::Right, true}, {"LabelP2", 0, 1680, 1365, 690, Align::Right, true},
    {"LabelP2", 2, 3960, 1365, 780, Align::Right, true}, {"LabelP2", 3, 1680, 1605, 690, Align::Right, true},
    {"Label6", 1, 3960, 1605, 780, Align::Right, true},
};

// Bars: frame and background k, value bar n, at x, y.
struct Bar {
    // Each bar stacks three shapes in one box: Shape11 index k as background, Shape2 index n as
    // value, Shape12 index k as outline. k runs 0 to 5 while n runs 0, 1, 4, 6, 8, 10, and redraw
    // uses the same pairs.
    int k, n, x, y;
};
const Bar kBars[] = {{0, 0, 3120, 780}, {1, 1, 840, 1140},  {2, 4, 840, 1380},
                     {3, 6, 840, 1620}, {4, 8, 3120, 1380}, {5, 10, 3120, 1620}};

std::string wholeText(double v) {
    return numberText(v);
}

// The value's share of the frame: past the frame above the cap, as the bars are drawn, but never
// wider than a run of frames that a whole number of pixels holds, however small the cap.
int barWidth(double value, double cap, int frameWidth) {
    // A cap of zero, a negative cap or NaN gives an empty bar, which also keeps the division below
    // from running on zero.
    if (!(cap > 0)) return 0;
    constexpr double kMostFrames = 64;
    // Example: value 30, cap 20, frame 855 gives share 1.5 and width 1282, past the frame. A
    // negative value gives 0, and a share above 64 is held at 64.
    const double share = std::clamp(value / cap, 0.0, kMostFrames);
    return static_cast<int>(share * frameWidth);
}
} // namespace

StatusWindow::StatusWindow(Game& game) : Form(game, FormId::Status) {
    caption = "信息";
    kind = WindowKind::MdiChild;
    closePolicy = ClosePolicy::Kept;
    placement = Placement::Default;
    minButton = true;
    outerWidth = tw(4785) + 6;
    outerHeight = tw(1905) + 25;
    for (const auto& v : kValues) {
        Control& c = add(ControlKind::Label, v.name, v.index)
                         .at(v.x, v.y, v.w, 240)
                         .back(colors::White)
                         .aligned(v.align);
        if (v.bold) c.sized(9, true);
    }
    // The captions after the values: a caption that reaches into its value's box stays whole.
    for (const auto& f : kCaptions)
        add(ControlKind::Label, f.name, f.index)
            .at(f.x, f.y, f.w, 240)
            .text(f.text)
            .back(colors::HeaderBlue)
            .fore(colors::White)
            .aligned(Align::Center);
    for (const auto& b : kBars) {
        add(ControlKind::Shape, "Shape11", b.k).at(b.x, b.y, kBarTw, 135).back(bgr(0xC00000)).filled = true;
        add(ControlKind::Shape, "Shape2", b.n).at(b.x, b.y, kBarTw, 135).back(bgr(0x00FF00)).filled = true;
        // The outline is left unfilled with a black border, and Shape12 index 0's width is what
        // redraw takes as the frame.
        add(ControlKind::Shape, "Shape12", b.k).at(b.x, b.y, kBarTw, 135).borderColor = colors::Black;
    }
    add(ControlKind::Timer, "Timer1").every(100);
}

void StatusWindow::Load() {
    backColor = DialogBackColour(game());
    // Setting the refresh flag on load makes the first timer tick draw the whole window.
    state().WinOpen[4] = 1;
    state().WinRefresh[4] = 1;
}

void StatusWindow::Unload() {
    state().WinOpen[4] = 0;
}

void StatusWindow::Timer(Control& c) {
    if (c.is("Timer1") && state().WinRefresh[4] == 1) redraw();
}

void StatusWindow::redraw() {
    static const char* const weekdays[] = {"星期日", "星期一", "星期二", "星期三",
                                           "星期四", "星期五", "星期六"};
    auto& s = state();
    // The caption carries the activity status, for example "情报 - 停止中" just after SetUpNewGame.
    caption = "情报 - " + s.ActivityStatus;
    auto skill = [](float v, float cap) { return SkillText(v) + "/" + SkillText(cap); };
    ctl("LabelP2", 1).caption = skill(s.SkillCulture, s.SkillCultureCap);
    ctl("LabelP2", 0).caption = skill(s.SkillIdea, s.SkillIdeaCap);
    ctl("LabelP2", 2).caption = skill(s.SkillCreativity, s.SkillCreativityCap);
    ctl("LabelP2", 3).caption = skill(s.SkillKnowledge, s.SkillKnowledgeCap);
    ctl("Label6", 1).caption = skill(s.SkillDrawing, s.SkillDrawingCap);

    Control& stamina = ctl("Label10", 0);
    // Stamina at 5 or below is drawn red, otherwise black. The value is truncated with Int, while
    // the cap goes through numberText.
    stamina.foreColor = s.PlayerStamina <= 5 ? kRed : colors::Black;
    stamina.caption = std::to_string(Int(s.PlayerStamina)) + "/" + wholeText(s.PlayerStaminaCap);
    ctl("Label6", 2).caption = std::to_string(s.PlayerExperience);
    Control& level = ctl("Label6", 3);
    level.caption = std::to_string(s.PlayerLevel);
    level.foreColor = kRed;

    // Every bar takes its frame width from the stamina bar's outline, since all outlines are built
    // at kBarTw.
    const int frame = ctl("Shape12", 0).width;
    auto bar = [&](int k, int n, double value, double cap) {
        ctl("Shape2", n).width = barWidth(value, cap, frame);
        // The background is reset to the full frame on every redraw, while the value bar gets only
        // its share.
        ctl("Shape11", k).width = frame;
    };
    bar(0, 0, s.PlayerStamina, s.PlayerStaminaCap);
    bar(1, 1, s.SkillCulture, s.SkillCultureCap);
    bar(2, 4, s.SkillIdea, s.SkillIdeaCap);
    bar(3, 6, s.SkillKnowledge, s.SkillKnowledgeCap);
    bar(4, 8, s.SkillCreativity, s.SkillCreativityCap);
    bar(5, 10, s.SkillDrawing, s.SkillDrawingCap);
    // The refresh flag is cleared here, and the clock, money and name labels below are still set
    // in this same pass.
    s.WinRefresh[4] = 0;

    ctl("Label2", 4).caption = std::to_string(s.ClockYear);
    ctl("Label2", 5).caption = std::to_string(s.ClockMonth);
    ctl("Label2", 6).caption = std::to_string(s.ClockDay);
    // A weekday outside 0 to 6 leaves the previous text in place instead of reading past the
    // table.
    if (s.ClockWeekday >= 0 && s.ClockWeekday <= 6) ctl("Label2", 7).caption = weekdays[s.ClockWeekday];
    // Twelve-hour text: hour 0 shows "上午 0", hour 12 shows "下午 0" and hour 13 shows "下午 1".
    ctl("Label2", 8).caption =
        s.ClockHour < 12 ? "上午 " + std::to_string(s.ClockHour) : "下午 " + std::to_string(s.ClockHour - 12);
    ctl("Label2", 0).caption = FormatMoney(s, s.PlayerMoney) + "円";
    // The two names are joined by a space, which stays at the end when the second name is empty.
    ctl("Label2", 1).caption = s.PlayerName + " " + s.PlayerName2;
    ctl("Label2", 3).caption = std::to_string(s.ClockMinute);
    ctl("Label6", 0).caption = std::to_string(s.PlayerWorkPoints) + "点";
}

NoticeWindow::NoticeWindow(Game& game) : Form(game, FormId::Notice) {
    caption = "消息";
    kind = WindowKind::MdiChild;
    closePolicy = ClosePolicy::Kept;
    placement = Placement::Explicit;
    outerWidth = tw(3480) + 6;
    outerHeight = tw(900) + 25;
    add(ControlKind::Label, "Label1")
        .at(120, 120, 3240, 660)
        .back(colors::White)
        .aligned(Align::Center)
        .wrap();
}

void NoticeWindow::Load() {
    backColor = DialogBackColour(game());
    // The window is placed only when the main frame is loaded, at the frame's outer height and
    // width less fixed amounts. Otherwise top and left are left as they were.
    if (Form* main = game().windows().find(FormId::MainFrame)) {
        top = main->outerHeight - tw(3200);
        left = main->outerWidth - tw(3600);
    }
}

} // namespace ink

#include "frame/toolbar.h"

#include <cstdio>

#include "core/game.h"
#include "frame/menu_commands.h"
#include "ui/desktop.h"
#include "ui/windows.h"

namespace ink {

const std::array<ToolButton, 21> kToolButtons = {{
    {0, "保存游戏", "进行游戏的保存。", "MSaveGame"},
    {3, "创作漫画", "创作新的漫画。", "MNewZuvra"},
    {6, "管理时间表", "管理创作漫画的时间表。", "MSukezyuru"},
    {9, "漫画完成度", "漫画创作的完成度。", "MKanseido"},
    {12, "已创作漫画", "显示到目前为止创作的漫画。", "MImamadeZuvra"},
    {15, "外出", "到外面学习各种各样的知识。", "MSanpo"},
    {18, "时间前进", "时间前进。进行工作、睡觉等事情。", "MSigotosuru"},
    {21, "打工", "打工可以获得金钱和知识。", "MArubaito"},
    {24, "修行", "进行修行。", "MSyugyou"},
    {27, "漫画投搞", "投递新创作的漫画到出版社。", "MZuvraOkuru"},
    {30, "漫画送稿", "亲自带新创作的漫画到出版社。", "MMotikomu"},
    {33, "读取游戏", "读取游戏存档。", "MLoadGame"},
    {36, "显示帮助", "显示帮助信息。", "MHelpGame"},
    {39, "知识点数", "显示掌握的知识点。", "MTiPoint"},
    {42, "购买设备", "购买工作用的设备。", "MDouguKounyu"},
    {45, "漫画排名", "漫画销售量的排名。", "MComicRank"},
    {48, "资产排名", "资产的排名。", "MKozinRanc"},
    {51, "雇用助手", "雇用助手。", "MGetAsi"},
    {54, "解雇助手", "解雇助手。", "MAsiKaiko"},
    {57, "搬家", "开始搬家。", "MHikkosi"},
    {60, "奖杯信息", "获奖的奖杯信息。", "MTorofi"},
}};

namespace {

constexpr int kButtonWidthTw = 345;
constexpr int kButtonHeightTw = 330;

// Left to right in five groups: save and load; time, outing, side job, training; the work and
// studio commands; the information windows; help.
struct Slot {
    int index;
    int x; // twips
};
constexpr Slot kToolbarSlots[] = {
    {0, 120},   {33, 480},  {18, 960},  {15, 1320}, {21, 1680}, {24, 2040}, {3, 2520},
    {6, 2880},  {27, 3240}, {30, 3600}, {42, 3960}, {51, 4320}, {54, 4680}, {57, 5040},
    {12, 5520}, {9, 5880},  {39, 6240}, {45, 6600}, {48, 6960}, {60, 7320}, {36, 7800},
};

// The tool window: the toolbar's order without help, four to a row.
constexpr int kToolWindowOrder[] = {0,  33, 18, 15, 21, 24, 3,  6,  27, 30,
                                    42, 51, 54, 57, 12, 9,  39, 45, 48, 60};

std::string pictureName(int index, const char* state) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "Graphic/Tool%02d%s.bmp", index, state);
    return buf;
}

// The picture that the main frame holds at that index, or `fallback` without a main frame.
std::string heldPicture(Game& game, int index, const std::string& fallback) {
    if (Form* main = game.windows().find(FormId::MainFrame))
        if (Control* holder = main->find("BSave", index)) return holder->picture;
    return fallback;
}

} // namespace

const ToolButton* FindToolButton(int index) {
    for (const auto& b : kToolButtons)
        if (b.index == index) return &b;
    return nullptr;
}

std::string ToolPictureUp(int index) {
    return pictureName(index, "Up");
}
std::string ToolPictureDown(int index) {
    return pictureName(index, "Down");
}

void AddToolbarButtons(Form& main) {
    Control& strip = main.ctl("Picture1");
    // A grey and a white line along the strip's top edge; the strip spans the frame's width.
    strip.draw.clear(colors::ButtonFace);
    strip.draw.line(0, 0, 4000, 0, bgr(0x808080));
    strip.draw.line(0, 1, 4000, 1, colors::White);
    strip.repainted();
    for (const Slot& slot : kToolbarSlots) {
        const ToolButton& b = *FindToolButton(slot.index);
        main.add(ControlKind::Image, "BSave", b.index)
            .in("Picture1")
            .at(slot.x, 60, kButtonWidthTw, kButtonHeightTw)
            .pic(ToolPictureUp(b.index))
            .tip(b.tip);
        main.add(ControlKind::Image, "BSave", b.index + 1)
            .in("Picture1")
            .at(slot.x, 60, kButtonWidthTw, kButtonHeightTw)
            .pic(ToolPictureUp(b.index))
            .hidden();
        main.add(ControlKind::Image, "BSave", b.index + 2)
            .in("Picture1")
            .at(slot.x, 60, kButtonWidthTw, kButtonHeightTw)
            .pic(ToolPictureDown(b.index))
            .hidden();
    }
}

void ToolButtonMouseMove(Game& game, Control& button) {
    const ToolButton* b = button.is("BSave") ? FindToolButton(button.index) : nullptr;
    if (!b) return;
    auto& s = game.state();
    s.StatusAge = 0;
    s.StatusText = b->status;
    button.toolTip = b->tip;
}

void ToolButtonMouseDown(Game& game, Control& button, const MouseArgs& a) {
    if (a.button != 1 || !button.is("BSave") || !FindToolButton(button.index)) return;
    button.picture = heldPicture(game, button.index + 2, ToolPictureDown(button.index));
}

void ToolButtonMouseUp(Game& game, Control& button, const MouseArgs& a) {
    if (a.button != 1 || !button.is("BSave") || !FindToolButton(button.index)) return;
    button.picture = heldPicture(game, button.index + 1, ToolPictureUp(button.index));
}

void ToolButtonClick(Game& game, Control& button) {
    const ToolButton* b = button.is("BSave") ? FindToolButton(button.index) : nullptr;
    if (b) RunMenuCommand(game, b->item);
}

void SetToolButtonEnabled(Game& game, int index, bool enabled) {
    for (FormId id : {FormId::MainFrame, FormId::ToolWindow})
        if (Form* f = game.windows().find(id))
            if (Control* button = f->find("BSave", index)) button->enabled = enabled;
}

ToolWindow::ToolWindow(Game& game) : Form(game, FormId::ToolWindow) {
    caption = "工具窗口";
    kind = WindowKind::MdiChild;
    border = BorderStyle::FixedToolWindow;
    closePolicy = ClosePolicy::Kept;
    placement = Placement::Explicit;
    // Client area 1560 x 1890 twips inside a tool-window frame with its small caption.
    outerWidth = tw(1560) + 6;
    outerHeight = tw(1890) + 6 + 18;
    int position = 0;
    for (int index : kToolWindowOrder) {
        const ToolButton& b = *FindToolButton(index);
        const int x = 60 + 360 * (position % 4);
        const int y = 60 + 360 * (position / 4);
        add(ControlKind::Image, "BSave", b.index).at(x, y, kButtonWidthTw, kButtonHeightTw).tip(b.tip);
        ++position;
    }
}

void ToolWindow::Load() {
    Game& g = game();
    // To the right of the scene window; with the scene window closed, at the corner where it
    // would stand (the scene window is not opened for this).
    if (Form* scene = g.windows().find(FormId::Scene)) {
        left = scene->left + scene->outerWidth;
    } else {
        left = 0;
    }
    top = 0;
    for (auto& c : controls()) {
        if (!c.is("BSave")) continue;
        c.picture = heldPicture(g, c.index + 1, ToolPictureUp(c.index));
        if (Form* main = g.windows().find(FormId::MainFrame))
            if (Control* twin = main->find("BSave", c.index)) c.enabled = twin->enabled;
    }
}

void ToolWindow::Click(Control& c) {
    // A click into the tool window makes it the active child first, so a window command from here
    // opens, restores or focuses its window but never minimises it.
    game().desktop().activate(*this);
    ToolButtonClick(game(), c);
}

void ToolWindow::MouseDown(Control& c, const MouseArgs& a) {
    ToolButtonMouseDown(game(), c, a);
}
void ToolWindow::MouseUp(Control& c, const MouseArgs& a) {
    ToolButtonMouseUp(game(), c, a);
}
void ToolWindow::MouseMove(Control& c, const MouseArgs&) {
    ToolButtonMouseMove(game(), c);
}

} // namespace ink

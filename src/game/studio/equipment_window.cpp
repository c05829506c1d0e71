/*
 * Lists five pieces of equipment in a scrolling panel and buys the selected one. Picture1 holds
 * the rows and sits inside the Picture2 viewport, and VScroll1 moves it by setting its top. A
 * press on a row goes through MouseDown to FormClick, which stores the row in EquipmentSelected,
 * moves the Shape2 bar and recolours the row texts. buy reads that stored row, so Load selects row
 * 0 before anything can be bought. A purchase is checked and confirmed, then applied to the state
 * before the form unloads.
 */
#include "studio/equipment_window.h"

#include "core/game.h"
#include "core/money.h"
#include "core/shell.h"
#include "state/table.h"
#include "studio/furniture.h"

namespace ink {

namespace {

constexpr int kRows = 5;
constexpr int kRowPitch = 88;       // the rows lie 88 pixels apart
constexpr int kBarPitch = 89;       // the selection bar moves 89 pixels a row
constexpr int kViewHeight = 121;    // Picture2, the viewport
constexpr int kContentHeight = 441; // Picture1, the five rows
// Index of the computer in kItems; the scanner and printer rows require it.
constexpr int kComputer = 2;
constexpr Bgr kSelectionBlue = 0xC00000;

struct Item {
    const char* name;
    const char* picture;
    const char* description;
};

constexpr Item kItems[kRows] = {
    {"复印机", "Graphic/EquipCopier.bmp", "  可以提高复印原稿的工作效率。"},
    {"传真机", "Graphic/EquipFax.bmp", "  可以提高获取资料的工作效率。"},
    {"计算机", "Graphic/EquipComputer.bmp", "  使用计算机绘画，使用方法比较复杂。"},
    {"扫描仪", "Graphic/EquipScanner.bmp", "  将原稿等传输进计算机，必须要有计算机。"},
    {"打印机", "Graphic/EquipPrinter.bmp", "  印制计算机编辑的东西，必须要有计算机。"},
};

// These are the per-row labels that FormClick recolours; the Label3 header lies outside the rows
// and keeps its colour.
constexpr const char* kRowLabels[] = {"Label1", "Label2", "Label4", "Label5", "Label6", "Label7", "Label8"};

} // namespace

EquipmentShopWindow::EquipmentShopWindow(Game& game) : Form(game, FormId::EquipmentShop) {
    caption = "购买设备";
    setSize(3735, 3435);
    pausesClock = true;
    closePolicy = ClosePolicy::Kept;
    add(ControlKind::Shape, "Shape1").atPx(8, 8, 226, 22).back(colors::HeaderBlue).filled = true;
    add(ControlKind::Label, "Label3")
        .atPx(8, 12, 226, 16)
        .text("== 购买设备 ==")
        .clear()
        .fore(colors::White)
        .aligned(Align::Center)
        .sized(9, true);
    add(ControlKind::PictureBox, "Picture2").atPx(8, 38, 209, kViewHeight).framed();
    add(ControlKind::VScrollBar, "VScroll1").atPx(217, 38, 17, kViewHeight);
    add(ControlKind::PictureBox, "Picture1")
        .in("Picture2")
        .atPx(0, 0, 209, kContentHeight)
        .back(colors::White);
    add(ControlKind::Shape, "Shape2").in("Picture1").atPx(0, 0, 209, kBarPitch).back(kSelectionBlue).filled =
        true;
    for (int i = 0; i < kRows; ++i) {
        const int t = kRowPitch * i;
        const Item& item = kItems[i];
        add(ControlKind::Image, "Image1", i)
            .in("Picture1")
            .atPx(4, t + 16, 57, 57)
            .pic(item.picture)
            .framed();
        add(ControlKind::Label, "Label1", i).in("Picture1").atPx(68, t + 4, 40, 15).text("设备").clear();
        add(ControlKind::Label, "Label2", i).in("Picture1").atPx(108, t + 4, 96, 15).text(item.name).clear();
        add(ControlKind::Label, "Label4", i).in("Picture1").atPx(68, t + 20, 40, 15).text("工作点").clear();
        add(ControlKind::Label, "Label5", i).in("Picture1").atPx(108, t + 20, 96, 15).clear().sized(9, true);
        add(ControlKind::Label, "Label6", i).in("Picture1").atPx(68, t + 36, 40, 15).text("价格").clear();
        add(ControlKind::Label, "Label7", i).in("Picture1").atPx(108, t + 36, 96, 15).clear();
        add(ControlKind::Label, "Label8", i)
            .in("Picture1")
            .atPx(68, t + 53, 138, 32)
            .text(item.description)
            .clear()
            .wrap();
        // The whole row answers a click.
        add(ControlKind::Image, "Image2", i).in("Picture1").atPx(0, t, 209, kRowPitch);
    }
    add(ControlKind::Button, "Command2").atPx(48, 168, 88, 25).text("购买").defaultButton();
    add(ControlKind::Button, "Command1").atPx(146, 168, 88, 25).text("取消").cancelButton();
}

void EquipmentShopWindow::Load() {
    auto& s = state();
    // The maximum, 441 − 121 = 320, stops the scroll when the content's bottom edge reaches the
    // viewport's bottom.
    ctl("VScroll1").range(0, kContentHeight - kViewHeight, 41, 123);
    ctl("VScroll1").value = 0;
    FormClick(0);
    for (int i = 0; i < kRows; ++i) {
        ctl("Label7", i).caption = FormatMoney(s, s.EquipmentPrice[i]) + "円";
        ctl("Label5", i).caption = "+" + std::to_string(s.EquipmentWorkPoints[i]) + "点";
    }
}

// This flag is raised on every close, by cancel as well as after a purchase.
void EquipmentShopWindow::Unload() {
    state().WinMainReshow = 1;
}

void EquipmentShopWindow::FormClick(int row) {
    // An index outside 0..4 leaves the previous selection untouched.
    if (row < 0 || row >= kRows) return;
    state().EquipmentSelected = row;
    // Row 2, for example, puts the bar's top at 178 within Picture1.
    ctl("Shape2").top = kBarPitch * row;
    for (int i = 0; i < kRows; ++i)
        for (const char* label : kRowLabels)
            ctl(label, i).foreColor = i == row ? colors::White : colors::Black;
}

void EquipmentShopWindow::Change(Control& c) {
    // Scrolling down moves the content up: a value of 100 sets Picture1's top to −100.
    if (c.is("VScroll1")) ctl("Picture1").top = -c.value;
}

void EquipmentShopWindow::Scroll(Control& c) {
    // Both scroll events move the panel in the same way.
    Change(c);
}

void EquipmentShopWindow::MouseDown(Control& c, const MouseArgs&) {
    // Both the row picture and the full-row Image2 carry the row index, so a press anywhere on a
    // row selects it.
    if (c.is("Image1") || c.is("Image2")) FormClick(c.index);
}

void EquipmentShopWindow::Click(Control& c) {
    if (c.is("Command2"))
        buy();
    else if (c.is("Command1"))
        unloadMe();
}

void EquipmentShopWindow::buy() {
    auto& s = state();
    const int row = s.EquipmentSelected;
    if (row < 0 || row >= kRows) return; // nothing selected (a damaged save)
    const std::string& name = s.EquipmentName[row];
    // Money exactly equal to the price passes; only a negative remainder is refused.
    if (s.PlayerMoney - s.EquipmentPrice[row] < 0) {
        ShowMessage(game(), "钱不够。", s.GameTitle);
        return;
    }
    // Rows 3 and 4 need the computer already owned. Because the checks run in this order, the
    // player sees the money message first, then the computer message, then the already-bought
    // message.
    if ((row == 3 || row == 4) && s.EquipmentOwned[kComputer] == 0) {
        ShowMessage(game(), name + "要想使用需要先拥有计算机。", s.GameTitle);
        return;
    }
    if (s.EquipmentOwned[row] == 1) {
        ShowMessage(game(), name + "已经购入了。", s.GameTitle);
        return;
    }
    if (AskYesNo(game(), name + "要购买吗？", s.GameTitle) != kYes) return;
    s.EquipmentOwned[row] = 1;
    MakeEquipmentSprites(s, row);
    AddMoney(game(), -s.EquipmentPrice[row]);
    // The sum is formed in 64 bits before clamping, so a large work-point total cannot overflow
    // int.
    s.PlayerWorkPoints = ClampedWorkPoints(int64_t{s.PlayerWorkPoints} + s.EquipmentWorkPoints[row]);
    s.WinRefresh[4] = 1;
    s.WinMainReshow = 1;
    unloadMe();
}

} // namespace ink

/*
 * Builds two scrolling ranking windows from one base. RankingWindow lays out a 100-row sheet
 * (Picture1) inside a viewport (Picture2), with four label columns, three divider shapes and a
 * scroll bar, and each subclass fills the rows in redraw. The timer redraws only while WinRefresh
 * for the window's number is 1; Load sets that flag and Timer clears it before redrawing, so each
 * request gives one redraw. Load and Unload keep WinOpen for that number, and Resize and
 * fitScrollBar keep the sheet offset within the scroll range.
 */
#include "market/ranking_windows.h"

#include <algorithm>
#include <string>

#include "core/game.h"
#include "core/money.h"
#include "core/shell.h"
#include "market/rankings.h"
#include "state/table.h"

namespace ink {

namespace {

constexpr int kFrameWidth = 8;   // a sizable frame's borders
constexpr int kFrameHeight = 27; // and title bar
constexpr int kRowPitch = 15;
constexpr int kRowHeight = 12;
constexpr int kMinHeightPx = 86;
constexpr Bgr kPlayerRed = 0x0000FF;

std::string Place(int i) {
    // Turns a zero-based row into its place label, so row 0 shows as "1位".
    return std::to_string(i + 1) + "位";
}

} // namespace

RankingWindow::RankingWindow(Game& game, FormId id, const char* title, const char* heading, int widthPx,
                             int heightTw, int viewportWidthTw, const Column (&columns)[4],
                             const int (&lines)[3])
    : Form(game, id) {
    caption = title;
    kind = WindowKind::MdiChild;
    placement = Placement::Default;
    closePolicy = ClosePolicy::Kept;
    border = BorderStyle::Sizable;
    minButton = true;
    outerWidth = widthPx;
    outerHeight = tw(heightTw);
    // Resize restores outerWidth from fixedWidth, so the two start equal here.
    fixedWidth = widthPx;
    minHeight = kMinHeightPx;

    const int headWidthTw = viewportWidthTw + 255;
    add(ControlKind::Shape, "Shape1", 0).at(120, 120, headWidthTw, 255).back(colors::HeaderBlue).filled =
        true;
    add(ControlKind::Label, "Label3", 0)
        .at(120, 150, headWidthTw, 180)
        .text(heading)
        .clear()
        .fore(colors::White)
        .aligned(Align::Center);
    add(ControlKind::PictureBox, "Picture2").at(120, 480, viewportWidthTw, 1935).back(colors::White).framed();
    // The sheet is 4 pixels narrower than the framed viewport that holds it.
    const int sheetWidth = tw(viewportWidthTw) - 4;
    add(ControlKind::PictureBox, "Picture1")
        .atPx(0, 0, sheetWidth, kSheetHeight)
        .back(colors::White)
        .in("Picture2");
    // Each divider is a filled shape one pixel wide and as tall as the whole sheet, so it scrolls
    // with the rows.
    for (int i = 0; i < 3; ++i) {
        add(ControlKind::Shape, "Line1", i)
            .atPx(lines[i], 0, 1, kSheetHeight)
            .back(colors::Black)
            .in("Picture1")
            .filled = true;
    }
    for (const Column& col : columns) {
        for (int i = 0; i < kRows; ++i) {
            // Row i of each column sits at 15*i+2 pixels, so row 99 runs from 1487 to 1499, inside
            // the 1502-pixel sheet.
            add(ControlKind::Label, col.name, i)
                .atPx(col.left, kRowPitch * i + 2, col.width, kRowHeight)
                .clear()
                .aligned(col.align)
                .in("Picture1");
        }
    }
    // The range starts empty; fitScrollBar sizes it once the viewport height is known.
    add(ControlKind::VScrollBar, "VScroll1")
        .atPx(tw(120) + tw(viewportWidthTw), tw(480), 16, tw(1935))
        .range(0, 0);
    add(ControlKind::Timer, "Timer1").every(100);
}

void RankingWindow::fitScrollBar() {
    Control& bar = ctl("VScroll1");
    const int viewport = ctl("Picture2").height;
    // The bar moves one row pitch (15) per small step and half the sheet per large step. For
    // example, a 300-pixel viewport gives a maximum of 1502-300+4 = 1206. A viewport at least as
    // tall as the sheet gets a zero range.
    if (kSheetHeight > viewport) {
        bar.range(0, kSheetHeight - viewport + 4, 15, kSheetHeight / 2);
    } else {
        bar.range(0, 0, 15, kSheetHeight / 2);
    }
    // Clamping keeps the value inside the new range after a resize, and the sheet is then moved up
    // by that value.
    bar.value = std::clamp(bar.value, bar.min, bar.max);
    ctl("Picture1").top = -bar.value;
}

void RankingWindow::Load() {
    backColor = DialogBackColour(game());
    for (int i = 0; i < kRows; ++i) ctl("Label1", i).caption = Place(i);
    fitScrollBar();
    state().WinRefresh[number()] = 1;
    state().WinOpen[number()] = 1;
}

void RankingWindow::Unload() {
    state().WinOpen[number()] = 0;
}

void RankingWindow::Resize() {
    if (minimised) return;
    // The frame keeps the width fixed and the height at least 1301 twips; this holds it here too.
    outerHeight = std::max(outerHeight, tw(1301));
    outerWidth = fixedWidth;
    // The viewport and the scroll bar share the inner height, never less than 1 pixel, and
    // fitScrollBar then recomputes the range for it.
    const int inner = std::max(outerHeight - kFrameHeight - 40, 1);
    ctl("VScroll1").height = inner;
    ctl("Picture2").height = inner;
    fitScrollBar();
}

void RankingWindow::Change(Control& c) {
    if (c.is("VScroll1")) ctl("Picture1").top = -c.value;
}

void RankingWindow::Scroll(Control& c) {
    Change(c);
}

void RankingWindow::Timer(Control& c) {
    if (!c.is("Timer1") || state().WinRefresh[number()] != 1) return;
    // Because the flag is cleared before redrawing, a request set during the redraw stays pending
    // for the next tick.
    state().WinRefresh[number()] = 0;
    redraw();
}

// ---- the sales ranking ----

namespace {
// clang-format off
constexpr RankingWindow::Column kSalesColumns[4] = {
    {"Label1", 0, 33, Align::Right},
    {"Label4", 38, 97, Align::Center},
    {"Label7", 136, 43, Align::Center},
    {"Label5", 182, 90, Align::Right},
};
// clang-format on
// The copies hold nine digits with their units ("4亿4444万4444册"), the volumes "1～99卷": the line
// between them stands where the one ends, a blank column before the other begins.
constexpr int kSalesLines[3] = {36, 180, 272};
constexpr RankingWindow::Column kAssetColumns[4] = {
    {"Label1", 0, 33, Align::Right},
    {"Label4", 38, 89, Align::Center},
    {"Label5", 120, 135, Align::Right},
    {"Label6", 256, 89, Align::Center},
};
constexpr int kAssetLines[3] = {36, 126, 256};

// A completed series shows "全N卷". Otherwise two or more volumes show a range, so 5 gives "1～5卷",
// and any smaller count shows "1卷".
std::string VolumesText(const GameState& s, int slot) {
    const int v = s.MarketVolumeCount[slot];
    if (s.MarketComplete[slot] != 0) return "全" + std::to_string(v) + "卷";
    return v >= 2 ? "1～" + std::to_string(v) + "卷" : "1卷";
}
} // namespace

SalesRankingWindow::SalesRankingWindow(Game& game)
    : RankingWindow(game, FormId::SalesRanking, "漫画销售额排名", "== 单行本的销售额排名 ==", 400, 3225, 5415,
                    kSalesColumns, kSalesLines) {
    // Adds a fifth column, Label6, after the last divider at 272; the base builds only the four
    // columns it is given.
    for (int i = 0; i < kRows; ++i) {
        add(ControlKind::Label, "Label6", i)
            .atPx(274, kRowPitch * i + 2, 81, kRowHeight)
            .clear()
            .aligned(Align::Center)
            .in("Picture1");
    }
}

void SalesRankingWindow::redraw() {
    auto& s = state();
    // Sorts before reading SalesRankSlot. Places beyond the sorted count, and places whose slot is
    // out of range, keep the text they had.
    SortSalesRanking(s);
    const int shown = std::min(s.SalesRankCount, kRows);
    const int slots = MarketSlotsInUse(s);
    for (int p = 0; p < shown; ++p) {
        const int slot = s.SalesRankSlot[p];
        if (slot < 0 || slot >= slots) continue;
        ctl("Label4", p).caption = s.MarketTitle[slot];
        Control& author = ctl("Label6", p);
        author.caption = s.MarketAuthor[slot];
        // Slots whose MarketComic is 0 or more have the author drawn red; all others are black.
        author.foreColor = s.MarketComic[slot] >= 0 ? kPlayerRed : colors::Black;
        ctl("Label5", p).caption = FormatMoney(s, s.MarketCopiesSold[slot]) + "册";
        ctl("Label7", p).caption = VolumesText(s, slot);
    }
    ++changeCount;
}

// ---- the asset ranking ----

AssetRankingWindow::AssetRankingWindow(Game& game)
    : RankingWindow(game, FormId::AssetRanking, "个人资产排名", "== 个人资产排名 ==", 385, 3195, 5175,
                    kAssetColumns, kAssetLines) {}

void AssetRankingWindow::redraw() {
    auto& s = state();
    // Row 0 is the player: the name is refreshed before sorting, and row 0 is the one drawn red.
    s.AssetRankName[0] = s.PlayerName + " " + s.PlayerName2;
    SortAssetRanking(s);
    const int shown = std::min(s.AssetRankSortCount, kRows);
    for (int p = 0; p < shown; ++p) {
        const int r = s.AssetRankOrder[p];
        Control& name = ctl("Label4", p);
        name.caption = s.AssetRankName[r];
        name.foreColor = r == 0 ? kPlayerRed : colors::Black;
        ctl("Label6", p).caption = s.AssetRankOccupation[r];
        ctl("Label5", p).caption = FormatMoney(s, s.AssetRankAssets[r]) + "円";
    }
    ++changeCount;
}

} // namespace ink

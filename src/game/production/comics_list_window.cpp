/*
 * Builds the window that lists every comic record and shows details for the selected one. It has
 * three hidden detail panels inside the Picture2 viewport, and VScroll1 scrolls the shown panel by
 * moving its top. Load fills the list and selects the first row. A click then picks the panel that
 * matches the comic's state, fills its captions and recomputes the scroll range, in that order.
 * WinArg[11] holds the shown panel index, or -1 for none; layout, Timer and Change all read it.
 * Every 100 ms the timer polls the WinRebuild[11] and WinRefresh[11] flags to rebuild the list or
 * redraw the panel.
 */
#include "production/comics_list_window.h"

#include <cmath>
#include <string>

#include "core/game.h"
#include "core/money.h"
#include "core/shell.h"
#include "production/comic_records.h"
#include "state/table.h"
#include "ui/windows.h"

namespace ink {

namespace {

// Each panel index is also the "Picture1" control index and the value kept in WinArg[11]. Caption
// and Rule add panel*20 to their shape and line indices, so each panel owns a block of 20 indices.
constexpr int kSerialPanel = 0, kOneShotPanel = 1, kSubmissionPanel = 2;
// Volume row j sits at kVolumeTop + kVolumePitch * j, so row 2 has its top at 107 + 28 = 135.
constexpr int kVolumeTop = 107, kVolumePitch = 14;
// The serial panel takes the viewport's whole width: its third row holds the longest magazine
// with "连载结束" beside "17作品中 第17位".
constexpr int kSerialWidth = 281;
// Used for both the outer and the fixed width, so resizing changes only the height.
constexpr int kWidthPx = 428;
constexpr Bgr kRuleGrey = 0x808080;

// The serial panel's elements below the volume table, with their design tops.
struct Movable {
    const char* name;
    int index;
    int top;
};
// The entries keep the same tops as the controls created in the constructor below the first volume
// row. Label4 entries are captions, whose background Shape1 sits at index 10 plus theirs.
constexpr Movable kBelowVolumes[] = {
    {"Label4", 12, 123}, {"Label1", 9, 123},  {"Label1", 10, 123}, {"Label4", 13, 139},
    {"Label1", 11, 139}, {"Label4", 14, 155}, {"Label4", 15, 155}, {"Label4", 16, 155},
    {"Label1", 12, 171}, {"Label1", 13, 171}, {"Line1", 0, 184},
};

std::string Num(int64_t v) {
    return std::to_string(v);
}

// A rating keeps its one decimal when it has one.
std::string Percent(double v) {
    // Rounds to tenths first, so 12.34 becomes 123 tenths and prints "12.3%". 11.96 becomes 120
    // tenths, and fmod gives 0, so it prints "12%".
    const double tenths = std::round(v * 10);
    if (std::fmod(tenths, 10) == 0) return Num(static_cast<int64_t>(tenths / 10)) + "%";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f%%", tenths / 10);
    return buf;
}

// Any out-of-range magazine index, -1 included, yields an empty name instead of indexing the
// table.
std::string MagazineNameOf(const GameState& s, int m) {
    return m >= 0 && m < Capacity(s.MagazineName) ? s.MagazineName[m] : std::string();
}

// Any other state gives -1, and then choosePanel and FormReDisplay11 leave the shown panel as it
// is.
int PanelOf(int state) {
    switch (state) {
    case COMIC_STATE_SERIAL_RUNNING:
    case COMIC_STATE_SERIAL_ENDED:
        return kSerialPanel;
    case COMIC_STATE_FINISHED:
    case COMIC_STATE_SUBMITTED:
    case COMIC_STATE_DEBUT_ACCEPTED:
        return kSubmissionPanel;
    case COMIC_STATE_COMMISSION_SENT:
    case COMIC_STATE_COMMISSION_PUBLISHED:
    case COMIC_STATE_COMMISSION_REJECTED:
        return kOneShotPanel;
    default:
        return -1;
    }
}

// Draws a filled blue shape 14 px high with a white centred label 13 px high one pixel lower. The
// shape index is 10+index+panel*20, so for the serial panel caption i's background is Shape1 10+i,
// which placeSerialRows moves with it.
void Caption(Form& f, int panel, int index, int x, int y, int w, const char* text) {
    f.add(ControlKind::Shape, "Shape1", 10 + index + panel * 20)
        .in("Picture1", panel)
        .atPx(x, y, w, 14)
        .back(colors::HeaderBlue)
        .filled = true;
    f.add(ControlKind::Label, panel == kSerialPanel ? "Label4" : "Label5", index + panel * 20)
        .in("Picture1", panel)
        .atPx(x, y + 1, w, 13)
        .text(text)
        .clear()
        .fore(colors::White)
        .aligned(Align::Center);
}

// Creates an empty transparent value label one pixel below the row top, lined up with the caption
// labels. FormReDisplay11 or showSerial fills it later.
void Cell(Form& f, int panel, const char* name, int index, int x, int y, int w) {
    f.add(ControlKind::Label, name, index).in("Picture1", panel).atPx(x, y + 1, w, 13).clear();
}

// A rule across the panel between two rows of its table.
void Rule(Form& f, int panel, int index, int y) {
    // The other two panels are 273 px wide, so their rules end at their own edge.
    const int width = panel == kSerialPanel ? kSerialWidth : 273;
    f.add(ControlKind::Line, "Line1", index + panel * 20)
        .in("Picture1", panel)
        .linePx(0, y, width, y)
        .pen(kRuleGrey);
}

// Creates the four cells of volume row j, each with index j: volume number, price, copies sold and
// stock.
void AddVolumeRow(Form& f, int j) {
    const int y = kVolumeTop + kVolumePitch * j;
    Cell(f, kSerialPanel, "Label6", j, 2, y, 60);
    Cell(f, kSerialPanel, "Label7", j, 66, y, 66);
    Cell(f, kSerialPanel, "Label8", j, 136, y, 66);
    Cell(f, kSerialPanel, "Label9", j, 206, y, 72);
}

} // namespace

// Creates every control once. Later code only changes captions, visibility, tops and heights.
ComicsListWindow::ComicsListWindow(Game& game) : Form(game, FormId::ComicsList) {
    caption = "目前创作的漫画";
    kind = WindowKind::MdiChild;
    placement = Placement::Default;
    closePolicy = ClosePolicy::Kept;
    border = BorderStyle::Sizable;
    minButton = true;
    outerWidth = kWidthPx;
    // layout subtracts the same 30 to get the client height, so this starts with a 413 px client
    // area.
    outerHeight = 413 + 30;
    fixedWidth = kWidthPx;
    minHeight = 86;
    add(ControlKind::Shape, "Shape1", 0).atPx(8, 8, 385, 17).back(colors::HeaderBlue).filled = true;
    add(ControlKind::Label, "Label", 0)
        .atPx(8, 10, 385, 14)
        .text("== 目前创作的漫画信息 ==")
        .clear()
        .fore(colors::White)
        .aligned(Align::Center)
        .sized(9, true);
    add(ControlKind::ListBox, "List1").atPx(8, 32, 97, 244);
    add(ControlKind::PictureBox, "Picture2").atPx(112, 32, 281, 380).back(colors::White);
    add(ControlKind::VScrollBar, "VScroll1").atPx(393, 32, 17, 380).range(0, 0, 14, 1);
    // Each tick runs Timer, which checks the rebuild and refresh flags.
    add(ControlKind::Timer, "Timer1").every(100);

    // Serial panel.
    add(ControlKind::PictureBox, "Picture1", kSerialPanel)
        .in("Picture2")
        .atPx(0, 0, kSerialWidth, 223)
        .back(colors::White)
        .hidden();
    // Cells as wide as their widest texts: an eleven-character title, "播放中 第999话", "离杀青余16日",
    // nine-digit totals; the captions beside them give way.
    Caption(*this, kSerialPanel, 0, 2, 2, 60, "标题");
    Cell(*this, kSerialPanel, "Label1", 0, 66, 2, 132);
    Cell(*this, kSerialPanel, "Label1", 1, 200, 2, 72);
    Caption(*this, kSerialPanel, 1, 2, 18, 60, "连载期限");
    Cell(*this, kSerialPanel, "Label1", 2, 66, 18, 130);
    Caption(*this, kSerialPanel, 2, 188, 18, 90, "读者人气");
    Caption(*this, kSerialPanel, 3, 2, 34, 60, "刊登杂志");
    Cell(*this, kSerialPanel, "Label1", 3, 66, 34, 120);
    Cell(*this, kSerialPanel, "Label1", 4, 188, 34, 90);
    Caption(*this, kSerialPanel, 4, 2, 50, 60, "稿费");
    Cell(*this, kSerialPanel, "Label1", 5, 66, 50, 66);
    Caption(*this, kSerialPanel, 5, 152, 50, 44, "动画费");
    Cell(*this, kSerialPanel, "Label1", 6, 200, 50, 70);
    Caption(*this, kSerialPanel, 6, 2, 66, 60, "动画化");
    Cell(*this, kSerialPanel, "Label1", 7, 66, 66, 84);
    Caption(*this, kSerialPanel, 7, 152, 66, 44, "电影化");
    Cell(*this, kSerialPanel, "Label1", 8, 200, 66, 72);
    Caption(*this, kSerialPanel, 8, 2, 91, 60, "卷数");
    Caption(*this, kSerialPanel, 9, 66, 91, 66, "价格");
    Caption(*this, kSerialPanel, 10, 136, 91, 66, "销售");
    Caption(*this, kSerialPanel, 11, 206, 91, 72, "库存数");
    // Only row 0 of the volume table exists at first. showSerial adds rows when a comic has more
    // volumes.
    AddVolumeRow(*this, 0);
    Caption(*this, kSerialPanel, 12, 2, 123, 106, "合计销售额");
    Cell(*this, kSerialPanel, "Label1", 9, 112, 123, 90);
    Cell(*this, kSerialPanel, "Label1", 10, 206, 123, 72);
    Caption(*this, kSerialPanel, 13, 2, 139, 130, "动画总收视率");
    Cell(*this, kSerialPanel, "Label1", 11, 136, 139, 66);
    Caption(*this, kSerialPanel, 14, 2, 155, 60, "电影");
    Caption(*this, kSerialPanel, 15, 66, 155, 100, "观众动员数");
    Caption(*this, kSerialPanel, 16, 170, 155, 100, "合计播放收入");
    Cell(*this, kSerialPanel, "Label1", 12, 66, 171, 100);
    Cell(*this, kSerialPanel, "Label1", 13, 170, 171, 100);
    // This bottom line's top decides the serial panel's height in placeSerialRows.
    add(ControlKind::Line, "Line1", 0).in("Picture1", kSerialPanel).linePx(0, 184, kSerialWidth, 184);
    // Rules at 17, 33, 49, 65 and 81 fall just above the rows at 18, 34, 50, 66 and 91.
    for (int k = 1; k <= 5; ++k) Rule(*this, kSerialPanel, k, 1 + 16 * k);

    // One-shot panel.
    add(ControlKind::PictureBox, "Picture1", kOneShotPanel)
        .in("Picture2")
        .atPx(0, 0, 273, 63)
        .back(colors::White)
        .hidden();
    Caption(*this, kOneShotPanel, 0, 2, 2, 60, "标题");
    // The title holds eleven characters, as in the serial panel; the date and kind beside it.
    Cell(*this, kOneShotPanel, "Label3", 0, 66, 2, 132);
    Cell(*this, kOneShotPanel, "Label3", 1, 200, 2, 72);
    Caption(*this, kOneShotPanel, 1, 2, 18, 60, "采用");
    Cell(*this, kOneShotPanel, "Label3", 2, 66, 18, 120);
    Cell(*this, kOneShotPanel, "Label3", 3, 200, 18, 72);
    Caption(*this, kOneShotPanel, 2, 2, 34, 60, "稿费");
    Cell(*this, kOneShotPanel, "Label3", 4, 66, 34, 200);
    Caption(*this, kOneShotPanel, 3, 2, 48, 60, "刊登杂志");
    Cell(*this, kOneShotPanel, "Label3", 5, 66, 48, 200);
    // The first two rules fall at 17 and 33. The third is at 47 because the last row starts at 48,
    // not 50.
    for (int k = 1; k <= 3; ++k) Rule(*this, kOneShotPanel, k, k < 3 ? 1 + 16 * k : 47);

    // Submission panel.
    add(ControlKind::PictureBox, "Picture1", kSubmissionPanel)
        .in("Picture2")
        .atPx(0, 0, 273, 63)
        .back(colors::White)
        .hidden();
    Caption(*this, kSubmissionPanel, 0, 2, 2, 60, "标题");
    Cell(*this, kSubmissionPanel, "Label2", 0, 66, 2, 132);
    Cell(*this, kSubmissionPanel, "Label2", 1, 200, 2, 72);
    Caption(*this, kSubmissionPanel, 1, 2, 18, 60, "投稿杂志");
    Cell(*this, kSubmissionPanel, "Label2", 2, 66, 18, 200);
    Caption(*this, kSubmissionPanel, 2, 2, 34, 60, "采用");
    Cell(*this, kSubmissionPanel, "Label2", 3, 66, 34, 200);
    Caption(*this, kSubmissionPanel, 3, 2, 48, 60, "稿费");
    Cell(*this, kSubmissionPanel, "Label2", 4, 66, 48, 200);
    for (int k = 1; k <= 3; ++k) Rule(*this, kSubmissionPanel, k, k < 3 ? 1 + 16 * k : 47);
}

void ComicsListWindow::Load() {
    auto& s = state();
    backColor = DialogBackColour(game());
    // -1 makes layout, Change and the timer's scroll restore ignore the panels until one is
    // chosen.
    s.WinArg[11] = -1;
    fillList();
    if (!ctl("List1").items.empty()) select("List1", 0);
    // The flag stays 1 until Unload clears it.
    s.WinOpen[11] = 1;
}

void ComicsListWindow::Unload() {
    state().WinOpen[11] = 0;
}

void ComicsListWindow::fillList() {
    const auto& s = state();
    Control& list = ctl("List1");
    // The list is rebuilt from scratch, so list row n is always record n. choosePanel and
    // FormReDisplay11 index the records by listIndex on that basis.
    list.items.clear();
    list.listIndex = -1;
    const int rows = ComicRows(s);
    for (int n = 0; n < rows; ++n) list.items.push_back(s.ComicTitle[n]);
}

void ComicsListWindow::Click(Control& c) {
    if (!c.is("List1")) return;
    // choosePanel sets visibility and WinArg[11], FormReDisplay11 fills captions and sets the
    // serial panel's height, and layout then sizes the scroll bar. If layout ran earlier, it would
    // use a stale panel height.
    choosePanel();
    FormReDisplay11();
    layout();
}

void ComicsListWindow::DblClick(Control& c) {
    if (!c.is("List1")) return;
    const int row = c.listIndex;
    if (!ComicExists(state(), row)) return;
    // ComicSheetWindow::Load reads the record index from WinArg[45].
    state().WinArg[45] = row;
    game().windows().showModal(FormId::ComicSheet);
}

void ComicsListWindow::choosePanel() {
    auto& s = state();
    const int n = ctl("List1").listIndex;
    if (!ComicExists(s, n)) return;
    const int panel = PanelOf(s.ComicState[n]);
    if (panel < 0) return;
    // Exactly one of the three panels stays visible.
    for (int p = 0; p <= 2; ++p) ctl("Picture1", p).visible = p == panel;
    ctl("Picture1", panel).top = 0;
    s.WinArg[11] = panel;
    // Both the panel top and the bar go back to 0, so a newly chosen comic starts at its top.
    ctl("VScroll1").value = 0;
}

void ComicsListWindow::FormReDisplay11() {
    auto& s = state();
    if (ComicRows(s) == 0) return;
    if (ctl("List1").listIndex < 0) {
        fillList();
        select("List1", 0);
        return; // the click redraws
    }
    const int n = ctl("List1").listIndex;
    if (!ComicExists(s, n)) return;
    const int state = s.ComicState[n];
    const int panel = PanelOf(state);
    if (panel < 0) return;
    for (int p = 0; p <= 2; ++p) ctl("Picture1", p).visible = p == panel;
    s.WinArg[11] = panel;
    // Only the submission and one-shot panels use this text. The serial panel builds its own date
    // range.
    const std::string done = s.ComicStartDate[n] + "完成";
    if (panel == kSubmissionPanel) {
        ctl("Label2", 0).caption = s.ComicTitle[n];
        ctl("Label2", 1).caption = done;
        ctl("Label2", 2).caption =
            state == COMIC_STATE_FINISHED ? "没有投稿" : MagazineNameOf(s, s.ComicMagazine[n]) + "投稿";
        // Index 0 is unused, so ComicDebutResult values 1 to 4 map to a result. Any other value
        // leaves the cell blank.
        static const char* const results[5] = {"", "获得大奖", "获得副奖", "评为佳作", "送去被采用"};
        const int debut = s.ComicDebutResult[n];
        if (state == COMIC_STATE_DEBUT_ACCEPTED)
            ctl("Label2", 3).caption = debut >= 1 && debut <= 4 ? results[debut] : "";
        else
            ctl("Label2", 3).caption = "被退回";
        ctl("Label2", 4).caption = FormatMoney(s, s.ComicFee[n]) + "円";
    } else if (panel == kOneShotPanel) {
        // The fee and magazine are reset first, so a sent or rejected commission shows 0円 and no
        // magazine. Only a published one overwrites them.
        ctl("Label3", 4).caption = "0円";
        ctl("Label3", 5).caption = "";
        ctl("Label3", 0).caption = s.ComicTitle[n];
        ctl("Label3", 1).caption = done;
        ctl("Label3", 2).caption = state == COMIC_STATE_COMMISSION_REJECTED ? "未采用" : "已采用";
        ctl("Label3", 3).caption = "短篇漫画";
        if (state == COMIC_STATE_COMMISSION_PUBLISHED) {
            ctl("Label3", 4).caption = FormatMoney(s, s.ComicFee[n]) + "円";
            ctl("Label3", 5).caption = MagazineNameOf(s, s.ComicMagazine[n]);
        }
    } else {
        showSerial(n);
    }
}

void ComicsListWindow::showSerial(int n) {
    auto& s = state();
    const bool running = s.ComicState[n] == COMIC_STATE_SERIAL_RUNNING;
    const int m = s.ComicMagazine[n];
    // Returns a reference, so each assignment writes straight into that Label1 caption.
    auto cell = [this](int i) -> std::string& { return ctl("Label1", i).caption; };
    cell(0) = s.ComicTitle[n];
    // A running serial with 12 installments reads "连载第12话". An ended one reads "全12话".
    cell(1) = (running ? "连载第" : "全") + Num(s.ComicInstallments[n]) + "话";
    cell(2) = s.ComicStartDate[n] + (running ? "～连载中" : "～" + s.ComicEndDate[n]);
    cell(3) = MagazineNameOf(s, m) + (running ? "连载中" : "连载结束");
    // Uses the same bounds check as MagazineNameOf. An invalid magazine shows 0 works.
    const int works = m >= 0 && m < Capacity(s.MagazineWorkCount) ? s.MagazineWorkCount[m] : 0;
    cell(4) = Num(works) + "作品中 第" + Num(s.ComicRank[n]) + "位";
    cell(5) = FormatMoney(s, s.ComicInstallmentFee[n]) + "円";
    const int anime = s.ComicAnimeState[n];
    cell(6) = anime == ANIME_STATE_NONE ? "0円" : FormatMoney(s, s.ComicAnimeFee[n]) + "円";
    const int episodes = s.ComicAnimeEpisodes[n];
    // On air with no episode yet: shows the days left before broadcast and a 0% rating.
    if (anime == ANIME_STATE_ON_AIR && episodes < 1) {
        cell(7) = "后" + Num(s.ComicAnimeDaysLeft[n]) + "日";
        cell(11) = "0%";
    } else if (anime == ANIME_STATE_ON_AIR) {
        cell(7) = "播放中 第" + Num(episodes) + "话";
        cell(11) = Percent(s.ComicAnimeRating[n]);
    } else if (anime == ANIME_STATE_ENDED) {
        cell(7) = "播放完 全" + Num(episodes) + "话";
        cell(11) = Percent(s.ComicAnimeRating[n]);
    } else {
        cell(7) = "无";
        cell(11) = "0%";
    }
    const int64_t audience = s.ComicFilmAudience[n];
    // The cells show zeros unless the film is made and released. A released film counts as showing
    // for up to 21 days. Revenue is 1800 yen per viewer, so 10,000 viewers give 18,000,000円.
    if (s.ComicFilmState[n] != FILM_STATE_MADE) {
        cell(8) = "无", cell(12) = "0人", cell(13) = "0円";
    } else if (s.ComicFilmDaysToRelease[n] > 0) {
        cell(8) = "离杀青余" + Num(s.ComicFilmDaysToRelease[n]) + "日", cell(12) = "0人", cell(13) = "0円";
    } else {
        cell(8) = s.ComicFilmDays[n] <= 21 ? "上映" + Num(s.ComicFilmDays[n]) + "日" : "已结束";
        cell(12) = FormatMoney(s, audience) + "人";
        cell(13) = FormatMoney(s, 1800 * audience) + "円";
    }
    // Volumes, within the entries that the record holds.
    int volumes = s.ComicVolumeCount[n];
    // Clamped to between 0 and the entries in VolumePrice[n]. A count of 12 with room for 10 shows
    // 10 rows.
    const int room = static_cast<int>(s.VolumePrice[n].size());
    if (volumes > room) volumes = room;
    if (volumes < 0) volumes = 0;
    while (volumeRows_ < volumes) AddVolumeRow(*this, volumeRows_++);
    int64_t stock = 0;
    for (int j = 0; j < volumeRows_; ++j) {
        const bool used = j < volumes;
        for (const char* name : {"Label6", "Label7", "Label8", "Label9"}) {
            // Surplus rows are hidden and cleared. Row 0 stays visible, so an empty table still
            // has a line for the zeros written below.
            ctl(name, j).visible = used || j == 0;
            ctl(name, j).caption.clear();
        }
        if (!used) continue;
        ctl("Label6", j).caption = " 第" + Num(j + 1) + "卷";
        // The price is rounded to whole yen with llround before formatting.
        ctl("Label7", j).caption = FormatMoney(s, std::llround(s.VolumePrice[n][j].toDouble())) + "円";
        ctl("Label8", j).caption = FormatMoney(s, s.VolumeCopiesSold[n][j]) + "册";
        ctl("Label9", j).caption = FormatMoney(s, s.VolumeStock[n][j]) + "册";
        // The stock total sums only the rows shown. The sold total comes from ComicCopiesSold[n]
        // instead.
        stock += s.VolumeStock[n][j];
    }
    if (volumes == 0) {
        ctl("Label7", 0).caption = "0円";
        ctl("Label8", 0).caption = "0册";
        ctl("Label9", 0).caption = "0册";
    }
    cell(9) = FormatMoney(s, s.ComicCopiesSold[n]) + "册";
    cell(10) = FormatMoney(s, stock) + "册";
    // Runs after the row count is final, because the shift depends on it.
    placeSerialRows(volumes);
}

void ComicsListWindow::placeSerialRows(int volumes) {
    // One volume or none keeps the design layout. With 3 volumes the shift is 14 * 2 = 28 px.
    const int shift = volumes > 1 ? kVolumePitch * (volumes - 1) : 0;
    for (const auto& m : kBelowVolumes) {
        // With a shift of 28, Label4 13 moves from 139 to 139 + 1 + 28 = 168. Line1 gets no extra
        // pixel and moves from 184 to 212.
        ctl(m.name, m.index).top = m.top + 1 + shift - (std::string(m.name) == "Line1" ? 1 : 0);
        if (std::string(m.name) == "Label4") ctl("Shape1", 10 + m.index).top = m.top + shift;
    }
    // The panel ends 10 px below the bottom line. That gives 194 for up to one volume and 222 for
    // three. layout reads this height for the scroll range.
    ctl("Picture1", kSerialPanel).height = ctl("Line1", 0).top + 10;
}

void ComicsListWindow::layout() {
    auto& s = state();
    if (minimised) return;
    // Holds the window to a minimum height of tw(1301) whenever it has shrunk to tw(1300) or less.
    if (outerHeight <= tw(1300)) outerHeight = tw(1301);
    const int client = outerHeight - 30;
    const int h = client - 40 > 0 ? client - 40 : 0;
    // The list, viewport and scroll bar share one height. That height is 40 less than the client
    // area and never below 0.
    ctl("List1").height = ctl("Picture2").height = ctl("VScroll1").height = h;
    const int panel = s.WinArg[11];
    if (panel < 0 || panel > 2) return;
    Control& scroll = ctl("VScroll1");
    const int panelHeight = ctl("Picture1", panel).height, viewport = ctl("Picture2").height;
    if (panelHeight > viewport) {
        // A 222 px panel in a 150 px viewport gives max 76 and largeChange 111. smallChange equals
        // one volume row pitch.
        scroll.max = panelHeight - viewport + 4;
        scroll.largeChange = static_cast<int>(std::nearbyint(panelHeight / 2.0));
        scroll.smallChange = 14;
    } else {
        // A panel that fits needs no scrolling, so the bar's range collapses to 0.
        scroll.max = 0;
    }
    // The panel follows the scroll bar, also when a new size moved the bar's end below its value.
    if (scroll.value > scroll.max) scroll.value = scroll.max;
    if (scroll.value < 0) scroll.value = 0;
    ctl("Picture1", panel).top = -scroll.value;
}

void ComicsListWindow::Resize() {
    layout();
}

void ComicsListWindow::Timer(Control& c) {
    if (!c.is("Timer1")) return;
    auto& s = state();
    if (ComicRows(s) == 0) return;
    // Saves the selected row and scroll value before fillList clears the list. If the row no
    // longer exists, it falls back to row 0.
    if (s.WinRebuild[11] == 1) {
        s.WinRebuild[11] = 0;
        // Setting the refresh flag makes the check below redraw the panel in the same tick.
        s.WinRefresh[11] = 1;
        const int row = ctl("List1").listIndex;
        s.ComicListScroll = ctl("VScroll1").value;
        fillList();
        const int keep = row >= 0 && row < static_cast<int>(ctl("List1").items.size()) ? row : 0;
        select("List1", keep);
        Control& scroll = ctl("VScroll1");
        scroll.value = s.ComicListScroll;
        // This clamps against the max from the last layout. layout then recomputes the max and
        // clamps again.
        if (scroll.value > scroll.max) scroll.value = scroll.max;
        const int panel = s.WinArg[11];
        if (panel >= 0 && panel <= 2) ctl("Picture1", panel).top = -scroll.value;
        layout();
    }
    if (s.WinRefresh[11] == 1) {
        s.WinRefresh[11] = 0;
        FormReDisplay11();
    }
}

void ComicsListWindow::Change(Control& c) {
    if (!c.is("VScroll1")) return;
    const int panel = state().WinArg[11];
    if (ComicRows(state()) == 0 || panel < 0 || panel > 2) return;
    // The panel moves up by as much as the bar's value. Scroll shares this handler so the panel
    // follows while the thumb is dragged.
    ctl("Picture1", panel).top = -c.value;
}

void ComicsListWindow::Scroll(Control& c) {
    Change(c);
}

} // namespace ink

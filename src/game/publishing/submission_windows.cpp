/*
 * Sends a finished comic to a magazine, either by mail for the newcomer award or in person for an
 * immediate reading. The choice window opens one of two SubmissionWindow forms that differ only in
 * byMail_. Load builds the magazine and comic lists as panels inside fixed viewports, moved by
 * scroll bars, and selections are kept in MagazinePickRow and ComicPickRow. Send marks the comic
 * submitted to the chosen magazine. By mail it starts a four-day award countdown and plays the
 * posting animation; in person it runs ReviewBroughtComic at once.
 */
#include <algorithm>
#include <string>

#include "core/dialog_header.h"
#include "core/game.h"
#include "core/money.h"
#include "core/shell.h"
#include "publishing/publishing_common.h"
#include "publishing/publishing_rules.h"
#include "publishing/publishing_windows.h"
#include "state/table.h"
#include "ui/windows.h"

namespace ink {

using namespace pub;

namespace {

constexpr int kRowPitch = 15;         // pixels between list rows
constexpr int kMagazineViewport = 90; // pixels of the magazine list shown at once
constexpr int kComicViewport = 105;   // seven titles

// The scroll bar of a panel that is taller than its viewport; moving it moves the panel.
void FitScroll(Control& bar, int panelHeight, int viewport) {
    bar.min = 0;
    // The maximum is the panel's overflow. Ten magazines make a panel of 4 + 150 = 154 against a
    // viewport of 90, so the maximum is 64, and Change moves the panel to top -64 to show the last
    // rows.
    bar.max = std::max(0, panelHeight - viewport);
    bar.largeChange = std::max(1, panelHeight / 2);
    bar.smallChange = 10;
    bar.value = 0;
    // A panel that fits gets a disabled bar with zero range.
    bar.enabled = panelHeight > viewport;
}

} // namespace

FeeNoticeWindow::FeeNoticeWindow(Game& game) : Form(game, FormId::FeeNotice) {
    caption = "稿费";
    setSize(4200, 2700);
    pausesClock = true;
    closePolicy = ClosePolicy::Removed;
    AddDialogHeader(*this, 3855, "== 稿费 ==", kSlimHeaderBand);
    add(ControlKind::Image, "Image1").at(240, 600, 480, 480).pic("Graphic/IconInfo.bmp");
    add(ControlKind::Shape, "Shape1", 1).at(900, 600, 3075, 300).back(colors::HeaderBlue).filled = true;
    add(ControlKind::Label, "Label1", 1)
        .at(900, 630, 3075, 255)
        .text("稿费")
        .clear()
        .fore(colors::White)
        .aligned(Align::Center);
    add(ControlKind::Label, "Label2", 1).at(900, 960, 3075, 255).back(colors::White);
    add(ControlKind::Label, "Label2", 0).at(900, 1290, 3075, 255).back(colors::White).aligned(Align::Right);
    add(ControlKind::Button, "Command1").at(1380, 1800, 1455, 375).text("接受").defaultButton();
}

void FeeNoticeWindow::Click(Control& c) {
    if (!c.is("Command1")) return;
    // Plays sound 0, then closes.
    PlaySoundEffect(game(), 0);
    unloadMe();
}

NewComicWindow::NewComicWindow(Game& game) : Form(game, FormId::NewComic) {
    caption = "新的漫画";
    setSize(3600, 2700);
    pausesClock = true;
    closePolicy = ClosePolicy::Kept;
    AddDialogHeader(*this, 3255, "== 送出漫画吗？ ==", kSlimHeaderBand);
    add(ControlKind::Button, "Command1", 0).at(600, 600, 2280, 375).text("寄到出版社");
    add(ControlKind::Button, "Command1", 1).at(600, 1080, 2280, 375).text("送到出版社");
    // Index 3 only closes the window: Click opens a form just for indices 0 and 1.
    add(ControlKind::Button, "Command1", 3).at(600, 1560, 2280, 375).text("今天还是算了").cancelButton();
}

void NewComicWindow::Load() {
    // Passes tutorial steps 9 and 10. The mail window's Load passes 10 and 11, and PostingWindow
    // sets 11 to 12.
    AdvanceTutorial(state(), 9, 10);
}

void NewComicWindow::Unload() {
    state().WinMainReshow = 1;
}

void NewComicWindow::Click(Control& c) {
    if (!c.is("Command1")) return;
    Game& g = game();
    // The index is read before unloadMe, and the chosen form opens only after this window has
    // closed.
    const int button = c.index;
    unloadMe();
    if (button == 0) g.windows().showModal(FormId::MailComic);
    if (button == 1) g.windows().showModal(FormId::BringComic);
}

SubmissionWindow::SubmissionWindow(Game& game, FormId id, bool byMail)
    : Form(game, id), byMail_(byMail), magazineBar_(byMail ? 6 : 4) {
    caption = byMail ? "送创作的漫画去出版社" : "送创作的漫画到出版社";
    setSize(7200, 5400);
    pausesClock = true;
    closePolicy = ClosePolicy::Kept;
    AddDialogHeader(
        *this, 6855,
        byMail ? "== 送创作的漫画去参加杂志的新人奖评选 ==" : "== 送创作的漫画到出版社 ==", kSlimHeaderBand);
    // Magazine list.
    add(ControlKind::Label, "Label8", 0).at(120, 540, 1500, 255).text("出版社");
    add(ControlKind::Label, "Label8", 1).at(1680, 540, 1800, 255).text(byMail ? "杂志社" : "杂志名");
    if (byMail) add(ControlKind::Label, "Label8", 2).at(3480, 540, 1200, 255).text("最高稿费");
    add(ControlKind::PictureBox, "Picture1").atPx(8, 54, 320, kMagazineViewport).back(colors::White);
    // Picture2 is the scrolling panel inside Picture1; its height of 4 grows in Load with one row
    // per magazine.
    add(ControlKind::PictureBox, "Picture2").in("Picture1").atPx(0, 0, 320, 4).back(colors::White);
    // A one-row highlight that SyuppanClick moves to the selected row.
    add(ControlKind::Shape, "Shape1", magazineBar_)
        .in("Picture2")
        .atPx(0, 0, 320, kRowPitch)
        .back(0x800000)
        .filled = true;
    add(ControlKind::VScrollBar, "VScroll1").atPx(328, 54, 16, kMagazineViewport);
    // Comic list.
    add(ControlKind::Label, "Label9").at(120, 2280, 3000, 255).text(byMail ? "可以投稿的漫画" : "带去漫画");
    add(ControlKind::PictureBox, "Picture3").atPx(8, 170, 200, kComicViewport).back(colors::White);
    add(ControlKind::PictureBox, "Picture4").in("Picture3").atPx(0, 0, 200, 8).back(colors::White);
    add(ControlKind::Shape, "Shape1", 5).in("Picture4").atPx(0, 0, 200, kRowPitch).back(0x800000).filled =
        true;
    add(ControlKind::VScrollBar, "VScroll2").atPx(208, 170, 16, kComicViewport);
    // Information on the selected magazine.
    // Tall enough for its last row, "稿费", above the frame's bottom edge.
    add(ControlKind::Frame, "Frame1").at(3480, 2280, 3495, 2340).text("出版社的信息");
    // Captions are indexed by Label6/Label5 index; only 0, 1, 2, 7 and 8 are used. Row 2 holds the
    // description: it has no caption and takes the full width at 735 high.
    const char* captions[] = {"出版社", "杂志名", "", "", "", "", "", "采用历", "稿费"};
    int y = 300;
    // Rows start at y 300, 615, 930, 1725 and 2040; the fee row ends at 2295.
    for (int i : {0, 1, 2, 7, 8}) {
        if (captions[i][0] != '\0')
            add(ControlKind::Label, "Label6", i).in("Frame1").at(120, y, 900, 255).text(captions[i]);
        const int height = i == 2 ? 735 : 255;
        add(ControlKind::Label, "Label5", i)
            .in("Frame1")
            .at(i == 2 ? 120 : 1080, y, i == 2 ? 3255 : 2295, height)
            .back(colors::White)
            .wrap();
        y += height + 60;
    }
    add(ControlKind::Button, "Command2")
        .at(1200, 4680, 1455, 375)
        .text(byMail ? "送出" : "送去")
        .defaultButton();
    add(ControlKind::Button, "Command1").at(4200, 4680, 1455, 375).text("取消").cancelButton();
}

MailComicWindow::MailComicWindow(Game& game) : SubmissionWindow(game, FormId::MailComic, true) {}
BringComicWindow::BringComicWindow(Game& game) : SubmissionWindow(game, FormId::BringComic, false) {}

void SubmissionWindow::Load() {
    auto& s = state();
    if (byMail_) AdvanceTutorial(s, 10, 11);
    // ComicPickList maps each list row to a comic index, taking only finished comics, in comic
    // order.
    s.ComicPickCount = 0;
    for (int c = 0; c < s.ComicCount && c < Capacity(s.ComicState); ++c)
        if (s.ComicState[c] == COMIC_STATE_FINISHED) s.ComicPickList[s.ComicPickCount++] = c;

    // The magazine count is clamped to the name array, so a bad count cannot overrun it.
    const int magazines = std::clamp(s.MagazineCount, 0, Capacity(s.MagazineName));
    for (int i = 0; i < magazines; ++i) {
        // Row i sits at 15i + 2 in the panel; row 3 is at 47.
        const int top = kRowPitch * i + 2;
        add(ControlKind::Label, "Label1", i)
            .in("Picture2")
            .atPx(4, top, 100, 13)
            .text(s.MagazinePublisherName[i])
            .clear();
        add(ControlKind::Label, "Label2", i)
            .in("Picture2")
            .atPx(108, top, 120, 13)
            .text(s.MagazineName[i])
            .clear();
        if (byMail_)
            add(ControlKind::Label, "Label4", i)
                .in("Picture2")
                .atPx(228, top, 88, 13)
                .text(FormatMoney(s, s.MagazineFee[i]) + "円")
                .clear()
                .aligned(Align::Right);
    }
    // The panel is 4 pixels plus one row pitch per magazine, matching the 4-pixel height set in
    // the constructor.
    const int magazinePanel = 4 + kRowPitch * magazines;
    ctl("Picture2").height = magazinePanel;
    FitScroll(ctl("VScroll1"), magazinePanel, kMagazineViewport);

    for (int i = 0; i < s.ComicPickCount; ++i)
        add(ControlKind::Label, "Label7", i)
            .in("Picture4")
            .atPx(4, kRowPitch * i + 2, 192, 13)
            .text(s.ComicTitle[s.ComicPickList[i]])
            .clear();
    const int comicPanel = 8 + kRowPitch * s.ComicPickCount;
    ctl("Picture4").height = comicPanel;
    // Seven titles fill the viewport exactly: the list scrolls only once an eighth needs room.
    const bool titlesFit = kRowPitch * s.ComicPickCount <= kComicViewport;
    // Passing 0 as the panel height disables the comic scroll bar while the titles fit.
    FitScroll(ctl("VScroll2"), titlesFit ? 0 : comicPanel, kComicViewport);
    // Visibility follows ComicCount, not the number of finished comics, so an empty title list can
    // still show.
    const bool anyComic = s.ComicCount > 0;
    for (const char* name : {"Picture3", "VScroll2", "Label9"}) ctl(name).visible = anyComic;

    // Selects the first magazine and the first comic so Send has a default choice.
    SyuppanClick(0);
    ZuvraClick(0);
}

void SubmissionWindow::Unload() {
    state().WinMainReshow = 1;
}

void SubmissionWindow::SyuppanClick(int row) {
    auto& s = state();
    s.MagazinePickRow = row;
    // The row is stored before it is checked, but Send validates it again.
    if (row < 0 || !ValidMagazine(s, row)) return;
    for (int i = 0; i < s.MagazineCount; ++i) {
        const Bgr colour = i == row ? colors::White : colors::Black;
        for (const char* name : {"Label1", "Label2", "Label4"})
            if (Control* label = find(name, i)) label->foreColor = colour;
    }
    ctl("Shape1", magazineBar_).top = kRowPitch * row;
    ctl("Label5", 0).caption = s.MagazinePublisherName[row];
    ctl("Label5", 1).caption = s.MagazineName[row];
    ctl("Label5", 2).caption = s.MagazineDescription[row];
    ctl("Label5", 7).caption = s.MagazineAccepted[row] == 1 ? "有" : "没有";
    ctl("Label5", 8).caption = FormatMoney(s, s.MagazineFee[row]) + "円";
}

void SubmissionWindow::ZuvraClick(int row) {
    auto& s = state();
    s.ComicPickRow = row;
    // Stored even if out of range; Send clamps it into the list.
    if (row < 0 || row >= s.ComicPickCount) return;
    for (int i = 0; i < s.ComicPickCount; ++i)
        ctl("Label7", i).foreColor = i == row ? colors::White : colors::Black;
    ctl("Shape1", 5).top = kRowPitch * row;
}

void SubmissionWindow::MouseDown(Control& c, const MouseArgs&) {
    if (c.is("Label1") || c.is("Label2") || c.is("Label4")) SyuppanClick(c.index);
    if (c.is("Label7")) ZuvraClick(c.index);
}

void SubmissionWindow::Change(Control& c) {
    // A scroll value v moves the panel to top -v inside its viewport.
    if (c.is("VScroll1")) ctl("Picture2").top = -c.value;
    if (c.is("VScroll2")) ctl("Picture4").top = -c.value;
}

void SubmissionWindow::Click(Control& c) {
    if (c.is("Command1")) unloadMe();
    if (c.is("Command2")) Send();
}

void SubmissionWindow::Send() {
    Game& g = game();
    auto& s = state();
    const int m = s.MagazinePickRow;
    if (!ValidMagazine(s, m)) return;
    if (s.ComicPickCount <= 0) {
        ShowMessage(g, "现在" + s.MagazinePublisherName[m] + "没有可以送出的原稿。", s.GameTitle);
        return;
    }
    // The stored row is clamped, so an out-of-range pick falls back to the nearest end of the
    // list.
    const int row = std::clamp(s.ComicPickRow, 0, s.ComicPickCount - 1);
    const int c = s.ComicPickList[row];
    if (!ValidComic(s, c)) return;
    const std::string question = byMail_
                                     ? s.MagazinePublisherName[m] + "《" + s.ComicTitle[c] + "》要投稿吗？"
                                     : s.MagazinePublisherName[m] + "，" + s.ComicTitle[c] + "要送去吗？";
    if (AskYesNo(g, question, s.GameTitle) != kYes) return;
    s.ComicState[c] = COMIC_STATE_SUBMITTED;
    s.ComicSubmitMagazine[c] = m;
    // Both the submitted and the paying magazine are set to the same pick; the judging code reads
    // them separately.
    s.ComicMagazine[c] = m;
    if (byMail_) {
        // JudgeNewcomerAwards counts this down once per call, so the verdict comes on the fourth
        // call.
        s.ComicAwardDaysLeft[c] = 4;
        s.ComicAwardEntered[c] = 1;
        s.WinRefresh[11] = 1;
        // This window closes before the posting animation opens as its own modal.
        unloadMe();
        g.windows().showModal(FormId::Posting);
        return;
    }
    s.ReviewComic = c;
    unloadMe();
    // Reset after unloadMe so ReviewBroughtComic begins with its greeting.
    s.ReviewPhase = 0;
    ReviewBroughtComic(g);
    s.WinMainReshow = 1;
}

PostingWindow::PostingWindow(Game& game) : Form(game, FormId::Posting) {
    caption = "原稿投稿";
    setSize(4440, 1800);
    pausesClock = true;
    closePolicy = ClosePolicy::Removed;
    add(ControlKind::PictureBox, "Picture1").atPx(8, 8, 280, 80).pic("Graphic/PostBackground.bmp");
    add(ControlKind::Image, "Image1").in("Picture1").atPx(16, 30, 32, 22).pic("Graphic/PostEnvelope.bmp");
    add(ControlKind::Timer, "Timer1").every(100);
}

void PostingWindow::Timer(Control& c) {
    if (!c.is("Timer1")) return;
    Control& envelope = ctl("Image1");
    // The envelope moves 10 pixels per tick from 16, so it passes 232 on the 22nd tick, at left
    // 236.
    envelope.left += 10;
    if (envelope.left < 232) return;
    // The tutorial's last step: the main frame's timer closes the guide, so its lines stay as they are.
    if (state().TutorialStep == 11) state().TutorialStep = 12;
    unloadMe();
}

} // namespace ink

// The publishers' comic prizes: the ceremony, the prize window and the trophy cabinet.
#include <string>

#include "clock/game_end.h"
#include "core/dialog_header.h"
#include "core/game.h"
#include "core/shell.h"
#include "publishing/publishing_common.h"
#include "publishing/publishing_rules.h"
#include "publishing/publishing_step.h"
#include "publishing/publishing_windows.h"
#include "state/table.h"
#include "ui/windows.h"

namespace ink {

using namespace pub;

namespace {

constexpr int kPublishers = 5;
// Paid by PrizeWindow's button, and it matches the fixed amount text that window shows.
constexpr int64_t kPrizeMoney = 80'000'000;

// Whether comic i won the prize of publisher q (0..4).
bool WonPrizeOf(const GameState& s, int i, int q) {
    // PublisherOf is compared after subtracting 1, so it counts publishers from 1 while q counts
    // from 0.
    return s.ComicWonPrize[i] == 1 && PublisherOf(s, s.ComicMagazine[i]) - 1 == q;
}

} // namespace

// Each publisher's trophy is rebuilt from scratch. It becomes 1 only if that publisher has a prize
// edition above zero and some comic in one of its magazines won. The return value is the number of
// trophies, from 0 to 5.
int RecountTrophies(GameState& s) {
    int count = 0;
    for (int q = 0; q < kPublishers; ++q) {
        s.PublisherTrophy[q] = 0;
        if (s.PublisherPrizeEdition[q] <= 0) continue;
        // The loop stops at whichever comes first, ComicCount or the capacity of the title table.
        for (int i = 0; i < s.ComicCount && i < Capacity(s.ComicTitle); ++i)
            if (WonPrizeOf(s, i, q)) s.PublisherTrophy[q] = 1;
        count += s.PublisherTrophy[q];
    }
    return count;
}

// Nothing happens when p is outside 0..4, the comic is invalid, this publisher already gave its
// prize, or a ceremony is running. Otherwise it marks the prize given, holds the whole ceremony
// and then shows either the ending or the trophy cabinet.
void AwardComicPrize(Game& game, int p, int c) {
    auto& s = game.state();
    // This draw is taken before the guards, so every call moves the random sequence on by one,
    // even a call that returns early.
    game.Rnd(); // drawn and dropped before the ceremony's own draws
    if (p < 0 || p >= kPublishers || !ValidComic(s, c)) return;
    if (s.PublisherPrizeGiven[p] != 0) return;
    if (s.AwardCeremonyActive != 0) return;
    s.PublisherPrizeGiven[p] = 1;
    // The edition is 10 plus Int of a draw scaled by 20. If Int truncates, a draw of 0.73 gives 14
    // + 10 = 24.
    const int edition = static_cast<int>(Int(game.Rnd() * 20)) + 10;
    s.PublisherPrizeEdition[p] = edition;
    s.ComicWonPrize[c] = 1;
    // The flag stays set through every talk and modal window below, so a second call during the
    // ceremony returns at the guard above.
    s.AwardCeremonyActive = 1;
    const std::string e = std::to_string(edition);
    const std::string& publisher = s.PublisherName[p];
    const std::string title = s.ComicTitle[c];

    Talk(game,
         {"  好消息。其实昨天，第" + e + "回 " + publisher + "漫画奖发表了。",
          "竟然《" + title + "》获得了大奖。", "马上将进行颁奖仪式，请来出版社一趟。"},
         "担当 报告");
    s.TalkSpeakerSet = 1;
    Talk(game,
         {"  呃～第" + e + "回 " + publisher + "漫画奖颁奖仪式现在开始。",
          "这次的获奖作品是" + s.PlayerName + " " + s.PlayerName2 + "老师的《" + title + "》。",
          s.PlayerName + "老师将获得奖杯及奖金。"},
         "出版社 社长");
    // The window is loaded first so its labels can be filled before it is shown. Label2 index 1
    // sits on the title row and index 0 on the publisher row.
    Form& prize = game.windows().load(FormId::Prize);
    prize.ctl("Label2", 1).caption = title;
    prize.ctl("Label2", 0).caption = publisher;
    game.windows().showModal(FormId::Prize);
    // The flag is set again before the president's second talk.
    s.TalkSpeakerSet = 1;
    Talk(game, {"  我社的招牌画家" + s.PlayerName + "老师，", "今后请继续创作出超一流的漫画。"},
         "出版社 社长");
    Talk(game, {"  那么，这次的颁奖仪式就此结束。", "感谢诸位百忙之中的到来。"}, "主持人");
    Talk(game, {"  太好了，从社会各界送来了祝贺的鲜花。", "报纸和杂志等也都介绍了。今后还请继续努力。"},
         "担当 报告");

    // When all five publishers hold a trophy, the flag is cleared before the ending starts and the
    // cabinet is skipped.
    if (RecountTrophies(s) == kPublishers) {
        Talk(game, {"  恭喜恭喜，你从全部出版社获得了奖杯。", "漫画奖也得到了。现在开始进入游戏结局。"},
             "神之声");
        s.AwardCeremonyActive = 0;
        ShowEnding(game);
        return;
    }
    game.windows().showModal(FormId::TrophyCabinet);
    // The flag is cleared only after the modal cabinet closes.
    s.AwardCeremonyActive = 0;
}

PrizeWindow::PrizeWindow(Game& game) : Form(game, FormId::Prize) {
    caption = "获得漫画奖";
    setSize(5400, 3600);
    pausesClock = false; // the ceremony's prize window leaves the timer running
    closePolicy = ClosePolicy::Removed;
    AddDialogHeader(*this, 5055, "== 获得了漫画奖 ==", kSlimHeaderBand);
    add(ControlKind::Image, "Image1").atPx(16, 40, 80, 80).pic("Graphic/PrizeAward.bmp");
    const char* rows[] = {"标题", "会社", "奖金"};
    // Maps each row to its Label2 index. Row 0 (title) shows index 1, row 1 (publisher) index 0,
    // and row 2 (prize) index 2.
    const int value[] = {1, 0, 2};
    for (int r = 0; r < 3; ++r) {
        // The rows sit at y 660, 1080 and 1500.
        const int y = 660 + r * 420;
        add(ControlKind::Label, "Label1", r).at(1680, y, 900, 255).text(rows[r]);
        add(ControlKind::Label, "Label2", value[r]).at(2640, y, 2535, 255).back(colors::White);
    }
    ctl("Label2", 2).caption = "8000万0000円";
    add(ControlKind::Label, "Label4").at(1680, 2000, 3495, 255).text("恭喜。");
    add(ControlKind::Button, "Command1").at(1980, 2580, 1455, 375).text("接受").defaultButton();
}

void PrizeWindow::Load() {
    backColor = DialogBackColour(game());
}

void PrizeWindow::Click(Control& c) {
    if (!c.is("Command1")) return;
    // The prize money is added only when the button is clicked.
    AddMoney(game(), kPrizeMoney);
    unloadMe();
}

TrophyCabinetWindow::TrophyCabinetWindow(Game& game) : Form(game, FormId::TrophyCabinet) {
    caption = "获得了漫画奖的奖杯";
    setSize(8400, 5100);
    pausesClock = true;
    closePolicy = ClosePolicy::Kept;
    AddDialogHeader(*this, 8055, "== 目前获得的漫画奖奖杯 ==", kSlimHeaderBand);
    // A hidden holder for the trophy picture. Load copies it into the slots of publishers that
    // have an edition.
    add(ControlKind::PictureBox, "Picture2", 5).pic("Graphic/Trophy.bmp").hidden();
    for (int q = 0; q < kPublishers; ++q) {
        // Publishers 0 to 2 fill the left column and 3 to 4 the right. For example, q = 4 gives x
        // = 4200 and y = 600 + 1·1260 = 1860.
        const int x = q < 3 ? 120 : 4200;
        const int y = 600 + (q < 3 ? q : q - 3) * 1260;
        add(ControlKind::Image, "Image1", q).at(x, y, 600, 720).pic("Graphic/TrophyEmpty.bmp");
        add(ControlKind::Shape, "Shape2", q).at(x + 720, y, 3240, 1080).back(colors::White).filled = true;
        add(ControlKind::Label, "Label1", q).at(x + 780, y + 60, 3120, 255).clear().sized(9, true);
        add(ControlKind::Label, "Label2", q).at(x + 780, y + 390, 3120, 255).clear();
        add(ControlKind::Label, "Label4", q).at(x + 780, y + 720, 3120, 255).clear();
    }
    add(ControlKind::Button, "Command1")
        .at(3480, 4320, 1455, 375)
        .text("关闭")
        .defaultButton()
        .cancelButton();
}

void TrophyCabinetWindow::Load() {
    auto& s = state();
    backColor = DialogBackColour(game());
    for (int q = 0; q < kPublishers; ++q) {
        s.PublisherTrophy[q] = 0;
        ctl("Label1", q).caption = s.PublisherName[q];
        // A publisher with edition 0 keeps the empty trophy image.
        if (s.PublisherPrizeEdition[q] == 0) {
            ctl("Label2", q).caption = "无";
        } else {
            ctl("Label2", q).caption =
                "第" + std::to_string(s.PublisherPrizeEdition[q]) + "回 " + s.PublisherName[q] + "漫画奖获奖";
            ctl("Image1", q).picture = ctl("Picture2", 5).picture;
        }
        // This repeats RecountTrophies' test. Label4 shows "无" until a winning comic is found;
        // each later winner replaces the title, so the last winner in order is shown.
        for (int i = 0; i < s.ComicCount && i < Capacity(s.ComicTitle); ++i) {
            if (s.PublisherPrizeEdition[q] > 0 && WonPrizeOf(s, i, q)) {
                s.PublisherTrophy[q] = 1;
                ctl("Label4", q).caption = "《" + s.ComicTitle[i] + "》";
            } else if (s.PublisherTrophy[q] == 0) {
                ctl("Label4", q).caption = "无";
            }
        }
        // With no comics the loop above never runs, so the label is set here.
        if (s.ComicCount <= 0) ctl("Label4", q).caption = "无";
    }
}

void TrophyCabinetWindow::Click(Control& c) {
    if (c.is("Command1")) unloadMe();
}

PublisherRelationsWindow::PublisherRelationsWindow(Game& game) : Form(game, FormId::PublisherRelations) {
    caption = "与出版社的友好关系";
    kind = WindowKind::MdiChild;
    placement = Placement::Default;
    closePolicy = ClosePolicy::Kept;
    minButton = true;
    setSize(4800, 2400);
    AddDialogHeader(*this, 4455, "== 与出版社的友好关系 ==", kSlimHeaderBand);
    add(ControlKind::PictureBox, "Picture1").at(120, 540, 4455, 1500).back(colors::White);
    add(ControlKind::Label, "Label2")
        .in("Picture1")
        .atPx(110, 2, 180, 13)
        .text("恶            普           良")
        .clear();
    for (int x = 110; x <= 290; x += 45)
        add(ControlKind::Shape, "Shape3", (x - 110) / 45).in("Picture1").atPx(x, 18, 1, 78);
    // Placed at x 200, the middle line.
    add(ControlKind::Shape, "Shape2", 0).in("Picture1").atPx(200, 22, 4, 72).back(0x800000).filled = true;
    // The publisher rows start at y 20 and are spaced 15px apart.
    for (int i = 0; i < kPublishers; ++i) {
        add(ControlKind::Image, "Image1", i)
            .in("Picture1")
            .atPx(4, 20 + 15 * i, 13, 13)
            .pic("Graphic/ButtonPlus.bmp");
        add(ControlKind::Label, "Label1", i).in("Picture1").atPx(20, 20 + 15 * i, 88, 13).clear();
    }
}

void PublisherRelationsWindow::Load() {
    auto& s = state();
    backColor = DialogBackColour(game());
    // WinOpen[58] is 1 exactly while this window is loaded: Load sets it and Unload clears it.
    s.WinOpen[58] = 1;
    for (int i = 0; i < kPublishers; ++i) ctl("Label1", i).caption = s.PublisherName[i];
}

void PublisherRelationsWindow::Unload() {
    state().WinOpen[58] = 0;
}

} // namespace ink

// Delivering finished work: the send window for a commissioned one-shot and for a serial's
// installment, the milestone notice, and the serial's deadline at 18:00.
#include <algorithm>
#include <string>

#include "activities/activities_step.h"
#include "clock/calendar.h"
#include "clock/event_queue.h"
#include "clock/experience.h"
#include "core/conversation_box.h"
#include "core/game.h"
#include "core/shell.h"
#include "publishing/installment_delivery.h"
#include "publishing/publishing_common.h"
#include "publishing/publishing_step.h"
#include "state/table.h"
#include "ui/windows.h"

namespace ink {

using namespace pub;

namespace {

// Paid for a serial's first installment and passed to RecordSerialComic. Later installments pay
// the comic's own ComicInstallmentFee.
constexpr int64_t kInstallmentFee = 240'000;
// This is the work a slot needs for each installment after the first.
constexpr double kLaterWorkNeeded = 160;
// When the window opens, each used setting pre-takes up to this many points from the theme's draft
// knowledge.
constexpr double kPreInvested = 3;
// On sending, every used setting loses this much. A level of 20 with 3 points added becomes 18.
constexpr double kLevelDecay = 5;
// This is the floor for an installment's score. It keeps the later rank division away from zero.
constexpr double kMinimumScore = 10;
// These are the values of WinMode[18] that choose the one-shot or the installment path in Load,
// Timer and Click.
constexpr int kModeOneShot = 0;
constexpr int kModeInstallment = 1;

std::string Today(const GameState& s) {
    return FormatDate(s.ClockYear, s.ClockMonth, s.ClockDay, 2);
}

bool ValidSlot(int slot) {
    return slot >= 0 && slot <= 5;
}

// The rank is kept within 1..works, and a works count below 1 is treated as 1. A rank of 0 becomes
// 1, and 15 with 12 works becomes 12.
int ClampRank(int64_t rank, int works) {
    return static_cast<int>(std::clamp<int64_t>(rank, 1, std::max(1, works)));
}

// The serial's theme of setting j, or -1 when the setting holds none.
int SettingTheme(const GameState& s, int c, int j) {
    const int t = s.ComicSettingTheme[c][j];
    return t >= 0 && t < Capacity(s.ThemeName) ? t : -1;
}

// Queues an event for a comic in the argument column its type uses; false when the queue is full.
bool QueueFor(GameState& s, int days, int type, Value arg) {
    const int k = QueueEvent(s, days, type);
    if (k == kNoFreeEvent) return false;
    switch (type) {
    case EVENT_ONESHOT_VERDICT:
    case EVENT_POLL_GOOD:
    case EVENT_POLL_DOWN:
    case EVENT_POLL_AVERAGE:
        s.EventComic[k] = arg;
        break;
    case EVENT_SERIAL_AXED:
    case EVENT_ANIME_OFFER:
    case EVENT_FILM_OFFER:
        s.EventSerial[k] = static_cast<int32_t>(arg.whole());
        break;
    default:
        s.EventTarget[k] = static_cast<int32_t>(arg.whole());
        break;
    }
    return true;
}

// Collects the installments not yet in a volume once their shares fill one; the volume is only
// counted as collected when its announcement could be queued, so a full queue retries next time.
void CollectVolume(GameState& s, int c, int m) {
    // The count is capped by the per-installment volume table. Unassigned installments add the
    // magazine's share from the first one found. Once the sum reaches 100 they are stamped with
    // the next volume number, so a share of 25 collects four. At most one volume is made per call.
    const int installments = std::min(s.ComicInstallments[c], Capacity(s.ComicInstallmentVolume[c]));
    double sum = 0;
    int first = -1;
    for (int i = 0; i < installments; ++i) {
        if (s.ComicInstallmentVolume[c][i] != 0) continue;
        if (first < 0) first = i;
        sum += s.MagazineVolumeShare[m];
        if (sum < 100) continue;
        if (!QueueFor(s, 3, EVENT_VOLUME_ANNOUNCED, c)) return;
        for (int j = first; j <= i; ++j) s.ComicInstallmentVolume[c][j] = s.ComicVolumeCount[c] + 1;
        return;
    }
}

} // namespace

// For a monthly magazine it is the days left this month plus the deadline day: a 30-day month,
// today the 25th, deadline the 10th gives 15. For a weekly one it is the deadline weekday + 7 -
// today's weekday, which gives 1..13 for weekdays 0..6. An invalid magazine gives 7.
int NextDeadlineDays(const GameState& s, int m) {
    if (!ValidMagazine(s, m)) return 7;
    if (s.MagazineFrequency[m] == FREQUENCY_MONTHLY) {
        int32_t month = s.ClockMonth;
        return DaysInMonth(s, month) - s.ClockDay + s.MagazineDeadlineDay[m];
    }
    return s.MagazineDeadlineDay[m] + 7 - s.ClockWeekday;
}

// Each of the three panel rows has a minus image, a points label Label8 j, a plus image, a
// 60-pixel bar Shape12 with its red fill Shape11 starting empty, and a knowledge label Label8 j+3.
DeliveryWindow::DeliveryWindow(Game& game) : Form(game, FormId::Delivery) {
    caption = "送出短篇漫画";
    setSize(4095, 3390);
    pausesClock = true;
    closePolicy = ClosePolicy::Removed;
    add(ControlKind::Shape, "Shape1", 0).at(120, 120, 3735, 300).back(colors::HeaderBlue).filled = true;
    add(ControlKind::Label, "Label3")
        .at(120, 150, 3735, 255)
        .text("== 送出完稿的漫画 ==")
        .clear()
        .fore(colors::White)
        .aligned(Align::Center)
        .sized(9, true);
    add(ControlKind::PictureBox, "Picture1").at(120, 540, 3735, 615).back(colors::White);
    add(ControlKind::Label, "Label1", 1).in("Picture1").at(60, 60, 3495, 495).clear().wrap();
    add(ControlKind::PictureBox, "Picture3").at(120, 1260, 3735, 1380);
    add(ControlKind::Label, "Label2")
        .in("Picture3")
        .at(0, 0, 3735, 255)
        .text("请决定在下次连载中要使用的知识点");
    // Index 1 of Label1 is the message label, so the row names use 0, 2 and 3.
    const int nameLabel[] = {0, 2, 3};
    for (int j = 0; j < 3; ++j) {
        add(ControlKind::PictureBox, "Picture2", j).in("Picture3").at(0, 300 + j * 360, 3735, 330);
        add(ControlKind::Label, "Label1", nameLabel[j]).in("Picture2", j).at(0, 30, 1100, 255);
        add(ControlKind::Image, "Image3", j)
            .in("Picture2", j)
            .atPx(76, 3, 13, 13)
            .pic("Graphic/ButtonMinus.bmp");
        add(ControlKind::Label, "Label8", j).in("Picture2", j).atPx(92, 3, 24, 13).aligned(Align::Right);
        add(ControlKind::Image, "Image4", j)
            .in("Picture2", j)
            .atPx(120, 3, 13, 13)
            .pic("Graphic/ButtonPlus.bmp");
        add(ControlKind::Shape, "Shape12", j)
            .in("Picture2", j)
            .atPx(138, 5, 60, 9)
            .back(colors::White)
            .filled = true;
        add(ControlKind::Shape, "Shape11", j).in("Picture2", j).atPx(138, 5, 0, 9).back(0xFF0000).filled =
            true;
        add(ControlKind::Label, "Label8", j + 3).in("Picture2", j).atPx(202, 3, 44, 13);
    }
    // These hidden images hold the normal and pressed button pictures. MouseDown and MouseUp copy
    // from them by index.
    const char* pictures[] = {"ButtonMinus", "ButtonMinusPressed", "ButtonPlus", "ButtonPlusPressed"};
    for (int i = 0; i < 4; ++i)
        add(ControlKind::Image, "ImageS", i)
            .atPx(0, 300, 13, 13)
            .pic(std::string("Graphic/") + pictures[i] + ".bmp")
            .hidden();
    // The timer's ticks drive repeated point moves while a plus or minus button is held.
    add(ControlKind::Timer, "Timer1").every(100);
    add(ControlKind::Button, "Command1").at(1320, 2760, 1455, 375).text("送出").defaultButton();
}

// The window is shrunk and the knowledge panel hidden. This is used for one-shots, final
// installments and every failed path.
void DeliveryWindow::Compact() {
    setSize(2985, 2160);
    ctl("Picture3").visible = false;
    ctl("Picture1").width = 177;
    ctl("Label1", 1).width = 161;
    // Three lines: the message with the longest title wraps twice in the narrower box.
    ctl("Picture1").height = 47;
    ctl("Label1", 1).height = 39;
    ctl("Label3").width = 161;
    ctl("Shape1", 0).width = 177;
    ctl("Command1").left = 52;
    ctl("Command1").top = 88;
}

// The knowledge is copied into a draft so that panel changes affect ThemeKnowledge only when Click
// commits them. The sent number is reset so Unload shows a milestone only when a later installment
// sets it.
void DeliveryWindow::Load() {
    Game& g = game();
    auto& s = state();
    const int themes = std::clamp(s.ThemeCount, 0, Capacity(s.ThemeKnowledge));
    for (int t = 0; t < themes; ++t) s.ThemeKnowledgeDraft[t] = s.ThemeKnowledge[t];
    s.InstallmentSentNumber = 0;
    if (s.WinMode[18] == kModeOneShot) {
        LoadOneShot();
        return;
    }
    // Gaining experience can end the game, so loading stops there.
    GainExperience(g, 3);
    if (s.GameRunning != 1) return;
    LoadInstallment();
}

// The delivered one-shot is taken to be the newest comic record, at ComicCount - 1. last_ is set
// so the timer and Click leave the panel alone.
void DeliveryWindow::LoadOneShot() {
    Game& g = game();
    auto& s = state();
    last_ = true;
    s.PlayerFame = AddedFame(s.PlayerFame, 1);
    caption = "寄出短篇漫画";
    Compact();
    const int n = s.ComicCount - 1;
    if (!ValidComic(s, n)) return;
    const int m = s.ComicCommissionMagazine[n];
    if (!ValidMagazine(s, m)) return;
    ctl("Label1", 1).caption =
        "完成了短篇漫画《" + s.ComicTitle[n] + "》向" + s.MagazinePublisherName[m] + "寄出。";
    // A full queue leaves the one-shot waiting; the next noon's visits queue its verdict.
    QueueFor(s, 2, EVENT_ONESHOT_VERDICT, n);
    // HandleOneShotVerdict reads ComicMagazine for the standard and ComicSubmitMagazine for the
    // deal state.
    s.ComicSubmitMagazine[n] = m;
    s.ComicMagazine[n] = m;
    s.ComicStartDate[n] = Today(s);
    GainExperience(g, 2);
}

void DeliveryWindow::LoadInstallment() {
    Game& g = game();
    auto& s = state();
    caption = "寄出连载漫画";
    const int s0 = s.SlotCurrent;
    // Without a valid slot and magazine, the window shows only its compact form with no message.
    if (!ValidSlot(s0) || !ValidMagazine(s, s.SlotMagazine[s0])) {
        last_ = true;
        Compact();
        return;
    }
    const int m = s.SlotMagazine[s0];
    const double standard = s.MagazineStandard[m];
    const int works = s.MagazineWorkCount[m];
    int c = -1;
    // A SlotSerialStarted of 0 marks the first installment, which creates the comic record.
    if (s.SlotSerialStarted[s0] == 0) {
        c = RecordSerialComic(s, s0, Today(s), kInstallmentFee);
        if (c < 0) {
            // The record table is full: the serial cannot begin. Its slot and its magazine are
            // freed, so that neither waits on a deadline that can never be met.
            last_ = true;
            Compact();
            ctl("Label1", 1).caption =
                "已创作的漫画太多了，无法再记录新的连载。连载《" + s.SlotTitle[s0] + "》中止了。";
            s.MagazineHasSerial[m] = 0;
            ClearWorkSlot(s, s0);
            s.SlotBusyCount = CountBusySlots(s);
            s.WinRebuild[6] = 1;
            return;
        }
        AddMoney(g, kInstallmentFee);
        PlaySoundEffect(g, 0);
        for (int j = 0; j <= 2; ++j) s.ComicSettingUsed[c][j] = s.DraftSettingUsed[j];
        // The rank is the floor of 1.2 × standard / score. A standard of 500 and a score of 100
        // give 6. The 0.001 guard avoids dividing by zero.
        s.ComicRank[c] = ClampRank(Int(1.2 * standard / std::max(s.ComicScore[c], 0.001)), works);
        const int rank = s.ComicRank[c];
        // With 12 works, ranks 1..3 poll well, 8..12 poll down and the rest are average. Ranks up
        // to 3 win even when works is small.
        const int poll = rank <= 3           ? EVENT_POLL_GOOD
                         : rank >= works - 4 ? EVENT_POLL_DOWN
                                             : EVENT_POLL_AVERAGE;
        QueueFor(s, 2, poll, s.ComicTitle[c]); // a notice only: dropped when the queue is full
        // Element values are summed over the four parts, and rows outside a table are skipped.
        double base = 0;
        for (int p = 0; p <= 3; ++p) {
            const int row = s.ComicElementRow[p][c];
            if (row >= 0 && row < Capacity(s.ElementValue[p])) base += s.ElementValue[p][row];
        }
        s.ComicBaseValue[c] = Bounded(base, ranges::kReal);
        s.InstallmentSentTitle = s.SlotTitle[s0];
    } else {
        c = s.SlotComic[s0];
        if (!ValidComic(s, c)) {
            last_ = true;
            Compact();
            return;
        }
        AddMoney(g, s.ComicInstallmentFee[c]);
        PlaySoundEffect(g, 0);
        s.ComicInstallments[c] = CountedOn(s.ComicInstallments[c]);
        s.InstallmentSentNumber = s.ComicInstallments[c];
        s.InstallmentSentTitle = s.SlotTitle[s0];
        CollectVolume(s, c, m);
    }
    // The comic is stored on the window so that ShowRow, Timer and Click act on it.
    comic_ = c;
    const int rank = s.ComicRank[c];
    // A rank of 1..3 counts as a top placing.
    if (rank <= 3) s.ComicTopCount[c] = CountedOn(s.ComicTopCount[c]);
    // Both draws happen at every installment; an offer that finds the queue full comes again later.
    const bool anime = Int(g.Rnd() * 2) == 0;
    // An anime offer needs at least 5 top placings, no earlier anime state and a 1 in 2 draw. A
    // film offer needs 8 placings and a 1 in 3 draw.
    if (anime && s.ComicAnimeState[c] == 0 && s.ComicTopCount[c] >= 5) QueueFor(s, 2, EVENT_ANIME_OFFER, c);
    const bool film = Int(g.Rnd() * 3) == 0;
    if (film && s.ComicFilmState[c] == 0 && s.ComicTopCount[c] >= 8) QueueFor(s, 2, EVENT_FILM_OFFER, c);
    // A bottom placing is narrower than a down poll. With 12 works only ranks 9..12 count.
    if (rank >= works - 3) s.ComicBottomCount[c] = CountedOn(s.ComicBottomCount[c]);
    last_ = false;
    // The third bottom placing queues the axing notice and moves the count to 4. The next
    // installment then finds the count at 4 or more and becomes the last, whatever its rank.
    if (s.ComicBottomCount[c] == 3) {
        // The axing notice; when the queue is full the count stays at 3 and the next installment
        // tries again.
        if (QueueFor(s, 3, EVENT_SERIAL_AXED, c)) s.ComicBottomCount[c] = 4;
    } else if (s.ComicBottomCount[c] >= 4) {
        last_ = true;
    }
    const int delivered = s.ComicInstallments[c];
    // A final installment ends the comic, frees its magazine and its slot, and hides the panel.
    if (last_) {
        s.ComicEndDate[c] = Today(s);
        s.ComicState[c] = COMIC_STATE_SERIAL_ENDED;
        if (ValidMagazine(s, s.ComicMagazine[c])) s.MagazineHasSerial[s.ComicMagazine[c]] = 0;
        ClearWorkSlot(s, s0);
        ctl("Label1", 1).caption =
            "完成了连载漫画《" + s.SlotTitle[s0] + "》最终回向" + s.MagazineName[m] + "寄出。";
        Compact();
        return;
    }
    // The title and element rows are saved before ClearWorkSlot wipes the slot.
    const std::string title = s.SlotTitle[s0];
    int rows[4];
    for (int p = 0; p <= 3; ++p) rows[p] = s.SlotElementRow[s0][p];
    ClearWorkSlot(s, s0);
    // The next installment goes into the first slot without progress. If the scan finds none, it
    // stays in s0.
    int next = s0;
    for (int slot = 0; slot <= 5; ++slot)
        if (!(s.SlotProgress[slot] > 0)) {
            next = slot;
            break;
        }
    s.SlotComic[next] = c;
    // A nonzero delivered count marks the slot as a continuing serial for the next Load.
    s.SlotSerialStarted[next] = delivered;
    // A progress of 0.1 makes the slot count as active wherever a positive SlotProgress is tested.
    s.SlotProgress[next] = 0.1;
    for (int p = 0; p <= 3; ++p) s.SlotElementRow[next][p] = rows[p];
    s.SlotWorkNeeded[next] = kLaterWorkNeeded;
    s.SlotTitle[next] = title;
    s.SlotMagazine[next] = m;
    s.SlotKind[next] = SLOT_KIND_SERIAL;
    s.SlotCurrent = next;
    s.SlotDaysLeft[next] = NextDeadlineDays(s, m);
    // The slot is zeroed before the recount, so the recount sees it holding nothing. It then takes
    // every free point, never fewer than 0.
    s.SlotWorkPoints[next] = 0;
    RecountFreeWorkPoints(s);
    s.SlotWorkPoints[next] = std::max(0, s.PlayerWorkPointsFree);
    s.SlotBusyCount = CountBusySlots(s);
    ctl("Label1", 1).caption = "完成了连载漫画《" + title + "》第" + std::to_string(delivered) + "话向" +
                               s.MagazineName[m] + "寄出。";

    // The knowledge panel: three points go into each used setting where the knowledge allows.
    const int nameLabel[] = {0, 2, 3};
    for (int j = 0; j < 3; ++j) {
        const int t = SettingTheme(s, c, j);
        s.InstallmentPoints[j] = 0;
        if (t < 0) {
            ctl("Label1", nameLabel[j]).caption = "无";
            ctl("Label8", j + 3).caption = "0/" + std::to_string(static_cast<int64_t>(s.ThemeKnowledgeCap));
            continue;
        }
        // A draft of 2 puts 2 points into the row and leaves the draft at 0.
        s.InstallmentPoints[j] = std::min(kPreInvested, s.ThemeKnowledgeDraft[t]);
        s.ThemeKnowledgeDraft[t] -= s.InstallmentPoints[j];
        ctl("Label1", nameLabel[j]).caption = s.ThemeName[t];
        ShowRow(j);
    }
}

// The bar is Shape12's width × draft / cap. A width of 60, a draft of 25 and a cap of 100 give 15.
// A cap of 0 leaves the bar empty.
void DeliveryWindow::ShowRow(int j) {
    auto& s = state();
    if (comic_ < 0) return;
    const int t = SettingTheme(s, comic_, j);
    if (t < 0) return;
    const double cap = s.ThemeKnowledgeCap;
    ctl("Label8", j).caption = std::to_string(static_cast<int64_t>(s.InstallmentPoints[j]));
    ctl("Label8", j + 3).caption = std::to_string(static_cast<int64_t>(s.ThemeKnowledgeDraft[t])) + "/" +
                                   std::to_string(static_cast<int64_t>(cap));
    ctl("Shape11", j).width =
        cap > 0 ? static_cast<int>(ctl("Shape12", j).width * s.ThemeKnowledgeDraft[t] / cap) : 0;
}

// HoldButton 1 means plus and 2 means minus. The held row is the image's control index.
void DeliveryWindow::MouseDown(Control& c, const MouseArgs&) {
    auto& s = state();
    if (c.is("Image4")) {
        s.HoldButton = 1, s.InstallmentHoldRow = c.index;
        c.picture = ctl("ImageS", 3).picture;
    } else if (c.is("Image3")) {
        s.HoldButton = 2, s.InstallmentHoldRow = c.index;
        c.picture = ctl("ImageS", 1).picture;
    }
}

// Releasing the mouse restores the normal picture and ends the hold.
void DeliveryWindow::MouseUp(Control& c, const MouseArgs&) {
    auto& s = state();
    if (c.is("Image4")) c.picture = ctl("ImageS", 2).picture;
    if (c.is("Image3")) c.picture = ctl("ImageS", 0).picture;
    if (c.is("Image3") || c.is("Image4")) s.HoldButton = 0;
}

// Each tick moves one point between the draft and the held row. A move stops when its source is
// below 1, so neither side can go negative.
void DeliveryWindow::Timer(Control& c) {
    auto& s = state();
    if (!c.is("Timer1") || s.HoldButton == 0 || s.WinMode[18] != kModeInstallment || last_ || comic_ < 0)
        return;
    const int j = s.InstallmentHoldRow;
    if (j < 0 || j > 2) return;
    const int t = SettingTheme(s, comic_, j);
    if (t < 0) return;
    if (s.HoldButton == 1 && s.ThemeKnowledgeDraft[t] >= 1) {
        s.ThemeKnowledgeDraft[t] -= 1;
        s.InstallmentPoints[j] += 1;
    } else if (s.HoldButton == 2 && s.InstallmentPoints[j] >= 1) {
        s.ThemeKnowledgeDraft[t] += 1;
        s.InstallmentPoints[j] -= 1;
    }
    ShowRow(j);
}

// Each used setting becomes its level + points - 5, bounded, and is weighted by its theme factor.
// The score is the rating minus 1.5 per installment, clamped from 10 upward: a rating of 80 after
// 20 installments gives 50. On other paths the draft is simply dropped.
void DeliveryWindow::Click(Control& c) {
    if (!c.is("Command1")) return;
    Game& g = game();
    auto& s = state();
    if (s.WinMode[18] == kModeInstallment && !last_ && ValidComic(s, comic_) && ValidSlot(s.SlotCurrent)) {
        const int cc = comic_;
        double v[3] = {0, 0, 0};
        for (int j = 0; j < 3; ++j) {
            const int t = SettingTheme(s, cc, j);
            if (t < 0) continue;
            s.ComicSettingCurrent[cc][j] =
                Bounded(s.ComicSettingCurrent[cc][j] + s.InstallmentPoints[j] - kLevelDecay, ranges::kPoints);
            v[j] = s.ThemeFactor[t] * s.ComicSettingCurrent[cc][j];
        }
        const double p = RateComicInSlot(g, s.SlotCurrent, v[0], v[1], v[2]);
        s.ComicScore[cc] = std::clamp(p - 1.5 * s.ComicInstallments[cc], kMinimumScore, ranges::kReal);
        const int m = s.ComicMagazine[cc];
        if (ValidMagazine(s, m))
            s.ComicRank[cc] =
                ClampRank(Int(1.3 * s.MagazineStandard[m] / s.ComicScore[cc]), s.MagazineWorkCount[m]);
        const int themes = std::clamp(s.ThemeCount, 0, Capacity(s.ThemeKnowledge));
        for (int t = 0; t < themes; ++t) s.ThemeKnowledge[t] = s.ThemeKnowledgeDraft[t];
    }
    unloadMe();
    s.WinMainReshow = 1;
    s.WinRebuild[6] = 1, s.WinRebuild[11] = 1, s.WinRebuild[29] = 1;
}

// Milestones appear only at 10, 30, 50 and 100. The sent number stays 0 for one-shots and first
// installments.
void DeliveryWindow::Unload() {
    Game& g = game();
    auto& s = state();
    const int n = s.InstallmentSentNumber;
    if (n != 10 && n != 30 && n != 50 && n != 100) return;
    const std::string& title = s.InstallmentSentTitle;
    Form& milestone = g.windows().load(FormId::InstallmentMilestone);
    // This maps n to the Image2 index holding its picture: 10 to 1, 30 to 0, 50 to 2 and 100 to 3.
    const int picture = n == 10 ? 1 : n == 30 ? 0 : n == 50 ? 2 : 3;
    milestone.ctl("Image1").picture = milestone.ctl("Image2", picture).picture;
    milestone.ctl("Label1", 0).caption =
        n <= 30 ? " 《" + title + "》连载" + std::to_string(n) + "回突破，恭喜！"
                : " 《" + title + "》的连载终于突破了" + std::to_string(n) + "回，恭喜！";
    g.windows().showModal(FormId::InstallmentMilestone);
    // The 10th installment gets the picture but no editor talk.
    if (s.GameRunning != 1 || n == 10) return;
    if (n == 30)
        Talk(
            g,
            {"  恭喜！本杂志为纪念，特别编撰了", "全彩页版《" + title + "》的特集，", "今后也请继续多努力。"},
            "编辑");
    else if (n == 50)
        Talk(g,
             {"  恭喜！本杂志为纪念该书突破50回，编撰了", "全彩页版《" + title + "》的特集，",
              "请以连载100回为目标，继续努力吧。"},
             "编辑");
    else
        Talk(g,
             {"  恭喜！本杂志为纪念该书突破100回，编撰了", "全彩页版《" + title + "》的大特集，",
              "今后也请继续多努力。"},
             "编辑");
}

// Image2 0..3 hold the four milestone pictures. DeliveryWindow::Unload copies one of them into
// Image1.
MilestoneWindow::MilestoneWindow(Game& game) : Form(game, FormId::InstallmentMilestone) {
    caption = "连载纪念";
    setSize(4200, 3000);
    pausesClock = true;
    closePolicy = ClosePolicy::Kept;
    add(ControlKind::Image, "Image1").atPx(76, 8, 120, 80);
    add(ControlKind::PictureBox, "Picture1").at(120, 1440, 3855, 615).back(colors::White);
    add(ControlKind::Label, "Label1", 0).in("Picture1").at(60, 60, 3735, 495).clear().wrap();
    add(ControlKind::Button, "Command1")
        .at(1380, 2160, 1455, 375)
        .text("关闭")
        .defaultButton()
        .cancelButton();
    const char* files[] = {"Milestone30", "Milestone10", "Milestone50", "Milestone100"};
    for (int i = 0; i < 4; ++i)
        add(ControlKind::Image, "Image2", i)
            .atPx(i * 120, 400, 120, 80)
            .pic(std::string("Graphic/") + files[i] + ".bmp");
}

void MilestoneWindow::Click(Control& c) {
    if (c.is("Command1")) unloadMe();
}

// The installment is delivered only when its progress strictly exceeds the work needed. Otherwise
// the first miss extends the deadline by one day, the second moves it to the next regular
// deadline, and the third ends the serial.
void HandleInstallmentDeadline(Game& game, int entry) {
    auto& s = game.state();
    if (entry < 0 || entry >= Capacity(s.EventTarget)) return;
    s.EventType[entry] = EVENT_FREE;
    const int slot = s.EventTarget[entry];
    if (!ValidSlot(slot)) return;
    const std::string title = s.SlotTitle[slot];
    if (s.SlotProgress[slot] > s.SlotWorkNeeded[slot]) {
        s.SlotCurrent = slot;
        s.WinMode[18] = kModeInstallment;
        game.windows().showModal(FormId::Delivery);
        return;
    }
    // The current activity is stopped before the editor speaks about a missed deadline.
    StopActivity(game);
    if (s.SlotExtensions[slot] == 0) {
        s.SlotExtensions[slot] = 1;
        s.SlotDaysLeft[slot] = 1;
        if (Int(game.Rnd() * 5) == 0)
            Talk(game,
                 {"  今天截稿的《" + title + "》似乎还没有完稿······",
                  "没办法，最多只能将截稿日期延长一天，所以请在明天之前完成吧。",
                  "请注意，明天将是最后的期限，赶紧努力吧。"},
                 "担当 报告");
        else
            Talk(game,
                 {"《" + title + "》，虽然到了最后的期限，但依旧没能完成。",
                  "明天就是截稿日延长后的最终期限了，请务必要完成。",
                  "如果不能完成的话，作为漫画家的人生就只能结束了！"},
                 "担当 报告");
        return;
    }
    if (s.SlotExtensions[slot] == 1) {
        s.SlotExtensions[slot] = 2;
        s.SlotDaysLeft[slot] = NextDeadlineDays(s, s.SlotMagazine[slot]);
        Talk(game,
             {"  截稿日延长到今天的《" + title + "》，最后还是没能完成······",
              "没其他办法了，这次暂且就这么算了，下回开始请务必要遵守截稿日的约定。"},
             "担当 报告");
        return;
    }
    // These lines are queued first and shown together by ShowConversation after the state changes.
    QueueTalkLine(game, "  没有能完成······");
    QueueTalkLine(game, "编辑部讨论出了结果，虽然很遗憾，但还是要终止连载。");
    QueueTalkLine(game, "按时完稿是作为一名漫画家必须要遵守的事情，今后请准时完稿。");
    QueueTalkLine(game, "那么，再见了。");
    // A serial that already has a record is ended. One still on its first installment only frees
    // its magazine.
    if (s.SlotSerialStarted[slot] != 0 && ValidComic(s, s.SlotComic[slot])) {
        const int c = s.SlotComic[slot];
        s.ComicEndDate[c] = Today(s);
        s.ComicState[c] = COMIC_STATE_SERIAL_ENDED;
        if (ValidMagazine(s, s.ComicMagazine[c])) s.MagazineHasSerial[s.ComicMagazine[c]] = 0;
        s.WinRefresh[11] = 1;
    } else if (ValidMagazine(s, s.SlotMagazine[slot])) {
        s.MagazineHasSerial[s.SlotMagazine[slot]] = 0;
    }
    ClearWorkSlot(s, slot);
    ShowConversation(game, "担当 报告");
    s.WinRebuild[6] = 1;
}

} // namespace ink

// Editors' visits at 12:00, their answer window, and the verdict on a delivered one-shot.
#include <string>

#include "clock/event_queue.h"
#include "core/game.h"
#include "core/money.h"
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

// Every offer path below needs MagazineOfferDays of at least 6, and every offer resets that count
// to 0. So at least six increments by RunEditorVisits must pass between two offers.
constexpr int kOfferGapDays = 6;
// Paid once when a one-shot is adopted. It is stored in ComicFee and added to the money.
constexpr int64_t kOneShotFee = 200'000;

// Form16's kinds, in WinMode(16).
constexpr int kRequestOneShot = 0;
// These kinds are read back by EditorRequestWindow::Load and Click. kRequestEndSerial only records
// SerialEndAnswer and never takes a work slot.
constexpr int kRequestSerial = 1;
constexpr int kRequestEndSerial = 2;

// The kind must be stored before showModal, because the window's Load reads WinMode[16] to choose
// its texts and buttons.
void AskAnswer(Game& game, int kind) {
    game.state().WinMode[16] = kind;
    game.windows().showModal(FormId::EditorRequest);
}

// Resetting the shared gap counter makes every later gap check in the same RunEditorVisits pass
// fail. That includes the B and C checks for this same magazine.
void OfferOneShot(Game& game, int m, bool firstContact) {
    auto& s = game.state();
    s.MagazineOfferDays = 0;
    const std::string& name = s.PlayerName;
    if (firstContact) {
        Talk(game,
             {"  初次见面。" + s.MagazinePublisherName[m] + "的。实际上在出版社内听闻了",
              "  " + name + "老师的消息，今天来代表" + s.MagazineName[m] + "委托您创作一篇短篇漫画。",
              "  截稿期限是10日后，您能完成这个请求吗？"},
             "担当 报告");
    } else if (Int(game.Rnd() * 2) == 0) {
        // A repeat offer picks one of two texts with an even 0/1 draw.
        Talk(game,
             {"  您好，又见面啦。" + s.MagazineName[m] + "长期以来受您关照。今天特意来拜访您了。",
              "其实" + name + "老师，这次登门的目的是希望您能帮忙创作一部短篇漫画，",
              "这次稍微有点紧急，截稿日期就定在10日后可以吗？"},
             "担当 报告");
    } else {
        Talk(game,
             {"  您好。" + s.MagazineName[m] + "编辑部的。今天特意来拜访您了。",
              "  实际上是因为委托了其他老师绘制短篇原稿，但是那位老师突然失踪了，",
              name + "老师，希望能委托您来绘制这部短篇原稿，", "截稿日期是10日后，可以吗？"},
             "担当 报告");
    }
    // This is recorded before the answer window opens, so it holds m whether the player accepts or
    // refuses.
    s.MagazineCommissioning = m;
    AskAnswer(game, kRequestOneShot);
}

// Both magazine fields are set before asking. EditorRequestWindow::Click reads SerialOfferMagazine
// on acceptance to mark the deal as serial.
void OfferSerial(Game& game, int m) {
    auto& s = game.state();
    s.MagazineOfferDays = 0;
    Talk(game,
         {"  您好，" + s.MagazineName[m] + "长期以来受您关照。编辑部讨论的结果是，",
          "  " + s.PlayerName + "老师，大家一致希望您能创作一部新的连载漫画。",
          "  稿费是每周24万円，" + DeadlineText(s, m) + "截稿，", "  这个连载请求您能答应吗？"},
         "担当 报告");
    s.SerialOfferMagazine = m;
    s.SerialTalkMagazine = m;
    AskAnswer(game, kRequestSerial);
}

} // namespace

// A monthly magazine gives its day of the month. A weekly one indexes the weekday names from
// Sunday, so day 3 gives the fourth name. An invalid magazine, another frequency or a weekly day
// outside 0..6 gives "", and the sentence then carries no deadline.
std::string DeadlineText(const GameState& s, int m) {
    static const char* const kWeekdays[] = {"星期日", "星期一", "星期二", "星期三",
                                            "星期四", "星期五", "星期六"};
    if (!ValidMagazine(s, m)) return "";
    const int day = s.MagazineDeadlineDay[m];
    if (s.MagazineFrequency[m] == FREQUENCY_MONTHLY) return "每月 " + std::to_string(day) + "日";
    if (s.MagazineFrequency[m] == FREQUENCY_WEEKLY && day >= 0 && day <= 6)
        return std::string("每周 ") + kWeekdays[day];
    return "";
}

// A delivered one-shot whose verdict found the event queue full gets it queued now, due at once.
void RequeueOneShotVerdicts(GameState& s) {
    // The scan stops at the first invalid index, so only comics numbered contiguously from 0 are
    // checked.
    for (int c = 0; ValidComic(s, c); ++c) {
        if (s.ComicState[c] != COMIC_STATE_COMMISSION_SENT) continue;
        bool pending = false;
        // The isNumber test is needed because EventComic can also hold a comic title, which poll
        // events store there.
        for (int k = 0; k < Capacity(s.EventType) && !pending; ++k)
            pending = s.EventType[k] == EVENT_ONESHOT_VERDICT && s.EventComic[k].isNumber() &&
                      s.EventComic[k].whole() == c;
        if (pending) continue;
        // A delay of 0 days makes the verdict due at once. When the queue has no free entry the
        // rest are skipped and retried on the next call.
        const int k = QueueEvent(s, 0, EVENT_ONESHOT_VERDICT);
        if (k == kNoFreeEvent) return;
        s.EventComic[k] = c;
    }
}

// The order matters. Stranded verdicts are requeued, the gap counter advances, the per-publisher
// serial flags are rebuilt, and then each magazine may get at most one of offers A, B or C.
void RunEditorVisits(Game& game) {
    auto& s = game.state();
    RequeueOneShotVerdicts(s);
    // Only "at least the gap" matters: the count stops at the top of its range.
    if (s.MagazineOfferDays < ranges::kWide) s.MagazineOfferDays += 1;
    // The flags are rebuilt from scratch on every call. PublisherOf is 1-based with 0 meaning
    // none, so publisher p uses entry p-1.
    for (int p = 0; p < 5; ++p) s.PublisherHasSerial[p] = 0;
    for (int m = 0; ValidMagazine(s, m); ++m)
        if (s.MagazineHasSerial[m] != 0)
            if (const int p = PublisherOf(s, m); p != 0) s.PublisherHasSerial[p - 1] = 1;

    for (int m = 0; ValidMagazine(s, m); ++m) {
        const int p = PublisherOf(s, m);
        // A magazine with no publisher never receives an offer.
        if (p == 0) continue;
        const bool publisherRunsSerial = s.PublisherHasSerial[p - 1] == 1;
        // A: a one-shot from a magazine that knows the player; both numbers are always drawn.
        if (s.MagazineRelation[m] >= 1) {
            // x runs 0..19 and y runs 0..49. The one-shot chance is 1 in 20 while the publisher
            // runs no serial, and 1 in 50 while it runs one.
            const int64_t x = Int(game.Rnd() * 20);
            const int64_t y = Int(game.Rnd() * 50);
            if (s.MagazineOfferDays >= kOfferGapDays && s.MagazineHasSerial[m] == 0 &&
                ((x == 0 && !publisherRunsSerial) || (y == 0 && publisherRunsSerial))) {
                OfferOneShot(game, m, false);
                // The offer opens a modal dialog, and the game may have ended during it.
                // Continuing would act on a stopped game.
                if (s.GameRunning != 1) return;
            }
        }
        // B: a serial, after an adopted one-shot or an earlier serial.
        if (s.MagazineRelation[m] >= 3 &&
            (s.MagazineDealState[m] == DEAL_COMMISSION_ADOPTED || s.MagazineDealState[m] == DEAL_SERIAL) &&
            s.MagazineOfferDays >= kOfferGapDays) {
            // This is a 1 in 25 chance. Unlike A, it is drawn only once the gap has passed.
            if (Int(game.Rnd() * 25) == 0 && s.MagazineHasSerial[m] == 0) {
                OfferSerial(game, m);
                if (s.GameRunning != 1) return;
            }
        }
        // C: a first contact through a publisher that knows the player.
        if (s.PublisherRelation[p] > 0 && s.MagazineHasSerial[m] == 0 &&
            s.MagazineOfferDays >= kOfferGapDays) {
            // This is a 1 in 100 chance, offered only to a magazine whose relation is still 0.
            if (Int(game.Rnd() * 100) == 0 && s.MagazineRelation[m] == 0) {
                OfferOneShot(game, m, true);
                if (s.GameRunning != 1) return;
            }
        }
    }
}

// The entry is freed before its argument is checked, so a malformed entry is still consumed.
// Leaving COMIC_STATE_COMMISSION_SENT on either branch stops RequeueOneShotVerdicts from queueing
// this comic again.
void HandleOneShotVerdict(Game& game, int entry) {
    auto& s = game.state();
    if (entry < 0 || entry >= Capacity(s.EventComic)) return;
    s.EventType[entry] = 0;
    const Value& arg = s.EventComic[entry];
    if (!arg.isNumber()) return;
    const int c = static_cast<int>(arg.whole());
    if (!ValidComic(s, c)) return;
    const int m = s.ComicMagazine[c];
    if (!ValidMagazine(s, m)) return;
    const std::string& title = s.ComicTitle[c];
    // The comic is adopted when its score reaches one eighth of the magazine's standard. For
    // example, a standard of 400 needs a score of at least 50.
    if (s.ComicScore[c] >= s.MagazineStandard[m] / 8) {
        ChangeRelations(s, m, +1);
        RaiseCareerStage(s, 2);
        if (Int(game.Rnd() * 2) == 0)
            Talk(game,
                 {"  前几天承蒙您送来了短篇漫画《" + title + "》。",
                  "这部作品相当优秀，我们决定采用刊登。今后还请多多关照。", "这里是稿费20万0000円。"},
                 "担当 报告");
        else
            Talk(game,
                 {"  上次拜托您的短篇原稿《" + title + "》", "创作的不错，我们决定采用刊登。",
                  "这次给您送来稿费20万0000円。下次还请多多关照。"},
                 "担当 报告");
        ShowFeeNotice(game, s.MagazineName[m] + "的稿费", kOneShotFee);
        s.ComicFee[c] = kOneShotFee;
        AddMoney(game, kOneShotFee);
        s.ComicState[c] = COMIC_STATE_COMMISSION_PUBLISHED;
        s.WinRefresh[11] = 1;
        // DEAL_COMMISSION_ADOPTED is one of the two deal states that let RunEditorVisits offer a
        // serial later.
        if (ValidMagazine(s, s.ComicSubmitMagazine[c]))
            s.MagazineDealState[s.ComicSubmitMagazine[c]] = DEAL_COMMISSION_ADOPTED;
        return;
    }
    // The harsher rejection text comes up 1 time in 5.
    if (Int(game.Rnd() * 5) == 0)
        Talk(game,
             {"  前几天承蒙您送来了短篇漫画《" + title + "》。",
              "好不容易拜托你来创作，结果就这个样子，读者显然是不会接受的。",
              "这次，我们决定不采用了。下次如果有机会的话，还请多费心。"},
             "担当 报告");
    else
        Talk(game,
             {"  前几天承蒙您送来了短篇漫画《" + title + "》。",
              "好不容易拜托你来创作，结果在编辑部内，针对它的趣味性出现了分歧。",
              "最终我们决定这次还是不采用了。下次如果有机会的话，还请你多费心了。"},
             "担当 报告");
    s.ComicState[c] = COMIC_STATE_COMMISSION_REJECTED;
    s.WinRefresh[11] = 1; // the comics list shows the new state as well
    // Resetting to DEAL_NONE removes the magazine from the serial offer path.
    if (ValidMagazine(s, s.ComicSubmitMagazine[c])) s.MagazineDealState[s.ComicSubmitMagazine[c]] = DEAL_NONE;
}

// The window pauses the clock while open. Label1 index 1 is left empty here and filled by Load
// according to the request kind.
EditorRequestWindow::EditorRequestWindow(Game& game) : Form(game, FormId::EditorRequest) {
    caption = "委托的回应";
    setSize(4200, 2400);
    pausesClock = true;
    closePolicy = ClosePolicy::Greyed;
    add(ControlKind::Shape, "Shape1").at(120, 120, 3855, 300).back(colors::HeaderBlue).filled = true;
    add(ControlKind::Label, "Label3")
        .at(120, 150, 3855, 255)
        .text("== 怎么办？ ==")
        .clear()
        .fore(colors::White)
        .aligned(Align::Center)
        .sized(9, true);
    add(ControlKind::Shape, "Shape2").at(120, 600, 3855, 615).back(colors::White).filled = true;
    add(ControlKind::Label, "Label1", 1).at(240, 780, 3615, 255).clear().aligned(Align::Center);
    add(ControlKind::Button, "Command1").at(480, 1440, 1335, 375).text("答应").defaultButton();
    add(ControlKind::Button, "Command2").at(2280, 1440, 1335, 375).text("拒绝");
}

// An unknown kind leaves the label empty and the buttons unchanged.
void EditorRequestWindow::Load() {
    auto& s = state();
    switch (s.WinMode[16]) {
    case kRequestOneShot:
        ctl("Label1", 1).caption = "短篇漫画的委托。";
        break;
    case kRequestSerial:
        ctl("Label1", 1).caption = "连载漫画的委托。";
        break;
    // Ending a serial renames the window and both buttons, not only the label.
    case kRequestEndSerial:
        caption = "连载漫画完结";
        ctl("Label1", 1).caption = "要完结连载吗？";
        ctl("Command1").caption = "完结";
        ctl("Command2").caption = "取消";
        break;
    default:
        break;
    }
}

// Command2 refuses. For an end-serial request it records 0 silently; otherwise the editor voices
// regret.
void EditorRequestWindow::Click(Control& c) {
    Game& g = game();
    auto& s = state();
    const int kind = s.WinMode[16];
    if (c.is("Command2")) {
        if (kind == kRequestEndSerial)
            s.SerialEndAnswer = 0;
        else
            Talk(g, {"  是这样啊······很遗憾。希望下次有机会再合作。"}, "担当 报告");
        unloadMe();
        return;
    }
    // Clicks on any other control are ignored.
    if (!c.is("Command1")) return;
    if (kind == kRequestEndSerial) {
        s.SerialEndAnswer = 1;
        unloadMe();
        return;
    }
    // Active slots are recounted from SlotProgress over slots 0..5. If all six are busy, or the
    // comic table is full, the window stays open so the player can still refuse.
    s.SlotActiveCount = 0;
    for (int slot = 0; slot <= 5; ++slot)
        if (s.SlotProgress[slot] > 0) ++s.SlotActiveCount;
    if (s.SlotActiveCount >= 6) {
        ShowMessage(g, "同时可制作的漫画数量是6部。", s.GameTitle);
        return;
    }
    if (!ComicTableHasRoomForNewComic(s)) {
        ShowMessage(g, kComicTableFullText, s.GameTitle);
        return;
    }
    Talk(g, {"  真的接受了吗。那么，请立即决定绘制的内容吧。"}, "担当 报告");
    // The creation mode must be stored before KindChooser opens, since that window is shown only
    // after this one unloads.
    if (kind == kRequestOneShot) {
        s.WinMode[5] = CREATION_MODE_COMMISSION;
        unloadMe();
        g.windows().showModal(FormId::KindChooser);
    } else if (kind == kRequestSerial) {
        // This holds the magazine set by OfferSerial. An invalid value still runs the serial talk
        // but marks no deal.
        const int m = s.SerialOfferMagazine;
        if (ValidMagazine(s, m)) {
            s.MagazineDealState[m] = DEAL_SERIAL;
            s.MagazineHasSerial[m] = 1;
        }
        unloadMe();
        // The talk state is reset and activated before RunSerialOfferTalk starts the conversation.
        s.SerialTalkState = 0;
        s.SerialTalkActive = 1;
        RunSerialOfferTalk(g);
    } else {
        unloadMe();
    }
    // This is reached on every accepting path. The early returns for full slots or a full table
    // skip it.
    s.WinMainReshow = 1;
}

} // namespace ink

#include "clock/manuscript_work.h"

#include "activities/activities_step.h"
#include "clock/event_queue.h"
#include "clock/game_end.h"
#include "clock/work_state.h"
#include "core/conversation_box.h"
#include "core/game.h"
#include "core/shell.h"
#include "production/work_slots.h"
#include "ui/windows.h"

namespace ink {

namespace {

constexpr int kWarnStamina = 5;     // whole stamina at or below which the warning comes
constexpr double kRestAsleep = 0.3; // per hour asleep while advancing time
constexpr double kIdleAwake = 0.08; // per waking hour with no slot worked
constexpr int kCommissionDeadlineHour = 22;
constexpr int kAccidentOdds = 100;
constexpr double kLeastProgress = 0.1;

bool Ended(const Game& game) {
    return game.state().GameRunning != 1;
}

// Stamina per waking hour with a slot worked, by the work pace.
double WorkedHourStamina(int pace) {
    switch (pace) {
    case 1:
        return 0.1;
    case 2:
        return 0.08;
    case 3:
        return -0.3;
    default:
        return 0;
    }
}

void ClampStamina(GameState& s) {
    if (s.PlayerStamina > s.PlayerStaminaCap) s.PlayerStamina = s.PlayerStaminaCap;
    if (s.PlayerStamina < 0) s.PlayerStamina = 0;
}

std::string PublisherOfMagazine(const GameState& s, int magazine) {
    if (magazine < 0 || magazine >= static_cast<int>(s.MagazinePublisherName.size())) return {};
    return s.MagazinePublisherName[magazine];
}

} // namespace

void CheckStamina(Game& game) {
    auto& s = game.state();
    const int64_t whole = Int(s.PlayerStamina);
    if (whole <= kWarnStamina) {
        if (s.PlayerStaminaWarned == 0) {
            QueueTalkLine(game, "  现存体力很低，这很危险。请注意身体。");
            ShowConversation(game, "警告");
            s.PlayerStaminaWarned = 1;
        }
    } else {
        s.PlayerStaminaWarned = 0;
    }
    // Stamina never falls below 0; one that did (a damaged save) is exhaustion all the same.
    if (whole <= 0) ShowGameOver(game, GAMEOVER_OVERWORK);
}

void RestWhileAsleep(GameState& s) {
    if (s.ActivityKind == 2 && s.PlayerLifeState == LIFE_SLEEPING) s.PlayerStamina += kRestAsleep;
    if (s.PlayerStamina > s.PlayerStaminaCap) s.PlayerStamina = s.PlayerStaminaCap;
}

void WorkOnManuscripts(Game& game) {
    auto& s = game.state();
    if (!(s.ActivityTimeAdvance == 1 && s.PlayerAwake == 1)) return;
    bool worked = false;
    for (int slot = 0; slot <= 5; ++slot) {
        if (s.SlotProgress[slot] > 0 && s.SlotProgress[slot] <= s.SlotWorkNeeded[slot]) {
            s.SlotProgress[slot] += s.SlotWorkPoints[slot] / 10.0;
            s.WinRefresh[6] = 1;
            worked = true;
        }
        // A serial installment waits, finished, for its deadline; the others are titled at once.
        if (s.SlotProgress[slot] > 0 && s.SlotProgress[slot] > s.SlotWorkNeeded[slot] &&
            s.SlotKind[slot] != SLOT_KIND_SERIAL) {
            // The message box does not pause the clock: the ticks while it is open find no activity.
            StopActivity(game);
            ShowMessage(game, "漫画完成了。", s.GameTitle);
            s.SlotJustFinished = slot;
            game.windows().showModal(FormId::FinishedComicTitle);
            if (Ended(game)) return;
        }
    }
    if (worked) {
        s.PlayerStamina += WorkedHourStamina(s.PlayerPace);
        s.WinRefresh[4] = 1;
    } else {
        s.PlayerStamina += kIdleAwake;
    }
    ClampStamina(s);
}

void CheckCommissionDeadlines(Game& game) {
    auto& s = game.state();
    if (s.ClockHour != kCommissionDeadlineHour) return;
    for (int slot = 0; slot <= 5; ++slot) {
        // A commission's days end at 0; fewer (a damaged file) are as due, never waited for.
        if (!(s.SlotProgress[slot] > 0) || s.SlotKind[slot] != SLOT_KIND_COMMISSION ||
            s.SlotDaysLeft[slot] > 0)
            continue;
        if (s.SlotExtensions[slot] == 0) {
            s.SlotExtensions[slot] = 1;
            s.SlotDaysLeft[slot] = 1;
            StopActivity(game);
            QueueTalkLine(game, "  今天截稿的" + PublisherOfMagazine(s, s.SlotMagazine[slot]) +
                                    "的短篇原稿，还没完成吧。");
            QueueTalkLine(game, "没办法，最多只能将截稿日期延长一天，所以请在明天之前完成吧。");
            QueueTalkLine(game, "请注意，明天将是最后的期限，赶紧努力吧。");
            ShowConversation(game, "担当 报告");
        } else {
            QueueTalkLine(game, "  特意延长了截稿日期，结果还是没能完成啊······");
            QueueTalkLine(game, "算了，已经恳请其他老师代劳了，遵守截稿期限是最基本的诚信问题。");
            QueueTalkLine(game, "今后请多注意。");
            ShowConversation(game, "担当 报告");
            ClearWorkSlot(s, slot);
            s.WinRebuild[6] = 1;
            s.WinRebuild[11] = 1;
            RecountFreeWorkPoints(s);
        }
        if (Ended(game)) return;
    }
}

namespace {
// Whether the serial in the slot has its installment deadline waiting in the queue.
bool DeadlineQueued(const GameState& s, int slot) {
    for (int k = 0; k < kEventCapacity; ++k)
        if (s.EventType[k] == EVENT_INSTALLMENT_DEADLINE && s.EventTarget[k] == slot) return true;
    return false;
}
} // namespace

void CountDownSlotDeadlines(Game& game, int slot) {
    auto& s = game.state();
    if (s.SlotDaysLeft[slot] < 1) {
        // A serial is at its deadline only while the deadline waits in the queue. One past it with
        // none there (a damaged file) would wait for an installment that never falls due: it falls
        // due now.
        if (s.SlotKind[slot] != SLOT_KIND_SERIAL || DeadlineQueued(s, slot)) return;
        s.SlotDaysLeft[slot] = 1;
    }
    --s.SlotDaysLeft[slot];
    if (s.SlotDaysLeft[slot] != 0 || s.SlotKind[slot] != SLOT_KIND_SERIAL) return;
    const int entry = QueueEvent(s, 0, EVENT_INSTALLMENT_DEADLINE);
    if (entry == kNoFreeEvent) {
        // The queue is full: the deadline stays a day away and is queued at the next day roll, when
        // an entry may have come free. It is late, but never lost.
        s.SlotDaysLeft[slot] = 1;
        return;
    }
    s.EventTarget[entry] = slot;
}

void RollManuscriptAccident(Game& game, int slot) {
    auto& s = game.state();
    if (Int(game.Rnd() * kAccidentOdds) != 0) return;
    s.WinMode[20] = static_cast<int32_t>(Int(game.Rnd() * 2));
    game.windows().showModal(FormId::Accident);
    if (Ended(game)) return;
    if (s.EquipmentOwned[0] == 0) {
        s.SlotProgress[slot] /= 2;
    } else {
        QueueTalkLine(game, "  因为有复印机，所以似乎没受到多大损失。");
        ShowConversation(game, "担当 报告");
        if (Ended(game)) return;
        s.SlotProgress[slot] -= s.SlotProgress[slot] / 5;
    }
    if (s.SlotProgress[slot] < kLeastProgress) s.SlotProgress[slot] = kLeastProgress;
}

} // namespace ink

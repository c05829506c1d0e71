#include "clock/game_step.h"

#include <algorithm>

#include "activities/activities_step.h"
#include "clock/calendar.h"
#include "clock/event_queue.h"
#include "clock/manuscript_work.h"
#include "clock/work_state.h"
#include "core/game.h"
#include "market/market_step.h"
#include "market/rival_series.h"
#include "publishing/media_step.h"
#include "publishing/publishing_step.h"
#include "state/table.h"
#include "studio/figure_walk.h"

namespace ink {

namespace {

constexpr int kMinutesPerHour = 60;
constexpr int kHoursPerDay = 24;

// Marks the step as running for its whole call, however it returns.
class StepGuard {
  public:
    explicit StepGuard(Game& game) : game_(game) { game_.stepRunning = true; }
    ~StepGuard() { game_.stepRunning = false; }
    StepGuard(const StepGuard&) = delete;
    StepGuard& operator=(const StepGuard&) = delete;

  private:
    Game& game_;
};

// A window of the step (the game over, the ending) has taken the game back to the title screen.
bool Ended(const Game& game) {
    return game.state().GameRunning != 1;
}

// The day's work at the hour's reaching 24. False when a window has ended the game.
bool RunDay(Game& game) {
    auto& s = game.state();
    // The month and the year turn with the day, before the night's work: while that work waits on a
    // window it opened, the status and progress windows go on redrawing the date, which must then be
    // one the calendar gives. Nothing of the night reads the month or the day but the vote's day 28,
    // which no month lacks, so the night runs as it did with the month turned last.
    TurnDay(s);
    TurnMonth(s);
    CountDownEvents(s);
    if (s.ClockDay == 28) {
        OpenPopularityVote(game);
        if (Ended(game)) return false;
    }
    for (int slot = 0; slot <= 5; ++slot) {
        if (!(s.SlotProgress[slot] > 0)) continue;
        CountDownSlotDeadlines(game, slot);
        RollManuscriptAccident(game, slot);
        if (Ended(game)) return false;
        s.WinRefresh[6] = 1;
    }
    for (int comic = 0; comic < s.ComicCount && comic < Capacity(s.ComicTitle); ++comic) {
        AdvanceMediaDay(game, comic);
        if (Ended(game)) return false;
    }
    return true;
}

// The hour turn and the hour's work, in its fixed order. False when a window has ended the game.
bool RunHour(Game& game) {
    auto& s = game.state();
    s.ClockMinute = 0; // minutes past the hour are dropped, not carried
    ++s.ClockHour;
    s.WinRefresh[4] = 1;

    CheckStamina(game);
    if (Ended(game)) return false;

    if (s.ClockHour == 15) {
        RollBestsellerNews(game);
        if (Ended(game)) return false;
    }
    WalkAssetRanking(game);
    SellMarketSeries(game);
    s.WinRefresh[60] = 1;
    // Every hour, every comic: at full capacity the volume sales below see 641 comics with up to 501
    // volumes each, so what they do per volume must stay a few nanoseconds (a comic without sales
    // returns at once) for the hour turn to keep within its 10 ms, one tick at the fastest speed.
    for (int comic = 0; comic < s.ComicCount && comic < Capacity(s.ComicTitle); ++comic) {
        EarnFilmIncome(game, comic);
        if (Ended(game)) return false;
        SellComicVolumes(game, comic);
        if (Ended(game)) return false;
    }

    // The sales above used the life state of the hour that has just ended.
    UpdateWorkState(s);
    RestWhileAsleep(s);
    if (s.ActivityTimeAdvance == 1 && s.PlayerAwake == 1) {
        WorkOnManuscripts(game);
        if (Ended(game)) return false;
    }
    CheckCommissionDeadlines(game);
    if (Ended(game)) return false;

    if (s.ClockHour == 12) {
        JudgeNewcomerAwards(game);
        if (Ended(game)) return false;
        s.WinRefresh[11] = 1;
        RunEditorVisits(game);
        if (Ended(game)) return false;
    }
    if (s.ClockHour == 14) {
        UpdateRivalSeries(game);
        SendFanLetters(game);
        if (Ended(game)) return false;
    }
    DispatchEvents(game);
    if (Ended(game)) return false;
    if (s.ClockHour == 10 || s.ClockHour == 20) CheckRankings(game);

    // An hour past 24 (a damaged save) turns the day as well, rather than counting on forever.
    if (s.ClockHour >= kHoursPerDay) return RunDay(game);
    return true;
}

// One clock step. False when a window has ended the game.
bool RunClockStep(Game& game) {
    auto& s = game.state();
    s.ClockSubTicks = 0;
    s.ClockMinute += s.ClockMinutesPerStep;
    // Time passing at home counts down without end: the count stops at the foot of its range.
    if (s.ClockMinutesPerStep != 0)
        s.ActivityMinutesLeft = static_cast<int>(std::max<int64_t>(
            int64_t{s.ActivityMinutesLeft} - s.ClockMinutesPerStep, static_cast<int64_t>(-ranges::kWide)));
    if (s.ClockMinute >= kMinutesPerHour) {
        if (!RunHour(game)) return false;
    }

    // At most one of the three ends runs: each ends the activity.
    auto activityUsedUp = [&s](int kind) {
        return s.ActivityMinutesLeft <= 0 && s.ClockMinutesPerStep != 0 && s.ActivityKind == kind;
    };
    if (activityUsedUp(1)) FinishOuting(game);
    if (Ended(game)) return false;
    if (activityUsedUp(3)) FinishSideJob(game);
    if (Ended(game)) return false;
    if (activityUsedUp(4)) FinishTraining(game);
    if (Ended(game)) return false;

    s.WinCaptionRefresh = 1;
    s.WinRefresh[4] = 1;
    return true;
}

} // namespace

void GameTick(Game& game) {
    if (game.stepRunning) return;
    StepGuard guard(game);
    auto& s = game.state();

    game.Rnd(); // drawn and dropped; the game's other draws keep their order after it

    if (s.ActivityKind != 0) {
        UpdateStudioCharacters(game);
        // Time stands still while somebody crosses the studio.
        if (s.CharacterWalking == 0) ++s.ClockSubTicks;
        if (s.ClockSubTicks >= s.ClockTicksPerStep && !RunClockStep(game)) return;
    }

    ShowRankingAward(game);
    if (Ended(game)) return;
    if (s.ActivityKind != 0 && s.ActivityKind != 2) ParkPlayerFigure(game);
}

} // namespace ink

/*
 * Each entry holds a type code and a day count. Producers fill the lowest free entry through
 * QueueEvent, and CountDownEvents lowers every count at the day roll. DispatchEvents, run each
 * game hour, frees each entry whose count is 0 and whose type's hour equals ClockHour, then hands
 * it to RunEventHandler.
 */
#include "clock/event_queue.h"

#include "core/game.h"
#include "publishing/media_step.h"
#include "publishing/publishing_step.h"

namespace ink {

namespace {
// The hour of each type, by code (index 0 is the free entry).
constexpr int kEventHours[kLastEventCode + 1] = {-1, 14, 12, 12, 18, 12, 12, 15, 15,
                                                 15, 11, 20, 14, 14, 20, 11, 11};
} // namespace

bool ReservedEventType(int type) {
    return type == EVENT_UNUSED_1 || type == EVENT_UNUSED_3;
}

int EventHour(int type) {
    // Codes outside 1..16 return -1, which no hour from 0 upward matches, so such an entry never
    // fires.
    if (type <= EVENT_FREE || type > kLastEventCode) return -1;
    return kEventHours[type];
}

int FindFreeEvent(const GameState& s) {
    for (int k = 0; k < kEventCapacity; ++k)
        if (s.EventType[k] == EVENT_FREE) return k;
    return kNoFreeEvent;
}

int QueueEvent(GameState& s, int days, int type) {
    const int k = FindFreeEvent(s);
    if (k == kNoFreeEvent) return kNoFreeEvent;
    s.EventDaysLeft[k] = days;
    s.EventType[k] = type;
    return k;
}

void CountDownEvents(GameState& s) {
    for (int k = 0; k < kEventCapacity; ++k)
        if (s.EventDaysLeft[k] > 0) --s.EventDaysLeft[k];
}

void DispatchEvents(Game& game) {
    DispatchEvents(game, RunEventHandler);
}

void DispatchEvents(Game& game, const EventHandler& handler) {
    auto& s = game.state();
    for (int k = 0; k < kEventCapacity; ++k) {
        for (int type = 1; type <= kLastEventCode; ++type) {
            // Each type is tested against the entry as it stands after earlier handlers have run.
            // If the handler of type 2 at hour 12 queues type 5 with 0 days into this freed entry,
            // type 5 (also hour 12) fires later in the same pass.
            if (s.EventType[k] != type || s.EventDaysLeft[k] != 0 || s.ClockHour != EventHour(type)) continue;
            // A reserved entry is skipped without being freed, so it keeps its slot for good.
            if (ReservedEventType(type)) continue;
            // Freed first: the handler and the windows it opens may queue into this very entry.
            s.EventType[k] = EVENT_FREE;
            handler(game, type, k);
            if (s.GameRunning != 1) return;
        }
    }
}

void RunEventHandler(Game& game, int type, int entry) {
    switch (type) {
    case EVENT_ONESHOT_VERDICT:
        HandleOneShotVerdict(game, entry);
        break;
    case EVENT_INSTALLMENT_DEADLINE:
        HandleInstallmentDeadline(game, entry);
        break;
    case EVENT_VOLUME_ANNOUNCED:
        AnnounceCollectedVolume(game, entry);
        break;
    case EVENT_SERIAL_AXED:
        AnnounceSerialAxed(game, entry);
        break;
    case EVENT_POLL_GOOD:
    case EVENT_POLL_DOWN:
    case EVENT_POLL_AVERAGE:
        // The three poll codes share one handler, which receives the type to tell them apart.
        ReportReaderPoll(game, entry, type);
        break;
    case EVENT_ANIME_OFFER:
        OfferAnimeDeal(game, entry);
        break;
    case EVENT_ANIME_BROADCAST:
        BroadcastAnimeEpisode(game, entry);
        break;
    case EVENT_VOLUME_RELEASE:
        ReleaseCollectedVolume(game, entry);
        break;
    case EVENT_MERCHANDISE_OFFER:
        OfferMerchandiseDeal(game, entry);
        break;
    case EVENT_ANIME_ENDED:
        EndAnimeRun(game, entry);
        break;
    case EVENT_FILM_OFFER:
        OfferFilmDeal(game, entry);
        break;
    case EVENT_FILM_WRAPPED:
        AnnounceFilmWrap(game, entry);
        break;
    default:
        break;
    }
}

} // namespace ink

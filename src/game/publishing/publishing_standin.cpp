// stand-in until publishing and serials are built: the blocks of the game step do nothing yet, and
// of the event handlers only the volume announcement queues its release, as the queue relies on.
#include "publishing/publishing_step.h"

#include "clock/event_queue.h"
#include "core/game.h"

namespace ink {

void BoostHotSellers(Game&) {}
void PayFilmIncome(Game&, int) {}
void SellPlayerVolumes(Game&, int) {}
void CheckVolumeReturns(Game&, int) {}
void AwardComicPrize(Game&, int, int) {}
void JudgeNewcomerAwards(Game&) {}
void RunEditorVisits(Game&) {}
void RollMediaDeals(Game&) {}

void HandleOneShotVerdict(Game&, int) {}
void HandleInstallmentDeadline(Game&, int) {}

void HandleVolumeAnnounced(Game& game, int entry) {
    auto& s = game.state();
    const int comic = s.EventTarget[entry];
    const int release = QueueEvent(s, 5, EVENT_VOLUME_RELEASE);
    if (release != kNoFreeEvent) s.EventTarget[release] = comic;
}

void HandleSerialAxed(Game&, int) {}
void HandlePollResult(Game&, int, int) {}
void HandleAnimeOffer(Game&, int) {}
void HandleAnimeBroadcast(Game&, int) {}
void HandleVolumeRelease(Game&, int) {}
void HandleMerchandiseOffer(Game&, int) {}
void HandleAnimeEnded(Game&, int) {}
void HandleFilmOffer(Game&, int) {}
void HandleFilmWrapped(Game&, int) {}

} // namespace ink

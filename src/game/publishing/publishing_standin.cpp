// stand-in until the serial notices and the collected volumes are built: of the hourly sales only
// the publisher's prize for a best-selling comic; of the event handlers only the volume
// announcement queues its release, as the queue relies on.
#include "publishing/publishing_step.h"

#include "clock/event_queue.h"
#include "clock/game_end.h"
#include "core/conversation_box.h"
#include "core/game.h"
#include "core/shell.h"
#include "state/table.h"

namespace ink {

void BoostHotSellers(Game&) {}

void SellPlayerVolumes(Game& game, int comic) {
    auto& s = game.state();
    const int magazine = s.ComicMagazine[comic];
    if (magazine < 0 || magazine >= Capacity(s.MagazinePublisher)) return;
    const int publisher = s.MagazinePublisher[magazine] - 1;
    if (publisher < 0 || publisher > 4) return;
    for (int v = 0; v < s.ComicVolumeCount[comic] && v < Capacity(s.VolumePopularity[comic]); ++v) {
        if (s.ComicCopiesTotal[comic] < 4'500'000 || s.PublisherPrizeGiven[publisher] != 0) return;
        if (Int(game.Rnd() * 30) != 0) continue;
        AwardComicPrize(game, publisher, comic);
        if (s.GameRunning != 1) return;
    }
}

void CheckVolumeReturns(Game&, int) {}

void HandleVolumeAnnounced(Game& game, int entry) {
    auto& s = game.state();
    const int comic = s.EventTarget[entry];
    const int release = QueueEvent(s, 5, EVENT_VOLUME_RELEASE);
    if (release != kNoFreeEvent) s.EventTarget[release] = comic;
}

void HandleSerialAxed(Game&, int) {}
void HandlePollResult(Game&, int, int) {}
void HandleVolumeRelease(Game&, int) {}

} // namespace ink

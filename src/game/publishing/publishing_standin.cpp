// stand-in until publishing and serials are built. Of the blocks of the game step only what ends a
// game is here: a plagiarism or an unlicensed novel found out at a newcomer-award verdict, and the
// fifth publisher's prize won by a best-selling comic; no sales, fees, talks or offers yet. Of the
// event handlers only the volume announcement queues its release, as the queue relies on.
#include "publishing/publishing_step.h"

#include "clock/event_queue.h"
#include "clock/game_end.h"
#include "core/conversation_box.h"
#include "core/game.h"
#include "core/shell.h"
#include "state/table.h"

namespace ink {

void BoostHotSellers(Game&) {}
void PayFilmIncome(Game&, int) {}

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

void AwardComicPrize(Game& game, int publisher, int comic) {
    auto& s = game.state();
    if (publisher < 0 || publisher > 4 || s.PublisherPrizeGiven[publisher] != 0 || s.AwardCeremonyActive == 1)
        return;
    s.PublisherPrizeGiven[publisher] = 1;
    s.PublisherPrizeEdition[publisher] = static_cast<int32_t>(Int(game.Rnd() * 20) + 10);
    s.ComicWonPrize[comic] = 1;
    s.AwardCeremonyActive = 1;
    int trophies = 0;
    for (int p = 0; p <= 4; ++p) {
        s.PublisherTrophy[p] = s.PublisherPrizeEdition[p] != 0 ? 1 : 0;
        trophies += s.PublisherTrophy[p];
    }
    if (trophies == 5) {
        QueueTalkLine(game, "  恭喜恭喜，你从全部出版社获得了奖杯。");
        QueueTalkLine(game, "漫画奖也得到了。现在开始进入游戏结局。");
        ShowConversation(game, "神之声");
        ShowEnding(game);
    }
    s.AwardCeremonyActive = 0;
}

void JudgeNewcomerAwards(Game& game) {
    auto& s = game.state();
    for (int c = 0; c < s.ComicCount && c < Capacity(s.ComicTitle); ++c) {
        if (s.ComicAwardDaysLeft[c] <= 0) continue;
        if (--s.ComicAwardDaysLeft[c] != 0 || s.ComicAwardEntered[c] != 1) continue;
        if (s.ComicSource[c] == 1 && Int(game.Rnd() * 3) == 0) {
            ShowGameOver(game, GAMEOVER_PLAGIARISM);
            return;
        }
        if (s.ComicSource[c] == 2 && Int(game.Rnd() * 3) == 0) {
            ShowGameOver(game, GAMEOVER_UNLICENSED_NOVEL);
            return;
        }
    }
    s.WinRefresh[11] = 1;
}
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

#pragma once
// What the game step runs of publishing and serials: the hourly and daily blocks and the handlers of
// the event types. Every one of them may open modal windows; the step checks afterwards whether a
// window has ended the game.
#include "publishing/media_step.h"

namespace ink {

class Game;

// 15:00: a comic with collected volumes may become a hot seller, with its news window.
void BoostHotSellers(Game& game);
// Every hour, for each comic in record order (after the film's box office): the volumes' sales (which can
// award a publisher's prize, and with the fifth prize the ending), and the returned stock.
void SellPlayerVolumes(Game& game, int comic);
void CheckVolumeReturns(Game& game, int comic);
// A publisher's comic prize for a comic; the fifth publisher's prize leads to the ending.
void AwardComicPrize(Game& game, int publisher, int comic);
// 12:00: the newcomer-award verdicts (a plagiarism or an unlicensed novel found out ends the game),
// then the editors' visits.
void JudgeNewcomerAwards(Game& game);
void RunEditorVisits(Game& game);
// The handlers of the event types, given the entry that fired (already freed).
void HandleOneShotVerdict(Game& game, int entry);       // type 2, 12:00
void HandleInstallmentDeadline(Game& game, int entry);  // type 4, 18:00
void HandleVolumeAnnounced(Game& game, int entry);      // type 5, 12:00
void HandleSerialAxed(Game& game, int entry);           // type 6, 12:00
void HandlePollResult(Game& game, int entry, int type); // types 7, 8, 9, 15:00
void HandleVolumeRelease(Game& game, int entry);        // type 12, 14:00

} // namespace ink

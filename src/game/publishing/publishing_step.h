#pragma once
// What the game step runs of publishing and serials: the hourly and daily blocks and the handlers of
// the event types. Every one of them may open modal windows; the step checks afterwards whether a
// window has ended the game.
#include "publishing/media_step.h"

namespace ink {

class Game;

// When the hour turns to 15, before the market's sales: every comic with collected volumes may make
// the news, which lifts the popularity of all its volumes.
void RollBestsellerNews(Game& game);
// Every hour, for each comic in record order (right after the film's box office): the volumes'
// sales with their royalties, reprints and million-seller notices (which can award a publisher's
// prize, and with the fifth prize the ending), then the returned stock's notice.
void SellComicVolumes(Game& game, int comic);
// A publisher's comic prize for a comic; the fifth publisher's prize leads to the ending.
void AwardComicPrize(Game& game, int publisher, int comic);
// 12:00: the newcomer-award verdicts (a plagiarism or an unlicensed novel found out ends the game),
// then the editors' visits.
void JudgeNewcomerAwards(Game& game);
void RunEditorVisits(Game& game);
// The handlers of the event types, given the entry that fired (already freed).
void HandleOneShotVerdict(Game& game, int entry);       // type 2, 12:00
void HandleInstallmentDeadline(Game& game, int entry);  // type 4, 18:00
void AnnounceCollectedVolume(Game& game, int entry);    // type 5, 12:00
void AnnounceSerialAxed(Game& game, int entry);         // type 6, 12:00
void ReportReaderPoll(Game& game, int entry, int type); // types 7, 8, 9, 15:00
void ReleaseCollectedVolume(Game& game, int entry);     // type 12, 14:00

} // namespace ink

#pragma once
// Collected volumes: their announcement and release, their hourly sales with royalties and
// reprints, the bestseller news, and the windows that tell the player about them.
#include <cstdint>

#include "ui/form.h"

namespace ink {

// The copies of a first print run for the new volume's popularity: 50,000 below 200, 100,000 below
// 400, else 150,000.
int64_t FirstPrintRun(double popularity);
// The copies of a reprint for the volume's popularity after the hour's decay: 50,000 below 100,
// 100,000 below 200, else 150,000.
int64_t ReprintRun(double popularity);
// The hourly sales of one volume are halved while they reach this many copies: more with an anime,
// more still with an anime and a film.
int64_t VolumeSalesCap(int animeState, int filmState);
// The bestseller roll's odds (one chance in the result) for the roll k = 0..3, the serial's end and
// its score; never below 30.
int64_t BestsellerOdds(int k, bool serialEnded, double score);

// "单行本发售": the caller fills the title, price and volume count and hands the comic in WinArg(47).
// Its button brings a serial's first volume into the comic market and adds fame.
class VolumeOnSaleWindow : public Form {
  public:
    explicit VolumeOnSaleWindow(Game& game);
    void Unload() override;
    void Click(Control& c) override;
};

// "恭喜": a volume has sold a million copies (MilestoneVolume holds the comic and the volume).
class VolumeMilestoneWindow : public Form {
  public:
    explicit VolumeMilestoneWindow(Game& game);
    void Load() override;
    void Click(Control& c) override;
};

// "书被退回": the unsold stock of the dead volumes has filled the publisher's store.
class ReturnedBooksWindow : public Form {
  public:
    explicit ReturnedBooksWindow(Game& game);
    void Click(Control& c) override;
};

// "畅销": a comic in the news; closing it adds 1 fame.
class BestsellerWindow : public Form {
  public:
    explicit BestsellerWindow(Game& game);
    void Click(Control& c) override;
};

} // namespace ink

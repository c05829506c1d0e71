#pragma once
// The two deal windows: the anime or film offer, and the merchandise offer with the bank's mascot.
#include "ui/form.h"

namespace ink {

// "动画化" / "电影化": the comic in WinArg(43), the offer in WinMode(43) (0 anime, 1 film) and, for
// the anime, the weekday in MediaOfferWeekday.
class MediaOfferWindow : public Form {
  public:
    explicit MediaOfferWindow(Game& game);
    void Load() override;
    void Unload() override;
    void Click(Control& c) override;
};

// "商品化" / "银行的吉祥物化": the comic in WinArg(48) and the kind 0..4 in WinMode(48).
class MerchandiseWindow : public Form {
  public:
    explicit MerchandiseWindow(Game& game);
    void Load() override;
    void Click(Control& c) override;
};

} // namespace ink

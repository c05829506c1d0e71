#pragma once
// The two ranking windows, child windows of the main frame that redraw on request: the sales
// ranking (漫画销售额排名) and the asset ranking (个人资产排名). The player can make them taller, never
// wider.
#include "ui/form.h"

namespace ink {

class RankingWindow : public Form {
  public:
    void Load() override;
    void Unload() override;
    void Resize() override;
    void Change(Control& c) override;
    void Scroll(Control& c) override;
    void Timer(Control& c) override;

    static constexpr int kRows = 100;
    static constexpr int kSheetHeight = 1502; // pixels: 100 rows of 15

    struct Column {
        const char* name;
        int left, width;
        Align align;
    };

  protected:
    RankingWindow(Game& game, FormId id, const char* title, const char* heading, int widthPx, int heightTw,
                  int viewportWidthTw, const Column (&columns)[4], const int (&lines)[3]);
    virtual void redraw() = 0;

  private:
    void fitScrollBar();
};

class SalesRankingWindow : public RankingWindow {
  public:
    explicit SalesRankingWindow(Game& game);

  private:
    void redraw() override;
};

class AssetRankingWindow : public RankingWindow {
  public:
    explicit AssetRankingWindow(Game& game);

  private:
    void redraw() override;
};

} // namespace ink

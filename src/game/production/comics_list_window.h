#pragma once
// "目前创作的漫画": every comic made, with a panel of details for the one selected.
#include "ui/form.h"

namespace ink {

class ComicsListWindow : public Form {
  public:
    explicit ComicsListWindow(Game& game);
    void Load() override;
    void Unload() override;
    void Resize() override;
    void Click(Control& c) override;
    void DblClick(Control& c) override;
    void Timer(Control& c) override;
    void Change(Control& c) override;
    void Scroll(Control& c) override;

    // Redraws the panel of the selected comic.
    void FormReDisplay11();

  private:
    void fillList();
    void choosePanel();
    void layout();
    void showSerial(int n);
    void placeSerialRows(int volumes);
    int volumeRows_ = 1; // volume rows created so far (row 0 is in the layout)
};

} // namespace ink

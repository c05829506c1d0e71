#pragma once
// The choice of what kind of comic to draw (own story, novel, plagiarism) and the plagiarism
// chooser that fills a slot with another artist's comic.
#include <string>

#include "ui/form.h"

namespace ink {

// The words for a fame or popularity rating 0..5; empty outside.
std::string FameWord(int fame);
std::string PopularityWord(int popularity);

// "创作新漫画": the kind chooser; without "取消" in creation modes 1 and 2.
class KindChooserWindow : public Form {
  public:
    explicit KindChooserWindow(Game& game);
    void Load() override;
    void Unload() override;
    void Click(Control& c) override;
};

// "剽窃漫画": lists the existing works; confirming fills the first free slot with a plagiarism.
class PlagiarismChooserWindow : public Form {
  public:
    explicit PlagiarismChooserWindow(Game& game);
    void Load() override;
    void Click(Control& c) override;
};

} // namespace ink

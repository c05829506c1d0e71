#pragma once
// The press: the magazine page of a newcomer award (新人奖的发表), the magazine feature about a
// selling comic (刊登上杂志了), the fan letter (粉丝信) and the article viewer they open (杂志的文章).
// None of them changes the game; they read the comic named by their arguments.
#include <string>

#include "ui/form.h"

namespace ink {

struct GameState;

// The article texts; empty where the place or the kind has no article.
std::string NewcomerArticleText(const GameState& s, int comic, int place);
std::string FeatureArticleText(const GameState& s, int kind, int comic);
std::string FanLetterText(const GameState& s, int comic);

class ArticleWindow : public Form {
  public:
    explicit ArticleWindow(Game& game);
};

class NewcomerAwardPageWindow : public Form {
  public:
    explicit NewcomerAwardPageWindow(Game& game);
    void Load() override;
    void Click(Control& c) override;
};

class MagazineFeatureWindow : public Form {
  public:
    explicit MagazineFeatureWindow(Game& game);
    void Load() override;
    void Click(Control& c) override;
};

class FanLetterWindow : public Form {
  public:
    explicit FanLetterWindow(Game& game);
    void Load() override;
    void Click(Control& c) override;
};

} // namespace ink

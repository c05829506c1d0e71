// The newcomer-award verdicts at 12:00 and the editor's reading of a brought comic.
#include <string>

#include "clock/game_end.h"
#include "core/game.h"
#include "core/money.h"
#include "core/shell.h"
#include "publishing/publishing_common.h"
#include "publishing/publishing_rules.h"
#include "publishing/publishing_step.h"
#include "state/table.h"
#include "ui/windows.h"

namespace ink {

using namespace pub;

namespace {

// True when Int(Rnd × n) is 0; for n = 3 that means Rnd × 3 < 1.
bool OneIn(Game& game, int n) {
    return Int(game.Rnd() * n) == 0;
}

// The bring-in's rejection bar: 34.1 / 10 × 8.
constexpr double kBringInBar = 34.1 / 10 * 8;

// Looked up as kPlaces[place - 1], so the table order must follow the place numbers 1 to 3.
struct AwardPlace {
    int number; // 1 grand prize, 2 second prize, 3 honourable mention
    const char* won;
    const char* money;
};
constexpr AwardPlace kPlaces[] = {
    {1, "》终于获得大奖了。", "这里是大奖的奖金"},
    {2, "》获得了副奖。", "这里是副奖的奖金"},
    {3, "》被评为了佳作。", "这里是佳作的奖金"},
};

// Judges one mailed comic; false when it ended the game.
bool JudgeEntry(Game& game, int c) {
    auto& s = game.state();
    const std::string& title = s.ComicTitle[c];
    // A plagiarised entry is caught one time in three and ends the game. Returning false stops the
    // caller's loop.
    if (s.ComicSource[c] == COMIC_SOURCE_PLAGIARISED && OneIn(game, 3)) {
        Talk(game,
             {"您好，承蒙您前几天送来了《" + title + "》，",
              "编辑部看完后的结论是，这很明显剽窃了他人的漫画作品。",
              "编辑部一致决定，应该对你进行一定程度的惩罚。"},
             "出版社的人");
        ShowGameOver(game, GAMEOVER_PLAGIARISM);
        return false;
    }
    if (s.ComicSource[c] == COMIC_SOURCE_UNLICENSED_NOVEL && OneIn(game, 3)) {
        const char* last = OneIn(game, 4) ? "著作权等等一系列事宜，将是个大问题啊！"
                                          : "著作权之类的问题，会招惹麻烦的啊······";
        Talk(game,
             {"您好，承蒙您前几天送来了《" + title + "》，",
              "编辑部调查的结果是，您还没有获得这部小说漫画化的授权吧。", last},
             "出版社的人");
        ShowGameOver(game, GAMEOVER_UNLICENSED_NOVEL);
        return false;
    }
    const int submitted = s.ComicSubmitMagazine[c];
    const int magazine = s.ComicMagazine[c];
    // An entry whose magazine index is invalid is skipped without a verdict, and the loop goes on.
    if (!ValidMagazine(s, submitted) || !ValidMagazine(s, magazine)) return true;
    const int place = NewcomerAwardPlace(s.ComicScore[c], s.MagazineStandard[submitted]);
    if (place == 0) {
        Talk(game,
             {"您好，" + s.PlayerName + "老师是吧。", "承蒙您上次送来了《" + title + "》，",
              "很遗憾这次没有被采用。下次请继续加油吧。"},
             "报告");
        return true;
    }
    const AwardPlace& p = kPlaces[place - 1];
    const int64_t money = NewcomerPrizeMoney(place, s.MagazineFee[magazine]);
    Talk(game, {"  今天是新人奖的发表日。"}, "出版社的人");
    s.ComicAwardPlace[c] = place;
    // WinArg[44] tells the award page which comic to show.
    s.WinArg[44] = c;
    game.windows().showModal(FormId::NewcomerAwardPage);
    // The game may have ended inside the award page; nothing is paid then.
    if (s.GameRunning != 1) return false;
    s.MagazineAccepted[submitted] = 1;
    s.ComicFee[c] = money;
    Talk(game, {"恭喜您！《" + title + p.won, p.money + FormatMoney(s, money) + "円。"}, "出版社的人");
    ShowFeeNotice(game, s.MagazineName[magazine] + "的奖金", money);
    AddMoney(game, money);
    s.ComicDebutResult[c] = place;
    if (place == 1)
        Talk(game, {"同时，也决定将在正刊初次刊登。", "今后可能还将委托创作原稿之类的事情，还请您多多关照。"},
             "出版社的人");
    else if (place == 2)
        Talk(game, {"离获得大奖只差一步之遥了，初次刊登上正刊也并非遥远的梦了，所以请继续努力。"},
             "出版社的人");
    else
        Talk(game, {"虽然还是无法初次刊登上正刊，但还请继续加油。"}, "出版社的人");
    s.ComicState[c] = COMIC_STATE_DEBUT_ACCEPTED;
    // Only the grand prize raises the career stage and improves relations with the magazine.
    if (place == 1) {
        RaiseCareerStage(s, 1);
        ChangeRelations(s, submitted, +1);
    }
    return true;
}

} // namespace

// Thresholds are fractions of the magazine's standard. With standard 66 they are 20, 14.67 and
// 10.82, so a score of 15 earns place 2. The comparisons are strict, so a score exactly on a
// threshold falls to the next place.
int NewcomerAwardPlace(double score, double standard) {
    if (score > standard / 3.3) return 1;
    if (score > standard / 4.5) return 2;
    if (score > standard / 6.1) return 3;
    return 0;
}

// Lower prizes are a fraction of the top fee, rounded down to a multiple of 10000. Trace with
// topFee 250000: place 2 gives 125000 → 12 × 10000 = 120000, and place 3 gives 50000.
int64_t NewcomerPrizeMoney(int place, int64_t topFee) {
    switch (place) {
    case 1:
        return topFee;
    case 2:
        return Int(static_cast<double>(topFee) / 2 / 10000) * 10000;
    case 3:
        return Int(static_cast<double>(topFee) / 5 / 10000) * 10000;
    default:
        return 0;
    }
}

// Each call counts every pending entry down one day and judges only those reaching zero now that
// were entered by mail. A game over returns at once, without the list refresh.
void JudgeNewcomerAwards(Game& game) {
    auto& s = game.state();
    for (int c = 0; c < s.ComicCount && c < Capacity(s.ComicTitle); ++c) {
        if (s.ComicAwardDaysLeft[c] <= 0) continue;
        s.ComicAwardDaysLeft[c] -= 1;
        if (s.ComicAwardDaysLeft[c] > 0 || s.ComicAwardEntered[c] != 1) continue;
        if (!JudgeEntry(game, c)) return;
    }
    s.WinRefresh[11] = 1;
}

// ReviewPhase 0 plays the greeting and moves to 1; Send resets it to 0 before calling here.
void ReviewBroughtComic(Game& game) {
    auto& s = game.state();
    const int c = s.ReviewComic;
    if (!ValidComic(s, c)) return;
    const int m = s.ComicSubmitMagazine[c];
    const int magazine = s.ComicMagazine[c];
    if (!ValidMagazine(s, m) || !ValidMagazine(s, magazine)) return;
    const std::string& title = s.ComicTitle[c];
    if (s.ReviewPhase == 0) {
        s.ReviewPhase = 1;
        Talk(game,
             {"您好，这里是编辑部。带漫画来了啊！", "现在就让我拜读这部作品吧。",
              "《" + title + "》············"},
             "出版社的人");
    }
    if (s.ReviewPhase != 1) return;
    if (s.ComicSource[c] == COMIC_SOURCE_PLAGIARISED && OneIn(game, 3)) {
        Talk(game, {"啊！！这个莫非是剽窃他人的作品吗······？", "嗯······是这样啊，原来是做这种事的人······"},
             "出版社的人");
        ShowGameOver(game, GAMEOVER_PLAGIARISM);
        return;
    }
    if (s.ComicSource[c] == COMIC_SOURCE_UNLICENSED_NOVEL && OneIn(game, 3)) {
        Talk(game,
             {"呵呵，原来如此，这部小说的原作是·········", "嗯！······这部小说似乎还没有获得授权吧！",
              "著作权之类的问题，会招惹麻烦的啊······"},
             "出版社的人");
        ShowGameOver(game, GAMEOVER_UNLICENSED_NOVEL);
        return;
    }
    // Luck decides first: one time in three the comic is accepted whatever its score. Otherwise a
    // score below 34.1 / 10 × 8 = 27.28 is rejected and relations with the magazine drop.
    if (!OneIn(game, 3) && s.ComicScore[c] < kBringInBar) {
        ChangeRelations(s, m, -1);
        if (OneIn(game, 2))
            Talk(game,
                 {"嗯······创作的非常不错，但是尚有提高的空间。",
                  "基本上还可以，希望能继续挑战自我，运用其他的知识重新创作后再拿来吧。",
                  "那么，下次再见吧。"},
                 "出版社的人");
        else
            Talk(game,
                 {"这是不行的，我们的杂志不能登载这样的漫画。", "你的实力还是不错的，希望今后能够继续努力。",
                  "那么，下次再见。"},
                 "出版社的人");
        return;
    }
    s.ComicState[c] = COMIC_STATE_DEBUT_ACCEPTED;
    s.ComicDebutResult[c] = DEBUT_EDITOR_ACCEPTED;
    s.WinRefresh[11] = 1;
    RaiseCareerStage(s, 1);
    s.MagazineAccepted[m] = 1;
    ChangeRelations(s, m, +1);
    if (OneIn(game, 2))
        Talk(game, {"的确······实力相当深厚。", "决定了，这部作品被采用了。"}, "出版社的人");
    else
        Talk(game, {"哦～这部漫画太有趣了，让我大吃一惊。", "那么，这部作品就这么决定了，立刻采用。"},
             "出版社的人");
    // Publisher numbers are 1-based here; 0 means the magazine has none, and no count is kept.
    if (const int p = PublisherOf(s, magazine); p != 0)
        s.PublisherAcceptedCount[p - 1] = CountedOn(s.PublisherAcceptedCount[p - 1]);
    // A brought comic is paid the magazine's full fee at once.
    const int64_t fee = s.MagazineFee[magazine];
    ShowFeeNotice(game, s.MagazineName[magazine] + "的稿费", fee);
    s.ComicFee[c] = fee;
    AddMoney(game, fee);
    s.WinRefresh[11] = 1;
    Talk(game, {"马上就刊登到我们的杂志上。", "今后可能还将委托创作原稿之类的事情，还请您多多关照。"},
         "出版社的人");
}

} // namespace ink

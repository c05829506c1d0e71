/*
 * Builds the press dialogs and the texts they show. Three builders assemble article prose from a
 * comic's title, readership, genre and magazine. The award page, the feature and the fan letter
 * each open the shared article viewer through ShowArticle when clicked. Each dialog learns its
 * comic from GameState slots filled before it is shown: WinArg[44] for the award, WinArg[63] and
 * WinMode[63] for the feature, and WinArg[64] for the letter, which SendFanLetters fills. The
 * lookups return empty strings for rows outside their tables, so a bad index leaves blanks in the
 * text instead of stopping it.
 */
#include "market/press_windows.h"

#include <algorithm>

#include "core/game.h"
#include "core/shell.h"
#include "market/market_step.h"
#include "state/table.h"
#include "ui/windows.h"

namespace ink {

namespace {

// Splits the article texts into paragraphs inside the viewer's single wrapping label.
constexpr char kLineBreak = '\r';
constexpr const char* kCritic = "丸冈氏";   // the magazine's comic critic
constexpr const char* kArtist = "鹿岛先生"; // a comic artist the feature quotes
constexpr Bgr kPointerRed = 0x0000FF;
constexpr const char* kAwardPage = "Graphic/MagazineAwardPage.bmp";
constexpr const char* kFeaturePage = "Graphic/MagazineFeaturePage.bmp";
constexpr const char* kLetter = "Graphic/FanLetter.bmp";

// Every lookup below first checks the comic index against the title table's capacity.
bool ValidComic(const GameState& s, int c) {
    return c >= 0 && c < Capacity(s.ComicTitle);
}

// The comic's element name of `category` (1 readership, 2 genre), from its element row `position`.
std::string ElementOf(const GameState& s, int comic, int position, int category) {
    // Readership passes position 0 and Genre position 1; a stored row outside that category's name
    // table gives an empty name.
    if (!ValidComic(s, comic)) return {};
    const int row = s.ComicElementRow[position][comic];
    const auto& names = s.ElementName[category];
    if (row < 0 || row >= Capacity(names)) return {};
    return names[row];
}

std::string Readership(const GameState& s, int c) {
    return ElementOf(s, c, 0, 1);
}
std::string Genre(const GameState& s, int c) {
    return ElementOf(s, c, 1, 2);
}
std::string TitleOf(const GameState& s, int c) {
    return ValidComic(s, c) ? s.ComicTitle[c] : std::string();
}

std::string MagazineOf(const GameState& s, int c) {
    if (!ValidComic(s, c)) return {};
    const int m = s.ComicMagazine[c];
    return m >= 0 && m < Capacity(s.MagazineName) ? s.MagazineName[m] : std::string();
}

// The common frame of the press dialogs: fixed size, the heading band and its white heading.
void AddHeading(Form& f, const std::string& heading, int widthTw) {
    // Each dialog passes its own content width, so the band and the heading label, set 30 twips
    // into the band, line up with the content below.
    f.add(ControlKind::Shape, "Shape1", 0).at(120, 120, widthTw, 255).back(colors::HeaderBlue).filled = true;
    f.add(ControlKind::Label, "Label3", 0)
        .at(120, 150, widthTw, 180)
        .text(heading)
        .clear()
        .fore(colors::White)
        .aligned(Align::Center);
}

// Opens the article viewer with a text, and the caption and heading when given.
void ShowArticle(Game& game, const std::string& text, const std::string& title = {}) {
    Windows& windows = game.windows();
    Form& article = windows.load(FormId::Article);
    article.ctl("Label1").caption = text;
    // The caption and the heading label change only for a non-empty title; the award page and the
    // feature pass none and keep what the viewer already shows, while the fan letter passes its
    // own.
    if (!title.empty()) {
        article.caption = title;
        article.ctl("Label3", 0).caption = title;
    }
    windows.showModal(FormId::Article);
}

// Where the award page points for places 1..3: the click area and the end of the red line.
struct AwardMark {
    int area;
    int x, y;
};
// Indexed by place minus one: place 1 marks area 0 and draws the line from (8,168) to (104,104),
// place 2 marks area 1 and ends at (56,72), and place 3 marks area 2 and ends at (56,112), all in
// pixels.
constexpr AwardMark kAwardMarks[3] = {{0, 104, 104}, {1, 56, 72}, {2, 56, 112}};
constexpr int kPointerStartX = 8, kPointerStartY = 168;

} // namespace

// Place 1 names the magazine and the player, place 2 only the player and place 3 neither; any
// other place gives an empty string.
std::string NewcomerArticleText(const GameState& s, int c, int place) {
    const std::string title = TitleOf(s, c);
    const std::string readership = Readership(s, c);
    const std::string genre = Genre(s, c);
    switch (place) {
    case 1:
        return "终于发表了，" + MagazineOf(s, c) + "的新人奖，获奖作品是" + s.PlayerName + "的《" + title +
               "》。" + kLineBreak + "这部作品主要是以" + readership + "为对象制作的" + genre + "。" +
               "各方面都极其出色，毫无争议的获得了大奖！" + s.PlayerName +
               "先生的初次刊登也决定了，所以请继续创作有趣的作品吧。";
    case 2:
        return "该作品相当优秀，但很遗憾与大奖擦肩而过，获得了副奖。" + s.PlayerName + "的《" + title +
               "》是" + readership + "为对象制作的" + genre + "。" + kLineBreak +
               "如果继续增加知识面，提升技术的话，获得大奖指日可待。" + "今后是位很值得期待的作家。";
    case 3:
        return "佳作《" + title + "》是" + readership + "的" + genre + "，" +
               "技术上仍有欠缺，知识面也不够广，今后也许会有所提高。期待今后的成长。";
    default:
        return {};
    }
}

// Kinds 0 and 1 are fixed texts. Kind 2 chooses between two texts by whether the comic's anime
// state is non-zero, and kind 3 by its film state. Other kinds give an empty string, which the
// feature window leaves unshown. An invalid comic still yields text, with an empty title,
// readership and genre.
std::string FeatureArticleText(const GameState& s, int kind, int c) {
    const std::string title = TitleOf(s, c);
    const std::string readership = Readership(s, c);
    const std::string genre = Genre(s, c);
    const bool anime = ValidComic(s, c) && s.ComicAnimeState[c] != 0;
    const bool film = ValidComic(s, c) && s.ComicFilmState[c] != 0;
    switch (kind) {
    case 0:
        return "漫画评论。本次特集介绍最近话题之作《" + title + "》。" + kLineBreak + "简单地说这是一部" +
               readership + "为对象制作的" + genre + "。" + "漫画评论家" + kCritic +
               "看后说「很棒！」。还没有读过的读者们赶快前往书店购买吧。";
    case 1:
        return " 本周的漫画评论。特集是最近火爆的话题《" + title + "》。" + kLineBreak + readership +
               "为对象制作的" + genre + "。" + "今后的剧情将逐渐进入白热化，全世界都在翘首以待。";
    case 2:
        if (anime)
            return " 本周的漫画评论是《" + title + "》的特集。" + kLineBreak +
                   "很多人都已经看过动画版了，这里就只做个简单的介绍，这是一部" + readership + "的" + genre +
                   "。" + "据说漫画家" + kArtist + "看后说「这是很棒的漫画」。今后越来越期待这部作品了。";
        return " 本周的漫画评论是《" + title + "》介绍。" + kLineBreak + readership + "为对象制作的" + genre +
               "最近人气不断攀升，据说即将会进行动画化。" + kLineBreak +
               "「尚无动画化计划。」（作品相关人员），然而读者们却迫切希望能动画化。";
    case 3:
        if (film)
            return " 要说最近话题最常提到的漫画，您认为会是哪一部呢？大多数人选择的是《" + title + "》。" +
                   kLineBreak +
                   "因为电影版也公映了，这部漫画已经成为了一种社会现象，本刊今后将继续关注本作品，并将提供各"
                   "方面的相关信息，敬请期待。";
        return " 本周的漫画评论是《" + title + "》介绍。" + kLineBreak +
               "最近的话题漫画至今尚未进行电影化，「对于电影化似乎时机尚未成熟」(业界相关人员A先生)"
               "，我们将继续关注今后的动向。";
    default:
        return {};
    }
}

std::string FanLetterText(const GameState& s, int c) {
    return "  初次见面，" + s.PlayerName + "老师！您好吗？我最喜欢画漫画了。当然我也最喜欢看老师您创作的《" +
           TitleOf(s, c) + "》了。" + kLineBreak +
           "我创作了原创人物。如果觉得还不错的话，请将他加入漫画中去吧。那么，今天就先聊到这里啦。";
}

// Only comics in state 7 or 8, the running and ended serials, can get a letter. Each letter is
// shown modally with WinArg[64] naming its comic, and several comics can get one in the same call.
void SendFanLetters(Game& game) {
    auto& s = game.state();
    const int comics = std::clamp(s.ComicCount, 0, Capacity(s.ComicTitle));
    for (int c = 0; c < comics; ++c) {
        // A random number is drawn for every comic before the state test, so there is one draw per
        // comic; a letter needs Int of the draw times 100 to be 0.
        const bool letter = Int(game.Rnd() * 100) == 0;
        if (!letter || (s.ComicState[c] != 7 && s.ComicState[c] != 8)) continue;
        s.WinArg[64] = c;
        game.windows().showModal(FormId::FanLetter);
        // Once a letter's window returns with GameRunning no longer 1, the remaining comics get
        // neither a draw nor a letter.
        if (s.GameRunning != 1) return;
    }
}

// ---- the article viewer ----

ArticleWindow::ArticleWindow(Game& game) : Form(game, FormId::Article) {
    caption = "杂志的文章";
    setSize(3375, 2655);
    closePolicy = ClosePolicy::Kept;
    AddHeading(*this, "== 杂志的文章 ==", 3015);
    add(ControlKind::PictureBox, "Picture1").at(120, 480, 3015, 1695).back(colors::White).framed();
    add(ControlKind::Label, "Label1").at(60, 60, 2895, 1575).clear().wrap().in("Picture1");
}

// ---- the newcomer-award page ----

NewcomerAwardPageWindow::NewcomerAwardPageWindow(Game& game) : Form(game, FormId::NewcomerAwardPage) {
    caption = "新人奖的发表";
    setSize(3255, 3240);
    pausesClock = true;
    AddHeading(*this, "== 寄出的作品刊载上杂志了 ==", 2895);
    add(ControlKind::Image, "Image1").at(120, 480, 2280, 1755).pic(kAwardPage, true).framed();
    // These are the three click areas over the page, one per place; Load gives the hand cursor
    // only to the area for the comic's place.
    add(ControlKind::Image, "Image2", 0).at(1320, 1320, 975, 615);
    add(ControlKind::Image, "Image2", 1).at(240, 720, 975, 615);
    add(ControlKind::Image, "Image2", 2).at(240, 1320, 975, 615);
    // The red pointer from the hint up to the prize; lines leave the clicks to the areas below them.
    add(ControlKind::Line, "Line1")
        .linePx(kPointerStartX, kPointerStartY, kPointerStartX, kPointerStartY)
        .pen(kPointerRed, 2)
        .hidden();
    // A fixed 16-pixel stub at the pointer's start that leads to the hint label at x 28.
    add(ControlKind::Line, "Line2").linePx(8, 168, 24, 168).pen(kPointerRed);
    add(ControlKind::Label, "Label1").atPx(28, 162, 80, 14).text("请按左键").clear();
    add(ControlKind::Button, "Command1").at(2295, 2400, 720, 330).text("关闭");
}

void NewcomerAwardPageWindow::Load() {
    RemoveCloseBox(*this);
    const auto& s = state();
    const int c = s.WinArg[44];
    const int place = ValidComic(s, c) ? s.ComicAwardPlace[c] : 0;
    // For a comic whose place is outside 1..3, every area keeps the default cursor and the pointer
    // stays hidden, and Click then opens nothing.
    if (place < 1 || place > 3) return;
    const AwardMark& mark = kAwardMarks[place - 1];
    Control& area = ctl("Image2", mark.area);
    area.cursor = Cursor::Hand;
    area.toolTip = "请按左键";
    Control& pointer = ctl("Line1");
    // Stretches the zero-length pointer from its start to the mark for the place, and only then
    // shows it.
    pointer.linePx(kPointerStartX, kPointerStartY, mark.x, mark.y);
    pointer.visible = true;
}

void NewcomerAwardPageWindow::Click(Control& c) {
    if (c.is("Command1")) {
        unloadMe();
        return;
    }
    if (!c.is("Image2")) return;
    const auto& s = state();
    const int comic = s.WinArg[44];
    // Only the area whose index is the place minus one opens the article: for a second prize that
    // is area 1, and clicks on the other two areas do nothing.
    if (!ValidComic(s, comic) || c.index + 1 != s.ComicAwardPlace[comic]) return;
    ShowArticle(game(), NewcomerArticleText(s, comic, s.ComicAwardPlace[comic]));
}

// ---- the magazine feature ----

MagazineFeatureWindow::MagazineFeatureWindow(Game& game) : Form(game, FormId::MagazineFeature) {
    caption = "刊登上杂志了";
    setSize(2640, 3240);
    pausesClock = true;
    AddHeading(*this, "== 在杂志上刊登了特辑 ==", 2280);
    add(ControlKind::Image, "Image1")
        .at(120, 480, 2280, 1755)
        .pic(kFeaturePage, true)
        .framed()
        .pointer(Cursor::Hand)
        .tip("请在画面中按左键");
    add(ControlKind::Label, "Label1").at(120, 2430, 1500, 210).text("请在画面中按左键").clear();
    add(ControlKind::Button, "Command1").at(1680, 2400, 720, 330).text("关闭");
}

void MagazineFeatureWindow::Load() {
    // With the close box removed, closing goes through Command1's unloadMe.
    RemoveCloseBox(*this);
}

void MagazineFeatureWindow::Click(Control& c) {
    if (c.is("Command1")) {
        unloadMe();
        return;
    }
    if (!c.is("Image1")) return;
    const auto& s = state();
    // WinArg[63] supplies the article kind and WinMode[63] the comic; an empty text opens no
    // viewer.
    const std::string text = FeatureArticleText(s, s.WinArg[63], s.WinMode[63]);
    if (!text.empty()) ShowArticle(game(), text);
}

// ---- the fan letter ----

FanLetterWindow::FanLetterWindow(Game& game) : Form(game, FormId::FanLetter) {
    caption = "粉丝信";
    setSize(3375, 2310);
    pausesClock = true;
    closePolicy = ClosePolicy::Kept;
    AddHeading(*this, "== 粉丝来信 ==", 3015);
    add(ControlKind::Image, "Image1").at(120, 480, 1020, 1020).pic(kLetter, true).framed();
    // The addressee has two lines: a name of nine characters puts "老师收" on the second.
    add(ControlKind::Shape, "Shape2", 0).at(1260, 480, 1875, 435).back(colors::White).filled = true;
    add(ControlKind::Label, "Label1", 2).at(1260, 510, 1875, 375).clear().aligned(Align::Center).wrap();
    add(ControlKind::PictureBox, "Picture1").at(1260, 975, 1875, 525).back(colors::White).framed();
    add(ControlKind::Label, "Label1", 0)
        .at(60, 165, 1755, 180)
        .text("收到粉丝来信了。")
        .clear()
        .in("Picture1");
    add(ControlKind::Button, "Command1").at(120, 1620, 1455, 330).text("读粉丝来信").defaultButton();
    add(ControlKind::Button, "Command2").at(1680, 1620, 1455, 330).text("关闭");
}

void FanLetterWindow::Load() {
    const auto& s = state();
    ctl("Label1", 2).caption = s.PlayerName + " " + s.PlayerName2 + "老师收";
}

void FanLetterWindow::Click(Control& c) {
    if (c.is("Command2")) {
        unloadMe();
    } else if (c.is("Command1")) {
        // The letter's comic comes from WinArg[64], which SendFanLetters sets before showing this
        // window.
        ShowArticle(game(), FanLetterText(state(), state().WinArg[64]), "粉丝的来信");
    }
}

} // namespace ink

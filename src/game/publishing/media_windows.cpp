/*
 * Builds and runs the two modal deal windows. MediaOfferWindow reads the comic from WinArg[43] and
 * the offer from WinMode[43], and its Load relabels every text for the film or the anime. Either
 * button closes the window before AcceptMediaOffer or DeclineMediaOffer runs, so their talk
 * appears after it. MerchandiseWindow reads the comic and kind from WinArg[48] and WinMode[48],
 * and its Load puts the kind's fee into MediaOfferFee. Its accept button then passes both values
 * to SignMerchandiseDeal, which pays that stored fee.
 */
#include "publishing/media_windows.h"

#include "core/dialog_header.h"
#include "core/game.h"
#include "core/money.h"
#include "publishing/media_deals.h"
#include "publishing/publishing_common.h"

namespace ink {

using pub::ValidComic;

namespace {

constexpr HeaderBand kOfferHeaderBand{"LabelC", 300, 150};

// Indexed by Image1 number, which is the kind's picture field, not the kind itself. For example,
// kind 0 (snacks) has picture 1, so it shows Image1(1), MerchSnack.bmp, and kind 1 (games) shows
// Image1(0).
const char* const kMerchandisePictures[kMerchandiseKinds] = {
    "Graphic/MerchGame.bmp", "Graphic/MerchSnack.bmp", "Graphic/MerchCards.bmp", "Graphic/MerchFigure.bmp",
    "Graphic/MerchMascot.bmp"};

// An out-of-range comic gives the empty title, so a bad WinArg still loads the window instead of
// reading past the table.
std::string TitleOf(GameState& s, int comic) {
    return ValidComic(s, comic) ? s.ComicTitle[comic] : std::string();
}

} // namespace

// Built with the anime texts; Load overwrites each one for whichever offer is shown.
MediaOfferWindow::MediaOfferWindow(Game& game) : Form(game, FormId::MediaOffer) {
    caption = "动画化";
    setSize(4800, 3150);
    pausesClock = true;
    closePolicy = ClosePolicy::Removed;
    AddDialogHeader(*this, 4455, "== 要进行动画化吗？ ==", kOfferHeaderBand);
    add(ControlKind::PictureBox, "Picture1", 0).at(120, 540, 3255, 1095).back(colors::White).framed();
    add(ControlKind::Label, "Label1", 0).in("Picture1", 0).at(60, 60, 3105, 975).clear().wrap();
    add(ControlKind::Image, "Image1", 0).at(3495, 570, 960, 960).pic("Graphic/MediaAnime.bmp").framed();
    add(ControlKind::Label, "Label1", 1)
        .at(120, 1755, 4455, 255)
        .text("要进行动画化吗？")
        .aligned(Align::Center);
    add(ControlKind::Button, "Command1").at(480, 2160, 1695, 375).text("进行动画化").defaultButton();
    add(ControlKind::Button, "Command2").at(2640, 2160, 1695, 375).text("不进行动画化");
}

void MediaOfferWindow::Load() {
    auto& s = state();
    const std::string title = TitleOf(s, s.WinArg[43]);
    // Any mode but kFilmOffer shows the anime, which matches AcceptMediaOffer's reading of the
    // same value.
    if (s.WinMode[43] == kFilmOffer) {
        caption = "电影化";
        ctl("Command1").caption = "进行电影化";
        ctl("Command2").caption = "不进行电影化";
        ctl("LabelC", 0).caption = "== 要进行电影化吗？ ==";
        ctl("Label1", 1).caption = "要进行电影化吗？";
        ctl("Label1", 0).caption = "《" + title + "》目前很畅销，现在正计划拍成电影。16日后杀青。";
        ctl("Image1", 0).picture = "Graphic/MediaFilm.bmp";
    } else {
        caption = "动画化";
        ctl("Command1").caption = "进行动画化";
        ctl("Command2").caption = "不进行动画化";
        ctl("LabelC", 0).caption = "== 要进行动画化吗？ ==";
        ctl("Label1", 1).caption = "要进行动画化吗？";
        // WinArg and MediaOfferWeekday were set by OfferAnimeDeal just before the window opened. A
        // weekday outside 0..6 shows as the empty name.
        ctl("Label1", 0).caption =
            "《" + title + "》进行动画化吗？每周" + WeekdayName(s.MediaOfferWeekday) + "播放。";
        ctl("Image1", 0).picture = "Graphic/MediaAnime.bmp";
    }
}

// Runs on every close, by either button or otherwise.
void MediaOfferWindow::Unload() {
    state().WinMainReshow = 1;
}

void MediaOfferWindow::Click(Control& c) {
    Game& g = game();
    // Closing first means the conversation that AcceptMediaOffer or DeclineMediaOffer opens is
    // shown without this window.
    if (c.is("Command1")) {
        unloadMe();
        AcceptMediaOffer(g);
    } else if (c.is("Command2")) {
        unloadMe();
        DeclineMediaOffer(g);
    }
}

// Here Command2 accepts and Command1 declines, the reverse of the offer window.
MerchandiseWindow::MerchandiseWindow(Game& game) : Form(game, FormId::MerchandiseOffer) {
    caption = "商品化";
    setSize(4560, 3420);
    pausesClock = true;
    closePolicy = ClosePolicy::Removed;
    AddDialogHeader(*this, 4215, "== 漫画进行商品化 ==", kSlimHeaderBand);
    add(ControlKind::PictureBox, "Picture2").at(120, 540, 990, 990).back(colors::White).framed();
    add(ControlKind::Label, "Label1", 0).at(1230, 570, 3105, 255).text("要发售休闲食品吗？");
    // The value table: the goods under the comic's title, and the fee.
    add(ControlKind::Shape, "Shape1", 1).at(1230, 900, 3105, 270).back(colors::HeaderBlue).filled = true;
    add(ControlKind::Label, "Label5", 0)
        .at(1230, 915, 3105, 255)
        .text("商品")
        .clear()
        .fore(colors::White)
        .aligned(Align::Center);
    add(ControlKind::Label, "Label2", 1).at(1230, 1200, 3105, 255).back(colors::White);
    add(ControlKind::Label, "Label2", 0).at(1230, 1485, 3105, 255).back(colors::White);
    add(ControlKind::Shape, "Shape1", 2).at(1230, 1815, 3105, 270).back(colors::HeaderBlue).filled = true;
    add(ControlKind::Label, "Label5", 1)
        .at(1230, 1830, 3105, 255)
        .text("契约金")
        .clear()
        .fore(colors::White)
        .aligned(Align::Center);
    add(ControlKind::Label, "Label2", 2).at(1230, 2115, 3105, 255).back(colors::White).aligned(Align::Right);
    add(ControlKind::Button, "Command2").at(600, 2520, 1575, 375).text("进行商品化").defaultButton();
    add(ControlKind::Button, "Command1").at(2520, 2520, 1575, 375).text("不进行商品化");
    // The five pictures wait out of sight; Picture2 shows the kind's.
    for (int i = 0; i < kMerchandiseKinds; ++i)
        add(ControlKind::Image, "Image1", i).atPx(80 * i, 300, 64, 64).pic(kMerchandisePictures[i]).hidden();
}

void MerchandiseWindow::Load() {
    auto& s = state();
    const int kind = s.WinMode[48];
    // With a kind outside 0..4 nothing is filled in: the constructor's snack texts stay, and
    // MediaOfferFee keeps its old value.
    if (kind < 0 || kind >= kMerchandiseKinds) return;
    const MerchandiseKind& k = MerchandiseKindOf(kind);
    // SignMerchandiseDeal pays MediaOfferFee, not the table's fee, so this line sets the amount
    // that is paid.
    s.MediaOfferFee = k.fee;
    ctl("Picture2").picture = ctl("Image1", k.picture).picture;
    ctl("Label1", 0).caption = k.question;
    ctl("Label2", 0).caption = k.goods;
    ctl("Label2", 1).caption = TitleOf(s, s.WinArg[48]);
    ctl("Label2", 2).caption = FormatMoney(s, k.fee) + "円";
    const bool bank = kind == kBankMascot;
    caption = bank ? "银行的吉祥物化" : "商品化";
    ctl("Command1").caption = bank ? "不签约" : "不进行商品化";
    ctl("Command2").caption = bank ? "签约" : "进行商品化";
    ctl("Label3", 0).caption = bank ? "== 和银行签约 ==" : "== 漫画进行商品化 ==";
}

void MerchandiseWindow::Click(Control& c) {
    Game& g = game();
    auto& s = state();
    // The deal is signed while WinArg[48] and WinMode[48] are still the ones this window loaded,
    // and only then does the window close.
    if (c.is("Command2")) {
        SignMerchandiseDeal(g, s.WinArg[48], s.WinMode[48]);
        unloadMe();
    } else if (c.is("Command1")) {
        unloadMe();
    }
}

} // namespace ink

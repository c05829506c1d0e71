// The deal windows on the Qt desktop: every caption that the offer and merchandise windows set
// fits its control, in each mode and kind.
#include <QFontMetrics>
#include <QPushButton>

#include "control_widgets.h"
#include "frame/main_window.h"
#include "frame/new_game.h"
#include "desktop_fixture.h"
#include "production/comic_records.h"
#include "publishing/media_deals.h"
#include "qt_convert.h"

namespace ink::desktop::testing {
namespace {

// A new game at a fixed date with one running serial whose title is eleven characters long, so
// long titles are used in every caption that shows them.
class DealWindows : public DesktopTest {
  protected:
    DealWindows() {
        StartProgram(game);
        SetUpNewGame(game, DateTime{2026, 7, 3, 5, 13, 5, 0, 0});
        GameOn(game);
        auto& s = game.state();
        s.ComicCount = 1, s.ComicTitle[0] = "一二三四五六七八九十一",
        s.ComicState[0] = COMIC_STATE_SERIAL_RUNNING;
    }

    // Each label's text in as many lines as its height holds, each button's on one line.
    void ExpectCaptionsFit(FormId id) {
        // Each check shows the window, measures every visible control that has a caption, then
        // unloads the window so the next mode or kind starts from a fresh load.
        game.windows().showModeless(id);
        Form& form = *game.windows().find(id);
        for (const Control& c : form.controls()) {
            if (!c.visible || c.caption.empty()) continue;
            SCOPED_TRACE(c.name + "(" + std::to_string(c.index) + ") " + c.caption);
            QWidget* w = desktop.controlWidget(id, c.name, c.index);
            ASSERT_NE(w, nullptr);
            const QFontMetrics metrics(controlFont(c.font));
            // The caption's width in pixels in the control's own font.
            const int width = metrics.horizontalAdvance(qs(c.caption));
            if (c.kind == ControlKind::Button) {
                // Buttons need 8 px of margin: a 60 px caption needs a button at least 68 px wide.
                EXPECT_LE(width + 8, w->width());
            } else if (c.kind == ControlKind::Label) {
                // A label with no point size is measured at 9 points.
                const int px = pointsToPixels(c.font.points > 0 ? c.font.points : 9);
                // Lines the label's height holds, never fewer than one, each 4 px narrower than
                // the label: a 150 px caption in a 100 px wide two-line label passes, since 150 <=
                // 2 * 96 = 192.
                const int lines = std::max(1, w->height() / lineAdvance(px));
                EXPECT_LE(width, lines * (w->width() - 4)) << lines << " lines of " << w->width();
            }
        }
        game.windows().unload(id);
    }
};

TEST_F(DealWindows, TheOfferWindowsCaptionsFitInBothModes) {
    auto& s = game.state();
    // The window argument and the offer weekday stay the same for both modes.
    s.WinArg[43] = 0, s.MediaOfferWeekday = 6;
    for (int mode : {kAnimeOffer, kFilmOffer}) {
        SCOPED_TRACE(mode);
        s.WinMode[43] = mode;
        ExpectCaptionsFit(FormId::MediaOffer);
    }
}

TEST_F(DealWindows, TheMerchandiseWindowsCaptionsFitForEveryKind) {
    auto& s = game.state();
    s.WinArg[48] = 0;
    // Covers every merchandise kind from 0 to kMerchandiseKinds - 1.
    for (int kind = 0; kind < kMerchandiseKinds; ++kind) {
        SCOPED_TRACE(kind);
        s.WinMode[48] = kind;
        ExpectCaptionsFit(FormId::MerchandiseOffer);
    }
}

} // namespace
} // namespace ink::desktop::testing

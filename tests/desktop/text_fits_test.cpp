// Every window of the game, in each of its modes, as the player sees it with the game's own font:
// the text of every control must fit the control at the size the window gives it. Set
// INKMOOR_SHOT_DIR to a folder to keep a picture of each window there as well (run under a window
// manager with QT_QPA_PLATFORM=xcb to see the frames).
#include <algorithm>
#include <array>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QThread>
#include <QTimer>

#include "activities/tutorial.h"
#include "control_widgets.h"
#include "desktop_fixture.h"
#include "digit_cells.h"
#include "frame/main_window.h"
#include "market/press_windows.h"
#include "production/comic_records.h"
#include "production/work_slots.h"
#include "qt_convert.h"
#include "state/game_state.h"
#include "state/table.h"

namespace ink::desktop::testing {
namespace {

// One way of opening a window: what the game sets before it opens it, and what the player (or the
// game) does in it; the window is measured once it opened and again after every step.
struct Opening {
    FormId id;
    std::string mode; // for the failure message and the picture's name
    std::function<void(GameState&)> before;
    std::vector<std::function<void(Form&)>> steps;
};

constexpr const char* kLongTitle = "一二三四五六七八九十一"; // the longest title a comic can have

// The most each figure of a late game reaches, as the rules produce them; the windows show them as
// `widestUpTo` makes them, in the widest digits the font draws.
constexpr int64_t kMostMoney = 999'999'999'999'999; // the most the number formats write
constexpr int64_t kMostAssets = 99'999'999'999'999; // the most the asset ranking's column holds
constexpr int64_t kSeriesCopies = 999'999'999;      // a long series' sales over years
constexpr int64_t kVolumeCopies = 9'999'999;        // one volume's sales
constexpr int64_t kVolumeStock = 999'999;           // a volume's stock after reprints
constexpr int64_t kFilmAudience = 52'499;           // 21 days below 2500 a day
constexpr int kMostWorks = 17;                      // the most works a magazine's poll ranks
constexpr int kMostInstallments = 999;              // installments and episodes of a years-long serial
constexpr int kMostVolumes = 99;                    // a series' volumes in the sales ranking

// The figure up to `most`, with as many digits, that the program font draws widest: its widest
// digit wherever the bound allows it (the bitmap song draws "4" a pixel wider than the others).
int64_t widestUpTo(int64_t most) {
    static const std::array<int, 10> digitWidth = [] {
        std::array<int, 10> w{};
        const QFontMetrics fm(controlFont(FontSpec{}));
        for (int d = 0; d < 10; ++d) w[d] = fm.horizontalAdvance(QChar(u'0' + d));
        return w;
    }();
    const std::string bound = std::to_string(most);
    auto width = [](const std::string& digits) {
        int w = 0;
        for (char c : digits) w += digitWidth[c - '0'];
        return w;
    };
    // The widest digit, and the widest below each bound digit (leading digits are not 0).
    auto widestBelow = [](int limit, bool lead) {
        int best = -1;
        for (int d = lead ? 1 : 0; d < limit; ++d)
            if (best < 0 || digitWidth[d] > digitWidth[best]) best = d;
        return best;
    };
    const int widest = widestBelow(10, false);
    // The bound itself, or its first k digits, one smaller digit, then the widest digit after it.
    std::string best = bound;
    for (std::size_t k = 0; k < bound.size(); ++k) {
        const int d = widestBelow(bound[k] - '0', k == 0);
        if (d < 0) continue;
        std::string candidate = bound.substr(0, k) + static_cast<char>('0' + d);
        candidate.append(bound.size() - k - 1, static_cast<char>('0' + widest));
        if (width(candidate) > width(best)) best = candidate;
    }
    return std::stoll(best);
}

// The comics of a late game, one in each state the comics list shows: row r has kComicStates[r].
constexpr int kComicStates[] = {COMIC_STATE_SERIAL_RUNNING,      COMIC_STATE_SERIAL_ENDED,
                                COMIC_STATE_COMMISSION_SENT,     COMIC_STATE_COMMISSION_PUBLISHED,
                                COMIC_STATE_COMMISSION_REJECTED, COMIC_STATE_FINISHED,
                                COMIC_STATE_SUBMITTED,           COMIC_STATE_DEBUT_ACCEPTED};

// The row of the longest name in a table of names.
int longestName(const GameState& s, int category) {
    int best = 0;
    for (int row = 0; row < Capacity(s.ElementName[category]); ++row)
        if (s.ElementName[category][row].size() > s.ElementName[category][best].size()) best = row;
    return best;
}

// The comics of a late game, one in each state, with the widest values each shows; windows opened
// before may have changed them.
void lateComics(GameState& s) {
    const int magazine = 6; // a magazine of six characters with the most works
    s.MagazineWorkCount[magazine] = static_cast<int>(widestUpTo(kMostWorks));
    s.ComicCount = static_cast<int>(std::size(kComicStates));
    for (int c = 0; c < s.ComicCount; ++c) {
        s.ComicTitle[c] = kLongTitle;
        s.ComicState[c] = kComicStates[c];
        s.ComicMagazine[c] = magazine;
        s.ComicStartDate[c] = "99/12/28";
        s.ComicEndDate[c] = "99/12/28";
        s.ComicElementRow[0][c] = longestName(s, 1);
        s.ComicElementRow[1][c] = longestName(s, 2);
        s.ComicDebutResult[c] = 4; // "送去被采用"
        s.ComicFee[c] = 2'000'000;
        s.ComicInstallments[c] = static_cast<int>(widestUpTo(kMostInstallments));
        s.ComicRank[c] = static_cast<int>(widestUpTo(kMostWorks));
        s.ComicInstallmentFee[c] = 240'000;
        s.ComicAnimeFee[c] = 300'000;
        s.ComicCopiesSold[c] = widestUpTo(kSeriesCopies);
        s.ComicFilmAudience[c] = widestUpTo(kFilmAudience);
        s.ComicAnimeRating[c] = 26.4;
        s.ComicVolumeCount[c] = 12;
        for (int v = 0; v < s.ComicVolumeCount[c]; ++v) {
            s.VolumePrice[c][v] = Currency::fromDouble(420);
            s.VolumeCopiesSold[c][v] = widestUpTo(kVolumeCopies);
            s.VolumeStock[c][v] = widestUpTo(kVolumeStock);
        }
    }
}

// Fills the state with the widest values a late game shows, in the number style `style`. The clock
// is set here, never read from the machine.
void lateGame(GameState& s, int style) {
    s.SettingNumberStyle = style;
    s.ClockYear = 1999, s.ClockMonth = 12, s.ClockDay = 28, s.ClockWeekday = 3;
    s.ClockHour = 22, s.ClockMinute = 55;
    s.PlayerName = "山田太郎太郎山田太"; // the name window takes nine characters
    s.PlayerName2 = "";
    s.PlayerMoney = widestUpTo(kMostMoney);
    s.PlayerLevel = 10;
    s.PlayerExperience = widestUpTo(99'999);                // years of work past the last level
    s.PlayerWorkPoints = static_cast<int>(widestUpTo(999)); // every assistant and piece of equipment
    s.PlayerStaminaCap = 29;
    s.PlayerStamina = 28.5;
    s.SkillCulture = s.SkillIdea = s.SkillCreativity = s.SkillKnowledge = s.SkillDrawing = 49.5f;
    s.SkillCultureCap = s.SkillIdeaCap = s.SkillCreativityCap = s.SkillKnowledgeCap = s.SkillDrawingCap = 50;
    for (int r = 0; r < s.AssetRankCount; ++r) s.AssetRankAssets[r] = widestUpTo(kMostAssets);
    s.SlotKind[0] = SLOT_KIND_SERIAL; // a serial in the making, with the longest title
    s.SlotTitle[0] = kLongTitle;
    s.SlotProgress[0] = 1;
    s.SlotWorkNeeded[0] = 2;
    s.WinRebuild[6] = 1;
    s.MarketTitle[0] = kLongTitle; // the player's serial, in the market from its first volume
    s.MarketAuthor[0] = s.PlayerName + " " + s.PlayerName2;
    s.MarketComic[0] = 0;
    for (int i = 0; i < s.MarketCount; ++i) {
        s.MarketCopiesSold[i] = widestUpTo(kSeriesCopies);
        s.MarketVolumeCount[i] = static_cast<int>(widestUpTo(kMostVolumes));
        s.MarketComplete[i] = i % 2;
    }
    lateComics(s);
    s.WinRefresh[4] = 1;
}

// The serial panel in each of its states: the anime's, then the film's; the widest first.
struct SerialPanel {
    int anime, episodes, daysToBroadcast;
    int film, daysToRelease, daysShown;
};
constexpr SerialPanel kSerialPanels[] = {
    {ANIME_STATE_ON_AIR, kMostInstallments, 7, FILM_STATE_MADE, 16, 0},
    {ANIME_STATE_NONE, 0, 0, FILM_STATE_NONE, 0, 0},
    {ANIME_STATE_ON_AIR, 0, 14, FILM_STATE_MADE, 0, 21},
    {ANIME_STATE_ENDED, kMostInstallments, 0, FILM_STATE_MADE, 0, 22},
};

// Overflows that the windows' fixed widths leave no room to mend: a long title or the player's
// name of nine characters shows its start there; the comic's own panel and sheet show it whole.
struct Known {
    FormId id;
    const char* control;
};
constexpr Known kKnownOverflows[] = {
    {FormId::ComicsList, "List1"},          // the list of titles, 97 pixels wide
    {FormId::ProductionProgress, "Label3"}, // "连载《title》" in a row of 324 pixels
    {FormId::SalesRanking, "Label4"},       // the title column, 97 pixels
    {FormId::SalesRanking, "Label6"},       // the author column, 81 pixels
    {FormId::AssetRanking, "Label4"},       // the name column, 89 pixels
};

// Texts side by side on one line: the first ends before the second begins, whatever each holds.
struct Neighbours {
    FormId id;
    const char* left;
    const char* right; // of the same index
};
constexpr Neighbours kNeighbours[] = {
    {FormId::Schedule, "Label3", "Label1"}, // a serial's title, then its completion estimate
};

class TextFits : public DesktopTest {
  protected:
    TextFits() {
        StartProgram(game);
        ResetGameState(game.state());
        GameOn(game);
    }

    std::string shotSuffix; // after the mode in a picture's name

    void settle() {
        desktop.syncAll();
        QApplication::processEvents();
    }

    // Opens the window as `o` says and measures every control's text; returns the faults found.
    std::vector<std::string> open(const Opening& o) {
        std::vector<std::string> faults;
        if (o.before) o.before(game.state());
        // A window that the opening brings up on its way (a level reached) is closed again.
        QTimer others;
        QObject::connect(&others, &QTimer::timeout, &others, [this, &o] {
            for (Form* f : game.windows().loaded())
                if (QWidget* w = desktop.windowOf(f->id()); f->id() != o.id && w && w->isModal())
                    game.windows().unload(f->id());
        });
        others.start(50);
        game.windows().showModeless(o.id);
        if (!game.windows().find(o.id)) return {"did not open"};
        for (std::size_t k = 0; k <= o.steps.size(); ++k) {
            Form* f = game.windows().find(o.id);
            if (!f) return {"closed itself"};
            if (k > 0) o.steps[k - 1](*f);
            for (int i = 0; i < 3; ++i)
                if (Form* g = game.windows().find(o.id))
                    for (const Control& c : g->controls())
                        if (c.timerEnabled()) g->tick(c.name, c.index);
            settle();
            f = game.windows().find(o.id);
            if (!f) return {"closed itself"};
            std::vector<std::string> found;
            for (const Control& c : f->controls()) measure(*f, c, found);
            apart(*f, found);
            for (const std::string& x : found)
                faults.push_back(k > 0 ? "step " + std::to_string(k) + ": " + x : x);
            if (k == std::min<std::size_t>(1, o.steps.size())) picture(o); // after the first step
        }
        game.windows().unload(o.id);
        settle();
        return faults;
    }

    // Where the first line of a label's text lies across the window, as the label aligns it; empty
    // for a label that shows nothing.
    std::pair<int, int> textSpan(Form& f, const Control& c) {
        auto* label = dynamic_cast<LabelWidget*>(desktop.controlWidget(f.id(), c.name, c.index));
        QWidget* window = desktop.windowOf(f.id());
        if (!label || !window || !label->isVisibleTo(window) || label->text().isEmpty()) return {0, 0};
        QRect r(label->mapTo(window, QPoint(0, 0)), label->size());
        if (c.border) r.adjust(2, 1, -2, -1);
        const QFont font = controlFont(c.font);
        const QString first = label->text().section(u'\n', 0, 0);
        QTextLayout layout(first, font);
        layout.setFormats(digitCells(first, font));
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(r.width());
        const int across = qCeil(line.naturalTextWidth()) + (struckBold(font) ? 1 : 0);
        layout.endLayout();
        const int left = c.align == Align::Center  ? r.left() + (r.width() - across) / 2
                         : c.align == Align::Right ? r.right() + 1 - across
                                                   : r.left();
        return {left, left + across};
    }

    void apart(Form& f, std::vector<std::string>& faults) {
        for (const Neighbours& n : kNeighbours) {
            if (n.id != f.id()) continue;
            for (const Control& c : f.controls()) {
                if (c.name != n.left) continue;
                const Control* right = f.find(n.right, c.index);
                if (!right) continue;
                const auto [a0, a1] = textSpan(f, c);
                const auto [b0, b1] = textSpan(f, *right);
                if (a0 < a1 && b0 < b1 && a1 > b0)
                    faults.push_back(c.name + "(" + std::to_string(c.index) + ") \"" + c.caption +
                                     "\" runs into " + n.right + " \"" + right->caption + "\" by " +
                                     std::to_string(a1 - b0) + " px");
            }
        }
    }

    void measure(Form& f, const Control& c, std::vector<std::string>& faults) {
        for (const Known& k : kKnownOverflows)
            if (k.id == f.id() && c.name == k.control) return;
        QWidget* w = desktop.controlWidget(f.id(), c.name, c.index);
        QWidget* window = desktop.windowOf(f.id());
        if (!w || !window || !w->isVisibleTo(window)) return;
        std::ostringstream where;
        where << c.name;
        if (c.index >= 0) where << "(" << c.index << ")";
        auto fault = [&](const QString& text, const std::string& what) {
            faults.push_back(where.str() + " \"" + text.toStdString() + "\": " + what);
        };
        auto need = [](int needed, int have) {
            return "needs " + std::to_string(needed) + " px, has " + std::to_string(have);
        };
        QStyle* style = w->style();
        const QSize size = w->size();

        if (auto* label = dynamic_cast<LabelWidget*>(w)) {
            // As the label paints: wrapped to its width, one line below the other.
            QRect r(QPoint(0, 0), size);
            if (c.border) r.adjust(2, 1, -2, -1);
            const QFont font = controlFont(c.font);
            const QFontMetrics fm(font);
            const int px = pointsToPixels(c.font.points);
            // The parent clips the label: a frame's border hides what lies on it.
            int bottom = r.bottom();
            if (QWidget* parent = w->parentWidget()) {
                int inside = parent->height();
                if (auto* g = dynamic_cast<QGroupBox*>(parent))
                    inside -= style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, g);
                bottom = std::min(bottom, inside - 1 - w->y());
            }
            int y = r.top();
            static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
            for (const QString& paragraph : label->text().split(lineBreak)) {
                QTextLayout layout(paragraph, font);
                layout.setFormats(digitCells(paragraph, font));
                QTextOption option;
                option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
                layout.setTextOption(option);
                layout.beginLayout();
                for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                    line.setLineWidth(r.width());
                    const QString part = paragraph.mid(line.textStart(), line.textLength());
                    // What the clip cuts is ink: the glyphs' own bounds in this font.
                    const QRect ink = fm.tightBoundingRect(part.trimmed());
                    const int across = qCeil(line.naturalTextWidth()) + (struckBold(font) ? 1 : 0);
                    if (across > r.width()) fault(part, need(across, r.width()) + " across");
                    const int baseline = y + textBaseline(px);
                    if (!part.trimmed().isEmpty() && baseline + ink.bottom() > bottom)
                        fault(part, need(baseline + ink.bottom() + 1, bottom + 1) + " down");
                    if (!part.trimmed().isEmpty() && baseline + ink.top() < r.top())
                        fault(part,
                              "rises " + std::to_string(r.top() - baseline - ink.top()) + " px over the top");
                    y += lineAdvance(px);
                }
                layout.endLayout();
            }
            return;
        }
        if (auto* b = dynamic_cast<QPushButton*>(w)) {
            const QFontMetrics fm(b->font());
            const QString text = b->text().remove(u'&');
            const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
            const int across = fm.horizontalAdvance(text) + 2 * frame + 2;
            if (across > size.width()) fault(text, need(across, size.width()) + " across");
            if (fm.height() > size.height() - 2 * frame)
                fault(text, need(fm.height() + 2 * frame, size.height()) + " down");
            return;
        }
        if (auto* b = dynamic_cast<QAbstractButton*>(w)) { // option and check buttons
            const QFontMetrics fm(b->font());
            const bool option = c.kind == ControlKind::OptionButton;
            const int mark =
                style->pixelMetric(option ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth,
                                   nullptr, b) +
                style->pixelMetric(option ? QStyle::PM_RadioButtonLabelSpacing
                                          : QStyle::PM_CheckBoxLabelSpacing,
                                   nullptr, b);
            const QString text = b->text().remove(u'&');
            const int across = mark + fm.horizontalAdvance(text);
            if (across > size.width()) fault(text, need(across, size.width()) + " across");
            if (fm.height() > size.height()) fault(text, need(fm.height(), size.height()) + " down");
            return;
        }
        if (auto* g = dynamic_cast<QGroupBox*>(w)) {
            const QFontMetrics fm(g->font());
            const int across = fm.horizontalAdvance(g->title()) + 2 * 8;
            if (!g->title().isEmpty() && across > size.width()) fault(g->title(), need(across, size.width()));
            return;
        }
        if (auto* e = dynamic_cast<QLineEdit*>(w)) {
            // The box shows its longest allowed text of full-width characters whole.
            const QFontMetrics fm(e->font());
            const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e);
            const int room = size.width() - 2 * frame - 2 * 2 - 1;
            QString text = e->text();
            if (c.maxLength > 0 && c.maxLength < 40) text = QString(c.maxLength, QChar(0x56FD)); // 国
            if (fm.horizontalAdvance(text) > room)
                fault(text, need(fm.horizontalAdvance(text), room) + " across");
            if (fm.height() > size.height() - 2 * frame - 2)
                fault(text, need(fm.height() + 2 * frame + 2, size.height()) + " down");
            return;
        }
        if (auto* t = dynamic_cast<QPlainTextEdit*>(w)) {
            // Every line that shows something lies inside the box (empty lines at the end may not).
            QTextBlock last = t->document()->lastBlock();
            while (last.isValid() && last.text().trimmed().isEmpty()) last = last.previous();
            const int room = t->viewport()->height();
            if (last.isValid()) {
                const int bottom = qCeil(t->document()->documentLayout()->blockBoundingRect(last).bottom());
                if (bottom > room) fault(t->toPlainText(), need(bottom, room) + " down");
            }
            if (t->horizontalScrollBar()->maximum() > 0) fault(t->toPlainText(), "runs past the box across");
            return;
        }
        if (auto* cb = dynamic_cast<QComboBox*>(w)) {
            const QFontMetrics fm(cb->font());
            const int arrow = style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, cb);
            for (int i = 0; i < cb->count(); ++i) {
                const int across = fm.horizontalAdvance(cb->itemText(i)) + arrow + 2 * 2 + 2;
                if (across > size.width()) fault(cb->itemText(i), need(across, size.width()) + " across");
            }
            if (fm.height() > size.height() - 4)
                fault(cb->currentText(), need(fm.height() + 4, size.height()) + " down");
            return;
        }
        if (auto* l = dynamic_cast<QListWidget*>(w)) {
            const QFontMetrics fm(l->font());
            const int room = l->viewport()->width();
            for (int i = 0; i < l->count(); ++i) {
                const int across = fm.horizontalAdvance(l->item(i)->text()) + 2 * 2;
                if (across > room) fault(l->item(i)->text(), need(across, room) + " across");
            }
            return;
        }
    }

    // Keeps a picture of the window when asked to: the frame as the window manager draws it.
    void picture(const Opening& o) {
        const QString dir = qEnvironmentVariable("INKMOOR_SHOT_DIR");
        QWidget* w = desktop.windowOf(o.id);
        if (dir.isEmpty() || !w) return;
        QDir().mkpath(dir);
        QElapsedTimer wait;
        wait.start();
        while (wait.elapsed() < 300) {
            QApplication::processEvents();
            QThread::msleep(10);
        }
        const QString name =
            QStringLiteral("%1/form%2%3.png")
                .arg(dir)
                .arg(formNumber(o.id), 2, 10, QChar(u'0'))
                .arg(QString::fromStdString((o.mode.empty() ? "" : "_" + o.mode) + shotSuffix));
        WindowPicture(w).save(name);
    }
};

// Each window once as the game opens it, and again in each of its modes.
std::vector<Opening> everyWindow(const GameState& s) {
    std::vector<Opening> out;
    for (int n = 1; n < kFormCount; ++n)
        if (static_cast<FormId>(n) != FormId::TutorialGuide) // only inside a tutorial, below
            out.push_back({static_cast<FormId>(n), "", nullptr, {}});

    // The editor's request: a one-shot, a serial, the end of a serial.
    for (int kind = 0; kind <= 2; ++kind)
        out.push_back({FormId::EditorRequest,
                       "kind" + std::to_string(kind),
                       [kind](GameState& g) { g.WinMode[16] = kind; },
                       {}});
    // The delivery: a one-shot, then a serial's installment.
    out.push_back({FormId::Delivery,
                   "oneshot",
                   [](GameState& g) {
                       g.WinMode[18] = 0;
                       g.ComicCount = 1;
                       g.ComicTitle[0] = kLongTitle;
                       g.ComicCommissionMagazine[0] = 0;
                   },
                   {}});
    out.push_back({FormId::Delivery,
                   "installment",
                   [](GameState& g) {
                       g.WinMode[18] = 1;
                       g.SlotCurrent = 0;
                       g.SlotMagazine[0] = 0;
                       g.SlotSerialStarted[0] = 0;
                       g.SlotTitle[0] = kLongTitle;
                   },
                   {}});
    // The kind chooser: the player's own choice, a commission, a serial.
    for (int mode = 0; mode <= 2; ++mode)
        out.push_back({FormId::KindChooser,
                       "mode" + std::to_string(mode),
                       [mode](GameState& g) { g.WinMode[5] = mode; },
                       {}});

    // The activity choosers: every row of the list; the outing also with every option of each row.
    auto rows = [](int count, const std::function<void(Form&, int)>& more) {
        std::vector<std::function<void(Form&)>> steps;
        for (int r = 0; r < count; ++r)
            steps.push_back([r, more](Form& f) {
                f.select("Combo1", r, 0);
                if (more) more(f, r);
            });
        return steps;
    };
    Opening outing{FormId::OutingChooser, "options", nullptr, rows(s.OutingCount, nullptr)};
    for (int r = 0; r < s.OutingCount; ++r)
        for (int b = 0; b <= 36; ++b)
            outing.steps.push_back([r, b](Form& f) {
                f.select("Combo1", r, 0);
                const Control& o = f.ctl("Option1", b);
                if (f.ctl("Frame2", o.containerIndex).visible) f.click("Option1", b);
            });
    out.push_back(outing);
    out.push_back({FormId::JobChooser, "rows", nullptr, rows(s.JobCount, nullptr)});
    out.push_back({FormId::TrainingChooser, "rows", nullptr, rows(s.TrainingCount, nullptr)});

    // The tutorial guide with every line of every step, whole.
    Opening guide{FormId::TutorialGuide, "lines", [](GameState& g) { g.TutorialStep = 1; }, {}};
    for (int step = 1; step <= 12; ++step)
        for (const char* line : TutorialLines(step))
            guide.steps.push_back([step, line](Form& f) {
                auto& g = f.state();
                g.TutorialStep = step;
                g.TutorialStepLoaded = 1;
                g.SpeechText = line;
                g.SpeechShownChars = 1000;
            });
    out.push_back(guide);

    // The conversation box with one of the longest lines of an editor's visit.
    out.push_back({FormId::ConversationBox, "talk", nullptr, {[](Form& f) {
                       auto& g = f.state();
                       g.SpeechText = "  山田太郎老师的消息，今天来代表周刊少年巨浪委托您创作一篇短篇漫画。";
                       g.SpeechShownChars = 1000;
                   }}});
    // The windows that show the clock, at every hour of the day; the first, 下午 10, is the widest.
    for (FormId id : {FormId::Status, FormId::AdvanceTime, FormId::OutingProgress, FormId::JobProgress,
                      FormId::TrainingProgress}) {
        Opening clock{id, "hours", nullptr, {}};
        for (int k = 0; k < 24; ++k)
            clock.steps.push_back([hour = (22 + k) % 24](Form& f) {
                f.state().ClockHour = hour;
                f.state().WinRefresh[4] = 1;
            });
        out.push_back(clock);
    }
    // The comics list with each comic's panel, the serial panel in each of its states.
    Opening list{FormId::ComicsList, "panels", lateComics, {}};
    for (const SerialPanel& p : kSerialPanels)
        for (int row : {0, 1})
            list.steps.push_back([p, row](Form& f) {
                auto& g = f.state();
                g.ComicAnimeState[row] = p.anime;
                g.ComicAnimeEpisodes[row] = static_cast<int>(widestUpTo(p.episodes));
                g.ComicAnimeDaysLeft[row] = static_cast<int>(widestUpTo(p.daysToBroadcast));
                g.ComicFilmState[row] = p.film;
                g.ComicFilmDaysToRelease[row] = static_cast<int>(widestUpTo(p.daysToRelease));
                g.ComicFilmDays[row] = p.daysShown; // past 21 the film has ended
                f.select("List1", row);
                g.WinRefresh[11] = 1;
            });
    for (int row = 2; row < static_cast<int>(std::size(kComicStates)); ++row)
        list.steps.push_back([row](Form& f) { f.select("List1", row); });
    out.push_back(list);
    // The article viewer with every press article and the fan letter.
    Opening article{FormId::Article, "texts", lateComics, {}};
    auto show = [](std::function<std::string(GameState&)> text) {
        return [text](Form& f) { f.ctl("Label1").caption = text(f.state()); };
    };
    for (int place = 1; place <= 3; ++place)
        article.steps.push_back(show([place](GameState& g) { return NewcomerArticleText(g, 0, place); }));
    for (int kind = 0; kind <= 3; ++kind)
        for (int media : {0, 1})
            article.steps.push_back(show([kind, media](GameState& g) {
                g.ComicAnimeState[0] = media;
                g.ComicFilmState[0] = media;
                return FeatureArticleText(g, kind, 0);
            }));
    article.steps.push_back(show([](GameState& g) { return FanLetterText(g, 0); }));
    out.push_back(article);
    // The game over for each reason.
    for (int reason = 0; reason <= 2; ++reason)
        out.push_back({FormId::GameOver,
                       "reason" + std::to_string(reason),
                       [reason](GameState& g) { g.GameOverReason = reason; },
                       {}});
    return out;
}

// Every window with a late game's values, in both number styles (myriad units and commas).
TEST_F(TextFits, EveryWindowInEveryMode) {
    for (int style : {0, 1}) {
        lateGame(game.state(), style);
        shotSuffix = style == 0 ? "" : "_commas";
        for (const Opening& o : everyWindow(game.state())) {
            if (!game.windows().isRegistered(o.id) || o.id == FormId::Unused22) continue;
            SCOPED_TRACE(::testing::Message()
                         << "window " << formNumber(o.id) << " " << o.mode << " number style " << style);
            for (const std::string& fault : open(o)) ADD_FAILURE() << fault;
        }
    }
}

} // namespace
} // namespace ink::desktop::testing

namespace ink::desktop::testing {
namespace {

// The windows show at the size they declare, which is their outer size, frame included: the
// controls are laid out to fit inside it, so the desktop never has to grow the window.
TEST_F(TextFits, WindowsShowAtTheSizeTheyDeclare) {
    struct Size {
        FormId id;
        int mode; // WinMode(5) for the kind chooser
        int widthTw, heightTw;
    };
    const Size table[] = {
        {FormId::KindChooser, 0, 2775, 2400},       {FormId::KindChooser, 1, 2775, 2280},
        {FormId::PlagiarismChooser, 0, 3000, 2850}, {FormId::NovelChooser, 0, 3015, 3120},
        {FormId::RightsRefused, 0, 3015, 1455},     {FormId::FinishedComicTitle, 0, 4215, 2760},
        {FormId::ComicSheet, 0, 4230, 2730},        {FormId::ProductionProgress, 0, 4920, 2070},
    };
    for (const Size& t : table) {
        SCOPED_TRACE(::testing::Message() << "window " << formNumber(t.id) << " mode " << t.mode);
        game.state().WinMode[5] = t.mode;
        game.windows().showModeless(t.id);
        settle();
        Form* f = game.windows().find(t.id);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->outerWidth, tw(t.widthTw));
        EXPECT_EQ(f->outerHeight, tw(t.heightTw));
        // The fixed single frame: 3 pixels each side, a title bar of 19 and the borders.
        const QSize client(f->outerWidth - 6, f->outerHeight - 25);
        QWidget* w = desktop.windowOf(t.id);
        ASSERT_NE(w, nullptr);
        if (auto* sub = dynamic_cast<QMdiSubWindow*>(w)) w = sub->widget();
        EXPECT_EQ(w->size(), client);
        game.windows().unload(t.id);
        settle();
    }
}

} // namespace
} // namespace ink::desktop::testing

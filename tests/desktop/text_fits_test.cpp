// Every window of the game, in each of its modes, as the player sees it with the game's own font:
// the text of every control must fit the control at the size the window gives it. Set
// INKMOOR_SHOT_DIR to a folder to keep a picture of each window there as well (run under a window
// manager with QT_QPA_PLATFORM=xcb to see the frames).
#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>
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
#include "core/content_tables.h"
#include "core/money.h"
#include "desktop_fixture.h"
#include "frame/main_window.h"
#include "market/press_windows.h"
#include "production/comic_records.h"
#include "production/work_slots.h"
#include "publishing/collected_volumes.h"
#include "publishing/media_deals.h"
#include "publishing/publishing_rules.h"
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

// A label on a picture (a speech bubble) shows its text on the plain ground it starts on, the colour
// of the picture under its top left corner. Returns the first point of `ink` (label coordinates)
// where the picture shows something else (the bubble's frame), if any; what lies beyond the
// picture is left to the clip.
std::optional<QPoint> offPlainGround(PictureWidget& picture, const QWidget& label, const QRect& ink) {
    const QImage& canvas = picture.canvas();
    const QPoint at = label.pos() - QPoint(picture.inset, picture.inset);
    if (!canvas.rect().contains(at)) return std::nullopt;
    const QRgb ground = canvas.pixel(at);
    for (int y = ink.top(); y <= ink.bottom(); ++y)
        for (int x = ink.left(); x <= ink.right(); ++x)
            if (const QPoint p = at + QPoint(x, y); canvas.rect().contains(p) && canvas.pixel(p) != ground)
                return QPoint(x, y);
    return std::nullopt;
}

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
        QTextLayout layout(labelRows(label->text().section(u'\n', 0, 0), font, r.width()).value(0), font);
        const QTextLine line = layOutLabelRow(layout, c.align, r.width(), 0);
        const int across = qCeil(line.naturalTextWidth()) + (struckBold(font) ? 1 : 0);
        const int left = r.left() + qFloor(line.cursorToX(0));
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
            // As the label paints: in the rows `labelRows` breaks it into, one below the other.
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
            auto* picture = dynamic_cast<PictureWidget*>(w->parentWidget());
            int y = r.top();
            static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
            for (const QString& paragraph : label->text().split(lineBreak)) {
                for (const QString& part : labelRows(paragraph, font, r.width())) {
                    QTextLayout layout(part, font);
                    const QTextLine line = layOutLabelRow(layout, c.align, r.width(), y);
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
                    // The ink across: from the first character that is no space to the row's end.
                    qsizetype lead = 0;
                    while (lead < part.size() && part[lead].isSpace()) ++lead;
                    const int start = r.left() + qFloor(line.cursorToX(0));
                    const int left = start + fm.horizontalAdvance(part.left(lead));
                    const QRect inkRect(left, baseline + ink.top(), start + across - left, ink.height());
                    if (const auto off = picture && !part.trimmed().isEmpty()
                                             ? offPlainGround(*picture, *w, inkRect)
                                             : std::nullopt)
                        fault(part, "runs onto the picture's frame at " + std::to_string(off->x()) + ", " +
                                        std::to_string(off->y()));
                    y += lineAdvance(px);
                }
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

// ---- What the game says in the conversation box -------------------------------------------------

// The content tables as the new-game set-up builds them.
const GameState& contentTables() {
    static const std::unique_ptr<GameState> tables = [] {
        auto s = std::make_unique<GameState>();
        ResetGameState(*s);
        BuildNovels(*s);
        BuildMagazines(*s);
        return s;
    }();
    return *tables;
}

// The widest of some texts in the conversation box's font.
std::string widest(const std::vector<std::string>& texts) {
    const QFontMetrics fm(controlFont(FontSpec{}));
    std::string best;
    for (const std::string& t : texts)
        if (fm.horizontalAdvance(qs(t)) > fm.horizontalAdvance(qs(best))) best = t;
    return best;
}

template <class Table> std::vector<std::string> rowsOf(const Table& table, int count) {
    std::vector<std::string> out;
    for (int i = 0; i < count && i < Capacity(table); ++i) out.push_back(std::string(table[i]));
    return out;
}

std::vector<std::string> numbersFrom(int from, int to) {
    std::vector<std::string> out;
    for (int n = from; n <= to; ++n) out.push_back(std::to_string(n));
    return out;
}

struct SpokenLine {
    std::string where; // the occasion and the line's place in it; also the picture's name
    std::string text;
};

// Every line the game queues for the conversation box, with the widest values it can insert: the
// late game's player name, the longest title, and the widest names and figures of the content
// tables, in the late game's number style. A line said on several occasions is listed once.
std::vector<SpokenLine> spokenLines(const GameState& late) {
    const GameState& t = contentTables();
    const int style = late.SettingNumberStyle;
    const std::string name = late.PlayerName, name2 = late.PlayerName2, title = kLongTitle;
    const std::string magazine = widest(rowsOf(t.MagazineName, t.MagazineCount));
    const std::string magazinePublisher = widest(rowsOf(t.MagazinePublisherName, t.MagazineCount));
    const std::string publisher = widest(rowsOf(t.PublisherName, Capacity(t.PublisherName)));
    const std::string novel = widest(rowsOf(t.NovelTitle, t.NovelCount));
    std::vector<std::string> deadlines, prices;
    for (int m = 0; m < t.MagazineCount; ++m) {
        deadlines.push_back(DeadlineText(t, m));
        prices.push_back(std::to_string(t.MagazineVolumePrice[m]));
    }
    std::vector<std::string> weekdays;
    for (int d = 0; d <= 6; ++d) weekdays.push_back(WeekdayName(d));
    const std::string weekday = widest(weekdays);
    auto prizeMoney = [&](int place) {
        std::vector<std::string> money;
        for (int m = 0; m < t.MagazineCount; ++m)
            money.push_back(FormatMoney(style, NewcomerPrizeMoney(place, t.MagazineFee[m])));
        return widest(money);
    };
    const std::string firstRun =
        widest({FormatMoney(style, FirstPrintRun(0)), FormatMoney(style, FirstPrintRun(300)),
                FormatMoney(style, FirstPrintRun(500))});
    const std::string edition = widest(numbersFrom(10, 29)); // the prize's edition
    const std::string volume =
        widest(numbersFrom(1, Capacity(late.VolumePopularity[0]))); // a volume's number
    const std::string animeDays = widest(numbersFrom(8, 20));       // to the first broadcast, a week and more

    std::vector<SpokenLine> lines = {
        // An editor's visit with a one-shot: the first, the again and the urgent request.
        {"oneshot_first_1", "  初次见面。" + magazinePublisher + "的。实际上在出版社内听闻了"},
        {"oneshot_first_2", "  " + name + "老师的消息，今天来代表" + magazine + "委托您创作一篇短篇漫画。"},
        {"oneshot_first_3", "  截稿期限是10日后，您能完成这个请求吗？"},
        {"oneshot_again_1", "  您好，又见面啦。" + magazine + "长期以来受您关照。今天特意来拜访您了。"},
        {"oneshot_again_2", "其实" + name + "老师，这次登门的目的是希望您能帮忙创作一部短篇漫画，"},
        {"oneshot_again_3", "这次稍微有点紧急，截稿日期就定在10日后可以吗？"},
        {"oneshot_urgent_1", "  您好。" + magazine + "编辑部的。今天特意来拜访您了。"},
        {"oneshot_urgent_2", "  实际上是因为委托了其他老师绘制短篇原稿，但是那位老师突然失踪了，"},
        {"oneshot_urgent_3", name + "老师，希望能委托您来绘制这部短篇原稿，"},
        {"oneshot_urgent_4", "截稿日期是10日后，可以吗？"},
        {"request_declined", "  是这样啊······很遗憾。希望下次有机会再合作。"},
        {"request_accepted", "  真的接受了吗。那么，请立即决定绘制的内容吧。"},
        // A serial offered, titled and begun.
        {"serial_offer_1", "  您好，" + magazine + "长期以来受您关照。编辑部讨论的结果是，"},
        {"serial_offer_2", "  " + name + "老师，大家一致希望您能创作一部新的连载漫画。"},
        {"serial_offer_3", "  稿费是每周24万円，" + widest(deadlines) + "截稿，"},
        {"serial_offer_4", "  这个连载请求您能答应吗？"},
        {"serial_title", "的确相当不错。那么接下来考虑一下标题吧。"},
        {"serial_titled_1", title + "是吧。我明白了。"},
        {"serial_titled_2", "最初的稿件，截稿期限给的较长。"},
        {"serial_titled_3", "这段时间请加强知识的积累，为后续的创作做准备。"},
        {"serial_titled_4", "同时，稿费将在漫画每次完成的时候支付。"},
        // The verdict on a commissioned one-shot.
        {"oneshot_verdict_1", "  前几天承蒙您送来了短篇漫画《" + title + "》。"},
        {"oneshot_adopted_2", "这部作品相当优秀，我们决定采用刊登。今后还请多多关照。"},
        {"oneshot_adopted_3", "这里是稿费20万0000円。"},
        {"oneshot_adopted_b1", "  上次拜托您的短篇原稿《" + title + "》"},
        {"oneshot_adopted_b2", "创作的不错，我们决定采用刊登。"},
        {"oneshot_adopted_b3", "这次给您送来稿费20万0000円。下次还请多多关照。"},
        {"oneshot_rejected_2", "好不容易拜托你来创作，结果就这个样子，读者显然是不会接受的。"},
        {"oneshot_rejected_3", "这次，我们决定不采用了。下次如果有机会的话，还请多费心。"},
        {"oneshot_rejected_b2", "好不容易拜托你来创作，结果在编辑部内，针对它的趣味性出现了分歧。"},
        {"oneshot_rejected_b3", "最终我们决定这次还是不采用了。下次如果有机会的话，还请你多费心了。"},
        // Deadlines: the stamina warning, a one-shot's and an installment's extension, the end.
        {"stamina_low", "  现存体力很低，这很危险。请注意身体。"},
        {"oneshot_late_1", "  今天截稿的" + magazinePublisher + "的短篇原稿，还没完成吧。"},
        {"deadline_extended_2", "没办法，最多只能将截稿日期延长一天，所以请在明天之前完成吧。"},
        {"deadline_extended_3", "请注意，明天将是最后的期限，赶紧努力吧。"},
        {"oneshot_given_away_1", "  特意延长了截稿日期，结果还是没能完成啊······"},
        {"oneshot_given_away_2", "算了，已经恳请其他老师代劳了，遵守截稿期限是最基本的诚信问题。"},
        {"oneshot_given_away_3", "今后请多注意。"},
        {"copier_saved", "  因为有复印机，所以似乎没受到多大损失。"},
        {"installment_late_1", "  今天截稿的《" + title + "》似乎还没有完稿······"},
        {"installment_last_day_1", "《" + title + "》，虽然到了最后的期限，但依旧没能完成。"},
        {"installment_last_day_2", "明天就是截稿日延长后的最终期限了，请务必要完成。"},
        {"installment_last_day_3", "如果不能完成的话，作为漫画家的人生就只能结束了！"},
        {"installment_missed_1", "  截稿日延长到今天的《" + title + "》，最后还是没能完成······"},
        {"installment_missed_2", "没其他办法了，这次暂且就这么算了，下回开始请务必要遵守截稿日的约定。"},
        {"serial_stopped_1", "  没有能完成······"},
        {"serial_stopped_2", "编辑部讨论出了结果，虽然很遗憾，但还是要终止连载。"},
        {"serial_stopped_3", "按时完稿是作为一名漫画家必须要遵守的事情，今后请准时完稿。"},
        {"serial_stopped_4", "那么，再见了。"},
        // A serial's 30th, 50th and 100th installment.
        {"milestone30_1", "  恭喜！本杂志为纪念，特别编撰了"},
        {"milestone30_2", "全彩页版《" + title + "》的特集，"},
        {"milestone30_3", "今后也请继续多努力。"},
        {"milestone50_1", "  恭喜！本杂志为纪念该书突破50回，编撰了"},
        {"milestone50_3", "请以连载100回为目标，继续努力吧。"},
        {"milestone100_1", "  恭喜！本杂志为纪念该书突破100回，编撰了"},
        {"milestone100_2", "全彩页版《" + title + "》的大特集，"},
        // A novel's rights asked for: refused, then granted.
        {"novel_rights_1", "您好，初次见面。"},
        {"novel_rights_2", "嗯～今天来是想将本社小说《" + novel + "》进行漫画化的改编是吧。"},
        {"novel_rights_3", "是这样啊···············"},
        {"novel_refused_4", "很遗憾，由于各种各样的原因，这次可能无法如您愿。"},
        {"novel_refused_5", "那么对不起，就这样吧······"},
        {"novel_granted_1", "您好，又见面啦。" + publisher + "承蒙您照顾。"},
        {"novel_granted_4", "总是承蒙您这样照顾，这太好啦！"},
        {"novel_granted_5", "那么，今后也请您多多关照敝社。再次感谢。"},
        {"popularity_vote", "  今天是毎月惯例的漫画化人气投票的发表日。"},
        // A mailed comic: found out, not placed, placed in the newcomer award.
        {"mailed_found_out_1", "您好，承蒙您前几天送来了《" + title + "》，"},
        {"mailed_plagiarism_2", "编辑部看完后的结论是，这很明显剽窃了他人的漫画作品。"},
        {"mailed_plagiarism_3", "编辑部一致决定，应该对你进行一定程度的惩罚。"},
        {"mailed_unlicensed_2", "编辑部调查的结果是，您还没有获得这部小说漫画化的授权吧。"},
        {"mailed_unlicensed_3", "著作权等等一系列事宜，将是个大问题啊！"},
        {"unlicensed_last", "著作权之类的问题，会招惹麻烦的啊······"},
        {"mailed_not_placed_1", "您好，" + name + "老师是吧。"},
        {"mailed_not_placed_2", "承蒙您上次送来了《" + title + "》，"},
        {"mailed_not_placed_3", "很遗憾这次没有被采用。下次请继续加油吧。"},
        {"award_day", "  今天是新人奖的发表日。"},
        {"award_grand_1", "恭喜您！《" + title + "》终于获得大奖了。"},
        {"award_grand_2", "这里是大奖的奖金" + prizeMoney(1) + "円。"},
        {"award_second_1", "恭喜您！《" + title + "》获得了副奖。"},
        {"award_second_2", "这里是副奖的奖金" + prizeMoney(2) + "円。"},
        {"award_mention_1", "恭喜您！《" + title + "》被评为了佳作。"},
        {"award_mention_2", "这里是佳作的奖金" + prizeMoney(3) + "円。"},
        {"award_grand_3", "同时，也决定将在正刊初次刊登。"},
        {"award_grand_4", "今后可能还将委托创作原稿之类的事情，还请您多多关照。"},
        {"award_second_3", "离获得大奖只差一步之遥了，初次刊登上正刊也并非遥远的梦了，所以请继续努力。"},
        {"award_mention_3", "虽然还是无法初次刊登上正刊，但还请继续加油。"},
        // A comic brought to an editor.
        {"brought_1", "您好，这里是编辑部。带漫画来了啊！"},
        {"brought_2", "现在就让我拜读这部作品吧。"},
        {"brought_3", "《" + title + "》············"},
        {"brought_plagiarism_1", "啊！！这个莫非是剽窃他人的作品吗······？"},
        {"brought_plagiarism_2", "嗯······是这样啊，原来是做这种事的人······"},
        {"brought_unlicensed_1", "呵呵，原来如此，这部小说的原作是·········"},
        {"brought_unlicensed_2", "嗯！······这部小说似乎还没有获得授权吧！"},
        {"brought_weak_1", "嗯······创作的非常不错，但是尚有提高的空间。"},
        {"brought_weak_2", "基本上还可以，希望能继续挑战自我，运用其他的知识重新创作后再拿来吧。"},
        {"brought_weak_3", "那么，下次再见吧。"},
        {"brought_weak_b1", "这是不行的，我们的杂志不能登载这样的漫画。"},
        {"brought_weak_b2", "你的实力还是不错的，希望今后能够继续努力。"},
        {"brought_weak_b3", "那么，下次再见。"},
        {"brought_taken_1", "的确······实力相当深厚。"},
        {"brought_taken_2", "决定了，这部作品被采用了。"},
        {"brought_taken_b1", "哦～这部漫画太有趣了，让我大吃一惊。"},
        {"brought_taken_b2", "那么，这部作品就这么决定了，立刻采用。"},
        {"brought_taken_3", "马上就刊登到我们的杂志上。"},
        // A publisher's comic prize and its ceremony.
        {"prize_news_1", "  好消息。其实昨天，第" + edition + "回 " + publisher + "漫画奖发表了。"},
        {"prize_news_2", "竟然《" + title + "》获得了大奖。"},
        {"prize_news_3", "马上将进行颁奖仪式，请来出版社一趟。"},
        {"prize_ceremony_1", "  呃～第" + edition + "回 " + publisher + "漫画奖颁奖仪式现在开始。"},
        {"prize_ceremony_2", "这次的获奖作品是" + name + " " + name2 + "老师的《" + title + "》。"},
        {"prize_ceremony_3", name + "老师将获得奖杯及奖金。"},
        {"prize_president_1", "  我社的招牌画家" + name + "老师，"},
        {"prize_president_2", "今后请继续创作出超一流的漫画。"},
        {"prize_host_1", "  那么，这次的颁奖仪式就此结束。"},
        {"prize_host_2", "感谢诸位百忙之中的到来。"},
        {"prize_flowers_1", "  太好了，从社会各界送来了祝贺的鲜花。"},
        {"prize_flowers_2", "报纸和杂志等也都介绍了。今后还请继续努力。"},
        {"prize_all_trophies_1", "  恭喜恭喜，你从全部出版社获得了奖杯。"},
        {"prize_all_trophies_2", "漫画奖也得到了。现在开始进入游戏结局。"},
        // A serial's end: cut by the editors, the reader polls, ended by the player.
        {"serial_cut_1", "  你好，连载漫画《" + title + "》，"},
        {"serial_cut_2", "  实际上连载漫画的人气正在不断下滑，编辑会议决定停止刊登该漫画······"},
        {"serial_cut_3", "  因此下回将会是最终回，还请多多关照。"},
        {"serial_cut_4", "  今后请无论如何都要多关照我们出版社。那么，下次再见啦。"},
        {"reader_poll_1", "  前几天承蒙您送来连载漫画《" + title + "》，"},
        {"reader_poll_good", "人气似乎很高。不愧是" + name + "老师啊，今后还请继续努力。"},
        {"reader_poll_down", "人气稍微有所下滑······今后还请继续加油。"},
        {"reader_poll_average", "人气一般般。今后还请多多加油。"},
        {"end_too_early_1", "  《" + title + "》的第一回还没有刊登呢。"},
        {"end_too_early_2", "  等连载开始以后再说吧。"},
        {"end_ask_1", "  唉～《" + title + "》的连载要完结了吗？"},
        {"end_ask_2", "  目前人气很高，很希望能继续下去，真的要完结吗？"},
        {"end_yes_1", "  真的要完结了吗······好遗憾啊。"},
        {"end_yes_2", "  那么，下次就将是最终回了，请多多加油。"},
        {"end_no_1", "  哦，不完结啦。太好了。"},
        {"end_no_2", "  今后还请继续加油啊。"},
        // Collected volumes.
        {"volumes_announced_1", "  连载《" + title + "》也已累积发售了不少回了，"},
        {"volumes_announced_2",
         "所以打算进行单行本化。发售日为5日后，定价" + widest(prices) + "円，印花税10%。"},
        {"volume_first_run", "  这次初回发行数量为" + firstRun + "册。"},
        {"volumes_full_1", "  《" + title + "》的单行本已经出得太多了，"},
        {"volumes_full_2", "这次的单行本就不再发行了。"},
        {"volume_reprint_5", "《" + title + "》的第" + volume + "卷决定增印5万册。"},
        {"volume_reprint_10", "《" + title + "》的第" + volume + "卷决定增印10万册。"},
        {"volume_reprint_15", "《" + title + "》的第" + volume + "卷决定增印15万册。"},
        // Anime and film.
        {"media_offer_1", "  连载漫画《" + title + "》，"},
        {"anime_offer_2", "在读者中的人气非常高，电视台计划对其进行动画化，"},
        {"anime_offer_3", "如果动画化的话，每周可以有30万円的收入。"},
        {"anime_offer_4", "每周" + weekday + "播放，你觉得如何？"},
        {"film_offer_2", "读者间的人气日益提升，终于开始讨论将之电影化的话题了，如何决定呢？"},
        {"film_accepted_1", "  好的，我们将尽快开始制作。"},
        {"film_accepted_2", "因为离杀青日期尚有16日，请耐心等待。 "},
        {"anime_accepted_1", "  噢，我们将尽快开始制作。"},
        {"anime_accepted_2", "第一话的播放将在" + animeDays + "日后的" + weekday + "，请耐心等待吧。"},
        {"media_declined", "  是这样啊······我明白了。真是很遗憾啊，我会回去转达的。"},
        {"anime_ending_1", "  实际上，目前电视中正在播放的动画《" + title + "》，"},
        {"anime_ending_2", "  最近收视率不断下滑，电视台即将终止播放······事情就是这样。"},
        {"anime_ending_3", "  下周将播放最终回，还请多多关照。那么，"},
        {"anime_rated_high_1", "  今天播放的《" + title + "》，大受好评，收视率很好哦。"},
        {"anime_rated_high_2", "今后也请继续加油吧！"},
        {"anime_rated_well", "  今天播放的《" + title + "》，似乎获得非常好的评价。"},
        {"film_wrapped_1", "  今天电影《" + title + "》杀青了。"},
        {"film_wrapped_2", "  另外，放映收入的10%归原作者" + name + "老师所有。"},
        {"film_wrapped_3", "  放映3周，希望能获得巨大的成功。"},
        {"film_ended_1", "  " + title + "的电影放映结束了。"},
        {"film_ended_2", "观众动员数为" + FormatMoney(style, kFilmAudience) + "人次。"},
    };
    for (int kind = 0; kind < kMerchandiseKinds; ++kind) {
        const MerchandiseKind& k = MerchandiseKindOf(kind);
        const std::string where = "merchandise" + std::to_string(kind);
        lines.push_back({where + "_1", "《" + title + k.firstLine});
        lines.push_back({where + "_2", k.secondLine});
    }
    return lines;
}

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

    // The conversation box with every line the game speaks, whole.
    for (const SpokenLine& line : spokenLines(s))
        out.push_back({FormId::ConversationBox, line.where, nullptr, {[text = line.text](Form& f) {
                           f.state().SpeechText = text;
                           f.state().SpeechShownChars = 1000;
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
